// The round commands of rondella-cli on a short tournament from the sample catalog.
#include "support/cli.h"
#include "support/locale.h"
#include "support/recordingdialogs.h"
#include "support/writefaults.h"
#include "tournament/roundlifecycle.h"
#include "tournament/turnir.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <gtest/gtest.h>
#include <sys/wait.h>

namespace {

// The literal joins onto the source-folder macro at compile time, giving the example catalog in
// the source tree.
const QString Catalog = QStringLiteral(RONDELLA_SOURCE_DIR "/examples/players.txt");

class RoundCommandsTest : public ::testing::Test
{
protected:
    TCliRun Run(const QStringList& args) { return RunCli(args, Dir.path()); }
    // A command that must succeed, with what it said on failure.
    TCliRun Ok(const QStringList& args)
    {
        const TCliRun run = Run(args);
        EXPECT_EQ(run.Status, 0) << args.join(' ').toStdString() << ": " << run.Err.toStdString();
        return run;
    }
    void New(const QStringList& more = {})
    {
        // Six players, three rounds, a fixed name and date, and the Московская points system.
        // Extra options from the caller are appended after these.
        Ok(QStringList{"new", File, "--catalog", Catalog, "--players", "6", "--rounds", "3", "--name",
                       "Кубок", "--date", "10.04.2018", "--system", "Московская"} +
           more);
    }

    // The file as a tournament, loaded.
    std::unique_ptr<TTurnir> Load()
    {
        // The tournament keeps a pointer to the fixture's Dialogs, which lives as long as the
        // test.
        auto turnir = std::make_unique<TTurnir>(&Dialogs);
        EXPECT_TRUE(turnir->LoadTurnir(File));
        return turnir;
    }
    // Counts the pair records whose Tour equals the round. It is used to see which rounds cancel
    // removed.
    int PairsOf(const TTurnir& turnir, int round)
    {
        int count = 0;
        for (const TPair* pair : TRecords<TPair>(turnir.Pairs()))
            count += pair->Tour == round ? 1 : 0;
        return count;
    }

