/*
 * Keeps the tournament's text in a recovery file beside its own, and finds such copies when a file
 * is opened. Every change signal reaches Schedule, whose single-shot timer runs Update: it writes
 * the text, removes the copy once the text is back to FSavedText, or does nothing when the copy on
 * disk already holds it. Opened, Saved, Detach and Discard each call Remove before they reset the
 * file and FSavedText, so the copy deleted is the one of the tournament being left.
 */
#include "recoveryfile.h"

#include "model/listview.h"
#include "model/textfile.h"
#include "tournament/turnir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

// FSavedText starts as the current text, so nothing counts as changed until an edit; FCopyText
// starts null, so Remove deletes nothing yet.
TRecoveryFile::TRecoveryFile(TTurnir& turnir, const QString& folder, QObject* parent)
    : QObject(parent), FTurnir(turnir), FFolder(folder), FSavedText(turnir.FileText())
{
    // Single-shot and not restarted while running: a burst of edits gives one write, at most Delay
    // after the first edit of the burst.
    FTimer.setSingleShot(true);
    FTimer.setInterval(Delay);
    connect(&FTimer, &QTimer::timeout, this, &TRecoveryFile::Update);
    // Every list of the file announces its changes; the stored values change with the header,
    // the round or a load. The comparison with the copy sorts out what changed nothing.
    for (const TSavingList::TItem& item : turnir.SaveList().Items())
        if (TListView* const* list = std::get_if<TListView*>(&item))
            connect(*list, &TListView::Changed, this, &TRecoveryFile::Schedule);
    for (auto signal :
         {&TTurnir::HeaderChanged, &TTurnir::TabsChanged, &TTurnir::TourChanged, &TTurnir::Loaded})
        connect(&turnir, signal, this, &TRecoveryFile::Schedule);
    connect(&turnir, &TTurnir::TeamCountChanged, this, &TRecoveryFile::Schedule);
}

QString TRecoveryFile::RecoveryName(const QString& turnirFile, const QString& folder)
{
    // For "D:/cup.trn" the copy is "D:/cup.trn.recovery"; every tournament without a file shares
    // the one name in the folder.
    return turnirFile.isEmpty() ? QDir(folder).filePath("Новый турнир.recovery") : turnirFile + ".recovery";
}

void TRecoveryFile::Schedule()
{
    if (!FTimer.isActive())
        FTimer.start();
}

namespace {

// A whole tournament file: a cut-off save's version is offered only then.
bool IsWhole(const QString& fileName)
{
    // A throwaway tournament: a Damaged load, like a failed one, does not count as whole.
    TTurnir turnir;
    return turnir.Load(fileName) == TLoadResult::Loaded;
}

} // namespace

// The file's own time is the bar, and a copy counts only when strictly newer; a missing file or
// empty name leaves the bar invalid, so the first copy found wins. File at 10:00, recovery copy at
// 10:05, whole leftover at 10:07: the leftover is returned.
QString TRecoveryFile::PendingName(const QString& turnirFile) const
{
    const QFileInfo file(turnirFile);
    const QDateTime fileTime = !turnirFile.isEmpty() && file.exists() ? file.lastModified() : QDateTime();
    QString newest;
    QDateTime newestTime = fileTime;
    const auto consider = [&](const QFileInfo& copy) {
        if (!newestTime.isValid() || copy.lastModified() > newestTime) {
            newest = copy.absoluteFilePath();
            newestTime = copy.lastModified();
        }
    };
    if (const QFileInfo copy(RecoveryName(turnirFile, FFolder)); copy.exists())
        consider(copy);
    // The time test comes first, so older leftovers are never loaded.
    if (!turnirFile.isEmpty())
        for (const QFileInfo& leftover : SaveLeftovers(turnirFile))
            if ((!newestTime.isValid() || leftover.lastModified() > newestTime) &&
                IsWhole(leftover.absoluteFilePath()))
                consider(leftover);
    return newest;
}

QDateTime TRecoveryFile::PendingCopy(const QString& turnirFile) const
{
    const QString copy = PendingName(turnirFile);
    return copy.isEmpty() ? QDateTime() : QFileInfo(copy).lastModified();
}

TLoadResult TRecoveryFile::Restore(const QString& turnirFile)
{
    const QString copy = PendingName(turnirFile);
    const TLoadResult result = FTurnir.Load(copy);
    if (result == TLoadResult::NotLoaded)
        return result;
    const bool recoveryCopy = QFileInfo(copy) == QFileInfo(RecoveryName(turnirFile, FFolder));
    // The copy restored stays on the disk until the tournament is saved.
    if (FileName() == copy)
        FCopyText.clear();
    // Remove runs under the old file name, so it deletes the copy of the tournament being left.
    Remove();
    FTurnirFile = turnirFile;
    FReadOnly = false;
    // A null saved text makes Changed report the restored tournament as changed.
    FSavedText.clear();
    // A restored recovery copy already holds the text, so Update will not rewrite it; a leftover
    // is first written as the recovery copy and deleted only when that write succeeds.
    if (recoveryCopy) {
        FCopyText = FTurnir.FileText();
    } else if (Update()) {
        // The cut-off save's version lives on as the recovery copy.
        QFile::remove(copy);
    }
    return result;
}

void TRecoveryFile::DropPending(const QString& turnirFile)
{
    const QString copy = PendingName(turnirFile);
    QFile::remove(RecoveryName(turnirFile, FFolder));
    if (!copy.isEmpty())
        QFile::remove(copy);
}

void TRecoveryFile::Opened(const QString& turnirFile, bool readOnly)
{
    Remove();
    FTurnirFile = turnirFile;
    FReadOnly = readOnly;
    FSavedText = FTurnir.FileText();
}

void TRecoveryFile::Detach()
{
    Remove();
    FTurnirFile.clear();
    FReadOnly = false;
    FSavedText = FTurnir.FileText();
}

void TRecoveryFile::Saved(const QString& fileName)
{
    Remove();
    FTurnirFile = fileName;
    FReadOnly = false;
    FSavedText = FTurnir.FileText();
}

void TRecoveryFile::Discard()
{
    Remove();
    FSavedText = FTurnir.FileText();
}

bool TRecoveryFile::Changed() const
{
    return FTurnir.FileText() != FSavedText;
}

bool TRecoveryFile::Update()
{
    // Stopping the timer lets a direct call stand in for the pending one.
    FTimer.stop();
    if (FReadOnly)
        return true;
    const QString text = FTurnir.FileText();
    if (text == FCopyText)
        return true;
    // Back to what the file holds: there is nothing to recover.
    if (text == FSavedText) {
        Remove();
        return true;
    }
    // On a failed write FCopyText keeps its old value, so the next Update tries again.
    if (!WriteTextFile(FileName(), text))
        return false;
    FCopyText = text;
    return true;
}

void TRecoveryFile::Remove()
{
    FTimer.stop();
    // Only a copy this object wrote is deleted; clear() makes FCopyText null again.
    if (!FCopyText.isNull())
        QFile::remove(FileName());
    FCopyText.clear();
}
