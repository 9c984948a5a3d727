// rondella-cli start, pair, results, close, cancel and pairs: the rounds of a tournament file.
#include "cli/commands.h"
#include "cli/session.h"
#include "reports/htmlsite.h"
#include "tournament/resultsfile.h"
#include "tournament/roundlifecycle.h"

#include <QDateTime>
#include <QDir>
#include <limits>

namespace {

// Zero pairs in a round's group means the round has not been paired yet.
int RoundsPairs(const TTurnir& turnir, int round)
{
    return int(turnir.Pairs().Group(round).size());
}

// The order matters: a mode's position in this list is cast to TTestMode.
const QStringList TestModes = {"first", "random", "last", "draws"};

const TOption ForceSwitch =
    Switch("force", "goes on with a damaged tournament file; the file saved stays marked damaged");
const TOption AcceptDamageSwitch = Switch(
    "accept-damage", "goes on with a damaged tournament file and saves it as whole: what it lost is lost");

// "Обновлять сайт после каждого тура" for a command that made pairs or closed a round.
int LiveSite(TTurnir& turnir)
{
    // The site goes under the working folder, and its folder is printed only when it was written.
    const THtmlSiteResult site = UpdateLiveSite(turnir, QDir::currentPath());
    if (!site.Ok)
        return ExitData;
    Out() << QDir::toNativeSeparators(QDir::cleanPath(site.Dir)) << "\n";
    return ExitOk;
}

int Start(const TCommandLine& line)
{
    TSession session(line);
    if (!session.Load())
        return ExitData;
    TTurnir& turnir = session.Turnir;
    // Current round 0 means the tournament has not been started.
    if (turnir.CurrentTour() != 0)
        return session.Fail("the tournament has started already");
    TRoundLifecycle rounds(turnir);
    bool started = false;
    // The step's outcome is read from the lambda; StartTurnir returning false is taken as too few
    // participants.
    turnir.Change(rounds.StepName(TRoundStep::Start), [&] { started = rounds.StartTurnir(); });
    if (!started)
        return session.Fail("a tournament needs at least two participants");
    return session.Save() ? ExitOk : ExitData;
}

int Pair(const TCommandLine& line)
{
    TSession session(line);
    // Force and AcceptDamage are set before LoadStarted, which is what reads a damaged file.
    session.Force = line.IsSet("force");
    session.AcceptDamage = line.IsSet("accept-damage");
    if (!session.LoadStarted())
        return ExitData;
    TTurnir& turnir = session.Turnir;
    const int n = turnir.CurrentTour();
    // Pairing a round again is refused rather than replacing its pairs.
    if (RoundsPairs(turnir, n) > 0)
        return session.Fail(QString("round %1 has its pairs already").arg(n));
    TRoundLifecycle rounds(turnir);
    if (!rounds.CanMakePairs())
        return session.Fail(QString("round %1 cannot be paired: fewer than two players stand after round %2")
                                .arg(n)
                                .arg(n - 1));
    // The report's line count before pairing lets --report print only the lines this pairing
    // added.
    const int reported = turnir.ReportPair.LineCount();
    const TCommandOutcome paired =
        session.Document().Change(rounds.StepName(TRoundStep::Pairs), [&] { return rounds.MakePairs(); });
    // The report is printed even when pairing failed, since it can tell why.
    if (line.IsSet("report"))
        Out() << turnir.ReportPair.Lines(reported).join("\n") << "\n";
    // On failure the outcome's message goes through the session's dialogs, and the file is not
    // saved.
    if (!paired) {
        session.Dialogs.ShowMessage(paired.Message, QString());
        return session.Fail(QString("round %1 was not paired; nothing saved").arg(n));
    }
    if (!session.Save())
        return ExitData;
    return line.IsSet("html") ? LiveSite(turnir) : ExitOk;
}

int Results(const TCommandLine& line)
{
    // The two flags being equal means both or neither were given.
    if (line.IsSet("test") == line.IsSet("from"))
        return line.Wrong("give either --test or --from");
    TSession session(line);
    if (!session.LoadStarted())
        return ExitData;
    TTurnir& turnir = session.Turnir;
    const int n = turnir.CurrentTour();
    if (RoundsPairs(turnir, n) == 0)
        return session.Fail(QString("round %1 has no pairs (rondella-cli pair)").arg(n));
    TRoundLifecycle rounds(turnir);
    bool refused = false;
    if (line.IsSet("from")) {
        const QString from = line.Value("from");
        TResultsFile read;
        const TCommandOutcome outcome =
            session.Document().Change(rounds.StepName(TRoundStep::ResultsFile, from),
                                      [&] { return rounds.ScoresFromFile(from, read); });
        if (!outcome) {
            session.Dialogs.ShowMessage(outcome.Message, QString());
            return session.Fail("no results taken from " + from);
        }
        // Accepted lines go to stdout and refused ones to stderr.
        for (const TResultLine& taken : read.Accepted)
            Out() << "line " << taken.Line << ": " << taken.Pair->Number1() << "\t" << taken.Pair->Number2()
                  << "\t" << turnir.Pairs().ScoreText(taken.Pair) << "\n";
        for (const TRefusedLine& wrong : read.Refused)
            Err() << "line " << wrong.Line << " refused: " << RefusalText(wrong.Reason) << "\n";
        refused = !read.Refused.empty();
    } else {
        // Without --seed the clock in milliseconds seeds the generator, so two runs rarely give
        // the same results.
        std::mt19937 random(line.IsSet("seed") ? unsigned(line.Number("seed", 0))
                                               : unsigned(QDateTime::currentMSecsSinceEpoch()));
        turnir.Change(rounds.StepName(TRoundStep::TestResults),
                      [&] { rounds.TestScores(TTestMode(TestModes.indexOf(line.Value("test"))), random); });
    }
    // The lines that were read are kept even when others were refused.
    return session.Save() && !refused ? ExitOk : ExitData;
}

int Close(const TCommandLine& line)
{
    TSession session(line);
    session.Force = line.IsSet("force");
    session.AcceptDamage = line.IsSet("accept-damage");
    if (!session.LoadStarted())
        return ExitData;
    TTurnir& turnir = session.Turnir;
    const int n = turnir.CurrentTour();
    TRoundLifecycle rounds(turnir);
    // A nonzero TourFinished means the current round is already closed, so LastClosedRound names
    // it.
    if (turnir.TourFinished.Value != 0)
        return session.Fail(QString("round %1 is closed already").arg(LastClosedRound(turnir)));
    // Unfilled pairs are told apart by count: none at all, or some still without a result.
    if (!turnir.Pairs().PairsFilled())
        return session.Fail(RoundsPairs(turnir, n) == 0
                                ? QString("round %1 has no pairs").arg(n)
                                : QString("round %1 has pairs without a result").arg(n));
    if (!session.Document().Change(rounds.StepName(TRoundStep::Close), [&] { return rounds.CloseTour(); }))
        return session.Fail(QString("round %1 cannot be closed").arg(n));
    if (!session.Save())
        return ExitData;
    return line.IsSet("html") ? LiveSite(turnir) : ExitOk;
}

int Cancel(const TCommandLine& line)
{
    TSession session(line);
    session.Force = line.IsSet("force");
    session.AcceptDamage = line.IsSet("accept-damage");
    if (!session.LoadStarted())
        return ExitData;
    TRoundLifecycle rounds(session.Turnir);
    // The outcome of DelLastTour is not checked; the file is saved in either case.
    session.Document().Change(rounds.StepName(TRoundStep::Cancel), [&] { return rounds.DelLastTour(); });
    return session.Save() ? ExitOk : ExitData;
}

int Pairs(const TCommandLine& line)
{
    TSession session(line);
    if (!session.Load())
        return ExitData;
    TTurnir& turnir = session.Turnir;
    // Without --round the current round is shown; rounds past the current one or past the round
    // count are refused.
    const int round = line.Number("round", turnir.CurrentTour());
    if (round < 1 || round > turnir.CurrentTour() || round > turnir.Setup.TourCount)
        return session.Fail(QString("the tournament has no round %1").arg(round));
    // SetTour takes a zero-based index and only selects the round in memory for the pairs view;
    // nothing is saved.
    TRoundLifecycle(turnir).SetTour(round - 1);
    Out() << turnir.Pairs().ClipboardText();
    return ExitOk;
}

} // namespace

