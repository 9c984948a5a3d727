#pragma once
// Earlier versions of a tournament's file, kept beside it in "<name>.backups": a save after
// a round was closed or cancelled, results were read from a file, a damaged file was gone on
// with, or the first save after opening, first copies the file as it was. The newest Kept stay.
#include <QDateTime>
#include <QList>
#include <QString>

struct TBackup
{
    QString FileName;
    QDateTime Time;
    // "Текущий тур" of the copy; -1 when it cannot be read.
    int Round = -1;

    // "14.12.2026 15:02:11, тур 3", as the director chooses among the copies.
    QString Text() const;
};

class TBackups
{
public:
    static constexpr int Kept = 20;

    // "<folder of the file>/<name>.backups", <name> the file's name without its suffix.
    static QString FolderOf(const QString& turnirFile);
    // Copies the file as it is on the disk to "<name> <date time>.sav" in the folder, the time
    // being the file's own, and removes the oldest beyond Kept. A version kept already is not
    // copied again. True when there was nothing to copy.
    static bool Keep(const QString& turnirFile);
    // The copies of the file, newest first.
    static QList<TBackup> List(const QString& turnirFile);

private:
    // The copies, newest first, their rounds not read.
    static QList<TBackup> Copies(const QString& turnirFile);
};
