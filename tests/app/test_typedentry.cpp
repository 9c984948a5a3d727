/*
 * Drives result entry in the pairs view by simulated key presses. The fixture builds one round of
 * games without results, plus a bye and a free pair. Each test types into the view's list and then
 * reads each pair's FScore, the selected pair and the last status message the view emitted. The
 * editor test registers a handler with WhenModalShows before the double click, so its checks run
 * while the edit dialog is modal.
 */
#include "app/paireditdialog.h"
#include "app/pairsview.h"
#include "modalhelper.h"
#include "standings/standingsfixture.h"
#include "tournament/tournamentdocument.h"

#include <QLabel>
#include <QListWidget>
#include <QTreeView>
#include <QtTest/QtTest>
#include <gtest/gtest.h>
#include <cstring>
#include <iostream>
#include <iterator>

namespace {

using T = TStandingsTournament;

// Results typed at the keyboard in the pairs view: round 1 of `players` participants in
// games without a result at tables 1, 2, ..., then a bye and a free pair.
class TypedEntryTest : public ::testing::Test
{
protected:
    // Players are paired in consecutive twos. For example, games=2 makes 6 players: games P0–P1
    // and P2–P3 at tables 1 and 2, a bye for P4 and a free pair for P5. A score of -1 is a game
    // without a result.
    void MakeRound(int games)
    {
        for (int i = 0; i < 2 * games + 2; ++i)
            P.push_back(S.Add(QString("Игрок %1").arg(i + 1)));
        S.Start();
        for (int g = 0; g < games; ++g) {
            TPair* game = S.Game(1, P[2 * g], P[2 * g + 1], -1);
            game->TableNum = g + 1;
            Games.push_back(game);
        }
        S.Bye(1, P[2 * games]);
        Free = S.Free(1, P[2 * games + 1]);
        // Refreshed before any Select, which finds a pair's row through IndexOfData.
        S.Turnir.Pairs().RefreshAll();
        // Status keeps only the latest message, so each check sees what the last keystroke
        // produced.
        QObject::connect(&View, &TPairsView::StatusMessage, [this](const QString& text) { Status = text; });
    }
    void Select(const TPair* pair)
    {
        const int row = S.Turnir.Pairs().IndexOfData(pair);
        View.lv()->setCurrentIndex(View.lv()->model()->index(row, 0));
    }
    const TPair* Selected() const { return View.SelectedPair(); }
    void Type(const QString& keys) { QTest::keyClicks(View.lv(), keys); }
    void Press(Qt::Key key) { QTest::keyClick(View.lv(), key); }

