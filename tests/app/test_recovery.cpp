// The window's recovery copy: results entered before the program is killed come back after a
// restart, and closing offers to save only what changed.
#include "app/headerstrip.h"
#include "app/mainwindow.h"
#include "app/pairsview.h"
#include "appdoubles.h"
#include "model/textfile.h"
#include "support/locale.h"
#include "support/roundstates.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest/QtTest>

#include <csignal>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The result every pair gets, from its number.
int ResultOf(const TPair* pair)
{
    // The pair number modulo 3 gives 0, 1 or 2; pair 4, for example, gets 1. The child and the
    // parent both use it, so the parent can check each restored result.
    return pair->Number % 3;
}

// Runs in the forked child: a tournament of 20 players started and paired through the window,
// every result entered in the pairs view; then it waits, written, to be killed. Never returns.
[[noreturn]] void EnterResultsAndWait(int ready)
{
    // The child builds its own window and doubles, since it runs in a freshly started copy of the
    // program.
    QStringList log;
    TRecordingDialogs dialogs(log);
    TScriptedFileDialogs files(log);
    TForm1 form({"rondella"}, &dialogs, &files);
    form.show();
    QStringList names;
    for (int i = 1; i <= 20; ++i)
        names.append("Игрок " + QString::number(i));
    AddParticipants(form.Turnir(), names);
    form.PlayersOK();
    form.tbStartTurnirClick();
    form.miMakePairsClick();
    TPairsView* view = form.PairsView;
    // Each row is selected first, because pmScoreClick scores the selected pair.
    for (int row = 0; row < form.Turnir().Pairs().RowCount(); ++row) {
        view->lv()->setCurrentIndex(view->lv()->model()->index(row, 0));
        view->pmScoreClick(ResultOf(view->SelectedPair()));
    }
    const QString copy = form.Document().Recovery().FileName();
    // The copy is written some time after the changes, so events are processed for up to 20
    // seconds until the file's text equals the tournament's FileText.
    const bool written = QTest::qWaitFor(
        [&] {
            QString text;
            return ReadTextFile(copy, text) && text == form.Turnir().FileText();
        },
        20000);
    // '1' only when the copy holds the tournament and all 20 players were paired into 10 pairs.
    const char answer = written && form.Turnir().Pairs().Count() == 10 ? '1' : '0';
    // One byte tells the parent the copy is ready; exit code 3 marks a failed write.
    if (write(ready, &answer, 1) != 1)
        _exit(3);
    // Waits forever, so the window is never destroyed and the copy stays as a kill leaves it.
    for (;;)
        pause();
}

// The child's side, run by the test below in a program of its own.
TEST(RecoveryCopy, DISABLED_ChildEntersResultsAndWaits)
{
    // The variable holds the pipe's write end and is set only by the parent test. In a normal run
    // it is empty and the test skips, and the DISABLED_ prefix keeps it out of runs that do not
    // ask for it.
    const QByteArray ready = qgetenv("RONDELLA_RECOVERY_CHILD");
    if (ready.isEmpty())
        GTEST_SKIP();
    QDir::setCurrent(QString::fromLocal8Bit(qgetenv("RONDELLA_RECOVERY_FOLDER")));
    EnterResultsAndWait(ready.toInt());
}

