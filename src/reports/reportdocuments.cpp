#include "reportdocuments.h"

#include "docxdocument.h"
#include "model/dialogservice.h"
#include "model/filenames.h"
#include "model/listview.h"
#include "model/writtenfiles.h"
#include "pdfreport.h"
#include "rounding.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <cmath>

QStringList TTitleBlock::Lines() const
{
    QStringList lines;
    if (!TurnirName.trimmed().isEmpty())
        lines.append(TurnirName.trimmed());
    QStringList placeAndDate;
    for (const QString& text : {Place, Date})
        if (!text.trimmed().isEmpty())
            placeAndDate.append(text.trimmed());
    if (!placeAndDate.isEmpty())
        lines.append(placeAndDate.join(QStringLiteral(", ")));
    if (!Arbiter.trimmed().isEmpty())
        lines.append(QStringLiteral("Главный судья: ") + Arbiter.trimmed());
    return lines;
}

void PdfTitleBlock(TPDFReport& report, const TTitleBlock& block)
{
    const QStringList lines = block.Lines();
    for (int i = 0; i < lines.size(); ++i)
        report.InsertTextAsBMP(lines[i], i == 0 ? 12 : 9);
    if (!lines.isEmpty())
        report.EmptyHalfLine();
}

void WordTitleBlock(TDocxDocument& document, const TTitleBlock& block)
{
    const QStringList lines = block.Lines();
    if (lines.isEmpty())
        return;
    document.TypeText(lines.join(QLatin1Char('\n')) + QLatin1Char('\n'));
}

QString DocumentPath(const QString& folder, const QString& title, const QString& extension)
{
    return QDir(folder).filePath(FileNameSafe(title + extension));
}

TProgressShown::TProgressShown(TExportProgress* progress, const QString& path, int height)
    : FProgress(progress)
{
    if (FProgress)
        FProgress->Show(QStringLiteral("Экспорт в файл '%1'").arg(QFileInfo(path).fileName()), height);
}

TProgressShown::~TProgressShown()
{
    if (FProgress)
        FProgress->Close();
}

bool MayReplace(TDialogService& dialogs, const QString& path)
{
    if (!QFileInfo::exists(path))
        return true;
    return dialogs.Ask(QStringLiteral("Заменить файл \r\n'%1'").arg(QFileInfo(path).fileName()),
                       QStringLiteral("Файл существует"), TButtons::OkCancel) == TAnswer::Ok;
}

bool SaveWordDocument(const TDocxDocument& document, const QString& path, TDialogService& dialogs)
{
    if (!document.SaveToFile(path)) {
        dialogs.ShowMessage(QStringLiteral(" Ошибка создания документа Word: Не удалось записать файл '%1'")
                                .arg(QDir::toNativeSeparators(path)));
        return false;
    }
    TellWritten(dialogs, path);
    OpenWritten(dialogs, path);
    return true;
}

bool SavePdfDocument(TPDFReport& report, const QString& path, TDialogService& dialogs,
                     TOpenFailure openFailure)
{
    if (!report.SaveToFile(path)) {
        dialogs.ShowMessage(
            QStringLiteral("Не удалось сохранить файл '%1'").arg(QDir::toNativeSeparators(path)));
        return false;
    }
    TellWritten(dialogs, path);
    if (openFailure == TOpenFailure::CannotOpen)
        OpenWritten(dialogs, path);
    else if (!dialogs.OpenDocument(path))
        dialogs.ShowMessage(QStringLiteral("No program is associated with file type: ") +
                            QDir::toNativeSeparators(path));
    return true;
}

namespace {

// Widths in points of texts at one size: a whole text, or its longest word.
class TWordWidths
{
public:
    explicit TWordWidths(double points) : FFont(SurfaceFont(points))
    {
        // Eight pixels a point: the advance comes out in eighths of a point.
        FFont.setPixelSize(std::max(1, int(std::lround(points * 8))));
    }

    double Longest(const QString& text) const
    {
        double widest = 0;
        for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            widest = std::max(widest, Whole(word));
        return widest;
    }

