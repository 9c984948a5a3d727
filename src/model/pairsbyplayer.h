#pragma once
// The pairs of a collection by the start numbers of their players.
#include "model/groupindex.h"
#include "model/records.h"

class TListView;

using TPairsByPlayer = TGroupIndex<const TPair*>;

// visit(start number) for each player of the pair; once when both have the same number.
template <class F> void ForEachPlayerNumber(const TPair& pair, F visit)
{
    if (pair.First)
        visit(pair.First->CatalogNumber);
    if (pair.Second && !(pair.First && pair.First->CatalogNumber == pair.Second->CatalogNumber))
        visit(pair.Second->CatalogNumber);
}

// Every pair under each of its players' start numbers, in collection order; a pair whose two
// players have the same number is listed under it once.
TPairsByPlayer PairsByPlayer(const TListView& pairs);
