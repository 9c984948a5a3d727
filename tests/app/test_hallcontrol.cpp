// The hall in the window: the server's switch and its address window, the codes of
// "Результаты из зала", and the queue where a result sent from a phone (or from headless
// Chromium) is accepted with Enter through the document, or held while it conflicts with another.
#include "app/hallcontrol.h"
#include "app/mainwindow.h"
#include "appdoubles.h"
#include "hall/hallbook.h"
#include "hall/hallclient.h"
#include "hall/hallpages.h"
#include "hall/hallserver.h"
#include "reports/wallreports.h"
#include "support/locale.h"
#include "support/roundstates.h"

#include <QAction>
#include <QDockWidget>
#include <QLabel>
#include <QMenuBar>
#include <QProcess>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

class HallControlTest : public ::testing::Test
{
protected:
    // Builds a two-round tournament of four players, starts it and pairs round 1, then saves
    // unless saved is false. OnIdle runs before each command, as it would between the window's
    // events.
    explicit HallControlTest(bool saved = true)
        : Dialogs(Log), Files(Log), Form({"rondella", "debug"}, &Dialogs, &Files)
    {
        Form.Turnir().Setup.TourCount = 2;
        AddParticipants(Form.Turnir(), {"Антонов", "Борисов", "Власов", "Голубев"});
        Form.OnIdle();
        Form.tbStartTurnir->trigger();
        Form.OnIdle();
        Form.miMakePairs->trigger();
        Form.OnIdle();
        if (saved)
            Save();
        Dialogs.Chosen = 0; // the server on all addresses of the computer
    }

    void Save()
    {
        Files.SaveNames = {Dir.filePath("cup.sav")};
        Form.miSaveClick();
    }

    THallControl& Hall() { return *Form.findChild<THallControl*>(); }
    QTreeWidget* Queue() { return Hall().QueueDock()->findChild<QTreeWidget*>(); }
    // This is the first listening port, or 0 when the server has none.
    quint16 Port() { return Hall().Server()->serverPorts().value(0); }
    // Posts a raw HTTP request to /board/<board> with a form body of result and code, sets
    // Content-Length from the body's size, and returns the reply. The code is sent in Latin-1.
    THttpReply Send(int board, int result, const QString& code)
    {
        THttpClient phone(Port());
        const QByteArray form = "result=" + QByteArray::number(result) + "&code=" + code.toLatin1();
        phone.Send("POST /board/" + QByteArray::number(board) + " HTTP/1.1\r\nHost: x\r\nContent-Length: " +
                   QByteArray::number(form.size()) + "\r\n\r\n" + form);
        return phone.Reply();
    }
    TPair* Game(int board) { return const_cast<TPair*>(HallGame(Form.Turnir(), board)); }

    TLocaleGuard Locale{QLocale::Russian};
    QStringList Log;
    TRecordingDialogs Dialogs;
    TScriptedFileDialogs Files;
    TForm1 Form;
    QTemporaryDir Dir;
};

TEST_F(HallControlTest, TheSwitchesAreInTheTournamentMenu)
{
    // The tournament menu is taken as the first menu of the menu bar. The accelerator marks are
    // removed before the texts are compared.
    QMenu* menu = Form.menuBar()->actions().value(0)->menu();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->actions().contains(Hall().ServerAction()));
    EXPECT_TRUE(menu->actions().contains(Hall().ResultsAction()));
    EXPECT_EQ(Hall().ServerAction()->text().remove('&'), "Сервер в зале");
    EXPECT_EQ(Hall().ResultsAction()->text().remove('&'), "Результаты из зала");
    EXPECT_FALSE(Hall().ServerAction()->isChecked());
}

