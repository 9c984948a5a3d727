#pragma once
// The rating estimate of the HTML site: for every game an Elo-style change of both players,
// accumulated round by round from the participants' ratings. It exists only on the site and
// changes no record; the tournament's own new rating is computed with the standings.
#include "model/records.h"

#include <vector>

struct TTourPlayerRaiting
{
    double Diff = 0;    // change in the round
    double Raiting = 0; // rating after the round
};
// Row r - 1 for round r, entry n - 1 for participant number n.
using TArrTourPlayerRaiting = std::vector<std::vector<TTourPlayerRaiting>>;

class THtmlRatings
{
public:
    // The share a player rated r is expected to score against ropp.
    static double ExpectedScore(double r, double ropp);
    // 10 from 2400, 15 from 2000, else 20: the site knows no new-player factor.
    static double KFactor(double r);
    // Points are compared, not sets: a win is 1 only where it is worth at least 3 points.
    static double GameScore(double x);
    // The points a game gave, on the three-point scale GameScore reads.
    double ScaledPoints(double x) const { return MaxPoint > 0 ? x * 3 / MaxPoint : x; }

    // False when there are no participants: the game rating has no value then.
    bool CalcRatings(const std::vector<TBrik*>& players, const std::vector<TPair*>& pairs, int nTours,
                     int nPlayers);
    // The entry of a round (1..) and participant number (1..); a zero entry outside the table.
    const TTourPlayerRaiting& Entry(int tour, int number) const;

    TArrTourPlayerRaiting ArrRaitings;
    std::vector<double> ArrRaitingsSum;
    // Average participant rating divided by 1000.
    double TournirRaiting = 0;
    // The most points one match gives under the tournament's scoring system.
    double MaxPoint = 3;
};
