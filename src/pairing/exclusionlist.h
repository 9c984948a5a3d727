#pragma once
// The pairs a round may not form, by pair code (TPair::ShortCode). The codes are held as the
// two catalog numbers they name, which compares exactly like the whole texts.
#include <QString>
#include <cstdint>
#include <unordered_set>

class TListView;
class TPair;

class TExclusionList
{
public:
    // Codes one per line (CR LF); lines that are no pair code can never match and are skipped.
    void AddCodes(const QString& text);
    void Add(const TPair& pair);
    void Remove(const TPair& pair);
    bool Contains(const TPair& pair) const;
    // The pair of two catalog numbers; 0 stands for a missing player.
    bool Contains(int first, int second) const { return FKeys.count(Key(first, second)) > 0; }

    // Every excluded pair as its two catalog numbers, the smaller first.
    template <class F> void ForEach(F visit) const
    {
        for (std::uint64_t key : FKeys)
            visit(int(std::uint32_t(key >> 32)), int(std::uint32_t(key)));
    }

private:
    static std::uint64_t Key(int first, int second);
    static std::uint64_t Key(const TPair& pair);

    std::unordered_set<std::uint64_t> FKeys;
};

// The codes of the active pairs of the collection (Status 0), in collection order, one per
// line: of every round when Tour is 0, otherwise of round CurrentTour only.
QString GetPairsByTour(const TListView& pairs, int Tour, int CurrentTour);
