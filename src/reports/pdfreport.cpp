#include "pdfreport.h"

#include "model/listview.h"
#include "model/rounding.h"
#include "model/textfile.h"

#include <QFontMetrics>
#include <QPageLayout>
#include <QPageSize>
#include <QRegularExpression>
#include <algorithm>

namespace {

const QString Producer = QStringLiteral("Riverside Games Association");

// The metadata stream names the author as well, for readers that take it from there.
QByteArray AuthorMetadata()
{
    return QStringLiteral("<?xpacket begin='' id='W5M0MpCehiHzreSzNTczkc9d'?>"
                          "<x:xmpmeta xmlns:x='adobe:ns:meta/'>"
                          "<rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'>"
                          "<rdf:Description rdf:about='' xmlns:dc='http://purl.org/dc/elements/1.1/'"
                          " xmlns:xmp='http://ns.adobe.com/xap/1.0/'>"
                          "<dc:creator><rdf:Seq><rdf:li>%1</rdf:li></rdf:Seq></dc:creator>"
                          "<xmp:CreatorTool>%1</xmp:CreatorTool>"
                          "</rdf:Description></rdf:RDF></x:xmpmeta><?xpacket end='w'?>")
        .arg(Producer)
        .toUtf8();
}

// Copies bytes [from, to) of in to out.
bool CopyRange(QIODevice& in, qint64 from, qint64 to, QIODevice& out)
{
    if (!in.seek(from))
        return false;
    constexpr qint64 Chunk = 1 << 20;
    for (qint64 at = from; at < to;) {
        const QByteArray bytes = in.read(std::min(Chunk, to - at));
        if (bytes.isEmpty() || out.write(bytes) != bytes.size())
            return false;
        at += bytes.size();
    }
    return true;
}

// Qt's writer gives the information dictionary no author: the entry is added while the written
// file is copied, and every cross-reference offset behind it moves on by the bytes added. The
// file is copied piece by piece, as a document of thousands of pages does not fit in memory.
bool CopyWithAuthor(QIODevice& pdf, QIODevice& out)
{
    const qint64 size = pdf.size();
    const auto unchanged = [&] { return CopyRange(pdf, 0, size, out); };
    // The file ends with "startxref", the offset of the cross-reference table, and "%%EOF".
    pdf.seek(std::max<qint64>(0, size - 64));
    const QRegularExpressionMatch start =
        QRegularExpression(QStringLiteral("startxref\\s+(\\d+)")).match(QString::fromLatin1(pdf.read(64)));
    const qint64 xref = start.hasMatch() ? start.captured(1).toLongLong() : -1;
    if (xref <= 0 || xref >= size || !pdf.seek(xref))
        return unchanged();
    // The table and the trailer: a few bytes an object.
    QList<QByteArray> lines = pdf.read(size - xref).split('\n');
    const QRegularExpressionMatch ref =
        QRegularExpression(QStringLiteral("/Info (\\d+) 0 R")).match(QString::fromLatin1(lines.join('\n')));
    if (lines.isEmpty() || lines.first() != "xref" || !ref.hasMatch())
        return unchanged();
    // The information object's offset: its entry in the table, whose lines are subsections
    // ("first count") and entries of 20 bytes whose first ten digits are the offset.
    const qint64 info = ref.captured(1).toLongLong();
    const auto isEntry = [](const QByteArray& line) {
        return line.size() >= 18 && line.at(10) == ' ' && line.at(17) == 'n';
    };
    qint64 object = -1, at = -1;
    for (qsizetype i = 1; i < lines.size() && !lines[i].startsWith("trailer"); ++i) {
        if (isEntry(lines[i])) {
            if (object == info)
                at = lines[i].left(10).toLongLong();
            ++object;
        } else if (const QList<QByteArray> numbers = lines[i].trimmed().split(' '); numbers.size() == 2) {
            object = numbers[0].toLongLong();
        } else if (lines[i].size() >= 18) {
            ++object; // a free entry
        }
    }
    const QByteArray opening = QByteArray::number(info) + " 0 obj\n<<";
    if (at <= 0 || at >= xref || !pdf.seek(at) || pdf.read(opening.size()) != opening)
        return unchanged();
    const qint64 insertAt = at + opening.size();
    const QByteArray author = "\n/Author (" + Producer.toLatin1() + ")";
    for (qsizetype i = 1; i < lines.size(); ++i) {
        QByteArray& line = lines[i];
        if (line.startsWith("trailer"))
            break;
        if (isEntry(line)) {
            const qint64 offset = line.left(10).toLongLong();
            if (offset > insertAt)
                line.replace(0, 10, QByteArray::number(offset + author.size()).rightJustified(10, '0'));
        }
    }
    for (qsizetype i = 1; i < lines.size(); ++i)
        if (lines[i - 1] == "startxref")
            lines[i] = QByteArray::number(lines[i].toLongLong() + author.size());
    const QByteArray table = lines.join('\n');
    return CopyRange(pdf, 0, insertAt, out) && out.write(author) == author.size() &&
           CopyRange(pdf, insertAt, xref, out) && out.write(table) == table.size();
}

} // namespace

