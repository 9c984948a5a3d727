#include "recordingreport.h"
#include "support/documenttools.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

std::vector<QStringList> NumberedRows(int count)
{
    std::vector<QStringList> rows;
    for (int i = 1; i <= count; ++i)
        rows.push_back({QString::number(i), QString("Игрок %1").arg(i)});
    return rows;
}

} // namespace

TEST(PdfLayout, TableContinuesOnANewPageWithTheRowThatWouldPassThePageHeight)
{
    const auto lv = MakeTable({"№", "ФИО"}, {100, 300}, NumberedRows(120));
    TRecordingReport report;
    report.PageWidth = 700;
    report.CreateTable(*lv, true);
    EXPECT_FALSE(report.MultiBMP);
    ASSERT_TRUE(report.Execute());
    EXPECT_TRUE(report.Queue().empty());
    // Every row once, and the heading again at the top of the second page.
    ASSERT_EQ(report.Placed.size(), 2u * 121 + 2);

    // Cells are width × (700 − 10) ÷ 400 wide, rows 18 high, the heading at the top edge.
    EXPECT_EQ(report.Placed[0].Rect, QRect(10, 10, 172, 18));
    EXPECT_EQ(report.Placed[1].Rect, QRect(182, 10, 517, 18));
    EXPECT_EQ(report.Placed[2].Rect, QRect(10, 28, 172, 18));
    // Data row 106 (from 1) ends at 1936; row 107 would end at 1954 and goes over.
    const auto& lastOnFirst = report.Placed[2 * 106 + 1];
    EXPECT_EQ(lastOnFirst.Page, 1);
    EXPECT_EQ(lastOnFirst.Rect.bottom() + 1, 1936);
    // The second page starts with the heading row at the top edge, then row 107 under it.
    for (size_t i = 2 * 107; i < 2 * 107 + 4; ++i)
        EXPECT_EQ(report.Placed[i].Page, 2);
    EXPECT_EQ(report.Placed[2 * 107].Rect, report.Placed[0].Rect);
    EXPECT_EQ(report.Placed[2 * 107 + 1].Rect, report.Placed[1].Rect);
    EXPECT_EQ(report.Placed[2 * 107 + 2].Rect, QRect(10, 28, 172, 18));
    EXPECT_EQ(report.Placed[2 * 108 + 2].Rect.top(), 46);
    for (const auto& placed : report.Placed)
        EXPECT_LE(placed.Rect.bottom() + 1, 1950);
    EXPECT_EQ(report.PageCount(), 2);
}

TEST(PdfLayout, TableOfAListWithoutRowsIsItsHeading)
{
    const auto lv = MakeTable({"№", "ФИО", "Рейтинг"}, {30, 200, 60}, {});
    TRecordingReport report;
    report.CreateTable(*lv, false);
    ASSERT_TRUE(report.Execute());
    ASSERT_EQ(report.Placed.size(), 3u);
    for (const auto& placed : report.Placed)
        EXPECT_EQ(placed.Rect.top(), 10);
}

TEST(PdfLayout, ColumnOfWidthZeroIsOnePixelWide)
{
    const auto lv = MakeTable({"№", "Скрытый", "ФИО"}, {100, 0, 100}, NumberedRows(2));
    TRecordingReport report;
    report.PageWidth = 700;
    report.CreateTable(*lv, false);
    ASSERT_TRUE(report.Execute());
    ASSERT_EQ(report.Placed.size(), 9u);
    // The hidden column's pixel is taken from the box, so the rows still fit it:
    // (700 − 10 − 1) ÷ 2 = 344 for the others, and no row wraps.
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(report.Placed[3 * row].Rect, QRect(10, 10 + 18 * row, 344, 18));
        EXPECT_EQ(report.Placed[3 * row + 1].Rect, QRect(354, 10 + 18 * row, 1, 18));
        EXPECT_EQ(report.Placed[3 * row + 1].Width, 1);
        EXPECT_EQ(report.Placed[3 * row + 2].Rect, QRect(355, 10 + 18 * row, 344, 18));
    }
}

