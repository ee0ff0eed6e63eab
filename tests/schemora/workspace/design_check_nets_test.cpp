// Check Schematic never changes what is connected: on drawings of starter parts, the netlist
// written after the check is the one written before it, whatever the wires' meeting points and
// the parts' orientations, and on whatever grid the drawing was made.
#include "schemora/core/starter_parts_fixture.h"

#include "platform/app/dialog.h"
#include "platform/app/keys.h"
#include "resources/schemora/advanced_edit_ids.h"
#include "resources/schemora/edit_ids.h"
#include "resources/schemora/schemora_ids.h"
#include "schemora/core/design_check.h"
#include "schemora/core/part_pins.h"
#include "schemora/core/settings.h"
#include "schemora/core/sheet_mapping.h"

#include <algorithm>
#include <filesystem>

namespace schemora_test {
namespace {

using namespace scm;
namespace fs = std::filesystem;

constexpr int kHalfGrid = kFirstGridCommand + 2;
constexpr int kDefaultGrid = kFirstGridCommand + 3;

class CheckNets : public StarterPartsView {
protected:
    void SetUp() override
    {
        if (!startWithStarterLibraries({"DEVICE", "TTL"}))
            GTEST_SKIP() << "the starter library has not been built (program folder LIB)";
        g_checkOptions = DesignCheckOptions{};
        g_settings.AutoDots = 1;
        const std::string path = folder.file("nets.pic");
        ASSERT_TRUE(doc()->OnSaveDocument(path));
        doc()->SetPathName(path, false);
    }
    void TearDown() override
    {
        g_checkOptions = DesignCheckOptions{};
        StarterPartsView::TearDown();
    }

    // Placed through the chooser, then turned (tenths of a degree) and mirrored: its slot.
    int placePart(const char* library, const char* name, int x, int y, int angle = 0, bool mirror = false)
    {
        answerPartChooser(library, name);
        EXPECT_TRUE(key(plat::kVkF5));
        click(x, y);
        EXPECT_TRUE(key(plat::kVkEscape));
        int part = 0;
        for (int i = count(); i >= 1 && part == 0; --i)
            if (object(i).isPart())
                part = i;
        if (part > 0 && (angle != 0 || mirror)) {
            object(part).w[7] = angle | (mirror ? 0x1000 : 0);
            view()->LoadCurrentDocument();
        }
        return part;
    }
    // Every pin of the part gets a wire `length` units outwards and a name on it.
    void namePins(int part, int length)
    {
        for (const PinLead& pin : PartPinLeads(object(part))) {
            const int dx = pin.x1 == pin.x2 ? 0 : (pin.x1 > pin.x2 ? length : -length);
            const int dy = pin.y1 == pin.y2 ? 0 : (pin.y1 > pin.y2 ? length : -length);
            wire(pin.x1, pin.y1, pin.x1 + dx, pin.y1 + dy);
            typeText(pin.x1 + dx / 2, pin.y1 + dy / 2, "N" + std::to_string(++names_));
        }
    }
    int wires() const
    {
        int n = 0;
        for (int i = 1; i <= count(); ++i)
            n += object(i).type() == kObjLine ? 1 : 0;
        return n;
    }

    // Utilities > Netlist with the dialog's OK; the nets written beside the drawing.
    std::string netlist()
    {
        const fs::path net = fs::path(doc()->GetPathName()).replace_extension(".net");
        fs::remove(net);
        host.answerDialog([](plat::Dialog& d) { return d.PressButton(plat::kIdOk); });
        host.answerMessageBox(plat::kIdNo);
        EXPECT_TRUE(command(kCmdNetlist));
        return withoutHeader(readText(net));
    }
    // Check Schematic with its default boxes, every result answered; the boxes shown.
    std::vector<std::string> runCheck()
    {
        host.clearEvents();
        for (int i = 0; i < 8; ++i)
            host.answerMessageBox(plat::kIdNo);
        host.answerDialog([](plat::Dialog& d) { return d.PressButton(plat::kIdOk); });
        EXPECT_TRUE(command(kCmdCheckSchematic));
        return host.messageBoxes();
    }
    static bool shows(const std::vector<std::string>& boxes, const std::string& text)
    {
        return std::find(boxes.begin(), boxes.end(), text) != boxes.end();
    }

    // Four resistors whose pins end four arms from (0, 0): left, right, up and down, each 300
    // units long. The up and down arms reach their resistors through a wire to the right.
    void resistorsAroundTheOrigin()
    {
        placePart("DEVICE", "R", -400, 0);
        placePart("DEVICE", "R", 400, 0);
        placePart("DEVICE", "R", 500, -300);
        placePart("DEVICE", "R", 500, 300);
        wire(0, -300, 400, -300);
        wire(0, 300, 400, 300);
    }
    // Two wires in line that meet end to end at the origin, where a third passes through.
    void crossing(bool pairUpright)
    {
        resistorsAroundTheOrigin();
        if (pairUpright) {
            wire(-300, 0, 300, 0);
            wire(0, -300, 0, 0);
            wire(0, 300, 0, 0);
        } else {
            wire(0, -300, 0, 300);
            wire(-300, 0, 0, 0);
            wire(0, 0, 300, 0);
        }
    }
    // The check leaves the nets and the wires as they were and fixes nothing.
    void expectTheCheckKeepsTheJunction()
    {
        const std::string before = netlist();
        const int wiresBefore = wires();
        const std::vector<std::string> boxes = runCheck();
        EXPECT_EQ(netlist(), before);
        EXPECT_EQ(wires(), wiresBefore);
        for (const std::string& box : boxes)
            EXPECT_EQ(box.find("overlapped"), std::string::npos) << box;
    }

