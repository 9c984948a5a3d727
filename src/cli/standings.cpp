// rondella-cli standings: the standings after a round as the standings view copies them.
#include "cli/commands.h"

#include "cli/session.h"
#include "reports/reportcommands.h"

namespace {

int Standings(const TCommandLine& line)
{
    TSession session(line);
    if (!session.Load())
        return ExitData;
    TTurnir& turnir = session.Turnir;
    const int lastTab = int(turnir.Tabs().size()) - 1;
    // No tab at all, or no standings record at all, counts as not started.
    if (lastTab < 0 || LastStandingsTab(turnir) < 0)
        return session.Fail("the tournament has not started");
    // The default is the newest tab with records. Only a round past the last tab is refused, so an
    // existing tab without records passes.
    const int tab = line.Number("round", LastStandingsTab(turnir));
    if (tab > lastTab)
        return session.Fail(QString("the tournament has no standings after round %1").arg(tab));
    // The tab is shown first so that the text copied below holds that round's standings.
    ShowStandingsTab(turnir, tab);
    Out() << turnir.Standings().ClipboardText();
    return ExitOk;
}

} // namespace

const TCommand StandingsCommand{
    "standings",
    "FILE",
    "the standings after a round\n"
    "TAB-separated with a heading line; the final standings with their new rating coefficients",
    {Number("round", "N", 0, 1000, "the round (default: the last tab with standings)")},
    Standings};
