#pragma once
// What the via optimiser's stages share: whether copper touches a trace, whether a via may go,
// the part pads of the board being optimised, and the board's copper by place.

#include "common/extent_index.h"
#include "tracelyn/copper/copper_pads.h"

#include <cstdint>
#include <vector>

// Whether copper object k (a trace or a free pad) overlaps the trace (ax, ay)-(bx, by) of
// `width` on `layer`.
bool OptimizerTraceTouches(int k, int32_t ax, int32_t ay, int32_t bx, int32_t by, int32_t width, int layer);
// Whether via `index` may go: no part pad needs it and every trace it touches passes through
// its centre on one and the same layer.
bool OptimizerViaCanGo(int index);
// The part pads of the board, gathered when the optimiser starts.
std::vector<CopperPad>& OptimizerPartPads();

// While one lives, the part pads are gathered and the store's traces, arcs and pads are filed by
// place. The optimiser changes layers and deletes records but never moves or adds one, so what
// is filed when it starts holds until it ends; a stage asked without one (on its own, or by the
// via adjustment, which moves vias) looks at every record.
class OptimizerCopperScope {
public:
    OptimizerCopperScope();
    ~OptimizerCopperScope();
    OptimizerCopperScope(const OptimizerCopperScope&) = delete;
    OptimizerCopperScope& operator=(const OptimizerCopperScope&) = delete;
};

// How the optimiser finds the copper near what it looks at: by place, or by walking the whole
// store for every question. Both leave the same board; the walk is the slow measure of the other.
// Set by tests only.
enum class OptimizerLookup { ByPlace, WholeStore };
extern OptimizerLookup g_optimizerLookup;

// Into `slots`, in slot order: the traces, arcs and pads of the store whose copper may reach
// `box` (a deleted record may be among them).
void OptimizerObjectsNear(const ExtentBox& box, std::vector<int>& slots);
// Into `found`, in list order: the indexes into OptimizerPartPads() of the pads that may reach
// `box`.
void OptimizerPartPadsNear(const ExtentBox& box, std::vector<int>& found);
// The box that holds all copper of a trace of `width` from (ax, ay) to (bx, by), and of a pad.
ExtentBox OptimizerTraceBox(int32_t ax, int32_t ay, int32_t bx, int32_t by, int32_t width);
ExtentBox OptimizerPadBox(int32_t x, int32_t y, int32_t sizeX, int32_t sizeY);
