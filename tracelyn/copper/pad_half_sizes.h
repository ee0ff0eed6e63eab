#pragma once
// A placed pad's extent on the board, apart from the pad shape codes of copper_pads.h, so that
// code painting by the painters' own shape names can take it too.

#include <cstdint>

// Half sizes of a pad whose part is turned by `rotation`: exchanged for quarter turns only.
void PadHalfSizes(int32_t sizeX, int32_t sizeY, int32_t rotation, int32_t& hx, int32_t& hy);