    // Members are built in order, so the English locale is set before Dialogs, Dir and File are
    // made.
    TLocaleGuard Locale{QLocale::English};
    TRecordingDialogs Dialogs;
    QTemporaryDir Dir;
    QString File = Dir.filePath("cup.sav");
};

TEST_F(RoundCommandsTest, NewTakesTheHeaderAndTheParticipantsFromTheCatalog)
{
    // --tables and --rule are stored as TableCount and PairSystem.
    New({"--tables", "4", "--rule", "1"});
    const auto turnir = Load();
    EXPECT_EQ(turnir->Setup.Name, "Кубок");
    EXPECT_EQ(turnir->Setup.Date.date(), QDate(2018, 4, 10));
    EXPECT_EQ(turnir->Setup.TourCount, 3);
    EXPECT_EQ(turnir->Setup.TableCount, 4);
    EXPECT_EQ(turnir->Setup.PairSystem, 1);
    EXPECT_EQ(turnir->Score().SystemName(), "Московская");
    ASSERT_EQ(turnir->Players().Count(), 6);
    EXPECT_EQ(turnir->CurrentTour(), 0);

    EXPECT_EQ(Run({"new", File, "--catalog", Catalog}).Status, 2) << "an existing file stays";
    const QString other = Dir.filePath("other.sav");
    // --players also takes a comma list of catalog numbers instead of a count.
    EXPECT_EQ(Run({"new", other, "--catalog", Catalog, "--players", "2,5,7"}).Status, 0);
    // An unknown points system or an unreadable catalog is a data failure, status 2. A missing
    // catalog, a non-numeric round count, or a zero or negative player count is a usage error,
    // status 1.
    EXPECT_EQ(Run({"new", Dir.filePath("x.sav"), "--catalog", Catalog, "--system", "Шашки"}).Status, 2);
    EXPECT_EQ(Run({"new", Dir.filePath("y.sav"), "--catalog", Dir.filePath("none.txt")}).Status, 2);
    EXPECT_EQ(Run({"new", Dir.filePath("z.sav")}).Status, 1) << "no catalog";
    EXPECT_EQ(Run({"new", Dir.filePath("z.sav"), "--catalog", Catalog, "--rounds", "x"}).Status, 1);
    for (const char* none : {"0", "-3"})
        EXPECT_EQ(Run({"new", Dir.filePath("z.sav"), "--catalog", Catalog, "--players", none}).Status, 1)
            << none;
    // A catalog number repeated in the list is refused with status 2. The checks after it show
    // that no failed new left a file behind.
    EXPECT_EQ(Run({"new", Dir.filePath("x.sav"), "--catalog", Catalog, "--players", "2,5,2"}).Status, 2);
    EXPECT_FALSE(QFile::exists(Dir.filePath("x.sav")));
    EXPECT_FALSE(QFile::exists(Dir.filePath("z.sav")));
}

// The short tournament: start, pair, results, close, round by round; cancel the last round.
TEST_F(RoundCommandsTest, AShortTournamentRoundByRound)
{
    New();
    // Round commands need a started tournament, and start works only once.
    EXPECT_EQ(Run({"pair", File}).Status, 2) << "not started";
    Ok({"start", File});
    EXPECT_EQ(Run({"start", File}).Status, 2);

    const TCliRun paired = Ok({"pair", File, "--report"});
    EXPECT_TRUE(paired.Out.startsWith("Новый тур: 1")) << paired.Out.toStdString();
    EXPECT_EQ(Run({"pair", File}).Status, 2) << "paired already";
    EXPECT_EQ(Run({"close", File}).Status, 2) << "results missing";

    const TCliRun view = Ok({"pairs", File});
    // The pairs view uses CR LF line ends and tab-separated fields with a trailing tab. Six
    // players give three games.
    const QStringList lines = view.Out.split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 4); // the heading and three games
    EXPECT_EQ(lines[0], "Стол\tФИО\tОчки\tРезультат\tФИО\tОчки\tСтатус\t");
    EXPECT_TRUE(lines[1].startsWith("1\t"));

    Ok({"results", File, "--test", "first"});
    EXPECT_TRUE(Ok({"pairs", File}).Out.contains("\t4-0\t"));
    Ok({"close", File});
    EXPECT_EQ(Run({"close", File}).Status, 2) << "closed already";

    // Player 3 is marked absent, and players 1 and 2 are forced together for round 2. A second
    // forced pair for player 1 in that round is refused.
    Ok({"absent", File, "3"});
    Ok({"force", File, "1", "2", "--round", "2"});
    EXPECT_EQ(Run({"force", File, "1", "4", "--round", "2"}).Status, 2) << "player 1 has his forced pair";
    Ok({"pair", File});
    {
        const auto turnir = Load();
        int free = 0;
        bool forced = false;
        for (const TPair* pair : TRecords<TPair>(turnir->Pairs())) {
            if (pair->Tour != 2)
                continue;
            // free counts status-1 pairs whose first player is catalog number 3, the absent one.
            // forced looks for two players whose numbers sum to 3, which among distinct positive
            // numbers can only be 1 and 2.
            free += pair->Status == 1 && pair->First->CatalogNumber == 3 ? 1 : 0;
            forced |=
                pair->First && pair->Second && pair->First->CatalogNumber + pair->Second->CatalogNumber == 3;
        }
        EXPECT_EQ(free, 1);
        EXPECT_TRUE(forced);
    }
    Ok({"results", File, "--test", "random", "--seed", "4"});
    Ok({"close", File});
    // --off brings player 3 back, and round 3 forbids players 1 and 3 from meeting.
    Ok({"absent", File, "3", "--off"});
    Ok({"forbid", File, "1", "3", "--round", "3"});
    Ok({"pair", File});
    Ok({"results", File, "--test", "draws"});
    Ok({"close", File});

