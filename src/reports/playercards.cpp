/*
 * Builds the printable card of one player's tournament report: a heading, summary lines and an
 * 11-column table of rounds. PlayerCard matches each row of the report's list view to the player's
 * game in the tournament's pairs by round number. From that game it adds the opponent's start
 * number and whether the player moved first; every other cell is copied from the report's own
 * columns.
 */
#include "playercards.h"

#include "model/numbertext.h"
#include "standings/playerreport.h"
#include "tournament/turnir.h"

#include <QHash>

QString PlayerCardTitle(const TPlayer& record)
{
    return QStringLiteral("Отчет по турниру об игроке ") + (record.Player ? record.Player->FIO : QString());
}

QString AllPlayerCardsTitle()
{
    return QStringLiteral("Отчет по турниру для всех игроков");
}

namespace {

// Positive values get a leading plus; zero and the rest are left as FloatText writes them.
QString SignedText(double value)
{
    return value > 0 ? QStringLiteral("+") + FloatText(value) : FloatText(value);
}

} // namespace

TReportPage PlayerCard(const TTurnir& turnir, const TPlayer& record, const TPlayerReport& report)
{
    // The player's game of each round: the report names the opponent only.
    QHash<int, const TPair*> games;
    // Pairs without a second player are skipped, so a bye leaves its round without an opponent;
    // only the first game found for a round is kept, and with no Player the map stays empty.
    for (const TPair* pair : TRecords<TPair>(turnir.Pairs()))
        if (record.Player && pair->Second &&
            (pair->First == record.Player || pair->Second == record.Player) && !games.contains(pair->Tour))
            games.insert(pair->Tour, pair);

    TReportPage card;
    card.TitleBlock = true;
    card.Heading = report.Caption();
    if (record.Player)
        card.Lines.append(QStringLiteral("Стартовый номер: ") + record.Player->GetID());
    // The place line needs both a positive place and a positive round, else it is left out.
    if (record.Ranking > 0 && record.Tour > 0)
        card.Lines.append(QStringLiteral("Место после тура %1: %2").arg(record.Tour).arg(record.Ranking));
    card.Lines << report.RatingText() << report.IKText()
               << QStringLiteral("Изменение ИК: ") + SignedText(report.FIK - report.FRating)
               << report.AllMatchesText() << report.CountedMatchesText();

    const TListView& lv = report.lv();
    TReportTable& table = card.Table;
    table.Captions = {"Тур", "№",         "Соперник", "Рейтинг соперника",
                      "Ход", "Результат", "Очки",     "Очки соперника",
                      "КБ",  "ЗБ",        "РС"};
    table.Widths = {35, 35, 200, 70, 60, 70, 45, 65, 45, 45, 45};
    // Each row interleaves the report's columns 0 to 8 with two cells from the game: the
    // opponent's number under "№" and the move under "Ход", so the 11 cells line up with the 11
    // captions and widths.
    for (int u = 0; u < lv.RowCount(); ++u) {
        // A round missing from the map gives null, which leaves the opponent's number and the move
        // empty.
        const TPair* game = games.value(lv.RowAs<TPlayerRep>(u)->Tour);
        const bool first = game && game->First == record.Player;
        // The opponent is the other side of the game: Number2 when the player is First, else
        // Number1.
        const QString opponent = !game ? QString() : first ? game->Number2() : game->Number1();
        const QString move = !game ? QString() : first ? QStringLiteral("первым") : QStringLiteral("вторым");
        // The report's own columns: round, opponent, his rating, result, points, …
        table.Rows.push_back({lv.RowText(u, 0), opponent, lv.RowText(u, 1), lv.RowText(u, 2), move,
                              lv.RowText(u, 3), lv.RowText(u, 4), lv.RowText(u, 5), lv.RowText(u, 6),
                              lv.RowText(u, 7), lv.RowText(u, 8)});
    }
    return card;
}
