// Make PCB again over a routed board: the example design placed, opened in the board program
// and routed there, then placed again with one more part. The rats nest stands only for the
// connections the copper does not make yet, and routing the board lays copper only for them:
// a routed connection is never routed a second time.
#include "place/board_placement.h"
#include "place/place_app.h"
#include "platform/app/dialog.h"
#include "platform/system/paths.h"
#include "resources/tracelyn/board_search_ids.h"
#include "resources/tracelyn/route_ids.h"
#include "resources/tracelyn/tracelyn_ids.h"
#include "tests/tracelyn/copper/copper_connectivity.h"
#include "tests/tracelyn/core/program_folder_fixture.h"
#include "tests/tracelyn/workspace/compare_nets.h"
#include "tracelyn/core/board_state.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Words = std::array<int32_t, 14>;

constexpr std::string_view kReferences = "J1 CONN\\CONN2 1 SIP2\nR1 DEVICE\\10K 1 RES400\nC1 DEVICE\\100N 1 CAP200\n";
constexpr std::string_view kNets = "IN----j1-1,r1-1\nOUT----r1-2,c1-1\nGND----j1-2,c1-2\n";

// Answers the board program's questions by their text: the batch router's setup with Route on
// the 25-mil grid, Yes to routing a board that has copper, No to optimising and to moving vias.
// Without routeOnStart, the run offered when the board opens is cancelled.
class RoutingAnswers : public plat::TestUiHost {
public:
    explicit RoutingAnswers(bool routeOnStart = true)
    {
        if (!routeOnStart)
            answerDialog([](plat::Dialog& d) { return d.PressButton(plat::kIdCancel); });
        for (int i = 0; i < 8; ++i)
            answerDialog([](plat::Dialog& d) {
                if (d.GetDlgItem(tly::kIdcBatchGrid25) != nullptr)
                    d.PressButton(tly::kIdcBatchGrid25);
                return d.PressButton(plat::kIdOk);
            });
    }
    int messageBox(std::string_view text, std::string_view caption, unsigned type) override
    {
        answerMessageBox(text.starts_with("This board has already") ? plat::kIdYes
                         : text.starts_with("Optimize?") || text.starts_with("Adjust via") ? plat::kIdNo
                                                                                          : plat::kIdOk);
        return plat::TestUiHost::messageBox(text, caption, type);
    }
    int summaries() const
    {
        const std::vector<std::string> said = messageBoxes();
        return static_cast<int>(std::count_if(said.begin(), said.end(), [](const std::string& t) {
            return t.starts_with("Percentage Complete:100.0%");
        }));
    }
};

class PlaceAgain : public ProgramFolderTest {
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        writeIni("DoTips=0\n");
    }
    // Make PCB: the reference list and netlist written beside the board, then the placement.
    void makeBoard(const std::string& references, const std::string& nets)
    {
        folder.write("design.ref", references);
        folder.write("design.net", "Netlist for design: design.pic\nTime: 12:00\nDate: 1/01/25 Wed\n"
                                   "Processing time:  0\nNumber of signals found=3\n" + nets);
        g_boardFolders.libraryFolder = plat::withTrailingSeparator(folder.file("PACKAGES"));
        const PlacementReport placed =
            PlaceDesign({folder.file("design.ref"), folder.file("design.net"), folder.file("design.tlz"), false});
        ASSERT_TRUE(placed.written) << placed.refusal;
    }
    // Opened as Make PCB opens it: the offered run routes it wholly, and routing it again or
    // drawing its rats nest lays nothing; File > Save. `traces` receives its traces.
    void routeAndSave(std::vector<Words>& traces)
    {
        RoutingAnswers answers;
        plat::AppHarness harness = start({folder.file("design.tlz")});
        ASSERT_TRUE(harness.start());
        ASSERT_EQ(answers.summaries(), 1);
        {
            SCOPED_TRACE("first run");
            expectWhollyRouted();
        }
        traces = records(kKindLine);
        ASSERT_FALSE(traces.empty());
        EXPECT_TRUE(records(kKindNoRoute).empty());

        // Routing it again lays no copper: every connection is made already.
        EXPECT_TRUE(harness.command(tly::kCmdBatchRoute));
        EXPECT_EQ(answers.summaries(), 2);
        EXPECT_EQ(records(kKindLine), traces);
        // Nor does the rats nest drawn again show a line.
        EXPECT_TRUE(harness.command(tly::kCmdRatsNest));
        EXPECT_TRUE(records(kKindNoRoute).empty());
        EXPECT_TRUE(harness.command(plat::kIdFileSave));
        harness.close();
    }
    static std::vector<Words> records(int kind)
    {
        std::vector<Words> found;
        for (int i = 1; i <= g_board.count; ++i)
            if (g_board.objects[i].kind() == kind)
                found.push_back(g_board.objects[i].w);
        return found;
    }
    static std::vector<Words> partRecords()
    {
        std::vector<Words> found;
        for (int i = 1; i <= g_board.count; ++i)
            if (g_board.objects[i].isPart())
                found.push_back(g_board.objects[i].w);
        return found;
    }
    // Whether a pad of R2 lies at the point (to the netlist's mil).
    static bool onNewPart(int32_t x, int32_t y)
    {
        std::vector<CopperPad> pads;
        for (int i = 1; i <= g_board.count; ++i)
            if (g_board.objects[i].isPart() && g_board.objects[i].w[7] == 2)
                AppendPartPads(i, pads);
        return std::any_of(pads.begin(), pads.end(), [&](const CopperPad& p) {
            return std::abs(p.x - x) < kNetlistUnit && std::abs(p.y - y) < kNetlistUnit;
        });
    }
    static void expectWhollyRouted()
    {
        const copper_test::ConnectivityReport copper = copper_test::CheckCopper();
        EXPECT_EQ(copper.joined, copper.connections);
        EXPECT_TRUE(copper.shorts.empty()) << "nets " << copper.shorts.begin()->first << " and "
                                           << copper.shorts.begin()->second << " joined";
    }
};

