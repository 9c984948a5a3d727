/*
 * Tests the life of a tournament's rounds: starting, pairing, closing, cancelling, re-evaluating a
 * closed round, filling test results and reading results from a file. The fixture holds a
 * three-round tournament with four participants. Each command runs through a new TRoundLifecycle
 * built over that tournament, so every piece of round state the tests check lives in the
 * tournament itself. Several tests build a second tournament that reaches the same results by
 * another route, then compare points, tiebreak fields and rankings record by record.
 * ScoresFromFileTest writes ini files of pair lines and checks which lines are accepted and which
 * are refused.
 */
#include "model/inifile.h"
#include "model/textfile.h"
#include "reports/tablereports.h"
#include "standings/standingsfixture.h"
#include "tournament/idlerules.h"
#include "tournament/resultsfile.h"
#include "tournament/roundlifecycle.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>

namespace {

using T = TStandingsTournament;

// Four participants in a tournament of three rounds, driven through the round commands.
class RoundLifecycleTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Names are added in this order, so P[i] is the participant at list index i; the start
        // test checks each start record's PlayerNumber against that index.
        for (const char* name : {"Антонов", "Борисов", "Васильев", "Григорьев"})
            P.push_back(S.Add(name));
    }

    // A fresh lifecycle on each call works only because it keeps nothing of its own between
    // commands; all state it reads is in S.Turnir.
    TRoundLifecycle Rounds() { return TRoundLifecycle(S.Turnir); }
    TTurnir& Turnir() { return S.Turnir; }
    // Counts the standings records of one round by their Tour field; start records carry Tour 0,
    // so right after the start RecordsOf(0) is 4 and RecordsOf(1) is 0.
    int RecordsOf(int tour)
    {
        int count = 0;
        for (const TPlayer* record : TRecords<TPlayer>(Turnir().Standings()))
            count += record->Tour == tour ? 1 : 0;
        return count;
    }
    // Round n paired 1-2, 3-4 with the given results, then closed.
    static void PlayRound(T& s, const std::vector<TBrik*>& p, int n, int first, int second)
    {
        // The games are entered directly rather than through MakePairs, so the reset that
        // MakePairs performs is done here by hand.
        s.Turnir.TourFinished.Value = 0; // as making the pairs does
        s.Game(n, p[0], p[1], first);
        s.Game(n, p[2], p[3], second);
        // The pairs view is refreshed after the games are added and before the close reads it.
        s.Turnir.Pairs().RefreshAll();
        // ASSERT in a static void helper returns only from the helper; the streamed round number
        // names the round whose close failed.
        ASSERT_TRUE(TRoundLifecycle(s.Turnir).CloseTour()) << n;
    }
    // Forwards to the static form with the fixture's tournament; the static form also serves the
    // reference tournaments built inside tests.
    void PlayRound(int n, int first, int second) { PlayRound(S, P, n, first, second); }

    // Three rounds, so closing round 3 is the last close and appends the "Final" tab.
    T S{3};
    std::vector<TBrik*> P;
};

// Starting opens round 1 on tab 0 and makes one zero-point start record per participant, with Tour
// 0, in list order.
TEST_F(RoundLifecycleTest, StartMakesAStartRecordPerParticipantInListOrder)
{
    ASSERT_TRUE(Rounds().StartTurnir());
    EXPECT_EQ(Turnir().CurrentTour(), 1);
    EXPECT_EQ(Turnir().TabIndex(), 0);
    ASSERT_EQ(Turnir().Standings().Count(), 4);
    for (int i = 0; i < 4; ++i) {
        const TPlayer* record = Turnir().Standings().ItemAs<TPlayer>(i);
        EXPECT_EQ(record->Player, P[i]);
        EXPECT_EQ(record->PlayerNumber, i);
        EXPECT_EQ(record->Tour, 0);
        EXPECT_EQ(record->Points(), 0);
    }
    // Count covers every record, while RowCount covers only the rows the shown tab lists; here the
    // start tab lists all four.
    EXPECT_EQ(Turnir().Standings().RowCount(), 4) << "the standings of the start show";
    // A second start is refused and adds nothing; the count below stays at 4 records.
    EXPECT_FALSE(Rounds().StartTurnir()) << "started already";
    EXPECT_EQ(Turnir().Standings().Count(), 4);
}

TEST_F(RoundLifecycleTest, StartNeedsTwoParticipants)
{
    // A tournament with one participant: the start fails and leaves round 0 with no records.
    T lone{3};
    lone.Add("Один");
    EXPECT_FALSE(TRoundLifecycle(lone.Turnir).StartTurnir());
    EXPECT_EQ(lone.Turnir.CurrentTour(), 0);
    EXPECT_EQ(lone.Turnir.Standings().Count(), 0);
}

