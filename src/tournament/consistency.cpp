#include "consistency.h"

#include "tournament/turnir.h"

#include <QHash>
#include <QSet>
#include <algorithm>

namespace {

// Round by round, the participants that have a standings record of it.
QHash<int, QSet<const TBrik*>> RecordedByRound(const TTurnir& turnir)
{
    QHash<int, QSet<const TBrik*>> recorded;
    for (const TPlayer* record : TRecords<TPlayer>(turnir.Standings()))
        if (record->Player)
            recorded[record->Tour].insert(record->Player);
    return recorded;
}

} // namespace

QStringList FindInconsistencies(const TTurnir& turnir, int unknown)
{
    QStringList found;
    if (unknown > 0)
        found.append(QString("записей с номерами участников, которых нет в списке: %1").arg(unknown));

    const int current = turnir.CurrentTour();
    const int participants = turnir.Players().Count();
    if (current > 0 && participants == 0)
        found.append(QString("нет участников при текущем туре %1").arg(current));
    // After the last round is closed the current round stays the last one, with its records.
    const bool finished = turnir.TourFinished.Value == 1;
    const QHash<int, QSet<const TBrik*>> recorded = RecordedByRound(turnir);
    const bool lastClosed = current > 0 && current == turnir.Setup.TourCount && recorded.contains(current);
    const int closed = lastClosed ? current : current - 1;
    // A cut loses the end of the file, the later rounds: the rounds are checked from the first
    // one that has records.
    int first = closed < 0 ? 0 : closed;
    for (auto it = recorded.cbegin(); it != recorded.cend(); ++it)
        first = std::clamp(it.key(), 0, first);
    for (int round = first; round <= closed; ++round) {
        const int have = int(recorded.value(round).size());
        if (have < participants) {
            found.append(
                QString("положение после тура %1: %2 записей из %3").arg(round).arg(have).arg(participants));
            break;
        }
    }
    for (auto it = recorded.cbegin(); it != recorded.cend(); ++it)
        if (it.key() > closed || it.key() < 0) {
            found.append(QString("положение после тура %1 при текущем туре %2").arg(it.key()).arg(current));
            break;
        }
    // Whoever stands after a round played in it, or had a bye or a free pair: a pair lost
    // leaves its two participants with standings and no game.
    QHash<int, QSet<const TBrik*>> paired;
    for (const TPair* pair : TRecords<TPair>(turnir.Pairs()))
        paired[pair->Tour].unite({pair->First, pair->Second});
    for (const TPlayer* record : TRecords<TPlayer>(turnir.Standings()))
        if (record->Player && record->Tour >= 1 && record->Tour <= closed &&
            !paired.value(record->Tour).contains(record->Player)) {
            found.append(
                QString("участник %1 без пары в туре %2").arg(record->Player->GetID()).arg(record->Tour));
            break;
        }
    for (const TPair* pair : TRecords<TPair>(turnir.Pairs())) {
        // Pairing the next round clears the closed mark: a closed round before the last has
        // no pairs of the round after it yet.
        const bool early = pair->Tour == current && finished && !lastClosed;
        if (pair->Tour > current || pair->Tour < 1 || early) {
            found.append(QString("пары тура %1 при текущем туре %2").arg(pair->Tour).arg(current));
            break;
        }
    }
    return found;
}