namespace {

// A text that fits keeps this many pixels from either line of its cell, so that it never
// touches a line or the text of the cell beside it.
constexpr int CellInset = 3;
constexpr int CellPadding = 2 * CellInset;

bool HasLetter(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

bool IsBlank(const QString& text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.isSpace(); });
}

// Widens the columns narrower than they need, taking the room from the columns with room to
// spare in proportion to what they spare. When the room is short, the columns that lack least
// are served first, in equal shares: a heading keeps its word and a long name is cut rather
// than every column. The widths never add up to more than before, so a row still fits its line.
void ShareOutRoom(std::vector<int>& widths, const std::vector<int>& needs)
{
    qint64 wanted = 0, spare = 0;
    std::vector<size_t> lacking;
    for (size_t k = 0; k < widths.size(); ++k) {
        wanted += std::max(0, needs[k] - widths[k]);
        spare += std::max(0, widths[k] - needs[k]);
        if (needs[k] > widths[k])
            lacking.push_back(k);
    }
    if (wanted <= 0 || spare <= 0)
        return;
    const qint64 given = std::min(wanted, spare);
    for (size_t k = 0; k < widths.size(); ++k)
        if (widths[k] > needs[k])
            widths[k] -= int(((widths[k] - needs[k]) * given + spare - 1) / spare);
    std::stable_sort(lacking.begin(), lacking.end(),
                     [&](size_t a, size_t b) { return needs[a] - widths[a] < needs[b] - widths[b]; });
    qint64 left = given;
    for (size_t i = 0; i < lacking.size(); ++i) {
        const size_t k = lacking[i];
        const qint64 share = std::min<qint64>(needs[k] - widths[k], left / qint64(lacking.size() - i));
        widths[k] += int(share);
        left -= share;
    }
}

} // namespace

TCellMaker::TCellMaker(double points) : FFont(SurfaceFont(points)), FMetrics(FFont) {}

int TCellMaker::Needs(const QString& text) const
{
    return IsBlank(text) ? 0 : FMetrics.horizontalAdvance(text) + CellPadding;
}

std::pair<QString, QString> TCellMaker::HeadingLines(const QString& caption) const
{
    std::pair<QString, QString> best{caption, QString()};
    int bestWidth = FMetrics.horizontalAdvance(caption);
    for (qsizetype at = caption.indexOf(' '); at > 0; at = caption.indexOf(' ', at + 1)) {
        const QString first = caption.left(at).trimmed(), second = caption.mid(at + 1).trimmed();
        const int width = std::max(FMetrics.horizontalAdvance(first), FMetrics.horizontalAdvance(second));
        if (!first.isEmpty() && !second.isEmpty() && width < bestWidth) {
            best = {first, second};
            bestWidth = width;
        }
    }
    return best;
}

