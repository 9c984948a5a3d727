/*
 * Keeps one lock file beside each tournament file through QLockFile, named after the file the name
 * resolves to, so every path to one file meets the same lock. LockTournamentFile takes it without
 * waiting. LockHolder and LockedElsewhere only read the process, host and program that QLockFile
 * wrote into an existing lock file. BreakLockOfElsewhere deletes the lock file, but only when that
 * host is set and differs from this machine's.
 */
#include "filelock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSysInfo>

namespace {

// The file a name leads to; for a file not yet written, the name in its folder's real place.
QString ResolvedName(const QString& fileName)
{
    const QFileInfo info(fileName);
    if (const QString file = info.canonicalFilePath(); !file.isEmpty())
        return file;
    // A missing file has no canonical path, so its folder is resolved instead: when dir is a link
    // to /data, the name dir/t.trn becomes /data/t.trn, and a later save under either name meets
    // the same lock.
    if (const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath(); !folder.isEmpty())
        return QDir(folder).filePath(info.fileName());
    // Where the folder is missing too, the absolute path is used as it stands, with links not
    // followed.
    return info.absoluteFilePath();
}

struct THolder
{
    qint64 Process = 0;
    QString Host;
    QString Program;
};

bool ReadHolder(const QString& fileName, THolder& holder)
{
    // The QLockFile is never locked here; it only reads the info of a lock file already there, and
    // gives false when there is none or it cannot be read.
    const QLockFile lock(LockFileName(fileName));
    return lock.getLockInfo(&holder.Process, &holder.Host, &holder.Program);
}

QString ProgramText(const QString& program)
{
    if (program == "rondella")
        return QStringLiteral("окно программы");
    if (program == "rondella-cli")
        return QStringLiteral("команда rondella-cli");
    return "программа " + program;
}

} // namespace

QString LockFileName(const QString& fileName)
{
    return ResolvedName(fileName) + ".lock";
}

std::unique_ptr<QLockFile> LockTournamentFile(const QString& fileName)
{
    auto lock = std::make_unique<QLockFile>(LockFileName(fileName));
    // Only a lock whose program has gone is stale, however long a window has held it.
    lock->setStaleLockTime(0);
    // tryLock(0) does not wait. Only LockFailedError, a lock held by a live holder, gives null;
    // any other error returns the object unlocked, which isLocked shows.
    if (!lock->tryLock(0) && lock->error() == QLockFile::LockFailedError)
        return nullptr;
    return lock;
}

QString LockHolder(const QString& fileName)
{
    const QString lockFile = QDir::toNativeSeparators(LockFileName(fileName));
    THolder holder;
    if (!ReadHolder(fileName, holder))
        return "Файл блокировки: " + lockFile;
    // The lock file's modification time stands for the moment the lock was taken.
    const QDateTime since = QFileInfo(LockFileName(fileName)).lastModified();
    return QString("Его держит %1 на компьютере %2 (процесс %3) с %4.\r\nФайл блокировки: %5")
        .arg(ProgramText(holder.Program), holder.Host.isEmpty() ? QStringLiteral("?") : holder.Host)
        .arg(holder.Process)
        .arg(QLocale().toString(since, QLocale::ShortFormat), lockFile);
}

bool LockedElsewhere(const QString& fileName)
{
    THolder holder;
    // A lock without a host name never counts as taken elsewhere, so nothing here can break it.
    return ReadHolder(fileName, holder) && !holder.Host.isEmpty() &&
           holder.Host != QSysInfo::machineHostName();
}

bool BreakLockOfElsewhere(const QString& fileName)
{
    return LockedElsewhere(fileName) && QFile::remove(LockFileName(fileName));
}
