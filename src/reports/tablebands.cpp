/*
 * Cuts a wide table for paging. RowNamingColumns picks the leading columns to repeat, and
 * ColumnBands packs the remaining columns greedily into bands that each start with those columns.
 * TablePages then pairs every block of rows with every band.
 */
#include "tablebands.h"

#include <algorithm>
#include <numeric>

size_t RowNamingColumns(const std::vector<double>& widths)
{
    size_t widest = 0;
    // Only the first three columns are looked at, and a tie keeps the earlier one. For example,
    // widths 30, 200, 40 make column 1 the widest, so 2 naming columns.
    for (size_t t = 1; t < std::min<size_t>(3, widths.size()); ++t)
        if (widths[t] > widths[widest])
            widest = t;
    return std::min(widest + 1, widths.size());
}

std::vector<std::vector<size_t>> ColumnBands(const std::vector<double>& least, size_t naming, double width)
{
    std::vector<size_t> band(least.size());
    std::iota(band.begin(), band.end(), size_t(0));
    const double all = std::accumulate(least.begin(), least.end(), 0.0);
    // If the naming columns already take every column, no band could add any, so a single band is
    // returned.
    if (all <= width || naming >= least.size())
        return {band};
    const double namingWidth = std::accumulate(least.begin(), least.begin() + std::ptrdiff_t(naming), 0.0);
    std::vector<std::vector<size_t>> bands;
    band.resize(naming);
    double used = namingWidth;
    for (size_t t = naming; t < least.size(); ++t) {
        // A column wider than a band alone still gets a band of its own.
        if (band.size() > naming && used + least[t] > width) {
            bands.push_back(band);
            band.resize(naming);
            used = namingWidth;
        }
        band.push_back(t);
        used += least[t];
    }
    bands.push_back(band);
    return bands;
}

std::vector<TTablePage> TablePages(size_t bands, int rows, int rowsPerPage)
{
    // A rowsPerPage below 1 is treated as 1.
    rowsPerPage = std::max(1, rowsPerPage);
    std::vector<TTablePage> pages;
    // The from == 0 test gives a table with no rows one block [0, 0), so each band still gets a
    // heading page.
    for (int from = 0; from == 0 || from < rows; from += rowsPerPage)
        for (size_t band = 0; band < bands; ++band)
            pages.push_back({band, from, std::min(rows, from + rowsPerPage)});
    return pages;
}
