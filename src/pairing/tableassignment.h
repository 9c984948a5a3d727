#pragma once
// Seating the pairs of a round: blocks of at most eight pairs, each with its own range of
// consecutive tables, matched to the tables that their players have used least.
#include "model/groupindex.h"
#include "pairing/pairhistory.h"

#include <functional>
#include <vector>

class TBrik;
class TPair;

// Earlier uses: row k, table t (from 0) of one block.
using TCostMatrix = std::vector<std::vector<int>>;
// A table (from 0) for every row, all different.
using TBlockSolver = std::function<std::vector<int>(const TCostMatrix&)>;

// SearchTableAssignment: of all assignments of rows to different tables, the one with the
// smallest sum of squared costs; among equal sums the first in the order that places rows
// 1, 2, ... at tables tried in increasing order.
std::vector<int> SearchTableAssignment(const TCostMatrix& cost);

// The sequence to seat: the pairs with both players, the search's pairs by increasing board in
// odd rounds with the forced pairs after them by decreasing board, the other way round in even
// rounds.
std::vector<TPair*> SeatingOrder(const std::vector<TPair*>& forced, const std::vector<TPair*>& search,
                                 int Tour);

class TTableAssignment
{
public:
    // The uses of the tables by every pair of the history.
    explicit TTableAssignment(const std::vector<TPastPair>& history);

    // The pairs of the history that contain either player and sat at TableNum; a pair with
    // both counts once.
    int GetUsedTable(const TBrik* Brik1, const TBrik* Brik2, int TableNum) const;

    // Pairs and tables of each block, in seating order.
    struct TBlock
    {
        int Pairs = 0;
        int Tables = 0;
    };
    static std::vector<TBlock> Blocks(int pairCount, int tableCount);

    // Gives each pair of the sequence a table; tableCount must be at least the sequence's
    // length unless that is over the largest table count.
    void AssignTables(const std::vector<TPair*>& sequence, int tableCount,
                      const TBlockSolver& solver = SearchTableAssignment) const;

private:
    // A pair of one player: its table and the other player.
    struct TUse
    {
        int TableNum = 0;
        int Other = 0;
    };
    std::span<const TUse> UsesOf(const TBrik* player) const;
    // The table of every pair that contains either player, once.
    template <class F> void ForEachUse(const TBrik* Brik1, const TBrik* Brik2, F visit) const;

    TGroupIndex<TUse> FUsesOf; // by start number
};
