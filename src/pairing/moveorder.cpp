#include "moveorder.h"

#include "model/listview.h"

#include <stdexcept>
#include <utility>

TMoveOrder::TMoveOrder(const TListView& pairs, int Tour) : FTour(Tour)
{
    for (const TPair* pair : TRecords<TPair>(pairs)) {
        if (pair->Tour >= Tour || !pair->First || !pair->Second)
            continue;
        ++FBalance[pair->First->CatalogNumber];
        --FBalance[pair->Second->CatalogNumber];
    }
}

int TMoveOrder::Balance(const TBrik* player) const
{
    return player ? FBalance.value(player->CatalogNumber) : 0;
}

void TMoveOrder::ChangeBriks(TPair& pair) const
{
    if (!pair.First || !pair.Second)
        return;
    if (pair.Tour != FTour)
        throw std::logic_error("TMoveOrder: the balances are of another round");
    if (Balance(pair.First) > Balance(pair.Second))
        std::swap(pair.First, pair.Second);
}