TEST_F(RoundLifecycleTest, ClosingARoundRecordsEveryPlayerThenMovesToTheNextRound)
{
    Rounds().StartTurnir();
    // Win41 and Draw33 in round 1 give P[0] 1 point and P[2] 0.5, checked below in their round-1
    // records.
    PlayRound(1, T::Win41, T::Draw33);
    EXPECT_EQ(Turnir().CurrentTour(), 2);
    EXPECT_EQ(Turnir().TabIndex(), 1);
    EXPECT_EQ(Turnir().TourFinished.Value, 1);
    EXPECT_EQ(RecordsOf(1), 4);
    EXPECT_EQ(S.Record(P[0], 1)->FPoints, 1);
    EXPECT_EQ(S.Record(P[2], 1)->FPoints, 0.5);
    // With round 1 closed and no round-2 pairs, closing is refused and creates no round-2 records.
    EXPECT_FALSE(Rounds().CanCloseTour()) << "no pairs of round 2 yet";
    EXPECT_FALSE(Rounds().CloseTour());
    EXPECT_EQ(RecordsOf(2), 0);

    // Making the pairs opens the round again for closing.
    ASSERT_TRUE(Rounds().MakePairs());
    // MakePairs sets TourFinished back to 0, which re-enables closing once every result is in.
    EXPECT_EQ(Turnir().TourFinished.Value, 0);
    EXPECT_FALSE(Rounds().CanCloseTour()) << "results missing";
    std::mt19937 random(7);
    Rounds().TestScores(TTestMode::FirstWins, random);
    EXPECT_TRUE(Rounds().CanCloseTour());
    ASSERT_TRUE(Rounds().CloseTour());
    EXPECT_EQ(Turnir().CurrentTour(), 3);
    // Each round-2 record's FOldPoints equals that player's total after round 1, so totals carry
    // from one closed round into the next.
    for (const TBrik* player : P)
        EXPECT_EQ(S.Record(player, 2)->FOldPoints, S.Record(player, 1)->Points());
}

TEST_F(RoundLifecycleTest, RecordsCarryTheAbsenceAndFreePairsScoreNothing)
{
    Rounds().StartTurnir();
    PlayRound(1, T::Win40, T::Win40);
    // Only P[3]'s round-1 record is marked absent; the round-2 record below still has Status 1, so
    // closing copies the absence forward.
    Turnir().StandingsOps().ToggleAbsent(*S.Record(P[3], 1));
    Turnir().TourFinished.Value = 0;
    S.Game(2, P[0], P[2], T::Win40);
    // P[1] gets a bye and P[3] a free pair in round 2; the bye gives a point and the free pair
    // gives none.
    S.Bye(2, P[1]);
    TPair* free = S.Free(2, P[3]);
    free->Score1 = 3; // a stale score on a free pair counts for nothing
    Turnir().Pairs().RefreshAll();
    ASSERT_TRUE(Rounds().CloseTour());
    EXPECT_EQ(S.Record(P[3], 2)->FPoints, 0);
    EXPECT_EQ(S.Record(P[3], 2)->Status, 1);
    EXPECT_EQ(S.Record(P[1], 2)->FPoints, 1) << "the bye's technical win";
    // A player never marked absent keeps Status 0.
    EXPECT_EQ(S.Record(P[0], 2)->Status, 0);
}

// The tiebreaks of a record read the opponents' records of the same round: every record of
// the round exists before any is evaluated, as the reference closing does it.
TEST_F(RoundLifecycleTest, EvaluatesOnlyAfterEveryRecordOfTheRoundExists)
{
    // This reference closes each round through the fixture's own Close, while S closes through
    // CloseTour; the two must agree on points and tiebreaks.
    T reference{3};
    for (const char* name : {"Антонов", "Борисов", "Васильев", "Григорьев"})
        reference.Add(name);
    reference.Start();
    Rounds().StartTurnir();
    // Row r holds round r+1's results, first for the game of player 0, then for the other game.
    const int results[2][2] = {{T::Win41, T::Loss24}, {T::Draw33, T::Win40}};
    for (int round = 1; round <= 2; ++round) {
        TBrik* a = reference.Turnir.Players().ItemAs<TBrik>(0);
        // Round 1 pairs players 0-1 and 2-3, round 2 pairs 0-2 and 1-3, so round-2 tiebreaks
        // depend on opponents other than the round-1 ones.
        TBrik* b = reference.Turnir.Players().ItemAs<TBrik>(round == 1 ? 1 : 2);
        TBrik* c = reference.Turnir.Players().ItemAs<TBrik>(round == 1 ? 2 : 1);
        TBrik* d = reference.Turnir.Players().ItemAs<TBrik>(3);
        reference.Game(round, a, b, results[round - 1][0]);
        reference.Game(round, c, d, results[round - 1][1]);
        reference.Close(round);
        S.Game(round, P[0], P[round == 1 ? 1 : 2], results[round - 1][0]);
        S.Game(round, P[round == 1 ? 2 : 1], P[3], results[round - 1][1]);
        Turnir().TourFinished.Value = 0;
        Turnir().Pairs().RefreshAll();
        ASSERT_TRUE(Rounds().CloseTour());
    }
    // Points and the three tiebreak fields of every round-2 record must match the reference
    // exactly.
    for (int i = 0; i < 4; ++i) {
        const TPlayer* mine = S.Record(P[i], 2);
        const TPlayer* theirs = reference.Record(reference.Turnir.Players().ItemAs<TBrik>(i), 2);
        EXPECT_EQ(mine->Points(), theirs->Points()) << i;
        EXPECT_EQ(mine->KB, theirs->KB) << i;
        EXPECT_EQ(mine->ZB, theirs->ZB) << i;
        EXPECT_EQ(mine->DS, theirs->DS) << i;
    }
}

