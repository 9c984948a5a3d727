#pragma once
// Whole numbers (start numbers, pair keys) mapped to ints in one open-addressed table with
// linear probing, for the indexes pairing builds from every earlier pair: with QHash in its
// place a round of 1,000 players pairs 11-16 % slower (bench_pairing, bench_scaling).
#include <cstdint>
#include <type_traits>
#include <utility>
#include <vector>

// Two numbers as one key, the first in the high half.
inline std::uint64_t NumberPairKey(int first, int second)
{
    return (std::uint64_t(std::uint32_t(first)) << 32) | std::uint32_t(second);
}

template <class TKey> class TNumberMap
{
public:
    int Count() const { return FCount; }

    // The key's value, given the value first when the key has none. The reference holds until
    // the next Insert.
    int& Insert(TKey key, int value)
    {
        if (2 * (FCount + 1) > int(FTable.size()))
            Grow();
        TEntry& entry = FTable[Find(key)];
        if (!entry.Used) {
            entry = {key, value, true};
            ++FCount;
        }
        return entry.Value;
    }

    // Null when the key has no value.
    const int* Value(TKey key) const
    {
        if (FTable.empty())
            return nullptr;
        const TEntry& entry = FTable[Find(key)];
        return entry.Used ? &entry.Value : nullptr;
    }
    int* Value(TKey key) { return const_cast<int*>(std::as_const(*this).Value(key)); }

    void Erase(TKey key)
    {
        if (FTable.empty())
            return;
        const std::size_t mask = FTable.size() - 1;
        std::size_t hole = Find(key);
        if (!FTable[hole].Used)
            return;
        // Moves back every later key of the run that may not stay behind the hole, so that no
        // search stops at a free entry before its key.
        for (std::size_t next = (hole + 1) & mask; FTable[next].Used; next = (next + 1) & mask) {
            const std::size_t home = Home(FTable[next].Key);
            const bool between = hole <= next ? (hole < home && home <= next) : (hole < home || home <= next);
            if (!between) {
                FTable[hole] = FTable[next];
                hole = next;
            }
        }
        FTable[hole].Used = false;
        --FCount;
    }

    // visit(key, value) for every key, in no particular order.
    template <class F> void ForEach(F visit) const
    {
        for (const TEntry& entry : FTable)
            if (entry.Used)
                visit(entry.Key, entry.Value);
    }

private:
    struct TEntry
    {
        TKey Key{};
        int Value = 0;
        bool Used = false;
    };

    std::size_t Home(TKey key) const
    {
        const auto bits = std::uint64_t(std::make_unsigned_t<TKey>(key));
        if constexpr (sizeof(TKey) <= 4) {
            // Start numbers 1, 2, … keep their own places, side by side: no collisions. The
            // high half folded in spreads numbers that differ only there.
            return std::size_t(bits ^ (bits >> 16)) & (FTable.size() - 1);
        } else {
            // Fibonacci hashing: pair keys, whose low half is a start number, land far apart.
            return std::size_t((bits * 0x9E3779B97F4A7C15ull) >> 32) & (FTable.size() - 1);
        }
    }

    // The key's entry, or the free one where it would go.
    std::size_t Find(TKey key) const
    {
        const std::size_t mask = FTable.size() - 1;
        std::size_t at = Home(key);
        while (FTable[at].Used && FTable[at].Key != key)
            at = (at + 1) & mask;
        return at;
    }

    void Grow()
    {
        std::vector<TEntry> old(FTable.empty() ? 64 : 2 * FTable.size());
        old.swap(FTable);
        for (const TEntry& entry : old)
            if (entry.Used)
                FTable[Find(entry.Key)] = entry;
    }

    std::vector<TEntry> FTable; // a power of two long, at most half full
    int FCount = 0;
};
