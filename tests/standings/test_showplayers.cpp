/*
 * Checks the standings list through the TStandingsTournament fixture. Each test adds participants
 * and plays and closes rounds. It then changes the active priorities or the shown round and calls
 * SortAndNumerate, and reads back the order, the places, the row texts or the saved file. Several
 * tests check that a tie order decided once survives later re-sorts, a save and load, and the
 * pairings of later rounds. The last tests cover points parsing and a key-based comparison, which
 * must agree with a walk over SortedFunction.
 */
#include "standings/comparison.h"
#include "standingsfixture.h"
#include "tournament/roundlifecycle.h"

#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <random>
#include <set>

namespace {

class Standings : public ::testing::Test
{
protected:
    // Declared before T, so the English locale is in place while the tournament is built and stays
    // until it is gone.
    TLocaleGuard Locale{QLocale::English};
    TStandingsTournament T;

    TShowPlayers& List() { return T.Turnir.Standings(); }

    // Moves the named priority to the top of the active list.
    void ToTop(const QString& caption)
    {
        // After each MoveItemUp the index is decremented so that it keeps pointing at the moved
        // priority, until it reaches row 0. ASSERT_GE ends the helper early if the caption is not
        // found.
        TListView& priorities = T.Turnir.Score().Priorities();
        int row = priorities.IndexOfCaption(caption);
        ASSERT_GE(row, 0);
        while (row > 0)
            T.Turnir.Score().MoveItemUp(row--);
    }
    // Moves the named priority down one row at a time until it is the last active priority.
    void ToBottom(const QString& caption)
    {
        TListView& priorities = T.Turnir.Score().Priorities();
        int row = priorities.IndexOfCaption(caption);
        while (row < priorities.RowCount() - 1)
            T.Turnir.Score().MoveItemDown(row++);
    }
    // Reads column 0 of every shown row, which holds the place text.
    QStringList Places() const
    {
        QStringList places;
        for (int i = 0; i < T.Turnir.Standings().RowCount(); ++i)
            places.append(T.Turnir.Standings().RowText(i, 0));
        return places;
    }
};

} // namespace

// Right after the start the records stay in participant order. Once the flag is cleared, ratings
// 1600, 1500 and 1400 put B, C and A on top, and the places column still counts 1, 2, 3.
TEST_F(Standings, FirstRoundFlagKeepsTheParticipantsOrder)
{
    T.Add("A", 1400);
    T.Add("B", 1600);
    T.Add("C", 1500);
    T.Start();
    EXPECT_EQ(T.Order(), QStringList({"1", "2", "3"}));

    T.Turnir.Score().SetSortedOnFirstTour(0);
    T.Turnir.StandingsOps().SortAndNumerate();
    EXPECT_EQ(T.Order(), QStringList({"2", "3", "1"}));
    EXPECT_EQ(Places(), QStringList({"1", "2", "3"}));
}

TEST_F(Standings, PrioritiesOnTopDecideTheOrder)
{
    TBrik* a = T.Add("Борисов", 1500);
    TBrik* b = T.Add("Антонов", 1700);
    TBrik* c = T.Add("Васильев", 1600);
    TBrik* d = T.Add("Андреев", 1500);
    T.Start();
    T.Game(1, a, b, TStandingsTournament::Win40);
    T.Game(1, c, d, TStandingsTournament::Win41);
    T.Close(1);
    // Points, then KB (both winners 0), ZB, set difference.
    EXPECT_EQ(T.Order(), QStringList({"1", "3", "4", "2"}));

    // With the number priority on top the order is simply the start numbers.
    ToTop("Номер");
    T.Turnir.StandingsOps().SortAndNumerate();
    EXPECT_EQ(T.Order(), QStringList({"1", "2", "3", "4"}));

    // Names descending: Васильев, Борисов, Антонов, Андреев, that is, 3, 1, 2, 4.
    ToTop("ФИО");
    T.Turnir.StandingsOps().SortAndNumerate();
    EXPECT_EQ(T.Order(), QStringList({"3", "1", "2", "4"})); // names descending

    // ФИО is now second. Ratings 1700 and 1600 come first, and the two players rated 1500 are
    // ordered by name descending, so Борисов (1) comes before Андреев (4).
    ToTop("ИК");
    T.Turnir.StandingsOps().SortAndNumerate();
    EXPECT_EQ(T.Order(), QStringList({"2", "3", "1", "4"})); // equal ratings fall to the names
}

