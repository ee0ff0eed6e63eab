// Tracelyn's parts bin over a package catalogue written in the test: P opens it, Add Part goes
// through the Library Parts browser, a thumbnail dragged out places one component where a click
// of the part tool would, and the bin's entries come back from Tracelyn.ini.
#include "tests/tracelyn/core/edit_fixture.h"
#include "tests/tracelyn/core/package_fixture.h"
#include "support/parts_bin_driver.h"

#include "common/library_browser.h"
#include "common/parts_bin.h"
#include "platform/app/keys.h"
#include "platform/app/menu.h"
#include "platform/app/command_ids.h"
#include "resources/tracelyn/frame_ids.h"
#include "resources/tracelyn/tracelyn_ids.h"
#include "tracelyn/core/board_edit.h"
#include "tracelyn/core/board_settings.h"
#include "tracelyn/core/board_undo.h"
#include "tracelyn/core/package_tables.h"
#include "tracelyn/core/parts_bin_cells.h"
#include "tracelyn/workspace/edit_dialogs.h"
#include "tracelyn/workspace/parts_bin_window.h"

#include <filesystem>

namespace edit_test {
namespace {

class BoardPartsBin : public BoardEditTest {
protected:
    void SetUp() override
    {
        BoardEditTest::SetUp();
        // The package folder the settings find again when they are read.
        std::filesystem::create_directory(folder.path() / "PACKAGES");
        // The library folder is pointed at this test's own PACKAGES directory, and the STD.CAT
        // catalogue with the dip8 package is written there, so every package the bin or the
        // browser loads comes from this test and not from earlier runs.
        g_boardFolders.libraryFolder = (folder.path() / "PACKAGES").string() + "/";
        package_test::writeCatalog(folder.file("PACKAGES/STD.CAT"), package_test::dip8());
        g_boardSettings.binParts.clear();
        // A bin position of 3000,3000 is set here so that TheBinComesBackFromTheSettings can check
        // that loading the settings leaves binX as it was.
        g_boardSettings.binX = 3000;
        g_boardSettings.binY = 3000;
        g_packageChoice = {};
    }
    void TearDown() override
    {
        // ThePartsBin() hands out one shared dialog, so it is closed here; if it were left open,
        // the next test's open() would find it already showing.
        ThePartsBin().Close();
        g_boardSettings.binParts.clear();
        g_packageChoice = {};
        BoardEditTest::TearDown();
    }