TEST_F(RoundLifecycleTest, ClosingTheLastRoundShowsFinal)
{
    Rounds().StartTurnir();
    PlayRound(1, T::Win40, T::Win40);
    PlayRound(2, T::Win40, T::Win40);
    PlayRound(3, T::Win40, T::Win40);
    // CurrentTour stays at 3 after the last close; no round 4 is opened, only the "Final" tab at
    // index 3.
    EXPECT_EQ(Turnir().CurrentTour(), 3);
    EXPECT_EQ(Turnir().Tabs().last(), "Final");
    EXPECT_EQ(Turnir().TabIndex(), 3);
    EXPECT_EQ(Turnir().Standings().RowCount(), 4) << "the standings after round 3";
    // The final tab lists the round-3 records.
    EXPECT_EQ(Turnir().Standings().RowAs<TPlayer>(0)->Tour, 3);
    // Round 3's tab again: closed already.
    Rounds().PrevTour();
    EXPECT_EQ(Turnir().TabIndex(), 2);
    // Round 3 is already closed, so closing is not offered from its tab.
    EXPECT_FALSE(Rounds().CanCloseTour());
}

// Opened again, a tournament shows the round in play, whichever round that is; "Final" only
// once the last round is closed.
TEST_F(RoundLifecycleTest, AnOpenedFileShowsTheRoundInPlay)
{
    QTemporaryDir dir;
    // Saves to t.sav and loads it into a fresh tournament. The loaded file must show the given
    // tab, offer MakePairs as given and list four standings rows.
    const auto reopened = [&](const char* state, int tab, bool makePairs) {
        const QString file = dir.filePath("t.sav");
        ASSERT_TRUE(Turnir().SaveTurnir(file)) << state;
        T loaded;
        ASSERT_TRUE(loaded.Turnir.LoadTurnir(file)) << state;
        EXPECT_EQ(loaded.Turnir.TabIndex(), tab) << state;
        // MakePairs is offered while the round in play has no pairs; once round 3 is paired, or
        // closed, it is not.
        EXPECT_EQ(IdleRules(loaded.Turnir, {}).MakePairs, makePairs) << state;
        EXPECT_EQ(loaded.Turnir.Standings().RowCount(), 4) << state;
    };
    Rounds().StartTurnir();
    reopened("round 1 open", 0, true);
    PlayRound(1, T::Win40, T::Win40);
    reopened("round 2 open", 1, true);
    PlayRound(2, T::Win40, T::Win40);
    reopened("the last round open", 2, true);
    Turnir().TourFinished.Value = 0; // as making the pairs does
    S.Game(3, P[0], P[2], T::Win40);
    // Score -1 leaves this pair without a result, so the file saved next holds a partly played
    // last round.
    TPair* open = S.Game(3, P[1], P[3], -1);
    reopened("the last round paired", 2, false);
    open->SetScore(T::Draw33);
    Turnir().Pairs().RefreshAll();
    ASSERT_TRUE(Rounds().CloseTour());
    // Only after the last close does the reopened file show tab 3, the "Final" tab.
    reopened("the last round closed", 3, false);
}

TEST_F(RoundLifecycleTest, ClosingSwitchesTheUnfinishedFilterOffAndRecordsEveryPair)
{
    Rounds().StartTurnir();
    S.Game(1, P[0], P[1], -1);
    TPair* open = S.Game(1, P[2], P[3], -1);
    // With both pairs still without results, the unfinished-only filter lists both, as the
    // assertion below checks.
    Turnir().Pairs().SetUnfinishedOnly(true);
    ASSERT_EQ(Turnir().Pairs().RowCount(), 2);
    open->SetScore(T::Win40);
    Turnir().Pairs().RowAs<TPair>(0)->SetScore(T::Win40);
    // The close records every pair, not only the rows the filter lists, and turns the filter off.
    ASSERT_TRUE(Rounds().CloseTour());
    EXPECT_FALSE(Turnir().Pairs().UnfinishedOnly());
    EXPECT_EQ(RecordsOf(1), 4);
}

TEST_F(RoundLifecycleTest, NextTourSwitchesTheFilterOff)
{
    Rounds().StartTurnir();
    PlayRound(1, T::Win40, T::Win40);
    // PrevTour from round 2's tab goes back to tab 0, which lists the start records.
    Rounds().PrevTour();
    EXPECT_EQ(Turnir().TabIndex(), 0);
    EXPECT_EQ(Turnir().Standings().RowAs<TPlayer>(0)->Tour, 0);
    Turnir().Pairs().SetUnfinishedOnly(true);
    // GoToNextTour moves to tab 1, lists the round-1 records and clears the unfinished-only
    // filter.
    Rounds().GoToNextTour();
    EXPECT_FALSE(Turnir().Pairs().UnfinishedOnly());
    EXPECT_EQ(Turnir().TabIndex(), 1);
    EXPECT_EQ(Turnir().Standings().RowAs<TPlayer>(0)->Tour, 1);
}

