// The tournament's file through its document: the recovery copy (every kind of change reaches it
// within its delay, a save or a given-up change removes it, opening offers it back), the lock
// and the outcomes of opening and saving.
#include "model/textfile.h"
#include "support/foreignlock.h"
#include "support/locale.h"
#include "support/recordingdialogs.h"
#include "support/tournamentbuilder.h"
#include "tournament/backups.h"
#include "tournament/roundlifecycle.h"
#include "tournament/tournamentdocument.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest/QtTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The stage helpers build on one another (Entered, then Started, Paired, Played, Closed), so each
// Before brings a tournament to one stage.
void Entered(TTurnir& t)
{
    TTournamentBuilder b(t);
    for (const char* name : {"Антонов", "Борисов", "Васильев", "Григорьев"})
        b.AddPlayer(name);
    t.PlayersOK();
}

void Started(TTurnir& t)
{
    Entered(t);
    // ASSERT in these void helpers returns only from the helper; the calling test goes on.
    ASSERT_TRUE(TRoundLifecycle(t).StartTurnir());
}

void Paired(TTurnir& t)
{
    Started(t);
    ASSERT_TRUE(TRoundLifecycle(t).MakePairs());
}

void Played(TTurnir& t)
{
    Paired(t);
    // A fixed seed, so Played always gives the same results.
    std::mt19937 random(1);
    TRoundLifecycle(t).TestScores(TTestMode::FirstWins, random);
}

void Closed(TTurnir& t)
{
    Played(t);
    ASSERT_TRUE(TRoundLifecycle(t).CloseTour());
}

// The first pair's result as the pairs view enters it.
void EnterResult(TTurnir& t)
{
    // Sets result index 2 on the first listed pair, then refreshes the items as the pairs view
    // does after an entry.
    t.Pairs().RowAs<TPair>(0)->SetScore(2);
    t.Pairs().RefreshItems();
}

// One kind of change: Before brings the tournament to a stage, and Change makes a single edit that
// the saved file must reflect.
struct TChangeCase
{
    const char* Name;
    std::function<void(TTurnir&)> Before;
    std::function<void(TTurnir&)> Change;
};

class DocumentTest : public ::testing::Test
{
protected:
    QString Path(const QString& name) const { return Dir.filePath(name); }
    static QString FileText(const QString& fileName)
    {
        QString text;
        // A file that cannot be read gives an empty string, so a missing copy never equals a
        // non-empty expected text.
        return ReadTextFile(fileName, text) ? text : QString();
    }
    // Waits for the timer to write the copy: the change must reach it by itself.
    static bool CopyWritten(const QString& fileName, const QString& text)
    {
        // qWaitFor keeps processing events while it polls, so the document's timer can fire; it
        // gives up after ten copy delays.
        return QTest::qWaitFor([&] { return FileText(fileName) == text; }, 10 * TRecoveryFile::Delay);
    }
    // The tournament of before, saved as "t.sav" and opened, as the director has it.
    void SaveAndOpen(TTurnir& t, TTournamentDocument& document)
    {
        // Saving first and then opening makes t.sav the document's file, with nothing counted as
        // changed.
        ASSERT_TRUE(t.SaveTurnir(Path("t.sav")));
        ASSERT_EQ(document.Open(Path("t.sav")).Kind, TOpenKind::Opened);
        ASSERT_FALSE(document.IsModified());
    }

    // The Russian locale makes the messages and the date format match the expected Russian
    // strings.
    TLocaleGuard Locale{QLocale::Russian};
    QTemporaryDir Dir;
    // Records every question and message; the tests expect it to stay empty because the document
    // returns its outcomes instead of showing them.
    TRecordingDialogs Dialogs;
};

