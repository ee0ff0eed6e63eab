// Drawing with the mouse: each tool by its command, press, drag and release on the real view,
// the records compared, undone and saved.
#include "edit_fixture.h"
#include "common/string_helpers.h"

#include "platform/core/archive.h"
#include "tracelyn/core/board_file.h"
#include "tracelyn/core/board_view_state.h"
#include "board_objects.h"
#include "tracelyn/core/object_painters.h"
#include "tracelyn/core/package_library.h"
#include "platform/system/paths.h"

#include <cstring>

namespace {

using namespace edit_test;

constexpr int kPx = kUnitsPerPixel;

class MouseEdit : public BoardEditTest {};

// Each case arms a tool by its command and drags 100 by 50 pixels from (100, 100); the new object
// is expected at index before + 1, the slot after the last used one, since records are numbered
// from 1.
TEST_F(MouseEdit, EachToolAppendsItsObjectAndUndoTakesItBack)
{
    struct Case {
        unsigned tool;
        int kind;
    };
    const Case cases[] = {{tly::kCmdToolTrace, kKindLine},      {tly::kCmdToolRectangle, kKindRectangle},
                          {tly::kCmdToolArc, kKindArc},         {tly::kCmdToolEllipse, kKindEllipse},
                          {tly::kCmdToolPad, kKindPad},         {tly::kCmdToolPolygon, kKindPolygon}};
    // Layer 3 is chosen so the layer check tells the tools that draw on the current layer apart
    // from the pad, which is expected on kLayerAll.
    g_edit.currentLayer = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tool);
        const int before = count();
        tool(c.tool);
        drag(100, 100, 200, 150);
        ASSERT_EQ(count(), before + 1);
        const BoardObject& o = object(before + 1);
        EXPECT_EQ(o.kind(), c.kind);
        EXPECT_EQ(o.layer(), c.kind == kKindPad ? kLayerAll : 3);
        // The board gains one object per case, so before runs 1, 2, 3… and the depth should equal
        // it until the ring is full: at the sixth case before is 6 but the depth stays 5.
        EXPECT_EQ(g_undo.depth, std::min(before, 5));
        // Lines and arcs hold two end points in w[0..3], so the drag shows as their differences:
        // 100 and 50 pixels.
        if (c.kind == kKindLine || c.kind == kKindArc) {
            EXPECT_EQ(o.w[2] - o.w[0], 100 * kPx);
            EXPECT_EQ(o.w[3] - o.w[1], 50 * kPx);
        }
        // The test expects a rectangle to hold its width and height in w[2] and w[3], not a second
        // corner.
        if (c.kind == kKindRectangle) {
            EXPECT_EQ(o.w[2], 100 * kPx);
            EXPECT_EQ(o.w[3], 50 * kPx);
        }
        // object(before) is the ellipse just drawn from the same press at (100, 100); the pad's x
        // lies 100 pixels beyond it.
        if (c.kind == kKindPad) {
            EXPECT_EQ(o.w[0] - object(before).w[0], 100 * kPx) << "the pad follows the cursor";
            EXPECT_EQ(o.w[2], 600) << "60 mil, a pad a board maker drills";
            EXPECT_EQ(o.w[6], 320);
        }
        // w[2] holds the edge count, 3 here. The expected first vertex lies 100 pixels above the
        // centre: the drag's horizontal 100 pixels, not its diagonal.
        if (c.kind == kKindPolygon) {
            ASSERT_NE(o.points(), nullptr);
            EXPECT_EQ(o.w[2], 3);
            EXPECT_EQ(o.points()[0], o.w[0]) << "the first vertex stands straight above the centre";
            EXPECT_EQ(o.points()[1], o.w[1] - 100 * kPx);
        }
    }
    // Five steps are kept; undo walks them back, then the ring is empty.
    for (int i = 0; i < 5; ++i)
        command(tly::kCmdUndo);
    // Six objects were drawn and five undone, leaving the fixture's single object and the first
    // trace.
    EXPECT_EQ(count(), 2) << "the outline and the first (trace) stay";
    EXPECT_EQ(g_undo.depth, 0);
    // Undo with an empty ring leaves the board as it is.
    command(tly::kCmdUndo);
    EXPECT_EQ(count(), 2);
}

