/*
 * Checks the HTML site written for a small tournament: round pairings and rankings, participant
 * pages, cross table, places page, the framed index with its menu, the style sheet and the page
 * encoding. The HtmlTournament fixture builds the tournament, writes the site and reads pages back
 * as lists of lines. The helpers here build expected line blocks shared by several pages. Most
 * tests compare whole pages line by line with ExpectLines; others find one line and compare a
 * fixed-length slice after it, so they depend on the exact number of lines per cell.
 */
#include "reports/htmltournament.h"

namespace {

// Each participant's name links to players/pN.html, with N matching the number shown on that
// player's own page.
const QString Ivanov = "<a href=\"../players/p1.html\">Иванов Иван</a>";
const QString Petrova = "<a href=\"../players/p2.html\">Петрова Анна</a>";
const QString Sidorov = "<a href=\"../players/p3.html\">Сидоров Олег</a>";

// Ends after the round columns without closing the header row, because the ranking page adds a
// new-rating column first and the places page does not. Example: RankingHeading(2) ends with score
// columns 1 and 2.
QStringList RankingHeading(int rounds)
{
    QStringList lines{"<p>",
                      "<table cellspacing=0>",
                      "",
                      "<tr><th>Мест</th>",
                      "<th>Name</th>",
                      "<th>Очки</th>",
                      "<th>Фед.</th>",
                      "<th>Пол</th>",
                      "<th>КБ</th>",
                      "<th>ЗБ</th>",
                      "<th>Рейт.</th>",
                      "<th title=\"Разница сетов\">РС</th>"};
    for (int k = 1; k <= rounds; ++k)
        lines << "<th class=\"score\">" + QString::number(k) + "</th>";
    return lines;
}

// Ends with an empty line; each board row that follows is itself preceded by one more empty line.
const QStringList PairingsHeading{"<p>",
                                  "<table cellspacing=0>",
                                  "<tr>",
                                  "<th>Стол</th>",
                                  "<th>Красн.</th>",
                                  "<th>Очки</th>",
                                  "<th>Фед.</th>",
                                  "<th>Рейт.</th>",
                                  "<th>Черн.</th>",
                                  "<th>Очки</th>",
                                  "<th>Фед.</th>",
                                  "<th>Рейт.</th>",
                                  "<th>Рез.</th>",
                                  "<th>Сеты</th>",
                                  "</tr>",
                                  ""};

// Closes the pairings table, then writes an empty second table; a round with no boards still gets
// these three lines.
const QStringList PairingsEnd{"</table><br>", "<table cellspacing=0>", "</table>"};

// Covers the participant card and the header of the games table; the caller appends game rows and
// PlayerPageEnd.
QStringList PlayerData(const QString& number, const QString& title, const QString& rating,
                       const QString& federation, const QString& league, const QString& sex)
{
    return {"<p>",
            "<table cellspacing=0 width=\"100%\" style=\"height:10px;\">",
            "<tr><td class=\"noborder\">",
            "",
            "<table class=\"player\" cellspacing=0>",
            "<tr><th>Номер</th><td>" + number + "</td></tr>",
            "<tr><th>Рейтинг</th><td title=\"По версии ФИДЕ: " + title + "\">" + rating + "</td></tr>",
            "<tr><th>Федерация</th><td>" + federation + "</td></tr>",
            "<tr><th>Лига</th><td>" + league + "</td></tr>",
            "<tr><th>Пол</th><td>" + sex + "</td></tr>",
            "</table>",
            "",
            "",
            "</td></tr>",
            "</table>",
            "",
            "<BR><BR>",
            "",
            "",
            "<table class=\"player\" cellspacing=0>",
            "<tr>",
            "<th>Тур</th>",
            "<th>Стол</th>",
            "<th>Ном</th>",
            "<th>Name</th>",
            "<th>Фед.</th>",
            "<th>Рейт.</th>",
            "<th>Очки <br>партнера</th>",
            "<th>Очки <br>игрока</th>",
            "<th>КБ</th>",
            "<th>ЗБ</th>",
            "<th title=\"Разница сетов\">РС</th>",
            "<th title=\"Цвет пешек игрока в 1-ом сете\">Цвет</th>",
            "<th title=\"Отношение очков соперника к игроку\">Ур</th>",
            "<th>Рез.</th>",
            "<th>Сеты</th>",
            "<th title=\"Индивидуальный рейтинг тура игрока\">Рейт.<br>тура</th>",
            "<th title=\"Индивидуальный рейтинг игрока после тура\">Новый<br>Рейтинг</th>",
            "<th title=\"Индивидуальный рейтинг тура соперника\">Рейт.<br>тура соп</th>",
            "<th title=\"Индивидуальный рейтинг соперника после тура\">Новый<br>Рейтинг соп</th>",
            "</tr>"};
}

const QStringList PlayerPageEnd{"</table>", "</body>", "</html>"};

} // namespace

