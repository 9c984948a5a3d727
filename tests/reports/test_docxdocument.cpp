/*
 * Tests that TDocxDocument saves a package whose document.xml reads back cleanly and whose tables
 * keep one consistent column grid through splits, merges and nesting. DocumentXml saves to a
 * temporary folder and returns just the document.xml part. ExpectRowsFillTheGrid then walks that
 * XML, keeping one counter pair per open table so nested tables are checked on their own. Other
 * tests check paragraph order around tables, text escaping and the protocol cards. The last test
 * writes real report files, converts them to PDF with an external program and searches the
 * extracted text, skipping when that program is absent.
 */
#include "model/records.h"
#include "reports/docxdocument.h"
#include "reports/protocols.h"
#include "reports/reportdocuments.h"
#include "support/documenttools.h"
#include "support/recordingdialogs.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

// Gives an empty string when saving fails, which is why every caller asserts the result is not
// empty before checking its content.
QString DocumentXml(const TDocxDocument& document, const QTemporaryDir& dir)
{
    const QString path = dir.filePath("d.docx");
    if (!document.SaveToFile(path))
        return {};
    return QString::fromUtf8(PackagePart(path, "word/document.xml"));
}

// Every row of every table covers the table's whole grid.
void ExpectRowsFillTheGrid(const QString& xml)
{
    QXmlStreamReader reader(xml);
    // Both vectors act as stacks indexed by nesting depth, so a cell of an inner table counts only
    // toward the inner table's row, never toward the row that contains it.
    std::vector<int> gridColumns; // per open table
    std::vector<int> rowSpan;
    while (!reader.atEnd()) {
        reader.readNext();
        const auto name = reader.name();
        if (reader.isStartElement() && name == QLatin1String("tbl")) {
            gridColumns.push_back(0);
            rowSpan.push_back(0);
        } else if (reader.isStartElement() && name == QLatin1String("gridCol")) {
            ++gridColumns.back();
        } else if (reader.isStartElement() && name == QLatin1String("tr")) {
            // Each row starts again from zero; the counter is compared with the grid at the row's
            // end element.
            rowSpan.back() = 0;
        } else if (reader.isStartElement() && name == QLatin1String("tc")) {
            ++rowSpan.back();
        } else if (reader.isStartElement() && name == QLatin1String("gridSpan")) {
            // The cell's own tc start already counted one column, so a span adds only the rest: a
            // gridSpan of 3 makes the cell count 1 + 2 = 3.
            rowSpan.back() += reader.attributes().value("w:val").toInt() - 1;
        } else if (reader.isEndElement() && name == QLatin1String("tr")) {
            EXPECT_EQ(rowSpan.back(), gridColumns.back());
        } else if (reader.isEndElement() && name == QLatin1String("tbl")) {
            gridColumns.pop_back();
            rowSpan.pop_back();
        }
    }
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
}

} // namespace