    // bin() and cells() are looked up again on each call, so they always reach the shared dialog
    // and its cell control.
    static CPartsBinDlg& bin() { return ThePartsBin(); }
    static plat::Control* cells() { return bin().GetDlgItem(quill::kIdcPartsBinCells); }
    void open()
    {
        // A 'P' key-down addressed to the view is offered to the frame, and the frame must take it
        // for the bin to open.
        plat::Msg msg{plat::kWmKeyDown, 'P', 1, view()};
        ASSERT_TRUE(frame().PreTranslateMessage(msg));
        ASSERT_TRUE(bin().isOpen());
        // Painting the cell control fills g_partsBinCells.cells; hand() and dragOut() read their
        // cell positions from that list.
        cells()->UpdateWindow();
    }
    // A new driver is built on each call from the current cell list, so it sees cells painted
    // since the last call.
    static quill_test::PartsBinDriver hand() { return {bin(), g_partsBinCells.cells}; }
    void dragOut(int k, int x, int y) { hand().dragOut(k, *view(), {x, y}); }
};

TEST_F(BoardPartsBin, AddPartGoesThroughTheBrowserAndADragPlacesOneComponentWhereAClickWould)
{
    open();
    // The answer is queued before the browser opens: it picks STD.CAT in the library list, then
    // DIP8 in the part list, then presses OK.
    host.answerDialog([](plat::Dialog& d) {
        d.ChooseDlgItem(quill::kIdcBrowserLibraryList, d.GetDlgItem(quill::kIdcBrowserLibraryList)->FindStringExact(-1, "STD.CAT"));
        d.ChooseDlgItem(quill::kIdcBrowserPartList, d.GetDlgItem(quill::kIdcBrowserPartList)->FindStringExact(-1, "DIP8"));
        return d.PressButton(plat::kIdOk);
    });
    // Add Part is the bin's own menu item, and it carries the part tool's command id.
    ASSERT_NE(bin().GetMenu()->findCommand(tly::kCmdToolPart), nullptr);
    bin().OnCommand(tly::kCmdToolPart);
    // The stored entry joins the catalogue name without ".CAT" to the package name with a
    // backslash: STD.CAT and DIP8 give "STD\\DIP8".
    ASSERT_EQ(g_boardSettings.binParts, std::vector<std::string>{"STD\\DIP8"});
    // The new entry has no cell until the control is painted again.
    cells()->UpdateWindow();
    ASSERT_EQ(g_partsBinCells.cells.size(), 1u);

    // Moving over the centre of cell 0 puts that package's description into the first status-bar
    // pane.
    hand().mouse(plat::kWmMouseMove, hand().cellCentre(0));
    EXPECT_EQ(frame().statusBarPanes().GetPaneText(0), "Eight pins");

    const int before = count();
    const int depth = UndoDepth();
    // The drop lands at view point 300,200; the count and the undo depth must each rise by exactly
    // one.
    dragOut(0, 300, 200);
    ASSERT_EQ(count(), before + 1) << "one component however far the mouse goes on";
    EXPECT_EQ(UndoDepth(), depth + 1);
    const BoardObject placed = object(count());
    // A placed part's kind is kKindPart plus the index FindLoadedPackage returns for its package.
    EXPECT_EQ(placed.kind(), kKindPart + FindLoadedPackage("STD\\DIP8"));
    EXPECT_EQ(g_gesture.tool, kToolPart) << "the part tool goes on with the package";

    // A click at the same point with the part tool still active must give a second part whose
    // words 0, 1 and 4 match the dragged one.
    click(300, 200);
    ASSERT_EQ(count(), before + 2);
    EXPECT_EQ(object(count()).w[0], placed.w[0]);
    EXPECT_EQ(object(count()).w[1], placed.w[1]);
    EXPECT_EQ(object(count()).w[4], placed.w[4]) << "the same layer and package";
}

TEST_F(BoardPartsBin, ADragWhileTheViewIsPlacingAddsNothing)
{
    // The bin list is filled before open(), so cell 0 exists as soon as the bin is painted.
    g_boardSettings.binParts = {"STD\\DIP8"};
    open();
    // The part tool, package slot 0 and a loaded DIP8 put the view in the middle of placing once
    // press() runs; a nonzero newObject confirms it.
    g_gesture.tool = kToolPart;
    g_packages.current = 0;
    ASSERT_NE(LoadLibraryPartByPath("STD\\DIP8"), 0);
    press(100, 100);
    const int placing = count();
    ASSERT_NE(g_gesture.newObject, 0);
    dragOut(0, 300, 200);
    EXPECT_EQ(count(), placing);
    // The release ends the press begun above, so the placement is not left half done.
    release(100, 100);
}

// Two boards: the bin opened with P over the first stays open when Ctrl+F6 brings the second to
// the front, and a package dragged out of it lands on the board shown.
TEST_F(BoardPartsBin, TheBinStaysOpenWhenAnotherBoardComesToTheFront)
{
    g_boardSettings.binParts = {"STD\\DIP8"};
    // File > New makes the second board current; activating the first MDI child then brings the
    // first back, so the bin is opened over the first board.
    CTracelynDoc* const first = board();
    command(plat::kIdFileNew);
    ASSERT_NE(board(), first);
    CTracelynDoc* const second = board();
    frame().MDIActivate(frame().children().front().get());
    ASSERT_EQ(board(), first);
    open();
    const int firstCount = first->data().objectCount;
    const int secondCount = second->data().objectCount;

    // Ctrl is recorded as held, and the F6 key-down is offered to the view and then to each parent
    // in turn until one takes it, as the message loop would do.
    plat::noteKeyDown(plat::kVkControl);
    plat::Msg msg{plat::kWmKeyDown, plat::kVkF6, 1, view()};
    bool taken = false;
    for (plat::Wnd* w = view(); w != nullptr && !taken; w = w->GetParent())
        taken = w->PreTranslateMessage(msg);
    plat::noteKeyUp(plat::kVkControl);
    // The host's idle step runs before the active board is checked.
    harness->idle();
    ASSERT_EQ(board(), second);
    ASSERT_TRUE(bin().isOpen()) << "the bin stays open";

    // The cells are painted again after the switch, before the drag.
    cells()->UpdateWindow();
    dragOut(0, 300, 200);
    EXPECT_EQ(second->data().objectCount, secondCount + 1) << "placed on the board shown";
    EXPECT_EQ(first->data().objectCount, firstCount) << "the board left behind is as it was";
}

TEST_F(BoardPartsBin, TheBinComesBackFromTheSettings)
{
    // "STD\\NOPE" names a package that STD.CAT does not hold, so it cannot load.
    g_boardSettings.binParts = {"STD\\DIP8", "STD\\NOPE"};
    g_boardSettings.shut = 1;
    SaveSettings();
    // The values in memory are cleared between saving and loading, so whatever comes back can only
    // have come from the file.
    g_boardSettings.binParts.clear();
    g_boardSettings.shut = 0;
    host.clearEvents();
    LoadSettings();
    EXPECT_EQ(g_boardSettings.binParts, std::vector<std::string>{"STD\\DIP8"}) << "a package that does not load is left out";
    EXPECT_EQ(g_boardSettings.shut, 0) << "whether the bin was shut is not written back";
    EXPECT_EQ(g_boardSettings.binX, 3000);
}

}  // namespace
}  // namespace edit_test