TEST_F(DocumentTest, EveryKindOfChangeReachesTheCopyAndCountsAsChanged)
{
    const std::vector<TChangeCase> cases = {
        {"result", Paired, EnterResult},
        {"pairs made", Started, [](TTurnir& t) { TRoundLifecycle(t).MakePairs(); }},
        {"round closed", Played, [](TTurnir& t) { TRoundLifecycle(t).CloseTour(); }},
        {"round cancelled", Closed, [](TTurnir& t) { TRoundLifecycle(t).DelLastTour(); }},
        {"participant added", [](TTurnir&) {},
         [](TTurnir& t) {
             TTournamentBuilder(t).AddPlayer("Дмитриев");
             t.PlayersOK();
         }},
        {"participant removed", Entered, [](TTurnir& t) { t.Players().RemoveData(t.Players().Item(0)); }},
        {"forbidden pair", Started,
         [](TTurnir& t) {
             auto pair = std::make_unique<TPair>(&t);
             pair->Tour = 1;
             pair->SetFirstPlayer(1);
             pair->SetSecondPlayer(2);
             t.WMAddProhibitPair(std::move(pair));
         }},
        {"header", Started,
         [](TTurnir& t) {
             t.Setup.Place = "Вологда";
             t.TurnirNameOK();
         }},
        {"type", Started,
         [](TTurnir& t) {
             t.Setup.PairSystem = 2;
             t.TypeOK();
         }},
        {"scoring", Started, [](TTurnir& t) { t.Perform(Msg::WMGetScore, 5); }},
    };
    // Each case gets a fresh tournament and document over the same folder, so the copy from one
    // case is removed before the next begins.
    for (const TChangeCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TTurnir t(&Dialogs);
        TTournamentDocument document(t, Dir.path());
        c.Before(t);
        SaveAndOpen(t, document);
        const QString saved = t.FileText();
        c.Change(t);
        const QString changed = t.FileText();
        // Guards the case itself: a change the file text does not show could not be expected to
        // reach the copy.
        ASSERT_NE(changed, saved) << "the case changes nothing the file holds";
        EXPECT_TRUE(document.IsModified());
        EXPECT_TRUE(CopyWritten(Path("t.sav.recovery"), changed));
        // Only the recovery copy is written; the tournament file keeps the text it had at the
        // save.
        EXPECT_EQ(FileText(Path("t.sav")), saved) << "the tournament file stays as it was saved";
        EXPECT_FALSE(QFile::exists(Path("t.sav.recovery.tmp")));
        // Removed so that the next case's CopyWritten cannot pass on this case's copy.
        QFile::remove(Path("t.sav.recovery"));
    }
}

TEST_F(DocumentTest, ASaveOrAGivenUpChangeRemovesTheCopy)
{
    TTurnir t(&Dialogs);
    TTournamentDocument document(t, Dir.path());
    Paired(t);
    SaveAndOpen(t, document);
    EnterResult(t);
    ASSERT_TRUE(CopyWritten(Path("t.sav.recovery"), t.FileText()));

    // Saved under another name: the copy goes, nothing counts as changed, and the next change
    // is copied beside the new file.
    ASSERT_EQ(document.Save(Path("u.sav")).Kind, TSaveKind::Saved);
    EXPECT_FALSE(QFile::exists(Path("t.sav.recovery")));
    EXPECT_FALSE(document.IsModified());
    // The second pair's result changes after the save, so a copy named after u.sav must appear.
    t.Pairs().RowAs<TPair>(1)->SetScore(0);
    t.Pairs().RefreshItems();
    ASSERT_TRUE(CopyWritten(Path("u.sav.recovery"), t.FileText()));

    // Discard removes u.sav's copy and clears the changed state.
    document.Discard();
    EXPECT_FALSE(QFile::exists(Path("u.sav.recovery")));
    EXPECT_FALSE(document.IsModified());

    // A change taken back leaves nothing to recover.
    const QString given = t.FileText();
    t.Pairs().RowAs<TPair>(1)->SetScore(1);
    t.Pairs().RefreshItems();
    ASSERT_TRUE(CopyWritten(Path("u.sav.recovery"), t.FileText()));
    t.Pairs().RowAs<TPair>(1)->SetScore(0);
    t.Pairs().RefreshItems();
    ASSERT_EQ(t.FileText(), given);
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return !QFile::exists(Path("u.sav.recovery")); }, 10 * TRecoveryFile::Delay));
    EXPECT_FALSE(document.IsModified());
}