    const auto finished = Load();
    EXPECT_EQ(finished->CurrentTour(), 3);
    EXPECT_EQ(finished->Tabs().last(), "Final");
    const TCliRun standings = Ok({"standings", File});
    EXPECT_TRUE(standings.Out.startsWith("Место\t")) << standings.Out.toStdString();
    // Heading plus six players, each line ending in CR LF, gives 7.
    EXPECT_EQ(standings.Out.count("\r\n"), 7);

    // cancel takes away round 3's pairs and reopens round 2 as unfinished.
    Ok({"cancel", File});
    const auto cancelled = Load();
    EXPECT_EQ(cancelled->CurrentTour(), 2);
    EXPECT_EQ(PairsOf(*cancelled, 3), 0);
    EXPECT_EQ(PairsOf(*cancelled, 2), 4) << "two games, a bye and the absent player's free pair";
    EXPECT_EQ(cancelled->TourFinished.Value, 0);
    // Round 2 kept its results, so it can be closed again and round 3 paired anew. Round 4 is
    // beyond the three planned rounds.
    Ok({"close", File}); // round 2 again, with its results
    Ok({"pair", File});
    EXPECT_EQ(Run({"pairs", File, "--round", "4"}).Status, 2);
}

TEST_F(RoundCommandsTest, HtmlRewritesTheSiteAfterPairsAndAfterClosing)
{
    New();
    Ok({"start", File});
    // The folder name comes from the date 10.04.2018 and the name Кубок given by New.
    const QString site = Dir.filePath("report/20180410(Кубок)");
    const TCliRun paired = Ok({"pair", File, "--html"});
    EXPECT_EQ(paired.Out, QDir::toNativeSeparators(site) + "\n");
    QFile pairings(site + "/rnd01/pairings.html");
    ASSERT_TRUE(pairings.open(QIODevice::ReadOnly));
    const QByteArray page = pairings.readAll();
    // The round's pairs, and a browser on a venue screen reloads them every minute.
    EXPECT_TRUE(page.contains("<meta http-equiv=\"refresh\" content=\"60\">"));
    EXPECT_TRUE(page.contains("players/p"));
    Ok({"results", File, "--test", "first"});
    // The ranking page is deleted, so only close --html can bring it back.
    QFile::remove(site + "/rnd01/ranking.html");
    EXPECT_EQ(Ok({"close", File, "--html"}).Out, QDir::toNativeSeparators(site) + "\n");
    EXPECT_TRUE(QFile::exists(site + "/rnd01/ranking.html"));
    EXPECT_TRUE(QFile::exists(site + "/special/crosstable-swiss.html"));
    Ok({"pair", File});
    // An unknown option next to --html is still a usage error.
    EXPECT_EQ(Run({"pair", File, "--html", "--nothing"}).Status, 1);
}

TEST_F(RoundCommandsTest, NewRefusesACatalogNameThatCannotBeStored)
{
    // Each catalog line here is wrapped in braces. The test expects new to report two unread lines
    // and a name holding braces that it cannot add, then fail with status 2 without creating the
    // tournament file.
    const QString catalog = Dir.filePath("braces.txt");
    QFile file(catalog);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QString("{Иванов\t0\t1400\t0\t0\tRUS\t0}\r\n{}{Петров}{\t0\t1500\t0\t0\tRUS\t0}\r\n"
                       "{Орлов\t0\t1300\t0\t0\tRUS\t0}\r\n{Сидоров\t0\t1200\t0\t0\tRUS\t0}\r\n")
                   .toUtf8()
                   .prepend("\xEF\xBB\xBF"));
    file.close();
    const TCliRun run = Run({"new", File, "--catalog", catalog});
    EXPECT_EQ(run.Status, 2);
    EXPECT_TRUE(run.Err.contains("не прочитаны как записи: 2.")) << run.Err.toStdString();
    EXPECT_TRUE(run.Err.contains("Невозможно добавить игрока '}{Петров}{'")) << run.Err.toStdString();
    EXPECT_FALSE(QFile::exists(File));
}

