#pragma once
// A hint that a record is about to be read. Records lie all over the heap: asking for a
// player's ten pairs at once lets their fetches overlap instead of waiting for each in turn.
inline void Prefetch(const void* address)
{
#if defined(__GNUC__) || defined(__clang__)
    __builtin_prefetch(address);
#else
    (void)address;
#endif
}
