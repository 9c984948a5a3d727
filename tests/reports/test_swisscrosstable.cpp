/*
 * Checks the cross table that ranks participants by place: its captions, the cells that join an
 * opponent's place, a side letter and the outcome, the trailing points and tie-break columns, and
 * its PDF and Word files. A fixture plays three fixed rounds so that every place is known in
 * advance. Other tests build their own events to cover byes and absences, every scoring system,
 * and the splitting of long tables into pages. CellPoints reads a cell back into points, so each
 * row's cells can be summed and checked against its points column.
 */
#include "model/numbertext.h"
#include "reports/reportcommands.h"
#include "reports/swisscrosstable.h"
#include "reportstournament.h"
#include "rounds/scoresystems.h"
#include "support/documenttools.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <tuple>

namespace {

// Six players, three rounds, every place its own: the first wins every game, the second draws
// once, and so on down.
class SwissCrossTableOfSix : public ::testing::Test
{
protected:
    // Players are added before Start, and each round's games are entered before that round is
    // closed; the round lambda keeps that order for every round.
    SwissCrossTableOfSix()
    {
        T.Turnir.TurnirName.Value = "Кубок шести";
        const QStringList names = {"Андреев А.",   "Борисов Б.",  "Васильев В.",
                                   "Григорьев Г.", "Дмитриев Д.", "Егоров Е."};
        // Ratings fall by 50 from 1600 and federations alternate from RUS, so row i expects rating
        // 1600 - 50*i and RUS on even i.
        for (int i = 0; i < names.size(); ++i)
            P.push_back(T.Add(names[i], 1600 - 50 * i, i % 2 == 0 ? "RUS" : "BLR"));
        T.Start();
        // Each tuple holds the indexes into P of the first and second player and the result code.
        const auto round = [&](int n, const std::vector<std::tuple<int, int, int>>& games) {
            for (const auto& [a, b, result] : games)
                T.Game(n, P[size_t(a)], P[size_t(b)], result);
            T.Close(n);
        };
        const int win = TStandingsTournament::Win40, draw = TStandingsTournament::Draw33;
        // Totals after round 3: player 0 has 3, player 1 2.5, player 2 2, player 3 1, player 4 0.5
        // and player 5 0, so every place equals the start number.
        round(1, {{0, 5, win}, {1, 4, draw}, {2, 3, win}});
        round(2, {{0, 4, win}, {1, 3, win}, {2, 5, win}});
        round(3, {{0, 2, win}, {1, 5, win}, {3, 4, win}});
    }