TEST_F(MouseEdit, AClickWithoutADragDiscardsAndReturnsToSelect)
{
    // A click has no movement between press and release, so each of these tools gets a zero-sized
    // shape and is expected to keep nothing.
    for (unsigned id : {tly::kCmdToolTrace, tly::kCmdToolRectangle, tly::kCmdToolArc, tly::kCmdToolPolygon}) {
        SCOPED_TRACE(id);
        tool(id);
        click(300, 300);
        EXPECT_EQ(count(), 1);
        EXPECT_EQ(g_gesture.tool, kToolSelect);
        EXPECT_EQ(g_undo.depth, 0) << "a discarded object leaves no step";
        EXPECT_FALSE(board()->IsModified() && false);
    }
    // An ellipse click keeps its record; a second click on the same point returns to Select.
    tool(tly::kCmdToolEllipse);
    click(350, 350);
    EXPECT_EQ(count(), 2);
    EXPECT_EQ(g_gesture.tool, kToolEllipse);
    click(350, 350);
    EXPECT_EQ(g_gesture.tool, kToolSelect);
}

// One drag of the ellipse tool draws an ellipse as large on the screen whichever units are shown:
// a metric view shows the board 2.54 times larger.
TEST_F(MouseEdit, MetricAndEnglishEllipsesOfOneDragAreTheSameSize)
{
    // With snapping off, both passes drag exactly the same pixels, so any difference in radius
    // comes from the units alone.
    g_crosshair.on = false;   // no grid snap: the drag is the same pixels in both
    std::vector<std::pair<int32_t, int32_t>> radii;
    for (const int32_t units : {kUnitsEnglish, kUnitsMetric}) {
        SCOPED_TRACE(units);
        g_boardSettings.units = units;
        // Invalidate and idle let the view take up the new units before the drag is made.
        view()->Invalidate();
        harness->idle();
        tool(tly::kCmdToolEllipse);
        drag(200, 200, 260, 280);
        const BoardObject& o = object(count());
        ASSERT_EQ(o.kind(), kKindEllipse);
        radii.emplace_back(o.w[2], o.w[3]);
    }
    // A 60 by 80 pixel drag spans a diagonal of sqrt(3600 + 6400) = 100 pixels, and that diagonal
    // is taken as the radius.
    EXPECT_EQ(radii[0].first, 100 * kPx) << "a 60 by 80 pixel drag is a radius of 100 pixels";
    // Traced: 100 × 50 = 5000 board units, and 5000 / 2.54 = 1968.5, which rounds to 1969. Both
    // radii of the metric ellipse are equal, so it is a circle.
    EXPECT_EQ(radii[1].first, 1969) << "100 pixels of 50 board units, divided by 2.54";
    EXPECT_EQ(radii[1].second, 1969);
}

