#pragma once
// Builds a tournament's records in a few lines: participants, pairs with results, standings.
#include "tournament/turnir.h"

class TTournamentBuilder
{
public:
    explicit TTournamentBuilder(TTurnir& turnir) : FTurnir(turnir) {}

    // A participant with the next start number.
    TBrik* AddPlayer(const QString& fio, double rating = 1500, const QString& federation = "RUS");
    // A game (second = 0 gives a bye) of round tour with result index score (-1: none).
    TPair* AddPair(int tour, int first, int second, int score = -1, int table = 0);
    // The free pair of an absent player.
    TPair* AddFreePair(int tour, int player);
    TPlayer* AddStanding(int tour, int player, double points = 0, double oldPoints = 0, int status = 0);

private:
    TTurnir& FTurnir;
};
