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
    return time.toString("hh:mm:ss") + " " + what + "\n" + what;
}

TSnapshotChange::TSnapshotChange(TTournamentDocument& document, const QString& what, const QString& before,
                                 const QString& after)
    : FDocument(document), FBefore(Pack(before)), FAfter(Pack(after))
{
    setText(StepText(QDateTime::currentDateTime(), what));
}

void TSnapshotChange::undo()
{
    FDocument.Turnir().RestoreText(Unpack(FBefore));
    FDocument.Journal("Отменено: " + actionText());
}

void TSnapshotChange::redo()
{
    if (std::exchange(FDone, false))
        return;
    FDocument.Turnir().RestoreText(Unpack(FAfter));
    FDocument.Journal("Повторено: " + actionText());
}

TResultChange::TResultChange(TTournamentDocument& document, const TPair& pair, int before, int after)
    : FDocument(document), FTour(pair.Tour), FNumber(pair.Number), FBefore(before), FAfter(after)
{
    setText(StepText(QDateTime::currentDateTime(), FDocument.ResultText(pair, before, after)));
}

void TResultChange::Set(int index)
{
    TTurnir& turnir = FDocument.Turnir();
    for (TPair* pair : TGroupRecords<TPair>(turnir.Pairs(), FTour))
        if (pair->Number == FNumber) {
            pair->SetScore(index);
            TRoundLifecycle(turnir).ResultChanged(*pair, false);
            turnir.Pairs().RefreshItems();
            return;
        }
}

void TResultChange::undo()
{
    Set(FBefore);
    FDocument.Journal("Отменено: " + actionText());
}

void TResultChange::redo()
{
    if (std::exchange(FDone, false))
        return;
    Set(FAfter);
    FDocument.Journal("Повторено: " + actionText());
}
