#pragma once
// Prepared states of a tournament's rounds for tests: participants, standings records and
// pairs put straight into the lists, as a tournament file would hold them.
#include "tournament/turnir.h"

#include <algorithm>
#include <initializer_list>

inline void AddParticipants(TTurnir& turnir, const QStringList& names)
{
    for (const QString& name : names) {
        auto brik = std::make_unique<TBrik>();
        brik->CatalogNumber = turnir.Players().Count() + 1;
        brik->FIO = name;
        brik->Rating = 1000 + 10 * turnir.Players().Count();
        brik->Federation = "RUS";
        turnir.Players().AddData(std::move(brik));
    }
}

// Every participant's standing after `tour` rounds.
inline void AddStandings(TTurnir& turnir, int tour)
{
    for (int i = 0; i < turnir.Players().Count(); ++i) {
        // The key is a running number: the size of the collection when the record was made.
        auto player =
            std::make_unique<TPlayer>(&turnir, turnir.Standings().Count(), turnir.Players().ItemAs<TBrik>(i));
        player->Tour = tour;
        turnir.Standings().AddData(std::move(player));
    }
}

// A game of the round between participants `first` and `first` + 1 (start numbers).
inline TPair* AddPair(TTurnir& turnir, int round, int first, bool filled)
{
    auto pair = std::make_unique<TPair>(&turnir);
    pair->Tour = round;
    pair->Number = turnir.Pairs().Count();
    pair->First = turnir.Players().ItemAs<TBrik>(first - 1);
    pair->Second = turnir.Players().ItemAs<TBrik>(first);
    pair->FScore = filled ? 0 : -1;
    TPair* result = pair.get();
    turnir.Pairs().AddData(std::move(pair));
    return result;
}

// Rounds 1 … n started: the standings before each, the pairs of each (participants 1-2,
// 3-4, …), results in every round but the open ones.
inline void StartRounds(TTurnir& turnir, int n, std::initializer_list<int> open = {})
{
    for (int round = 1; round <= n; ++round) {
        AddStandings(turnir, round - 1);
        const bool filled = std::find(open.begin(), open.end(), round) == open.end();
        for (int first = 1; first + 1 <= turnir.Players().Count(); first += 2)
            AddPair(turnir, round, first, filled);
    }
    turnir.SetCurrentTour(n);
}

inline void FillAllPairs(TTurnir& turnir)
{
    for (int i = 0; i < turnir.Pairs().Count(); ++i)
        turnir.Pairs().ItemAs<TPair>(i)->FScore = 0;
}