TEST_F(PlaceAgain, ARoutedBoardGainsCopperOnlyForTheNewConnections)
{
    if (!copyShippedFolders())
        GTEST_SKIP() << "the program folder has not been laid out";
    ASSERT_NO_FATAL_FAILURE(makeBoard(std::string(kReferences), std::string(kNets)));
    std::vector<Words> traces;
    ASSERT_NO_FATAL_FAILURE(routeAndSave(traces));


    // A resistor added to the schematic across the output, Make PCB again: two rats-nest lines,
    // one for each of its pins; Process > Batch Route routes those two.
    ASSERT_NO_FATAL_FAILURE(makeBoard(std::string(kReferences) + "R2 DEVICE\\10K 1 RES400\n",
                                      "IN----j1-1,r1-1\nOUT----r1-2,c1-1,r2-1\nGND----j1-2,c1-2,r2-2\n"));
    RoutingAnswers answers(false);
    plat::AppHarness harness = start({folder.file("design.tlz")});
    ASSERT_TRUE(harness.start());
    EXPECT_EQ(records(kKindLine), traces);
    const std::vector<Words> lines = records(kKindNoRoute);
    EXPECT_GE(lines.size(), 2u);
    for (const Words& line : lines)
        EXPECT_TRUE(onNewPart(line[0], line[1]) || onNewPart(line[2], line[3]))
            << "a line between pins the copper joins: " << line[0] << "," << line[1] << " " << line[2] << "," << line[3];
    EXPECT_TRUE(harness.command(tly::kCmdBatchRoute));
    EXPECT_EQ(answers.summaries(), 1);
    expectWhollyRouted();
    const std::vector<Words> after = records(kKindLine);
    for (const Words& old : traces)
        EXPECT_EQ(std::count(after.begin(), after.end(), old), 1) << "each trace of the first run stays, once";
    EXPECT_LE(after.size(), traces.size() + 12) << "copper for the two new connections only";
    for (const std::string& text : answers.messageBoxes())
        EXPECT_FALSE(text.starts_with("Coordinates")) << text;
    answers.clearEvents();
    compare_test::ExpectCompareNetsAgrees(
        compare_test::CompareNets(harness, answers, folder.file("design.net"), folder.file("design")), 0);
}

// A part deleted from the schematic, Make PCB again (the placement program as Make PCB runs
// it): the part and its copper stay on the board, and the placement's report names it.
TEST_F(PlaceAgain, APartTakenOutOfTheSchematicIsNamedInTheReport)
{
    if (!copyShippedFolders())
        GTEST_SKIP() << "the program folder has not been laid out";
    ASSERT_NO_FATAL_FAILURE(makeBoard(std::string(kReferences), std::string(kNets)));
    std::vector<Words> traces;
    ASSERT_NO_FATAL_FAILURE(routeAndSave(traces));

    // R1 gone, J1 wired straight to C1.
    folder.write("design.ref", "J1 CONN\\CONN2 1 SIP2\nC1 DEVICE\\100N 1 CAP200\n");
    folder.write("design.net", "Netlist for design: design.pic\nTime: 12:00\nDate: 1/01/25 Wed\n"
                               "Processing time:  0\nNumber of signals found=2\nIN----j1-1,c1-1\nGND----j1-2,c1-2\n");
    host.clearEvents();
    const PlacementRequest again{folder.file("design.ref"), folder.file("design.net"), folder.file("design.tlz"), false};
    EXPECT_EQ(RunPlacement(again, false), 0);
    ASSERT_EQ(host.messageBoxes().size(), 1u);
    EXPECT_EQ(host.messageBoxes().front(), "Placed 0 parts on " + folder.file("design.tlz") +
                                               ".\n\nNo longer in the schematic; left on the board with their copper:\nR1\n");

    RoutingAnswers answers(false);
    plat::AppHarness harness = start({folder.file("design.tlz")});
    ASSERT_TRUE(harness.start());
    EXPECT_EQ(records(kKindLine), traces) << "the copper stays as it was";
    EXPECT_EQ(partRecords().size(), 3u);
    const auto isR1 = [](int i) {
        const BoardObject& o = g_board.objects[i];
        return o.isPart() && o.text() != nullptr && o.text()[0] == 'R' && o.w[7] == 1;
    };
    int r1 = 0;
    for (int i = 1; i <= g_board.count; ++i)
        r1 += isR1(i);
    EXPECT_EQ(r1, 1) << "R1 stays on the board";
}

