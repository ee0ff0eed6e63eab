// Net tracing from a trace: touching copper, pins named from the parts' pads, layer changes
// through pads, and the limits of the trace and of the status text.
#include "tests/tracelyn/core/board_fixture.h"
#include "tests/tracelyn/core/package_fixture.h"

#include "tracelyn/core/board_settings.h"
#include "tracelyn/core/net_tracing.h"
#include "tracelyn/core/package_library.h"

#include <filesystem>
#include <unistd.h>

namespace {

using board_test::makeObject;

BoardObject segment(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t width = 100, int layer = 0)
{
    return makeObject(kKindLine, layer, {x1, y1, x2, y2, 0, 0, 0, width});
}

TEST(SegmentsTouchTest, CrossingsEndsAndParallels)
{
    struct Case {
        const char* name;
        BoardObject a, b;
        int touch;
    };
    const Case cases[] = {
        {"vertical across horizontal", segment(0, -1000, 0, 1000), segment(-1000, 0, 1000, 0), 1},
        {"vertical across diagonal", segment(0, -1000, 0, 1000), segment(-1000, -1000, 1000, 1000), 1},
        {"diagonal across vertical", segment(-1000, 1000, 1000, -1000), segment(500, -2000, 500, 2000), 1},
        {"vertical beside a diagonal", segment(2000, -1000, 2000, 1000), segment(-1000, -1000, 1000, 1000), 0},
        {"two verticals overlapping", segment(0, 0, 0, 1000), segment(0, 900, 0, 3000), 1},
        {"two verticals apart on one x", segment(0, 0, 0, 1000), segment(0, 1200, 0, 3000), 0},
        {"two verticals on other x", segment(0, 0, 0, 1000), segment(200, 0, 200, 1000), 0},
        {"two vertical ends within the width", segment(0, 0, 0, 1000), segment(40, 1040, 40, 2000), 1},
        {"ends within half the width", segment(0, 0, 1000, 0), segment(1040, 40, 2000, 1000), 1},
        {"parallel diagonals", segment(0, 0, 1000, 1000), segment(0, 500, 1000, 1500), 0},
        {"diagonals crossing", segment(0, 0, 1000, 1000), segment(0, 1000, 1000, 0), 1},
        {"diagonals missing", segment(0, 0, 400, 400), segment(0, 1000, 1000, 0), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SegmentsTouch(c.a, c.b), c.touch);
        EXPECT_EQ(SegmentsTouch(c.b, c.a), c.touch);
    }
}

TEST(NetPinNamesTest, JoinedListStaysBounded)
{
    EXPECT_EQ(JoinNetPinNames({"R1-2", "C1-1"}), "R1-2,C1-1");
    std::vector<std::string> eleven;
    for (int i = 1; i <= 11; ++i)
        eleven.push_back("U" + std::to_string(i) + "-14");
    const std::string shortened = JoinNetPinNames(eleven);
    ASSERT_TRUE(shortened.ends_with(kLargeNetSuffix));
    const std::string names = shortened.substr(0, shortened.size() - std::string(kLargeNetSuffix).size());
    EXPECT_LE(names.size(), 100u);
    EXPECT_NE(names.back(), ',');
    // Ten long names: the name that crosses the limit no longer runs past the buffer.
    const std::vector<std::string> longNames(10, std::string(200, 'N'));
    EXPECT_LE(JoinNetPinNames(longNames).size(), static_cast<size_t>(kMaxStatusText - 1));
}

TEST(NetPinNamesTest, FindNetPinComparesWholeNames)
{
    g_netPinNames.names = {"R1-2", "C1-1"};
    EXPECT_EQ(FindNetPin("C1-1"), 1);
    EXPECT_EQ(g_netPinIndex, 1);
    EXPECT_EQ(FindNetPin("C1-"), 0);
    EXPECT_EQ(FindNetPin("R1-2 "), 0);
    g_netPinNames.names.clear();
}

class NetTracingTest : public board_test::BoardTest {
protected:
    void TearDown() override
    {
        BoardTest::TearDown();
        std::filesystem::remove_all(folder);
    }
    int addSegment(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int layer = 0)
    {
        return add(segment(x1, y1, x2, y2, 100, layer));
    }
    int addPad(int32_t x, int32_t y, int shape, int layer, int32_t hole = 300)
    {
        return add(makeObject(kKindPad, layer, {x, y, 600, 600, 0, shape, hole, 0}));
    }
    // A placed DIP8 with reference `prefix` `number` at (x, y).
    int placeDip(const char* prefix, int number, int32_t x, int32_t y)
    {
        if (package == 0) {
            std::filesystem::create_directories(folder);
            g_boardFolders.libraryFolder = folder.string() + "/";
            package_test::writeCatalog((folder / "STD.CAT").string(), package_test::dip8());
            LoadLibraryPart("STD", "DIP8");
            package = g_packages.current;
        }
        BoardObject part = makeObject(kKindPart + package, kLayerAll, {x, y, 0, 0, 0, -1, 0, number});
        part.data = StrDupChecked(prefix);
        return add(part);
    }

