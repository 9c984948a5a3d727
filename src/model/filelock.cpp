#include "filelock.h"

QString LockFileName(const QString& fileName)
{
    return fileName + ".lock";
}

std::unique_ptr<QLockFile> LockTournamentFile(const QString& fileName)
{
    auto lock = std::make_unique<QLockFile>(LockFileName(fileName));
    // Only a lock whose program has gone is stale, however long a window has held it.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0) && lock->error() == QLockFile::LockFailedError)
        return nullptr;
    return lock;
}
