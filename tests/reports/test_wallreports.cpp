/*
 * Checks the wall reports: each round's pairings and the alphabetical list of where each
 * participant plays, both as tables and as PDF and Word files. Tables are compared cell by cell.
 * Files are read back through the document tools, as PDF text, page text or page count, or as the
 * XML of the .docx body, to check row order, repeated headings, paging and that each pair stays on
 * one Word row. The fixture's temporary folder receives every file through Target, and Path finds
 * them there. SelectTab chooses the round a report command writes, as the file names show.
 */
#include "reports/reportcommands.h"
#include "reports/wallreports.h"
#include "reportstournament.h"
#include "support/documenttools.h"
#include "support/locale.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class WallReports : public ::testing::Test
{
protected:
    QString Path(const QString& name) const { return QDir(Dir.path()).filePath(name); }
    // The output target: mode, the fixture's folder and a null third member.
    TReportTarget Target(TReportMode mode) { return {mode, Dir.path(), nullptr}; }

    TLocaleGuard Locale{QLocale::Russian};
    QTemporaryDir Dir;
    TReportsTournament T;
};

TEST_F(WallReports, PairingsCarryTheBoardsCodesInALastColumn)
{
    const TReportTable table = PairingsTable(
        T.Turnir, 1, [](const TPair& pair) { return pair.Second ? "C" + pair.Number1() : QString(); });
    EXPECT_EQ(table.Captions.last(), "Код");
    ASSERT_EQ(table.Rows.size(), 3u);
    // Every row is as wide as the captions, the code column included.
    for (const QStringList& row : table.Rows)
        ASSERT_EQ(row.size(), table.Captions.size());
    EXPECT_EQ(table.Rows[0].last(), "C" + T.Turnir.Pairs().ItemAs<TPair>(0)->Number1());
    EXPECT_EQ(table.Rows[2].last(), "") << "the bye";
    // Without a callback no code column is added.
    EXPECT_FALSE(PairingsTable(T.Turnir, 1).Captions.contains("Код"));
}

TEST_F(WallReports, PairingsByTableThenAbsencesThenTheBye)
{
    struct TCase
    {
        int Round;
        // table, the first mover's number, name and points, the second's number, name and points
        std::vector<QStringList> Rows;
    } cases[] = {
        {1,
         {{"1", "1", "Иванов Иван", "0", "2", "Петрова Анна", "0"},
          {"2", "3", "Сидоров Пётр", "0", "4", "Кузнецова Ольга", "0"},
          {"", "5", "Орлов Олег", "0", "", "свободен", ""}}},
        {2,
         {{"1", "5", "Орлов Олег", "0", "1", "Иванов Иван", "0"},
          {"2", "2", "Петрова Анна", "0", "3", "Сидоров Пётр", "0"},
          {"", "4", "Кузнецова Ольга", "0", "", "свободен", ""}}},
        {3,
         {{"1", "1", "Иванов Иван", "0", "3", "Сидоров Пётр", "0"},
          {"2", "4", "Кузнецова Ольга", "0", "2", "Петрова Анна", "0"},
          {"", "5", "Орлов Олег", "0", "", "Отсутствует", ""}}},
    };
    for (const TCase& c : cases) {
        const TReportTable table = PairingsTable(T.Turnir, c.Round);
        EXPECT_EQ(table.Captions, QStringList({"Стол", "№", "Первым ходит", "Очки", "Результат", "№",
                                               "Вторым ходит", "Очки"}));
        ASSERT_EQ(table.Rows.size(), c.Rows.size()) << c.Round;
        for (size_t r = 0; r < c.Rows.size(); ++r)
            EXPECT_EQ(table.Rows[r].mid(0, 4) + table.Rows[r].mid(5), c.Rows[r]) << c.Round;
    }
    // The result as the pairings view shows it; none for an absent player.
    const TPair* first = T.Turnir.Pairs().ItemAs<TPair>(0);
    // The result cell repeats the pairings view's score text for that pair.
    EXPECT_EQ(PairingsTable(T.Turnir, 1).Rows[0][4], T.Turnir.Pairs().ScoreText(first));
    EXPECT_FALSE(PairingsTable(T.Turnir, 1).Rows[0][4].isEmpty());
    // Round 3's third row is Orlov's absence, which has no result.
    EXPECT_EQ(PairingsTable(T.Turnir, 3).Rows[2][4], "");

    // Tab 0 selects round 1, whose file is read below.
    T.Turnir.SelectTab(0);
    ASSERT_TRUE(PairingsReport(T.Turnir, Target(rmPDF)));
    const QString text = PdfText(Path("Пары тура 1.pdf"));
    // The first board's row starts a line: table, then number, name and points of each side, with
    // the result between them.
    EXPECT_TRUE(
        text.contains(QRegularExpression("\\n\\s*1\\s+1\\s+Иванов Иван\\s+0\\s+.+2\\s+Петрова Анна\\s+0")))
        << qPrintable(text);
    EXPECT_TRUE(text.contains(QRegularExpression("Орлов Олег.*свободен")));
    // The bye row comes after the boards.
    EXPECT_LT(text.indexOf("Сидоров Пётр"), text.indexOf("Орлов Олег"));
    EXPECT_TRUE(text.contains("Кубок Ладоги"));
    ASSERT_TRUE(PairingsReport(T.Turnir, Target(rmWord)));
    EXPECT_TRUE(
        QString::fromUtf8(PackagePart(Path("Пары тура 1.docx"), "word/document.xml")).contains("свободен"));
}

