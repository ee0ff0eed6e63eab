#pragma once
// Rounding of coordinates and values that reach a file, a report or the screen. The two
// editors round exact halves differently and files written by each rely on it.

#include <algorithm>
#include <cstdint>

// A wide sum brought back into a 32-bit word: beyond the range it stops at the nearest end
// instead of wrapping to the other side.
inline int32_t SaturatedInt32(int64_t value)
{
    return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

// Nearest integer; exact halves go toward zero (2.5 -> 2, -2.5 -> -2).
int RoundHalfTowardZero(double value);
// Nearest integer; exact halves go up (2.5 -> 3, -2.5 -> -2).
int RoundHalfUp(double value);