TEST(PdfLayout, CellKeepsItsWidthWhateverItsText)
{
    const QString longText = QString("Очень длинное имя игрока ").repeated(5);
    struct TCase
    {
        QString Text;
        int Width;
        int Expected;
    } cases[] = {{longText, 40, 40}, {"Иванов", 200, 200}, {"Иванов", 0, 1}, {"", -5, 1}};
    for (const auto& c : cases) {
        const TBitmap cell = CellBitmap(c.Text, c.Width, true, true);
        EXPECT_EQ(cell.Width(), c.Expected) << c.Text.toStdString();
        EXPECT_EQ(cell.Height(), 18);
    }
}

TEST(PdfLayout, BitmapWiderThanTheBoxIsShrunkToIt)
{
    TRecordingReport report;
    report.PageWidth = 700;
    report.CreateBMP(BlankBitmap(1550, 100));
    report.CreateBMP(BlankBitmap(300, 40));
    report.AlignText = pdfCenter;
    report.CreateBMP(BlankBitmap(300, 40));
    report.AlignText = pdfRight;
    report.CreateBMP(BlankBitmap(300, 40));
    ASSERT_TRUE(report.Execute());
    ASSERT_EQ(report.Placed.size(), 4u);
    // 100 ÷ (1550 ÷ 700) = 45.16.
    EXPECT_EQ(report.Placed[0].Rect, QRect(10, 10, 700, 45));
    EXPECT_EQ(report.Placed[1].Rect, QRect(10, 55, 300, 40));
    EXPECT_EQ(report.Placed[2].Rect, QRect(10 + 200, 95, 300, 40));
    EXPECT_EQ(report.Placed[3].Rect, QRect(10 + 400, 135, 300, 40));
}

TEST(PdfLayout, NewPageAndEmptyHalfLineOnAnEmptyPageDoNothing)
{
    TRecordingReport report;
    report.NewPage();
    report.EmptyHalfLine();
    report.CreateBMP(BlankBitmap(100, 20));
    report.EmptyHalfLine();
    report.CreateBMP(BlankBitmap(100, 20));
    report.NewPage();
    report.NewPage();
    report.EmptyHalfLine();
    report.CreateBMP(BlankBitmap(100, 20));
    ASSERT_TRUE(report.Execute());
    ASSERT_EQ(report.Placed.size(), 3u);
    EXPECT_EQ(report.Placed[0].Page, 1);
    EXPECT_EQ(report.Placed[0].Rect.top(), 10);
    // 30 + 1950 ÷ 80.
    EXPECT_EQ(report.Placed[1].Rect.top(), 30 + 24);
    EXPECT_EQ(report.Placed[2].Page, 2);
    EXPECT_EQ(report.Placed[2].Rect.top(), 10);
    EXPECT_EQ(report.PageCount(), 2);
}

TEST(PdfLayout, CommandWordsAreRecognisedBeforeTexts)
{
    TRecordingReport report;
    report.PageWidth = 800;
    report.MultiBMP = true;
    report.CreateText("Space");
    report.CreateBMP(BlankBitmap(50, 10));
    report.CreateText("EmptyLine");
    report.CreateBMP(BlankBitmap(50, 10));
    report.MultiBMP = false;
    report.CreateText("Заголовок");
    report.CreateBMP(BlankBitmap(50, 10));
    ASSERT_TRUE(report.Execute());
    ASSERT_EQ(report.Placed.size(), 3u);
    EXPECT_EQ(report.Placed[0].Rect, QRect(10 + 800 / 80, 10, 50, 10));
    EXPECT_EQ(report.Placed[1].Rect, QRect(10, 10 + 1950 / 40, 50, 10));
    // A text moves the position down by its height.
    EXPECT_GT(report.Placed[2].Rect.top(), 10 + 1950 / 40 + 5);
}

TEST(PdfLayout, KeepsEveryPagePastAHundred)
{
    QTemporaryDir dir;
    TRecordingReport report;
    for (int i = 0; i < 150; ++i)
        report.CreateBMP(BlankBitmap(100, 1000));
    EXPECT_TRUE(report.Execute());
    EXPECT_EQ(report.PageCount(), 150);
    EXPECT_EQ(report.Placed.size(), 150u);
    EXPECT_EQ(report.Placed.back().Page, 150);
    EXPECT_TRUE(report.Queue().empty());
    const QString path = dir.filePath("long.pdf");
    ASSERT_TRUE(report.SaveToFile(path));
    EXPECT_EQ(PdfPages(path), 150);
}

