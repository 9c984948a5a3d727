/*
 * Checks the Elo-style rating table THtmlRatings builds from players and round pairings. Estimate
 * owns the players and pairs, numbers players from 1 and passes raw pointers to CalcRatings. Each
 * test then reads results for a round and a player through Entry. The expected values follow from
 * the K factor, game-score steps and expected score pinned down in FactorAndGameScoreSteps.
 */
#include "reports/htmlratings.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Participants numbered from 1 and games with the points each side earned.
class Estimate
{
public:
    explicit Estimate(std::initializer_list<double> ratings)
    {
        for (double rating : ratings) {
            auto p = std::make_unique<TBrik>();
            p->CatalogNumber = int(FPlayers.size()) + 1;
            p->Rating = rating;
            FPlayers.push_back(std::move(p));
        }
    }
    // Player numbers index FPlayers from 1; a second of 0 pairs the first player with nobody,
    // which is how the tests write a bye.
    void Game(int tour, int first, int second, double score1, double score2)
    {
        auto pair = std::make_unique<TPair>(nullptr);
        pair->Tour = tour;
        pair->First = FPlayers[first - 1].get();
        pair->Second = second ? FPlayers[second - 1].get() : nullptr;
        pair->FScore = 0; // a result, whose points are these
        pair->Score1 = score1;
        pair->Score2 = score2;
        FPairs.push_back(std::move(pair));
    }
    bool Calc(int tours)
    {
        std::vector<TBrik*> players;
        for (auto& p : FPlayers)
            players.push_back(p.get());
        std::vector<TPair*> pairs;
        for (auto& p : FPairs)
            pairs.push_back(p.get());
        // The player count is passed as the table's width; the owning vectors outlive the call, so
        // the raw pointers stay valid.
        return Ratings.CalcRatings(players, pairs, tours, int(players.size()));
    }
    THtmlRatings Ratings;

private:
    std::vector<std::unique_ptr<TBrik>> FPlayers;
    std::vector<std::unique_ptr<TPair>> FPairs;
};

} // namespace

TEST(HtmlRatings, AGameBetweenEqualsUnderThreeAndOnePointSystems)
{
    // One-point systems score on the three-point scale: their win is a win, their draw a draw.
    const struct
    {
        const char* System;
        double MaxPoint, Win, Lose, WinnerDiff, LoserDiff;
    } cases[] = {{"Без ничьих", 3, 3, 0, 7.5, -7.5},
                 {"3-2-1-0", 3, 2, 1, 0, 0},
                 {"Стандарт", 1, 1, 0, 7.5, -7.5},
                 {"Стандарт", 1, 0.5, 0.5, 0, 0},
                 {"Парная", 1, 1, 0, 7.5, -7.5}};
    // For a 3-0 win between two 2000s, K is 15 and each side expects 0.5, so the winner gains 15 ×
    // 0.5 = 7.5. A 2-1 or 0.5-0.5 result gives both sides 0.5 and moves nothing.
    for (const auto& c : cases) {
        Estimate estimate{2000, 2000};
        estimate.Ratings.MaxPoint = c.MaxPoint;
        estimate.Game(1, 1, 2, c.Win, c.Lose);
        ASSERT_TRUE(estimate.Calc(1));
        EXPECT_DOUBLE_EQ(estimate.Ratings.Entry(1, 1).Diff, c.WinnerDiff) << c.System;
        EXPECT_DOUBLE_EQ(estimate.Ratings.Entry(1, 1).Raiting, 2000 + c.WinnerDiff) << c.System;
        EXPECT_DOUBLE_EQ(estimate.Ratings.Entry(1, 2).Diff, c.LoserDiff) << c.System;
        EXPECT_DOUBLE_EQ(estimate.Ratings.Entry(1, 2).Raiting, 2000 + c.LoserDiff) << c.System;
    }
}

