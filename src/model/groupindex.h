#pragma once
// Values grouped under their keys, each group in the order its values were added, kept in
// one block with an offset a group instead of a list a key: the indexes of a large event hold
// tens of thousands of values under thousands of keys, and one allocation a key scattered
// them over the heap.
#include <QHash>
#include <span>
#include <utility>
#include <vector>

template <class TKey, class TValue> class TGroupIndex
{
public:
    // Room for that many values, when the caller knows.
    void Reserve(std::size_t values) { FAdded.reserve(values); }

    // Every Add comes before Build; Of answers after it.
    void Add(const TKey& key, TValue value)
    {
        auto slot = FSlot.find(key);
        if (slot == FSlot.end())
            slot = FSlot.insert(key, int(FSlot.size()));
        FAdded.emplace_back(*slot, std::move(value));
    }

    void Build()
    {
        // A counting sort by group keeps each group's values in the order they came.
        FStart.assign(FSlot.size() + 1, 0);
        for (const auto& added : FAdded)
            ++FStart[added.first + 1];
        for (std::size_t g = 1; g < FStart.size(); ++g)
            FStart[g] += FStart[g - 1];
        std::vector<int> next(FStart.begin(), FStart.end() - 1);
        FValues.resize(FAdded.size());
        for (auto& added : FAdded)
            FValues[next[added.first]++] = std::move(added.second);
        FAdded = {};
    }

    // Empty for a key nothing was added under.
    std::span<const TValue> Of(const TKey& key) const
    {
        const auto slot = FSlot.constFind(key);
        if (slot == FSlot.cend())
            return {};
        return {FValues.data() + FStart[*slot], FValues.data() + FStart[*slot + 1]};
    }

private:
    QHash<TKey, int> FSlot;
    std::vector<std::pair<int, TValue>> FAdded;
    std::vector<int> FStart;
    std::vector<TValue> FValues;
};
