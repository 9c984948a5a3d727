/*
 * Keeps time-stamped copies of a tournament file in a folder beside it, named after the file's
 * base name plus ".backups". Keep writes the file's current bytes under a name built from its
 * last-modified time, and skips writing when an identical copy already exists. It then trims the
 * folder to the Kept newest copies. List reads the round stored in each copy for display. Copies
 * is the shared scan, accepting only names that parse back to a time for this tournament's base
 * name.
 */
#include "backups.h"

#include "model/inifile.h"
#include "model/textfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace {

// Sortable, and free of the characters some file systems refuse (":").
const QString TimeFormat = QStringLiteral("yyyy-MM-dd HH-mm-ss");

QString BaseName(const QString& turnirFile)
{
    return QFileInfo(turnirFile).completeBaseName();
}

// The time a copy's name carries; invalid for a file that is no copy of this tournament.
QDateTime TimeOf(const QString& copyName, const QString& base)
{
    // Copies of another tournament in the same folder, and files of other extensions, are rejected
    // here.
    if (!copyName.startsWith(base + ' ') || !copyName.endsWith(".sav", Qt::CaseInsensitive))
        return {};
    // Two copies within a second get " (2)" after the time.
    const QString time = copyName.mid(base.size() + 1, TimeFormat.size());
    return QDateTime::fromString(time, TimeFormat);
}

int RoundOf(const QString& copyFile)
{
    QString text;
    if (!ReadTextFile(copyFile, text))
        return -1;
    TIniFile ini;
    ini.Parse(text);
    // Gives -1 when the copy cannot be read or lacks the key; Text then shows the time alone.
    return ini.ReadInteger("Values", "Текущий тур", -1);
}

} // namespace

QString TBackup::Text() const
{
    const QString time = Time.toString("dd.MM.yyyy HH:mm:ss");
    if (Round < 0)
        return time;
    // Round 0 means the copy was made before the first round.
    return time + (Round == 0 ? QStringLiteral(", до первого тура") : ", тур " + QString::number(Round));
}

QString TBackups::FolderOf(const QString& turnirFile)
{
    const QFileInfo file(turnirFile);
    return file.absoluteDir().filePath(file.completeBaseName() + ".backups");
}

bool TBackups::Keep(const QString& turnirFile)
{
    const QFileInfo file(turnirFile);
    // A tournament not yet saved has nothing to keep, and that counts as success.
    if (!file.isFile())
        return true;
    QByteArray bytes;
    if (!ReadFileBytes(turnirFile, bytes))
        return false;
    const QDir folder(FolderOf(turnirFile));
    if (!folder.mkpath("."))
        return false;
    // The name comes from the file's modification time, not the current time, so an unchanged file
    // keeps mapping to the same name.
    const QString stem = BaseName(turnirFile) + ' ' + file.lastModified().toString(TimeFormat);
    QString copy = folder.filePath(stem + ".sav");
    // Tries " (2)", " (3)" and so on while names are taken; if any of them already holds the same
    // bytes, nothing new is written.
    for (int n = 2; QFileInfo::exists(copy); ++n) {
        QByteArray kept;
        if (ReadFileBytes(copy, kept) && kept == bytes)
            return true;
        copy = folder.filePath(stem + QString(" (%1).sav").arg(n));
    }
    if (!WriteFileAtomically(copy, bytes))
        return false;
    // Copies come sorted newest first, so removing from index Kept onward leaves the Kept newest.
    const QList<TBackup> copies = Copies(turnirFile);
    for (qsizetype i = Kept; i < copies.size(); ++i)
        QFile::remove(copies[i].FileName);
    return true;
}

QList<TBackup> TBackups::List(const QString& turnirFile)
{
    QList<TBackup> copies = Copies(turnirFile);
    for (TBackup& copy : copies)
        copy.Round = RoundOf(copy.FileName);
    return copies;
}

QList<TBackup> TBackups::Copies(const QString& turnirFile)
{
    const QString base = BaseName(turnirFile);
    const QDir folder(FolderOf(turnirFile));
    QList<TBackup> copies;
    for (const QFileInfo& info : folder.entryInfoList({"*.sav"}, QDir::Files)) {
        const QDateTime time = TimeOf(info.fileName(), base);
        if (time.isValid())
            copies.append({info.absoluteFilePath(), time, -1});
    }
    // By the time in the name, then by the order of the copies within one second.
    std::sort(copies.begin(), copies.end(), [](const TBackup& a, const TBackup& b) {
        if (a.Time != b.Time)
            return a.Time > b.Time;
        // Within one second, the longer name, the one with a higher " (n)" suffix, counts as
        // newer. Length settles " (10)" against " (9)", which comparing the text alone would order
        // the wrong way.
        return a.FileName.size() != b.FileName.size() ? a.FileName.size() > b.FileName.size()
                                                      : a.FileName > b.FileName;
    });
    return copies;
}
