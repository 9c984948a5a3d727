#pragma once
// Maximum matching in a general graph (Edmonds' blossom algorithm), kept up to date while the
// pairing search takes vertices out and puts them back. It answers the one question that lets
// the search skip a hopeless branch: can the players left all be paired?
#include <cstdint>
#include <utility>
#include <vector>

class TMatching
{
public:
    // Vertices 0 .. count-1, every two of them joined but the forbidden pairs, all present,
    // none matched.
    explicit TMatching(int count, const std::vector<std::pair<int, int>>& forbidden = {});

    int Count() const { return FCount; }
    bool Allowed(int a, int b) const;
    bool Present(int v) const { return (FPresent[v >> 6] >> (v & 63)) & 1; }
    int Mate(int v) const { return FMate[v]; }

    // A maximum matching of the present vertices; returns the number left unmatched.
    int Solve();
    int ExposedCount() const;

    // Takes the vertices out (one or two) when the rest can then be matched completely, and
    // leaves such a matching. Otherwise changes nothing and returns false. Expects the
    // present vertices to be matched but for at most one.
    bool TakeOut(int a, int b = -1);
    // Undoes a successful TakeOut: the two vertices return matched with each other, or the
    // single one returns unmatched.
    void PutBack(int a, int b = -1);

private:
    // The words of a vertex's row that hold a vertex it may not meet, in word order.
    struct TForbiddenWord
    {
        int Word;
        std::uint64_t Bits;
    };
    // Walks a row word by word in rising order, as a dense row would be read.
    class TNeighbours
    {
    public:
        TNeighbours(const TMatching& m, int v)
            : FAt(m.FForbidden.data() + m.FRowStart[v]), FEnd(m.FForbidden.data() + m.FRowStart[v + 1])
        {
        }
        // Word k of the candidates without the vertices the row may not meet.
        std::uint64_t operator()(int k, std::uint64_t candidates)
        {
            while (FAt != FEnd && FAt->Word < k)
                ++FAt;
            return FAt != FEnd && FAt->Word == k ? candidates & ~FAt->Bits : candidates;
        }

    private:
        const TForbiddenWord *FAt, *FEnd;
    };

    bool Edge(int a, int b) const;
    void SetPresent(int v, bool on);
    // Grows an alternating tree from root; on reaching another unmatched vertex flips the
    // path and returns true.
    bool Augment(int root);
    // An unmatched neighbour of the outer vertex v, made v's child; -1 when there is none.
    int ExposedNeighbour(int v);
    int CommonBase(int a, int b);
    void MarkPath(int v, int base, int child);
    void Match(int a, int b);

    int FCount;
    int FWords;
    // Every vertex meets every other but a few (those it has met or may not meet), so the
    // graph is kept as its complement, a row a vertex (itself included) holding only the
    // words with a bit set. A dense matrix of 10,000 players took longer to clear than the
    // whole search. The rows lie one after another: row v is FRowStart[v] .. FRowStart[v + 1].
    std::vector<TForbiddenWord> FForbidden;
    std::vector<int> FRowStart;
    std::vector<std::uint64_t> FPresent;
    std::vector<int> FMate;
    // Search state of Augment.
    std::vector<int> FParent, FBase, FQueue;
    std::vector<char> FInTree, FInBlossom, FOnPath;
    std::vector<std::uint64_t> FExposed;
};