TEST_F(WallReports, PairingsFollowTheTablesAndTheByeComesLastWithoutOne)
{
    // The bye is made first and the boards sit at the tables in reverse, as an even round seats them.
    TStandingsTournament event(1);
    TBrik* a = event.Add("Андреев Антон", 1600);
    TBrik* b = event.Add("Борисов Борис", 1500);
    TBrik* c = event.Add("Васильев Виктор", 1400);
    TBrik* d = event.Add("Григорьев Глеб", 1300);
    TBrik* e = event.Add("Дмитриев Денис", 1200);
    event.Start();
    // The bye is entered before the games, and the tables are set in reverse of the order of
    // entry.
    event.Bye(1, e);
    event.Game(1, a, b, -1)->TableNum = 2;
    event.Game(1, c, d, -1)->TableNum = 1;
    // Rows follow the table numbers, not the order of entry, and the bye comes last with no table.
    const TReportTable table = PairingsTable(event.Turnir, 1);
    EXPECT_EQ(table.Captions.count("Стол"), 1);
    EXPECT_FALSE(table.Captions.contains("Доска"));
    std::vector<QStringList> shown;
    for (const QStringList& row : table.Rows)
        shown.push_back({row[0], row[2], row[6]});
    const std::vector<QStringList> expected = {{"1", "Васильев Виктор", "Григорьев Глеб"},
                                               {"2", "Андреев Антон", "Борисов Борис"},
                                               {"", "Дмитриев Денис", "свободен"}};
    EXPECT_EQ(shown, expected);

    event.Turnir.SelectTab(0);
    ASSERT_TRUE(PairingsReport(event.Turnir, Target(rmPDF)));
    const QString text = PdfText(Path("Пары тура 1.pdf"));
    EXPECT_FALSE(text.contains("Доска"));
    // In the PDF the bye's row carries start number 5 and "свободен" on the same line.
    EXPECT_TRUE(text.contains(QRegularExpression("\\n\\s*5\\s+Дмитриев Денис[^\\n]*свободен")))
        << qPrintable(text);
    EXPECT_LT(text.indexOf("Васильев Виктор"), text.indexOf("Андреев Антон"));
}

// The rows of the first table of a .docx file: the texts of their cells, and how many tables
// the document holds.
std::vector<QStringList> WordRows(const QString& path, int* tables)
{
    const QString xml = QString::fromUtf8(PackagePart(path, "word/document.xml"));
    *tables = int(xml.count("<w:tbl>"));
    std::vector<QStringList> rows;
    const QRegularExpression text("<w:t(?: [^>]*)?>([^<]*)</w:t>");
    // The text before the first row tag is dropped; rows are gathered from the whole body, which
    // the single-table check confines to one table.
    for (const QString& row : xml.split("<w:tr>").mid(1)) {
        QStringList cells;
        for (const QString& cell : row.split("<w:tc>").mid(1)) {
            QString joined;
            // A cell's text may be split over several runs, so all its w:t texts are joined.
            for (const auto& m : text.globalMatch(cell))
                joined += m.captured(1);
            cells.append(joined);
        }
        rows.push_back(cells);
    }
    return rows;
}

