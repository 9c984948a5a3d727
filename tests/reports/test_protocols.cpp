/*
 * Tests the round's game protocols, the cards on which each game's sets are ticked and signed.
 * CenterText and NameLines shape the texts, CardGeometry sizes a card from TProtocolParams,
 * CardTexts lists each text with its box, and DrawCard paints them. The tests then cover whole
 * outputs: card layout through TRecordingReport, PDF and Word files written and opened through
 * TRecordingDialogs, the nested Word tables, and the params and shown pairs read from a TTurnir.
 * The fixture owns every TBrik and TPair it makes, so the raw pointers passed to the code stay
 * valid for the whole test.
 */
#include "model/records.h"
#include "recordingreport.h"
#include "reports/docxdocument.h"
#include "reports/protocols.h"
#include "support/documenttools.h"
#include "support/recordingdialogs.h"
#include "support/tournamentbuilder.h"
#include "tournament/turnir.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Players and the games of one round, with no tournament behind them.
class Protocols : public ::testing::Test
{
protected:
    // Growing Players moves only the unique_ptr, not the player, so the returned pointer stays
    // valid until the fixture is destroyed.
    TBrik* Player(const QString& fio)
    {
        Players.push_back(std::make_unique<TBrik>());
        Players.back()->FIO = fio;
        return Players.back().get();
    }
    // The tour defaults to 3, the round the card texts and file names are expected to show. A null
    // second player makes a bye.
    const TPair* Game(TBrik* first, TBrik* second, int table, int tour = 3)
    {
        Pairs.push_back(std::make_unique<TPair>(nullptr));
        TPair& pair = *Pairs.back();
        pair.First = first;
        pair.Second = second;
        pair.TableNum = table;
        pair.Tour = tour;
        return &pair;
    }
    std::vector<const TPair*> Round(int games)
    {
        std::vector<const TPair*> round;
        // Every name has exactly one space, so NameLines splits it into a surname line and a
        // first-name line. Tables are numbered from 1.
        for (int i = 0; i < games; ++i)
            round.push_back(Game(Player(QString("Игроков%1 Первый").arg(i)),
                                 Player(QString("Соперников%1 Второй").arg(i)), i + 1));
        return round;
    }

    std::vector<std::unique_ptr<TBrik>> Players;
    std::vector<std::unique_ptr<TPair>> Pairs;
    // Six sets, three cards to a row and a width of 700: the values whose geometry is 233 × 336 in
    // the first CardGeometry case.
    TProtocolParams Params{"Кубок города", false, 6, 3, 700};
    TRecordingDialogs Dialogs;
    QTemporaryDir Dir;
};

QString Spaces(int n)
{
    return QString(n, ' ');
}

} // namespace

