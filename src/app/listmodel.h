#pragma once
// Shows a core list of records in a Qt item view: its rows, column captions and widths,
// row colours and check boxes. The list stays the truth; this only adapts it.
#include "model/listview.h"

#include <QAbstractTableModel>
#include <QColor>
#include <vector>

class QTreeView;

// How a cell looks.
struct TRowStyle
{
    QColor Text;       // invalid: the view's default
    QColor Background; // invalid: the view's default
    bool Bold = false;
};

class TListModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit TListModel(TListView* list, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    TListView* List() const { return FList; }
    // The record of a row as the view knows it: until a reset ends, the rows before the change.
    const TBaseClass* ShownRecord(int row) const
    {
        return row >= 0 && row < int(FShown.size()) ? FShown[row] : nullptr;
    }
    // Check boxes in the first column, for lists whose rows can be checked.
    bool Checkable = false;
    // The look of a record's cell, column from 0; a kind of list whose rows look different
    // says how.
    virtual TRowStyle Style(const TBaseClass* record, int column) const;
    TRowStyle RowStyle(int row, int column) const { return Style(FList->Row(row), column); }

signals:
    // A row's check box was changed by the user.
    void RowCheckChanged(int row, bool checked);

private:
    void ListChanged();
    std::vector<const TBaseClass*> Snapshot() const;

    TListView* FList;
    std::vector<const TBaseClass*> FShown;
};

// Binds a tree view to a list: the model, grid lines, column widths that follow the list's relative
// widths on every resize, and the selected record kept when the rows are rebuilt. Column
// clicks are the owner's to connect: not every list sorts by them.
void AttachList(QTreeView* view, TListModel* model);

// The width the view needs to show every column whole (its widest text and its caption), with
// its frame and a vertical scroll bar.
int WholeWidth(const QTreeView* view);
