/*
 * Binds a TTurnir to its file: the file lock, the recovery copy, the undo history and the journal
 * of changes. Open and Save return outcomes that may ask a question, and the caller repeats the
 * call with the answer in its choices or flags. Change wraps each edit: it takes the file text
 * before and after, pushes a snapshot step onto the history and journals the step and every result
 * that changed; the tournament's own edits reach it through the change handler. SetResult takes a
 * lighter step for a result of an open round.
 */
#include "tournamentdocument.h"

#include "model/filelock.h"
#include "model/listview.h"
#include "model/textfile.h"
#include "tournament/changes.h"
#include "tournament/roundlifecycle.h"
#include "tournament/turnir.h"

#include <QFileInfo>
#include <QLocale>

TTournamentDocument::TTournamentDocument(TTurnir& turnir, const QString& folder, QObject* parent)
    : QObject(parent), FTurnir(turnir), FRecovery(turnir, folder)
{
    // The inner lambda holds change by reference; Change calls it before returning, while that
    // reference is still alive.
    FTurnir.SetChangeHandler([this](const QString& what, const std::function<void()>& change) {
        Change(what, [&change] {
            change();
            return TCommandOutcome();
        });
    });
}

TTournamentDocument::~TTournamentDocument()
{
    // Clearing the handler stops the tournament calling into this document after it is gone.
    FTurnir.SetChangeHandler({});
}

QString TTournamentDocument::HeldText(const QString& fileName)
{
    return "Турнир уже открыт в другом окне программы\r\n" + LockHolder(fileName);
}

bool TTournamentDocument::Holds(const QString& fileName) const
{
    return FLock && QFileInfo(FLock->fileName()) == QFileInfo(LockFileName(fileName));
}

TOpenOutcome TTournamentDocument::Open(const QString& fileName, const TOpenChoices& choices)
{
    // Opening again the file this document holds keeps its lock.
    const bool held = fileName.isEmpty() || Holds(fileName);
    std::unique_ptr<QLockFile> lock;
    if (!held) {
        if (choices.BreakLock)
            BreakLockOfElsewhere(fileName);
        lock = LockTournamentFile(fileName);
        // The lock failed: when it is held elsewhere the caller may break it, otherwise it may
        // only open read-only; either way nothing is loaded yet.
        if (!lock && !choices.ReadOnly && LockedElsewhere(fileName))
            return {TOpenKind::Held,
                    HeldText(fileName) +
                        "\r\nСнять блокировку и открыть турнир? (Нет — открыть только для чтения)",
                    true};
        if (!lock && !choices.ReadOnly)
            return {TOpenKind::Held, HeldText(fileName) + "\r\nОткрыть только для чтения?"};
    }
    // Read-only only when the caller chose it and no lock was taken.
    const bool readOnly = !held && !lock;

    // Read-only, the copy is the other window's.
    const QDateTime pending = readOnly || choices.Copy == TOpenChoices::TCopy::Leave
                                  ? QDateTime()
                                  : FRecovery.PendingCopy(fileName);
    TLoadResult result = TLoadResult::Loaded;
    QString read = fileName;
    // Ask returns before anything is loaded; the caller opens again with Restore, or with a choice
    // other than Leave, which drops the copy.
    if (pending.isValid() && choices.Copy == TOpenChoices::TCopy::Ask)
        return {TOpenKind::CopyFound, "Найдена несохраненная копия турнира от " +
                                          QLocale().toString(pending, QLocale::ShortFormat) +
                                          ". Восстановить?"};
    if (pending.isValid() && choices.Copy == TOpenChoices::TCopy::Restore) {
        read = FRecovery.PendingName(fileName);
        result = FRecovery.Restore(fileName);
    } else {
        if (pending.isValid())
            FRecovery.DropPending(fileName);
        if (!fileName.isEmpty())
            result = FTurnir.Load(fileName);
        if (result != TLoadResult::NotLoaded)
            FRecovery.Opened(fileName, readOnly);
    }
    // On failure FLock is untouched, and a newly taken lock is released as lock goes out of scope.
    if (result == TLoadResult::NotLoaded)
        return {TOpenKind::Unreadable, FileTooLarge(read)
                                           ? TooLargeMessage(read)
                                           : "Не удалось загрузить данные из файла\r\n" + read};

    // Reopening the held file keeps FLock; opening with no name releases it.
    if (!held)
        FLock = std::move(lock);
    else if (fileName.isEmpty())
        FLock.reset();
    FChangesWhenReadOnly = choices.ChangesWhenReadOnly;
    FBackupDue = !fileName.isEmpty();
    StartHistory(fileName);
    // A damaged file is still opened with its history started; the outcome carries the damage
    // text.
    if (result == TLoadResult::Damaged)
        return {TOpenKind::Damaged,
                "Не удалось загрузить данные из файла\r\n" + read + "\r\n" + FTurnir.Damage()};
    return {TOpenKind::Opened, QString()};
}