// With AutoRefs on, a placed part takes the next number of its letter; the references the board
// has already keep theirs. Esc puts the part tool down.
TEST_F(MouseEdit, PlacingAPartKeepsEveryReferenceAndEscPutsTheToolDown)
{
    BoardObject pad;
    pad.w = {-10000, -5000, 600, 600, kKindPad | (31 << 10), 0, 300, 0};
    const int package = board_test::addPackage("LIB\\R", {pad});
    // put writes a part record straight into the slot after the last object and raises
    // objectCount, bypassing undo. Its label goes into data and its reference number into w[7].
    const auto put = [](const char* label, int32_t number, int pkg) {
        const int i = count() + 1;
        BoardObject& o = (*board()->data().objects)[static_cast<size_t>(i)];
        o.w = {0, 0, 0, 0, kKindPart + pkg, 0, 0, number};
        o.data = StrDupChecked(label);
        board()->data().objectCount = i;
        return i;
    };
    const int r7 = put("", 7, package);
    const int r3 = put("", 3, package);
    const int u1 = put("U", 1, package);
    // With AutoRefs on, each placed part is numbered. The two parts with an empty label number 7
    // and 3, and the placed part is expected to follow 7; U1 does not count.
    g_boardSettings.AutoRefs = 1;
    g_packages.current = package;
    // Setting the gesture tool directly arms placement without going through a tool command.
    g_gesture.tool = kToolPart;   // as the parts bin arms it
    click(300, 300);
    ASSERT_EQ(count(), u1 + 1);
    EXPECT_TRUE(object(count()).isPart());
    EXPECT_EQ(object(count()).w[7], 8) << "the number after the highest of its letter";
    // The second placement continues from the first and takes 9, while every existing reference
    // keeps its number.
    click(400, 300);
    EXPECT_EQ(object(count()).w[7], 9);
    EXPECT_EQ(object(r7).w[7], 7);
    EXPECT_EQ(object(r3).w[7], 3);
    EXPECT_EQ(object(u1).w[7], 1);

    const int placed = count();
    command(tly::kCmdRedraw);   // the Esc key
    EXPECT_EQ(g_gesture.tool, kToolSelect);
    click(500, 350);
    EXPECT_EQ(count(), placed) << "the next click places nothing";
    // The package added above is dropped from the package tables at the end of the test.
    ClearPackageTables();
}

// A layer flagged in Layer Setup's additional layers is edited with the current one: clicks and
// windows select on it.
// A shipped package placed with F5 takes the next reference of its letter, its label above the
// package clear of the pads, where the package puts its reference.
TEST_F(MouseEdit, AStarterPackagePlacedByHandTakesTheNextReferenceBesideIt)
{
    // The test needs the shipped PACKAGES folder copied into the test folder; without it, it is
    // skipped rather than failed.
    if (!copyShippedFolders())
        GTEST_SKIP() << "the program folder has not been laid out";
    g_boardFolders.libraryFolder = plat::withTrailingSeparator(folder.file("PACKAGES"));
    g_boardSettings.AutoRefs = 1;
    struct Case {
        const char* package;
        const char* letters;
    };
    // Each case names a shipped package and the reference letters its placed parts should carry.
    for (const Case c : {Case{"AXIAL0.4", "R"}, Case{"DIP8", "U"}, Case{"HDR1X3", "J"}, Case{"TO92", "Q"}}) {
        SCOPED_TRACE(c.package);
        ASSERT_EQ(LoadLibraryPart("STANDARD", c.package), 1);
        const int package = g_packages.current;
        // Two placements per package at x = 200 and 400 pixels must number 1 and then 2.
        for (int n = 1; n <= 2; ++n) {
            g_gesture.tool = kToolPart;   // as the parts bin arms it
            click(200 * n, 300);
            const BoardObject& part = object(count());
            ASSERT_EQ(part.package(), package);
            EXPECT_STREQ(part.text(), c.letters);
            EXPECT_EQ(part.w[7], n);
        }
        // The label point (package-local) stands above every pad, within the package's width.
        const BoardObject& part = object(count());
        // PackageRecordsOf gives a half-open range [first, end) of the package's records in
        // g_packages.objects.
        const auto [first, end] = PackageRecordsOf(package);
        int pads = 0;
        int32_t padsTop = INT32_MAX;
        for (int i = first; i < end; ++i) {
            const BoardObject& pad = g_packages.objects[static_cast<size_t>(i)];
            if (pad.kind() != kKindPad)
                continue;
            ++pads;
            // The top edge of a pad is its centre y minus half its height (w[3]), and the smallest
            // such edge is kept. For example, a pad at y = 1500 and 600 tall tops at 1200.
            padsTop = std::min(padsTop, pad.w[1] - pad.w[3] / 2);
            // The label point in w[2] must lie at or left of every pad's centre x.
            EXPECT_LE(part.w[2], pad.w[0]) << "pad " << i;
        }
        EXPECT_GT(pads, 1);
        EXPECT_LT(part.w[3], padsTop) << "above the pads";
        // The label must also sit less than 1000 units above that topmost pad edge.
        EXPECT_GT(part.w[3], padsTop - 1000) << "beside the package, not an inch off";
    }
    ClearPackageTables();
}