TEST_F(DocumentTest, OpeningOffersANewerCopyAndRestoresOrDeletesIt)
{
    QString saved, changed;
    {
        TTurnir t(&Dialogs);
        TTournamentDocument document(t, Dir.path());
        Paired(t);
        SaveAndOpen(t, document);
        saved = t.FileText();
        std::mt19937 random(3);
        TRoundLifecycle(t).TestScores(TTestMode::Random, random);
        changed = t.FileText();
        ASSERT_TRUE(CopyWritten(Path("t.sav.recovery"), changed));
    } // gone without a save, as in a crash
    // The question quotes the copy's modification time in the locale's short format, so the
    // expected text is built from the same file time.
    const QDateTime time = QFileInfo(Path("t.sav.recovery")).lastModified();
    const QString question = "Найдена несохраненная копия турнира от " +
                             QLocale().toString(time, QLocale::ShortFormat) + ". Восстановить?";

    {
        TTurnir t(&Dialogs);
        TTournamentDocument document(t, Dir.path());
        const TOpenOutcome offer = document.Open(Path("t.sav"));
        EXPECT_EQ(offer.Kind, TOpenKind::CopyFound);
        EXPECT_EQ(offer.Message, question);
        // Restore loads the copy's text and keeps the copy, since the restored tournament is not
        // saved yet.
        EXPECT_EQ(document.Open(Path("t.sav"), {.Copy = TOpenChoices::TCopy::Restore}).Kind,
                  TOpenKind::Opened);
        EXPECT_EQ(t.FileText(), changed);
        EXPECT_EQ(document.FileName(), Path("t.sav"));
        EXPECT_TRUE(document.IsModified()) << "a restored copy is not saved yet";
        EXPECT_TRUE(QFile::exists(Path("t.sav.recovery")));
    }
    {
        // A command of the tool neither offers nor touches the copy.
        TTurnir t(&Dialogs);
        TTournamentDocument document(t, Dir.path());
        EXPECT_EQ(document.Open(Path("t.sav"), {.Copy = TOpenChoices::TCopy::Leave}).Kind, TOpenKind::Opened);
        EXPECT_EQ(t.FileText(), saved);
        EXPECT_TRUE(QFile::exists(Path("t.sav.recovery")));
    }
    {
        TTurnir t(&Dialogs);
        TTournamentDocument document(t, Dir.path());
        // Discard opens the saved file and deletes the copy.
        EXPECT_EQ(document.Open(Path("t.sav"), {.Copy = TOpenChoices::TCopy::Discard}).Kind,
                  TOpenKind::Opened);
        EXPECT_EQ(t.FileText(), saved);
        EXPECT_FALSE(document.IsModified());
        EXPECT_FALSE(QFile::exists(Path("t.sav.recovery")));
    }
    {
        // A copy older than its file is not offered, nor touched.
        ASSERT_TRUE(WriteTextFile(Path("t.sav.recovery"), changed));
        QFile copy(Path("t.sav.recovery"));
        ASSERT_TRUE(copy.open(QIODevice::ReadWrite));
        // The copy is dated 60 seconds before t.sav, which makes it older than its file.
        ASSERT_TRUE(copy.setFileTime(QFileInfo(Path("t.sav")).lastModified().addSecs(-60),
                                     QFileDevice::FileModificationTime));
        copy.close();
        TTurnir t(&Dialogs);
        TTournamentDocument document(t, Dir.path());
        EXPECT_EQ(document.Open(Path("t.sav")).Kind, TOpenKind::Opened);
        EXPECT_EQ(t.FileText(), saved);
        EXPECT_TRUE(QFile::exists(Path("t.sav.recovery")));
    }
    EXPECT_TRUE(Dialogs.Questions.isEmpty() && Dialogs.Messages.isEmpty()) << "the document asks nothing";
}