using HtmlPages = HtmlTournament;

// In round 2 Сидоров sits at table 1 with red against Иванов, result 1-2, sets 3:4. Петрова's bye
// is a row at table 0 whose six opponent and result cells hold only non-breaking spaces. Row
// classes alternate, starting at r2.
TEST_F(HtmlPages, PairingsOfARoundWithAGameAndABye)
{
    MakeSmallTournament();
    ASSERT_TRUE(Write());
    ExpectLines(Lines("rnd02/pairings.html"), PageHeader("Пары на тур 2") + PairingsHeading +
                                                  QStringList{"",
                                                              "<tr class=\"r2\">",
                                                              "<td>1</td>",
                                                              "<td>" + Sidorov + "</td>",
                                                              "<td>3</td>",
                                                              "<td>EST</td>",
                                                              "<td>1400</td>",
                                                              "<td>" + Ivanov + "</td>",
                                                              "<td>2</td>",
                                                              "<td>RUS</td>",
                                                              "<td>1600</td>",
                                                              "<td>1-2</td>",
                                                              "<td>3:4</td>",
                                                              "</tr>",
                                                              "",
                                                              "<tr class=\"r1\">",
                                                              "<td>0</td>",
                                                              "<td>" + Petrova + "</td>",
                                                              "<td>1</td>",
                                                              "<td>UKR</td>",
                                                              "<td>1500</td>",
                                                              "<td>&nbsp;</td>",
                                                              "<td>&nbsp;</td>",
                                                              "<td>&nbsp;</td>",
                                                              "<td>&nbsp;</td>",
                                                              "<td>&nbsp;</td>",
                                                              "<td>&nbsp;</td>",
                                                              "</tr>"} +
                                                  PairingsEnd + PageFooter());
}

