/*
 * Numbers players within their score groups and lists the pairing candidates of a place. MarkUp
 * and MarkDown walk standings that run from most points to fewest and write each taken player's
 * rank inside its group, counted from the top into num1 and from the bottom into num2. Scan and
 * ForEachCandidate walk a player set by place, read points stored per place, and stop at the first
 * candidate that visit accepts.
 */
#pragma once
// Template bodies of pointgroups.h.
#include "model/records.h"

// Example: points 3, 3, 2, 2, 2 give num1 1, 2, 1, 2, 3; a player that taking refuses gets -1 and
// does not break its group's count.
template <class Taking> void MarkUp(const std::vector<TPlayer*>& standings, Taking taking)
{
    bool first = true;
    double group = 0;
    int k = 0;
    for (TPlayer* player : standings) {
        if (!taking(player)) {
            player->num1 = -1;
            continue;
        }
        if (first || player->Points() < group) {
            group = player->Points();
            k = 1;
            first = false;
        } else {
            ++k;
        }
        player->num1 = k;
    }
}

// The same walk from the bottom, where a rise in points starts a group: 3, 3, 2, 2, 2 give num2 2,
// 1, 3, 2, 1.
template <class Taking> void MarkDown(const std::vector<TPlayer*>& standings, Taking taking)
{
    bool first = true;
    double group = 0;
    int k = 0;
    for (auto it = standings.rbegin(); it != standings.rend(); ++it) {
        TPlayer* player = *it;
        if (!taking(player)) {
            player->num2 = -1;
            continue;
        }
        if (first || player->Points() > group) {
            group = player->Points();
            k = 1;
            first = false;
        } else {
            ++k;
        }
        player->num2 = k;
    }
}

// Walks the members of among from from toward to, excluding to and the place i. It goes upward
// when from <= to and downward otherwise, and returns true as soon as one kept place's visit
// returns true.
template <class Keep, class F>
bool TPointGroups::Scan(int i, const TPlayerSet& among, int from, int to, Keep keep, F visit) const
{
    if (from <= to) {
        for (int j = among.NextFrom(from); j < to; j = among.NextFrom(j + 1))
            if (j != i && keep(j) && visit(j))
                return true;
    } else {
        for (int j = among.PrevFrom(from); j > to; j = among.PrevFrom(j - 1))
            if (j != i && keep(j) && visit(j))
                return true;
    }
    return false;
}

template <class F> bool TPointGroups::ForEachCandidate(int i, const TPlayerSet& among, F visit) const
{
    const int n = int(FPoints.size());
    const double x = FPoints[i];
    const auto same = [&](int j) { return FPoints[j] == x; };
    const auto sameUpper = [&](int j) { return FPoints[j] == x && FUpper[j]; };
    const auto sameLower = [&](int j) { return FPoints[j] == x && !FUpper[j]; };
    const auto lower = [&](int j) { return FPoints[j] < x; };
    const auto higher = [&](int j) { return FPoints[j] > x; };
    bool found = false;
    switch (FRule) {
    case FirstLast:
        // The same group from its bottom up to just below i, then the places above i, nearest
        // first.
        found = Scan(i, among, n - 1, i, same, visit) || Scan(i, among, i - 1, -1, same, visit);
        break;
    case FirstMiddle:
        // The lower half of the group from its top down, then the upper half from its bottom up.
        found = Scan(i, among, 0, n, sameLower, visit) || Scan(i, among, n - 1, i, sameUpper, visit) ||
                Scan(i, among, i - 1, -1, sameUpper, visit);
        break;
    default:
        found = Scan(i, among, 0, n, same, visit);
        break;
    }
    // Lower and higher groups both in standings order, top first.
    return found || Scan(i, among, 0, n, lower, visit) || Scan(i, among, 0, n, higher, visit);
}
