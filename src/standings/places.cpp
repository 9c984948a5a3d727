#include "places.h"

#include "model/records.h"

#include <algorithm>

std::vector<TPlayer*> StandingsOrder(const std::vector<TPlayer*>& round, const TPlayersCompare& compare)
{
    // What the comparison and the tie order read of a record, taken once: a sort reads each
    // record a dozen times or more.
    struct TSortRow
    {
        TPlayersCompare::TKey Key;
        TPlayer* Record;
        int Ranking;
        int Index;
    };
    std::vector<TSortRow> rows;
    rows.reserve(round.size());
    for (TPlayer* record : round)
        rows.push_back({compare.KeyOf(*record), record, record->Ranking, int(rows.size())});
    const auto tieOrder = [](const TSortRow& a, const TSortRow& b) {
        if (a.Ranking != b.Ranking) {
            if (a.Ranking == 0)
                return 1;
            if (b.Ranking == 0)
                return -1;
            return a.Ranking < b.Ranking ? -1 : 1;
        }
        return a.Index - b.Index;
    };
    // Stable: a comparison broken by damaged numbers (NaN) still leaves every record once.
    std::stable_sort(rows.begin(), rows.end(), [&](const TSortRow& a, const TSortRow& b) {
        const int c = compare(a.Key, a.Record, b.Key, b.Record);
        return (c != 0 ? c : tieOrder(a, b)) < 0;
    });
    std::vector<TPlayer*> order;
    order.reserve(rows.size());
    for (const TSortRow& row : rows)
        order.push_back(row.Record);
    return order;
}

void Numerate(const std::vector<TPlayer*>& order)
{
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i]->Ranking = int(i) + 1;
}
