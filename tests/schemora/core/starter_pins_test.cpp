// Wires drawn on the default grid end on every pin of every starter part, in every orientation,
// and every part shows its curves as drawn.
#include "schemora/core/starter_parts_fixture.h"

#include "paint_test_support.h"
#include "platform/gdi/recording_dc.h"
#include "schemora/core/paint_style.h"
#include "schemora/core/part_painter.h"

#include "schemora/core/part_library.h"
#include "schemora/core/part_pins.h"
#include "schemora/core/sheet_mapping.h"

#include <cmath>
#include <string>
#include <vector>

namespace schemora_test {
namespace {

constexpr std::initializer_list<const char*> kLibraries = {"DEVICE", "TTL", "CONN", "SYMBOL"};

class StarterPins : public StarterPartsView {
protected:
    void SetUp() override
    {
        if (!startWithStarterLibraries(kLibraries))
            GTEST_SKIP() << "the starter library has not been built (program folder LIB)";
    }

    // Calls check with every starter part placed in each of the four orientations, mirrored and
    // not, tracing the library, part and placement.
    template <typename Check>
    void forEachPlacedStarterPart(Check check)
    {
        for (const char* library : kLibraries) {
            std::vector<std::string> names;
            ASSERT_TRUE(FillLibraryPartList(names, library, true)) << library;
            ASSERT_FALSE(names.empty()) << library;
            for (const std::string& name : names) {
                SCOPED_TRACE(std::string(library) + "\\" + name);
                ASSERT_EQ(LoadLibraryPart(library, name), 1);
                for (const int angle : {0, 900, 1800, 2700})
                    for (const bool mirror : {false, true}) {
                        SCOPED_TRACE(testing::Message() << "angle " << angle << (mirror ? " mirrored" : ""));
                        DrawObject part;
                        part.w = ObjectWords(kObjPart + g_partSymbols.current, 1000, -500);
                        part.w[7] = angle | (mirror ? 0x1000 : 0);
                        check(part);
                    }
            }
        }
    }
};

TEST_F(StarterPins, EveryPinEndsOnTheDefaultGrid)
{
    const int grid = GridStepOf(kFirstGridCommand + 3);
    ASSERT_EQ(grid, 50);
    int pins = 0;
    forEachPlacedStarterPart([&](const DrawObject& part) {
        for (const PinLead& pin : PartPinLeads(part)) {
            ++pins;
            EXPECT_EQ(pin.x1 % grid, 0);
            EXPECT_EQ(pin.y1 % grid, 0);
        }
    });
    EXPECT_GT(pins, 0);
}

// An arc element draws a quarter only between ends of which one lies below and to the right of
// the other; any other pair comes out as three quarters of an ellipse across the symbol.
TEST_F(StarterPins, NoCurveIsDrawnTheLongWayRound)
{
    forEachPlacedStarterPart([](DrawObject& part) {
        plat::RecordingDc dc;
        DrawPartInstance(dc, part, kRolePart);
        for (const plat::DcCall& call : dc.calls()) {
            if (call.name != "Arc")
                continue;
            const paint_test::PaintedArc arc = paint_test::paintedArcOf(call);
            EXPECT_LE(std::fmod(arc.end - arc.start + 360, 360), 90.5);
        }
    });
}

}  // namespace
}  // namespace schemora_test
