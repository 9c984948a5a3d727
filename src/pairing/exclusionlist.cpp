/*
 * Holds the pairs a round may not form in two stores: the active pairs of earlier rounds in a
 * group index built once, and pair codes and pairs added later in a map of packed keys. Each entry
 * point orders the two catalog numbers first, so a pair matches in either order. Contains checks
 * the group of the smaller number, then the map.
 */
#include "exclusionlist.h"

#include "model/records.h"

#include <QStringList>
#include <algorithm>

std::uint64_t TExclusionList::Key(int first, int second)
{
    return NumberPairKey(std::min(first, second), std::max(first, second));
}

std::uint64_t TExclusionList::Key(const TPair& pair)
{
    const TPastPair numbers = PastPair(pair);
    return Key(numbers.First, numbers.Second);
}

void TExclusionList::AddCodes(const QString& text)
{
    const QStringList lines = text.split("\r\n", Qt::SkipEmptyParts);
    for (const QString& code : lines) {
        // A code is NumberCode(low) + NumberCode(high): eight characters, one per byte.
        if (code.size() != 8)
            continue;
        std::uint64_t key = 0;
        bool valid = true;
        for (QChar c : code) {
            // Each character stands for one byte, offset by 48 from its code: '0' is 0 and '1' is
            // 1. Any character below '0' or above code 303 makes the whole code invalid.
            const int byte = c.unicode() - 48;
            valid = valid && byte >= 0 && byte <= 0xFF;
            // Eight shifts put the first character in the top byte, so the first four characters
            // give the upper 32 bits that ForEach reads back as the first number.
            key = (key << 8) | std::uint64_t(byte & 0xFF);
        }
        // The stored 0 is never read: Contains only tests whether the key is present.
        if (valid)
            FKeys.Insert(key, 0);
    }
}

void TExclusionList::AddActivePairs(const std::vector<TPastPair>& history)
{
    for (const TPastPair& pair : history)
        if (pair.Active()) {
            const auto [low, high] = std::minmax(pair.First, pair.Second);
            FPast.Add(low, high);
        }
    FPast.Build();
}

void TExclusionList::Add(const TPair& pair)
{
    FKeys.Insert(Key(pair), 0);
}

void TExclusionList::Remove(const TPair& pair)
{
    // Only the map is touched, so an active pair from the history stays excluded after Remove.
    FKeys.Erase(Key(pair));
}

bool TExclusionList::Contains(const TPair& pair) const
{
    const TPastPair numbers = PastPair(pair);
    return Contains(numbers.First, numbers.Second);
}

bool TExclusionList::Contains(int first, int second) const
{
    const auto [low, high] = std::minmax(first, second);
    for (int other : FPast.Of(low))
        if (other == high)
            return true;
    return FKeys.Value(NumberPairKey(low, high)) != nullptr;
}
