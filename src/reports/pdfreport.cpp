#include "pdfreport.h"

#include "model/listview.h"
#include "model/textfile.h"
#include "rounding.h"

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

// Qt's writer gives the information dictionary no author: the entry is added to the written
// file, and every cross-reference offset behind it moves on by the bytes added.
QByteArray WithAuthor(const QByteArray& pdf)
{
    const QRegularExpression infoRef(QStringLiteral("/Info (\\d+) 0 R"));
    const QRegularExpressionMatch ref = infoRef.match(QString::fromLatin1(pdf.right(400)));
    const qsizetype xref = pdf.lastIndexOf("\nxref\n");
    if (!ref.hasMatch() || xref < 0)
        return pdf;
    const QByteArray object = "\n" + ref.captured(1).toLatin1() + " 0 obj\n<<";
    const qsizetype at = pdf.indexOf(object);
    if (at < 0 || at > xref)
        return pdf;
    const qsizetype insertAt = at + object.size();
    const QByteArray author = "\n/Author (" + Producer.toLatin1() + ")";
    QByteArray out = pdf.left(insertAt) + author + pdf.mid(insertAt, xref + 1 - insertAt);
    // The table: "xref", a subsection line, then entries of 20 bytes whose first ten digits
    // are the offset.
    QList<QByteArray> lines = pdf.mid(xref + 1).split('\n');
    bool inTable = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QByteArray& line = lines[i];
        if (line.startsWith("trailer"))
            inTable = false;
        if (inTable && line.size() >= 18 && line.at(10) == ' ' && line.at(17) == 'n') {
            const qint64 offset = line.left(10).toLongLong();
            if (offset > insertAt)
                line.replace(0, 10, QByteArray::number(offset + author.size()).rightJustified(10, '0'));
        }
        if (line == "xref")
            inTable = true;
        if (i > 0 && lines[i - 1] == "startxref")
            line = QByteArray::number(line.toLongLong() + author.size());
    }
    return out + lines.join('\n');
}

} // namespace

TBitmap CellBitmap(const QString& text, int width, bool topEdge, bool leftEdge, double points)
{
    const bool hidden = width <= 1;
    width = std::max(width, 1);
    const QFont font = SurfaceFont(points);
    const QFontMetrics metrics(font);
    // The text is laid on a scratch as wide as it needs and the scratch squeezed into the
    // cell; the edges are drawn on the cell itself, so they stay one pixel wide.
    const int scratchWidth = std::max(metrics.horizontalAdvance(text) + 2, width);
    const double squeeze = double(width) / scratchWidth;
    const int baseline = 1 + metrics.ascent();
    // Most cells of a cross table are blank: they draw their lines only.
    const bool blank = hidden || text.trimmed().isEmpty();
    // Only a squeezed text can reach past its cell (a glyph's overhang); a clip on every cell
    // would double the time of a large PDF.
    const bool clipped = squeeze < 1;
    // The page is white already. A white box of its own would, once a viewer rounds it to
    // screen pixels, paint over the one-pixel line of the cell beside or above it.
    return TBitmap(width, CellHeight, [=](QPainter& painter) {
        if (!blank) {
            painter.save();
            if (clipped)
                painter.setClipRect(QRect(0, 0, width, CellHeight), Qt::IntersectClip);
            painter.scale(squeeze, 1.0);
            painter.setFont(font);
            painter.setPen(Qt::black);
            painter.drawText(QPointF(1, baseline), text);
            painter.restore();
        }
        if (leftEdge)
            DrawPixelLine(painter, 0, 0, 0, CellHeight);
        if (topEdge)
            DrawPixelLine(painter, 0, 0, width, 0);
        DrawPixelLine(painter, width - 1, 0, width - 1, CellHeight);
        DrawPixelLine(painter, 0, CellHeight - 1, width, CellHeight - 1);
    });
}