TEST_F(HallControlTest, TheServerShowsItsAddressAndQrCodeAndStopsWhenSwitchedOff)
{
    Hall().ServerAction()->trigger();
    ASSERT_NE(Hall().Server(), nullptr);
    ASSERT_TRUE(Hall().AddressWindow()->isVisible());
    const QList<QLabel*> labels = Hall().AddressWindow()->findChildren<QLabel*>();
    // The first label holds the address ending in ":port/", and the second holds the QR code as a
    // pixmap.
    ASSERT_EQ(labels.size(), 2);
    EXPECT_TRUE(labels[0]->text().startsWith("http://")) << labels[0]->text().toStdString();
    EXPECT_TRUE(labels[0]->text().endsWith(QString(":%1/").arg(Port())));
    EXPECT_FALSE(labels[1]->pixmap().isNull());
    EXPECT_TRUE(Get(Port(), "/pairs").Text().contains("Антонов"));

    // Switching the action off deletes the server, leaving nullptr, and hides the address window.
    Hall().ServerAction()->trigger();
    EXPECT_EQ(Hall().Server(), nullptr);
    EXPECT_FALSE(Hall().AddressWindow()->isVisible());

    // The address is the director's choice: this computer only, or none when the choice is cancelled.
    ASSERT_EQ(Dialogs.Offered.size(), 1);
    EXPECT_EQ(Dialogs.Offered[0].first(), "Все адреса компьютера");
    EXPECT_EQ(Dialogs.Offered[0].last(), "127.0.0.1 — только этот компьютер");
    Dialogs.Chosen = int(Dialogs.Offered[0].size()) - 1;
    Hall().ServerAction()->trigger();
    ASSERT_NE(Hall().Server(), nullptr);
    EXPECT_EQ(labels[0]->text(), QString("http://127.0.0.1:%1/").arg(Port()));
    Hall().ServerAction()->trigger();
    // A choice of -1 stands for a cancelled choice: no server is started and the action stays
    // unchecked.
    Dialogs.Chosen = -1;
    Hall().ServerAction()->trigger();
    EXPECT_EQ(Hall().Server(), nullptr);
    EXPECT_FALSE(Hall().ServerAction()->isChecked());
}

TEST_F(HallControlTest, EnterAcceptsAResultFromATableThroughTheDocument)
{
    Hall().ServerAction()->trigger();
    Hall().ResultsAction()->trigger();
    ASSERT_TRUE(Hall().ResultsAction()->isChecked());
    // Code(1, 1) is the code that a result for board 1 must carry.
    const QString code = Hall().Code(1, 1);
    ASSERT_EQ(code.size(), HallCodeLength);
    // The printed pairs carry the codes.
    const TReportTable printed = PairingsTable(Form.Turnir(), 1, Hall().BoardCode());
    EXPECT_EQ(printed.Captions.last(), "Код");
    EXPECT_EQ(printed.Rows[0].last(), code);

    // A 200 reply only queues the result. RefreshQueue then fills the dock, and column 4 holds the
    // sender's address.
    ASSERT_EQ(Send(1, 2, code).Status, 200);
    Hall().RefreshQueue();
    ASSERT_EQ(Queue()->topLevelItemCount(), 1);
    // The server listens on IPv6 too: the phone's IPv4 address is shown as the director knows it.
    EXPECT_EQ(Queue()->topLevelItem(0)->text(4), "127.0.0.1");
    EXPECT_FALSE(Hall().QueueDock()->isHidden());
    EXPECT_FALSE(Game(1)->HasResult()) << "nothing is entered before the director accepts";

    Queue()->setFocus();
    // Return on the focused queue enters score 2 into the pair and empties the queue. The /pairs
    // page then shows that score.
    QTest::keyClick(Queue(), Qt::Key_Return);
    EXPECT_EQ(Game(1)->FScore, 2);
    EXPECT_EQ(Queue()->topLevelItemCount(), 0);
    EXPECT_TRUE(Get(Port(), "/pairs").Text().contains(Form.Turnir().Pairs().ScoreText(Game(1))));
    // A board with its result takes none more.
    EXPECT_EQ(Send(1, 0, code).Status, 409);
    // Entered as a typed result is: one step of the history, taken back by "Отменить".
    Form.OnIdle();
    // The undo caption matches the document's text for this result, as it would for a result typed
    // in.
    EXPECT_EQ(Form.miUndo->text(), "&Отменить: " + Form.Document().ResultText(*Game(1), -1, 2));
    Form.miUndo->trigger();
    EXPECT_FALSE(Game(1)->HasResult());
}

