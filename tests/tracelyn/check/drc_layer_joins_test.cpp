// Layer changes: two traces of different layers that meet end to end need a hole there, a
// through via or drilled pad on all layers, or a layer-pair via of the pair they are on; traces
// that lie one over the other on two layers, or that each go on on their own layer, change
// nothing.
#include "tests/tracelyn/check/drc_fixture.h"

namespace drc_test {
namespace {

using LayerJoinTest = DrcTest;

TEST_F(LayerJoinTest, AChangeOfLayerTakesAHoleOfItsPair)
{
    struct Case {
        const char* name;
        int upper;           // the second trace's layer; the first is on the layer below
        int padShape;        // -1: nothing at the corner
        int padLayer;
        int32_t hole;
        bool found;
    };
    const Case cases[] = {
        {"nothing at the corner", 1, -1, 0, 0, true},
        {"a through via", 1, 5, kLayerAll, 150, false},
        {"a via without a hole", 1, 5, kLayerAll, 0, true},
        {"a drilled pad on all layers", 1, 0, kLayerAll, 300, false},
        {"a layer-pair via of layers 1 and 2", 2, 6, 1, 150, false},
        {"a layer-pair via of layers 0 and 1", 2, 6, 0, 150, true},
        {"a surface pad of the lower layer", 2, 2, 1, 0, true},   // and a trace end off its layer
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TruncateObjects(1);
        const int lower = add(makeObject(kKindLine, c.upper - 1, {0, 0, 0, 3000, 0, 0, 0, 100}));
        const int upper = add(makeObject(kKindLine, c.upper, {0, 3000, 4000, 3000, 0, 0, 0, 100}));
        if (c.padShape >= 0)
            freePad(0, 3000, c.padShape, c.padLayer, 400, 400, c.hole);
        const std::vector<Fault> found = check(only({DrcRule::kTraceToTrace}));
        const Fault change{DrcRule::kLayerChangeWithoutHole, lower, upper};
        EXPECT_EQ(std::count(found.begin(), found.end(), change), c.found ? 1 : 0);
    }
    // One trace over another on the next layer, both ways from the same end: no change.
    TruncateObjects(1);
    add(makeObject(kKindLine, 0, {0, 0, 0, 3000, 0, 0, 0, 100}));
    add(makeObject(kKindLine, 1, {0, 0, 0, 2000, 0, 0, 0, 100}));
    EXPECT_EQ(check(only({DrcRule::kTraceToTrace})), std::vector<Fault>{});

    // Two routes that turn at one point, one on each layer (as the router lays neighbouring
    // nets): each goes on on its own layer there, so nothing changes layer.
    TruncateObjects(1);
    add(makeObject(kKindLine, 0, {0, -3000, 0, 0, 0, 0, 0, 100}));
    add(makeObject(kKindLine, 0, {0, 0, 4000, 0, 0, 0, 0, 100}));
    add(makeObject(kKindLine, 1, {0, 3000, 0, 0, 0, 0, 0, 100}));
    const int turning = add(makeObject(kKindLine, 1, {0, 0, 5000, 0, 0, 0, 0, 100}));
    EXPECT_EQ(check(only({DrcRule::kTraceToTrace})), std::vector<Fault>{});
    // A third trace that stops there on another layer does change layer.
    const int stopping = add(makeObject(kKindLine, 2, {-3000, 0, 0, 0, 0, 0, 0, 100}));
    const std::vector<Fault> found = check(only({DrcRule::kTraceToTrace}));
    EXPECT_EQ(std::count(found.begin(), found.end(), Fault{DrcRule::kLayerChangeWithoutHole, turning, stopping}), 1);
}

}  // namespace
}  // namespace drc_test