TEST_F(Standings, UncheckedPointsAreIgnored)
{
    TBrik* a = T.Add("A", 1500);
    TBrik* b = T.Add("B", 1700);
    T.Start();
    T.Game(1, a, b, TStandingsTournament::Win40);
    T.Close(1);
    EXPECT_EQ(T.Order(), QStringList({"1", "2"}));
    // Scans the whole available list and unchecks every priority with this caption, not just the
    // first one found.
    for (int i = 0; i < int(T.Turnir.Score().Available().size()); ++i)
        if (T.Turnir.Score().Available()[i].Priority->Caption == "Очки")
            T.Turnir.Score().SetAvailableChecked(i, false);
    T.Turnir.StandingsOps().SortAndNumerate();
    // KB: B's opponent has 1 point, A's none.
    EXPECT_EQ(T.Order(), QStringList({"2", "1"}));
}

// Three draws leave all six players equal, yet the places still run from 1 to 6 with no shared
// place.
TEST_F(Standings, TiedRecordsGetConsecutivePlaces)
{
    std::vector<TBrik*> players;
    for (const char* name : {"A", "B", "C", "D", "E", "F"})
        players.push_back(T.Add(name, 1500));
    T.Start();
    for (int i = 0; i < 6; i += 2)
        T.Game(1, players[i], players[i + 1], TStandingsTournament::Draw33);
    T.Close(1);
    EXPECT_EQ(Places(), QStringList({"1", "2", "3", "4", "5", "6"}));
    // A set ignores row order, so this only checks that each ranking from 1 to 6 is held by one
    // record.
    QSet<int> rankings;
    for (int i = 0; i < List().RowCount(); ++i)
        rankings.insert(List().RowAs<TPlayer>(i)->Ranking);
    EXPECT_EQ(rankings, QSet<int>({1, 2, 3, 4, 5, 6}));
}

// The sort with ФИО on top records a tie order of D, C, B, A. After ФИО moves to the bottom, the
// list is read without a new sort. Showing round 0 and round 1 in turn must never change the order
// of round 1, so showing another round must not overwrite its last places.
TEST_F(Standings, TieOrderDoesNotDependOnWhatWasShownBefore)
{
    std::vector<TBrik*> players;
    for (const char* name : {"A", "B", "C", "D"})
        players.push_back(T.Add(name, 1500));
    T.Start();
    T.Game(1, players[0], players[1], TStandingsTournament::Draw33);
    T.Game(1, players[2], players[3], TStandingsTournament::Draw33);
    T.Close(1);
    ToTop("ФИО");
    T.Turnir.StandingsOps().SortAndNumerate(1);
    ToBottom("ФИО");
    const QStringList order = T.Order();
    EXPECT_EQ(order, QStringList({"4", "3", "2", "1"}));
    for (int tour : {0, 1, 0, 1}) {
        T.Turnir.StandingsOps().SortAndNumerate(tour);
        if (tour == 1) {
            EXPECT_EQ(T.Order(), order);
        }
    }
}

// The first sort, with ФИО on top, gives the order 6..1 and stores it as places. The second sort,
// with ФИО at the bottom, can only break the tie by those places, so it keeps 6..1. This order
// must come back from the file, together with the shown tab.
TEST_F(Standings, TieOrderSurvivesSaveAndLoad)
{
    std::vector<TBrik*> players;
    for (const char* name : {"A", "B", "C", "D", "E", "F"})
        players.push_back(T.Add(name, 1500));
    T.Start();
    for (int i = 0; i < 6; i += 2)
        T.Game(1, players[i], players[i + 1], TStandingsTournament::Draw33);
    T.Close(1);
    // Ties numbered in an order that is neither the collection's nor the start numbers'.
    ToTop("ФИО");
    T.Turnir.StandingsOps().SortAndNumerate(1);
    ToBottom("ФИО");
    T.Turnir.StandingsOps().SortAndNumerate(1);
    const QStringList order = T.Order();
    EXPECT_EQ(order, QStringList({"6", "5", "4", "3", "2", "1"}));

    QTemporaryDir dir;
    const QString file = dir.filePath("t.sav");
    ASSERT_TRUE(T.Turnir.SaveTurnir(file));
    TStandingsTournament loaded;
    ASSERT_TRUE(loaded.Turnir.LoadTurnir(file));
    EXPECT_EQ(loaded.Turnir.TabIndex(), 1);
    EXPECT_EQ(loaded.Order(), order);
    // Both tournaments switch to round 0, and the loaded file must give the same round-0 order as
    // the one kept in memory.
    loaded.Turnir.StandingsOps().SortAndNumerate(0);
    T.Turnir.StandingsOps().SortAndNumerate(0);
    EXPECT_EQ(loaded.Order(), T.Order());
}

