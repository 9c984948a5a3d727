/*
 * Shows the selected round's pairs in a tree view and turns typed keys, context menu items and a
 * double click into changes to those pairs. Typed keys reach ResultKeyPress through the event
 * filter and pass through the TResultKeys state, which is reset whenever the current row moves.
 * They end in pmScoreClick, as the menu's result items do. Every action works on the pair from
 * SelectedPair, and result changes and pair edits ask Reevaluate whether a closed round is
 * re-evaluated.
 */
#include "pairsview.h"

#include "app/listmodel.h"
#include "app/paireditdialog.h"
#include "tournament/roundlifecycle.h"
#include "tournament/tournamentdocument.h"
#include "tournament/turnir.h"

#include <QKeyEvent>
#include <QMenu>
#include <QTreeView>
#include <QVBoxLayout>

TPairsView::TPairsView(TTournamentDocument& document, TDialogService& dialogs, QWidget* parent)
    : QWidget(parent), FDocument(document), FTurnir(document.Turnir()), FDialogs(dialogs)
{
    FView = new QTreeView(this);
    FModel = new TListModel(&FTurnir.Pairs(), this);
    AttachList(FView, FModel);
    FView->setContextMenuPolicy(Qt::CustomContextMenu);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FView);

    connect(FView, &QTreeView::customContextMenuRequested, this, &TPairsView::ShowContextMenu);
    connect(FView, &QTreeView::doubleClicked, this, &TPairsView::lvDblClick);
    // The view would take digits for a search by table number.
    FView->installEventFilter(this);
    // Typed characters belong to the pair they were typed on, so moving to another row drops a
    // half-typed result.
    connect(FView->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { FKeys.Reset(); });
}

bool TPairsView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == FView && event->type() == QEvent::KeyPress &&
        ResultKeyPress(*static_cast<QKeyEvent*>(event)))
        return true;
    return QWidget::eventFilter(watched, event);
}

bool TPairsView::ResultKeyPress(const QKeyEvent& event)
{
    TPair* pair = SelectedPair();
    if (!pair)
        return false;
    const TResultKey key = FKeys.Press(event, FTurnir.Pairs().StScore());
    // Pending and NoMatch keys are consumed even on an inactive pair or a read-only tournament;
    // only an actual choice or clear is checked against those below.
    switch (key.Action) {
    case TKeyAction::None:
        return false;
    case TKeyAction::Pending:
    case TKeyAction::NoMatch:
        emit StatusMessage(key.Message);
        return true;
    case TKeyAction::Clear:
    case TKeyAction::Chosen:
        break;
    }
    if (!pair->Active()) {
        emit StatusMessage("Результат этой пары не вводится");
        return true;
    }
    if (FDocument.IsFrozen()) {
        emit StatusMessage("Турнир открыт только для чтения");
        return true;
    }
    // Clears the status text left by the typing before the result is entered.
    emit StatusMessage(QString());
    if (key.Action == TKeyAction::Clear) {
        pmScoreClick(-1);
        return true;
    }
    pmScoreClick(key.Index);
    // After a chosen result the selection moves on to the next pair still without a result,
    // searching from the row below; a clear keeps the row so it can be typed again.
    SelectOpenPair(FView->currentIndex().row() + 1);
    return true;
}

void TPairsView::SelectOpenPair(int from)
{
    const TShowPairs& pairs = FTurnir.Pairs();
    const int rows = pairs.RowCount();
    for (int step = 0; step < rows; ++step) {
        // The modulo wraps the search past the last row: with 5 rows and from 3 it checks rows 3,
        // 4, 0, 1, 2, and from 5 (just after the last row) checks 0 to 4. With no rows the loop
        // does not run.
        const int row = (from + step) % rows;
        const TPair* pair = pairs.RowAs<TPair>(row);
        if (pair->Active() && pair->FScore < 0) {
            const QModelIndex index = FView->model()->index(row, 0);
            FView->setCurrentIndex(index);
            FView->scrollTo(index);
            return;
        }
    }
}

void TPairsView::EnterResults()
{
    SelectOpenPair(0);
    // With every result in, the first pair: the keys always have a pair to act on.
    if (!FView->currentIndex().isValid() && FView->model()->rowCount() > 0)
        FView->setCurrentIndex(FView->model()->index(0, 0));
    FView->setFocus();
}

TPair* TPairsView::SelectedPair() const
{
    const QModelIndexList rows = FView->selectionModel()->selectedRows();
    // A selected row beyond the pairs' count gives no pair rather than reading past the list.
    if (rows.isEmpty() || rows.first().row() >= FTurnir.Pairs().RowCount())
        return nullptr;
    return FTurnir.Pairs().RowAs<TPair>(rows.first().row());
}

