#pragma once
// A copy of the tournament beside its file, so that a crash or a power cut loses nothing:
// written a moment after every change, in the tournament file's own format, and removed once
// the tournament is saved or its changes are given up. The same comparison with the last save
// or load tells whether there is anything to save.
#include "model/savinglist.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QTimer>

class TTurnir;

class TRecoveryFile : public QObject
{
    Q_OBJECT
public:
    // folder: where a tournament that has no file yet keeps its copy.
    TRecoveryFile(TTurnir& turnir, const QString& folder, QObject* parent = nullptr);

    // How long after a change the copy is written, in milliseconds.
    static constexpr int Delay = 500;

    // "<file>.recovery", or "Новый турнир.recovery" in the folder for a tournament without a file.
    static QString RecoveryName(const QString& turnirFile, const QString& folder);
    QString CopyName(const QString& turnirFile) const { return RecoveryName(turnirFile, FFolder); }
    QString FileName() const { return CopyName(FTurnirFile); }
    const QString& TurnirFile() const { return FTurnirFile; }

    // The copy of turnirFile newer than the file, to be offered: the recovery copy, or a whole
    // version that a save cut off just before its rename left beside the file, whichever is
    // newer. Empty when there is none.
    QString PendingName(const QString& turnirFile) const;
    // The time of that copy; invalid when there is none.
    QDateTime PendingCopy(const QString& turnirFile) const;
    // Loads that copy in place of the file; the tournament counts as changed.
    TLoadResult Restore(const QString& turnirFile);
    // The copies of turnirFile, declined, are deleted.
    void DropPending(const QString& turnirFile);
    // turnirFile was loaded: the copy of the tournament it replaced goes (its changes were
    // saved or given up), and nothing counts as changed. readOnly: another window holds the
    // file and its copy, which this one neither writes nor deletes.
    void Opened(const QString& turnirFile, bool readOnly);
    // The tournament as it is now has no file and nothing to save ("Новый турнир"); the copy
    // of the one it replaces goes.
    void Detach();
    bool ReadOnly() const { return FReadOnly; }
    // After the tournament was saved under fileName: its copy goes, and the window holds the
    // file it saved.
    void Saved(const QString& fileName);
    // The changes are given up: the copy goes, and nothing counts as changed.
    void Discard();
    // Something changed since the last save or load.
    bool Changed() const;
    // Writes the copy when the tournament differs from the copy last written; the timer runs
    // this after every change. False when the copy could not be written.
    bool Update();

private:
    void Schedule();
    void Remove();

    TTurnir& FTurnir;
    QString FFolder;
    QString FTurnirFile;
    // The text of the last save or load; null after a restored copy, which counts as changed.
    QString FSavedText;
    // The text of the copy on disk; null when this tournament has none.
    QString FCopyText;
    bool FReadOnly = false;
    QTimer FTimer;
};
