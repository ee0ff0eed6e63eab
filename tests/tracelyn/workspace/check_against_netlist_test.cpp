// Aux > Check judges the copper against the board's own netlist in any session: a board batch
// routed, saved and opened again (its netlist beside it) reports the connection a deleted trace
// leaves open, and answers alike after another reopen; the netlist loaded for one board stays
// that board's, labels and all, whichever way another board comes to the front and goes.
#include "tests/tracelyn/core/edit_fixture.h"

#include "platform/app/command_ids.h"
#include "platform/app/dialog.h"
#include "platform/app/keys.h"
#include "platform/gdi/raster_dc.h"
#include "resources/tracelyn/route_ids.h"
#include "support/mdi_window_click.h"
#include "tracelyn/check/drc_report.h"
#include "tracelyn/core/board_mapping.h"
#include "tracelyn/core/board_painter.h"
#include "tracelyn/core/nets_follow_parts.h"
#include "tracelyn/core/object_extent.h"
#include "tracelyn/core/route_services.h"

#include <cmath>
#include <filesystem>
#include <string>

namespace {

using namespace edit_test;
namespace fs = std::filesystem;

class CheckAgainstNetlist : public BoardEditTest {
protected:
    void SetUp() override
    {
        BoardEditTest::SetUp();
        g_crosshair.on = false;
    }

