// The recovery copy: every kind of change reaches it within its delay, a save or a given-up
// change removes it, and opening offers it back.
#include "model/textfile.h"
#include "support/locale.h"
#include "support/recordingdialogs.h"
#include "support/tournamentbuilder.h"
#include "tournament/recoveryfile.h"
#include "tournament/roundlifecycle.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest/QtTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Four participants are entered and confirmed; no round is started yet.
void Enter(TTurnir& t)
{
    TTournamentBuilder b(t);
    for (const char* name : {"Антонов", "Борисов", "Васильев", "Григорьев"})
        b.AddPlayer(name);
    t.PlayersOK();
}

// The helpers build on each other, so each one leaves the tournament one step further: entered,
// started, paired, played, closed.
void Start(TTurnir& t)
{
    Enter(t);
    ASSERT_TRUE(TRoundLifecycle(t).StartTurnir());
}

void Pair(TTurnir& t)
{
    Start(t);
    ASSERT_TRUE(TRoundLifecycle(t).MakePairs());
}

void Play(TTurnir& t)
{
    Pair(t);
    // TestScores takes a generator; with FirstWins the first player of each pair gets the win.
    std::mt19937 random(1);
    TRoundLifecycle(t).TestScores(TTestMode::FirstWins, random);
}

void Close(TTurnir& t)
{
    Play(t);
    ASSERT_TRUE(TRoundLifecycle(t).CloseTour());
}

// The first pair's result as the pairs view enters it.
void EnterResult(TTurnir& t)
{
    // Sets score 2 on the first pair and refreshes the items, as an edit in the view does; the
    // copy must follow from this alone, with no call to the recovery object.
    t.Pairs().RowAs<TPair>(0)->SetScore(2);
    t.Pairs().RefreshItems();
}

struct TChangeCase
{
    const char* Name;
    std::function<void(TTurnir&)> Before;
    std::function<void(TTurnir&)> Change;
};

class RecoveryFileTest : public ::testing::Test
{
protected:
    QString Path(const QString& name) const { return Dir.filePath(name); }
    static QString FileText(const QString& fileName)
    {
        QString text;
        // A missing or unreadable file reads as an empty string, so a wait on it simply goes on
        // polling.
        return ReadTextFile(fileName, text) ? text : QString();
    }
    // Waits for the timer to write the copy: the change must reach it by itself.
    static bool CopyWritten(const QString& fileName, const QString& text)
    {
        // Polls for up to ten times the copy's delay and returns true as soon as the file holds
        // exactly the expected text, so a stale copy or one written later counts as not written.
        return QTest::qWaitFor([&] { return FileText(fileName) == text; }, 10 * TRecoveryFile::Delay);
    }
    // The tournament of before, saved as "t.sav" and opened, as the director has it.
    void SaveAndOpen(TTurnir& t, TRecoveryFile& recovery)
    {
        // The file is saved first so that Open finds it with no newer copy beside it; nothing is
        // asked, and the opened tournament counts as unchanged.
        ASSERT_TRUE(t.SaveTurnir(Path("t.sav")));
        ASSERT_TRUE(recovery.Open(Path("t.sav")));
        ASSERT_FALSE(recovery.Changed());
    }

    TLocaleGuard Locale{QLocale::Russian};
    QTemporaryDir Dir;
    TRecordingDialogs Dialogs;
};

