/*
 * Builds each hall page as HTML from the tournament as it stands, without changing it. The pages
 * of the round fix their round through HallRound, list its games in WallOrder through PairsTable,
 * and hand the title, the fixed part, the live part and the ETag given to the constructor to
 * HallPage, which makes the frame. Standings and the cross table are cut from the rows of
 * SwissCrossTable and show only a notice while LastStandingsRound is 0. Board gives an empty array
 * when no game of the round is on the board, which tells the caller to answer not found.
 */
#include "hallpages.h"

#include "hallhtml.h"

#include "reports/swisscrosstable.h"
#include "reports/wallreports.h"
#include "tournament/turnir.h"

#include <algorithm>

namespace {

// Shown in place of the opponent: the first for an active pair without a second player, the second
// for an inactive one.
const QString ByeText = QStringLiteral("Без пары");
const QString AbsentText = QStringLiteral("Отсутствует");

// The player's number, name and the points passed in from the pair; player must not be null, so
// callers pass First, or Second only after checking it.
QString Player(const TBrik* player, double points)
{
    return QStringLiteral("<span class=\"num\">%1</span> %2 <span class=\"pts\">(%3)</span>")
        .arg(HallText(player->GetID()), HallText(player->FIO), HallPoints(points));
}

// One row of cells of the given tag, each escaped by HallText. The first cell and every cell from
// index numericFrom on get class n; the default of 1000 marks only the first.
QString Cells(const QStringList& cells, const QString& tag, int numericFrom = 1000)
{
    QString row = "<tr>";
    for (int i = 0; i < cells.size(); ++i)
        row += "<" + tag +
               (i == 0 || i >= numericFrom ? QStringLiteral(" class=\"n\">") : QStringLiteral(">")) +
               HallText(cells[i]) + "</" + tag + ">";
    return row + "</tr>\n";
}

// The tournament's name, or a generic title when the name is blank or only spaces.
QString Title(const TTurnir& turnir)
{
    return turnir.TurnirName.Value.trimmed().isEmpty() ? QStringLiteral("Турнир") : turnir.TurnirName.Value;
}

} // namespace

// The latest round that has any pair, capped by the current round and never below 0. Example:
// pairs exist up to round 5 while CurrentTour is 4, giving 4; with no pairs, or a negative current
// round, the result is 0.
int HallRound(const TTurnir& turnir)
{
    int round = 0;
    for (const TPair* pair : TRecords<TPair>(turnir.Pairs()))
        round = std::max(round, pair->Tour);
    return std::min(round, std::max(turnir.CurrentTour(), 0));
}

// A board exists only for an active pair with both players and a table number above 0, so a bye,
// an absence or an unnumbered table gets no link and no form.
int HallBoard(const TPair& pair)
{
    return pair.Active() && pair.First && pair.Second && pair.TableNum > 0 ? pair.TableNum : 0;
}

// Searches only the round HallRound shows; the first pair in WallOrder whose board matches wins,
// and a board of 0 or below never matches.
const TPair* HallGame(const TTurnir& turnir, int board)
{
    if (board <= 0)
        return nullptr;
    for (const TPair* pair : WallOrder(turnir, HallRound(turnir)))
        if (HallBoard(*pair) == board)
            return pair;
    return nullptr;
}

// Lets the search ignore case and the difference between ё and е, so "Ёлкин" and "елкин" compare
// equal.
QString FoldedName(const QString& name)
{
    return name.toLower().replace(QChar(u'ё'), QChar(u'е'));
}

QString THallPages::Heading(const QString& title) const
{
    // The page's own title as the h1, with the tournament's title in a paragraph beneath it.
    return "<h1>" + HallText(title) + "</h1>\n<p>" + HallText(Title(FTurnir)) + "</p>\n";
}

// One row per pair, in the order given. The board cell links to the board's page only when
// HallBoard is above 0. The result column shows ScoreText only for an active pair with a second
// player and stays blank for a bye or an absence.
QString THallPages::PairsTable(const std::vector<const TPair*>& pairs) const
{
    QString table = QStringLiteral("<table><tr><th class=\"n\">Доска</th><th>Первым ходит</th>"
                                   "<th>Результат</th><th>Соперник</th></tr>\n");
    for (const TPair* pair : pairs) {
        const int board = HallBoard(*pair);
        const QString boardCell =
            board > 0 ? QStringLiteral("<a href=\"/board/%1\">%1</a>").arg(board) : QString();
        const QString second = pair->Second ? Player(pair->Second, pair->Points2)
                                            : HallText(pair->Active() ? ByeText : AbsentText);
        const QString result = pair->Active() && pair->Second ? FTurnir.Pairs().ScoreText(pair) : QString();
        table += "<tr><td class=\"n\">" + boardCell + "</td><td>" + Player(pair->First, pair->Points1) +
                 "</td><td class=\"r\">" + HallText(result) + "</td><td>" + second + "</td></tr>\n";
    }
    return table + "</table>\n";
}

