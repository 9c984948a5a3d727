// rondella-cli journal: every change a command made, a line each with its time.
#include "support/cli.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(CliJournal, ARoundPlayedByTheToolIsListedChangeByChange)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("cup.sav");
    const QString catalog = QDir(RONDELLA_SOURCE_DIR).filePath("examples/players.txt");
    // Builds a four-player, three-round tournament and plays round 1 with test results. Every
    // command runs from the temporary folder, and a failure stops the test with the command line.
    for (const QStringList& args :
         {QStringList{"new", file, "--catalog", catalog, "--players", "4", "--rounds", "3"},
          {"start", file},
          {"pair", file},
          {"results", file, "--test", "first"},
          {"close", file}}) {
        const TCliRun run = RunCli(args, dir.path());
        ASSERT_EQ(run.Status, 0) << args.join(' ').toStdString() << run.Err.toStdString();
    }
    const TCliRun journal = RunCli({"journal", file});
    EXPECT_EQ(journal.Status, 0);
    QStringList lines = journal.Out.split('\n', Qt::SkipEmptyParts);
    // Each journal line starts with a 19-character time, dd.MM.yyyy hh:mm:ss, followed by one
    // separator. The loop checks that the time parses and drops the first 20 characters, leaving
    // only the text of the change.
    for (QString& line : lines) {
        EXPECT_TRUE(QDateTime::fromString(line.left(19), "dd.MM.yyyy hh:mm:ss").isValid())
            << line.toStdString();
        line = line.mid(20);
    }
    // Seven entries are expected: four command entries, one result line for each of the two tables
    // that four players fill in round 1, and the closing of round 1.
    ASSERT_EQ(lines.size(), 7) << journal.Out.toStdString();
    EXPECT_EQ(lines.mid(0, 4), QStringList({"Новый турнир", "Начать турнир", "Создать пары, тур 1",
                                            "Тестовые результаты, тур 1"}));
    for (const QString& result : lines.mid(4, 2))
        EXPECT_TRUE(result.startsWith("Тур 1, стол ") && result.contains(" — → ")) << result.toStdString();
    EXPECT_EQ(lines[6], "Закончить тур 1");

    // Asking for the journal of a missing file is status 2.
    EXPECT_EQ(RunCli({"journal", dir.filePath("none.sav")}).Status, 2);
}

// The venue and the chief referee are given to new and changed by set, as the header frame does.
TEST(CliHeader, NewAndSetGiveTheVenueAndTheReferee)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("cup.sav");
    const QString catalog = QDir(RONDELLA_SOURCE_DIR).filePath("examples/players.txt");
    // The venue and referee given to new show up in info as consecutive lines, referee first.
    ASSERT_EQ(RunCli({"new", file, "--catalog", catalog, "--players", "4", "--place", "Вологда", "--referee",
                      "Петров П.П."})
                  .Status,
              0);
    const QString before = RunCli({"info", file}).Out;
    EXPECT_TRUE(before.contains("Главный судья=Петров П.П.\nМесто проведения=Вологда\n"))
        << before.toStdString();
    // set changes only the options it is given, so the referee set by new must survive.
    const TCliRun set = RunCli({"set", file, "--place", "Череповец", "--date", "2026-12-20"});
    ASSERT_EQ(set.Status, 0) << set.Err.toStdString();
    const QString info = RunCli({"info", file}).Out;
    EXPECT_TRUE(info.contains("Главный судья=Петров П.П.\nМесто проведения=Череповец\n"))
        << info.toStdString();
    // The date is written in the locale's short form; it is no longer today's.
    const auto date = [](const QString& text) {
        // Takes the text after "Дата турнира=" up to the end of that line.
        return text.section("Дата турнира=", 1).section('\n', 0, 0);
    };
    EXPECT_NE(date(info), date(before));
    EXPECT_TRUE(date(info).contains("20")) << info.toStdString();
    // The set command's change is the last journal entry.
    EXPECT_TRUE(RunCli({"journal", file}).Out.trimmed().endsWith(" Название турнира"));
    // set with nothing to change, or with a date it cannot read, is a usage error, status 1.
    EXPECT_EQ(RunCli({"set", file}).Status, 1) << "nothing to set";
    EXPECT_EQ(RunCli({"set", file, "--date", "вчера"}).Status, 1);
}

} // namespace