int TCellMaker::HeadingNeeds(const QString& caption) const
{
    const auto [first, second] = HeadingLines(caption);
    return std::max(Needs(first), Needs(second));
}

bool TCellMaker::HeadingWraps(const QString& caption, int width) const
{
    return Needs(caption) > width && !HeadingLines(caption).second.isEmpty();
}

std::vector<int> TCellMaker::ColumnNeeds(const QStringList& captions,
                                         const std::vector<QStringList>& rows) const
{
    std::vector<int> needs;
    for (int k = 0; k < captions.size(); ++k) {
        int widest = HeadingNeeds(captions[k]);
        for (const QStringList& texts : rows)
            widest = std::max(widest, Needs(texts.value(k)));
        needs.push_back(widest);
    }
    return needs;
}

std::vector<QStringList> RowTexts(const TListView& lv, bool numbering)
{
    std::vector<QStringList> rows;
    rows.reserve(size_t(lv.RowCount()));
    for (int r = 0; r < lv.RowCount(); ++r) {
        QStringList texts{numbering ? QString::number(r + 1) : lv.RowText(r, 0)};
        for (int k = 1; k < lv.ColumnCount(); ++k)
            texts.append(lv.RowText(r, k));
        rows.push_back(texts);
    }
    return rows;
}

TCellMaker::TLine TCellMaker::Fit(const QString& source, int width, int baseline) const
{
    TLine line{source, 0, 1.0, baseline};
    const int room = width - CellPadding;
    int textWidth = FMetrics.horizontalAdvance(line.Text);
    const bool number = !HasLetter(line.Text);
    if (textWidth > room && !number) {
        const QString cut = FMetrics.elidedText(line.Text, Qt::ElideRight, room);
        if (cut.size() > 1) {
            line.Text = cut;
            textWidth = FMetrics.horizontalAdvance(line.Text);
        }
    }
    // What still does not fit is laid on a scratch as wide as it needs and the scratch squeezed
    // into the cell. A number stands at the right of its cell, as figures line up in a column.
    const int scratchWidth = std::max(textWidth + 2, width);
    line.Squeeze = double(width) / scratchWidth;
    line.X = line.Squeeze < 1 ? 1
                              : std::max(1, number ? width - CellInset - textWidth
                                                   : std::min(CellInset, width - 1 - textWidth));
    return line;
}

TBitmap TCellMaker::Cell(const QString& text, int width, bool topEdge, bool leftEdge) const
{
    const bool hidden = width <= 1;
    width = std::max(width, 1);
    // Most cells of a cross table are blank: they draw their lines only.
    std::vector<TLine> lines;
    if (!hidden && !IsBlank(text))
        lines.push_back(Fit(text, width, 1 + FMetrics.ascent()));
    return Draw(lines, width, CellHeight, topEdge, leftEdge);
}

TBitmap TCellMaker::Heading(const QString& caption, int width, int height, bool leftEdge) const
{
    width = std::max(width, 1);
    std::vector<TLine> lines;
    if (width > 1 && !IsBlank(caption)) {
        if (height > CellHeight && HeadingWraps(caption, width)) {
            const auto [first, second] = HeadingLines(caption);
            const int lineHeight = height / 2;
            lines.push_back(Fit(first, width, 1 + FMetrics.ascent()));
            lines.push_back(Fit(second, width, lineHeight + FMetrics.ascent()));
        } else {
            // A caption of one line stands in the middle of a tall heading.
            lines.push_back(Fit(caption, width, (height - FMetrics.height()) / 2 + FMetrics.ascent()));
        }
    }
    return Draw(lines, width, height, true, leftEdge);
}

