#pragma once
// Copper packed closer than any router lays it, for the via optimiser's tests: runs of many
// widths on a fine lattice, side by side, crossing, and ending on vias of several sizes.

#include "common/pcb/board_object.h"
#include "tracelyn/copper/copper_pads.h"
#include "tracelyn/route/route_edit.h"

#include <cstdint>
#include <random>

namespace route_test {

inline BoardObject throughVia(int32_t x, int32_t y, int32_t size = 300)
{
    BoardObject v = MakeRouteObject(kKindPad, kLayerAll, x, y, size, size);
    v.w[5] = kPadThroughVia;
    v.w[6] = size / 2;
    return v;
}

// `runs` straight runs on layers 0 and 1 between points of a lattice of `side` x `side` points
// 250 units apart about the centre, two in three of their ends on a via; each record is handed
// to `add`.
template <class Add>
void AddCrowdedCopper(std::mt19937& rng, int runs, int side, Add&& add)
{
    const auto pick = [&rng](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    const int32_t half = side / 2 * 250;
    for (int t = 0; t < runs; ++t) {
        const int32_t x = pick(side) * 250 - half, y = pick(side) * 250 - half, length = (pick(4) + 1) * 250;
        const bool across = pick(2) == 0;
        const int32_t x2 = across ? x + length : x, y2 = across ? y : y + length;
        BoardObject run = MakeRouteObject(kKindLine, pick(2), x, y, x2, y2);
        run.w[7] = 60 + 60 * pick(6);
        add(run);
        for (const auto& [vx, vy] : {std::pair{x, y}, std::pair{x2, y2}})
            if (pick(3) != 0)
                add(throughVia(vx, vy, 200 + 100 * pick(4)));
    }
}

// One lattice coordinate of AddCrowdedCopper, for placing parts among its runs.
inline int32_t CrowdedLatticePoint(std::mt19937& rng, int side)
{
    return static_cast<int32_t>(rng() % static_cast<unsigned>(side)) * 250 - side / 2 * 250;
}

}  // namespace route_test