    int names_ = 0;
};

TEST_F(CheckNets, UprightWiresMeetingEndToEndOnALevelWireStayApart)
{
    crossing(true);
    expectTheCheckKeepsTheJunction();
}

TEST_F(CheckNets, LevelWiresMeetingEndToEndOnAnUprightWireStayApart)
{
    crossing(false);
    expectTheCheckKeepsTheJunction();
}

// Wires in line that share more than an end point are one wire after the check.
TEST_F(CheckNets, OverlappingWiresInLineAreMergedIntoOne)
{
    resistorsAroundTheOrigin();
    wire(0, -300, 0, 300);
    wire(-300, 0, 100, 0);
    wire(-100, 0, 300, 0);
    const std::string before = netlist();
    const int wiresBefore = wires();
    const std::vector<std::string> boxes = runCheck();
    EXPECT_TRUE(shows(boxes, "Fixed/removed 1 overlapped line(s)"));
    EXPECT_EQ(wires(), wiresBefore - 1);
    EXPECT_EQ(netlist(), before);
}

// Overlapping wires in line stay two where their inner end is all that joins a third piece: an
// upright wire crossing there, or a pin ending just beside it. One wire would pass them by.
TEST_F(CheckNets, OverlappingWiresStayTwoWhereTheirInnerEndJoinsACrossingWire)
{
    placePart("DEVICE", "R", -400, 0);
    placePart("DEVICE", "R", 1300, 0);
    placePart("DEVICE", "R", 600, -300);
    placePart("DEVICE", "R", 600, 300);
    wire(-300, 0, 500, 0);
    wire(400, 0, 1200, 0);
    wire(500, -300, 500, 300);
    ASSERT_NE(netlist().find("r1-2,r2-1,r3-1,r4-1"), std::string::npos);
    expectTheCheckKeepsTheJunction();
}

TEST_F(CheckNets, OverlappingWiresStayTwoWhereTheirInnerEndJoinsAPinBesideIt)
{
    ASSERT_TRUE(command(kFirstGridCommand));
    // An upright resistor whose lower pin ends 15 units above the end of the left wire.
    const int upright = placePart("DEVICE", "R", 0, 0, 900);
    const std::vector<PinLead> pins = PartPinLeads(object(upright));
    ASSERT_EQ(pins.size(), 2u);
    const PinLead& pin = pins[0].y1 > pins[1].y1 ? pins[0] : pins[1];
    const int x = pin.x1, y = pin.y1 + 15;
    placePart("DEVICE", "R", x - 700, y);
    placePart("DEVICE", "R", x + 500, y);
    wire(x - 600, y, x, y);
    wire(x - 100, y, x + 400, y);
    ASSERT_NE(netlist().find("r1-2,r2-2,r3-1"), std::string::npos) << netlist();
    expectTheCheckKeepsTheJunction();
}

// A wire along a resistor's pin ends on the pin where an upright wire crosses it, and that wire
// leads to a second resistor: moving the end out to the pin's connection end would cut the
// upright wire off.
TEST_F(CheckNets, AWireEndOnAPinWhereAnotherWireTeesStaysThere)
{
    ASSERT_TRUE(command(kHalfGrid));
    placePart("DEVICE", "R", 0, 0);
    placePart("DEVICE", "R", 25, 200);
    wire(-300, 0, -75, 0);
    wire(-75, -200, -75, 200);
    const std::string before = netlist();
    ASSERT_NE(before.find("r1-1,r2-1"), std::string::npos) << before;
    runCheck();
    EXPECT_EQ(netlist(), before);
}

// Op-amps and gates drawn on the half grid in every orientation, some of them astride the
// sheet's axes, where a snap rounds the two sides toward each other: the nets stay, and the
// parts wholly off the axes are moved onto the default grid with their wires.
TEST_F(CheckNets, SnappingAHalfGridDrawingKeepsItsNets)
{
    ASSERT_TRUE(command(kHalfGrid));
    struct Placed {
        int part;
        bool astride;
    };
    std::vector<Placed> placed;
    int k = 0;
    for (const char* name : {"OPAMP", "7400", "7404"}) {
        const char* library = std::string_view(name) == "OPAMP" ? "DEVICE" : "TTL";
        for (const int angle : {0, 900, 1800, 2700})
            for (const bool mirror : {false, true}) {
                const bool astride = k % 2 == 0;
                // Astride the y axis (x = -25), or wholly on the positive side.
                const int x = astride ? -25 : 1025 + 600 * (k % 4);
                const int y = 1025 + 600 * k;
                const int part = placePart(library, name, x, y, angle, mirror);
                ASSERT_GT(part, 0);
                namePins(part, 125);
                placed.push_back({part, astride});
                ++k;
            }
    }
    const std::string before = netlist();
    ASSERT_TRUE(command(kDefaultGrid));
    runCheck();
    EXPECT_EQ(netlist(), before);
    for (const Placed& p : placed)
        if (!p.astride) {
            EXPECT_EQ(object(p.part).x() % 50, 0) << "part " << p.part;
            EXPECT_EQ(object(p.part).y() % 50, 0) << "part " << p.part;
        }
}

}  // namespace
}  // namespace schemora_test
