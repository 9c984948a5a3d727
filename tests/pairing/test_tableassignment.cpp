// Seating: blocks and their table ranges, the order of the sequence, and avoiding used tables.
#include "pairing/tableassignment.h"
#include "pairingfixture.h"

namespace {

// One case: the pair and table counts given to Blocks, and the expected pairs and tables of each
// block, in order.
struct TBlockCase
{
    int Pairs, Tables;
    std::vector<std::pair<int, int>> Blocks;
};

class BlocksTest : public ::testing::TestWithParam<TBlockCase>
{
};

TEST_P(BlocksTest, SplitsPairsAndTables)
{
    // Copies each block into a plain pair, so one comparison checks both the counts and the order
    // of the blocks.
    std::vector<std::pair<int, int>> blocks;
    for (const auto& block : TTableAssignment::Blocks(GetParam().Pairs, GetParam().Tables))
        blocks.emplace_back(block.Pairs, block.Tables);
    EXPECT_EQ(blocks, GetParam().Blocks);
}

// Worked cases: 20 pairs at 30 tables give 8 + 6 + 6 = 20 pairs on 10 + 8 + 8 = 26 tables. 8 pairs
// at 9 tables give 4 + 4 pairs on 4 + 5 tables. 0 pairs give no block at all.
INSTANTIATE_TEST_SUITE_P(
    Blocks, BlocksTest,
    ::testing::Values(TBlockCase{20, 30, {{8, 10}, {6, 8}, {6, 8}}}, TBlockCase{8, 9, {{4, 4}, {4, 5}}},
                      TBlockCase{10, 10, {{5, 5}, {5, 5}}}, TBlockCase{7, 7, {{7, 7}}}, TBlockCase{0, 5, {}},
                      // Over the largest table count every block gets as many tables as pairs.
                      TBlockCase{19, 18, {{8, 8}, {5, 5}, {6, 6}}}));

// Forty players give 20 boards over 30 tables, split as in the first Blocks case. Block 1 takes
// range 1 to 10 and uses tables 1 to 8, block 2 range 11 to 18 uses 11 to 16, and block 3 range 19
// to 26 uses 19 to 24. The table count stays 30.
TEST(AssignTables, BlocksTakeConsecutiveRangesInRoundOne)
{
    TPairingTournament t;
    t.AddStandings(t.AddLettered(40), 0);
    t.Turnir.Setup.TableCount = 30;
    t.MakePairs(1);
    std::vector<int> tables;
    for (int board = 1; board <= 20; ++board)
        tables.push_back(t.Board(1, board)->TableNum);
    EXPECT_EQ(tables,
              std::vector<int>({1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 13, 14, 15, 16, 19, 20, 21, 22, 23, 24}));
    EXPECT_EQ(t.Turnir.Setup.TableCount, 30);
}

// 604 players give 302 boards, each seated at the table equal to its board number. The stored
// table count ends at 300.
TEST(AssignTables, MorePairsThanTheLargestTableCountSitAtTablesOneToTheirNumber)
{
    TPairingTournament t;
    std::vector<TBrik*> players;
    for (int i = 1; i <= 604; ++i)
        players.push_back(t.AddPlayer(i));
    t.AddStandings(players, 0);
    t.Turnir.Setup.TableCount = 10;
    t.MakePairs(1);
    for (int board = 1; board <= 302; ++board)
        ASSERT_EQ(t.Board(1, board)->TableNum, board);
    EXPECT_EQ(t.Turnir.Setup.TableCount, 300);
}

// Board 1 is the forced pair and takes table 1. The rest are seated from the bottom board up:
// board 4 at table 2, board 3 at table 3, board 2 at table 4.
TEST(AssignTables, EvenRoundSeatsForcedPairsThenTheBottomBoardFirst)
{
    TPairingTournament t;
    const auto p = t.AddLettered(8);
    t.AddStandings(p, 1, 1);
    t.Force(2, p[6], p[7]);
    t.Turnir.Setup.TableCount = 4;
    t.MakePairs(2);
    // Boards: 1 G-H (forced), 2 A-B, 3 C-D, 4 E-F.
    EXPECT_EQ(t.Boards(2), QStringList({"G-H", "A-B", "C-D", "E-F"}));
    EXPECT_EQ(t.Board(2, 1)->TableNum, 1);
    EXPECT_EQ(t.Board(2, 4)->TableNum, 2);
    EXPECT_EQ(t.Board(2, 3)->TableNum, 3);
    EXPECT_EQ(t.Board(2, 2)->TableNum, 4);
}

// The searched boards 3 and 4 take tables 1 and 2. The forced boards follow from the bottom: board
// 2 at table 3, board 1 at table 4. A count of 0 becomes 4.
TEST(AssignTables, OddRoundSeatsTheSearchThenForcedPairsFromTheBottom)
{
    TPairingTournament t;
    const auto p = t.AddLettered(8);
    t.AddStandings(p, 0);
    t.Force(1, p[4], p[5]);
    t.Force(1, p[6], p[7]);
    t.Turnir.Setup.TableCount = 0; // raised to the pairs to seat
    t.MakePairs(1);
    EXPECT_EQ(t.Boards(1), QStringList({"E-F", "G-H", "A-B", "C-D"}));
    EXPECT_EQ(t.Board(1, 3)->TableNum, 1);
    EXPECT_EQ(t.Board(1, 4)->TableNum, 2);
    EXPECT_EQ(t.Board(1, 2)->TableNum, 3);
    EXPECT_EQ(t.Board(1, 1)->TableNum, 4);
    EXPECT_EQ(t.Turnir.Setup.TableCount, 4);
}

TEST(AssignTables, PairAvoidsTheTableBothPlayersUsed)
{
    TPairingTournament t;
    const auto p = t.AddLettered(4);
    t.AddPair(1, p[0], p[2], 1);
    t.AddPair(1, p[1], p[3], 2);
    t.AddStandings(p, 1, 1);
    t.Turnir.Setup.TableCount = 3;
    t.Turnir.Pairs().ItemAs<TPair>(1)->TableNum = 1; // every player has sat at table 1
    t.MakePairs(2);
    // Even round: the bottom board C-D is seated first; the first assignment with no used
    // table puts it at table 2 and A-B at table 3.
    EXPECT_EQ(t.Boards(2), QStringList({"A-B", "C-D"}));
    EXPECT_EQ(t.Board(2, 2)->TableNum, 2);
    EXPECT_EQ(t.Board(2, 1)->TableNum, 3);
}

// Each player gets a standing but no opponent, so each board lists one name, and no game means the
// table count is left at 0.
TEST(AssignTables, RoundWithoutGamesLeavesTheTableCount)
{
    TPairingTournament t;
    const auto p = t.AddLettered(2);
    t.AddStanding(p[0], 0, 0, 1);
    t.AddStanding(p[1], 0, 0, 1);
    t.Turnir.Setup.TableCount = 0;
    t.MakePairs(1);
    EXPECT_EQ(t.Boards(1), QStringList({"A", "B"}));
    EXPECT_EQ(t.Turnir.Setup.TableCount, 0);
}

// All three pairs sat at table 5. For p[0] and p[1], round 1 holds both and counts once, and round
// 2 holds p[0]: total 2. For p[1] and p[2], rounds 1, 2 and 3 each hold one of them: total 3.
// Table 4 was never used: 0.
TEST(GetUsedTable, CountsAPairWithBothPlayersOnce)
{
    TPairingTournament t;
    const auto p = t.AddLettered(3);
    t.AddPair(1, p[0], p[1], 5);
    t.AddPair(2, p[0], p[2], 5);
    t.AddPair(3, p[2], nullptr, 5, 1);
    const TTableAssignment seating(PairHistory(t.Turnir.Pairs()));
    EXPECT_EQ(seating.GetUsedTable(p[0], p[1], 5), 2);
    EXPECT_EQ(seating.GetUsedTable(p[1], p[2], 5), 3);
    EXPECT_EQ(seating.GetUsedTable(p[1], p[2], 4), 0);
}

TEST(SearchTableAssignment, KeepsTheFirstOfEqualTotals)
{
    // Each result entry is the column picked for that row. Columns 2 and 0 each cost 0 here. In
    // the all-ones matrix both choices total 2, and the first one found, {0, 1}, is kept.
    EXPECT_EQ(SearchTableAssignment({{1, 1, 0}, {0, 1, 1}}), std::vector<int>({2, 0}));
    EXPECT_EQ(SearchTableAssignment({{1, 1}, {1, 1}}), std::vector<int>({0, 1}));
    // Squares: 2 + 0 (4) loses to 1 + 1 (2).
    EXPECT_EQ(SearchTableAssignment({{2, 1}, {1, 0}}), std::vector<int>({1, 0}));
}

} // namespace
