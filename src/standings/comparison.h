#pragma once
// How two standings records compare under the tiebreak priority list.
#include <vector>

class TPlayer;
class TSorted;

// Priority codes carried in TSorted::SortValue.
namespace SortCode {
constexpr int Points = 1;
constexpr int KB = 2;
constexpr int ZB = 3;
constexpr int DS = 4;
constexpr int Number = 5;
constexpr int Rating = 6;
constexpr int Name = 9;
} // namespace SortCode

// The value d of one priority: d > 0 puts Item1 above Item2, d < 0 below, 0 leaves the
// decision to the next priority. Codes without a comparison (0, 7, 8 and unknown) give 0;
// PlayersCompare tells the ones that end the walk from the ones that pass it on.
double SortedFunction(int FieldNum, const TPlayer* Item1, const TPlayer* Item2);

// −1 when Item1 stands above Item2, +1 below, 0 when the priorities leave them tied
// (KeepOrder: the order is not to be changed at all).
int PlayersCompare(const TPlayer* Item1, const TPlayer* Item2, const std::vector<const TSorted*>& priorities,
                   bool KeepOrder);
