#include "reports/tablebands.h"

#include <gtest/gtest.h>
#include <numeric>
#include <set>

TEST(TableBands, RowNamingColumnsReachTheWidestOfTheFirstThree)
{
    const struct
    {
        std::vector<double> widths;
        size_t naming;
    } cases[] = {
        {{30, 170, 35, 35, 35}, 2}, // the cross table: number and name
        {{200, 40, 40, 40}, 1},     // the table use: the name alone
        {{20, 30, 250, 40}, 3},     // a name in the third column
        {{40, 40, 40, 40}, 1},      // no column wider: the first
        {{120}, 1},
        {{}, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RowNamingColumns(c.widths), c.naming) << c.widths.size();
}

TEST(TableBands, EveryColumnIsInOneBandAndEveryBandBeginsWithTheNamingColumns)
{
    const struct
    {
        std::vector<double> least;
        size_t naming;
        double width;
    } cases[] = {
        {{40, 200, 25, 25, 25, 25, 25, 25, 25, 25, 25, 25}, 2, 350}, // a grid of six columns a band
        {{200, 30, 20, 30, 20, 30, 20, 30, 20, 30}, 1, 300},         // columns of two widths
        {{40, 200, 500, 25, 25}, 2, 400},                            // a column wider than a band
        {{40, 200, 25, 25}, 2, 1000},                                // the whole table fits
    };
    for (const auto& c : cases) {
        const auto bands = ColumnBands(c.least, c.naming, c.width);
        ASSERT_FALSE(bands.empty());
        std::vector<size_t> further;
        for (const auto& band : bands) {
            ASSERT_GT(band.size(), c.naming);
            for (size_t t = 0; t < c.naming; ++t)
                EXPECT_EQ(band[t], t);
            further.insert(further.end(), band.begin() + std::ptrdiff_t(c.naming), band.end());
            const double used = std::accumulate(band.begin(), band.end(), 0.0,
                                                [&](double sum, size_t t) { return sum + c.least[t]; });
            // Only a column too wide for any band may pass the width, alone in its band.
            if (used > c.width) {
                EXPECT_EQ(band.size(), c.naming + 1);
            }
        }
        // Every further column once, in order.
        std::vector<size_t> all(c.least.size() - c.naming);
        std::iota(all.begin(), all.end(), c.naming);
        EXPECT_EQ(further, all);
        const double total = std::accumulate(c.least.begin(), c.least.end(), 0.0);
        EXPECT_EQ(bands.size() == 1, total <= c.width);
    }
    // The grid's bands are full: six columns each but the last.
    const auto grid = ColumnBands({40, 200, 25, 25, 25, 25, 25, 25, 25, 25, 25, 25}, 2, 390);
    ASSERT_EQ(grid.size(), 2u);
    EXPECT_EQ(grid[0].size(), 2u + 6);
    EXPECT_EQ(grid[1].size(), 2u + 4);
}

TEST(TableBands, PagesGiveEveryBandOfABlockOfRowsBeforeTheNextBlock)
{
    const struct
    {
        size_t bands;
        int rows, rowsPerPage;
        int blocks;
    } cases[] = {
        {3, 100, 30, 4}, {1, 100, 30, 4}, {2, 60, 30, 2}, {2, 61, 30, 3}, {4, 0, 30, 1}, {2, 5, 0, 5},
    };
    for (const auto& c : cases) {
        const std::vector<TTablePage> pages = TablePages(c.bands, c.rows, c.rowsPerPage);
        ASSERT_EQ(pages.size(), c.bands * size_t(c.blocks)) << c.rows;
        std::vector<std::multiset<int>> rowsOfBand(c.bands);
        for (size_t p = 0; p < pages.size(); ++p) {
            const TTablePage& page = pages[p];
            // Block by block, each through all its bands, the same rows on each.
            EXPECT_EQ(page.Band, p % c.bands);
            EXPECT_EQ(page.FirstRow, pages[p - page.Band].FirstRow);
            EXPECT_EQ(page.EndRow, pages[p - page.Band].EndRow);
            EXPECT_LE(page.EndRow - page.FirstRow, std::max(1, c.rowsPerPage));
            for (int r = page.FirstRow; r < page.EndRow; ++r)
                rowsOfBand[page.Band].insert(r);
        }
        for (const auto& rows : rowsOfBand) {
            EXPECT_EQ(int(rows.size()), c.rows);
            EXPECT_EQ(int(std::set<int>(rows.begin(), rows.end()).size()), c.rows);
        }
    }
}