TEST_F(DocumentTest, ATournamentWithoutAFileKeepsItsCopyInTheFolder)
{
    QString changed;
    {
        TTurnir t(&Dialogs);
        TTournamentDocument document(t, Dir.path());
        // An empty name opens a tournament with no file; its copy is named "Новый турнир.recovery"
        // in the folder given to the document.
        EXPECT_EQ(document.Open(QString()).Kind, TOpenKind::Opened);
        EXPECT_FALSE(document.IsModified());
        Paired(t);
        changed = t.FileText();
        ASSERT_TRUE(CopyWritten(Path("Новый турнир.recovery"), changed));
    }
    TTurnir t(&Dialogs);
    TTournamentDocument document(t, Dir.path());
    const TOpenOutcome offer = document.Open(QString());
    EXPECT_EQ(offer.Kind, TOpenKind::CopyFound);
    EXPECT_TRUE(offer.Message.startsWith("Найдена несохраненная копия турнира от "));
    EXPECT_EQ(document.Open(QString(), {.Copy = TOpenChoices::TCopy::Restore}).Kind, TOpenKind::Opened);
    EXPECT_EQ(t.FileText(), changed);
    EXPECT_TRUE(document.IsModified());
    // A restored copy of an unnamed tournament stays without a file name until it is saved.
    EXPECT_TRUE(document.FileName().isEmpty());

    // Saved, the tournament's copy goes; "Новый турнир" starts again without a file.
    ASSERT_EQ(document.Save(Path("n.sav")).Kind, TSaveKind::Saved);
    EXPECT_FALSE(QFile::exists(Path("Новый турнир.recovery")));
    // New points the recovery back at the unnamed copy in the same folder.
    document.New();
    EXPECT_EQ(document.Recovery().FileName(), Path("Новый турнир.recovery"));
    EXPECT_FALSE(document.IsModified());
}

// A second document is told the file is held. Read-only, it neither offers, writes nor deletes
// the holder's recovery copy, and it cannot save over the file; saved elsewhere, it holds that.
TEST_F(DocumentTest, AFileHeldElsewhereOpensReadOnlyAndLeavesTheHoldersCopyAlone)
{
    TTurnir first(&Dialogs), second(&Dialogs);
    Paired(first);
    // Both documents use the same folder, so the reader sees the lock and the copy that belong to
    // the holder.
    TTournamentDocument holder(first, Dir.path()), reader(second, Dir.path());
    SaveAndOpen(first, holder);
    EnterResult(first);
    ASSERT_TRUE(CopyWritten(Path("t.sav.recovery"), first.FileText()));
    const QString copy = FileText(Path("t.sav.recovery"));

    const TOpenOutcome held = reader.Open(Path("t.sav"));
    EXPECT_EQ(held.Kind, TOpenKind::Held);
    EXPECT_TRUE(
        held.Message.startsWith("Турнир уже открыт в другом окне программы\r\nЕго держит программа "));
    // The holder runs in this same process, so the message names this process's id.
    EXPECT_TRUE(held.Message.contains(QString("(процесс %1)").arg(QCoreApplication::applicationPid())));
    EXPECT_TRUE(
        held.Message.endsWith("Файл блокировки: " + Path("t.sav.lock") + "\r\nОткрыть только для чтения?"));
    EXPECT_FALSE(held.Breakable) << "a lock of this computer goes with its program";
    // A Held outcome loads nothing; the reader's tournament stays empty until it opens read-only.
    EXPECT_EQ(second.Players().Count(), 0);
    EXPECT_EQ(reader.Open(Path("t.sav"), {.ReadOnly = true}).Kind, TOpenKind::Opened)
        << "the holder's copy is not offered";
    EXPECT_TRUE(reader.IsReadOnly());
    EXPECT_EQ(second.Players().Count(), 4);
    second.Pairs().RowAs<TPair>(0)->SetScore(1);
    second.Pairs().RefreshItems();
    // Three copy delays are enough for a copy write, so an unchanged copy after them shows the
    // reader wrote none.
    QTest::qWait(3 * TRecoveryFile::Delay);
    reader.Discard();
    EXPECT_EQ(FileText(Path("t.sav.recovery")), copy);

    // The read-only document cannot save over the held file; the message ends with the lock file
    // and the target file.
    const TSaveOutcome refused = reader.Save(Path("t.sav"));
    EXPECT_EQ(refused.Kind, TSaveKind::Held);
    EXPECT_TRUE(refused.Message.startsWith("Турнир уже открыт в другом окне программы\r\nЕго держит "));
    EXPECT_TRUE(refused.Message.endsWith(Path("t.sav.lock") + "\r\n" + Path("t.sav")));
    // Saving to another file succeeds and turns off read-only mode.
    EXPECT_EQ(reader.Save(Path("r.sav")).Kind, TSaveKind::Saved);
    EXPECT_FALSE(reader.IsReadOnly());
    // The holder's save removes its copy.
    EXPECT_EQ(holder.Save(Path("t.sav")).Kind, TSaveKind::Saved);
    EXPECT_FALSE(QFile::exists(Path("t.sav.recovery")));
}