TEST_F(RoundLifecycleTest, CancellingReopensTheRoundBefore)
{
    Rounds().StartTurnir();
    PlayRound(1, T::Win40, T::Win40);
    // Round 2 is paired but not closed when it is cancelled.
    S.Game(2, P[0], P[2], -1);
    // The question names the round in play, here round 2.
    EXPECT_EQ(Rounds().CancelQuestion(), "Вы уверены что хотите отменить 2-й тур ?");
    Rounds().DelLastTour();
    EXPECT_EQ(Turnir().CurrentTour(), 1);
    EXPECT_EQ(Turnir().TourFinished.Value, 0);
    EXPECT_EQ(RecordsOf(1), 0);
    EXPECT_EQ(RecordsOf(0), 4);
    // Round 1's two pairs stay and round 2's one pair is removed; round 1's records go, and the
    // start records remain.
    EXPECT_EQ(Turnir().Pairs().Count(), 2) << "round 1 keeps its pairs and results";
    EXPECT_TRUE(Rounds().CanCloseTour());
    // Round 1 again has all its results, so the idle rules offer closing it.
    EXPECT_EQ(IdleRules(Turnir(), {}).CloseTour, true);
}

TEST_F(RoundLifecycleTest, CancellingRoundOneReturnsToTheSetup)
{
    Rounds().StartTurnir();
    S.Game(1, P[0], P[1], T::Win40);
    // Cancelling round 1 removes the start records, the pairs and the tabs, returning the
    // tournament to its state before the start.
    Rounds().DelLastTour();
    EXPECT_EQ(Turnir().CurrentTour(), 0);
    EXPECT_EQ(Turnir().Standings().Count(), 0);
    EXPECT_EQ(Turnir().Pairs().Count(), 0);
    EXPECT_TRUE(Turnir().Tabs().isEmpty());
    // The start can run again after that, giving four start records.
    ASSERT_TRUE(Rounds().StartTurnir());
    EXPECT_EQ(RecordsOf(0), 4);
    Rounds().DelLastTour();
    Rounds().DelLastTour(); // before the start: nothing
    EXPECT_EQ(Turnir().CurrentTour(), 0);
}

TEST_F(RoundLifecycleTest, CancellingAfterTheLastRoundReopensTheRoundBeforeIt)
{
    Rounds().StartTurnir();
    PlayRound(1, T::Win40, T::Win40);
    PlayRound(2, T::Win40, T::Win40);
    PlayRound(3, T::Win40, T::Win40);
    // After the last round, cancelling removes the records of rounds 3 and 2 and reopens round 2,
    // keeping round 2's pairs: 2 + 2 = 4 pairs.
    Rounds().DelLastTour();
    EXPECT_EQ(Turnir().CurrentTour(), 2);
    EXPECT_EQ(RecordsOf(3), 0);
    EXPECT_EQ(RecordsOf(2), 0);
    EXPECT_EQ(RecordsOf(1), 4);
    EXPECT_EQ(Turnir().Pairs().Count(), 4);
    // The "3 тур" and "Final" tabs both go; only the tabs of rounds 1 and 2 remain.
    EXPECT_EQ(Turnir().Tabs(), (QStringList{"1 тур", "2 тур"}));
}

TEST_F(RoundLifecycleTest, SetScorePlayerChangesOnlyTheRecordOfAClosedRound)
{
    Rounds().StartTurnir();
    PlayRound(1, T::Win41, T::Win40);
    PlayRound(2, T::Win40, T::Win40);
    TPair* first = Turnir().Pairs().ItemAs<TPair>(0);
    // The first pair of round 1 changes from Win41 to Loss04, which gives P[0] 0 points and P[1] 1
    // point in round 1.
    first->SetScore(T::Loss04);
    // SetScorePlayer rewrites one player's record for the pair's round, so it is called once for
    // each player of the pair.
    Turnir().SetScorePlayer(P[0], first);
    Turnir().SetScorePlayer(P[1], first);
    EXPECT_EQ(S.Record(P[0], 1)->FPoints, 0);
    EXPECT_EQ(S.Record(P[1], 1)->FPoints, 1);
    EXPECT_EQ(S.Record(P[0], 2)->FOldPoints, 1) << "later totals stay";
    // Round 3 is paired but not closed, so SetScorePlayer creates no record for it.
    TPair* open = S.Game(3, P[0], P[1], T::Win40);
    Turnir().SetScorePlayer(P[0], open);
    EXPECT_EQ(RecordsOf(3), 0);
}

