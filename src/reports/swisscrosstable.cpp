#include "swisscrosstable.h"

#include "model/numbertext.h"
#include "tournament/turnir.h"

#include <QHash>
#include <algorithm>
#include <climits>

namespace {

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

} // namespace

QString SwissCrossTableTitle()
{
    return QStringLiteral("Турнирная таблица по местам");
}

int LastStandingsRound(const TTurnir& turnir)
{
    int last = 0;
    for (const TPlayer* player : TRecords<TPlayer>(turnir.Standings()))
        last = std::max(last, player->Tour);
    return std::min(last, int(turnir.Tabs().size()) - 1);
}

TReportTable SwissCrossTable(const TTurnir& turnir)
{
    const int rounds = LastStandingsRound(turnir);
    const std::vector<const TPlayer*> standings = StandingsOf(turnir, rounds);
    QHash<const TBrik*, int> place;
    for (size_t i = 0; i < standings.size(); ++i)
        place.insert(standings[i]->Player, int(i) + 1);
    // The cells of every participant's rounds, from his side.
    QHash<const TBrik*, QStringList> cells;
    for (const TPlayer* s : standings)
        cells.insert(s->Player, QStringList(rounds, QString()));
    for (const TPair* pair : TRecords<TPair>(turnir.Pairs())) {
        if (pair->Tour < 1 || pair->Tour > rounds || !pair->First || !pair->Active())
            continue;
        const auto side = [&](const TBrik* own, const TBrik* other, double ownScore, double otherScore) {
            auto it = cells.find(own);
            if (it == cells.end())
                return;
            // A bye counts as a win whatever its scores.
            QString text = other ? QString::number(place.value(other)) : QStringLiteral("+");
            if (other && pair->Filled())
                text += Outcome(ownScore, otherScore);
            (*it)[pair->Tour - 1] = text;
        };
        side(pair->First, pair->Second, pair->Score1, pair->Score2);
        if (pair->Second)
            side(pair->Second, pair->First, pair->Score2, pair->Score1);
    }

    TReportTable table;
    table.Captions = {"Место", "Участник", "Рейтинг", "Фед."};
    table.Widths = {45, 220, 55, 45};
    for (int r = 1; r <= rounds; ++r) {
        table.Captions.append(QString::number(r));
        table.Widths.push_back(45);
    }
    table.Captions << "Очки" << "КБ" << "ЗБ" << "РС";
    table.Widths.insert(table.Widths.end(), {45, 45, 45, 45});
    for (size_t i = 0; i < standings.size(); ++i) {
        const TPlayer* s = standings[i];
        const TBrik* b = s->Player;
        QStringList row{QString::number(i + 1), b->FIO, FloatText(b->Rating), b->Federation};
        row += cells.value(b);
        row << FloatText(s->Points()) << FloatText(s->KB) << FloatText(s->ZB) << FloatText(s->DS);
        table.Rows.push_back(row);
    }
    return table;
}