// What stands in the way of a save or an open comes back with its message; the old file and
// the tournament in memory stay as they were.
TEST_F(DocumentTest, OpeningAndSavingSayWhatStoodInTheWay)
{
    TTurnir t(&Dialogs);
    Entered(t);
    TTournamentDocument document(t, Dir.path());
    SaveAndOpen(t, document);
    {
        TTurnir other;
        Started(other);
        // Another tournament is written over t.sav behind the document's back.
        ASSERT_TRUE(other.SaveTurnir(Path("t.sav")));
    }
    const QString others = FileText(Path("t.sav"));
    const TSaveOutcome changed = document.Save(Path("t.sav"));
    EXPECT_EQ(changed.Kind, TSaveKind::ChangedOnDisk);
    EXPECT_EQ(changed.Message, "Файл изменен другой программой. Перезаписать?");
    EXPECT_EQ(FileText(Path("t.sav")), others);
    // The second argument confirms the overwrite, so the save replaces the other program's text.
    EXPECT_EQ(document.Save(Path("t.sav"), true).Kind, TSaveKind::Saved);
    EXPECT_NE(FileText(Path("t.sav")), others);

    // A directory with the target's name cannot be written as a file, so the save fails and the
    // document's file name stays t.sav.
    ASSERT_TRUE(QDir(Dir.path()).mkdir("taken.sav"));
    const TSaveOutcome failed = document.Save(Path("taken.sav"));
    EXPECT_EQ(failed.Kind, TSaveKind::Failed);
    EXPECT_EQ(failed.Message, "Не удалось сохранить данные о турнире в файл \r\n" + Path("taken.sav"));
    EXPECT_EQ(document.FileName(), Path("t.sav"));

    // A text file of players, not a tournament file: opening it is Unreadable, and the tournament
    // in memory and the file name stay as they were.
    ASSERT_TRUE(WriteTextFile(Path("players.txt"), "{Иванов\t1\t1500\t0\t0\tRUS\t0}\r\n"));
    const QString before = t.FileText();
    const TOpenOutcome unreadable = document.Open(Path("players.txt"));
    EXPECT_EQ(unreadable.Kind, TOpenKind::Unreadable);
    EXPECT_EQ(unreadable.Message, "Не удалось загрузить данные из файла\r\n" + Path("players.txt"));
    EXPECT_EQ(t.FileText(), before);
    EXPECT_EQ(document.FileName(), Path("t.sav"));

    // A file over the size limit is refused before it is read, and says why.
    const qint64 limit = MaxReadSize;
    MaxReadSize = QFileInfo(Path("t.sav")).size() - 1;
    const TOpenOutcome large = document.Open(Path("t.sav"));
    // The message is built under the lowered limit and the limit is restored before the checks.
    const QString message = TooLargeMessage(Path("t.sav"));
    MaxReadSize = limit;
    EXPECT_EQ(large.Kind, TOpenKind::Unreadable);
    EXPECT_EQ(large.Message, message);
    EXPECT_EQ(t.FileText(), before);

    // A valid header and a player followed by a line of control bytes: the file loads but counts
    // as damaged.
    ASSERT_TRUE(WriteTextFile(Path("bad.sav"),
                              "[Values]\r\nКоличество столов=6\r\n"
                              "[Список игроков]\r\n1={Иванов\t1\t1500}\r\n\x01\x02 мусор\r\n"));
    const TOpenOutcome damaged = document.Open(Path("bad.sav"));
    EXPECT_EQ(damaged.Kind, TOpenKind::Damaged);
    EXPECT_EQ(damaged.Message, "Не удалось загрузить данные из файла\r\n" + Path("bad.sav") +
                                   "\r\nстроки, которые не являются записями");
    // Unlike an unreadable file, a damaged one is still adopted as the document's file.
    EXPECT_EQ(document.FileName(), Path("bad.sav"));
    EXPECT_TRUE(Dialogs.Messages.isEmpty() && Dialogs.Questions.isEmpty()) << "the document shows nothing";
}

} // namespace

