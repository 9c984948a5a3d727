#pragma once
// The record of changes beside a tournament ("<file>.journal"): a line of plain UTF-8 text a
// change, with its time, appended and flushed at once and never rewritten. A tournament without
// a file keeps its lines until its first save.
#include <QDateTime>
#include <QString>
#include <QStringList>

class TJournal
{
public:
    static QString JournalName(const QString& turnirFile) { return turnirFile + ".journal"; }
    // The time as a line starts with it: "14.12.2026 15:02:11".
    static QString TimeText(const QDateTime& time);

    // The tournament's file from now on; lines kept while it had none are written there.
    // Empty: no file, the lines wait. False when they could not be written.
    bool SetFile(const QString& turnirFile);
    const QString& File() const { return FFile; }
    // Appends the line "<time> <text>". False when the journal could not be written: the
    // line is lost, the change is not.
    bool Write(const QString& text, const QDateTime& time = QDateTime::currentDateTime());

    // The lines written so far to fileName's journal; empty when it has none.
    static QStringList Read(const QString& turnirFile);

private:
    bool Append(const QStringList& lines);

    QString FFile;
    QStringList FWaiting;
};
