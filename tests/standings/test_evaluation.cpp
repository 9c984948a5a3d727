/*
 * Checks the evaluation of standings records (points, KB, ZB, set difference DS and the new
 * rating) and the player report built from a record. Most tests play rounds on the fixture with
 * four players rated 1500, 1500, 1600 and 1400, close them and read the records. Report builds a
 * report and calls FormShow before its texts are read. The last test checks that a shuffled batch
 * of records gives the same values as each record evaluated alone.
 */
#include "standings/playerreport.h"
#include "standingsfixture.h"
#include "tournament/demotournament.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <random>

namespace {

class Evaluation : public ::testing::Test
{
protected:
    TLocaleGuard Locale{QLocale::English};
    TStandingsTournament T;
    TBrik* A = T.Add("Антонов", 1500);
    TBrik* B = T.Add("Борисов", 1500);
    TBrik* C = T.Add("Васильев", 1600);
    TBrik* D = T.Add("Григорьев", 1400);

    struct TValues
    {
        double Points, KB, ZB, DS;
    };
    // Reads the record the player has after the given round and compares all four values with a
    // double tolerance.
    void ExpectValues(const TBrik* player, int tour, TValues expected)
    {
        const TPlayer* record = T.Record(player, tour);
        ASSERT_NE(record, nullptr) << player->FIO.toStdString();
        EXPECT_DOUBLE_EQ(record->Points(), expected.Points) << player->FIO.toStdString();
        EXPECT_DOUBLE_EQ(record->KB, expected.KB) << player->FIO.toStdString();
        EXPECT_DOUBLE_EQ(record->ZB, expected.ZB) << player->FIO.toStdString();
        EXPECT_DOUBLE_EQ(record->DS, expected.DS) << player->FIO.toStdString();
    }
    std::unique_ptr<TPlayerReport> Report(const TBrik* player, int tour)
    {
        auto report = T.Turnir.StandingsOps().MakePlayerReport(*T.Record(player, tour));
        report->FormShow();
        return report;
    }
};

} // namespace

// In 4-1, A gets 1 point and DS 4 - 1 = 3. B gets DS -3 and KB 1, A's total, while A's KB stays 0
// because B has nothing.
TEST_F(Evaluation, WinFourOneGivesTheTiebreaksOfBothSides)
{
    T.Start();
    T.Game(1, A, B, TStandingsTournament::Win41);
    T.Game(1, C, D, TStandingsTournament::Draw33);
    T.Close(1);
    ExpectValues(A, 1, {1, 0, 0, 3});
    ExpectValues(B, 1, {0, 1, 0, -3});
    // A draw adds the opponent's whole total to KB and half of it to ZB.
    ExpectValues(C, 1, {0.5, 0.5, 0.25, 0});
    ExpectValues(D, 1, {0.5, 0.5, 0.25, 0});
}

TEST_F(Evaluation, WonGamesCountTheOpponentsWholeTotalInZB)
{
    T.Start();
    T.Game(1, A, B, TStandingsTournament::Win41);
    T.Game(1, C, D, TStandingsTournament::Win40);
    T.Close(1);
    T.Game(2, A, C, TStandingsTournament::Draw33);
    T.Game(2, D, B, TStandingsTournament::Loss24); // B wins 4-2 as second player
    T.Close(2);
    // After round 2: A 1.5, B 1, C 1.5, D 0.
    ExpectValues(A, 2, {1.5, 1 + 1.5, 1 + 0.75, 3});
    ExpectValues(B, 2, {1, 1.5 + 0, 0 + 0, -3 + 2});
    ExpectValues(C, 2, {1.5, 0 + 1.5, 0 + 0.75, 4});
    ExpectValues(D, 2, {0, 1.5 + 1, 0, -4 - 2});
}

TEST_F(Evaluation, ByeAndFreePairGiveNoTiebreaks)
{
    T.Start();
    T.Game(1, A, B, TStandingsTournament::Win42);
    T.Bye(1, C);
    T.Free(1, D);
    T.Close(1);
    ExpectValues(C, 1, {1, 0, 0, 0});
    ExpectValues(D, 1, {0, 0, 0, 0});

    const auto bye = Report(C, 1);
    EXPECT_EQ(bye->FMatches, 1); // a bye is a match against a rating of 0
    EXPECT_EQ(bye->AvgRating, 0);
    const auto free = Report(D, 1);
    EXPECT_EQ(free->FMatches, 0);
    // D plays no counted match, and FIK equals its own rating of 1400.
    EXPECT_EQ(free->FIK, 1400);
}

TEST_F(Evaluation, PairsWithoutResultAreSkipped)
{
    T.Start();
    T.Game(1, A, B, TStandingsTournament::Win41);
    T.Close(1);
    T.Game(2, A, B, -1);
    const auto report = Report(A, 1);
    EXPECT_EQ(report->lv().Count(), 2); // the game of round 1 and the totals
    EXPECT_EQ(report->FMatches, 1);
}