TBitmap TCellMaker::Draw(const std::vector<TLine>& lines, int width, int height, bool topEdge,
                         bool leftEdge) const
{
    const QFont font = FFont;
    // The page is white already. A white box of its own would, once a viewer rounds it to
    // screen pixels, paint over the one-pixel line of the cell beside or above it. The edges are
    // drawn on the cell itself, so they stay one pixel wide under a squeezed text.
    return TBitmap(width, height, [=](QPainter& painter) {
        for (const TLine& line : lines) {
            painter.save();
            // Only a squeezed text can reach past its cell (a glyph's overhang); a clip on every
            // cell would double the time of a large PDF.
            if (line.Squeeze < 1)
                painter.setClipRect(QRect(0, 0, width, height), Qt::IntersectClip);
            painter.scale(line.Squeeze, 1.0);
            painter.setFont(font);
            painter.setPen(Qt::black);
            painter.drawText(QPointF(line.X, line.Baseline), line.Text);
            painter.restore();
        }
        if (leftEdge)
            DrawPixelLine(painter, 0, 0, 0, height);
        if (topEdge)
            DrawPixelLine(painter, 0, 0, width, 0);
        DrawPixelLine(painter, width - 1, 0, width - 1, height);
        DrawPixelLine(painter, 0, height - 1, width, height - 1);
    });
}

TBitmap CellBitmap(const QString& text, int width, bool topEdge, bool leftEdge, double points)
{
    return TCellMaker(points).Cell(text, width, topEdge, leftEdge);
}

TPDFReport::TPDFReport(TBiList* BMPList)
{
    if (!BMPList) {
        FOwnList = std::make_unique<TBiList>();
        BMPList = FOwnList.get();
    }
    BiList = BMPList;
    // A failure to open shows when the layout cannot draw and the save has nothing to write.
    FOutput.open();
    FWriter = std::make_unique<QPdfWriter>(&FOutput);
    // The page's device pixels are the screen's, where every text was measured.
    FWriter->setResolution(96);
    FWriter->setCreator(Producer);
    FWriter->setDocumentXmpMetadata(AuthorMetadata());
    FWriter->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                       QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
}

TPDFReport::~TPDFReport()
{
    if (FPainter.isActive())
        FPainter.end();
}

void TPDFReport::Enqueue(const QString& text, std::unique_ptr<TBitmapItem> item)
{
    BiList->push_back(TBiEntry{text, std::move(item), nullptr});
}

void TPDFReport::CreateBMP(const TBitmap& BMP)
{
    auto item = std::make_unique<TBitmapItem>();
    item->bmp = BMP;
    item->AlignText = AlignText;
    item->MultiBMP = MultiBMP;
    Enqueue(QStringLiteral("Bitmap"), std::move(item));
}

void TPDFReport::CreateText(const QString& Text)
{
    auto item = std::make_unique<TBitmapItem>();
    item->Font = FTextFont;
    item->AlignText = AlignText;
    Enqueue(Text, std::move(item));
}

bool TPDFReport::InsertTextAsBMP(const QString& AText, int AFontSize)
{
    const QFont font = SurfaceFont(AFontSize);
    const QFontMetrics metrics(font);
    const int baseline = metrics.ascent();
    CreateBMP(TBitmap(metrics.horizontalAdvance(AText), metrics.height(), [=](QPainter& painter) {
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QPointF(0, baseline), AText);
    }));
    return true;
}

void TPDFReport::NewPage()
{
    Enqueue(QStringLiteral("NewPage"));
}

void TPDFReport::NewLine()
{
    Enqueue(QStringLiteral("NewLine"));
}

void TPDFReport::EmptyLine()
{
    Enqueue(QStringLiteral("EmptyLine"));
}

void TPDFReport::EmptyHalfLine()
{
    Enqueue(QStringLiteral("EmptyHalfLine"));
}

void TPDFReport::Space()
{
    Enqueue(QStringLiteral("Space"));
}