    // A copy of the example board as `name`, and of its netlist as `netlist` when given.
    bool copyExample(const std::string& name, const std::string& netlist = "")
    {
        if (!fs::exists(folder.path() / "examples") && !copyShippedFolders())
            return false;
        fs::copy_file(folder.path() / "examples" / "rc_filter.tlz", folder.path() / name);
        if (!netlist.empty()) {
            fs::create_directories((folder.path() / netlist).parent_path());
            fs::copy_file(folder.path() / "examples" / "rc_filter.net", folder.path() / netlist);
        }
        return true;
    }
    CTracelynDoc* openBoard(const std::string& name)
    {
        host.answerFileDialog({folder.file(name), 1});
        EXPECT_TRUE(harness->command(plat::kIdFileOpen));
        harness->idle();
        return board();
    }
    // Aux > Check with the dialog's switches as they start: the closing message.
    std::string check()
    {
        host.clearEvents();
        host.answerDialog([](plat::Dialog& d) { return d.PressButton(plat::kIdOk); });
        command(tly::kCmdDesignRules);
        const std::vector<std::string> boxes = host.messageBoxes();
        return boxes.empty() ? std::string() : boxes.back();
    }
    // Process > Batch Route on the 25-mil grid, not optimised.
    void batchRoute()
    {
        host.answerDialog([](plat::Dialog& d) {
            d.PressButton(tly::kIdcBatchGrid25);
            return d.PressButton(plat::kIdOk);
        });
        host.answerMessageBox(plat::kIdNo);   // Optimize?
        host.answerMessageBox(plat::kIdOk);   // the summary
        host.answerMessageBox(plat::kIdNo);   // Adjust via positions?
        EXPECT_TRUE(harness->command(tly::kCmdBatchRoute));
    }
    static int tracesOnCopper()
    {
        int n = 0;
        for (int i = 1; i <= count(); ++i)
            n += object(i).kind() == kKindLine && object(i).layer() < 16;
        return n;
    }
    static int longestTrace()
    {
        int found = 0;
        double longest = 0;
        for (int i = 1; i <= count(); ++i) {
            const BoardObject& o = object(i);
            const double length = std::hypot(o.w[2] - o.w[0], o.w[3] - o.w[1]);
            if (o.kind() == kKindLine && o.layer() < 16 && length > longest) {
                longest = length;
                found = i;
            }
        }
        return found;
    }
    // A click on the middle of the trace, then the Delete key.
    void deleteTrace(int index)
    {
        view()->SendMessage(plat::kWmMouseMove, 0, at(10, 10));
        const BoardObject& t = object(index);
        int32_t x = t.w[0] / 2 + t.w[2] / 2, y = t.w[1] / 2 + t.w[3] / 2;
        BoardToCursorSpace(x, y);
        tool(tly::kCmdSelect);
        click(x / g_view.zoomDivisor, y / g_view.zoomDivisor);
        ASSERT_EQ(g_selection.count, 1);
        ASSERT_EQ(g_selection.list[1], index);
        plat::Msg msg{plat::kWmKeyDown, plat::kVkDelete, 1, view()};
        frame().PreTranslateMessage(msg);
        harness->idle();
    }
    void saveAndClose()
    {
        command(plat::kIdFileSave);
        command(plat::kIdFileClose);
        harness->idle();
    }
    static std::vector<uint8_t> paint()
    {
        plat::RasterDc raster(800, 600);
        PrepareScreenMapping(raster, plat::Rect{0, 0, 800, 600});
        PaintBoardView(raster, *g_active.data);
        return raster.bitmap().encodePng();
    }
    static std::vector<std::string> netNames()
    {
        std::vector<std::string> names;
        for (const NetRecord& net : NetTable().first(static_cast<size_t>(std::max(g_netlist.netCount, 0))))
            names.emplace_back(net.name != nullptr ? net.name : "");
        return names;
    }
    // Brings `doc` to the front: 0 the Window menu, 1 Ctrl+F6, 2 a click on its window.
    void show(const CTracelynDoc* doc, int way)
    {
        switch (way) {
        case 0: ASSERT_TRUE(harness->command(plat::kIdFirstMdiChild + static_cast<unsigned>(windowOf(doc)))); break;
        case 1:
            for (size_t i = 0; i < frame().children().size() && board() != doc; ++i) {
                plat::noteKeyDown(plat::kVkControl);
                plat::Msg msg{plat::kWmKeyDown, plat::kVkF6, 1, view()};
                for (plat::Wnd* w = view(); w != nullptr && !w->PreTranslateMessage(msg); w = w->GetParent()) {
                }
                plat::noteKeyUp(plat::kVkControl);
                harness->idle();
            }
            break;
        default: ASSERT_TRUE(quill_test::clickMdiWindow(windowOf(doc))); break;
        }
        harness->idle();
        ASSERT_EQ(board(), doc);
    }
};

TEST_F(CheckAgainstNetlist, ATraceDeletedOnAReopenedBoardIsAnUnroutedConnection)
{
    if (!copyExample("amp.tlz", "amp.net"))
        GTEST_SKIP() << "the program folder has not been laid out";
    const std::string beside = "\nCompared with the netlist beside the board: " + folder.file("amp.net");
    openBoard("amp.tlz");
    EXPECT_EQ(check(), "Design rule errors found:\nUnrouted connections: 3" + beside) << "nothing routed yet";

    batchRoute();
    ASSERT_GT(tracesOnCopper(), 0);
    EXPECT_EQ(check().rfind("No design rule errors found\nCompared with the netlist loaded for this board: ", 0), 0u)
        << host.messageBoxes().back();
    saveAndClose();

    openBoard("amp.tlz");
    EXPECT_EQ(check(), "No design rule errors found" + beside);
    const int traces = tracesOnCopper();
    deleteTrace(longestTrace());
    ASSERT_EQ(tracesOnCopper(), traces - 1);
    EXPECT_EQ(check(), "Design rule errors found:\nUnrouted connections: 1" + beside);
    int marks = 0;
    for (int i = 1; i <= count(); ++i)
        marks += object(i).kind() == kKindFixedRectangle;
    EXPECT_EQ(marks, 1) << "a mark at the open connection";

    // The same answer from the saved board, in a session that never routed it.
    saveAndClose();
    openBoard("amp.tlz");
    EXPECT_EQ(check(), "Design rule errors found:\nUnrouted connections: 1" + beside);
}

// The netlist loaded for the first board has no file beside the board to fall back on: what the
// check compares with and the nets the labels are drawn from, after the second board has been
// in front, are the first board's own, kept for it.
TEST_F(CheckAgainstNetlist, TheNetlistLoadedForABoardStaysWithItWhicheverWayBoardsChange)
{
    if (!copyExample("first.tlz", "nets/filter.net") || !copyExample("second.tlz") || !copyExample("third.tlz"))
        GTEST_SKIP() << "the program folder has not been laid out";
    command(plat::kIdFileClose);   // the new board the program starts with
    CTracelynDoc* first = openBoard("first.tlz");
    const std::vector<uint8_t> unlabelled = paint();
    host.answerFileDialog({folder.file("nets/filter.net"), 1});
    command(tly::kCmdLoadNetlist);
    ASSERT_TRUE(BoardHasNets());
    ASSERT_NE(paint(), unlabelled) << "the net labels show";
    const std::string firstAnswer = "Design rule errors found:\nUnrouted connections: 3\n"
                                    "Compared with the netlist loaded for this board: " + folder.file("nets/filter.net");
    ASSERT_EQ(check(), firstAnswer);

    const char* ways[] = {"Window menu", "Ctrl+F6", "a click on the window", "File > Open", "File > Close"};
    CTracelynDoc* second = openBoard("second.tlz");
    for (int way = 0; way < 5; ++way) {
        SCOPED_TRACE(ways[way]);
        EXPECT_FALSE(BoardHasNets()) << "the second board has no nets of its own";
        EXPECT_EQ(check(), std::string("No design rule errors found\n") + kDrcNoNetlistLine);
        switch (way) {
        case 3:
            openBoard("third.tlz");
            EXPECT_FALSE(BoardHasNets());
            command(plat::kIdFileClose);
            harness->idle();
            show(first, 0);
            break;
        case 4:
            command(plat::kIdFileClose);
            harness->idle();
            ASSERT_EQ(board(), first) << "the first board comes to the front";
            break;
        default: show(first, way); break;
        }
        EXPECT_TRUE(BoardHasNets());
        EXPECT_EQ(netNames(), (std::vector<std::string>{"IN", "GND", "OUT"}));
        EXPECT_EQ(g_router.ratsNestCount, 3) << "the connections the labels are drawn at";
        EXPECT_EQ(check(), firstAnswer);
        if (way < 4)
            show(second, way == 3 ? 0 : way);
    }
}

}  // namespace
