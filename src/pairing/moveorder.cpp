/*
 * Counts, per start number, how often each player moved first minus how often second in the
 * earlier rounds, then orders a pair so that the player with the lower count moves first.
 */
#include "moveorder.h"

#include "model/records.h"

#include <stdexcept>
#include <utility>

TMoveOrder::TMoveOrder(const std::vector<TPastPair>& history, int Tour) : FTour(Tour)
{
    for (const TPastPair& pair : history) {
        // Pairs of this round or later, and pairs missing a player, change no balance.
        if (pair.Tour >= Tour || !pair.First || !pair.Second)
            continue;
        ++FBalance.Insert(pair.First, 0);
        --FBalance.Insert(pair.Second, 0);
    }
}

int TMoveOrder::Balance(const TBrik* player) const
{
    const int* balance = player ? FBalance.Value(player->CatalogNumber) : nullptr;
    return balance ? *balance : 0;
}

void TMoveOrder::ChangeBriks(TPair& pair) const
{
    if (!pair.First || !pair.Second)
        return;
    if (pair.Tour != FTour)
        throw std::logic_error("TMoveOrder: the balances are of another round");
    // Example: with balances 2 and -1 the players swap, and the one at -1 moves first.
    if (Balance(pair.First) > Balance(pair.Second))
        std::swap(pair.First, pair.Second);
}
