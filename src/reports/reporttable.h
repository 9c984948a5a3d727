#pragma once
// A table that a report builds for itself: columns with captions and widths, and rows of
// texts whose first text is the row's caption. As a list it is what the preview window shows
// and what the document procedures export.
#include "model/listview.h"

#include <QStringList>
#include <memory>
#include <vector>

struct TReportTable
{
    QStringList Captions;
    std::vector<int> Widths;       // pixels, one per caption
    std::vector<QStringList> Rows; // the caption first, then one text per further column

    // The first row whose caption is caption, or -1.
    int RowOf(const QString& caption) const;
};

// One row of a report list.
class TTableRow : public TBaseClass
{
public:
    explicit TTableRow(const QStringList& cells) : Cells(cells) {}
    QString GetID() const override { return Cells.value(0); }
    void SetID(const QString& AID) override;
    QString WriteString() const override { return Cells.join('\t'); }
    void ReadString(const QString& Values) override { Cells = Values.split('\t'); }

    QStringList Cells;
};

// The table as a list in its own row order; the caller owns it.
std::unique_ptr<TListView> ReportList(const TReportTable& table);
