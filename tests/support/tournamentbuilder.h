#pragma once
// Builds a tournament's records in a few lines: participants, pairs with results, standings.
// Every test that needs a tournament record by record makes its records here.
#include "tournament/turnir.h"

class TTournamentBuilder
{
public:
    explicit TTournamentBuilder(TTurnir& turnir) : FTurnir(turnir) {}

    // A participant with the next start number.
    TBrik* AddPlayer(const QString& fio, double rating = 1500, const QString& federation = "RUS",
                     bool newPlayer = false);
    // A participant with a start number of its own, and neither rating nor federation.
    TBrik* AddNumberedPlayer(int catalogNumber, const QString& fio);
    // A game (second = 0 gives a bye) of round tour with result index score (-1: none).
    TPair* AddPair(int tour, int first, int second, int score = -1, int table = 0);
    // The same between the participants themselves (a null second for a bye), with the pair's
    // status.
    TPair* AddPair(int tour, TBrik* first, TBrik* second, int score = -1, int table = 0, int status = 0);
    // The free pair of an absent player.
    TPair* AddFreePair(int tour, int player);
    TPlayer* AddStanding(int tour, int player, double points = 0, double oldPoints = 0, int status = 0);
    TPlayer* AddStanding(int tour, TBrik* player, double points = 0, double oldPoints = 0, int status = 0);

private:
    TBrik* Append(std::unique_ptr<TBrik> brik);
    // A pair of round tour numbered as the next one, not yet in the list.
    std::unique_ptr<TPair> NewPair(int tour);
    TPair* Append(std::unique_ptr<TPair> pair, int score);
    TPlayer* Append(std::unique_ptr<TPlayer> record, int tour, double points, double oldPoints, int status);

    TTurnir& FTurnir;
};
