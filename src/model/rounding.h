#pragma once
// Rounding to the nearest whole number, halves to the even neighbour, as the ratings and the
// page layouts are specified; whatever rounding mode the program was left in.

double RoundHalfEven(double value);

inline int RoundedInt(double value)
{
    return int(RoundHalfEven(value));
}
