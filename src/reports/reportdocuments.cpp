#include "reportdocuments.h"

#include "docxdocument.h"
#include "model/dialogservice.h"
#include "model/filenames.h"
#include "model/listview.h"
#include "model/rounding.h"
#include "model/writtenfiles.h"
#include "pdfreport.h"
#include "tablebands.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <cmath>
#include <numeric>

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

namespace {

// The report's own title under the title block, a little space below it.
void PdfReportTitle(TPDFReport& report, const QString& title)
{
    report.InsertTextAsBMP(title, ReportTitlePoints);
    report.EmptyHalfLine();
}

} // namespace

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
    double width = document.TextWidth();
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
    // A table too wide for the page is cut into bands of columns, as a wide spreadsheet prints,
    // rather than squeezed into columns no text fits; landscape pages hold more of each. Each band
    // is cut again into tables of a page's rows, each on a page of its own: word processors lay
    // out such a grid of a 500-player event many times faster than tables running over pages.
    // A table kept whole names its rows with all its columns: one band.
    std::vector<double> listWidths;
    for (int k : shown)
        listWidths.push_back(lv.ColumnWidth(k));
    const size_t naming = fit == TWordFit::Shrink ? shown.size() : RowNamingColumns(listWidths);
    std::vector<std::vector<size_t>> bands = ColumnBands(least, naming, width);
    if (bands.size() > 1) {
        document.SetLandscape();
        width = document.TextWidth();
        // Every page of a cut table names its rows on one line each, or its rows grow too high
        // for a page.
        for (size_t t = 0; t < naming; ++t) {
            double widest = words.Whole(lv.ColumnCaption(shown[t]));
            for (int u = 0; u < lv.RowCount(); ++u)
                widest = std::max(widest, words.Whole(text(u, shown[t])));
            least[t] = std::max(least[t], std::min(widest + 2 * CellMargin, width / 3));
        }
        bands = ColumnBands(least, naming, width);
    }
    const int rowsPerTable =
        bands.size() == 1 ? std::max(1, lv.RowCount()) : std::max(1, int(document.TextHeight() / (1.5 * fontSize)) - 3);
    std::vector<std::vector<double>> bandWidths;
    for (const std::vector<size_t>& band : bands) {
        std::vector<double> widths, bandLeast;
        double total = 0;
        for (size_t t : band)
            total += listWidths[t];
        for (size_t t : band) {
            widths.push_back(listWidths[t] / total * width);
            bandLeast.push_back(least[t]);
        }
        LeaveRoomForCaptions(widths, bandLeast);
        bandWidths.push_back(widths);
    }
    bool first = true;
    for (const TTablePage& page : TablePages(bands.size(), lv.RowCount(), rowsPerTable)) {
        const std::vector<size_t>& band = bands[page.Band];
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
            table.Cell(1, int(c) + 1).Width = RoundedInt(bandWidths[page.Band][c]);
            table.Cell(1, int(c) + 1).Text = lv.ColumnCaption(shown[band[c]]);
        }
        for (int u = page.FirstRow; u < page.EndRow; ++u) {
            table.AddRow();
            for (size_t c = 0; c < band.size(); ++c)
                table.Cell(u - page.FirstRow + 2, int(c) + 1).Text = text(u, shown[band[c]]);
        }
    }
}

void SetUpWordReport(TDocxDocument& document, const QString& title, double points, bool landscape)
{
    document.SetTitle(title);
    document.SetMargins(30, 30, 30, 30);
    if (landscape)
        document.SetLandscape();
    document.SetFontSize(points);
}

bool WordReport(const QString& title, int fontSize, const TListView& lv, bool numbering,
                TDialogService& dialogs, const QString& folder, const TTitleBlock& block, bool landscape,
                TWordFit fit)
{
    TDocxDocument document;
    SetUpWordReport(document, title, fontSize, landscape);
    WordTitleBlock(document, block);
    document.SetFontSize(ReportTitlePoints);
    document.TypeText(title);
    // The table's size is the document's own; the title keeps its size.
    document.SetFontSize(fontSize);
    WordTable(document, lv, numbering, fit);
    const QString path = DocumentPath(folder, title, QStringLiteral(".docx"));
    if (!MayReplace(dialogs, path))
        return false;
    return SaveWordDocument(document, path, dialogs);
}

void SetUpTableReport(TPDFReport& report, int pageWidth, const TPdfLook& look)
{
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
}

void PdfDocumentHead(TPDFReport& report, const QString& title, const TTitleBlock& block)
{
    PdfTitleBlock(report, block);
    PdfReportTitle(report, title);
}

bool WritePdfTableReport(const QString& title, int pageWidth, const TPdfLook& look, TDialogService& dialogs,
                         const QString& folder, TExportProgress* progress,
                         const std::function<void(TPDFReport&)>& layOut)
{
    const QString path = DocumentPath(folder, title, QStringLiteral(".pdf"));
    if (!MayReplace(dialogs, path))
        return false;
    const TProgressShown shown(progress, path, 30);
    TPDFReport report;
    SetUpTableReport(report, pageWidth, look);
    report.SetDocumentTitle(title);
    layOut(report);
    // A layout stopped at a bitmap that could not be drawn still keeps the pages it placed.
    report.Execute();
    return SavePdfDocument(report, path, dialogs);
}

