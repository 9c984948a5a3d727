/*
 * Runs the pdf, docx and html report commands of rondella-cli on a saved tournament and checks the
 * files they write and what they print. The fixture saves the tournament built by
 * TReportsTournament as ladoga.sav in a temporary folder, and every command runs from that folder,
 * so reports land there named after their titles. PDFs are checked through their page count and
 * extracted text. Word documents are checked through the word/document.xml part of their package.
 * Wrong usage must end with status 1 and missing data with status 2, printing and writing nothing
 * in either case.
 */
#include "reports/reportstournament.h"
#include "standings/standingsfixture.h"
#include "support/cli.h"
#include "support/documenttools.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class ReportCommandsCli : public ::testing::Test
{
protected:
    // A failing save stops the test before it runs.
    void SetUp() override { ASSERT_TRUE(T.Turnir.SaveTurnir(File)); }

    QString Path(const QString& name) const { return QDir(Dir.path()).filePath(name); }
    // Running from Dir makes each report file land in the temporary folder beside the tournament.
    TCliRun Run(const QStringList& args) const { return RunCli(args, Dir.path()); }

    QTemporaryDir Dir;
    // Dir comes first among the members, so the folder already exists when this initializer asks
    // for its path.
    QString File = QDir(Dir.path()).filePath("ladoga.sav");
    TReportsTournament T;
};

TEST_F(ReportCommandsCli, EveryReportAsPdfAndWordDocument)
{
    // A case gives the report arguments, the title that becomes the file name, and a text the
    // report must hold. Without --round the reports take the last round, 3 here.
    struct TCase
    {
        QStringList Args;
        QString Title;
        QString Expected; // a text the PDF holds
    } cases[] = {
        {{"--report", "players"}, "Список игроков", "Кузнецова Ольга"},
        {{"--report", "standings"}, "Положение игроков после тура 3", "Петрова Анна"},
        {{"--report", "standings", "--round", "1"}, "Положение игроков после тура 1", "Орлов Олег"},
        {{"--report", "tables"}, "Использование столов игроками", "Сидоров Пётр"},
        {{"--report", "results"}, "Результаты по турам", "Тур 3"},
        {{"--report", "crosstable"}, "Турнирная таблица", "Игрок А/Игрок B"},
        {{"--report", "protocols"}, "Протоколы для 3 тура", "Кузнецова"},
        {{"--report", "protocols", "--round", "2"}, "Протоколы для 2 тура", "Орлов"},
        {{"--report", "pairings"}, "Пары тура 3", "Кузнецова Ольга"},
        {{"--report", "whereplays", "--round", "1"}, "Где играет, тур 1", "своб."},
        {{"--report", "crosstable-swiss"}, "Турнирная таблица по местам после тура 3", "Петрова Анна"},
        {{"--report", "crosstable-swiss", "--round", "1"},
         "Турнирная таблица по местам после тура 1",
         "Орлов Олег"},
        {{"--report", "player"}, "Отчет по турниру для всех игроков", "Кузнецова Ольга"},
        {{"--report", "player", "--player", "2"}, "Отчет по турниру об игроке Петрова Анна", "Сидоров Пётр"},
    };
    for (const TCase& c : cases) {
        for (const QString& format : {QString("pdf"), QString("docx")}) {
            const QString path = Path(c.Title + "." + format);
            // The format is the command name. For example, "pdf ladoga.sav --report players"
            // writes "Список игроков.pdf" and prints its path with native separators and a
            // newline.
            const TCliRun run = Run(QStringList{format, File} + c.Args);
            EXPECT_EQ(run.Status, 0) << qPrintable(c.Title + " " + format + ": " + run.Err);
            EXPECT_EQ(run.Out, QDir::toNativeSeparators(path) + "\n");
            ASSERT_TRUE(QFileInfo::exists(path)) << qPrintable(path);
            if (format == "pdf") {
                EXPECT_GE(PdfPages(path), 1) << qPrintable(path);
                EXPECT_TRUE(PdfText(path).contains(c.Expected)) << qPrintable(c.Title);
            } else {
                // A .docx is a zip package whose main text is in word/document.xml, so the
                // expected name is searched there.
                EXPECT_TRUE(QString::fromUtf8(PackagePart(path, "word/document.xml")).contains(c.Expected))
                    << qPrintable(c.Title);
            }
        }
    }
}

