// rondella-cli start, pair, results, close, cancel and pairs: the rounds of a tournament file.
#include "cli/commands.h"
#include "cli/session.h"
#include "tournament/roundlifecycle.h"

#include <QDateTime>
#include <limits>

namespace {

int RoundsPairs(const TTurnir& turnir, int round)
{
    int count = 0;
    for (const TPair* pair : TRecords<TPair>(turnir.Pairs()))
        count += pair->Tour == round ? 1 : 0;
    return count;
}

} // namespace

int Start(const QStringList& args)
{
    const QString usage = "usage: rondella-cli start FILE\n"
                          "  \"Начать турнир\": every participant's start record; round 1 opens\n";
    const TArguments arguments(args, {});
    if (arguments.Help() || !arguments.Error.isEmpty() || arguments.Words.size() != 1)
        return Usage("start", usage, arguments);
    TSession session("start", arguments.Words[0]);
    if (!session.Load())
        return ExitData;
    TTurnir& turnir = session.Turnir;
    if (turnir.CurrentTour() != 0)
        return session.Fail("the tournament has started already");
    if (!TRoundLifecycle(turnir).StartTurnir())
        return session.Fail("a tournament needs at least two participants");
    return session.Save() ? ExitOk : ExitData;
}

int Pair(const QStringList& args)
{
    const QString usage = "usage: rondella-cli pair FILE [--report] [--force]\n"
                          "  \"Создать пары\" for the current round; --report prints the pairing report\n"
                          "  --force: go on with a damaged tournament file\n";
    const TArguments arguments(args, {}, {"--report", "--force"});
    if (arguments.Help() || !arguments.Error.isEmpty() || arguments.Words.size() != 1)
        return Usage("pair", usage, arguments);
    TSession session("pair", arguments.Words[0]);
    session.Force = arguments.Has("--force");
    if (!session.LoadStarted())
        return ExitData;
    TTurnir& turnir = session.Turnir;
    const int n = turnir.CurrentTour();
    if (RoundsPairs(turnir, n) > 0)
        return session.Fail(QString("round %1 has its pairs already").arg(n));
    TRoundLifecycle rounds(turnir);
    if (!rounds.CanMakePairs())
        return session.Fail(QString("round %1 cannot be paired: fewer than two players stand after round %2")
                                .arg(n)
                                .arg(n - 1));
    const int reported = int(turnir.ReportPair.size());
    // A message of the pairing says it failed; the damaged file's, before it, does not.
    const int shown = session.Dialogs.Shown;
    const bool paired = rounds.MakePairs() && session.Dialogs.Shown == shown;
    if (arguments.Has("--report"))
        Out() << turnir.ReportPair.mid(reported).join("\n") << "\n";
    if (!paired)
        return session.Fail(QString("round %1 was not paired; nothing saved").arg(n));
    return session.Save() ? ExitOk : ExitData;
}

int Results(const QStringList& args)
{
    const QString usage =
        "usage: rondella-cli results FILE --test first|random|last|draws [--seed S]\n"
        "       rondella-cli results FILE --from TESTFILE\n"
        "  results for the unfinished pairs of the current round: the test results of the menu \"(Тест)\"\n"
        "  (random ones from the seed, or from the clock), or the results of the pair lines of the\n"
        "  round in the section \"Турнирные пары\" of TESTFILE\n";
    TArguments arguments(args, {"--test", "--seed", "--from"});
    const QStringList modes = {"first", "random", "last", "draws"};
    if (arguments.Error.isEmpty() && arguments.Has("--test") == arguments.Has("--from"))
        arguments.Error = "give either --test or --from";
    if (arguments.Error.isEmpty() && arguments.Has("--test") && !modes.contains(arguments.Value("--test")))
        arguments.Error = "--test is one of first, random, last, draws";
    int seed = 0;
    const bool seeded = arguments.Has("--seed");
    if (arguments.Error.isEmpty())
        arguments.Integer("--seed", seed, 0, std::numeric_limits<int>::max());
    if (arguments.Help() || !arguments.Error.isEmpty() || arguments.Words.size() != 1)
        return Usage("results", usage, arguments);

    TSession session("results", arguments.Words[0]);
    if (!session.LoadStarted())
        return ExitData;
    TTurnir& turnir = session.Turnir;
    const int n = turnir.CurrentTour();
    if (RoundsPairs(turnir, n) == 0)
        return session.Fail(QString("round %1 has no pairs (rondella-cli pair)").arg(n));
    TRoundLifecycle rounds(turnir);
    if (arguments.Has("--from")) {
        if (!rounds.ScoresFromFile(arguments.Value("--from")))
            return session.Fail("cannot read " + arguments.Value("--from") +
                                " or it has no section \"Турнирные пары\"");
    } else {
        std::mt19937 random(seeded ? unsigned(seed) : unsigned(QDateTime::currentMSecsSinceEpoch()));
        rounds.TestScores(TTestMode(modes.indexOf(arguments.Value("--test"))), random);
    }
    return session.Save() ? ExitOk : ExitData;
}

