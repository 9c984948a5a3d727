/*
 * Builds two equal groups, each a tree view over one of the tournament's pair lists with its add
 * and delete buttons. Adding prepares the selection dialog for the forbidden or the forced list
 * and runs it inside a named TTurnir::Change. Deleting removes the current selected row the same
 * way and then moves the selection to the row now in that place. The tournament's
 * FixedPairSelected signal selects an entry, and its team count is passed on to the dialog. OnIdle
 * runs on each selection change and whenever the event loop is about to wait; it enables each
 * delete button from its own list's selection.
 */
#include "fixedpairsframe.h"

#include "app/listmodel.h"
#include "app/selectpairsdialog.h"
#include "tournament/turnir.h"

#include <QAbstractEventDispatcher>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

TFixedPairsFRM::TFixedPairsFRM(TTurnir& turnir, QWidget* parent)
    : QWidget(parent), FTurnir(turnir), FSelectPairs(new TSelectPairsFM(turnir, this)),
      FProhibitView(MakeView(turnir.ProhibitPairs())), FForcedView(MakeView(turnir.ForcedPairs()))
{
    auto* layout = new QVBoxLayout(this);
    // Equal stretches: the forbidden group keeps the upper half on every resize.
    layout->addWidget(MakeGroup("Запрещенные пары", FProhibitView, FAddProhibit, FDelProhibit), 1);
    layout->addWidget(MakeGroup("Разрешенные пары", FForcedView, FAddForced, FDelForced), 1);
    connect(FAddProhibit, &QPushButton::clicked, this, &TFixedPairsFRM::tbAddProhibitClick);
    connect(FAddForced, &QPushButton::clicked, this, &TFixedPairsFRM::tbAddForcedClick);
    connect(FDelProhibit, &QPushButton::clicked, this, &TFixedPairsFRM::tbDelProhibitClick);
    connect(FDelForced, &QPushButton::clicked, this, &TFixedPairsFRM::tbDelForcedClick);
    connect(&turnir, &TTurnir::FixedPairSelected, this, &TFixedPairsFRM::Select);
    connect(&turnir, &TTurnir::TeamCountChanged, FSelectPairs, &TSelectPairsFM::SetTeamCount);
    // Without an event dispatcher, OnIdle runs only on selection changes and on the explicit calls
    // in this class.
    if (auto* dispatcher = QAbstractEventDispatcher::instance())
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &TFixedPairsFRM::OnIdle);
    // Sets the buttons' state before the first idle.
    OnIdle();
}

QTreeView* TFixedPairsFRM::MakeView(TListView& list)
{
    auto* view = new QTreeView(this);
    AttachList(view, new TListModel(&list, view));
    // A selection that stays visible without the focus.
    QPalette palette = view->palette();
    // The inactive highlight colours are copied from the active ones.
    for (QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
        palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
    view->setPalette(palette);
    // Each selection change updates the delete buttons at once, without waiting for idle.
    connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this, &TFixedPairsFRM::OnIdle);
    return view;
}

QWidget* TFixedPairsFRM::MakeGroup(const QString& caption, QTreeView* view, QPushButton*& add,
                                   QPushButton*& del)
{
    auto* group = new QGroupBox(caption, this);
    add = new QPushButton("Добавить", group);
    del = new QPushButton("Удалить", group);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(add);
    buttons->addWidget(del);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(group);
    layout->addLayout(buttons);
    layout->addWidget(view, 1);
    return group;
}

void TFixedPairsFRM::Open(bool selectProhibit)
{
    // Prepare runs first so the dialog knows which list it fills.
    FSelectPairs->Prepare(selectProhibit);
    // The dialog runs inside FTurnir.Change, under a caption naming the list being edited.
    FTurnir.Change(selectProhibit ? "Запрещенные пары" : "Принудительные пары",
                   [this] { FSelectPairs->exec(); });
}

void TFixedPairsFRM::tbAddProhibitClick()
{
    Open(true);
}

void TFixedPairsFRM::tbAddForcedClick()
{
    Open(false);
}

void TFixedPairsFRM::Delete(QTreeView* view, TListView& list)
{
    const QModelIndex current = view->currentIndex();
    // A current index that is not also selected does not count as a choice to delete.
    if (!current.isValid() || !view->selectionModel()->isRowSelected(current.row(), QModelIndex()))
        return;
    // The row is kept from before the removal; the next selection is min(row, count - 1). Deleting
    // the last row (4) of 5 selects the new last row (3); deleting row 1 of 5 selects row 1, the
    // entry that followed it.
    const int row = current.row();
    FTurnir.Change(&list == &FTurnir.ProhibitPairs() ? "Удалить запрещенную пару"
                                                     : "Удалить принудительную пару",
                   [&] { list.RemoveData(list.Row(row)); });
    // When the list has been emptied, no row is chosen.
    if (list.RowCount() > 0) {
        const QModelIndex next = view->model()->index(std::min(row, list.RowCount() - 1), 0);
        view->selectionModel()->setCurrentIndex(next, QItemSelectionModel::ClearAndSelect |
                                                          QItemSelectionModel::Rows);
    }
    OnIdle();
}

void TFixedPairsFRM::tbDelProhibitClick()
{
    Delete(FProhibitView, FTurnir.ProhibitPairs());
}

void TFixedPairsFRM::tbDelForcedClick()
{
    Delete(FForcedView, FTurnir.ForcedPairs());
}

void TFixedPairsFRM::Select(TListView* list, TPair* entry, bool conflict)
{
    // A list that is neither of the tournament's two, or an entry not found in it, is ignored.
    QTreeView* view = list == &FTurnir.ProhibitPairs() ? FProhibitView
                      : list == &FTurnir.ForcedPairs() ? FForcedView
                                                       : nullptr;
    const int row = list->IndexOfData(entry);
    if (!view || row < 0)
        return;
    const QModelIndex index = view->model()->index(row, 0);
    view->selectionModel()->setCurrentIndex(index,
                                            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    if (conflict || view->hasFocus())
        view->scrollTo(index);
    OnIdle();
}

void TFixedPairsFRM::OnIdle()
{
    const auto selected = [](QTreeView* view) {
        // The check on the selection model covers a view that has none.
        return view->selectionModel() && view->selectionModel()->hasSelection();
    };
    FDelProhibit->setEnabled(selected(FProhibitView));
    FDelForced->setEnabled(selected(FForcedView));
}