TSaveOutcome TTournamentDocument::Save(const QString& fileName, bool overwriteChanged, bool breakLock)
{
    // The file this document holds, or one that nobody holds: saving over a tournament open
    // elsewhere would lose that window's work.
    std::unique_ptr<QLockFile> lock;
    if (!Holds(fileName)) {
        if (breakLock)
            BreakLockOfElsewhere(fileName);
        lock = LockTournamentFile(fileName);
        if (!lock)
            return {TSaveKind::Held, HeldText(fileName) + "\r\n" + fileName};
    }
    if (!overwriteChanged && FTurnir.ChangedOnDisk(fileName))
        return {TSaveKind::ChangedOnDisk, "Файл изменен другой программой. Перезаписать?"};
    // A version that cannot be kept does not stop the save: the director learns of it.
    QString warning;
    // One backup of the old file per FBackupDue; it is cleared only after a successful save, so a
    // failed save tries again next time.
    if (FBackupDue && !TBackups::Keep(fileName))
        warning =
            "Не удалось сохранить копию прежней версии файла в папке\r\n" + TBackups::FolderOf(fileName);
    if (!FTurnir.SaveTurnir(fileName))
        return {TSaveKind::Failed, "Не удалось сохранить данные о турнире в файл \r\n" + fileName};
    FBackupDue = false;
    // Only after the save succeeds: the recovery copy goes, a new lock replaces the old one, and
    // the history's clean point moves here.
    FRecovery.Saved(fileName);
    if (lock)
        FLock = std::move(lock);
    FHistory.setClean();
    // Saving under a new name moves the journal there, and a failure there is reported anew.
    if (FJournal.File() != fileName) {
        FJournalFailed = false;
        JournalWritten(FJournal.SetFile(fileName));
    }
    emit Saved(fileName);
    return {TSaveKind::Saved, warning};
}

void TTournamentDocument::New()
{
    FBackupDue = false;
    FRecovery.Detach();
    FLock.reset();
    StartHistory(QString());
}

void TTournamentDocument::StartHistory(const QString& fileName)
{
    FHistory.clear();
    FJournalFailed = false;
    FJournal = TJournal();
    // A read-only window writes nothing beside the file: its journal is the holder's.
    if (!IsReadOnly())
        FJournal.SetFile(fileName);
}

void TTournamentDocument::Journal(const QString& text)
{
    if (!IsReadOnly())
        JournalWritten(FJournal.Write(text));
}

void TTournamentDocument::JournalWritten(bool written)
{
    // std::exchange reports only the first failure; FJournalFailed is reset when the journal gets
    // a new file.
    if (!written && !std::exchange(FJournalFailed, true))
        emit JournalFailed("Не удалось записать журнал изменений " + TJournal::JournalName(FJournal.File()));
}

