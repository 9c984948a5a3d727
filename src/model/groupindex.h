#pragma once
// Values grouped under numbers, each group in the order its values were added, kept in one
// block with an offset a group instead of a list a number: the indexes of a large event hold
// tens of thousands of values under thousands of numbers, and one allocation a number
// scattered them over the heap.
#include "model/numbermap.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

template <class TValue> class TGroupIndex
{
public:
    // Room for that many values, when the caller knows.
    void Reserve(std::size_t values) { FAdded.reserve(values); }

    // Every Add comes before Build; Of answers after it.
    void Add(int key, TValue value) { FAdded.emplace_back(key, std::move(value)); }

    void Build()
    {
        // Start numbers run from 1 without many gaps: then a group is found by its number's
        // offset from the lowest, in a table a fraction of the hash table's size. Other numbers
        // go through the hash table.
        std::int64_t low = 0, high = -1;
        if (!FAdded.empty()) {
            const auto [lowest, highest] = std::minmax_element(
                FAdded.begin(), FAdded.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
            low = lowest->first;
            high = highest->first;
        }
        FDense = high - low < 4 * std::int64_t(FAdded.size()) + 64;
        std::size_t groups = 0;
        if (FDense) {
            FLow = low;
            groups = std::size_t(high - low + 1);
            for (auto& added : FAdded)
                added.first = int(added.first - low);
        } else {
            for (auto& added : FAdded)
                added.first = FSlots.Insert(added.first, FSlots.Count());
            groups = std::size_t(FSlots.Count());
        }
        // A counting sort by group keeps each group's values in the order they came.
        FStart.assign(groups + 1, 0);
        for (const auto& added : FAdded)
            ++FStart[std::size_t(added.first) + 1];
        for (std::size_t g = 1; g < FStart.size(); ++g)
            FStart[g] += FStart[g - 1];
        std::vector<int> next(FStart.begin(), FStart.end() - 1);
        FValues.resize(FAdded.size());
        for (auto& added : FAdded)
            FValues[std::size_t(next[std::size_t(added.first)]++)] = std::move(added.second);
        FAdded = {};
    }

    // Empty for a key nothing was added under.
    std::span<const TValue> Of(int key) const
    {
        std::size_t group = 0;
        if (FDense) {
            const std::int64_t offset = key - FLow;
            if (offset < 0 || offset + 1 >= std::int64_t(FStart.size()))
                return {};
            group = std::size_t(offset);
        } else {
            const int* slot = FSlots.Value(key);
            if (!slot)
                return {};
            group = std::size_t(*slot);
        }
        return {FValues.data() + FStart[group], FValues.data() + FStart[group + 1]};
    }

    // visit(key, value) for every value, a group's values in their order, the groups in no
    // particular order.
    template <class F> void ForEach(F visit) const
    {
        const auto visitGroup = [&](std::int64_t key, std::size_t group) {
            for (int i = FStart[group]; i < FStart[group + 1]; ++i)
                visit(int(key), FValues[std::size_t(i)]);
        };
        if (FDense) {
            for (std::size_t group = 0; group + 1 < FStart.size(); ++group)
                visitGroup(FLow + std::int64_t(group), group);
        } else {
            FSlots.ForEach([&](int key, int group) { visitGroup(key, std::size_t(group)); });
        }
    }

private:
    // Before Build the key of each value, after it the value's group.
    std::vector<std::pair<int, TValue>> FAdded;
    bool FDense = true;
    std::int64_t FLow = 0;
    TNumberMap<int> FSlots; // key -> its group, numbered as the keys came; when not dense
    std::vector<int> FStart;
    std::vector<TValue> FValues;
};