TEST_F(RoundCommandsTest, ResultsFromAFileOfPairLines)
{
    New();
    Ok({"start", File});
    Ok({"pair", File});
    // The pairs of the tournament, with the second result of the list, make the test file.
    const auto turnir = Load();
    QString lines = "[Турнирные пары]\r\n";
    for (const TPair* pair : TRecords<TPair>(turnir->Pairs())) {
        // The copy is a separate TPair read from the stored pair's line, so the loaded tournament
        // is untouched and only FScore differs in the written line.
        TPair copy(turnir.get());
        copy.ReadString(pair->WriteString());
        copy.FScore = 1;
        lines += QString::number(copy.Number) + "=" + copy.WriteString() + "\r\n";
    }
    QFile test(Dir.filePath("results.ini"));
    ASSERT_TRUE(test.open(QIODevice::WriteOnly));
    test.write(lines.toUtf8().prepend("\xEF\xBB\xBF"));
    test.close();
    // Six players give three pairs in round 1, each printed with 4-1 once its line is taken.
    EXPECT_EQ(Ok({"results", File, "--from", test.fileName()}).Out.count("\t4-1\n"), 3) << "the lines taken";
    EXPECT_EQ(Ok({"pairs", File}).Out.count("\t4-1\t"), 3);
    EXPECT_EQ(Run({"results", File, "--from", Dir.filePath("none.ini")}).Status, 2);

    // A line that cannot be read is refused; the others still apply and are saved.
    ASSERT_TRUE(test.open(QIODevice::WriteOnly | QIODevice::Append));
    test.write("99={1\t9\t1\t2\t0\tabc\t0\t0\t1}\r\n");
    test.close();
    const TCliRun refused = Run({"results", File, "--from", test.fileName()});
    EXPECT_EQ(refused.Status, 2);
    EXPECT_TRUE(refused.Err.contains("line 5 refused")) << refused.Err.toStdString();
    EXPECT_EQ(refused.Out.count("\t4-1\n"), 3);
    // Nothing of the round in the file: nothing to take is a failure too.
    QFile other(Dir.filePath("other.ini"));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write("[Турнирные пары]\r\n1={2\t1\t1\t2\t0\t1\t0\t0\t1}\r\n");
    other.close();
    EXPECT_EQ(Run({"results", File, "--from", other.fileName()}).Status, 2);
}

TEST_F(RoundCommandsTest, EveryCommandAnswersHelpAndRefusesWrongUsage)
{
    // Every command answers --help with its usage and exit 0, and refuses extra arguments with an
    // unknown option with status 1.
    for (const char* command : {"new", "start", "pair", "results", "close", "cancel", "absent", "forbid",
                                "force", "pairs", "standings", "info", "demo"}) {
        const TCliRun help = Run({command, "--help"});
        EXPECT_EQ(help.Status, 0) << command;
        EXPECT_TRUE(help.Out.startsWith("usage: rondella-cli " + QString(command))) << command;
        EXPECT_EQ(Run({command, "a", "b", "c", "d", "--nonsense"}).Status, 1) << command;
    }
    // results needs --test or --from, --test needs a known mode, and forbid needs --round.
    EXPECT_EQ(Run({"results", File}).Status, 1) << "neither --test nor --from";
    EXPECT_EQ(Run({"results", File, "--test", "sometimes"}).Status, 1);
    EXPECT_EQ(Run({"forbid", File, "1", "2"}).Status, 1) << "no round";
    EXPECT_EQ(Run({"start", Dir.filePath("none.sav")}).Status, 2);
    EXPECT_EQ(Run({"nonsense"}).Status, 1);
}

TEST_F(RoundCommandsTest, WrongParticipantsAndRounds)
{
    New();
    Ok({"start", File});
    // An unknown participant, forbidding a player with himself, a round past the third, or results
    // before any pairs are all data failures, status 2.
    EXPECT_EQ(Run({"absent", File, "99"}).Status, 2);
    EXPECT_EQ(Run({"forbid", File, "1", "99", "--round", "2"}).Status, 2);
    EXPECT_EQ(Run({"forbid", File, "1", "1", "--round", "2"}).Status, 2);
    EXPECT_EQ(Run({"force", File, "1", "2", "--round", "9"}).Status, 2);
    EXPECT_EQ(Run({"results", File, "--test", "first"}).Status, 2) << "no pairs yet";
}