QString TTournamentDocument::ResultText(const TPair& pair, int before, int after) const
{
    const auto result = [this](int index) {
        const QStringList& texts = FTurnir.Pairs().StScore();
        return index >= 0 && index < texts.size() ? texts[index] : QString("—");
    };
    const QString table = pair.TableNum > 0 ? ", стол " + QString::number(pair.TableNum) : QString();
    const QString players = pair.Second ? pair.FIO1() + " – " + pair.FIO2() : pair.FIO1();
    return "Тур " + QString::number(pair.Tour) + table + ": " + players + " " + result(before) + " → " +
           result(after);
}

TTournamentDocument::TResults TTournamentDocument::Results() const
{
    // Results of the current round by pair number, taken before a change to find the results it
    // altered.
    TResults results{FTurnir.CurrentTour(), {}};
    for (const TPair* pair : TGroupRecords<TPair>(FTurnir.Pairs(), results.Tour))
        results.ByNumber.insert(pair->Number, pair->FScore);
    return results;
}

void TTournamentDocument::JournalResults(const TResults& before)
{
    // Pairs made or dropped by the change are the change itself, not results entered.
    for (const TPair* pair : TGroupRecords<TPair>(FTurnir.Pairs(), before.Tour)) {
        const auto index = before.ByNumber.constFind(pair->Number);
        if (index != before.ByNumber.cend() && *index != pair->FScore)
            Journal(ResultText(*pair, *index, pair->FScore));
    }
}

TCommandOutcome TTournamentDocument::Change(const QString& what,
                                            const std::function<TCommandOutcome()>& change)
{
    if (IsFrozen())
        return {TCommandKind::Unavailable, QString()};
    // A change within a change is part of the outer one's step.
    if (FChanging)
        return change();
    const QString before = FTurnir.FileText();
    const auto results = Results();
    FChanging = true;
    const TCommandOutcome outcome = change();
    FChanging = false;
    const QString after = FTurnir.FileText();
    // An edit that leaves the file text as it was makes no history step and no journal line.
    if (after == before)
        return outcome;
    if (outcome.Milestone)
        KeepBackupAtNextSave();
    FHistory.push(new TSnapshotChange(*this, what, before, after));
    Journal(what);
    JournalResults(results);
    return outcome;
}

void TTournamentDocument::GoOnWithDamage()
{
    FTurnir.AcceptDamage();
    KeepBackupAtNextSave();
}

void TTournamentDocument::SetResult(TPair& pair, int index, bool reevaluate)
{
    if (IsFrozen())
        return;
    const int before = pair.FScore;
    TRoundLifecycle rounds(FTurnir);
    // A nested call or a closed round goes through Change as a snapshot, since reevaluation may
    // rewrite the standings of several rounds; an open round's result needs only a TResultChange
    // holding the two indices.
    if (FChanging || rounds.IsClosed(pair.Tour)) {
        FTurnir.Change(ResultText(pair, before, index), [&] {
            pair.SetScore(index);
            rounds.ResultChanged(pair, reevaluate);
        });
        return;
    }
    pair.SetScore(index);
    // SetScore may leave the index as it was, as when the same result is chosen; then no step is
    // made.
    if (pair.FScore == before)
        return;
    rounds.ResultChanged(pair, false);
    auto* step = new TResultChange(*this, pair, before, pair.FScore);
    FHistory.push(step);
    Journal(step->actionText());
}

TCommandOutcome TTournamentDocument::RestoreBackup(const TBackup& copy)
{
    QString text;
    if (!ReadTextFile(copy.FileName, text))
        return {TCommandKind::Failed, "Не удалось загрузить данные из файла\r\n" + copy.FileName};
    // The restore is one undoable change, and on success a backup is kept at the next save.
    const TCommandOutcome outcome = Change("Восстановить из копии " + copy.Text(), [&] {
        FTurnir.RestoreText(text);
        return TCommandOutcome();
    });
    if (outcome)
        KeepBackupAtNextSave();
    return outcome;
}

void TTournamentDocument::Discard()
{
    FRecovery.Discard();
}
