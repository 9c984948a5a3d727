/*
 * Builds the Swiss cross table. StandingsOf orders a round's standings records by place, and a
 * participant's position in that order is his place. One pass over every pair then fills each
 * participant's round cells from his own side, using the opponent's place. PlainPoints decides
 * whether a cell also carries the game's points and whether the legend mentions them. The title
 * and legend are the texts shown above the table.
 */
#include "swisscrosstable.h"

#include "model/numbertext.h"
#include "rounds/scoresystems.h"
#include "tournament/turnir.h"

#include <QHash>
#include <algorithm>
#include <climits>

namespace {

// Takes the round's standings records that have a player. The stable sort keeps the source order
// among equal place and points. For example, Rankings 2, 0, 1 come out as 1, 2, and then the
// unranked one.
std::vector<const TPlayer*> StandingsOf(const TTurnir& turnir, int round)
{
    std::vector<const TPlayer*> players;
    for (const TPlayer* player : TGroupRecords<TPlayer>(turnir.Standings(), round))
        if (player->Player)
            players.push_back(player);
    // A record never numbered goes last, the higher points first.
    std::stable_sort(players.begin(), players.end(), [](const TPlayer* a, const TPlayer* b) {
        const int placeA = a->Ranking > 0 ? a->Ranking : INT_MAX;
        const int placeB = b->Ranking > 0 ? b->Ranking : INT_MAX;
        return placeA != placeB ? placeA < placeB : a->Points() > b->Points();
    });
    return players;
}

QString Outcome(double own, double other)
{
    return own > other ? QStringLiteral("+") : own < other ? QStringLiteral("-") : QStringLiteral("=");
}

// Whether a win, a draw and a loss are worth 1, ½ and 0 in every game: then the outcome alone
// says the points.
bool PlainPoints(const TScoreSystems& score)
{
    // Each result is set against its mirror entry (i against size-1-i). A win worth 1 against 0
    // passes, and ½ against ½ passes; a win worth 3 against 0 fails. An empty list counts as
    // plain.
    const std::vector<TResultEntry>& results = score.Current();
    for (size_t i = 0; i < results.size(); ++i) {
        const double own = results[i].Value.Points;
        const double other = results[results.size() - 1 - i].Value.Points;
        if (own != (own > other ? 1.0 : own < other ? 0.0 : 0.5))
            return false;
    }
    return true;
}

} // namespace

QString SwissCrossTableTitle(int round)
{
    const QString title = QStringLiteral("Турнирная таблица по местам");
    return round > 0 ? title + QStringLiteral(" после тура ") + QString::number(round) : title;
}

int LastStandingsRound(const TTurnir& turnir)
{
    int last = 0;
    for (const TPlayer* player : TRecords<TPlayer>(turnir.Standings()))
        last = std::max(last, player->Tour);
    // The result is capped at one less than the number of Tabs entries.
    return std::min(last, int(turnir.Tabs().size()) - 1);
}

QString SwissCrossTableLegend(const TTurnir& turnir)
{
    QString legend = QStringLiteral("В туре: место соперника, п — ходил первым, в — вторым; "
                                    "+ победа, = ничья, - поражение");
    if (!PlainPoints(turnir.Score()))
        legend += QStringLiteral(", за ними очки за партию");
    return legend;
}

TReportTable SwissCrossTable(const TTurnir& turnir, int round)
{
    // Any negative round, not only -1, takes the last round with standings.
    const int rounds = round < 0 ? LastStandingsRound(turnir) : round;
    const std::vector<const TPlayer*> standings = StandingsOf(turnir, rounds);
    const bool plain = PlainPoints(turnir.Score());
    QHash<const TBrik*, int> place;
    // Places are 1-based positions in the sorted standings, not Ranking. Participants who share a
    // Ranking still get distinct places.
    for (size_t i = 0; i < standings.size(); ++i)
        place.insert(standings[i]->Player, int(i) + 1);
    // The cells of every participant's rounds, from his side.
    QHash<const TBrik*, QStringList> cells;
    for (const TPlayer* s : standings)
        cells.insert(s->Player, QStringList(rounds, QString()));
    for (const TPair* pair : TRecords<TPair>(turnir.Pairs())) {
        // Pairs outside rounds 1..rounds, pairs without a first player and inactive pairs
        // (absences) write nothing.
        if (pair->Tour < 1 || pair->Tour > rounds || !pair->First || !pair->Active())
            continue;
        const auto side = [&](const TBrik* own, const TBrik* other, bool first, double ownScore,
                              double otherScore) {
            // A player with no standings record has no row and is skipped.
            auto it = cells.find(own);
            if (it == cells.end())
                return;
            QString text;
            if (other)
                text =
                    QString::number(place.value(other)) + (first ? QStringLiteral("п") : QStringLiteral("в"));
            // With a result, a game reads opponent place, side, then outcome. For example, a first
            // mover beating place 12 in plain scoring reads "12п+". Under other scoring the points
            // follow, giving "12п+3". A bye is "+", plus its points when scoring is not plain.
            if (pair->HasResult()) {
                // A bye counts as a win whatever its scores.
                text += other ? Outcome(ownScore, otherScore) : QStringLiteral("+");
                if (!plain)
                    text += FloatText(ownScore);
            } else if (!other) {
                // Without a result, a game shows only the opponent's place and side, while a bye
                // still shows "+".
                text = QStringLiteral("+");
            }
            (*it)[pair->Tour - 1] = text;
        };
        side(pair->First, pair->Second, true, pair->ResultScore1(), pair->ResultScore2());
        // A bye has no second player, so it fills only the first player's cell.
        if (pair->Second)
            side(pair->Second, pair->First, false, pair->ResultScore2(), pair->ResultScore1());
    }

    TReportTable table;
    table.Captions = {"Место", "№", "Участник", "Рейтинг", "Фед."};
    table.Widths = {45, 35, 220, 55, 45};
    for (int r = 1; r <= rounds; ++r) {
        table.Captions.append(QString::number(r));
        // Round columns are widened when the cells carry points as well as the outcome.
        table.Widths.push_back(plain ? 45 : 55);
    }
    table.Captions << "Очки" << "КБ" << "ЗБ" << "РС";
    table.Widths.insert(table.Widths.end(), {45, 45, 45, 45});
    for (size_t i = 0; i < standings.size(); ++i) {
        const TPlayer* s = standings[i];
        const TBrik* b = s->Player;
        // i + 1 is the same place the place map gave this player, so row numbers match the places
        // quoted in the cells.
        QStringList row{QString::number(i + 1), b->GetID(), b->FIO, FloatText(b->Rating), b->Federation};
        row += cells.value(b);
        row << FloatText(s->Points()) << FloatText(s->KB) << FloatText(s->ZB) << FloatText(s->DS);
        table.Rows.push_back(row);
    }
    return table;
}
