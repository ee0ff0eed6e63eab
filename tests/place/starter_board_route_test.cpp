// One of every starter package on a board placed by the placement program, opened in the board
// program and routed by Process > Batch Route with the setup dialog's defaults: the design-rule
// check finds no short and no copper clearance fault, the routing tests' copper checker finds
// no two nets joined, and no copper comes nearer the board's edge than the clearance. The
// manufacturing set that File > Generate Manufacturing Files then writes joins every routed
// connection on its films, through drill hits only, and joins no two nets.
#include "place/board_placement.h"
#include "platform/app/dialog.h"
#include "platform/system/paths.h"
#include "resources/tracelyn/route_ids.h"
#include "resources/tracelyn/tracelyn_ids.h"
#include "tests/tracelyn/copper/copper_connectivity.h"
#include "tests/tracelyn/core/program_folder_fixture.h"
#include "tests/tracelyn/output/gerbv_run.h"
#include "common/pcb/object_painters.h"
#include "tests/tracelyn/output/film_reader.h"
#include "tests/tracelyn/output/routed_films.h"
#include "tests/tracelyn/workspace/compare_nets.h"
#include "tracelyn/copper/copper_geometry.h"
#include "tracelyn/copper/copper_pads.h"
#include "tracelyn/core/board_append.h"
#include "tracelyn/core/board_document.h"
#include "tracelyn/core/board_selection.h"
#include "tracelyn/core/board_state.h"
#include "tracelyn/core/board_view_state.h"
#include "tracelyn/core/netlist_tables.h"
#include "tracelyn/output/photoplot_files.h"
#include "tracelyn/route/router_dialogs.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace {

// Every package the starter library ships.
constexpr const char* kStarterPackages[] = {
    "AXIAL0.3", "AXIAL0.4", "AXIAL0.5", "AXIAL0.6", "RADIAL0.1", "RADIAL0.2", "TO92", "DIP8", "DIP14", "DIP16",
    "SOIC8", "SOIC14", "SOIC16", "0603", "0805", "1206", "SOT23", "HDR1X2", "HDR1X3", "HDR1X4", "HDR1X5", "HDR1X6",
    "HDR1X7", "HDR1X8", "HDR1X9", "HDR1X10", "HDR2X3", "HDR2X5", "HDR2X8", "HDR2X10", "RES400", "IND400", "DO35",
    "CAP200", "CAPR200", "LED3MM", "SIP2", "SIP3", "SIP4", "SIP6", "SIP8"};

// Surface-mount packages between through-hole ones.
constexpr const char* kSurfaceAndThroughHole[] = {"SOIC8", "0805", "SOT23", "DIP8", "1206", "SOIC14", "0603", "AXIAL0.4", "SOIC16"};

int pinCount(std::string_view package)
{
    const auto digits = [](std::string_view s) { return std::stoi(std::string(s)); };
    if (package.starts_with("DIP") || package.starts_with("SOIC") || package.starts_with("SIP"))
        return digits(package.substr(package.find_first_of("0123456789")));
    if (package.starts_with("HDR"))
        return digits(package.substr(3, 1)) * digits(package.substr(5));
    if (package == "TO92" || package == "SOT23")
        return 3;
    return 2;
}