    // A two-pad surface part (pads on Top, pin 1 at x - 500) placed on all layers.
    int placeSurfacePart(int number, int32_t x, int32_t y)
    {
        std::filesystem::create_directories(folder);
        g_boardFolders.libraryFolder = folder.string() + "/";
        package_test::writeCatalog((folder / "SMD.CAT").string(), package_test::surfacePair());
        LoadLibraryPart("SMD", "SO2");
        BoardObject part = makeObject(kKindPart + g_packages.current, kLayerAll, {x, y, 0, 0, 0, -1, 0, number});
        part.data = StrDupChecked("U");
        return add(part);
    }

    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("net_tracing_test_" + std::to_string(getpid()));
    int package = 0;
};

TEST_F(NetTracingTest, TracesTouchingCopperAndNamesThePins)
{
    // Pin 1 of a DIP8 sits at (x - 1503, y - 1500).
    placeDip("U", 1, 0, 0);
    placeDip("IC:7400", 2, 10000, 0);
    const int start = addSegment(-1503, -1500, -1503, -5000);
    const int second = addSegment(-1503, -5000, 8497, -5000);
    const int third = addSegment(8497, -5000, 8497, -1500);
    const int elsewhere = addSegment(0, 5000, 4000, 5000);
    const NetTrace trace = TraceNetFrom(start);
    EXPECT_FALSE(trace.stopped);
    EXPECT_EQ(trace.objects, (std::vector<int>{start, second, third}));
    EXPECT_EQ(trace.status, "U1-1,IC2-1");
    EXPECT_EQ(TraceNetFrom(elsewhere).status, "");
    EXPECT_TRUE(TraceNetFrom(placeDip("U", 3, 0, 20000)).objects.empty());
}

TEST_F(NetTracingTest, LongNetsAreFollowedWholeAndOnce)
{
    // 400 traces end to end, turning every step: far more than the old 300-entry ring.
    const int first = g_board.count + 1;
    for (int i = 0; i < 400; ++i)
        addSegment(i * 1000, (i % 2) * 1000, (i + 1) * 1000, ((i + 1) % 2) * 1000);
    const NetTrace trace = TraceNetFrom(first);
    EXPECT_FALSE(trace.stopped);
    EXPECT_TRUE(host.messageBoxes().empty());
    std::vector<int> sorted = trace.objects;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::unique(sorted.begin(), sorted.end()), sorted.end());
    EXPECT_EQ(trace.objects.size(), 400u);
}

TEST_F(NetTracingTest, TooManyObjectsStopWithAMessage)
{
    const int first = g_board.count + 1;
    for (int i = 0; i < 1100; ++i)
        addSegment(i * 1000, 0, (i + 1) * 1000, 0);
    const NetTrace trace = TraceNetFrom(first);
    EXPECT_TRUE(trace.stopped);
    EXPECT_EQ(host.messageBoxes(), std::vector<std::string>{kNetTooComplicatedMessage});
    EXPECT_TRUE(trace.status.empty());
}

