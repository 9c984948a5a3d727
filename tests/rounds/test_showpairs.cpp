/*
 * Checks the pairs view of a round: columns and row texts of games, byes and free pairs, result
 * texts that follow the scoring system, the unfinished-only filter, order by table, the filled
 * check, deleting rounds and lookups by catalog number. Every test starts from the round 1 built
 * in SetUp. RefreshAll re-reads, filters and sorts the rows, while RefreshItems only redraws the
 * texts of the rows already present; several tests show that difference.
 */
#include "rounds/showpairs.h"
#include "standings/standingsfixture.h"

#include <gtest/gtest.h>

namespace {

using T = TStandingsTournament;

// Six participants, round 1 paired: two games at tables 2 and 1, a bye, a free pair.
class ShowPairsTest : public ::testing::Test
{
protected:
    // Table 2 is added before table 1, so the order after RefreshAll differs from the order of
    // creation.
    void SetUp() override
    {
        for (const char* name : {"Антонов", "Борисов", "Васильев", "Григорьев", "Дмитриев", "Егоров"})
            P.push_back(S.Add(name));
        S.Start();
        AtTwo = S.Game(1, P[0], P[1], -1);
        AtTwo->TableNum = 2;
        Bye = S.Bye(1, P[4]);
        Free = S.Free(1, P[5]);
        AtOne = S.Game(1, P[2], P[3], -1);
        AtOne->TableNum = 1;
        AtOne->Points1 = 1.5;
        Pairs().RefreshAll();
    }

    TShowPairs& Pairs() { return S.Turnir.Pairs(); }
    QStringList Row(int row)
    {
        QStringList texts;
        for (int c = 0; c < Pairs().ColumnCount(); ++c)
            texts.append(Pairs().RowText(row, c));
        return texts;
    }

