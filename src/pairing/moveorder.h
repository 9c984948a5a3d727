#pragma once
// Who moves first: the player who has moved first more often than the opponent gives way.
#include "model/numbermap.h"
#include "pairing/pairhistory.h"

class TBrik;
class TPair;

class TMoveOrder
{
public:
    // Balances from the pairs with both players of the rounds before Tour.
    TMoveOrder(const std::vector<TPastPair>& history, int Tour);

    // +1 for every game moved first, -1 for every game moved second.
    int Balance(const TBrik* player) const;
    // The order-of-move rule: swaps the players when the first one's balance is greater.
    // Equal balances keep the order, so the higher placed player stays first.
    void ChangeBriks(TPair& pair) const;

private:
    int FTour;
    TNumberMap<int> FBalance; // by start number
};
