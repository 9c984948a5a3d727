#include "sitefolder.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// The temporaries share a prefix of their own: a site's name may already fill the 255 bytes
// a file name can take.
const QString WorkPrefix = QStringLiteral(".site-");

// A temporary folder of a run that was cut off; a run never takes this long.
constexpr int LeftoverAge = 3600;

QString Trimmed(const QString& dir)
{
    return dir.endsWith('/') || dir.endsWith('\\') ? dir.left(dir.size() - 1) : dir;
}

void RemoveLeftovers(const QString& parent)
{
    const QDateTime old = QDateTime::currentDateTimeUtc().addSecs(-LeftoverAge);
    for (const QFileInfo& leftover :
         QDir(parent).entryInfoList({WorkPrefix + "*"}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot))
        if (leftover.lastModified().toUTC() < old)
            QDir(leftover.absoluteFilePath()).removeRecursively();
}

bool CopyTree(const QString& from, const QString& to)
{
    QDirIterator it(from, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo entry = it.nextFileInfo();
        const QString target = to + "/" + QDir(from).relativeFilePath(entry.filePath());
        if (entry.isDir() ? !QDir().mkpath(target) : !QFile::copy(entry.filePath(), target))
            return false;
    }
    return true;
}

} // namespace

TSiteFolder::TSiteFolder(const QString& dir) : FDir(Trimmed(QDir::cleanPath(dir))) {}

TSiteFolder::~TSiteFolder()
{
    if (!FWork.isEmpty() && !FCommitted)
        QDir(FWork).removeRecursively();
}

bool TSiteFolder::Begin()
{
    const QString parent = QFileInfo(FDir).path();
    if (!QDir().mkpath(parent))
        return false;
    RemoveLeftovers(parent);
    QTemporaryDir work(parent + "/" + WorkPrefix + "XXXXXX");
    if (!work.isValid())
        return false;
    work.setAutoRemove(false);
    FWork = work.path() + "/";
    return !QFileInfo(FDir).isDir() || CopyTree(FDir, work.path());
}

bool TSiteFolder::Commit()
{
    const QString work = Trimmed(FWork);
    if (!QFileInfo(FDir).exists()) {
        FCommitted = QDir().rename(work, FDir);
        return FCommitted;
    }
    // A folder cannot be renamed over another: the old one steps aside first and comes back
    // when the new one cannot take its place.
    QTemporaryDir aside(QFileInfo(FDir).path() + "/" + WorkPrefix + "XXXXXX");
    if (!aside.isValid())
        return false;
    const QString old = aside.path() + "/old";
    if (!QDir().rename(FDir, old))
        return false;
    if (!QDir().rename(work, FDir)) {
        QDir().rename(old, FDir);
        return false;
    }
    FCommitted = true;
    return true;
}
