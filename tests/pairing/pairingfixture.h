#pragma once
// A tournament built in a few lines for the pairing tests: participants, the standings of the
// round before in the order given, earlier pairs, fixed entries.
#include "tournament/turnir.h"

#include "support/recordingdialogs.h"
#include "support/tournamentbuilder.h"

#include <gtest/gtest.h>

class TPairingTournament
{
public:
    TPairingTournament() : Turnir(&Dialogs) {}

    // A participant; the name defaults to "P" + number.
    TBrik* AddPlayer(int catalogNumber, const QString& name = QString())
    {
        return Build.AddNumberedPlayer(catalogNumber,
                                       name.isEmpty() ? "P" + QString::number(catalogNumber) : name);
    }
    // Participants named by letters A, B, C, ... with catalog numbers 1, 2, 3, ...
    std::vector<TBrik*> AddLettered(int count)
    {
        std::vector<TBrik*> players;
        for (int i = 0; i < count; ++i)
            players.push_back(AddPlayer(i + 1, QString(QChar('A' + i))));
        return players;
    }
    // A standings record of the round; records come in the order they are added.
    TPlayer* AddStanding(TBrik* player, int tour, double points, int status = 0)
    {
        return Build.AddStanding(tour, player, points, 0, status);
    }
    // Standings of round tour for the players, top to bottom, all with the same points.
    void AddStandings(const std::vector<TBrik*>& players, int tour, double points = 0)
    {
        for (TBrik* player : players)
            AddStanding(player, tour, points);
    }
    // A pair of an earlier round (second may be null for a bye, which is won).
    TPair* AddPair(int tour, TBrik* first, TBrik* second, int table = 0, int status = 0)
    {
        return Build.AddPair(tour, first, second, !second && status == 0 ? 0 : -1, table, status);
    }
    void Forbid(int tour, TBrik* first, TBrik* second) { SendFixedPair(&Turnir, tour, first, second, true); }
    void Force(int tour, TBrik* first, TBrik* second) { SendFixedPair(&Turnir, tour, first, second, false); }

    // Pairs round n with the rule.
    void MakePairs(int n, int rule = 0)
    {
        Turnir.SetCurrentTour(n);
        Turnir.Setup.PairSystem = rule;
        Outcome = Turnir.MakePairs();
    }
    std::vector<TPair*> PairsOf(int tour) const
    {
        std::vector<TPair*> pairs;
        for (TPair* pair : TRecords<TPair>(Turnir.Pairs()))
            if (pair->Tour == tour)
                pairs.push_back(pair);
        return pairs;
    }
    // The round's pairs by board: "A-B", "C" for a bye or a free pair.
    QStringList Boards(int tour) const
    {
        std::vector<TPair*> pairs = PairsOf(tour);
        std::sort(pairs.begin(), pairs.end(), [](auto a, auto b) { return a->PairNum < b->PairNum; });
        QStringList boards;
        for (const TPair* pair : pairs)
            boards.append(pair->Second ? pair->FIO1() + "-" + pair->FIO2() : pair->FIO1());
        return boards;
    }
    TPair* Board(int tour, int pairNum) const
    {
        for (TPair* pair : PairsOf(tour))
            if (pair->PairNum == pairNum)
                return pair;
        return nullptr;
    }

    TRecordingDialogs Dialogs;
    // What the last pairing said.
    TCommandOutcome Outcome;
    TTurnir Turnir;

private:
    TTournamentBuilder Build{Turnir};
};