    TLocaleGuard Locale{QLocale::English};
    // The argument is the round count, as the three round captions below bear out.
    TStandingsTournament T{3};
    // Start order of the players, index i being start number i + 1.
    std::vector<TBrik*> P;
};

TEST_F(SwissCrossTableOfSix, RowsByPlaceWithOpponentsPlaceMoveAndResult)
{
    const TReportTable table = SwissCrossTable(T.Turnir);
    EXPECT_EQ(table.Captions, QStringList({"Место", "№", "Участник", "Рейтинг", "Фед.", "1", "2", "3", "Очки",
                                           "КБ", "ЗБ", "РС"}));
    // A cell is the opponent's place, then п for the side listed first in Game and в for the
    // second, then +, = or -; player 1 drew player 4, listed second, in round 1, which gives
    // "5п=".
    const std::vector<QStringList> cells = {
        {"1", "1", "Андреев А.", "1600", "RUS", "6п+", "5п+", "3п+"},
        {"2", "2", "Борисов Б.", "1550", "BLR", "5п=", "4п+", "6п+"},
        {"3", "3", "Васильев В.", "1500", "RUS", "4п+", "6п+", "1в-"},
        {"4", "4", "Григорьев Г.", "1450", "BLR", "3в-", "2в-", "5п+"},
        {"5", "5", "Дмитриев Д.", "1400", "RUS", "2в=", "1в-", "4в-"},
        {"6", "6", "Егоров Е.", "1350", "BLR", "1в-", "3в-", "2в-"},
    };
    ASSERT_EQ(table.Rows.size(), cells.size());
    for (size_t r = 0; r < cells.size(); ++r) {
        // The first eight columns are fixed texts; the last four are checked below against the
        // player's record after round 3.
        EXPECT_EQ(table.Rows[r].mid(0, 8), cells[r]) << r;
        // Row r can be matched to P[r] only because place and start number coincide here.
        const TPlayer* record = T.Record(P[r], 3);
        EXPECT_EQ(table.Rows[r].mid(8), QStringList({FloatText(record->Points()), FloatText(record->KB),
                                                     FloatText(record->ZB), FloatText(record->DS)}))
            << r;
    }
}

TEST_F(SwissCrossTableOfSix, AnEarlierRoundOrdersByItsStandingsAndStopsThere)
{
    // Limited to round 1, the table shows one round column, and the points column follows it at
    // index 6.
    const TReportTable table = SwissCrossTable(T.Turnir, 1);
    EXPECT_EQ(table.Captions.mid(5, 2), QStringList({"1", "Очки"}));
    ASSERT_EQ(table.Rows.size(), 6u);
    // After round 1 the two winners lead, those who drew follow, the losers close.
    for (size_t r = 0; r < 6; ++r) {
        // Ties after round 1 have no fixed order in this check, so each row is matched to its
        // player by name, not by index.
        const auto player =
            std::find_if(P.begin(), P.end(), [&](const TBrik* b) { return b->FIO == table.Rows[r][2]; });
        ASSERT_NE(player, P.end()) << r;
        EXPECT_EQ(table.Rows[r][6], FloatText(T.Record(*player, 1)->Points())) << r;
        if (r > 0) {
            EXPECT_GE(table.Rows[r - 1][6].toDouble(), table.Rows[r][6].toDouble()) << r;
        }
    }
    // Round 1 gives players 0 and 2 one point, 1 and 4 half a point, 3 and 5 none, so the first
    // and last rows hold 1 and 0 whatever order the ties take.
    EXPECT_EQ(table.Rows.front()[6], "1");
    EXPECT_EQ(table.Rows.back()[6], "0");
    EXPECT_EQ(SwissCrossTableTitle(1), "Турнирная таблица по местам после тура 1");
}

TEST_F(SwissCrossTableOfSix, PdfOnALandscapePage)
{
    QTemporaryDir dir;
    ASSERT_TRUE(SwissCrossTableReport(T.Turnir, {rmPDF, dir.path(), nullptr}));
    // The file name is the report title for the last round, followed by the extension.
    const QString path = QDir(dir.path()).filePath("Турнирная таблица по местам после тура 3.pdf");
    // A4 landscape: 842 × 595 points.
    EXPECT_TRUE(PdfInfo(path).contains(QRegularExpression("Page size:\\s+84[12](\\.\\d+)? x 595")))
        << qPrintable(PdfInfo(path));
    const QString text = PdfText(path);
    EXPECT_TRUE(text.contains("Кубок шести"));
    EXPECT_TRUE(text.contains("после тура 3"));
    // The pattern spans the whole row of third place, so it fails if a column moves or a cell goes
    // missing.
    EXPECT_TRUE(
        text.contains(QRegularExpression("3\\s+3\\s+Васильев В\\.\\s+1500\\s+RUS\\s+4п\\+\\s+6п\\+\\s+1в-")))
        << qPrintable(text);
    // Word mode writes a .docx into the same folder; its body XML is read as a package part.
    ASSERT_TRUE(SwissCrossTableReport(T.Turnir, {rmWord, dir.path(), nullptr}));
    const QString xml = QString::fromUtf8(PackagePart(
        QDir(dir.path()).filePath("Турнирная таблица по местам после тура 3.docx"), "word/document.xml"));
    EXPECT_TRUE(xml.contains("w:orient=\"landscape\""));
    EXPECT_TRUE(xml.contains(">4п+<"));
}

TEST(SwissCrossTable, MarksByesAndLeavesAbsencesBlank)
{
    TReportsTournament t;
    const TReportTable table = SwissCrossTable(t.Turnir);
    ASSERT_EQ(table.Rows.size(), 5u);
    const auto orlov = std::find_if(table.Rows.begin(), table.Rows.end(),
                                    [](const QStringList& row) { return row[2] == "Орлов Олег"; });
    ASSERT_NE(orlov, table.Rows.end());
    // Orlov keeps start number 5: round 1 is a bye shown as "+" alone, round 2 a loss as first
    // mover after the opponent's place, and round 3, where he is absent, stays empty.
    EXPECT_EQ((*orlov)[1], "5");
    EXPECT_EQ((*orlov)[5], "+");
    EXPECT_TRUE((*orlov)[6].endsWith("п-")) << qPrintable((*orlov)[6]);
    EXPECT_EQ((*orlov)[7], "");
}

// A cell's points: those written after the outcome, or 1, ½ and 0 for "+", "=" and "-".
double CellPoints(const QString& cell)
{
    // An optional opponent place and side letter, one outcome sign, and optional points written
    // with a dot or a comma.
    const QRegularExpressionMatch m =
        QRegularExpression("^(?:\\d+[пв])?([-+=])(\\d+(?:[.,]\\d+)?)?$").match(cell);
    // An empty cell, or a place and side with no outcome, is a meeting without a result and counts
    // 0; any other text gives -1000 so that the caller's non-negative check fails on it.
    if (!m.hasMatch())
        return cell.isEmpty() || QRegularExpression("^\\d+[пв]$").match(cell).hasMatch() ? 0 : -1000;
    if (!m.captured(2).isEmpty())
        return TextToFloat(m.captured(2));
    // With no points written, the sign decides: "3в=" gives 0.5, while "3в=1" would give 1 through
    // the branch above.
    return m.captured(1) == "+" ? 1 : m.captured(1) == "=" ? 0.5 : 0;
}

TEST(SwissCrossTable, CellsAddUpToThePointsUnderEverySystem)
{
    // PointsShown says whether this system's cells write points after the outcome and whether the
    // legend mentions points.
    struct TCase
    {
        QString System;
        bool PointsShown;
    } cases[] = {{"Стандарт", false}, {"Без ничьих", true}, {"3-2-1-0", true},
                 {"Парная", false},   {"Футбольная", true}, {"Московская", true}};
    for (const TCase& c : cases) {
        TStandingsTournament t(4);
        TScoreSystems& score = t.Turnir.Score();
        // The system is chosen by its position in SystemNames, the same index a click on the list
        // would pass.
        score.cbScoreClick(int(score.SystemNames().indexOf(c.System)));
        const int results = int(score.Current().size());
        // With more than two entries, the cycle below goes through at least three entries of the
        // result list.
        ASSERT_GT(results, 2) << qPrintable(c.System);
        std::vector<TBrik*> p;
        for (int i = 0; i < 7; ++i)
            p.push_back(t.Add(QString("Игрок %1").arg(i + 1), 1500 + 10 * i));
        t.Start();
        // A round robin of seven with a bye a round (the eighth seat), every result of the list in
        // turn, one game left without a result.
        int next = 0;
        // Circle pairing: seat 0 stays, seats 1 to 7 rotate by the round, and seat k meets seat
        // 7-k; value 7 is no player and marks the bye. In round 1 the seats are 0,2,3,4,5,6,7,1,
        // giving 0-1, a bye for 2, 3-6 and 4-5.
        for (int round = 1; round <= 4; ++round) {
            std::vector<int> seats{0};
            for (int k = 0; k < 7; ++k)
                seats.push_back(1 + (k + round) % 7);
            // Results go through the system's list in turn across all games; only round 4's second
            // board gets -1, no result.
            for (int k = 0; k < 4; ++k) {
                const int a = seats[size_t(k)], b = seats[size_t(7 - k)];
                if (a == 7 || b == 7)
                    t.Bye(round, p[size_t(a == 7 ? b : a)]);
                else
                    t.Game(round, p[size_t(a)], p[size_t(b)], round == 4 && k == 1 ? -1 : next++ % results);
            }
            t.Close(round);
        }
        const TReportTable table = SwissCrossTable(t.Turnir);
        // Columns 5 to 8 are rounds 1 to 4, so the points column is index 9.
        ASSERT_EQ(table.Captions.mid(5, 4), QStringList({"1", "2", "3", "4"})) << qPrintable(c.System);
        bool shown = false;
        for (const QStringList& row : table.Rows) {
            double sum = 0;
            for (const QString& cell : row.mid(5, 4)) {
                const double points = CellPoints(cell);
                ASSERT_GE(points, 0) << qPrintable(c.System + ": " + cell);
                sum += points;
                // A sign followed by a digit means the cell writes its own points.
                shown = shown || QRegularExpression("[-+=]\\d").match(cell).hasMatch();
            }
            // The sum goes through FloatText so its format matches the points column text exactly.
            EXPECT_EQ(FloatText(sum), row[9]) << qPrintable(c.System + ": " + row.join(' '));
        }
        EXPECT_EQ(shown, c.PointsShown) << qPrintable(c.System);
        EXPECT_EQ(SwissCrossTableLegend(t.Turnir).contains("очки"), c.PointsShown) << qPrintable(c.System);
    }
}

TEST(SwissCrossTable, FortyRowsAPageUnderTheRepeatedHeading)
{
    TStandingsTournament big(1);
    big.Turnir.TurnirName.Value = "Большой турнир";
    std::vector<TBrik*> players;
    for (int i = 0; i < 100; ++i)
        players.push_back(big.Add(QString("Участник %1").arg(i + 1), 2000 - i));
    big.Start();
    // Fifty games in one round, the lower index always winning.
    for (int i = 0; i < 100; i += 2)
        big.Game(1, players[size_t(i)], players[size_t(i) + 1], TStandingsTournament::Win40);
    big.Close(1);
    QTemporaryDir dir;
    ASSERT_TRUE(SwissCrossTableReport(big.Turnir, {rmPDF, dir.path(), nullptr}));
    const QString path = QDir(dir.path()).filePath("Турнирная таблица по местам после тура 1.pdf");
    // The title block takes part of the first page; then 40 rows a page.
    EXPECT_EQ(PdfPages(path), 3);
    // Page 2 must repeat the heading and hold exactly 40 names; the pattern needs a digit after
    // one space, so the caption "Участник" is not counted.
    const QString second = PdfPageText(path, 2);
    EXPECT_TRUE(second.contains(QRegularExpression("Место\\s+№\\s+Участник\\s+Рейтинг")))
        << qPrintable(second);
    EXPECT_TRUE(second.contains("Стр. 2 из 3"));
    EXPECT_EQ(second.count(QRegularExpression("Участник \\d+")), 40);
}

} // namespace
