// rondella-cli standings: the standings after a round as the standings view copies them.
#include "cli/commands.h"

#include "cli/arguments.h"
#include "model/turnir.h"

#include <QTextStream>
#include <cstdio>

namespace {


const char* const StandingsUsage =
    "usage: rondella-cli standings FILE [--round N]\n"
    "  the standings after round N (default: the last tab), TAB-separated with a heading line;\n"
    "  the final standings with their new rating coefficients\n";

} // namespace

int Standings(const QStringList& args)
{
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (args.value(0) == "--help") {
        out << StandingsUsage;
        return ExitOk;
    }
    QString file;
    int round = -1;
    bool roundGiven = false;
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == "--round" && i + 1 < args.size()) {
            bool ok = false;
            round = args[++i].toInt(&ok);
            if (!ok || round < 0) {
                err << "rondella-cli standings: the round must be a number from 0\n";
                return ExitUsage;
            }
            roundGiven = true;
        } else if (file.isEmpty() && !args[i].startsWith("--")) {
            file = args[i];
        } else {
            err << StandingsUsage;
            return ExitUsage;
        }
    }
    if (file.isEmpty()) {
        err << StandingsUsage;
        return ExitUsage;
    }

    TConsoleDialogs dialogs;
    TTurnir turnir(&dialogs);
    if (!turnir.LoadTurnir(file))
        return ExitData;
    const int tab = roundGiven ? round : int(turnir.Tabs().size()) - 1;
    if (tab < 0 || tab >= turnir.Tabs().size()) {
        err << "rondella-cli standings: the tournament has no standings after round " << tab << "\n";
        return ExitUsage;
    }
    turnir.SelectTab(tab);
    TStandings& standings = turnir.StandingsOps();
    standings.SortAndNumerate();
    turnir.Standings().SetNewIK(tab == turnir.CurrentTour());
    if (standings.NewIKEnabled())
        standings.CalculateNewIK();
    out << turnir.Standings().ClipboardText();
    return ExitOk;
}