class StarterBoardRoute : public ProgramFolderTest {
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        writeIni("DoTips=0\n");
    }

    // The reference list and the netlist: the lower half of each part's pins joined, pin by
    // pin, to the upper half of the next part's, so that nets run between neighbours and pads
    // of other nets stand beside every route's ends.
    void writeDesign(std::span<const char* const> packages)
    {
        std::string refs, nets;
        const int parts = static_cast<int>(packages.size());
        int count = 0;
        for (int p = 0; p < parts; ++p)
            refs += "U" + std::to_string(p + 1) + " STARTER\\PART 1 " + packages[p] + "\n";
        for (int p = 0; p + 1 < parts; ++p) {
            const int here = pinCount(packages[p]), next = pinCount(packages[p + 1]);
            for (int pin = 1; pin <= std::min(here / 2, next / 2); ++pin) {
                nets += "N" + std::to_string(++count) + "----u" + std::to_string(p + 1) + "-" + std::to_string(pin) + ",u" +
                        std::to_string(p + 2) + "-" + std::to_string(next - pin + 1) + "\n";
            }
        }
        folder.write("starter.ref", refs);
        folder.write("starter.net", "Netlist for design: starter.pic\nTime: 12:00\nDate: 1/01/25 Wed\n"
                                    "Processing time:  0\nNumber of signals found=" + std::to_string(count) + "\n" + nets);
        connections = count;
    }

    // The board's copper nearest the outline rectangle, in board units.
    static double nearestToEdge()
    {
        const int32_t* edge = g_board.objects[1].points();
        const int32_t left = std::min(edge[0], edge[10]), right = std::max(edge[0], edge[10]);
        const int32_t top = std::min(edge[1], edge[11]), bottom = std::max(edge[1], edge[11]);
        double nearest = 1e18;
        for (int i = 1; i <= g_board.count; ++i) {
            const BoardObject& o = g_board.objects[i];
            const bool copperTrace = o.kind() == kKindLine && IsCopperLayer(o.layer());
            const bool via = o.kind() == kKindPad && IsViaStyle(o.w[5] & 15);
            if (!copperTrace && !via)
                continue;
            const double half = copperTrace ? o.w[7] / 2.0 : o.w[2] / 2.0;
            const int32_t x2 = copperTrace ? o.w[2] : o.w[0], y2 = copperTrace ? o.w[3] : o.w[1];
            for (const double d : {std::min(o.w[0], x2) - double(left), right - double(std::max(o.w[0], x2)),
                                   std::min(o.w[1], y2) - double(top), bottom - double(std::max(o.w[1], y2))})
                nearest = std::min(nearest, d - half);
        }
        return nearest;
    }

    // Places `packages` with the placement program and writes "starter.tlz".
    PlacementReport placeDesign(std::span<const char* const> packages)
    {
        writeDesign(packages);
        g_boardFolders.libraryFolder = plat::withTrailingSeparator(folder.file("PACKAGES"));
        const PlacementRequest request{folder.file("starter.ref"), folder.file("starter.net"),
                                       folder.file("starter.tlz"), true};
        return PlaceDesign(request);
    }

    // Opened from the command line: the offered run with the routing layers (and whatever else)
    // `setup` ticks, Route; neither optimised nor adjusted.
    plat::AppHarness openAndRouteWith(const std::function<void(plat::Dialog&)>& setup)
    {
        host.answerDialog([setup](plat::Dialog& d) {
            setup(d);
            return d.PressButton(plat::kIdOk);
        });
        host.answerMessageBox(plat::kIdNo);
        host.answerMessageBox(plat::kIdOk);
        host.answerMessageBox(plat::kIdNo);
        return start({folder.file("starter.tlz")});
    }

    // Opened from the command line: the offered run, the setup dialog's defaults, Route; the
    // vias optimised and adjusted.
    plat::AppHarness openAndRoute()
    {
        host.answerDialog([](plat::Dialog& d) { return d.PressButton(plat::kIdOk); });
        host.answerMessageBox(plat::kIdYes);
        host.answerMessageBox(plat::kIdOk);
        host.answerMessageBox(plat::kIdYes);
        host.answerMessageBox(plat::kIdOk);
        return start({folder.file("starter.tlz")});
    }

    // Aux > Check with the copper rules, and the minimum sizes at their defaults when asked:
    // nothing found but the connections the router left as rats-nest lines, each open on the
    // copper.
    void expectCheckFindsNothing(plat::AppHarness& harness, bool minimums = false)
    {
        int unrouted = 0;
        for (int i = 1; i <= g_board.count; ++i)
            unrouted += g_board.objects[i].kind() == kKindNoRoute;
        const std::string netlist = "Compared with the netlist loaded for this board: " + folder.file("starter.net");
        host.clearEvents();
        host.answerDialog([minimums](plat::Dialog& d) {
            d.CheckDlgButton(tly::kIdcCheckSilkscreen, 0);
            d.CheckDlgButton(tly::kIdcCheckReferences, 0);
            d.CheckDlgButton(tly::kIdcCheckBottomText, 0);
            if (minimums)
                d.CheckDlgButton(tly::kIdcCheckMinimums, 1);
            return d.PressButton(plat::kIdOk);
        });
        host.answerMessageBox(plat::kIdOk);
        EXPECT_TRUE(harness.command(tly::kCmdDesignRules));
        ASSERT_FALSE(host.messageBoxes().empty());
        EXPECT_EQ(host.messageBoxes().front(),
                  unrouted == 0 ? "No design rule errors found\n" + netlist
                                : "Design rule errors found:\nUnrouted connections: " + std::to_string(unrouted) + "\n" + netlist);
    }

    // File > Generate Manufacturing Files with every copper layer and the drill file.
    void generateCopperSet(plat::AppHarness& harness)
    {
        host.clearEvents();
        host.answerDialog(film_test::TickCopperSet);
        host.answerMessageBox(plat::kIdOk);
        ASSERT_TRUE(harness.command(tly::kCmdGenerateManufacturing));
        ASSERT_FALSE(host.messageBoxes().empty());
        ASSERT_EQ(host.messageBoxes().back().rfind("Wrote ", 0), 0u) << host.messageBoxes().back();
    }

    // Compare Nets with the schematic's netlist finds no copper joining what the netlist keeps
    // apart, and nothing missing but the connections the router left as rats-nest lines.
    void expectCompareNetsAgrees(plat::AppHarness& harness)
    {
        int unrouted = 0;
        for (int i = 1; i <= g_board.count; ++i)
            unrouted += g_board.objects[i].kind() == kKindNoRoute;
        host.clearEvents();
        const std::string report = compare_test::CompareNets(harness, host, folder.file("starter.net"), folder.file("starter"));
        compare_test::ExpectCompareNetsAgrees(report, unrouted);
    }

    // The films join every connection the router counts as routed, and no two nets.
    void expectFilmsJoinTheRoutes(const std::string& base)
    {
        const film_test::RoutedFilms films = film_test::ReadRoutedFilms(base);
        ASSERT_TRUE(films.refusal.empty()) << films.refusal;
        EXPECT_GT(films.routed, 0);
        EXPECT_TRUE(films.open.empty()) << films.open.size() << " of " << films.routed << " routed connections open on the films, "
                                        << films.open.front();
        EXPECT_TRUE(films.shorts.empty()) << films.shorts.front();
    }

    // Process > Rats Nest Display, then Process > Batch Route with the setup's defaults; the
    // vias optimised and adjusted.
    void ratsNestAndRoute(plat::AppHarness& harness)
    {
        host.answerDialog([](plat::Dialog& d) { return d.PressButton(plat::kIdOk); });
        host.answerMessageBox(plat::kIdOk);
        EXPECT_TRUE(harness.command(tly::kCmdRatsNest));
        host.answerDialog([](plat::Dialog& d) { return d.PressButton(plat::kIdOk); });
        host.answerMessageBox(plat::kIdYes);
        host.answerMessageBox(plat::kIdOk);
        host.answerMessageBox(plat::kIdYes);
        host.answerMessageBox(plat::kIdOk);
        EXPECT_TRUE(harness.command(tly::kCmdBatchRoute));
    }

    int connections = 0;
};

