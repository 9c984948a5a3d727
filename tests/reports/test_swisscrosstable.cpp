#include "model/numbertext.h"
#include "reports/reportcommands.h"
#include "reports/swisscrosstable.h"
#include "reportstournament.h"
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
    SwissCrossTableOfSix()
    {
        T.Turnir.TurnirName.Value = "Кубок шести";
        const QStringList names = {"Андреев А.",   "Борисов Б.",  "Васильев В.",
                                   "Григорьев Г.", "Дмитриев Д.", "Егоров Е."};
        for (int i = 0; i < names.size(); ++i)
            P.push_back(T.Add(names[i], 1600 - 50 * i, i % 2 == 0 ? "RUS" : "BLR"));
        T.Start();
        const auto round = [&](int n, const std::vector<std::tuple<int, int, int>>& games) {
            for (const auto& [a, b, result] : games)
                T.Game(n, P[size_t(a)], P[size_t(b)], result);
            T.Close(n);
        };
        const int win = TStandingsTournament::Win40, draw = TStandingsTournament::Draw33;
        round(1, {{0, 5, win}, {1, 4, draw}, {2, 3, win}});
        round(2, {{0, 4, win}, {1, 3, win}, {2, 5, win}});
        round(3, {{0, 2, win}, {1, 5, win}, {3, 4, win}});
    }

    TLocaleGuard Locale{QLocale::English};
    TStandingsTournament T{3};
    std::vector<TBrik*> P;
};

TEST_F(SwissCrossTableOfSix, RowsByPlaceWithOpponentsPlaceAndResult)
{
    const TReportTable table = SwissCrossTable(T.Turnir);
    EXPECT_EQ(table.Captions,
              QStringList({"Место", "Участник", "Рейтинг", "Фед.", "1", "2", "3", "Очки", "КБ", "ЗБ", "РС"}));
    const std::vector<QStringList> cells = {
        {"1", "Андреев А.", "1600", "RUS", "6+", "5+", "3+"},
        {"2", "Борисов Б.", "1550", "BLR", "5=", "4+", "6+"},
        {"3", "Васильев В.", "1500", "RUS", "4+", "6+", "1-"},
        {"4", "Григорьев Г.", "1450", "BLR", "3-", "2-", "5+"},
        {"5", "Дмитриев Д.", "1400", "RUS", "2=", "1-", "4-"},
        {"6", "Егоров Е.", "1350", "BLR", "1-", "3-", "2-"},
    };
    ASSERT_EQ(table.Rows.size(), cells.size());
    for (size_t r = 0; r < cells.size(); ++r) {
        EXPECT_EQ(table.Rows[r].mid(0, 7), cells[r]) << r;
        const TPlayer* record = T.Record(P[r], 3);
        EXPECT_EQ(table.Rows[r].mid(7), QStringList({FloatText(record->Points()), FloatText(record->KB),
                                                     FloatText(record->ZB), FloatText(record->DS)}))
            << r;
    }
}

TEST_F(SwissCrossTableOfSix, PdfOnALandscapePage)
{
    QTemporaryDir dir;
    ASSERT_TRUE(SwissCrossTableReport(T.Turnir, {rmPDF, dir.path(), nullptr}));
    const QString path = QDir(dir.path()).filePath("Турнирная таблица по местам.pdf");
    // A4 landscape: 842 × 595 points.
    EXPECT_TRUE(PdfInfo(path).contains(QRegularExpression("Page size:\\s+84[12](\\.\\d+)? x 595")))
        << qPrintable(PdfInfo(path));
    const QString text = PdfText(path);
    EXPECT_TRUE(text.contains("Кубок шести"));
    EXPECT_TRUE(text.contains(QRegularExpression("3\\s+Васильев В\\.\\s+1500\\s+RUS\\s+4\\+\\s+6\\+\\s+1-")))
        << qPrintable(text);
    ASSERT_TRUE(SwissCrossTableReport(T.Turnir, {rmWord, dir.path(), nullptr}));
    const QString xml = QString::fromUtf8(
        PackagePart(QDir(dir.path()).filePath("Турнирная таблица по местам.docx"), "word/document.xml"));
    EXPECT_TRUE(xml.contains("w:orient=\"landscape\""));
    EXPECT_TRUE(xml.contains(">4+<"));
}

TEST(SwissCrossTable, MarksByesAndLeavesAbsencesBlank)
{
    TReportsTournament t;
    const TReportTable table = SwissCrossTable(t.Turnir);
    ASSERT_EQ(table.Rows.size(), 5u);
    const auto orlov = std::find_if(table.Rows.begin(), table.Rows.end(),
                                    [](const QStringList& row) { return row[1] == "Орлов Олег"; });
    ASSERT_NE(orlov, table.Rows.end());
    EXPECT_EQ((*orlov)[4], "+");
    EXPECT_TRUE((*orlov)[5].endsWith("-")) << qPrintable((*orlov)[5]);
    EXPECT_EQ((*orlov)[6], "");
}

TEST(SwissCrossTable, FortyRowsAPageUnderTheRepeatedHeading)
{
    TStandingsTournament big(1);
    big.Turnir.TurnirName.Value = "Большой турнир";
    std::vector<TBrik*> players;
    for (int i = 0; i < 100; ++i)
        players.push_back(big.Add(QString("Участник %1").arg(i + 1), 2000 - i));
    big.Start();
    for (int i = 0; i < 100; i += 2)
        big.Game(1, players[size_t(i)], players[size_t(i) + 1], TStandingsTournament::Win40);
    big.Close(1);
    QTemporaryDir dir;
    ASSERT_TRUE(SwissCrossTableReport(big.Turnir, {rmPDF, dir.path(), nullptr}));
    const QString path = QDir(dir.path()).filePath("Турнирная таблица по местам.pdf");
    // The title block takes part of the first page; then 40 rows a page.
    EXPECT_EQ(PdfPages(path), 3);
    const QString second = PdfPageText(path, 2);
    EXPECT_TRUE(second.contains(QRegularExpression("Место\\s+Участник\\s+Рейтинг"))) << qPrintable(second);
    EXPECT_TRUE(second.contains("Стр. 2 из 3"));
    EXPECT_EQ(second.count(QRegularExpression("Участник \\d+")), 40);
}

} // namespace
