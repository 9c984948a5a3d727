/*
 * Tests the command states that IdleRules derives from a tournament: which commands are enabled or
 * visible, and how the next-round and cancel-round captions read. Each test shapes the fixture's
 * tournament with the shared support helpers: rounds started, standings added, pairs added or
 * filled, the unfinished-only filter set, a tab selected. It then reads a fresh TCommandStates
 * through States(), so each check sees the state as it is at that moment. Tabs count from zero,
 * one per round, so after three rounds tab 2 shows round 3.
 */
#include "tournament/idlerules.h"
#include "tournament/turnir.h"
#include "support/roundstates.h"

#include <gtest/gtest.h>

namespace {

// A tournament of six participants and seven rounds, in the state a test prepares.
class IdleRulesTest : public ::testing::Test
{
protected:
    IdleRulesTest()
    {
        Turnir.Setup.TourCount = 7;
        AddParticipants(Turnir, {"Игрок 1", "Игрок 2", "Игрок 3", "Игрок 4", "Игрок 5", "Игрок 6"});
    }

    // The global-scope prefix is needed because, inside the class, an unqualified call would find
    // this member instead of the free helper that takes the tournament.
    void StartRounds(int n, std::initializer_list<int> open = {}) { ::StartRounds(Turnir, n, open); }
    void AddStandings(int tour) { ::AddStandings(Turnir, tour); }
    TPair* AddPair(int round, int first, bool filled) { return ::AddPair(Turnir, round, first, filled); }

    // The second option is always false here, so PlayerReport stays off; the test of that flag
    // calls IdleRules directly to set it.
    TCommandStates States(bool debug = false) { return IdleRules(Turnir, {debug, false}); }

