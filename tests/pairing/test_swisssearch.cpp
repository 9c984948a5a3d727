// The pairing command on small tournaments whose pairs can be worked out by hand.
#include "pairing/exclusionlist.h"
#include "pairing/pointgroups.h"
#include "pairingfixture.h"

#include <random>
#include <set>

namespace {

// One round-1 case: the number of lettered players, the PairSystem rule and the expected boards.
struct TRuleCase
{
    int Players;
    int Rule;
    QStringList Boards;
};

class RuleTest : public ::testing::TestWithParam<TRuleCase>
{
};

// All players start on zero points in round 0. Rule 0 pairs neighbours, rule 1 folds the top
// against the bottom (A-F, B-E, C-D for six), and rule 2 pairs across halves (A-D, B-E, C-F).
TEST_P(RuleTest, PairsRoundOneByTheRule)
{
    const TRuleCase& c = GetParam();
    TPairingTournament t;
    t.AddStandings(t.AddLettered(c.Players), 0);
    t.MakePairs(1, c.Rule);
    EXPECT_EQ(t.Boards(1), c.Boards);
    EXPECT_TRUE(t.Outcome);
}

INSTANTIATE_TEST_SUITE_P(Rules, RuleTest,
                         ::testing::Values(TRuleCase{4, 0, {"A-B", "C-D"}}, TRuleCase{4, 1, {"A-D", "B-C"}},
                                           TRuleCase{4, 2, {"A-C", "B-D"}},
                                           TRuleCase{6, 0, {"A-B", "C-D", "E-F"}},
                                           TRuleCase{6, 1, {"A-F", "B-E", "C-D"}},
                                           TRuleCase{6, 2, {"A-D", "B-E", "C-F"}}));

// The candidates of one player as catalog numbers, in list order.
std::vector<int> Candidates(const std::vector<TPlayer*>& records, int rule, int player)
{
    // Every record is marked, and MarkUp then MarkDown fill num1 and num2 before TPointGroups
    // reads them.
    const auto all = [](const TPlayer*) { return true; };
    MarkUp(records, all);
    MarkDown(records, all);
    std::vector<int> numbers;
    // A TPlayerSet starts full, as the PlayerSet check shows, so every player may be offered;
    // returning false lets the walk reach each candidate.
    TPointGroups(records, rule).ForEachCandidate(player, TPlayerSet(int(records.size())), [&](int j) {
        numbers.push_back(records[j]->Player->CatalogNumber);
        return false;
    });
    return numbers;
}

// Player is an index into the records; Candidates are the expected catalog numbers, with A as 1.
struct TGroupCase
{
    int Players;
    int Rule;
    int Player;
    std::vector<int> Candidates;
};

class GroupTest : public ::testing::TestWithParam<TGroupCase>
{
};

TEST_P(GroupTest, CandidateListFollowsTheRule)
{
    const TGroupCase& c = GetParam();
    TPairingTournament t;
    std::vector<TPlayer*> records;
    for (TBrik* player : t.AddLettered(c.Players))
        records.push_back(t.AddStanding(player, 0, 0));
    EXPECT_EQ(Candidates(records, c.Rule, c.Player), c.Candidates);
}

// With one zero-point group, rule 0 lists the others in order, rule 1 from the bottom up, and rule
// 2 from half way down and then upward: A among six gets 4, 5, 6, 3, 2.
INSTANTIATE_TEST_SUITE_P(
    Groups, GroupTest,
    ::testing::Values(TGroupCase{5, 0, 0, {2, 3, 4, 5}}, TGroupCase{5, 1, 0, {5, 4, 3, 2}},
                      TGroupCase{5, 2, 0, {3, 4, 5, 2}}, TGroupCase{6, 2, 0, {4, 5, 6, 3, 2}},
                      TGroupCase{5, 0, 2, {1, 2, 4, 5}}, TGroupCase{5, 1, 2, {5, 4, 2, 1}},
                      TGroupCase{5, 2, 2, {4, 5, 2, 1}}));

// Points 3, 2, 2, 1, 0: B is offered C from its own group, then D and E below, and A above it
// last.
TEST(CandidateList, LowerGroupsThenHigherOnesInStandingsOrder)
{
    TPairingTournament t;
    const auto p = t.AddLettered(5);
    std::vector<TPlayer*> records{t.AddStanding(p[0], 0, 3), t.AddStanding(p[1], 0, 2),
                                  t.AddStanding(p[2], 0, 2), t.AddStanding(p[3], 0, 1),
                                  t.AddStanding(p[4], 0, 0)};
    EXPECT_EQ(Candidates(records, 0, 1), std::vector<int>({3, 4, 5, 1}));
    EXPECT_EQ(records[1]->num1, 1);
    EXPECT_EQ(records[1]->num2, 2);
    EXPECT_EQ(records[4]->num1, 1);
}

// Points 1, 2, 1, 1 out of order: num1 counts 1 to 4, and num2 reads 2, 1, 2, 1.
TEST(CandidateList, UnsortedStandingsOpenAGroupOnlyWhenPointsFall)
{
    TPairingTournament t;
    const auto p = t.AddLettered(4);
    std::vector<TPlayer*> records{t.AddStanding(p[0], 0, 1), t.AddStanding(p[1], 0, 2),
                                  t.AddStanding(p[2], 0, 1), t.AddStanding(p[3], 0, 1)};
    const auto all = [](const TPlayer*) { return true; };
    MarkUp(records, all);
    MarkDown(records, all);
    EXPECT_EQ(std::vector<int>({records[0]->num1, records[1]->num1, records[2]->num1, records[3]->num1}),
              std::vector<int>({1, 2, 3, 4}));
    EXPECT_EQ(std::vector<int>({records[0]->num2, records[1]->num2, records[2]->num2, records[3]->num2}),
              std::vector<int>({2, 1, 2, 1}));
}

// The set starts full and members are toggled at random; sizes around 64 cross word boundaries.
TEST(PlayerSet, FindsTheNextAndPreviousMemberAcrossWords)
{
    std::mt19937 random(3);
    for (int count : {1, 63, 64, 65, 200}) {
        TPlayerSet set(count);
        std::vector<char> members(count, 1);
        for (int step = 0; step < 400; ++step) {
            const int i = std::uniform_int_distribution<int>(0, count - 1)(random);
            if (members[i])
                set.Erase(i);
            else
                set.Insert(i);
            members[i] = !members[i];
            // NextFrom gives the first member at or after from, clamped to 0, or count if there is
            // none; PrevFrom gives the last member at or before from, clamped to count - 1, or -1.
            for (int from = -1; from <= count; ++from) {
                int next = std::max(from, 0), prev = std::min(from, count - 1);
                while (next < count && !members[next])
                    ++next;
                while (prev >= 0 && !members[prev])
                    --prev;
                ASSERT_EQ(set.NextFrom(from), next) << count << " " << from;
                ASSERT_EQ(set.PrevFrom(from), prev) << count << " " << from;
            }
        }
    }
}

TEST(ExclusionList, HoldsTheActivePairsOfEveryRoundAndReadsPairCodes)
{
    TPairingTournament t;
    const auto p = t.AddLettered(4);
    const TPair* game = t.AddPair(1, p[0], p[1]);
    const TPair* bye = t.AddPair(1, p[2], nullptr);
    t.AddPair(1, p[3], nullptr, 0, 1); // absent: a free pair
    const TPair* later = t.AddPair(2, p[3], p[2]);

    // Keys are catalog numbers, with 0 for a bye. A-B is (2,1), C's bye is (3,0), and round 2 D-C
    // is (3,4). D's absence in round 1 adds nothing.
    TExclusionList x;
    x.AddActivePairs(PairHistory(t.Turnir.Pairs()));
    EXPECT_TRUE(x.Contains(2, 1));
    EXPECT_TRUE(x.Contains(3, 0));
    EXPECT_TRUE(x.Contains(3, 4));
    EXPECT_FALSE(x.Contains(4, 0));
    EXPECT_FALSE(x.Contains(1, 3));
    std::set<std::pair<int, int>> walked;
    // ForEach gives each key lower number first.
    x.ForEach([&](int low, int high) { walked.insert({low, high}); });
    EXPECT_EQ(walked, (std::set<std::pair<int, int>>{{1, 2}, {0, 3}, {3, 4}}));
    // A pair added during the search and taken back again leaves the earlier pairs as they were.
    TPair again(nullptr);
    again.First = p[1];
    again.Second = p[0];
    // Adding and then removing B-A, which the history already holds, still leaves it in the list.
    x.Add(again);
    x.Remove(again);
    EXPECT_TRUE(x.Contains(again));

    TExclusionList codes;
    // AddCodes reads CRLF-separated ShortCodes; the "no code" line adds no key, and lookups ignore
    // order, as D-C shows.
    codes.AddCodes(game->ShortCode() + "\r\n" + bye->ShortCode() + "\r\nno code\r\n" + later->ShortCode());
    x.ForEach([&](int first, int second) { EXPECT_TRUE(codes.Contains(first, second)) << first << " " << second; });
    EXPECT_FALSE(codes.Contains(4, 0));
    // Codes are bytes, not digits.
    TPair big(nullptr);
    big.First = t.AddPlayer(70000);
    big.Second = t.AddPlayer(300);
    // Catalog number 70000 must come back whole, not read as 300 with a bye.
    codes.AddCodes(big.ShortCode());
    EXPECT_TRUE(codes.Contains(big));
    EXPECT_FALSE(codes.Contains(300, 0));
}

TEST(ExclusionList, AddsAndRemovesLikeASetThroughGrowthAndCollisions)
{
    // Removals inside runs of colliding keys are where an open-addressed table goes wrong.
    TPairingTournament t;
    // Null (0), two players numbered -1 and multiples of 65537 give duplicate and colliding keys.
    std::vector<TBrik*> players{nullptr, t.AddPlayer(-1), t.AddPlayer(-1)};
    for (int n = 1; n <= 60; ++n)
        players.push_back(t.AddPlayer(n * 65537));
    std::mt19937 random(11);
    std::uniform_int_distribution<std::size_t> pick(0, players.size() - 1);
    TExclusionList x;
    std::set<std::pair<int, int>> expected;
    const auto numberOf = [](const TBrik* p) { return p ? p->CatalogNumber : 0; };
    // One step in three removes, which may remove a missing key; after every step, Contains must
    // match the std::set.
    for (int step = 0; step < 20000; ++step) {
        TPair pair(nullptr);
        pair.First = players[pick(random)];
        pair.Second = players[pick(random)];
        const std::pair<int, int> key = std::minmax(numberOf(pair.First), numberOf(pair.Second));
        if (step % 3 == 0) {
            x.Remove(pair);
            expected.erase(key);
        } else {
            x.Add(pair);
            expected.insert(key);
        }
        ASSERT_EQ(x.Contains(pair), expected.count(key) > 0) << step;
    }
    std::set<std::pair<int, int>> walked;
    x.ForEach([&](int low, int high) { walked.insert({low, high}); });
    EXPECT_EQ(walked, expected);
}

// Four zero-point players with rule 0 give this exact report.
TEST(MakePairs, FourPlayerReportIsExact)
{
    TPairingTournament t;
    t.AddStandings(t.AddLettered(4), 0);
    t.MakePairs(1, 0);
    EXPECT_EQ(t.Turnir.ReportPair.Lines(),
              QStringList({"Новый тур: 1", " пара: 1", " A - B... подходит", "  пара: 2",
                           "  C - D... подходит", "построение пар окончено успешно",
                           "сформирована пара C - D на тур 1", "сформирована пара A - B на тур 1"}));
    // Appended from the deepest level up; Number is the index in the collection.
    EXPECT_EQ(t.Turnir.Pairs().ItemAs<TPair>(0)->PairNum, 2);
    EXPECT_EQ(t.Turnir.Pairs().ItemAs<TPair>(1)->Number, 1);
}

// The odd player E takes the bye on board 1 with no table and a positive Score1, and TourFinished
// goes back to 0.
TEST(MakePairs, OddPlayerGetsTheByeOnBoardOne)
{
    TPairingTournament t;
    t.AddStandings(t.AddLettered(5), 0);
    t.Turnir.TourFinished.Value = 1;
    t.MakePairs(1);
    EXPECT_EQ(t.Boards(1), QStringList({"E", "A-B", "C-D"}));
    const TPair* bye = t.Board(1, 1);
    EXPECT_EQ(bye->FScore, 0);
    EXPECT_EQ(bye->Status, 0);
    EXPECT_EQ(bye->TableNum, 0);
    EXPECT_GT(bye->Score1, 0); // the technical win of result line 0
    EXPECT_EQ(t.Turnir.TourFinished.Value, 0);
}

// E had round 1's bye, so D, the next one up, takes it. A-B and C-D met in round 1, which leaves
// A-C and B-E.
TEST(MakePairs, SecondByeIsRefusedAndTheNextPlayerUpTakesIt)
{
    TPairingTournament t;
    const auto p = t.AddLettered(5);
    t.AddPair(1, p[4], nullptr);
    t.AddPair(1, p[0], p[1]);
    t.AddPair(1, p[2], p[3]);
    t.AddStandings(p, 1, 1);
    t.MakePairs(2);
    EXPECT_EQ(t.Boards(2), QStringList({"D", "A-C", "B-E"}));
    // The next candidate's check goes on the line of the previous verdict.
    EXPECT_EQ(t.Turnir.ReportPair.Lines().mid(2, 3),
              QStringList({" нечетное количество игроков, ищем непарного игрока:  проверяем : E...",
                           "--- не подходит проверяем : D...", " подходит"}));
}

// A lone player gets a bye in round 1, may not get a second one, and so round 2 fails with the
// failure message.
TEST(MakePairs, OnePlayerGetsTheByeOnlyOnce)
{
    TPairingTournament t;
    const auto p = t.AddLettered(1);
    t.AddStandings(p, 0);
    t.MakePairs(1);
    EXPECT_EQ(t.Boards(1), QStringList({"A"}));
    t.AddStandings(p, 1, 1);
    t.MakePairs(2);
    EXPECT_TRUE(t.Boards(2).isEmpty());
    EXPECT_EQ(t.Turnir.ReportPair.Lines().last(), "Не удалось создать пару.");
    EXPECT_EQ(t.Outcome.Message, "Не удалось создать пару. Проверьте условия.");
}

// A and B met in round 1, so no round 2 pair can be made.
TEST(MakePairs, TwoPlayersWhoMetCannotBePaired)
{
    TPairingTournament t;
    const auto p = t.AddLettered(2);
    t.AddPair(1, p[0], p[1]);
    t.AddStandings(p, 1, 1);
    t.MakePairs(2);
    EXPECT_TRUE(t.Boards(2).isEmpty());
    EXPECT_TRUE(t.Turnir.ReportPair.Lines().contains(" A - B... не подходит, такая пара была или запрещена"));
    EXPECT_EQ(t.Outcome.Message, "Не удалось создать пару. Проверьте условия.");
}

// Absent B gets a free pair on board 1 with Status 1 and FScore -1, and the others are paired as
// usual.
TEST(MakePairs, AbsentPlayersTakeTheFirstBoardsAndAreNoBye)
{
    TPairingTournament t;
    const auto p = t.AddLettered(5);
    t.AddStanding(p[0], 0, 0);
    t.AddStanding(p[1], 0, 0, 1);
    t.AddStanding(p[2], 0, 0);
    t.AddStanding(p[3], 0, 0);
    t.AddStanding(p[4], 0, 0);
    t.MakePairs(1);
    EXPECT_EQ(t.Boards(1), QStringList({"B", "A-C", "D-E"}));
    const TPair* free = t.Board(1, 1);
    EXPECT_EQ(free->Status, 1);
    EXPECT_EQ(free->FScore, -1);
    // Round 2: B is the odd player at the bottom and may take the bye, the absence not counting.
    t.AddStanding(p[0], 1, 1);
    t.AddStanding(p[2], 1, 1);
    t.AddStanding(p[3], 1, 1);
    t.AddStanding(p[4], 1, 0);
    t.AddStanding(p[1], 1, 0);
    t.MakePairs(2);
    EXPECT_EQ(t.Board(2, 1)->FIO1(), "B");
    EXPECT_EQ(t.Board(2, 1)->Status, 0);
}

// C is absent, so C's free pair comes first. Forced D-A is used although they met, and Points1 and
// Points2 are D's and A's round 1 points.
TEST(MakePairs, ForcedEntryIsAppliedBeforeTheSearchEvenAfterAGame)
{
    TPairingTournament t;
    const auto p = t.AddLettered(5);
    t.AddPair(1, p[0], p[3]);
    t.AddPair(1, p[1], p[2]);
    t.AddPair(1, p[4], nullptr);
    t.AddStanding(p[0], 1, 1);
    t.AddStanding(p[1], 1, 1);
    t.AddStanding(p[2], 1, 0, 1);
    t.AddStanding(p[3], 1, 0);
    t.AddStanding(p[4], 1, 1);
    t.Force(2, p[3], p[0]);
    t.MakePairs(2);
    // The free pair, then the forced pair (D moved second in round 1, A first: D stays first),
    // then the search (B moved first in round 1, E had a bye: E moves first).
    EXPECT_EQ(t.Boards(2), QStringList({"C", "D-A", "E-B"}));
    EXPECT_EQ(t.Board(2, 2)->Points1, 0);
    EXPECT_EQ(t.Board(2, 2)->Points2, 1);
}

// A forced bye goes on board 1 with FScore 0, as the search's bye does.
TEST(MakePairs, ForcedByeGetsTheTechnicalWin)
{
    TPairingTournament t;
    const auto p = t.AddLettered(3);
    t.AddStandings(p, 0);
    t.Force(1, p[0], nullptr);
    t.MakePairs(1);
    EXPECT_EQ(t.Boards(1), QStringList({"A", "B-C"}));
    EXPECT_EQ(t.Board(1, 1)->FScore, 0);
}

// E is absent, so forced A-E is not used; E gets a free pair instead.
TEST(MakePairs, ForcedEntryWithAnAbsentPartnerIsNotApplied)
{
    TPairingTournament t;
    const auto p = t.AddLettered(5);
    t.AddStanding(p[0], 0, 0);
    t.AddStanding(p[1], 0, 0);
    t.AddStanding(p[2], 0, 0);
    t.AddStanding(p[3], 0, 0);
    t.AddStanding(p[4], 0, 0, 1);
    t.Force(1, p[0], p[4]);
    t.MakePairs(1);
    EXPECT_EQ(t.Boards(1), QStringList({"E", "A-B", "C-D"}));
}

// The round 3 forced entry keeps A and B apart in round 1.
TEST(MakePairs, ForcedEntryOfALaterRoundKeepsItsPlayersApart)
{
    TPairingTournament t;
    const auto p = t.AddLettered(4);
    t.AddStandings(p, 0);
    t.Force(3, p[0], p[1]);
    t.MakePairs(1);
    EXPECT_EQ(t.Boards(1), QStringList({"A-C", "B-D"}));
}

// The round 1 entry rules out A-B; the round 2 entry plays no part in round 1.
TEST(MakePairs, ForbiddenEntryOfTheRoundIsAvoided)
{
    TPairingTournament t;
    const auto p = t.AddLettered(4);
    t.AddStandings(p, 0);
    t.Forbid(1, p[1], p[0]);
    t.Forbid(2, p[2], p[3]);
    t.MakePairs(1);
    EXPECT_EQ(t.Boards(1), QStringList({"A-C", "B-D"}));
}

// The balances in the comments count +1 for moving first and -1 for moving second; the player with
// the lower balance moves first.
TEST(MakePairs, OrderOfMoveInRoundTwo)
{
    TPairingTournament t;
    const auto p = t.AddLettered(4);
    // A moved first against B, C first against D.
    t.AddPair(1, p[0], p[1]);
    t.AddPair(1, p[2], p[3]);
    // Standings: B, A on top (A and B met), then D, C.
    t.AddStanding(p[1], 1, 1);
    t.AddStanding(p[2], 1, 1);
    t.AddStanding(p[0], 1, 0);
    t.AddStanding(p[3], 1, 0);
    t.MakePairs(2);
    // B (-1) against C (+1): B moves first. A (+1) against D (-1): D moves first.
    EXPECT_EQ(t.Boards(2), QStringList({"B-C", "D-A"}));
    // Points1 is D's 0 points, since D now stands first on the board.
    EXPECT_EQ(t.Board(2, 2)->Points1, 0);

    // Standings A, C, B, D.
    TPairingTournament u;
    const auto q = u.AddLettered(4);
    u.AddPair(1, q[0], q[1]);
    u.AddPair(1, q[2], q[3]);
    u.AddStanding(q[0], 1, 1);
    u.AddStanding(q[2], 1, 1);
    u.AddStanding(q[1], 1, 0);
    u.AddStanding(q[3], 1, 0);
    u.MakePairs(2);
    // A and C both moved first: the standings order stays.
    EXPECT_EQ(u.Boards(2), QStringList({"A-C", "B-D"}));
}

// Forbidden C-D in round 3 makes A-B a dead end, and A-C is tried next.
TEST(MakePairs, AfterASwappedCandidateFailsTheFirstPlayerIsFirstAgain)
{
    TPairingTournament t;
    const auto p = t.AddLettered(6);
    // Balances: A +1, B -1, C +1, D 0. E and F do not play round 3.
    t.AddPair(1, p[0], p[4]);
    t.AddPair(1, p[5], p[1]);
    t.AddPair(2, p[2], p[4]);
    t.AddStandings({p[0], p[1], p[2], p[3]}, 2, 1);
    t.Forbid(3, p[2], p[3]);
    t.MakePairs(3);
    // A - B would be B - A, but leaves C and D, who may not meet; A - C keeps A first, and B
    // is paired deeper down.
    EXPECT_EQ(t.Boards(3), QStringList({"A-C", "B-D"}));
    const QStringList& report = t.Turnir.ReportPair.Lines();
    EXPECT_TRUE(report.contains(" A - B... не подходит, остальных игроков не разбить на пары"));
    EXPECT_TRUE(report.contains(" A - C... подходит"));
}

// B is forbidden with C and D, so B can only meet A.
TEST(MakePairs, HopelessCandidateIsSkippedWithItsReason)
{
    // B may meet nobody but A: A takes B.
    TPairingTournament t;
    const auto p = t.AddLettered(4);
    t.AddStandings(p, 0);
    t.Forbid(1, p[1], p[2]);
    t.Forbid(1, p[1], p[3]);
    t.MakePairs(1);
    EXPECT_EQ(t.Boards(1), QStringList({"A-B", "C-D"}));
    // B may meet nobody at all: every candidate of A is hopeless, and the round fails at once.
    TPairingTournament u;
    const auto q = u.AddLettered(4);
    u.AddStandings(q, 0);
    u.Forbid(1, q[0], q[1]);
    u.Forbid(1, q[1], q[2]);
    u.Forbid(1, q[1], q[3]);
    // With B forbidden with everyone, A-B is refused as forbidden, and A-C and A-D because B would
    // be stranded, so no deeper level is tried.
    u.MakePairs(1);
    EXPECT_EQ(u.Turnir.ReportPair.Lines(),
              QStringList({"Новый тур: 1", " пара: 1", " A - B... не подходит, такая пара была или запрещена",
                           " A - C... не подходит, остальных игроков не разбить на пары",
                           " A - D... не подходит, остальных игроков не разбить на пары",
                           "Не удалось создать пару."}));
}

// The bye is checked from the bottom: C first, refused because A-B is forbidden; B is next and
// takes it.
TEST(MakePairs, ByeCandidateThatWouldStrandAPlayerIsSkipped)
{
    TPairingTournament t;
    const auto p = t.AddLettered(3);
    t.AddStandings(p, 0);
    t.Forbid(1, p[0], p[1]);
    t.MakePairs(1);
    // C's bye would leave A and B, who may not meet.
    EXPECT_EQ(t.Boards(1), QStringList({"B", "A-C"}));
    EXPECT_TRUE(t.Turnir.ReportPair.Lines().contains(
        "--- не подходит, остальных игроков не разбить на пары проверяем : B..."));
}

// A's free pair and forced D-E stay, but B and C met in round 1, so the search fails.
TEST(MakePairs, FailedSearchKeepsFreeAndForcedPairsOnly)
{
    TPairingTournament t;
    const auto p = t.AddLettered(5);
    t.AddPair(1, p[1], p[2]);
    t.AddStanding(p[0], 1, 0, 1);
    t.AddStanding(p[1], 1, 0);
    t.AddStanding(p[2], 1, 0);
    t.AddStanding(p[3], 1, 0);
    t.AddStanding(p[4], 1, 0);
    t.Force(2, p[3], p[4]);
    t.MakePairs(2);
    EXPECT_EQ(t.Boards(2), QStringList({"A", "D-E"}));
    EXPECT_EQ(t.Outcome.Message, "Не удалось создать пару. Проверьте условия.");
}

// A standing with no participant stops the command before any pair is made, and the report ends
// with the reason.
TEST(MakePairs, StandingWithoutAParticipantIsAnUnexpectedFailure)
{
    TPairingTournament t;
    const auto p = t.AddLettered(2);
    t.AddStandings(p, 0);
    t.AddStanding(nullptr, 0, 0);
    t.MakePairs(1);
    EXPECT_TRUE(t.Boards(1).isEmpty());
    EXPECT_EQ(t.Outcome.Kind, TCommandKind::Failed);
    EXPECT_EQ(t.Outcome.Message, "Непредвиденная ошибка. Смотрите отчет о создании пар");
    EXPECT_TRUE(t.Turnir.ReportPair.Lines().last().startsWith("Нет участника"));
}

// Seven players with two tables: the bye gets no table, boards 2 to 4 get tables 1 to 3, and all
// three places show the count raised to 3.
TEST(MakePairs, TablesFollowTheBoardsInRoundOne)
{
    TPairingTournament t;
    t.AddStandings(t.AddLettered(7), 0);
    t.Turnir.Setup.TableCount = 2;
    t.MakePairs(1);
    EXPECT_EQ(t.Board(1, 1)->TableNum, 0); // the bye
    for (int board = 2; board <= 4; ++board)
        EXPECT_EQ(t.Board(1, board)->TableNum, board - 1);
    EXPECT_EQ(t.Turnir.Setup.TableCount, 3);
    EXPECT_EQ(t.Turnir.TableCount.Value, 3);
    EXPECT_EQ(t.Turnir.Header().Tables, 3);
}

} // namespace