TEST_F(RoundLifecycleTest, AChangedResultOfAClosedRoundReevaluatesItAndTheLaterRounds)
{
    Rounds().StartTurnir();
    PlayRound(1, T::Win41, T::Win40);
    PlayRound(2, T::Win40, T::Draw33);
    S.Game(3, P[0], P[2], T::Win40); // a later round paired, not closed: it stays
    // A round counts as closed once CloseTour has run on it; round 3 has a pair but was never
    // closed.
    EXPECT_TRUE(Rounds().IsClosed(1));
    EXPECT_FALSE(Rounds().IsClosed(3));
    EXPECT_EQ(TRoundLifecycle::ReevaluateQuestion(1),
              "Тур 1 уже закончен. Пересчитать положение после тура 1 и следующих туров?");

    // The same tournament with the first game of round 1 lost from the start.
    T reference{3};
    std::vector<TBrik*> q;
    for (const char* name : {"Антонов", "Борисов", "Васильев", "Григорьев"})
        q.push_back(reference.Add(name));
    TRoundLifecycle(reference.Turnir).StartTurnir();
    // The same participants, with round 1's first game played as Loss14 from the start; the
    // re-evaluated S must end with identical records.
    PlayRound(reference, q, 1, T::Loss14, T::Win40);
    PlayRound(reference, q, 2, T::Win40, T::Draw33);

    // Pair item 0 is round 1's first game, 1-2, as the assertion confirms.
    TPair* changed = Turnir().Pairs().ItemAs<TPair>(0);
    ASSERT_EQ(changed->Tour, 1);
    changed->SetScore(T::Loss14);
    // true accepts the re-evaluation, so round 1 and every later closed round are recalculated.
    Rounds().ResultChanged(*changed, true);
    for (int round : {1, 2})
        for (size_t i = 0; i < P.size(); ++i) {
            SCOPED_TRACE(std::to_string(round) + " " + std::to_string(i));
            const TPlayer* mine = S.Record(P[i], round);
            const TPlayer* theirs = reference.Record(q[i], round);
            EXPECT_EQ(mine->FPoints, theirs->FPoints);
            EXPECT_EQ(mine->FOldPoints, theirs->FOldPoints);
            EXPECT_EQ(mine->KB, theirs->KB);
            EXPECT_EQ(mine->ZB, theirs->ZB);
            EXPECT_EQ(mine->DS, theirs->DS);
        }
    // Rankings are set only by SortAndNumerate, so both tournaments run it for each round before
    // their places are compared.
    for (int round : {1, 2}) {
        reference.Turnir.StandingsOps().SortAndNumerate(round);
        Turnir().StandingsOps().SortAndNumerate(round);
        for (size_t i = 0; i < P.size(); ++i)
            EXPECT_EQ(S.Record(P[i], round)->Ranking, reference.Record(q[i], round)->Ranking) << round;
    }
    EXPECT_EQ(RecordsOf(3), 0);
    // Two pairs in each of rounds 1 and 2 plus one in round 3 make 5; re-evaluation leaves the
    // unclosed round's pairs alone.
    EXPECT_EQ(Turnir().Pairs().Count(), 5) << "the pairs of round 3 stay";
}

TEST_F(RoundLifecycleTest, ReevaluatingPlacesTheLaterRoundsWhateverTabShows)
{
    Rounds().StartTurnir();
    PlayRound(1, T::Win41, T::Win40);
    PlayRound(2, T::Win42, T::Win40);
    // Tab 0, the start standings, is shown while a round-1 result changes.
    S.ShowTab(0);
    TPair* changed = Turnir().Pairs().ItemAs<TPair>(0);
    changed->SetScore(T::Loss14);
    Rounds().ResultChanged(*changed, true);
    // Places by points, then set difference: Борисов now won round 1 by 4-1.
    const std::map<int, std::vector<int>> places{{1, {3, 2, 1, 4}}, {2, {3, 2, 1, 4}}};
    for (const auto& [round, expected] : places)
        for (std::size_t i = 0; i < P.size(); ++i)
            EXPECT_EQ(S.Record(P[i], round)->Ranking, expected[i]) << round << " " << i;
    // Re-evaluating places the players of rounds 1 and 2 yet leaves the shown tab and its rows
    // untouched.
    EXPECT_EQ(Turnir().TabIndex(), 0);
    EXPECT_EQ(Turnir().Standings().RowAs<TPlayer>(0)->Tour, 0) << "the tab shown stays";
}

TEST_F(RoundLifecycleTest, DecliningTheReevaluationChangesOnlyThatRoundsRecords)
{
    Rounds().StartTurnir();
    PlayRound(1, T::Win41, T::Win40);
    PlayRound(2, T::Win40, T::Win40);
    TPair* changed = Turnir().Pairs().ItemAs<TPair>(0);
    changed->SetScore(T::Loss04);
    // false declines, so only round 1's records take the new result.
    Rounds().ResultChanged(*changed, false);
    EXPECT_EQ(S.Record(P[0], 1)->FPoints, 0);
    EXPECT_EQ(S.Record(P[1], 1)->FPoints, 1);
    EXPECT_EQ(S.Record(P[0], 2)->FOldPoints, 1) << "later totals stay";
}

