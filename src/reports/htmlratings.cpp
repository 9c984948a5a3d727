/*
 * Computes Elo-style rating changes round by round from each game's result. Each player's running
 * rating is kept in ArrRaitingsSum, and each round's table is kept in ArrRaitings, which Entry
 * reads by round and catalog number. Until CalcRatings has run, Entry returns only the default
 * entry.
 */
#include "htmlratings.h"

#include <algorithm>
#include <cmath>

double THtmlRatings::ExpectedScore(double r, double ropp)
{
    // With r = 1600 and ropp = 1800, 10^(200/400) ≈ 3.162, so the expectation is 1/4.162 ≈ 0.24.
    return 1.0 / (std::pow(10.0, (ropp - r) / 400.0) + 1.0);
}

double THtmlRatings::KFactor(double r)
{
    if (r >= 2400)
        return 10;
    if (r >= 2000)
        return 15;
    return 20;
}

double THtmlRatings::GameScore(double x)
{
    // Points on the three-point scale: 3 or more count as a win, exactly 0 as a loss, and anything
    // in between as a draw.
    if (x >= 3)
        return 1;
    if (x == 0)
        return 0;
    return 0.5;
}

bool THtmlRatings::CalcRatings(const std::vector<TBrik*>& players, const std::vector<TPair*>& pairs,
                               int nTours, int nPlayers)
{
    nTours = std::max(nTours, 0);
    nPlayers = std::max(nPlayers, 0);
    // The tables are reset before the empty check, so a call with no players leaves zeroed tables
    // and TournirRaiting at 0.
    ArrRaitings.assign(nTours, std::vector<TTourPlayerRaiting>(nPlayers));
    ArrRaitingsSum.assign(nPlayers, 0.0);
    TournirRaiting = 0;
    if (players.empty())
        return false;

    const auto inRange = [nPlayers](const TBrik* p) {
        return p && p->CatalogNumber >= 1 && p->CatalogNumber <= nPlayers;
    };
    double total = 0;
    for (const TBrik* p : players) {
        if (inRange(p))
            ArrRaitingsSum[p->CatalogNumber - 1] = p->Rating;
        // The tournament average includes players whose catalog numbers fall outside the table.
        total += p->Rating;
    }
    TournirRaiting = total / double(players.size()) / 1000.0;

    std::vector<std::vector<const TPair*>> games(nTours);
    // Only pairs whose round and both players fall inside the tables are rated.
    for (const TPair* pair : pairs)
        if (pair->Tour >= 1 && pair->Tour <= nTours && inRange(pair->First) && inRange(pair->Second))
            games[pair->Tour - 1].push_back(pair);

    for (int r = 0; r < nTours; ++r) {
        std::vector<TTourPlayerRaiting>& row = ArrRaitings[r];
        for (const TPair* pair : games[r]) {
            const int a = pair->First->CatalogNumber - 1;
            const int b = pair->Second->CatalogNumber - 1;
            // Ratings come from the running sums, so a second game in the same round already sees
            // the first game's change. Example: 1600 beats 1800, so diffA = (1 − 0.24) × 20 =
            // 15.2, giving 1615.2, and diffB = (0 − 0.76) × 20 = −15.2.
            const double ra = ArrRaitingsSum[a];
            const double rb = ArrRaitingsSum[b];
            // Under one-point systems a win is 1 point: on the three-point scale it counts as a win.
            const double diffA =
                (GameScore(ScaledPoints(pair->ResultScore1())) - ExpectedScore(ra, rb)) * KFactor(ra);
            const double diffB =
                (GameScore(ScaledPoints(pair->ResultScore2())) - ExpectedScore(rb, ra)) * KFactor(rb);
            row[a] = {diffA, ra + diffA};
            row[b] = {diffB, rb + diffB};
            ArrRaitingsSum[a] += diffA;
            ArrRaitingsSum[b] += diffB;
        }
        // No game in the round (a bye, an absence, a round not paired yet): the rating stays.
        for (int p = 0; p < nPlayers; ++p)
            if (row[p].Raiting < 1)
                row[p] = {0, ArrRaitingsSum[p]};
    }
    return true;
}

const TTourPlayerRaiting& THtmlRatings::Entry(int tour, int number) const
{
    static const TTourPlayerRaiting none;
    // A round or number outside the table gives one shared default entry instead of an
    // out-of-range access.
    if (tour < 1 || tour > int(ArrRaitings.size()))
        return none;
    const std::vector<TTourPlayerRaiting>& row = ArrRaitings[tour - 1];
    if (number < 1 || number > int(row.size()))
        return none;
    return row[number - 1];
}
