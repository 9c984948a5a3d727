#include "cli/session.h"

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