TEST_F(RecoveryFileTest, EveryKindOfChangeReachesTheCopyAndCountsAsChanged)
{
    // Each case gives the state to build before the save and the change to make after opening; the
    // loop first checks that the change alters the saved text.
    const std::vector<TChangeCase> cases = {
        {"result", Pair, EnterResult},
        {"pairs made", Start, [](TTurnir& t) { TRoundLifecycle(t).MakePairs(); }},
        {"round closed", Play, [](TTurnir& t) { TRoundLifecycle(t).CloseTour(); }},
        {"round cancelled", Close, [](TTurnir& t) { TRoundLifecycle(t).DelLastTour(); }},
        {"participant added", [](TTurnir&) {},
         [](TTurnir& t) {
             TTournamentBuilder(t).AddPlayer("Дмитриев");
             t.PlayersOK();
         }},
        {"participant removed", Enter, [](TTurnir& t) { t.Players().RemoveData(t.Players().Item(0)); }},
        {"forbidden pair", Start,
         [](TTurnir& t) {
             auto pair = std::make_unique<TPair>(&t);
             pair->Tour = 1;
             pair->SetFirstPlayer(1);
             pair->SetSecondPlayer(2);
             t.WMAddProhibitPair(std::move(pair));
         }},
        {"header", Start,
         [](TTurnir& t) {
             t.Setup.Place = "Вологда";
             t.TurnirNameOK();
         }},
        {"type", Start,
         [](TTurnir& t) {
             t.Setup.PairSystem = 2;
             t.TypeOK();
         }},
        {"scoring", Start, [](TTurnir& t) { t.Perform(Msg::WMGetScore, 5); }},
    };
    for (const TChangeCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case gets a fresh tournament and recovery object over the same folder; the previous
        // case's copy was removed at the end of its turn, so Open has nothing to offer.
        TTurnir t(&Dialogs);
        TRecoveryFile recovery(t, Dir.path());
        c.Before(t);
        SaveAndOpen(t, recovery);
        const QString saved = t.FileText();
        c.Change(t);
        const QString changed = t.FileText();
        ASSERT_NE(changed, saved) << "the case changes nothing the file holds";
        EXPECT_TRUE(recovery.Changed());
        // The copy must appear through the timer alone and hold exactly the changed text, while
        // t.sav keeps its saved text and no temporary file is left.
        EXPECT_TRUE(CopyWritten(Path("t.sav.recovery"), changed));
        EXPECT_EQ(FileText(Path("t.sav")), saved) << "the tournament file stays as it was saved";
        EXPECT_FALSE(QFile::exists(Path("t.sav.recovery.tmp")));
        QFile::remove(Path("t.sav.recovery"));
    }
}

TEST_F(RecoveryFileTest, ASaveOrAGivenUpChangeRemovesTheCopy)
{
    TTurnir t(&Dialogs);
    TRecoveryFile recovery(t, Dir.path());
    Pair(t);
    SaveAndOpen(t, recovery);
    EnterResult(t);
    ASSERT_TRUE(CopyWritten(Path("t.sav.recovery"), t.FileText()));

    // Saved under another name: the copy goes, nothing counts as changed, and the next change
    // is copied beside the new file.
    ASSERT_TRUE(t.SaveTurnir(Path("u.sav")));
    recovery.Saved(Path("u.sav"));
    EXPECT_FALSE(QFile::exists(Path("t.sav.recovery")));
    EXPECT_FALSE(recovery.Changed());
    // A change made after the save under the new name.
    t.Pairs().RowAs<TPair>(1)->SetScore(0);
    t.Pairs().RefreshItems();
    ASSERT_TRUE(CopyWritten(Path("u.sav.recovery"), t.FileText()));

    // Discard removes the copy and clears Changed, and the text at that moment becomes the one
    // that counts as unchanged, as the next block relies on.
    recovery.Discard();
    EXPECT_FALSE(QFile::exists(Path("u.sav.recovery")));
    EXPECT_FALSE(recovery.Changed());

    // A change taken back leaves nothing to recover.
    const QString given = t.FileText();
    t.Pairs().RowAs<TPair>(1)->SetScore(1);
    t.Pairs().RefreshItems();
    ASSERT_TRUE(CopyWritten(Path("u.sav.recovery"), t.FileText()));
    // Going back from score 1 to score 0 returns the text to what it was at Discard, so the timer
    // must delete the copy it wrote for score 1.
    t.Pairs().RowAs<TPair>(1)->SetScore(0);
    t.Pairs().RefreshItems();
    ASSERT_EQ(t.FileText(), given);
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return !QFile::exists(Path("u.sav.recovery")); }, 10 * TRecoveryFile::Delay));
    EXPECT_FALSE(recovery.Changed());
}

