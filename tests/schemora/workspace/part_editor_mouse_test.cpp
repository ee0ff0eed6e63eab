// The part editor's drawing area under the mouse: the pointer over the handles of the selected
// object, a drag that leaves the area, the right button on a terminal of a later symbol, and
// where the style dialogs open.
#include "part_editor_fixture.h"

#include "platform/app/wnd.h"
#include "resources/schemora/edit_ids.h"
#include "resources/schemora/setup_dialog_ids.h"
#include "schemora/core/app_state.h"
#include "schemora/core/current_document.h"
#include "schemora/core/edit_state.h"
#include "schemora/core/mouse_edit.h"
#include "schemora/core/object_extents.h"
#include "schemora/core/part_terminals.h"
#include "schemora/core/settings.h"

#include <optional>

namespace schemora_test {
namespace {

using namespace scm;

// Adds nothing to PartEditorTest; it only gathers these tests under a suite name of their own.
class PartEditorMouse : public PartEditorTest {};

TEST_F(PartEditorMouse, HandlesShowResizeCursorsAndADragThereReshapes)
{
    // 'R' and a drag draw a rectangle with corners (-500,-500) and (-200,-200); 'L' draws a level
    // line from x -1200 to -900 at y -700.
    runEditor([&](EditorHand& h) {
        h.key('R');
        h.drag(-500, -500, -200, -200);
        h.key('L');
        h.drag(-1200, -700, -900, -700);
        // The two new records follow the ones the new part already holds; the selection assertions
        // below check these numbers before anything relies on them.
        const int rectangle = 4, line = 5;
        h.command(kCmdEditSelect);
        // (-500,-350) lies on the rectangle's left edge halfway between two corners, so the click
        // selects it without landing on a handle.
        h.click(-500, -350);
        ASSERT_EQ(g_editState.selectionCount, 1);
        ASSERT_EQ(g_editState.SelectionList[1], rectangle);
        // (-350,-350) is the rectangle's centre, clear of every corner, so the cursor read here is
        // the baseline for the loop.
        h.move(-350, -350);
        const plat::Cursor normal = plat::GetCursor();
        struct Over {
            int x, y;
            unsigned cursor;
        };
        // The corners (-500,-500) and (-200,-200) lie on one diagonal and share one slanted resize
        // cursor; the two other corners show the other one.
        for (const Over& o : {Over{-500, -500, plat::kIdcSizeNWSE}, Over{-200, -200, plat::kIdcSizeNWSE},
                              Over{-200, -500, plat::kIdcSizeNESW}, Over{-500, -200, plat::kIdcSizeNESW}}) {
            SCOPED_TRACE(std::to_string(o.x) + "," + std::to_string(o.y));
            h.move(o.x, o.y);
            EXPECT_EQ(plat::GetCursor(), o.cursor);
            // Going back to the centre after each corner shows that a corner's cursor is not left
            // behind for the next check.
            h.move(-350, -350);
            EXPECT_EQ(plat::GetCursor(), normal) << "away from the handles the pointer is as it was";
        }
        // A drag from a corner stretches the rectangle.
        h.drag(-200, -200, -100, -150);
        // The dragged corner is read as the origin plus w[2] and w[3]; both sums must equal the
        // drop point (-100,-150).
        const DrawObject& r = h.record(rectangle);
        EXPECT_EQ(r.x() + r.w[2], -100);
        EXPECT_EQ(r.y() + r.w[3], -150);

        // A line's ends show the cursor along the line.
        h.click(-1050, -700);
        // (-1050,-700) is the middle of the line, away from both ends, so the click selects the
        // line instead of grabbing an end.
        ASSERT_EQ(g_editState.SelectionList[1], line);
        h.move(-900, -700);
        EXPECT_EQ(plat::GetCursor(), plat::kIdcSizeWE);
        // (-1050,-600) is 100 units off the line and off its ends.
        h.move(-1050, -600);
        EXPECT_EQ(plat::GetCursor(), normal);
        // The drawing was changed; the flag is cleared so the close command ends the editor
        // without a modified part to handle.
        h.e.SetModified(false);
        h.command(kCmdEditorClose);
    });
}

// The part's name and reference texts are not typed over; the box that says so opens from a
// press and takes the mouse from the area.
TEST_F(PartEditorMouse, TheBoxRefusingToEditAFixedTextTakesTheMouse)
{
    runEditor([&](EditorHand& h) {
        // Record 1 is a text, one of the part's fixed name and reference texts.
        ASSERT_EQ(h.record(1).type(), kObjText);
        h.key('T');
        const plat::Rect box = TextBox(h.record(1)).normalized();
        // x is the box's middle and y a quarter of its height above the bottom edge, so the point
        // is inside the text: a box from 100 to 140 gives y = 130.
        const int x = (box.left + box.right) / 2, y = box.bottom - (box.bottom - box.top) / 4;
        h.move(x, y);
        // Only the press is sent; the refusal box must already have opened by the time it returns.
        h.mouse(plat::kWmLButtonDown, x, y, plat::kMkLButton);
        EXPECT_EQ(host.messageBoxes(), std::vector<std::string>{"Cannot edit this text"});
        // Checked while the button is still down, when the area would otherwise still hold the
        // capture from the press.
        EXPECT_EQ(plat::Wnd::GetCapture(), nullptr) << "the box's clicks would go to the area";
        // The release completes the press so the editor is not left mid-gesture before closing.
        h.mouse(plat::kWmLButtonUp, x, y, 0);
        h.e.SetModified(false);
        h.command(kCmdEditorClose);
    });
}

TEST_F(PartEditorMouse, ATerminalEndIsDraggedOnlySquareToItsBody)
{
    runEditor([&](EditorHand& h) {
        // With the limit on, the plain line would stay level as well and the two cases below could
        // not be told apart.
        ASSERT_EQ(g_settings.limit, 0) << "the orthogonal limit is off: a plain line goes askew";
        h.key('J');
        h.drag(-1200, -700, -900, -700);
        // The newest record is number objectCount(), so this is the terminal just drawn; a pin
        // text shows the record is a terminal.
        const int pin = h.e.objectCount();
        ASSERT_NE(TerminalPinText(h.record(pin)), "");
        h.key('L');
        h.drag(-1200, -300, -900, -300);
        const int line = h.e.objectCount();
        struct Case {
            int index, y, endX, endY;
        };
        // The same askew drag of the far end: the terminal stays level, the plain line follows.
        for (const Case& c : {Case{pin, -700, -800, -700}, Case{line, -300, -800, -250}}) {
            SCOPED_TRACE(c.index);
            h.command(kCmdEditSelect);
            h.click(-1050, c.y);
            ASSERT_EQ(g_editState.SelectionList[1], c.index);
            // The pointer rests on the end handle before the press, as it would before a real
            // drag.
            h.move(-900, c.y);
            h.drag(-900, c.y, -800, c.y + 50);
            const DrawObject& o = h.record(c.index);
            // w[2] and w[3] are compared with the end's coordinates, and y() with the start's,
            // which the drag of the far end must not move.
            EXPECT_EQ(o.w[2], c.endX);
            EXPECT_EQ(o.w[3], c.endY);
            EXPECT_EQ(o.y(), c.y);
        }
        h.e.SetModified(false);
        h.command(kCmdEditorClose);
    });
}

TEST_F(PartEditorMouse, ADragThatLeavesTheAreaScrollsOneStepEachTimeItLeaves)
{
    runEditor([&](EditorHand& h) {
        h.command(kCmdEditSelect);
        // The client rectangle is in area pixels; inside is its centre.
        const plat::Rect area = h.area.clientRect();
        const plat::Point inside{area.width() / 2, area.height() / 2};
        // Messages go straight to the editor's handler in area pixels, so the pointer can be
        // placed beyond the client rectangle.
        const auto at = [&](plat::Point p, unsigned message, unsigned flags) { h.e.OnControlMouse(h.area, message, flags, p); };
        at(inside, plat::kWmMouseMove, 0);
        // The moves that follow carry kMkLButton to show the button is still held after this
        // press.
        at(inside, plat::kWmLButtonDown, plat::kMkLButton);
        const int startX = g_current.viewCentreX, startY = g_current.viewCentreY;
        // Five pixels past the right edge triggers the first scroll.
        at({area.right + 5, inside.y}, plat::kWmMouseMove, plat::kMkLButton);
        const int once = g_current.viewCentreX;
        EXPECT_GT(once, startX) << "leaving on the right scrolls right";
        // Further out with no return inside: the view must not scroll a second time.
        at({area.right + 40, inside.y}, plat::kWmMouseMove, plat::kMkLButton);
        EXPECT_EQ(g_current.viewCentreX, once) << "one step while it stays out";
        // Coming back inside lets the next exit scroll again.
        at(inside, plat::kWmMouseMove, plat::kMkLButton);
        at({inside.x, area.bottom + 5}, plat::kWmMouseMove, plat::kMkLButton);
        EXPECT_GT(g_current.viewCentreY, startY) << "leaving again, downwards";
        EXPECT_EQ(g_current.viewCentreX, once);
        // The release happens outside, ending the drag there.
        at({inside.x, area.bottom + 5}, plat::kWmLButtonUp, 0);
        // Without the button held nothing scrolls.
        const int centreY = g_current.viewCentreY;
        // A plain move above the top edge, with no button flags.
        at({inside.x, area.top - 5}, plat::kWmMouseMove, 0);
        EXPECT_EQ(g_current.viewCentreY, centreY);
        h.command(kCmdEditorClose);
    });
}

// Symbol 2 of a two-pin part: the right button on its terminal names the pin of symbol 1 it
// draws.
TEST_F(PartEditorMouse, TerminalInformationLinksATerminalOfALaterSymbolToItsPin)
{
    runEditor([&](EditorHand& h) {
        // The fixture's two-pin drawing gives symbol 1 the pins that the terminals of symbol 2 may
        // name.
        drawTwoPinPart(h);
        // The advanced settings make a second symbol and switch the drawing to it; the checks
        // below act on that symbol.
        h.e.PressButton(kIdcEditorAdvanced);
        h.e.ChooseDlgItem(kIdcEditorSymbolCount, 1);
        h.e.ChooseDlgItem(kIdcEditorTabs, 1);
        h.key('R');
        h.drag(-200, -200, 200, 200);
        // Two terminals, one each side of the body; (-300,0) and (300,50) below are their
        // midpoints.
        h.key('J');
        h.drag(-400, 0, -200, 0);
        h.drag(400, 50, 200, 50);
        // The two terminals are the two newest records; "?" shows that neither names a pin yet.
        const int first = h.e.objectCount() - 1, second = h.e.objectCount();
        ASSERT_EQ(TerminalPinText(h.record(first)), "?");
        // Selects the terminal under (x,y), queues the answers for the terminal dialog (keeping
        // the pin number it first showed in shown), and only then presses the right button, since
        // the dialog opens from within that press.
        const auto terminalInfo = [&](int x, int y, std::string typed, int type, std::string* shown) {
            h.command(kCmdEditSelect);
            h.click(x, y);
            ASSERT_EQ(g_editState.selectionCount, 1);
            host.answerDialog([=](plat::Dialog& d) {
                *shown = d.GetDlgItemText(kIdcTerminalPinNumber);
                d.TypeDlgItemText(kIdcTerminalPinNumber, typed);
                d.TypeDlgItemText(kIdcTerminalLabel, "EN");
                d.ChooseDlgItem(kIdcTerminalPinType, type);
                return d.PressButton(plat::kIdOk);
            });
            h.mouse(plat::kWmRButtonDown, x, y, plat::kMkRButton);
        };
        std::string shown;
        terminalInfo(-300, 0, "2", 1, &shown);
        EXPECT_EQ(shown, "?");
        EXPECT_EQ(TerminalPinText(h.record(first)), "2");
        EXPECT_EQ(TerminalLabel(h.record(first)), "EN");
        // Index 1 in the pin list is pin "2"; its terminal[1] now holds the first terminal's
        // record number.
        const EditorPin& two = h.e.pins().pins()[1];
        EXPECT_EQ(two.number, "2");
        EXPECT_EQ(two.terminal[1], first);
        EXPECT_EQ(two.type, 1) << "the type is the pin's, shared with symbol 1";

        // Cleared so the message list below holds only what these two attempts show.
        host.clearEvents();
        terminalInfo(300, 50, "7", 0, &shown);
        // Pin 7 is not among symbol 1's pins, so it is refused with an error.
        EXPECT_EQ(host.messageBoxes(), std::vector<std::string>{"Error: pin 7 is not drawn in Symbol 1"});
        // Pin 2 already belongs to the first terminal: a warning, and the second terminal keeps
        // "?".
        terminalInfo(300, 50, "2", 0, &shown);
        EXPECT_EQ(host.messageBoxes().back(), "Warning: this pin is already defined");
        EXPECT_EQ(TerminalPinText(h.record(second)), "?");

        // The first terminal moves on to pin 1: pin 2 is free for the second.
        terminalInfo(-300, 0, "1", 1, &shown);
        // The dialog showed the terminal's current pin before it was changed to 1.
        EXPECT_EQ(shown, "2");
        terminalInfo(300, 50, "2", 1, &shown);
        EXPECT_EQ(h.e.pins().pins()[0].terminal[1], first);
        EXPECT_EQ(h.e.pins().pins()[1].terminal[1], second);
        // Typing "?" unlinks the terminal, and pin 2's entry drops to 0.
        terminalInfo(300, 50, "?", 1, &shown);
        EXPECT_EQ(h.e.pins().pins()[1].terminal[1], 0);
        EXPECT_EQ(TerminalPinText(h.record(second)), "?");
        EXPECT_EQ(h.pinNumbers(), (std::vector<std::string>{"1", "2"})) << "symbol 2 adds no pins";
        h.e.SetModified(false);
        h.command(kCmdEditorClose);
    });
}

// A style dialog that sets the defaults opens at the last click in the drawing area (Edit
// Setup 50 pixels right of it); one that edits the one selected object does not.
TEST_F(PartEditorMouse, StyleDialogsOpenAtTheLastClick)
{
    // Restored after the editor closes so that nothing these dialogs touch carries over into later
    // tests.
    const SchematicSettings saved = g_settings;
    runEditor([&](EditorHand& h) {
        // Returns the corner of the next dialog, which is cancelled at once, or (-1,-1) if none
        // opened.
        const auto openedAt = [&](std::function<void()> open) {
            std::optional<plat::Point> at;
            host.answerDialog([&](plat::Dialog& d) {
                at = EditorHand::corner(d);
                return d.PressButton(plat::kIdCancel);
            });
            open();
            return at.value_or(plat::Point{-1, -1});
        };
        h.command(kCmdEditSelect);
        h.click(-300, -300);
        // The click's place in screen pixels, which the default dialogs must open at.
        const plat::Point click = h.onScreen(-300, -300);
        // The first 'R' picks the rectangle tool; pressing it again while it is picked opens the
        // rectangle's style dialog.
        h.key('R');
        EXPECT_EQ(openedAt([&] { h.key('R'); }), click);
        h.key('L');
        EXPECT_EQ(openedAt([&] { h.command(kCmdToolLine); }), click) << "the toolbar button too";

        h.command(kCmdEditSelect);
        // A new click moves the spot where later dialogs open.
        h.click(-700, -600);
        const plat::Point later = h.onScreen(-700, -600);
        // F9 opens Edit Setup 50 pixels right of the last click, at the same height.
        EXPECT_EQ(openedAt([&] { h.key(plat::kVkF9); }), (plat::Point{later.x + 50, later.y}));

        // One object selected: its dialog opens where the desktop puts it.
        h.key('E');
        // 'E' and a drag draw a shape from (-800,-400) to (-600,-200); the click at (-800,-300)
        // lands on its left edge.
        h.drag(-800, -400, -600, -200);
        h.command(kCmdEditSelect);
        h.click(-800, -300);
        ASSERT_EQ(g_editState.selectionCount, 1);
        const plat::Point edited = openedAt([&] { h.mouse(plat::kWmRButtonDown, -800, -300, plat::kMkRButton); });
        EXPECT_TRUE(host.shown("dialog 140"));
        // Only checks that the dialog did not open at the click.
        EXPECT_NE(edited, h.onScreen(-800, -300));
        h.e.SetModified(false);
        h.command(kCmdEditorClose);
    });
    // Puts back the settings saved before the editor ran.
    g_settings = saved;
}

}  // namespace
}  // namespace schemora_test