TEST_F(StarterBoardRoute, EveryStarterPackageRoutedByTheBatchRouterKeepsItsClearance)
{
    if (!copyShippedFolders())
        GTEST_SKIP() << "the program folder has not been laid out";
    const PlacementReport placed = placeDesign(kStarterPackages);
    ASSERT_TRUE(placed.written) << placed.refusal;
    ASSERT_EQ(placed.placed, static_cast<int>(std::size(kStarterPackages)));
    ASSERT_TRUE(placed.unplaced.empty()) << placed.unplaced.front();
    plat::AppHarness harness = openAndRoute();
    ASSERT_TRUE(harness.start());
    std::string summary;
    for (const std::string& text : host.messageBoxes())
        if (text.rfind("Percentage Complete:", 0) == 0)
            summary = text;
    ASSERT_FALSE(summary.empty()) << "the run did not end with its summary";
    EXPECT_EQ(g_router.ratsNestCount, connections);

    const copper_test::ConnectivityReport copper = copper_test::CheckCopper();
    EXPECT_TRUE(copper.shorts.empty()) << "nets " << copper.shorts.begin()->first << " and "
                                       << copper.shorts.begin()->second << " joined";
    // The packages stand close together on the 50-mil grid: some connections find no room,
    // and they stay rats-nest lines rather than run too near another net.
    EXPECT_GE(copper.joined * 4, copper.connections * 3) << summary;
    EXPECT_GE(nearestToEdge(), g_batchExtras.clearance) << "copper nearer the edge than the clearance";

    expectCheckFindsNothing(harness);
    generateCopperSet(harness);
    expectFilmsJoinTheRoutes(folder.file("starter"));
    expectCompareNetsAgrees(harness);
}

