// The copper against the board's netlist: a net whose pins the copper leaves on several
// conductors wants one connection per conductor past the first, however it was routed; copper
// joining two nets is a short and copper joining a pin of no net to another pin is extra. The
// films' rule joins the copper: per layer, layers only through holes, a trace end anywhere in a
// pad's copper, and a power plane through the thermals that tie pads to it.
#include "tests/tracelyn/check/drc_fixture.h"

#include "platform/system/ascii_case.h"
#include "tracelyn/check/drc_copper.h"
#include "tracelyn/copper/copper_pads.h"
#include "tracelyn/core/net_tracing.h"

#include <algorithm>
#include <functional>
#include <map>

namespace drc_test {
namespace {

class NetCompareTest : public DrcTest {
protected:
    // Parts of one through pad each, P1 to P9 at the given places, so that each trace meets
    // only the pads it is drawn between.
    void SetUp() override
    {
        DrcTest::SetUp();
        writeLibrary(row(1));
        const int one = package("ROW1");
        const int32_t places[][2] = {{0, 0},     {10000, 0},    {0, 3000},     {0, 6000},    {10000, 6000},
                                     {0, 12000}, {10000, 12000}, {0, 9000},    {10000, 9000}};
        for (int k = 0; k < 9; ++k)
            place(one, "P", k + 1, places[k][0], places[k][1]);
        for (const CopperPad& p : CollectCopperPads(1, g_board.count, false))
            pins[plat::upperCaseAscii(FormatPinName(g_board.objects[p.object], p.pin))] = p;
    }
    const CopperPad& pin(const std::string& name) { return pins.at(name); }
    int join(const std::string& a, const std::string& b, int layer = 0)
    {
        return trace(layer, pin(a).x, pin(a).y, pin(b).x, pin(b).y, 100);
    }
    // The netlist's findings, counted by rule, with the copper's own rules that the case meets.
    static std::map<DrcRule, int> netFindings()
    {
        std::map<DrcRule, int> counts;
        for (const DrcFinding& f : CheckDesignRules(only({})).findings)
            ++counts[f.rule];
        return counts;
    }

    std::map<std::string, CopperPad> pins;
};

TEST_F(NetCompareTest, OpensShortsAndExtraCopperAreFoundByTheFilmsRule)
{
    loadNets("A----p1-1,p2-1,p3-1\nB----p4-1,p5-1\nVcc----p6-1,p7-1\n", 3);
    using Counts = std::map<DrcRule, int>;
    constexpr DrcRule kOpen = DrcRule::kOpenConnection;
    const int32_t bx = pin("P4-1").x + 5000, by = pin("P4-1").y;
    // Each step adds to the board of the step before.
    const std::vector<std::pair<const char*, std::function<void()>>> steps = {
        {"nothing routed: two connections of A, one of B and one of Vcc", [] {}},
        {"A's first two pins joined on Top", [&] { join("P1-1", "P2-1"); }},
        {"A's third pin joined on layer 1, through the drilled pad", [&] { join("P1-1", "P3-1", 1); }},
        {"B on Top to the middle, then on layer 1 with no hole between",
         [&] {
             trace(0, pin("P4-1").x, by, bx, by, 100);
             trace(1, bx, by, pin("P5-1").x, by, 100);
         }},
        {"a via where B changes layer", [&] { freePad(bx, by, kPadThroughVia, kLayerAll, 300, 300, 150); }},
        {"Vcc tied to its plane by a thermal at each pin",
         [&] {
             for (const char* name : {"P6-1", "P7-1"})
                 freePad(pin(name).x, pin(name).y, kPadThermal, 22, 800, 800, 805);
         }},
        {"two pins of no net joined, the end 25 mil off one pad's centre",
         [&] { trace(0, pin("P8-1").x + 250, pin("P8-1").y, pin("P9-1").x, pin("P9-1").y, 100); }},
        {"a pin of A joined to one of B", [&] { join("P3-1", "P4-1"); }},
    };
    const std::vector<Counts> expected = {
        {{kOpen, 4}},
        {{kOpen, 3}},
        {{kOpen, 2}},
        {{kOpen, 2}, {DrcRule::kLayerChangeWithoutHole, 1}},
        {{kOpen, 1}},
        {},
        {{DrcRule::kExtraCopper, 1}},
        {{DrcRule::kExtraCopper, 1}, {DrcRule::kShort, 1}},
    };
    for (size_t s = 0; s < steps.size(); ++s) {
        SCOPED_TRACE(steps[s].first);
        steps[s].second();
        EXPECT_EQ(netFindings(), expected[s]);
    }
    // The routes the router noted in its tables count for nothing: only the copper does.
    for (NetConnection& c : ConnectionTable().first(static_cast<size_t>(g_router.ratsNestCount)))
        c.routeState = -1;
    EXPECT_EQ(netFindings(), expected.back());
}

// An open is marked, once per missing connection, at the pin that the rest of its net reaches
// nearest, as its rats nest would join it.
TEST_F(NetCompareTest, EachMissingConnectionIsMarkedAtItsNearestPin)
{
    loadNets("A----p1-1,p3-1,p4-1,p2-1\n", 1);
    join("P1-1", "P2-1");
    const DrcResult loaded = CheckDesignRules(only({}));
    EXPECT_EQ(loaded.netlist.from, NetlistOrigin::From::kLoaded);
    std::vector<std::pair<int32_t, int32_t>> marked;
    for (const DrcFinding& f : loaded.findings)
        marked.emplace_back(f.x, f.y);
    std::sort(marked.begin(), marked.end());
    // P3 is reached from P1, the nearest pin of the joined part, then P4 from P3.
    std::vector<std::pair<int32_t, int32_t>> pinsMarked = {{pin("P3-1").x, pin("P3-1").y},
                                                           {pin("P4-1").x, pin("P4-1").y}};
    std::sort(pinsMarked.begin(), pinsMarked.end());
    EXPECT_EQ(marked, pinsMarked);

    // Without a netlist only the copper rules are checked.
    ForgetNets();
    g_netlist.loadedBoard = nullptr;
    const DrcResult none = CheckDesignRules(only({}));
    EXPECT_TRUE(none.findings.empty());
    EXPECT_FALSE(none.netlist.any());
}

}  // namespace
}  // namespace drc_test
