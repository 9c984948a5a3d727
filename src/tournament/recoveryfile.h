#pragma once
// A copy of the tournament beside its file, so that a crash or a power cut loses nothing:
// written a moment after every change, in the tournament file's own format, and removed once
// the tournament is saved or its changes are given up. The same comparison with the last save
// or load tells whether there is anything to save.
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
    QString FileName() const { return RecoveryName(FTurnirFile, FFolder); }
    const QString& TurnirFile() const { return FTurnirFile; }

    // Loads the tournament file (none: the start's empty tournament), or instead its copy when
    // one newer than the file is there and the user wants it back; a declined copy is deleted.
    // A restored copy counts as changed. False when the file could not be loaded cleanly.
    bool Open(const QString& turnirFile);
    // The tournament as it is now has no file and nothing to save ("Новый турнир").
    void Detach();
    // After the tournament was saved under fileName: its copy goes.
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
    // The time of the copy of turnirFile when it is newer than the file; invalid otherwise.
    QDateTime PendingCopy(const QString& turnirFile) const;
    void Remove();

    TTurnir& FTurnir;
    QString FFolder;
    QString FTurnirFile;
    // The text of the last save or load; null after a restored copy, which counts as changed.
    QString FSavedText;
    // The text of the copy on disk; null when this tournament has none.
    QString FCopyText;
    QTimer FTimer;
};
