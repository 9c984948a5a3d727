/*
 * Keeps a tournament's journal: lines written while the tournament has no file wait in memory
 * until SetFile names one. Each append opens the journal anew in append mode, writes CRLF-ended
 * UTF-8 lines, and checks that every byte was written and flushed. Read splits the journal back
 * into lines.
 */
#include "journal.h"

#include <QFile>

QString TJournal::TimeText(const QDateTime& time)
{
    return time.toString("dd.MM.yyyy hh:mm:ss");
}

bool TJournal::SetFile(const QString& turnirFile)
{
    FFile = turnirFile;
    // An empty file name keeps the waiting lines. A file with nothing waiting has nothing to
    // write.
    if (FFile.isEmpty() || FWaiting.isEmpty())
        return true;
    const bool written = Append(FWaiting);
    FWaiting.clear();
    return written;
}

bool TJournal::Write(const QString& text, const QDateTime& time)
{
    // One change, one line, whatever its values hold.
    const QString line = TimeText(time) + " " + QString(text).replace('\r', ' ').replace('\n', ' ');
    if (FFile.isEmpty()) {
        FWaiting.append(line);
        return true;
    }
    return Append({line});
}

bool TJournal::Append(const QStringList& lines)
{
    QFile file(JournalName(FFile));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    // Every line, the last included, ends in CRLF, so appending again never joins two lines.
    const QByteArray bytes = (lines.join("\r\n") + "\r\n").toUtf8();
    return file.write(bytes) == bytes.size() && file.flush();
}

QStringList TJournal::Read(const QString& turnirFile)
{
    QFile file(JournalName(turnirFile));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split("\r\n");
    // The final CRLF leaves an empty last piece after the split, and it is dropped.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}
