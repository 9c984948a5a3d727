#pragma once
// The depth-first pairing search: the top remaining player takes the first acceptable
// candidate of its list, the odd player's bye is sought from the bottom up, and every step
// goes into the pairing report. A candidate after whom the players left could not all be
// paired is skipped at once (a maximum-matching test), so the pairs are those of the plain
// exhaustive search, found without walking branches that are bound to fail.
#include "pairing/matching.h"
#include "pairing/playerset.h"

#include <QStringList>
#include <memory>
#include <vector>

class TAppHandle;
class TBrik;
class TExclusionList;
class TPairingReport;
class TListView;
class TMoveOrder;
class TPair;
class TPlayer;
class TPointGroups;

class TSwissSearch
{
public:
    struct TContext
    {
        int Tour = 0;
        // The players to pair in standings order, and their candidate lists.
        const std::vector<TPlayer*>* Players = nullptr;
        const TPointGroups* Groups = nullptr;
        TExclusionList* Exclusions = nullptr;
        const TMoveOrder* MoveOrder = nullptr;
        TAppHandle* AppHandle = nullptr;
        // Where the pairs made are appended.
        TListView* Pairs = nullptr;
        TPairingReport* Report = nullptr;
    };

    explicit TSwissSearch(const TContext& context);

    // SearchPairs from board pairNum: true when every player has been paired.
    bool SearchPairs(int pairNum);
    // The pairs appended, in the order of appending.
    const std::vector<TPair*>& Made() const { return FMade; }

private:
    bool Level(int p, int from);
    bool ByeLevel(int p, int from, std::unique_ptr<TPair> q);
    bool PairLevel(int p, int from, std::unique_ptr<TPair> q);
    void Append(std::unique_ptr<TPair> q);
    void Report(int indent, std::initializer_list<QString> texts, bool newLine);
    const QString& Name(int i) const;

    // What the search reads of a player, side by side for every place: the records lie all
    // over the heap, and a candidate's is read again once the rest of the round is paired.
    struct TSeat
    {
        TBrik* Player;
        double Points;
    };

    TContext FContext;
    std::vector<TSeat> FSeats;
    TPlayerSet FRemaining;
    int FRemainingCount;
    TMatching FMatching;
    // No complete pairing exists at all: every candidate is skipped without a test.
    bool FHopeless = false;
    std::vector<TPair*> FMade;
};
