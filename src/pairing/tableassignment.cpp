#include "tableassignment.h"

#include "model/records.h"

#include <algorithm>
#include <climits>

namespace {

// A depth-first walk of the injective assignments in the enumeration order. A branch is left
// as soon as its partial total plus the least the remaining rows can add reaches the best
// total: nothing below it could be strictly smaller, so the result is the full enumeration's.
class TBlockSearch
{
public:
    explicit TBlockSearch(const TCostMatrix& cost)
        : FCost(cost), FRows(int(cost.size())), FTables(FRows ? int(cost[0].size()) : 0), FUsed(FTables),
          FCurrent(FRows), FLeast(FRows + 1, 0)
    {
        for (int k = FRows - 1; k >= 0; --k) {
            long long least = LLONG_MAX;
            for (int c : FCost[k])
                least = std::min(least, (long long)c * c);
            FLeast[k] = FLeast[k + 1] + least;
        }
    }

    std::vector<int> Run()
    {
        Place(0, 0);
        return FBest;
    }

private:
    void Place(int row, long long total)
    {
        if (row == FRows) {
            if (FBestTotal < 0 || total < FBestTotal) {
                FBestTotal = total;
                FBest = FCurrent;
            }
            return;
        }
        for (int t = 0; t < FTables; ++t) {
            if (FUsed[t])
                continue;
            const long long cost = (long long)FCost[row][t] * FCost[row][t];
            if (FBestTotal >= 0 && total + cost + FLeast[row + 1] >= FBestTotal)
                continue;
            FUsed[t] = 1;
            FCurrent[row] = t;
            Place(row + 1, total + cost);
            FUsed[t] = 0;
        }
    }

    const TCostMatrix& FCost;
    int FRows, FTables;
    std::vector<char> FUsed;
    std::vector<int> FCurrent, FBest;
    std::vector<long long> FLeast;
    long long FBestTotal = -1;
};

} // namespace

std::vector<int> SearchTableAssignment(const TCostMatrix& cost)
{
    return TBlockSearch(cost).Run();
}

std::vector<TPair*> SeatingOrder(const std::vector<TPair*>& forced, const std::vector<TPair*>& search,
                                 int Tour)
{
    const auto byBoard = [](std::vector<TPair*> pairs, bool increasing) {
        std::erase_if(pairs, [](const TPair* p) { return !p->NeedTable(); });
        std::stable_sort(pairs.begin(), pairs.end(), [&](const TPair* a, const TPair* b) {
            return increasing ? a->PairNum < b->PairNum : a->PairNum > b->PairNum;
        });
        return pairs;
    };
    const bool odd = Tour % 2 != 0;
    std::vector<TPair*> sequence = odd ? byBoard(search, true) : byBoard(forced, true);
    const std::vector<TPair*> rest = odd ? byBoard(forced, false) : byBoard(search, false);
    sequence.insert(sequence.end(), rest.begin(), rest.end());
    return sequence;
}

TTableAssignment::TTableAssignment(const std::vector<TPastPair>& history)
{
    FUsesOf.Reserve(2 * history.size());
    for (const TPastPair& pair : history) {
        if (pair.First)
            FUsesOf.Add(pair.First, {pair.TableNum, pair.Second});
        // A pair whose two players have the same number is one use of its table.
        if (pair.Second && pair.Second != pair.First)
            FUsesOf.Add(pair.Second, {pair.TableNum, pair.First});
    }
    FUsesOf.Build();
}

std::span<const TTableAssignment::TUse> TTableAssignment::UsesOf(const TBrik* player) const
{
    return player ? FUsesOf.Of(player->CatalogNumber) : std::span<const TUse>();
}

template <class F> void TTableAssignment::ForEachUse(const TBrik* Brik1, const TBrik* Brik2, F visit) const
{
    for (const TUse& use : UsesOf(Brik1))
        visit(use.TableNum);
    // The second player's pairs with the first were counted with the first's.
    const int first = Brik1 ? Brik1->CatalogNumber : 0;
    for (const TUse& use : UsesOf(Brik2))
        if (!Brik1 || (Brik2->CatalogNumber != first && use.Other != first))
            visit(use.TableNum);
}

int TTableAssignment::GetUsedTable(const TBrik* Brik1, const TBrik* Brik2, int TableNum) const
{
    int count = 0;
    ForEachUse(Brik1, Brik2, [&](int used) { count += used == TableNum; });
    return count;
}

std::vector<TTableAssignment::TBlock> TTableAssignment::Blocks(int pairCount, int tableCount)
{
    std::vector<TBlock> blocks;
    for (int P = pairCount, T = tableCount; P > 0;) {
        const int B = P > 16 ? 8 : (P >= 8 ? P / 2 : P);
        // The share of the tables in extended precision, truncated toward zero.
        int Tb = int((long double)T / (long double)P * (long double)B);
        Tb = std::clamp(Tb, B, B + 2);
        blocks.push_back({B, Tb});
        P -= B;
        T -= Tb;
    }
    return blocks;
}

void TTableAssignment::AssignTables(const std::vector<TPair*>& sequence, int tableCount,
                                    const TBlockSolver& solver) const
{
    int offset = 0;
    std::size_t next = 0;
    for (const TBlock& block : Blocks(int(sequence.size()), tableCount)) {
        TCostMatrix cost(block.Pairs, std::vector<int>(block.Tables, 0));
        for (int k = 0; k < block.Pairs; ++k) {
            // GetUsedTable of every table of the block, in one pass over the players' pairs.
            const TPair* pair = sequence[next + k];
            ForEachUse(pair->First, pair->Second, [&](int used) {
                if (used > offset && used <= offset + block.Tables)
                    ++cost[k][used - offset - 1];
            });
        }
        const std::vector<int> tables = solver(cost);
        for (int k = 0; k < block.Pairs; ++k)
            sequence[next + k]->TableNum = offset + tables[k] + 1;
        next += block.Pairs;
        offset += block.Tables;
    }
}
