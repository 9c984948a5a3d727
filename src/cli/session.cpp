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
    // Reading needs no lock (a save replaces the file whole): a command that finds it taken
    // reads on and fails only if it would save. A window's recovery copy is the window's.
    const TOpenOutcome outcome = FDocument.Open(
        FileName, {.ReadOnly = true, .ChangesWhenReadOnly = true, .Copy = TOpenChoices::TCopy::Leave});
    if (outcome.Kind == TOpenKind::Opened)
        return true;
    Dialogs.ShowMessage(outcome.Message, QString());
    if (outcome.Kind != TOpenKind::Damaged)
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

bool TSession::Save()
{
    switch (const TSaveOutcome outcome = FDocument.Save(FileName); outcome.Kind) {
    case TSaveKind::Saved:
        return true;
    case TSaveKind::Held:
        Fail("Турнир уже открыт в другом окне программы; nothing was saved");
        break;
    case TSaveKind::ChangedOnDisk:
        Fail("Файл изменен другой программой; nothing was saved");
        break;
    case TSaveKind::Failed:
        Dialogs.ShowMessage(outcome.Message, QString());
        break;
    }
    return false;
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