// The single column starts at 555.3 points wide. Row 2 is then split into 100 + 55.3 + 400, which
// adds back up to 555.3. Merging row 3 down and then splitting it splits row 4 as well. Cell (3,2)
// keeps the two-row span, and row 4's halves stay merged into those above.
TEST(DocxDocument, SplitAndMergeKeepOneGrid)
{
    TDocxDocument document;
    document.SetMargins(20, 0, 20, 20);
    TDocxTable& table = document.AddTable(4, 1);
    EXPECT_NEAR(table.Cell(1, 1).Width, 555.3, 1e-9);
    table.Split(2, 1, 3);
    table.SetWidth(2, 1, 100);
    table.SetWidth(2, 2, 55.3);
    table.SetWidth(2, 3, 400);
    table.MergeDown(3, 1);
    table.Split(3, 1, 2);
    ASSERT_EQ(table.CellCount(3), 2);
    ASSERT_EQ(table.CellCount(4), 2);
    EXPECT_EQ(table.Cell(3, 2).RowSpan, 2);
    EXPECT_TRUE(table.Cell(4, 1).MergedIntoAbove);
    EXPECT_DOUBLE_EQ(table.Cell(4, 2).Width, 555.3 / 2);
    table.Cell(3, 1).Text = "Иванов\nИван";

    QTemporaryDir dir;
    const QString xml = DocumentXml(document, dir);
    ASSERT_FALSE(xml.isEmpty());
    // Edges at 100, 155.3, 277.65 and 555.3 points make four grid columns.
    EXPECT_EQ(xml.count("<w:gridCol "), 4);
    // Each of the two merged column pieces opens once with restart and continues once in row 4,
    // hence two of each form.
    EXPECT_EQ(xml.count("<w:vMerge w:val=\"restart\"/>"), 2);
    EXPECT_EQ(xml.count("<w:vMerge/>"), 2);
    // The newline typed into the cell is written as a break between two text runs, not as a
    // literal line feed.
    EXPECT_TRUE(xml.contains("Иванов</w:t><w:br/><w:t xml:space=\"preserve\">Иван"));
    ExpectRowsFillTheGrid(xml);
}

// Paragraphs lists only paragraph texts, so the table between the two typed lines leaves exactly
// two entries.
TEST(DocxDocument, TypedTextAndTablesFollowEachOther)
{
    TDocxDocument document;
    document.SetFontSize(13);
    document.TypeText("Заголовок");
    document.AddTable(1, 2);
    document.TypeText("---");
    ASSERT_EQ(document.Paragraphs(), (std::vector<QString>{"Заголовок", "---"}));

    TDocxDocument empty;
    empty.AddTable(1, 1);
    // A table added to an empty document takes the place of its empty paragraph.
    EXPECT_EQ(empty.Paragraphs(), (std::vector<QString>{""}));
    EXPECT_EQ(empty.TableCount(), 1);
    EXPECT_EQ(empty.Table(1), nullptr);
}

// Reads every text element back through the XML reader, so the check is that the text round-trips
// and the document stays well formed, whatever entity spelling the writer picks.
TEST(DocxDocument, TextIsEscaped)
{
    TDocxDocument document;
    document.TypeText("Клуб <\"Ладья\" & Ко>");
    QTemporaryDir dir;
    const QString xml = DocumentXml(document, dir);
    QXmlStreamReader reader(xml);
    QString text;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == QLatin1String("t"))
            text += reader.readElementText();
    }
    EXPECT_FALSE(reader.hasError());
    EXPECT_EQ(text, "Клуб <\"Ладья\" & Ко>");
}

// Five pairs of named players go in, and the XML must hold six table start tags.
// ExpectRowsFillTheGrid then checks every row of each table, inner tables included.
TEST(DocxDocument, NestedCardsFillTheirGridRows)
{
    // The unique_ptr vectors own the players and pairs for the whole test; round holds only
    // borrowed const pointers, as WordProtocolsDocument takes them.
    std::vector<std::unique_ptr<TBrik>> players;
    std::vector<std::unique_ptr<TPair>> pairs;
    std::vector<const TPair*> round;
    for (int i = 0; i < 5; ++i) {
        pairs.push_back(std::make_unique<TPair>(nullptr));
        for (TBrik** side : {&pairs.back()->First, &pairs.back()->Second}) {
            players.push_back(std::make_unique<TBrik>());
            players.back()->FIO = QString("Фамилия%1 Имя").arg(players.size());
            *side = players.back().get();
        }
        round.push_back(pairs.back().get());
    }
    const auto document = WordProtocolsDocument(round, {"Кубок", false, 7, 3, 700});
    QTemporaryDir dir;
    const QString xml = DocumentXml(*document, dir);
    EXPECT_EQ(xml.count("<w:tbl>"), 6);
    ExpectRowsFillTheGrid(xml);
}

