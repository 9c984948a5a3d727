/*
 * Tests the report commands that turn a sample tournament into PDF and Word files in a temporary
 * folder under a Russian locale. Each test gets a fresh fixture: the locale guard, the folder, a
 * recording progress window and the tournament with its recording dialogs. A command takes a
 * TReportTarget made of the mode, the folder and the progress window. The test then checks the
 * file names, which files were opened, the progress log and the text read back through PdfText,
 * PdfPages or PackagePart. Titles, rounds and pairs come from the tab selected beforehand, so most
 * tests select a tab first.
 */
#include "reports/protocols.h"
#include "reports/reportcommands.h"
#include "reportstournament.h"
#include "support/documenttools.h"
#include "support/locale.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Every showing and closing of the progress window, in order.
class TRecordingProgress : public TExportProgress
{
public:
    // Puts the title and height in one string, so a whole export compares against a single list,
    // e.g. "show Экспорт в файл 'Список игроков.pdf' 30" followed by "close".
    void Show(const QString& title, int height) override
    {
        Log.append(QString("show %1 %2").arg(title).arg(height));
    }
    void Close() override { Log.append("close"); }
    QStringList Log;
};

// Members are built in declaration order, so the Russian locale is in place before the folder and
// the tournament exist and outlives them.
class ReportCommands : public ::testing::Test
{
protected:
    // Joins a bare file name to the temporary folder, matching the paths the commands write to and
    // open.
    QString Path(const QString& name) const { return QDir(Dir.path()).filePath(name); }
    // The progress pointer is the fixture's member, so every command run in one test appends to
    // the same Log.
    TReportTarget Target(TReportMode mode) { return {mode, Dir.path(), &Progress}; }

    TLocaleGuard Locale{QLocale::Russian};
    QTemporaryDir Dir;
    TRecordingProgress Progress;
    TReportsTournament T;
};

// The document title puts the round after "тура", while the menu caption puts it before; without a
// selected round the caption has no suffix, whatever number is given.
TEST_F(ReportCommands, StandingsAreTitledWithTheSelectedTab)
{
    EXPECT_EQ(StandingsTitle(2), "Положение игроков после тура 2");
    EXPECT_EQ(StandingsMenuCaption(true, 2), "Положение игроков после 2 тура");
    EXPECT_EQ(StandingsMenuCaption(false, 0), "Положение игроков");
}

TEST_F(ReportCommands, PlayersListAsPdfWithItsProgressWindow)
{
    // An empty folder means no replace question: one file is written, opened once, and the
    // progress window is shown at height 30 and then closed.
    ASSERT_TRUE(PlayersReport(T.Turnir, Target(rmPDF)));
    const QString path = Path("Список игроков.pdf");
    EXPECT_EQ(T.Dialogs.Opened, QStringList{path});
    EXPECT_EQ(Progress.Log, QStringList({"show Экспорт в файл 'Список игроков.pdf' 30", "close"}));
    EXPECT_EQ(PdfPages(path), 1);
    const QString text = PdfText(path);
    for (const char* name : {"Список игроков", "Иванов Иван", "Кузнецова Ольга", "Орлов Олег"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(name))) << name;
}

