/*
 * Starts the program at RONDELLA_CLI with the given arguments, in the given working directory if
 * one is set. It then returns the exit code, or -1 if the program did not exit normally, together
 * with its output and error text decoded as UTF-8.
 */
#pragma once
// Runs rondella-cli as a user would and keeps what it said.
#include <QProcess>
#include <QStringList>

struct TCliRun
{
    int Status = -1;
    QString Out;
    QString Err;
};

inline TCliRun RunCli(const QStringList& args, const QString& workDir = QString())
{
    QProcess process;
    if (!workDir.isEmpty())
        process.setWorkingDirectory(workDir);
    process.start(RONDELLA_CLI, args);
    process.waitForFinished(120000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
}