const TCommand StartCommand{"start",
                            "FILE",
                            "\"Начать турнир\": every participant's start record; round 1 opens",
                            {BreakLockSwitch()},
                            Start};

const TCommand PairCommand{"pair",
                           "FILE",
                           "\"Создать пары\" for the current round",
                           {Switch("report", "prints the pairing report"),
                            Switch("html", "rewrites the HTML site under report/ and prints its folder"),
                            ForceSwitch, AcceptDamageSwitch, BreakLockSwitch()},
                           Pair};

const TCommand ResultsCommand{
    "results",
    "FILE",
    "results for the unfinished pairs of the current round\n"
    "the test results of the menu \"(Тест)\" (--test), or the results of the round's pair lines in\n"
    "the section \"Турнирные пары\" of a file (--from); give one of them\n"
    "--from prints the lines taken; a line that cannot be read, names a pair the round does not\n"
    "have or conflicts with another is refused, and then the status is 2",
    {Choice("test", TestModes, "the test results; random ones from the seed, or from the clock"),
     Number("seed", "S", 0, std::numeric_limits<int>::max(), "the seed of the random results"),
     Valued("from", "TESTFILE", "the file of pair lines"), BreakLockSwitch()},
    Results};

const TCommand CloseCommand{"close",
                            "FILE",
                            "\"Закончить тур\": the standings after the current round; the next round opens",
                            {Switch("html", "rewrites the HTML site under report/ and prints its folder"),
                             ForceSwitch, AcceptDamageSwitch, BreakLockSwitch()},
                            Close};

const TCommand CancelCommand{"cancel",
                             "FILE",
                             "\"Отменить последний тур\"\n"
                             "the current round's pairs and the standings after the round before go;\n"
                             "that round is open again with its results",
                             {ForceSwitch, AcceptDamageSwitch, BreakLockSwitch()},
                             Cancel};

const TCommand PairsCommand{"pairs",
                            "FILE",
                            "the pairs of a round as the pairs view copies them",
                            {Number("round", "N", 1, 1000, "the round (default: the current round)")},
                            Pairs};
