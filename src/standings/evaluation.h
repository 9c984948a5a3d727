#pragma once
// The evaluation of standings records: Buchholz, Sonneborn-Berger and set difference from
// the pairs of the tournament, the report line of each pair, and the new rating.
#include <QHash>
#include <QPair>
#include <vector>

class TBrik;
class TListView;
class TPair;
class TPlayer;
class TPlayerRep;
class TPlayerReport;
class TScoreSystems;
class TShowPlayers;

// Indexes the pairs by participant and the standings by participant and round when made:
// make one for a batch of evaluations and drop it before pairs or records are added or
// removed. The points of the records are read when they are needed.
class TEvaluation
{
public:
    TEvaluation(const TListView& pairs, const TShowPlayers& standings, const TScoreSystems& score);

    // Fills one report line with what the pair gives APlayer's participant.
    void CalculatePlayer(const TPair& Pair, const TPlayer& APlayer, TPlayerRep& PR) const;
    // Recomputes APlayer's KB, ZB and DS (from the pairs of its rounds) and the participant's
    // new rating (from every pair); with a report, hands it a line per pair and the totals.
    void CalculatePlayer2(TPlayer& APlayer, TPlayerReport* PRF) const;

private:
    // GetPlayerByTour through the index: the first record of the collection.
    TPlayer* RecordOf(const TBrik* participant, int tour) const;

    const TScoreSystems& FScore;
    QHash<int, std::vector<const TPair*>> FPairsOf; // by start number, in collection order
    QHash<QPair<const TBrik*, int>, TPlayer*> FRecords;
};