bool PdfReport(const QString& title, const TListView& lv, int pageWidth, TDialogService& dialogs,
               const QString& folder, TExportProgress* progress, const TTitleBlock& block,
               const TPdfLook& look)
{
    return WritePdfTableReport(title, pageWidth, look, dialogs, folder, progress, [&](TPDFReport& report) {
        PdfDocumentHead(report, title, block);
        report.CreateTable(lv, look.Numbering);
    });
}

bool PrepareReport(const QString& reportFullName, const TListView& lv, TReportMode mode,
                   TDialogService& dialogs, const QString& folder, const TTitleBlock& block)
{
    if (mode == rmWord)
        return WordReport(reportFullName, 9, lv, false, dialogs, folder, block);
    return PreviewPdfReport(reportFullName, lv, dialogs, QDir(folder).filePath(QStringLiteral("print.pdf")),
                            block);
}

namespace {

// The widths a grid's columns take when it is cut into bands: a name at most a third of the
// page (a longer one is cut inside its cell), and every further column as wide as the widest of
// them needs, so that the columns line up alike on every page.
std::vector<double> BandedWidths(const std::vector<int>& needs, size_t naming, double width)
{
    std::vector<double> least;
    int widest = 0;
    for (size_t t = naming; t < needs.size(); ++t)
        widest = std::max(widest, needs[t]);
    for (size_t t = 0; t < needs.size(); ++t)
        least.push_back(t < naming ? std::min(double(needs[t]), width / 3) : widest);
    return least;
}

// The grid cut into bands of columns and blocks of rows, a page each, the pages of a block of
// rows one after another; every page repeats the row-naming columns and the heading row, and
// those after the first say "(продолжение)".
void QueueBandedTable(TPDFReport& report, const QString& title, const QStringList& captions,
                      const std::vector<double>& listWidths, const std::vector<int>& needs,
                      const std::vector<QStringList>& rows)
{
    const double width = report.PageWidth - report.PageLeft;
    const size_t naming = RowNamingColumns(listWidths);
    const std::vector<double> least = BandedWidths(needs, naming, width);
    const std::vector<std::vector<size_t>> bands = ColumnBands(least, naming, width);
    const TCellMaker maker(report.CellPoints);
    int headingRows = 1;
    for (size_t t = 0; t < least.size(); ++t)
        if (maker.HeadingWraps(captions[int(t)], int(least[t])))
            headingRows = 2;
    const int rowsPerPage = (report.PageHeight - report.LaidOutHeight()) / CellHeight - headingRows;
    bool first = true;
    for (const TTablePage& page : TablePages(bands.size(), int(rows.size()), rowsPerPage)) {
        if (!first) {
            report.NewPage();
            PdfReportTitle(report, title + QStringLiteral(" (продолжение)"));
        }
        first = false;
        QStringList bandCaptions;
        std::vector<int> widths;
        for (size_t t : bands[page.Band]) {
            bandCaptions.append(captions[int(t)]);
            widths.push_back(int(least[t]));
        }
        std::vector<QStringList> bandRows;
        for (int r = page.FirstRow; r < page.EndRow; ++r) {
            QStringList texts;
            for (size_t t : bands[page.Band])
                texts.append(rows[size_t(r)].value(int(t)));
            bandRows.push_back(texts);
        }
        report.QueueTable(bandCaptions, widths, std::move(bandRows));
    }
}

} // namespace

bool PreviewPdfReport(const QString& reportFullName, const TListView& lv, TDialogService& dialogs,
                      const QString& path, const TTitleBlock& block)
{
    TPDFReport report;
    report.PageWidth = 760;
    report.FitHeightToPage();
    report.SetDocumentTitle(reportFullName);
    // A table wider than the portrait page at a readable size, such as the grid of every
    // participant against every other, is cut into bands on landscape pages at true size.
    QStringList captions;
    std::vector<double> listWidths;
    std::vector<int> shownColumns;
    for (int k = 0; k < lv.ColumnCount(); ++k) {
        if (lv.ColumnWidth(k) <= 0)
            continue;
        shownColumns.push_back(k);
        captions.append(lv.ColumnCaption(k));
        listWidths.push_back(lv.ColumnWidth(k));
    }
    std::vector<QStringList> rows = RowTexts(lv, false);
    if (int(shownColumns.size()) < lv.ColumnCount())
        for (QStringList& texts : rows) {
            QStringList shown;
            for (int k : shownColumns)
                shown.append(texts.value(k));
            texts = shown;
        }
    const std::vector<int> needs = TCellMaker(report.CellPoints).ColumnNeeds(captions, rows);
    const std::vector<double> least = BandedWidths(needs, RowNamingColumns(listWidths), report.PageWidth);
    const bool cut = std::accumulate(least.begin(), least.end(), 0.0) > report.PageWidth - report.PageLeft;
    if (cut) {
        report.SetLandscape();
        report.FitBoxToPaper();
    }
    PdfTitleBlock(report, block);
    report.AlignText = pdfLeft;
    PdfReportTitle(report, reportFullName);
    if (cut)
        QueueBandedTable(report, reportFullName, captions, listWidths, needs, rows);
    else
        report.CreateTable(lv, false);
    report.Execute();
    return SavePdfDocument(report, path, dialogs, TOpenFailure::NoProgram);
}