// Each side gets (n − length) ÷ 2 spaces, rounded down and capped at 30. So "abc" in 10 gets 3 + 3
// and comes out 9 wide, "ab" gets 4 + 4 and is 10 wide, and a text as wide as n or wider is
// returned unchanged.
TEST(ProtocolTexts, CenterText)
{
    struct TCase
    {
        QString Text;
        int N;
        QString Expected;
    } cases[] = {
        {"abc", 10, "   abc   "},
        {"ab", 10, "    ab    "},
        {"", 15, Spaces(14)},
        {"1", 5, "  1  "},
        {"Подпись", 10, " Подпись "},
        {"точно десять", 12, "точно десять"},
        {"длиннее ширины", 5, "длиннее ширины"},
        // At most 30 spaces on each side.
        {"x", 100, Spaces(30) + "x" + Spaces(30)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CenterText(c.Text, c.N), c.Expected) << c.Text.toStdString() << " " << c.N;
}

TEST(ProtocolTexts, NameLines)
{
    struct TCase
    {
        QString Name;
        bool PairMode;
        QString Line1, Line2;
    } cases[] = {
        {"Иванов Иван", false, "Иванов", "Иван"},
        {"Иванов Иван Петрович", false, "Иванов", "Иван Петрович"},
        {"Иванов", false, "", "Иванов"},
        {"", false, "", ""},
        {"Иванов - Петров", true, "Иванов", "Петров"},
        {"Иванов Петров", true, "", "Иванов Петров"},
        {"Иванов-Петров", true, "", "Иванов-Петров"},
    };
    for (const auto& c : cases) {
        const TNameLines lines = NameLines(c.Name, c.PairMode);
        EXPECT_EQ(lines.Line1, c.Line1) << c.Name.toStdString();
        EXPECT_EQ(lines.Line2, c.Line2) << c.Name.toStdString();
    }
}

// W is the page width divided by the cards per row (700 ÷ 3 = 233, 700 ÷ 13 = 53), and Half is W ÷
// 2. H grows by 24 with each added set, 336 for six and 360 for seven, whatever the width.
TEST_F(Protocols, CardGeometry)
{
    struct TCase
    {
        int Sets, PerRow, PageWidth;
        TCardGeometry Expected;
    } cases[] = {
        {6, 3, 700, {233, 336, 116, 97}},
        {7, 3, 700, {233, 360, 116, 97}},
        {6, 13, 700, {53, 336, 26, 22}},
        // A count of no cards per row is read as one.
        {6, 0, 700, {700, 336, 350, 292}},
    };
    for (const auto& c : cases) {
        Params.SetCount = c.Sets;
        Params.CardsPerRow = c.PerRow;
        Params.PageWidth = c.PageWidth;
        const TCardGeometry g = CardGeometry(Params);
        EXPECT_EQ(g.W, c.Expected.W);
        EXPECT_EQ(g.H, c.Expected.H);
        EXPECT_EQ(g.Half, c.Expected.Half);
        EXPECT_EQ(g.B, c.Expected.B);
        const TBitmap card = DrawCard(*Round(1)[0], Params);
        EXPECT_EQ(card.Width(), c.Expected.W);
        EXPECT_EQ(card.Height(), c.Expected.H);
    }
}

TEST_F(Protocols, CardTextsAndTheirBoxes)
{
    const auto texts = CardTexts(*Game(Player("Иванов Иван"), Player("Петров Пётр"), 12), Params);
    // Title, tour and table, four name lines, a tick box and a set number for each of the six
    // sets, and four footer texts.
    ASSERT_EQ(texts.size(), 7u + 2 * 6 + 4);
    EXPECT_EQ(texts[0].Text, CenterText("Кубок города", 30));
    // Boxes sit one pixel inside a 24-pixel row grid and are 22 high. The tour box is B − 1 wide
    // on the left, and the table box starts B pixels from the right edge.
    EXPECT_EQ(texts[0].Rect, QRect(1, 1, 231, 22));
    EXPECT_EQ(texts[1].Text, "  3 тур  ");
    EXPECT_EQ(texts[1].Rect, QRect(1, 25, 96, 22));
    EXPECT_EQ(texts[2].Text, " 12 стол ");
    EXPECT_EQ(texts[2].Rect, QRect(233 - 97 + 1, 25, 96 - 1, 22));
    EXPECT_EQ(texts[3].Text, CenterText("Иванов", 15));
    EXPECT_EQ(texts[4].Text, CenterText("Иван", 15));
    EXPECT_EQ(texts[5].Rect, QRect(117, 49, 115, 22));
    EXPECT_EQ(texts[6].Text, CenterText("Пётр", 15));
    // Set 1 is ticked on the left, set 2 on the right, set 3 on the left.
    const QString tick = "☑" + Spaces(9);
    for (int k = 1; k <= 3; ++k) {
        const TCardText& box = texts[7 + 2 * (k - 1)];
        EXPECT_EQ(box.Text, tick);
        EXPECT_EQ(box.Rect.left(), k % 2 == 1 ? 1 : 233 - 97 + 1) << k;
        // Set k's box starts on grid row k + 3, below the title, the tour row and the two name
        // rows.
        EXPECT_EQ(box.Rect.top(), 24 * (k + 3) + 1);
        EXPECT_EQ(texts[8 + 2 * (k - 1)].Text, CenterText(QString::number(k), 5));
    }
    EXPECT_EQ(texts[19].Text, " Итог ");
    // The footer's small boxes are 14 high. "Итог" is a third of Half less one: 116 ÷ 3 − 1 = 37
    // wide.
    EXPECT_EQ(texts[19].Rect, QRect(1, 24 * 10 + 1, 116 / 3 - 1, 14));
    EXPECT_EQ(texts[22].Text, " Подпись ");
    EXPECT_EQ(texts[22].Rect, QRect(233 - 58 + 1, 24 * 12 + 1, 58 - 2, 14));
}

TEST_F(Protocols, AGameCardCarriesItsBoardsCodeForResultsFromTheHall)
{
    Params.BoardCode = [](const TPair& pair) { return "K" + QString::number(pair.TableNum) + "XY"; };
    const auto game = CardTexts(*Game(Player("Иванов Иван"), Player("Петров Пётр"), 7), Params);
    EXPECT_EQ(game[0].Text, CenterText("Кубок города  код K7XY", 30));
    // A bye is played at no board and has no code.
    const auto bye = CardTexts(*Game(Player("Одинокий"), nullptr, 0), Params);
    EXPECT_EQ(bye[0].Text, CenterText("Кубок города", 30));
}

TEST_F(Protocols, ByeCardHasNoTableAndBlankSecondPlayer)
{
    const auto texts = CardTexts(*Game(Player("Одинокий"), nullptr, 0), Params);
    // A bye's table box shows dashes instead of a number, and the missing second player leaves
    // both of his lines blank.
    EXPECT_EQ(texts[2].Text, " -------- ");
    // A name without a space is all line 2.
    EXPECT_EQ(texts[3].Text, Spaces(14));
    EXPECT_EQ(texts[4].Text, CenterText("Одинокий", 15));
    EXPECT_EQ(texts[5].Text, Spaces(14));
    EXPECT_EQ(texts[6].Text, Spaces(14));
}

// The expected rows fit a layout that starts a new row once the next left edge, margin included,
// passes the width. After three cards of 233 that edge is 10 + 699 = 709, so the fourth card
// wraps. After thirteen cards of 53 it is 699, so a fourteenth still goes on the row.
TEST_F(Protocols, CardsWrapAfterTheCardThatPassesThePageWidth)
{
    struct TCase
    {
        int PerRow;
        size_t InFirstRow;
    } cases[] = {{3, 3}, {13, 14}};
    for (const auto& c : cases) {
        Params.CardsPerRow = c.PerRow;
        TRecordingReport report;
        report.PageWidth = Params.PageWidth;
        report.MultiBMP = true;
        for (const TPair* pair : Round(20))
            report.CreateBMP(DrawCard(*pair, Params));
        ASSERT_TRUE(report.Execute());
        ASSERT_EQ(report.Placed.size(), 20u);
        const int W = CardGeometry(Params).W;
        for (size_t i = 0; i < c.InFirstRow; ++i)
            EXPECT_EQ(report.Placed[i].Rect, QRect(10 + int(i) * W, 10, W, 336)) << c.PerRow << " " << i;
        EXPECT_EQ(report.Placed[c.InFirstRow].Rect, QRect(10, 10 + 336, W, 336)) << c.PerRow;
    }
}

TEST_F(Protocols, PdfCardsAreRealText)
{
    auto round = Round(9);
    round.push_back(Game(Player("Свободный Игрок"), nullptr, 0));
    // PdfProtocols names the file after the round and hands it to the dialogs to open, and
    // TRecordingDialogs records that call.
    ASSERT_TRUE(PdfProtocols(round, 3, Params, Dialogs, Dir.path()));
    const QString path = QDir(Dir.path()).filePath("Протоколы для 3 тура.pdf");
    EXPECT_EQ(Dialogs.Opened, QStringList{path});
    // Ten cards of 336 pixels, three to a row and three rows to an A4 page: two pages.
    EXPECT_EQ(PdfPages(path), 2);
    EXPECT_TRUE(PdfFontsEmbedded(path));
    const QString text = PdfText(path);
    for (const char* expected : {"Кубок города", "Игроков0", "Первый", "Соперников6", "Второй", "3 тур",
                                 "7 стол", "--------", "Свободный", "Итог", "Подпись", "☑"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
}

TEST_F(Protocols, PdfPageHoldsAsManyRowsOfCardsAsTheWordGrid)
{
    // "Московская" cards are 360 pixels high: at the width's scale an A4 page held two rows of
    // them, the Word grid three ("Кол-во рядов карточек"). The page now shrinks to hold three.
    Params.SetCount = 7;
    // Nine cards of 360 in rows of three make three rows, and the single page must hold all three.
    ASSERT_TRUE(PdfProtocols(Round(9), 3, Params, Dialogs, Dir.path()));
    const QString path = QDir(Dir.path()).filePath("Протоколы для 3 тура.pdf");
    EXPECT_EQ(PdfPages(path), 1);
    // The page number goes under the cards.
    const QString text = PdfText(path);
    EXPECT_GT(text.indexOf("Стр. 1 из 1"), text.lastIndexOf("Подпись"));
}

TEST_F(Protocols, WordCardIsRuledAsThePrintedOne)
{
    // Builds the card for a title, six sets and a width of 200: a title row, a tour-and-table row,
    // two merged name rows, one row per set, and two merged rows each for Итог and Подпись,
    // fourteen in all. Cells are counted from 1.
    const auto card = BuildWordCard("Кубок города", 6, 200, 18);
    ASSERT_EQ(card->RowCount(), 14);
    EXPECT_EQ(card->Cell(1, 1).Text, "Кубок города");
    EXPECT_EQ(card->Cell(1, 1).FontSize, 12);
    ASSERT_EQ(card->CellCount(2), 3);
    EXPECT_DOUBLE_EQ(card->Cell(2, 1).Width, 90);
    EXPECT_DOUBLE_EQ(card->Cell(2, 2).Width, 20);
    EXPECT_DOUBLE_EQ(card->Cell(2, 3).Width, 90);
    // The names: two fields over rows 3 and 4.
    ASSERT_EQ(card->CellCount(3), 2);
    EXPECT_EQ(card->Cell(3, 1).RowSpan, 2);
    EXPECT_TRUE(card->Cell(4, 2).MergedIntoAbove);
    for (int row = 5; row <= 10; ++row) {
        ASSERT_EQ(card->CellCount(row), 3);
        const int set = row - 4;
        // Odd sets are ticked in the left cell and even sets in the right, as on the drawn card.
        EXPECT_EQ(card->Cell(row, 1).Text, set % 2 == 1 ? "☑" : "") << set;
        EXPECT_EQ(card->Cell(row, 3).Text, set % 2 == 0 ? "☑" : "") << set;
        EXPECT_EQ(card->Cell(row, 2).Text, QString::number(set));
    }
    for (int row : {11, 13}) {
        const QString text = row == 11 ? "Итог" : "Подпись";
        ASSERT_EQ(card->CellCount(row), 2);
        EXPECT_EQ(card->Cell(row, 1).Text, text);
        EXPECT_EQ(card->Cell(row, 1).Alignment, daLeft);
        EXPECT_EQ(card->Cell(row, 2).Alignment, daRight);
        EXPECT_EQ(card->Cell(row, 2).FontSize, 7);
        EXPECT_EQ(card->Cell(row, 1).RowSpan, 2);
    }
}

TEST_F(Protocols, SevenGamesMakeAWordGridOfThreeRows)
{
    auto round = Round(6);
    round.push_back(Game(Player("Свободный Игрок"), nullptr, 0));
    const auto document = WordProtocolsDocument(round, Params);
    ASSERT_EQ(document->TableCount(), 1);
    TDocxTable& grid = *document->Table(0);
    // Seven cards at three to a row need three rows, the last holding one card and two empty
    // cells.
    ASSERT_EQ(grid.RowCount(), 3);
    EXPECT_EQ(grid.CellCount(3), 3);
    // Three rows inside the page's margins of 20 points.
    EXPECT_EQ(grid.RowHeight, 801 / 3 - 20);
    EXPECT_TRUE(grid.KeepRowsWhole);
    for (int i = 0; i < 7; ++i) {
        TDocxCell& cell = grid.Cell(i / 3 + 1, i % 3 + 1);
        ASSERT_EQ(cell.Nested.size(), 1u) << i;
        TDocxTable& card = *cell.Nested[0];
        EXPECT_EQ(card.RowHeight, 247 / 14);
        EXPECT_EQ(card.Cell(2, 1).Text, "3 тур");
    }
    EXPECT_TRUE(grid.Cell(3, 2).Nested.empty());
    EXPECT_TRUE(grid.Cell(3, 3).Nested.empty());
    TDocxTable& first = *grid.Cell(1, 1).Nested[0];
    EXPECT_EQ(first.Cell(2, 3).Text, "1 стол");
    EXPECT_EQ(first.Cell(3, 1).Text, "Игроков0\nПервый");
    EXPECT_EQ(first.Cell(3, 2).Text, "Соперников0\nВторой");
    TDocxTable& bye = *grid.Cell(3, 1).Nested[0];
    // The Word bye shows table 0 where the drawn card shows dashes.
    EXPECT_EQ(bye.Cell(2, 3).Text, "0 стол");
    EXPECT_EQ(bye.Cell(3, 2).Text, "");
    // Nothing but the cards: no stray text after the grid.
    for (const QString& paragraph : document->Paragraphs())
        EXPECT_EQ(paragraph, "");
}

TEST_F(Protocols, WordProtocolsAreWrittenAndOpened)
{
    ASSERT_TRUE(WordProtocols(Round(4), 3, Params, Dialogs, Dir.path()));
    const QString path = QDir(Dir.path()).filePath("Протоколы для 3 тура.docx");
    EXPECT_EQ(Dialogs.Opened, QStringList{path});
    const QString xml = QString::fromUtf8(PackagePart(path, "word/document.xml"));
    // The document holds one grid plus one nested card table per game. A pgMar of 400 twips is the
    // 20-point margin, and an empty round writes nothing and returns false.
    EXPECT_EQ(xml.count("<w:tbl>"), 1 + 4);
    // A row of cards never splits over a page break, and no margin is zero.
    EXPECT_TRUE(xml.contains("<w:cantSplit/>"));
    EXPECT_TRUE(xml.contains(
        QRegularExpression("<w:pgMar w:top=\"400\" w:right=\"400\" w:bottom=\"400\" w:left=\"400\"")))
        << qPrintable(xml.mid(xml.indexOf("<w:pgMar"), 120));
    EXPECT_TRUE(xml.contains("Соперников3"));
    EXPECT_FALSE(WordProtocols({}, 3, Params, Dialogs, Dir.path()));
}

TEST(ProtocolInputs, FromTheTournament)
{
    TTurnir turnir;
    turnir.TurnirName.Value = "Кубок";
    turnir.TurnirMode.Value = 1;
    turnir.PageWidth.Value = 760;
    turnir.CountCardSeries.Value = 4;
    struct TCase
    {
        QString System;
        int Sets;
        int CardHeight;
    } cases[] = {{"Стандарт", 6, 336}, {"Московская", 7, 360}};
    for (const auto& c : cases) {
        // The scoring system is chosen by its index in SystemNames. Стандарт gives six sets and
        // Московская seven, which makes the card 24 pixels taller.
        turnir.Score().cbScoreClick(int(turnir.Score().SystemNames().indexOf(c.System)));
        const TProtocolParams params = ProtocolParamsOf(turnir);
        EXPECT_EQ(params.TurnirName, "Кубок");
        // TurnirMode 1 is read as pair mode, and CountCardSeries becomes the cards per row.
        EXPECT_TRUE(params.PairMode);
        EXPECT_EQ(params.SetCount, c.Sets) << c.System.toStdString();
        EXPECT_EQ(params.CardsPerRow, 4);
        EXPECT_EQ(params.PageWidth, 760);
        EXPECT_EQ(CardGeometry(params).H, c.CardHeight);
    }

    TTournamentBuilder build(turnir);
    build.AddPlayer("Иванов - Петров");
    build.AddPlayer("Сидоров - Козлов");
    build.AddPlayer("Одинокий - Игрок");
    turnir.SetCurrentTour(1); // the pairs view shows the pairs of round 1's tab
    const TPair* game = build.AddPair(1, 1, 2, -1, 1);
    const TPair* bye = build.AddPair(1, 3, 0);
    // ShownPairs lists round 1's game and then its bye, in the order they were added.
    EXPECT_EQ(ShownPairs(turnir.Pairs()), (std::vector<const TPair*>{game, bye}));
}
