/*
 * Tests drive the main window TForm1 through its public members, with recording dialog doubles in
 * place of real dialogs. The shared Log collects each question and file dialog in the order they
 * appear, while Dialogs.Answers, Files.SaveNames and Files.OpenNames script the replies.
 * Assertions then compare the log, the header strip's texts, the round tabs and the enabled state
 * of commands. Most tests use MainWindowTest, which builds one window with a Russian default
 * locale; StartFileTest and the parameterised tests build their own window from command-line
 * arguments. Modal windows are answered from inside their own loops by a zero-delay timer set
 * before the command that shows them, and OnIdle is called before each check of enabled commands.
 */
#include "app/catalogframe.h"
#include "app/fakeform.h"
#include "app/headerstrip.h"
#include "app/mainwindow.h"
#include "app/playersframe.h"
#include "app/roundtabbar.h"
#include "app/scoreframe.h"
#include "app/standingsview.h"
#include "app/turnirnameframe.h"
#include "app/typeframe.h"
#include "appdoubles.h"
#include "captions.h"
#include "support/locale.h"
#include "support/roundstates.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QTreeView>

namespace {

// The program's locale is set before its window is made: the window's first state, and what
// counts as changed since, is written in it.
struct TRussianLocale
{
    TRussianLocale() { QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia)); }
};

// The locale comes from a private base rather than a member because base constructors run before
// every member initializer, Form's included, so the window is built with Russian captions and
// dates.
class MainWindowTest : public ::testing::Test, private TRussianLocale
{
protected:
    // Member initialisation follows declaration order, not this list: Log comes first because
    // Dialogs and Files take it by reference, and Form is built after the doubles it is given
    // pointers to. Subclasses pass extra arguments such as "debug".
    explicit MainWindowTest(const QStringList& args = {"rondella"})
        : Dialogs(Log), Files(Log), Form(args, &Dialogs, &Files)
    {
    }
    // Resets the process-wide default so a later test that sets no locale starts from C and not
    // from this fixture's Russian.
    ~MainWindowTest() override { QLocale::setDefault(QLocale::c()); }

    // The name the save dialog offers a tournament without a name: the day it was begun.
    QString DefaultFileName() { return Form.Turnir().Setup.Date.toString("yyyyMMdd") + "()"; }

    // Reads the round tab captions left to right, so whole tab lists can be compared in one
    // expectation.
    QStringList TabTexts() const
    {
        QStringList texts;
        for (int i = 0; i < Form.TourTabs->count(); ++i)
            texts.append(Form.TourTabs->tabText(i));
        return texts;
    }

    // Answers the next modal showing of a window, from inside its loop.
    static void WhenShown(QDialog* dialog, std::function<void()> act)
    {
        // With the dialog as the timer's context, the call runs on the first pass of events, which
        // happens inside the dialog's own modal loop once the command under test opens it.
        QTimer::singleShot(0, dialog, [dialog, act] {
            // If nothing is showing when the timer fires, act is dropped for good;
            // ShowingMessagesDoNothingForAnyOtherWParam relies on this to prove no window
            // appeared.
            if (!dialog->isVisible())
                return;
            act();
            // Rejects a window that act left open, so the modal loop ends and the test goes on
            // instead of blocking.
            if (dialog->isVisible())
                dialog->reject();
        });
    }

