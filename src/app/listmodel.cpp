#include "listmodel.h"

#include <QEvent>
#include <QFont>
#include <QHeaderView>
#include <QTreeView>

TListModel::TListModel(TListView* list, QObject* parent) : QAbstractTableModel(parent), FList(list)
{
    connect(FList, &TListView::Changed, this, [this] {
        beginResetModel();
        endResetModel();
    });
    connect(FList, &TListView::ColumnsChanged, this,
            [this] { emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1); });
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
    case Qt::DisplayRole: return FList->RowText(index.row(), index.column());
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
    default: return {};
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

void ApplyWidths(QTreeView* view, const TListView* list)
{
    for (int c = 0; c < list->ColumnCount(); ++c) {
        const int w = list->ColumnWidth(c);
        view->setColumnHidden(c, w <= 0);
        if (w > 0)
            view->setColumnWidth(c, w);
    }
}

// Gives the list the view's width on every resize; the list answers with its new widths.
class TResizeWatcher : public QObject
{
public:
    TResizeWatcher(QTreeView* view, TListView* list) : QObject(view), FView(view), FList(list) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Resize)
            FList->lvResize(FView->width());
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
    view->installEventFilter(new TResizeWatcher(view, list));
    QObject::connect(list, &TListView::ColumnsChanged, view, [view, list] { ApplyWidths(view, list); });
    ApplyWidths(view, list);
}
