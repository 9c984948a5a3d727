#include "evaluation.h"

#include "model/groupindex.h"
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

// Apart from the participant and the round, which the batch knows for all records at once.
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
        for (const TPair* pair : FPairsOf->Of(number))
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
    // The pairs name their players in no order the records follow: the sums are gathered apart
    // from the records, each found by its start number.
    const int tour = records.front()->Tour;
    std::vector<TRecordSums> sums(records.size());
    TGroupIndex<int> recordsOf; // by start number
    for (int i = 0; i < int(records.size()); ++i)
        if (const TBrik* participant = records[std::size_t(i)]->Player)
            recordsOf.Add(participant->CatalogNumber, i);
    recordsOf.Build();
    // Each record sees its participant's pairs in the collection's order, as CalculatePlayer2
    // does, so that the sums come out the same to the last bit.
    for (const TPair* pair : TRecords<TPair>(FPairs))
        if (pair->Filled())
            ForEachPlayerNumber(*pair, [&](int number) {
                for (int i : recordsOf.Of(number))
                    Accumulate(*pair, number, tour, sums[std::size_t(i)], nullptr);
            });
    for (std::size_t i = 0; i < records.size(); ++i)
        Finish(sums[i], *records[i], nullptr);
}