TEST_F(WallReports, WordPairingsKeepEachPairOnOneRowWhateverTheNames)
{
    // Names whose longest words alone take more than half the page.
    TStandingsTournament event(2);
    const QString oConnor = "О'Коннор-Фитцджеральд-Макмагон-Кэвана Шеймус-Патрик";
    const QString anna = "Константинопольская-Переславская-Залесская Анна-Мария";
    TBrik* a = event.Add(oConnor, 1600);
    TBrik* b = event.Add(anna, 1500);
    TBrik* c = event.Add("Васильев Виктор", 1400);
    TBrik* d = event.Add("Григорьев Глеб", 1300);
    event.Start();
    event.Game(1, a, c, TStandingsTournament::Win40)->TableNum = 1;
    event.Game(1, b, d, TStandingsTournament::Draw33)->TableNum = 2;
    event.Close(1);
    TPair* top = event.Game(2, a, b, -1);
    top->TableNum = 1;
    // Points are set by hand to differ, 1 against 0.5, so a swap of the two points columns would
    // show.
    top->Points1 = 1;
    top->Points2 = 0.5;
    event.Game(2, c, d, -1)->TableNum = 2;
    // Tab 1 selects round 2.
    event.Turnir.SelectTab(1);
    const TReportTable table = PairingsTable(event.Turnir, 2);
    ASSERT_EQ(table.Rows.size(), 2u);

    ASSERT_TRUE(PairingsReport(event.Turnir, Target(rmWord)));
    int tables = 0;
    const std::vector<QStringList> rows = WordRows(Path("Пары тура 2.docx"), &tables);
    EXPECT_EQ(tables, 1);
    ASSERT_EQ(rows.size(), 3u);
    // A header row, then one row per pair, each equal to the table built directly; a pair wrapped
    // onto a second row would add a row or break this match.
    EXPECT_EQ(rows[0], table.Captions);
    // Each player's points stand beside his own name.
    EXPECT_EQ(rows[1], table.Rows[0]);
    EXPECT_EQ(rows[2], table.Rows[1]);
    EXPECT_NE(table.Rows[0][3], table.Rows[0][7]);
}

TEST_F(WallReports, WherePlaysListsEveryoneAlphabeticallyWithTableMoveAndOpponent)
{
    // number, name, table, move, the opponent's number
    const std::vector<QStringList> expected = {{"1", "Иванов Иван", "1", "2", "5"},
                                               {"4", "Кузнецова Ольга", "", "", "своб."},
                                               {"5", "Орлов Олег", "1", "1", "1"},
                                               {"2", "Петрова Анна", "2", "1", "3"},
                                               {"3", "Сидоров Пётр", "2", "2", "2"}};
    // Sorted by name, so Kuznetsova, who has the bye, comes second; move 1 marks the first mover,
    // as Orlov against Ivanov at table 1 shows.
    const TReportTable table = WherePlaysTable(T.Turnir, 2);
    EXPECT_EQ(table.Captions, QStringList({"№", "Участник", "Стол", "Ход", "Соп."}));
    EXPECT_EQ(table.Rows, expected);
    // Orlov, absent in round 3, reads "отс." with no table or move.
    EXPECT_EQ(WherePlaysTable(T.Turnir, 3).Rows[2], QStringList({"5", "Орлов Олег", "", "", "отс."}));
    T.Turnir.SelectTab(1);
    ASSERT_TRUE(WherePlaysReport(T.Turnir, Target(rmPDF)));
    const QString text = PdfText(Path("Где играет, тур 2.pdf"));
    EXPECT_TRUE(text.contains(QRegularExpression("4\\s+Кузнецова Ольга\\s+своб\\."))) << qPrintable(text);
    // The legend for the move column is printed in the PDF.
    EXPECT_TRUE(text.contains(MoveLegend()));
}