// Each round cell links to that round's opponent, with a title giving the sets, points, place and
// round. A bye round gives a cell with only a non-breaking space. The points cell's title carries
// the points of the previous round.
TEST_F(HtmlPages, StandingsAfterARoundWithGameLinksAndByes)
{
    MakeSmallTournament();
    ASSERT_TRUE(Write());
    const QStringList rows{"<tr class=\"r2\">",
                           "<td>1</td>",
                           "<td>" + Ivanov + "</td>",
                           "<td title=\"Очки прошлого тура: 2\">4</td>",
                           "<td>RUS</td>",
                           "<td>Муж.</td>",
                           "<td>6.5</td>",
                           "<td>5.25</td>",
                           "<td>1600</td>",
                           "<td>2</td>",
                           "<td class=\"score\"><a href=\"../players/p2.html\"title=\"Петрова Анна | сеты: "
                           "4:3, очки: 2 / 2, место: 2, "
                           "тур: 1\">2</a></td>",
                           "<td class=\"score\"><a href=\"../players/p3.html\"title=\"Сидоров Олег | сеты: "
                           "4:3, очки: 2 / 4, место: 1, "
                           "тур: 2\">2</a></td>",
                           "<td>1592.08</td>",
                           "</tr>",
                           "<tr class=\"r1\">",
                           "<td>2</td>",
                           "<td>" + Sidorov + "</td>",
                           "<td title=\"Очки прошлого тура: 3\">4</td>",
                           "<td>EST</td>",
                           "<td>Муж.</td>",
                           "<td>3.0</td>",
                           "<td>2.50</td>",
                           "<td>1401</td>",
                           "<td>3</td>",
                           "<td class=\"score\">&nbsp;</td>",
                           "<td class=\"score\"><a href=\"../players/p1.html\"title=\"Иванов Иван | сеты: "
                           "3:4, очки: 1 / 4, место: 2, "
                           "тур: 2\">1</a></td>",
                           "<td>1405.72</td>",
                           "</tr>",
                           "<tr class=\"r2\">",
                           "<td>3</td>",
                           "<td>" + Petrova + "</td>",
                           "<td title=\"Очки прошлого тура: 1\">4</td>",
                           "<td>UKR</td>",
                           "<td>Жен.</td>",
                           "<td>4.0</td>",
                           "<td>4.00</td>",
                           "<td>1500</td>",
                           "<td>3</td>",
                           "<td class=\"score\"><a href=\"../players/p1.html\"title=\"Иванов Иван | сеты: "
                           "3:4, очки: 1 / 1, место: 3, "
                           "тур: 1\">1</a></td>",
                           "<td class=\"score\">&nbsp;</td>",
                           "<td>1502.80</td>",
                           "</tr>",
                           "</table>"};
    ExpectLines(
        Lines("rnd02/ranking.html"),
        PageHeader("Места после тура 2") + RankingHeading(2) +
            QStringList{"<th title=\"Новый Рейтинг игрока после 2 тура\">Новый Рейт.</th>", "</tr>", ""} +
            rows + PageFooter());
}

TEST_F(HtmlPages, ParticipantPageListsGamesButNotByes)
{
    MakeSmallTournament();
    ASSERT_TRUE(Write());
    const QStringList games{"<tr><td>1</td>",
                            "<td>1</td>",
                            "<td class=\"w\">2</td>",
                            "<td class=\"w\">" + Petrova + "</td>",
                            "<td class=\"w\">UKR</td>",
                            "<td class=\"w\">1500</td>",
                            "<td class=\"w\">0</td>",
                            "<td>0</td>",
                            "<td>1.0</td>",
                            "<td>2.00</td>",
                            "<td>1</td>",
                            "<td>Крас</td>",
                            "<td>=</td>",
                            "<td>2</td>",
                            "<td>4:3</td>",
                            "<td>-2.801</td>",
                            "<td>1597.20</td>",
                            "<td> 2.801</td>",
                            "<td>1502.80</td>",
                            "</tr>",
                            "<tr><td>2</td>",
                            "<td>1</td>",
                            "<td class=\"w\">3</td>",
                            "<td class=\"w\">" + Sidorov + "</td>",
                            "<td class=\"w\">EST</td>",
                            "<td class=\"w\">1401</td>",
                            "<td class=\"w\">3</td>",
                            "<td>2</td>",
                            "<td>6.5</td>",
                            "<td>5.25</td>",
                            "<td>2</td>",
                            "<td>Черн</td>",
                            "<td>^</td>",
                            "<td>2</td>",
                            "<td>4:3</td>",
                            "<td>-5.123</td>",
                            "<td>1592.08</td>",
                            "<td> 5.123</td>",
                            "<td>1405.72</td>",
                            "</tr>"};
    ExpectLines(Lines("players/p1.html"),
                PageHeader("Иванов Иван") + PlayerData("1", "Второй Разряд (2)", "1600", "RUS", "1", "Муж.") +
                    games + PlayerPageEnd);
    // The bye of round 2 is no game: Петрова's page has round 1 only.
    const QStringList petrova = Lines("players/p2.html");
    // Only game rows start with this exact prefix, so counting them counts the rounds listed.
    EXPECT_EQ(petrova.filter("<tr><td>").size(), 1);
    EXPECT_TRUE(petrova.contains("<tr><td>1</td>"));
}