TEST_F(NetTracingTest, LayerChangesGoThroughPads)
{
    struct Case {
        const char* name;
        int layerA, layerB, padShape, padLayer;
        bool joined;
        int32_t hole = 300;
    };
    const Case cases[] = {
        {"same layer", 1, 1, -1, 0, true},
        {"different layers, no pad", 1, 2, -1, 0, false},
        {"through via", 1, 2, 5, kLayerAll, true},
        {"through via without a hole", 1, 2, 5, kLayerAll, false, 0},
        {"round pad on all layers without a hole", 0, 1, 0, kLayerAll, false, 0},
        {"round pad drilled on all layers", 0, 1, 0, kLayerAll, true},
        {"layer-pair pad joining 2 and 3", 1, 2, 6, 2, false},
        {"layer-pair pad joining 1 and 2", 1, 2, 6, 1, true},
        {"from the silk layer", kLayerSilkTop, kLayerSilkTop, -1, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int a = addSegment(0, 1000, 2000, 1000, c.layerA);
        const int b = addSegment(1000, 0, 1000, 2000, c.layerB);
        const int pad = c.padShape >= 0 ? addPad(1000, 1000, c.padShape, c.padLayer, c.hole) : 0;
        const NetTrace trace = TraceNetFrom(a);
        const auto reached = [&](int i) { return std::find(trace.objects.begin(), trace.objects.end(), i) != trace.objects.end(); };
        EXPECT_EQ(reached(b), c.joined);
        // The pad is copper of the trace's net when it is on the trace's layer.
        if (pad != 0) {
            EXPECT_EQ(reached(pad), c.padLayer == kLayerAll || c.padLayer == c.layerA);
        }
        g_board.count = 1;
    }
}

// A trace joins a pad wherever its copper reaches the pad's copper, as the films join them:
// the router ends runs inside a through-hole pad a little off its centre, on any layer.
TEST_F(NetTracingTest, ATraceEndAnywhereInsideAPadsCopperJoinsIt)
{
    // U1-4 at (-1503, 1500) and U2-5 at (11500, 1500): round pads 60 mil across.
    placeDip("U", 1, 0, 0);
    placeDip("U", 2, 10000, 0);
    struct Case {
        const char* name;
        int layer;
        int32_t off;   // the ends' offset from the pads' centres, in x and in y
        const char* pins;
    };
    const Case cases[] = {
        {"Top, 25 mil off the centre", kLayerTop, 177, "U1-4,U2-5"},
        {"L1, 25 mil off the centre", 1, 177, "U1-4,U2-5"},
        {"L2, at the centres", 2, 0, "U1-4,U2-5"},
        // Inside the pad's box but off its disc, the trace's own copper reaching no pad.
        {"L1, beyond the round copper", 1, 260, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int first = g_board.count + 1;
        addSegment(-1503 + c.off, 1500 + c.off, -1503 + c.off, 5000, c.layer);
        addSegment(-1503 + c.off, 5000, 11500 - c.off, 5000, c.layer);
        addSegment(11500 - c.off, 5000, 11500 - c.off, 1500 + c.off, c.layer);
        const NetTrace trace = TraceNetFrom(first);
        EXPECT_EQ(trace.status, c.pins);
        EXPECT_EQ(trace.objects, (std::vector<int>{first, first + 1, first + 2}));
        g_board.count = first - 1;
    }
}

// A surface pad is met on its own side only, though its part stands on all layers, and it
// carries nothing from one layer to another.
TEST_F(NetTracingTest, ASurfacePadIsCopperOnItsOwnSideOnly)
{
    placeSurfacePart(1, 0, 0);
    const int top = addSegment(-500, 0, -500, 3000, kLayerTop);
    const int below = addSegment(-500, 0, -3000, 0, 1);
    const NetTrace fromTop = TraceNetFrom(top);
    EXPECT_EQ(fromTop.status, "U1-1");
    EXPECT_EQ(fromTop.objects, std::vector<int>{top});
    EXPECT_EQ(TraceNetFrom(below).status, "");
}

}  // namespace