TEST_F(WallReports, NamesakesAreToldApartByTheirStartNumbers)
{
    TStandingsTournament event(1);
    TBrik* a = event.Add("Михайлов Р.О.");
    TBrik* b = event.Add("Андреев А.А.");
    TBrik* c = event.Add("Михайлов Р.О.");
    TBrik* d = event.Add("Борисов Б.Б.");
    event.Start();
    // Number 3 plays first at table 1 and number 2 second; the namesakes follow Andreev and
    // Borisov in start-number order, 1 before 3.
    event.Game(1, c, b, -1)->TableNum = 1;
    event.Game(1, d, a, -1)->TableNum = 2;
    const std::vector<QStringList> expected = {{"2", "Андреев А.А.", "1", "2", "3"},
                                               {"4", "Борисов Б.Б.", "2", "1", "1"},
                                               {"1", "Михайлов Р.О.", "2", "2", "4"},
                                               {"3", "Михайлов Р.О.", "1", "1", "2"}};
    EXPECT_EQ(WherePlaysTable(event.Turnir, 1).Rows, expected);
}

TEST_F(WallReports, FiveHundredPlayersWherePlaysOnFourPagesEachOnce)
{
    TStandingsTournament big(1);
    std::vector<TBrik*> players;
    // Names are padded to three digits so all have one length, and counting one never also catches
    // another, as "Игрок 1" would inside "Игрок 10".
    for (int i = 0; i < 500; ++i)
        players.push_back(big.Add(QString("Игрок %1").arg(i + 1, 3, 10, QChar('0')), 2000 - i));
    big.Start();
    for (int i = 0; i < 500; i += 2)
        big.Game(1, players[size_t(i)], players[size_t(i) + 1], -1)->TableNum = i / 2 + 1;
    big.Turnir.SelectTab(0);
    for (const TReportMode mode : {rmPDF, rmWord})
        ASSERT_TRUE(WherePlaysReport(big.Turnir, Target(mode)));
    const QString path = Path("Где играет, тур 1.pdf");
    const int pages = PdfPages(path);
    EXPECT_LE(pages, 4);
    const QString text = PdfText(path);
    for (int i = 1; i <= 500; ++i)
        ASSERT_EQ(text.count(QString("Игрок %1").arg(i, 3, 10, QChar('0'))), 1) << i;
    // Down the first column, then the next: the first page's second column goes on from the first.
    const QString first = PdfPageText(path, 1);
    // The \D after 2 keeps the opponent from being read as 20 or more.
    EXPECT_TRUE(first.contains(QRegularExpression("Игрок 001\\s+1\\s+1\\s+2\\D")))
        << qPrintable(first.left(600));
    EXPECT_TRUE(PdfPageText(path, 2).contains("(продолжение)"));
    // Page 2 has the heading four times, once above each column it is laid out in.
    EXPECT_EQ(PdfPageText(path, 2).count(QRegularExpression("Участник\\s+Стол\\s+Ход")), 4);
}

TEST_F(WallReports, HundredPairsAtTwelvePointsRepeatTheHeadingOnEveryPage)
{
    TStandingsTournament big(1);
    std::vector<TBrik*> players;
    for (int i = 0; i < 200; ++i)
        players.push_back(big.Add(QString("Участник %1").arg(i + 1), 2000 - i));
    big.Start();
    for (int i = 0; i < 200; i += 2)
        big.Game(1, players[size_t(i)], players[size_t(i) + 1], -1)->TableNum = i / 2 + 1;
    big.Turnir.SelectTab(0);
    ASSERT_TRUE(PairingsReport(big.Turnir, Target(rmPDF)));
    const QString path = Path("Пары тура 1.pdf");
    // About 50 boards a page at 12 points.
    const int pages = PdfPages(path);
    EXPECT_EQ(pages, 3);
    for (int page = 2; page <= pages; ++page)
        EXPECT_TRUE(PdfPageText(path, page).contains(QRegularExpression("Стол\\s+№\\s+Первым ходит")))
            << page;
    const QString last = PdfPageText(path, pages);
    // Table 100 holds the first mover number 199, so the last board is on the last page.
    EXPECT_TRUE(last.contains(QRegularExpression("\\n\\s*100\\s+199\\s+Участник 199\\s")))
        << qPrintable(last.right(400));
    // The footer gives the last page as the page number and the total.
    EXPECT_TRUE(last.contains(QString("Стр. %1 из %1").arg(pages)));
}

} // namespace