TEST(HtmlRatings, ChangesAccumulateAndAByeKeepsTheRating)
{
    Estimate estimate{1600, 1500, 1400};
    estimate.Game(1, 1, 2, 3, 0);
    estimate.Game(1, 3, 0, 3, 0); // a bye
    estimate.Game(2, 3, 1, 3, 0);
    ASSERT_TRUE(estimate.Calc(3));
    // Player 1 at 1600 meets 1500, so his expected score e1 = 1 / (10^(−0.25) + 1) ≈ 0.64, and K
    // is 20 below 2000.
    const double e1 = 1 / (std::pow(10, -100 / 400.0) + 1);
    const double after1 = 1600 + (1 - e1) * 20;
    EXPECT_DOUBLE_EQ(estimate.Ratings.Entry(1, 1).Raiting, after1);
    // A pair with no second player changes neither Diff nor the rating.
    EXPECT_DOUBLE_EQ(estimate.Ratings.Entry(1, 3).Diff, 0);
    EXPECT_DOUBLE_EQ(estimate.Ratings.Entry(1, 3).Raiting, 1400);
    // Round 2 starts from the ratings after round 1.
    const double e3 = 1 / (std::pow(10, (after1 - 1400) / 400.0) + 1);
    // Player 3 at 1400 beats player 1 at after1 ≈ 1607. Both are below 2000 and share K 20, so his
    // gain is exactly player 1's loss.
    EXPECT_DOUBLE_EQ(estimate.Ratings.Entry(2, 3).Diff, (1 - e3) * 20);
    EXPECT_DOUBLE_EQ(estimate.Ratings.Entry(2, 1).Raiting, after1 - (1 - e3) * 20);
    // Without a game in round 2 the rating of round 1 carries on; round 3 is not paired.
    EXPECT_DOUBLE_EQ(estimate.Ratings.Entry(2, 2).Diff, 0);
    EXPECT_DOUBLE_EQ(estimate.Ratings.Entry(2, 2).Raiting, estimate.Ratings.Entry(1, 2).Raiting);
    EXPECT_DOUBLE_EQ(estimate.Ratings.Entry(3, 1).Raiting, estimate.Ratings.Entry(2, 1).Raiting);
}

TEST(HtmlRatings, AGameNeverScoredIsALossForBoth)
{
    Estimate estimate{1500, 1500};
    estimate.Game(1, 1, 2, 0, 0);
    ASSERT_TRUE(estimate.Calc(1));
    // A score of 0 against an expected 0.5 at K 20 gives 20 × (0 − 0.5) = −10 to each side.
    EXPECT_DOUBLE_EQ(estimate.Ratings.Entry(1, 1).Diff, -10);
    EXPECT_DOUBLE_EQ(estimate.Ratings.Entry(1, 2).Diff, -10);
}

TEST(HtmlRatings, FactorAndGameScoreSteps)
{
    // Each threshold belongs to the higher band. On the three-point scale 2 and 1 both count as
    // half.
    EXPECT_EQ(THtmlRatings::KFactor(2400), 10);
    EXPECT_EQ(THtmlRatings::KFactor(2399.9), 15);
    EXPECT_EQ(THtmlRatings::KFactor(2000), 15);
    EXPECT_EQ(THtmlRatings::KFactor(1999.9), 20);
    EXPECT_EQ(THtmlRatings::GameScore(3), 1);
    EXPECT_EQ(THtmlRatings::GameScore(2), 0.5);
    EXPECT_EQ(THtmlRatings::GameScore(1), 0.5);
    EXPECT_EQ(THtmlRatings::GameScore(0), 0);
    EXPECT_DOUBLE_EQ(THtmlRatings::ExpectedScore(1500, 1500), 0.5);
    // 400 points ahead: 1 / (10^(−1) + 1) = 1 / 1.1 = 10/11.
    EXPECT_NEAR(THtmlRatings::ExpectedScore(1900, 1500), 10.0 / 11.0, 1e-12);
}

TEST(HtmlRatings, GameRatingIsTheAverageInThousands)
{
    Estimate estimate{1500, 1700};
    ASSERT_TRUE(estimate.Calc(1));
    // No game is needed: (1500 + 1700) / 2 = 1600, kept in thousands. With no players there is
    // nothing to average, and Calc fails.
    EXPECT_DOUBLE_EQ(estimate.Ratings.TournirRaiting, 1.6);
    Estimate nobody{};
    EXPECT_FALSE(nobody.Calc(1));
}

TEST(HtmlRatings, EntriesOutsideTheTableAreZero)
{
    Estimate estimate{1500};
    ASSERT_TRUE(estimate.Calc(1));
    // Round 2, player 2 and round 0 lie outside a one-player, one-round table and read as zero.
    EXPECT_EQ(estimate.Ratings.Entry(2, 1).Raiting, 0);
    EXPECT_EQ(estimate.Ratings.Entry(1, 2).Raiting, 0);
    EXPECT_EQ(estimate.Ratings.Entry(0, 1).Raiting, 0);
}
