#include "comparison.h"

#include "model/records.h"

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

// Codes that pass the decision on to the next priority when they have none.
bool PassesOn(int code)
{
    return (code >= SortCode::Points && code <= SortCode::Rating) || code == 7 || code == 8;
}

} // namespace

double SortedFunction(int FieldNum, const TPlayer* Item1, const TPlayer* Item2)
{
    switch (FieldNum) {
    case SortCode::Points:
        return Item1->Points() - Item2->Points();
    case SortCode::KB:
        return Item1->KB - Item2->KB;
    case SortCode::ZB:
        return Item1->ZB - Item2->ZB;
    case SortCode::DS:
        return Item1->DS - Item2->DS;
    case SortCode::Number:
        return StartNumber(Item2) - StartNumber(Item1);
    case SortCode::Rating:
        return RatingOf(Item1) - RatingOf(Item2);
    case SortCode::Name: {
        // Code unit by code unit; equal names decide nothing.
        const int c = QString::compare(NameOf(Item1), NameOf(Item2), Qt::CaseSensitive);
        return c < 0 ? -1 : c > 0 ? 1 : 0;
    }
    default:
        return 0;
    }
}

int PlayersCompare(const TPlayer* Item1, const TPlayer* Item2, const std::vector<const TSorted*>& priorities,
                   bool KeepOrder)
{
    if (KeepOrder)
        return 0;
    for (const TSorted* priority : priorities) {
        const double d = SortedFunction(priority->SortValue, Item1, Item2);
        if (d > 0)
            return -1;
        if (d < 0)
            return 1;
        if (!PassesOn(priority->SortValue))
            return 0;
    }
    return 0;
}