TEST_F(RoundLifecycleTest, AResultTheCurrentListDoesNotHoldIsNoResultEverywhere)
{
    Rounds().StartTurnir();
    TPair* kept = S.Game(1, P[0], P[1], T::Win41);
    TPair* stale = S.Game(1, P[2], P[3], T::Loss04);
    TShowPairs& pairs = Turnir().Pairs();
    pairs.RefreshAll();
    TScoreSystems& score = Turnir().Score();
    // "Парная" has five results: index 6 of "Стандарт" names none of them.
    score.cbScoreClick(int(score.SystemNames().indexOf("Парная")));
    EXPECT_TRUE(kept->HasResult());
    EXPECT_FALSE(stale->HasResult());
    // The row order is not assumed; the row of the stale pair is found by comparing pointers.
    const int row = pairs.RowAs<TPair>(0) == stale ? 0 : 1;
    EXPECT_EQ(pairs.RowText(row, 3), "");
    EXPECT_EQ(pairs.RowText(row, 6), "") << "no \"Завершен\" without a result";
    // A pair with no valid result leaves the round unfilled, so neither the idle rules nor
    // CloseTour allow closing, and no round-1 records appear.
    EXPECT_FALSE(pairs.PairsFilled());
    EXPECT_FALSE(IdleRules(Turnir(), {}).CloseTour);
    EXPECT_FALSE(Rounds().CloseTour());
    EXPECT_EQ(RecordsOf(1), 0);
    Turnir().Pairs().SetUnfinishedOnly(true);
    ASSERT_EQ(pairs.RowCount(), 1);
    EXPECT_EQ(pairs.RowAs<TPair>(0), stale) << "it is among the unfinished";
    Turnir().Pairs().SetUnfinishedOnly(false);
    // The reports score it as a pair without a result, not with the old system's points.
    const TReportTable results = TourResultsTable(Turnir());
    // Column 1 of the round results table shows "0" for both players of the stale pair and "+" for
    // the winner of the kept pair.
    EXPECT_EQ(results.Rows[size_t(results.RowOf("Васильев"))][1], "0");
    EXPECT_EQ(results.Rows[size_t(results.RowOf("Григорьев"))][1], "0");
    EXPECT_EQ(results.Rows[size_t(results.RowOf("Антонов"))][1], "+");

    // The index is kept: the system it came from gives the result back.
    score.cbScoreClick(int(score.SystemNames().indexOf("Стандарт")));
    EXPECT_TRUE(stale->HasResult());
    score.cbScoreClick(int(score.SystemNames().indexOf("Парная")));
    // The test results fill it like any unfinished pair; then the round closes on them.
    std::mt19937 random(1);
    Rounds().TestScores(TTestMode::FirstWins, random);
    // TestScores fills only pairs without a valid result: stale gets index 0, FirstWins under
    // "Парная", and kept's Win41 stays.
    EXPECT_EQ(stale->FScore, 0);
    EXPECT_EQ(kept->FScore, T::Win41);
    ASSERT_TRUE(Rounds().CloseTour());
    // Under "Парная", index 0 gives P[2], the first player, 1 point and P[3] 0.
    EXPECT_EQ(S.Record(P[2], 1)->FPoints, 1);
    EXPECT_EQ(S.Record(P[3], 1)->FPoints, 0);
}

// One parameter set: the scoring system chosen by name, the mode given to TestScores and the score
// text every filled game must show.
struct TTestCase
{
    const char* System;
    TTestMode Mode;
    QString Text; // of every game
};

class TestScoresTest : public RoundLifecycleTest, public ::testing::WithParamInterface<TTestCase>
{
};

TEST_P(TestScoresTest, GivesEveryUnfinishedGameTheModesResultAndByesTheTechnicalWin)
{
    const TTestCase& c = GetParam();
    // A fifth participant makes the player count odd, so round 1 has a bye.
    S.Add("Дмитриев");
    Turnir().Score().cbScoreClick(int(Turnir().Score().SystemNames().indexOf(c.System)));
    Rounds().StartTurnir();
    TPair* done = S.Game(1, P[0], P[1], 1);
    S.Game(1, P[2], P[3], -1);
    // The bye's result is cleared with -1, so TestScores must fill it too.
    S.Bye(1, Turnir().Players().ItemAs<TBrik>(4))->SetScore(-1);
    Turnir().Pairs().RefreshAll();
    std::mt19937 random(1);
    Rounds().TestScores(c.Mode, random);
    EXPECT_EQ(done->FScore, 1) << "a finished pair keeps its result";
    TShowPairs& pairs = Turnir().Pairs();
    for (int row = 0; row < pairs.RowCount(); ++row) {
        const TPair* pair = pairs.RowAs<TPair>(row);
        if (pair == done)
            continue;
        // A pair without a Second player is the bye; it shows the first entry of the system's
        // score list, while each game shows the mode's text.
        EXPECT_EQ(pairs.RowText(row, 3), pair->Second ? c.Text : pairs.StScore().first()) << row;
        EXPECT_EQ(pairs.RowText(row, 6), "Завершен") << row;
    }
}

