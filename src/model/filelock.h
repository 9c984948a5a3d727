#pragma once
// The lock file beside a tournament file ("<name>.lock"): a window holds it while the
// tournament is open, a command of rondella-cli for its length, so that two programs never
// save over each other.
#include <QLockFile>
#include <QString>
#include <memory>

QString LockFileName(const QString& fileName);
// The lock, taken; null when another program holds it.
std::unique_ptr<QLockFile> LockTournamentFile(const QString& fileName);
