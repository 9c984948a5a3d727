#include "support/cli.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(CliInfo, DescribesTheSampleTournament)
{
    const TCliRun run = RunCli({"info", RONDELLA_SOURCE_DIR "/examples/sample.sav"});
    EXPECT_EQ(run.Status, 0) << run.Err.toStdString();
    EXPECT_TRUE(run.Out.contains("Количество туров=7\n"));
    EXPECT_TRUE(run.Out.contains("Система очков: Московская\n"));
    EXPECT_TRUE(run.Out.contains("Участники: 12\n"));
    EXPECT_TRUE(run.Err.isEmpty()) << run.Err.toStdString();
}

TEST(CliInfo, DamagedFileAndWrongUsage)
{
    QTemporaryDir dir;
    const TCliRun missing = RunCli({"info", dir.filePath("none.sav")});
    EXPECT_EQ(missing.Status, 2);
    EXPECT_TRUE(missing.Err.contains("Не удалось загрузить данные из файла"));
    EXPECT_EQ(RunCli({"info"}).Status, 1);
    EXPECT_EQ(RunCli({"frobnicate"}).Status, 1);
    const TCliRun version = RunCli({"--version"});
    EXPECT_EQ(version.Status, 0);
    EXPECT_EQ(version.Out, "rondella-cli 1.29\n");
    const TCliRun help = RunCli({"info", "--help"});
    EXPECT_EQ(help.Status, 0);
    EXPECT_TRUE(help.Out.contains("usage"));
}