// A link to the file and the file are one tournament: one lock, whichever name opened it.
TEST_F(DocumentTest, ALinkAndItsFileShareOneLock)
{
    TTurnir t(&Dialogs), other(&Dialogs);
    Entered(t);
    ASSERT_TRUE(QDir(Dir.path()).mkdir("real"));
    ASSERT_TRUE(t.SaveTurnir(Path("real/t.sav")));
    ASSERT_TRUE(QFile::link(Path("real/t.sav"), Path("link.sav")));
    TTournamentDocument holder(t, Dir.path()), writer(other, Dir.path());
    // The holder opens the file by its real path, and the writer then tries the link to it.
    ASSERT_EQ(holder.Open(Path("real/t.sav")).Kind, TOpenKind::Opened);

    EXPECT_EQ(writer.Open(Path("link.sav")).Kind, TOpenKind::Held);
    // Read-only with ChangesWhenReadOnly set, the link opens; the save below is still refused as
    // Held.
    ASSERT_EQ(writer.Open(Path("link.sav"), {.ReadOnly = true, .ChangesWhenReadOnly = true}).Kind,
              TOpenKind::Opened);
    other.Setup.Name = "Через ссылку";
    EXPECT_EQ(writer.Save(Path("link.sav")).Kind, TSaveKind::Held);
    EXPECT_EQ(FileText(Path("real/t.sav")), t.FileText());
    // The lock is kept beside the real file only; nothing is created beside the link.
    EXPECT_FALSE(QFile::exists(Path("link.sav.lock")));

    // Saved through the link once the window has gone, the link stays a link.
    holder.New();
    EXPECT_EQ(writer.Save(Path("link.sav")).Kind, TSaveKind::Saved);
    EXPECT_TRUE(QFileInfo(Path("link.sav")).isSymLink());
    // The save writes through to the target, so the real file holds the writer's text and the link
    // stays a symbolic link.
    EXPECT_EQ(FileText(Path("real/t.sav")), other.FileText());
}

// A lock left by a program of another computer is never found stale: the director learns who
// holds it, and may break it; a lock of this computer's live program may not be broken.
TEST_F(DocumentTest, ALockOfAnotherComputerNamesItsHolderAndCanBeBroken)
{
    TTurnir t(&Dialogs);
    Entered(t);
    ASSERT_TRUE(t.SaveTurnir(Path("t.sav")));
    // The helper writes a lock for t.sav that names process 4242, a command and another computer.
    ASSERT_TRUE(WriteLockOfAnotherComputer(Path("t.sav"), 4242, "rondella-cli"));

    TTournamentDocument document(t, Dir.path());
    const TOpenOutcome held = document.Open(Path("t.sav"));
    EXPECT_EQ(held.Kind, TOpenKind::Held);
    // A lock from another computer is reported as breakable, and the message names its command,
    // computer and process.
    EXPECT_TRUE(held.Breakable);
    EXPECT_TRUE(
        held.Message.contains("Его держит команда rondella-cli на компьютере zal-notebook (процесс 4242)"))
        << held.Message.toStdString();
    EXPECT_TRUE(held.Message.contains("Файл блокировки: " + Path("t.sav.lock")));
    EXPECT_TRUE(
        held.Message.endsWith("Снять блокировку и открыть турнир? (Нет — открыть только для чтения)"));

    // BreakLock takes over that lock and opens the file writable.
    EXPECT_EQ(document.Open(Path("t.sav"), {.BreakLock = true}).Kind, TOpenKind::Opened);
    EXPECT_FALSE(document.IsReadOnly());
    TTurnir second(&Dialogs);
    TTournamentDocument other(second, Dir.path());
    // The lock is now held by a live document of this process, so BreakLock is not honoured and
    // the outcome is not breakable.
    const TOpenOutcome local = other.Open(Path("t.sav"), {.BreakLock = true});
    EXPECT_EQ(local.Kind, TOpenKind::Held) << "this computer's live lock is not broken";
    EXPECT_FALSE(local.Breakable);
}

