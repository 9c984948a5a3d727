#pragma once
// The life of a tournament's file, one set of rules for the window and the command-line tool:
// opening it (the lock, the recovery copy, a damaged or unreadable file), saving it (the lock,
// the check for a file another program wrote since), the changed mark, starting anew and
// closing; the history of changes, every one of which can be taken back, and their journal.
// It decides and says what happened; the front ends ask the director and show.
#include "model/commandoutcome.h"
#include "tournament/backups.h"
#include "tournament/journal.h"
#include "tournament/recoveryfile.h"

#include <QHash>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <QUndoStack>
#include <functional>
#include <memory>

class TPair;
class TTurnir;

enum class TOpenKind {
    Opened,    // whole, or its recovery copy restored
    Held,      // another window or command holds the file: it can be opened read-only
    CopyFound, // a recovery copy newer than the file is there: restore it or not
    Damaged,   // what could be read is loaded; the message says what the file lacks
    Unreadable // no tournament file: the tournament open stays as it was
};

struct TOpenOutcome
{
    TOpenKind Kind = TOpenKind::Opened;
    // The message or question for the director; empty when opened.
    QString Message;
    // Held by a program of another computer: the director may break its lock (BreakLock).
    bool Breakable = false;
};

// What the director has answered before the file is opened again.
struct TOpenChoices
{
    enum class TCopy {
        Ask,     // a waiting recovery copy comes back as CopyFound
        Restore, // the copy is loaded instead of the file
        Discard, // the copy is deleted, the file loaded
        Leave    // neither offered nor touched: a command of the tool has no copy of its own
    };
    // Opened even when another program holds the file: that program keeps the lock and its
    // recovery copy, and nothing here is saved over the file while it does. Read-only, the
    // tournament takes no change ...
    bool ReadOnly = false;
    // ... unless the changes are wanted all the same, to fail only when saved: a command of
    // the tool reads on whoever holds the file.
    bool ChangesWhenReadOnly = false;
    // A lock taken on another computer is broken, and the file opened as nobody held it.
    bool BreakLock = false;
    TCopy Copy = TCopy::Ask;
};

enum class TSaveKind {
    Saved,
    Held,          // another window or command holds the file: nothing written
    ChangedOnDisk, // another program wrote the file since: nothing written unless overwritten
    Failed         // the write failed: the old file is whole
};

struct TSaveOutcome
{
    TSaveKind Kind = TSaveKind::Saved;
    // Saved: empty, or what the director should know (the earlier version could not be kept).
    QString Message;
};

class TTournamentDocument : public QObject
{
    Q_OBJECT
public:
    // folder: where a tournament without a file keeps its recovery copy.
    // Every change the tournament is told of (TTurnir::Change) becomes a step of the history.
    TTournamentDocument(TTurnir& turnir, const QString& folder, QObject* parent = nullptr);
    ~TTournamentDocument() override;

    // An empty name opens no file: the start's empty tournament, or its restored copy.
    TOpenOutcome Open(const QString& fileName, const TOpenChoices& choices = {});
    // Save and save as. overwriteChanged: the director wants the file written although
    // another program wrote it since it was read. breakLock: a lock of another computer is
    // broken first.
    TSaveOutcome Save(const QString& fileName, bool overwriteChanged = false, bool breakLock = false);
    // "Новый турнир", after the tournament was emptied: no file, no lock, nothing to save, and
    // the copy of the tournament it replaces goes.
    void New();
    // The changes are given up: the recovery copy goes.
    void Discard();
    // The next save first keeps the file as it is on the disk among its earlier versions: after
    // a change that is a milestone (TCommandOutcome::Milestone), after going on with a damaged
    // file, and at the first save after opening a file.
    void KeepBackupAtNextSave() { FBackupDue = true; }
    // The director goes on with a damaged file: the commands that build on it run again, and the
    // file as it was is kept at the next save.
    void GoOnWithDamage();
    // The tournament taken back to an earlier version of its file, as one step of the history.
    // The file is written by the next save only, which keeps the version it replaces.
    TCommandOutcome RestoreBackup(const TBackup& copy);

    // A change of the tournament as one step of its history and one line of its journal, named
    // what. Nothing is recorded when the change was not done or changed nothing.
    TCommandOutcome Change(const QString& what, const std::function<TCommandOutcome()>& change);
    // A result entered for a pair (index into the result list, -1 for none). In a closed round
    // reevaluate makes its standings and the later rounds' again.
    void SetResult(TPair& pair, int index, bool reevaluate);
    QUndoStack& History() { return FHistory; }

    // "Тур 3, стол 12: Иванов А.А. – Петров Б.Б. 4-1 → 1-4"
    QString ResultText(const TPair& pair, int before, int after) const;
    // A line of the journal, now.
    void Journal(const QString& text);
    TTurnir& Turnir() { return FTurnir; }

    // Something changed since the last save or load.
    bool IsModified() const { return FRecovery.Changed(); }
    // Opened while another program held the file.
    bool IsReadOnly() const { return FRecovery.ReadOnly(); }
    // Read-only, and taking no change: every change is refused.
    bool IsFrozen() const { return IsReadOnly() && !FChangesWhenReadOnly; }
    // The file opened or last saved; empty for a tournament without one.
    const QString& FileName() const { return FRecovery.TurnirFile(); }
    const TRecoveryFile& Recovery() const { return FRecovery; }

signals:
    // The journal could not be written; said once for each file.
    void JournalFailed(const QString& message);
    // The tournament was saved to the file, perhaps its first or under a new name.
    void Saved(const QString& fileName);

private:
    // "Турнир уже открыт в другом окне программы" and who holds it.
    static QString HeldText(const QString& fileName);
    // This document holds the lock of fileName.
    bool Holds(const QString& fileName) const;
    // Says once that the journal could not be written.
    void JournalWritten(bool written);
    // A fresh history and journal for the file now open.
    void StartHistory(const QString& fileName);
    // The result index of every pair of the current round, by the pair's number, to tell what
    // a change entered.
    struct TResults
    {
        int Tour = 0;
        QHash<int, int> ByNumber;
    };
    TResults Results() const;
    // A journal line for every pair of that round whose result is not the one it had.
    void JournalResults(const TResults& before);

    TTurnir& FTurnir;
    TRecoveryFile FRecovery;
    QUndoStack FHistory;
    TJournal FJournal;
    bool FJournalFailed = false;
    // Within a change: steps inside it are part of it.
    bool FChanging = false;
    // Held from opening or saving the file until another file, or none, replaces it; null
    // while read-only or without a file.
    std::unique_ptr<QLockFile> FLock;
    bool FChangesWhenReadOnly = false;
    bool FBackupDue = false;
};