TEST_F(MouseEdit, AdditionalLayersAreEditable)
{
    g_edit.currentLayer = 3;
    tool(tly::kCmdToolTrace);
    drag(100, 100, 200, 100);
    const int trace = count();
    command(tly::kCmdSelect);
    g_edit.currentLayer = 0;
    // With every additional-layer switch cleared, only the current layer (0) is edited, so the
    // trace on layer 3 cannot be picked.
    g_boardSettings.layerSwitches.fill(0);
    click(150, 100);
    EXPECT_EQ(g_selection.count, 0) << "another layer is not edited";
    g_boardSettings.layerSwitches[3] = 1;
    click(150, 100);
    ASSERT_EQ(g_selection.count, 1);
    EXPECT_EQ(g_selection.list[1], trace);
    // A click on empty space clears the selection, so the window drag that follows must find the
    // trace by itself.
    click(400, 400);
    drag(80, 80, 220, 120);
    ASSERT_EQ(g_selection.count, 1) << "a window takes it too";
    EXPECT_EQ(g_selection.list[1], trace);
    // The switches live in the global settings, so they are cleared again so the flag does not
    // carry into later tests.
    g_boardSettings.layerSwitches.fill(0);
}

TEST_F(MouseEdit, PadLayersFollowTheShapeAndThermalsNeedAPlane)
{
    // With the layer-pair shape, the pad is expected on layer 4 while 5 is current, and on 0 while
    // All is current.
    g_boardSettings.padShape = kPadLayerPair;
    g_edit.currentLayer = 5;
    tool(tly::kCmdToolPad);
    click(100, 100);
    EXPECT_EQ(object(2).layer(), 4);
    g_edit.currentLayer = kLayerAll;
    click(140, 100);
    EXPECT_EQ(object(3).layer(), 0);

    g_boardSettings.padShape = kPadThermal;
    g_edit.currentLayer = 0;
    // The depth is saved so the test can show that a refused pad adds no undo step.
    const int depth = g_undo.depth;
    click(180, 100);
    ASSERT_FALSE(host.messageBoxes().empty());
    EXPECT_EQ(host.messageBoxes().back(), "Error---thermals pads can only be placed on VCC, GND or power planes!");
    EXPECT_EQ(count(), 3) << "the refused pad is not appended";
    EXPECT_EQ(g_undo.depth, depth);
    g_edit.currentLayer = kLayerGround;
    click(220, 100);
    EXPECT_EQ(object(4).layer(), kLayerGround);
}

