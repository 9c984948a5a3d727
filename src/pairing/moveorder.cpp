#include "moveorder.h"

#include "model/listview.h"

#include <stdexcept>
#include <utility>

TMoveOrder::TMoveOrder(const TListView& pairs, int Tour) : FTour(Tour)
{
    for (const TPair* pair : TRecords<TPair>(pairs)) {
        if (pair->Tour >= Tour || !pair->First || !pair->Second)
            continue;
        ++BalanceOf(pair->First->CatalogNumber);
        --BalanceOf(pair->Second->CatalogNumber);
    }
}

int& TMoveOrder::BalanceOf(int number)
{
    const int slot = FPlayers.Insert(number);
    if (slot == int(FBalance.size()))
        FBalance.push_back(0);
    return FBalance[slot];
}

int TMoveOrder::Balance(const TBrik* player) const
{
    const int slot = player ? FPlayers.SlotOf(player->CatalogNumber) : -1;
    return slot < 0 ? 0 : FBalance[slot];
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
