#include "rating.h"

#include "model/rounding.h"

#include <algorithm>
#include <cmath>
#include <limits>

double ExpectedScore(double R, double Ropp)
{
    return 1.0 / (std::pow(10.0, (Ropp - R) / 400.0) + 1.0);
}

int RatingDelta(double R, double a, double sumPoints, int n, double MaxPoint, int K)
{
    const double delta = RoundHalfEven((sumPoints - ExpectedScore(R, a) * (n * MaxPoint)) * K);
    // Numbers out of a damaged file (nan, inf, 1e300) must not reach an undefined conversion.
    if (std::isnan(delta))
        return 0;
    return int(
        std::clamp(delta, double(std::numeric_limits<int>::min()), double(std::numeric_limits<int>::max())));
}

double AverageRating(const TRatingSums& sums)
{
    return sums.Matches == 0 ? 0.0 : RoundHalfEven(sums.Ratings / sums.Matches);
}

double NewRating(double R, const TRatingSums& sums, double MaxPoint, int K)
{
    // The delta is whole; the rating keeps its fraction, so it does not drift from tournament to tournament.
    return R + RatingDelta(R, AverageRating(sums), sums.Points, sums.Matches, MaxPoint, K);
}
