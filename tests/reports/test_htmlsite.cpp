/*
 * Checks the HTML site that ReportHTML and UpdateLiveSite write under Root()/report. The tests
 * cover the folder layout, links between pages, the questions and messages raised through Dialogs,
 * escaping and encoding of data text, and folder names derived from the tournament name. They also
 * check what a failed write leaves behind. The HtmlSite fixture sends every run to a temporary
 * root, and SiteDir is the folder named after the date and the name Кубок. BrokenLinks reads a
 * written page and lists each link or frame source that doesn't resolve to a file inside the site.
 */
#include "reports/htmlsite.h"
#include "reports/htmltournament.h"
#include "tournament/demotournament.h"

#include <QDir>
#include <QDirIterator>
#include <QRegularExpression>

namespace {

// Every link and frame of a page, resolved as a browser does: relative to the page's folder,
// a backslash read as a path separator. Of the two stylesheet links one must resolve.
QStringList BrokenLinks(const QString& site, const QString& relative, int& checked)
{
    // A page that can't be opened becomes one broken entry, and the walk goes on.
    QFile file(site + relative);
    if (!file.open(QIODevice::ReadOnly))
        return {relative + " (missing page)"};
    const QString text = DecodeText(file.readAll());
    const QString folder = QFileInfo(site + relative).absolutePath();
    // QFileInfo compares names exactly here: the file system is case-sensitive.
    const auto resolves = [&](const QString& target) {
        // Cleaning folds any '..', so the prefix test sees where the link really lands. A link
        // climbing above the site root fails even if the file exists.
        const QString path = QDir::cleanPath(folder + "/" + QString(target).replace('\\', '/'));
        return path.startsWith(QDir::cleanPath(site)) && QFileInfo(path).isFile();
    };
    QStringList broken;
    // Only double-quoted href values of anchors and src values of named frames are captured. Each
    // capture counts toward the caller's tally whether it resolves or not.
    static const QRegularExpression link(R"re((?:<a href|<frame name="\w+" src)="([^"]*)")re");
    for (auto it = link.globalMatch(text); it.hasNext();) {
        const QString target = it.next().captured(1);
        ++checked;
        if (!resolves(target))
            broken << relative + " -> " + target;
    }
    // Top-level pages reach the stylesheet directly, and pages in subfolders reach it through
    // '..'.
    if (!resolves("../swiss.css") && !resolves("swiss.css"))
        broken << relative + " -> swiss.css";
    return broken;
}

} // namespace

class HtmlSite : public HtmlTournament
{
protected:
    QString Root() const { return Temp.path(); }
    // The trailing slash lets page paths be appended directly and lets mid() cut iterator paths
    // down to site-relative ones.
    QString SiteDir() const { return Root() + "/report/20260307(Кубок)/"; }
    THtmlSiteResult Report() { return ReportHTML(Turnir, Root()); }
};

TEST_F(HtmlSite, WritesTheFolderLayoutAndAsksToOpenIt)
{
    MakeSmallTournament();
    // One Yes answers the single question, so the folder is opened and no message appears.
    Dialogs.Answers = {TAnswer::Yes};
    const THtmlSiteResult result = Report();
    ASSERT_TRUE(result.Ok);
    EXPECT_EQ(result.Dir, SiteDir());
    QStringList files;
    for (QDirIterator it(SiteDir(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        files << it.next().mid(SiteDir().size());
    files.sort();
    // Three players and two rounds: a page per player, pairings and standings per round, three
    // special pages, plus the frame set, menu and stylesheet.
    EXPECT_EQ(files,
              QStringList({"index.html", "menu.html", "players/p1.html", "players/p2.html", "players/p3.html",
                           "rnd01/pairings.html", "rnd01/ranking.html", "rnd02/pairings.html",
                           "rnd02/ranking.html", "special/crosstable-swiss.html", "special/crosstable.html",
                           "special/ranks.html", "swiss.css"}));
    ASSERT_EQ(Dialogs.Questions.size(), 1u);
    EXPECT_EQ(Dialogs.Questions[0].Text, "Отчет в формате HTML сохранен в папке \r\n" +
                                             QDir::toNativeSeparators(SiteDir()) + ".\r\nОткрыть папку?.");
    EXPECT_EQ(Dialogs.Questions[0].Caption, "Генерация HTML завершена");
    EXPECT_EQ(Dialogs.Opened, QStringList{SiteDir()});
    EXPECT_TRUE(Dialogs.Messages.empty());
}

TEST_F(HtmlSite, NoLeavesTheFolderClosed)
{
    MakeSmallTournament();
    Dialogs.Answers = {TAnswer::No};
    ASSERT_TRUE(Report().Ok);
    EXPECT_TRUE(Dialogs.Opened.isEmpty());
    // On No the path is shown as a status, cleaned so it has no trailing separator.
    EXPECT_EQ(Dialogs.Statuses,
              QStringList{"Сохранено: " + QDir::toNativeSeparators(QDir::cleanPath(SiteDir()))});
}

TEST_F(HtmlSite, AFolderNothingOpensIsToldWithItsPath)
{
    MakeSmallTournament();
    Dialogs.Answers = {TAnswer::Yes};
    // The site is still written; only the failure to open the folder is reported, with its path.
    Dialogs.OpenFails = true;
    ASSERT_TRUE(Report().Ok);
    EXPECT_EQ(Dialogs.MessageTexts(),
              QStringList{"Не удалось открыть папку\r\n" + QDir::toNativeSeparators(SiteDir())});
}

TEST_F(HtmlSite, EveryLinkLeadsToAnExistingFile)
{
    MakeSmallTournament();
    // The added player has no games, so his page adds no player link but still needs its
    // stylesheet.
    Build.AddPlayer("Новиков Лев", 1550, "RUS");
    ASSERT_TRUE(Report().Ok);
    int menuLinks = 0, playerLinks = 0, otherLinks = 0;
    // menu.html has its own tally, player pages have theirs, and all other pages share the third.
    QStringList broken = BrokenLinks(SiteDir(), "menu.html", menuLinks);
    for (QDirIterator it(SiteDir(), {"*.html"}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString page = it.next().mid(SiteDir().size());
        if (page != "menu.html")
            broken << BrokenLinks(SiteDir(), page, page.startsWith("players/") ? playerLinks : otherLinks);
    }
    EXPECT_TRUE(broken.isEmpty()) << broken.join("\n").toStdString();
    // Two rounds of pairings and standings, the cross table, the places and the place-ordered
    // cross table.
    EXPECT_EQ(menuLinks, 7);
    // Иванов's two games, Петрова's and Сидоров's one each: a name link per game.
    EXPECT_EQ(playerLinks, 4);
    EXPECT_GT(otherLinks, 20);
}

TEST_F(HtmlSite, EveryLinkOfAFinishedDemoLeadsToAnExistingFile)
{
    // Nine players: a bye in every round.
    std::mt19937 random(8);
    // The fixed seed makes the demo's results, and so the link counts, repeat on every run.
    ASSERT_TRUE(SetUpDemo(Turnir, {9, 4, 8, "Московская", 0}));
    ASSERT_TRUE(PlayDemo(Turnir, random));
    const THtmlSiteResult site = Report();
    ASSERT_TRUE(site.Ok);
    int menuLinks = 0, playerLinks = 0, otherLinks = 0;
    QStringList broken = BrokenLinks(site.Dir, "menu.html", menuLinks);
    for (QDirIterator it(site.Dir, {"*.html"}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString page = it.next().mid(site.Dir.size());
        if (page != "menu.html")
            broken << BrokenLinks(site.Dir, page, page.startsWith("players/") ? playerLinks : otherLinks);
    }
    EXPECT_TRUE(broken.isEmpty()) << broken.join("\n").toStdString();
    // Four rounds give pairings and standings each, plus three special pages. The bye is no game
    // and gives no player link, hence 4 × 4 × 2.
    EXPECT_EQ(menuLinks, 2 * 4 + 3);
    // Four games a round, each on the pages of both its players.
    EXPECT_EQ(playerLinks, 4 * 4 * 2);
}

// The start frame's page of the round's standings.
QString StartFrame(int round)
{
    // The field width is a minimum: 1 gives rnd01, while 100 keeps three digits as rnd100.
    return QString("<frame name=\"frmSwiss\" src=\"rnd%1/ranking.html\" marginwidth=\"10\" "
                   "marginheight=\"10\" scrolling=\"yes\" frameborder=\"1\">")
        .arg(round, 2, 10, QChar('0'));
}

TEST_F(HtmlSite, TheStartFrameShowsTheLatestStandings)
{
    MakeSmallTournament(false);
    Turnir.Setup.TourCount = 5;
    ASSERT_TRUE(Report().Ok);
    EXPECT_TRUE(Lines(SiteDir() + "index.html").contains(StartFrame(1))) << "no round closed yet";
    // Once two rounds have results, the start frame moves to round 2, although the tournament has
    // five.
    Standing(1, 1, 1, 0, 1, 0, 0, 0);
    Standing(2, 1, 2, 1, 1, 0, 0, 0);
    ASSERT_TRUE(Report().Ok);
    EXPECT_TRUE(Lines(SiteDir() + "index.html").contains(StartFrame(2))) << "between rounds 2 and 3";
}

TEST_F(HtmlSite, AHundredRoundsWriteEveryRound)
{
    MakeSmallTournament();
    Turnir.Setup.TourCount = 100;
    ASSERT_TRUE(Report().Ok);
    // Round folders go from two digits to three at 100, and the menu links each one.
    EXPECT_TRUE(Lines(SiteDir() + "index.html").contains(StartFrame(2)));
    EXPECT_TRUE(QFileInfo::exists(SiteDir() + "rnd100/ranking.html"));
    EXPECT_TRUE(QFileInfo::exists(SiteDir() + "rnd99/pairings.html"));
    EXPECT_TRUE(Lines(SiteDir() + "menu.html")
                    .contains("<td><a href=\"rnd100/ranking.html\" target=\"frmSwiss\">100</a></td>"));
}

TEST_F(HtmlSite, AnEmptyParticipantsListFailsAndMakesNoFolder)
{
    Turnir.Setup.Name = "Кубок";
    Turnir.Setup.Date = QDateTime(QDate(2026, 3, 7), QTime(10, 0));
    // With no players there is no game rating, so the run fails, writes no folder and asks
    // nothing.
    const THtmlSiteResult result = Report();
    EXPECT_FALSE(result.Ok);
    EXPECT_FALSE(QFileInfo::exists(SiteDir()));
    // Hidden entries are listed too, so a leftover temporary folder would show here.
    EXPECT_EQ(QDir(Root() + "/report").entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList());
    ASSERT_EQ(Dialogs.Messages.size(), 1u);
    EXPECT_EQ(Dialogs.Messages[0].Text,
              "Ошибка генерации HTML в папку \r\n" + QDir::toNativeSeparators(SiteDir()) +
                  ":\r\nНет данных \r\nСписок участников пуст, рейтинг игры не определен.");
    EXPECT_EQ(Dialogs.Messages[0].Caption, "Ошибка");
    EXPECT_TRUE(Dialogs.Questions.empty());
}

TEST_F(HtmlSite, AFailedWriteLeavesTheOldSiteWhole)
{
    MakeSmallTournament();
    Dialogs.Answers = {TAnswer::No};
    ASSERT_TRUE(Report().Ok);
    Dialogs.Messages.clear();
    const auto bytes = [&](const QString& page) {
        QFile file(SiteDir() + page);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray menu = bytes("menu.html"), crosstable = bytes("special/crosstable.html");
    // The next run has a new participant and meets a folder where its last pages belong.
    Build.AddPlayer("Новиков Пётр", 1450);
    Turnir.Setup.Name = "Кубок";
    // A directory in place of that page makes its write fail.
    ASSERT_TRUE(QFile::remove(SiteDir() + "special/crosstable-swiss.html"));
    ASSERT_TRUE(QDir().mkpath(SiteDir() + "special/crosstable-swiss.html"));
    EXPECT_FALSE(Report().Ok);
    // The menu and cross table keep their old bytes, and the new player's page never appears.
    EXPECT_EQ(bytes("menu.html"), menu);
    EXPECT_EQ(bytes("special/crosstable.html"), crosstable);
    EXPECT_FALSE(QFileInfo::exists(SiteDir() + "players/p4.html"));
    EXPECT_EQ(QDir(Root() + "/report").entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"20260307(Кубок)"})
        << "no temporary folder stays";
    ASSERT_EQ(Dialogs.Messages.size(), 1u);
    // Only the start of the message is fixed; it names a file inside special/.
    EXPECT_TRUE(Dialogs.Messages[0].Text.startsWith("Ошибка генерации HTML в папку \r\n" +
                                                    QDir::toNativeSeparators(SiteDir()) +
                                                    ":\r\nОшибка записи файла \r\nНе удалось записать файл " +
                                                    QDir::toNativeSeparators(SiteDir() + "special/")))
        << Dialogs.Messages[0].Text.toStdString();
    // Once the way is clear the whole new site replaces the old one.
    ASSERT_TRUE(QDir(SiteDir() + "special/crosstable-swiss.html").removeRecursively());
    Dialogs.Answers = {TAnswer::No};
    ASSERT_TRUE(Report().Ok);
    EXPECT_TRUE(QFileInfo::exists(SiteDir() + "players/p4.html"));
    // The cross table now has a fourth player, so its bytes differ from the snapshot.
    EXPECT_NE(bytes("special/crosstable.html"), crosstable);
}

TEST_F(HtmlSite, DataTextIsEscaped)
{
    MakeSmallTournament();
    Turnir.Setup.Name = "Кубок <Весна> & \"Осень\"";
    Turnir.Players().RowAs<TBrik>(0)->FIO = "Иванов <b>& Ко";
    Turnir.Players().RowAs<TBrik>(0)->Federation = "R&D";
    const THtmlSiteResult result = Report();
    ASSERT_TRUE(result.Ok);
    // In the folder name, <, > and the double quote become underscores, while & is kept.
    EXPECT_EQ(result.Dir, Root() + "/report/20260307(Кубок _Весна_ & _Осень_)/");
    const QString dir = result.Dir;
    EXPECT_TRUE(Lines(dir + "menu.html")
                    .contains("<span class=\"TournamentName\">Кубок &lt;Весна&gt; &amp; "
                              "&quot;Осень&quot;</span>"));
    EXPECT_TRUE(
        Lines(dir + "index.html").contains("<title>Кубок &lt;Весна&gt; &amp; &quot;Осень&quot;</title>"));
    const QStringList page = Lines(dir + "players/p1.html");
    EXPECT_TRUE(page.contains("<title>Иванов &lt;b&gt;&amp; Ко</title>"));
    EXPECT_TRUE(page.contains("<span class=\"FrameHeader\">Иванов &lt;b&gt;&amp; Ко</span><BR>"));
    EXPECT_TRUE(page.contains("<tr><th>Федерация</th><td>R&amp;D</td></tr>"));
    const QStringList pairings = Lines(dir + "rnd01/pairings.html");
    EXPECT_TRUE(pairings.contains("<td><a href=\"../players/p1.html\">Иванов &lt;b&gt;&amp; Ко</a></td>"));
    // In a tooltip the quote is what would end the attribute.
    EXPECT_TRUE(
        Lines(dir + "rnd01/ranking.html")
            .contains("<td class=\"score\"><a href=\"../players/p1.html\"title=\"Иванов &lt;b&gt;&amp; Ко "
                      "| сеты: 3:4, очки: 1 / 1, место: 3, тур: 1\">1</a></td>"));
}

TEST_F(HtmlSite, ANameCannotLeadOutOfTheReportFolder)
{
    MakeSmallTournament();
    // The names cover parent references, both separators, characters Windows forbids in names, and
    // DEL. Each must still give a folder directly under report.
    for (const QString name : {"../../etc", "a/b\\c", "..", "C:\\x|y*z?", "Кубок\x7f"}) {
        Turnir.Setup.Name = name;
        const THtmlSiteResult result = Report();
        ASSERT_TRUE(result.Ok) << name.toStdString();
        const QString reportDir = QDir::cleanPath(Root() + "/report");
        // Comparing the cleaned folder's parent with the cleaned report path catches a name that
        // climbed out or nested deeper.
        EXPECT_EQ(QFileInfo(QDir::cleanPath(result.Dir)).absolutePath(), reportDir) << name.toStdString();
        EXPECT_TRUE(QFileInfo::exists(result.Dir + "index.html"));
        EXPECT_FALSE(result.Dir.contains(QChar(0x7F))) << "no control character in the folder's name";
    }
}

// A name longer than a file name may be keeps its start and the date; the site is written.
TEST_F(HtmlSite, ALongNameIsShortenedToAFileName)
{
    MakeSmallTournament();
    Turnir.Setup.Name = QString(400, QChar(0x416)); // "Ж", two bytes each
    const THtmlSiteResult result = Report();
    ASSERT_TRUE(result.Ok);
    const QString folder = QDir(result.Dir).dirName();
    EXPECT_LE(folder.toUtf8().size(), 255);
    // The date prefix with its opening parenthesis and the closing one take 10 bytes. So 122
    // two-byte letters make 254, the most that fits; a 123rd would make 256.
    EXPECT_EQ(folder, "20260307(" + QString(122, QChar(0x416)) + ")");
    EXPECT_TRUE(QFileInfo::exists(result.Dir + "index.html"));
}

// NUL and the other control characters of a damaged file's names never reach a page.
TEST_F(HtmlSite, ControlCharactersNeverReachAPage)
{
    MakeSmallTournament();
    Turnir.Players().RowAs<TBrik>(0)->FIO =
        QString("Ива") + QChar(0) + "нов" + QChar(1) + QChar(0x1B) + QChar(0x7F);
    ASSERT_TRUE(Report().Ok);
    int pages = 0;
    for (QDirIterator it(SiteDir(), {"*.html"}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        QFile page(it.next());
        ASSERT_TRUE(page.open(QIODevice::ReadOnly));
        ++pages;
        // UTF-8 letter bytes are 0x80 or above and pass. DEL (0x7F) also passes this check, so the
        // title check below covers it.
        for (const char c : page.readAll())
            EXPECT_TRUE(uchar(c) >= 0x20 || c == '\r' || c == '\n' || c == '\t')
                << page.fileName().toStdString();
    }
    EXPECT_GT(pages, 5);
    // Each control character becomes a space: NUL between the syllables, then 0x01, ESC and DEL as
    // three trailing spaces.
    EXPECT_TRUE(Lines(SiteDir() + "players/p1.html").contains("<title>Ива нов   </title>"));
}

TEST_F(HtmlSite, TheGameRatingOf1500And1700)
{
    Turnir.Setup.Name = "Кубок";
    Turnir.Setup.Date = QDateTime(QDate(2026, 3, 7), QTime(10, 0));
    Build.AddPlayer("Первый", 1500);
    Build.AddPlayer("Второй", 1700);
    ASSERT_TRUE(Report().Ok);
    // The average 1600 is printed in thousands with four decimals.
    EXPECT_TRUE(Lines(SiteDir() + "menu.html").contains("Рейтинг игры: 1.6000"));
}

TEST_F(HtmlSite, SetsInAPairTournament)
{
    MakeSmallTournament();
    Turnir.Setup.TurnirMode = 1;
    // The pair system is chosen by its position among the system names.
    Turnir.Score().cbScoreClick(Turnir.Score().SystemNames().indexOf("Парная"));
    // Парная: 0 is 3-0, 2 is the draw 2-2.
    Build.AddPair(1, 2, 3, 0, 2);
    Build.AddPair(2, 1, 2, 2, 4);
    ASSERT_TRUE(Report().Ok);
    const QStringList round1 = Lines(SiteDir() + "rnd01/pairings.html");
    const QStringList round2 = Lines(SiteDir() + "rnd02/pairings.html");
    // The result and set score sit nine lines below each located cell. Requiring an index above 0
    // also rules out indexOf's −1.
    const int game1 = int(round1.indexOf("<td>2</td>"));
    const int game2 = int(round2.indexOf("<td>4</td>"));
    ASSERT_GT(game1, 0);
    ASSERT_GT(game2, 0);
    EXPECT_EQ(round1.mid(game1 + 9, 2), QStringList({"<td>1-0</td>", "<td>3:0</td>"}));
    EXPECT_EQ(round2.mid(game2 + 9, 2), QStringList({"<td>&frac12;-&frac12;</td>", "<td>2:2</td>"}));
}

TEST_F(HtmlSite, TextOutsideTheCodePageIsWrittenAsUtf8AndSaysSo)
{
    MakeSmallTournament();
    Turnir.Players().RowAs<TBrik>(1)->FIO = "Łukasz Żółw";
    ASSERT_TRUE(Report().Ok);
    const QString dir = SiteDir();
    // A character windows-1251 can't hold makes the page UTF-8, with a byte order mark and a
    // matching meta tag.
    EXPECT_TRUE(Bytes(dir + "players/p2.html").startsWith("\xEF\xBB\xBF"));
    const QStringList page = Lines(dir + "players/p2.html");
    EXPECT_TRUE(page.contains("<meta http-equiv=\"content-type\" content=\"text/html;charset=utf-8\" />"));
    EXPECT_TRUE(page.contains("<title>Łukasz Żółw</title>"));
    // Pages without such text stay in the code page.
    EXPECT_FALSE(Bytes(dir + "players/p3.html").startsWith("\xEF\xBB\xBF"));
    // The choice is made per page: player 3's page keeps windows-1251.
    EXPECT_TRUE(
        Lines(dir + "players/p3.html")
            .contains("<meta http-equiv=\"content-type\" content=\"text/html;charset=windows-1251\" />"));
}

TEST_F(HtmlSite, PagesOfEarlierRunsStay)
{
    MakeSmallTournament();
    Build.AddPlayer("Выбывший", 1500);
    ASSERT_TRUE(Report().Ok);
    // Reporting again without player 4 leaves the page from the earlier run in place.
    Turnir.Players().RemoveData(Turnir.Players().RowAs<TBrik>(3));
    ASSERT_TRUE(Report().Ok);
    EXPECT_TRUE(QFileInfo::exists(SiteDir() + "players/p4.html"));
}

TEST_F(HtmlSite, LiveSiteAsksNothingAndReloadsWhileTheTournamentRuns)
{
    MakeSmallTournament();
    const THtmlSiteResult live = UpdateLiveSite(Turnir, Root());
    ASSERT_TRUE(live.Ok);
    EXPECT_TRUE(Dialogs.Questions.empty());
    const auto text = [&](const QString& page) {
        QFile file(SiteDir() + page);
        return file.open(QIODevice::ReadOnly) ? DecodeText(file.readAll()) : QString();
    };
    const QString refresh = "<meta http-equiv=\"refresh\" content=\"60\">";
    ASSERT_FALSE(TournamentOver(Turnir));
    // While the tournament runs, pages carry a 60-second refresh.
    EXPECT_TRUE(text("rnd01/ranking.html").contains(refresh));
    EXPECT_TRUE(text("menu.html").contains(refresh));
    // The place-ordered cross table has a page of its own.
    EXPECT_TRUE(text("special/crosstable-swiss.html").contains("Турнирная таблица по местам"));
    // The print menu's "HTML" writes no refresh, nor does the live site of a finished tournament.
    Dialogs.Answers = {TAnswer::No};
    // The No answers the open-folder question; this run rewrites the pages without the refresh.
    ASSERT_TRUE(Report().Ok);
    EXPECT_FALSE(text("rnd01/ranking.html").contains(refresh));
    // Making round 2 current and marking it finished ends the tournament, after which the live
    // site stops refreshing too.
    Turnir.SetCurrentTour(2);
    Turnir.TourFinished.Value = 1;
    ASSERT_TRUE(TournamentOver(Turnir));
    ASSERT_TRUE(UpdateLiveSite(Turnir, Root()).Ok);
    EXPECT_FALSE(text("rnd01/ranking.html").contains(refresh));
}