// LibreOffice is large and not part of the build's dependencies: without it this is skipped.
TEST(DocxDocument, LibreOfficeOpensTheDocuments)
{
    if (LibreOfficeProgram().isEmpty())
        GTEST_SKIP() << "LibreOffice is not installed";
    QTemporaryDir dir;
    TRecordingDialogs dialogs;
    // The third column has width 0, and its caption must be absent from the converted PDF, as
    // checked further down.
    const auto lv = MakeTable({"№", "ФИО", "Скрытый", "Очки"}, {40, 250, 0, 60},
                              {{"1", "Иванов Иван", "x", "3"}, {"2", "Щукина Ёлка", "y", "2,5"}});
    ASSERT_TRUE(WordReport("Положение игроков после тура 2", 9, *lv, true, dialogs, dir.path()));
    // A cross table of 21 players: columns of 20 points that must keep "0,5" and "21" whole.
    QStringList captions{"Номер", "Игрок А/Игрок B"};
    std::vector<int> widths{30, 170};
    QStringList cells{"1", "Иванов Иван"};
    for (int i = 1; i <= 21; ++i) {
        captions.append(QString::number(i));
        widths.push_back(35);
        // Round 1 is the player's own cell, so 21 columns give one "x" and twenty "0,5" cells, the
        // count checked after conversion.
        cells.append(i == 1 ? "x" : "0,5");
    }
    ASSERT_TRUE(WordReport("Турнирная таблица", 9, *MakeTable(captions, widths, {cells}), false, dialogs,
                           dir.path()));

    std::vector<std::unique_ptr<TBrik>> players;
    std::vector<std::unique_ptr<TPair>> pairs;
    std::vector<const TPair*> round;
    for (const auto& [first, second] : {std::pair<QString, QString>{"Иванов Иван", "Щукина Ёлка"},
                                        {"Петров Пётр", "Сидорова Анна"},
                                        {"Одинокий", ""}}) {
        pairs.push_back(std::make_unique<TPair>(nullptr));
        pairs.back()->Tour = 2;
        pairs.back()->TableNum = int(pairs.size());
        for (auto [side, fio] :
             {std::pair{&pairs.back()->First, first}, std::pair{&pairs.back()->Second, second}}) {
            // The third pair has one player only: its Second stays as the TPair constructor left
            // it.
            if (fio.isEmpty())
                continue;
            players.push_back(std::make_unique<TBrik>());
            players.back()->FIO = fio;
            *side = players.back().get();
        }
        round.push_back(pairs.back().get());
    }
    // The lone player's card gets table 0, which is expected to appear as "0 стол" in the
    // converted text.
    pairs.back()->TableNum = 0;
    ASSERT_TRUE(WordProtocols(round, 2, {"Кубок города", false, 6, 3, 700}, dialogs, dir.path()));

    const QString outDir = dir.filePath("converted");
    // Converts every file the recording dialogs saw opened, that is, the two reports and the
    // protocols.
    ASSERT_TRUE(ConvertToPdf(dialogs.Opened, outDir));
    const QString report = PdfText(QDir(outDir).filePath("Положение игроков после тура 2.pdf"));
    for (const char* expected : {"Положение игроков после тура 2", "Иванов Иван", "Щукина Ёлка", "2,5"})
        EXPECT_TRUE(report.contains(QString::fromUtf8(expected))) << expected;
    EXPECT_FALSE(report.contains("Скрытый"));
    const QString cross = PdfText(QDir(outDir).filePath("Турнирная таблица.pdf"));
    EXPECT_EQ(cross.count("0,5"), 20) << qPrintable(cross);
    EXPECT_TRUE(cross.contains(QRegularExpression("19 +20 +21"))) << qPrintable(cross);
    const QString cards = PdfText(QDir(outDir).filePath("Протоколы для 2 тура.pdf"));
    for (const char* expected :
         {"Кубок города", "Иванов", "Ёлка", "Сидорова", "2 тур", "0 стол", "Итог", "Подпись"})
        EXPECT_TRUE(cards.contains(QString::fromUtf8(expected))) << expected;
}
