#include "cli/fourplayercup.h"
#include "standings/rating.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct TRun
{
    int Status;
    QString Out;
};

TRun RunCli(const QStringList& args)
{
    QProcess cli;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("LC_ALL", "C"); // the decimal point
    cli.setProcessEnvironment(env);
    cli.start(RONDELLA_CLI, QStringList{"standings"} + args);
    cli.waitForFinished(30000);
    return {cli.exitCode(), QString::fromUtf8(cli.readAllStandardOutput())};
}

class StandingsCommand : public ::testing::Test
{
protected:
    void SetUp() override
    {
        File = Dir.filePath("cup.sav");
        ASSERT_TRUE(SaveFourPlayerCup(T, File));
    }

    // What the standings view copies on the given tab, with new ratings on the final one.
    QString Expected(int tab)
    {
        T.ShowTab(tab);
        if (T.Turnir.StandingsOps().NewIKEnabled())
            T.Turnir.StandingsOps().CalculateNewIK();
        return T.Turnir.Standings().ClipboardText();
    }

    TLocaleGuard Locale{QLocale::English};
    TStandingsTournament T{2};
    QTemporaryDir Dir;
    QString File;
};

} // namespace

TEST_F(StandingsCommand, FinalStandingsCarryTheNewRatings)
{
    const TRun run = RunCli({File});
    ASSERT_EQ(run.Status, 0);
    const QStringList lines = run.Out.split("\r\n");
    ASSERT_EQ(lines.size(), 6); // heading, four players, the empty rest after the last CR LF
    EXPECT_EQ(lines[0], "Место\tНомер\tФИО\tРазряд\tФед.\tОчки\tИК\tНовый ИК\tКБ\tЗБ\tРазн.сетов\tСтатус\t");
    // Антонов: two wins, against 1600 and 1700 (average 1650).
    const int newIK = 1500 + RatingDelta(1500, 1650, 2, 2, 1, 20);
    EXPECT_EQ(lines[1], QString("1\t1\tАнтонов\t0\tRUS\t2\t1500\t%1\t0.5\t0.5\t7\t\t").arg(newIK));
    EXPECT_EQ(run.Out, Expected(2));
}

TEST_F(StandingsCommand, EarlierRoundsWithoutNewRatings)
{
    for (int round : {0, 1}) {
        const TRun run = RunCli({File, "--round", QString::number(round)});
        ASSERT_EQ(run.Status, 0) << round;
        EXPECT_FALSE(run.Out.contains("Новый ИК")) << round;
        EXPECT_EQ(run.Out, Expected(round)) << round;
    }
}

TEST_F(StandingsCommand, WrongRoundOrFile)
{
    // Wrong arguments are a usage error, standings the file does not have a failure of the data.
    EXPECT_EQ(RunCli({File, "--round", "x"}).Status, 1);
    EXPECT_EQ(RunCli({File, "--round", "-1"}).Status, 1);
    EXPECT_EQ(RunCli({File, "--tour", "1"}).Status, 1);
    EXPECT_EQ(RunCli({}).Status, 1);
    EXPECT_EQ(RunCli({File, "--round", "3"}).Status, 2);
    EXPECT_EQ(RunCli({Dir.filePath("missing.sav")}).Status, 2);
    TStandingsTournament unstarted;
    unstarted.Add("A");
    unstarted.Add("B");
    const QString file = Dir.filePath("unstarted.sav");
    ASSERT_TRUE(unstarted.Turnir.SaveTurnir(file));
    const TRun run = RunCli({file});
    EXPECT_EQ(run.Status, 2);
    EXPECT_TRUE(run.Out.isEmpty());
}

TEST_F(StandingsCommand, TheDefaultIsTheLastTabWithStandings)
{
    // Three planned rounds, the last one paired: "Final" is there, its records are not.
    TStandingsTournament t{3};
    TBrik* a = t.Add("Антонов");
    TBrik* b = t.Add("Борисов");
    t.Start();
    for (int round : {1, 2}) {
        t.Game(round, a, b, TStandingsTournament::Win40);
        t.Close(round);
    }
    t.Game(3, a, b, -1);
    ASSERT_EQ(t.Turnir.Tabs().last(), "Final");
    const QString file = Dir.filePath("paired.sav");
    ASSERT_TRUE(t.Turnir.SaveTurnir(file));
    const TRun run = RunCli({file});
    ASSERT_EQ(run.Status, 0);
    t.ShowTab(2);
    EXPECT_EQ(run.Out, t.Turnir.Standings().ClipboardText());
    EXPECT_TRUE(run.Out.contains("Антонов"));
}