    double Whole(const QString& text) const
    {
        return std::ceil(QFontMetricsF(FFont).horizontalAdvance(text) / 8) + 1;
    }

private:
    QFont FFont;
};

// Widens the columns narrower than their least width by what they lack, or by a share of it when
// the others cannot give it all; the others give in proportion to what they have to spare.
void LeaveRoomForCaptions(std::vector<double>& widths, const std::vector<double>& least)
{
    double wanted = 0, spare = 0;
    for (size_t i = 0; i < widths.size(); ++i) {
        wanted += std::max(0.0, least[i] - widths[i]);
        spare += std::max(0.0, widths[i] - least[i]);
    }
    if (wanted <= 0 || spare <= 0)
        return;
    const double given = std::min(wanted, spare);
    for (size_t i = 0; i < widths.size(); ++i) {
        if (widths[i] < least[i])
            widths[i] += (least[i] - widths[i]) * given / wanted;
        else
            widths[i] -= (widths[i] - least[i]) * given / spare;
    }
}

// The leading columns that say whose row it is (number and name): those up to the widest of
// the first three. Every band of a cut table repeats them.
size_t RowNamingColumns(const std::vector<int>& shown, const TListView& lv)
{
    size_t widest = 0;
    for (size_t t = 1; t < std::min<size_t>(3, shown.size()); ++t)
        if (lv.ColumnWidth(shown[t]) > lv.ColumnWidth(shown[widest]))
            widest = t;
    return widest + 1;
}

// The shown columns cut into bands that fit width at their least widths, each band beginning
// with the row-naming columns. One band when the whole table fits.
std::vector<std::vector<size_t>> Bands(const std::vector<double>& least, size_t naming, double width)
{
    double all = 0;
    for (double w : least)
        all += w;
    std::vector<size_t> band;
    for (size_t t = 0; t < least.size(); ++t)
        band.push_back(t);
    if (all <= width || naming >= least.size())
        return {band};
    double namingWidth = 0;
    for (size_t t = 0; t < naming; ++t)
        namingWidth += least[t];
    std::vector<std::vector<size_t>> bands;
    band.assign(band.begin(), band.begin() + std::ptrdiff_t(naming));
    double used = namingWidth;
    for (size_t t = naming; t < least.size(); ++t) {
        if (band.size() > naming && used + least[t] > width) {
            bands.push_back(band);
            band.resize(naming);
            used = namingWidth;
        }
        band.push_back(t);
        used += least[t];
    }
    bands.push_back(band);
    return bands;
}

} // namespace

void WordTable(TDocxDocument& document, const TListView& lv, bool numbering, TWordFit fit)
{
    std::vector<int> shown;
    for (int k = 0; k < lv.ColumnCount(); ++k)
        if (lv.ColumnWidth(k) > 0)
            shown.push_back(k);
    if (shown.empty())
        return;
    const auto text = [&](int u, int k) {
        return k == 0 && numbering ? QString::number(u + 1) : lv.RowText(u, k);
    };
    // Narrow columns such as the cross table's keep a number on one line.
    constexpr double CellMargin = 1.5;
    const double width = document.TextWidth();
    // No caption and no cell breaks inside a word.
    const auto leastWidths = [&](double points) {
        const TWordWidths words(points);
        std::vector<double> least;
        for (int k : shown) {
            double widest = words.Longest(lv.ColumnCaption(k));
            for (int u = 0; u < lv.RowCount(); ++u)
                widest = std::max(widest, words.Longest(text(u, k)));
            least.push_back(widest + 2 * CellMargin);
        }
        return least;
    };
    const auto sum = [](const std::vector<double>& widths) {
        double all = 0;
        for (double w : widths)
            all += w;
        return all;
    };
    double fontSize = document.FontSize();
    std::vector<double> least = leastWidths(fontSize);
    if (fit == TWordFit::Shrink) {
        // Below this the text no longer reads; its words break instead.
        constexpr double SmallestPoints = 6;
        while (sum(least) > width && fontSize > SmallestPoints) {
            fontSize = std::max(SmallestPoints, fontSize - 0.5);
            least = leastWidths(fontSize);
        }
    }
    const TWordWidths words(fontSize);
    // A table too wide for the page is cut into bands of columns printed one under another, as
    // a wide spreadsheet prints, rather than squeezed into columns no text fits. Each band is
    // cut again into tables of a page's rows, each on a page of its own: word processors lay
    // out such a grid of a 500-player event many times faster than tables running over pages.
    // A table kept whole names its rows with all its columns: one band.
    const size_t naming = fit == TWordFit::Shrink ? shown.size() : RowNamingColumns(shown, lv);
    std::vector<std::vector<size_t>> bands = Bands(least, naming, width);
    if (bands.size() > 1) {
        // Every page of a cut table names its rows on one line each, or its rows grow too high
        // for a page.
        for (size_t t = 0; t < naming; ++t) {
            double widest = words.Whole(lv.ColumnCaption(shown[t]));
            for (int u = 0; u < lv.RowCount(); ++u)
                widest = std::max(widest, words.Whole(text(u, shown[t])));
            least[t] = std::max(least[t], std::min(widest + 2 * CellMargin, width / 3));
        }
        bands = Bands(least, naming, width);
    }
    const int rowsPerTable =
        bands.size() == 1 ? std::max(1, lv.RowCount()) : std::max(1, int(document.TextHeight() / (1.5 * fontSize)) - 3);
    bool first = true;
    for (const std::vector<size_t>& band : bands) {
        std::vector<double> widths, bandLeast;
        double total = 0;
        for (size_t t : band)
            total += lv.ColumnWidth(shown[t]);
        for (size_t t : band) {
            widths.push_back(lv.ColumnWidth(shown[t]) / total * width);
            bandLeast.push_back(least[t]);
        }
        LeaveRoomForCaptions(widths, bandLeast);
        for (int from = 0; from == 0 || from < lv.RowCount(); from += rowsPerTable) {
            // Word joins two tables with nothing between them into one.
            if (!first) {
                document.NewPage();
                document.TypeText(QStringLiteral("(продолжение)"));
            }
            first = false;
            TDocxTable& table = document.AddTable(1, int(band.size()));
            table.CellMargin = CellMargin;
            if (fontSize != document.FontSize())
                table.FontSize = fontSize;
            table.HeadingRows = 1;
            for (size_t c = 0; c < band.size(); ++c) {
                table.Cell(1, int(c) + 1).Width = RoundHalfEven(widths[c]);
                table.Cell(1, int(c) + 1).Text = lv.ColumnCaption(shown[band[c]]);
            }
            const int to = std::min(lv.RowCount(), from + rowsPerTable);
            for (int u = from; u < to; ++u) {
                table.AddRow();
                for (size_t c = 0; c < band.size(); ++c)
                    table.Cell(u - from + 2, int(c) + 1).Text = text(u, shown[band[c]]);
            }
        }
    }
}

