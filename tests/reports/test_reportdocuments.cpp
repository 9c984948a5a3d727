/*
 * Tests the document writers that turn a list view into a PDF or Word file in a folder. They cover
 * replacing files, reporting failures and opening files through TRecordingDialogs.
 * TRecordingDialogs records questions, messages, status lines and opened paths, and answers
 * questions from its queued Answers. The files are read back with PdfText, PdfPageText, PdfInfo
 * and PackagePart. WordTable's layout is inspected directly in a TDocxDocument, with cells
 * addressed from 1 and row 1 as the heading. Tables are built with MakeTable from captions, column
 * widths and rows. A zero width marks a hidden column that no output may show.
 */
#include "reports/bitmap.h"
#include "reports/docxdocument.h"
#include "reports/reportdocuments.h"
#include "support/documenttools.h"
#include "support/filebytes.h"
#include "support/recordingdialogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <set>

namespace {

class ReportDocuments : public ::testing::Test
{
protected:
    QString Path(const QString& name) const { return QDir(Dir.path()).filePath(name); }

    QTemporaryDir Dir;
    TRecordingDialogs Dialogs;
    // Widths 40, 250, 80 and 0: the zero-width "Служебный" column is hidden. The row captions 7, 3
    // and 5 differ from the positions 1, 2 and 3, so a test can tell which of the two is printed.
    std::unique_ptr<TListView> Players = MakeTable({"№", "ФИО", "Рейтинг", "Служебный"}, {40, 250, 80, 0},
                                                   {{"7", "Иванов Иван", "1650", "x"},
                                                    {"3", "Петрова Анна", "1580", "y"},
                                                    {"5", "Сидоров Пётр", "1400", "z"}});
};

} // namespace

