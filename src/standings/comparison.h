#pragma once
// How two standings records compare under the tiebreak priority list.
#include <array>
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

// The comparison of two records under the priority list, read once for a sort. Each record's
// numbers under the priorities are taken once, as its key, and records are compared by their
// keys: a large round's sort compares each record a dozen times or more.
class TPlayersCompare
{
public:
    // What the priorities read of a record; a key holds only the numbers the list needs.
    struct TKey
    {
        // Greater stands above; SortedFunction's d is the difference of two of them.
        std::array<double, 6> Numbers{};
        // Tied with every other record that keeps its place.
        bool KeepsOrder = false;
    };

    // No priorities: every record ties.
    TPlayersCompare() = default;
    // startKeepsOrder: the records of the start (round 0) tie among themselves.
    TPlayersCompare(const std::vector<const TSorted*>& priorities, bool startKeepsOrder);

    TKey KeyOf(const TPlayer& record) const;
    // −1 when the first record stands above the second, +1 below, 0 when the priorities leave
    // them tied; the records themselves are read only for their names, when the numbers tie.
    int operator()(const TKey& key1, const TPlayer* Item1, const TKey& key2, const TPlayer* Item2) const;

private:
    // The codes of the priorities that compare numbers, in list order, up to the first that
    // ends the walk; a code the walk met before decides nothing the second time.
    std::vector<int> FNumbers;
    // The names decide when every number ties.
    bool FByName = false;
    bool FStartKeepsOrder = false;
};
