// rondella-cli standings: the standings after a round as the standings view copies them.
#include "cli/commands.h"

#include "cli/session.h"
#include "reports/reportcommands.h"

int Standings(const QStringList& args)
{
    const QString usage =
        "usage: rondella-cli standings FILE [--round N]\n"
        "  the standings after round N (default: the last tab), TAB-separated with a heading line;\n"
        "  the final standings with their new rating coefficients\n";
    TArguments arguments(args, {"--round"});
    int round = -1;
    arguments.Integer("--round", round, 0, 1000);
    if (arguments.Help() || !arguments.Error.isEmpty() || arguments.Words.size() != 1)
        return Usage("standings", usage, arguments);
    TSession session("standings", arguments.Words[0]);
    if (!session.Load())
        return ExitData;
    TTurnir& turnir = session.Turnir;
    const int lastTab = int(turnir.Tabs().size()) - 1;
    if (lastTab < 0 || LastStandingsTab(turnir) < 0)
        return session.Fail("the tournament has not started");
    const int tab = round < 0 ? LastStandingsTab(turnir) : round;
    if (tab > lastTab)
        return session.Fail(QString("the tournament has no standings after round %1").arg(tab));
    ShowStandingsTab(turnir, tab);
    Out() << turnir.Standings().ClipboardText();
    return ExitOk;
}