// A wire taken out of the schematic, Make PCB again: its trace stays on the board, and with the
// netlist loaded, Aux > Check finds it joining two nets and Compare Nets names them.
TEST_F(PlaceAgain, TheTraceOfAWireTakenOutIsFound)
{
    if (!copyShippedFolders())
        GTEST_SKIP() << "the program folder has not been laid out";
    ASSERT_NO_FATAL_FAILURE(makeBoard(std::string(kReferences), std::string(kNets)));
    std::vector<Words> traces;
    ASSERT_NO_FATAL_FAILURE(routeAndSave(traces));

    // The wire from R1 to C1 gone: each pin is a net of its own.
    ASSERT_NO_FATAL_FAILURE(makeBoard(std::string(kReferences),
                                      "IN----j1-1,r1-1\nOUT----r1-2\nN5----c1-1\nGND----j1-2,c1-2\n"));
    RoutingAnswers answers(false);
    plat::AppHarness harness = start({folder.file("design.tlz")});
    ASSERT_TRUE(harness.start());
    EXPECT_EQ(records(kKindLine), traces) << "the copper stays as it was";
    EXPECT_TRUE(records(kKindNoRoute).empty());
    answers.answerFileDialog({folder.file("design.net"), 1});
    EXPECT_TRUE(harness.command(tly::kCmdLoadNetlist));

    answers.clearEvents();
    EXPECT_TRUE(harness.command(tly::kCmdDesignRules));
    ASSERT_FALSE(answers.messageBoxes().empty());
    EXPECT_NE(answers.messageBoxes().front().find("Shorts between nets: 1"), std::string::npos)
        << answers.messageBoxes().front();

    EXPECT_TRUE(harness.command(tly::kCmdCompareNets));
    EXPECT_TRUE(answers.shown("text viewer: " + folder.file("design_compare.txt")));
    const auto report = folder.read("design_compare.txt");
    const std::string text(report.begin(), report.end());
    EXPECT_NE(text.find("Extra connection joins N5 (c1-1) and OUT (r1-2)"), std::string::npos) << text;
    EXPECT_EQ(text.find("Missing"), std::string::npos) << text;
}

// A source without a package in the schematic: Make PCB places the rest, its pins are in no
// net of the board, and routing joins every connection pad to pad with no copper run to the
// board's origin. Loading the netlist names the part once.
TEST_F(PlaceAgain, APartWithoutAPackageAddsNoPins)
{
    if (!copyShippedFolders())
        GTEST_SKIP() << "the program folder has not been laid out";
    ASSERT_NO_FATAL_FAILURE(makeBoard(std::string(kReferences) + "V1 DEVICE\\VSRC 1 none\n",
                                      "IN----j1-1,r1-1,v1-1\nOUT----r1-2,c1-1\nGND----j1-2,c1-2,v1-2\n"));
    RoutingAnswers answers;
    plat::AppHarness harness = start({folder.file("design.tlz")});
    ASSERT_TRUE(harness.start());
    EXPECT_EQ(answers.summaries(), 1);
    EXPECT_EQ(g_router.ratsNestCount, 3);
    expectWhollyRouted();
    for (const Words& trace : records(kKindLine))
        for (int end = 0; end < 2; ++end)
            EXPECT_FALSE(trace[2 * end] == 0 && trace[2 * end + 1] == 0) << "a trace runs to the origin";

    answers.clearEvents();
    answers.answerFileDialog({folder.file("design.net"), 1});
    EXPECT_TRUE(harness.command(tly::kCmdLoadNetlist));
    EXPECT_EQ(answers.messageBoxes(),
              (std::vector<std::string>{"Not on the board (no package), their pins left out of the nets:\nV1",
                                        "Nestlist loaded\nNo. of nets=3"}));
    EXPECT_EQ(answers.count("dialog 166"), 0) << "no question per pin";
}

}  // namespace
