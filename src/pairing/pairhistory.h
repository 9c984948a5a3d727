#pragma once
// The pairs of a collection as the numbers pairing reads of them, taken from the records in
// one pass. The exclusions, the order of move and the tables each ask about every earlier
// pair: reading the records once for all three is what keeps pairing fast.
#include <vector>

class TListView;
class TPair;

struct TPastPair
{
    // Start numbers; 0 for a missing player.
    int First = 0;
    int Second = 0;
    int Tour = 0;
    int TableNum = 0;
    int Status = 0;

    bool Active() const { return Status == 0; }
};

TPastPair PastPair(const TPair& pair);
// Every pair of the collection, in its order.
std::vector<TPastPair> PairHistory(const TListView& pairs);
