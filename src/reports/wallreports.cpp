/*
 * Builds the wall sheets of one round: the pairings and where each participant plays. WallOrder
 * takes the round's pairs that have a first player and orders them as games by table then number,
 * then absences, then the bye. PairingsTable makes one row per pair, with an optional code column.
 * WherePlaysTable makes a row per participant and re-sorts the rows by name.
 */
#include "wallreports.h"

#include "tournament/turnir.h"

#include <algorithm>
#include <climits>

namespace {

const QString ByeText = QStringLiteral("свободен");
const QString AbsentText = QStringLiteral("Отсутствует");

// Games first, then the free pairs of absent players, then the bye.
int Kind(const TPair* pair)
{
    // An inactive pair ranks 1 whether or not it has a second player. An active pair ranks 0 with
    // a second player and 2 without one.
    return !pair->Active() ? 1 : pair->Second ? 0 : 2;
}

QString TableCell(const TPair* pair)
{
    // A positive table number is shown only for a pair with two players; anything else shows "-".
    return pair->Second && pair->TableNum > 0 ? QString::number(pair->TableNum) : QStringLiteral("-");
}

QString OpponentText(const TPair* pair)
{
    // Only reached for pairs without a second player, where an active pair is a bye and an
    // inactive one is an absence.
    return pair->Active() ? ByeText : AbsentText;
}

} // namespace

std::vector<const TPair*> WallOrder(const TTurnir& turnir, int round)
{
    std::vector<const TPair*> pairs;
    for (const TPair* pair : TGroupRecords<TPair>(turnir.Pairs(), round))
        if (pair->First)
            pairs.push_back(pair);
    std::stable_sort(pairs.begin(), pairs.end(), [](const TPair* a, const TPair* b) {
        if (Kind(a) != Kind(b))
            return Kind(a) < Kind(b);
        // A game without a table goes after the tabled ones, by board.
        const int tableA = a->TableNum > 0 ? a->TableNum : INT_MAX;
        const int tableB = b->TableNum > 0 ? b->TableNum : INT_MAX;
        // Tables 3, 0, 1 sort as 1, 3, then the one without a table; ties fall back to the pair
        // Number.
        return tableA != tableB ? tableA < tableB : a->Number < b->Number;
    });
    return pairs;
}

QString PairingsTitle(int round)
{
    return QStringLiteral("Пары тура ") + QString::number(round);
}

QString WherePlaysTitle(int round)
{
    return QStringLiteral("Где играет, тур ") + QString::number(round);
}

QString MoveLegend()
{
    return QStringLiteral("Ход: 1 — первым, 2 — вторым; соп. — номер соперника; своб. — свободен от игры; "
                          "отс. — отсутствует");
}

TReportTable PairingsTable(const TTurnir& turnir, int round, const TBoardCode& code)
{
    TReportTable table;
    table.Captions = {"Стол", "№", "Первым ходит", "Очки", "Результат", "№", "Вторым ходит", "Очки"};
    table.Widths = {40, 35, 220, 45, 80, 35, 220, 45};
    for (const TPair* pair : WallOrder(turnir, round)) {
        // A bye or an absence is played at no table.
        const QString tableText = pair->Second ? TableCell(pair) : QString();
        // Inactive pairs show no result text.
        QStringList row{tableText, pair->Number1(), pair->FIO1(), pair->sPoints1(),
                        pair->Active() ? turnir.Pairs().ScoreText(pair) : QString()};
        if (pair->Second)
            row << pair->Number2() << pair->FIO2() << pair->sPoints2();
        else
            row << QString() << OpponentText(pair) << QString();
        table.Rows.push_back(row);
    }
    if (code) {
        table.Captions.append("Код");
        table.Widths.push_back(55);
        // The code cells are matched to rows by index, so this relies on WallOrder giving the same
        // order as the loop above.
        const std::vector<const TPair*> pairs = WallOrder(turnir, round);
        for (size_t i = 0; i < pairs.size(); ++i)
            table.Rows[i].append(code(*pairs[i]));
    }
    return table;
}

TReportTable WherePlaysTable(const TTurnir& turnir, int round)
{
    TReportTable table;
    // Four of these side by side fill a landscape page: the short words keep the room for the names.
    table.Captions = {"№", "Участник", "Стол", "Ход", "Соп."};
    table.Widths = {26, 120, 42, 34, 38};
    for (const TPair* pair : WallOrder(turnir, round)) {
        if (pair->Second) {
            // A game yields a row for each player. The "Ход" column is "1" or "2", and "Соп."
            // holds the other player's number.
            table.Rows.push_back({pair->Number1(), pair->FIO1(), TableCell(pair), "1", pair->Number2()});
            table.Rows.push_back({pair->Number2(), pair->FIO2(), TableCell(pair), "2", pair->Number1()});
        } else {
            table.Rows.push_back({pair->Number1(), pair->FIO1(), QString(), QString(),
                                  pair->Active() ? QStringLiteral("своб.") : QStringLiteral("отс.")});
        }
    }
    // Namesakes by start number.
    std::stable_sort(table.Rows.begin(), table.Rows.end(), [](const QStringList& a, const QStringList& b) {
        // Rows are ordered by name, locale-aware, and ties are broken by start number read as an
        // integer. A number that is not numeric reads as 0.
        const int byName = QString::localeAwareCompare(a[1], b[1]);
        return byName != 0 ? byName < 0 : a[0].toInt() < b[0].toInt();
    });
    return table;
}
