#pragma once
// Numbers (start numbers, as a rule) given the slots 0, 1, 2, … in the order they are first
// seen, in one open-addressed table: the indexes that pairing and the tiebreaks build from
// every earlier pair look a number up for each of tens of thousands of pairs, where a
// general hash table spent more time finding its buckets than the rest of the work.
#include <cstdint>
#include <vector>

class TNumberSlots
{
public:
    int Count() const { return FCount; }

    // Gives the number the next slot when it has none; returns its slot.
    int Insert(int number)
    {
        if (2 * (FCount + 1) > int(FTable.size()))
            Grow();
        TEntry& entry = FTable[Find(number)];
        if (entry.Slot < 0)
            entry = {number, FCount++};
        return entry.Slot;
    }

    // -1 when the number has no slot.
    int SlotOf(int number) const { return FTable.empty() ? -1 : FTable[Find(number)].Slot; }

private:
    struct TEntry
    {
        int Number = 0;
        int Slot = -1; // -1: a free entry
    };

    // The number's entry, or the free one where it would go.
    std::size_t Find(int number) const
    {
        const std::size_t mask = FTable.size() - 1;
        // Fibonacci hashing: neighbouring numbers land far apart.
        std::size_t at = std::size_t((std::uint64_t(std::uint32_t(number)) * 0x9E3779B97F4A7C15ull) >> 32) & mask;
        while (FTable[at].Slot >= 0 && FTable[at].Number != number)
            at = (at + 1) & mask;
        return at;
    }

    void Grow()
    {
        std::vector<TEntry> old(FTable.empty() ? 64 : 2 * FTable.size());
        old.swap(FTable);
        for (const TEntry& entry : old)
            if (entry.Slot >= 0)
                FTable[Find(entry.Number)] = entry;
    }

    std::vector<TEntry> FTable; // a power of two long, at most half full
    int FCount = 0;
};
