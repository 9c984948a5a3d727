/*
 * Runs rondella-cli info on the example sample.sav and on broken input, and checks what it prints
 * and its exit status. Success is 0, wrong usage is 1, and a missing or unloadable file is 2. On
 * the sample, the output is name=value lines for the header, followed by counts of participants,
 * pair rules, pairs per round and standings per round.
 */
#include "support/cli.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(CliInfo, DescribesTheSampleTournament)
{
    const TCliRun run = RunCli({"info", RONDELLA_SOURCE_DIR "/examples/sample.sav"});
    EXPECT_EQ(run.Status, 0) << run.Err.toStdString();
    EXPECT_TRUE(run.Out.startsWith("Количество туров=7\nТекущий тур=4\n"));
    EXPECT_TRUE(run.Out.contains("\nНазвание турнира=Кубок города по ронделле\n"));
    // Pairs are counted for each played round. Standings are listed from round 0 up to round 3,
    // with 12 lines each, one per participant.
    EXPECT_TRUE(run.Out.contains("\nВыбранная система очков=5\n"
                                 "Система очков: Московская\n"
                                 "Участники: 12\n"
                                 "Запрещенные пары: 1\n"
                                 "Принудительные пары: 1\n"
                                 "Пары тура 1: 6\n"
                                 "Пары тура 2: 7\n"
                                 "Пары тура 3: 6\n"
                                 "Положение после тура 0: 12\n"))
        << run.Out.toStdString();
    EXPECT_TRUE(run.Out.endsWith("Положение после тура 3: 12\n"));
    EXPECT_TRUE(run.Err.isEmpty()) << run.Err.toStdString();
}

TEST(CliInfo, DamagedFileAndWrongUsage)
{
    QTemporaryDir dir;
    QFile damaged(dir.filePath("damaged.sav"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("[Values]\r\n[\x01\x02\xFF\r\n"); // a heading cut before its bracket
    damaged.close();
    // A path with no file behind it gets an English message naming the path. A file that exists
    // but cannot be parsed gets the program's own load message instead. Both end with status 2.
    const TCliRun none = RunCli({"info", dir.filePath("none.sav")});
    EXPECT_EQ(none.Status, 2);
    EXPECT_TRUE(none.Err.contains("no tournament file " + dir.filePath("none.sav")))
        << none.Err.toStdString();
    const TCliRun run = RunCli({"info", damaged.fileName()});
    EXPECT_EQ(run.Status, 2);
    EXPECT_TRUE(run.Err.contains("Не удалось загрузить данные из файла " + damaged.fileName()))
        << run.Err.toStdString();
    // A command without its file, or an unknown command, is a usage error with status 1.
    EXPECT_EQ(RunCli({"info"}).Status, 1);
    EXPECT_EQ(RunCli({"frobnicate"}).Status, 1);
    const TCliRun version = RunCli({"--version"});
    EXPECT_EQ(version.Status, 0);
    EXPECT_EQ(version.Out, "rondella-cli 1.29\n");
    // --help after a command prints its usage and exits with 0.
    const TCliRun help = RunCli({"info", "--help"});
    EXPECT_EQ(help.Status, 0);
    EXPECT_TRUE(help.Out.contains("usage"));
}
