#pragma once
// Round to the nearest integer, halves to the even neighbour, as the layouts are specified.
#include <cmath>

inline int RoundHalfEven(double value)
{
    return int(std::nearbyint(value));
}