    // Under the Russian locale the 1.5 given to AtOne prints as "1,5".
    TLocaleGuard Locale{QLocale::Russian};
    T S{5};
    std::vector<TBrik*> P;
    TPair *AtTwo = nullptr, *AtOne = nullptr, *Bye = nullptr, *Free = nullptr;
};

TEST_F(ShowPairsTest, ColumnsAndRowTextsOfGamesByesAndFreePairs)
{
    EXPECT_EQ(Pairs().ColumnCaption(0), "Стол");
    EXPECT_EQ(Pairs().ColumnsWidth(), (std::vector<int>{3, 10, 3, 7, 10, 3, 7}));
    ASSERT_EQ(Pairs().RowCount(), 4);
    // The table-1 game was added last but is shown first, because rows go by table number.
    EXPECT_EQ(Row(0), (QStringList{"1", "Васильев", "1,5", "", "Григорьев", "0", ""}));
    EXPECT_EQ(Row(1), (QStringList{"2", "Антонов", "0", "", "Борисов", "0", ""}));
    // The bye: no table, the player first, the system's top line as result.
    EXPECT_EQ(Row(2), (QStringList{"нет", "Дмитриев", "0", "4-0", "", "", "Завершен"}));
    EXPECT_EQ(Row(3), (QStringList{"нет", "Егоров", "0", "", "", "", "Своб.пара"}));
}

TEST_F(ShowPairsTest, ResultTextsFollowTheScoringSystem)
{
    // Index 3 is 3-3 in Стандарт and 4-3 in Московская, so switching the system changes the text
    // of the same stored index without touching the pair.
    AtOne->SetScore(3);
    Pairs().RefreshItems();
    EXPECT_EQ(Pairs().RowText(0, 3), "3-3");
    const int moscow = int(S.Turnir.Score().SystemNames().indexOf("Московская"));
    S.Turnir.Score().cbScoreClick(moscow);
    EXPECT_EQ(Pairs().StScore(), S.Turnir.Score().CurrentTexts());
    EXPECT_EQ(Pairs().RowText(0, 3), "4-3");
    // An index the list does not have shows nothing.
    AtOne->FScore = 99;
    Pairs().RefreshItems();
    EXPECT_EQ(Pairs().RowText(0, 3), "");
}

// After 4-1 and then -1, Score1 stays 1 and only the result column clears. Column 2 shows Points1,
// still 1.5, not Score1.
TEST_F(ShowPairsTest, NoResultClearsTheStatusButKeepsThePoints)
{
    AtOne->SetScore(T::Win41);
    EXPECT_EQ(AtOne->Score1, 1);
    AtOne->SetScore(-1);
    Pairs().RefreshItems();
    EXPECT_EQ(Row(0), (QStringList{"1", "Васильев", "1,5", "", "Григорьев", "0", ""}));
    EXPECT_EQ(AtOne->Score1, 1) << "the scores are left as they were";
    EXPECT_FALSE(Pairs().PairsFilled());
}

TEST_F(ShowPairsTest, ShowsTheSelectedRoundAndOnlyUnfinishedPairsOnRequest)
{
    S.Game(2, P[0], P[2], T::Win40);
    Pairs().RefreshAll();
    EXPECT_EQ(Pairs().RowCount(), 4);

    // With the filter on, only the two games without a result stay.
    S.Turnir.Pairs().SetUnfinishedOnly(true);
    EXPECT_EQ(Pairs().RowCount(), 2) << "the bye and the free pair are finished";
    // The last missing result hides its pair at the next refresh only.
    AtOne->SetScore(T::Win40);
    Pairs().RefreshItems();
    EXPECT_EQ(Pairs().RowCount(), 2);
    Pairs().RefreshAll();
    EXPECT_EQ(Pairs().RowCount(), 1);
    S.Turnir.Pairs().SetUnfinishedOnly(false);

    // With round 2 current, tab 1 lists the single pair added for round 2.
    S.Turnir.SetCurrentTour(2);
    S.Turnir.SelectTab(1);
    ASSERT_EQ(Pairs().RowCount(), 1);
    EXPECT_EQ(Pairs().RowAs<TPair>(0)->Tour, 2);
}

TEST_F(ShowPairsTest, TablesFirstThenByesThenFreePairsNewPairsLastUntilTheRefresh)
{
    const std::vector<TPair*> order = {AtOne, AtTwo, Bye, Free};
    for (int row = 0; row < 4; ++row)
        EXPECT_EQ(Pairs().RowAs<TPair>(row), order[row]) << row;
    // The new pair is appended as row 4. RefreshAll then places it right behind AtOne, which is
    // also at table 1.
    TPair* late = S.Game(1, P[0], P[5], -1);
    late->TableNum = 1;
    EXPECT_EQ(Pairs().RowAs<TPair>(4), late);
    Pairs().RefreshAll();
    EXPECT_EQ(Pairs().RowAs<TPair>(0), AtOne) << "equal tables keep their order";
    EXPECT_EQ(Pairs().RowAs<TPair>(1), late);
}

TEST_F(ShowPairsTest, FilledWhenEveryShownPairHasAResultOrIsFree)
{
    struct TCase
    {
        int One, Two;
        bool Filled;
    };
    // The cases are: no results, only AtOne with a result, then both with indexes 0 and 6. The bye
    // and the free pair need no result.
    for (const TCase& c : {TCase{-1, -1, false}, TCase{0, -1, false}, TCase{0, 6, true}}) {
        AtOne->SetScore(c.One);
        AtTwo->SetScore(c.Two);
        EXPECT_EQ(Pairs().PairsFilled(), c.Filled) << c.One << " " << c.Two;
    }
    S.Turnir.SelectTab(1);
    EXPECT_FALSE(Pairs().PairsFilled()) << "no pair shown";
}

TEST_F(ShowPairsTest, DelTourRemovesThatRoundAndLaterOnes)
{
    S.Game(2, P[0], P[2], T::Win40);
    S.Game(3, P[0], P[3], T::Win40);
    // Rounds 2 and 3 go, and the four pairs of round 1 stay.
    Pairs().DelTour(2);
    ASSERT_EQ(Pairs().Count(), 4);
    for (const TPair* pair : TRecords<TPair>(Pairs()))
        EXPECT_EQ(pair->Tour, 1);
}

TEST_F(ShowPairsTest, QueriesByCatalogNumber)
{
    TPair* second = S.Game(2, P[2], P[5], -1);
    S.Free(2, P[0]);
    EXPECT_EQ(Pairs().GetCountTurnirPairs(P[5]), 1) << "free pairs are not games";
    // P[2] has one game in round 1 and one in round 2.
    EXPECT_EQ(Pairs().GetCountTurnirPairs(P[2]), 2);
    EXPECT_EQ(Pairs().GetCountTurnirPairs(P[4]), 1) << "a bye is an active pair";
    // Another object with the same catalog number is the same player.
    TBrik copy;
    copy.CatalogNumber = P[2]->CatalogNumber;
    EXPECT_EQ(Pairs().GetPairByTourPlayer(&copy, 2), second);
    EXPECT_EQ(Pairs().GetPairByTourPlayer(P[3], 1), AtOne);
    // P[3] has no round-2 pair, and a null player matches nothing.
    EXPECT_EQ(Pairs().GetPairByTourPlayer(P[3], 2), nullptr);
    EXPECT_EQ(Pairs().GetPairByTourPlayer(nullptr, 1), nullptr);
}

} // namespace