bool TPairsView::FillContextMenu(QMenu& menu)
{
    menu.clear();
    const TPair* pair = SelectedPair();
    if (!pair)
        return false;
    const bool active = pair->Active();
    const QStringList texts = QStringList{"Нет результата"} + FTurnir.Pairs().StScore();
    for (int i = 0; i < texts.size(); ++i) {
        // Item i stands for result index i - 1, so the first item, "Нет результата", is -1, and a
        // pair with FScore 2 has its fourth item checked.
        const int index = i - 1;
        QAction* item = menu.addAction(texts[i], this, [this, index] { pmScoreClick(index); });
        item->setCheckable(true);
        item->setChecked(index == (pair->HasResult() ? pair->FScore : -1));
        item->setEnabled(active);
    }
    menu.addSeparator();
    menu.addAction("Запретить пару на текущий тур", this, &TPairsView::pmProhibitClick)->setEnabled(active);
    menu.addAction("Фиксировать пару на текущий тур", this, &TPairsView::pmForcedClick)->setEnabled(active);
    return true;
}

void TPairsView::ShowContextMenu(const QPoint& pos)
{
    if (!FView->indexAt(pos).isValid())
        return; // no menu off the rows
    // The clicked row is made current first, so FillContextMenu and the menu's actions work on it.
    FView->setCurrentIndex(FView->indexAt(pos));
    QMenu menu(this);
    if (FillContextMenu(menu))
        menu.exec(FView->viewport()->mapToGlobal(pos));
}

void TPairsView::RedrawPair()
{
    FTurnir.Pairs().RefreshItems();
}

void TPairsView::pmScoreClick(int index)
{
    TPair* pair = SelectedPair();
    if (!pair || !pair->Active())
        return;
    // Only a different index reaches the document: a pair without a result counts as -1, so
    // choosing "Нет результата" on it changes nothing.
    if (index != (pair->HasResult() ? pair->FScore : -1))
        FDocument.SetResult(*pair, index, Reevaluate(*pair));
    RedrawPair();
}

bool TPairsView::Reevaluate(const TPair& pair)
{
    // The question is asked only for a closed round; for an open one the && stops before any
    // dialog.
    return TRoundLifecycle(FTurnir).IsClosed(pair.Tour) &&
           FDialogs.Ask(TRoundLifecycle::ReevaluateQuestion(pair.Tour), "Подтверждение", TButtons::YesNo) ==
               TAnswer::Yes;
}

void TPairsView::pmProhibitClick()
{
    if (TPair* pair = SelectedPair(); pair && pair->Active()) {
        // The last argument of SendFixedPair tells forbidding (true) from forcing (false).
        FTurnir.Change("Запретить пару на текущий тур",
                       [&] { SendFixedPair(&FTurnir, pair->Tour, pair->First, pair->Second, true); });
        RedrawPair();
    }
}

void TPairsView::pmForcedClick()
{
    if (TPair* pair = SelectedPair(); pair && pair->Active()) {
        FTurnir.Change("Фиксировать пару на текущий тур",
                       [&] { SendFixedPair(&FTurnir, pair->Tour, pair->First, pair->Second, false); });
        RedrawPair();
    }
}

void TPairsView::lvDblClick()
{
    TPair* pair = SelectedPair();
    if (!pair)
        return;
    TPairEditFM editor(FDialogs, this);
    editor.SetScores(FTurnir.Pairs().StScore());
    editor.SetPair(*pair);
    editor.SetActiveScore(pair->Active());
    editor.setWindowTitle(QString::number(pair->Number));
    const QRect row = FView->visualRect(FView->currentIndex());
    editor.PlaceAt(FView->viewport()->mapToGlobal(QPoint(0, row.top())));
    // The score and first player are kept to tell afterwards whether the editor changed the result
    // or swapped the players.
    const int scoreBefore = pair->FScore;
    const TBrik* firstBefore = pair->First;
    bool accepted = false;
    // The dialog runs inside the Change step, so what is accepted in it becomes one history step
    // named by pair and round.
    FTurnir.Change("Пара " + QString::number(pair->Number) + " тура " + QString::number(pair->Tour), [&] {
        accepted = editor.exec() == QDialog::Accepted;
        // Only a changed score or swapped players goes to the round lifecycle, together with the
        // user's answer on re-evaluating a closed round.
        if (accepted && (pair->FScore != scoreBefore || pair->First != firstBefore))
            TRoundLifecycle(FTurnir).ResultChanged(*pair, Reevaluate(*pair));
    });
    // All rows are refreshed after acceptance, since the edit may touch more than the pair's own
    // row.
    if (accepted)
        FTurnir.Pairs().RefreshAll();
}