// Passing false builds the tournament so that no round is closed. Participant pages then keep the
// card but no game rows. Ranking and places pages keep only their headings. The cross table keeps
// a bare place header for each of the three rows.
TEST_F(HtmlPages, BeforeAnyRoundIsClosed)
{
    MakeSmallTournament(false);
    ASSERT_TRUE(Write());
    ExpectLines(Lines("players/p3.html"),
                PageHeader("Сидоров Олег") +
                    PlayerData("3", "Третий Разряд (3)", "1401", "EST", "0", "Муж.") + PlayerPageEnd);
    for (int r : {1, 2})
        ExpectLines(
            Lines(QString("rnd%1/ranking.html").arg(r, 2, 10, QChar('0'))),
            PageHeader(QString("Места после тура %1").arg(r)) + RankingHeading(r) +
                QStringList{
                    QString("<th title=\"Новый Рейтинг игрока после %1 тура\">Новый Рейт.</th>").arg(r),
                    "</tr>", "", "</table>"} +
                PageFooter());
    ExpectLines(Lines("special/ranks.html"), PageHeader("Распределение мест по окончании тура 2") +
                                                 RankingHeading(2) + QStringList{"</tr>", "", "</table>"} +
                                                 PageFooter());
    QStringList cross{"<p>",           "<table cellspacing=0>", "<tr>",          "<th>Мест</th>",
                      "<th>Name</th>", "<th>Очки</th>",         "<th>Фед.</th>", "<th>Рейт.</th>"};
    for (int j : {1, 2, 3})
        cross << QString("<th class=\"score\">%1</th>").arg(j);
    for (int i : {1, 2, 3})
        cross << "" << QString("<tr class=\"r%1\">").arg(i % 2 + 1) << QString("<th>%1</th>").arg(i)
              << "</tr>";
    ExpectLines(Lines("special/crosstable.html"),
                PageHeader("Таблица после тура 2") + cross + QStringList{"</table>"} + PageFooter());
}

// Raising the round count to 3 makes the writer produce a round 3 pairings page even though
// nothing was paired for it.
TEST_F(HtmlPages, ARoundNotYetPairedHasOnlyItsHeading)
{
    MakeSmallTournament(false);
    Turnir.Setup.TourCount = 3;
    ASSERT_TRUE(Write());
    ExpectLines(Lines("rnd03/pairings.html"),
                PageHeader("Пары на тур 3") + PairingsHeading + PairingsEnd + PageFooter());
}

// rowOf takes the eight lines starting at a place header: the place, name, points, federation and
// rating cells, then one cell per place 1 to 3. A player's own column holds the x cell.
TEST_F(HtmlPages, CrossTableFollowsThePlacesAfterTheLastRound)
{
    MakeSmallTournament();
    ASSERT_TRUE(Write());
    const QStringList lines = Lines("special/crosstable.html");
    const auto rowOf = [&lines](int place) {
        const int at = int(lines.indexOf(QString("<th>%1</th>").arg(place)));
        return lines.mid(at, 8);
    };
    EXPECT_EQ(rowOf(1),
              QStringList({"<th>1</th>", "<td>" + Ivanov + "</td>", "<td>4</td>", "<td>RUS</td>",
                           "<td>1600</td>", "<td class=\"CrossTableCrossCell\">x</td>",
                           "<td class=\"score\"><a href=\"../players/p3.html\"title=\"Сидоров Олег | "
                           "сеты: 4:3, очки: 2 / 4, место: 1, тур: 2\">4:3</a></td>",
                           "<td class=\"score\"><a href=\"../players/p2.html\"title=\"Петрова Анна | "
                           "сеты: 4:3, очки: 2 / 2, место: 2, тур: 1\">4:3</a></td>"}));
    // Сидоров and Петрова never met.
    EXPECT_EQ(
        rowOf(2).mid(5),
        QStringList({"<td class=\"score\"><a href=\"../players/p1.html\"title=\"Иванов Иван | сеты: 3:4, "
                     "очки: 1 / 4, место: 2, тур: 2\">3:4</a></td>",
                     "<td class=\"CrossTableCrossCell\">x</td>", "<td class=\"score\">&nbsp;</td>"}));
}