TEST_F(Evaluation, OpponentWithoutRecordContributesOnlyTheSetDifference)
{
    T.Start();
    T.Game(1, A, B, TStandingsTournament::Loss14);
    T.Close(1);
    T.Turnir.Standings().RemoveData(T.Record(B, 1));
    // Without B's record there is no opponent total to add, so KB and ZB stay 0 while DS still
    // takes 1 - 4 = -3.
    T.Turnir.StandingsOps().CalculatePlayer2(*T.Record(A, 1), nullptr);
    ExpectValues(A, 1, {0, 0, 0, -3});
}

TEST_F(Evaluation, NewRatingFollowsTheScoringSystem)
{
    struct TCase
    {
        int system;
        double winner, loser;
    };
    // "Стандарт" gives one point of one, "Без ничьих" three of three.
    for (const TCase& c : {TCase{0, 1510, 1490}, TCase{1, 1530, 1470}}) {
        TStandingsTournament t;
        TBrik* a = t.Add("A", 1500);
        TBrik* b = t.Add("B", 1500);
        t.Turnir.Score().cbScoreClick(c.system);
        t.Start();
        // Index 0 is 4-0 in both systems. Between equal ratings of 1500 the winner gains 10 in
        // Стандарт and 30 in Без ничьих, and the loser loses as much.
        t.Game(1, a, b, 0);
        t.Close(1);
        EXPECT_EQ(a->NewRating, c.winner) << c.system;
        EXPECT_EQ(b->NewRating, c.loser) << c.system;
    }
}

TEST_F(Evaluation, ByeLowersTheAverageOpponent)
{
    T.Start();
    T.Game(1, A, C, TStandingsTournament::Win40);
    T.Bye(1, B);
    T.Free(1, D);
    T.Close(1);
    T.Bye(2, A);
    T.Game(2, B, C, TStandingsTournament::Win40);
    T.Free(2, D);
    T.Close(2);
    const auto report = Report(A, 2);
    EXPECT_EQ(report->FMatches, 2);
    EXPECT_EQ(report->SumPoints, 2);
    // The average counts C at 1600 and the bye at 0: (1600 + 0) / 2 = 800.
    EXPECT_EQ(report->AvgRating, 800);
    EXPECT_EQ(A->NewRating, 1501);
}

TEST_F(Evaluation, ReportLinesShowEveryPairFromThePlayersSide)
{
    T.Start();
    T.Game(1, A, B, TStandingsTournament::Win41);
    T.Game(1, C, D, TStandingsTournament::Win40);
    T.Close(1);
    T.Game(2, C, B, TStandingsTournament::Loss14); // B wins 4-1 as second player
    T.Free(2, A);
    T.Bye(2, D);
    T.Close(2);

    // B's rows show a 1-4 loss to Антонов and a 4-1 win as second player against Васильев, both
    // from B's side. The totals average the ratings: (1500 + 1600) / 2 = 1550.
    const auto report = Report(B, 2);
    EXPECT_EQ(report->Caption(), "Отчет по турниру об игроке Борисов");
    EXPECT_EQ(report->RatingText(), "Рейтинг = 1500");
    EXPECT_EQ(report->AllMatchesText(), "Всего матчей: 2");
    EXPECT_EQ(report->CountedMatchesText(), "Учтено матчей: 2");
    const TListView& lv = report->lv();
    ASSERT_EQ(lv.RowCount(), 3);
    const QStringList round1{"1", "Антонов", "1500", "1-4", "0", "1", "1", "0", "-3"};
    const QStringList round2{"2", "Васильев", "1600", "4-1", "1", "1", "1", "1", "3"};
    // The totals: sums, the average opponent rating, no opponent points.
    const QStringList totals{"Итого", "", "1550", "", "1", "", "2", "1", "0"};
    for (int c = 0; c < lv.ColumnCount(); ++c) {
        EXPECT_EQ(lv.RowText(0, c), round1[c]) << c;
        EXPECT_EQ(lv.RowText(1, c), round2[c]) << c;
        EXPECT_EQ(lv.RowText(2, c), totals[c]) << c;
    }
    EXPECT_TRUE(TPlayerReport::IsTotals(*lv.RowAs<TPlayerRep>(2)));
    EXPECT_TRUE(lv.RowAs<TPlayerRep>(0)->Active);
    // The figures 2, 1 and 3100 are B's two matches, one point and the opponents' ratings 1500 +
    // 1600.
    const double expectedIK = NewRating(1500, {2, 1, 3100}, 1, 20);
    EXPECT_EQ(report->IKText(), "Новый ИК = " + QString::number(expectedIK));

    // A was free in round 2, so that row names no opponent and is not active.
    const auto absentOnce = Report(A, 2);
    const TListView& lines = absentOnce->lv();
    ASSERT_EQ(lines.RowCount(), 3);
    EXPECT_EQ(lines.RowText(1, 1), "<свободный>");
    EXPECT_EQ(lines.RowText(1, 3), "<отсутствует>");
    EXPECT_FALSE(lines.RowAs<TPlayerRep>(1)->Active);

    // D's bye in round 2 shows Стандарт's first line, 4-0, and one point.
    const auto bye = Report(D, 2);
    EXPECT_EQ(bye->lv().RowText(1, 1), "<свободный>");
    EXPECT_EQ(bye->lv().RowText(1, 3), "4-0");
    EXPECT_EQ(bye->lv().RowText(1, 4), "1");
}