    // Members are built in declaration order. The document needs S.Turnir and Dir, and the view
    // needs the document, so this order has to stay.
    TLocaleGuard Locale{QLocale::Russian};
    T S{3};
    QTemporaryDir Dir;
    TTournamentDocument Document{S.Turnir, Dir.path()};
    TPairsView View{Document, S.Dialogs};
    std::vector<TBrik*> P;
    std::vector<TPair*> Games;
    TPair* Free = nullptr;
    QString Status;
};

TEST_F(TypedEntryTest, AHundredGameRoundIsEnteredByKeysAlone)
{
    MakeRound(100);
    // Every line of the system, typed as directors do: two digits mostly, a separator now and
    // then, "+" and "-" for technical wins.
    const struct
    {
        const char* Keys;
        int Index;
    } typed[] = {{"41", T::Win41},  {"42", T::Win42},  {"40", T::Win40},  {"33", T::Draw33},
                 {"24", T::Loss24}, {"14", T::Loss14}, {"04", T::Loss04}, {"+", T::Win40},
                 {"-", T::Loss04},  {"4:1", T::Win41}};
    Select(Games[0]);
    int keys = 0;
    for (int g = 0; g < 100; ++g) {
        // ASSERT stops the loop at the first miss, since later keys would go to the wrong game.
        ASSERT_EQ(Selected(), Games[g]) << "the next game is selected by itself";
        // The ten lines repeat every ten games, so game 17 gets typed[7], "+".
        const auto& game = typed[g % std::size(typed)];
        Type(game.Keys);
        keys += int(strlen(game.Keys));
    }
    for (int g = 0; g < 100; ++g)
        EXPECT_EQ(Games[g]->FScore, typed[g % std::size(typed)].Index) << "table " << g + 1;
    EXPECT_TRUE(S.Turnir.Pairs().PairsFilled());
    EXPECT_EQ(Selected(), Games[99]) << "no game is left without a result";
    // Per ten games the keys add up to 7×2 + 1 + 1 + 3 = 19, so 190 for the round, within the
    // bound of 300.
    EXPECT_LE(keys, 3 * 100);
    std::cout << "keys per game: " << keys / 100.0 << '\n';
}

TEST_F(TypedEntryTest, KeysThatNameNoLineChangeNothingAndSaySo)
{
    MakeRound(2);
    Select(Games[1]);
    // Each of these is refused whole: the status names the keys typed, the game keeps -1 and the
    // selection does not move.
    for (const char* keys : {"5", "43", "x", "4+"}) {
        Type(keys);
        EXPECT_EQ(Status, QString("Нет такого результата: ") + keys);
        EXPECT_EQ(Games[1]->FScore, -1) << keys;
        EXPECT_EQ(Selected(), Games[1]) << keys;
    }
    Type("4");
    EXPECT_EQ(Status, "Результат: 4");
    Press(Qt::Key_Backspace); // drops the half-typed result, not a result
    EXPECT_EQ(Games[1]->FScore, -1);
    Type("1");
    EXPECT_EQ(Games[1]->FScore, -1) << "a new start: \"1\" alone names no line yet";
    Type("4");
    EXPECT_EQ(Games[1]->FScore, T::Loss14);
    EXPECT_EQ(Status, "");

    // A shortcut's keys stay the shortcut's.
    QKeyEvent ctrl(QEvent::KeyPress, Qt::Key_4, Qt::ControlModifier, "4");
    // After "14" the selection has moved to Games[0], the only game left without a result, so that
    // is where a Ctrl+4 read as typing would land.
    QApplication::sendEvent(View.lv(), &ctrl);
    EXPECT_EQ(Games[0]->FScore, -1);
    EXPECT_EQ(Status, "");
}

TEST_F(TypedEntryTest, TheSelectionMovesToTheNextPairWithoutAResultAndDeleteClears)
{
    MakeRound(3);
    // Games[1] already has a result, so the move after Games[0] skips to Games[2].
    Games[1]->SetScore(T::Win42);
    Select(Games[0]);
    Type("41");
    EXPECT_EQ(Selected(), Games[2]) << "past the game that has its result";
    Games[0]->SetScore(-1);
    Type("-");
    EXPECT_EQ(Games[2]->FScore, T::Loss04);
    EXPECT_EQ(Selected(), Games[0]) << "round to the top, past the bye and the free pair";
    Type("33");
    EXPECT_EQ(Games[0]->FScore, T::Draw33);
    EXPECT_EQ(Selected(), Games[0]) << "no game left: the selection stays";

    Select(Games[1]);
    Press(Qt::Key_Delete);
    EXPECT_EQ(Games[1]->FScore, -1);
    // Column 6 of the row goes empty along with the result.
    EXPECT_EQ(S.Turnir.Pairs().RowText(1, 6), "");
    EXPECT_EQ(Selected(), Games[1]);
    Games[1]->SetScore(T::Win41);
    // With nothing half-typed, Backspace clears the result just as Delete does.
    Press(Qt::Key_Backspace);
    EXPECT_EQ(Games[1]->FScore, -1);

    // The free pair takes no result.
    Select(Free);
    for (Qt::Key key : {Qt::Key_Delete, Qt::Key_Plus}) {
        Press(key);
        EXPECT_EQ(Status, "Результат этой пары не вводится");
    }
    EXPECT_EQ(Free->FScore, -1);
    EXPECT_EQ(S.Turnir.Pairs().RowText(S.Turnir.Pairs().IndexOfData(Free), 6), "Своб.пара");
}

TEST_F(TypedEntryTest, TheEditorOpensOnItsResultListAndTakesTypedResults)
{
    MakeRound(2);
    Select(Games[0]);
    bool shown = false;
    WhenModalShows([&](QWidget* modal) {
        shown = true;
        auto* editor = qobject_cast<TPairEditFM*>(modal);
        ASSERT_NE(editor, nullptr);
        QListWidget* list = editor->lbScore();
        EXPECT_EQ(editor->focusWidget(), list);
        QTest::keyClicks(list, "24");
        // Row 0 of the list is "Нет результата", so each result index sits one row lower: Loss24
        // is at row Loss24 + 1.
        EXPECT_EQ(list->currentRow(), T::Loss24 + 1);
        QTest::keyClick(list, '9');
        EXPECT_EQ(editor->stKeys()->text(), "Нет такого результата: 9");
        EXPECT_EQ(list->currentRow(), T::Loss24 + 1);
        QTest::keyClick(list, Qt::Key_Delete);
        EXPECT_EQ(list->currentRow(), 0) << "\"Нет результата\"";
        QTest::keyClicks(list, "4-2");
        EXPECT_EQ(list->currentRow(), T::Win42 + 1);
        QTest::keyClick(list, Qt::Key_Return);
        EXPECT_FALSE(editor->isVisible());
        // If Return did not close the dialog, Cancel closes it, so lvDblClick returns and the
        // checks after it still run.
        if (editor->isVisible())
            editor->bbCancel()->click();
    });
    View.lvDblClick();
    EXPECT_TRUE(shown);
    EXPECT_EQ(Games[0]->FScore, T::Win42);
}

} // namespace