// On the places page, round 1 for Сидоров was a bye, so it shows the bare place 1 without a link.
// Round 2 links to Иванов and shows place 2. The eight lines skipped after the name cell are the
// fixed columns of the heading.
TEST_F(HtmlPages, PlacesPageLinksGamesAndShowsBarePlacesOtherwise)
{
    MakeSmallTournament();
    ASSERT_TRUE(Write());
    const QStringList lines = Lines("special/ranks.html");
    const int at = int(lines.indexOf("<td>" + Sidorov + "</td>"));
    ASSERT_GT(at, 0);
    EXPECT_EQ(
        lines.mid(at + 8, 3),
        QStringList({"<td class=\"score\">1</td>",
                     "<td class=\"score\"><a href=\"../players/p1.html\"title=\"Иванов Иван | сеты: 3:4, "
                     "очки: 1 / 4, место: 2, тур: 2\">2</a></td>",
                     "</tr>"}));
}

// The index page's main frame opens the last round's ranking. The menu repeats the same first
// eight header lines, only the title (index 3) differs, and it links the pairings and ranking of
// each written round into that frame.
TEST_F(HtmlPages, IndexMenuAndStyleSheet)
{
    MakeSmallTournament();
    ASSERT_TRUE(Write());
    QStringList head = PageHeader("Кубок").mid(0, 8);
    ExpectLines(Lines("index.html"),
                head + QStringList{"<frameset  rows=\"120,*\">",
                                   "<frame name=\"frmSwissMenu\" src=\"menu.html\" marginwidth=\"10\" "
                                   "marginheight=\"10\" noresize scrolling=\"No\" frameborder=\"1\">",
                                   "<frame name=\"frmSwiss\" src=\"rnd02/ranking.html\" marginwidth=\"10\" "
                                   "marginheight=\"10\" scrolling=\"yes\" frameborder=\"1\">",
                                   "</frameset>", "<body>", "Sorry, frame support required!", "</body>",
                                   "</html>"});
    head[3] = "<title>Меню</title>";
    ExpectLines(
        Lines("menu.html"),
        head +
            QStringList{"",
                        "<script language=\"JavaScript\" type=\"text/javascript\">",
                        "<!--",
                        "function go_url( url ) {",
                        "  if ( url != \"none\") {",
                        "    parent.frames[\"frmSwiss\"].location = url",
                        "  }",
                        "}",
                        "//-->",
                        "</script>",
                        "",
                        "</head>",
                        "",
                        "<body>",
                        "<span class=\"TournamentName\">Кубок</span>",
                        "<span class=\"TournamentDate\">07.03.2026</span>",
                        "Рейтинг игры: 1.5002",
                        "",
                        "<table width=\"100%\" cellspacing=0>",
                        "<tr>",
                        "<td class=\"noborder\" align=center> <br>",
                        "<table cellspacing=0>",
                        "<tr><td class=\"noborder\"><table cellspacing=0>",
                        "<tr class=\"round\"><th>Пары</th>",
                        "<td><a href=\"rnd01/pairings.html\" target=\"frmSwiss\">1</a></td>",
                        "<td><a href=\"rnd02/pairings.html\" target=\"frmSwiss\">2</a></td>",
                        "</tr>",
                        "<tr class=\"round\"><th>Места</th>",
                        "<td><a href=\"rnd01/ranking.html\" target=\"frmSwiss\">1</a></td>",
                        "<td><a href=\"rnd02/ranking.html\" target=\"frmSwiss\">2</a></td>",
                        "</table>",
                        "<td class=\"noborder\"><form name=\"selecter1\">",
                        "<table cellspacing=0>",
                        "<tr><td><span class=\"MenuListBox\">Список федерации</span><BR>",
                        "<select name=\"select1\" size=1>",
                        "<option value=none>----------</option>",
                        "</select>",
                        "<input type=\"button\" value=\"Go\" onclick=\"go_url( "
                        "document.selecter1.select1.options[document.selecter1.select1.selectedIndex]"
                        ".value )\"></td>",
                        "</table>",
                        "</form>",
                        "<td class=\"noborder\"><a href=\"special/crosstable.html\" "
                        "target=\"frmSwiss\">Таблица Игроков</a>",
                        "<td class=\"noborder\"><a href=\"special/ranks.html\" target=\"frmSwiss\">Таблица "
                        "Мест Игроков</a>",
                        "<td class=\"noborder\"><a href=\"special/crosstable-swiss.html\" "
                        "target=\"frmSwiss\">Турнирная таблица по местам</a>",
                        "</table>",
                        "",
                        "</body>",
                        "</html>"});

    // Only the last line break of the sheet is CR LF. Splitting the rest on LF leaves every later
    // line starting with CR, so inner breaks are written as LF then CR. 73 lines in all.
    const QByteArray css = Bytes("swiss.css");
    ASSERT_TRUE(css.endsWith("}\r\n"));
    const QList<QByteArray> cssLines = css.chopped(2).split('\n');
    ASSERT_EQ(cssLines.size(), 73);
    for (int i = 1; i < cssLines.size(); ++i)
        EXPECT_TRUE(cssLines[i].startsWith('\r')) << "line " << i + 1;
    // The whole text: the three opening lines, then every rule in its form, in order.
    const auto block = [](const char* selector, QStringList declarations) {
        for (QString& declaration : declarations)
            declaration.prepend('\t');
        return QStringList{selector, "{"} + declarations + QStringList{"}"};
    };
    const QStringList expected =
        QStringList{"a {\tcolor: #000000;\t/*text-decoration: none;*/ }", "a:visited {\tcolor: #000000; }",
                    "/*a:hover { text-decoration:underline; }*/"} +
        block("BODY", {"FONT-FAMILY: Arial, Helvetica, sans-serif;", "font-size : 9pt;"}) +
        block(".TournamentName", {"font-size : 14pt;", "font-weight : bold;"}) +
        block(".TournamentDate", {"font-size : 10pt;", "font-weight : bold;"}) +
        block(".FrameHeader", {"font-size : 14pt;", "font-weight : bold;"}) +
        block("TABLE", {"FONT-FAMILY: Arial, Helvetica, sans-serif;", "font-size : 9pt;",
                        "border-collapse : collapse;", "border : 0px;"}) +
        QStringList{"TABLE.player{\tbackground-color : #FFF5EE;}", ".r1 TD{\tbackground-color: #FFFFFF;}",
                    ".r2 TD{\tbackground-color: #FFF5EE;}", "TD.w{\tbackground-color : White;}",
                    "TD.b{\tbackground-color : #DCDCDC;}"} +
        block("TD.noborder", {"border : 0px;"}) +
        block(".round TD", {"width: 15px;", "text-align: center;", "background : ButtonFace;"}) +
        block("TD.CrossTableCrossCell", {"background : Black;"}) +
        block(".MenuListBox", {"font-weight : bold;"}) +
        block("TD.score", {"width: 15px;", "text-align: center;"}) +
        block("TH,TD", {"text-align : left;", "border : thin inset White;", "padding: 3;"}) +
        block("TH", {"background : #FFCC99;", "font-size: 9pt;"}) + block("TD", {"vertical-align : top;"});
    // Splitting on LF CR recovers exactly the lines built above, so order, spacing and tabs are
    // all compared.
    ExpectLines(QString::fromLatin1(css.chopped(2)).split("\n\r"), expected);
}