void TPDFReport::CreateTable(const TListView& lv, bool Nom_pp)
{
    qint64 total = 0;
    int hidden = 0;
    for (int k = 0; k < lv.ColumnCount(); ++k) {
        total += std::max(lv.ColumnWidth(k), 0);
        hidden += lv.ColumnWidth(k) <= 0 ? 1 : 0;
    }
    // A hidden column is still drawn 1 pixel wide; that pixel comes out of the others' share,
    // so that a row never passes the box and wraps into a blank line.
    const int share = PageWidth - PageLeft - hidden;
    std::vector<int> widths;
    QStringList captions;
    for (int k = 0; k < lv.ColumnCount(); ++k) {
        widths.push_back(total > 0 ? int(qint64(std::max(lv.ColumnWidth(k), 0)) * share / total) : 0);
        captions.append(lv.ColumnCaption(k));
    }
    std::vector<QStringList> rows = RowTexts(lv, Nom_pp);
    // A column too narrow for its texts takes room from those with room to spare, so that a
    // name is cut only when the page has no room for it. A hidden column stays hidden.
    std::vector<int> needs = TCellMaker(CellPoints).ColumnNeeds(captions, rows);
    for (size_t k = 0; k < needs.size(); ++k)
        if (widths[k] <= 1)
            needs[k] = widths[k];
    ShareOutRoom(widths, needs);
    QueueTable(captions, widths, std::move(rows));
    // Every cell is placed side by side; what is queued after the table is not.
    MultiBMP = false;
}

void TPDFReport::QueueTable(const QStringList& captions, const std::vector<int>& widths,
                            std::vector<QStringList> rows)
{
    auto table = std::make_unique<TQueuedTable>();
    table->Points = CellPoints;
    table->Captions = captions;
    table->Widths = widths;
    table->Rows = std::move(rows);
    BiList->push_back(TBiEntry{QStringLiteral("Table"), nullptr, std::move(table)});
}

void TPDFReport::SetDocumentTitle(const QString& title)
{
    FWriter->setTitle(title);
}

void TPDFReport::SetLandscape()
{
    FWriter->setPageOrientation(QPageLayout::Landscape);
}

bool TPDFReport::Execute()
{
    // "Стр. N из M" needs M before the first page is drawn: a first pass only counts.
    if (PageNumbers) {
        WriterPrint(true);
        FTotalPages = FPageCount;
    }
    return WriterPrint(false);
}

int TPDFReport::FooterSpace() const
{
    return PageNumbers ? FooterHeight : 0;
}

QTransform TPDFReport::PageTransform() const
{
    const double surfaceWidth = PageWidth + 2 * PageLeft;
    const double surfaceHeight = PageHeight + PageTop + FooterSpace();
    double scale = FWriter->width() / surfaceWidth;
    // Never cut: a box too tall for the page at its width's scale is shrunk to fit.
    if (surfaceHeight * scale > FWriter->height())
        scale = FWriter->height() / surfaceHeight;
    return QTransform::fromScale(scale, scale);
}

void TPDFReport::FitHeightToPage()
{
    const double surfaceWidth = PageWidth + 2 * PageLeft;
    const double holds = FWriter->height() * surfaceWidth / FWriter->width();
    PageHeight = std::min(MostPageHeight, int(holds) - PageTop - FooterSpace());
}

void TPDFReport::FitWidthToPage()
{
    const double surfaceHeight = PageHeight + PageTop + FooterSpace();
    PageWidth = int(FWriter->width() * surfaceHeight / FWriter->height()) - 2 * PageLeft;
}

void TPDFReport::FitBoxToPaper()
{
    PageWidth = FWriter->width() - 2 * PageLeft;
    PageHeight = std::min(MostPageHeight, FWriter->height() - PageTop - FooterSpace());
}

int TPDFReport::LaidOutHeight()
{
    WriterPrint(true);
    return TempY;
}

void TPDFReport::StartPage()
{
    TempX = PageLeft;
    TempY = PageTop;
    if (!FCounting) {
        // A failure to add a page shows later, when drawing on it fails.
        if (!FPainter.isActive()) {
            FPainter.begin(FWriter.get());
        } else {
            EndPage();
            FWriter->newPage();
        }
        if (FPainter.isActive())
            FPainter.setTransform(PageTransform());
    }
    ++FPageCount;
}