int Close(const QStringList& args)
{
    const QString usage = "usage: rondella-cli close FILE [--force]\n"
                          "  \"Закончить тур\": the standings after the current round; the next round opens\n"
                          "  --force: go on with a damaged tournament file\n";
    const TArguments arguments(args, {}, {"--force"});
    if (arguments.Help() || !arguments.Error.isEmpty() || arguments.Words.size() != 1)
        return Usage("close", usage, arguments);
    TSession session("close", arguments.Words[0]);
    session.Force = arguments.Has("--force");
    if (!session.LoadStarted())
        return ExitData;
    TTurnir& turnir = session.Turnir;
    const int n = turnir.CurrentTour();
    TRoundLifecycle rounds(turnir);
    if (turnir.TourFinished.Value != 0)
        return session.Fail(QString("round %1 is closed already").arg(LastClosedRound(turnir)));
    if (!turnir.Pairs().PairsFilled())
        return session.Fail(RoundsPairs(turnir, n) == 0
                                ? QString("round %1 has no pairs").arg(n)
                                : QString("round %1 has pairs without a result").arg(n));
    if (!rounds.CloseTour())
        return session.Fail(QString("round %1 cannot be closed").arg(n));
    return session.Save() ? ExitOk : ExitData;
}

int Cancel(const QStringList& args)
{
    const QString usage =
        "usage: rondella-cli cancel FILE [--force]\n"
        "  \"Отменить последний тур\": the current round's pairs and the standings after the\n"
        "  round before go; that round is open again with its results\n"
        "  --force: go on with a damaged tournament file\n";
    const TArguments arguments(args, {}, {"--force"});
    if (arguments.Help() || !arguments.Error.isEmpty() || arguments.Words.size() != 1)
        return Usage("cancel", usage, arguments);
    TSession session("cancel", arguments.Words[0]);
    session.Force = arguments.Has("--force");
    if (!session.LoadStarted())
        return ExitData;
    TRoundLifecycle(session.Turnir).DelLastTour();
    return session.Save() ? ExitOk : ExitData;
}

int Pairs(const QStringList& args)
{
    const QString usage =
        "usage: rondella-cli pairs FILE [--round N]\n"
        "  the pairs of round N (default: the current round) as the pairs view copies them\n";
    TArguments arguments(args, {"--round"});
    int round = -1;
    arguments.Integer("--round", round, 1, 1000);
    if (arguments.Help() || !arguments.Error.isEmpty() || arguments.Words.size() != 1)
        return Usage("pairs", usage, arguments);
    TSession session("pairs", arguments.Words[0]);
    if (!session.Load())
        return ExitData;
    TTurnir& turnir = session.Turnir;
    if (round < 0)
        round = turnir.CurrentTour();
    if (round < 1 || round > turnir.CurrentTour() || round > turnir.Setup.TourCount)
        return session.Fail(QString("the tournament has no round %1").arg(round));
    TRoundLifecycle(turnir).SetTour(round - 1);
    Out() << turnir.Pairs().ClipboardText();
    return ExitOk;
}