// Runs the save-failure test once for each write fault listed below.
class RoundCommandSaveFaults : public RoundCommandsTest, public ::testing::WithParamInterface<TWriteFault>
{
};

// A command whose save fails says so with status 2 and leaves the file as it was.
TEST_P(RoundCommandSaveFaults, KeepTheFileWhole)
{
    New();
    Ok({"start", File});
    // A snapshot of the folder is taken so the end can prove nothing was added, removed or
    // changed.
    const QStringList before = FolderContents(Dir.path());
    const TChildRun run = RunWithFault(GetParam(), Dir.path(), [&] {
        // A plain child of the forked process: no Qt objects of the parent are used there.
        const QByteArray command =
            QString("cd '%1' && '%2' pair '%3' 2>&1").arg(QDir::tempPath(), RONDELLA_CLI, File).toLocal8Bit();
        FILE* pipe = popen(command.constData(), "r");
        if (!pipe)
            return QStringList{"no child"};
        QByteArray said;
        char buffer[512];
        // Reads until fread returns 0, at end of output or on error.
        while (const size_t n = fread(buffer, 1, sizeof buffer, pipe))
            said.append(buffer, qsizetype(n));
        const int status = pclose(pipe);
        // The child reports the exit code, or -1 if the tool did not exit normally, followed by
        // everything it printed.
        return QStringList{QString::number(WIFEXITED(status) ? WEXITSTATUS(status) : -1),
                           QString::fromUtf8(said)};
    });
    // The fault may not be possible to set up in this environment, and then the test is skipped
    // rather than failed.
    if (!run.SkipReason.isEmpty())
        GTEST_SKIP() << run.SkipReason.toStdString();
    ASSERT_EQ(run.Lines.size(), 2);
    EXPECT_EQ(run.Lines[0], "2");
    EXPECT_TRUE(run.Lines[1].contains("Не удалось сохранить данные о турнире в файл"))
        << run.Lines[1].toStdString();
    EXPECT_EQ(FolderContents(Dir.path()), before);
}

// Each instance is named after its fault.
INSTANTIATE_TEST_SUITE_P(, RoundCommandSaveFaults,
                         ::testing::Values(TWriteFault::ReadOnlyFolder, TWriteFault::FullDisk),
                         [](const auto& info) { return FaultName(info.param).toStdString(); });

TEST_F(RoundCommandsTest, DemoPlaysAWholeTournamentReproducibly)
{
    // Two runs with the same seed in separate folders must print the same first block of
    // standings, the part before the first empty CR LF line.
    const TCliRun first =
        Ok({"demo", Dir.filePath("one"), "--players", "9", "--rounds", "4", "--seed", "12"});
    const TCliRun second =
        Ok({"demo", Dir.filePath("two"), "--players", "9", "--rounds", "4", "--seed", "12"});
    EXPECT_TRUE(first.Out.startsWith("Место\t")) << first.Out.toStdString();
    EXPECT_EQ(first.Out.section("\r\n\r\n", 0, 0), second.Out.section("\r\n\r\n", 0, 0));
    EXPECT_TRUE(first.Out.contains("demo.sav"));
    TTurnir turnir(&Dialogs);
    ASSERT_TRUE(turnir.LoadTurnir(Dir.filePath("one/demo.sav")));
    EXPECT_EQ(turnir.CurrentTour(), 4);
    // Nine players have standings on five tabs, rounds 0 to 4, which gives 45 records.
    EXPECT_EQ(turnir.Standings().Count(), 9 * 5);
    // An unknown points system stops demo with status 2.
    EXPECT_EQ(Run({"demo", Dir.filePath("three"), "--system", "Шашки"}).Status, 2);
}

} // namespace