TEST_F(RecoveryFileTest, OpeningOffersANewerCopyAndRestoresOrDeletesIt)
{
    QString saved, changed;
    {
        // This scope ends with the tournament and its recovery object destroyed without Saved or
        // Discard, so the copy stays on disk.
        TTurnir t(&Dialogs);
        TRecoveryFile recovery(t, Dir.path());
        Pair(t);
        SaveAndOpen(t, recovery);
        saved = t.FileText();
        std::mt19937 random(3);
        TRoundLifecycle(t).TestScores(TTestMode::Random, random);
        changed = t.FileText();
        ASSERT_TRUE(CopyWritten(Path("t.sav.recovery"), changed));
    } // gone without a save, as in a crash
    // The expected question shows the copy's modification time in the locale's short format; the
    // Russian locale guard fixes that format.
    const QDateTime time = QFileInfo(Path("t.sav.recovery")).lastModified();
    const QString question = "Найдена несохраненная копия турнира от " +
                             QLocale().toString(time, QLocale::ShortFormat) + ". Восстановить?";

    {
        Dialogs.Answers = {TAnswer::Yes};
        TTurnir t(&Dialogs);
        TRecoveryFile recovery(t, Dir.path());
        // Answering Yes loads the copy's text under the original file name and keeps the copy,
        // since the restored state is not saved yet.
        EXPECT_TRUE(recovery.Open(Path("t.sav")));
        ASSERT_EQ(Dialogs.Questions.size(), 1);
        EXPECT_EQ(Dialogs.Questions[0].Text, question);
        EXPECT_EQ(Dialogs.Questions[0].Buttons, TButtons::YesNo);
        EXPECT_EQ(t.FileText(), changed);
        EXPECT_EQ(recovery.TurnirFile(), Path("t.sav"));
        EXPECT_TRUE(recovery.Changed()) << "a restored copy is not saved yet";
        EXPECT_TRUE(QFile::exists(Path("t.sav.recovery")));
    }
    {
        Dialogs.Questions.clear();
        Dialogs.Answers = {TAnswer::No};
        TTurnir t(&Dialogs);
        TRecoveryFile recovery(t, Dir.path());
        // Answering No loads the saved file and deletes the copy.
        EXPECT_TRUE(recovery.Open(Path("t.sav")));
        EXPECT_EQ(Dialogs.Questions.size(), 1);
        EXPECT_EQ(t.FileText(), saved);
        EXPECT_FALSE(recovery.Changed());
        EXPECT_FALSE(QFile::exists(Path("t.sav.recovery")));
    }
    {
        // A copy older than its file is not offered, nor touched.
        ASSERT_TRUE(WriteTextFile(Path("t.sav.recovery"), changed));
        QFile copy(Path("t.sav.recovery"));
        ASSERT_TRUE(copy.open(QIODevice::ReadWrite));
        // Sets the copy's modification time a minute before the tournament file's.
        ASSERT_TRUE(copy.setFileTime(QFileInfo(Path("t.sav")).lastModified().addSecs(-60),
                                     QFileDevice::FileModificationTime));
        copy.close();
        Dialogs.Questions.clear();
        TTurnir t(&Dialogs);
        TRecoveryFile recovery(t, Dir.path());
        EXPECT_TRUE(recovery.Open(Path("t.sav")));
        EXPECT_TRUE(Dialogs.Questions.isEmpty());
        EXPECT_EQ(t.FileText(), saved);
        EXPECT_TRUE(QFile::exists(Path("t.sav.recovery")));
    }
}

TEST_F(RecoveryFileTest, ATournamentWithoutAFileKeepsItsCopyInTheFolder)
{
    QString changed;
    {
        TTurnir t(&Dialogs);
        TRecoveryFile recovery(t, Dir.path());
        // An empty name means a tournament without a file; its copy is kept in the folder as
        // "Новый турнир.recovery".
        recovery.Open(QString());
        EXPECT_FALSE(recovery.Changed());
        Pair(t);
        changed = t.FileText();
        ASSERT_TRUE(CopyWritten(Path("Новый турнир.recovery"), changed));
    }
    Dialogs.Answers = {TAnswer::Yes};
    TTurnir t(&Dialogs);
    TRecoveryFile recovery(t, Dir.path());
    recovery.Open(QString());
    ASSERT_EQ(Dialogs.Questions.size(), 1);
    EXPECT_TRUE(Dialogs.Questions[0].Text.startsWith("Найдена несохраненная копия турнира от "));
    EXPECT_EQ(t.FileText(), changed);
    EXPECT_TRUE(recovery.Changed());
    // Even after a restore, the tournament has no file of its own until it is saved.
    EXPECT_TRUE(recovery.TurnirFile().isEmpty());

    // Saved, the tournament's copy goes; "Новый турнир" starts again without a file.
    ASSERT_TRUE(t.SaveTurnir(Path("n.sav")));
    // Saving under a real name removes the folder copy.
    recovery.Saved(Path("n.sav"));
    EXPECT_FALSE(QFile::exists(Path("Новый турнир.recovery")));
    // After Detach, the recovery name goes back to the folder copy for a tournament without a
    // file, and nothing counts as changed.
    recovery.Detach();
    EXPECT_EQ(recovery.FileName(), Path("Новый турнир.recovery"));
    EXPECT_FALSE(recovery.Changed());
}

} // namespace