bool WordReport(const QString& title, int fontSize, const TListView& lv, bool numbering,
                TDialogService& dialogs, const QString& folder, const TTitleBlock& block, bool landscape,
                TWordFit fit)
{
    TDocxDocument document;
    document.SetTitle(title);
    document.SetMargins(30, 30, 30, 30);
    if (landscape)
        document.SetLandscape();
    document.SetFontSize(fontSize);
    WordTitleBlock(document, block);
    document.TypeText(title);
    WordTable(document, lv, numbering, fit);
    const QString path = DocumentPath(folder, title, QStringLiteral(".docx"));
    if (!MayReplace(dialogs, path))
        return false;
    return SaveWordDocument(document, path, dialogs);
}

bool PdfReport(const QString& title, const TListView& lv, int pageWidth, TDialogService& dialogs,
               const QString& folder, TExportProgress* progress, const TTitleBlock& block,
               const TPdfLook& look)
{
    const QString path = DocumentPath(folder, title, QStringLiteral(".pdf"));
    if (!MayReplace(dialogs, path))
        return false;
    const TProgressShown shown(progress, path, 30);
    TPDFReport report;
    report.AlignText = pdfLeft;
    report.MultiBMP = false;
    report.PageWidth = pageWidth;
    report.CellPoints = look.CellPoints;
    if (look.Landscape)
        report.SetLandscape();
    if (look.RowsPerPage > 0) {
        // The heading row and the rows wanted; the width is what such a page holds.
        report.PageHeight = report.PageTop + (look.RowsPerPage + 1) * CellHeight;
        report.FitWidthToPage();
    } else {
        report.FitHeightToPage();
    }
    report.SetDocumentTitle(title);
    PdfTitleBlock(report, block);
    report.InsertTextAsBMP(title, 10);
    report.EmptyHalfLine();
    report.CreateTable(lv, look.Numbering);
    // A layout stopped at a bitmap that could not be drawn still keeps the pages it placed.
    report.Execute();
    return SavePdfDocument(report, path, dialogs);
}

bool PrepareReport(const QString& reportFullName, const TListView& lv, TReportMode mode,
                   TDialogService& dialogs, const QString& folder, const TTitleBlock& block)
{
    if (mode == rmWord)
        return WordReport(reportFullName, 9, lv, false, dialogs, folder, block);
    return PreviewPdfReport(reportFullName, lv, dialogs, QDir(folder).filePath(QStringLiteral("print.pdf")),
                            block);
}

bool PreviewPdfReport(const QString& reportFullName, const TListView& lv, TDialogService& dialogs,
                      const QString& path, const TTitleBlock& block)
{
    TPDFReport report;
    report.PageWidth = 760;
    report.FitHeightToPage();
    report.SetDocumentTitle(reportFullName);
    PdfTitleBlock(report, block);
    report.AlignText = pdfLeft;
    report.MultiBMP = true;
    const QFont font = SurfaceFont(20);
    const QFontMetrics metrics(font);
    const int baseline = metrics.ascent();
    const TBitmap title(metrics.horizontalAdvance(reportFullName), 30, [=](QPainter& painter) {
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QPointF(0, baseline), reportFullName);
    });
    report.AlignText = pdfCenter;
    report.CreateBMP(title);
    report.NewLine();
    report.NewLine();
    report.CreateTable(lv, false);
    report.Execute();
    return SavePdfDocument(report, path, dialogs, TOpenFailure::NoProgram);
}
