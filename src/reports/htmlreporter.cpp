/*
 * Writes the tournament's static HTML site into a working folder, and the folder replaces Dir only
 * after every page is written. TryReportHTML is the one entry point: it opens a TSiteFolder, runs
 * WritePages, commits, and turns any THtmlError or std::exception into a single message box.
 * WritePages sets the order: the players folder, then Ratings and the FLookup index that most
 * pages read, then each page. Every writer builds a THtmlPage line by line and saves it relative
 * to FWorkDir. MakeFolder, SaveBytes and the rating step throw THtmlError, which stops the rest of
 * the run.
 */
#include "htmlreporter.h"

#include "model/numbertext.h"
#include "model/textfile.h"
#include "model/writtenfiles.h"
#include "reports/htmlpage.h"
#include "reports/htmlstylesheet.h"
#include "reports/htmltexts.h"
#include "reports/sitefolder.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <exception>

namespace {

// What stops the site: the kind of the failure and its text, as the failure message names them.
struct THtmlError
{
    // Kind follows the folder in the failure message and Text comes last, so both should read as
    // parts of one sentence.
    QString Kind;
    QString Text;
};

QString Num(int n)
{
    return QString::number(n);
}

QString Td(const QString& text)
{
    // The text goes in unescaped, so callers pass names through HtmlEscape first.
    return "<td>" + text + "</td>";
}

} // namespace

// Dir is given a trailing '/' unless it already ends with either separator, because every later
// path is built as Dir + relative name. PlayersDir is derived from it once.
TReporterHTML::TReporterHTML(TDialogService& dialogs, const QString& ADir, const QString& ATitle,
                             const QDate& ADate, int CntPlayers, int Tours, int ATournirMode,
                             std::vector<TBrik*> APlayers, std::vector<TPair*> APairsDB,
                             std::vector<TPlayer*> APlayTours)
    : Dir(ADir.endsWith('/') || ADir.endsWith('\\') ? ADir : ADir + '/'), Title(ATitle), Date(ADate),
      NTours(Tours), NPlayers(CntPlayers), TournirMode(ATournirMode), Players(std::move(APlayers)),
      PlayTours(std::move(APlayTours)), PairsDB(std::move(APairsDB)), PlayersLocalDir("players/"),
      PlayersDir(Dir + "players/"), FDialogs(dialogs)
{
}

TReporterHTML::~TReporterHTML() = default;

bool TReporterHTML::TryReportHTML()
{
    // An empty kind after the try block is the success signal: each catch sets it, and each
    // THtmlError thrown here has a non-empty Kind.
    QString kind, text;
    TSiteFolder folder(Dir);
    try {
        // Begin has to succeed before WorkDir is read, because every page is written under
        // FWorkDir.
        if (!folder.Begin())
            throw THtmlError{"Ошибка создания папки",
                             "Не удалось создать папку " + QDir::toNativeSeparators(Dir)};
        FWorkDir = folder.WorkDir();
        WritePages();
        // Commit is reached only when WritePages returns normally. Any throw inside WritePages
        // skips it.
        if (!folder.Commit())
            throw THtmlError{"Ошибка записи файла",
                             "Не удалось заменить папку " + QDir::toNativeSeparators(Dir)};
    } catch (const THtmlError& error) {
        kind = error.Kind;
        text = error.Text;
    } catch (const std::exception& error) {
        kind = "Внутренняя ошибка";
        text = QString::fromLocal8Bit(error.what());
    }
    const QString dir = QDir::toNativeSeparators(Dir);
    if (!kind.isEmpty()) {
        FDialogs.ShowMessage(
            QString("Ошибка генерации HTML в папку \r\n%1:\r\n%2 \r\n%3.").arg(dir, kind, text), "Ошибка");
        return false;
    }
    // This report runs on every success, including quiet ones. The path is cleaned, so it has no
    // trailing separator.
    TellWritten(FDialogs, QDir::cleanPath(Dir));
    // In quiet mode the method returns before the question, so nothing waits for the user.
    if (Quiet)
        return true;
    if (FDialogs.Ask(QString("Отчет в формате HTML сохранен в папке \r\n%1.\r\nОткрыть папку?.").arg(dir),
                     "Генерация HTML завершена", TButtons::YesNo) == TAnswer::Yes)
        OpenWritten(FDialogs, Dir);
    return true;
}

