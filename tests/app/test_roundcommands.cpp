// A short tournament through the main window: start, pairs, results through the context menu
// and the pair editor, closing, the next round, cancelling the last round; the round states
// and the commands they allow.
#include "app/mainwindow.h"
#include "app/paireditdialog.h"
#include "app/pairsview.h"
#include "app/roundtabbar.h"
#include "appdoubles.h"
#include "captions.h"
#include "modalhelper.h"
#include "support/locale.h"
#include "support/roundstates.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTreeView>
#include <gtest/gtest.h>

namespace {

class RoundCommandsWindowTest : public ::testing::Test
{
protected:
    // The fixture sets two rounds and four players; OnIdle then brings the commands up to date for
    // the setup state.
    RoundCommandsWindowTest() : Dialogs(Log), Files(Log), Form({"rondella", "debug"}, &Dialogs, &Files)
    {
        Turnir().Setup.TourCount = 2;
        AddParticipants(Turnir(), {"Антонов", "Борисов", "Власов", "Голубев"});
        Form.OnIdle();
    }

    TTurnir& Turnir() { return Form.Turnir(); }
    TShowPairs& Pairs() { return Turnir().Pairs(); }
    // Asserts that the command is enabled, since a user could not trigger it otherwise, and runs
    // OnIdle afterwards as the idle loop would.
    void Trigger(QAction* action)
    {
        ASSERT_TRUE(action->isEnabled()) << action->text().toStdString();
        action->trigger();
        Form.OnIdle();
    }
    // The state of the round table: current round, "Тур завершен", and the available commands.
    struct TState
    {
        // Finished holds TourFinished.Value; the defaulted == compares every field in order.
        int Round, Finished;
        bool Start, MakePairs, Close;
        bool operator==(const TState&) const = default;
    };
    TState State()
    {
        return {Turnir().CurrentTour(), Turnir().TourFinished.Value, Form.tbStartTurnir->isEnabled(),
                Form.miMakePairs->isEnabled(), Form.tbCloseTour->isEnabled()};
    }
    void SelectRow(int row) { Form.lvShowPair->setCurrentIndex(Form.lvShowPair->model()->index(row, 0)); }

