/*
 * Builds the scoring page over the tournament's score systems: a chooser of systems, the chosen
 * system's rows, the available tiebreak priorities with check boxes, and the ordered active
 * priorities with up and down buttons. User actions go straight to TScoreSystems, whose own lists
 * feed the two tree views through TListModel. The chooser and the check list are refilled by
 * RefreshLists, which runs at construction and after each tournament load. Button enabling is
 * recomputed in OnIdle whenever the event loop is about to wait, so no per-change signal is needed
 * for it.
 */
#include "scoreframe.h"

#include "app/listmodel.h"
#include "tournament/turnir.h"

#include <QAbstractEventDispatcher>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QTreeWidget>
#include <QVBoxLayout>

TScoreFRM::TScoreFRM(TTurnir& turnir, QWidget* parent) : TFrame(parent), FScore(turnir.Score())
{
    // FScore is initialized before any model is attached to its lists.
    FScore.Initialize();

    FChooser = new QComboBox(this);
    FChooser->setEditable(false);
    auto* top = new QHBoxLayout;
    top->addStretch();
    top->addWidget(FChooser);

    FRows = new QTreeView(this);
    AttachList(FRows, new TListModel(&FScore.Rows(), this));

    FAvailable = new QTreeWidget(this);
    FAvailable->setHeaderLabels({"Название"});
    FAvailable->setRootIsDecorated(false);
    FSorted = new QTreeView(this);
    AttachList(FSorted, new TListModel(&FScore.Priorities(), this));
    FSorted->header()->setStretchLastSection(true);

    auto* tools = new QToolBar(this);
    FUp = new QToolButton(tools);
    FUp->setText("Вверх");
    FDown = new QToolButton(tools);
    FDown->setText("Вниз");
    tools->addWidget(FUp);
    tools->addWidget(FDown);
    FFirstTour = new QCheckBox("Не применять к первому туру", this);

    auto* active = new QVBoxLayout;
    active->addWidget(FSorted);
    active->addWidget(tools);
    active->addWidget(FFirstTour);
    auto* group = new QGroupBox("Доступные приоритеты", this);
    auto* groupLayout = new QHBoxLayout(group);
    groupLayout->addWidget(FAvailable);
    groupLayout->addLayout(active);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(
        new QLabel("При начислении очков за техническую победу используется верхняя строка", this));
    // A system has a handful of rows; the nine active priorities should show without scrolling.
    layout->addWidget(FRows, 2);
    // Against the rows' factor 2, factor 3 gives the priorities group three fifths of the spare
    // height.
    layout->addWidget(group, 3);

    // activated is emitted only on a user's choice, not on setCurrentIndex, so the index changes
    // made in RefreshLists and on ScoreChanged do not call back into FScore.
    connect(FChooser, &QComboBox::activated, this, &TScoreFRM::cbScoreClick);
    // itemChanged also fires while FillAvailable builds the items; AvailableChanged drops those
    // through FFilling.
    connect(FAvailable, &QTreeWidget::itemChanged, this, &TScoreFRM::AvailableChanged);
    connect(FUp, &QToolButton::clicked, this, &TScoreFRM::tbUpClick);
    connect(FDown, &QToolButton::clicked, this, &TScoreFRM::tbDownClick);
    connect(FFirstTour, &QCheckBox::toggled, this,
            [this](bool on) { FScore.SetSortedOnFirstTour(on ? 1 : 0); });
    // A system chosen elsewhere (a tournament file) shows here too.
    connect(&FScore, &TScoreSystems::ScoreChanged, this, [this] {
        // Comparing first avoids setting an index the chooser already shows.
        if (FChooser->currentIndex() != FScore.ItemIndex())
            FChooser->setCurrentIndex(FScore.ItemIndex());
    });
    // A tournament file brings its own first-round flag.
    connect(&turnir, &TTurnir::Loaded, this, &TScoreFRM::RefreshLists);
    // OnIdle runs each time the event loop is about to block, keeping Вверх and Вниз in step with
    // the selection.
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
            &TScoreFRM::OnIdle);

    RefreshLists();
}

void TScoreFRM::RefreshLists()
{
    // The chooser is emptied and refilled before its index is set, so the index always refers to
    // the current names.
    FChooser->clear();
    FChooser->addItems(FScore.SystemNames());
    FChooser->setCurrentIndex(FScore.ItemIndex());
    FScore.Rows().RefreshAll();
    FScore.Priorities().RefreshAll();
    FFirstTour->setChecked(FScore.GetSortedOnFirstTour() == 1);
    FillAvailable();
    OnIdle();
}

void TScoreFRM::FillAvailable()
{
    // While FFilling is set, the itemChanged signals raised by clear and setCheckState are
    // ignored; without it each new item would write its own state back through
    // SetAvailableChecked.
    FFilling = true;
    FAvailable->clear();
    for (const TAvailablePriority& available : FScore.Available()) {
        auto* item = new QTreeWidgetItem(FAvailable, {available.Priority->Caption});
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, available.Checked ? Qt::Checked : Qt::Unchecked);
    }
    FFilling = false;
}

void TScoreFRM::cbScoreClick(int index)
{
    FScore.cbScoreClick(index);
}

void TScoreFRM::AvailableChanged(QTreeWidgetItem* item)
{
    if (FFilling)
        return;
    const int index = FAvailable->indexOfTopLevelItem(item);
    // An item's top-level index is its position in FScore.Available(), the order FillAvailable
    // added them in; an index outside that range is ignored.
    if (index >= 0 && index < int(FScore.Available().size()))
        FScore.SetAvailableChecked(index, item->checkState(0) == Qt::Checked);
}

int TScoreFRM::SelectedPriority() const
{
    // A current row that is not also selected counts as no selection and gives -1, which is passed
    // as is to CanMoveUp and CanMoveDown.
    const QModelIndex current = FSorted->currentIndex();
    return current.isValid() && FSorted->selectionModel()->isRowSelected(current.row(), QModelIndex())
               ? current.row()
               : -1;
}

void TScoreFRM::SelectPriority(int row)
{
    FSorted->setCurrentIndex(FSorted->model()->index(row, 0));
}

void TScoreFRM::tbUpClick()
{
    const int row = SelectedPriority();
    if (!FScore.CanMoveUp(row))
        return;
    // Moving row 3 up leaves the priority at row 2, which row - 1 selects.
    FScore.MoveItemUp(row);
    SelectPriority(row - 1); // the selection follows the priority
}

void TScoreFRM::tbDownClick()
{
    const int row = SelectedPriority();
    if (!FScore.CanMoveDown(row))
        return;
    // Moving row 3 down leaves the priority at row 4, which row + 1 selects.
    FScore.MoveItemDown(row);
    SelectPriority(row + 1);
}

void TScoreFRM::OnIdle()
{
    const int row = SelectedPriority();
    // With no selection both buttons take the answer for row -1.
    FUp->setEnabled(FScore.CanMoveUp(row));
    FDown->setEnabled(FScore.CanMoveDown(row));
}
