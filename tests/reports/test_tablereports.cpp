/*
 * Checks the table-use, results-by-round and cross tables built from a shared five-player
 * tournament: captions, column widths and cell texts. Further tests cover namesakes, an unplayed
 * pair, a repeated meeting, games at tables outside the table count, and the re-sorting of the
 * player list by number that building a table performs. The Russian locale guard is held for each
 * test, so half points read with a decimal comma. The last test shows a built table through
 * ReportList.
 */
#include "reports/tablereports.h"
#include "reportstournament.h"
#include "support/locale.h"

#include <gtest/gtest.h>

namespace {

using TRows = std::vector<QStringList>;

class TableReports : public ::testing::Test
{
protected:
    // Declared before T, so the locale is in force while the tournament is built and until it is
    // destroyed.
    TLocaleGuard Locale{QLocale::Russian};
    TReportsTournament T;
};

TEST_F(TableReports, TableUseCountsTheGamesOfEveryParticipantAtEveryTable)
{
    const TReportTable table = TableUseTable(T.Turnir);
    // Columns after the name are tables 1 to 3: each cell counts that player's games at the table,
    // "-" meaning none; Ivanov, for one, played all three rounds at table 1.
    EXPECT_EQ(table.Captions, QStringList({"Номер", "ФИО ", "1", "2", "3"}));
    EXPECT_EQ(table.Widths, std::vector<int>({30, 200, 40, 40, 40}));
    EXPECT_EQ(table.Rows, TRows({{"1", "Иванов Иван", "3", "-", "-"},
                                 {"2", "Петрова Анна", "1", "2", "-"},
                                 {"3", "Сидоров Пётр", "1", "2", "-"},
                                 {"4", "Кузнецова Ольга", "-", "2", "-"},
                                 {"5", "Орлов Олег", "1", "-", "-"}}));
}

TEST_F(TableReports, TableUseSkipsTablesOutsideTheTableCount)
{
    // Games at table 4, beyond the three counted, and at table 0 leave Ivanov's counts as they
    // were.
    T.AtTable(T.Game(3, T.Ivanov, T.Orlov, TStandingsTournament::Win40), 4);
    T.AtTable(T.Game(3, T.Petrova, T.Orlov, TStandingsTournament::Win40), 0);
    EXPECT_EQ(TableUseTable(T.Turnir).Rows[0], QStringList({"1", "Иванов Иван", "3", "-", "-"}));
}

TEST_F(TableReports, NamesakesKeepRowsOfTheirOwn)
{
    // A namesake added after the fixture's rounds, who plays only in round 3, at table 3.
    TBrik* second = T.Add("Иванов Иван");
    T.AtTable(T.Game(3, second, T.Petrova, TStandingsTournament::Win40), 3);
    const TReportTable use = TableUseTable(T.Turnir);
    ASSERT_EQ(use.Rows.size(), 6u);
    EXPECT_EQ(use.Rows[0], QStringList({"1", "Иванов Иван", "3", "-", "-"}));
    EXPECT_EQ(use.Rows[5], QStringList({"6", "Иванов Иван", "-", "-", "1"}));
    const TReportTable results = TourResultsTable(T.Turnir);
    ASSERT_EQ(results.Rows.size(), 6u);
    EXPECT_EQ(results.Rows[0], QStringList({"Иванов Иван", "+", "+", "0"}));
    // Rounds before the namesake played stay " ", and round 3 shows his win.
    EXPECT_EQ(results.Rows[5], QStringList({"Иванов Иван", " ", " ", "+"}));
}

TEST_F(TableReports, ResultsByRoundMarkWinsDrawsAndLosses)
{
    // Cells read "+" for a win, "-" for a loss, "0" for a draw and " " where the player has no
    // game.
    const TReportTable table = TourResultsTable(T.Turnir);
    EXPECT_EQ(table.Captions, QStringList({"ФИО ", "Тур 1", "Тур 2", "Тур 3"}));
    EXPECT_EQ(table.Widths, std::vector<int>({170, 60, 60, 60}));
    // Rows in the order players first meet in the pairs; a bye is a win, an absent
    // player's round stays blank.
    EXPECT_EQ(table.Rows, TRows({{"Иванов Иван", "+", "+", "0"},
                                 {"Петрова Анна", "-", "+", "+"},
                                 {"Сидоров Пётр", "0", "-", "0"},
                                 {"Кузнецова Ольга", "0", "+", "-"},
                                 {"Орлов Олег", "+", "-", " "}}));
}

TEST_F(TableReports, ResultsByRoundKeepARoundNotYetPlayedBlank)
{
    TStandingsTournament t(4);
    TBrik* a = t.Add("Антонов Антон");
    TBrik* b = t.Add("Борисов Борис");
    t.Start();
    t.Game(1, a, b, TStandingsTournament::Loss24);
    // Paired, no result yet: both hold 0 points, read as a draw.
    t.Game(2, b, a, -1);
    // Rounds 3 and 4 have no pairs yet and stay " " for both players.
    EXPECT_EQ(TourResultsTable(t.Turnir).Rows,
              TRows({{"Антонов Антон", "-", "0", " ", " "}, {"Борисов Борис", "+", "0", " ", " "}}));
}

TEST_F(TableReports, CrossTableHoldsThePointsOfEveryMeeting)
{
    const TReportTable table = CrossTable(T.Turnir);
    EXPECT_EQ(table.Captions, QStringList({"Номер", "Игрок А/Игрок B", "1", "2", "3", "4", "5"}));
    // Indexes 6 and 14 are the letters after "Игрок " in each half; the caption mixes a Cyrillic А
    // with a Latin B, and the test pins both.
    EXPECT_EQ(table.Captions[1].at(6), QChar(0x0410)) << "a Cyrillic А";
    EXPECT_EQ(table.Captions[1].at(14), QChar('B')) << "a Latin B";
    EXPECT_EQ(table.Widths, std::vector<int>({30, 170, 35, 35, 35, 35, 35}));
    // Each cell holds the row player's points against the column's number: "x" on the diagonal, "
    // " where they never met; Ivanov–Orlov reads 1 in Ivanov's row and 0 in Orlov's.
    EXPECT_EQ(table.Rows, TRows({{"1", "Иванов Иван", "x", "1", "0,5", " ", "1"},
                                 {"2", "Петрова Анна", "0", "x", "1", "1", " "},
                                 {"3", "Сидоров Пётр", "0,5", "0", "x", "0,5", " "},
                                 {"4", "Кузнецова Ольга", " ", "0", "0,5", "x", " "},
                                 {"5", "Орлов Олег", "0", " ", " ", " ", "x"}}));
}

TEST_F(TableReports, CrossTableTakesTheLaterOfTwoMeetingsAndHalfPoints)
{
    // A second meeting in round 3, its scores set by hand to 1.5 and 0, replaces both cells that
    // the round-1 game filled.
    TPair* again = T.Game(3, T.Petrova, T.Ivanov, TStandingsTournament::Win40);
    again->Score1 = 1.5;
    again->Score2 = 0;
    const TReportTable table = CrossTable(T.Turnir);
    EXPECT_EQ(table.Rows[1][2], "1,5");
    EXPECT_EQ(table.Rows[0][3], "0");
}

TEST_F(TableReports, BuiltTablesSortTheParticipantsByNumberAndLeaveThemSo)
{
    TListView& players = T.Turnir.Players();
    players.FSortKey = 3; // by name
    players.Sort();
    ASSERT_EQ(players.RowAs<TBrik>(0), T.Ivanov);
    // Building a table re-sorts by number: row 0 is number 1, the key becomes 1 and Petrova
    // returns to second place.
    EXPECT_EQ(CrossTable(T.Turnir).Rows[0][0], "1");
    EXPECT_EQ(players.FSortKey, 1);
    EXPECT_EQ(players.RowAs<TBrik>(1), T.Petrova);
    // Descending stays descending.
    players.FSortDirection = -1;
    // With the direction descending, the rows start from number 5, and the player list also keeps
    // Orlov first.
    EXPECT_EQ(TableUseTable(T.Turnir).Rows[0][1], "Орлов Олег");
    EXPECT_EQ(players.RowAs<TBrik>(0), T.Orlov);
}

TEST_F(TableReports, AReportListShowsTheTableAsBuilt)
{
    const auto list = ReportList(CrossTable(T.Turnir));
    ASSERT_EQ(list->RowCount(), 5);
    EXPECT_EQ(list->ColumnCount(), 7);
    EXPECT_EQ(list->RowText(0, 0), "1");
    EXPECT_EQ(list->RowText(0, 1), "Иванов Иван");
    EXPECT_EQ(list->RowText(4, 6), "x");
    EXPECT_EQ(list->ColumnWidth(1), 170);
    EXPECT_EQ(list->ColumnCaption(1), "Игрок А/Игрок B");
}

} // namespace
