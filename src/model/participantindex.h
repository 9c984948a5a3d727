#pragma once
// Values found by their participant, grouped under its start number: start numbers lie close
// together, so a lookup reads a small table by offset. The address still tells apart two
// participants of one number, as a damaged file may hold.
#include "model/groupindex.h"
#include "model/records.h"

#include <utility>

template <class TValue> class TParticipantIndex
{
public:
    void Reserve(std::size_t values) { FGroups.Reserve(values); }

    // Every Add comes before Build; Of answers after it. A value without a participant is
    // never found.
    void Add(const TBrik* participant, TValue value)
    {
        if (participant)
            FGroups.Add(participant->CatalogNumber, {participant, std::move(value)});
    }

    void Build() { FGroups.Build(); }

    // The first value added for the participant; null when none was.
    const TValue* Of(const TBrik* participant) const
    {
        if (!participant)
            return nullptr;
        for (const auto& [who, value] : FGroups.Of(participant->CatalogNumber))
            if (who == participant)
                return &value;
        return nullptr;
    }

private:
    TGroupIndex<std::pair<const TBrik*, TValue>> FGroups;
};
