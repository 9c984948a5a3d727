/*
 * Undo steps for tournament changes. Each step's undo and redo call Take and write a journal line.
 * The first redo, which the undo stack makes on push, is skipped because the change is already
 * done. A snapshot step keeps the tournament's compressed text before and after and restores it
 * whole. A result step keeps only a pair's result index and finds the pair again by round and
 * number.
 */
#include "changes.h"

#include "model/listview.h"
#include "tournament/roundlifecycle.h"
#include "tournament/tournamentdocument.h"
#include "tournament/turnir.h"

namespace {

QByteArray Pack(const QString& text)
{
    return qCompress(text.toUtf8());
}

QString Unpack(const QByteArray& packed)
{
    return QString::fromUtf8(qUncompress(packed));
}

} // namespace

QString StepText(const QDateTime& time, const QString& what)
{
    // QUndoCommand splits the text at the newline: the part before it ("15:02:11 what") is the
    // text the history view shows, and the part after ("what") is the actionText used for the menu
    // and the journal.
    return time.toString("hh:mm:ss") + " " + what + "\n" + what;
}

THistoryStep::THistoryStep(TTournamentDocument& document, const QString& what) : FDocument(document)
{
    setText(StepText(QDateTime::currentDateTime(), what));
}

void THistoryStep::undo()
{
    Take(false);
    FDocument.Journal("Отменено: " + actionText());
}

void THistoryStep::redo()
{
    // std::exchange reads FDone and clears it in one step, so only the first call returns early
    // and writes no journal line.
    if (std::exchange(FDone, false))
        return;
    Take(true);
    FDocument.Journal("Повторено: " + actionText());
}

TSnapshotChange::TSnapshotChange(TTournamentDocument& document, const QString& what, const QString& before,
                                 const QString& after)
    : THistoryStep(document, what), FBefore(Pack(before)), FAfter(Pack(after))
{
}

void TSnapshotChange::Take(bool after)
{
    // The whole tournament is rebuilt from the text, so any records held from before are replaced.
    FDocument.Turnir().RestoreText(Unpack(after ? FAfter : FBefore));
}

TResultChange::TResultChange(TTournamentDocument& document, const TPair& pair, int before, int after)
    : THistoryStep(document, document.ResultText(pair, before, after)), FTour(pair.Tour),
      FNumber(pair.Number), FBefore(before), FAfter(after)
{
}

void TResultChange::Take(bool after)
{
    TTurnir& turnir = FDocument.Turnir();
    // Only the round's group is searched, and the first pair with the number takes the result.
    // When no pair has it, nothing changes and nothing is refreshed.
    for (TPair* pair : TGroupRecords<TPair>(turnir.Pairs(), FTour))
        if (pair->Number == FNumber) {
            pair->SetScore(after ? FAfter : FBefore);
            TRoundLifecycle(turnir).ResultChanged(*pair, false);
            turnir.Pairs().RefreshItems();
            return;
        }
}
