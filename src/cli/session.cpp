#include "cli/session.h"

#include "tournament/roundlifecycle.h"

#include <QFileInfo>

TSession::TSession(const QString& command, const QString& fileName) : FileName(fileName), FCommand(command) {}

bool TSession::Load()
{
    if (!QFileInfo(FileName).isFile()) {
        Fail("no tournament file " + FileName);
        return false;
    }
    return Turnir.LoadTurnir(FileName);
}

bool TSession::LoadStarted()
{
    if (!Load())
        return false;
    if (Turnir.CurrentTour() == 0) {
        Fail("the tournament has not started (rondella-cli start)");
        return false;
    }
    TRoundLifecycle(Turnir).SetTour(Turnir.CurrentTour() - 1);
    return true;
}

bool TSession::Save()
{
    return Turnir.SaveTurnir(FileName);
}

int LastClosedRound(const TTurnir& turnir)
{
    int last = -1;
    for (const TPlayer* record : TRecords<TPlayer>(turnir.Standings()))
        last = std::max(last, record->Tour);
    return last;
}

int LastStandingsTab(const TTurnir& turnir)
{
    return std::min(int(turnir.Tabs().size()) - 1, LastClosedRound(turnir));
}
