#include "evaluation.h"

#include "model/groupindex.h"
#include "model/prefetch.h"
#include "rounds/scoresystems.h"
#include "standings/playerreport.h"
#include "standings/rating.h"
#include "standings/showplayers.h"

#include <map>

namespace {

// GetSopernik by start number rather than by its text, which is the same: formatting the
// numbers of every pair of every player was most of evaluating a large round.
const TBrik* OpponentOf(const TPair& pair, int number)
{
    if (pair.First && pair.First->CatalogNumber == number)
        return pair.Second;
    if (pair.Second && pair.Second->CatalogNumber == number)
        return pair.First;
    return nullptr;
}

} // namespace

// Apart from the participant and the round, which the batch knows for all records at once:
// a large round's sums are read in no order and must take as few cache lines as they can.
struct TEvaluation::TRecordSums
{
    double KB = 0;
    double ZB = 0;
    double DS = 0;
    TRatingSums Rating;
};

TEvaluation::TEvaluation(const TListView& pairs, const TShowPlayers& standings, const TScoreSystems& score)
    : FPairs(pairs), FStandings(standings), FScore(score)
{
}

std::optional<double> TEvaluation::PointsOf(const TBrik* participant, int tour) const
{
    const double* points = PointsOfRound(tour).Of(participant);
    return points ? std::optional<double>(*points) : std::nullopt;
}

const TParticipantIndex<double>& TEvaluation::PointsOfRound(int tour) const
{
    if (FPointsTour != tour) {
        FPoints = FStandings.RoundByParticipant(tour, [](const TPlayer& record) { return record.Points(); });
        FPointsTour = tour;
    }
    return FPoints;
}

void TEvaluation::CalculatePlayer(const TPair& Pair, int number, int tour, TPlayerRep& PR, bool texts) const
{
    const bool isFirst = Pair.First && Pair.First->CatalogNumber == number;
    const TBrik* O = OpponentOf(Pair, number);
    if (texts) {
        PR.FIO = O ? O->FIO : QStringLiteral("<свободный>");
        PR.Res = QStringLiteral("<отсутствует>");
    }
    PR.Rating = 0;
    PR.Active = Pair.Active();
    if (PR.Active) {
        PR.Points = isFirst ? Pair.ResultScore1() : Pair.ResultScore2();
        if (texts) {
            const auto& results = FScore.Current();
            const int position = isFirst ? Pair.FScore : int(results.size()) - 1 - Pair.FScore;
            // A result the current list does not have shows no text.
            PR.Res = Pair.HasResult() && FScore.IsResult(position) ? results[size_t(position)].Text : QString();
        }
    }
    double c = 0;
    PR.DS = 0;
    PR.Tour = Pair.Tour;
    std::optional<double> opponentPoints;
    if (PR.Active && Pair.NeedTable()) {
        PR.Rating = O ? O->Rating : 0;
        opponentPoints = PointsOf(O, tour);
        PR.DS = isFirst ? Pair.ResultDiffSet() : -Pair.ResultDiffSet();
        c = isFirst ? Pair.CoeffA() : Pair.CoeffB();
    }
    PR.OpponentPoints = opponentPoints.value_or(0);
    PR.KB = PR.OpponentPoints;
    PR.ZB = PR.OpponentPoints * c;
}

void TEvaluation::Accumulate(const TPair& pair, int number, int tour, TRecordSums& record,
                             TPlayerReport* PRF) const
{
    TPlayerRep line;
    CalculatePlayer(pair, number, tour, line, PRF != nullptr);
    TRatingSums& sums = record.Rating;
    if (pair.Active()) {
        ++sums.Matches;
        sums.Points += line.Points;
        sums.Ratings += line.Rating;
        sums.KB += line.KB;
        sums.ZB += line.ZB;
        sums.DS += line.DS;
    }
    // The report lists the whole tournament, but a standing after round t holds only the games
    // up to t: a report opened on an earlier round leaves that round as it was.
    if (pair.Tour <= tour) {
        record.KB += line.KB;
        record.ZB += line.ZB;
        record.DS += line.DS;
    }
    if (PRF)
        PRF->SetPlayerRep(std::make_unique<TPlayerRep>(std::move(line)));
}

