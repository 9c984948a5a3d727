#pragma once
// A set of places 0 .. count-1 in the list of players to pair, whose next and previous
// members are found a word at a time: the search of a large round looks for the players
// still to pair past thousands already paired, and stepping over them one by one made each
// board cost as much as the whole list.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

class TPlayerSet
{
public:
    // Every place a member.
    explicit TPlayerSet(int count) : FCount(count), FWords((count + 63) / 64, ~std::uint64_t(0))
    {
        if (count % 64 != 0)
            FWords.back() = (std::uint64_t(1) << (count % 64)) - 1;
    }

    int Count() const { return FCount; }
    bool Contains(int i) const { return (FWords[i >> 6] >> (i & 63)) & 1; }
    void Insert(int i) { FWords[i >> 6] |= std::uint64_t(1) << (i & 63); }
    void Erase(int i) { FWords[i >> 6] &= ~(std::uint64_t(1) << (i & 63)); }

    // The first member at i or after it; Count() when there is none.
    int NextFrom(int i) const
    {
        if (i >= FCount)
            return FCount;
        i = std::max(i, 0);
        int k = i >> 6;
        std::uint64_t word = FWords[k] & (~std::uint64_t(0) << (i & 63));
        while (word == 0) {
            if (++k == int(FWords.size()))
                return FCount;
            word = FWords[k];
        }
        return k * 64 + std::countr_zero(word);
    }

    // The last member at i or before it; -1 when there is none.
    int PrevFrom(int i) const
    {
        if (i < 0)
            return -1;
        i = std::min(i, FCount - 1);
        int k = i >> 6;
        std::uint64_t word = FWords[k] & (~std::uint64_t(0) >> (63 - (i & 63)));
        while (word == 0) {
            if (--k < 0)
                return -1;
            word = FWords[k];
        }
        return k * 64 + 63 - std::countl_zero(word);
    }

private:
    int FCount;
    std::vector<std::uint64_t> FWords;
};
