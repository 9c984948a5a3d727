#pragma once
// Documents laid out page by page, each page a few lines over a table of its own: a card per
// player, or a long list flowed down columns side by side as a wall sheet prints it.
#include "reportdocuments.h"
#include "reporttable.h"

#include <vector>

struct TReportPage
{
    bool TitleBlock = false; // the tournament's title block at the top
    QString Heading;
    QStringList Lines; // under the heading
    TReportTable Table;
};

// The table's rows flowed down `columns` copies of its columns side by side, one column after
// the other, page after page: the first page holds firstRows lines, every other page rows. The
// last page shares its rows out evenly among the columns; cells no row reaches stay blank.
std::vector<TReportTable> FlowInColumns(const TReportTable& table, int columns, int firstRows, int rows);

// The lines of a table that fit under the head of a first and of a later page.
struct TPageRows
{
    int First = 1;
    int Other = 1;
};
TPageRows PdfPageRows(int pageWidth, const TPdfLook& look, const TReportPage& first, const TReportPage& other,
                      const TTitleBlock& block);
// Word lays the rows out itself: an estimate that leaves room for a line more.
TPageRows WordPageRows(double points, bool landscape, const TReportPage& first, const TReportPage& other,
                       const TTitleBlock& block);

// A page each; true when the document was written.
bool PdfPagesReport(const QString& title, const std::vector<TReportPage>& pages, int pageWidth,
                    const TPdfLook& look, TDialogService& dialogs, const QString& folder,
                    TExportProgress* progress, const TTitleBlock& block);
bool WordPagesReport(const QString& title, const std::vector<TReportPage>& pages, double points,
                     bool landscape, TDialogService& dialogs, const QString& folder,
                     const TTitleBlock& block);
