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
    for (const QStringList& row : table.Rows)
        ASSERT_EQ(row.size(), table.Captions.size());
    EXPECT_EQ(table.Rows[0].last(), "C" + T.Turnir.Pairs().ItemAs<TPair>(0)->Number1());
    EXPECT_EQ(table.Rows[2].last(), "") << "the bye";
    EXPECT_FALSE(PairingsTable(T.Turnir, 1).Captions.contains("Код"));
}

TEST_F(WallReports, PairingsByTableThenByesAndAbsences)
{
    struct TCase
    {
        int Round;
        std::vector<QStringList> Rows; // table, first player, second player
    } cases[] = {
        {1,
         {{"1", "Иванов Иван", "Петрова Анна"},
          {"2", "Сидоров Пётр", "Кузнецова Ольга"},
          {"", "Орлов Олег", "Без пары"}}},
        {3,
         {{"1", "Иванов Иван", "Сидоров Пётр"},
          {"2", "Кузнецова Ольга", "Петрова Анна"},
          {"", "Орлов Олег", "Отсутствует"}}},
    };
    for (const TCase& c : cases) {
        const TReportTable table = PairingsTable(T.Turnir, c.Round);
        EXPECT_EQ(table.Captions, QStringList({"Стол", "Участник", "Очки", "Результат", "Участник", "Очки"}));
        ASSERT_EQ(table.Rows.size(), c.Rows.size()) << c.Round;
        for (size_t r = 0; r < c.Rows.size(); ++r)
            EXPECT_EQ(QStringList({table.Rows[r][0], table.Rows[r][1], table.Rows[r][4]}), c.Rows[r])
                << c.Round;
    }
    // The result as the pairings view shows it; none for an absent player.
    const TPair* first = T.Turnir.Pairs().ItemAs<TPair>(0);
    EXPECT_EQ(PairingsTable(T.Turnir, 1).Rows[0][3], T.Turnir.Pairs().ScoreText(first));
    EXPECT_FALSE(PairingsTable(T.Turnir, 1).Rows[0][3].isEmpty());
    EXPECT_EQ(PairingsTable(T.Turnir, 3).Rows[2][3], "");

    T.Turnir.SelectTab(0);
    ASSERT_TRUE(PairingsReport(T.Turnir, Target(rmPDF)));
    const QString text = PdfText(Path("Пары тура 1.pdf"));
    EXPECT_TRUE(text.contains(QRegularExpression("\\n\\s*1\\s+Иванов Иван\\s+0\\s+.+Петрова Анна\\s+0")))
        << qPrintable(text);
    EXPECT_TRUE(text.contains(QRegularExpression("Орлов Олег.*Без пары")));
    EXPECT_LT(text.indexOf("Сидоров Пётр"), text.indexOf("Орлов Олег"));
    EXPECT_TRUE(text.contains("Кубок Ладоги"));
    ASSERT_TRUE(PairingsReport(T.Turnir, Target(rmWord)));
    EXPECT_TRUE(
        QString::fromUtf8(PackagePart(Path("Пары тура 1.docx"), "word/document.xml")).contains("Без пары"));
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
    event.Bye(1, e);
    event.Game(1, a, b, -1)->TableNum = 2;
    event.Game(1, c, d, -1)->TableNum = 1;
    const TReportTable table = PairingsTable(event.Turnir, 1);
    EXPECT_EQ(table.Captions.count("Стол"), 1);
    EXPECT_FALSE(table.Captions.contains("Доска"));
    std::vector<QStringList> shown;
    for (const QStringList& row : table.Rows)
        shown.push_back({row[0], row[1], row[4]});
    const std::vector<QStringList> expected = {{"1", "Васильев Виктор", "Григорьев Глеб"},
                                               {"2", "Андреев Антон", "Борисов Борис"},
                                               {"", "Дмитриев Денис", "Без пары"}};
    EXPECT_EQ(shown, expected);

    event.Turnir.SelectTab(0);
    ASSERT_TRUE(PairingsReport(event.Turnir, Target(rmPDF)));
    const QString text = PdfText(Path("Пары тура 1.pdf"));
    EXPECT_FALSE(text.contains("Доска"));
    EXPECT_TRUE(text.contains(QRegularExpression("\\n\\s*Дмитриев Денис[^\\n]*Без пары")))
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
    for (const QString& row : xml.split("<w:tr>").mid(1)) {
        QStringList cells;
        for (const QString& cell : row.split("<w:tc>").mid(1)) {
            QString joined;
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
    top->Points1 = 1;
    top->Points2 = 0.5;
    event.Game(2, c, d, -1)->TableNum = 2;
    event.Turnir.SelectTab(1);
    const TReportTable table = PairingsTable(event.Turnir, 2);
    ASSERT_EQ(table.Rows.size(), 2u);

    ASSERT_TRUE(PairingsReport(event.Turnir, Target(rmWord)));
    int tables = 0;
    const std::vector<QStringList> rows = WordRows(Path("Пары тура 2.docx"), &tables);
    EXPECT_EQ(tables, 1);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], table.Captions);
    // Each player's points stand beside his own name.
    EXPECT_EQ(rows[1], table.Rows[0]);
    EXPECT_EQ(rows[2], table.Rows[1]);
    EXPECT_NE(table.Rows[0][2], table.Rows[0][5]);
}

TEST_F(WallReports, WherePlaysListsEveryoneAlphabetically)
{
    const std::vector<QStringList> expected = {{"Иванов Иван", "1", "Орлов Олег"},
                                               {"Кузнецова Ольга", "-", "Без пары"},
                                               {"Орлов Олег", "1", "Иванов Иван"},
                                               {"Петрова Анна", "2", "Сидоров Пётр"},
                                               {"Сидоров Пётр", "2", "Петрова Анна"}};
    EXPECT_EQ(WherePlaysTable(T.Turnir, 2).Rows, expected);
    T.Turnir.SelectTab(1);
    ASSERT_TRUE(WherePlaysReport(T.Turnir, Target(rmPDF)));
    const QString text = PdfText(Path("Где играет, тур 2.pdf"));
    EXPECT_TRUE(text.contains(QRegularExpression("Кузнецова Ольга\\s+-\\s+Без пары"))) << qPrintable(text);
}

TEST_F(WallReports, HundredPairsFitTwoPagesAtElevenPoints)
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
    EXPECT_EQ(PdfPages(path), 2);
    const QString second = PdfPageText(path, 2);
    EXPECT_TRUE(second.contains(QRegularExpression("Стол\\s+Участник"))) << qPrintable(second);
    EXPECT_TRUE(second.contains(QRegularExpression("\\n\\s*100\\s+Участник 199\\s")))
        << qPrintable(second.right(400));
    EXPECT_TRUE(second.contains("Стр. 2 из 2"));
}

} // namespace
