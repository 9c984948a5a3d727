/*
 * Runs the export-catalog command of rondella-cli on a saved, finished four-player tournament and
 * a catalog file. SetUp saves the cup and computes the new ratings in-process, so the expected
 * catalog is built without relying on the command's output. Written parses the catalog back
 * through TBrik::ReadString. The tests cover merging into an existing catalog, creating a missing
 * one, and refusing wrong usage or an unfinished tournament.
 */
#include "cli/fourplayercup.h"
#include "model/textfile.h"
#include "support/cli.h"

#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>

namespace {

// A finished two-round tournament of four players, saved; and the new ratings it gives.
class ExportCatalogCommand : public ::testing::Test
{
protected:
    void SetUp() override
    {
        File = Dir.filePath("cup.sav");
        ASSERT_TRUE(SaveFourPlayerCup(T, File));
        // NewRating is only filled in by CalculateNewIK, so the map is read after that call; it is
        // keyed by each player's FIO.
        T.ShowTab(2);
        T.Turnir.StandingsOps().CalculateNewIK();
        for (const TBrik* player : TRecords<TBrik>(T.Turnir.Players()))
            NewRating[player->FIO] = player->NewRating;
    }

    void WriteCatalog(const QString& text) { ASSERT_TRUE(WriteTextFile(Catalog(), text)); }
    QString Catalog() const { return Dir.filePath("players.txt"); }
    // The catalog as written: names and ratings, line by line.
    std::vector<std::pair<QString, double>> Written() const
    {
        QString text;
        EXPECT_TRUE(ReadTextFile(Catalog(), text));
        std::vector<std::pair<QString, double>> entries;
        // Splitting on CRLF and dropping empty parts means the trailing line break adds no empty
        // entry. The rating field of each written entry holds the exported new rating.
        for (const QString& line : text.split("\r\n", Qt::SkipEmptyParts)) {
            TBrik entry;
            entry.ReadString(line);
            entries.emplace_back(entry.FIO, entry.Rating);
        }
        return entries;
    }

    TLocaleGuard Locale{QLocale::English};
    TStandingsTournament T{2};
    QTemporaryDir Dir;
    QString File;
    std::map<QString, double> NewRating;
};

} // namespace

TEST_F(ExportCatalogCommand, UpdatesByNameAddsTheRestAndOrdersByTheNewRating)
{
    // Борисов plays in the cup, so his entry is updated. Зайцев does not, so his entry is kept at
    // 1650. The other three players are added, which gives "1 updated, 3 added".
    WriteCatalog("{Борисов\t1\t1555\t0\t0\tRUS\t0}\r\n{Зайцев\t2\t1650\t0\t1\tLAT\t0}\r\n");
    const TCliRun run = RunCli({"export-catalog", File, Catalog()});
    ASSERT_EQ(run.Status, 0) << qPrintable(run.Err);
    EXPECT_TRUE(run.Out.contains("Каталог игроков успешно обновлен"));
    EXPECT_TRUE(run.Out.contains("обновлено игроков - 1 , добавлено игроков - 3"));

    // The expected catalog is Зайцев plus every player at their new rating, sorted highest first
    // like the command's output. The 0.01 tolerance allows for how the ratings are formatted in
    // the file.
    std::vector<std::pair<QString, double>> expected = {{"Зайцев", 1650}};
    for (const auto& [fio, rating] : NewRating)
        expected.emplace_back(fio, rating);
    std::sort(expected.begin(), expected.end(),
              [](const auto& x, const auto& y) { return x.second > y.second; });
    const auto written = Written();
    ASSERT_EQ(written.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(written[i].first, expected[i].first) << i;
        EXPECT_NEAR(written[i].second, expected[i].second, 0.01) << qPrintable(written[i].first);
    }
    // Ratings really moved: the winner of both games gained.
    EXPECT_GT(NewRating["Антонов"], 1500);
}

TEST_F(ExportCatalogCommand, AMissingCatalogIsMadeWithEveryone)
{
    const TCliRun run = RunCli({"export-catalog", File, Catalog()});
    ASSERT_EQ(run.Status, 0) << qPrintable(run.Err);
    EXPECT_TRUE(run.Out.contains("обновлено игроков - 0 , добавлено игроков - 4"));
    EXPECT_EQ(Written().size(), 4u);
}

TEST_F(ExportCatalogCommand, RefusesWrongUsageAndUnfinishedTournaments)
{
    // Fewer than two arguments is wrong usage (status 1) and help exits with 0. A tournament file
    // that does not exist gives status 2 and must not create the catalog.
    EXPECT_EQ(RunCli({"export-catalog", File}).Status, 1);
    EXPECT_EQ(RunCli({"export-catalog"}).Status, 1);
    EXPECT_EQ(RunCli({"export-catalog", "--help"}).Status, 0);
    EXPECT_EQ(RunCli({"export-catalog", Dir.filePath("missing.sav"), Catalog()}).Status, 2);
    EXPECT_FALSE(QFile::exists(Catalog()));

    // This tournament has started but no round has been played, so it has no final standings to
    // export; the command fails with status 2 and writes no catalog.
    TStandingsTournament running{3};
    running.Add("Антонов");
    running.Add("Борисов");
    running.Start();
    const QString unfinished = Dir.filePath("running.sav");
    ASSERT_TRUE(running.Turnir.SaveTurnir(unfinished));
    const TCliRun run = RunCli({"export-catalog", unfinished, Catalog()});
    EXPECT_EQ(run.Status, 2);
    EXPECT_TRUE(run.Err.contains("no final standings"));
    EXPECT_FALSE(QFile::exists(Catalog()));
}
