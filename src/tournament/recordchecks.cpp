/*
 * Finds values in loaded records that no tournament can hold: non-finite numbers, ratings outside
 * 0–4000, pairs naming unknown participants or one participant twice, a participant twice in one
 * round of the tournament's own pairs, and standings points above rounds times the highest score.
 * Faults are grouped by kind, keeping the first one's text and line and counting the rest. File
 * lines come from the file's RecordLines for each list, and only when their count matches the
 * list's.
 */
#include "recordchecks.h"

#include "tournament/turnir.h"

#include <QHash>
#include <algorithm>
#include <cmath>

namespace {

constexpr double MaxRating = 4000;

// The first fault of each kind with its line, and how many records have it: a file damaged
// throughout gives a message that still fits on the screen.
class TFaults
{
public:
    void Add(const char* kind, int line, const QString& text)
    {
        // Kinds are looked up one by one in the order first met. A later fault of a known kind
        // only raises its count, and its line and text are dropped.
        const auto it =
            std::find_if(FKinds.begin(), FKinds.end(), [kind](const TKind& k) { return k.Kind == kind; });
        if (it != FKinds.end())
            ++it->Count;
        else
            FKinds.push_back({kind, DamageAtLine(line, text), 1});
    }
    void Number(int line, double value)
    {
        // Only NaN and infinities count as faults here; large but finite values pass.
        if (!std::isfinite(value))
            Add("finite", line, "недопустимое число " + QString::number(value));
    }
    QStringList Texts() const
    {
        QStringList texts;
        for (const TKind& k : FKinds)
            texts.append(k.Count > 1 ? k.First + QString(" (всего записей: %1)").arg(k.Count) : k.First);
        return texts;
    }

private:
    struct TKind
    {
        const char* Kind;
        QString First;
        int Count;
    };
    std::vector<TKind> FKinds;
};

// The lines of one list's records; 0 for a record the file did not give.
class TLines
{
public:
    TLines(const TSavingList& file, const TListView& list)
    {
        const auto it = file.RecordLines.constFind(list.SaveName);
        // When the list's size differs from the lines kept for it, At gives 0 for every record
        // rather than a line that belongs to another record.
        if (it != file.RecordLines.cend() && int(it->size()) == list.Count())
            FLines = &*it;
    }
    int At(int index) const { return FLines ? (*FLines)[size_t(index)] : 0; }

private:
    const std::vector<int>* FLines = nullptr;
};

// oneGamePerRound: the tournament's own pairs, where a participant plays once a round.
void CheckPairs(const TListView& list, const TSavingList& file, const QHash<const TPair*, int>& unknown,
                bool oneGamePerRound, TFaults& faults)
{
    const TLines lines(file, list);
    QHash<std::pair<int, const TBrik*>, int> played; // (round, participant) → line
    for (int i = 0; i < list.Count(); ++i) {
        const TPair* pair = list.ItemAs<TPair>(i);
        const int line = lines.At(i);
        if (const auto it = unknown.constFind(pair); it != unknown.cend())
            faults.Add("unknown", line,
                       QString("пара называет участника %1, которого нет в списке").arg(*it));
        // Both sides must name the same participant; two empty sides are not a fault.
        if (pair->First && pair->First == pair->Second)
            faults.Add("twice", line, QString("пара называет участника %1 дважды").arg(pair->First->GetID()));
        for (const double value : {pair->Score1, pair->Score2, pair->Points1, pair->Points2})
            faults.Number(line, value);
        if (!oneGamePerRound)
            continue;
        // A pair naming one participant twice counts him once here, so the "twice" fault is not
        // followed by a "round" fault for the same pair.
        for (const TBrik* player : {pair->First, pair->Second == pair->First ? nullptr : pair->Second}) {
            if (!player)
                continue;
            const std::pair key{pair->Tour, player};
            // The first line where (round, participant) appears is kept, and every later
            // appearance is reported with it.
            if (const auto it = played.constFind(key); it == played.cend())
                played.insert(key, line);
            else
                faults.Add("round", line,
                           QString("участник %1 второй раз в парах тура %2 (первый раз в строке %3)")
                               .arg(player->GetID())
                               .arg(pair->Tour)
                               .arg(*it));
        }
    }
}

} // namespace

QStringList FindImpossibleRecords(const TTurnir& turnir, const TSavingList& file,
                                  const QHash<const TPair*, int>& unknown)
{
    TFaults faults;
    double top = 0;
    const TListView& rows = turnir.Score().Rows();
    const TLines rowLines(file, rows);
    for (int i = 0; i < rows.Count(); ++i) {
        const TScore* row = rows.ItemAs<TScore>(i);
        faults.Number(rowLines.At(i), row->Win);
        faults.Number(rowLines.At(i), row->Lose);
        // Only finite scores raise the top, which starts at 0, so rows with only negative scores
        // leave it at 0.
        if (std::isfinite(row->Win) && std::isfinite(row->Lose))
            top = std::max({top, row->Win, row->Lose});
    }

    const TLines players(file, turnir.Players());
    for (int i = 0; i < turnir.Players().Count(); ++i) {
        const TBrik* player = turnir.Players().ItemAs<TBrik>(i);
        // Written as a negation so that a NaN rating, for which every comparison is false, is also
        // a fault.
        if (!(player->Rating >= 0 && player->Rating <= MaxRating))
            faults.Add("rating", players.At(i),
                       QString("рейтинг %1 вне 0–%2").arg(QString::number(player->Rating)).arg(MaxRating));
    }

    // Prohibited and forced pairs may name a participant in several pairs of one round, so only
    // the round check is left out for them.
    for (const TListView* list : {&turnir.ProhibitPairs(), &turnir.ForcedPairs()})
        CheckPairs(*list, file, unknown, false, faults);
    CheckPairs(turnir.Pairs(), file, unknown, true, faults);

    // A tournament with no positive round count is bounded by MaxTourCount. For example, 7 rounds
    // with a top score of 1 allow at most 7 points, so 7.5 is a fault. With a top of 0, any
    // positive points are.
    const int rounds = turnir.TourCount.Value > 0 ? turnir.TourCount.Value : MaxTourCount;
    const double most = rounds * top;
    const TLines standings(file, turnir.Standings());
    for (int i = 0; i < turnir.Standings().Count(); ++i) {
        const TPlayer* record = turnir.Standings().ItemAs<TPlayer>(i);
        const int line = standings.At(i);
        for (const double value : {record->FPoints, record->FOldPoints, record->KB, record->ZB, record->DS})
            faults.Number(line, value);
        // Non-finite points skip the bound, so such a record is not reported a second time under
        // "points".
        if (std::isfinite(record->Points()) && record->Points() > most)
            faults.Add("points", line,
                       QString("очков %1 больше возможных %2")
                           .arg(QString::number(record->Points()), QString::number(most)));
    }
    return faults.Texts();
}
