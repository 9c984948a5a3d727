#include "matching.h"

#include <algorithm>
#include <bit>

TMatching::TMatching(int count, const std::vector<std::pair<int, int>>& forbidden)
    : FCount(count), FWords((count + 63) / 64), FRowStart(count + 1, 0), FPresent(FWords, 0), FMate(count, -1),
      FParent(count), FBase(count), FQueue(count), FInTree(count), FInBlossom(count), FOnPath(count),
      FExposed(FWords)
{
    // Bits beyond the last vertex stay clear in every set, so that word scans never see them.
    for (int v = 0; v < count; ++v)
        SetPresent(v, true);
    // The rows are laid out by counting: every vertex's row holds itself and both ends of its
    // forbidden pairs.
    std::vector<int> columnStart(count + 1, 1);
    columnStart[0] = 0;
    for (const auto& [a, b] : forbidden) {
        ++columnStart[a + 1];
        ++columnStart[b + 1];
    }
    for (int v = 0; v < count; ++v)
        columnStart[v + 1] += columnStart[v];
    std::vector<int> columns(columnStart[count]);
    std::vector<int> next(columnStart.begin(), columnStart.end() - 1);
    for (int v = 0; v < count; ++v)
        columns[next[v]++] = v;
    for (const auto& [a, b] : forbidden) {
        columns[next[a]++] = b;
        columns[next[b]++] = a;
    }
    FForbidden.reserve(columns.size());
    for (int v = 0; v < count; ++v) {
        const auto begin = columns.begin() + columnStart[v], end = columns.begin() + columnStart[v + 1];
        std::sort(begin, end);
        for (auto c = begin; c != end; ++c) {
            if (FForbidden.size() == std::size_t(FRowStart[v]) || FForbidden.back().Word != *c >> 6)
                FForbidden.push_back({*c >> 6, 0});
            FForbidden.back().Bits |= std::uint64_t(1) << (*c & 63);
        }
        FRowStart[v + 1] = int(FForbidden.size());
    }
}

bool TMatching::Edge(int a, int b) const
{
    return (TNeighbours(*this, a)(b >> 6, ~std::uint64_t(0)) >> (b & 63)) & 1;
}

bool TMatching::Allowed(int a, int b) const
{
    return Edge(a, b);
}

void TMatching::SetPresent(int v, bool on)
{
    const std::uint64_t bit = std::uint64_t(1) << (v & 63);
    FPresent[v >> 6] = on ? (FPresent[v >> 6] | bit) : (FPresent[v >> 6] & ~bit);
}

void TMatching::Match(int a, int b)
{
    FMate[a] = b;
    FMate[b] = a;
}

int TMatching::ExposedCount() const
{
    int exposed = 0;
    for (int v = 0; v < FCount; ++v)
        if (Present(v) && FMate[v] < 0)
            ++exposed;
    return exposed;
}

int TMatching::Solve()
{
    // A greedy start leaves little for the augmenting searches in the dense graphs of a round.
    std::vector<std::uint64_t> free = FPresent;
    for (int v = 0; v < FCount; ++v)
        if (Present(v) && FMate[v] >= 0)
            free[v >> 6] &= ~(std::uint64_t(1) << (v & 63));
    for (int v = 0; v < FCount; ++v) {
        if (!((free[v >> 6] >> (v & 63)) & 1))
            continue;
        free[v >> 6] &= ~(std::uint64_t(1) << (v & 63));
        TNeighbours neighbours(*this, v);
        for (int k = 0; k < FWords; ++k) {
            const std::uint64_t w = neighbours(k, free[k]);
            if (w) {
                const int to = k * 64 + std::countr_zero(w);
                free[k] &= ~(std::uint64_t(1) << (to & 63));
                Match(v, to);
                break;
            }
        }
    }
    // A vertex without an augmenting path now never gets one later.
    for (int v = 0; v < FCount; ++v)
        if (Present(v) && FMate[v] < 0)
            Augment(v);
    return ExposedCount();
}

int TMatching::CommonBase(int a, int b)
{
    std::fill(FOnPath.begin(), FOnPath.end(), 0);
    for (;;) {
        a = FBase[a];
        FOnPath[a] = 1;
        if (FMate[a] < 0)
            break;
        a = FParent[FMate[a]];
    }
    for (;;) {
        b = FBase[b];
        if (FOnPath[b])
            return b;
        b = FParent[FMate[b]];
    }
}

void TMatching::MarkPath(int v, int base, int child)
{
    while (FBase[v] != base) {
        FInBlossom[FBase[v]] = FInBlossom[FBase[FMate[v]]] = 1;
        FParent[v] = child;
        child = FMate[v];
        v = FParent[FMate[v]];
    }
}

