/*
 * Files each line and arc of the current store, and each pad of a given list, in two ExtentIndex
 * tables keyed by slot. Each box is grown to reach the copper's edge. Queries return candidates
 * whose boxes may reach the asked box, and callers still test those exactly. Pads are keyed from 1
 * but returned from 0. Later queries see a changed store record only after refile.
 */
#include "tracelyn/copper/copper_index.h"

#include "common/rounding.h"
#include "tracelyn/core/board_state.h"

#include <algorithm>

namespace {


// Half a width, rounded up, and one unit more for the rounding of the distance tests; a
// negative width reaches no further than the centre line.
int64_t halfReach(int32_t width)
{
    // Example: width 7 gives (7+1)/2 + 1 = 5. Width 0 gives 1, and width -3 is taken as 0, so it
    // also gives 1.
    return (std::max<int64_t>(width, 0) + 1) / 2 + 1;
}

SlotExtent traceExtent(const BoardObject& o)
{
    if (o.kind() != kKindLine && o.kind() != kKindArc)
        return SlotExtent::nothing();
    return SlotExtent::inside(SegmentBox(o.w[0], o.w[1], o.w[2], o.w[3], halfReach(o.w[7])));
}

}  // namespace

ExtentBox PointBox(int32_t x, int32_t y, int64_t grow)
{
    return SegmentBox(x, y, x, y, grow);
}

ExtentBox SegmentBox(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int64_t grow)
{
    // The ends are widened to 64 bits before growing and saturated back, so a box near the int32
    // limits clamps there instead of wrapping.
    return {SaturatedInt32(int64_t{std::min(x1, x2)} - grow), SaturatedInt32(int64_t{std::min(y1, y2)} - grow),
            SaturatedInt32(int64_t{std::max(x1, x2)} + grow), SaturatedInt32(int64_t{std::max(y1, y2)} + grow)};
}

CopperIndex::CopperIndex(std::span<const CopperPad> pads)
{
    // With no store loaded, only the pads are filed.
    const int count = g_board.objects != nullptr ? g_board.count : 0;
    for (int slot = 1; slot <= count; ++slot)
        traces_.set(slot, traceExtent(g_board.objects[slot]));
    for (size_t p = 0; p < pads.size(); ++p) {
        const CopperPad& pad = pads[p];
        const int64_t hx = halfReach(pad.sizeX), hy = halfReach(pad.sizeY);
        const ExtentBox box{SaturatedInt32(int64_t{pad.x} - hx), SaturatedInt32(int64_t{pad.y} - hy),
                            SaturatedInt32(int64_t{pad.x} + hx), SaturatedInt32(int64_t{pad.y} + hy)};
        // Pad keys start at 1 like store slots; padsNear subtracts the 1 again to give indexes
        // into `pads`.
        pads_.set(static_cast<int>(p) + 1, SlotExtent::inside(box));
    }
}

void CopperIndex::refile(int slot)
{
    if (g_board.objects != nullptr && slot >= 1 && slot <= g_board.count)
        traces_.set(slot, traceExtent(g_board.objects[slot]));
}

void CopperIndex::tracesNear(const ExtentBox& box, std::vector<int>& slots)
{
    slots.clear();
    traces_.query(box, slots);
}

void CopperIndex::padsNear(const ExtentBox& box, std::vector<int>& found)
{
    found.clear();
    pads_.query(box, found);
    for (int& p : found)
        --p;
}