// While HallRound is 0 the round line says the tournament has not started. The screen link asks
// for a 10-second refresh.
QByteArray THallPages::Start() const
{
    const int round = HallRound(FTurnir);
    QString live = Heading(Title(FTurnir));
    live += round > 0 ? "<p>Тур " + QString::number(round) + "</p>\n"
                      : QStringLiteral("<p>Турнир еще не начался</p>\n");
    live += QStringLiteral("<ul class=\"links\"><li><a href=\"/pairs\">Пары тура</a></li>"
                           "<li><a href=\"/where\">Где играет</a></li>"
                           "<li><a href=\"/standings\">Положение</a></li>"
                           "<li><a href=\"/crosstable\">Турнирная таблица</a></li>"
                           "<li><a href=\"/screen?every=10\">Экран для зала</a></li></ul>\n");
    return HallPage({.Title = Title(FTurnir), .Live = live, .ETag = FETag});
}

// Before the first round the title is generic and the table gives way to a line saying there are
// no pairs yet.
QByteArray THallPages::Pairs() const
{
    const int round = HallRound(FTurnir);
    const QString title = round > 0 ? PairingsTitle(round) : QStringLiteral("Пары тура");
    QString live = Heading(title);
    live += round > 0 ? PairsTable(WallOrder(FTurnir, round)) : QStringLiteral("<p>Пар пока нет</p>\n");
    return HallPage({.Title = title, .Live = live, .ETag = FETag});
}

// Finds each player of the shown round whose folded name contains the folded query, so part of a
// surname is enough. The query is written back into the search box as it was typed. For an empty
// query the live part stays empty, and the page shows only the form.
QByteArray THallPages::Where(const QString& query) const
{
    const int round = HallRound(FTurnir);
    const QString wanted = FoldedName(query.trimmed());
    const QString fixed = "<h1>Где играет</h1>\n<form action=\"/where\" method=\"get\"><p>"
                          "<label for=\"q\">Фамилия или ее часть</label><br>"
                          "<input id=\"q\" name=\"q\" type=\"search\" autocomplete=\"off\" value=\"" +
                          HallText(query) + "\"> <button type=\"submit\">Найти</button></p></form>\n";
    QString live;
    if (round == 0) {
        live = QStringLiteral("<p>Пар пока нет</p>\n");
    } else if (!wanted.isEmpty()) {
        QString rows;
        // Adds a row for own when their folded name matches. first says whether own is the pair's
        // First, which the last column shows; that column stays empty when there is no opponent.
        const auto add = [&](const TPair* pair, const TBrik* own, const TBrik* other, bool first) {
            if (!FoldedName(own->FIO).contains(wanted))
                return;
            const int board = HallBoard(*pair);
            const QString opponent =
                other ? HallText(other->FIO) : HallText(pair->Active() ? ByeText : AbsentText);
            const QString move =
                other ? (first ? QStringLiteral("первым") : QStringLiteral("вторым")) : QString();
            rows += "<tr><td>" + HallText(own->FIO) + "</td><td class=\"n\">" +
                    (board > 0 ? QStringLiteral("<a href=\"/board/%1\">%1</a>").arg(board) : QString()) +
                    "</td><td>" + opponent + "</td><td>" + move + "</td></tr>\n";
        };
        // Both sides of each pair are tried, so a query that matches both players of a game gives
        // two rows.
        for (const TPair* pair : WallOrder(FTurnir, round)) {
            add(pair, pair->First, pair->Second, true);
            if (pair->Second)
                add(pair, pair->Second, pair->First, false);
        }
        live = "<h2>Тур " + QString::number(round) + "</h2>\n";
        live += rows.isEmpty() ? QStringLiteral("<p>Никого не нашлось</p>\n")
                               : "<table><tr><th>Участник</th><th class=\"n\">Доска</th><th>Соперник</th>"
                                 "<th>Ходит</th></tr>\n" +
                                     rows + "</table>\n";
    }
    return HallPage({.Title = QStringLiteral("Где играет"), .Fixed = fixed, .Live = live, .ETag = FETag});
}

QByteArray THallPages::Standings() const
{
    // Counts from LastStandingsRound rather than HallRound, and shows only a notice while it is 0.
    const int round = LastStandingsRound(FTurnir);
    const QString title =
        round > 0 ? "Положение после тура " + QString::number(round) : QStringLiteral("Положение");
    QString live = Heading(title);
    if (round == 0) {
        live += QStringLiteral("<p>Ни один тур еще не закончен</p>\n");
    } else {
        // The cross table's rows are the standings: place, number and name, and its last four columns.
        const TReportTable table = SwissCrossTable(FTurnir);
        // Keeps the place, number and name and the last four columns. Example: a row of 12 cells
        // keeps cells 0 to 2 and 8 to 11, seven in all, and Cells with 3 then marks the new cells
        // 0 and 3 to 6 as numeric.
        const auto pick = [](const QStringList& row) { return row.mid(0, 3) + row.mid(row.size() - 4); };
        live += "<table>" + Cells(pick(table.Captions), "th", 3);
        for (const QStringList& row : table.Rows)
            live += Cells(pick(row), "td", 3);
        live += "</table>\n";
    }
    return HallPage({.Title = title, .Live = live, .ETag = FETag});
}