    static void DoubleClick(QWidget* widget)
    {
        // Builds a left-button double-click at local point (5, 5) with its matching global
        // position; sendEvent delivers it at once, so the handler has run when DoubleClick
        // returns.
        QMouseEvent event(QEvent::MouseButtonDblClick, QPointF(5, 5), widget->mapToGlobal(QPointF(5, 5)),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    }

    // Each dialog double appends one line per question or file dialog here, in the order they are
    // shown.
    QStringList Log;
    TRecordingDialogs Dialogs;
    TScriptedFileDialogs Files;
    TForm1 Form;
    // Temporary folder for files a test writes; it is removed with the fixture.
    QTemporaryDir Dir;
};

// One tab per begun round, none before the start; once the current round equals TourCount a
// "Final" tab is added, so 7 rounds give 8 tabs.
TEST_F(MainWindowTest, RoundTabsFollowTheRoundsAndEndWithFinal)
{
    Form.Turnir().Setup.TourCount = 7;
    Form.SetCurrentTour(0);
    EXPECT_TRUE(TabTexts().isEmpty());
    Form.SetCurrentTour(3);
    // The newest round's tab is selected: three rounds give index 2.
    EXPECT_EQ(TabTexts(), QStringList({"1 тур", "2 тур", "3 тур"}));
    EXPECT_EQ(Form.TourTabs->currentIndex(), 2);
    Form.SetCurrentTour(7);
    EXPECT_EQ(TabTexts().size(), 8);
    EXPECT_EQ(TabTexts().last(), "Final");
    EXPECT_EQ(TabTexts()[6], "7 тур");
}

// A kept selection survives a longer list, and a selection past the end moves to the last tab; the
// tournament's TabIndex follows the tab widget in both cases.
TEST_F(MainWindowTest, TheSelectedTabStaysOrMovesToTheLastWhenTheListShrinks)
{
    Form.Turnir().Setup.TourCount = 7;
    Form.SetCurrentTour(5);
    Form.TourTabs->setCurrentIndex(1); // as a click does
    EXPECT_EQ(Form.Turnir().TabIndex(), 1);
    Form.SetCurrentTour(6);
    EXPECT_EQ(Form.TourTabs->currentIndex(), 1);
    Form.TourTabs->setCurrentIndex(5);
    // Tab 5 was selected, but with 4 rounds only indices 0 to 3 remain, so the selection falls to
    // 3.
    Form.SetCurrentTour(4);
    EXPECT_EQ(Form.TourTabs->count(), 4);
    EXPECT_EQ(Form.TourTabs->currentIndex(), 3);
    EXPECT_EQ(Form.Turnir().TabIndex(), 3);
}

// Round 0 shows the participants page; from round 1 PlayersPages shows another page.
TEST_F(MainWindowTest, ThePlayersTabShowsTheParticipantsBeforeTheStartAndTheStandingsAfter)
{
    Form.SetCurrentTour(0);
    EXPECT_EQ(Form.PlayersPages->currentWidget(), Form.Players);
    Form.SetCurrentTour(1);
    EXPECT_NE(Form.PlayersPages->currentWidget(), Form.Players);
}

TEST_F(MainWindowTest, RoundCommandsFollowTheRoundsOnEveryIdleMoment)
{
    TTurnir& turnir = Form.Turnir();
    turnir.Setup.TourCount = 7;
    AddParticipants(turnir, {"Антонов", "Борисов", "Власов", "Голубев"});
    // Four participants and no round begun: only starting the tournament is offered.
    Form.OnIdle();
    EXPECT_TRUE(Form.tbStartTurnir->isEnabled());
    EXPECT_FALSE(Form.miMakePairs->isEnabled());

    // Standings for round 0 and current round 1 make pairing available and starting unavailable.
    AddStandings(turnir, 0);
    turnir.SetCurrentTour(1);
    Form.OnIdle();
    EXPECT_TRUE(Form.miMakePairs->isEnabled());
    EXPECT_FALSE(Form.tbStartTurnir->isEnabled());
    // Checking cbNotFinished turns pairing off, and it is unchecked again so the later steps are
    // not affected.
    Form.cbNotFinished->setChecked(true);
    Form.OnIdle();
    EXPECT_FALSE(Form.miMakePairs->isEnabled());
    Form.cbNotFinished->setChecked(false);

    // Once round 1 has pairs, pairing is no longer offered, and closing the round stays off until
    // FillAllPairs has run.
    AddPair(turnir, 1, 1, true);
    AddPair(turnir, 1, 3, false);
    Form.OnIdle();
    EXPECT_FALSE(Form.miMakePairs->isEnabled());
    EXPECT_FALSE(Form.tbCloseTour->isEnabled());
    FillAllPairs(turnir);
    Form.OnIdle();
    EXPECT_TRUE(Form.tbCloseTour->isEnabled());

    AddStandings(turnir, 1);
    AddPair(turnir, 2, 1, false);
    AddPair(turnir, 2, 3, false);
    AddStandings(turnir, 2);
    // Three rounds begun with tab 0 selected: there is no previous tab, and the toolbar button is
    // captioned with the next tab's name while the menu item keeps its general caption.
    turnir.SetCurrentTour(3);
    Form.TourTabs->setCurrentIndex(0);
    Form.OnIdle();
    EXPECT_FALSE(Form.miPrevTour->isEnabled());
    EXPECT_TRUE(Form.miNextTour->isEnabled());
    EXPECT_EQ(Form.tbNextTour->text(), "2 тур");
    EXPECT_EQ(Caption(Form.miNextTour->text()), "Следующий тур");
    EXPECT_FALSE(Form.miMakePairs->isEnabled()) << "not the current round's tab";

    // Tab 1 has a previous tab; moving on is refused because round 2 was given pairs but no
    // results, though the caption still names "3 тур".
    Form.TourTabs->setCurrentIndex(1);
    Form.OnIdle();
    EXPECT_TRUE(Form.miPrevTour->isEnabled());
    EXPECT_FALSE(Form.tbNextTour->isEnabled()) << "round 2 has pairs without result";
    EXPECT_EQ(Form.tbNextTour->text(), "3 тур");

    // Tab 2 is the current round's own tab with no tab after it, so the button falls back to its
    // general caption, pairing is offered again, and the cancel command names the round with an
    // ordinal.
    Form.TourTabs->setCurrentIndex(2);
    Form.OnIdle();
    EXPECT_FALSE(Form.tbNextTour->isEnabled());
    EXPECT_EQ(Form.tbNextTour->text(), "Следующий тур");
    EXPECT_TRUE(Form.miMakePairs->isEnabled());
    EXPECT_EQ(Caption(Form.miCancelTour->text()), "Отменить 3-й тур");
}

// On the "Final" tab the new rating and catalog export are offered; the player report also needs a
// selected standings row.
TEST_F(MainWindowTest, TheFinalTabOffersTheNewRatingAndThePlayerReportFollowsTheSelection)
{
    TTurnir& turnir = Form.Turnir();
    turnir.Setup.TourCount = 3;
    AddParticipants(turnir, {"Антонов", "Борисов", "Власов", "Голубев"});
    StartRounds(turnir, 3);
    AddStandings(turnir, 3);
    // With TourCount 3 the tabs are "1 тур" to "3 тур" plus "Final" at index 3.
    Form.SetTour(3); // "Final"
    Form.OnIdle();
    EXPECT_TRUE(Form.tbNewIK->isEnabled());
    EXPECT_TRUE(Form.tbExportCatalog->isEnabled());
    EXPECT_FALSE(Form.tbPlayerReport->isEnabled()) << "no standings row selected";
    ASSERT_GT(Form.lvShowPlayers->model()->rowCount(), 0);
    Form.lvShowPlayers->setCurrentIndex(Form.lvShowPlayers->model()->index(0, 0));
    Form.OnIdle();
    EXPECT_TRUE(Form.tbPlayerReport->isEnabled());

    // Going back to a round tab turns both final-only commands off.
    Form.TourTabs->setCurrentIndex(2);
    Form.OnIdle();
    EXPECT_FALSE(Form.tbNewIK->isEnabled());
    EXPECT_FALSE(Form.tbExportCatalog->isEnabled());
}

// Each parameter is a command-line argument and whether it counts as the debug switch.
class DebugSwitchTest : public ::testing::TestWithParam<std::pair<QString, bool>>
{
};

// The switch matches "debug" in any letter case but only as the whole argument, so "DEBUGGER" is
// taken as a file name.
TEST_P(DebugSwitchTest, TestCommandsShowInAnyLetterCase)
{
    QStringList log;
    TRecordingDialogs dialogs(log);
    TScriptedFileDialogs files(log);
    TForm1 form({"rondella", GetParam().first}, &dialogs, &files);
    form.OnIdle();
    EXPECT_EQ(form.DebugMode, GetParam().second);
    EXPECT_EQ(form.tbTest->isVisible(), GetParam().second);
    EXPECT_EQ(form.tbAuto->isVisible(), GetParam().second);
    // FileArgument is empty exactly when the single argument is the debug switch, so the switch is
    // never opened as a tournament.
    EXPECT_EQ(TForm1::FileArgument({"rondella", GetParam().first}).isEmpty(), GetParam().second)
        << "DEBUG is no file to open";
}

INSTANTIATE_TEST_SUITE_P(Arguments, DebugSwitchTest,
                         ::testing::Values(std::pair<QString, bool>{"DEBUG", true},
                                           std::pair<QString, bool>{"debug", true},
                                           std::pair<QString, bool>{"Debug", true},
                                           std::pair<QString, bool>{"турнир.sav", false},
                                           std::pair<QString, bool>{"DEBUGGER", false}));

// The debug switch may come before or after the file, and when only switch words are given there
// is no file, even if the switch appears twice.
TEST(StartArguments, TheFileOpensWithDebugInEitherOrder)
{
    struct TCase
    {
        QStringList Arguments;
        bool Debug;
        QString File;
    };
    const TCase cases[] = {
        {{"rondella", "турнир.sav"}, false, "турнир.sav"},
        {{"rondella", "DEBUG", "турнир.sav"}, true, "турнир.sav"},
        {{"rondella", "турнир.sav", "debug"}, true, "турнир.sav"},
        {{"rondella", "DEBUG"}, true, ""},
        {{"rondella", "Debug", "DEBUG"}, true, ""},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(TForm1::DebugArgument(c.Arguments), c.Debug) << c.Arguments.join(' ').toStdString();
        EXPECT_EQ(TForm1::FileArgument(c.Arguments), c.File) << c.Arguments.join(' ').toStdString();
    }
}

TEST_F(MainWindowTest, NoArgumentMeansNeitherTestModeNorFile)
{
    EXPECT_FALSE(Form.DebugMode);
    EXPECT_TRUE(TForm1::FileArgument({"rondella"}).isEmpty());
}

// Closing first asks to confirm with Yes/No, and "Нет" keeps the window.
TEST_F(MainWindowTest, ClosingAsksFirstAndThenOffersToSave)
{
    AddParticipants(Form.Turnir(), {"Антонов"});
    // Only the close question is asked here: the "Нет" answer ends the sequence before any save
    // offer.
    Dialogs.Answers = {TAnswer::No};
    EXPECT_FALSE(Form.close());
    EXPECT_EQ(Log, QStringList({"ask: Закрыть программу?"}));
    ASSERT_EQ(Dialogs.Questions.size(), 1);
    EXPECT_EQ(Dialogs.Questions[0].Caption, "Подтверждение");
    EXPECT_EQ(Dialogs.Questions[0].Buttons, TButtons::YesNo);

    // "Отмена", and "Да" with the save dialog cancelled, keep the window with its changes.
    struct TCase
    {
        QList<TAnswer> Answers;
        QStringList Log;
    };
    const QString offer = "ask: Сохранить изменения в турнире?";
    const QString saveDialog = "save dialog: " + DefaultFileName();
    // Both cases answer "Да" to closing; the first then cancels the save offer, and the second
    // accepts it but gets no scripted name from the save dialog, so nothing is written.
    const TCase kept[] = {
        {{TAnswer::Yes, TAnswer::Cancel}, {"ask: Закрыть программу?", offer}},
        {{TAnswer::Yes, TAnswer::Yes}, {"ask: Закрыть программу?", offer, saveDialog}},
    };
    for (const TCase& c : kept) {
        Log.clear();
        Dialogs.Answers = c.Answers;
        EXPECT_FALSE(Form.close());
        EXPECT_EQ(Log, c.Log);
        // The participant is still there after each refused close.
        EXPECT_EQ(Form.Turnir().Players().Count(), 1);
    }
    // The save offer, unlike the close question, has three buttons.
    EXPECT_EQ(Dialogs.Questions.last().Buttons, TButtons::YesNoCancel);
    EXPECT_EQ(Dialogs.Questions.last().Caption, "Подтверждение");

    Log.clear();
    // "Да" to closing and "Нет" to saving closes without a save dialog.
    Dialogs.Answers = {TAnswer::Yes, TAnswer::No};
    EXPECT_TRUE(Form.close()) << "\"Нет\" closes";
    EXPECT_EQ(Log, QStringList({"ask: Закрыть программу?", offer}));
}

// "Открыть" and "Новый турнир" ask the same before the tournament with changes is replaced:
// "Отмена" keeps it, "Да" saves it first.
TEST_F(MainWindowTest, OpeningOrStartingAnewWithChangesOffersToSaveFirst)
{
    // Opening with unsaved changes first offers to save, and "Отмена" ends it before any open
    // dialog.
    AddParticipants(Form.Turnir(), {"Антонов"});
    const QString offer = "ask: Сохранить изменения в турнире?";
    Dialogs.Answers = {TAnswer::Cancel};
    Form.miOpen->trigger();
    EXPECT_EQ(Log, QStringList{offer}) << "no open dialog after \"Отмена\"";

    Log.clear();
    // A new tournament asks its own question first, then the save offer; cancelling the offer
    // keeps the participant.
    Dialogs.Answers = {TAnswer::Yes, TAnswer::Cancel};
    Form.miNewTurnir->trigger();
    EXPECT_EQ(Log, QStringList({"ask: Начать новый турнир?", offer}));
    EXPECT_EQ(Form.Turnir().Players().Count(), 1);

    QTemporaryDir dir;
    const QString name = dir.filePath("t.sav");
    Log.clear();
    // With a scripted save name, "Да" writes the file before the open dialog appears; no open name
    // is scripted, so nothing replaces the saved tournament, and the save clears the modified
    // flag.
    Files.SaveNames = {name};
    Dialogs.Answers = {TAnswer::Yes};
    Form.miOpen->trigger();
    EXPECT_EQ(Log, QStringList({offer, "save dialog: " + DefaultFileName(), "open dialog"}));
    EXPECT_TRUE(QFile::exists(name));
    EXPECT_FALSE(Form.Document().IsModified());
}

// With no participants there is nothing to lose, so only the close question is asked.
TEST_F(MainWindowTest, ClosingWithoutParticipantsOffersNoSave)
{
    Dialogs.Answers = {TAnswer::Yes};
    EXPECT_TRUE(Form.close());
    EXPECT_EQ(Log, QStringList({"ask: Закрыть программу?"}));
}

// The header strip's fields, left to right.
QStringList HeaderTexts(const THeaderStrip& h)
{
    // The fields are taken in their on-screen order, so one list comparison checks the whole
    // strip.
    QStringList texts;
    for (const QLineEdit* field : {h.edTurnirName, h.edArbiter, h.edTurnirDate, h.edPlace, h.edPlayersCount,
                                   h.edTableCount, h.edTourCount, h.edCoefficient})
        texts.append(field->text());
    return texts;
}

// A tournament written through the core, as the program writes it.
QString WriteSample(const QString& folder)
{
    // Setup.TourCount and TourCount.Value are both set to 7, as the header reads the saved round
    // count.
    TTurnir turnir;
    turnir.Setup.Name = "Кубок города";
    turnir.Setup.Arbiter = "Петров П.П.";
    turnir.Setup.Place = "Москва";
    turnir.Setup.Date = QDateTime(QDate(2018, 12, 2), QTime());
    turnir.Setup.TableCount = 12;
    turnir.Setup.TourCount = 7;
    AddParticipants(turnir,
                    {"Иванова Анна", "Петров Сергей", "Сидоров Илья", "Кузнецова Ольга", "Смирнов Дмитрий"});
    turnir.TourCount.Value = 7;
    // The EXPECT inside this helper reports a failed write against the calling test.
    const QString name = folder + "/sample.sav";
    EXPECT_TRUE(turnir.SaveTurnir(name));
    return name;
}

// Opening a written sample fills the header, the participants list and the dialog history from the
// file.
TEST_F(MainWindowTest, OpeningATournamentShowsItsHeaderRoundsTablesAndParticipants)
{
    Form.show();
    Files.OpenNames = {WriteSample(Dir.path())};
    Form.miOpen->trigger();
    ASSERT_EQ(Files.OpenCalls.size(), 1);
    // The filter uses pairs of description and pattern joined by "|".
    EXPECT_EQ(Files.OpenCalls[0].Filter, "SAV-file (*.sav)|*.sav|Any file (*.*)|*.*");
    EXPECT_EQ(Files.OpenCalls[0].Folder, Form.ProgramFolder());

    // The date 2018-12-02 shows as "02.12.2018" in the Russian locale, and the coefficient stays
    // blank for a tournament without results.
    EXPECT_EQ(HeaderTexts(*Form.HeaderStrip),
              QStringList({"Кубок города", "Петров П.П.", "02.12.2018", "Москва", "К-во игроков: 5",
                           "К-во столов: 12", "К-во туров: 7", "Коэфф.турнира = "}));

    QAbstractItemModel* model = Form.Players->lv->model();
    ASSERT_EQ(model->rowCount(), 5);
    EXPECT_EQ(model->index(0, 0).data().toString(), "1");
    EXPECT_EQ(model->index(0, 2).data().toString(), "Иванова Анна");
    EXPECT_EQ(model->index(4, 2).data().toString(), "Смирнов Дмитрий");
    // Column 1 is hidden, and names are read from column 2.
    EXPECT_TRUE(Form.Players->lv->isColumnHidden(1)) << "\"Команда\" has width 0";
    EXPECT_TRUE(Dialogs.Messages.isEmpty());
}

// The program started with a tournament file: it opens when the window first shows.
class StartFileTest : public ::testing::Test
{
protected:
    // Each test builds its own TForm1 in its body, after Locale is set, because the command-line
    // arguments differ per test.
    StartFileTest() : Dialogs(Log), Files(Log) {}
    QStringList Log;
    TRecordingDialogs Dialogs;
    TScriptedFileDialogs Files;
    TLocaleGuard Locale{QLocale::Russian};
};

TEST_F(StartFileTest, TheSampleTournamentOpensWithItsHeaderRoundsTablesAndParticipants)
{
    // The macro and the path are adjacent string literals, joined at compile time into one
    // argument.
    TForm1 form({"rondella", RONDELLA_SOURCE_DIR "/examples/sample.sav"}, &Dialogs, &Files);
    // The file named on the command line is only read when the window first shows.
    EXPECT_EQ(form.Turnir().Players().Count(), 0) << "nothing is read before the window shows";
    form.show();
    EXPECT_EQ(HeaderTexts(*form.HeaderStrip),
              QStringList({"Кубок города по ронделле", "Белов Г.А.", "05.12.2026", "Дворец спорта \"Юность\"",
                           "К-во игроков: 12", "К-во столов: 6", "К-во туров: 7", "Коэфф.турнира = "}));
    const QLineEdit* place = form.HeaderStrip->edPlace;
    // The place text is wider than its field, so the whole text is also given as the tool tip.
    EXPECT_EQ(place->toolTip(), place->text()) << "a narrow field shows its whole text as a tip";
    QAbstractItemModel* model = form.Players->lv->model();
    ASSERT_EQ(model->rowCount(), 12);
    EXPECT_EQ(model->index(0, 0).data().toString(), "1");
    EXPECT_EQ(model->index(0, 2).data().toString(), "Семёнов Олег");
    EXPECT_EQ(model->index(11, 0).data().toString(), "12");
    EXPECT_EQ(model->index(11, 2).data().toString(), "Зайцев Степан");
    // The sample stands in its fourth round, so there are four round tabs with the last one
    // selected and the standings page shown.
    EXPECT_EQ(form.PlayersPages->currentWidget(), static_cast<QWidget*>(form.StandingsView))
        << "the sample is in its fourth round";
    EXPECT_EQ(form.TourTabs->count(), 4);
    EXPECT_EQ(form.TourTabs->currentIndex(), 3);
    EXPECT_TRUE(Dialogs.Messages.isEmpty());
    // Showing the window again must not read the file a second time.
    form.hide();
    form.show();
    EXPECT_EQ(model->rowCount(), 12) << "opened once, not at every showing";
}

// Each window is hidden before the next is built, and both argument orders must open the file and
// turn on test mode.
TEST_F(StartFileTest, TheFileOpensInTestModeWhicheverArgumentComesFirst)
{
    const QString sample = RONDELLA_SOURCE_DIR "/examples/sample.sav";
    for (const QStringList& arguments :
         {QStringList{"rondella", "DEBUG", sample}, QStringList{"rondella", sample, "debug"}}) {
        TForm1 form(arguments, &Dialogs, &Files);
        form.show();
        EXPECT_EQ(form.Turnir().Players().Count(), 12) << arguments.join(' ').toStdString();
        EXPECT_TRUE(form.DebugMode);
        form.hide();
    }
    EXPECT_TRUE(Dialogs.Messages.isEmpty());
}

// A file that does not exist produces one message and leaves round 0 with no players.
TEST_F(StartFileTest, AMissingFileIsReportedAndLeavesAnEmptyTournament)
{
    QTemporaryDir dir;
    const QString missing = dir.filePath("нет.sav");
    TForm1 form({"rondella", missing}, &Dialogs, &Files);
    form.show();
    ASSERT_EQ(Dialogs.Messages.size(), 1);
    // The message joins its text and the path with a "\r\n" line break.
    EXPECT_EQ(Dialogs.Messages[0].Text, "Не удалось загрузить данные из файла\r\n" + missing);
    EXPECT_EQ(Dialogs.Messages[0].Caption, "Данные не верны");
    EXPECT_EQ(form.Turnir().Players().Count(), 0);
    EXPECT_EQ(form.Turnir().CurrentTour(), 0);
}

// The auto command reads a file with a fixed test name from the program's folder.
TEST_F(StartFileTest, TheAutoCommandLoadsTheTestTournamentFromTheProgramFolder)
{
    QTemporaryDir dir;
    // The written sample is renamed to the name the auto command looks for.
    QFile::rename(WriteSample(dir.path()), dir.filePath("20180410(test).sav"));
    const QString before = QDir::currentPath();
    // The folder is read while the window is built, so the current directory is changed only
    // around the constructor and restored at once for the tests that follow.
    QDir::setCurrent(dir.path()); // the program's folder is where it starts
    TForm1 form({"rondella", "DEBUG"}, &Dialogs, &Files);
    QDir::setCurrent(before);
    form.show();
    form.OnIdle();
    ASSERT_TRUE(form.tbAuto->isVisible());
    form.tbAuto->trigger();
    EXPECT_EQ(form.HeaderStrip->edTurnirName->text(), "Кубок города");
    EXPECT_EQ(form.Turnir().Players().Count(), 5);
    EXPECT_TRUE(Dialogs.Messages.isEmpty());
}

// Saving proposes the tournament date and name as the file name, adds the extension, and asks
// before replacing an existing file.
TEST_F(MainWindowTest, SaveProposesTheDatedNameAsksBeforeOverwritingAndKeepsTheName)
{
    TTurnir& turnir = Form.Turnir();
    turnir.Setup.Name = "Кубок";
    turnir.Setup.Date = QDateTime(QDate(2018, 12, 2), QTime());
    AddParticipants(turnir, {"Антонов"});

    const QString target = Dir.filePath("кубок");
    Files.SaveNames = {target};
    Form.miSave->trigger();
    ASSERT_EQ(Files.SaveCalls.size(), 1);
    // Date 2018-12-02 and name "Кубок" give "20181202(Кубок)".
    EXPECT_EQ(Files.SaveCalls[0].FileName, "20181202(Кубок)");
    EXPECT_EQ(Files.SaveCalls[0].DefaultExt, "sav");
    EXPECT_EQ(Files.SaveCalls[0].Filter, "SAV-file (*.sav)|*.sav|Any file (*.*)|*.*");
    EXPECT_TRUE(QFileInfo::exists(target + ".sav")) << "the extension is added";
    EXPECT_TRUE(Dialogs.Questions.isEmpty()) << "a new file is saved at once";

    // Over an existing file: Cancel leaves it as it was, OK writes it.
    QFile::resize(target + ".sav", 3);
    // The absolute native path is used so the dialog's name and the question text can be compared
    // exactly.
    const QString full = QDir::toNativeSeparators(QFileInfo(target + ".sav").absoluteFilePath());
    Files.SaveNames = {full};
    Dialogs.Answers = {TAnswer::Cancel};
    Form.miSave->trigger();
    EXPECT_EQ(Files.SaveCalls[1].FileName, full) << "the dialog keeps the chosen name";
    ASSERT_EQ(Dialogs.Questions.size(), 1);
    EXPECT_EQ(Dialogs.Questions[0].Text, "Вы уверены что хотите перезаписать файл " + full);
    EXPECT_EQ(Dialogs.Questions[0].Caption, "Файл уже существует");
    EXPECT_EQ(Dialogs.Questions[0].Buttons, TButtons::OkCancel);
    // "Cancel" on the overwrite question leaves the 3-byte file untouched.
    EXPECT_EQ(QFileInfo(full).size(), 3);

    Files.SaveNames = {full};
    Dialogs.Answers = {TAnswer::Ok};
    Form.miSave->trigger();
    EXPECT_GT(QFileInfo(full).size(), 3);
}

// A double-click on the arbiter field, not on the name field, opens the name frame in the host
// window, and OK publishes its values to the header.
TEST_F(MainWindowTest, DoubleClickOnTheNameOpensTheHeaderFrameAndOkPublishesIt)
{
    QString caption;
    bool hostsFrame = false;
    WhenShown(Form.HostForm, [&] {
        caption = Form.HostForm->windowTitle();
        hostsFrame = Form.HostForm->GetChildFrame() == Form.TurnirNameFRM;
        Form.TurnirNameFRM->SetTurnirName("Весенний турнир");
        Form.TurnirNameFRM->SetTableCount(8);
        Form.HostForm->btnOK->click();
    });
    DoubleClick(Form.HeaderStrip->edArbiter);
    EXPECT_EQ(caption, "Название турнира");
    EXPECT_TRUE(hostsFrame);
    EXPECT_EQ(Form.HeaderStrip->edTurnirName->text(), "Весенний турнир");
    EXPECT_EQ(Form.HeaderStrip->edTableCount->text(), "К-во столов: 8");
    // After closing, the frame's parent is hidden again.
    EXPECT_EQ(Form.TurnirNameFRM->parentWidget()->isVisible(), false) << "the frame is parked again";
}

TEST_F(MainWindowTest, CancelLeavesTheHeaderAsItWas)
{
    Form.Turnir().Setup.Name = "Кубок";
    // TurnirNameOK publishes "Кубок" to the header, giving a known starting state.
    Form.Turnir().TurnirNameOK();
    WhenShown(Form.HostForm, [&] {
        Form.TurnirNameFRM->SetTurnirName("Другое");
        Form.HostForm->btnCancel->click();
    });
    Form.miTurnirName->trigger();
    EXPECT_EQ(Form.HeaderStrip->edTurnirName->text(), "Кубок");
    EXPECT_EQ(Form.Turnir().Setup.Name, "Кубок");

    QString shown;
    WhenShown(Form.HostForm, [&] { shown = Form.TurnirNameFRM->GetTurnirName(); });
    // Argument 1 shows the name frame, which is filled from the published header and not from the
    // cancelled edit.
    Form.ShowTurnirName(1);
    EXPECT_EQ(shown, "Кубок") << "the next showing starts from the published header";
}

// Accepting the host window directly publishes the type frame's values as well: 9 rounds and pair
// system 2.
TEST_F(MainWindowTest, DoubleClickOnTheRoundCountOpensTheTypeFrame)
{
    QString caption;
    WhenShown(Form.HostForm, [&] {
        caption = Form.HostForm->windowTitle();
        Form.TypeFRM->SetTourCount(9);
        Form.TypeFRM->SetMakePairs(2);
        Form.HostForm->accept();
    });
    DoubleClick(Form.HeaderStrip->edTourCount);
    EXPECT_EQ(caption, "Тип турнира");
    EXPECT_EQ(Form.HeaderStrip->edTourCount->text(), "К-во туров: 9");
    EXPECT_EQ(Form.Turnir().TourCount.Value, 9);
    EXPECT_EQ(Form.Turnir().Setup.PairSystem, 2);
}

// The scoring frame is refreshed from the tournament when its window closes, even with "Cancel".
TEST_F(MainWindowTest, ScoringAndCatalogFramesOpenInTheHostWindow)
{
    QString caption;
    bool hostsFrame = false;
    WhenShown(Form.HostForm, [&] {
        caption = Form.HostForm->windowTitle();
        hostsFrame = Form.HostForm->GetChildFrame() == Form.Score;
        // The scoring setting is changed behind the open frame; the check after the window closes
        // shows that the frame re-reads it.
        Form.Turnir().Score().SetSortedOnFirstTour(0); // as if changed elsewhere
        Form.HostForm->btnCancel->click();
    });
    Form.miScore->trigger();
    EXPECT_EQ(caption, "Система очков");
    EXPECT_TRUE(hostsFrame);
    EXPECT_FALSE(Form.Score->cbFirstTour()->isChecked()) << "refreshed however the window closed";

    WhenShown(Form.HostForm, [&] {
        caption = Form.HostForm->windowTitle();
        hostsFrame = Form.HostForm->GetChildFrame() == Form.Catalog;
    });
    // A double-click on the player count opens the catalog frame in the same host window.
    DoubleClick(Form.HeaderStrip->edPlayersCount);
    EXPECT_EQ(caption, "Игроки");
    EXPECT_TRUE(hostsFrame);
}

// Arguments 0 and 2 show no window; processEvents lets the pending timer fire, and it finds
// nothing visible.
TEST_F(MainWindowTest, ShowingMessagesDoNothingForAnyOtherWParam)
{
    bool shown = false;
    WhenShown(Form.HostForm, [&] { shown = true; });
    Form.ShowTurnirName(0);
    Form.ShowTurnirType(2);
    QApplication::processEvents();
    EXPECT_FALSE(shown);
}

// The pairing report opens in the report window with its text and a button to save it to a file.
TEST_F(MainWindowTest, ThePairingReportShowsInItsWindowWithSaving)
{
    Form.Turnir().ReportPair.Add(0, "Тур 1", true);
    Form.Turnir().ReportPair.Add(2, "1 - 2", true);
    QString text;
    bool canSave = false;
    WhenShown(Form.ReportForm, [&] {
        text = Form.ReportForm->FakeMemo->toPlainText();
        canSave = Form.ReportForm->btnSaveToFile->isVisible();
    });
    Form.N13->trigger();
    // The expected text shows the second entry indented by two spaces, matching its first argument
    // 2.
    EXPECT_EQ(text, "Тур 1\n  1 - 2");
    EXPECT_TRUE(canSave);
}

// Menus, their command captions without separators, shortcuts, the status text and the window
// title are checked as the user sees them.
TEST_F(MainWindowTest, MenusHoldTheCommandsWithTheirShortcuts)
{
    QStringList menus;
    for (QAction* menu : Form.menuBar()->actions())
        menus.append(Caption(menu->text()));
    EXPECT_EQ(menus, QStringList({"Турнир", "Правка", "Справочники", "Действия"}));

    const auto texts = [](QMenu* menu) {
        QStringList list;
        for (QAction* a : menu->actions())
            if (!a->isSeparator())
                list.append(Caption(a->text()));
        return list;
    };
    EXPECT_EQ(texts(Form.menuBar()->actions()[0]->menu()),
              QStringList({"Новый турнир", "Открыть", "Сохранить", "Восстановить из копии…", "Сервер в зале",
                           "Результаты из зала", "Выход"}));
    EXPECT_EQ(texts(Form.menuBar()->actions()[1]->menu()),
              QStringList({"Отменить", "Повторить", "История изменений"}));
    EXPECT_EQ(texts(Form.menuBar()->actions()[2]->menu()),
              QStringList({"Игроки", "Название турнира", "Система очков", "Тип турнира",
                           "Отчёт о создании пар", "Параметры программы"}));
    // Only the first three commands of the fourth menu are compared.
    EXPECT_EQ(texts(Form.menuBar()->actions()[3]->menu()).mid(0, 3),
              QStringList({"Создать пары", "Предыдущий тур", "Следующий тур"}));
    EXPECT_EQ(texts(Form.PrintMenu),
              QStringList({"Список игроков", "Положение игроков", "Протоколы", "Пары тура", "Где играет",
                           "Отчет об игроке", "Отчет об игроке для всех игроков", "HTML",
                           "Обновлять сайт после каждого тура", "Использование столов", "Результаты по турам",
                           "Турнирная таблица", "Турнирная таблица по местам"}));
    EXPECT_EQ(texts(Form.TestMenu), QStringList({"Первый выигрывает", "Случайный выигрыш",
                                                 "Первый проигрывает", "Все ничьи", "Из файла"}));
    EXPECT_EQ(Form.miNewTurnir->shortcut(), QKeySequence("Ctrl+N"));
    EXPECT_EQ(Form.miOpen->shortcut(), QKeySequence("Ctrl+O"));
    EXPECT_EQ(Form.miSave->shortcut(), QKeySequence("Ctrl+S"));
    EXPECT_EQ(Form.miExit->shortcut(), QKeySequence("Alt+F4"));
    EXPECT_EQ(Form.miUndo->shortcut(), QKeySequence("Ctrl+Z"));
    // Redo answers to two key sequences.
    EXPECT_EQ(Form.miRedo->shortcuts(),
              QList<QKeySequence>({QKeySequence("Ctrl+Shift+Z"), QKeySequence("Ctrl+Y")}));
    EXPECT_EQ(Form.cbNotFinished->text(), "Только незавершенные");
    EXPECT_EQ(Form.StatusText->text(), "Версия программы: 1.29 от 01.10.2018");
    // "[*]" is the title placeholder in which Qt shows the modified mark.
    EXPECT_TRUE(Form.windowTitle().startsWith("Новый турнир[*] - Rondella - "))
        << Form.windowTitle().toStdString();
}

// The print toolbar button runs the protocols action; it is enabled first because a disabled
// action emits no triggered signal.
TEST_F(MainWindowTest, ThePrintButtonRunsTheProtocols)
{
    int protocols = 0;
    QObject::connect(Form.acProtocols, &QAction::triggered, [&] { ++protocols; });
    Form.acProtocols->setEnabled(true);
    Form.tbPrint->trigger();
    EXPECT_EQ(protocols, 1);
}

// Deleting the first row updates the player count in the header, and "Борисов" moves up to row 0.
TEST_F(MainWindowTest, DeletingAParticipantUpdatesThePlayerCount)
{
    AddParticipants(Form.Turnir(), {"Антонов", "Борисов", "Власов"});
    Form.PlayersOK();
    Form.Players->SelectRow(0);
    Form.Players->tbDelClick();
    EXPECT_EQ(Form.HeaderStrip->edPlayersCount->text(), "К-во игроков: 2");
    EXPECT_EQ(Form.Players->lv->model()->index(0, 2).data().toString(), "Борисов");
}

// Down moves the selected record along with the selection and renumbers the first column; Up and
// Down turn off at the ends.
TEST_F(MainWindowTest, UpAndDownMoveTheSelectionWithTheRecord)
{
    AddParticipants(Form.Turnir(), {"Антонов", "Борисов", "Власов"});
    TPlayersFRM& frame = *Form.Players;
    frame.SelectRow(0);
    Form.OnIdle();
    EXPECT_FALSE(frame.tbUp->isEnabled());
    EXPECT_TRUE(frame.tbDown->isEnabled());
    frame.tbDown->trigger();
    EXPECT_EQ(frame.CurrentRow(), 1);
    EXPECT_EQ(frame.lv->model()->index(1, 2).data().toString(), "Антонов");
    EXPECT_EQ(frame.lv->model()->index(1, 0).data().toString(), "2");
    frame.tbDown->trigger();
    Form.OnIdle();
    EXPECT_EQ(frame.CurrentRow(), 2);
    EXPECT_FALSE(frame.tbDown->isEnabled());
    EXPECT_TRUE(frame.tbUp->isEnabled());
}

// The debug argument adds test-mode commands to the toolbars, so layout checks see the widest
// toolbars.
class DebugWindowTest : public MainWindowTest
{
protected:
    DebugWindowTest() : MainWindowTest({"rondella", "debug"}) {}
};

// The first showing sets the defaults of a new tournament: 11 rounds, pair system 0, team count 1,
// no round tabs and a maximized window.
TEST_F(MainWindowTest, TheFirstShowingPreparesANewTournament)
{
    Form.show();
    EXPECT_EQ(Form.TypeFRM->GetTourCount(), 11);
    EXPECT_EQ(Form.TypeFRM->GetMakePairs(), 0);
    EXPECT_EQ(Form.TurnirNameFRM->GetTeamCount(), 1);
    EXPECT_EQ(Form.Turnir().CurrentTour(), 0);
    EXPECT_EQ(Form.TourTabs->count(), 0);
    EXPECT_EQ(Form.PlayersPages->currentWidget(), Form.Players);
    EXPECT_EQ(Form.PageControl->tabText(0), "Игроки");
    EXPECT_EQ(Form.PageControl->tabText(1), "Фиксированные пары");
    EXPECT_TRUE(Form.isMaximized());
}

// Every action of both toolbars must be visible beside the page control, none pushed into the
// extension button.
TEST_F(DebugWindowTest, TheRoundCommandsKeepEveryCaptionBesideThePageControl)
{
    // The test screen is narrow: 65 % for the page control would leave too little.
    Form.show();
    QApplication::processEvents();
    // The page control must get less than 65 % of the window width.
    EXPECT_LT(Form.PageControl->width(), Form.width() * 65 / 100);
    for (QToolBar* bar : {Form.RoundToolBar, Form.ReportToolBar})
        for (QAction* action : bar->actions())
            EXPECT_TRUE(bar->widgetForAction(action)->isVisible())
                << action->text().toStdString() << " is behind the extension button";
}

// A 1000-pixel strip is split into four 150-pixel fields and four 100-pixel fields: 4 × 150 + 4 ×
// 100 = 1000.
TEST_F(MainWindowTest, ResizingGivesTheHeaderFieldsTheirShares)
{
    THeaderStrip strip;
    strip.resize(1000, 24);
    strip.show();
    QApplication::processEvents();
    const struct
    {
        QLineEdit* Field;
        int Width;
    } cases[] = {{strip.edTurnirName, 150},  {strip.edArbiter, 150},  {strip.edPlayersCount, 150},
                 {strip.edCoefficient, 150}, {strip.edPlace, 100},    {strip.edTurnirDate, 100},
                 {strip.edTableCount, 100},  {strip.edTourCount, 100}};
    for (const auto& c : cases)
        EXPECT_EQ(c.Field->width(), c.Width) << c.Field->text().toStdString();
    EXPECT_TRUE(strip.edTurnirName->isReadOnly());
}

// The selected tab uses an 18-point font and the others 10 points; every tab is wide enough for
// the large font, and the captions are drawn in blue.
TEST(RoundTabBarTest, DrawsBlueTextLargerOnTheSelectedTab)
{
    TRoundTabBar bar;
    EXPECT_EQ(bar.TabFont(true).pointSize(), 18);
    EXPECT_EQ(bar.TabFont(false).pointSize(), 10);
    // TextOrigin adds 10 to x and 4 to y: rectangle (3, 20) gives (13, 24).
    EXPECT_EQ(TRoundTabBar::TextOrigin(QRect(3, 20, 80, 30)), QPoint(13, 24));
    bar.addTab("1 тур");
    bar.addTab("Final");
    bar.setCurrentIndex(1);
    bar.resize(bar.sizeHint());
    EXPECT_GE(bar.tabRect(0).width(), QFontMetrics(bar.TabFont(true)).horizontalAdvance("Final"))
        << "every caption fits in the large font";
    const QImage image = bar.grab().toImage();
    int blue = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // A pixel counts as blue when its blue part is above 200 and its red and green parts
            // are below 60.
            blue += c.blue() > 200 && c.red() < 60 && c.green() < 60 ? 1 : 0;
        }
    EXPECT_GT(blue, 20) << "the captions are drawn in blue";
}

} // namespace