// The pairs of a round as the file keeps them, and the pairing report from that round on.
struct TPairing
{
    // Each pair of the current round, in the text the file keeps for it.
    QStringList Pairs;
    // Only the report lines added by this pairing.
    QStringList Report;
    // The defaulted comparison lets EXPECT_EQ compare both lists at once.
    bool operator==(const TPairing&) const = default;
};

TPairing PairRound(TTurnir& turnir)
{
    const int round = turnir.CurrentTour();
    // The report line count before pairing marks where this round's lines start.
    const int reportFrom = turnir.ReportPair.LineCount();
    // A failed pairing is reported with its round but does not stop the test, so the comparisons
    // that follow still run.
    EXPECT_TRUE(TRoundLifecycle(turnir).MakePairs()) << round;
    TPairing pairing;
    for (const TPair* pair : TRecords<TPair>(turnir.Pairs()))
        if (pair->Tour == round)
            pairing.Pairs.append(pair->WriteString());
    pairing.Report = turnir.ReportPair.Lines(reportFrom);
    return pairing;
}

// gtest uses this overload when a TPairing comparison fails, so the message shows the joined
// pairs.
void PrintTo(const TPairing& pairing, std::ostream* out)
{
    *out << pairing.Pairs.join(" ").toStdString();
}

TEST_F(Standings, PairingAfterALoadIsThePairingWithoutTheSave)
{
    // Ten players of one rating who draw every game: the standings are one long tie.
    TStandingsTournament t(5);
    for (int i = 1; i <= 10; ++i)
        t.Add(QString("Игрок %1").arg(i), 1500);
    TRoundLifecycle rounds(t.Turnir);
    ASSERT_TRUE(rounds.StartTurnir());
    // A fixed seed makes the draws, and so the standings before the save, the same on every run.
    std::mt19937 random(1);
    for (int round = 1; round <= 2; ++round) {
        PairRound(t.Turnir);
        rounds.TestScores(TTestMode::Draws, random);
        ASSERT_TRUE(rounds.CloseTour());
    }
    // A tie order that is neither the collection's nor the start numbers': the last record
    // led once, after a correction of its points that was taken back.
    TPlayer* last = t.Turnir.Standings().RowAs<TPlayer>(t.Turnir.Standings().RowCount() - 1);
    const QString lastNumber = last->Player->GetID();
    // Raising the points by one makes this record lead after the sort, which stores it at place 1.
    // Taking the point back and only refreshing the rows, without a new sort, leaves it first
    // through the tie break on last places.
    last->FPoints += 1;
    t.Turnir.StandingsOps().SortAndNumerate();
    last->FPoints -= 1;
    t.Turnir.Standings().RefreshAll();
    ASSERT_EQ(t.Order().first(), lastNumber);

    QTemporaryDir dir;
    const QString file = dir.filePath("t.sav");
    ASSERT_TRUE(t.Turnir.SaveTurnir(file));
    TStandingsTournament loaded;
    ASSERT_TRUE(loaded.Turnir.LoadTurnir(file));
    EXPECT_EQ(loaded.Order(), t.Order());

    // Two more rounds in both: the same pairs, tables and pairing report.
    for (int round = 3; round <= 4; ++round) {
        // Both tournaments are paired from the same state, and the stored place order must lead to
        // identical pairs and report lines.
        const TPairing kept = PairRound(t.Turnir);
        const TPairing reloaded = PairRound(loaded.Turnir);
        // Ten players make five pairs.
        ASSERT_EQ(kept.Pairs.size(), 5) << round;
        EXPECT_EQ(reloaded, kept) << round;
        // In round 3 the record that leads the tie must sit on board 1 of the loaded tournament.
        if (round == 3) {
            const TPair* board1 = nullptr;
            for (const TPair* pair : TRecords<TPair>(loaded.Turnir.Pairs()))
                if (pair->Tour == round && pair->PairNum == 1)
                    board1 = pair;
            ASSERT_NE(board1, nullptr);
            EXPECT_TRUE(board1->ContainedPlayer(lastNumber)) << "the leader of the tie plays on board 1";
        }
        // Both tournaments get results in the same mode and are closed, so round 4 starts from
        // matching standings.
        for (TTurnir* turnir : {&t.Turnir, &loaded.Turnir}) {
            TRoundLifecycle(*turnir).TestScores(TTestMode::FirstWins, random);
            ASSERT_TRUE(TRoundLifecycle(*turnir).CloseTour());
        }
    }
}

