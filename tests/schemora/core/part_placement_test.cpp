// Placing parts from the starter library with the chooser, wiring them, automatic junction dots,
// rubber-band moves and the example drawing made by hand.
#include "starter_parts_fixture.h"

#include "platform/app/dialog.h"
#include "platform/app/keys.h"
#include "platform/app/win_app.h"
#include "platform/app/win_constants.h"
#include "platform/system/files.h"
#include "resources/schemora/edit_ids.h"
#include "schemora/core/app_state.h"
#include "schemora/core/edit_state.h"
#include "schemora/core/mouse_edit.h"
#include "schemora/core/settings.h"
#include "schemora/core/undo_ring.h"
#include "resources/schemora/schemora_ids.h"

#include <filesystem>

namespace schemora_test {
namespace {

using namespace scm;
namespace fs = std::filesystem;

// Every test is skipped when the starter DEVICE library has not been built. Automatic junction
// dots are on for every test.
class PartPlacement : public StarterPartsView {
protected:
    void SetUp() override
    {
        if (!startWithStarterLibraries({"DEVICE"}))
            GTEST_SKIP() << "the starter library has not been built (program folder LIB)";
        g_settings.AutoDots = 1;
    }

    // F5, then the chooser: the library and the part chosen as a person would.
    void choosePart(const char* library, const char* part)
    {
        // The chooser's answer is queued before F5 opens it. F5 must leave the part tool current.
        answerPartChooser(library, part);
        ASSERT_TRUE(key(plat::kVkF5));
        ASSERT_EQ(g_editState.CurrentTool, kToolPart);
    }
    void place(int x, int y) { click(x, y); }
    int countOf(int type) const
    {
        int n = 0;
        for (int i = 1; i <= count(); ++i)
            n += object(i).type() == type;
        return n;
    }
    // Returns the index of the first part whose text starts with letter and whose reference number
    // (w[6]) equals number. Returns 0, never a valid index, when there is none.
    int findPart(char letter, int number) const
    {
        for (int i = 1; i <= count(); ++i)
            if (object(i).isPart() && object(i).text && object(i).text[0] == letter && object(i).w[6] == number)
                return i;
        return 0;
    }
    std::string netlistOf(const std::string& name)
    {
        // The drawing is saved under name and given that path, so the netlist is written beside it
        // with a ".net" extension. The netlist dialog is answered OK and the following message box
        // No.
        const std::string path = folder.file(name);
        EXPECT_TRUE(doc()->OnSaveDocument(path));
        doc()->SetPathName(path, false);
        host.answerDialog([](plat::Dialog& d) { return d.PressButton(plat::kIdOk); });
        host.answerMessageBox(plat::kIdNo);
        EXPECT_TRUE(command(kCmdNetlist));
        return readText(fs::path(path).replace_extension(".net"));
    }
};

TEST_F(PartPlacement, F5ChoosesAPartThatFollowsTheCursorAndIsPlacedWithAClick)
{
    choosePart("DEVICE", "R");
    // A part being carried follows the mouse and is placed where the button is released, at (-400,
    // -200), not where it was pressed. The text is the designator letter, a colon, then library
    // and part.
    press(-600, -300);
    move(-500, -300, plat::kMkLButton);
    release(-400, -200);
    ASSERT_EQ(count(), 1);
    const DrawObject& r = object(1);
    EXPECT_TRUE(r.isPart());
    EXPECT_EQ(r.x(), -400);
    EXPECT_EQ(r.y(), -200);
    EXPECT_STREQ(r.text, "R:DEVICE\\R");
    EXPECT_EQ(r.w[6], 1) << "automatic references";
    EXPECT_EQ(UndoDepth(), 1);

    place(0, 0);
    ASSERT_EQ(count(), 2);
    // The second placement gets the next reference number and a text pointer of its own, not one
    // shared with the first.
    EXPECT_NE(object(2).text, object(1).text) << "each placement owns its text";
    EXPECT_EQ(object(2).w[6], 2);
    EXPECT_EQ(g_editState.CurrentTool, kToolPart) << "the tool stays for the next part";
}

// Step replay lights a part whose designator is "LED": the starter LED must place as one,
// numbered in the counter it shares with the L parts.
TEST_F(PartPlacement, TheStarterLedPlacesAsAnLedDevice)
{
    // The designator is "LED", not "L". Two placements number 1 and 2.
    choosePart("DEVICE", "LED");
    place(0, 0);
    place(400, 0);
    ASSERT_EQ(count(), 2);
    EXPECT_STREQ(object(1).text, "LED:DEVICE\\LED");
    EXPECT_EQ(object(1).w[6], 1);
    EXPECT_EQ(object(2).w[6], 2);
}

TEST_F(PartPlacement, CancellingTheChooserLeavesNoTool)
{
    // Cancel in the chooser must leave no tool current, so a click adds nothing.
    host.answerDialog([](plat::Dialog& d) { return d.PressButton(plat::kIdCancel); });
    ASSERT_TRUE(command(kCmdToolPart));
    EXPECT_EQ(g_editState.CurrentTool, 0);
    click(0, 0);
    EXPECT_EQ(count(), 0);
}

TEST_F(PartPlacement, JunctionDotsComeAndGoWithTheWires)
{
    // (0, 0) lies inside the first wire, so the stem makes a T and gets a dot. Ctrl+Z undoes the
    // stem, and its dot goes with it.
    wire(-500, 0, 500, 0);
    wire(0, 0, 0, 400);
    EXPECT_EQ(countOf(kObjDot), 1) << "a T gets a dot";
    EXPECT_EQ(countOf(kObjLine), 2);
    key('Z', true);
    EXPECT_EQ(countOf(kObjDot), 0) << "undoing the stem takes the dot away";
    wire(500, 0, 500, 400);
    EXPECT_EQ(countOf(kObjDot), 0) << "an L gets none";
    // (500, 0) is already the corner of an L. A third wire end there makes a dot.
    wire(500, 0, 900, 0);
    EXPECT_EQ(countOf(kObjDot), 1) << "three wire ends meeting";
}

TEST_F(PartPlacement, UndoOfAnOlderPlacementKeepsTheDotsOfOtherWires)
{
    wire(-500, 0, 500, 0);
    wire(0, 0, 0, 400);
    ASSERT_EQ(countOf(kObjDot), 1);
    // The rectangle comes after the wires. Undoing it recomputes the dots and must keep the T's
    // dot.
    command(kCmdToolRectangle);
    drag(1000, 1000, 1200, 1100);
    key('Z', true);
    EXPECT_EQ(countOf(kObjRectangle), 0);
    EXPECT_EQ(countOf(kObjDot), 1) << "the dot of the T is recomputed";
}

TEST_F(PartPlacement, EscapeRecomputesTheDotsAndAltCTogglesAutomaticDots)
{
    wire(-500, 0, 500, 0);
    wire(0, 0, 0, 400);
    // Setting w[4] of a dot to 0 makes countOf stop counting it as a dot. Esc must rebuild it.
    for (int i = 1; i <= count(); ++i)
        if (object(i).type() == kObjDot)
            object(i).w[4] = 0;
    ASSERT_EQ(countOf(kObjDot), 0);
    EXPECT_TRUE(key(plat::kVkEscape));
    EXPECT_EQ(countOf(kObjDot), 1);

    host.answerMessageBox(plat::kIdNo);
    // Holding Alt through noteKeyDown makes the WM_SYSKEYDOWN for 'C' arrive as Alt+C, which
    // translate offers to the accelerators. Turning automatic dots off first warns; No keeps them
    // on. After Yes, the command switches them off and a second command switches them back on,
    // each reporting in pane 0.
    plat::noteKeyDown(plat::kVkMenu);
    const bool done = translate({plat::kWmSysKeyDown, 'C', 1, view()});
    plat::noteKeyUp(plat::kVkMenu);
    EXPECT_TRUE(done);
    EXPECT_EQ(g_settings.AutoDots, 1) << "No keeps automatic dots";
    EXPECT_EQ(host.messageBoxes().back().substr(0, 38), "You are disabling automatic dot mode. ");
    host.answerMessageBox(plat::kIdYes);
    EXPECT_TRUE(command(kCmdAutoDots));
    EXPECT_EQ(g_settings.AutoDots, 0);
    EXPECT_EQ(pane(0), "Cleared automatic dot mode");
    EXPECT_TRUE(command(kCmdAutoDots));
    EXPECT_EQ(g_settings.AutoDots, 1);
    EXPECT_EQ(pane(0), "Set automatic dot mode");
}

TEST_F(PartPlacement, RubberModeDragsTheWiresOnThePinsAndUndoesInOneStep)
{
    choosePart("DEVICE", "R");
    place(-600, -300);
    ASSERT_EQ(count(), 1);
    // The wire ends on the resistor's left pin end at (-700, -300), 100 left of the part's origin.
    // After F6 turns rubber-banding on, dragging the part 200 down carries that wire end to (-700,
    // -100) while the far end stays. One Ctrl+Z restores both part and wire.
    wire(-1100, -300, -700, -300);   // onto the left pin end
    const int w = count();
    ASSERT_EQ(object(w).type(), kObjLine);
    EXPECT_TRUE(key(plat::kVkF6));
    EXPECT_EQ(pane(0), "Rubberbanding ON");
    key(plat::kVkF9);
    click(-600, -300);
    ASSERT_EQ(g_editState.selectionCount, 1);
    ASSERT_TRUE(g_selection.partPicked);
    drag(-600, -300, -600, -100);
    EXPECT_EQ(object(1).y(), -100);
    EXPECT_EQ(object(w).w[2], -700);
    EXPECT_EQ(object(w).w[3], -100) << "the wire end followed the pin";
    EXPECT_EQ(object(w).y(), -300) << "its other end stayed";
    key('Z', true);
    EXPECT_EQ(object(1).y(), -300);
    EXPECT_EQ(object(w).w[3], -300) << "one undo puts part and wire back";
}

TEST_F(PartPlacement, RotatingAPickedPartInRubberModeTakesTheWireEndAlong)
{
    choosePart("DEVICE", "R");
    place(-600, -300);
    wire(-1100, -300, -700, -300);
    const int w = count();
    key(plat::kVkF6);
    key(plat::kVkF9);
    click(-600, -300);
    ASSERT_TRUE(g_selection.partPicked);
    // 'x' rotates the picked part to 900 in the low 12 bits of w[7]. The attached wire end moves
    // with the pin, to x = -600. Ctrl+Z restores the rotation and the wire end together.
    EXPECT_TRUE(character('x'));
    EXPECT_EQ(object(1).w[7] & 0xFFF, 900);
    EXPECT_EQ(object(w).w[2], -600);
    EXPECT_NE(object(w).w[3], -300) << "the end moved with the pin";
    key('Z', true);
    EXPECT_EQ(object(1).w[7] & 0xFFF, 0);
    EXPECT_EQ(object(w).w[2], -700);
    EXPECT_EQ(object(w).w[3], -300);
}

TEST_F(PartPlacement, DraggingThePartsLabelHandleMovesTheLabel)
{
    choosePart("DEVICE", "R");
    place(-600, -300);
    key(plat::kVkF9);
    click(-600, -300);
    ASSERT_EQ(g_editState.selectionCount, 1);
    ASSERT_EQ(g_selection.handleCount, 1) << "the label handle";
    // The only handle of a picked part is its label's. Dragging it up 100 lowers w[3] by 100, and
    // neither w[2] nor the part's position changes.
    const plat::Point label = g_selection.handles[0];
    const int w2 = object(1).w[2], w3 = object(1).w[3];
    move(label.x, label.y);
    ASSERT_TRUE(g_mouseEdit.overHandle);
    drag(label.x, label.y, label.x, label.y - 100);
    EXPECT_EQ(object(1).w[2], w2);
    EXPECT_EQ(object(1).w[3], w3 - 100);
    EXPECT_EQ(object(1).x(), -600) << "the part stays";
}

TEST_F(PartPlacement, PinSnapPullsTheWireToThePinEnd)
{
    choosePart("DEVICE", "R");
    place(-600, -300);
    g_settings.pinsnap = 1;
    // With the fine grid, pressing at (-690, -290) lands 10 units from the pin end. Pin snap
    // starts the wire exactly on the pin end at (-700, -300).
    command(700 + 0);   // fine grid: 5 units
    command(kCmdToolLine);
    press(-690, -290);
    move(-900, -300, plat::kMkLButton);
    release(-1000, -300);
    const DrawObject& wire = object(count());
    ASSERT_EQ(wire.type(), kObjLine);
    EXPECT_EQ(wire.x(), -700);
    EXPECT_EQ(wire.y(), -300);
}

TEST_F(PartPlacement, PinSnapAlsoPullsAReshapedWireEndToThePinEnd)
{
    choosePart("DEVICE", "R");
    place(-600, -300);
    command(700 + 0);   // fine grid: 5 units
    // Each pass draws a new wire and drags its right end to (-690, -290). With pin snap on, the
    // end lands on the pin at (-700, -300); with it off, it stays where it was dropped. Esc
    // between passes ends the selection.
    for (const int snap : {1, 0}) {
        SCOPED_TRACE(snap);
        g_settings.pinsnap = snap;
        wire(-1100, -100, -800, -100);
        const int w = count();
        key(plat::kVkF9);
        click(-950, -100);
        ASSERT_EQ(g_editState.selectionCount, 1);
        move(-800, -100);
        ASSERT_TRUE(g_mouseEdit.overHandle);
        drag(-800, -100, -690, -290);
        const DrawObject& o = object(w);
        EXPECT_EQ(o.w[2], snap ? -700 : -690);
        EXPECT_EQ(o.w[3], snap ? -300 : -290);
        EXPECT_EQ(o.x(), -1100) << "the other end stays";
        key(plat::kVkEscape);
    }
}

TEST_F(PartPlacement, TheExampleDrawingMadeByHandNetlistsLikeTheShippedOne)
{
    const fs::path example = builtProgramFolder() / "examples" / "rc_filter.pic";
    if (!fs::exists(example))
        GTEST_SKIP() << "the example drawing has not been built";
    choosePart("DEVICE", "R");
    // The resistor goes at (-600, -300) and the capacitor at (0, -100), rotated by 900. The wires
    // join them into a filter, and three shrinking bars under (0, 400) form a ground drawn by
    // hand.
    place(-600, -300);
    choosePart("DEVICE", "C");
    place(0, -100);
    key(plat::kVkF9);
    click(0, -100);
    ASSERT_EQ(g_editState.selectionCount, 1);
    character('x');
    ASSERT_EQ(object(2).w[7], 900);
    wire(-1100, -300, -700, -300);
    wire(-500, -300, 300, -300);
    wire(0, -300, 0, -200);
    wire(0, 0, 0, 400);
    wire(-100, 400, 100, 400);
    wire(-60, 430, 60, 430);
    wire(-20, 460, 20, 460);
    // The T of the signal wire, and the T where the capacitor's wire meets the ground bar.
    EXPECT_EQ(countOf(kObjDot), 2);
    // The net names are typed texts; text entry is not part of this test.
    DrawingDocData& data = doc()->data();
    for (auto [x, y, text] : {std::tuple{-1200, -360, "IN"}, std::tuple{320, -360, "OUT"}}) {
        data.objects[++data.objectCount] = MakeDrawObject(ObjectWords(kObjText, x, y, (8 << 8) | 1), text);
    }
    // Objects written straight into the document data are read into the view by
    // LoadCurrentDocument before the netlist is made.
    view()->LoadCurrentDocument();
    const std::string byHand = netlistOf("by_hand.pic");
    ASSERT_FALSE(byHand.empty());

    // The copy opens as a second document and becomes the one the netlist command works on. Both
    // netlists join the same pins; only the net names differ: named texts in the shipped drawing,
    // def0 to def2 in the one by hand.
    fs::copy_file(example, folder.path() / "shipped.pic");
    auto* shipped = harness->app().OpenDocumentFile(folder.file("shipped.pic"));
    ASSERT_NE(shipped, nullptr);
    harness->idle();
    host.answerDialog([](plat::Dialog& d) { return d.PressButton(plat::kIdOk); });
    host.answerMessageBox(plat::kIdNo);
    EXPECT_TRUE(command(kCmdNetlist));
    // The header names the drawing and the time of the run; the nets follow it. The shipped
    // drawing names its nets with texts on the wires; the one by hand joins the same pins.
    EXPECT_EQ(withoutHeader(readText(folder.path() / "shipped.net")),
              "Number of signals found=3\nIN----r1-1\nOUT----r1-2,c1-1\nGND----c1-2\n");
    EXPECT_EQ(withoutHeader(byHand), "Number of signals found=3\ndef0----r1-1\ndef1----r1-2,c1-1\ndef2----c1-2\n");
}

// A net name typed on the wire from a resistor to a ground symbol: the wire is still tied to
// ground, so the resistor's pin lies in the ground net with the other grounded pin, one net.
TEST_F(PartPlacement, ANameOnAWireToAGroundSymbolKeepsTheNetGrounded)
{
    // Two resistors and two ground symbols; the wires join both resistors' pin 1 to ground and
    // both pin 2 to each other. Without a text, both pin-1 ends share a net.
    choosePart("DEVICE", "R");
    place(0, 0);
    place(0, 400);
    choosePart("DEVICE", "GND");
    place(-400, 0);
    place(-400, 400);
    key(plat::kVkEscape);
    wire(-100, 0, -250, 0);
    wire(-250, 0, -400, 0);
    wire(-100, 400, -400, 400);
    wire(100, 0, 300, 0);
    wire(300, 0, 300, 400);
    wire(300, 400, 100, 400);
    const std::string plain = withoutHeader(netlistOf("plain.pic"));
    EXPECT_NE(plain.find("----r1-1,r2-1\n"), std::string::npos) << plain;
    DrawingDocData& data = doc()->data();
    // "X" at (-150, 0) lies on the wire from r1 to the ground symbol. The netlist must stay
    // exactly the same.
    data.objects[++data.objectCount] = MakeDrawObject(ObjectWords(kObjText, -150, 0, (8 << 8) | 1), "X");
    view()->LoadCurrentDocument();
    const std::string named = withoutHeader(netlistOf("named.pic"));
    EXPECT_EQ(named, plain) << "the ground symbol names the net the text lies on";
}

// The example's two wires meeting on the ground symbol's pin keep their dot when it is
// loaded, redrawn and saved, and the netlist stays as it was.
TEST_F(PartPlacement, TheGroundPinOfTheExampleKeepsItsDot)
{
    const fs::path example = builtProgramFolder() / "examples" / "rc_filter.pic";
    if (!fs::exists(example))
        GTEST_SKIP() << "the example drawing has not been built";
    const auto dotAt = [this](int x, int y) {
        for (int i = 1; i <= count(); ++i)
            if (object(i).type() == kObjDot && object(i).x() == x && object(i).y() == y)
                return true;
        return false;
    };
    // The dot at (0, 400) must be present after opening, after Esc redraws, and after saving,
    // closing and reopening. Deleting ground.net first makes sure the second netlist compared is
    // newly written.
    fs::copy_file(example, folder.path() / "ground.pic");
    ASSERT_NE(harness->app().OpenDocumentFile(folder.file("ground.pic")), nullptr);
    harness->idle();
    EXPECT_TRUE(dotAt(0, 400));
    const int dots = countOf(kObjDot);
    host.answerDialog([](plat::Dialog& d) { return d.PressButton(plat::kIdOk); });
    host.answerMessageBox(plat::kIdNo);
    ASSERT_TRUE(command(kCmdNetlist));
    const std::string before = withoutHeader(readText(folder.path() / "ground.net"));
    ASSERT_FALSE(before.empty());

    ASSERT_TRUE(key(plat::kVkEscape));
    EXPECT_TRUE(dotAt(0, 400)) << "Esc redraws and recomputes the dots";
    EXPECT_EQ(countOf(kObjDot), dots);
    ASSERT_TRUE(command(plat::kIdFileSave));
    ASSERT_TRUE(harness->command(plat::kIdFileClose));
    ASSERT_NE(harness->app().OpenDocumentFile(folder.file("ground.pic")), nullptr);
    harness->idle();
    EXPECT_TRUE(dotAt(0, 400));
    fs::remove(folder.path() / "ground.net");
    host.answerDialog([](plat::Dialog& d) { return d.PressButton(plat::kIdOk); });
    host.answerMessageBox(plat::kIdNo);
    ASSERT_TRUE(command(kCmdNetlist));
    EXPECT_EQ(withoutHeader(readText(folder.path() / "ground.net")), before);
}

// A drawing whose dots were never computed gets them when it is loaded, before any edit.
TEST_F(PartPlacement, LoadingADrawingComputesItsDots)
{
    // Two lines form a T at (200, 0), and the saved file holds no dot. Reopening must compute the
    // one dot without marking the document modified.
    doc()->data().objects[1] = MakeDrawObject(ObjectWords(kObjLine, 0, 0, 400, 0), nullptr);
    doc()->data().objects[2] = MakeDrawObject(ObjectWords(kObjLine, 200, -200, 200, 0), nullptr);
    doc()->data().objectCount = 2;
    view()->LoadCurrentDocument();
    const std::string path = folder.file("tee.pic");
    ASSERT_TRUE(doc()->OnSaveDocument(path));
    ASSERT_NE(harness->app().OpenDocumentFile(path), nullptr);
    harness->idle();
    ASSERT_EQ(countOf(kObjDot), 1);
    EXPECT_FALSE(doc()->IsModified());
}

}  // namespace
}  // namespace schemora_test
