// The marks and the closing message of a check: the marks of the last check give way to one
// mark per finding as a single undo step that brings the board back word for word; nothing to
// do leaves the board untouched; a full store keeps what fits and says how many did not; an
// empty board and one without an outline are checked without harm.
#include "tests/tracelyn/check/drc_fixture.h"

#include "platform/app/keys.h"
#include "tracelyn/check/drc_report.h"
#include "tracelyn/core/drc_marks.h"
#include "tracelyn/core/object_append.h"

namespace drc_test {
namespace {

using ReportTest = DrcTest;

// Collects the four words of every fixed rectangle from record 1 to the board's count, in store
// order, so tests can compare the marks a check has laid.
std::vector<std::array<int32_t, 4>> marks()
{
    std::vector<std::array<int32_t, 4>> found;
    for (int i = 1; i <= g_board.count; ++i)
        if (g_board.objects[i].kind() == kKindFixedRectangle)
            found.push_back({g_board.objects[i].w[0], g_board.objects[i].w[1], g_board.objects[i].w[2],
                             g_board.objects[i].w[3]});
    return found;
}

TEST_F(ReportTest, MessageCountsEachRuleThatFoundSomethingAndNamesTheNetlist)
{
    // Indexed by rule and zeroed, so the first two messages take the no-findings path and differ
    // only in the outline flag and the netlist's origin.
    std::array<int, kDrcRuleCount> counts{};
    const NetlistOrigin none;
    const NetlistOrigin loaded{NetlistOrigin::From::kLoaded, "/boards/amp.net"};
    const NetlistOrigin beside{NetlistOrigin::From::kBeside, "/boards/amp.net"};
    EXPECT_EQ(DrcReportText(counts, 0, false, none),
              "No design rule errors found\nNo netlist for this board: only the copper rules were checked");
    EXPECT_EQ(DrcReportText(counts, 0, true, loaded),
              "No design rule errors found\nThe board has no outline: objects outside of it were not checked\n"
              "Compared with the netlist loaded for this board: /boards/amp.net");
    counts[static_cast<size_t>(DrcRule::kShort)] = 1;
    counts[static_cast<size_t>(DrcRule::kTraceToTrace)] = 12;
    counts[static_cast<size_t>(DrcRule::kOpenConnection)] = 2;
    counts[static_cast<size_t>(DrcRule::kExtraCopper)] = 1;
    // The 3 passed here is the number of marks that did not fit, and it adds the full-board line
    // before the netlist line.
    EXPECT_EQ(DrcReportText(counts, 3, false, beside),
              "Design rule errors found:\nShorts between nets: 1\nTrace to trace clearance: 12\n"
              "Unrouted connections: 2\nCopper joining pins of no net: 1\n"
              "3 marks could not be placed: the board is full\n"
              "Compared with the netlist beside the board: /boards/amp.net");
}

TEST_F(ReportTest, MarksOfTheLastCheckGiveWayAsOneUndoStep)
{
    // With no findings and no old marks, the call returns 0 left unplaced and records no undo
    // step.
    EXPECT_EQ(PlaceDrcMarks({}), 0);
    EXPECT_EQ(g_undo.depth, 0) << "nothing to delete or lay: no step";
    EXPECT_FALSE(doc.modified);

    trace(0, 0, 0, 1000, 0);
    add(makeObject(kKindFixedRectangle, kLayerAll, {10, 10, 50, 50, 0, 0, 0, 0}));   // an old mark between
    trace(0, 0, 500, 1000, 500);
    add(makeObject(kKindFixedRectangle, kLayerAll, {60, 60, 90, 90, 0, 0, 0, 0}));   // and one at the end
    const std::vector<std::array<int32_t, 14>> before = words();
    const int count = g_board.count;

    // The expected marks show how a finding becomes a box: the one at (500, 250), sized 100 by
    // 100, becomes 380 to 620 by 130 to 370, which is 120 each way from its point.
    const std::vector<DrcFinding> findings = {{DrcRule::kTraceToTrace, 500, 250, 100, 100},
                                              {DrcRule::kShort, -200, 0, 100, 100}};
    EXPECT_EQ(PlaceDrcMarks(findings), 0);
    using Mark = std::array<int32_t, 4>;
    EXPECT_EQ(marks(), (std::vector<Mark>{{380, 130, 620, 370}, {-320, -120, -80, 120}}));
    EXPECT_EQ(g_board.objects[g_board.count].layer(), kLayerAll);
    // Two marks are laid but the count rises by only one, so the trailing old mark gives up its
    // record, while record 3 stays in place as a deleted record.
    EXPECT_EQ(g_board.objects[3].kind(), kKindDeleted) << "no other record moved";
    EXPECT_EQ(g_board.count, count + 1);
    // Deleting the old marks and laying the new ones make a single undo step.
    EXPECT_EQ(g_undo.depth, 1);
    EXPECT_TRUE(doc.modified);

    // A second run lays its marks in place of the first's.
    EXPECT_EQ(PlaceDrcMarks(findings), 0);
    EXPECT_EQ(marks().size(), 2u);
    // Each run is its own step, so two undos bring back the board saved before the first run.
    ASSERT_TRUE(undo());
    ASSERT_TRUE(undo());
    EXPECT_EQ(words(), before);
}

TEST_F(ReportTest, FullStoreKeepsTheMarksThatFitAndChangesNothingElse)
{
    // Fills the store until it has room for fewer than three records, so only two of the five
    // marks can fit.
    while (StoreHasRoomFor(3))
        trace(0, 0, 0, 100, 0);
    const std::vector<std::array<int32_t, 14>> before = words();
    std::vector<DrcFinding> findings(5, DrcFinding{DrcRule::kPadToVia, 0, 0, 50, 50});
    for (int k = 0; k < 5; ++k)
        findings[static_cast<size_t>(k)].x = 100 * k;
    // The return value counts the findings left without a mark: five findings, two laid, three
    // left over.
    EXPECT_EQ(PlaceDrcMarks(findings), 3);
    EXPECT_EQ(marks().size(), 2u);
    EXPECT_EQ(g_board.count, StoreObjectLimit() - 1);
    EXPECT_TRUE(host.messageBoxes().empty()) << "the store's own warning stays unshown";
    // Each record that was there before must be word for word unchanged.
    for (size_t i = 0; i < before.size(); ++i)
        ASSERT_EQ(g_board.objects[i + 1].w, before[i]);
    ASSERT_TRUE(undo());
    EXPECT_EQ(words(), before);
}

TEST_F(ReportTest, EmptyBoardAndBoardWithoutOutline)
{
    // Deleting record 1 and zeroing both counts leaves an empty board with no outline.
    FreeObjectData(g_board.objects[1]);
    g_board.objects[1].setKind(kKindDeleted);
    g_board.count = doc.objectCount = 0;
    const DrcResult empty = CheckDesignRules(everyRule());
    EXPECT_TRUE(empty.findings.empty());
    EXPECT_TRUE(empty.noOutline);
    RunDesignRuleCheck(everyRule());
    EXPECT_EQ(host.messageBoxes(),
              std::vector<std::string>{"No design rule errors found\n"
                                       "The board has no outline: objects outside of it were not checked\n"
                                       + std::string(kDrcNoNetlistLine)});
    EXPECT_EQ(g_board.count, 0);
    EXPECT_FALSE(doc.modified);

    host.clearEvents();
    // With every rule off, the run stops with its own message.
    RunDesignRuleCheck(DrcSettings{});
    EXPECT_EQ(host.messageBoxes(), std::vector<std::string>{"No design rules are switched on"});
}

TEST_F(ReportTest, EscapeStopsALongCheckAndLeavesTheBoardAlone)
{
    // Traces 150 wide laid 200 apart leave gaps of 50, so every neighbouring pair breaks the
    // clearance.
    for (int i = 0; i < kDrcProgressObjects; ++i)
        trace(0, 0, 200 * i, 3000, 200 * i, 150);   // 50 apart: thousands of faults
    const std::vector<std::array<int32_t, 14>> before = words();
    // Escape is held down before the run, so the check stops before it shows progress or lays any
    // mark.
    plat::noteKeyDown(plat::kVkEscape);
    RunDesignRuleCheck(everyRule());
    plat::noteKeyUp(plat::kVkEscape);
    EXPECT_EQ(g_progress.shown, 0);
    EXPECT_EQ(g_progress.stoppedByUser, 1);
    EXPECT_TRUE(host.messageBoxes().empty());
    EXPECT_EQ(words(), before);
    EXPECT_FALSE(doc.modified);
    EXPECT_EQ(g_undo.depth, 0);

    // At a clearance of 100 only neighbouring traces are close enough to fault, so n traces give n
    // - 1 marks.
    RunDesignRuleCheck(clearances(100));
    EXPECT_EQ(marks().size(), static_cast<size_t>(kDrcProgressObjects - 1)) << "each trace with the next";
}

}  // namespace
}  // namespace drc_test