TEST_F(HtmlPages, PagesAreWindows1251)
{
    MakeSmallTournament();
    ASSERT_TRUE(Write());
    // "Иванов" in Windows-1251.
    EXPECT_TRUE(Bytes("players/p1.html").contains("\xC8\xE2\xE0\xED\xEE\xE2"));
    // A single-byte page must not begin with the UTF-8 prefix checked in the HtmlPage tests.
    EXPECT_FALSE(Bytes("players/p1.html").startsWith("\xEF\xBB\xBF"));
}

// With Ranking 0, Петрова's round 2 record gets no row on the ranking and places pages, leaving
// two rows each. In the cross table her place keeps a bare header row, and Иванов's column for
// place 3 is empty.
TEST_F(HtmlPages, RecordsWithoutAPlaceGetNoRowAndNoMeetings)
{
    MakeSmallTournament();
    // Петрова's record of the last round was never numbered.
    for (TPlayer* s : TRecords<TPlayer>(Turnir.Standings()))
        if (s->Tour == 2 && s->Player->CatalogNumber == 2)
            s->Ranking = 0;
    ASSERT_TRUE(Write());
    for (const QString page : {"rnd02/ranking.html", "special/ranks.html"}) {
        const QStringList lines = Lines(page);
        EXPECT_FALSE(lines.contains("<td>" + Petrova + "</td>")) << page.toStdString();
        EXPECT_EQ(lines.filter("<tr class=").size(), 2) << page.toStdString();
    }
    const QStringList cross = Lines("special/crosstable.html");
    const int third = int(cross.indexOf("<th>3</th>"));
    ASSERT_GT(third, 0);
    EXPECT_EQ(cross.mid(third - 2, 4), QStringList({"", "<tr class=\"r2\">", "<th>3</th>", "</tr>"}));
    // Иванов met Петрова, but no one stands at place 3 to meet.
    const int first = int(cross.indexOf("<th>1</th>"));
    EXPECT_EQ(cross.mid(first + 5, 3),
              QStringList({"<td class=\"CrossTableCrossCell\">x</td>",
                           "<td class=\"score\"><a href=\"../players/p3.html\"title=\"Сидоров Олег | "
                           "сеты: 4:3, очки: 2 / 4, место: 1, тур: 2\">4:3</a></td>",
                           "<td class=\"score\">&nbsp;</td>"}));
}