TEST_F(ReportCommands, NoProgressWindowWhenTheUserKeepsTheOldFile)
{
    // An empty file already stands where the report goes, so the command has to ask before it
    // writes.
    QFile old(Path("Список игроков.pdf"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.close();
    // Cancel stops the command before any progress window is shown; the size of 0 proves the old
    // file was not written over.
    T.Dialogs.Answers = {TAnswer::Cancel};
    EXPECT_FALSE(PlayersReport(T.Turnir, Target(rmPDF)));
    EXPECT_TRUE(Progress.Log.isEmpty());
    EXPECT_EQ(QFileInfo(old.fileName()).size(), 0);
}

TEST_F(ReportCommands, StandingsOfTheSelectedTabInBothFormats)
{
    // Both documents below are named and titled after round 2 because this tab is shown.
    ShowStandingsTab(T.Turnir, 2);
    ASSERT_TRUE(StandingsReport(T.Turnir, Target(rmPDF)));
    // Same folder, other extension: the PDF written just before does not trigger a replace
    // question.
    ASSERT_TRUE(StandingsReport(T.Turnir, Target(rmWord)));
    EXPECT_EQ(T.Dialogs.Opened, QStringList({Path("Положение игроков после тура 2.pdf"),
                                             Path("Положение игроков после тура 2.docx")}));
    const QString text = PdfText(Path("Положение игроков после тура 2.pdf"));
    EXPECT_TRUE(text.contains("Положение игроков после тура 2"));
    EXPECT_TRUE(text.contains("Петрова Анна")) << qPrintable(text);
    const QString xml =
        QString::fromUtf8(PackagePart(Path("Положение игроков после тура 2.docx"), "word/document.xml"));
    EXPECT_TRUE(xml.contains("Сидоров Пётр"));
    // Font size 9 in half points, from the document's styles.
    EXPECT_TRUE(QString::fromUtf8(PackagePart(Path("Положение игроков после тура 2.docx"), "word/styles.xml"))
                    .contains("w:val=\"18\""));
}

TEST_F(ReportCommands, StandingsPdfLeavesTheHiddenColumnOut)
{
    // After round 2 "Новый ИК" is hidden between "ИК" and "КБ": its caption and texts used to be
    // squeezed into one pixel and glued onto the Buchholz ("04.5").
    LayOutLists(T.Turnir, ReportViewWidth);
    // LayOutLists sizes the lists at the report view width before the round 2 tab is shown.
    ShowStandingsTab(T.Turnir, 2);
    ASSERT_TRUE(StandingsReport(T.Turnir, Target(rmPDF)));
    const QString text = PdfText(Path("Положение игроков после тура 2.pdf"));
    EXPECT_TRUE(text.contains("КБ"));
    EXPECT_FALSE(text.contains("Новый")) << qPrintable(text);
}

TEST_F(ReportCommands, DocumentsNameTheTournamentAboveTheirTitle)
{
    // These three fields feed the heading lines that must come before the title in both formats.
    T.Turnir.Place.Value = "Приозерск";
    T.Turnir.TurnirDate.Value = "12.12.2026";
    T.Turnir.Arbiter.Value = "Смирнов С.С.";
    ShowStandingsTab(T.Turnir, 2);
    ASSERT_TRUE(StandingsReport(T.Turnir, Target(rmPDF)));
    const QString text = PdfText(Path("Положение игроков после тура 2.pdf"));
    // Each heading line must be found, at index 0 or more, and must come before this index.
    const qsizetype title = text.indexOf("Положение игроков после тура 2");
    for (const char* line : {"Кубок Ладоги", "Приозерск, 12.12.2026", "Главный судья: Смирнов С.С."}) {
        EXPECT_GE(text.indexOf(QString::fromUtf8(line)), 0) << line;
        EXPECT_LT(text.indexOf(QString::fromUtf8(line)), title) << line;
    }
    // The standings fit on one page, so the footer reads "1 of 1".
    EXPECT_TRUE(text.contains("Стр. 1 из 1"));
    ASSERT_TRUE(StandingsReport(T.Turnir, Target(rmWord)));
    const QString xml =
        QString::fromUtf8(PackagePart(Path("Положение игроков после тура 2.docx"), "word/document.xml"));
    EXPECT_LT(xml.indexOf("Приозерск, 12.12.2026"), xml.indexOf("Положение игроков после тура 2"));
}

TEST_F(ReportCommands, ProtocolsTakeThePairsTheSelectedRoundShows)
{
    // Tab 2 gives three pairs in table order, Иванов first and Орлов last.
    T.Turnir.SelectTab(2);
    const std::vector<const TPair*> all = ProtocolPairs(T.Turnir);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0]->First, T.Ivanov);
    EXPECT_EQ(all[2]->First, T.Orlov);

    // Adds a round 3 game between Орлов and Петрова; with the unfinished-only filter on, it is the
    // only pair returned.
    TPair* open = T.Game(3, T.Orlov, T.Petrova, -1);
    T.Turnir.Pairs().SetUnfinishedOnly(true);
    EXPECT_EQ(ProtocolPairs(T.Turnir), std::vector<const TPair*>{open});
    // Tab 3 gives no pairs, so ProtocolsReport returns false and writes nothing; the empty folder
    // proves it.
    T.Turnir.SelectTab(3);
    EXPECT_TRUE(ProtocolPairs(T.Turnir).empty());
    EXPECT_FALSE(ProtocolsReport(T.Turnir, Target(rmPDF)));
    EXPECT_TRUE(QDir(Dir.path()).isEmpty());
}

