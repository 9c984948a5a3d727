#include "model/numbermap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <random>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

// Runs random inserts, lookups, changes and erases over the keys on a map and on
// std::unordered_map, and compares the two after every step. Keys are drawn from a small pool,
// so that the map grows, empties and fills again, and every key comes back after its erase.
template <class TKey> void FollowReference(const std::vector<TKey>& keys, unsigned seed, int steps)
{
    SCOPED_TRACE(seed);
    std::mt19937 random(seed);
    std::uniform_int_distribution<std::size_t> anyKey(0, keys.size() - 1);
    std::uniform_int_distribution<int> anyStep(0, 9);
    TNumberMap<TKey> map;
    std::unordered_map<TKey, int> reference;
    for (int step = 0; step < steps; ++step) {
        const TKey key = keys[anyKey(random)];
        const int value = int(random() % 1000);
        const int kind = anyStep(random);
        if (kind < 4) {
            const auto [entry, added] = reference.try_emplace(key, value);
            ASSERT_EQ(map.Insert(key, value), entry->second) << "insert " << key;
        } else if (kind < 7) {
            reference.erase(key);
            map.Erase(key);
        } else if (kind < 8) {
            // A value changed through the map stays changed.
            if (int* found = map.Value(key)) {
                *found = value;
                reference.at(key) = value;
            }
        }
        ASSERT_EQ(map.Count(), int(reference.size()));
        const int* found = map.Value(key);
        const auto expected = reference.find(key);
        ASSERT_EQ(found != nullptr, expected != reference.end()) << "find " << key << " after step " << step;
        if (found) {
            ASSERT_EQ(*found, expected->second);
        }
        if (step % 97 == 0) {
            // Every key, not only the one of the step: an erase moves the keys after it.
            for (const TKey other : keys) {
                const int* value = std::as_const(map).Value(other);
                const auto it = reference.find(other);
                ASSERT_EQ(value != nullptr, it != reference.end())
                    << "find " << other << " after step " << step;
                if (value) {
                    ASSERT_EQ(*value, it->second);
                }
            }
            std::map<TKey, int> visited;
            map.ForEach(
                [&](TKey k, int v) { EXPECT_TRUE(visited.emplace(k, v).second) << "visited twice " << k; });
            ASSERT_EQ(visited, (std::map<TKey, int>(reference.begin(), reference.end())));
        }
    }
}

} // namespace

TEST(NumberMap, EmptyMapFindsAndErasesNothing)
{
    TNumberMap<int> map;
    EXPECT_EQ(map.Value(1), nullptr);
    map.Erase(1);
    EXPECT_EQ(map.Count(), 0);
    map.Insert(1, 5);
    map.Erase(1);
    EXPECT_EQ(map.Value(1), nullptr);
    EXPECT_EQ(map.Count(), 0);
}

TEST(NumberMap, StartNumbersThatShareTheirLowBitsFollowTheReference)
{
    // Numbers of one low part land on one entry of a small table; those ending in all ones
    // start at its last entry, so that their run wraps round to the first ones.
    std::vector<int> keys;
    for (int i = 0; i < 40; ++i)
        for (int low : {0, 1, 63, 62, 127})
            keys.push_back(i * 128 + low);
    for (int i = 1; i <= 20; ++i)
        keys.push_back(-i);
    keys.push_back(std::numeric_limits<int>::max());
    keys.push_back(std::numeric_limits<int>::min());
    // Numbers that differ only in their high half.
    for (int i = 1; i <= 20; ++i)
        keys.push_back(i << 16);
    for (unsigned seed : {1u, 2u, 3u, 4u, 5u})
        FollowReference(keys, seed, 20000);
}

TEST(NumberMap, FewKeysInTheSmallestTableFollowTheReference)
{
    // At most 32 keys keep the first table: long runs that wrap, erased again and again.
    std::vector<int> keys;
    for (int i = 0; i < 32; ++i)
        keys.push_back(i * 64 + (i % 2 ? 63 : 0));
    for (unsigned seed : {6u, 7u, 8u})
        FollowReference(keys, seed, 20000);
}

TEST(NumberMap, PairKeysFollowTheReference)
{
    std::vector<std::uint64_t> keys;
    for (int first = 1; first <= 24; ++first)
        for (int second = first + 1; second <= 24; ++second)
            keys.push_back(NumberPairKey(first, second));
    keys.push_back(NumberPairKey(-1, -1));
    keys.push_back(NumberPairKey(0, 0));
    std::mt19937_64 random(9);
    for (int i = 0; i < 100; ++i)
        keys.push_back(random());
    for (unsigned seed : {10u, 11u, 12u, 13u, 14u})
        FollowReference(keys, seed, 20000);
}