TEST_F(Standings, RandomTournamentsContinueAfterALoadAsBefore)
{
    for (unsigned seed : {3u, 11u, 29u}) {
        // An odd number of players, some of one rating, one absent from round 2 on.
        TStandingsTournament t(5);
        // Eleven players, so one has no opponent each round. Ratings cycle through 1500, 1600 and
        // 1400.
        for (int i = 1; i <= 11; ++i)
            t.Add(QString("Игрок %1").arg(i), 1400 + 100 * (i % 3));
        TRoundLifecycle rounds(t.Turnir);
        ASSERT_TRUE(rounds.StartTurnir());
        std::mt19937 random(seed);
        for (int round = 1; round <= 2; ++round) {
            PairRound(t.Turnir);
            rounds.TestScores(TTestMode::Random, random);
            ASSERT_TRUE(rounds.CloseTour());
            if (round == 1)
                t.Turnir.StandingsOps().ToggleAbsent(*t.Turnir.Standings().RowAs<TPlayer>(4));
        }
        QTemporaryDir dir;
        const QString file = dir.filePath("t.sav");
        ASSERT_TRUE(t.Turnir.SaveTurnir(file));
        TStandingsTournament loaded;
        ASSERT_TRUE(loaded.Turnir.LoadTurnir(file));

        // A copy of the generator reproduces the same sequence, so both tournaments receive
        // identical random results.
        std::mt19937 sameRandom = random;
        for (int round = 3; round <= 5; ++round) {
            EXPECT_EQ(PairRound(loaded.Turnir), PairRound(t.Turnir)) << seed << " " << round;
            TRoundLifecycle(t.Turnir).TestScores(TTestMode::Random, random);
            TRoundLifecycle(loaded.Turnir).TestScores(TTestMode::Random, sameRandom);
            ASSERT_TRUE(TRoundLifecycle(t.Turnir).CloseTour());
            ASSERT_TRUE(TRoundLifecycle(loaded.Turnir).CloseTour());
        }
        // The clipboard text covers every shown row and column, so the final standings must match
        // in full.
        EXPECT_EQ(loaded.Turnir.Standings().ClipboardText(), t.Turnir.Standings().ClipboardText()) << seed;
    }
}

TEST_F(Standings, LoadingNumbersRecordsWithoutPlace)
{
    TBrik* a = T.Add("A", 1500);
    TBrik* b = T.Add("B", 1700);
    TBrik* c = T.Add("C", 1600);
    T.Start();
    T.Game(1, a, b, TStandingsTournament::Win40);
    T.Bye(1, c);
    T.Close(1);
    // Every record's place is cleared before saving, so the file holds no places at all.
    for (TPlayer* record : TRecords<TPlayer>(List()))
        record->Ranking = 0;
    QTemporaryDir dir;
    const QString file = dir.filePath("t.sav");
    ASSERT_TRUE(T.Turnir.SaveTurnir(file));

    TStandingsTournament loaded;
    ASSERT_TRUE(loaded.Turnir.LoadTurnir(file));
    // Places grouped by round. Each round must get places 1..3 again on loading, with each place
    // used once.
    std::map<int, std::set<int>> places;
    for (const TPlayer* record : TRecords<TPlayer>(loaded.Turnir.Standings()))
        places[record->Tour].insert(record->Ranking);
    EXPECT_EQ(places[0], std::set<int>({1, 2, 3}));
    EXPECT_EQ(places[1], std::set<int>({1, 2, 3}));
    EXPECT_EQ(loaded.Order(), QStringList({"1", "3", "2"})); // A's set difference beats C's bye
}

