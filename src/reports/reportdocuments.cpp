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

// The width in points of the longest word of a caption at the given size.
double CaptionWidth(const QString& caption, double points)
{
    QFont font = SurfaceFont(points);
    // One pixel a point: the advance comes out in points.
    font.setPixelSize(std::max(1, int(std::lround(points * 8))));
    const QFontMetricsF metrics(font);
    double widest = 0;
    for (const QString& word : caption.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        widest = std::max(widest, metrics.horizontalAdvance(word) / 8);
    return std::ceil(widest) + 1;
}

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

void WordTable(TDocxDocument& document, const TListView& lv, bool numbering)
{
    double total = 0;
    std::vector<int> shown;
    for (int k = 0; k < lv.ColumnCount(); ++k) {
        total += lv.ColumnWidth(k);
        if (lv.ColumnWidth(k) > 0)
            shown.push_back(k);
    }
    if (shown.empty())
        return;
    TDocxTable& table = document.AddTable(1, int(shown.size()));
    // Narrow columns such as the cross table's keep a number on one line.
    table.CellMargin = 1.5;
    double sum = 0;
    for (int t = 1; t <= table.CellCount(1); ++t)
        sum += table.Cell(1, t).Width;
    std::vector<double> widths;
    for (int k : shown)
        widths.push_back(RoundHalfEven(lv.ColumnWidth(k) / total * sum));
    std::vector<double> least;
    for (int k : shown)
        least.push_back(CaptionWidth(lv.ColumnCaption(k), table.FontSize) + 2 * table.CellMargin);
    LeaveRoomForCaptions(widths, least);
    table.HeadingRows = 1;
    for (size_t t = 0; t < shown.size(); ++t) {
        table.Cell(1, int(t) + 1).Width = widths[t];
        table.Cell(1, int(t) + 1).Text = lv.ColumnCaption(shown[t]);
    }
    for (int u = 0; u < lv.RowCount(); ++u) {
        table.AddRow();
        for (size_t t = 0; t < shown.size(); ++t) {
            const int k = shown[t];
            table.Cell(u + 2, int(t) + 1).Text =
                k == 0 && numbering ? QString::number(u + 1) : lv.RowText(u, k);
        }
    }
}

bool WordReport(const QString& title, int fontSize, const TListView& lv, bool numbering,
                TDialogService& dialogs, const QString& folder, const TTitleBlock& block, bool landscape)
{
    TDocxDocument document;
    document.SetTitle(title);
    document.SetMargins(30, 30, 30, 30);
    if (landscape)
        document.SetLandscape();
    document.SetFontSize(fontSize);
    WordTitleBlock(document, block);
    document.TypeText(title);
    WordTable(document, lv, numbering);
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
    // A layout stopped at the page limit still keeps the pages it placed.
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
