/*
 * Checks StandingsOrder with TPlayersCompare on rounds built in memory. TRound gives every entry
 * its own TBrik and TPlayer, then orders the round under points first and rating second, and
 * reports the PlayerNumber of each record from top to bottom. The table test walks through these
 * levels: the priorities first, then the places of the last ordering, then collection order, along
 * with the start-order flag. The second test feeds NaN and infinite points and checks that every
 * record still comes out exactly once.
 */
#include "model/records.h"
#include "standings/places.h"

#include <gtest/gtest.h>
#include <limits>
#include <memory>

namespace {

// One record of a round as the order reads it.
struct TEntry
{
    double Points;
    double Rating;
    int Ranking; // the place it last had; 0: never placed
};

// One table row. Tour is set on every record of the round and StartKeepsOrder goes straight to the
// comparison. Order is compared with the PlayerNumbers that come out, and each record is built
// with its index in Round.
struct TCase
{
    const char* Name;
    std::vector<TEntry> Round; // in collection order
    int Tour;
    bool StartKeepsOrder;
    std::vector<int> Order; // indexes into Round, top to bottom
};

// A round of records built from the entries, ordered under "Очки" then "ИК".
class TRound
{
public:
    explicit TRound(const std::vector<TEntry>& entries, int tour)
    {
        for (const TEntry& entry : entries) {
            auto brik = std::make_unique<TBrik>();
            // Catalog numbers run from 1 in collection order, so they follow the entries' order.
            brik->CatalogNumber = int(FBriks.size()) + 1;
            brik->Rating = entry.Rating;
            auto record = std::make_unique<TPlayer>(nullptr, int(FRecords.size()), brik.get());
            record->Tour = tour;
            record->FPoints = entry.Points;
            record->Ranking = entry.Ranking;
            // The record keeps a raw pointer to its TBrik, so the brik is moved into FBriks here
            // and lives as long as the round.
            FBriks.push_back(std::move(brik));
            FRecords.push_back(std::move(record));
        }
    }

    std::vector<int> Order(bool startKeepsOrder) const
    {
        std::vector<TPlayer*> round;
        for (const auto& record : FRecords)
            round.push_back(record.get());
        // Two priorities are built locally for each call: points first, with rating deciding
        // between equal points.
        const TSorted points("Очки", 1, 0), rating("ИК", 6, 1);
        std::vector<int> order;
        for (const TPlayer* record :
             StandingsOrder(round, TPlayersCompare({&points, &rating}, startKeepsOrder)))
            order.push_back(record->PlayerNumber);
        return order;
    }

private:
    // Declared before FRecords, so the briks are destroyed after the records that point at them.
    std::vector<std::unique_ptr<TBrik>> FBriks;
    std::vector<std::unique_ptr<TPlayer>> FRecords;
};

} // namespace

TEST(StandingsOrder, PrioritiesThenLastPlacesThenCollectionOrder)
{
    // For example, in "the flag ties the start" all three records are in round 0, so with the flag
    // set the sort keys tie. The last places 1 and 2 put record 1 above record 0, and the
    // never-placed record 2 goes last. Without the flag, ratings of 1600, 1500 and 1400 give {1,
    // 2, 0}.
    const TCase cases[] = {
        {"more points above", {{1, 1500, 0}, {3, 1500, 0}, {2, 1500, 0}}, 1, false, {1, 2, 0}},
        {"the next priority before the last places", {{2, 1500, 1}, {2, 1600, 2}}, 1, false, {1, 0}},
        {"a tie keeps the last places", {{2, 1500, 3}, {2, 1500, 1}, {2, 1500, 2}}, 1, false, {1, 2, 0}},
        {"never placed below the placed", {{2, 1500, 0}, {2, 1500, 4}, {2, 1500, 0}}, 1, false, {1, 0, 2}},
        {"equal places: collection order", {{2, 1500, 1}, {2, 1500, 1}, {3, 1500, 2}}, 1, false, {2, 0, 1}},
        {"the flag ties the start", {{0, 1400, 2}, {0, 1600, 1}, {0, 1500, 0}}, 0, true, {1, 0, 2}},
        {"the start sorted unflagged", {{0, 1400, 2}, {0, 1600, 1}, {0, 1500, 0}}, 0, false, {1, 2, 0}},
        {"the flag leaves later rounds sorted", {{0, 1400, 2}, {1, 1600, 1}}, 1, true, {1, 0}},
        {"an empty round", {}, 1, false, {}},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(TRound(c.Round, c.Tour).Order(c.StartKeepsOrder), c.Order) << c.Name;
}

TEST(StandingsOrder, DamagedPointsLeaveEveryRecordOnce)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    std::vector<TEntry> entries;
    // Every third entry has NaN points and other multiples of 5 have minus infinity. The rest have
    // points from 0 to 6, and the last places run from 0 to 5.
    for (int i = 0; i < 40; ++i)
        entries.push_back({i % 3 == 0 ? nan : i % 5 == 0 ? -inf : double(i % 7), 1500.0 + i % 4, i % 6});
    std::vector<int> order = TRound(entries, 1).Order(false);
    // Sorting the order turns the check into a permutation test: each of 0..39 must appear exactly
    // once, wherever it was placed.
    std::sort(order.begin(), order.end());
    for (int i = 0; i < 40; ++i)
        EXPECT_EQ(order[std::size_t(i)], i);
}
