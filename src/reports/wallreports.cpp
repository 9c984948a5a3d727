#include "wallreports.h"

#include "tournament/turnir.h"

#include <algorithm>
#include <climits>

namespace {

const QString ByeText = QStringLiteral("Без пары");
const QString AbsentText = QStringLiteral("Отсутствует");

// Games first, then byes, then the free pairs of absent players.
int Kind(const TPair* pair)
{
    return !pair->Active() ? 2 : pair->Second ? 0 : 1;
}

QString TableCell(const TPair* pair)
{
    return pair->Second && pair->TableNum > 0 ? QString::number(pair->TableNum) : QStringLiteral("-");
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

TReportTable PairingsTable(const TTurnir& turnir, int round, const TBoardCode& code)
{
    TReportTable table;
    table.Captions = {"Стол", "Участник", "Очки", "Результат", "Участник", "Очки"};
    table.Widths = {45, 240, 45, 95, 240, 45};
    for (const TPair* pair : WallOrder(turnir, round)) {
        const QString second = pair->Second ? pair->FIO2() : pair->Active() ? ByeText : AbsentText;
        // A bye or an absence is played at no table.
        const QString tableText = pair->Second ? TableCell(pair) : QString();
        table.Rows.push_back({tableText, pair->FIO1(), pair->sPoints1(),
                              pair->Active() ? turnir.Pairs().ScoreText(pair) : QString(), second,
                              pair->sPoints2()});
    }
    if (code) {
        table.Captions.append("Код");
        table.Widths.push_back(55);
        const std::vector<const TPair*> pairs = WallOrder(turnir, round);
        for (size_t i = 0; i < pairs.size(); ++i)
            table.Rows[i].append(code(*pairs[i]));
    }
    return table;
}

TReportTable WherePlaysTable(const TTurnir& turnir, int round)
{
    TReportTable table;
    table.Captions = {"Участник", "Стол", "Соперник"};
    table.Widths = {300, 50, 300};
    for (const TPair* pair : WallOrder(turnir, round)) {
        const QString opponent = pair->Second ? pair->FIO2() : pair->Active() ? ByeText : AbsentText;
        table.Rows.push_back({pair->FIO1(), TableCell(pair), opponent});
        if (pair->Second)
            table.Rows.push_back({pair->FIO2(), TableCell(pair), pair->FIO1()});
    }
    std::stable_sort(table.Rows.begin(), table.Rows.end(), [](const QStringList& a, const QStringList& b) {
        return QString::localeAwareCompare(a[0], b[0]) < 0;
    });
    return table;
}
