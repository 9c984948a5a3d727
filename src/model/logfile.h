#pragma once
// The tournament log "Turnur.log".
#include <QString>

// Appends entries to a log file. Every line but the first one written by this writer
// starts with a time stamp: the stamp goes before an entry that follows a finished line.
class TLogFile
{
public:
    explicit TLogFile(const QString& fileName) : FFileName(fileName) {}
    void Write(int Indent, const QString& Text, bool NewLine);

private:
    QString FFileName;
    bool FLineEnded = false;
};

// The program's log in the working folder, one writer for the whole run.
void LogToFile(int Indent, const QString& Text, bool NewLine);
QString LogFileName();

