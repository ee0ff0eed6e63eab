// Check Schematic on drawings of starter parts: every wire drawn onto a pin's connection end
// stays there whatever the part's orientation, and the message boxes say what the report says.
#include "schemora/core/starter_parts_fixture.h"

#include "platform/app/dialog.h"
#include "platform/app/keys.h"
#include "resources/schemora/advanced_edit_ids.h"
#include "resources/schemora/edit_ids.h"
#include "resources/schemora/part_dialog_ids.h"
#include "platform/app/win_constants.h"
#include "schemora/core/app_state.h"
#include "schemora/core/edit_state.h"
#include "schemora/core/object_append.h"
#include "schemora/core/part_library.h"
#include "schemora/core/part_library_form.h"
#include "schemora/workspace/part_symbol_generator.h"
#include "wizard_test_support.h"
#include "schemora/core/design_check.h"
#include "schemora/core/part_pins.h"
#include "schemora/core/settings.h"
#include "schemora/core/sheet_mapping.h"

#include <algorithm>
#include <array>
#include <filesystem>

namespace schemora_test {
namespace {

using namespace scm;
namespace fs = std::filesystem;

class CheckWires : public StarterPartsView {
protected:
    void SetUp() override
    {
        if (!startWithStarterLibraries({"DEVICE"}))
            GTEST_SKIP() << "the starter library has not been built (program folder LIB)";
        g_checkOptions = DesignCheckOptions{};
        g_settings.AutoDots = 1;
    }
    void TearDown() override
    {
        g_checkOptions = DesignCheckOptions{};
        StarterPartsView::TearDown();
    }

    int placePart(const char* name, int x, int y)
    {
        answerPartChooser("DEVICE", name);
        EXPECT_TRUE(key(plat::kVkF5));
        click(x, y);
        EXPECT_TRUE(key(plat::kVkEscape));
        for (int i = count(); i >= 1; --i)
            if (object(i).isPart())
                return i;
        return 0;
    }
    // The wire from (x1, y1) to (x2, y2), drawn with the line tool; its index.
    int drawWire(int x1, int y1, int x2, int y2)
    {
        wire(x1, y1, x2, y2);
        for (int i = count(); i >= 1; --i)
            if (object(i).type() == kObjLine && object(i).x() == x1 && object(i).y() == y1 && object(i).w[2] == x2 &&
                object(i).w[3] == y2)
                return i;
        ADD_FAILURE() << "no wire drawn";
        return 0;
    }

