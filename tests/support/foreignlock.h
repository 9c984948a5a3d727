#pragma once
// The lock file that a program of another computer ("zal-notebook") leaves beside a tournament,
// in the form the lock files take: process, program, computer, machine id, start time.
#include <QFile>
#include <QString>

inline bool WriteLockOfAnotherComputer(const QString& turnirFile, qint64 process, const QString& program)
{
    QFile lock(turnirFile + ".lock");
    return lock.open(QIODevice::WriteOnly) &&
           lock.write(
               QString("%1\n%2\nzal-notebook\n0123456789abcdef\n0\n").arg(process).arg(program).toUtf8()) > 0;
}