int TMatching::ExposedNeighbour(int v)
{
    TNeighbours neighbours(*this, v);
    for (int k = 0; k < FWords; ++k) {
        const std::uint64_t w = neighbours(k, FExposed[k]);
        if (w) {
            const int to = k * 64 + std::countr_zero(w);
            FParent[to] = v;
            return to;
        }
    }
    return -1;
}

bool TMatching::Augment(int root)
{
    std::fill(FParent.begin(), FParent.end(), -1);
    std::fill(FInTree.begin(), FInTree.end(), 0);
    for (int v = 0; v < FCount; ++v)
        FBase[v] = v;
    // The other unmatched vertices. Each new outer vertex of the tree looks for one of them among
    // its neighbours at once: the order in which edges are explored is free, and in the dense
    // graph of a round this ends the search before blossoms (every triangle through the root
    // is one) have to be contracted.
    std::fill(FExposed.begin(), FExposed.end(), 0);
    for (int v = 0; v < FCount; ++v)
        if (v != root && FMate[v] < 0)
            FExposed[v >> 6] |= std::uint64_t(1) << (v & 63);
    for (int k = 0; k < FWords; ++k)
        FExposed[k] &= FPresent[k];
    int head = 0, tail = 0;
    FInTree[root] = 1;
    FQueue[tail++] = root;
    int found = -1;
    while (head < tail && found < 0) {
        const int v = FQueue[head++];
        found = ExposedNeighbour(v);
        TNeighbours neighbours(*this, v);
        for (int k = 0; k < FWords && found < 0; ++k) {
            std::uint64_t w = neighbours(k, FPresent[k]);
            while (w && found < 0) {
                const int to = k * 64 + std::countr_zero(w);
                w &= w - 1;
                if (FBase[v] == FBase[to] || FMate[v] == to)
                    continue;
                if (to == root || (FMate[to] >= 0 && FParent[FMate[to]] >= 0)) {
                    // An odd cycle: contract it into its base.
                    const int base = CommonBase(v, to);
                    std::fill(FInBlossom.begin(), FInBlossom.end(), 0);
                    MarkPath(v, base, to);
                    MarkPath(to, base, v);
                    for (int i = 0; i < FCount; ++i)
                        if (FInBlossom[FBase[i]]) {
                            FBase[i] = base;
                            if (!FInTree[i]) {
                                FInTree[i] = 1;
                                FQueue[tail++] = i;
                            }
                        }
                } else if (FParent[to] < 0) {
                    FParent[to] = v;
                    if (FMate[to] < 0) {
                        found = to;
                    } else {
                        const int outer = FMate[to];
                        FInTree[outer] = 1;
                        FQueue[tail++] = outer;
                        found = ExposedNeighbour(outer);
                    }
                }
            }
        }
    }
    if (found < 0)
        return false;
    for (int v = found; v >= 0;) {
        const int parent = FParent[v];
        const int next = FMate[parent];
        Match(v, parent);
        v = next;
    }
    return true;
}

bool TMatching::TakeOut(int a, int b)
{
    if (b < 0) {
        const int mate = FMate[a];
        if (mate < 0) {
            SetPresent(a, false);
            return true;
        }
        int exposed = -1;
        for (int v = 0; v < FCount && exposed < 0; ++v)
            if (Present(v) && FMate[v] < 0)
                exposed = v;
        if (exposed < 0)
            return false; // an even number present: one less cannot be matched completely
        FMate[a] = FMate[mate] = -1;
        SetPresent(a, false);
        // In the dense graphs of a round the two unmatched players can mostly meet directly.
        if (Edge(exposed, mate)) {
            Match(exposed, mate);
            return true;
        }
        if (Augment(exposed))
            return true;
        SetPresent(a, true);
        Match(a, mate);
        return false;
    }
    if (FMate[a] == b) {
        FMate[a] = FMate[b] = -1;
        SetPresent(a, false);
        SetPresent(b, false);
        return true;
    }
    const int mateA = FMate[a], mateB = FMate[b];
    if (mateA < 0 || mateB < 0)
        return false; // an odd number present: taking two leaves an odd number
    FMate[a] = FMate[b] = FMate[mateA] = FMate[mateB] = -1;
    SetPresent(a, false);
    SetPresent(b, false);
    if (Edge(mateA, mateB)) {
        Match(mateA, mateB);
        return true;
    }
    if (Augment(mateA))
        return true;
    SetPresent(a, true);
    SetPresent(b, true);
    Match(a, mateA);
    Match(b, mateB);
    return false;
}

void TMatching::PutBack(int a, int b)
{
    SetPresent(a, true);
    if (b < 0)
        return;
    SetPresent(b, true);
    Match(a, b);
}