// Every save after a round closed, a results file or the first one after opening keeps the file
// as it was in "<name>.backups"; the newest twenty stay, and any of them can be taken back. The
// document tells a closed round by itself.
TEST_F(DocumentTest, SavesKeepEarlierVersionsThatCanBeRestored)
{
    TTurnir t(&Dialogs);
    TTournamentDocument document(t, Dir.path());
    Paired(t);
    SaveAndOpen(t, document);
    const QString paired = FileText(Path("t.sav"));
    std::mt19937 random(5);
    // After this change, the first save since opening keeps the file as it was: the paired
    // version.
    t.Change("Результаты", [&] { TRoundLifecycle(t).TestScores(TTestMode::FirstWins, random); });
    ASSERT_EQ(document.Save(Path("t.sav")).Kind, TSaveKind::Saved);
    QList<TBackup> copies = TBackups::List(Path("t.sav"));
    ASSERT_EQ(copies.size(), 1) << "the first save after opening";
    EXPECT_EQ(FileText(copies[0].FileName), paired);
    EXPECT_EQ(copies[0].Round, 1);
    EXPECT_EQ(QFileInfo(copies[0].FileName).path(), Path("t.backups"));
    // The copy is kept in "t.backups" beside the file, and its name begins with the file's base
    // name.
    EXPECT_TRUE(QFileInfo(copies[0].FileName).fileName().startsWith("t 20"));

    t.Change("Название", [&] { t.Setup.Name = "Другое"; });
    ASSERT_EQ(document.Save(Path("t.sav")).Kind, TSaveKind::Saved);
    EXPECT_EQ(TBackups::List(Path("t.sav")).size(), 1) << "an ordinary save keeps nothing";

    const QString played = FileText(Path("t.sav"));
    document.Change("Закончить тур", [&] { return TRoundLifecycle(t).CloseTour(); });
    ASSERT_EQ(document.Save(Path("t.sav")).Kind, TSaveKind::Saved);
    copies = TBackups::List(Path("t.sav"));
    ASSERT_EQ(copies.size(), 2);
    // List returns the newest copy first, so copies[0] is the version saved just before the close.
    EXPECT_EQ(FileText(copies[0].FileName), played);

    // Back to the paired round: a step of the history, and the file is not touched until saved.
    const QString closed = FileText(Path("t.sav"));
    const int closedRound = t.CurrentTour();
    const int closedRecords = t.Standings().Count();
    // copies[1] is the oldest copy, the paired version kept at the first save.
    ASSERT_TRUE(document.RestoreBackup(copies[1]));
    EXPECT_EQ(t.FileText(), paired);
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(FileText(Path("t.sav")), closed);
    // Undo returns to the closed round, with its round number and record count, and redo applies
    // the restore again.
    document.History().undo();
    EXPECT_EQ(t.CurrentTour(), closedRound);
    EXPECT_EQ(t.Standings().Count(), closedRecords);
    document.History().redo();
    ASSERT_EQ(document.Save(Path("t.sav")).Kind, TSaveKind::Saved);
    copies = TBackups::List(Path("t.sav"));
    ASSERT_EQ(copies.size(), 3) << "the restore keeps the version it replaces";
    // The restore's save keeps the closed version it replaced, which becomes the newest of three.
    EXPECT_EQ(FileText(copies[0].FileName), closed);
}

TEST_F(DocumentTest, GoingOnWithADamagedFileKeepsItAtTheNextSave)
{
    TTurnir t(&Dialogs);
    TTournamentDocument document(t, Dir.path());
    ASSERT_TRUE(WriteTextFile(Path("bad.sav"),
                              "[Values]\r\nКоличество столов=6\r\n"
                              "[Список игроков]\r\n1={Иванов\t1\t1500}\r\n\x01\x02 мусор\r\n"));
    ASSERT_EQ(document.Open(Path("bad.sav")).Kind, TOpenKind::Damaged);
    // The first save after opening the damaged file keeps one version; the ordinary save that
    // follows keeps none.
    ASSERT_EQ(document.Save(Path("bad.sav")).Kind, TSaveKind::Saved);
    ASSERT_EQ(TBackups::List(Path("bad.sav")).size(), 1) << "the first save after opening";
    t.Change("Название", [&] { t.Setup.Name = "Другое"; });
    ASSERT_EQ(document.Save(Path("bad.sav")).Kind, TSaveKind::Saved);
    ASSERT_EQ(TBackups::List(Path("bad.sav")).size(), 1);

    // GoOnWithDamage clears the damage list, and the next save keeps another version, making two.
    document.GoOnWithDamage();
    EXPECT_TRUE(t.Damage().isEmpty());
    ASSERT_EQ(document.Save(Path("bad.sav")).Kind, TSaveKind::Saved);
    EXPECT_EQ(TBackups::List(Path("bad.sav")).size(), 2);
}