TEST(RecoveryCopy, ResultsEnteredBeforeTheProgramWasKilledComeBackAfterARestart)
{
    TLocaleGuard locale(QLocale::Russian);
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    // Both the child and the restarted window use this folder, so the copy the child writes is the
    // one the second window finds.
    ASSERT_TRUE(QDir::setCurrent(dir.path())); // the working folder of both runs
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const pid_t child = fork();
    if (child == 0) {
        // A fresh start of this program: the forked copy of a running one may hold its threads' locks.
        close(pipeEnds[0]);
        // The write end's descriptor number is passed through the environment. pipe() does not set
        // close-on-exec, so the descriptor stays open across execl.
        setenv("RONDELLA_RECOVERY_CHILD", QByteArray::number(pipeEnds[1]).constData(), 1);
        setenv("RONDELLA_RECOVERY_FOLDER", QFile::encodeName(dir.path()).constData(), 1);
        // /proc/self/exe restarts this same test program, filtered to the disabled child test.
        // _exit(4) runs only if execl fails.
        execl("/proc/self/exe", "test_app", "--gtest_also_run_disabled_tests",
              "--gtest_filter=RecoveryCopy.DISABLED_ChildEntersResultsAndWaits", static_cast<char*>(nullptr));
        _exit(4);
    }
    // The parent closes its write end, so a child that dies without writing makes the read return
    // nothing instead of blocking.
    close(pipeEnds[1]);
    pollfd readable = {pipeEnds[0], POLLIN, 0};
    char answer = 0;
    // Waits up to 60 seconds for a readable byte; a timeout, an end of file or a failed read all
    // leave heard false.
    const bool heard = poll(&readable, 1, 60000) == 1 && read(pipeEnds[0], &answer, 1) == 1;
    close(pipeEnds[0]);
    // SIGKILL is sent whether or not the answer came, so the child can run no cleanup, and waitpid
    // reaps it before the checks.
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(heard) << "the child never said its copy was written";
    ASSERT_EQ(answer, '1') << "the child's copy did not hold its tournament";
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    QStringList log;
    TRecordingDialogs dialogs(log);
    TScriptedFileDialogs files(log);
    // "Yes" answers the restore question that the new window asks on show.
    dialogs.Answers = {TAnswer::Yes};
    {
        TForm1 form({"rondella"}, &dialogs, &files);
        form.show();
        ASSERT_EQ(dialogs.Questions.size(), 1);
        EXPECT_TRUE(dialogs.Questions[0].Text.startsWith("Найдена несохраненная копия турнира от "));
        EXPECT_TRUE(dialogs.Questions[0].Text.endsWith(". Восстановить?"));
        const TTurnir& turnir = form.Turnir();
        EXPECT_EQ(turnir.Players().Count(), 20);
        // The restored tournament is in round 1 with its 10 pairs, and each has the score the
        // child entered.
        EXPECT_EQ(turnir.CurrentTour(), 1);
        ASSERT_EQ(turnir.Pairs().Count(), 10);
        for (const TPair* pair : TRecords<TPair>(turnir.Pairs()))
            EXPECT_EQ(pair->FScore, ResultOf(pair)) << pair->Number;
        EXPECT_TRUE(form.Document().IsModified()) << "the restored tournament is not saved yet";
    }
    QDir::setCurrent(previous);
}

class RecoveryWindowTest : public ::testing::Test
{
protected:
    // The window is built only after the switch into the temporary folder, which is where it
    // writes its copy.
    RecoveryWindowTest() : Dialogs(Log), Files(Log)
    {
        Previous = QDir::currentPath();
        QDir::setCurrent(Dir.path());
        Form = std::make_unique<TForm1>(QStringList{"rondella"}, &Dialogs, &Files);
        Form->show();
    }
    ~RecoveryWindowTest() override
    {
        // The window is destroyed first, while the temporary folder is still current.
        Form.reset();
        QDir::setCurrent(Previous);
    }
    // An untitled tournament's copy is named after "Новый турнир" in the current folder.
    QString Copy() const { return Dir.filePath("Новый турнир.recovery"); }
    // Participants entered, as the catalog does, and their copy written.
    void Enter()
    {
        // Adding participants and confirming them is the change that starts a copy, which may take
        // up to ten recovery delays to appear.
        AddParticipants(Form->Turnir(), {"Антонов", "Борисов"});
        Form->PlayersOK();
        ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(Copy()); }, 10 * TRecoveryFile::Delay));
    }

    TLocaleGuard Locale{QLocale::Russian};
    QTemporaryDir Dir;
    QString Previous;
    QStringList Log;
    TRecordingDialogs Dialogs;
    TScriptedFileDialogs Files;
    std::unique_ptr<TForm1> Form;
};

TEST_F(RecoveryWindowTest, ClosingOffersToSaveOnlyWhatChangedAndChangesGivenUpRemoveTheCopy)
{
    Dialogs.Answers = {TAnswer::Yes};
    // With nothing changed, only the closing question is asked.
    EXPECT_TRUE(Form->close());
    EXPECT_EQ(Log, QStringList({"ask: Закрыть программу?"})) << "nothing changed, nothing to save";

    Form->show();
    Enter();
    Log.clear();
    // "Yes" to closing and "Yes" to saving lead to the save dialog; with no save name scripted,
    // the window stays and so does the copy.
    Dialogs.Answers = {TAnswer::Yes, TAnswer::Yes};
    EXPECT_FALSE(Form->close()) << "the save dialog cancelled: the window stays with its changes";
    ASSERT_EQ(Log.size(), 3);
    EXPECT_TRUE(Log[2].startsWith("save dialog"));
    EXPECT_TRUE(QFile::exists(Copy()));

    // "No" to saving closes the window and deletes the copy.
    Dialogs.Answers = {TAnswer::Yes, TAnswer::No};
    EXPECT_TRUE(Form->close());
    EXPECT_FALSE(QFile::exists(Copy()));
}