TEST_F(ReportCommands, ProtocolsAsPdfShowTheNamesOnTheCards)
{
    // Tab 1 gives the file for round 2, as tab 0 below gives round 1: the name uses the tab index
    // plus one.
    T.Turnir.SelectTab(1);
    ASSERT_TRUE(ProtocolsReport(T.Turnir, Target(rmPDF)));
    const QString path = Path("Протоколы для 2 тура.pdf");
    // Protocol exports show their progress window at height 40, not the 30 used for lists.
    EXPECT_EQ(Progress.Log, QStringList({"show Экспорт в файл 'Протоколы для 2 тура.pdf' 40", "close"}));
    EXPECT_EQ(PdfPages(path), 1);
    const QString text = PdfText(path);
    for (const char* word : {"Кубок Ладоги", "Орлов", "Олег", "Иванов", "Петрова", "Анна", "Сидоров",
                             "Кузнецова", "2 тур", "1 стол", "--------", "Подпись", "Итог"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(word))) << word;
}

TEST_F(ReportCommands, ProtocolsAsWordDocument)
{
    T.Turnir.SelectTab(0);
    // In Word mode the cards carry "☑", which is looked for in the document XML.
    ASSERT_TRUE(ProtocolsReport(T.Turnir, Target(rmWord)));
    const QString xml =
        QString::fromUtf8(PackagePart(Path("Протоколы для 1 тура.docx"), "word/document.xml"));
    for (const char* word : {"Кубок Ладоги", "Иванов", "Анна", "Кузнецова", "1 тур", "2 стол", "☑"})
        EXPECT_TRUE(xml.contains(QString::fromUtf8(word))) << word;
}

TEST_F(ReportCommands, ATournamentsReportsAtOnce)
{
    // Writes three PDFs and a site folder in one call; Files lists them in that order.
    const TWrittenReports written = WriteTournamentReports(T.Turnir, Dir.path());
    ASSERT_TRUE(written.Ok);
    // The site folder is "report/" plus the setup date as yyyyMMdd plus the tournament name in
    // brackets, cleaned the same way as the returned path.
    const QString site =
        QDir::cleanPath(Path("report/" + T.Turnir.Setup.Date.date().toString("yyyyMMdd") + "(Кубок Ладоги)"));
    EXPECT_EQ(written.Files,
              QStringList({Path("Положение игроков после тура 3.pdf"), Path("Турнирная таблица.pdf"),
                           Path("Протоколы для 3 тура.pdf"), site}));
    // Only the first three entries are PDFs; the fourth is the site folder, checked through its
    // pages below.
    for (int i = 0; i < 3; ++i)
        EXPECT_GE(PdfPages(written.Files[i]), 1) << qPrintable(written.Files[i]);
    EXPECT_TRUE(PdfText(written.Files[0]).contains("Кузнецова Ольга"));
    EXPECT_TRUE(PdfText(written.Files[1]).contains("Игрок А/Игрок B"));
    EXPECT_TRUE(PdfText(written.Files[2]).contains("Сидоров"));
    EXPECT_TRUE(QFileInfo::exists(site + "/index.html"));
    EXPECT_TRUE(QFileInfo::exists(site + "/special/crosstable.html"));
    // The selected tab is the one shown before.
    EXPECT_EQ(T.Turnir.TabIndex(), 3);
}

TEST_F(ReportCommands, WordDocumentsOpenInLibreOffice)
{
    // Skipped where LibreOffice cannot be found, since the check is that LibreOffice can convert
    // the Word files back to readable PDFs.
    if (LibreOfficeProgram().isEmpty())
        GTEST_SKIP() << "LibreOffice is not installed";
    // Sets column widths first, as in the app, so the standings in Word use laid-out columns.
    LayOutLists(T.Turnir, ReportViewWidth);
    ShowStandingsTab(T.Turnir, 3);
    ASSERT_TRUE(PlayersReport(T.Turnir, Target(rmWord)));
    ASSERT_TRUE(StandingsReport(T.Turnir, Target(rmWord)));
    T.Turnir.SelectTab(2);
    ASSERT_TRUE(ProtocolsReport(T.Turnir, Target(rmWord)));
    const QStringList files = {Path("Список игроков.docx"), Path("Положение игроков после тура 3.docx"),
                               Path("Протоколы для 3 тура.docx")};
    QTemporaryDir out;
    // Conversion keeps each base name, so the PDFs are found in the output folder under the same
    // names.
    ASSERT_TRUE(ConvertToPdf(files, out.path()));
    const QString standings = PdfText(QDir(out.path()).filePath("Положение игроков после тура 3.pdf"));
    EXPECT_TRUE(standings.contains("Петрова Анна")) << qPrintable(standings);
    const QString cards = PdfText(QDir(out.path()).filePath("Протоколы для 3 тура.pdf"));
    EXPECT_TRUE(cards.contains("Кузнецова")) << qPrintable(cards);
    EXPECT_TRUE(cards.contains("Подпись"));
}

} // namespace
