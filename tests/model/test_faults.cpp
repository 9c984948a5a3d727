// Saving the tournament file while the disk refuses the write.
#include "model/textfile.h"
#include "support/recordingdialogs.h"
#include "support/tournamentbuilder.h"
#include "support/writefaults.h"
#include "tournament/tournamentdocument.h"
#include "tournament/turnir.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <gtest/gtest.h>

class TournamentSaveFaults : public ::testing::TestWithParam<TWriteFault>
{
protected:
    QTemporaryDir Dir;
    TRecordingDialogs Dialogs;
    TTurnir Turnir{&Dialogs};
    TTournamentBuilder Builder{Turnir};
};

TEST_P(TournamentSaveFaults, KeepTheOldFileAndSaySo)
{
    const QString target = Dir.filePath("turnir.sav");
    Builder.AddPlayer("Иванов");
    if (GetParam() == TWriteFault::TargetIsDirectory) {
        ASSERT_TRUE(QDir(Dir.path()).mkpath("turnir.sav/inside"));
    } else {
        ASSERT_TRUE(Turnir.SaveTurnir(target));
    }
    const auto before = FolderContents(Dir.path());
    Builder.AddPlayer("Петров");
    Turnir.TurnirName.Value = "Новое название";

    const TChildRun run = RunWithFault(GetParam(), Dir.path(), [&] {
        const TSaveOutcome saved = TTournamentDocument(Turnir, Dir.path()).Save(target);
        return QStringList{saved.Kind == TSaveKind::Saved ? "saved" : "not saved", saved.Message};
    });
    if (!run.SkipReason.isEmpty())
        GTEST_SKIP() << run.SkipReason.toStdString();

    EXPECT_EQ(run.Lines,
              QStringList({"not saved", "Не удалось сохранить данные о турнире в файл \r\n" + target}));
    EXPECT_EQ(FolderContents(Dir.path()), before); // the old file as it was, no temporary file left
}

INSTANTIATE_TEST_SUITE_P(, TournamentSaveFaults,
                         ::testing::Values(TWriteFault::ReadOnlyFolder, TWriteFault::FullDisk,
                                           TWriteFault::TargetIsDirectory),
                         [](const auto& info) { return FaultName(info.param).toStdString(); });

namespace {

int FailingSync(int)
{
    errno = EIO;
    return -1;
}

} // namespace

// The disk refuses to take the written data (fdatasync fails): the save fails and the old
// file stays.
TEST(SaveToDisk, AFailedFlushToTheDiskFailsTheSave)
{
    QTemporaryDir dir;
    TRecordingDialogs dialogs;
    TTurnir t(&dialogs);
    TTournamentBuilder(t).AddPlayer("Иванов");
    const QString name = dir.filePath("t.sav");
    ASSERT_TRUE(t.SaveTurnir(name));
    const QStringList before = FolderContents(dir.path());
    TTournamentBuilder(t).AddPlayer("Петров");
    int (*const sync)(int) = DataSync;
    DataSync = FailingSync;
    const bool saved = t.SaveTurnir(name);
    DataSync = sync;
    EXPECT_FALSE(saved);
    EXPECT_EQ(FolderContents(dir.path()), before);
}

// What cut-off saves left beside the target goes with the next save; a young one may be another
// program's save at work and stays, and so do names that only look alike.
TEST(SaveToDisk, LeftoversOfCutOffSavesGo)
{
    QTemporaryDir dir;
    const QString name = dir.filePath("t.sav");
    const QDateTime old = QDateTime::currentDateTime().addSecs(-2 * SaveLeftoverAge);
    const auto make = [&](const QString& file, bool aged) {
        QFile f(dir.filePath(file));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Values]");
        f.flush();
        if (aged) {
            ASSERT_TRUE(f.setFileTime(old, QFileDevice::FileModificationTime));
        }
    };
    make("t.sav.Ab3xYz", true);
    make("t.sav.tmp~", true);
    make("t.sav.Qw9rTy", false);
    make("t.sav.backup", true);
    make("t.sav.tmp", true);
    make("u.sav.Ab3xYz", true);
    ASSERT_TRUE(WriteTextFile(name, "[Values]\r\n"));
    QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    EXPECT_EQ(left, QStringList({"t.sav", "t.sav.Qw9rTy", "t.sav.backup", "t.sav.tmp", "u.sav.Ab3xYz"}));
}
