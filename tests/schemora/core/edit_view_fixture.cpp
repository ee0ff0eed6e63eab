/*
 * Drives a running editor view from tests. SetUp writes a fixed ini, resets the editing globals,
 * starts the program through a harness and loads the current document, while TearDown closes it
 * and clears the globals the next test would otherwise inherit. Drawing coordinates become client
 * pixels around the view's centre, scaled by the current zoom and view centre, and the mouse
 * helpers send their window messages at those pixels. The key, character and command helpers let
 * the harness idle afterwards, so queued work is done before a test reads pixels or status panes.
 * Each helper looks up the main frame's active view again on every call, so the program must be
 * running.
 */
#include "edit_view_fixture.h"

#include "platform/app/control_bars.h"
#include "platform/app/keys.h"
#include "platform/app/win_constants.h"
#include "platform/system/files.h"
#include "platform/system/registry.h"
#include "resources/schemora/edit_ids.h"
#include "resources/schemora/schemora_ids.h"
#include "schemora/core/app_state.h"
#include "schemora/core/cursor_snap.h"
#include "schemora/core/edit_state.h"
#include "schemora/core/open_documents.h"
#include "schemora/core/settings.h"
#include "schemora/core/sheet_state.h"
#include "schemora/core/undo_ring.h"

#include "support/default_stores.h"

namespace schemora_test {

void EditView::SetUp()
{
    SchemoraAppTest::SetUp();
    // Written before the harness starts, so the program comes up with these settings.
    writeIni("DoTips=0\nAutoDots=0\nrulers=0\nborder=0\n");
    quill_test::resetToDefaults(g_cursor, g_mouseEdit, g_selection);
    g_editState.CurrentTool = 0;
    g_editState.selectionCount = 0;
    g_cursorMark.visible = false;
    ClearUndoRing();
    harness = startHeld();
    ASSERT_TRUE(harness->start());
    harness->idle();
    ASSERT_NE(view(), nullptr);
    view()->LoadCurrentDocument();
    g_sheetView.layerFilter = 4;
    g_sheetView.currentSheet = 1;
    // Moves need the client centre of a painted view.
    view()->RedrawWindow(nullptr, plat::kRdwInvalidate | plat::kRdwErase | plat::kRdwUpdateNow);
}

void EditView::TearDown()
{
    if (harness) {
        if (doc())
            doc()->SetModifiedFlag(false);
        harness->close();
        harness.reset();
    }
    ClearUndoRing();
    // The closed program's document table and closing flag are not the next test's.
    g_openDocs = OpenDocTable{};
    g_programClosing.closing = false;
    SchemoraAppTest::TearDown();
    g_current = CurrentDrawing{};
}

CSchemoraView* EditView::view() const
{
    plat::FrameWnd* frame = plat::GetMainWnd();
    return frame ? static_cast<CSchemoraView*>(frame->GetActiveView()) : nullptr;
}

CSchemoraDoc* EditView::doc() const { return view() ? view()->GetDocument() : nullptr; }

plat::Point EditView::pixelOf(int x, int y) const
{
    const plat::Rect r = view()->clientRect();
    // A zoom of 0 or below counts as 1, so the division never divides by zero. Example: client 800
    // by 600 gives centre (400, 300); with zoom 10 and view centre (0, 0), the point (1000, -500)
    // maps to (500, 250). The division truncates toward zero.
    const int zoom = std::max(1, g_current.zoomFactor);
    const int cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2;
    return {cx + (x - g_current.viewCentreX) / zoom, cy + (y - g_current.viewCentreY) / zoom};
}

void EditView::move(int x, int y, unsigned flags)
{
    view()->SendMessage(plat::kWmMouseMove, flags, plat::makePointParam(pixelOf(x, y)));
}

void EditView::press(int x, int y, unsigned flags)
{
    // The pointer moves there without the button first, so the view sees it arrive before the
    // press.
    move(x, y, flags & ~plat::kMkLButton);
    view()->SendMessage(plat::kWmLButtonDown, flags | plat::kMkLButton, plat::makePointParam(pixelOf(x, y)));
}

void EditView::release(int x, int y, unsigned flags)
{
    move(x, y, flags | plat::kMkLButton);
    view()->SendMessage(plat::kWmLButtonUp, flags, plat::makePointParam(pixelOf(x, y)));
}

void EditView::drag(int ax, int ay, int bx, int by, unsigned flags)
{
    press(ax, ay, flags);
    constexpr int kSteps = 4;
    // Four equal steps with integer division, so a drag from 0 to 10 passes 2, 5, 7 and 10.
    for (int i = 1; i <= kSteps; ++i)
        move(ax + (bx - ax) * i / kSteps, ay + (by - ay) * i / kSteps, flags | plat::kMkLButton);
    release(bx, by, flags);
}

void EditView::click(int x, int y, unsigned flags)
{
    press(x, y, flags);
    release(x, y, flags);
}

bool EditView::translate(plat::Msg msg)
{
    bool done = false;
    // Offers the message to the view, then to each parent in turn, until one takes it. The result
    // is false when none does.
    for (plat::Wnd* w = view(); w && !done; w = w->GetParent())
        done = w->PreTranslateMessage(msg);
    return done;
}

bool EditView::key(unsigned vk, bool ctrl)
{
    // Ctrl is noted as down only around this one message, so a shortcut check sees it held and
    // later keys do not.
    if (ctrl)
        plat::noteKeyDown(plat::kVkControl);
    const bool done = translate({plat::kWmKeyDown, vk, 1, view()});
    if (ctrl)
        plat::noteKeyUp(plat::kVkControl);
    harness->idle();
    return done;
}

bool EditView::character(char c)
{
    const bool done = translate({plat::kWmChar, static_cast<unsigned char>(c), 1, view()});
    harness->idle();
    return done;
}

void EditView::typeText(int x, int y, std::string_view text)
{
    EXPECT_TRUE(character('t'));
    click(x, y);
    // A key the frame does not take as a shortcut reaches the view as a character.
    for (char c : text)
        if (!character(c))
            view()->SendMessage(plat::kWmChar, static_cast<unsigned char>(c), 1);
    // Escape goes the same way: through the message chain first, otherwise straight to the view.
    if (!key(plat::kVkEscape))
        view()->SendMessage(plat::kWmKeyDown, plat::kVkEscape, 1);
    harness->idle();
}

void EditView::drawLine(int x1, int y1, int x2, int y2)
{
    command(scm::kCmdToolLine);
    drag(x1, y1, x2, y2);
}

bool EditView::command(unsigned id)
{
    const bool done = harness->command(id);
    harness->idle();
    return done;
}

uint32_t EditView::pixelAt(int x, int y) const
{
    const plat::Point p = pixelOf(x, y);
    return view()->backingPixel(p.x, p.y);
}

std::string EditView::pane(int index) const
{
    plat::StatusBar* bar = plat::GetMainWnd()->statusBar();
    // Gives an empty string when the frame has no status bar.
    return bar ? bar->GetPaneText(index) : std::string();
}

}  // namespace schemora_test