TEST_F(Standings, LookupsFindTheFirstMatch)
{
    TBrik* a = T.Add("A");
    TBrik* b = T.Add("B");
    T.Start();
    T.Game(1, a, b, TStandingsTournament::Win40);
    T.Close(1);
    EXPECT_EQ(T.Record(a, 1)->Tour, 1);
    EXPECT_EQ(T.Record(a, 1)->Player, a);
    EXPECT_EQ(List().GetPlayerByTour(a, 2), nullptr);
    // A copy with equal contents is a different object, so the lookup by participant does not find
    // it.
    TBrik stranger = *a;
    EXPECT_EQ(List().GetPlayerByTour(&stranger, 1), nullptr); // the same object only
    EXPECT_EQ(List().GetBrikByNumber(2), b);
    EXPECT_EQ(List().GetBrikByNumber(3), nullptr);
    // Only shown records: the tab shows round 1.
    EXPECT_EQ(List().GetPlayerByNumber("2"), T.Record(b, 1));
    // Numbers are matched as exact text, so a leading zero finds nothing.
    EXPECT_EQ(List().GetPlayerByNumber("02"), nullptr);
    EXPECT_EQ(List().GetPlayers(), "1\r\n2");
    // Showing round 5, which has no records, leaves no shown rows, so the lookups by shown number
    // come up empty.
    T.Turnir.StandingsOps().SortAndNumerate(5);
    EXPECT_EQ(List().GetPlayers(), "");
    EXPECT_EQ(List().GetPlayerByNumber("2"), nullptr);
}

TEST_F(Standings, DelTourRemovesThatRoundAndLater)
{
    TBrik* a = T.Add("A");
    TBrik* b = T.Add("B");
    T.Start();
    T.Game(1, a, b, TStandingsTournament::Win40);
    T.Close(1);
    T.Game(2, a, b, TStandingsTournament::Win40);
    T.Close(2);
    // Two players over rounds 0, 1 and 2 give six records.
    EXPECT_EQ(List().Count(), 6);
    // Deleting from round 1 leaves only the two records of round 0.
    List().DelTour(1);
    EXPECT_EQ(List().Count(), 2);
    for (const TPlayer* record : TRecords<TPlayer>(List()))
        EXPECT_EQ(record->Tour, 0);
}

TEST_F(Standings, RowsShowTheRecordAndItsParticipant)
{
    TBrik* a = T.Add("Антонов", 1550, "GER");
    TBrik* b = T.Add("Борисов", 1500, "XYZ");
    // Level 4 is shown as "КМС" in the fourth column. B's level is shown as 0, and the unknown
    // federation XYZ is shown as it is.
    a->Level = 4;
    T.Start();
    T.Game(1, a, b, TStandingsTournament::Draw33);
    T.Close(1);
    // Status 1 is shown as "Отсутствует" in the last column once the rows are refreshed.
    T.Record(b, 1)->Status = 1;
    List().RefreshItems();
    ASSERT_EQ(List().ColumnCount(), 12);
    const QStringList first{"1", "1", "Антонов", "КМС", "GER", "0.5", "1550", "1549", "0.5", "0.25", "0", ""};
    const QStringList second{"2",    "2",    "Борисов", "0",    "XYZ", "0.5",
                             "1500", "1501", "0.5",     "0.25", "0",   "Отсутствует"};
    for (int c = 0; c < 12; ++c) {
        EXPECT_EQ(List().RowText(0, c), first[c]) << c;
        EXPECT_EQ(List().RowText(1, c), second[c]) << c;
    }
    EXPECT_EQ(List().RowAs<TPlayer>(0)->Status, 0);
    EXPECT_EQ(List().RowAs<TPlayer>(1)->Status, 1);
}

TEST_F(Standings, FlagsOfTheFederations)
{
    const std::pair<const char*, int> flags[] = {{"RUS", 181}, {"LAT", 129}, {"EST", 61}, {"GER", 54},
                                                 {"USA", 221}, {"UKR", 218}, {"BLR", 33}, {"KAZ", 119},
                                                 {"rus", -1},  {"", -1},     {"FRA", -1}};
    // Only exact uppercase codes found in the table give an index. Lowercase, empty or unknown
    // codes give -1.
    for (const auto& [federation, index] : flags)
        EXPECT_EQ(TShowPlayers::FlagIndex(federation), index) << federation;
}

