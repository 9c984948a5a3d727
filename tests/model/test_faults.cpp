// Saving the tournament file while the disk refuses the write.
#include "tournament/turnir.h"
#include "support/recordingdialogs.h"
#include "support/tournamentbuilder.h"
#include "support/writefaults.h"

#include <QDir>
#include <QTemporaryDir>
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
        const bool saved = Turnir.SaveTurnir(target);
        return QStringList{saved ? "saved" : "not saved"} + Dialogs.MessageTexts();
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