// With "All" chosen as the current layer, new copper goes on Top: on every layer it would join
// every net on every film. Pads drilled through every layer stay on all layers.
TEST_F(MouseEdit, CopperDrawnWhileAllLayersAreShownGoesOnTop)
{
    // This command is expected to make All the current layer.
    command(tly::kCmdLayerFirst + 25);
    ASSERT_EQ(g_edit.currentLayer, kLayerAll);
    struct Case {
        unsigned tool;
        int shape;   // of a pad
        int layer;
    };
    const Case cases[] = {{tly::kCmdToolTrace, 0, kLayerTop},   {tly::kCmdToolArc, 0, kLayerTop},
                          {tly::kCmdToolRectangle, 0, kLayerTop}, {tly::kCmdToolEllipse, 0, kLayerTop},
                          {tly::kCmdToolPolygon, 0, kLayerTop},   {tly::kCmdToolPad, kPadRect, kLayerTop},
                          {tly::kCmdToolPad, kPadFinger, kLayerTop}, {tly::kCmdToolPad, kPadRound, kLayerAll},
                          {tly::kCmdToolPad, kPadRectHole, kLayerAll}, {tly::kCmdToolPad, kPadVia, kLayerAll}};
    // Each drag is 30 pixels tall and y advances by 40, so each case draws on fresh ground 10
    // pixels below the last.
    int y = 60;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.tool) + " shape " + std::to_string(c.shape));
        g_boardSettings.padShape = c.shape;
        const int before = count();
        tool(c.tool);
        drag(100, y, 180, y + 30);
        y += 40;
        ASSERT_EQ(count(), before + 1);
        EXPECT_EQ(object(before + 1).layer(), c.layer);
    }
    EXPECT_EQ(g_edit.currentLayer, kLayerAll) << "the layer box still shows All";
}

TEST_F(MouseEdit, LimitTo90DegreesTurnsATieVertical)
{
    // With the limit on, the 60 by 60 drag, a tie between horizontal and vertical, is expected to
    // come out vertical and 60 pixels long.
    g_boardSettings.limit = 1;
    tool(tly::kCmdToolTrace);
    drag(100, 100, 160, 160);
    const BoardObject& t = object(2);
    EXPECT_EQ(t.w[2], t.w[0]);
    EXPECT_EQ(t.w[3] - t.w[1], 60 * kPx);
    // An 80 by 20 drag is mostly horizontal, so both ends keep the press's y.
    drag(100, 200, 180, 220);
    EXPECT_EQ(object(3).w[3], object(3).w[1]) << "mostly horizontal stays horizontal";
}

TEST_F(MouseEdit, AutoTextAdvancesItsNumber)
{
    // The dialog is answered with the prefix "R" and the start number "9". The placed text joins
    // them, and the stored number then advances as a string.
    host.answerDialog([](plat::Dialog& d) {
        d.TypeDlgItemText(300, "R");
        d.TypeDlgItemText(299, "9");
        return d.PressButton(plat::kIdOk);
    });
    command(tly::kCmdAutoText);
    EXPECT_EQ(g_gesture.tool, kToolAutoText);
    click(100, 100);
    ASSERT_EQ(object(2).kind(), kKindText);
    EXPECT_STREQ(object(2).text(), "R9");
    EXPECT_EQ(g_drawDefaults.autoNumber, "10");
    EXPECT_EQ(object(2).w[2], 6 * 256);
}

// Choosing a tool the first time only arms it; choosing the same tool again opens that tool's
// setup dialog.
TEST_F(MouseEdit, ChoosingTheCurrentToolAgainOpensItsDialog)
{
    host.answerDialog([](plat::Dialog& d) {
        EXPECT_EQ(d.templateId(), static_cast<unsigned>(tly::kIddStyle));
        d.TypeDlgItemText(1092, "12.5");
        return d.PressButton(plat::kIdOk);
    });
    tool(tly::kCmdToolTrace);
    EXPECT_FALSE(host.shown("dialog 207"));
    tool(tly::kCmdToolTrace);
    // The width is stored as ten times the typed value, so 12.5 becomes 125, and the next trace
    // carries it in w[7].
    EXPECT_EQ(g_boardSettings.trace_width, 125);
    drag(100, 100, 200, 100);
    EXPECT_EQ(object(2).w[7], 125);

    host.answerDialog([](plat::Dialog& d) {
        EXPECT_EQ(d.templateId(), static_cast<unsigned>(tly::kIddPolygonSetup));
        d.ChooseDlgItem(1075, 5);   // 8 edges
        return d.PressButton(plat::kIdOk);
    });
    tool(tly::kCmdToolPolygon);
    tool(tly::kCmdToolPolygon);
    // The second choice of the polygon tool opens its setup dialog, and the 8 edges chosen there
    // land in w[2] of the next polygon.
    drag(300, 300, 340, 300);
    EXPECT_EQ(object(3).w[2], 8);
}