TEST_F(Standings, NewRatingColumnShowsOnlyWhenAsked)
{
    TBrik* a = T.Add("A", 1500);
    TBrik* b = T.Add("B", 1500);
    T.Start();
    T.Game(1, a, b, TStandingsTournament::Win40);
    T.Close(1);
    // The column headers end with an empty caption after "Статус", so the header line ends with a
    // tab.
    const QString hidden = List().ClipboardText();
    EXPECT_TRUE(
        hidden.startsWith("Место\tНомер\tФИО\tРазряд\tФед.\tОчки\tИК\tКБ\tЗБ\tРазн.сетов\tСтатус\t\r\n"));

    List().lvResize(959);
    // Shows the new rating in column 7, with the same width as the rating column. The winner's row
    // shows 1510: 1500 plus K 20 times (1 − 0.5).
    List().SetNewIK(true);
    EXPECT_EQ(List().ColumnWidth(7), List().ColumnWidth(6));
    EXPECT_TRUE(List().ColumnsWidth().empty());
    EXPECT_EQ(List().ClipboardText().section("\r\n", 1, 1), "1\t1\tA\t0\tRUS\t1\t1500\t1510\t0\t0\t4\t\t");

    List().SetNewIK(false);
    // Hiding the column sets its width to 0, and the header line becomes what it was before the
    // column was shown.
    EXPECT_EQ(List().ColumnWidth(7), 0);
    EXPECT_EQ(List().ColumnWidth(2), 250);
    EXPECT_EQ(List().ClipboardText().section("\r\n", 0, 0), hidden.section("\r\n", 0, 0));
}

TEST_F(Standings, NewRatingsOfTheFinalStandings)
{
    TStandingsTournament t(1);
    TBrik* a = t.Add("A", 1500);
    TBrik* b = t.Add("B", 1500);
    t.Start();
    // The new ratings are turned off before the only round is played.
    EXPECT_FALSE(t.Turnir.StandingsOps().NewIKEnabled());
    t.Game(1, a, b, TStandingsTournament::Win40);
    t.Close(1);
    ASSERT_EQ(t.Turnir.Tabs(), QStringList({"1 тур", "Final"}));
    EXPECT_TRUE(t.Turnir.StandingsOps().NewIKEnabled());
    // Clearing the stored new ratings shows that CalculateNewIK writes them: the win moves each
    // player by 10, to 1510 and 1490.
    a->NewRating = b->NewRating = 0;
    t.Turnir.StandingsOps().CalculateNewIK();
    EXPECT_EQ(a->NewRating, 1510);
    EXPECT_EQ(b->NewRating, 1490);
    EXPECT_EQ(t.Turnir.Standings().RowText(0, 7), "1510");
}

TEST_F(Standings, AbsenceToggles)
{
    TBrik* a = T.Add("A");
    T.Add("B");
    T.Start();
    TPlayer* record = T.Record(a, 0);
    T.Turnir.StandingsOps().ToggleAbsent(*record);
    EXPECT_EQ(record->Status, 1);
    EXPECT_EQ(List().RowText(0, 11), "Отсутствует");
    T.Turnir.StandingsOps().ToggleAbsent(*record);
    EXPECT_EQ(record->Status, 0);
}

// The same inputs are checked under both locales, so a comma and a point are both read as the
// decimal sign. Text that is not finite, including the overflowing 1e999, gives InvalidPoints.
TEST(PointsEntry, CommaOrPointUnderEveryLocale)
{
    for (QLocale::Language language : {QLocale::Russian, QLocale::English}) {
        TLocaleGuard locale(language);
        EXPECT_EQ(PointsFromText("2,5"), 2.5);
        EXPECT_EQ(PointsFromText("2.5"), 2.5);
        EXPECT_EQ(PointsFromText(" 3 "), 3);
        EXPECT_EQ(PointsFromText("abc"), InvalidPoints);
        EXPECT_EQ(PointsFromText(""), InvalidPoints);
        for (const char* notFinite : {"nan", "inf", "-inf", "1e999"})
            EXPECT_EQ(PointsFromText(notFinite), InvalidPoints) << notFinite;
    }
}