TEST(PdfLayout, NarrowBoxFitsItsHeightToTheA4Page)
{
    TPDFReport report;
    report.PageWidth = 700;
    report.FitHeightToPage();
    // 720 surface pixels over the 190 mm of the page's width give 277 mm a little over 1049;
    // the top edge and the line of the page number come off.
    EXPECT_GE(report.PageHeight, 1010);
    EXPECT_LE(report.PageHeight, 1025);
    report.PageWidth = 1550;
    report.FitHeightToPage();
    EXPECT_EQ(report.PageHeight, 1950);
}

TEST(PdfLayout, DocumentKeepsRealTextAndEmbedsItsFonts)
{
    QTemporaryDir dir;
    const auto lv = MakeTable({"№", "ФИО", "Город"}, {30, 200, 60},
                              {{"1", "Иванов Иван", "Москва"},
                               {"2", "Щукина Ёлка", "Тверь"},
                               {"3", "Ли Ан", "Петропавловск-Камчатский"}});
    TPDFReport report;
    report.PageWidth = 700;
    report.InsertTextAsBMP("Список игроков", 10);
    report.EmptyHalfLine();
    report.CreateTable(*lv, true);
    report.CreateText("Главный судья");
    ASSERT_TRUE(report.Execute());
    const QString path = dir.filePath("t.pdf");
    ASSERT_TRUE(report.SaveToFile(path));
    EXPECT_EQ(PdfPages(path), 1);
    EXPECT_TRUE(PdfFontsEmbedded(path));
    const QString text = PdfText(path);
    // The city takes the room the other columns spare.
    for (const char* expected : {"Список игроков", "Иванов Иван", "Щукина Ёлка", "Тверь",
                                 "Петропавловск-Камчатский", "Главный судья"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
}

TEST(PdfLayout, EveryRuleLineShowsOnTheScreen)
{
    // A viewer at a small zoom rounds every box to whole screen pixels; a cell painting a
    // ground of its own would cover the line under the row above it here and there.
    QTemporaryDir dir;
    std::vector<QStringList> rows = NumberedRows(40);
    for (QStringList& row : rows)
        row.append("");
    const auto lv = MakeTable({"№", "ФИО", "Пусто"}, {40, 200, 100}, rows);
    TPDFReport report;
    report.PageWidth = 700;
    report.FitHeightToPage();
    report.CreateTable(*lv, true);
    ASSERT_TRUE(report.Execute());
    const QString path = dir.filePath("t.pdf");
    ASSERT_TRUE(report.SaveToFile(path));
    for (int dpi : {72, 80, 96}) {
        const QImage page = PdfPageImage(path, 1, dpi);
        ASSERT_FALSE(page.isNull()) << dpi;
        // Down the middle of the empty column, at 4 / 5 of the page's width.
        const int x = page.width() * 4 / 5;
        int lines = 0;
        bool dark = false;
        for (int y = 0; y < page.height(); ++y) {
            const bool now = qGray(page.pixel(x, y)) < 160;
            lines += now && !dark ? 1 : 0;
            dark = now;
        }
        // The top line, the double line under the heading (one or two at this size) and
        // the line under every row.
        EXPECT_GE(lines, 1 + 1 + 40) << dpi << " dpi";
        EXPECT_LE(lines, 1 + 2 + 40) << dpi << " dpi";
    }
}

TEST(PdfLayout, FailedSaveIsReportedAndLeavesWhatIsInTheWay)
{
    QTemporaryDir dir;
    TPDFReport report;
    report.CreateBMP(BlankBitmap(10, 10));
    report.Execute();
    const QString inTheWay = dir.filePath("t.pdf");
    ASSERT_TRUE(QDir().mkdir(inTheWay));
    EXPECT_FALSE(report.SaveToFile(inTheWay));
    EXPECT_TRUE(QFileInfo(inTheWay).isDir());
    EXPECT_FALSE(report.SaveToFile(dir.filePath("missing/t.pdf")));
}