TEST_F(Evaluation, PlayerAbsentThroughoutKeepsTheRating)
{
    T.Start();
    T.Game(1, A, B, TStandingsTournament::Win41);
    T.Free(1, D);
    T.Close(1);
    T.Game(2, A, B, TStandingsTournament::Win41);
    T.Free(2, D);
    T.Close(2);
    // Both free rounds count toward all matches, none counts as a match played, and the rating
    // stays 1400.
    const auto report = Report(D, 2);
    EXPECT_EQ(report->AllMatchesText(), "Всего матчей: 2");
    EXPECT_EQ(report->CountedMatchesText(), "Учтено матчей: 0");
    EXPECT_EQ(D->NewRating, D->Rating);
    EXPECT_EQ(report->IKText(), "Новый ИК = 1400");
}

TEST_F(Evaluation, OpeningTheReportRefreshesTheRecord)
{
    T.Start();
    T.Game(1, A, B, TStandingsTournament::Win41);
    T.Close(1);
    TPlayer* record = T.Record(B, 1);
    record->KB = record->ZB = record->DS = 99;
    B->NewRating = 0;
    // Showing the report brings back the values of the 4-1 loss, and NewRating returns to 1490,
    // which is 1500 less 10.
    Report(B, 1);
    EXPECT_EQ(record->KB, 1);
    EXPECT_EQ(record->ZB, 0);
    EXPECT_EQ(record->DS, -3);
    EXPECT_EQ(B->NewRating, 1490);
}

TEST_F(Evaluation, ReportOfAnEarlierRoundLeavesThatRoundAsItWas)
{
    T.Start();
    T.Game(1, A, B, TStandingsTournament::Win41);
    T.Game(1, C, D, TStandingsTournament::Draw33);
    T.Close(1);
    T.Game(2, A, C, TStandingsTournament::Win40);
    T.Game(2, B, D, TStandingsTournament::Loss14);
    // Round 2 is being played: its tab shows the standings after round 1.
    const auto report = Report(A, 1);
    ExpectValues(A, 1, {1, 0, 0, 3});
    // The report itself shows every game of the tournament.
    EXPECT_EQ(report->AllMatchesText(), "Всего матчей: 2");
    EXPECT_EQ(report->SumKB, 0 + 0.5);
    EXPECT_EQ(report->SumDS, 3 + 4);
    EXPECT_EQ(A->NewRating, NewRating(1500, {2, 2, 1500 + 1600}, 1, 20));
}

TEST(EvaluationBatch, GivesEachRecordWhatItGivesAlone)
{
    // A played event with byes, some games of its last round without a result: the
    // batch must come out the same to the last bit, whatever the order and mix of the rounds.
    TStandingsTournament t;
    std::mt19937 random(11);
    ASSERT_TRUE(SetUpDemo(t.Turnir, {41, 6, 11, QString(), 0}));
    ASSERT_TRUE(PlayDemo(t.Turnir, random));
    std::vector<TPlayer*> records;
    for (TPlayer* record : TRecords<TPlayer>(t.Turnir.Standings()))
        records.push_back(record);
    int cleared = 0;
    // Clears the 1st, 4th, 7th and so on of the round-6 games that have a second player, since
    // cleared++ % 3 is 0 for those.
    for (TPair* pair : TRecords<TPair>(t.Turnir.Pairs()))
        if (pair->Tour == 6 && pair->Second && cleared++ % 3 == 0)
            pair->SetScore(-1);
    const TEvaluation evaluation = t.Turnir.StandingsOps().Evaluation();

    struct TValues
    {
        double KB, ZB, DS, NewRating;
        bool operator==(const TValues&) const = default;
    };
    std::vector<TValues> alone;
    // Reference pass: each record is evaluated alone, in stored order.
    for (TPlayer* record : records) {
        evaluation.CalculatePlayer2(*record, nullptr);
        alone.push_back({record->KB, record->ZB, record->DS, record->Player->NewRating});
    }
    // Every value is set to -1 so that a record the batch skips shows a difference.
    for (TPlayer* record : records) {
        record->KB = record->ZB = record->DS = -1;
        record->Player->NewRating = -1;
    }
    std::vector<TPlayer*> shuffled = records;
    // The same seeded generator shuffles the records, so the order is the same on every run.
    std::shuffle(shuffled.begin(), shuffled.end(), random);
    evaluation.CalculateRecords(shuffled);
    for (std::size_t i = 0; i < records.size(); ++i) {
        const TPlayer& record = *records[i];
        EXPECT_TRUE((TValues{record.KB, record.ZB, record.DS, record.Player->NewRating} == alone[i]))
            << "record " << i << " of round " << record.Tour;
    }
}