namespace {

// The scoring system is picked by its display name; both strings are cell texts compared exactly,
// with a leading space for non-negative changes.
struct TEstimateCase
{
    const char* System;
    // The winner's change and rating after the round, as the game row writes them.
    const char* WinnerDiff;
    const char* WinnerRating;
};

// Lets each instance print under its system name instead of raw bytes.
void PrintTo(const TEstimateCase& c, std::ostream* os)
{
    *os << c.System;
}

class HtmlEstimate : public HtmlTournament, public ::testing::WithParamInterface<TEstimateCase>
{
};

} // namespace

// Two players rated 2000, the first winning 4-0: the estimate counts points, not sets.
TEST_P(HtmlEstimate, AWinBetweenEqualsOnTheParticipantPage)
{
    Turnir.Setup.Name = "Кубок";
    Turnir.Setup.TourCount = 1;
    // The system is selected through the same index the score dialog uses, found by name in
    // SystemNames.
    Turnir.Score().cbScoreClick(Turnir.Score().SystemNames().indexOf(GetParam().System));
    Build.AddPlayer("Первый", 2000);
    Build.AddPlayer("Второй", 2000);
    const TPair* game = Build.AddPair(1, 1, 2, 0, 1);
    Build.AddStanding(1, 1, game->Score1)->Ranking = 1;
    Build.AddStanding(1, 2, game->Score2)->Ranking = 2;
    ASSERT_TRUE(Write());
    const QStringList lines = Lines("players/p1.html");
    const int row = int(lines.indexOf("<tr><td>1</td>"));
    ASSERT_GT(row, 0);
    // Offsets 15 to 18 from the row start are the winner's round change, the winner's new rating,
    // the loser's change and the loser's new rating, followed by the row end.
    EXPECT_EQ(lines.mid(row + 15, 5), QStringList({QString("<td>") + GetParam().WinnerDiff + "</td>",
                                                   QString("<td>") + GetParam().WinnerRating + "</td>",
                                                   "<td>-7.500</td>", "<td>1992.50</td>", "</tr>"}));
}

// With "Без ничьих" the winner gains 7.500, giving 2007.50. With "Стандарт" the winner's change is
// 0.000 and the rating stays 2000.00. In both the loser drops 7.500 to 1992.50.
INSTANTIATE_TEST_SUITE_P(ThreeAndOnePointWins, HtmlEstimate,
                         ::testing::Values(TEstimateCase{"Без ничьих", " 7.500", "2007.50"},
                                           TEstimateCase{"Стандарт", " 0.000", "2000.00"}));