void TEvaluation::Rate(TBrik& participant, const TRatingSums& sums, TPlayerReport* PRF) const
{
    const double average = AverageRating(sums);
    participant.NewRating = NewRating(participant.Rating, sums, FScore.MaxPoint(), participant.ELO_Category());
    if (PRF)
        PRF->SetTotals(sums, average, participant.NewRating);
}

void TEvaluation::CalculatePlayer2(TPlayer& APlayer, TPlayerReport* PRF) const
{
    TRecordSums record;
    if (APlayer.Player) {
        if (!FPairsOf)
            FPairsOf = PairsByPlayer(FPairs);
        const int number = APlayer.Player->CatalogNumber;
        const auto pairs = FPairsOf->Of(number);
        for (const TPair* pair : pairs)
            Prefetch(pair);
        for (const TPair* pair : pairs)
            if (pair->Filled())
                Accumulate(*pair, number, APlayer.Tour, record, PRF);
    }
    // A record whose participant is gone has nothing to rate.
    Finish(record, APlayer, PRF);
}

void TEvaluation::Finish(const TRecordSums& record, TPlayer& APlayer, TPlayerReport* PRF) const
{
    APlayer.KB = record.KB;
    APlayer.ZB = record.ZB;
    APlayer.DS = record.DS;
    if (APlayer.Player)
        Rate(*APlayer.Player, record.Rating, PRF);
}

void TEvaluation::CalculateRecords(const std::vector<TPlayer*>& records) const
{
    std::map<int, std::vector<TPlayer*>> byTour;
    for (TPlayer* record : records)
        byTour[record->Tour].push_back(record);
    for (const auto& [tour, round] : byTour)
        CalculateRound(round);
}

void TEvaluation::CalculateRound(const std::vector<TPlayer*>& records) const
{
    // The sums lie side by side, apart from the records: the pairs name their players in no
    // order the records follow, and the records of a large event are more than the cache holds.
    const int tour = records.front()->Tour;
    std::vector<TRecordSums> sums(records.size());
    TGroupIndex<int> recordsOf; // by start number
    for (int i = 0; i < int(records.size()); ++i)
        if (const TBrik* participant = records[std::size_t(i)]->Player)
            recordsOf.Add(participant->CatalogNumber, i);
    recordsOf.Build();
    const TParticipantIndex<double>& points = PointsOfRound(tour);
    const auto& pairs = FPairs.FCollection();
    const auto pairAt = [&](std::size_t k) -> const TPair& { return static_cast<const TPair&>(*pairs[k]); };
    // The pairs, their players and the players' sums lie in no order of each other: each is
    // asked for some pairs ahead, as soon as its address is known, so that the fetches overlap
    // instead of each waiting for the one before.
    const auto prefetchSums = [&](int number) {
        for (int i : recordsOf.Of(number)) {
            Prefetch(&sums[std::size_t(i)].KB);
            Prefetch(&sums[std::size_t(i)].Rating.DS);
        }
    };
    // Each record sees its participant's pairs in the collection's order, as CalculatePlayer2
    // does, so that the sums come out the same to the last bit.
    for (std::size_t k = 0; k < pairs.size(); ++k) {
        if (k + 3 * PrefetchAhead < pairs.size())
            Prefetch(pairs[k + 3 * PrefetchAhead].get());
        if (k + 2 * PrefetchAhead < pairs.size())
            PrefetchPlayers(pairAt(k + 2 * PrefetchAhead));
        if (k + PrefetchAhead < pairs.size()) {
            const TPair& soon = pairAt(k + PrefetchAhead);
            ForEachPlayerNumber(soon, prefetchSums);
            points.Prefetch(soon.First);
            points.Prefetch(soon.Second);
        }
        const TPair& pair = pairAt(k);
        if (pair.Filled())
            ForEachPlayerNumber(pair, [&](int number) {
                for (int i : recordsOf.Of(number))
                    Accumulate(pair, number, tour, sums[std::size_t(i)], nullptr);
            });
    }
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (i + PrefetchAhead < records.size())
            PrefetchParticipant(records[i + PrefetchAhead]->Player);
        Finish(sums[i], *records[i], nullptr);
    }
}