    // Check Schematic with every box answered OK; the texts of the boxes shown.
    // A resistor and a wire whose end stops ten units inside its first pin, towards the body,
    // drawn on the finest grid: pin gets that pin, wire the wire's slot.
    void wireShortOfAResistorPin(PinLead& pin, int& wire)
    {
        const int part = placePart("R", 0, 0);
        const std::vector<PinLead> pins = PartPinLeads(object(part));
        ASSERT_EQ(pins.size(), 2u);
        ASSERT_TRUE(command(kFirstGridCommand));
        pin = pins[0];
        const int sx = pin.x1 + (pin.x2 > pin.x1 ? 10 : pin.x2 < pin.x1 ? -10 : 0);
        const int sy = pin.y1 + (pin.y2 > pin.y1 ? 10 : pin.y2 < pin.y1 ? -10 : 0);
        wire = drawWire(sx - (pin.x2 - pin.x1) * 3, sy - (pin.y2 - pin.y1) * 3, sx, sy);
    }
    std::vector<std::string> runCheck(bool save)
    {
        host.clearEvents();
        for (int i = 0; i < 8; ++i)
            host.answerMessageBox(plat::kIdNo);
        host.answerDialog([save](plat::Dialog& d) {
            d.CheckDlgButton(kIdcCheckSaveResults, save ? 1 : 0);
            return d.PressButton(plat::kIdOk);
        });
        EXPECT_TRUE(command(kCmdCheckSchematic));
        return host.messageBoxes();
    }
};

TEST_F(CheckWires, WireEndsOnPinsStayOnThemInEveryOrientation)
{
    const std::array<const char*, 4> parts = {"LED", "R", "D", "C"};
    const std::array<int, 4> angles = {0, 900, 1800, 2700};
    struct End {
        int wire, x, y;
    };
    std::vector<End> ends;
    int x = -2000;
    for (const char* name : parts) {
        for (const int angle : angles) {
            for (const bool mirror : {false, true}) {
                const int part = placePart(name, x, 0);
                ASSERT_GT(part, 0);
                object(part).w[7] = angle | (mirror ? 0x1000 : 0);
                view()->LoadCurrentDocument();
                for (const PinLead& pin : PartPinLeads(object(part))) {
                    // Outwards from the body along the pin.
                    const int dx = pin.x1 - pin.x2, dy = pin.y1 - pin.y2;
                    const int ox = dx == 0 ? 0 : (dx > 0 ? 150 : -150), oy = dy == 0 ? 0 : (dy > 0 ? 150 : -150);
                    ends.push_back({drawWire(pin.x1, pin.y1, pin.x1 + ox, pin.y1 + oy), pin.x1, pin.y1});
                }
                x += 700;   // the wires of neighbours do not meet
            }
        }
    }
    ASSERT_FALSE(ends.empty());
    const std::vector<std::string> boxes = runCheck(false);
    for (const std::string& box : boxes)
        EXPECT_EQ(box.find("overlapped"), std::string::npos) << box;
    for (const End& e : ends) {
        SCOPED_TRACE("wire " + std::to_string(e.wire));
        ASSERT_EQ(object(e.wire).type(), kObjLine);
        EXPECT_EQ(object(e.wire).x(), e.x);
        EXPECT_EQ(object(e.wire).y(), e.y);
    }
}

TEST_F(CheckWires, AWireEndShortOfAPinIsMovedOntoItsConnectionEnd)
{
    PinLead pin;
    int w = 0;
    ASSERT_NO_FATAL_FAILURE(wireShortOfAResistorPin(pin, w));
    const std::vector<std::string> boxes = runCheck(false);
    EXPECT_EQ(object(w).w[2], pin.x1);
    EXPECT_EQ(object(w).w[3], pin.y1);
    EXPECT_NE(std::find(boxes.begin(), boxes.end(), "Fixed/removed 1 overlapped line(s)"), boxes.end());
}

TEST_F(CheckWires, TheReportSaysWhatTheBoxesSay)
{
    PinLead pin;
    int w = 0;
    ASSERT_NO_FATAL_FAILURE(wireShortOfAResistorPin(pin, w));
    const std::string path = folder.file("wired.pic");
    ASSERT_TRUE(doc()->OnSaveDocument(path));
    doc()->SetPathName(path, false);
    const std::vector<std::string> boxes = runCheck(true);
    const std::string report = readText(DesignCheckReportPath(*doc()));
    // Every result that a box shows is in the report as well.
    for (const std::string& box : boxes) {
        if (box == "View design check report?")
            continue;
        EXPECT_NE(report.find(box), std::string::npos) << box << "\nnot in\n" << report;
    }
}

}  // namespace
}  // namespace schemora_test

namespace schemora_test {
namespace {

// The label a check result names a part by: its prefix and its reference number.
std::string labelOf(const DrawObject& part)
{
    const std::string text = part.text ? part.text : "";
    return text.substr(0, text.find(':')) + std::to_string(part.w[6]);
}

// A resistor's first pin and an op-amp's + input left open, everything else wired: both are
// reported; a text on a pin marks it as left open on purpose; wired, the drawing is clean.
TEST_F(CheckWires, EveryOpenPinIsReportedUnlessATextMarksIt)
{
    const int r = placePart("R", 0, 0);          // pins at (-100, 0) and (100, 0)
    const int u = placePart("OPAMP", 600, 0);    // - (500, -50), + (500, 50), out (750, 0)
    ASSERT_GT(r, 0);
    ASSERT_GT(u, 0);
    drawWire(100, 0, 300, 0);
    drawWire(300, 0, 300, -50);
    drawWire(300, -50, 500, -50);
    drawWire(750, 0, 900, 0);
    typeText(850, 0, "OUT");
    std::vector<std::string> boxes = runCheck(false);
    EXPECT_EQ(boxes, (std::vector<std::string>{"No connection on terminal " + labelOf(object(r)) + "-1",
                                               "No connection on terminal " + labelOf(object(u)) + "-3",
                                               "Found 2 unconnected terminals"}));

    // A wire that stops 30 units short of the resistor's pin does not reach it.
    ASSERT_TRUE(command(kFirstGridCommand));
    drawWire(-300, 0, -130, 0);
    typeText(500, 50, "NC");
    boxes = runCheck(false);
    EXPECT_EQ(boxes, (std::vector<std::string>{"No connection on terminal " + labelOf(object(r)) + "-1",
                                               "Found 1 unconnected terminals"}));

    drawWire(-130, 0, -100, 0);
    EXPECT_EQ(runCheck(false), std::vector<std::string>{"NO errors"});
}

// A part given its own package in Edit Part (Surface, User, Browse) is checked against that
// package, not the symbol's, which has no surface-mount one.
TEST_F(CheckWires, APartsOwnPackageIsTheOneChecked)
{
    if (!useStarterPackages())
        GTEST_SKIP() << "the starter packages have not been built (program folder PACKAGES)";
    const int r = placePart("R", 0, 0);
    drawWire(-300, 0, -100, 0);
    drawWire(100, 0, 300, 0);
    ASSERT_TRUE(key(plat::kVkF9));
    const auto editPart = [&](bool user) {
        host.answerDialog([&](plat::Dialog& d) {
            d.PressButton(kIdcPartSurface);
            if (user) {
                d.PressButton(kIdcPartUserPackage);
                host.answerDialog([](plat::Dialog& p) {
                    p.ChooseDlgItem(kIdcPickerList, p.GetDlgItem(kIdcPickerList)->FindStringExact(-1, "0805"));
                    return p.PressButton(plat::kIdOk);
                });
                d.PressButton(kIdcPartBrowse);
            }
            return d.PressButton(plat::kIdOk);
        });
        click(0, 0);
        view()->SendMessage(plat::kWmRButtonDown, plat::kMkRButton, plat::makePointParam(pixelOf(0, 0)));
    };
    editPart(false);
    EXPECT_EQ(runCheck(false), (std::vector<std::string>{"Error: part " + labelOf(object(r)) +
                                                         " does not have an assigned surface mount package"}));
    editPart(true);
    EXPECT_NE(std::string(object(r).text).find("!STANDARD\\0805"), std::string::npos) << object(r).text;
    EXPECT_EQ(runCheck(false), std::vector<std::string>{"NO errors"});
}

}  // namespace
}  // namespace schemora_test