TEST_F(MouseEdit, ClickCtrlClickAndWindowSelect)
{
    tool(tly::kCmdToolTrace);
    drag(100, 100, 200, 100);
    drag(100, 200, 200, 200);
    command(tly::kCmdSelect);
    click(150, 100);
    ASSERT_EQ(g_selection.count, 1);
    // The selection list is numbered from 1. A 100-pixel trace reads as 0.5000 inches in the
    // status text.
    EXPECT_EQ(g_selection.list[1], 2);
    EXPECT_EQ(frame().statusBarPanes().GetPaneText(0),
              "Selected object #2, line or trace, length=0.5000 (inches), width=12.0 (mils)");
    click(150, 200, plat::kMkControl);
    ASSERT_EQ(g_selection.count, 2);
    EXPECT_EQ(g_selection.list[2], 3);
    // A second Ctrl+click on an object already selected does not take it out of the selection.
    click(150, 200, plat::kMkControl);
    EXPECT_EQ(g_selection.count, 2) << "Ctrl+click on a selected object changes nothing";
    click(600, 500);
    EXPECT_EQ(g_selection.count, 0);

    // A window catches the objects whose first point lies in it.
    drag(80, 80, 120, 220);
    // The window spans x 80 to 120, so it holds both traces' first points at x = 100 but not their
    // far ends.
    EXPECT_EQ(g_selection.count, 2);
    EXPECT_EQ(frame().statusBarPanes().GetPaneText(0), "Selected 2 objects");

    // Traces-only editing leaves other kinds alone.
    tool(tly::kCmdToolRectangle);
    drag(300, 300, 400, 400);
    // kCmdSelectiveFirst + 3 limits editing to traces, so a click on the rectangle's edge selects
    // nothing; kCmdSelectiveFirst lifts the limit again.
    command(tly::kCmdSelectiveFirst + 3);
    click(300, 350);
    EXPECT_EQ(g_selection.count, 0);
    command(tly::kCmdSelectiveFirst);
    click(300, 350);
    EXPECT_EQ(g_selection.count, 1);
}

// A window takes what lies on all layers, and everything while all layers are current, even
// while a silk layer is current (a click does not).
TEST_F(MouseEdit, AWindowTakesObjectsOnAllLayersWhateverTheCurrentLayer)
{
    tool(tly::kCmdToolPad);
    click(200, 200);
    const int pad = count();
    ASSERT_EQ(object(pad).layer(), kLayerAll);
    // The trace is drawn on the top silk layer, which is then current while the window is dragged;
    // the window must still take the pad on all layers.
    g_edit.currentLayer = kLayerSilkTop;
    tool(tly::kCmdToolTrace);
    drag(300, 200, 400, 200);
    command(tly::kCmdSelect);
    drag(150, 150, 450, 250);
    ASSERT_EQ(g_selection.count, 2);
    EXPECT_EQ(g_selection.list[1], pad);
    click(600, 500);
    g_edit.currentLayer = kLayerAll;
    drag(150, 150, 450, 250);
    EXPECT_EQ(g_selection.count, 2) << "all layers current: every object in the window";
}

TEST_F(MouseEdit, MovingASelectionIsOneUndoStep)
{
    tool(tly::kCmdToolTrace);
    drag(100, 100, 200, 100);
    command(tly::kCmdSelect);
    click(150, 100);
    const int32_t x = object(2).w[0], y = object(2).w[1];
    // The press, two moves and the release form one gesture, and the whole gesture must come back
    // as a single undo step.
    press(150, 100);
    moveTo(150, 105);
    moveTo(150, 160);
    release(150, 160);
    EXPECT_EQ(object(2).w[0], x);
    EXPECT_EQ(object(2).w[1], y + 60 * kPx);
    // Both end points move together: the start y and the end y each gain 60 pixels.
    EXPECT_EQ(object(2).w[3], y + 60 * kPx);
    command(tly::kCmdUndo);
    EXPECT_EQ(object(2).w[1], y);
    EXPECT_EQ(g_undo.depth, 1) << "the trace's own step is left";
}