// Surface-mount parts beside through-hole ones, placed on all layers by the placement program:
// each surface pad is copper on the top film alone, and every route that reaches one does so
// on that film or through a via of its own.
TEST_F(StarterBoardRoute, SurfaceAndThroughHolePartsRouteToFilmsThatJoinEveryRoutedConnection)
{
    if (!copyShippedFolders())
        GTEST_SKIP() << "the program folder has not been laid out";
    const PlacementReport placed = placeDesign(kSurfaceAndThroughHole);
    ASSERT_TRUE(placed.written) << placed.refusal;
    plat::AppHarness harness = openAndRoute();
    ASSERT_TRUE(harness.start());
    EXPECT_EQ(g_router.ratsNestCount, connections);
    // No surface pad changes layer inside itself: the check reads the board as it will be made.
    expectCheckFindsNothing(harness);
    generateCopperSet(harness);
    expectFilmsJoinTheRoutes(folder.file("starter"));
    expectCompareNetsAgrees(harness);
}

// Through-hole parts routed on the inner layers L1 and L2 alone: neighbouring nets turn at one
// point on the two layers, which joins nothing, so the check finds nothing, and the films join
// every routed connection.
TEST_F(StarterBoardRoute, ThroughHolePartsRoutedOnInnerLayersCheckCleanAndJoinOnTheFilms)
{
    if (!copyShippedFolders())
        GTEST_SKIP() << "the program folder has not been laid out";
    constexpr const char* kThroughHole[] = {"DIP16", "DIP16", "HDR2X10", "DIP16", "DIP14", "HDR2X8", "DIP16", "HDR2X10"};
    const PlacementReport placed = placeDesign(kThroughHole);
    ASSERT_TRUE(placed.written) << placed.refusal;
    plat::AppHarness harness = openAndRouteWith([](plat::Dialog& d) {
        for (int layer = 0; layer < 16; ++layer)
            d.CheckDlgButton(tly::kIdcBatchLayerFirst + layer, layer == 1 || layer == 2 ? 1 : 0);
    });
    ASSERT_TRUE(harness.start());
    const copper_test::ConnectivityReport copper = copper_test::CheckCopper();
    EXPECT_GT(copper.joined, 0);
    EXPECT_TRUE(copper.shorts.empty());
    expectCheckFindsNothing(harness);
    generateCopperSet(harness);
    expectFilmsJoinTheRoutes(folder.file("starter"));
    expectCompareNetsAgrees(harness);
}

// A copper pour laid over the bottom of the placed board before routing, as Flood fill lays it
// from a rectangle drawn round the parts: Process > Batch Route runs round the pour's solid
// rectangles, so the check finds no short and the films join every routed connection, with no
// conductor holding two nets.
TEST_F(StarterBoardRoute, RoutesLaidAfterACopperPourKeepClearOfIt)
{
    if (!copyShippedFolders())
        GTEST_SKIP() << "the program folder has not been laid out";
    const PlacementReport placed = placeDesign(kSurfaceAndThroughHole);
    ASSERT_TRUE(placed.written) << placed.refusal;
    plat::AppHarness harness = start({folder.file("starter.tlz")});
    ASSERT_TRUE(harness.start());   // the offered run is cancelled

    // The rectangle round the parts, half an inch inside the outline, selected on Bottom.
    const int32_t* edge = g_board.objects[1].points();
    BoardObject area;
    area.w[0] = std::min(edge[0], edge[10]) + 500;
    area.w[1] = std::min(edge[1], edge[11]) + 500;
    area.w[2] = std::abs(edge[10] - edge[0]) - 1000;
    area.w[3] = std::abs(edge[11] - edge[1]) - 1000;
    area.w[4] = kKindRectangle;
    area.setLayer(1);
    area.w[7] = 100;
    bool full = false;
    ASSERT_TRUE(AppendBoardObject(area, full));
    g_active.data->objectCount = g_board.count;
    g_selection.count = 1;
    g_selection.list[1] = g_board.count;
    g_edit.currentLayer = 1;
    host.clearEvents();
    host.answerDialog([](plat::Dialog& d) { return d.PressButton(plat::kIdOk); });
    host.answerMessageBox(plat::kIdOk);
    const int before = g_board.count;
    EXPECT_TRUE(harness.command(tly::kCmdToolFill));
    ASSERT_GT(g_board.count, before) << "the pour laid no copper";

    ratsNestAndRoute(harness);
    expectCheckFindsNothing(harness);
    generateCopperSet(harness);
    expectFilmsJoinTheRoutes(folder.file("starter"));
    expectCompareNetsAgrees(harness);
}