void TPDFReport::EndPage()
{
    if (!PageNumbers || FCounting || !FPainter.isActive() || FPageCount == 0)
        return;
    const QFont font = SurfaceFont(8);
    const QString text = QStringLiteral("Стр. %1 из %2").arg(FPageCount).arg(FTotalPages);
    const int width = QFontMetrics(font).horizontalAdvance(text);
    FPainter.setFont(font);
    FPainter.setPen(Qt::black);
    FPainter.drawText(QPointF(PageLeft + (PageWidth - width) / 2, PageHeight + FooterHeight - 4), text);
}

int TPDFReport::PlaceHeading()
{
    int x = PageLeft;
    int height = 0;
    for (const TBitmap& cell : FHeading) {
        const double scale = std::max(1.0, PageWidth > 0 ? double(cell.Width()) / PageWidth : 1.0);
        const QRect rect(x, PageTop, RoundedInt(cell.Width() / scale), RoundedInt(cell.Height() / scale));
        if (!FCounting && !InsertBMP(cell, rect))
            FStop = true;
        x = rect.right() + 1;
        height = std::max(height, rect.height());
    }
    return height;
}

bool TPDFReport::WriterPrint(bool counting)
{
    FCounting = counting;
    FPageCount = 0;
    FStop = false;
    FHeading.clear();
    StartPage();
    size_t placed = 0;
    for (; placed < BiList->size() && !FStop; ++placed) {
        TBiEntry& entry = (*BiList)[placed];
        const QString& t = entry.Text;
        if (entry.Table) {
            PlaceTable(*entry.Table);
        } else if (t == QLatin1String("Bitmap") && entry.Item) {
            PlaceBitmap(entry.Item->bmp, entry.Item->AlignText, entry.Item->MultiBMP);
        } else if (t == QLatin1String("NewPage")) {
            if (TempY != PageTop)
                StartPage();
        } else if (t == QLatin1String("NewLine")) {
            NextLine();
        } else if (t == QLatin1String("EmptyLine")) {
            TempY += PageHeight / 40;
            TempX = PageLeft;
        } else if (t == QLatin1String("EmptyHalfLine")) {
            if (TempY != PageTop)
                TempY += PageHeight / 80;
            TempY = std::min(TempY, PageHeight);
        } else if (t == QLatin1String("Space")) {
            TempX += PageWidth / 80;
        } else if (entry.Item) {
            PlaceText(t, *entry.Item);
        }
        StartPageWhenFull();
        if (FStop)
            break;
    }
    if (!counting) {
        EndPage();
        // What was placed leaves the queue; an entry the layout stopped at stays.
        BiList->erase(BiList->begin(), BiList->begin() + std::ptrdiff_t(placed));
    }
    FCounting = false;
    return !FStop;
}

void TPDFReport::NextLine()
{
    TempX = PageLeft;
    TempY = std::min(TempY + FLastHeight, PageHeight);
}

void TPDFReport::StartPageWhenFull()
{
    if (TempY > PageHeight && !FStop)
        StartPage();
}

