// The maze router on real boards: the pad-to-pad tool routes rats-nest lines into copper that
// the checker finds joined and short-free, in one and two layers; the refusals leave the board
// as it was.
#include "tracelyn/route/route_fixture.h"

#include "common/pcb/object_painters.h"
#include "tracelyn/check/drc_layer_joins.h"

#include <tuple>

namespace route_test {
namespace {

class MazeRouterTest : public RouteTest {
protected:
    void placeTwoPins(int32_t x1, int32_t x2, int32_t y = 0)
    {
        writeLibrary(twoPin());
        const int two = package("TWO");
        place(two, "U", 1, x1, y);
        place(two, "U", 2, x2, y);
    }
    // Routes the nets on two layers with vias of size 300: every line routed and joined without a
    // short, the vias standing as pads.
    void expectTwoLayerRoutesJoin(const char* nets, int count)
    {
        g_boardSettings.RouteMode = kRouteTwoLayers;
        g_mazeSettings.viaSize = 300;
        loadNets(nets, count);
        EXPECT_EQ(routeEveryLine(), count);
        const ConnectivityReport report = CheckCopper();
        EXPECT_EQ(report.joined, count);
        EXPECT_TRUE(report.shorts.empty());
        EXPECT_GE(countKind(kKindPad), 2);
    }
};

TEST_F(MazeRouterTest, ToolRoutesOneConnectionOnOneLayer)
{
    placeTwoPins(-4000, 4000);
    loadNets("A----u1-2,u2-1\n", 1);
    ASSERT_EQ(ratsNestLines().size(), 1u);
    EXPECT_EQ(routeLine(*ratsNestLines().front()), 1);
    EXPECT_TRUE(ratsNestLines().empty());
    const ConnectivityReport report = CheckCopper();
    EXPECT_EQ(report.joined, 1);
    EXPECT_TRUE(report.shorts.empty());
    EXPECT_EQ(countKind(kKindPad), 0);
    EXPECT_TRUE(host.messageBoxes().empty());
}

TEST_F(MazeRouterTest, RoutedTracesKeepTheirMarkThroughSaveAndReopen)
{
    placeTwoPins(-4000, 4000);
    loadNets("A----u1-2,u2-1\n", 1);
    ASSERT_EQ(routeLine(*ratsNestLines().front()), 1);
    const auto routed = [] {
        int n = 0;
        for (int i = 1; i <= g_board.count; ++i)
            n += IsRouterTrace(g_board.objects[i]) ? 1 : 0;
        return n;
    };
    const int laid = routed();
    ASSERT_GT(laid, 0);
    BoardDocumentData reopened;
    roundTrip(reopened);
    EXPECT_EQ(routed(), laid);
}

TEST_F(MazeRouterTest, TwoLayerRoutesKeepTheLayerAxesAndJoinByVias)
{
    writeLibrary(twoPin());
    const int two = package("TWO");
    // Four parts on a diagonal: each connection needs a horizontal and a vertical run.
    place(two, "U", 1, -6000, -6000);
    place(two, "U", 2, 6000, 6000);
    place(two, "U", 3, -6000, 6000);
    place(two, "U", 4, 6000, -6000);
    expectTwoLayerRoutesJoin("A----u1-2,u2-1\nB----u3-2,u4-1\n", 2);
    EXPECT_EQ(axisViolations(), 0);
    EXPECT_GT(countKind(kKindLine, 0), 0);
    EXPECT_GT(countKind(kKindLine, 1), 0);
}

TEST_F(MazeRouterTest, RoutesAroundPartsWithoutShorts)
{
    writeLibrary(dip8(), twoPin());
    const int dip = package("DIP8");
    const int two = package("TWO");
    // A DIP between the two ends: the route must leave its pads alone.
    place(dip, "U", 1, 0, 0);
    place(two, "U", 2, -8000, 500);
    place(two, "U", 3, 8000, 500);
    loadNets("A----u2-2,u3-1\nB----u1-1,u1-8\n", 2);
    EXPECT_EQ(routeEveryLine(), 2);
    const ConnectivityReport report = CheckCopper();
    EXPECT_EQ(report.joined, 2);
    EXPECT_TRUE(report.shorts.empty());
}

TEST_F(MazeRouterTest, TraceBetweenUnconnectedPointsStaysAsDrawn)
{
    placeTwoPins(-4000, 4000);
    loadNets("A----u1-2,u2-1\n", 1);
    // Boxed in: a closed rectangle of traces round the second part.
    BoardObject box = MakeRouteObject(kKindRectangle, 0, 2500, -1500, 3000, 3000);
    box.w[7] = 120;
    add(box);
    BoardObject trace = MakeRouteObject(kKindLine, 0, -3500, 0, 3500, 0);
    trace.w[7] = g_mazeSettings.traceWidth;
    const int index = AppendRouteObject(trace);
    const auto before = words();
    EXPECT_EQ(RouteOneConnection(index), 0);
    EXPECT_EQ(words(), before);
    EXPECT_EQ(ratsNestLines().size(), 1u);
}

TEST_F(MazeRouterTest, RefusalsLeaveTheBoardAndSayWhy)
{
    struct Case {
        const char* name;
        int32_t x2;
        int32_t grid;
        int size;
        std::string_view message;
    };
    const Case cases[] = {
        {"neighbouring cells", -3550, 703, 'A', kEndPointMessage},
        {"grid wider than the array", 4000, 701, 'G', kGridRangeMessage},
        {"grid below 10 mils", 4000, 700, 'A', kGridRangeMessage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host.clearEvents();
        g_progress.abort = 0;
        g_board.sizeLetter = c.size;
        g_board.gridCommand = c.grid;
        BoardObject placeholder = MakeRouteObject(kKindLine, 0, -4000, 0, c.x2, 0);
        placeholder.w[7] = 120;
        ASSERT_GT(AppendRouteObject(placeholder), 0);
        const int count = g_board.count;
        CMazeRouter router;
        EXPECT_EQ(router.RouteTrace(-400, 0, c.x2 / 10, 0, 2), 0);
        EXPECT_EQ(g_board.count, count);
        EXPECT_EQ(g_board.objects[count].kind(), kKindNoRoute);
        ASSERT_FALSE(host.messageBoxes().empty());
        EXPECT_EQ(host.messageBoxes().back(), c.message);
        TruncateObjects(count - 1);
    }
    g_board.sizeLetter = 'A';
    g_board.gridCommand = 703;
}

TEST_F(MazeRouterTest, CloseEndsFailOnlyTheirConnectionInABatch)
{
    g_mazeRoute.batch = 1;
    g_mazeRoute.quiet = 1;
    ASSERT_GT(AppendRouteObject(MakeRouteObject(kKindLine, 0, -4000, 0, -3550, 0)), 0);
    CMazeRouter router;
    EXPECT_EQ(router.RouteTrace(-400, 0, -355, 0, 0), 0);
    EXPECT_EQ(g_progress.abort, 0);
    EXPECT_TRUE(host.messageBoxes().empty());
    g_mazeRoute.batch = 0;
    ASSERT_GT(AppendRouteObject(MakeRouteObject(kKindLine, 0, -4000, 0, -3550, 0)), 0);
    EXPECT_EQ(router.RouteTrace(-400, 0, -355, 0, 0), 0);
    EXPECT_EQ(g_progress.abort, 1);
}

TEST_F(MazeRouterTest, ARouteOverItsLimitsLeavesTheStoreAsItWas)
{
    writeLibrary(twoPin());
    const int two = package("TWO");
    place(two, "U", 1, -6000, -6000);
    place(two, "U", 2, 6000, 6000);
    g_boardSettings.RouteMode = kRouteTwoLayers;
    g_mazeSettings.viaSize = 300;
    for (const auto& [vias, length] : {std::pair{0, 24000}, std::pair{5, 100}}) {
        SCOPED_TRACE(testing::Message() << "vias " << vias << " length " << length);
        g_mazeSettings.maxVias = vias;
        g_mazeSettings.maxLength = length;
        ASSERT_GT(AppendRouteObject(MakeRouteObject(kKindLine, 0, -5500, -6000, 5500, 6000)), 0);
        const auto before = words();
        CMazeRouter router;
        EXPECT_EQ(router.RouteTrace(-550, -600, 550, 600, 0), 0);
        EXPECT_EQ(words(), before);
        TruncateObjects(g_board.count - 1);
    }
}

TEST_F(MazeRouterTest, AFullStoreFailsTheRouteCleanly)
{
    placeTwoPins(-4000, 4000);
    // Fill the store up to two records below its limit with deleted records.
    while (g_board.count < kMaxBoardObjects - 3)
        add(BoardObject{});
    ASSERT_GT(AppendRouteObject(MakeRouteObject(kKindLine, 0, -3500, 0, 3500, 0)), 0);
    const auto before = words();
    CMazeRouter router;
    g_boardSettings.RouteMode = kRouteTwoLayers;
    g_mazeSettings.viaSize = 300;
    // A route with a bend needs more records than are left.
    EXPECT_EQ(router.RouteTrace(-350, 0, 350, 400, 0), 0);
    EXPECT_EQ(words(), before);
    EXPECT_TRUE(g_routeStore.full);
}

TEST_F(MazeRouterTest, ViasKeepTheClearanceFromTheBoardEdge)
{
    // A cell a quarter pitch inside the edge takes a trace but not a via of 400: each route
    // starts in that column and turns toward an end, so one of its two corners would stand there.
    g_boardSettings.RouteMode = kRouteTwoLayers;
    SetOutlineRectangle(-10250, -10250, 10250, 10250);
    const int32_t keep = 200 + std::max(g_mazeSettings.clearance, 70);
    for (const auto& [ax, ay, bx, by] : {std::tuple{-10000, 5000, 5000, -5000}, std::tuple{10000, -5000, -5000, 5000},
                                         std::tuple{5000, -10000, -5000, 5000}, std::tuple{-5000, 10000, 5000, -5000}}) {
        SCOPED_TRACE(testing::Message() << ax << "," << ay << " to " << bx << "," << by);
        TruncateObjects(1);
        ASSERT_GT(AppendRouteObject(MakeRouteObject(kKindLine, 0, ax, ay, bx, by)), 0);
        CMazeRouter router;
        ASSERT_EQ(router.RouteTrace(ax / 10, ay / 10, bx / 10, by / 10, 0), 1);
        ASSERT_GT(countKind(kKindPad), 0);
        for (int i = 2; i <= g_board.count; ++i) {
            const BoardObject& o = g_board.objects[i];
            if (o.kind() == kKindPad) {
                EXPECT_LE(std::max(std::abs(o.w[0]), std::abs(o.w[1])), 10250 - keep) << o.w[0] << "," << o.w[1];
            }
        }
    }
}

// A via is square on the films and to the check: one that stood where a round via of its size
// would clear a pad's corner came nearer that pad than the clearance. A pad is set diagonally
// off the corner the route turns at, near enough for the square and far enough for the round.
TEST_F(MazeRouterTest, ViasKeepTheClearanceAsTheSquaresTheFilmsDraw)
{
    g_boardSettings.RouteMode = kRouteTwoLayers;
    const int32_t ax = -5000, ay = 5000, bx = 5000, by = -5000;
    const auto route = [&] {
        TruncateObjects(1);
        ASSERT_GT(AppendRouteObject(MakeRouteObject(kKindLine, 0, ax, ay, bx, by)), 0);
        CMazeRouter router;
        ASSERT_EQ(router.RouteTrace(ax / 10, ay / 10, bx / 10, by / 10, 0), 1);
    };
    const auto vias = [] {
        std::vector<const BoardObject*> found;
        for (int i = 2; i <= g_board.count; ++i)
            if (g_board.objects[i].kind() == kKindPad && IsViaStyle(g_board.objects[i].w[5] & 15))
                found.push_back(&g_board.objects[i]);
        return found;
    };
    route();
    ASSERT_FALSE(vias().empty());
    const int32_t vx = vias()[0]->w[0], vy = vias()[0]->w[1];
    const double half = g_mazeSettings.viaSize / 2.0, clearance = g_mazeSettings.clearance;

    // A 200-unit pad whose corner lies 240 units from the via's centre on each axis: the round
    // via clears it by 139, the square one by 57.
    const int32_t offset = 100 + 240;
    for (const auto& [sx, sy] : {std::pair{1, 1}, std::pair{-1, 1}, std::pair{1, -1}, std::pair{-1, -1}}) {
        SCOPED_TRACE(testing::Message() << "pad toward " << sx << "," << sy);
        TruncateObjects(1);
        BoardObject pad = MakeRouteObject(kKindPad, kLayerAll, vx + sx * offset, vy + sy * offset, 200, 200);
        pad.w[5] = pcb::kPadRectHole;
        pad.w[6] = 80;
        const int padIndex = AppendRouteObject(pad);
        ASSERT_GT(padIndex, 0);
        ASSERT_GT(AppendRouteObject(MakeRouteObject(kKindLine, 0, ax, ay, bx, by)), 0);
        CMazeRouter router;
        EXPECT_EQ(router.RouteTrace(ax / 10, ay / 10, bx / 10, by / 10, 0), 1) << "another spot takes the via";
        const BoardObject& p = g_board.objects[padIndex];
        for (const BoardObject* v : vias()) {
            const double dx = std::abs(v->w[0] - p.w[0]) - p.w[2] / 2.0 - half;
            const double dy = std::abs(v->w[1] - p.w[1]) - p.w[3] / 2.0 - half;
            EXPECT_GE(std::hypot(std::max(dx, 0.0), std::max(dy, 0.0)), clearance)
                << "via at " << v->w[0] << "," << v->w[1];
        }
    }
}

TEST_F(MazeRouterTest, SurfacePadsFanOutThroughAVia)
{
    writeLibrary(smdRow(2));
    const int smd = package("SMD2");
    place(smd, "U", 1, -5000, 0);
    place(smd, "U", 2, 5000, 3000);
    expectTwoLayerRoutesJoin("A----u1-2,u2-1\n", 1);
}

TEST_F(MazeRouterTest, SurfacePadsOffTheRouteLayerAreReachedOrRefused)
{
    struct Case {
        const char* name;
        int32_t mode;
        int layer;
        int joined;
    };
    // One layer cannot reach Top's pads from layer 1; a pair above Top reaches them through
    // fan-out vias. Either way no trace ends on a pad it does not touch.
    for (const Case& c : {Case{"layer 1 alone", kRouteOneLayer, 1, 0}, Case{"pair 2/3", kRouteTwoLayers, 2, 1}}) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        writeLibrary(smdRow(2));
        const int smd = package("SMD2");
        place(smd, "U", 1, -5000, 0);
        place(smd, "U", 2, 5000, 3000);
        g_boardSettings.RouteMode = c.mode;
        g_mazeSettings.viaSize = 300;
        g_edit.currentLayer = c.layer;
        loadNets("A----u1-2,u2-1\n", 1);
        EXPECT_EQ(routeEveryLine(), c.joined);
        const ConnectivityReport report = CheckCopper();
        EXPECT_EQ(report.joined, c.joined);
        EXPECT_TRUE(report.shorts.empty());
        if (c.joined == 0) {
            EXPECT_EQ(countKind(kKindLine), 0);
        }
    }
}

// Parts on all layers, as the placement program leaves them: their surface pads stay on Top,
// and a route in Top and layer 1 leaves each of them on Top, out to a via of its own when it
// goes on in layer 1; no layer changes inside a pad.
TEST_F(MazeRouterTest, SurfacePadsOfPartsOnAllLayersAreLeftOnTheirOwnLayer)
{
    writeLibrary(smdRow(2));
    const int smd = package("SMD2");
    for (const auto& [number, x, y] : {std::tuple{1, -5000, 0}, std::tuple{2, 5000, 3000}}) {
        const int part = place(smd, "U", number, x, y);
        g_board.objects[part].setLayer(kLayerAll);
    }
    expectTwoLayerRoutesJoin("A----u1-2,u2-1\n", 1);
    for (const CopperPad& pad : CollectCopperPads(1, g_board.count, false)) {
        EXPECT_EQ(pad.layer, kLayerTop);
        for (int i = 1; i <= g_board.count; ++i) {
            const BoardObject& o = g_board.objects[i];
            if (o.kind() != kKindLine || o.layer() == kLayerTop)
                continue;
            for (const int end : {0, 2})
                EXPECT_FALSE(std::abs(o.w[end] - pad.x) * 2 <= pad.sizeX && std::abs(o.w[end + 1] - pad.y) * 2 <= pad.sizeY)
                    << "a trace of layer " << o.layer() << " ends on a pad of Top";
        }
    }
    std::vector<DrcFinding> findings;
    CheckLayerJoins(CollectCopperPads(1, g_board.count, true), findings);
    EXPECT_TRUE(findings.empty());
}

}  // namespace
}  // namespace route_test
