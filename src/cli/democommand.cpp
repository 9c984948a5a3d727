// rondella-cli demo: a whole tournament with random results, written into a folder.
#include "cli/commands.h"
#include "cli/session.h"
#include "reports/reportcommands.h"
#include "tournament/demotournament.h"

#include <QDateTime>
#include <QDir>
#include <limits>

namespace {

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

int Demo(const TCommandLine& line)
{
    TDemoOptions options;
    options.Players = line.Number("players", options.Players);
    options.Rounds = line.Number("rounds", options.Rounds);
    options.Seed = unsigned(
        line.Number("seed", int(QDateTime::currentMSecsSinceEpoch() % std::numeric_limits<int>::max())));
    options.System = line.Value("system");
    options.Rule = line.Number("rule", options.Rule);

    const QDir dir(line.Words()[0]);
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

} // namespace

const TCommand DemoCommand{
    "demo",
    "DIR",
    "a whole tournament with random results\n"
    "plays a tournament of made-up players, writes it into DIR and prints the final standings",
    {Number("players", "N", 2, 2000, "the number of players (16)"),
     Number("rounds", "R", 1, 99, "the number of rounds (7)"),
     Number("seed", "S", 0, std::numeric_limits<int>::max(),
            "the seed of the results (default: from the clock)"),
     Valued("system", "NAME", "the scoring system (\"Стандарт\")"),
     Number("rule", "K", 0, 2, "the pairing rule: 0 first-second, 1 first-last, 2 first-middle (0)")},
    Demo};