TEST_F(ReportDocuments, PdfReportWritesANumberedTableUnderItsTitle)
{
    // The folder starts empty, so no replace question is asked and the file is opened once.
    ASSERT_TRUE(PdfReport("Список игроков", *Players, 700, Dialogs, Dir.path()));
    const QString path = Path("Список игроков.pdf");
    EXPECT_TRUE(Dialogs.Questions.empty());
    EXPECT_EQ(Dialogs.Opened, QStringList{path});
    EXPECT_EQ(PdfPages(path), 1);
    // Checks that the fonts are embedded, so the Cyrillic text is readable wherever the PDF is
    // opened.
    EXPECT_TRUE(PdfFontsEmbedded(path));
    const QString text = PdfText(path);
    for (const char* expected : {"Список игроков", "Иванов Иван", "Петрова Анна", "Сидоров Пётр", "Рейтинг"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
    // Rows are numbered 1, 2, 3 instead of showing their captions.
    EXPECT_FALSE(text.contains("7"));
}

TEST_F(ReportDocuments, LongListContinuesOnFurtherPages)
{
    std::vector<QStringList> rows;
    for (int i = 1; i <= 150; ++i)
        rows.push_back({QString::number(i), QString("Участник %1").arg(i)});
    // 150 rows cannot fit on one page, so the list must run on to at least three pages.
    const auto lv = MakeTable({"№", "ФИО"}, {40, 250}, rows);
    ASSERT_TRUE(PdfReport("Положение игроков после тура 2", *lv, 700, Dialogs, Dir.path()));
    const QString path = Path("Положение игроков после тура 2.pdf");
    EXPECT_GE(PdfPages(path), 3);
    const QString text = PdfText(path);
    // The lookahead (?!\d) stops "Участник 1" from matching inside "Участник 150".
    for (int i : {1, 57, 58, 150})
        EXPECT_TRUE(text.contains(QRegularExpression(QString("Участник %1(?!\\d)").arg(i)))) << i;
}

TEST_F(ReportDocuments, DocumentOfMoreThanAHundredPagesKeepsEveryRow)
{
    std::vector<QStringList> rows;
    for (int i = 1; i <= 1100; ++i)
        rows.push_back({QString::number(i), QString("Участник %1").arg(i)});
    const auto lv = MakeTable({"№", "ФИО"}, {40, 250}, rows);
    TPdfLook look;
    // Ten rows per page turns 1100 rows into more than 100 pages, so the page counter and the
    // footer reach three-digit numbers.
    look.RowsPerPage = 10;
    ASSERT_TRUE(
        PdfReport("Положение игроков после тура 9", *lv, 700, Dialogs, Dir.path(), nullptr, {}, look));
    const QString path = Path("Положение игроков после тура 9.pdf");
    const int pages = PdfPages(path);
    EXPECT_GT(pages, 100);
    const QString text = PdfText(path);
    int shown = 0;
    for (int i = 1; i <= 1100; ++i)
        shown += text.contains(QRegularExpression(QString("Участник %1(?!\\d)").arg(i))) ? 1 : 0;
    EXPECT_EQ(shown, 1100);
    // The last page's footer reads "N of N", so the total page count matches the real number of
    // pages.
    EXPECT_TRUE(PdfPageText(path, pages).contains(QString("Стр. %1 из %1").arg(pages)));
}

TEST_F(ReportDocuments, NameTooLongForItsCellIsCutInsideItAndANumberIsNot)
{
    // Wider than the page: the other columns' spare room cannot make it fit.
    const QString name = QString("О'Коннор Шеймус Патрик ").repeated(8).trimmed();
    // The points' cell is narrower than "5,5" and gets next to none of that room: a cut number
    // would read as another number.
    const auto lv = MakeTable({"№", "ФИО", "Очки"}, {40, 100, 4}, {{"1", name, "5,5"}, {"2", "Ли Ан", "4"}});
    ASSERT_TRUE(PdfReport("Положение игроков после тура 5", *lv, 700, Dialogs, Dir.path()));
    const QString text = PdfText(Path("Положение игроков после тура 5.pdf"));
    EXPECT_FALSE(text.contains(name)) << qPrintable(text);
    // Row 1 keeps its number, its name cut with "…" and the whole "5,5" at the end of the line;
    // row 2 fits and is shown in full.
    EXPECT_TRUE(text.contains(QRegularExpression("1\\s+О'Коннор Шеймус[^\\n]*…\\s+5,5\\s*\\n")))
        << qPrintable(text);
    EXPECT_TRUE(text.contains(QRegularExpression("2\\s+Ли Ан\\s+4\\s*\\n"))) << qPrintable(text);
}

TEST_F(ReportDocuments, ExistingFileIsReplacedOnlyWhenTheUserAgrees)
{
    // Cancel must leave the "old" bytes in place and open nothing; Ok must replace the file and
    // open it once.
    struct TCase
    {
        TAnswer Answer;
        bool Replaced;
    } cases[] = {{TAnswer::Cancel, false}, {TAnswer::Ok, true}};
    for (const auto& c : cases) {
        for (const QString& extension : QStringList{".pdf", ".docx"}) {
            const QString path = Path("Список игроков" + extension);
            QFile old(path);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("old");
            old.close();
            // A fresh recorder for each call, so Questions and Opened count only this call.
            Dialogs = TRecordingDialogs();
            Dialogs.Answers = {c.Answer};
            const bool written = extension == ".pdf"
                                     ? PdfReport("Список игроков", *Players, 700, Dialogs, Dir.path())
                                     : WordReport("Список игроков", 13, *Players, true, Dialogs, Dir.path());
            EXPECT_EQ(written, c.Replaced);
            ASSERT_EQ(Dialogs.Questions.size(), 1u);
            // The question puts "\r\n" between the verb and the quoted file name.
            EXPECT_EQ(Dialogs.Questions[0].Text, "Заменить файл \r\n'Список игроков" + extension + "'");
            EXPECT_EQ(Dialogs.Questions[0].Caption, "Файл существует");
            EXPECT_EQ(Bytes(path) == "old", !c.Replaced);
            EXPECT_EQ(Dialogs.Opened.size(), c.Replaced ? 1u : 0u);
        }
    }
}

TEST_F(ReportDocuments, FailedSaveIsToldAndNothingIsOpened)
{
    for (const QString& extension : QStringList{".pdf", ".docx"}) {
        // A folder with the document's name blocks the save in both formats.
        const QString inTheWay = Path("Список игроков" + extension);
        ASSERT_TRUE(QDir().mkpath(inTheWay));
        Dialogs = TRecordingDialogs();
        const bool written = extension == ".pdf"
                                 ? PdfReport("Список игроков", *Players, 700, Dialogs, Dir.path())
                                 : WordReport("Список игроков", 13, *Players, true, Dialogs, Dir.path());
        EXPECT_FALSE(written);
        ASSERT_EQ(Dialogs.Messages.size(), 1u);
        if (extension == ".docx") {
            // Only the Word message has a fixed prefix to check; both messages must name the file.
            EXPECT_TRUE(Dialogs.Messages[0].Text.startsWith(" Ошибка создания документа Word: "));
        }
        EXPECT_TRUE(Dialogs.Messages[0].Text.contains("Список игроков" + extension));
        EXPECT_TRUE(Dialogs.Opened.isEmpty());
        // The failed save must not remove the folder standing in the way.
        EXPECT_TRUE(QFileInfo(inTheWay).isDir());
    }
}

TEST_F(ReportDocuments, WordTableLeavesHiddenColumnsOutAndSharesTheWidth)
{
    TDocxDocument document;
    // The margins fix the text width the columns share.
    document.SetMargins(30, 30, 30, 30);
    WordTable(document, *Players, true);
    ASSERT_EQ(document.TableCount(), 1);
    const TDocxTable& table = *document.Table(0);
    ASSERT_EQ(table.RowCount(), 4);
    ASSERT_EQ(table.CellCount(1), 3);
    EXPECT_EQ(table.Cell(1, 1).Text, "№");
    EXPECT_EQ(table.Cell(1, 3).Text, "Рейтинг");
    // Preferred widths: width ÷ 370 × the text width of 535.3 points, rounded.
    EXPECT_EQ(table.Cell(1, 1).Width, 58);
    EXPECT_EQ(table.Cell(1, 2).Width, 362);
    EXPECT_EQ(table.Cell(1, 3).Width, 116);
    EXPECT_EQ(table.Cell(2, 1).Text, "1");
    EXPECT_EQ(table.Cell(4, 1).Text, "3");
    EXPECT_EQ(table.Cell(3, 2).Text, "Петрова Анна");
    EXPECT_EQ(table.Cell(4, 3).Text, "1400");

    // With false the rows keep their captions, so the first data row shows "7" instead of "1".
    TDocxDocument captions;
    WordTable(captions, *Players, false);
    EXPECT_EQ(captions.Table(0)->Cell(2, 1).Text, "7");
}

TEST_F(ReportDocuments, WordReportIsAPackageWithTitleAndTable)
{
    // The 13 is the font size that shows up as 26 half points in the styles below.
    ASSERT_TRUE(WordReport("Список игроков", 13, *Players, true, Dialogs, Dir.path()));
    const QString path = Path("Список игроков.docx");
    EXPECT_EQ(Dialogs.Opened, QStringList{path});
    for (const char* part : {"[Content_Types].xml", "_rels/.rels", "word/_rels/document.xml.rels",
                             "word/styles.xml", "docProps/core.xml"})
        EXPECT_FALSE(PackagePart(path, part).isEmpty()) << part;
    const QString xml = QString::fromUtf8(PackagePart(path, "word/document.xml"));
    EXPECT_TRUE(xml.contains("Список игроков"));
    EXPECT_TRUE(xml.contains("Сидоров Пётр"));
    EXPECT_FALSE(xml.contains("Служебный"));
    // One table with a heading row and three data rows; three grid columns, because the hidden one
    // is dropped.
    EXPECT_EQ(xml.count("<w:tbl>"), 1);
    EXPECT_EQ(xml.count("<w:tr>"), 4);
    EXPECT_EQ(xml.count("<w:gridCol "), 3);
    // Font size 13 in half points, the document's default in its styles rather than repeated
    // in every cell; margins of 30 points in twentieths.
    EXPECT_TRUE(QString::fromUtf8(PackagePart(path, "word/styles.xml")).contains("w:val=\"26\""));
    // Only the title has a size of its own: 14 points, as every report's.
    EXPECT_GE(xml.count("<w:sz w:val=\"28\"/>"), 1);
    EXPECT_EQ(xml.count("<w:sz "), xml.count("<w:sz w:val=\"28\"/>"));
    EXPECT_TRUE(xml.contains("w:top=\"600\""));
}

TEST_F(ReportDocuments, PrepareReportPrintsThePreviewTable)
{
    // A print.pdf already in the folder must be written over without a question.
    QFile old(Path("print.pdf"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    const auto crossTable = MakeTable({"Номер", "Игрок А/Игрок B", "1", "2"}, {30, 170, 35, 35},
                                      {{"1", "Иванов Иван", "x", "1"}, {"2", "Петрова Анна", "0", "x"}});
    ASSERT_TRUE(PrepareReport("Турнирная таблица", *crossTable, rmPDF, Dialogs, Dir.path()));
    // print.pdf is replaced without a question.
    EXPECT_TRUE(Dialogs.Questions.empty());
    EXPECT_EQ(Dialogs.Opened, QStringList{Path("print.pdf")});
    EXPECT_EQ(PdfPages(Path("print.pdf")), 1);
    const QString text = PdfText(Path("print.pdf"));
    EXPECT_TRUE(text.contains("Турнирная таблица"));
    EXPECT_TRUE(text.contains("Игрок А/Игрок B"));
    EXPECT_TRUE(text.contains("Петрова Анна"));

    ASSERT_TRUE(PrepareReport("Турнирная таблица", *crossTable, rmWord, Dialogs, Dir.path()));
    const QString xml = QString::fromUtf8(PackagePart(Path("Турнирная таблица.docx"), "word/document.xml"));
    // Captions in the first column, font size 9.
    EXPECT_TRUE(xml.contains(">2<"));
    EXPECT_TRUE(QString::fromUtf8(PackagePart(Path("Турнирная таблица.docx"), "word/styles.xml"))
                    .contains("w:val=\"18\""));
}

TEST_F(ReportDocuments, EveryDocumentNamesItsPathAndOneNoApplicationTakesIsTold)
{
    const QString pdf = QDir::toNativeSeparators(Path("Список игроков.pdf"));
    const QString docx = QDir::toNativeSeparators(Path("Список игроков.docx"));
    ASSERT_TRUE(PdfReport("Список игроков", *Players, 700, Dialogs, Dir.path()));
    // Each saved document puts its path, in native separators, on the status line.
    EXPECT_EQ(Dialogs.Statuses, QStringList{"Сохранено: " + pdf});
    EXPECT_TRUE(Dialogs.Messages.isEmpty());

    // From here every open fails, and each failure must become one message naming the file.
    Dialogs.OpenFails = true;
    ASSERT_TRUE(WordReport("Список игроков", 13, *Players, true, Dialogs, Dir.path()));
    EXPECT_EQ(Dialogs.Statuses.last(), "Сохранено: " + docx);
    // The PDF from the first call still exists, so the replace question needs an answer.
    Dialogs.Answers = {TAnswer::Ok}; // replace the PDF
    ASSERT_TRUE(PdfReport("Список игроков", *Players, 700, Dialogs, Dir.path()));
    EXPECT_EQ(Dialogs.MessageTexts(),
              QStringList({"Не удалось открыть файл\r\n" + docx, "Не удалось открыть файл\r\n" + pdf}));
    // The preview print keeps its own words.
    Dialogs.Messages.clear();
    // Messages were cleared, so only the preview print's own wording is compared.
    ASSERT_TRUE(PrepareReport("Турнирная таблица", *Players, rmPDF, Dialogs, Dir.path()));
    EXPECT_EQ(Dialogs.Statuses.last(), "Сохранено: " + QDir::toNativeSeparators(Path("print.pdf")));
    EXPECT_EQ(Dialogs.MessageTexts(), QStringList{"No program is associated with file type: " +
                                                  QDir::toNativeSeparators(Path("print.pdf"))});
}

TEST_F(ReportDocuments, DocumentNameCannotLeaveItsFolder)
{
    // "/", ":" and each quote become "_" while spaces stay, so "Игрок 1/2: \"А\"" ends up as
    // "Игрок 1_2_ _А_" inside /r.
    EXPECT_EQ(DocumentPath("/r", "Игрок 1/2: \"А\"", ".pdf"), "/r/Игрок 1_2_ _А_.pdf");
}

TEST_F(ReportDocuments, HiddenColumnDrawsNoTextInThePdf)
{
    // The final standings' "Новый ИК" hidden in front of the Buchholz: its 0 used to be squeezed
    // into one pixel and read as part of the next cell.
    const auto lv = MakeTable({"Место", "ФИО", "Новый ИК", "КБ"}, {40, 250, 0, 60},
                              {{"1", "Иванов Иван", "1604", "4.5"}, {"2", "Петрова Анна", "0", "3"}});
    ASSERT_TRUE(PdfReport("Положение игроков после тура 3", *lv, 700, Dialogs, Dir.path()));
    const QString text = PdfText(Path("Положение игроков после тура 3.pdf"));
    // The lookbehind requires 4.5 not to follow a digit or a dot, so the hidden 0 must not be
    // drawn next to it.
    EXPECT_TRUE(text.contains(QRegularExpression("(?<![\\d.])4\\.5"))) << qPrintable(text);
    EXPECT_FALSE(text.contains("04.5"));
    // Neither the hidden column's value nor its caption may appear anywhere.
    EXPECT_FALSE(text.contains("1604"));
    EXPECT_FALSE(text.contains("Новый"));
}

TEST_F(ReportDocuments, EveryPageSaysWhatItIsAndRepeatsTheHeading)
{
    std::vector<QStringList> rows;
    for (int i = 1; i <= 150; ++i)
        rows.push_back({QString::number(i), QString("Участник %1").arg(i), "1500"});
    const auto lv = MakeTable({"№", "ФИО", "Рейтинг"}, {40, 250, 80}, rows);
    // The block lists the tournament, place, date and arbiter; place and date share one line,
    // "Приозерск, 12.12.2026".
    const TTitleBlock block{"Кубок Ладоги", "Приозерск", "12.12.2026", "Смирнов С.С."};
    ASSERT_TRUE(PdfReport("Положение игроков после тура 2", *lv, 700, Dialogs, Dir.path(), nullptr, block));
    const QString path = Path("Положение игроков после тура 2.pdf");
    const int pages = PdfPages(path);
    ASSERT_GE(pages, 3);
    const QString first = PdfPageText(path, 1);
    for (const char* line : {"Кубок Ладоги", "Приозерск, 12.12.2026", "Главный судья: Смирнов С.С."})
        EXPECT_TRUE(first.contains(QString::fromUtf8(line))) << line;
    EXPECT_LT(first.indexOf("Главный судья"), first.indexOf("Положение игроков после тура 2"));
    // Every page, not just the first, needs its own "page of total" footer and a repeated heading
    // row.
    for (int page = 1; page <= pages; ++page) {
        const QString text = PdfPageText(path, page);
        EXPECT_TRUE(text.contains(QString("Стр. %1 из %2").arg(page).arg(pages))) << page;
        // The heading row above the first row of the page.
        EXPECT_TRUE(text.contains(QRegularExpression("№\\s+ФИО\\s+Рейтинг"))) << page;
    }
    // The PDF's metadata gives the report title as Title and a fixed Author.
    const QString info = PdfInfo(path);
    EXPECT_TRUE(info.contains(QRegularExpression("Title:\\s+Положение игроков после тура 2\\n")))
        << qPrintable(info);
    EXPECT_TRUE(info.contains(QRegularExpression("Author:\\s+Riverside Games Association\\n")))
        << qPrintable(info);

    ASSERT_TRUE(WordReport("Положение игроков после тура 2", 9, *lv, true, Dialogs, Dir.path(), block));
    const QString docx = Path("Положение игроков после тура 2.docx");
    const QString xml = QString::fromUtf8(PackagePart(docx, "word/document.xml"));
    EXPECT_LT(xml.indexOf("Главный судья: Смирнов С.С."), xml.indexOf("Положение игроков после тура 2"));
    // Word repeats the heading with one row marked tblHeader, and numbers the pages with a
    // NUMPAGES field in the footer.
    EXPECT_EQ(xml.count("<w:tblHeader/>"), 1);
    EXPECT_TRUE(xml.contains("<w:footerReference"));
    const QString footer = QString::fromUtf8(PackagePart(docx, "word/footer1.xml"));
    EXPECT_TRUE(footer.contains("Стр. "));
    EXPECT_TRUE(footer.contains(" из "));
    EXPECT_TRUE(footer.contains("NUMPAGES"));
}

TEST_F(ReportDocuments, WordColumnsLeaveRoomForTheirCaptions)
{
    // "Мест|о" and "Разн.сето|в" broke inside the word when the columns had their list share only.
    const auto lv = MakeTable({"Место", "ФИО", "Разн.сетов"}, {10, 500, 10}, {{"1", "Иванов Иван", "3"}});
    TDocxDocument document;
    document.SetMargins(30, 30, 30, 30);
    document.SetFontSize(9);
    WordTable(document, *lv, false);
    const TDocxTable& table = *document.Table(0);
    // At 9 points "Место" is about 27 points wide, "Разн.сетов" about 44, plus the cell margins.
    EXPECT_GE(table.Cell(1, 1).Width, 30);
    EXPECT_GE(table.Cell(1, 3).Width, 47);
    // Widening the narrow columns comes out of the wide one, so the three widths still add up to
    // the text width within 1 point.
    EXPECT_NEAR(table.Cell(1, 1).Width + table.Cell(1, 2).Width + table.Cell(1, 3).Width,
                document.TextWidth(), 1);
}

TEST_F(ReportDocuments, WordTableTooWideForThePageIsCutIntoBandsThatRepeatTheNames)
{
    // A 60-player grid squeezed into one page width gave columns of one point, one digit a line.
    QStringList captions{"№", "ФИО"};
    // The names get little more of the width than the results: they must still show on one line.
    std::vector<int> widths{20, 24};
    for (int c = 1; c <= 60; ++c) {
        captions.append(QString::number(c));
        widths.push_back(20);
    }
    std::vector<QStringList> rows;
    for (int r = 1; r <= 60; ++r) {
        QStringList row{QString::number(r), QString("Участник %1").arg(r)};
        for (int c = 1; c <= 60; ++c)
            row.append(c == r ? "X" : QString("%1:%2").arg(c % 3).arg(r % 3));
        rows.push_back(row);
    }
    const auto lv = MakeTable(captions, widths, rows);
    TDocxDocument document;
    document.SetMargins(30, 30, 30, 30);
    document.SetFontSize(9);
    // Captions are kept, so the heading of each band shows the numbers of its result columns.
    WordTable(document, *lv, false);
    // Bands of columns, each cut into tables of a page's rows.
    ASSERT_GT(document.TableCount(), 2);
    QFont font = SurfaceFont(9);
    font.setPixelSize(72); // eighths of a point, as the table measures
    const double longestName = QFontMetricsF(font).horizontalAdvance("Участник 60") / 8;
    QStringList columns;
    int shownRows = 0, bands = 0;
    // Each table repeats № and ФИО, and its widths add up to the text width within one point per
    // column. Each table also gives the names more room than "Участник 60" needs.
    for (int i = 0; i < document.TableCount(); ++i) {
        const TDocxTable& table = *document.Table(i);
        ASSERT_GT(table.CellCount(1), 2);
        EXPECT_EQ(table.Cell(1, 1).Text, "№");
        EXPECT_EQ(table.Cell(1, 2).Text, "ФИО");
        EXPECT_LE(table.RowCount(), 60);
        shownRows += table.RowCount() - 1;
        double total = 0;
        for (int c = 1; c <= table.CellCount(1); ++c) {
            total += table.Cell(1, c).Width;
            // "2:1" at 9 points is about 13 points wide.
            if (c > 2) {
                EXPECT_GE(table.Cell(1, c).Width, 14) << i << " " << c;
            }
        }
        EXPECT_NEAR(total, document.TextWidth(), table.CellCount(1));
        EXPECT_GT(table.Cell(1, 2).Width, longestName) << i;
        // A table whose first data row is "Участник 1" starts a band; joining those bands' result
        // captions must give all 60 in order.
        if (table.Cell(2, 2).Text == "Участник 1") {
            ++bands;
            for (int c = 3; c <= table.CellCount(1); ++c)
                columns.append(table.Cell(1, c).Text);
        }
    }
    EXPECT_EQ(columns, captions.mid(2));
    // On landscape pages, every band of the first rows before the rows that follow.
    EXPECT_GT(document.TextWidth(), document.TextHeight());
    // Table 1 also starts at "Участник 1": all bands of the first block of rows come before any
    // later rows.
    EXPECT_EQ(document.Table(1)->Cell(2, 2).Text, "Участник 1");
    const TDocxTable& last = *document.Table(document.TableCount() - 1);
    EXPECT_EQ(last.Cell(last.RowCount(), 2).Text, "Участник 60");
    // Each band covers all 60 rows across its tables.
    EXPECT_EQ(shownRows, 60 * bands);
    const std::vector<QString> paragraphs = document.Paragraphs();
    // Every table after the first is preceded by one "(продолжение)" paragraph.
    EXPECT_EQ(std::count(paragraphs.begin(), paragraphs.end(), "(продолжение)"), document.TableCount() - 1);
}

TEST_F(ReportDocuments, PdfGridTooWideForThePageIsCutIntoLandscapeBandsBlockByBlock)
{
    QStringList captions{"Номер", "Игрок А/Игрок B"};
    std::vector<int> widths{30, 170};
    for (int c = 1; c <= 80; ++c) {
        captions.append(QString("К%1").arg(c));
        widths.push_back(35);
    }
    std::vector<QStringList> rows;
    for (int r = 1; r <= 80; ++r) {
        // The name ends in a word of its own: a number in the cell beside it cannot lengthen it.
        QStringList row{QString::number(r), QString("Участник %1 ф").arg(r)};
        for (int c = 1; c <= 80; ++c)
            row.append(c == r ? "x" : c % 2 ? "0.5" : "1");
        rows.push_back(row);
    }
    const auto lv = MakeTable(captions, widths, rows);
    const QString path = Path("print.pdf");
    ASSERT_TRUE(PreviewPdfReport("Турнирная таблица", *lv, Dialogs, path));
    // The page size of 841 or 842 by 595 points shows the preview is printed in landscape.
    EXPECT_TRUE(PdfInfo(path).contains(QRegularExpression("Page size:\\s+84[12](\\.\\d+)? x 595")))
        << qPrintable(PdfInfo(path));
    // Collects the number captured by group 1 of every match of the pattern on a page.
    const auto numbers = [](const QString& text, const QString& pattern) {
        std::set<int> found;
        auto it = QRegularExpression(pattern).globalMatch(text);
        while (it.hasNext())
            found.insert(it.next().captured(1).toInt());
        return found;
    };
    const int pages = PdfPages(path);
    ASSERT_GE(pages, 4);
    // Pages of one block of rows follow each other, each with the next band of columns.
    std::set<int> previousRows, seenRows, blockColumns;
    int blocks = 0;
    // A change in a page's set of rows starts a new block. The block before it must have shown
    // each of the 80 columns once, and the new block must start just after the rows already seen.
    for (int page = 1; page <= pages; ++page) {
        const QString text = PdfPageText(path, page);
        // The name's caption may take two lines.
        EXPECT_TRUE(text.contains("Номер") && text.contains("А/Игрок B")) << page;
        EXPECT_EQ(text.contains("Турнирная таблица (продолжение)"), page > 1) << page;
        const std::set<int> pageRows = numbers(text, "Участник (\\d+) ф");
        const std::set<int> pageColumns = numbers(text, "К(\\d+)");
        ASSERT_FALSE(pageRows.empty()) << page;
        // The rows on a page must be consecutive: the highest minus the lowest plus one equals
        // their count.
        EXPECT_EQ(*pageRows.rbegin() - *pageRows.begin() + 1, int(pageRows.size())) << page;
        if (pageRows != previousRows) {
            // A new block: the one before showed every column once.
            if (blocks > 0) {
                EXPECT_EQ(int(blockColumns.size()), 80) << page;
            }
            EXPECT_EQ(*pageRows.begin(), int(seenRows.size()) + 1) << page;
            ++blocks;
            blockColumns.clear();
            seenRows.insert(pageRows.begin(), pageRows.end());
        }
        for (int c : pageColumns)
            EXPECT_TRUE(blockColumns.insert(c).second) << "column " << c << " twice, page " << page;
        previousRows = pageRows;
    }
    EXPECT_EQ(int(blockColumns.size()), 80);
    EXPECT_EQ(int(seenRows.size()), 80);
    EXPECT_GE(blocks, 2);
    // Every block takes the same number of pages, one per band of columns.
    EXPECT_EQ(pages % blocks, 0);
}
