#pragma once
// The lock file beside a tournament file ("<name>.lock"): a window holds it while the
// tournament is open, a command of rondella-cli for its length, so that two programs never
// save over each other. The lock belongs to the file itself, not to the name it was reached by:
// a link to the file and the file share one lock.
#include <QLockFile>
#include <QString>
#include <memory>

// "<file>.lock" beside the file the name leads to, links followed.
QString LockFileName(const QString& fileName);
// The lock, taken; null when another program holds it. Where no lock file can be made (a
// read-only folder, a full disk) nobody can hold one: the lock comes back not taken, and the
// save tells its own failure.
std::unique_ptr<QLockFile> LockTournamentFile(const QString& fileName);

// Who holds the lock of fileName, for the director: the program, the computer, the process,
// since when, and the lock file.
QString LockHolder(const QString& fileName);
// The lock was taken on another computer, where it cannot be told whether its program still
// runs: such a lock is never found stale, and only the director can break it.
bool LockedElsewhere(const QString& fileName);
// Removes a lock taken on another computer; false, touching nothing, for any other.
bool BreakLockOfElsewhere(const QString& fileName);
