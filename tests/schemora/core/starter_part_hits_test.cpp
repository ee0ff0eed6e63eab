// The part under the pointer is the one picked: every starter part, in each of its gates and
// bodies and in every placement, is picked only on or near what the view draws of it, and a
// part placed beside another never takes the other's clicks, drags or right clicks.
#include "schemora/core/starter_parts_fixture.h"

#include "platform/app/dialog.h"
#include "platform/app/keys.h"
#include "platform/app/win_constants.h"
#include "resources/schemora/part_dialog_ids.h"
#include "schemora/core/app_state.h"
#include "schemora/core/edit_state.h"
#include "schemora/core/hit_testing.h"
#include "schemora/core/object_append.h"
#include "schemora/core/paint_style.h"
#include "schemora/core/part_library.h"
#include "schemora/core/part_transform.h"
#include "schemora/core/symbol_elements.h"

#include <algorithm>
#include <climits>
#include <sstream>
#include <string>
#include <vector>

namespace schemora_test {
namespace {

using namespace scm;

// How far from its drawing a part may still be picked: a few pixels at the default zoom.
constexpr int kNear = 60;

struct Box {
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    bool empty() const { return left > right; }
    void add(int x, int y)
    {
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
    }
    bool holds(int x, int y, int grow) const
    {
        return x >= left - grow && x <= right + grow && y >= top - grow && y <= bottom + grow;
    }
};

class StarterPartHits : public StarterPartsView {
protected:
    void SetUp() override
    {
        if (!startWithStarterLibraries({"DEVICE", "TTL", "CONN", "SYMBOL"}))
            GTEST_SKIP() << "the starter library has not been built (program folder LIB)";
    }

    void repaint() { view()->RedrawWindow(nullptr, plat::kRdwInvalidate | plat::kRdwErase | plat::kRdwUpdateNow); }

    // The view's pixels within `reach` drawing units of (x, y), row by row.
    std::vector<uint32_t> pixelsAround(int x, int y, int reach) const
    {
        const plat::Point a = pixelOf(x - reach, y - reach), b = pixelOf(x + reach, y + reach);
        std::vector<uint32_t> all;
        for (int py = a.y; py <= b.y; ++py)
            for (int px = a.x; px <= b.x; ++px)
                all.push_back(view()->backingPixel(px, py));
        return all;
    }

    // The drawing box of the pixels within reach of (x, y) that differ from blank.
    Box drawnBox(int x, int y, int reach, const std::vector<uint32_t>& blank) const
    {
        const plat::Point a = pixelOf(x - reach, y - reach), b = pixelOf(x + reach, y + reach);
        const int zoom = std::max(1, g_current.zoomFactor);
        const std::vector<uint32_t> now = pixelsAround(x, y, reach);
        Box box;
        size_t i = 0;
        for (int py = a.y; py <= b.y; ++py)
            for (int px = a.x; px <= b.x; ++px, ++i)
                if (now[i] != blank[i]) {
                    box.add(x - reach + (px - a.x) * zoom, y - reach + (py - a.y) * zoom);
                    box.add(x - reach + (px + 1 - a.x) * zoom, y - reach + (py + 1 - a.y) * zoom);
                }
        return box;
    }

    // The body variants the loaded symbol draws, by its element blocks.
    static std::vector<int> variantsOf(int symbol)
    {
        const PartSymbol& s = g_partSymbols.entries[static_cast<size_t>(symbol)];
        std::vector<int> variants;
        for (int header = s.w[1]; header >= 1 && header < s.w[1] + s.w[2] && variants.size() < 4;
             header = g_symbolElements[header].w[1] + 1)
            variants.push_back(g_symbolElements[header].w[3]);
        return variants;
    }