void TReporterHTML::WritePages()
{
    // The players folder is made before any page that links into it is written.
    MakeFolder("players/");
    // Ratings are computed before the menu, player and ranking pages read them. With no
    // participants this throws, and no page is written.
    CalcRatings();
    // The index is built after the ratings, and before the first page that looks up games, places
    // or standings.
    FLookup = std::make_unique<THtmlLookup>(PairsDB, PlayTours);
    WriteStyleSheet();
    WriteIndex();
    WriteMenu();
    for (const TBrik* p : Players)
        WritePlayerPage(*p);
    // Both pages are written for each planned round, including rounds that have no pairs or
    // standings yet, so every menu link resolves.
    for (int r = 1; r <= NTours; ++r) {
        WriteRanking(r);
        WritePairings(r);
    }
    WriteCrossTable();
    WriteRanks();
    WriteSwissCrossTable();
}

void TReporterHTML::CalcRatings()
{
    if (!Ratings.CalcRatings(Players, PairsDB, NTours, NPlayers))
        throw THtmlError{"Нет данных", "Список участников пуст, рейтинг игры не определен"};
}

int TReporterHTML::LatestRanking() const
{
    // Between rounds the site is published for the standings just made, not for the empty
    // page of the last planned round.
    int latest = 1;
    // Records of rounds beyond the planned count are ignored. For example, standings of rounds 1
    // to 3 out of 9 give 3, and no records at all give 1.
    for (const TPlayer* s : PlayTours)
        if (s->Tour <= NTours)
            latest = std::max(latest, s->Tour);
    return latest;
}

// ---- files

void TReporterHTML::MakeFolder(const QString& folder) const
{
    // mkpath also succeeds when the folder already exists, so several writers can call this for
    // the same folder. The error names the path under Dir, which the user knows, not the working
    // path.
    if (!QDir().mkpath(FWorkDir + folder))
        throw THtmlError{"Ошибка создания папки",
                         "Не удалось создать папку " + QDir::toNativeSeparators(Dir + folder)};
    // Pages of a site written before and cut off left their temporaries behind.
    const QDateTime old = QDateTime::currentDateTimeUtc().addSecs(-SaveLeftoverAge);
    // Hidden files are matched too. Only files older than SaveLeftoverAge seconds, compared in
    // UTC, are removed, and a failed remove is ignored.
    for (const QFileInfo& leftover :
         QDir(FWorkDir + folder).entryInfoList({"*.tmp~"}, QDir::Files | QDir::Hidden))
        if (leftover.lastModified().toUTC() < old)
            QFile::remove(leftover.absoluteFilePath());
}

void TReporterHTML::SaveBytes(const QByteArray& bytes, const QString& relativePath) const
{
    // The path is relative to the site root. The file goes under FWorkDir, but the message names
    // its place under Dir.
    if (!WritePageFile(FWorkDir + relativePath, bytes))
        throw THtmlError{"Ошибка записи файла",
                         "Не удалось записать файл " + QDir::toNativeSeparators(Dir + relativePath)};
}

void TReporterHTML::Save(const THtmlPage& page, const QString& relativePath) const
{
    SaveBytes(page.Bytes(), relativePath);
}

// ---- texts and links

QString TReporterHTML::SetsText(int diff) const
{
    // The tournament mode is passed on only as the flag TournirMode == 1.
    return ::SetsText(diff, TournirMode == 1);
}

QString TReporterHTML::PlayerFile(const TBrik& p) const
{
    // A link's separator is the slash: a backslash is a name's character to a web server.
    return PlayersLocalDir + "p" + Num(p.CatalogNumber) + ".html";
}

QString TReporterHTML::PlayerLink(const TBrik& p) const
{
    // The "../" prefix assumes the page holding the link sits one folder below the site root, as
    // the players, round and special pages do.
    return "<a href=\"../" + PlayerFile(p) + "\">" + HtmlEscape(p.FIO) + "</a>";
}

