#pragma once
// A folder written whole: its files go into a temporary folder beside it, which takes its
// place only once everything was written. A failed run leaves the old folder as it was and
// no part of the new one.
#include <QString>

class TSiteFolder
{
public:
    // dir ends with a separator.
    explicit TSiteFolder(const QString& dir);
    // Removes the temporary folder unless it took the folder's place.
    ~TSiteFolder();
    TSiteFolder(const TSiteFolder&) = delete;
    TSiteFolder& operator=(const TSiteFolder&) = delete;

    // Makes the temporary folder with a copy of the folder's files, so that files the new run
    // does not write stay. False when that fails.
    bool Begin();
    // Where the files are written, ending with a separator; empty before Begin.
    const QString& WorkDir() const { return FWork; }
    // The temporary folder takes the folder's place.
    bool Commit();

private:
    QString FDir;
    QString FWork;
    bool FCommitted = false;
};