TEST_F(RecoveryWindowTest, ASaveRemovesTheCopyAndLeavesNothingToOffer)
{
    Enter();
    Files.SaveNames = {Dir.filePath("турнир.sav")};
    Form->miSaveClick();
    EXPECT_TRUE(QFile::exists(Dir.filePath("турнир.sav")));
    EXPECT_FALSE(QFile::exists(Copy()));
    EXPECT_FALSE(Form->Document().IsModified());
    // After a save the copy is named after the file, with ".recovery" appended.
    EXPECT_EQ(Form->Document().Recovery().FileName(), Dir.filePath("турнир.sav.recovery"));

    Log.clear();
    Dialogs.Answers = {TAnswer::Yes};
    EXPECT_TRUE(Form->close());
    EXPECT_EQ(Log, QStringList({"ask: Закрыть программу?"}));
}

TEST_F(RecoveryWindowTest, OpeningAFileWithANewerCopyOffersItAndNoDeletesIt)
{
    Enter();
    Files.SaveNames = {Dir.filePath("турнир.sav")};
    Form->miSaveClick();
    // A third participant after the save makes a new copy next to the saved file.
    AddParticipants(Form->Turnir(), {"Васильев"});
    Form->PlayersOK();
    const QString copy = Dir.filePath("турнир.sav.recovery");
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(copy); }, 10 * TRecoveryFile::Delay));

    // "Нет" to saving the changes first, then "Нет" to their copy.
    Dialogs.Answers = {TAnswer::No, TAnswer::No};
    // Opening the same file asks first about the unsaved changes and then about the newer copy.
    // Declining both deletes the copy and loads the file as it was saved.
    Files.OpenNames = {Dir.filePath("турнир.sav")};
    Form->miOpenClick();
    ASSERT_EQ(Dialogs.Questions.size(), 2);
    EXPECT_EQ(Dialogs.Questions[0].Text, "Сохранить изменения в турнире?");
    EXPECT_TRUE(Dialogs.Questions[1].Text.startsWith("Найдена несохраненная копия турнира от "));
    EXPECT_FALSE(QFile::exists(copy));
    EXPECT_EQ(Form->Turnir().Players().Count(), 2) << "the file as it was saved";
    EXPECT_FALSE(Form->Document().IsModified());
}

// Opened or restored, a tournament goes on at its first pair without a result, with the focus
// in the pairs.
TEST_F(RecoveryWindowTest, AnOpenedOrRestoredTournamentGoesOnAtTheFirstPairWithoutAResult)
{
    TTurnir saved;
    saved.WMTourCount(5);
    AddParticipants(saved, {"Антонов", "Борисов", "Васильев", "Григорьев", "Дмитриев", "Егоров"});
    StartRounds(saved, 2, {2});
    std::vector<TPair*> round2;
    for (TPair* pair : TRecords<TPair>(saved.Pairs()))
        if (pair->Tour == 2)
            round2.push_back(pair);
    ASSERT_EQ(round2.size(), 3u);
    // Only the first round-2 pair has a result in the file, so opening it selects the second pair,
    // whose first player is Васильев.
    round2[0]->FScore = 0;
    const QString file = Dir.filePath("турнир.sav");
    ASSERT_TRUE(saved.SaveTurnir(file));

    const struct
    {
        bool Restore;
        QString FirstOpen;
    } cases[] = {{false, "Васильев"}, {true, "Дмитриев"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Restore ? "restored" : "opened");
        if (c.Restore) {
            // A copy newer than the file, with one more result.
            round2[1]->FScore = 0;
            // The copy also has the second pair's result, so restoring selects the third pair. Its
            // time is set 60 seconds after the file's so that it counts as newer, and "Yes"
            // restores it.
            const QString copy = TRecoveryFile::RecoveryName(file, Dir.path());
            ASSERT_TRUE(WriteTextFile(copy, saved.FileText()));
            QFile copyFile(copy);
            ASSERT_TRUE(copyFile.open(QIODevice::ReadWrite));
            ASSERT_TRUE(copyFile.setFileTime(QFileInfo(file).lastModified().addSecs(60),
                                             QFileDevice::FileModificationTime));
            Dialogs.Answers = {TAnswer::Yes};
        }
        // Focus starts elsewhere, so the check shows that loading moves it into the pairs list.
        Form->HeaderStrip->setFocus();
        Form->LoadTurnir(file);
        // Lets queued events run before focus and selection are read.
        QApplication::processEvents();
        EXPECT_EQ(Form->focusWidget(), Form->lvShowPair);
        const TPair* selected = Form->PairsView->SelectedPair();
        ASSERT_TRUE(selected);
        EXPECT_EQ(selected->Tour, 2);
        EXPECT_EQ(selected->First->FIO, c.FirstOpen);
    }
    // The restored case runs last, so the window ends with unsaved changes.
    EXPECT_TRUE(Form->Document().IsModified()) << "the copy was restored";
}

} // namespace
