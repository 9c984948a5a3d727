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
    for (QString& line : lines) {
        EXPECT_TRUE(QDateTime::fromString(line.left(19), "dd.MM.yyyy hh:mm:ss").isValid())
            << line.toStdString();
        line = line.mid(20);
    }
    ASSERT_EQ(lines.size(), 7) << journal.Out.toStdString();
    EXPECT_EQ(lines.mid(0, 4), QStringList({"Новый турнир", "Начать турнир", "Создать пары, тур 1",
                                            "Тестовые результаты, тур 1"}));
    for (const QString& result : lines.mid(4, 2))
        EXPECT_TRUE(result.startsWith("Тур 1, стол ") && result.contains(" — → ")) << result.toStdString();
    EXPECT_EQ(lines[6], "Закончить тур 1");

    EXPECT_EQ(RunCli({"journal", dir.filePath("none.sav")}).Status, 2);
}

} // namespace
