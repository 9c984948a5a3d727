/*
 * Appends log entries to a file, opening and closing it on every write. A time stamp goes before
 * an entry only when the previous write ended its line. LogToFile sends every call through one
 * static writer.
 */
#include "logfile.h"

#include "textfile.h"

#include <QDateTime>
#include <QFile>
#include <QLocale>

void TLogFile::Write(int Indent, const QString& Text, bool NewLine)
{
    QString entry = QString(Indent, ' ') + Text;
    if (FLineEnded) {
        const QLocale locale;
        const QDateTime now = QDateTime::currentDateTime();
        // The stamp is the locale's short date, a space, hh:mm:ss and a colon, then the indented
        // text.
        entry = locale.toString(now.date(), QLocale::ShortFormat) + ' ' + now.time().toString("hh:mm:ss") +
                ':' + entry;
    }
    if (NewLine)
        entry += "\r\n";
    QFile file(FFileName);
    if (file.open(QIODevice::Append)) {
        file.write(EncodeWindows1251(entry));
        file.close();
    }
    // Set even when the file could not be opened.
    FLineEnded = NewLine;
}

QString LogFileName()
{
    return QStringLiteral("Turnur.log");
}

void LogToFile(int Indent, const QString& Text, bool NewLine)
{
    static TLogFile log(LogFileName());
    log.Write(Indent, Text, NewLine);
}
