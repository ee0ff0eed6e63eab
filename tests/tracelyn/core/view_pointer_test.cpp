// The board view's pointer over the selection, its grid commands and what it does when
// another board's window becomes active.
#include "edit_fixture.h"

#include "resources/tracelyn/edit_ids.h"
#include "resources/tracelyn/frame_ids.h"
#include "tracelyn/core/text_entry.h"
#include "tracelyn/workspace/parts_bin_window.h"

#include <string>

namespace {

using namespace edit_test;

// Adds a hover helper and a one-trace setup to BoardEditTest, so the tests below can read the
// pointer mode and cursor that the view picks for a given point.
class ViewPointer : public BoardEditTest {
protected:
    // Sends a mouse move with no buttons held (wParam 0) at the window point that at() gives, so
    // the view works out its pointer mode and cursor as it would under a real mouse.
    void hover(int x, int y) { view()->SendMessage(plat::kWmMouseMove, 0, at(x, y)); }
    // A trace across the middle of the window, selected with the select tool.
    int selectedTrace()
    {
        // Draws the trace from x 200 to 400 along kY, then clicks its middle with the select tool;
        // the return is the one selected index (the list is 1-based) or 0 when the click did not
        // select exactly one object.
        tool(tly::kCmdToolTrace);
        drag(200, kY, 400, kY);
        tool(tly::kCmdSelect);
        click(300, kY);
        return g_selection.count == 1 ? g_selection.list[1] : 0;
    }
    // The trace's y; the tests hover and click at offsets from it to land on, beside or away from
    // the trace.
    static constexpr int kY = 300;
};

TEST_F(ViewPointer, ThePointerShowsHandlesAndTheSelectionWithoutTheCrosshair)
{
    // With the crosshair off, the cursor alone shows the mode, so each hover can be checked
    // against a cursor handle.
    g_crosshair.on = false;
    ASSERT_EQ(selectedTrace(), 2);
    hover(300, kY);
    EXPECT_EQ(g_pointer.mode, kPointerDrag) << "over the selected trace";
    EXPECT_EQ(plat::GetCursor(), static_cast<plat::Cursor>(tly::kCursorB));
    hover(300, kY + 60);
    EXPECT_EQ(g_pointer.mode, kPointerNormal) << "beside it";
    EXPECT_EQ(plat::GetCursor(), plat::LoadStandardCursor(plat::kIdcArrow));
    hover(200, kY);
    EXPECT_EQ(g_pointer.mode, kPointerHandle) << "on the handle at its end";
    EXPECT_EQ(plat::GetCursor(), static_cast<plat::Cursor>(tly::kCursorA));
    // A click 150 units below the trace lands on empty board and clears the selection, so the next
    // hover over the trace stays normal.
    click(300, kY + 150);
    hover(300, kY);
    EXPECT_EQ(g_pointer.mode, kPointerNormal) << "nothing selected";
}

TEST_F(ViewPointer, TheCrosshairTakesTheShapeOfTheMode)
{
    g_crosshair.on = true;
    ASSERT_EQ(selectedTrace(), 2);
    // Turns the view's cursor position into a pixel of the backing bitmap.
    const int d = g_view.zoomDivisor;
    // The crosshair snaps to the grid: read where it stands after each move.
    const auto arrowHeadDrawn = [&](int x, int y) {
        hover(x, y);
        // The cursor is read back after the hover because the crosshair snaps to the grid and may
        // not stand at (x, y).
        const int cx = g_view.cursorX / d, cy = g_view.cursorY / d;
        // A point of the head of the right-hand arrow, clear of the trace.
        const uint32_t crosshair = view()->backingPixel(cx + 8, cy - 2);
        // Turning the crosshair off gives the plain picture at the same pixel; the second command
        // turns it on again, so each call starts in the same state.
        command(tly::kCmdCrosshair);
        const uint32_t plain = view()->backingPixel(cx + 8, cy - 2);
        command(tly::kCmdCrosshair);
        return crosshair != plain;
    };
    EXPECT_TRUE(arrowHeadDrawn(300, kY)) << "over the selection";
    EXPECT_FALSE(arrowHeadDrawn(300, kY + 80)) << "the plain arms elsewhere";
}

TEST_F(ViewPointer, TheGridCommandsStandUnderSetup)
{
    plat::Menu* bar = frame().GetMenu();
    ASSERT_NE(bar, nullptr);
    plat::Menu* grid = nullptr;
    std::string gridIn;
    // Walks every item of every top-level menu and keeps the submenu titled "G&rid" and the title
    // of its parent; nothing stops the search, so the last match wins.
    for (int i = 0; i < bar->GetMenuItemCount(); ++i) {
        plat::Menu* top = bar->GetSubMenu(i);
        for (int j = 0; top != nullptr && j < top->GetMenuItemCount(); ++j)
            if (top->GetMenuString(static_cast<unsigned>(j), plat::kMfByPosition) == "G&rid") {
                grid = top->GetSubMenu(j);
                gridIn = bar->GetMenuString(static_cast<unsigned>(i), plat::kMfByPosition);
            }
    }
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(gridIn, "Se&tup");
    ASSERT_EQ(grid->GetMenuItemCount(), 9);
    EXPECT_EQ(grid->GetMenuItemID(0), 698);
    EXPECT_EQ(grid->GetMenuString(705), "Variable...");
    EXPECT_EQ(grid->GetMenuString(706), "Polar...");

    // Variable...: the dialog's spacings on OK, the item ticked; Cancel changes nothing.
    host.answerDialog([](plat::Dialog& d) {
        d.SetDlgItemText(tly::kIdcGridX, "20");
        d.SetDlgItemText(tly::kIdcGridY, "40");
        return d.PressButton(plat::kIdOk);
    });
    command(705);
    EXPECT_EQ(board()->data().gridCommand, 705);
    EXPECT_EQ(g_view.gridStepX, 200);
    EXPECT_EQ(g_view.gridStepY, 400);
    // Tick states are read only after the frame has updated the menu; 705 must be ticked and 703
    // not.
    frame().updateMenuCommandUI(*grid);
    EXPECT_NE(grid->GetMenuState(705) & plat::kMfChecked, 0u);
    EXPECT_EQ(grid->GetMenuState(703) & plat::kMfChecked, 0u);
    // Cancelling Polar... must leave the grid command at 705.
    host.answerDialog([](plat::Dialog& d) { return d.PressButton(plat::kIdCancel); });
    command(706);
    EXPECT_EQ(board()->data().gridCommand, 705);
}

TEST_F(ViewPointer, LeavingABoardPutsItsGestureDownAndKeepsThePartsBinAndTheTool)
{
    // File New opens a second board, giving the frame two children to switch between.
    command(plat::kIdFileNew);
    ASSERT_EQ(frame().children().size(), 2u);
    plat::MDIChildWnd* const firstChild = frame().children().front().get();
    plat::MDIChildWnd* const secondChild = frame().children().back().get();
    frame().MDIActivate(firstChild);
    CTracelynView* const first = view();
    // The parts bin and an open text entry belong to the first board; the checks after the switch
    // tell which of them follow the active window.
    command(tly::kCmdPartsBin);
    ASSERT_TRUE(ThePartsBin().isOpen());
    tool(tly::kCmdToolText);
    const int textTool = g_gesture.tool;
    click(200, 200);
    ASSERT_TRUE(TextEntryActive());

    frame().MDIActivate(secondChild);
    ASSERT_NE(view(), first);
    EXPECT_TRUE(ThePartsBin().isOpen()) << "the bin stays open over the board that comes to the front";
    EXPECT_FALSE(TextEntryActive());
    EXPECT_EQ(g_gesture.tool, textTool);
    EXPECT_EQ(g_selection.count, 0);

    // A tool chosen on the second board is still set after switching back, because the gesture's
    // tool is not kept per board.
    tool(tly::kCmdToolTrace);
    frame().MDIActivate(firstChild);
    EXPECT_EQ(view(), first);
    EXPECT_EQ(g_gesture.tool, kToolTrace);
    // The bin stays open across board switches, so it is closed here, at the end of the test.
    ThePartsBin().Close();
}

}  // namespace