    TLocaleGuard Locale{QLocale::Russian};
    QStringList Log;
    TRecordingDialogs Dialogs;
    TScriptedFileDialogs Files;
    TForm1 Form;
    QTemporaryDir Dir;
};

TEST_F(RoundCommandsWindowTest, ARoundThatCannotBePairedLeavesTheCommandToTheIdleUpdate)
{
    // Every other player is sent as a fixed pair with the first player in round 1, so no pairing
    // exists.
    Trigger(Form.tbStartTurnir);
    // Антонов may meet nobody in round 1.
    TBrik* outcast = Turnir().Players().ItemAs<TBrik>(0);
    for (int i = 1; i < Turnir().Players().Count(); ++i)
        SendFixedPair(&Turnir(), 1, outcast, Turnir().Players().ItemAs<TBrik>(i), true);
    // Triggered directly, because the failure disables the command and only the next OnIdle
    // enables it again.
    Form.miMakePairs->trigger();
    EXPECT_FALSE(Form.miMakePairs->isEnabled());
    EXPECT_EQ(Log.last(), "message: Не удалось создать пару. Проверьте условия.");
    EXPECT_EQ(Pairs().Count(), 0);
    Form.OnIdle();
    EXPECT_TRUE(Form.miMakePairs->isEnabled());
}

TEST_F(RoundCommandsWindowTest, AShortTournamentFromTheStartToFinalAndBack)
{
    EXPECT_EQ(State(), (TState{0, 0, true, false, false})) << "setup";
    Trigger(Form.tbStartTurnir);
    EXPECT_EQ(State(), (TState{1, 0, false, true, false})) << "round 1 open, no pairs";
    EXPECT_EQ(Form.PlayersPages->currentIndex(), 1) << "the standings show";
    EXPECT_EQ(Form.TourTabs->count(), 1);

    Trigger(Form.miMakePairs);
    // Four players make two pairs.
    ASSERT_EQ(Pairs().RowCount(), 2);
    EXPECT_EQ(State(), (TState{1, 0, false, false, false})) << "paired, results missing";
    EXPECT_TRUE(Form.tbTest->isEnabled());

    // The first result through the context menu …
    SelectRow(0);
    QMenu menu;
    ASSERT_TRUE(Form.PairsView->FillContextMenu(menu));
    menu.actions()[2]->trigger(); // 4-1
    Form.OnIdle();
    // With one pair still without a result, closing the round stays disabled.
    EXPECT_FALSE(Form.tbCloseTour->isEnabled());
    // … the second through the pair editor.
    SelectRow(1);
    // The pair editor opens modally on a double click; the callback picks a score row and accepts.
    WhenModalShows([](QWidget* modal) {
        auto* editor = qobject_cast<TPairEditFM*>(modal);
        ASSERT_NE(editor, nullptr);
        editor->lbScore()->setCurrentRow(4); // 3-3
        editor->bbOk()->click();
    });
    Form.PairsView->lvDblClick();
    Form.OnIdle();
    // Column 6 holds each pair's status.
    EXPECT_EQ(Pairs().RowText(0, 6), "Завершен");
    EXPECT_EQ(Pairs().RowText(1, 6), "Завершен");
    EXPECT_FALSE(Form.tbTest->isEnabled());
    EXPECT_EQ(State(), (TState{1, 0, false, false, true})) << "round 1 complete";

    Trigger(Form.tbCloseTour);
    EXPECT_EQ(State(), (TState{2, 1, false, true, false})) << "round 1 closed: round 2 open";
    EXPECT_EQ(Turnir().TabIndex(), 1);
    EXPECT_EQ(Form.TourTabs->currentIndex(), 1);
    // After closing round 1, the standings rows are the round-1 records.
    EXPECT_EQ(Turnir().Standings().RowAs<TPlayer>(0)->Tour, 1);

    Trigger(Form.miPrevTour);
    EXPECT_EQ(Turnir().TabIndex(), 0);
    // From round 1's tab, the next-round button is captioned with round 2.
    EXPECT_EQ(Form.tbNextTour->text(), "2 тур");
    Trigger(Form.tbNextTour);
    EXPECT_EQ(Turnir().TabIndex(), 1);

    Trigger(Form.miMakePairs);
    EXPECT_EQ(State(), (TState{2, 0, false, false, false}));
    // The test command that scores every pair as a draw completes round 2.
    Trigger(Form.miTestDraws);
    EXPECT_EQ(State(), (TState{2, 0, false, false, true}));
    Trigger(Form.tbCloseTour);
    EXPECT_EQ(State(), (TState{2, 1, false, false, false})) << "last round closed";
    // Closing the last round adds a "Final" tab and selects it.
    EXPECT_EQ(Turnir().Tabs(), (QStringList{"1 тур", "2 тур", "Final"}));
    EXPECT_EQ(Form.TourTabs->currentIndex(), 2);
    EXPECT_EQ(Caption(Form.miCancelTour->text()), "Отменить 2-й тур");

    // "No" leaves everything in place. The second cancel asks again, and with no answers left the
    // round is cancelled.
    Dialogs.Answers = {TAnswer::No};
    Trigger(Form.miCancelTour);
    EXPECT_EQ(Turnir().Tabs().size(), 3) << "answered No";
    Trigger(Form.miCancelTour);
    ASSERT_EQ(Dialogs.Questions.size(), 2);
    EXPECT_EQ(Dialogs.Questions[1].Text, "Вы уверены что хотите отменить 2-й тур ?");
    EXPECT_EQ(Dialogs.Questions[1].Caption, "Подтверждение");
    // Round 2 and the final tab go, and round 1 reopens with its results, so it can be closed
    // again.
    EXPECT_EQ(Turnir().Tabs(), (QStringList{"1 тур"}));
    EXPECT_EQ(State(), (TState{1, 0, false, false, true})) << "round 1 reopened with its results";

    // Cancelling round 1 returns to the setup state with empty standings and the first players
    // page.
    Trigger(Form.miCancelTour);
    EXPECT_EQ(State(), (TState{0, 0, true, false, false})) << "back to the setup";
    EXPECT_EQ(Turnir().Standings().Count(), 0);
    EXPECT_EQ(Form.PlayersPages->currentIndex(), 0);
}

TEST_F(RoundCommandsWindowTest, ClosingWithOnlyUnfinishedShownRecordsEveryPair)
{
    Trigger(Form.tbStartTurnir);
    Trigger(Form.miMakePairs);
    // Only unfinished pairs are shown when closing, yet every player still gets a round-1 record,
    // and closing clears the filter.
    Form.cbNotFinished->setChecked(true);
    Trigger(Form.miTestFirstWins);
    EXPECT_EQ(Pairs().RowCount(), 2) << "finished pairs stay until the next refresh";
    Trigger(Form.tbCloseTour);
    EXPECT_FALSE(Form.cbNotFinished->isChecked());
    int records = 0;
    for (const TPlayer* record : TRecords<TPlayer>(Turnir().Standings()))
        records += record->Tour == 1 ? 1 : 0;
    EXPECT_EQ(records, 4);
}

TEST_F(RoundCommandsWindowTest, ResultsFromAFileAskForItsNameOnce)
{
    Trigger(Form.tbStartTurnir);
    Trigger(Form.miMakePairs);
    Turnir().SaveTurnir(Dir.filePath("paired.sav"));
    // The saved pairs with results make the results file.
    TTurnir copy;
    // A copy of the paired tournament gets score 0 on every pair and is saved as the results file.
    ASSERT_TRUE(copy.LoadTurnir(Dir.filePath("paired.sav")));
    for (TPair* pair : TRecords<TPair>(copy.Pairs()))
        pair->SetScore(0);
    ASSERT_TRUE(copy.SaveTurnir(Dir.filePath("results.sav")));

    Files.OpenNames = {Dir.filePath("results.sav")};
    // The last action of the test menu reads results from a file. The first use asks for the file,
    // and the second reuses it.
    Form.tbTest->menu()->actions().last()->trigger();
    EXPECT_EQ(Files.OpenCalls.size(), 1);
    EXPECT_TRUE(Pairs().PairsFilled());
    Form.tbTest->menu()->actions().last()->trigger();
    EXPECT_EQ(Files.OpenCalls.size(), 1) << "the chosen file is reused";
    // The file chooser opens in the program's folder.
    EXPECT_EQ(Files.OpenCalls[0].Folder, Form.ProgramFolder());
}

TEST_F(RoundCommandsWindowTest, AFileWithoutResultsIsNotKept)
{
    Trigger(Form.tbStartTurnir);
    Trigger(Form.miMakePairs);
    // A text file without results gives a message with its path and is not remembered.
    const QString notResults = Dir.filePath("notes.txt");
    QFile file(notResults);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("notes\r\n");
    file.close();
    Files.OpenNames = {notResults};
    Form.miTestFromFile->trigger();
    EXPECT_EQ(Dialogs.MessageTexts(), QStringList{"Не удалось загрузить данные из файла\r\n" + notResults});
    // With no more names scripted, the second request is cancelled, so no second message follows
    // and no pair is filled.
    Form.miTestFromFile->trigger(); // asks again, and is cancelled
    EXPECT_EQ(Files.OpenCalls.size(), 2);
    EXPECT_EQ(Dialogs.Messages.size(), 1);
    EXPECT_FALSE(Pairs().PairsFilled());
}

TEST_F(RoundCommandsWindowTest, TheTestMenuHoldsItsFiveItems)
{
    QStringList texts;
    // The menu's texts in order, one per action.
    for (QAction* action : Form.tbTest->menu()->actions())
        texts.append(Caption(action->text()));
    EXPECT_EQ(texts, (QStringList{"Первый выигрывает", "Случайный выигрыш", "Первый проигрывает", "Все ничьи",
                                  "Из файла"}));
}

} // namespace
