/*
 * Tests the per-player tournament card. PlayerCard builds a TReportPage from a player's record and
 * his TPlayerReport, and AllPlayerCardsReport and PlayerCardReport write such cards to PDF or Word
 * files. The fixture's CardOf takes the record for round 3, shows the report, and keeps its text
 * and rating change so a test can look for them on the card. The cases check the heading, the
 * lines and each round's row, then the order and page breaks of the all-players file and the file
 * name of a single card.
 */
#include "model/numbertext.h"
#include "reports/playercards.h"
#include "reports/reportcommands.h"
#include "reportstournament.h"
#include "standings/playerreport.h"
#include "support/documenttools.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class PlayerCards : public ::testing::Test
{
protected:
    TReportPage CardOf(TBrik* player)
    {
        TPlayer* record = T.Record(player, 3);
        const std::unique_ptr<TPlayerReport> report = T.Turnir.StandingsOps().MakePlayerReport(*record);
        // FormShow runs before IKText and the FIK and FRating fields are read, and the same report
        // object is then passed to PlayerCard.
        report->FormShow();
        Report = report->IKText();
        Change = report->FIK - report->FRating;
        return PlayerCard(T.Turnir, *record, *report);
    }
    QString Path(const QString& name) const { return QDir(Dir.path()).filePath(name); }

    // The Russian locale gives the decimal comma that expected points such as "0,5" carry.
    TLocaleGuard Locale{QLocale::Russian};
    QTemporaryDir Dir;
    TReportsTournament T;
    QString Report;
    double Change = 0;
};

TEST_F(PlayerCards, ARoundALineWithOpponentMoveSetsAndPoints)
{
    struct TCase
    {
        TBrik* Player;
        QString Number;
        // round, the opponent's number and name, the move, the result, points; the totals last
        std::vector<QStringList> Rows;
    } cases[] = {
        {T.Ivanov,
         "1",
         {{"1", "2", "Петрова Анна", "первым", "4-0", "1"},
          {"2", "5", "Орлов Олег", "вторым", "4-1", "1"},
          {"3", "3", "Сидоров Пётр", "первым", "3-3", "0,5"},
          {"Итого", "", "", "", "", "2,5"}}},
        {T.Orlov,
         "5",
         {{"1", "", "<свободный>", "", "4-0", "1"},
          {"2", "1", "Иванов Иван", "первым", "1-4", "0"},
          {"3", "", "<свободный>", "", "<отсутствует>", "0"},
          {"Итого", "", "", "", "", "1"}}},
    };
    for (const TCase& c : cases) {
        const TReportPage card = CardOf(c.Player);
        EXPECT_EQ(card.Heading, "Отчет по турниру об игроке " + c.Player->FIO);
        EXPECT_TRUE(card.TitleBlock);
        EXPECT_EQ(card.Lines.value(0), "Стартовый номер: " + c.Number);
        EXPECT_TRUE(card.Lines.contains(Report)) << qPrintable(card.Lines.join('|'));
        // A positive change gets a leading plus; otherwise the text is whatever FloatText writes.
        const QString change = (Change > 0 ? "+" : "") + FloatText(Change);
        EXPECT_TRUE(card.Lines.contains("Изменение ИК: " + change)) << qPrintable(card.Lines.join('|'));
        EXPECT_EQ(card.Table.Captions.mid(0, 7),
                  QStringList({"Тур", "№", "Соперник", "Рейтинг соперника", "Ход", "Результат", "Очки"}));
        ASSERT_EQ(card.Table.Rows.size(), c.Rows.size()) << qPrintable(c.Player->FIO);
        for (size_t r = 0; r < c.Rows.size(); ++r) {
            const QStringList& row = card.Table.Rows[r];
            // Column 3, the opponent's rating, is left out of the comparison. A bye shows
            // "<свободный>" with an empty number and move.
            EXPECT_EQ(QStringList({row[0], row[1], row[2], row[4], row[5], row[6]}), c.Rows[r])
                << qPrintable(c.Player->FIO);
        }
    }
}

TEST_F(PlayerCards, EveryPlayerOnAPageOfHisOwnInTheStandingsOrder)
{
    ASSERT_TRUE(AllPlayerCardsReport(T.Turnir, {rmPDF, Dir.path(), nullptr}));
    const QString path = Path("Отчет по турниру для всех игроков.pdf");
    const TShowPlayers& standings = T.Turnir.Standings();
    ASSERT_EQ(standings.RowCount(), 5);
    ASSERT_EQ(PdfPages(path), 5);
    // Page k must show the player from standings row k − 1, with the heading appearing only once
    // on that page.
    for (int page = 1; page <= 5; ++page) {
        const QString text = PdfPageText(path, page);
        EXPECT_EQ(text.count("Отчет по турниру об игроке"), 1) << page;
        const QString name = standings.RowAs<TPlayer>(page - 1)->Player->FIO;
        EXPECT_TRUE(text.contains("Отчет по турниру об игроке " + name)) << qPrintable(text);
        EXPECT_TRUE(text.contains("Кубок Ладоги")) << page;
        EXPECT_TRUE(text.contains(QRegularExpression("Итого"))) << page;
    }

    ASSERT_TRUE(AllPlayerCardsReport(T.Turnir, {rmWord, Dir.path(), nullptr}));
    const QString xml =
        QString::fromUtf8(PackagePart(Path("Отчет по турниру для всех игроков.docx"), "word/document.xml"));
    EXPECT_EQ(xml.count("<w:tbl>"), 5);
    // Five cards in one Word document give four page breaks, because the first card starts without
    // one.
    EXPECT_EQ(xml.count("pageBreakBefore"), 4);
    EXPECT_EQ(xml.count("Отчет по турниру об игроке"), 5);
}

TEST_F(PlayerCards, OnePlayersCardIsNamedAfterHim)
{
    TPlayer* record = T.Record(T.Sidorov, 3);
    ASSERT_TRUE(PlayerCardReport(T.Turnir, {rmPDF, Dir.path(), nullptr}, *record));
    const QString path = Path("Отчет по турниру об игроке Сидоров Пётр.pdf");
    ASSERT_EQ(PdfPages(path), 1);
    // \s+ lets the expected round-2 row match whatever spacing the PDF text extraction puts
    // between cells.
    EXPECT_TRUE(PdfText(path).contains(QRegularExpression("2\\s+2\\s+Петрова Анна\\s+1550\\s+вторым\\s+2-4")))
        << qPrintable(PdfText(path));
}

} // namespace
