/*
 * Turns a TReportTable into a TListView. Each row becomes a TTableRow that holds all of its cells.
 * The list's callbacks then split that cell list: the first cell is the row caption and the rest
 * are the column data.
 */
#include "reporttable.h"

int TReportTable::RowOf(const QString& caption) const
{
    // Linear search that stops at the first match, so only the earliest of duplicate captions is
    // ever found.
    for (size_t r = 0; r < Rows.size(); ++r)
        if (Rows[r].value(0) == caption)
            return int(r);
    return -1;
}

void TTableRow::SetID(const QString& AID)
{
    if (Cells.isEmpty())
        Cells.append(AID);
    else
        Cells[0] = AID;
}

std::unique_ptr<TListView> ReportList(const TReportTable& table)
{
    auto list = std::make_unique<TListView>(table.Captions);
    // The casts hold because every row added below is a TTableRow.
    list->OnCaption = [](const TBaseClass* row) {
        return static_cast<const TTableRow*>(row)->Cells.value(0);
    };
    list->OnData = [](const TBaseClass* row) { return static_cast<const TTableRow*>(row)->Cells.mid(1); };
    // A width with no caption is dropped, and a caption with no width keeps the width the list
    // gives it.
    for (size_t c = 0; c < table.Widths.size() && int(c) < table.Captions.size(); ++c)
        list->SetColumnWidth(int(c), table.Widths[c]);
    for (const QStringList& cells : table.Rows)
        list->AddData(std::make_unique<TTableRow>(cells));
    return list;
}
