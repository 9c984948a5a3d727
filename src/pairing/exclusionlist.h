#pragma once
// The pairs a round may not form, by pair code (TPair::ShortCode). The codes are held as the
// two catalog numbers they name, which compares exactly like the whole texts.
#include "model/groupindex.h"
#include "model/numbermap.h"
#include "pairing/pairhistory.h"

#include <QString>
#include <cstdint>

class TPair;

class TExclusionList
{
public:
    // Codes one per line (CR LF); lines that are no pair code can never match and are skipped.
    void AddCodes(const QString& text);
    // The active pairs (Status 0) of every round; once, before the first Contains.
    void AddActivePairs(const std::vector<TPastPair>& history);
    void Add(const TPair& pair);
    void Remove(const TPair& pair);
    bool Contains(const TPair& pair) const;
    // The pair of two catalog numbers; 0 stands for a missing player.
    bool Contains(int first, int second) const;

    // Every excluded pair as its two catalog numbers, the smaller first; a pair may come more
    // than once.
    template <class F> void ForEach(F visit) const
    {
        FPast.ForEach(visit);
        FKeys.ForEach([&](std::uint64_t key, int) { visit(int(std::uint32_t(key >> 32)), int(std::uint32_t(key))); });
    }

private:
    static std::uint64_t Key(int first, int second);
    static std::uint64_t Key(const TPair& pair);

    // The earlier pairs, tens of thousands in a large event, under the smaller number the larger:
    // a lookup reads a few numbers near each other.
    TGroupIndex<int> FPast;
    // The codes and the pairs added since.
    TNumberMap<std::uint64_t> FKeys;
};