// A four-layer board: Top and L1 routed with layer-pair vias, the VCC and Ground planes joining
// the supplies Schemora names "Vcc" and "GROUND", through holes and a surface part among them.
// The router counts the supplies routed through their planes; Aux > Check agrees, the films
// the real window writes join every net whole on the copper and the planes with no two nets
// joined, and gerbv reads every film and drill file. A thermal taken away opens its pin on the
// films and in the check alike.
TEST_F(StarterBoardRoute, AFourLayerBoardWithPlanesAndLayerPairViasMakesWholeNetsOnItsFilms)
{
    if (!copyShippedFolders())
        GTEST_SKIP() << "the program folder has not been laid out";
    const std::vector<std::string> nets = {
        "Vcc----u1-8,u2-8,u3-1,u4-1", "GROUND----u1-4,u2-4,u3-2", "S1----u1-1,u2-5", "S2----u1-2,u5-1",
        "S3----u2-1,u5-2",           "S4----u1-3,u3-3",          "S5----u2-3,u3-4", "S6----u4-2,u1-5",
        "S7----u1-6,u2-7",           "S8----u1-7,u2-6"};
    std::string text = "Netlist for design: planes.pic\nTime: 12:00\nDate: 1/01/25 Wed\nProcessing time:  0\n"
                       "Number of signals found=" + std::to_string(nets.size()) + "\n";
    for (const std::string& net : nets)
        text += net + "\n";
    folder.write("starter.net", text);
    folder.write("starter.ref", "U1 STARTER\\PART 1 DIP8\nU2 STARTER\\PART 1 DIP8\nU3 STARTER\\PART 1 HDR1X4\n"
                                "U4 STARTER\\PART 1 0805\nU5 STARTER\\PART 1 AXIAL0.4\n");
    g_boardFolders.libraryFolder = plat::withTrailingSeparator(folder.file("PACKAGES"));
    const PlacementReport placed =
        PlaceDesign({folder.file("starter.ref"), folder.file("starter.net"), folder.file("starter.tlz"), true});
    ASSERT_TRUE(placed.written) << placed.refusal;

    // Opened from the command line, the offered run: Top and L1, layer-pair vias, VCC and Ground.
    plat::AppHarness harness = openAndRouteWith([](plat::Dialog& d) {
        for (int layer = 0; layer < 16; ++layer)
            d.CheckDlgButton(tly::kIdcBatchLayerFirst + layer, layer <= 1 ? 1 : 0);
        d.CheckDlgButton(tly::kIdcBatchBuried, 1);
        d.CheckDlgButton(tly::kIdcBatchVcc, 1);
        d.CheckDlgButton(tly::kIdcBatchGround, 1);
    });
    ASSERT_TRUE(harness.start());

    int pairVias = 0, thermals = 0;
    for (int i = 1; i <= g_board.count; ++i) {
        const BoardObject& o = g_board.objects[i];
        pairVias += o.kind() == kKindPad && (o.w[5] & 15) == kPadPairVia;
        thermals += o.kind() == kKindPad && (o.w[5] & 15) == kPadThermal;
    }
    ASSERT_GT(pairVias, 0) << "no route changed layer";
    // Both supplies are recognised by the names Schemora writes, and every one of their
    // connections is counted routed.
    const int vcc = g_netlist.powerNets[kPowerNetVcc], ground = g_netlist.powerNets[kPowerNetGround];
    ASSERT_GE(vcc, 0);
    ASSERT_GE(ground, 0);
    int supplyConnections = 0;
    for (const NetConnection& k : ConnectionTable().first(static_cast<size_t>(g_router.ratsNestCount))) {
        if (k.net != vcc && k.net != ground)
            continue;
        ++supplyConnections;
        EXPECT_EQ(k.routeState, 0) << k.name1 << " to " << k.name2;
    }
    EXPECT_EQ(supplyConnections, 5);
    EXPECT_EQ(thermals, 7) << "one per supply pin";
    const copper_test::ConnectivityReport copper = copper_test::CheckCopper();
    EXPECT_TRUE(copper.shorts.empty());

    expectCheckFindsNothing(harness);
    // File > Generate Manufacturing Files with both signal layers, both planes and the drill files.
    const auto tickSet = [](plat::Dialog& d) {
        for (const int layer : {0, 1, int{kLayerVcc}, int{kLayerGround}})
            d.CheckDlgButton(tly::kIdcLayerCheckFirst + layer, 1);
        d.CheckDlgButton(tly::kIdcDrillFile, 1);
        return d.PressButton(plat::kIdOk);
    };
    host.clearEvents();
    host.answerDialog(tickSet);
    host.answerMessageBox(plat::kIdOk);
    ASSERT_TRUE(harness.command(tly::kCmdGenerateManufacturing));
    ASSERT_EQ(host.messageBoxes().back().rfind("Wrote ", 0), 0u) << host.messageBoxes().back();
    const film_test::RoutedFilms films = film_test::ReadRoutedFilms(folder.file("starter"));
    ASSERT_TRUE(films.refusal.empty()) << films.refusal;
    EXPECT_EQ(films.films, 4);
    EXPECT_EQ(films.spanFiles, 1);
    EXPECT_GE(films.routed, supplyConnections);
    EXPECT_TRUE(films.open.empty()) << films.open.size() << " open, " << films.open.front();
    EXPECT_TRUE(films.shorts.empty()) << films.shorts.front();

    std::vector<std::string> set;
    for (const char* name : {"starter-top.gbr", "starter-L1.gbr", "starter-vcc.gbr", "starter-gnd.gbr", "starter.drl",
                             "starter-top-L1.drl"}) {
        EXPECT_TRUE(std::filesystem::exists(folder.file(name))) << name;
        set.push_back(folder.file(name));
    }
    photoplot_test::ExpectGerbvReadsEach(folder, set);

    // One thermal taken away: its pin no longer reaches the plane, on the films and in the check.
    for (int i = 1; i <= g_board.count; ++i) {
        BoardObject& o = g_board.objects[i];
        if (o.kind() == kKindPad && (o.w[5] & 15) == kPadThermal) {
            o.setKind(kKindDeleted);
            break;
        }
    }
    host.clearEvents();
    host.answerDialog([](plat::Dialog& d) { return d.PressButton(plat::kIdOk); });
    host.answerMessageBox(plat::kIdOk);
    EXPECT_TRUE(harness.command(tly::kCmdDesignRules));
    ASSERT_FALSE(host.messageBoxes().empty());
    EXPECT_NE(host.messageBoxes().front().find("Unrouted connections: 1\n"), std::string::npos)
        << host.messageBoxes().front();
    host.clearEvents();
    host.answerDialog(tickSet);
    host.answerMessageBox(plat::kIdOk);
    ASSERT_TRUE(harness.command(tly::kCmdGenerateManufacturing));
    EXPECT_FALSE(film_test::ReadRoutedFilms(folder.file("starter")).open.empty());
}

