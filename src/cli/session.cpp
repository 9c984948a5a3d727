#include "cli/session.h"

#include "model/filelock.h"
#include "tournament/roundlifecycle.h"

#include <QFileInfo>

TSession::TSession(const QString& command, const QString& fileName) : FileName(fileName), FCommand(command) {}

bool TSession::Load()
{
    if (!QFileInfo(FileName).isFile()) {
        Fail("no tournament file " + FileName);
        return false;
    }
    // The lock is held for the whole command when it is free. Reading needs none (a save
    // replaces the file whole): a command that finds it taken reads on and fails only if it
    // would save.
    Lock();
    if (Turnir.LoadTurnir(FileName))
        return true;
    if (Turnir.Damage().isEmpty())
        return false;
    if (!Force) {
        Fail("the tournament file is damaged; nothing was changed");
        return false;
    }
    Turnir.AcceptDamage();
    return true;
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

bool TSession::Lock()
{
    if (!FLock)
        FLock = LockTournamentFile(FileName);
    return FLock != nullptr;
}

bool TSession::Save()
{
    if (!Lock()) {
        Fail("Турнир уже открыт в другом окне программы; nothing was saved");
        return false;
    }
    if (Turnir.ChangedOnDisk(FileName)) {
        Fail("Файл изменен другой программой; nothing was saved");
        return false;
    }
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