TPDFReport::TPDFReport(TBiList* BMPList)
{
    if (!BMPList) {
        FOwnList = std::make_unique<TBiList>();
        BMPList = FOwnList.get();
    }
    BiList = BMPList;
    FBuffer.open(QIODevice::WriteOnly);
    FWriter = std::make_unique<QPdfWriter>(&FBuffer);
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
    BiList->push_back(TBiEntry{text, std::move(item)});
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
    MultiBMP = true;
    qint64 total = 0;
    int hidden = 0;
    for (int k = 0; k < lv.ColumnCount(); ++k) {
        total += std::max(lv.ColumnWidth(k), 0);
        hidden += lv.ColumnWidth(k) <= 0 ? 1 : 0;
    }
    // A hidden column is still drawn 1 pixel wide; that pixel comes out of the others' share,
    // so that a row never passes the box and wraps into a blank line.
    const int share = PageWidth - PageLeft - hidden;
    const auto cellWidth = [&](int k) {
        return total > 0 ? int(qint64(std::max(lv.ColumnWidth(k), 0)) * share / total) : 0;
    };
    const auto cell = [&](const QString& text, int k, bool top, TCellRole role) {
        CreateBMP(CellBitmap(text, cellWidth(k), top, k == 0, CellPoints));
        BiList->back().Item->Role = role;
    };
    for (int k = 0; k < lv.ColumnCount(); ++k)
        cell(lv.ColumnCaption(k), k, true, TCellRole::Heading);
    NewLine();
    for (int r = 0; r < lv.RowCount(); ++r) {
        const bool first = r == 0;
        cell(Nom_pp ? QString::number(r + 1) : lv.RowText(r, 0), 0, first, TCellRole::Body);
        for (int k = 1; k < lv.ColumnCount(); ++k)
            cell(lv.RowText(r, k), k, first, TCellRole::Body);
        NewLine();
    }
    MultiBMP = false;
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

void TPDFReport::StartPage()
{
    if (FPageCount >= MaxPages) {
        FStop = true;
        return;
    }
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
        const QRect rect(x, PageTop, RoundHalfEven(cell.Width() / scale),
                         RoundHalfEven(cell.Height() / scale));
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
        if (t == QLatin1String("Bitmap") && entry.Item) {
            // Consecutive heading cells make the heading of the table that follows; any other
            // bitmap than a body cell ends the table.
            const TCellRole role = entry.Item->Role;
            if (role == TCellRole::Heading) {
                const bool previousWasHeading = placed > 0 && (*BiList)[placed - 1].Item &&
                                                (*BiList)[placed - 1].Item->Role == TCellRole::Heading;
                if (!previousWasHeading)
                    FHeading.clear();
                FHeading.push_back(entry.Item->bmp);
            } else if (role == TCellRole::None) {
                FHeading.clear();
            }
            PlaceBitmap(*entry.Item);
        } else if (t == QLatin1String("NewPage")) {
            if (TempY != PageTop)
                StartPage();
        } else if (t == QLatin1String("NewLine")) {
            TempX = PageLeft;
            TempY = std::min(TempY + FLastHeight, PageHeight);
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
        if (TempY > PageHeight && !FStop)
            StartPage();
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

void TPDFReport::PlaceBitmap(const TBitmapItem& item)
{
    const int w = item.bmp.Width();
    const int h = item.bmp.Height();
    double scale = PageWidth > 0 ? double(w) / PageWidth : 1.0;
    if (scale < 1)
        scale = 1;
    int left = PageLeft;
    int right = PageLeft + RoundHalfEven(w / scale);
    int top = TempY;
    int bottom = TempY + RoundHalfEven(h / scale);
    const auto moveToNewPage = [&] {
        StartPage();
        bottom = bottom - top + PageTop;
        top = PageTop;
    };
    if (item.MultiBMP) {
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
            if (item.Role == TCellRole::Body && !FHeading.empty() && !FStop) {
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
        const int shift = item.AlignText == pdfCenter  ? (PageWidth - width) / 2
                          : item.AlignText == pdfRight ? PageWidth - width
                                                       : 0;
        left += shift;
        right += shift;
        if (bottom > PageHeight && top > PageTop)
            moveToNewPage();
        TempY = bottom;
    }
    if (!FStop && !FCounting && !InsertBMP(item.bmp, QRect(left, top, right - left, bottom - top)))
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
    if (!FPainter.isActive() && FBuffer.size() == 0)
        FPainter.begin(FWriter.get());
    if (FPainter.isActive())
        FPainter.end();
    return FBuffer.size() > 0 && WriteFileAtomically(fileName, WithAuthor(FBuffer.data()));
}