// The whole cross table, every column, inside a wide block; it appears on the same condition as
// the standings.
QByteArray THallPages::CrossTable() const
{
    const QString title = SwissCrossTableTitle();
    QString live = Heading(title);
    if (LastStandingsRound(FTurnir) == 0) {
        live += QStringLiteral("<p>Ни один тур еще не закончен</p>\n");
    } else {
        const TReportTable table = SwissCrossTable(FTurnir);
        live += "<div class=\"wide\"><table>" + Cells(table.Captions, "th", 3);
        for (const QStringList& row : table.Rows)
            live += Cells(row, "td", 3);
        live += "</table></div>\n";
    }
    return HallPage({.Title = title, .Live = live, .ETag = FETag});
}

// Splits the round's games into pages of ScreenRows. Example with 40 games: pages = (40 + 15) / 16
// = 3; page 5 wraps to (5 - 1) % 3 + 1 = 2, a page of 0 or below becomes 1, and page 2 shows games
// 16 to 31.
QByteArray THallPages::Screen(int everySeconds, int page) const
{
    const int round = HallRound(FTurnir);
    const std::vector<const TPair*> pairs =
        round > 0 ? WallOrder(FTurnir, round) : std::vector<const TPair*>();
    const int pages = std::max(1, int(pairs.size() + ScreenRows - 1) / ScreenRows);
    page = (std::max(page, 1) - 1) % pages + 1;
    const QString title = round > 0 ? PairingsTitle(round) : QStringLiteral("Пары тура");
    QString live =
        "<h1>" + HallText(title) +
        (pages > 1 ? QStringLiteral("<span class=\"page\">%1 / %2</span>").arg(page).arg(pages) : QString()) +
        "</h1>\n";
    // Both ends are capped at the number of games, so the last page may be short and a round with
    // no games gives an empty slice.
    const auto from = pairs.begin() + std::min<qsizetype>((page - 1) * ScreenRows, pairs.size());
    const auto to = pairs.begin() + std::min<qsizetype>(page * ScreenRows, pairs.size());
    live +=
        round > 0 ? PairsTable(std::vector<const TPair*>(from, to)) : QStringLiteral("<p>Пар пока нет</p>\n");
    THallFrame frame{.Title = title, .Live = live, .ETag = FETag, .Screen = true};
    // The refresh points at the next page and wraps from the last to the first: page 3 of 3 asks
    // for page 1. With one page and every at 0 or below, the screen does not refresh itself.
    if (pages > 1 || everySeconds > 0) {
        frame.RefreshSeconds = everySeconds;
        frame.RefreshUrl = QStringLiteral("/screen?every=%1&page=%2").arg(everySeconds).arg(page % pages + 1);
    }
    return HallPage(frame);
}

// The message sits in the fixed part with class good or bad, and the pair's row in the live part.
QByteArray THallPages::Board(int board, bool open, const QString& message, bool good) const
{
    const TPair* game = HallGame(FTurnir, board);
    if (!game)
        return {};
    const QString title = "Доска " + QString::number(board);
    QString fixed = Heading(title) + "<p>Тур " + QString::number(game->Tour) + "</p>\n";
    if (!message.isEmpty())
        fixed += QStringLiteral("<p class=\"msg %1\" id=\"message\">").arg(good ? "good" : "bad") +
                 HallText(message) + "</p>\n";
    const QString live = PairsTable({game});
    // The form appears only when the caller says results are open and the game has none yet. Each
    // option's value is the result's index in StScore, and the server reads it back as the result
    // number.
    if (open && !game->HasResult()) {
        QString form = QStringLiteral("<form action=\"/board/%1\" method=\"post\"><p><label for=\"result\">"
                                      "Результат</label><br><select id=\"result\" name=\"result\">")
                           .arg(board);
        const QStringList& results = FTurnir.Pairs().StScore();
        for (int i = 0; i < results.size(); ++i)
            form += QStringLiteral("<option value=\"%1\">").arg(i) + HallText(results[i]) + "</option>";
        form += QStringLiteral("</select></p><p><label for=\"code\">Код доски</label><br>"
                               "<input id=\"code\" name=\"code\" class=\"code\" maxlength=\"8\" size=\"6\" "
                               "autocomplete=\"off\" autocapitalize=\"characters\"></p>"
                               "<p><button type=\"submit\">Передать судье</button></p></form>\n");
        return HallPage({.Title = title, .Fixed = fixed, .Live = live, .Tail = form, .ETag = FETag});
    }
    return HallPage({.Title = title, .Fixed = fixed, .Live = live, .ETag = FETag});
}

QByteArray THallPages::NotFound() const
{
    return HallPage(
        {.Title = QStringLiteral("Нет такой страницы"),
         .Live = QStringLiteral("<h1>Нет такой страницы</h1>\n<p><a href=\"/\">На главную</a></p>\n"),
         .ETag = FETag});
}