    TTurnir Turnir;
};

TEST_F(IdleRulesTest, BeforeTheStartOnlyTheStartIsAvailable)
{
    const TCommandStates s = States();
    EXPECT_TRUE(s.StartTurnir);
    EXPECT_FALSE(s.MakePairs);
    EXPECT_FALSE(s.CloseTour);
    EXPECT_FALSE(s.PrevTour);
    EXPECT_FALSE(s.NextTour);
    EXPECT_EQ(s.NextTourCaption, "Следующий тур");
    EXPECT_FALSE(s.CancelTour);
    EXPECT_EQ(s.CancelTourCaption, "Отменить последний тур");
    EXPECT_TRUE(s.PlayersList);
    EXPECT_FALSE(s.Protocols);
}

TEST_F(IdleRulesTest, MakePairsNeedsTheCurrentRoundsTabWithoutPairsAndWithTheFilterOff)
{
    AddStandings(0);
    Turnir.SetCurrentTour(1);
    EXPECT_TRUE(States().MakePairs);
    EXPECT_FALSE(States().StartTurnir);
    EXPECT_TRUE(States().NotFinishedOnly);

    // The filter is switched back off before the next check, so that there only the added pair can
    // turn MakePairs off.
    Turnir.Pairs().SetUnfinishedOnly(true);
    EXPECT_FALSE(States().MakePairs) << "\"Только незавершенные\" is on";
    Turnir.Pairs().SetUnfinishedOnly(false);

    AddPair(1, 1, false);
    EXPECT_FALSE(States().MakePairs) << "the round has pairs";
}

TEST_F(IdleRulesTest, MakePairsIsOffOnAnotherRoundsTab)
{
    StartRounds(2);
    AddStandings(2);
    // Round 3 is current: tab 2 is its tab, and tab 1 shows round 2.
    Turnir.SetCurrentTour(3);
    Turnir.SelectTab(2);
    EXPECT_TRUE(States().MakePairs);
    Turnir.SelectTab(1);
    EXPECT_FALSE(States().MakePairs);
    EXPECT_FALSE(States().NotFinishedOnly) << "the filter belongs to the current round";
}

TEST_F(IdleRulesTest, CloseTourNeedsEveryShownPairFinishedAndTheRoundOpen)
{
    StartRounds(1, {1});
    TCommandStates s = States();
    EXPECT_FALSE(s.CloseTour);
    EXPECT_TRUE(s.TestEnabled);
    EXPECT_TRUE(s.Protocols);

    // Once every pair has a result, closing is offered and filling in test results is not.
    FillAllPairs(Turnir);
    s = States();
    EXPECT_TRUE(s.CloseTour);
    EXPECT_FALSE(s.TestEnabled);

    Turnir.TourFinished.Value = 1;
    EXPECT_FALSE(States().CloseTour);
}

TEST_F(IdleRulesTest, AFreePairCountsAsFinished)
{
    StartRounds(1, {1});
    for (int i = 0; i < Turnir.Pairs().Count(); ++i) {
        auto* pair = Turnir.Pairs().ItemAs<TPair>(i);
        // The first pair gets status 1 with no score (-1), and the others get a score of 0; all of
        // them must count as filled.
        pair->FScore = i == 0 ? -1 : 0;
        pair->Status = i == 0 ? 1 : 0;
    }
    EXPECT_TRUE(PairsFilled(Turnir));
}

TEST_F(IdleRulesTest, TheFilterHidesFinishedPairs)
{
    StartRounds(1, {1});
    // Only the first of the three pairs gets a score, so two stay unfinished and the filter hides
    // just one.
    Turnir.Pairs().ItemAs<TPair>(0)->FScore = 0;
    EXPECT_EQ(ShownPairsCount(Turnir), 3);
    Turnir.Pairs().SetUnfinishedOnly(true);
    EXPECT_EQ(ShownPairsCount(Turnir), 2);
    EXPECT_FALSE(PairsFilled(Turnir));
}

TEST_F(IdleRulesTest, NavigationBetweenRoundTabs)
{
    StartRounds(3, {2, 3});
    EXPECT_EQ(Turnir.TabIndex(), 2);
    const struct
    {
        int Tab;
        bool Prev, Next;
        QString Caption;
    } cases[] = {
        {0, false, true, "2 тур"},
        {1, true, false, "3 тур"}, // last but one: the shown round has open pairs
        {2, true, false, "Следующий тур"},
    };
    // Tab 0 names round 2 as the next round; on tab 1 Next stays off while round 2 has open pairs;
    // tab 2 is the current round's tab, with the default caption.
    for (const auto& c : cases) {
        Turnir.SelectTab(c.Tab);
        const TCommandStates s = States();
        EXPECT_EQ(s.PrevTour, c.Prev) << c.Tab;
        EXPECT_EQ(s.NextTour, c.Next) << c.Tab;
        EXPECT_EQ(s.NextTourCaption, c.Caption) << c.Tab;
    }
    FillAllPairs(Turnir);
    Turnir.SelectTab(1);
    EXPECT_TRUE(States().NextTour) << "every pair of the last but one tab has its result";
    EXPECT_EQ(States().CancelTourCaption, "Отменить 3-й тур");
    EXPECT_TRUE(States().CancelTour);
}

TEST_F(IdleRulesTest, TheFinalTabOffersTheNewRatingAndTheExport)
{
    // Seven rounds plus standings after round 7 add the Final tab as the eighth.
    StartRounds(7);
    AddStandings(7);
    ASSERT_EQ(Turnir.Tabs().size(), 8);
    EXPECT_EQ(Turnir.Tabs().last(), "Final");
    Turnir.SelectTab(7);
    TCommandStates s = States();
    EXPECT_TRUE(s.NewRating);
    EXPECT_TRUE(s.ExportCatalog);
    EXPECT_TRUE(s.StandingsReport);
    EXPECT_FALSE(s.Protocols) << "the final tab has no pairs";
    EXPECT_FALSE(s.NextTour);
    Turnir.SelectTab(6);
    s = States();
    EXPECT_FALSE(s.NewRating);
    EXPECT_FALSE(s.ExportCatalog);
    EXPECT_TRUE(s.NextTour);
    EXPECT_EQ(s.NextTourCaption, "Final");
}

TEST_F(IdleRulesTest, TestCommandsShowOnlyInTestMode)
{
    EXPECT_FALSE(States(false).TestVisible);
    EXPECT_FALSE(States(false).AutoVisible);
    EXPECT_TRUE(States(true).TestVisible);
    EXPECT_TRUE(States(true).AutoVisible);
}

TEST_F(IdleRulesTest, PlayerReportFollowsTheStandingsSelection)
{
    EXPECT_FALSE(IdleRules(Turnir, {false, false}).PlayerReport);
    EXPECT_TRUE(IdleRules(Turnir, {false, true}).PlayerReport);
}

} // namespace
