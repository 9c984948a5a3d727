/*
 * Exercises TPairsView, the pairs list with its context menu and its double-click pair editor,
 * over a standings fixture whose round 1 is built in the constructor. The menu's first eight
 * actions are results: "no result" first, then each result code c at index c + 1. A separator and
 * the forbid and force entries follow, and tests trigger actions by these indices. Edit selects a
 * row and double-clicks it; WhenModalShows hands the opened TPairEditFM to a callback. Questions
 * the view asks are answered from S.Dialogs.Answers and recorded in S.Dialogs.Questions, which
 * tests read to tell whether a question was asked.
 */
#include "app/paireditdialog.h"
#include "app/pairsview.h"
#include "modalhelper.h"
#include "standings/standingsfixture.h"
#include "tournament/tournamentdocument.h"

#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTreeView>
#include <gtest/gtest.h>

namespace {

using T = TStandingsTournament;

// Round 1 of six participants: two games at tables 1 and 2, a bye and a free pair.
class PairsViewTest : public ::testing::Test
{
protected:
    // Members initialise in declaration order, so S, Dir and Document all exist before View is
    // built over Document and the dialog double.
    PairsViewTest() : View(Document, S.Dialogs)
    {
        for (const char* name : {"Антонов", "Борисов", "Васильев", "Григорьев", "Дмитриев", "Егоров"})
            P.push_back(S.Add(name));
        S.Start();
        // Game has a result, so it is the pair whose checked menu entry and editor fields are
        // inspected; Points1 and PairNum give the editor non-default values to show.
        Game = S.Game(1, P[2], P[3], T::Win42);
        Game->TableNum = 1;
        Game->Points1 = 1.5;
        Game->PairNum = 2;
        // Result -1 is no result, so Open is the pair that tests fill in.
        Open = S.Game(1, P[0], P[1], -1);
        Open->TableNum = 2;
        // P[4] gets a bye and P[5] a free pair, the pair whose menu and editor take no result.
        S.Bye(1, P[4]);
        Free = S.Free(1, P[5]);
        // The fields above were set directly, so RefreshAll rebuilds the rows the view shows.
        S.Turnir.Pairs().RefreshAll();
        View.resize(600, 300);
    }

    void Select(const TPair* pair)
    {
        // Select relies on the model's rows following the pairs list in order.
        const int row = S.Turnir.Pairs().IndexOfData(pair);
        View.lv()->setCurrentIndex(View.lv()->model()->index(row, 0));
    }
    // The pair editor on the selected row; `act` answers it while it shows.
    void Edit(const TPair* pair, std::function<void(TPairEditFM*)> act)
    {
        Select(pair);
        // The flag is read after lvDblClick returns, so the check fails if no modal appeared
        // during the double-click.
        bool shown = false;
        WhenModalShows([&](QWidget* modal) {
            shown = true;
            auto* editor = qobject_cast<TPairEditFM*>(modal);
            // ASSERT returns from the lambda only, skipping act and the cancel below.
            ASSERT_NE(editor, nullptr);
            act(editor);
            // Cancel is clicked only if act left the editor open, so every Edit ends with the
            // modal closed.
            if (editor->isVisible())
                editor->bbCancel()->click();
        });
        View.lvDblClick();
        EXPECT_TRUE(shown);
    }
    static QString Line(const TPair* pair)
    {
        // Adding Score1, Score2 and DiffSet to the written form makes a before-and-after
        // comparison catch changes to those fields too.
        return pair->WriteString() +
               QString(" %1 %2 %3").arg(pair->Score1).arg(pair->Score2).arg(pair->DiffSet);
    }

