/*
 * Opens one command's tournament file through its document, stops at a damaged file unless the
 * command chose to go on, and saves the file back, turning each refused outcome into a failure
 * message. Load comes first. LoadStarted also checks that the tournament has started and sets the
 * round lifecycle to the current round. The free helpers find the newest standings round and the
 * last tab that has its records.
 */
#include "cli/session.h"

#include "model/filelock.h"
#include "tournament/roundlifecycle.h"

#include <QFileInfo>

TSession::TSession(const QString& command, const QString& fileName) : FileName(fileName), FCommand(command) {}

// Words()[0] must exist, because the first word is taken as the file.
TSession::TSession(const TCommandLine& line) : TSession(line.Name(), line.Words()[0])
{
    // Counted only when the command defines the option and the option is set.
    BreakLock = line.Defines("break-lock") && line.IsSet("break-lock");
}

TOption BreakLockSwitch()
{
    return Switch("break-lock", "breaks a lock that a program of another computer left on FILE");
}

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
    // AcceptDamage is checked before Force, so when both are given the damage is confirmed rather
    // than carried on with.
    if (AcceptDamage) {
        Turnir.ConfirmDamage();
        return true;
    }
    if (!Force) {
        Fail("the tournament file is damaged; nothing was changed");
        return false;
    }
    FDocument.GoOnWithDamage();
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
    // CurrentTour counts from 1, and 0 was refused above. SetTour takes it one lower, so a current
    // tour of 3 sets 2.
    TRoundLifecycle(Turnir).SetTour(Turnir.CurrentTour() - 1);
    return true;
}

bool TSession::Save()
{
    switch (const TSaveOutcome outcome = FDocument.Save(FileName, false, BreakLock); outcome.Kind) {
    case TSaveKind::Saved:
        // The save is done; what it could not keep is said all the same.
        if (!outcome.Message.isEmpty())
            Dialogs.ShowMessage(outcome.Message, QString());
        return true;
    case TSaveKind::Held:
        // The hint is added only when LockedElsewhere finds the lock belongs to another computer.
        Fail(outcome.Message + "\r\nnothing was saved" +
             (LockedElsewhere(FileName) ? "; --break-lock breaks the lock of another computer" : ""));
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
    // No records leave -1; records of tours 0, 1 and 2 give 2.
    int last = -1;
    for (const TPlayer* record : TRecords<TPlayer>(turnir.Standings()))
        last = std::max(last, record->Tour);
    return last;
}

int LastStandingsTab(const TTurnir& turnir)
{
    // With tabs 0 to 5 and records up to round 4 this gives 4; with no records or no tabs it gives
    // -1.
    return std::min(int(turnir.Tabs().size()) - 1, LastClosedRound(turnir));
}
