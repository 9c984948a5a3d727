#include "model/records.h"
#include "model/rounding.h"
#include "standings/rating.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

TEST(Rating, RoundsHalvesToEven)
{
    const std::pair<double, double> cases[] = {{2.5, 2},       {3.5, 4},  {-2.5, -2},
                                               {-7.5, -8},     {7.5, 8},  {1500.5, 1500},
                                               {1501.5, 1502}, {7.49, 7}, {-0.4, 0}};
    for (const auto& [value, rounded] : cases)
        EXPECT_EQ(RoundHalfEven(value), rounded) << value;
}

TEST(Rating, ExpectedScoreIsTheShareAgainstTheOpponent)
{
    EXPECT_DOUBLE_EQ(ExpectedScore(1500, 1500), 0.5);
    EXPECT_NEAR(ExpectedScore(1900, 1500), 1 / 1.1, 1e-12);
    EXPECT_NEAR(ExpectedScore(1500, 1900) + ExpectedScore(1900, 1500), 1.0, 1e-12);
}

TEST(Rating, DeltaIsKTimesScoredOverExpected)
{
    struct TCase
    {
        double R, a, points;
        int n;
        double maxPoint;
        int K, delta;
    };
    const TCase cases[] = {
        {1500, 1500, 1, 1, 1, 20, 10},  // "Стандарт", a win between equals
        {1500, 1500, 3, 1, 3, 20, 30},  // "Без ничьих": three points for a win
        {2100, 2100, 1, 1, 1, 15, 8},   // 7.5 rounds to 8
        {2100, 2100, 0, 1, 1, 15, -8},  // −7.5 rounds to −8
        {1500, 1500, 0.5, 1, 1, 20, 0}, // a draw as expected
        {1500, 0, 0, 0, 1, 20, 0},      // no matches
        // Values of a damaged file stay within an integer.
        {1500, 1500, std::nan(""), 1, 1, 20, 0},
        {1500, 1500, 1e300, 1, 1, 20, std::numeric_limits<int>::max()},
        {1500, 1500, -HUGE_VAL, 1, 1, 20, std::numeric_limits<int>::min()},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(RatingDelta(c.R, c.a, c.points, c.n, c.maxPoint, c.K), c.delta) << c.R << " " << c.points;
}

TEST(Rating, AverageOpponentIsRoundedHalvesToEven)
{
    EXPECT_EQ(AverageRating({2, 0, 1500 + 1501}), 1500);
    EXPECT_EQ(AverageRating({2, 0, 1501 + 1502}), 1502);
    EXPECT_EQ(AverageRating({0, 0, 0}), 0);
    // A bye is an opponent rated 0.
    EXPECT_EQ(AverageRating({2, 0, 1600}), 800);
}

TEST(Rating, NewRatingAddsTheDelta)
{
    EXPECT_EQ(NewRating(1500, {1, 1, 1500}, 1, 20), 1510);
    EXPECT_EQ(NewRating(2100, {1, 0, 2100}, 1, 15), 2092);
    EXPECT_EQ(NewRating(1500, {0, 0, 0}, 1, 20), 1500);
    // A bye (1 point, rating 0) and a win against 1600: the average opponent is 800.
    EXPECT_EQ(NewRating(1500, {2, 2, 1600}, 1, 20), 1501);
    // A fractional rating keeps its fraction: without matches it stays exactly, with them the whole delta
    // adds.
    EXPECT_EQ(NewRating(1999.9, {0, 0, 0}, 1, 20), 1999.9);
    EXPECT_EQ(NewRating(1521.8, {0, 0, 0}, 3, 30), 1521.8);
    EXPECT_DOUBLE_EQ(NewRating(1521.8, {1, 1, 1521.8}, 1, 20), 1531.8);
}

TEST(Rating, FactorDependsOnRatingAndNewPlayer)
{
    struct TCase
    {
        double rating;
        bool newPlayer;
        int K;
    };
    const TCase cases[] = {{2400, false, 10},  {2400, true, 10}, {2399.9, false, 15},
                           {2000, false, 15},  {2100, true, 15}, {1999.9, false, 20},
                           {1999.9, true, 30}, {1200, true, 30}, {1200, false, 20}};
    for (const TCase& c : cases) {
        TBrik brik;
        brik.Rating = c.rating;
        brik.NewPlayer = c.newPlayer;
        EXPECT_EQ(brik.ELO_Category(), c.K) << c.rating << " " << c.newPlayer;
    }
}