namespace schemora_test {
namespace {

// A part the wizard made draws its right, top and bottom pins from the body outwards. Wires
// drawn onto those pins' outer ends stay there and count as connected.
TEST_F(CheckWires, WireEndsStayOnTheOuterEndsOfAWizardPartsPins)
{
    const CurrentDrawing drawing = g_current;
    {
        wizard_test::EditorStore editor;
        GeneratedFields fields;
        SymbolTarget target{editor.pins, {}};
        const PartWizardAnswers answers =
            wizard_test::blockOf({wizard_test::pin("1", "A", kPinInput, kSideLeft), wizard_test::pin("2", "Y", kPinOutput, kSideRight),
                                  wizard_test::pin("3", "T", kPinInput, kSideTop), wizard_test::pin("4", "B", kPinInput, kSideBottom)});
        ASSERT_EQ(GenerateSymbol(answers, target, fields), 1);
        PartAttributeFields attributes;
        attributes.reference = fields.designator;
        attributes.package = fields.package;
        host.answerMessageBox(plat::kIdYes);   // "Start new library: MINE?"
        ASSERT_EQ(NewPartLibrary("MINE"), 1);
        ASSERT_EQ(SaveEditorPartToLibrary(std::span<const DrawObject>(&editor.at(1), static_cast<size_t>(g_current.count)),
                                          attributes, "MINE", "BLOCK"),
                  1);
    }
    g_current = drawing;
    view()->LoadCurrentDocument();
    ASSERT_EQ(LoadLibraryPart("MINE", "BLOCK"), 1);
    const int index = AppendObjects(1);
    ASSERT_GT(index, 0);
    object(index) = MakeDrawObject(ObjectWords(kObjPart + g_partSymbols.current, 0, 0), "U:MINE\\BLOCK");
    object(index).w[6] = 1;
    SetPartLabelAnchor(object(index));

    const std::vector<PinLead> pins = PartPinLeads(object(index));
    ASSERT_EQ(pins.size(), 4u);
    // The body lies between the pins: its middle is the mean of their ends.
    int mx = 0, my = 0;
    for (const PinLead& p : pins) {
        mx += p.x1 + p.x2;
        my += p.y1 + p.y2;
    }
    mx /= 8, my /= 8;
    const auto far = [&](int x, int y) { return std::abs(x - mx) + std::abs(y - my); };
    struct End {
        int wire, x, y;
    };
    std::vector<End> ends;
    for (const PinLead& p : pins) {
        const bool firstOuter = far(p.x1, p.y1) > far(p.x2, p.y2);
        const int ox = firstOuter ? p.x1 : p.x2, oy = firstOuter ? p.y1 : p.y2;
        const int ix = firstOuter ? p.x2 : p.x1, iy = firstOuter ? p.y2 : p.y1;
        const int dx = ox == ix ? 0 : (ox > ix ? 150 : -150), dy = oy == iy ? 0 : (oy > iy ? 150 : -150);
        ends.push_back({drawWire(ox + dx, oy + dy, ox, oy), ox, oy});
    }
    EXPECT_EQ(runCheck(false), std::vector<std::string>{"NO errors"});
    for (const End& e : ends) {
        SCOPED_TRACE("wire " + std::to_string(e.wire));
        EXPECT_EQ(object(e.wire).w[2], e.x);
        EXPECT_EQ(object(e.wire).w[3], e.y);
    }
}

}  // namespace
}  // namespace schemora_test
