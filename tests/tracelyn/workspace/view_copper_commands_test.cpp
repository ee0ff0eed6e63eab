// The copper commands in the running program: the flood fill of a drawn rectangle and its
// undo, copper islands, thermal-pad alignment and the Outline menu at a vertex handle.
#include "tests/tracelyn/core/edit_fixture.h"

#include "platform/app/menu.h"
#include "platform/app/dialog.h"
#include "resources/tracelyn/copper_ids.h"
#include "tracelyn/core/handle_drag.h"
#include "tracelyn/fill/flood_fill.h"

namespace {

using edit_test::kUnitsPerPixel;

class CopperCommands : public edit_test::BoardEditTest {
protected:
    void SetUp() override
    {
        BoardEditTest::SetUp();
        // Fill settings go back to their defaults for each test.
        g_fill = FillSettings{};
    }
    // A 2,000 x 1,500 unit rectangle drawn with the rectangle tool, then selected by a click
    // on its edge.
    int drawRectangle()
    {
        tool(tly::kCmdToolRectangle);
        // A drag from 100,100 to 140,130 is 40 by 30 pixels; at 50 units per pixel that makes the
        // 2,000 by 1,500 rectangle.
        drag(100, 100, 140, 130);
        // The rectangle's index is read right after drawing it and before the click that selects
        // it.
        const int index = count();
        command(tly::kCmdSelect);
        // The point 100,115 is on the left edge, halfway down, so the click picks the rectangle.
        click(100, 115);
        return index;
    }
    void answerFill(bool fill, bool removeEnclosing = true)
    {
        // The answer is queued before the fill command opens the dialog; it sets Remove Enclosing
        // first, then presses OK or Cancel.
        host.answerDialog([=](plat::Dialog& d) {
            d.CheckDlgButton(tly::kIdcRemoveEnclosing, removeEnclosing ? 1 : 0);
            return d.PressButton(fill ? plat::kIdOk : plat::kIdCancel);
        });
    }
    int live(int kind) const
    {
        int n = 0;
        for (int i = 1; i <= count(); ++i)
            n += object(i).kind() == kind ? 1 : 0;
        return n;
    }
};

TEST_F(CopperCommands, FillPoursInsideTheRectangleAndUndoTakesItBack)
{
    const int rectangle = drawRectangle();
    ASSERT_EQ(g_selection.count, 1);
    ASSERT_EQ(g_selection.list[1], rectangle);
    const int depth = g_undo.depth;
    answerFill(true);
    command(tly::kCmdToolFill);
    EXPECT_TRUE(host.shown("dialog 254"));
    // With Remove Enclosing on, the rectangle becomes deleted and a new rectangle object, with
    // w[6] set to 1, is added at the end.
    ASSERT_GT(count(), rectangle);
    EXPECT_EQ(object(rectangle).kind(), kKindDeleted) << "the enclosing rectangle goes";
    EXPECT_EQ(object(count()).kind(), kKindRectangle);
    EXPECT_EQ(object(count()).w[6], 1);
    EXPECT_EQ(g_selection.count, 0);
    // rfind with a start position of 0 returning 0 checks that the last message box begins with
    // "Flood fill time=".
    EXPECT_EQ(host.messageBoxes().back().rfind("Flood fill time=", 0), 0u);
    // Removing the shape and pouring the fill take two undo steps, and the depth is capped at
    // kUndoSteps; the two undos below take them back one at a time.
    EXPECT_EQ(g_undo.depth, std::min(depth + 2, kUndoSteps));

    command(tly::kCmdUndo);
    EXPECT_LE(count(), rectangle) << "the fill is taken back";
    command(tly::kCmdUndo);
    EXPECT_EQ(object(rectangle).kind(), kKindRectangle) << "and then the rectangle comes back";
    EXPECT_EQ(count(), rectangle);
}

TEST_F(CopperCommands, CancelAndKeepingTheShapeLeaveItWhereItWas)
{
    const int rectangle = drawRectangle();
    const int depth = g_undo.depth;
    answerFill(false);
    command(tly::kCmdToolFill);
    EXPECT_EQ(count(), rectangle);
    EXPECT_EQ(object(rectangle).kind(), kKindRectangle);
    EXPECT_EQ(g_undo.depth, depth);

    // With Remove Enclosing off, the fill is still added but the rectangle stays, so there is only
    // one undo step.
    answerFill(true, false);
    command(tly::kCmdToolFill);
    EXPECT_GT(count(), rectangle);
    EXPECT_EQ(object(rectangle).kind(), kKindRectangle);
    EXPECT_EQ(g_undo.depth, std::min(depth + 1, kUndoSteps));
}

TEST_F(CopperCommands, FillWithoutAnEnclosingShapeSaysWhatToSelect)
{
    command(tly::kCmdToolFill);
    EXPECT_EQ(host.messageBoxes().back(), "Select a rectangle, ellipse or polygon that encloses your fill region.");
    EXPECT_FALSE(host.shown("dialog 254"));
    // A trace is not an enclosing shape; even with it selected, no fill dialog opens, and the
    // count stays 2: object 1 and the trace.
    tool(tly::kCmdToolTrace);
    drag(100, 100, 200, 100);
    command(tly::kCmdSelect);
    click(150, 100);
    ASSERT_EQ(g_selection.count, 1);
    command(tly::kCmdToolFill);
    EXPECT_FALSE(host.shown("dialog 254"));
    EXPECT_EQ(count(), 2);
}

TEST_F(CopperCommands, CopperIslandsGoAsOneUndoableStep)
{
    BoardDocumentData& data = board()->data();
    auto addRect = [&](int32_t x, int32_t w) {
        // The rectangles are written straight into the next object slots without going through the
        // editor; w[2] and w[3] are width and height, so 100 * 30 gives the 3,000-unit island.
        BoardObject& o = (*data.objects)[static_cast<size_t>(++data.objectCount)];
        o.w = {x, 0, w, 30, kKindRectangle, 0, 1, 20};
    };
    addRect(0, 100);         // a 3,000-unit island
    addRect(5000, 5000);     // large copper
    command(tly::kCmdRemoveCopperIslands);
    EXPECT_EQ(object(2).kind(), kKindDeleted);
    EXPECT_EQ(object(3).kind(), kKindRectangle);
    EXPECT_EQ(g_selection.count, 0);
    command(tly::kCmdUndo);
    EXPECT_EQ(object(2).kind(), kKindRectangle);
}

TEST_F(CopperCommands, AlignThermalPadsIsUndoableAndLeavesNothingSelected)
{
    BoardDocumentData& data = board()->data();
    (*data.objects)[2].w = {1000, 1000, 600, 600, kLayerAll * 1024 + kKindPad, 0, 350, 0};
    (*data.objects)[3].w = {1050, 950, 300, 300, kLayerGround * 1024 + kKindPad, 8, 100, 0};
    // Slots 2 and 3 are filled in directly: a 600-unit pad on all layers at 1000,1000, and a
    // 300-unit ground-layer pad 50 units away on each axis. The kind word is the layer times 1024
    // plus the kind.
    data.objectCount = 3;
    host.answerDialog([](plat::Dialog& d) {
        EXPECT_EQ(d.GetDlgItemText(tly::kIdcThermalThreshold), "10");
        return d.PressButton(plat::kIdOk);
    });
    command(tly::kCmdAlignThermalPads);
    EXPECT_EQ(host.messageBoxes().back(), "Aligned 1 thermal pads");
    // Aligning moves pad 3 to pad 2's x and copies pad 2's 350 into w[6]; one undo restores x =
    // 1050.
    EXPECT_EQ(object(3).w[0], 1000);
    EXPECT_EQ(object(3).w[6], 350);
    EXPECT_EQ(g_selection.count, 0);
    command(tly::kCmdUndo);
    EXPECT_EQ(object(3).w[0], 1050);

    // Cancel in the threshold dialog leaves pad 3 where the undo put it.
    host.answerDialog([](plat::Dialog& d) { return d.PressButton(plat::kIdCancel); });
    command(tly::kCmdAlignThermalPads);
    EXPECT_EQ(object(3).w[0], 1050);
}

TEST_F(CopperCommands, OutlineMenuEditsThePickedVertex)
{
    // Current Layer > Outline, Select, a click inside the board.
    command(tly::kCmdLayerFirst + 24);
    // Command offset 24 in the current-layer menu must make the Outline layer current, so that the
    // click selects the outline, object 1.
    ASSERT_EQ(g_edit.currentLayer, kLayerOutline);
    command(tly::kCmdSelect);
    click(150, 150);
    ASSERT_EQ(g_selection.count, 1);
    ASSERT_EQ(g_selection.list[1], 1);
    // The pointer over the first vertex, then the right button and Insert Line.
    const BoardObject& outline = object(1);
    // The outline starts with w[2] = 4, and Insert Line raises it to 5.
    ASSERT_EQ(outline.w[2], 4);
    const int32_t vx = outline.points()[0], vy = outline.points()[1];
    plat::Rect client;
    view()->GetClientRect(&client);
    // The view's origin is at the centre of the client area, so a vertex's pixel position is the
    // centre plus its units divided by kUnitsPerPixel; at 50 units per pixel, x = -5000 lands 100
    // pixels left of centre.
    const int px = (client.left + client.right) / 2 + vx / kUnitsPerPixel;
    const int py = (client.top + client.bottom) / 2 + vy / kUnitsPerPixel;
    view()->SendMessage(plat::kWmMouseMove, 0, at(px, py));
    // Hovering over the first vertex picks handle 0, which the right-click menu then acts on.
    EXPECT_EQ(PickedHandle(), 0);
    // The popup's choice is queued before the right button opens the popup.
    plat::Menu::chooseNextPopupCommand(tly::kCmdOutlineInsertLine);
    view()->SendMessage(plat::kWmRButtonDown, plat::kMkRButton, at(px, py));
    EXPECT_EQ(object(1).w[2], 5);
    command(tly::kCmdUndo);
    EXPECT_EQ(object(1).w[2], 4);

    // Outline Circle asks a yes/no question, which is answered Yes in advance; afterwards the
    // outline's fifth point value must be 10.
    host.answerMessageBox(plat::kIdYes);
    command(tly::kCmdOutlineCircle);
    EXPECT_EQ(object(1).points()[4], 10);
}

}  // namespace
