#include "tablereports.h"

#include "model/numbertext.h"
#include "tournament/turnir.h"

#include <QHash>

namespace {

// The participants in start-number order, in the list's current direction.
std::vector<const TBrik*> SortedParticipants(TTurnir& turnir)
{
    TListView& players = turnir.Players();
    players.FSortKey = 1;
    players.Sort();
    std::vector<const TBrik*> sorted;
    for (int row = 0; row < players.RowCount(); ++row)
        sorted.push_back(players.RowAs<TBrik>(row));
    return sorted;
}

QStringList Cells(const QString& caption, int count, const QString& text)
{
    QStringList cells{caption};
    for (int i = 0; i < count; ++i)
        cells.append(text);
    return cells;
}

QString ResultMark(double own, double other)
{
    return own > other ? QStringLiteral("+") : own == other ? QStringLiteral("0") : QStringLiteral("-");
}

} // namespace

QString TableUseTitle()
{
    return QStringLiteral("Использование столов игроками");
}

QString TourResultsTitle()
{
    return QStringLiteral("Результаты по турам");
}

QString CrossTableTitle()
{
    return QStringLiteral("Турнирная таблица");
}

TReportTable TableUseTable(TTurnir& turnir)
{
    const int tables = turnir.Setup.TableCount;
    TReportTable table;
    // The start number tells namesakes apart.
    table.Captions = {QStringLiteral("Номер"), QStringLiteral("ФИО ")};
    table.Widths = {30, 200};
    for (int t = 1; t <= tables; ++t) {
        table.Captions.append(QString::number(t));
        table.Widths.push_back(40);
    }
    // Rows belong to participants, not names: namesakes keep rows of their own.
    QHash<const TBrik*, int> rowOf;
    for (const TBrik* player : SortedParticipants(turnir)) {
        rowOf.insert(player, int(table.Rows.size()));
        QStringList cells = Cells(player->GetID(), tables + 1, QStringLiteral("-"));
        cells[1] = player->FIO;
        table.Rows.push_back(cells);
    }
    for (const TPair* pair : TRecords<TPair>(turnir.Pairs())) {
        if (pair->TableNum <= 0 || pair->TableNum > tables)
            continue;
        for (const TBrik* player : {pair->First, pair->Second}) {
            const int row = rowOf.value(player, -1);
            if (row < 0)
                continue;
            QString& cell = table.Rows[size_t(row)][pair->TableNum + 1];
            cell = QString::number(StrToIntDef0(cell) + 1);
        }
    }
    return table;
}

TReportTable TourResultsTable(TTurnir& turnir)
{
    SortedParticipants(turnir);
    const int rounds = turnir.Setup.TourCount;
    TReportTable table;
    table.Captions.append(QStringLiteral("ФИО "));
    table.Widths.push_back(170);
    for (int r = 1; r <= rounds; ++r) {
        table.Captions.append(QStringLiteral("Тур ") + QString::number(r));
        table.Widths.push_back(60);
    }
    // Rows belong to participants, not names: namesakes keep rows of their own.
    QHash<const TBrik*, int> rowOf;
    const auto mark = [&](const TBrik* player, int round, const QString& text) {
        int row = rowOf.value(player, -1);
        if (row < 0) {
            row = int(table.Rows.size());
            rowOf.insert(player, row);
            table.Rows.push_back(Cells(player->FIO, rounds, QStringLiteral(" ")));
        }
        table.Rows[size_t(row)][round] = text;
    };
    for (const TPair* pair : TRecords<TPair>(turnir.Pairs())) {
        // An absent player's free pair is no game: it keeps the round blank instead of
        // showing a draw. A round outside the planned ones has no column.
        if (pair->Status == 1 || !pair->First || pair->Tour < 1 || pair->Tour > rounds)
            continue;
        mark(pair->First, pair->Tour, ResultMark(pair->ResultScore1(), pair->ResultScore2()));
        // A bye's missing opponent gets no row of its own.
        if (pair->Second)
            mark(pair->Second, pair->Tour, ResultMark(pair->ResultScore2(), pair->ResultScore1()));
    }
    return table;
}

TReportTable CrossTable(TTurnir& turnir)
{
    const std::vector<const TBrik*> players = SortedParticipants(turnir);
    const int n = int(players.size());
    TReportTable table;
    // A Cyrillic "А", then a Latin "B", as the heading has always read.
    table.Captions = {QStringLiteral("Номер"), QStringLiteral("Игрок А/Игрок B")};
    table.Widths = {30, 170};
    for (const TBrik* player : players) {
        table.Captions.append(player->GetID());
        table.Widths.push_back(35);
    }
    for (int i = 0; i < n; ++i) {
        QStringList cells = Cells(players[size_t(i)]->GetID(), n + 1, QStringLiteral(" "));
        cells[1] = players[size_t(i)]->FIO;
        cells[i + 2] = QStringLiteral("x");
        table.Rows.push_back(cells);
    }
    for (const TPair* pair : TRecords<TPair>(turnir.Pairs())) {
        // Row i stands for the participant of column i + 2; a bye's empty number has no row.
        const int r = table.RowOf(pair->Number1());
        const int f = table.RowOf(pair->Number2());
        if (r < 0 || f < 0)
            continue;
        table.Rows[size_t(r)][f + 2] = FloatText(pair->ResultScore1());
        table.Rows[size_t(f)][r + 2] = FloatText(pair->ResultScore2());
    }
    return table;
}
