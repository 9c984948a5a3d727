#pragma once
// Hints that records are about to be read. Records lie all over the heap: asking for a
// player's ten pairs at once lets their fetches overlap instead of waiting for each in turn.
#include "model/records.h"

#include <cstddef>

// How many records ahead a pass asks for those it will read: enough for the fetches to arrive
// in time, few enough for them to stay in the cache until then.
constexpr std::size_t PrefetchAhead = 8;

inline void Prefetch(const void* address)
{
#if defined(__GNUC__) || defined(__clang__)
    __builtin_prefetch(address);
#else
    (void)address;
#endif
}

// The participants of a large event lie over more memory than the cache holds, in no order the
// pairs follow: a pass over the pairs asks for them some pairs ahead. A participant's number
// and its ratings lie on different cache lines.
inline void PrefetchParticipant(const TBrik* participant)
{
    if (participant) {
        Prefetch(&participant->CatalogNumber);
        Prefetch(&participant->Rating);
    }
}

inline void PrefetchPlayers(const TPair& pair)
{
    PrefetchParticipant(pair.First);
    PrefetchParticipant(pair.Second);
}
