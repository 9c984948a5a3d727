#pragma once
// One command's tournament: loaded from its file, acted on, saved back over it (through a
// temporary file, so a failed save leaves the old file whole).
#include "cli/commandline.h"
#include "cli/console.h"
#include "tournament/tournamentdocument.h"
#include "tournament/turnir.h"

class TSession
{
public:
    TSession(const QString& command, const QString& fileName);
    // The file is the command's first word.
    explicit TSession(const TCommandLine& line);

    // False after the message when the file cannot be read, or is damaged and the command was
    // not told to go on with what it holds (Force).
    bool Load();
    // Load for the work on the current round: its tab shown, as the window shows it then. False
    // after the message also when the tournament has not started.
    bool LoadStarted();
    // False after the message, with nothing written, when another program holds the file's
    // lock or has written the file since it was loaded.
    bool Save();
    // The file's history and journal: every change the command makes goes through it.
    TTournamentDocument& Document() { return FDocument; }
    // The command's failure: the message on stderr, status 2.
    int Fail(const QString& message) const { return Failure(FCommand, message); }

    TConsoleDialogs Dialogs;
    TTurnir Turnir{&Dialogs};
    const QString FileName;
    // --force: go on with a damaged file; what is saved from it stays marked damaged.
    bool Force = false;
    // --break-lock: a lock another computer left on the file is broken before saving.
    bool BreakLock = false;
    // --accept-damage: go on with a damaged file as the tournament it is now, and save it whole.
    bool AcceptDamage = false;

private:
    QString FCommand;
    // Holds the file's lock from loading to the end of the command, unless another program has it.
    TTournamentDocument FDocument{Turnir, QString()};
};

// The option of the commands that save: --break-lock.
TOption BreakLockSwitch();

// The round of the newest standings (0: the start), -1 before the start.
int LastClosedRound(const TTurnir& turnir);
// The last tab that shows standings records: once the last round is paired the tab "Final"
// exists before its records do.
int LastStandingsTab(const TTurnir& turnir);
