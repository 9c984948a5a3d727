/*
 * Lays out documents whose pages each carry a head (an optional title block, a heading and some
 * lines) over a table of their own, as PDF or Word. FlowInColumns cuts a long table into pages
 * whose rows run down side-by-side copies of its columns. PdfPageRows and WordPageRows measure how
 * many rows fit under the head of a first and of a later page, which is what FlowInColumns takes
 * as firstRows and rows. PdfPagesReport and WordPagesReport then write each page's head and table.
 */
#include "pagedreports.h"

#include "docxdocument.h"
#include "pdfreport.h"

#include <algorithm>

std::vector<TReportTable> FlowInColumns(const TReportTable& table, int columns, int firstRows, int rows)
{
    // Zero or fewer columns would divide by zero when the rows per column are worked out.
    columns = std::max(columns, 1);
    const int count = int(table.Rows.size());
    const int width = int(table.Captions.size());
    std::vector<TReportTable> pages;
    // Even an empty table gives one page, holding the captions and no rows.
    for (int at = 0; at < count || pages.empty();) {
        TReportTable page;
        for (int c = 0; c < columns; ++c) {
            page.Captions += table.Captions;
            page.Widths.insert(page.Widths.end(), table.Widths.begin(), table.Widths.end());
        }
        // At least one line per page, so every pass takes a row while any remain and the loop
        // ends.
        const int lines = std::max(1, pages.empty() ? firstRows : rows);
        const int taken = std::min(count - at, lines * columns);
        // The lines this page needs, rounded up. With 10 rows left, 3 columns and 5 lines, taken
        // is 10 and used is 4: the columns hold rows 0–3, 4–7 and 8–9, leaving two cells blank.
        const int used = (taken + columns - 1) / columns;
        for (int line = 0; line < used; ++line) {
            QStringList cells;
            for (int c = 0; c < columns; ++c) {
                // Reads down a column before moving to the next.
                const int k = c * used + line;
                // Each row is cut or padded to the caption count, so the copies of the columns
                // line up.
                QStringList part = k < taken ? table.Rows[size_t(at + k)].mid(0, width) : QStringList();
                while (part.size() < width)
                    part.append(QString());
                cells += part;
            }
            page.Rows.push_back(cells);
        }
        at += taken;
        pages.push_back(page);
    }
    return pages;
}

namespace {

void PdfPageHead(TPDFReport& report, const TReportPage& page, const TTitleBlock& block)
{
    if (page.TitleBlock)
        PdfTitleBlock(report, block);
    if (!page.Heading.isEmpty())
        report.InsertTextAsBMP(page.Heading, 10);
    for (const QString& line : page.Lines)
        report.InsertTextAsBMP(line, 9);
    report.EmptyHalfLine();
}

// Laid out on a page of its own, the head shows where the table would begin.
int PdfRowsUnder(int pageWidth, const TPdfLook& look, const TReportPage& page, const TTitleBlock& block)
{
    // A separate report set up like the real one, so the head is measured at the same width and
    // look. It is laid out but never saved.
    TPDFReport probe;
    SetUpTableReport(probe, pageWidth, look);
    PdfPageHead(probe, page, block);
    probe.Execute();
    // The heading row of the table takes a row of its own.
    return std::max(1, (probe.PageHeight - probe.TempY) / CellHeight - 1);
}

void WordPageHead(TDocxDocument& document, const TReportPage& page, const TTitleBlock& block)
{
    if (page.TitleBlock)
        WordTitleBlock(document, block);
    QStringList lines = page.Lines;
    if (!page.Heading.isEmpty())
        lines.prepend(page.Heading);
    if (!lines.isEmpty())
        document.TypeText(lines.join(QLatin1Char('\n')));
}

// Must count the same lines WordPageHead types: the title block's lines, one for the heading, and
// one per line.
int WordHeadLines(const TReportPage& page, const TTitleBlock& block)
{
    return int((page.TitleBlock ? block.Lines().size() : 0) + (page.Heading.isEmpty() ? 0 : 1) +
               page.Lines.size());
}

} // namespace

TPageRows PdfPageRows(int pageWidth, const TPdfLook& look, const TReportPage& first, const TReportPage& other,
                      const TTitleBlock& block)
{
    return {PdfRowsUnder(pageWidth, look, first, block), PdfRowsUnder(pageWidth, look, other, block)};
}

TPageRows WordPageRows(double points, bool landscape, const TReportPage& first, const TReportPage& other,
                       const TTitleBlock& block)
{
    TDocxDocument document;
    document.SetMargins(30, 30, 30, 30);
    if (landscape)
        document.SetLandscape();
    // A table row of one line, and the paragraphs above it, with room to spare: Word and
    // LibreOffice give a line of Arial 1.15 times its size, and the row its border.
    const double line = 1.25 * points;
    // For example, 10 points give lines of 12.5, and a text height of 700 holds 56 of them.
    const int page = int(document.TextHeight() / line);
    const auto rows = [&](const TReportPage& head) {
        // Two lines beyond the head are held back. With 56 lines and a head of 3, 51 rows fit.
        return std::max(1, page - WordHeadLines(head, block) - 2);
    };
    return {rows(first), rows(other)};
}

bool PdfPagesReport(const QString& title, const std::vector<TReportPage>& pages, int pageWidth,
                    const TPdfLook& look, TDialogService& dialogs, const QString& folder,
                    TExportProgress* progress, const TTitleBlock& block)
{
    return WritePdfTableReport(title, pageWidth, look, dialogs, folder, progress, [&](TPDFReport& report) {
        for (const TReportPage& page : pages) {
            // The layout skips a NewPage while still at the top of a page, so the first page
            // leaves no blank one before it.
            report.NewPage();
            PdfPageHead(report, page, block);
            report.CreateTable(*ReportList(page.Table), false);
        }
    });
}

bool WordPagesReport(const QString& title, const std::vector<TReportPage>& pages, double points,
                     bool landscape, TDialogService& dialogs, const QString& folder, const TTitleBlock& block)
{
    TDocxDocument document;
    SetUpWordReport(document, title, points, landscape);
    for (size_t i = 0; i < pages.size(); ++i) {
        // Breaks come only between pages, so the document does not open on an empty page.
        if (i > 0)
            document.NewPage();
        WordPageHead(document, pages[i], block);
        WordTable(document, *ReportList(pages[i].Table), false, TWordFit::Shrink);
    }
    const QString path = DocumentPath(folder, title, QStringLiteral(".docx"));
    // When replacing the file is refused, nothing is written and the result is false.
    if (!MayReplace(dialogs, path))
        return false;
    return SaveWordDocument(document, path, dialogs);
}
