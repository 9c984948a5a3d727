// rondella-cli demo: a whole tournament with random results, written into a folder.
#include "cli/commands.h"
#include "cli/session.h"
#include "reports/reportcommands.h"
#include "tournament/demotournament.h"

#include <QDateTime>
#include <QDir>
#include <limits>

namespace {

const char* const DemoUsage =
    "usage: rondella-cli demo DIR [--players N] [--rounds R] [--seed S] [--system NAME] [--rule K]\n"
    "  plays a tournament of N made-up players (16) over R rounds (7) with random results from\n"
    "  the seed (from the clock when none is given) under the scoring system NAME (\"Стандарт\")\n"
    "  and the pairing rule K (0), writes it into DIR and prints the final standings\n";

// What the demo leaves in its folder.
// The tournament file, then the documents and the HTML site beside it.
bool WriteDemo(TSession& session, const QDir& dir)
{
    if (!session.Save())
        return false;
    Err() << "Отчёты и HTML-сайт…" << Qt::endl;
    const TWrittenReports reports = WriteTournamentReports(session.Turnir, dir.absolutePath());
    for (const QString& file : reports.Files)
        Err() << QDir::toNativeSeparators(file) << Qt::endl;
    return reports.Ok;
}

} // namespace

int Demo(const QStringList& args)
{
    TArguments arguments(args, {"--players", "--rounds", "--seed", "--system", "--rule"});
    TDemoOptions options;
    options.Seed = unsigned(QDateTime::currentMSecsSinceEpoch() % std::numeric_limits<int>::max());
    int seed = int(options.Seed);
    arguments.Integer("--players", options.Players, 2, 2000);
    if (arguments.Error.isEmpty())
        arguments.Integer("--rounds", options.Rounds, 1, 99);
    if (arguments.Error.isEmpty())
        arguments.Integer("--seed", seed, 0, std::numeric_limits<int>::max());
    if (arguments.Error.isEmpty())
        arguments.Integer("--rule", options.Rule, 0, 2);
    if (arguments.Help() || !arguments.Error.isEmpty() || arguments.Words.size() != 1)
        return Usage("demo", DemoUsage, arguments);
    options.Seed = unsigned(seed);
    options.System = arguments.Value("--system");

    const QDir dir(arguments.Words[0]);
    if (!QDir().mkpath(dir.path()))
        return Failure("demo", "cannot make the folder " + dir.path());
    TSession session("demo", dir.absoluteFilePath("demo.sav"));
    TTurnir& turnir = session.Turnir;
    if (!SetUpDemo(turnir, options))
        return session.Fail("no scoring system " + options.System +
                            "; there are: " + turnir.Score().SystemNames().join(", "));
    std::mt19937 random(options.Seed);
    // A large demo takes a while: say how far it is.
    const auto progress = [&turnir](int round) {
        Err() << "Тур " << round << " из " << turnir.Setup.TourCount << Qt::endl;
    };
    if (!PlayDemo(turnir, random, progress))
        return session.Fail(QString("round %1 could not be played").arg(turnir.CurrentTour()));
    if (!WriteDemo(session, dir))
        return ExitData;
    // The final standings as the standings view copies them, with the new rating coefficients.
    ShowStandingsTab(turnir, int(turnir.Tabs().size()) - 1);
    Out() << turnir.Standings().ClipboardText() << "\r\n"
          << "Турнир: " << QDir::toNativeSeparators(session.FileName) << "\r\n"
          << "Seed: " << options.Seed << "\r\n";
    return ExitOk;
}
