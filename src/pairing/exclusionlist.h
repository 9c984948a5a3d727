#pragma once
// The pairs a round may not form, by pair code (TPair::ShortCode). The codes are held as the
// two catalog numbers they name, which compares exactly like the whole texts.
#include <QString>
#include <cstdint>
#include <vector>

class TListView;
class TPair;

class TExclusionList
{
public:
    // Codes one per line (CR LF); lines that are no pair code can never match and are skipped.
    void AddCodes(const QString& text);
    // The active pairs (Status 0) of every round of the collection.
    void AddActivePairs(const TListView& pairs);
    void Add(const TPair& pair);
    void Remove(const TPair& pair);
    bool Contains(const TPair& pair) const;
    // The pair of two catalog numbers; 0 stands for a missing player.
    bool Contains(int first, int second) const;

    // Every excluded pair as its two catalog numbers, the smaller first.
    template <class F> void ForEach(F visit) const
    {
        for (std::uint64_t key : FSlots)
            if (key != Free)
                visit(int(std::uint32_t(key >> 32)), int(std::uint32_t(key)));
        if (FHasFreeKey)
            visit(-1, -1);
    }

private:
    static std::uint64_t Key(int first, int second);
    static std::uint64_t Key(const TPair& pair);

    // The keys of every earlier pair of a large event are tens of thousands: they are kept in
    // one open-addressed table (linear probing), not a node each, so that filling, walking and
    // freeing the list touch one block of memory.
    static constexpr std::uint64_t Free = ~std::uint64_t(0); // the key of the pair (-1, -1)
    std::size_t Home(std::uint64_t key) const;
    std::size_t Find(std::uint64_t key) const; // the key's slot, or the free slot it would take
    void Insert(std::uint64_t key);
    void Erase(std::uint64_t key);
    bool Has(std::uint64_t key) const;

    std::vector<std::uint64_t> FSlots; // a power of two long, at most half full
    std::size_t FCount = 0;
    bool FHasFreeKey = false;
};
