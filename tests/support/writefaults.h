#pragma once
// Saves that fail on the way to the disk. A save runs in a child process whose writes fail
// the chosen way, so the limits and the lowered privileges never touch the test program.
#include <QString>
#include <QStringList>
#include <functional>

enum class TWriteFault {
    ReadOnlyFolder,   // the target's folder refuses new files
    FullDisk,         // no file may grow beyond a few bytes
    TargetIsDirectory // the target's name is taken by a folder
};

// The name of a fault, for test names.
QString FaultName(TWriteFault fault);

struct TChildRun
{
    // Empty when the save ran under the fault; else why the fault could not be made.
    QString SkipReason;
    // The lines the work sent back.
    QStringList Lines;
};

// Runs work in a forked child under the fault and returns its lines. folder is the target's
// folder: for ReadOnlyFolder it is made read-only for the run (as root, the child first
// becomes an unprivileged user, since root writes into read-only folders).
TChildRun RunWithFault(TWriteFault fault, const QString& folder, const std::function<QStringList()>& work);

// Every file and folder below folder, sorted: folders as "name/", files as "name: " and
// their bytes in hex. A failed save must leave it as it was.
QStringList FolderContents(const QString& folder);
