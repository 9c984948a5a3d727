#include "listmodel.h"

#include <QEvent>
#include <QFont>
#include <QHeaderView>
#include <QTreeView>
#include <algorithm>
#include <memory>

TListModel::TListModel(TListView* list, QObject* parent) : QAbstractTableModel(parent), FList(list)
{
    FShown = Snapshot();
    connect(FList, &TListView::Changed, this, &TListModel::ListChanged);
    connect(FList, &TListView::ColumnsChanged, this,
            [this] { emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1); });
}

std::vector<const TBaseClass*> TListModel::Snapshot() const
{
    std::vector<const TBaseClass*> rows(FList->RowCount());
    for (int r = 0; r < FList->RowCount(); ++r)
        rows[r] = FList->Row(r);
    return rows;
}

// Same rows in the same order: only the texts changed, and the view keeps its selection
// and scroll position. Otherwise the view starts again.
void TListModel::ListChanged()
{
    std::vector<const TBaseClass*> shown = Snapshot();
    if (shown == FShown) {
        if (!shown.empty())
            emit dataChanged(index(0, 0), index(int(shown.size()) - 1, columnCount() - 1));
        return;
    }
    beginResetModel();
    FShown = std::move(shown);
    endResetModel();
}

int TListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : FList->RowCount();
}

int TListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : FList->ColumnCount();
}

QVariant TListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= FList->RowCount())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return FList->RowText(index.row(), index.column());
    case Qt::ForegroundRole: {
        const QColor color = FList->RowStyle(index.row(), index.column()).Text;
        return color.isValid() ? QVariant(color) : QVariant();
    }
    case Qt::BackgroundRole: {
        const QColor color = FList->RowStyle(index.row(), index.column()).Background;
        return color.isValid() ? QVariant(color) : QVariant();
    }
    case Qt::FontRole:
        if (FList->RowStyle(index.row(), index.column()).Bold) {
            QFont font;
            font.setBold(true);
            return font;
        }
        return {};
    case Qt::CheckStateRole:
        if (Checkable && index.column() == 0)
            return FList->RowChecked(index.row()) ? Qt::Checked : Qt::Unchecked;
        return {};
    default:
        return {};
    }
}

QVariant TListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section < FList->ColumnCount())
        return FList->ColumnCaption(section);
    return {};
}

Qt::ItemFlags TListModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (Checkable && index.column() == 0)
        f |= Qt::ItemIsUserCheckable;
    return f;
}

bool TListModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!Checkable || role != Qt::CheckStateRole || index.column() != 0)
        return false;
    const bool checked = value.toInt() == Qt::Checked;
    emit RowCheckChanged(index.row(), checked);
    return true;
}

namespace {

// Takes `pixels` from the widest columns, one at a time, never below their floor; returns
// what could not be taken.
int TakeFromWidest(std::vector<int>& widths, const std::vector<int>& floors, int pixels)
{
    while (pixels > 0) {
        int widest = -1;
        for (size_t c = 0; c < widths.size(); ++c)
            if (widths[c] > floors[c] && (widest < 0 || widths[c] > widths[widest]))
                widest = int(c);
        if (widest < 0)
            break;
        --widths[widest];
        --pixels;
    }
    return pixels;
}

// The list's widths as the view shows them. Where the list shares the view's width out by
// relative widths, rounding may pass the visible area by a pixel or two, and a narrow view
// may leave a caption shorter than its text: the widest columns give way, so that every
// caption stays whole and no scroll bar appears for rounding alone.
std::vector<int> ShownWidths(const QTreeView* view, const TListView* list)
{
    std::vector<int> widths(list->ColumnCount());
    for (int c = 0; c < list->ColumnCount(); ++c)
        widths[c] = std::max(list->ColumnWidth(c), 0);
    const int visible = view->viewport()->width();
    if (list->ColumnsWidth().empty() || visible <= 0)
        return widths;
    std::vector<int> captions(widths.size(), 0);
    int needed = 0;
    for (size_t c = 0; c < widths.size(); ++c)
        if (widths[c] > 0) {
            captions[c] = view->header()->sectionSizeHint(int(c));
            needed += std::max(captions[c] - widths[c], 0);
        }
    std::vector<int> fitted = widths;
    std::vector<int> floors = captions;
    if (TakeFromWidest(fitted, captions, needed) == 0) {
        for (size_t c = 0; c < fitted.size(); ++c)
            fitted[c] = std::max(fitted[c], captions[c]);
    } else {
        // Too narrow for every caption: the list's own widths, and a scroll bar.
        fitted = widths;
        floors = std::vector<int>(widths.size(), 1);
    }
    int total = 0;
    for (int w : fitted)
        total += w;
    TakeFromWidest(fitted, floors, total - visible);
    return fitted;
}

void ApplyWidths(QTreeView* view, const TListView* list)
{
    const std::vector<int> widths = ShownWidths(view, list);
    for (int c = 0; c < list->ColumnCount(); ++c) {
        view->setColumnHidden(c, widths[c] <= 0);
        if (widths[c] > 0)
            view->setColumnWidth(c, widths[c]);
    }
}

// Gives the list the view's width on every resize of the visible area; the list answers with
// its new widths. The width counts the visible area (inside a vertical scroll bar) plus the
// frame the list's formula takes off, so the columns fill what can be seen.
class TResizeWatcher : public QObject
{
public:
    TResizeWatcher(QTreeView* view, TListView* list) : QObject(view), FView(view), FList(list) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Resize)
            FList->lvResize(FView->viewport()->width() + 9);
        return false;
    }

private:
    QTreeView* FView;
    TListView* FList;
};

} // namespace

void AttachList(QTreeView* view, TListModel* model)
{
    TListView* list = model->List();
    view->setModel(model);
    view->setRootIsDecorated(false);
    view->setUniformRowHeights(true);
    view->setAllColumnsShowFocus(true);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->header()->setStretchLastSection(false);
    view->header()->setSectionsClickable(true);
    view->header()->setSectionsMovable(false);
    view->viewport()->installEventFilter(new TResizeWatcher(view, list));
    // The selected record stays selected when the rows are rebuilt.
    auto selected = std::make_shared<const TBaseClass*>(nullptr);
    // The list has changed already when the reset begins: the selected row is looked up in
    // the rows the view still shows.
    QObject::connect(model, &QAbstractItemModel::modelAboutToBeReset, view, [view, model, selected] {
        const QModelIndex current = view->currentIndex();
        *selected = current.isValid() ? model->ShownRecord(current.row()) : nullptr;
    });
    QObject::connect(model, &QAbstractItemModel::modelReset, view, [view, model, list, selected] {
        const int row = *selected ? list->IndexOfData(*selected) : -1;
        if (row >= 0)
            view->setCurrentIndex(model->index(row, 0));
    });
    QObject::connect(list, &TListView::ColumnsChanged, view, [view, list] { ApplyWidths(view, list); });
    ApplyWidths(view, list);
    // Grid lines. Once items are styled the selection has to be given its ground as well, or it
    // is drawn pale; its text keeps the colour the row's delegate chose.
    view->setStyleSheet(
        "QTreeView::item { border-right: 1px solid #d0d0d0; border-bottom: 1px solid #d0d0d0; }"
        "QTreeView::item:selected { background: palette(highlight); }");
}