TEST_F(DocumentTest, OnlyTheNewestTwentyVersionsStay)
{
    TTurnir t(&Dialogs);
    Entered(t);
    // Starting a day back keeps every file time set below in the past.
    const QDateTime start = QDateTime::currentDateTime().addDays(-1);
    // Each pass saves a new name and dates the file i minutes after start, so each kept version
    // has its own time.
    for (int i = 0; i < TBackups::Kept + 5; ++i) {
        t.Setup.Name = QString("Версия %1").arg(i);
        ASSERT_TRUE(t.SaveTurnir(Path("t.sav")));
        QFile file(Path("t.sav"));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(start.addSecs(i * 60), QFileDevice::FileModificationTime));
        file.close();
        ASSERT_TRUE(TBackups::Keep(Path("t.sav")));
        // Keeping the same file twice succeeds and adds no second copy.
        ASSERT_TRUE(TBackups::Keep(Path("t.sav"))) << "a version kept already";
    }
    const QList<TBackup> copies = TBackups::List(Path("t.sav"));
    ASSERT_EQ(copies.size(), TBackups::Kept);
    // Kept + 5 versions were kept, and only the newest Kept remain: the newest is version 24 and
    // the oldest left is version 5, so versions 0 to 4 are gone.
    EXPECT_TRUE(FileText(copies.front().FileName).contains("Версия 24"));
    EXPECT_TRUE(FileText(copies.back().FileName).contains("Версия 5"));
    // The stored time is in whole seconds, so the expected value drops the start's milliseconds.
    EXPECT_EQ(copies.front().Time, start.addSecs(24 * 60).addMSecs(-start.time().msec()));
}

// A save cut off just before its rename leaves its whole new version beside the file: opening
// offers it as the recovery copy is offered, and a later save does not delete it unseen; a cut
// version is not offered.
TEST_F(DocumentTest, AWholeVersionLeftByACutOffSaveIsOffered)
{
    QString newer;
    {
        TTurnir t(&Dialogs);
        Paired(t);
        ASSERT_TRUE(t.SaveTurnir(Path("t.sav")));
        QFile file(Path("t.sav"));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // t.sav is dated five minutes back, so versions left after it can be newer than the file
        // and still lie in the past.
        ASSERT_TRUE(
            file.setFileTime(QDateTime::currentDateTime().addSecs(-300), QFileDevice::FileModificationTime));
        std::mt19937 random(2);
        // The results change only in memory; t.sav keeps the paired tournament.
        TRoundLifecycle(t).TestScores(TTestMode::FirstWins, random);
        newer = t.FileText();
    }
    // Writes a file beside t.sav and dates it the given number of seconds after t.sav's time.
    const auto leave = [&](const QString& name, const QString& text, int secondsAfter) {
        ASSERT_TRUE(WriteTextFile(Path(name), text));
        QFile file(Path(name));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(QFileInfo(Path("t.sav")).lastModified().addSecs(secondsAfter),
                                     QFileDevice::FileModificationTime));
    };
    leave("t.sav.Ab3xYz", newer, 30);
    // Half the text, dated later: a cut version that must not be offered.
    leave("t.sav.Cd4zWq", newer.left(newer.size() / 2), 60);

    TTurnir t(&Dialogs);
    TTournamentDocument document(t, Dir.path());
    const TOpenOutcome offer = document.Open(Path("t.sav"));
    EXPECT_EQ(offer.Kind, TOpenKind::CopyFound);
    ASSERT_EQ(document.Open(Path("t.sav"), {.Copy = TOpenChoices::TCopy::Restore}).Kind, TOpenKind::Opened);
    EXPECT_EQ(t.FileText(), newer);
    EXPECT_TRUE(document.IsModified());
    // Restoring removes the whole version it took, while the cut one stays on disk.
    EXPECT_FALSE(QFile::exists(Path("t.sav.Ab3xYz")));
    EXPECT_EQ(FileText(Path("t.sav.recovery")), newer) << "it lives on as the recovery copy";
    EXPECT_TRUE(QFile::exists(Path("t.sav.Cd4zWq")));

    // Older than a minute and newer than the file, it outlives the saves of the tool.
    leave("t.sav.Ef5aBc", newer, 30);
    RemoveSaveLeftovers(Path("t.sav"));
    EXPECT_TRUE(QFile::exists(Path("t.sav.Ef5aBc")));
}
