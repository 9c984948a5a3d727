#pragma once
// The rating coefficient: an Elo-type change computed over the whole tournament.

// What one evaluation adds up over the player's active pairs (games and byes).
struct TRatingSums
{
    int Matches = 0;
    double Points = 0;
    double Ratings = 0; // opponents' ratings; a bye counts as an opponent rated 0
    double KB = 0;
    double ZB = 0;
    double DS = 0;
};

// The expected share of the points of a player rated R against one rated Ropp.
double ExpectedScore(double R, double Ropp);

// K times the points scored over the points expected against the average opponent a.
int RatingDelta(double R, double a, double sumPoints, int n, double MaxPoint, int K);

// The average opponent rating, rounded; 0 without matches.
double AverageRating(const TRatingSums& sums);

// R changed by the whole RatingDelta against the average opponent; R keeps its fraction.
double NewRating(double R, const TRatingSums& sums, double MaxPoint, int K);
