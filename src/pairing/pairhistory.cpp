/*
 * Turns each pair record of a collection into a plain TPastPair of start numbers, round, table and
 * status, in the collection's order.
 */
#include "pairhistory.h"

#include "model/listview.h"

TPastPair PastPair(const TPair& pair)
{
    return {pair.First ? pair.First->CatalogNumber : 0, pair.Second ? pair.Second->CatalogNumber : 0, pair.Tour,
            pair.TableNum, pair.Status};
}

std::vector<TPastPair> PairHistory(const TListView& pairs)
{
    std::vector<TPastPair> history;
    history.reserve(std::size_t(pairs.Count()));
    for (const TPair* pair : TRecords<TPair>(pairs))
        history.push_back(PastPair(*pair));
    return history;
}
