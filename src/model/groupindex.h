#pragma once
// Values grouped under numbers, each group in the order its values were added, kept in one
// block with an offset a group instead of a list a number: the indexes of a large event hold
// tens of thousands of values under thousands of numbers, and one allocation a number
// scattered them over the heap.
#include "model/numbermap.h"

#include <span>
#include <utility>
#include <vector>

template <class TValue> class TGroupIndex
{
public:
    // Room for that many values, when the caller knows.
    void Reserve(std::size_t values) { FAdded.reserve(values); }

    // Every Add comes before Build; Of answers after it.
    void Add(int key, TValue value) { FAdded.emplace_back(FSlots.Insert(key, FSlots.Count()), std::move(value)); }

    void Build()
    {
        // A counting sort by group keeps each group's values in the order they came.
        FStart.assign(std::size_t(FSlots.Count()) + 1, 0);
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
    std::span<const TValue> Of(int key) const
    {
        const int* slot = FSlots.Value(key);
        if (!slot)
            return {};
        return {FValues.data() + FStart[*slot], FValues.data() + FStart[*slot + 1]};
    }

private:
    TNumberMap<int> FSlots; // key -> its group, numbered as the keys came
    std::vector<std::pair<int, TValue>> FAdded;
    std::vector<int> FStart;
    std::vector<TValue> FValues;
};
