#pragma once
// Prepared states of a tournament's rounds for tests: participants, standings records and
// pairs put straight into the lists, as a tournament file would hold them.
#include "support/tournamentbuilder.h"
#include "tournament/turnir.h"

#include <algorithm>
#include <initializer_list>

inline void AddParticipants(TTurnir& turnir, const QStringList& names)
{
    TTournamentBuilder build(turnir);
    for (const QString& name : names)
        build.AddPlayer(name, 1000 + 10 * turnir.Players().Count());
}

// Every participant's standing after `tour` rounds.
inline void AddStandings(TTurnir& turnir, int tour)
{
    TTournamentBuilder build(turnir);
    for (int i = 0; i < turnir.Players().Count(); ++i)
        build.AddStanding(tour, turnir.Players().ItemAs<TBrik>(i));
}

// A game of the round between participants `first` and `first` + 1 (start numbers).
inline TPair* AddPair(TTurnir& turnir, int round, int first, bool filled)
{
    TPair* pair = TTournamentBuilder(turnir).AddPair(round, turnir.Players().ItemAs<TBrik>(first - 1),
                                                     turnir.Players().ItemAs<TBrik>(first));
    // The result's index alone, as a file holds it, without the points it gives.
    pair->FScore = filled ? 0 : -1;
    return pair;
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
