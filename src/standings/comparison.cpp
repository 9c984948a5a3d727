/*
 * Compares standings records under the priority codes. SortedFunction gives one priority's
 * difference. TPlayersCompare reads the priority list once, keeps its numeric codes, turns each
 * record into a key of those numbers, and compares keys in order; it falls back to names when the
 * walk stopped at the name priority.
 */
#include "comparison.h"

#include "model/records.h"

#include <algorithm>

namespace {

int StartNumber(const TPlayer* p)
{
    return p->Player ? p->Player->CatalogNumber : 0;
}

double RatingOf(const TPlayer* p)
{
    return p->Player ? p->Player->Rating : 0.0;
}

QString NameOf(const TPlayer* p)
{
    return p->Player ? p->Player->FIO : QString();
}

bool ComparesNumbers(int code)
{
    // Codes 1 to 6 compare numbers.
    return code >= SortCode::Points && code <= SortCode::Rating;
}

// Codes that pass the decision on to the next priority when they have none.
bool PassesOn(int code)
{
    // Codes 0 and any other unknown code end the walk.
    return ComparesNumbers(code) || code == 7 || code == 8;
}

// The number a priority that compares numbers reads of a record, greater above.
double NumberOf(int code, const TPlayer* p)
{
    switch (code) {
    case SortCode::Points:
        return p->Points();
    case SortCode::KB:
        return p->KB;
    case SortCode::ZB:
        return p->ZB;
    case SortCode::DS:
        return p->DS;
    case SortCode::Number:
        // The start number is negated so that the smaller one stands above: 3 gives -3, which
        // beats -5.
        return -StartNumber(p);
    case SortCode::Rating:
        return RatingOf(p);
    default:
        return 0;
    }
}

} // namespace

double SortedFunction(int FieldNum, const TPlayer* Item1, const TPlayer* Item2)
{
    if (ComparesNumbers(FieldNum))
        return NumberOf(FieldNum, Item1) - NumberOf(FieldNum, Item2);
    if (FieldNum == SortCode::Name) {
        // Code unit by code unit; equal names decide nothing.
        const int c = QString::compare(NameOf(Item1), NameOf(Item2), Qt::CaseSensitive);
        // The compare result is reduced to -1, 0 or 1.
        return c < 0 ? -1 : c > 0 ? 1 : 0;
    }
    return 0;
}

TPlayersCompare::TPlayersCompare(const std::vector<const TSorted*>& priorities, bool startKeepsOrder)
    : FStartKeepsOrder(startKeepsOrder)
{
    for (const TSorted* priority : priorities) {
        const int code = priority->SortValue;
        if (ComparesNumbers(code)) {
            // A repeated code is skipped, so at most six codes are kept, which fits TKey::Numbers.
            if (std::find(FNumbers.begin(), FNumbers.end(), code) == FNumbers.end())
                FNumbers.push_back(code);
        } else if (!PassesOn(code)) {
            // With the default list the walk keeps Очки, КБ, ЗБ, Разн.сетов and ИК (codes 1, 2, 3,
            // 4, 6). It stops at Фед., whose code is 0, so names never decide.
            FByName = code == SortCode::Name;
            break;
        }
    }
}

TPlayersCompare::TKey TPlayersCompare::KeyOf(const TPlayer& record) const
{
    TKey key;
    for (std::size_t i = 0; i < FNumbers.size(); ++i)
        key.Numbers[i] = NumberOf(FNumbers[i], &record);
    // Only records of round 0 keep their order, and only when startKeepsOrder is set.
    key.KeepsOrder = FStartKeepsOrder && record.Tour == 0;
    return key;
}

int TPlayersCompare::operator()(const TKey& key1, const TPlayer* Item1, const TKey& key2,
                                const TPlayer* Item2) const
{
    // If only one record keeps its order, the numbers still decide.
    if (key1.KeepsOrder && key2.KeepsOrder)
        return 0;
    // a > b rather than a − b > 0: the same for every two numbers, NaN and infinities included.
    for (std::size_t i = 0; i < FNumbers.size(); ++i) {
        if (key1.Numbers[i] > key2.Numbers[i])
            return -1;
        if (key1.Numbers[i] < key2.Numbers[i])
            return 1;
    }
    if (FByName) {
        const double d = SortedFunction(SortCode::Name, Item1, Item2);
        // The sign follows SortedFunction: d > 0 puts Item1 above, which returns -1.
        return d > 0 ? -1 : d < 0 ? 1 : 0;
    }
    return 0;
}
