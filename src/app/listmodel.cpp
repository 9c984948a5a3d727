#include "listmodel.h"

#include "app/griddelegate.h"

#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QHeaderView>
#include <QHelpEvent>
#include <QScrollBar>
#include <QStyleOptionViewItem>
#include <QToolTip>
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

TRowStyle TListModel::Style(const TBaseClass*, int) const
{
    return {};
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
        const QColor color = RowStyle(index.row(), index.column()).Text;
        return color.isValid() ? QVariant(color) : QVariant();
    }
    case Qt::BackgroundRole: {
        const QColor color = RowStyle(index.row(), index.column()).Background;
        return color.isValid() ? QVariant(color) : QVariant();
    }
    case Qt::FontRole:
        if (RowStyle(index.row(), index.column()).Bold) {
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

// The width the widest text of a column needs, as its delegate draws it (check box, bold
// face and margins included). Every text is measured in its face, and the few widest stand for
// the column before the delegate: by characters, a short name of broad letters would lose to a
// longer one of narrow letters.
int ContentWidth(const QTreeView* view, const TListModel* model, int column)
{
    const TListView* list = model->List();
    constexpr int candidates = 3;
    QFont boldFont = view->font();
    boldFont.setBold(true);
    const QFontMetrics plain = view->fontMetrics();
    const QFontMetrics bold(boldFont, view);
    std::vector<std::pair<int, int>> widest; // width, row
    for (int row = 0; row < list->RowCount() && row < view->model()->rowCount(); ++row) {
        const QFontMetrics& metrics = model->RowStyle(row, column).Bold ? bold : plain;
        widest.emplace_back(metrics.horizontalAdvance(list->RowText(row, column)), row);
        std::sort(widest.begin(), widest.end(), std::greater<>());
        if (widest.size() > candidates)
            widest.pop_back();
    }
    QStyleOptionViewItem option;
    option.initFrom(view);
    option.widget = view;
    int width = 0;
    for (const auto& [advance, row] : widest) {
        const QModelIndex index = view->model()->index(row, column);
        width = std::max(width, view->itemDelegateForIndex(index)->sizeHint(option, index).width());
    }
    return width;
}

// The list's widths as the view shows them: every column but the names as wide as its widest
// text and its caption; the names (the columns of the largest relative width) whole as well,
// sharing what room is left. Where the view is too narrow for that, a scroll bar shows the rest:
// a name is never cut, wherever the splitter beside the list stands. A column of width 0 stays
// hidden.
std::vector<int> ShownWidths(const QTreeView* view, const TListModel* model)
{
    const TListView* list = model->List();
    std::vector<int> widths(list->ColumnCount());
    for (int c = 0; c < list->ColumnCount(); ++c)
        widths[c] = std::max(list->ColumnWidth(c), 0);
    int rest = view->viewport()->width();
    if (rest <= 0)
        return widths;
    const std::vector<int>& weights =
        list->ColumnsWidth().size() == widths.size() ? list->ColumnsWidth() : widths;
    int heaviest = 0;
    for (size_t c = 0; c < widths.size(); ++c)
        if (widths[c] > 0)
            heaviest = std::max(heaviest, weights[c]);
    std::vector<int> names, fitted(widths.size(), 0);
    for (size_t c = 0; c < widths.size(); ++c) {
        if (widths[c] <= 0)
            continue;
        fitted[c] = std::max(view->header()->sectionSizeHint(int(c)), ContentWidth(view, model, int(c)));
        rest -= fitted[c];
        if (weights[c] == heaviest)
            names.push_back(int(c));
    }
    if (names.empty() || rest <= 0)
        return fitted;
    for (int c : names)
        fitted[c] += rest / int(names.size());
    fitted[names.back()] += rest % int(names.size());
    return fitted;
}

void ApplyWidths(QTreeView* view, const TListModel* model)
{
    const TListView* list = model->List();
    const std::vector<int> widths = ShownWidths(view, model);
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
    TResizeWatcher(QTreeView* view, TListModel* model) : QObject(view), FView(view), FModel(model) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Without its model the view is being taken down, and its list may be gone.
        if (event->type() != QEvent::Resize || !FView->model())
            return false;
        // A list of fixed widths has nothing to share out, but its names take the new width.
        if (FModel->List()->ColumnsWidth().empty())
            ApplyWidths(FView, FModel);
        else
            FModel->List()->lvResize(FView->viewport()->width() + 9);
        return false;
    }

private:
    QTreeView* FView;
    TListModel* FModel;
};

// A cell too narrow for its text shows the whole text as its tool tip.
class TCutTextTips : public QObject
{
public:
    explicit TCutTextTips(QTreeView* view) : QObject(view), FView(view) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::ToolTip)
            return false;
        const auto* help = static_cast<QHelpEvent*>(event);
        const QModelIndex index = FView->indexAt(help->pos());
        const QString text = index.data().toString();
        QStyleOptionViewItem option;
        option.initFrom(FView);
        option.widget = FView;
        if (index.isValid() && FView->itemDelegateForIndex(index)->sizeHint(option, index).width() >
                                   FView->columnWidth(index.column()))
            QToolTip::showText(help->globalPos(), text, FView->viewport(), FView->visualRect(index));
        else
            QToolTip::hideText();
        return true;
    }

private:
    QTreeView* FView;
};

} // namespace

int WholeWidth(const QTreeView* view)
{
    const auto* model = qobject_cast<const TListModel*>(view->model());
    if (!model)
        return view->sizeHint().width();
    const TListView* list = model->List();
    int width = 2 * view->frameWidth() + view->verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < list->ColumnCount(); ++c)
        if (!view->isColumnHidden(c))
            width += std::max(view->header()->sectionSizeHint(c), ContentWidth(view, model, c));
    return width;
}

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
    view->viewport()->installEventFilter(new TResizeWatcher(view, model));
    view->viewport()->installEventFilter(new TCutTextTips(view));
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
    QObject::connect(list, &TListView::ColumnsChanged, view, [view, model] { ApplyWidths(view, model); });
    // The widths follow what the columns hold.
    QObject::connect(list, &TListView::Changed, view, [view, model] { ApplyWidths(view, model); });
    ApplyWidths(view, model);
    view->setItemDelegate(new TGridDelegate(view));
}