    TLocaleGuard Locale{QLocale::Russian};
    T S{3};
    QTemporaryDir Dir;
    TTournamentDocument Document{S.Turnir, Dir.path()};
    TPairsView View;
    std::vector<TBrik*> P;
    TPair *Game = nullptr, *Open = nullptr, *Free = nullptr;
};

TEST_F(PairsViewTest, TheMenuListsTheResultsWithThePairsResultChecked)
{
    Select(Game);
    QMenu menu;
    ASSERT_TRUE(View.FillContextMenu(menu));
    QStringList texts;
    for (QAction* action : menu.actions())
        texts.append(action->isSeparator() ? "-" : action->text());
    // Eight result entries and a separator come first, then forbid and force for the current
    // round.
    EXPECT_EQ(texts, (QStringList{"Нет результата", "4-0", "4-1", "4-2", "3-3", "2-4", "1-4", "0-4", "-",
                                  "Запретить пару на текущий тур", "Фиксировать пару на текущий тур"}));
    for (int i = 0; i < 8; ++i) {
        // Only Game's own result is checked, at Win42 + 1, because entry 0 is "no result".
        EXPECT_EQ(menu.actions()[i]->isChecked(), i == T::Win42 + 1) << i;
        EXPECT_TRUE(menu.actions()[i]->isEnabled()) << i;
    }
}

TEST_F(PairsViewTest, AFreePairsMenuHasEveryItemDisabled)
{
    Select(Free);
    QMenu menu;
    ASSERT_TRUE(View.FillContextMenu(menu));
    for (QAction* action : menu.actions()) {
        if (!action->isSeparator()) {
            EXPECT_FALSE(action->isEnabled()) << action->text().toStdString();
        }
    }
    // With no selection FillContextMenu returns false and clears the menu it was given, so the
    // items from the call above are gone.
    View.lv()->clearSelection();
    EXPECT_FALSE(View.FillContextMenu(menu));
    EXPECT_TRUE(menu.actions().isEmpty());
}

TEST_F(PairsViewTest, ChoosingAResultAndNoResult)
{
    Select(Open);
    QMenu menu;
    View.FillContextMenu(menu);
    // Index Win41 + 1 is the "4-1" entry; column 3 then shows the result and column 6 the finished
    // state.
    menu.actions()[T::Win41 + 1]->trigger();
    EXPECT_EQ(Open->FScore, T::Win41);
    EXPECT_EQ(Open->Score1, 1);
    const int row = S.Turnir.Pairs().IndexOfData(Open);
    EXPECT_EQ(S.Turnir.Pairs().RowText(row, 3), "4-1");
    EXPECT_EQ(S.Turnir.Pairs().RowText(row, 6), "Завершен");
    EXPECT_TRUE(S.Turnir.Pairs().PairsFilled());

    // Refilling the same menu replaces its actions, so index 0 is the fresh "no result" entry,
    // which clears the state but leaves Score1.
    View.FillContextMenu(menu);
    menu.actions()[0]->trigger();
    EXPECT_EQ(Open->FScore, -1);
    EXPECT_EQ(S.Turnir.Pairs().RowText(row, 6), "");
    EXPECT_EQ(Open->Score1, 1) << "the scores stay";
    EXPECT_FALSE(S.Turnir.Pairs().PairsFilled());
}

TEST_F(PairsViewTest, ForbiddingAndForcingMakeEntriesOfThePairsRound)
{
    Select(Open);
    QMenu menu;
    View.FillContextMenu(menu);
    // The last action forces the pair and the one before it forbids a pair; each adds an entry for
    // round 1 with the pair's ShortCode.
    menu.actions().last()->trigger();
    ASSERT_EQ(S.Turnir.ForcedPairs().Count(), 1);
    const TPair* forced = S.Turnir.ForcedPairs().ItemAs<TPair>(0);
    EXPECT_EQ(forced->Tour, 1);
    EXPECT_EQ(forced->ShortCode(), Open->ShortCode());

    Select(Game);
    View.FillContextMenu(menu);
    menu.actions()[menu.actions().size() - 2]->trigger();
    ASSERT_EQ(S.Turnir.ProhibitPairs().Count(), 1);
    EXPECT_EQ(S.Turnir.ProhibitPairs().ItemAs<TPair>(0)->ShortCode(), Game->ShortCode());
}

TEST_F(PairsViewTest, TheEditorShowsThePair)
{
    Edit(Game, [&](TPairEditFM* editor) {
        EXPECT_EQ(editor->windowTitle(), QString::number(Game->Number));
        // With a second argument FieldText picks the first or second of two same-named fields; "3"
        // and "4" are the numbers of P[2] and P[3].
        EXPECT_EQ(editor->FieldText("Номер", 1), "3");
        EXPECT_EQ(editor->FieldText("Первый игрок"), "Васильев");
        EXPECT_EQ(editor->FieldText("Очки", 1), "1");
        EXPECT_EQ(editor->FieldText("Номер", 2), "4");
        EXPECT_EQ(editor->FieldText("Второй игрок"), "Григорьев");
        EXPECT_EQ(editor->FieldText("Очки", 2), "0");
        EXPECT_EQ(editor->FieldText("Тур"), "1");
        EXPECT_EQ(editor->FieldText("Стол"), "1");
        EXPECT_EQ(editor->FieldText("Номер пары"), "2");
        EXPECT_EQ(editor->lbScore()->count(), 8);
        EXPECT_EQ(editor->lbScore()->item(0)->text(), "Нет результата");
        EXPECT_EQ(editor->lbScore()->currentRow(), T::Win42 + 1);
        EXPECT_TRUE(editor->lbScore()->isEnabled());
        EXPECT_TRUE(editor->bbChangePlayers()->isEnabled());
        EXPECT_EQ(editor->bbChangePlayers()->toolTip(), "Поменять местами");
        // Over the row.
        const QRect row = View.lv()->visualRect(View.lv()->currentIndex());
        EXPECT_EQ(editor->pos().y(), View.lv()->viewport()->mapToGlobal(row.topLeft()).y());
    });
}

TEST_F(PairsViewTest, TheEditorNearTheScreensEdgeIsSeenWhole)
{
    const QRect screen = View.screen()->availableGeometry();
    // Placing the view 150 by 60 pixels from the bottom-right corner means an editor set over the
    // row would stick out, so it has to be moved inside the available area.
    View.move(screen.right() - 150, screen.bottom() - 60);
    Edit(Open, [&](TPairEditFM* editor) {
        EXPECT_TRUE(screen.contains(editor->frameGeometry()))
            << editor->frameGeometry().x() << "," << editor->frameGeometry().y() << " "
            << editor->frameGeometry().width() << "x" << editor->frameGeometry().height();
    });
}

TEST_F(PairsViewTest, AFreePairsEditorTakesNoResult)
{
    Edit(Free, [&](TPairEditFM* editor) {
        EXPECT_FALSE(editor->lbScore()->isEnabled());
        EXPECT_FALSE(editor->bbChangePlayers()->isEnabled());
    });
}

TEST_F(PairsViewTest, SwappingAndCancellingLeavesThePairExactlyAsItWas)
{
    Game->SetScore(-1); // no result, the scores of the old one left behind
    const QString before = Line(Game);
    Edit(Game, [&](TPairEditFM* editor) {
        // The swap acts on the pair at once (First and Points2 change while the editor is open),
        // so Cancel has to restore it along with the result and the table typed below.
        editor->bbChangePlayersClick();
        EXPECT_EQ(editor->FieldText("Первый игрок"), "Григорьев");
        EXPECT_EQ(Game->First, P[3]);
        EXPECT_EQ(Game->Points2, 1.5);
        editor->lbScore()->setCurrentRow(1);
        editor->edTable()->setText("7");
        editor->bbCancel()->click();
    });
    EXPECT_EQ(Line(Game), before);
}

TEST_F(PairsViewTest, EscAsksOnlyAfterAChange)
{
    const QString before = Line(Game);
    Edit(Game, [&](TPairEditFM* editor) {
        // Escape on an unchanged editor closes it and records no question.
        editor->FormKeyPress(Qt::Key_Escape);
        EXPECT_FALSE(editor->isVisible()) << "unchanged: closes without asking";
    });
    EXPECT_TRUE(S.Dialogs.Questions.isEmpty());

    // Answers are used in order: No keeps the changed editor open, and Yes closes it as rejected
    // with the swap undone.
    S.Dialogs.Answers = {TAnswer::No, TAnswer::Yes};
    Edit(Game, [&](TPairEditFM* editor) {
        editor->bbChangePlayersClick();
        editor->FormKeyPress(Qt::Key_Escape);
        EXPECT_TRUE(editor->isVisible()) << "answered No";
        editor->FormKeyPress(Qt::Key_Escape);
        EXPECT_FALSE(editor->isVisible());
        EXPECT_EQ(editor->result(), QDialog::Rejected);
    });
    ASSERT_EQ(S.Dialogs.Questions.size(), 2);
    EXPECT_EQ(S.Dialogs.Questions[0].Text, "Отменить изменения?");
    EXPECT_EQ(S.Dialogs.Questions[0].Caption, "Подтверждение");
    EXPECT_EQ(S.Dialogs.Questions[0].Buttons, TButtons::YesNo);
    EXPECT_EQ(Line(Game), before);
}

TEST_F(PairsViewTest, AcceptingTakesTheResultAndAWholeTableFromZero)
{
    struct TCase
    {
        QString Table;
        int Expected;
    };
    // "0" and "5" are taken as they are; "-3", "x" and "" keep the table at the 5 left by the case
    // before them.
    for (const TCase& c : {TCase{"0", 0}, TCase{"5", 5}, TCase{"-3", 5}, TCase{"x", 5}, TCase{"", 5}}) {
        Edit(Open, [&](TPairEditFM* editor) {
            editor->edTable()->setText(c.Table);
            editor->lbScore()->setCurrentRow(T::Draw33 + 1);
            // Return accepts the editor, just as OK does.
            editor->FormKeyPress(Qt::Key_Return);
            EXPECT_EQ(editor->result(), QDialog::Accepted);
        });
        EXPECT_EQ(Open->TableNum, c.Expected) << c.Table.toStdString();
        EXPECT_EQ(Open->FScore, T::Draw33);
    }
    // Table 0 shows in column 0 as a word rather than as 0.
    Open->TableNum = 0;
    S.Turnir.Pairs().RefreshAll();
    EXPECT_EQ(S.Turnir.Pairs().RowText(S.Turnir.Pairs().IndexOfData(Open), 0), "нет");
}

TEST_F(PairsViewTest, AcceptingAfterASwapReadsTheResultFromTheNewFirstPlayer)
{
    Edit(Open, [&](TPairEditFM* editor) {
        editor->bbChangePlayersClick();
        // After the swap, the result is read for the new first player P[1], so P[1] takes the 4-1
        // win and its Score1.
        editor->lbScore()->setCurrentRow(T::Win41 + 1);
        editor->bbOk()->click();
    });
    EXPECT_EQ(Open->First, P[1]);
    EXPECT_EQ(Open->Second, P[0]);
    EXPECT_EQ(Open->FScore, T::Win41);
    EXPECT_EQ(Open->Score1, 1);
}

TEST_F(PairsViewTest, AcceptingInAClosedRoundGivesTheRecordsTheirNewPoints)
{
    // Open gets a 4-0 win, round 1 is closed, and tab 0 is selected before the edit.
    Open->SetScore(T::Win40);
    S.Close(1);
    S.Turnir.SelectTab(0);
    Edit(Open, [&](TPairEditFM* editor) {
        editor->lbScore()->setCurrentRow(T::Loss04 + 1);
        editor->bbOk()->click();
    });
    // P[0] falls from 1 point to 0, and P[1] rises from 0 to 1 in their round 1 records.
    EXPECT_EQ(S.Record(P[0], 1)->FPoints, 0);
    EXPECT_EQ(S.Record(P[1], 1)->FPoints, 1);
}

TEST_F(PairsViewTest, AResultChangedInAClosedRoundAsksOnceWhetherToReevaluate)
{
    Open->SetScore(T::Win40);
    S.Close(1);
    S.Turnir.SelectTab(0);
    for (TAnswer answer : {TAnswer::No, TAnswer::Yes}) {
        S.Dialogs.Questions.clear();
        S.Dialogs.Answers = {answer};
        Select(Open);
        QMenu menu;
        View.FillContextMenu(menu);
        // No picks Loss04 and Yes picks Draw33, so each pass really changes the result and asks
        // once.
        menu.actions()[(answer == TAnswer::No ? T::Loss04 : T::Draw33) + 1]->trigger();
        ASSERT_EQ(S.Dialogs.Questions.size(), 1);
        EXPECT_EQ(S.Dialogs.Questions[0].Text,
                  "Тур 1 уже закончен. Пересчитать положение после тура 1 и следующих туров?");
        EXPECT_EQ(S.Dialogs.Questions[0].Caption, "Подтверждение");
        // Either way the round's own records take the new points.
        EXPECT_EQ(S.Record(P[0], 1)->FPoints, answer == TAnswer::No ? 0 : 0.5);
    }
    S.Dialogs.Questions.clear();
    // Game is in the same closed round, so the silence below comes from choosing its unchanged
    // result, not from the round.
    Select(Game);
    QMenu menu;
    View.FillContextMenu(menu);
    menu.actions()[T::Win42 + 1]->trigger();
    EXPECT_TRUE(S.Dialogs.Questions.isEmpty()) << "the same result again changes nothing";
}

TEST_F(PairsViewTest, ADoubleClickWithoutSelectionDoesNothing)
{
    View.lv()->clearSelection();
    View.lvDblClick();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

} // namespace