// The start flag is set, yet the final standings put the winner B above A. Showing tab 0 brings
// back participant order for the start.
TEST_F(Standings, OneRoundTournamentSortsItsFinalStandings)
{
    TStandingsTournament t(1);
    TBrik* a = t.Add("A", 1500);
    TBrik* b = t.Add("B", 1500);
    t.Start();
    t.Game(1, a, b, TStandingsTournament::Loss04);
    t.Close(1);
    ASSERT_EQ(t.Turnir.CurrentTour(), 1);
    ASSERT_EQ(t.Turnir.Score().GetSortedOnFirstTour(), 1);
    EXPECT_EQ(t.Order(), QStringList({"2", "1"}));
    t.ShowTab(0);
    EXPECT_EQ(t.Order(), QStringList({"1", "2"}));
}

// The comparison reads each record's numbers once, as a key; it must decide as the walk over
// the priorities with SortedFunction does, for every list of codes and every kind of number.
TEST(PlayersCompare, KeysDecideAsTheWalkOverThePriorities)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct TValues
    {
        double Points, KB, Rating;
        int Number;
        const char* Name;
        int Tour;
    };
    // The values include NaN in KB, infinite points, minus zero against zero, equal names, and
    // records of rounds 0 and 1, so that every comparison branch gets both kinds of input.
    const std::vector<TValues> values{
        {2, 1, 1500, 1, "Б", 1},   {2, 1, 1500, 2, "А", 1},   {2, nan, 1500, 3, "Б", 1},
        {inf, 0, 1600, 4, "В", 1}, {inf, 0, 1400, 5, "В", 1}, {-0.0, 0.0, 0, 6, "Б", 0},
        {0, 5, 0, 7, "А", 0},
    };
    // Sized once and never resized, so the addresses handed to the records stay valid.
    std::vector<TBrik> briks(values.size());
    std::vector<std::unique_ptr<TPlayer>> records;
    for (std::size_t i = 0; i < values.size(); ++i) {
        briks[i].CatalogNumber = values[i].Number;
        briks[i].Rating = values[i].Rating;
        briks[i].FIO = QString::fromUtf8(values[i].Name);
        records.push_back(std::make_unique<TPlayer>(nullptr, int(i), &briks[i]));
        records.back()->FPoints = values[i].Points;
        records.back()->KB = values[i].KB;
        records.back()->Tour = values[i].Tour;
    }
    // The reference decision: the first code whose difference is a nonzero number decides, and a
    // positive difference puts a first. A zero or NaN difference moves on to the next code only
    // for codes 1 to 8, and any other code ends the walk in a tie.
    const auto walk = [](const std::vector<int>& codes, const TPlayer* a, const TPlayer* b) {
        for (int code : codes) {
            const double d = SortedFunction(code, a, b);
            if (d != 0 && d == d)
                return d > 0 ? -1 : 1;
            const bool passesOn = (code >= 1 && code <= 6) || code == 7 || code == 8;
            if (!passesOn)
                return 0;
        }
        return 0;
    };
    // The lists include an empty one, repeated codes, and codes 0 and 9, which end the walk.
    const std::vector<std::vector<int>> lists{
        {},        {1},          {1, 2, 6}, {2, 1, 2, 5}, {7, 8, 1, 9, 5},       {6, 9},
        {1, 0, 5}, {3, 4, 2, 6}, {9},       {5},          {1, 2, 3, 4, 6, 5, 9}, {1, 2, 3, 4, 5, 6, 2, 1, 9},
    };
    for (const std::vector<int>& codes : lists) {
        std::vector<std::unique_ptr<TSorted>> owned;
        std::vector<const TSorted*> priorities;
        for (int code : codes) {
            owned.push_back(std::make_unique<TSorted>(QString(), code, 0));
            priorities.push_back(owned.back().get());
        }
        for (const bool keepsOrder : {false, true}) {
            const TPlayersCompare compare(priorities, keepsOrder);
            for (const auto& a : records)
                for (const auto& b : records) {
                    // With the flag set, two records of round 0 must compare equal, whatever the
                    // codes are.
                    const bool bothKept = keepsOrder && a->Tour == 0 && b->Tour == 0;
                    // Every ordered pair is compared, including a record with itself. Each side
                    // passes its key and its record.
                    const int c = compare(compare.KeyOf(*a), a.get(), compare.KeyOf(*b), b.get());
                    EXPECT_EQ(c, bothKept ? 0 : walk(codes, a.get(), b.get()))
                        << "codes " << ::testing::PrintToString(codes) << " records " << a->PlayerNumber
                        << ", " << b->PlayerNumber;
                }
        }
    }
}