// Стандарт is run in all three fixed modes; the other systems are run only with Draws, and each
// expects the draw text it gives.
INSTANTIATE_TEST_SUITE_P(Modes, TestScoresTest,
                         ::testing::Values(TTestCase{"Стандарт", TTestMode::FirstWins, "4-0"},
                                           TTestCase{"Стандарт", TTestMode::FirstLoses, "0-4"},
                                           TTestCase{"Стандарт", TTestMode::Draws, "3-3"},
                                           TTestCase{"Футбольная", TTestMode::Draws, "3-3"},
                                           TTestCase{"Без ничьих", TTestMode::Draws, "4-3"},
                                           TTestCase{"3-2-1-0", TTestMode::Draws, "4-3"},
                                           TTestCase{"Московская", TTestMode::Draws, "4-3"},
                                           TTestCase{"Парная", TTestMode::Draws, "1-3"}));

TEST_F(RoundLifecycleTest, RandomResultsRepeatWithTheSeed)
{
    // Twelve participants give six unfinished games; Random mode fills each from the seeded
    // generator and returns the six result indexes in pair order.
    const auto results = [](unsigned seed) {
        T t{3};
        for (int i = 0; i < 12; ++i)
            t.Add(QString("Игрок %1").arg(i));
        t.Start();
        for (int i = 0; i < 12; i += 2)
            t.Game(1, t.Turnir.Players().ItemAs<TBrik>(i), t.Turnir.Players().ItemAs<TBrik>(i + 1), -1);
        t.Turnir.Pairs().RefreshAll();
        std::mt19937 random(seed);
        TRoundLifecycle(t.Turnir).TestScores(TTestMode::Random, random);
        std::vector<int> indexes;
        for (const TPair* pair : TRecords<TPair>(t.Turnir.Pairs()))
            indexes.push_back(pair->FScore);
        return indexes;
    };
    // The same seed gives the same six indexes and another seed gives different ones; every index
    // lies in 0..6.
    EXPECT_EQ(results(5), results(5));
    EXPECT_NE(results(5), results(6));
    for (int index : results(5)) {
        EXPECT_GE(index, 0);
        EXPECT_LT(index, 7);
    }
}

class ScoresFromFileTest : public RoundLifecycleTest
{
protected:
    // Every test starts with round 1 open and two unfinished pairs, First (1-2) and Second (3-4).
    void SetUp() override
    {
        RoundLifecycleTest::SetUp();
        Rounds().StartTurnir();
        First = S.Game(1, P[0], P[1], -1);
        Second = S.Game(1, P[2], P[3], -1);
        Turnir().Pairs().RefreshAll();
    }
    // Writes each line under the "Турнирные пары" section, keyed 0, 1, …, and returns a new file
    // name; the counter makes successive calls write results1.ini, results2.ini and so on, so none
    // overwrites another.
    QString File(const QStringList& lines)
    {
        TIniFile ini;
        for (int i = 0; i < lines.size(); ++i)
            ini.WriteString("Турнирные пары", QString::number(i), lines[i]);
        const QString name = Dir.filePath(QString("results%1.ini").arg(++FFiles));
        EXPECT_TRUE(WriteTextFile(name, ini.ToText()));
        return name;
    }
    // Read is reused across calls; the loop tests expect exactly one refusal after each call, so
    // each read replaces what the one before left.
    TCommandOutcome Scores(const QString& name) { return Rounds().ScoresFromFile(name, Read); }
    QTemporaryDir Dir;
    TResultsFile Read;
    int FFiles = 0;
    TPair *First = nullptr, *Second = nullptr;
};

TEST_F(ScoresFromFileTest, TakesTheResultsOfTheCurrentRoundsLines)
{
    // Tour, number, players, status, result, points, table.
    const QString name = File({"{1\t0\t1\t2\t0\t1\t0\t0\t1}", "{2\t1\t3\t4\t0\t0\t0\t0\t1}", ""});
    // The first line applies result 1 to the 1-2 pair; the round-2 line is skipped without
    // refusal, and the empty line is skipped as well.
    ASSERT_TRUE(Scores(name));
    EXPECT_EQ(First->FScore, 1);
    EXPECT_EQ(First->Score1, 1);
    EXPECT_EQ(Second->FScore, -1) << "a line of another round";
    EXPECT_EQ(Turnir().Pairs().RowText(0, 6), "Завершен");
    EXPECT_TRUE(Read.Refused.empty());
}

TEST_F(ScoresFromFileTest, ALineWithThePlayersTheOtherWayRoundMirrorsItsResult)
{
    // The line names players 4 and 3, so its index 1 is mirrored to 5 on the 3-4 pair.
    ASSERT_TRUE(Scores(File({"{1\t0\t4\t3\t0\t1\t0\t0\t1}"})));
    EXPECT_EQ(Second->FScore, 5) << "4-1 for player 4 is 1-4 for player 3";
    EXPECT_EQ(Second->Score2, 1);
    // A file that does not exist makes the command fail.
    EXPECT_FALSE(Scores(Dir.filePath("missing.ini")));
}

