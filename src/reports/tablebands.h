#pragma once
// A table too wide for its page is cut as a wide spreadsheet prints: into bands of columns, each
// beginning with the columns that name the row, and into blocks of the rows a page holds. The
// PDF and the Word documents cut their grids with these, so both read alike.
#include <cstddef>
#include <vector>

// The leading columns that say whose row it is (number and name): those up to the widest of
// the first three. widths: of the columns shown, in order.
size_t RowNamingColumns(const std::vector<double>& widths);

// The columns cut into bands that fit width at their least widths, each beginning with the
// `naming` leading columns; one band of every column when the whole table fits.
std::vector<std::vector<size_t>> ColumnBands(const std::vector<double>& least, size_t naming, double width);

// One page of a cut table: a band of columns and the rows [FirstRow, EndRow).
struct TTablePage
{
    size_t Band = 0;
    int FirstRow = 0;
    int EndRow = 0;
};

// The pages in the order a reader follows: every band of a block of rows before the next block,
// so that a participant's whole row is on pages one after another. A table without rows is one
// page of its heading per band.
std::vector<TTablePage> TablePages(size_t bands, int rows, int rowsPerPage);
