#include "exclusionlist.h"

#include "model/listview.h"

#include <QStringList>
#include <algorithm>

std::uint64_t TExclusionList::Key(int first, int second)
{
    const int low = std::min(first, second), high = std::max(first, second);
    return (std::uint64_t(std::uint32_t(low)) << 32) | std::uint32_t(high);
}

std::uint64_t TExclusionList::Key(const TPair& pair)
{
    return Key(pair.First ? pair.First->CatalogNumber : 0, pair.Second ? pair.Second->CatalogNumber : 0);
}

void TExclusionList::AddCodes(const QString& text)
{
    const QStringList lines = text.split("\r\n", Qt::SkipEmptyParts);
    for (const QString& code : lines) {
        // A code is NumberCode(low) + NumberCode(high): eight characters, one per byte.
        if (code.size() != 8)
            continue;
        std::uint64_t key = 0;
        bool valid = true;
        for (QChar c : code) {
            const int byte = c.unicode() - 48;
            valid = valid && byte >= 0 && byte <= 0xFF;
            key = (key << 8) | std::uint64_t(byte & 0xFF);
        }
        if (valid)
            Insert(key);
    }
}

void TExclusionList::AddActivePairs(const TListView& pairs)
{
    for (const TPair* pair : TRecords<TPair>(pairs))
        if (pair->Active())
            Add(*pair);
}

void TExclusionList::Add(const TPair& pair)
{
    Insert(Key(pair));
}

void TExclusionList::Remove(const TPair& pair)
{
    Erase(Key(pair));
}

bool TExclusionList::Contains(const TPair& pair) const
{
    return Has(Key(pair));
}

bool TExclusionList::Contains(int first, int second) const
{
    return Has(Key(first, second));
}

std::size_t TExclusionList::Home(std::uint64_t key) const
{
    // Fibonacci hashing: the high bits of the product spread neighbouring numbers.
    return std::size_t((key * 0x9E3779B97F4A7C15ull) >> 32) & (FSlots.size() - 1);
}

std::size_t TExclusionList::Find(std::uint64_t key) const
{
    const std::size_t mask = FSlots.size() - 1;
    std::size_t slot = Home(key);
    while (FSlots[slot] != Free && FSlots[slot] != key)
        slot = (slot + 1) & mask;
    return slot;
}

bool TExclusionList::Has(std::uint64_t key) const
{
    if (key == Free)
        return FHasFreeKey;
    return !FSlots.empty() && FSlots[Find(key)] == key;
}

void TExclusionList::Insert(std::uint64_t key)
{
    if (key == Free) {
        FHasFreeKey = true;
        return;
    }
    if (2 * (FCount + 1) > FSlots.size()) {
        std::vector<std::uint64_t> old(std::max<std::size_t>(64, 2 * FSlots.size()), Free);
        old.swap(FSlots);
        FCount = 0;
        for (std::uint64_t kept : old)
            if (kept != Free)
                Insert(kept);
    }
    const std::size_t slot = Find(key);
    if (FSlots[slot] == Free) {
        FSlots[slot] = key;
        ++FCount;
    }
}

void TExclusionList::Erase(std::uint64_t key)
{
    if (key == Free) {
        FHasFreeKey = false;
        return;
    }
    if (FSlots.empty())
        return;
    const std::size_t mask = FSlots.size() - 1;
    std::size_t hole = Find(key);
    if (FSlots[hole] != key)
        return;
    // Moves back every later key of the run that may not stay behind the hole, so that no
    // search stops at a free slot before its key.
    for (std::size_t next = (hole + 1) & mask; FSlots[next] != Free; next = (next + 1) & mask) {
        const std::size_t home = Home(FSlots[next]);
        const bool between = hole <= next ? (hole < home && home <= next) : (hole < home || home <= next);
        if (!between) {
            FSlots[hole] = FSlots[next];
            hole = next;
        }
    }
    FSlots[hole] = Free;
    --FCount;
}
