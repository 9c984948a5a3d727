#pragma once
// The evaluation of standings records: Buchholz, Sonneborn-Berger and set difference from
// the pairs of the tournament, the report line of each pair, and the new rating.
#include "model/pairsbyplayer.h"
#include "model/participantindex.h"

#include <optional>
#include <vector>

class TBrik;
class TListView;
class TPair;
class TPlayer;
class TPlayerRep;
class TPlayerReport;
class TScoreSystems;
class TShowPlayers;
struct TRatingSums;

// Indexes the points of a round's records when that round is first evaluated, and the pairs
// by participant when a single record is: make one for a batch of evaluations once the
// records' points are set, and drop it before pairs or records are added or removed, or
// points change. A batch evaluates the records of one round, whose opponents' points it reads
// from the index rather than record by record.
class TEvaluation
{
public:
    TEvaluation(const TListView& pairs, const TShowPlayers& standings, const TScoreSystems& score);

    // Recomputes APlayer's KB, ZB and DS (from the pairs of its rounds) and the participant's
    // new rating (from every pair); with a report, hands it a line per pair and the totals.
    void CalculatePlayer2(TPlayer& APlayer, TPlayerReport* PRF) const;
    // CalculatePlayer2 of every record, without reports, in one pass over the pairs for each
    // round among the records: several times faster than player by player in a large event.
    void CalculateRecords(const std::vector<TPlayer*>& records) const;

private:
    // What the evaluation of one record reads of it and gathers.
    struct TRecordSums;

    // Adds one pair of the participant with that start number to the tiebreaks and rating sums
    // of its record after round tour.
    void Accumulate(const TPair& pair, int number, int tour, TRecordSums& record, TPlayerReport* PRF) const;
    // Sets the record's tiebreaks and its participant's new rating from the sums.
    void Finish(const TRecordSums& record, TPlayer& APlayer, TPlayerReport* PRF) const;
    // The participant's new rating from the sums of all its pairs.
    void Rate(TBrik& participant, const TRatingSums& sums, TPlayerReport* PRF) const;
    void CalculateRound(const std::vector<TPlayer*>& records) const;
    // Fills one report line with what the pair gives the participant with that start number,
    // whose record stands after round tour; its texts (the opponent's name, the result) only
    // when asked, as only a report shows them.
    void CalculatePlayer(const TPair& Pair, int number, int tour, TPlayerRep& PR, bool texts) const;
    // The points of GetPlayerByTour's record (the first of the collection); none when there
    // is no such record.
    std::optional<double> PointsOf(const TBrik* participant, int tour) const;
    // The points of every participant's record of the round, indexed when first asked.
    const TParticipantIndex<double>& PointsOfRound(int tour) const;

    const TListView& FPairs;
    const TShowPlayers& FStandings;
    const TScoreSystems& FScore;
    mutable std::optional<TPairsByPlayer> FPairsOf;
    // The points of every participant's record of round FPointsTour.
    mutable std::optional<int> FPointsTour;
    mutable TParticipantIndex<double> FPoints;
};