void TPDFReport::PlaceTable(const TQueuedTable& table)
{
    const TCellMaker maker(table.Points);
    // Counting needs the cells' sizes only: a cell is as wide as its column, whatever its text.
    const auto cell = [&](const QString& text, size_t k, bool top) {
        return FCounting ? TBitmap(std::max(table.Widths[k], 1), CellHeight, nullptr)
                         : maker.Cell(text, table.Widths[k], top, k == 0);
    };
    // The heading row is two lines high when a caption needs them.
    int headingHeight = CellHeight;
    for (size_t k = 0; k < table.Widths.size(); ++k)
        if (table.Widths[k] > 1 && maker.HeadingWraps(table.Captions.value(int(k)), table.Widths[k]))
            headingHeight = 2 * CellHeight;
    FHeading.clear();
    for (size_t k = 0; k < table.Widths.size() && !FStop; ++k) {
        const int width = std::max(table.Widths[k], 1);
        FHeading.push_back(FCounting
                               ? TBitmap(width, headingHeight, nullptr)
                               : maker.Heading(table.Captions.value(int(k)), width, headingHeight, k == 0));
        PlaceBitmap(FHeading.back(), AlignText, true);
        StartPageWhenFull();
    }
    NextLine();
    StartPageWhenFull();
    for (size_t r = 0; r < table.Rows.size() && !FStop; ++r) {
        for (size_t k = 0; k < table.Widths.size() && !FStop; ++k) {
            PlaceBitmap(cell(table.Rows[r].value(int(k)), k, r == 0), AlignText, true, true);
            StartPageWhenFull();
        }
        NextLine();
        StartPageWhenFull();
    }
    FHeading.clear();
}

void TPDFReport::PlaceBitmap(const TBitmap& bmp, TPDFAlign align, bool multi, bool bodyCell)
{
    const int w = bmp.Width();
    const int h = bmp.Height();
    double scale = PageWidth > 0 ? double(w) / PageWidth : 1.0;
    if (scale < 1)
        scale = 1;
    int left = PageLeft;
    int right = PageLeft + RoundedInt(w / scale);
    int top = TempY;
    int bottom = TempY + RoundedInt(h / scale);
    const auto moveToNewPage = [&] {
        StartPage();
        bottom = bottom - top + PageTop;
        top = PageTop;
    };
    if (multi) {
        right = right - left + TempX;
        left = TempX;
        TempX = right;
        if (TempX > PageWidth) {
            TempX = PageLeft;
            TempY = bottom;
        }
        if (bottom > PageHeight) {
            moveToNewPage();
            // A table's body row on a new page comes under its heading again.
            if (bodyCell && !FHeading.empty() && !FStop) {
                const int heading = PlaceHeading();
                top += heading;
                bottom += heading;
                TempY = top;
            }
            TempX = right;
        }
        FLastHeight = bottom - top;
    } else {
        const int width = right - left;
        const int shift = align == pdfCenter  ? (PageWidth - width) / 2
                          : align == pdfRight ? PageWidth - width
                                              : 0;
        left += shift;
        right += shift;
        if (bottom > PageHeight && top > PageTop)
            moveToNewPage();
        TempY = bottom;
    }
    if (!FStop && !FCounting && !InsertBMP(bmp, QRect(left, top, right - left, bottom - top)))
        FStop = true;
}

void TPDFReport::PlaceText(const QString& text, const TBitmapItem& item)
{
    const QFontMetrics metrics(item.Font);
    const int textWidth = metrics.horizontalAdvance(text);
    const int offset = item.AlignText == pdfCenter  ? (PageWidth - textWidth) / 2
                       : item.AlignText == pdfRight ? PageWidth - textWidth
                                                    : PageLeft;
    FLastHeight = metrics.height();
    if (TempY + FLastHeight > PageHeight)
        StartPage();
    if (!FStop && !FCounting && FPainter.isActive()) {
        FPainter.setFont(item.Font);
        FPainter.setPen(Qt::black);
        FPainter.drawText(QPointF(PageLeft + offset, TempY + metrics.ascent()), text);
    }
    TempY += FLastHeight;
}

bool TPDFReport::InsertBMP(const TBitmap& BMP, const QRect& ARect)
{
    return BMP.Draw(FPainter, ARect);
}

bool TPDFReport::SaveToFile(const QString& fileName)
{
    // A document that was never laid out still gets its one empty page.
    if (!FPainter.isActive() && FOutput.size() == 0)
        FPainter.begin(FWriter.get());
    if (FPainter.isActive())
        FPainter.end();
    if (!FOutput.flush() || FOutput.size() == 0)
        return false;
    return WriteFileAtomically(fileName, [this](QIODevice& out) { return CopyWithAuthor(FOutput, out); });
}
