#include "pairsbyplayer.h"

#include "model/listview.h"

TPairsByPlayer PairsByPlayer(const TListView& pairs)
{
    TPairsByPlayer index;
    index.Reserve(2 * std::size_t(pairs.Count()));
    for (const TPair* pair : TRecords<TPair>(pairs)) {
        if (pair->First)
            index.Add(pair->First->CatalogNumber, pair);
        if (pair->Second && !(pair->First && pair->First->CatalogNumber == pair->Second->CatalogNumber))
            index.Add(pair->Second->CatalogNumber, pair);
    }
    index.Build();
    return index;
}