TEST_F(ScoresFromFileTest, ALineThatCannotBeReadIsRefusedWithItsNumberAndTheOthersApply)
{
    // Result fields that are no index of the seven-row list; each would have read as 0, the
    // technical win, or cleared the pair.
    for (const QString result : {"1e308", "NaN", "9223372036854775808", "", "abc", "3.5", "99", "-5"}) {
        // Each iteration starts with First at index 2 and Second without a result, so a leftover
        // from the previous file cannot mask the outcome.
        First->SetScore(2);
        Second->SetScore(-1);
        const QString name =
            File({"{1\t0\t1\t2\t0\t" + result + "\t0\t0\t1}", "{1\t1\t3\t4\t0\t6\t0\t0\t2}"});
        const TCommandOutcome read = Scores(name);
        ASSERT_TRUE(read) << result.toStdString();
        EXPECT_EQ(First->FScore, 2) << result.toStdString();
        EXPECT_EQ(Second->FScore, 6) << result.toStdString() << ": the valid line applies";
        ASSERT_EQ(Read.Refused.size(), 1u) << result.toStdString();
        EXPECT_EQ(Read.Refused[0].Line, 2) << result.toStdString();
        EXPECT_TRUE(read.Message.startsWith("Не приняты строки файла " + name + ":\r\nстрока 2: "))
            << read.Message.toStdString();
    }
}

TEST_F(ScoresFromFileTest, ALineOfAPairTheRoundDoesNotHaveIsRefused)
{
    First->SetScore(2);
    struct TCase
    {
        const char* Line;
        const char* Why;
    };
    for (const TCase& c :
         {TCase{"{1\t0\t1\t3\t0\t0\t0\t0\t1}", "player 3 is not player 1's opponent"},
          TCase{"{1\t0\t1\t\t0\t0\t0\t0\t1}", "player 1 has an opponent"},
          TCase{"{1\t0\t9\t3\t0\t0\t0\t0\t1}", "player 9 plays no game"},
          TCase{"{x\t0\t1\t2\t0\t0\t0\t0\t1}", "no round"}, TCase{"{1\t0\t1\t2\t0}", "too short"},
          TCase{"{1\t0\tПетров\t2\t0\t0\t0\t0\t1}", "no player number"}}) {
        ASSERT_TRUE(Scores(File({c.Line, "{1\t1\t3\t4\t0\t6\t0\t0\t2}"}))) << c.Why;
        EXPECT_EQ(First->FScore, 2) << c.Why;
        ASSERT_EQ(Read.Refused.size(), 1u) << c.Why;
        EXPECT_EQ(Read.Refused[0].Line, 2) << c.Why;
        EXPECT_EQ(Read.Accepted.size(), 1u) << c.Why;
    }
}

TEST_F(ScoresFromFileTest, ConflictingLinesForOnePairAreRefusedAndRepeatedOnesTaken)
{
    First->SetScore(2);
    // Player 2's 4-1 is player 1's 1-4: the third line repeats the first seen from the other side.
    ASSERT_TRUE(Scores(File({"{1\t0\t1\t2\t0\t5\t0\t0\t1}", "{1\t0\t1\t2\t0\t0\t0\t0\t1}",
                             "{1\t1\t3\t4\t0\t1\t0\t0\t2}", "{1\t1\t4\t3\t0\t5\t0\t0\t2}"})));
    EXPECT_EQ(First->FScore, 2);
    EXPECT_EQ(Second->FScore, 1);
    ASSERT_EQ(Read.Refused.size(), 2u);
    EXPECT_EQ(Read.Refused[0].Line, 2);
    EXPECT_EQ(Read.Refused[1].Line, 3);
}

TEST_F(ScoresFromFileTest, AFileFromWhichNothingAppliesIsRefused)
{
    const QString values = Dir.filePath("values.ini");
    ASSERT_TRUE(WriteTextFile(values, "[Values]\r\nТекущий тур=1\r\n"));
    // No section; lines of another round only; pairs of the file without a result.
    for (const QString& name :
         {values, File({"{2\t0\t1\t2\t0\t1\t0\t0\t1}"}), File({"{1\t0\t1\t2\t0\t-1\t0\t0\t1}"})}) {
        EXPECT_EQ(Scores(name).Kind, TCommandKind::Failed) << name.toStdString();
        EXPECT_EQ(First->FScore, -1);
    }
}

TEST_F(ScoresFromFileTest, AFileOverTheSizeLimitIsRefusedBeforeItIsRead)
{
    const QString name = File({"{1\t0\t1\t2\t0\t1\t0\t0\t1}"});
    // The limit is one byte below the file's size. The expected message is built while the lowered
    // limit still applies, so it matches the one Scores produced, and the limit is restored before
    // any check can stop the test.
    const qint64 limit = MaxReadSize;
    MaxReadSize = QFileInfo(name).size() - 1;
    const TCommandOutcome read = Scores(name);
    const QString message = TooLargeMessage(name);
    MaxReadSize = limit;
    EXPECT_EQ(read.Kind, TCommandKind::Failed);
    EXPECT_EQ(read.Message, message);
    EXPECT_EQ(First->FScore, -1);
}

} // namespace
