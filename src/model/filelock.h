#pragma once
// The lock file beside a tournament file ("<name>.lock"): a window holds it while the
// tournament is open, a command of rondella-cli for its length, so that two programs never
// save over each other.
#include <QLockFile>
#include <QString>
#include <memory>

QString LockFileName(const QString& fileName);
// The lock, taken; null when another program holds it. Where no lock file can be made (a
// read-only folder, a full disk) nobody can hold one: the lock comes back not taken, and the
// save tells its own failure.
std::unique_ptr<QLockFile> LockTournamentFile(const QString& fileName);
