/*
 * Files the board's copper by place for the via optimiser while an OptimizerCopperScope lives, and
 * answers two questions from that filing: which objects, and which part pads, may reach a box. The
 * scope's constructor fills one function-local store and its destructor empties it. When the store
 * is inactive, each question answers with every slot or every pad, so callers always get a
 * superset to test exactly.
 */
#include "tracelyn/copper/via_copper.h"

#include "tracelyn/copper/copper_index.h"
#include "tracelyn/copper/copper_rectangle.h"
#include "tracelyn/core/board_state.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <numeric>

namespace {

// Room for the rounding of half widths and of the distance tests: a box a little too large
// only adds candidates, which the exact tests then turn down.
constexpr int64_t kSlack = 2;

struct FiledCopper {
    bool active = false;
    ExtentIndex objects;
    ExtentIndex pads;
};

FiledCopper& filed()
{
    static FiledCopper copper;
    return copper;
}

int64_t halfOf(int64_t size) { return std::abs(size) / 2 + kSlack; }

SlotExtent extentOf(const BoardObject& o)
{
    // Traces and arcs take their width from w[7], pads their sizes from w[2] and w[3]. Kinds other
    // than these four are filed as nothing, so a query on the filing never returns them.
    if (o.kind() == kKindLine || o.kind() == kKindArc)
        return SlotExtent::inside(OptimizerTraceBox(o.w[0], o.w[1], o.w[2], o.w[3], o.w[7]));
    if (o.kind() == kKindPad)
        return SlotExtent::inside(OptimizerPadBox(o.w[0], o.w[1], o.w[2], o.w[3]));
    if (o.kind() == kKindRectangle) {
        const std::array<int32_t, 4> box = RectangleCopper(o).box();
        return SlotExtent::inside(SegmentBox(box[0], box[1], box[2], box[3], int64_t{std::max(o.w[7], 0)} / 2 + kSlack));
    }
    return SlotExtent::nothing();
}

}  // namespace

OptimizerLookup g_optimizerLookup = OptimizerLookup::ByPlace;

std::vector<CopperPad>& OptimizerPartPads()
{
    static std::vector<CopperPad> pads;
    return pads;
}

ExtentBox OptimizerTraceBox(int32_t ax, int32_t ay, int32_t bx, int32_t by, int32_t width)
{
    return SegmentBox(ax, ay, bx, by, int64_t{std::max(width, 0)} / 2 + kSlack);
}

ExtentBox OptimizerPadBox(int32_t x, int32_t y, int32_t sizeX, int32_t sizeY)
{
    // Half of a size is its absolute value halved plus slack. The larger half goes on both axes,
    // so the box is the same whichever axis the long side lies along: sizes 60 by 20 give 32 each
    // way.
    return PointBox(x, y, std::max(halfOf(sizeX), halfOf(sizeY)));
}

OptimizerCopperScope::OptimizerCopperScope()
{
    FiledCopper& copper = filed();
    // Cleared first, so that the early return below leaves the store inactive and both questions
    // fall back to whole walks.
    copper = FiledCopper{};
    // Gathered even when nothing is filed, because the fallback of OptimizerPartPadsNear walks
    // this list.
    OptimizerPartPads() = CollectCopperPads(1, g_board.count, false);
    if (g_board.objects == nullptr || g_optimizerLookup != OptimizerLookup::ByPlace)
        return;
    for (int k = 1; k <= g_board.count; ++k)
        copper.objects.set(k, extentOf(g_board.objects[k]));
    const std::vector<CopperPad>& pads = OptimizerPartPads();
    // Pad p is filed under p + 1; OptimizerPartPadsNear takes the one back off, so callers get
    // list indexes.
    for (size_t p = 0; p < pads.size(); ++p)
        copper.pads.set(static_cast<int>(p) + 1, SlotExtent::inside(OptimizerPadBox(pads[p].x, pads[p].y, pads[p].sizeX, pads[p].sizeY)));
    copper.active = true;
}

OptimizerCopperScope::~OptimizerCopperScope()
{
    filed() = FiledCopper{};
    OptimizerPartPads().clear();
}

void OptimizerObjectsNear(const ExtentBox& box, std::vector<int>& slots)
{
    slots.clear();
    FiledCopper& copper = filed();
    if (!copper.active) {
        // The fallback answer is slots 1 to count, e.g. {1, 2, 3} for three records; a negative
        // count gives none.
        slots.resize(static_cast<size_t>(std::max(g_board.count, 0)));
        std::iota(slots.begin(), slots.end(), 1);
        return;
    }
    copper.objects.query(box, slots);
}

void OptimizerPartPadsNear(const ExtentBox& box, std::vector<int>& found)
{
    found.clear();
    FiledCopper& copper = filed();
    if (!copper.active) {
        found.resize(OptimizerPartPads().size());
        std::iota(found.begin(), found.end(), 0);
        return;
    }
    copper.pads.query(box, found);
    for (int& p : found)
        --p;
}