TEST_F(HallControlTest, TwoResultsOfABoardAreAConflictThatDeleteOrTheDirectorsYesEnds)
{
    Hall().ServerAction()->trigger();
    Hall().ResultsAction()->trigger();
    const QString code = Hall().Code(1, 2);
    // Two different results for board 2 are both accepted with 200, and both are marked "Конфликт"
    // in column 6.
    ASSERT_EQ(Send(2, 0, code).Status, 200);
    ASSERT_EQ(Send(2, 3, code).Status, 200);
    Hall().RefreshQueue();
    ASSERT_EQ(Queue()->topLevelItemCount(), 2);
    EXPECT_EQ(Queue()->topLevelItem(0)->text(6), "Конфликт");
    EXPECT_EQ(Queue()->topLevelItem(1)->text(6), "Конфликт");

    // A No answer to the director's question leaves the game without a result and both entries in
    // the queue.
    Dialogs.Answers = {TAnswer::No};
    Queue()->setCurrentItem(Queue()->topLevelItem(0));
    QTest::keyClick(Queue(), Qt::Key_Return);
    EXPECT_FALSE(Game(2)->HasResult());
    EXPECT_EQ(Queue()->topLevelItemCount(), 2);

    // Delete removes the current entry, the one with result 0. The other entry loses its mark, and
    // Return then enters its result 3.
    QTest::keyClick(Queue(), Qt::Key_Delete);
    ASSERT_EQ(Queue()->topLevelItemCount(), 1);
    EXPECT_EQ(Queue()->topLevelItem(0)->text(6), "");
    QTest::keyClick(Queue(), Qt::Key_Return);
    EXPECT_EQ(Game(2)->FScore, 3);
}

TEST_F(HallControlTest, ABrowserFindsAPlayerAndSendsAResultThatWaitsInTheQueue)
{
    Hall().ServerAction()->trigger();
    Hall().ResultsAction()->trigger();
    QProcess browser;
    // The Python script drives a browser against the local server with board 1's code.
    browser.start("/usr/bin/python3", {RONDELLA_SOURCE_DIR "/tests/hall/browser_test.py",
                                       QString("http://127.0.0.1:%1").arg(Port()), Hall().Code(1, 1)});
    // The server answers the browser from this thread's events.
    ASSERT_TRUE(QTest::qWaitFor([&] { return browser.state() == QProcess::NotRunning; }, 90000));
    // Exit code 77 means the script could not find its tools, so the test is skipped. Any other
    // nonzero code fails with the script's error output.
    if (browser.exitCode() == 77)
        GTEST_SKIP() << "no Chromium, ChromeDriver or Selenium (scripts/install-deps)";
    ASSERT_EQ(browser.exitCode(), 0) << browser.readAllStandardError().toStdString();

    Hall().RefreshQueue();
    ASSERT_EQ(Queue()->topLevelItemCount(), 1);
    EXPECT_EQ(Queue()->topLevelItem(0)->text(1), "1");
    // Column 1 holds the board number, and column 2 holds both names joined by an en dash.
    EXPECT_EQ(Queue()->topLevelItem(0)->text(2), Game(1)->FIO1() + " – " + Game(1)->FIO2());
}

class UnsavedHall : public HallControlTest
{
protected:
    // This fixture starts with the same tournament but never saves it, so no file exists yet.
    UnsavedHall() : HallControlTest(false) {}
};

TEST_F(UnsavedHall, ResultsWaitInMemoryUntilTheFirstSaveTakesThemBesideTheFile)
{
    Hall().ServerAction()->trigger();
    Hall().ResultsAction()->trigger();
    ASSERT_TRUE(Hall().ResultsAction()->isChecked());
    const QString code = Hall().Code(1, 1);
    ASSERT_EQ(code.size(), HallCodeLength);
    ASSERT_EQ(Send(1, 2, code).Status, 200);
    Hall().RefreshQueue();
    ASSERT_EQ(Queue()->topLevelItemCount(), 1);
    // Before any save, the queued result is kept in memory and nothing is written to the folder.
    EXPECT_TRUE(QDir(Dir.path()).isEmpty());

    Save();
    // A book read from the saved file's path holds the same code and the result for board 1 that
    // was waiting.
    THallBook saved(Dir.filePath("cup.sav"));
    ASSERT_TRUE(saved.Read());
    EXPECT_EQ(saved.Code(1, 1), code) << "the codes on the wall stay good";
    ASSERT_EQ(saved.Waiting().size(), 1u);
    EXPECT_EQ(saved.Waiting()[0].Board, 1);
    // The window goes on with the file's book.
    ASSERT_EQ(Send(1, 0, code).Status, 200);
    // Reading the book from disk again shows a result sent after the save.
    ASSERT_TRUE(saved.Read());
    EXPECT_EQ(saved.Waiting().size(), 2u);
}

} // namespace
