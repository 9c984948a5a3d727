#pragma once
// The evaluation of standings records: Buchholz, Sonneborn-Berger and set difference from
// the pairs of the tournament, the report line of each pair, and the new rating.
#include "model/groupindex.h"
#include "model/pairsbyplayer.h"

class TBrik;
class TListView;
class TPair;
class TPlayer;
class TPlayerRep;
class TPlayerReport;
class TScoreSystems;
class TShowPlayers;

// Indexes the pairs by participant and the standings' points by participant and round when
// made: make one for a batch of evaluations once the records' points are set, and drop it
// before pairs or records are added or removed, or points change. The opponents' points are
// read from the index rather than from their records, which lie all over the heap.
class TEvaluation
{
public:
    TEvaluation(const TListView& pairs, const TShowPlayers& standings, const TScoreSystems& score);

    // Recomputes APlayer's KB, ZB and DS (from the pairs of its rounds) and the participant's
    // new rating (from every pair); with a report, hands it a line per pair and the totals.
    void CalculatePlayer2(TPlayer& APlayer, TPlayerReport* PRF) const;

private:
    // Fills one report line with what the pair gives APlayer's participant; its texts (the
    // opponent's name, the result) only when asked, as only a report shows them.
    void CalculatePlayer(const TPair& Pair, const TPlayer& APlayer, TPlayerRep& PR, bool texts) const;
    // The points of GetPlayerByTour's record (the first of the collection); null when there
    // is none.
    const double* PointsOf(const TBrik* participant, int tour) const;

    const TScoreSystems& FScore;
    TPairsByPlayer FPairsOf;
    struct TRecordPoints
    {
        int Tour;
        double Points;
    };
    // Each participant's records, in collection order.
    TGroupIndex<const TBrik*, TRecordPoints> FRecords;
};