QString TReporterHTML::GameLink(const THtmlGame& game, const QString& text) const
{
    // viewer is the pair's member on the game's own side: First when OwnFirst is set, otherwise
    // Second.
    const TBrik& opponent = *game.Opponent();
    const TBrik& viewer = *(game.OwnFirst ? game.Pair->First : game.Pair->Second);
    // The tooltip gives the viewer's sets difference, score and OwnPoints plus OwnScore, and the
    // viewer's place in that pair's round. The link itself leads to the opponent's page.
    const QString tooltip =
        QString("title=\"%1 | сеты: %2, очки: %3 / %4, место: %5, тур: %6\"")
            .arg(HtmlEscape(opponent.FIO), SetsText(game.OwnDiffSet()), ScoreText(game.OwnScore()),
                 ScoreText(game.OwnPoints() + game.OwnScore()),
                 Num(FLookup->PlaceOfPlayer(viewer.CatalogNumber, game.Pair->Tour)), Num(game.Pair->Tour));
    // text is inserted unescaped, so callers pass only numbers or already formatted score text.
    return "<a href=\"../" + PlayerFile(opponent) + "\"" + tooltip + ">" + text + "</a>";
}

// ---- common parts

void TReporterHTML::WritePageHead(THtmlPage& page, const QString& title) const
{
    page.Add("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">");
    page.Add("<html>");
    page.Add("<head>");
    // title is inserted as given, and callers escape player and tournament names before passing
    // them.
    page.Add("<title>" + title + "</title>");
    page.Add(THtmlPage::CharsetMeta);
    // The refresh meta is written only for a positive interval. A zero interval leaves the pages
    // static.
    if (RefreshSeconds > 0)
        page.Add("<meta http-equiv=\"refresh\" content=\"" + Num(RefreshSeconds) + "\">");
    // Both links, so that one head serves the site's folder and the folders below it.
    page.Add("<link rel=\"stylesheet\" type=\"text/css\" href=\"../swiss.css\">");
    page.Add("<link rel=\"stylesheet\" type=\"text/css\" href=\"swiss.css\">");
    page.Add("</head>");
}

void TReporterHTML::WritePageHeader(THtmlPage& page, const QString& title) const
{
    // WritePageHeader opens the body, so each page started here has to end with WritePageFooter or
    // close body and html itself.
    WritePageHead(page, title);
    page.Add("<body>");
    page.AddEmpty();
    page.Add("<span class=\"FrameHeader\">" + title + "</span><BR>");
    page.AddEmpty();
}

void TReporterHTML::WritePageFooter(THtmlPage& page) const
{
    // Now is fixed when the reporter is constructed, so every footer of one run shows the same
    // time.
    page.Add("<p>" + FooterText(Now) + "</p>");
    page.Add("</body>");
    page.Add("</html>");
}

// ---- the pages

void TReporterHTML::WriteStyleSheet()
{
    // The stylesheet is written as Latin-1 bytes, not through THtmlPage.
    SaveBytes(SwissStyleSheet().toLatin1(), "swiss.css");
}

void TReporterHTML::WriteIndex()
{
    THtmlPage page;
    // The index is a frameset. Its head links the stylesheet as well, through the same helper.
    WritePageHead(page, HtmlEscape(Title));
    page.Add("<frameset  rows=\"120,*\">");
    // The frame names frmSwissMenu and frmSwiss are the targets used by the menu links and by
    // go_url, so renaming one breaks the menu.
    page.Add("<frame name=\"frmSwissMenu\" src=\"menu.html\" marginwidth=\"10\" marginheight=\"10\" noresize "
             "scrolling=\"No\" frameborder=\"1\">");
    // Adding 100 and taking two characters gives a zero-padded round number: round 3 becomes "103"
    // and then "03", opening rnd03/ranking.html. The link resolves only where TourDir produces the
    // same folder name for that round.
    page.Add("<frame name=\"frmSwiss\" src=\"rnd" + Num(LatestRanking() + 100).mid(1, 2) +
             "/ranking.html\" marginwidth=\"10\" marginheight=\"10\" scrolling=\"yes\" frameborder=\"1\">");
    page.Add("</frameset>");
    page.Add("<body>");
    page.Add("Sorry, frame support required!");
    page.Add("</body>");
    page.Add("</html>");
    Save(page, "index.html");
}

void TReporterHTML::WriteMenu()
{
    THtmlPage page;
    WritePageHead(page, "Меню");
    page.AddEmpty();
    page.Add("<script language=\"JavaScript\" type=\"text/javascript\">");
    page.Add("<!--");
    page.Add("function go_url( url ) {");
    page.Add("  if ( url != \"none\") {");
    // go_url loads the chosen address into the content frame of index.html and ignores the
    // placeholder value "none".
    page.Add("    parent.frames[\"frmSwiss\"].location = url");
    page.Add("  }");
    page.Add("}");
    page.Add("//-->");
    page.Add("</script>");
    page.AddEmpty();
    page.Add("</head>");
    page.AddEmpty();
    page.Add("<body>");
    page.Add("<span class=\"TournamentName\">" + HtmlEscape(Title) + "</span>");
    page.Add("<span class=\"TournamentDate\">" + MenuDateText(Date) + "</span>");
    page.Add("Рейтинг игры: " + FixedText(Ratings.TournirRaiting, 1, 4));
    page.AddEmpty();
    page.Add("<table width=\"100%\" cellspacing=0>");
    page.Add("<tr>");
    page.Add("<td class=\"noborder\" align=center> <br>");
    page.Add("<table cellspacing=0>");
    page.Add("<tr><td class=\"noborder\"><table cellspacing=0>");
    page.Add("<tr class=\"round\"><th>Пары</th>");
    // menu.html lies at the site root, so the round links use TourDir paths without a "../"
    // prefix.
    for (int r = 1; r <= NTours; ++r)
        page.Add("<td><a href=\"" + TourDir(r) + "pairings.html\" target=\"frmSwiss\">" + Num(r) +
                 "</a></td>");
    page.Add("</tr>");
    page.Add("<tr class=\"round\"><th>Места</th>");
    for (int r = 1; r <= NTours; ++r)
        page.Add("<td><a href=\"" + TourDir(r) + "ranking.html\" target=\"frmSwiss\">" + Num(r) +
                 "</a></td>");
    page.Add("</table>");
    page.Add("<td class=\"noborder\"><form name=\"selecter1\">");
    page.Add("<table cellspacing=0>");
    page.Add("<tr><td><span class=\"MenuListBox\">Список федерации</span><BR>");
    page.Add("<select name=\"select1\" size=1>");
    page.Add("<option value=none>----------</option>");
    page.Add("</select>");
    page.Add("<input type=\"button\" value=\"Go\" onclick=\"go_url( "
             "document.selecter1.select1.options[document.selecter1.select1.selectedIndex].value )\"></td>");
    page.Add("</table>");
    page.Add("</form>");
    // Named as the page is written, so the link works where file names differ by case.
    page.Add(
        "<td class=\"noborder\"><a href=\"special/crosstable.html\" target=\"frmSwiss\">Таблица Игроков</a>");
    page.Add(
        "<td class=\"noborder\"><a href=\"special/ranks.html\" target=\"frmSwiss\">Таблица Мест Игроков</a>");
    page.Add("<td class=\"noborder\"><a href=\"special/crosstable-swiss.html\" target=\"frmSwiss\">"
             "Турнирная таблица по местам</a>");
    page.Add("</table>");
    page.AddEmpty();
    page.Add("</body>");
    page.Add("</html>");
    Save(page, "menu.html");
}

void TReporterHTML::WritePlayerPage(const TBrik& p)
{
    THtmlPage page;
    // The name is escaped once here, and WritePageHeader uses it in both the title and the header.
    WritePageHeader(page, HtmlEscape(p.FIO));
    page.Add("<p>");
    page.Add("<table cellspacing=0 width=\"100%\" style=\"height:10px;\">");
    page.Add("<tr><td class=\"noborder\">");
    page.AddEmpty();
    page.Add("<table class=\"player\" cellspacing=0>");
    page.Add("<tr><th>Номер</th><td>" + Num(p.CatalogNumber) + "</td></tr>");
    page.Add("<tr><th>Рейтинг</th><td title=\"По версии ФИДЕ: " + RatingTitle(p.Rating) + "\">" +
             FixedText(p.Rating, 1, 0) + "</td></tr>");
    page.Add("<tr><th>Федерация</th><td>" + HtmlEscape(p.Federation) + "</td></tr>");
    page.Add("<tr><th>Лига</th><td>" + Num(p.League) + "</td></tr>");
    page.Add("<tr><th>Пол</th><td>" + SexText(p.Sex) + "</td></tr>");
    page.Add("</table>");
    page.AddEmpty();
    page.AddEmpty();
    page.Add("</td></tr>");
    page.Add("</table>");
    page.AddEmpty();
    page.Add("<BR><BR>");
    page.AddEmpty();
    page.AddEmpty();
    page.Add("<table class=\"player\" cellspacing=0>");
    page.Add("<tr>");
    // These 19 headings must match, one for one and in order, the 19 cells that WriteGameRow adds
    // for each game.
    for (const char* heading :
         {"<th>Тур</th>", "<th>Стол</th>", "<th>Ном</th>", "<th>Name</th>", "<th>Фед.</th>", "<th>Рейт.</th>",
          "<th>Очки <br>партнера</th>", "<th>Очки <br>игрока</th>", "<th>КБ</th>", "<th>ЗБ</th>",
          "<th title=\"Разница сетов\">РС</th>", "<th title=\"Цвет пешек игрока в 1-ом сете\">Цвет</th>",
          "<th title=\"Отношение очков соперника к игроку\">Ур</th>", "<th>Рез.</th>", "<th>Сеты</th>",
          "<th title=\"Индивидуальный рейтинг тура игрока\">Рейт.<br>тура</th>",
          "<th title=\"Индивидуальный рейтинг игрока после тура\">Новый<br>Рейтинг</th>",
          "<th title=\"Индивидуальный рейтинг тура соперника\">Рейт.<br>тура соп</th>",
          "<th title=\"Индивидуальный рейтинг соперника после тура\">Новый<br>Рейтинг соп</th>"})
        page.Add(QString::fromUtf8(heading));
    page.Add("</tr>");

    std::vector<THtmlGame> games;
    // Games from rounds outside 1..NTours are dropped, so stray pair records never add rows.
    for (const THtmlGame& game : FLookup->GamesOf(p.CatalogNumber))
        if (game.Pair->Tour >= 1 && game.Pair->Tour <= NTours)
            games.push_back(game);
    // A stable sort orders the rows by round and keeps the lookup's order among games of the same
    // round.
    std::stable_sort(games.begin(), games.end(),
                     [](const THtmlGame& a, const THtmlGame& b) { return a.Pair->Tour < b.Pair->Tour; });
    for (const THtmlGame& game : games)
        if (const TPlayer* s = FLookup->StandingOf(p.CatalogNumber, game.Pair->Tour))
            WriteGameRow(page, p, game, *s);

    page.Add("</table>");
    page.Add("</body>");
    page.Add("</html>");
    // The page is not finished by WritePageFooter, so it carries no footer time.
    Save(page, "players/p" + Num(p.CatalogNumber) + ".html");
}

void TReporterHTML::WriteGameRow(THtmlPage& page, const TBrik& p, const THtmlGame& game,
                                 const TPlayer& s) const
{
    const TBrik& o = *game.Opponent();
    const int r = game.Pair->Tour;
    const double own = game.OwnPoints();
    const double other = game.OpponentPoints();
    page.Add("<tr><td>" + Num(r) + "</td>");
    page.Add(Td(Num(game.Pair->TableNum)));
    page.Add("<td class=\"w\">" + Num(o.CatalogNumber) + "</td>");
    page.Add("<td class=\"w\">" + PlayerLink(o) + "</td>");
    page.Add("<td class=\"w\">" + HtmlEscape(o.Federation) + "</td>");
    page.Add("<td class=\"w\">" + FixedText(o.Rating, 1, 0) + "</td>");
    page.Add("<td class=\"w\">" + PointsText(other) + "</td>");
    page.Add(Td(PointsText(own)));
    page.Add(Td(FixedText(s.KB, 0, 1)));
    page.Add(Td(FixedText(s.ZB, 0, 2)));
    page.Add(Td(FixedText(s.DS, 1, 0)));
    // Own colour is the side of the pair: the First member is shown as red and the Second as
    // black.
    page.Add(Td(game.OwnFirst ? "Крас" : "Черн"));
    // The mark compares the points the two players brought into the game, not its result: "v" when
    // the player had more, "^" when fewer, "=" when equal.
    page.Add(Td(own > other ? "v" : own < other ? "^" : "="));
    page.Add(Td(ScoreText(game.OwnScore())));
    page.Add(Td(SetsText(game.OwnDiffSet())));
    // Entry returns a zero entry for a round or number outside the rating table, so a missing
    // rating shows as zero instead of failing.
    const TTourPlayerRaiting& mine = Ratings.Entry(r, p.CatalogNumber);
    const TTourPlayerRaiting& theirs = Ratings.Entry(r, o.CatalogNumber);
    page.Add(Td(FixedText(mine.Diff, 6, 3)));
    page.Add(Td(FixedText(mine.Raiting, 1, 2)));
    page.Add(Td(FixedText(theirs.Diff, 6, 3)));
    page.Add(Td(FixedText(theirs.Raiting, 1, 2)));
    page.Add("</tr>");
}

void TReporterHTML::WriteStandingHeading(THtmlPage& page, int rounds) const
{
    page.Add("<p>");
    page.Add("<table cellspacing=0>");
    page.AddEmpty();
    page.Add("<tr><th>Мест</th>");
    page.Add("<th>Name</th>");
    page.Add("<th>Очки</th>");
    page.Add("<th>Фед.</th>");
    page.Add("<th>Пол</th>");
    page.Add("<th>КБ</th>");
    page.Add("<th>ЗБ</th>");
    page.Add("<th>Рейт.</th>");
    page.Add("<th title=\"Разница сетов\">РС</th>");
    // One score column for each round from 1 to rounds. The rows must add the same number of
    // cells, and WriteStandingRows does this with its tour argument.
    for (int k = 1; k <= rounds; ++k)
        page.Add("<th class=\"score\">" + Num(k) + "</th>");
}

void TReporterHTML::WriteStandingCells(THtmlPage& page, int place, const TPlayer& s) const
{
    const TBrik& p = *s.Player;
    // Rows alternate between the classes by the parity of place: place 1 gets "r2" and place 2
    // gets "r1".
    page.Add("<tr class=\"r" + Num(place % 2 + 1) + "\">");
    page.Add(Td(Num(place)));
    page.Add(Td(PlayerLink(p)));
    // The tooltip shows the points carried from the previous round next to the current total.
    page.Add("<td title=\"Очки прошлого тура: " + PointsText(s.FOldPoints) + "\">" + PointsText(s.Points()) +
             "</td>");
    page.Add(Td(HtmlEscape(p.Federation)));
    page.Add(Td(SexText(p.Sex)));
    page.Add(Td(FixedText(s.KB, 1, 1)));
    page.Add(Td(FixedText(s.ZB, 1, 2)));
    page.Add(Td(FixedText(p.Rating, 1, 0)));
    page.Add(Td(FixedText(s.DS, 1, 0)));
}

void TReporterHTML::WriteStandingRows(THtmlPage& page, int tour, const TRoundCell& roundCell,
                                      const TRowEnd& rowEnd) const
{
    // Places run from 1 to NPlayers. A place with no record, or with no player, is skipped, so a
    // page can have fewer rows while the places shown keep their numbers.
    for (int g = 1; g <= NPlayers; ++g) {
        const TPlayer* s = FLookup->PlayerOfPlace(tour, g);
        if (!s || !s->Player)
            continue;
        WriteStandingCells(page, g, *s);
        const int number = s->Player->CatalogNumber;
        for (int k = 1; k <= tour; ++k)
            page.Add("<td class=\"score\">" + roundCell(FLookup->GameOf(number, k), number, k) + "</td>");
        // rowEnd is optional, and only the ranking page adds a cell after the rounds.
        if (rowEnd)
            page.Add(rowEnd(number));
        page.Add("</tr>");
    }
}

void TReporterHTML::WriteRanking(int n)
{
    const QString folder = TourDir(n);
    MakeFolder(folder);
    THtmlPage page;
    WritePageHeader(page, QString::asprintf("Места после тура %d", n));
    WriteStandingHeading(page, n);
    // This extra heading pairs with the rowEnd cell, which shows the rating from Entry for that
    // round.
    page.Add(QString::asprintf("<th title=\"Новый Рейтинг игрока после %d тура\">Новый Рейт.</th>", n));
    page.Add("</tr>");
    page.AddEmpty();
    WriteStandingRows(
        page, n,
        [this](const THtmlGame& game, int, int) {
            // A round without a game gets a non-breaking space, so the cell still holds content.
            return game ? GameLink(game, ScoreText(game.OwnScore())) : QString("&nbsp;");
        },
        [this, n](int number) { return Td(FixedText(Ratings.Entry(n, number).Raiting, 1, 2)); });
    page.Add("</table>");
    WritePageFooter(page);
    Save(page, folder + "ranking.html");
}

void TReporterHTML::WriteRanks()
{
    MakeFolder("special/");
    THtmlPage page;
    // Ranks use the order of the last planned round and show every row's place after each earlier
    // round.
    WritePageHeader(page, QString::asprintf("Распределение мест по окончании тура %d", NTours));
    WriteStandingHeading(page, NTours);
    page.Add("</tr>");
    page.AddEmpty();
    WriteStandingRows(page, NTours, [this](const THtmlGame& game, int number, int round) {
        const QString place = Num(FLookup->PlaceOfPlayer(number, round));
        // The place is shown in every round, and it becomes a link only when the player had a game
        // in that round.
        return game ? GameLink(game, place) : place;
    });
    page.Add("</table>");
    WritePageFooter(page);
    Save(page, "special/ranks.html");
}

void TReporterHTML::WritePairings(int n)
{
    const QString folder = TourDir(n);
    MakeFolder(folder);
    THtmlPage page;
    WritePageHeader(page, QString::asprintf("Пары на тур %d", n));
    page.Add("<p>");
    page.Add("<table cellspacing=0>");
    page.Add("<tr>");
    for (const char* heading : {"<th>Стол</th>", "<th>Красн.</th>", "<th>Очки</th>", "<th>Фед.</th>",
                                "<th>Рейт.</th>", "<th>Черн.</th>", "<th>Очки</th>", "<th>Фед.</th>",
                                "<th>Рейт.</th>", "<th>Рез.</th>", "<th>Сеты</th>"})
        page.Add(QString::fromUtf8(heading));
    page.Add("</tr>");
    page.AddEmpty();
    // playerCells always adds four cells, blank when the player is missing, so every row keeps the
    // 11 heading columns.
    const auto playerCells = [&page, this](const TBrik* player, double points) {
        if (!player) {
            for (int i = 0; i < 4; ++i)
                page.Add("<td>&nbsp;</td>");
            return;
        }
        page.Add(Td(PlayerLink(*player)));
        page.Add(Td(PointsText(points)));
        page.Add(Td(HtmlEscape(player->Federation)));
        page.Add(Td(WholeText(player->Rating)));
    };
    // k counts only the rows written for this round, so the stripes alternate on the page even
    // though PairsDB holds all rounds.
    int k = 0;
    for (const TPair* q : PairsDB) {
        if (q->Tour != n)
            continue;
        ++k;
        page.AddEmpty();
        page.Add("<tr class=\"r" + Num(k % 2 + 1) + "\">");
        page.Add(Td(Num(q->TableNum)));
        playerCells(q->First, q->Points1);
        if (q->Second) {
            playerCells(q->Second, q->Points2);
            // Whether a result was entered is not asked: a pair never scored shows 0-0.
            page.Add(
                Td(q->First ? ScoreText(q->ResultScore1()) + "-" + ScoreText(q->ResultScore2()) : "&nbsp;"));
            page.Add(Td(q->First ? SetsText(q->ResultDiffSet()) : "&nbsp;"));
        } else {
            // A pair without a second player gets four blank player cells and two blank result
            // cells, six in all, which gives the same 11 columns.
            for (int i = 0; i < 6; ++i)
                page.Add("<td>&nbsp;</td>");
        }
        page.Add("</tr>");
    }
    page.Add("</table><br>");
    page.Add("<table cellspacing=0>");
    page.Add("</table>");
    WritePageFooter(page);
    Save(page, folder + "pairings.html");
}

void TReporterHTML::WriteCrossTable()
{
    MakeFolder("special/");
    THtmlPage page;
    WritePageHeader(page, QString::asprintf("Таблица после тура %d", NTours));
    page.Add("<p>");
    page.Add("<table cellspacing=0>");
    page.Add("<tr>");
    page.Add("<th>Мест</th>");
    page.Add("<th>Name</th>");
    page.Add("<th>Очки</th>");
    page.Add("<th>Фед.</th>");
    page.Add("<th>Рейт.</th>");
    // Slot 0 is unused, so places index directly from 1. The std::max keeps a negative NPlayers
    // from making a negative size.
    std::vector<const TBrik*> atPlace(std::max(NPlayers, 0) + 1, nullptr);
    for (int j = 1; j <= NPlayers; ++j) {
        page.Add("<th class=\"score\">" + Num(j) + "</th>");
        // The columns follow the places of the last planned round. A place without a record leaves
        // its slot null, and that column shows only blanks.
        if (const TPlayer* s = FLookup->PlayerOfPlace(NTours, j))
            atPlace[j] = s->Player;
    }
    for (int i = 1; i <= NPlayers; ++i) {
        page.AddEmpty();
        page.Add("<tr class=\"r" + Num(i % 2 + 1) + "\">");
        page.Add("<th>" + Num(i) + "</th>");
        // A place without a player gets only its number in that row, and no further cells.
        if (const TBrik* p = atPlace[i]) {
            const TPlayer* s = FLookup->StandingOf(p->CatalogNumber, NTours);
            page.Add(Td(PlayerLink(*p)));
            page.Add(Td(s ? PointsText(s->Points()) : "&nbsp;"));
            page.Add(Td(HtmlEscape(p->Federation)));
            page.Add(Td(WholeText(p->Rating)));
            for (int j = 1; j <= NPlayers; ++j) {
                // The diagonal, where the row and column are the same place, is marked with x
                // instead of a game.
                if (j == i) {
                    page.Add("<td class=\"CrossTableCrossCell\">x</td>");
                    continue;
                }
                const TBrik* c = atPlace[j];
                // The cell gives the row player's sets difference in his game against the column
                // player, linked to that game. Players who never met, and empty places, get a
                // blank.
                const THtmlGame meeting =
                    c ? FLookup->MeetingOf(p->CatalogNumber, c->CatalogNumber) : THtmlGame();
                page.Add("<td class=\"score\">" +
                         (meeting ? GameLink(meeting, SetsText(meeting.OwnDiffSet())) : "&nbsp;") + "</td>");
            }
        }
        page.Add("</tr>");
    }
    page.Add("</table>");
    WritePageFooter(page);
    Save(page, "special/crosstable.html");
}

void TReporterHTML::WriteSwissCrossTable()
{
    MakeFolder("special/");
    THtmlPage page;
    WritePageHeader(page, "Турнирная таблица по местам");
    page.Add("<p>");
    page.Add("<table cellspacing=0>");
    page.Add("<tr>");
    // The captions and rows come ready-made in SwissTable, and this page only escapes and stripes
    // them.
    for (const QString& caption : SwissTable.Captions)
        page.Add("<th>" + HtmlEscape(caption) + "</th>");
    page.Add("</tr>");
    for (size_t r = 0; r < SwissTable.Rows.size(); ++r) {
        // The striping matches the other tables: the first row (r = 0) gets "r2".
        page.Add("<tr class=\"r" + Num(int(r + 1) % 2 + 1) + "\">");
        for (const QString& cell : SwissTable.Rows[r])
            page.Add(Td(cell.trimmed().isEmpty() ? QString("&nbsp;") : HtmlEscape(cell)));
        page.Add("</tr>");
    }
    page.Add("</table>");
    WritePageFooter(page);
    Save(page, "special/crosstable-swiss.html");
}