    int selected() const { return g_editState.selectionCount == 1 ? g_editState.SelectionList[1] : 0; }
};

TEST_F(StarterPartHits, EveryPartIsPickedOnlyOnOrNearItsOwnDrawing)
{
    ASSERT_TRUE(key(plat::kVkF9));
    // Bodies and pins in a colour apart from the screen's, as the shipped schemes have them.
    const auto& screen = g_palette.entries[static_cast<size_t>(g_colorRoles.index[kRoleScreen])];
    for (int i = 0; i < 32; ++i) {
        const auto& c = g_palette.entries[static_cast<size_t>(i)];
        if (c.red != screen.red || c.green != screen.green || c.blue != screen.blue) {
            g_colorRoles.index[kRolePart] = g_colorRoles.index[kRoleTerminal] = i;
            break;
        }
    }
    ASSERT_NE(g_colorRoles.index[kRolePart], g_colorRoles.index[kRoleScreen]);
    const int index = AppendObjects(1);
    ASSERT_GT(index, 0);
    const int ox = 100 * (g_current.viewCentreX / 100), oy = 100 * (g_current.viewCentreY / 100);
    constexpr int kReach = 500;
    repaint();
    const std::vector<uint32_t> blank = pixelsAround(ox, oy, kReach);
    struct Placement {
        std::string name;
        int symbol, w5, w7;
        plat::Point inside;   // a point of the default grid that picks it
    };
    std::vector<Placement> placements;
    const auto placeAt = [&](const Placement& p) {
        DrawObject& part = object(index);
        ReleaseObjectData(part);
        part = MakeDrawObject(ObjectWords(kObjPart + p.symbol, ox, oy), "X");
        part.w[5] = p.w5;
        part.w[6] = 1;
        part.w[7] = p.w7;
        SetPartLabelAnchor(part);
    };
    for (const char* library : {"DEVICE", "TTL", "CONN", "SYMBOL"}) {
        std::vector<std::string> names;
        ASSERT_TRUE(FillLibraryPartList(names, library, true)) << library;
        for (const std::string& name : names) {
            ASSERT_EQ(LoadLibraryPart(library, name), 1);
            const int symbol = g_partSymbols.current;
            int gates = 1, elements = 0, first = 0;
            ASSERT_TRUE(FindPartPin(symbol, &gates, &elements, &first, 0, nullptr));
            for (const int variant : variantsOf(symbol))
                for (int gate = 0; gate < std::max(1, gates); ++gate)
                    for (const int angle : {0, 900, 1800, 2700})
                        for (const bool mirror : {false, true}) {
                            std::ostringstream label;
                            label << library << "\\" << name << " body " << variant << " gate " << gate << " angle "
                                  << angle << (mirror ? " mirrored" : "");
                            SCOPED_TRACE(label.str());
                            Placement p{label.str(), symbol, gate + 8 * variant, angle | (mirror ? 0x1000 : 0), {}};
                            placeAt(p);
                            repaint();
                            const Box drawn = drawnBox(ox, oy, kReach, blank);
                            ASSERT_FALSE(drawn.empty());
                            int hits = 0;
                            bool onGrid = false;
                            // Samples 25 apart from a point of the default grid.
                            const int left = ox + 50 * ((drawn.left - 4 * kNear - ox) / 50);
                            const int top = oy + 50 * ((drawn.top - 4 * kNear - oy) / 50);
                            for (int y = top; y <= drawn.bottom + 4 * kNear; y += 25)
                                for (int x = left; x <= drawn.right + 4 * kNear; x += 25) {
                                    if (HitTestObjectAt({x, y}, 1, count()) != index)
                                        continue;
                                    ++hits;
                                    // The picking point of the grid nearest the middle of the drawing.
                                    const auto away = [&](plat::Point q) {
                                        return std::abs(2 * q.x - drawn.left - drawn.right) +
                                               std::abs(2 * q.y - drawn.top - drawn.bottom);
                                    };
                                    if ((x - ox) % 50 == 0 && (y - oy) % 50 == 0 && (!onGrid || away({x, y}) < away(p.inside))) {
                                        onGrid = true;
                                        p.inside = {x, y};
                                    }
                                    EXPECT_TRUE(drawn.holds(x, y, kNear))
                                        << "picked at " << x << "," << y << ", drawn " << drawn.left << "," << drawn.top
                                        << " to " << drawn.right << "," << drawn.bottom;
                                }
                            ASSERT_GT(hits, 0) << "never picked";
                            // The further gates draw what the first draws: one of them is clicked.
                            if (onGrid && gate == 0)
                                placements.push_back(p);
                        }
        }
    }
    EXPECT_GT(placements.size(), 150u);
    // A click of the real view, on the default grid, picks it where the hit test does.
    for (const Placement& p : placements) {
        SCOPED_TRACE(p.name);
        placeAt(p);
        repaint();
        click(ox - kReach, oy - kReach);   // nothing there: nothing selected
        ASSERT_EQ(selected(), 0);
        click(p.inside.x, p.inside.y);
        EXPECT_EQ(selected(), index) << "at " << p.inside.x << "," << p.inside.y;
    }
}

// The issue's drawing: a resistor, and an LED 0.8" left of it and 0.4" above. A click, a drag
// and a right click on the resistor's body act on the resistor; the LED stays where it is.
TEST_F(StarterPartHits, AClickOnAPartBesideAnotherPicksThePartUnderThePointer)
{
    const auto place = [&](const char* part, int x, int y) {
        answerPartChooser("DEVICE", part);
        EXPECT_TRUE(key(plat::kVkF5));
        click(x, y);
        EXPECT_TRUE(key(plat::kVkEscape));
        return count();
    };
    const int resistor = place("10K", 0, 0);
    const int led = place("LED", -432, -216);
    ASSERT_TRUE(object(resistor).isPart());
    ASSERT_TRUE(object(led).isPart());
    const int ledX = object(led).x(), ledY = object(led).y();
    ASSERT_TRUE(key(plat::kVkF9));

    click(0, 0);
    EXPECT_EQ(selected(), resistor);
    EXPECT_EQ(pane(0).rfind("Selected object #" + std::to_string(resistor) + ", R", 0), 0u) << pane(0);

    drag(0, 0, 0, 200);
    EXPECT_EQ(object(resistor).y(), 200) << "the resistor moved";
    EXPECT_EQ(object(led).x(), ledX);
    EXPECT_EQ(object(led).y(), ledY);

    std::string prefix;
    host.answerDialog([&](plat::Dialog& d) {
        prefix = d.GetDlgItemText(kIdcPartPrefix);
        return d.PressButton(plat::kIdCancel);
    });
    view()->SendMessage(plat::kWmRButtonDown, plat::kMkRButton, plat::makePointParam(pixelOf(0, 200)));
    EXPECT_TRUE(host.shown("dialog 141"));
    EXPECT_EQ(prefix, "R") << "Edit Part opened on the resistor";

    // The LED is still picked on its own body.
    click(ledX, ledY);
    EXPECT_EQ(selected(), led);
}

}  // namespace
}  // namespace schemora_test
