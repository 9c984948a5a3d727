#pragma once
// Score groups of the players to pair and each player's candidate list: the same score group
// in the order of the pairing rule, then the lower groups, then the higher ones.
#include "pairing/playerset.h"

#include <vector>

class TPlayer;

// Places inside score groups over the standings records of a round, top to bottom. Only the
// records for which taking(record) holds are placed; every other one gets -1.
// num1 counts from the top of a group (MarkUp), num2 from its bottom (MarkDown).
template <class Taking> void MarkUp(const std::vector<TPlayer*>& standings, Taking taking);
template <class Taking> void MarkDown(const std::vector<TPlayer*>& standings, Taking taking);

class TPointGroups
{
public:
    // The pairing rules of "Составление пар".
    enum TRule { FirstSecond = 0, FirstLast = 1, FirstMiddle = 2 };

    // Players: the ones to pair, in standings order, already placed by MarkUp and MarkDown.
    TPointGroups(const std::vector<TPlayer*>& players, int rule);

    // Calls visit(j) for the candidates of player i among the members of the set, in
    // candidate-list order, until it returns true; says whether one did. The set is read as
    // the walk goes on: visit may change it if it puts it back as it was before returning false.
    // This is GetPlayerPointGroup's list, walked in place instead of written out as text.
    template <class F> bool ForEachCandidate(int i, const TPlayerSet& among, F visit) const;

private:
    template <class Keep, class F>
    bool Scan(int i, const TPlayerSet& among, int from, int to, Keep keep, F visit) const;

    int FRule;
    std::vector<double> FPoints;
    std::vector<char> FUpper;
};

#include "pointgroups_impl.h"
