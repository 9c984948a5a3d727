/*
 * Builds the start-number index of pairs, then seals it with Build.
 */
#include "pairsbyplayer.h"

#include "model/listview.h"

TPairsByPlayer PairsByPlayer(const TListView& pairs)
{
    TPairsByPlayer index;
    // Each pair adds at most two numbers.
    index.Reserve(2 * std::size_t(pairs.Count()));
    for (const TPair* pair : TRecords<TPair>(pairs))
        ForEachPlayerNumber(*pair, [&](int number) { index.Add(number, pair); });
    index.Build();
    return index;
}