// Two planned rounds, with only round 1 played and closed.
TEST(ReportCommandsCliDefaults, StandingsDefaultToTheLastTabWithStandings)
{
    // The last round paired: the tab "Final" exists before its records do.
    TStandingsTournament t{2};
    TBrik* a = t.Add("Антонов");
    TBrik* b = t.Add("Борисов");
    t.Start();
    t.Game(1, a, b, TStandingsTournament::Win40);
    t.Close(1);
    // A -1 result leaves the round-2 game unplayed. Round 1 is then the last round with standings,
    // so the report and its file are titled after round 1.
    t.Game(2, a, b, -1);
    QTemporaryDir dir;
    const QString file = QDir(dir.path()).filePath("paired.sav");
    ASSERT_TRUE(t.Turnir.SaveTurnir(file));
    const TCliRun run = RunCli({"pdf", file, "--report", "standings"}, dir.path());
    ASSERT_EQ(run.Status, 0) << qPrintable(run.Err);
    const QString path = QDir(dir.path()).filePath("Положение игроков после тура 1.pdf");
    EXPECT_EQ(run.Out, QDir::toNativeSeparators(path) + "\n");
    EXPECT_TRUE(PdfText(path).contains("Борисов"));
}

TEST_F(ReportCommandsCli, WrongUseAndMissingDataAreTold)
{
    // Status 1 is expected for: no --report, an unknown report, a missing file argument, --round
    // on the players list, a non-numeric round, and --player on anything but the player report.
    // Status 2 is expected for: rounds past those played (7, or 4), participant 9, and a missing
    // tournament file.
    struct TCase
    {
        QStringList Args;
        int Status;
    } cases[] = {
        {{"pdf", File}, 1},
        {{"pdf", File, "--report", "everything"}, 1},
        {{"docx", "--report", "players"}, 1},
        {{"pdf", File, "--report", "players", "--round", "2"}, 1},
        {{"pdf", File, "--report", "standings", "--round", "x"}, 1},
        {{"pdf", File, "--report", "standings", "--round", "7"}, 2},
        {{"pdf", File, "--report", "protocols", "--round", "4"}, 2},
        {{"pdf", File, "--report", "players", "--player", "2"}, 1},
        {{"pdf", File, "--report", "player", "--player", "9"}, 2},
        {{"pdf", File, "--report", "crosstable-swiss", "--round", "4"}, 2},
        {{"docx", Path("missing.sav"), "--report", "players"}, 2},
        {{"html", Path("missing.sav")}, 2},
        {{"html"}, 1},
    };
    for (const TCase& c : cases) {
        const TCliRun run = Run(c.Args);
        EXPECT_EQ(run.Status, c.Status) << qPrintable(c.Args.join(' '));
        EXPECT_TRUE(run.Out.isEmpty()) << qPrintable(c.Args.join(' '));
    }
    // No failing command may leave a partial report: the folder still holds only the tournament
    // file.
    EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files), QStringList{"ladoga.sav"});
}

TEST_F(ReportCommandsCli, AFileInTheWayIsAFailure)
{
    // A folder made at the exact path the crosstable PDF would take blocks the write. That is a
    // failure with status 2, and the error names the path.
    ASSERT_TRUE(QDir().mkpath(Path("Турнирная таблица.pdf")));
    const TCliRun run = Run({"pdf", File, "--report", "crosstable"});
    EXPECT_EQ(run.Status, 2);
    EXPECT_TRUE(run.Out.isEmpty());
    EXPECT_TRUE(run.Err.contains("Турнирная таблица.pdf"));
}

TEST_F(ReportCommandsCli, HtmlWritesTheSiteAndPrintsItsFolder)
{
    const TCliRun run = Run({"html", File});
    ASSERT_EQ(run.Status, 0) << qPrintable(run.Err);
    // The site folder is report/ followed by the tournament date as yyyyMMdd and the tournament
    // name in brackets.
    const QString site = QDir::toNativeSeparators(
        Path("report/" + T.Turnir.Setup.Date.date().toString("yyyyMMdd") + "(Кубок Ладоги)"));
    EXPECT_EQ(run.Out, site + "\n");
    // These pages sample the site: its index, menu and stylesheet, one player page, the round 3
    // ranking and a special table.
    for (const char* page : {"index.html", "menu.html", "swiss.css", "players/p5.html", "rnd03/ranking.html",
                             "special/crosstable.html"})
        EXPECT_TRUE(QFileInfo::exists(QDir(site).filePath(page))) << page;
}

TEST_F(ReportCommandsCli, EachCommandExplainsItself)
{
    for (const char* command : {"pdf", "docx", "html"}) {
        const TCliRun run = Run({command, "--help"});
        EXPECT_EQ(run.Status, 0);
        EXPECT_TRUE(run.Out.startsWith(QString("usage: rondella-cli ") + command)) << command;
    }
    // The general help lists the report commands too.
    EXPECT_TRUE(Run({"--help"}).Out.contains("pdf FILE --report"));
}

} // namespace