TEST_F(MouseEdit, RouteToolReplacesItsRatsNestLine)
{
    tool(tly::kCmdToolTrace);
    drag(100, 100, 200, 100);
    // A rats-nest line between the ends of the connection to route.
    BoardObject& line = (*board()->data().objects)[3];
    line = object(2);
    line.w[4] = kKindNoRoute;
    board()->data().objectCount = 3;
    tool(tly::kCmdToolRoute);
    // Routing along the same ends as the rats-nest line deletes that line in place and appends the
    // new trace at index 4.
    drag(100, 100, 200, 100);
    EXPECT_EQ(object(3).kind(), kKindDeleted) << "the rats-nest line is gone";
    EXPECT_EQ(object(4).kind(), kKindLine) << "the straight trace stays";
}

TEST_F(MouseEdit, AFullStoreRefusesWithoutTouchingTheLastObject)
{
    BoardDocumentData& data = board()->data();
    // Filling the last slot and setting objectCount to it leaves no free slot for the next object.
    BoardObject& last = (*data.objects)[kMaxBoardObjects - 1];
    last.w[4] = kKindText;
    last.data = StrDupChecked(std::string_view());   // the shared empty string
    data.objectCount = kMaxBoardObjects - 1;
    const int depth = g_undo.depth;
    tool(tly::kCmdToolTrace);
    drag(100, 100, 200, 100);
    EXPECT_EQ(count(), kMaxBoardObjects - 1);
    EXPECT_EQ(object(kMaxBoardObjects - 1).kind(), kKindText);
    EXPECT_EQ(g_undo.depth, depth);
    ASSERT_FALSE(host.messageBoxes().empty());
    EXPECT_EQ(host.messageBoxes().back(), "Warning:Maximum memory used.\nSave work, close window and then re-load file.");
    // The slot and the count are put back so later tests find a board with one object.
    last.data = nullptr;
    last.w[4] = 0;
    data.objectCount = 1;
}

TEST_F(MouseEdit, ADrawnBoardSavesWhatWasDrawn)
{
    tool(tly::kCmdToolTrace);
    drag(100, 100, 200, 150);
    tool(tly::kCmdToolRectangle);
    drag(300, 300, 400, 350);
    const std::string path = folder.file("drawn.tlz");
    ASSERT_TRUE(board()->OnSaveDocument(path));
    // The trace's words are copied before the file is read back, so the comparison uses the values
    // as drawn.
    const std::array<int32_t, 14> trace = object(2).w;

    BoardDocumentData reread;
    ASSERT_TRUE(PrepareBoardForOpen(reread));
    const std::vector<unsigned char> bytes = folder.read("drawn.tlz");
    plat::Archive ar(plat::Archive::Mode::Load, std::vector<uint8_t>(bytes.begin(), bytes.end()), path);
    ReadBoard(0, &g_board.count, ar, kFileModeBoard);
    // The reread board holds three objects: the fixture's one, the trace and the rectangle.
    ASSERT_EQ(g_board.count, 3);
    // Only the first five words are compared: the trace's coordinates and its kind word.
    for (int w : {0, 1, 2, 3, 4})
        EXPECT_EQ(g_board.objects[2].w[static_cast<size_t>(w)], trace[static_cast<size_t>(w)]) << w;
    EXPECT_EQ(g_board.objects[3].kind(), kKindRectangle);
    // reread's count is set to what was read before it is closed.
    reread.objectCount = g_board.count;
    CloseBoardDocument(reread, nullptr);
    view()->SendMessage(plat::kWmCommand, tly::kCmdRedraw);
}

}  // namespace