// A board made by the placement program (every part on all layers), routed from the start-up
// offer on the setup dialog's finest grid with its presets: the check at its default minimum
// sizes finds nothing, vias included, so the router's vias and clearances are ones a board house
// makes. File > Generate Manufacturing Files then opens with the silk, masks and paste the parts
// give ticked, and the paste film carries the surface pads alone, not the square drilled pin 1 of
// a header.
TEST_F(StarterBoardRoute, ThePlacedBoardOnTheFinestGridChecksCleanAndItsFilmsAreTicked)
{
    if (!copyShippedFolders())
        GTEST_SKIP() << "the program folder has not been laid out";
    constexpr const char* kParts[] = {"SOIC8", "HDR1X4", "0805", "DIP8", "SOT23", "HDR1X4", "1206"};
    const PlacementReport placed = placeDesign(kParts);
    ASSERT_TRUE(placed.written) << placed.refusal;
    host.answerDialog([](plat::Dialog& d) {
        d.PressButton(tly::kIdcBatchGrid25);
        return d.PressButton(plat::kIdOk);
    });
    host.answerMessageBox(plat::kIdYes);
    host.answerMessageBox(plat::kIdOk);
    host.answerMessageBox(plat::kIdYes);
    host.answerMessageBox(plat::kIdOk);
    plat::AppHarness harness = start({folder.file("starter.tlz")});
    ASSERT_TRUE(harness.start());
    int vias = 0;
    for (int i = 1; i <= g_board.count; ++i)
        vias += g_board.objects[i].kind() == kKindPad && IsViaStyle(g_board.objects[i].w[5] & 15);
    ASSERT_GT(vias, 0) << "the run laid no via to check";
    EXPECT_EQ(g_router.values[0], 220) << "the 25-mil preset's via";
    expectCheckFindsNothing(harness, true);

    constexpr unsigned kTopSilk = tly::kIdcLayerCheckFirst + static_cast<unsigned>(kLayerSilkTop);
    std::vector<int> ticked;
    host.clearEvents();
    host.answerDialog([&](plat::Dialog& d) {
        for (unsigned id = kTopSilk; id < kTopSilk + 6; ++id)
            ticked.push_back(d.IsDlgButtonChecked(id));
        return film_test::TickCopperSet(d);
    });
    host.answerMessageBox(plat::kIdOk);
    ASSERT_TRUE(harness.command(tly::kCmdGenerateManufacturing));
    // Top silk, both masks (the drilled pads open both sides) and top paste; the parts put
    // nothing on the bottom silk or paste.
    EXPECT_EQ(ticked, (std::vector<int>{1, 0, 1, 1, 1, 0}));
    const std::string board = folder.file("starter.tlz");
    EXPECT_FALSE(std::filesystem::exists(GerberFileName(board, kLayerPasteBottom)));

    // Each paste flash stands on a surface pad, and each surface pad has one.
    std::string refusal;
    const std::vector<film_test::Piece> paste =
        film_test::ReadFilm(film_test::readWhole(GerberFileName(board, kLayerPasteTop)), refusal);
    ASSERT_TRUE(refusal.empty()) << refusal;
    const std::vector<CopperPad> pads = CollectCopperPads(1, g_board.count, true);
    int surface = 0, squareDrilled = 0;
    for (const CopperPad& pad : pads) {
        surface += IsSurfacePad(pad);
        squareDrilled += pad.style == pcb::kPadRectHole;
    }
    ASSERT_GT(squareDrilled, 0) << "no header's square pin 1 on the board";
    EXPECT_EQ(static_cast<int>(paste.size()), surface);
    for (const film_test::Piece& piece : paste) {
        const film_test::Point at = piece.core.front();
        const auto under = std::find_if(pads.begin(), pads.end(), [&](const CopperPad& pad) {
            return std::abs(pad.x - at.x) <= pad.sizeX / 2.0 && std::abs(pad.y + at.y) <= pad.sizeY / 2.0;
        });
        ASSERT_NE(under, pads.end()) << "paste at " << at.x << "," << at.y << " on no pad";
        EXPECT_TRUE(IsSurfacePad(*under)) << "paste on a drilled pad at " << at.x << "," << at.y;
    }
    std::vector<std::string> films;
    for (const int layer : {kLayerSilkTop, kLayerMaskTop, kLayerMaskBottom, kLayerPasteTop})
        films.push_back(GerberFileName(board, layer));
    if (!photoplot_test::ExpectGerbvReadsEach(folder, films))
        GTEST_SKIP() << "gerbv is not installed; the films were not read back";
}

}  // namespace
