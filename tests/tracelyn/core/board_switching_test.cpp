// Two boards open: whichever way the second comes to the front (the Window menu, Ctrl+F6, a
// click on its window), what was selected on the first stays with the first, and no editing
// command on the second acts on it.
#include "edit_fixture.h"

#include "platform/app/command_ids.h"
#include "resources/tracelyn/board_command_ids.h"
#include "platform/app/keys.h"
#include "tracelyn/core/board_mapping.h"
#include "tracelyn/core/object_extent.h"

#include "support/mdi_window_click.h"

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace edit_test;
namespace fs = std::filesystem;

using Words = std::vector<std::array<int32_t, 14>>;

class BoardSwitching : public BoardEditTest {
protected:
    // A copy of the example board under a name of its own, opened as File > Open does.
    CTracelynDoc* open(const std::string& name)
    {
        fs::copy_file(folder.path() / "examples" / "rc_filter.tlz", folder.path() / name);
        EXPECT_NE(harness->app().OpenDocumentFile(folder.file(name)), nullptr);
        harness->idle();
        return board();
    }
    // A key through the main window, as the message loop hands it over.
    bool key(unsigned vk, bool ctrl = false)
    {
        if (ctrl)
            plat::noteKeyDown(plat::kVkControl);
        plat::Msg msg{plat::kWmKeyDown, vk, 1, view()};
        bool done = false;
        for (plat::Wnd* w = view(); w != nullptr && !done; w = w->GetParent())
            done = w->PreTranslateMessage(msg);
        if (ctrl)
            plat::noteKeyUp(plat::kVkControl);
        harness->idle();
        return done;
    }
    // A click on the window's frame, as Qt activates it.
    void clickWindow(size_t index)
    {
        ASSERT_TRUE(quill_test::clickMdiWindow(index));
        harness->idle();
    }
    void show(const CTracelynDoc* doc, int way)
    {
        switch (way) {
        case 0: ASSERT_TRUE(harness->command(plat::kIdFirstMdiChild + static_cast<unsigned>(windowOf(doc)))); break;
        case 1:
            for (size_t i = 0; i < frame().children().size() && board() != doc; ++i)
                key(plat::kVkF6, true);
            break;
        default: clickWindow(windowOf(doc)); break;
        }
        ASSERT_EQ(board(), doc);
    }
    static Words words(const CTracelynDoc* doc)
    {
        Words all;
        const BoardDocumentData& data = doc->data();
        for (int i = 1; i <= data.objectCount; ++i)
            all.push_back((*data.objects)[static_cast<size_t>(i)].w);
        return all;
    }
    // Selects the first part whose label starts with `letter` by a click on its body.
    int selectPart(char letter)
    {
        int index = 0;
        for (int i = 1; i <= count() && index == 0; ++i)
            if (object(i).isPart() && object(i).text() != nullptr && object(i).text()[0] == letter)
                index = i;
        // The pointer over the window first: the view takes its mapping from it.
        view()->SendMessage(plat::kWmMouseMove, 0, at(10, 10));
        const BoardBox body = GetObjectExtent(index, kExtentPlain);
        int32_t x = body.left / 2 + body.right / 2, y = body.top / 2 + body.bottom / 2;
        BoardToCursorSpace(x, y);
        tool(tly::kCmdSelect);
        click(x / g_view.zoomDivisor, y / g_view.zoomDivisor);
        return index;
    }
};

TEST_F(BoardSwitching, NoCommandActsOnTheSelectionOfTheBoardLeftBehind)
{
    if (!copyShippedFolders())
        GTEST_SKIP() << "the program folder has not been laid out";
    g_crosshair.on = false;
    CTracelynDoc* first = open("first.tlz");
    CTracelynDoc* second = open("second.tlz");
    ASSERT_NE(first, second);
    const Words firstBefore = words(first);
    const Words secondBefore = words(second);
    const char* ways[] = {"Window menu", "Ctrl+F6", "a click on the window"};
    const std::vector<std::pair<const char*, std::function<void()>>> edits = {
        {"Delete", [&] { key(plat::kVkDelete); }},
        {"Edit > Erase", [&] { command(tly::kCmdErase); }},
        {"X", [&] { key('X'); }},
        {"Edit > Rotate", [&] { command(tly::kCmdRotate); }},
        {"Edit > Mirror", [&] { command(tly::kCmdMirror); }},
        {"Edit > Vertical Flip", [&] { command(tly::kCmdFlip); }},
        {"Home (move to the origin)", [&] { command(tly::kCmdHome); }},
        {"w (width)", [&] { command(tly::kCmdApplyWidth); }},
        {"to back, to front", [&] { command(tly::kCmdToBack); command(tly::kCmdToFront); }},
        {"Copy and Paste", [&] { command(plat::kIdEditCopy); command(tly::kCmdEditPaste); }},
    };
    for (int way = 0; way < 3; ++way) {
        SCOPED_TRACE(ways[way]);
        for (const auto& [what, edit] : edits) {
            SCOPED_TRACE(what);
            show(first, way);
            const int r = selectPart('R');
            ASSERT_EQ(g_selection.count, 1);
            ASSERT_EQ(g_selection.list[1], r);
            show(second, way);
            EXPECT_EQ(g_selection.count, 0) << "the selection stayed with the first board";
            edit();
            EXPECT_EQ(words(second), secondBefore) << "the second board lost nothing of its own";
            EXPECT_EQ(words(first), firstBefore) << "nor did the first";
        }
    }
}

// A text being typed on the first board ends there when a click brings the second to the front
// (while typing, keys and commands belong to the text): keys typed then go to no text of
// either board.
TEST_F(BoardSwitching, TypingEndsOnTheBoardLeftBehind)
{
    if (!copyShippedFolders())
        GTEST_SKIP() << "the program folder has not been laid out";
    CTracelynDoc* first = open("first.tlz");
    CTracelynDoc* second = open("second.tlz");
    const Words secondBefore = words(second);
    const int way = 2;
    {
        show(first, way);
        tool(tly::kCmdToolText);
        click(100, 100);
        view()->SendMessage(plat::kWmKeyDown, 'A', 0);
        const int typed = first->data().objectCount;
        ASSERT_STREQ((*first->data().objects)[static_cast<size_t>(typed)].text(), "a");
        const Words firstTyped = words(first);
        show(second, way);
        view()->SendMessage(plat::kWmKeyDown, 'B', 0);
        EXPECT_EQ(words(second), secondBefore);
        EXPECT_EQ(words(first), firstTyped);
        EXPECT_STREQ((*first->data().objects)[static_cast<size_t>(typed)].text(), "a");
    }
}


// An undo step belongs to the board it was made on, whichever way the boards change places:
// Edit > Undo on the other board takes nothing back there and loses nothing of the first's,
// and clearing or closing a board leaves the steps of the board still open.
TEST_F(BoardSwitching, AnUndoStepBelongsToTheBoardItWasMadeOn)
{
    if (!copyShippedFolders())
        GTEST_SKIP() << "the program folder has not been laid out";
    g_crosshair.on = false;
    const auto undoEnabled = [] {
        plat::CmdUI ui(tly::kCmdUndo);
        plat::GetMainWnd()->OnCmdMsg(tly::kCmdUndo, &ui);
        return ui.enabled();
    };
    command(plat::kIdFileClose);   // the new board the program starts with
    const char* ways[] = {"Window menu", "Ctrl+F6", "a click on the window"};
    for (int way = 0; way < 3; ++way) {
        SCOPED_TRACE(ways[way]);
        const std::string prefix = std::to_string(way);
        CTracelynDoc* first = open(prefix + "first.tlz");
        CTracelynDoc* second = open(prefix + "second.tlz");
        const Words firstBefore = words(first);
        const Words secondBefore = words(second);

        show(first, way);
        selectPart('R');
        command(plat::kIdEditCopy);
        selectPart('R');
        command(tly::kCmdErase);
        const Words firstErased = words(first);
        ASSERT_NE(firstErased, firstBefore);
        show(second, way);
        EXPECT_FALSE(undoEnabled()) << "the second board has no step of its own";
        command(tly::kCmdUndo);
        EXPECT_EQ(words(second), secondBefore);
        EXPECT_EQ(words(first), firstErased);

        command(tly::kCmdEditPaste);
        const Words secondPasted = words(second);
        ASSERT_NE(secondPasted, secondBefore);
        show(first, way);
        ASSERT_TRUE(undoEnabled());
        command(tly::kCmdUndo);
        EXPECT_EQ(words(first), firstBefore) << "the erase on the first board is taken back";
        EXPECT_EQ(words(second), secondPasted);
        EXPECT_FALSE(undoEnabled());
        command(tly::kCmdUndo);
        EXPECT_EQ(words(first), firstBefore) << "the paste on the second board is not the first's";
        show(second, way);
        command(tly::kCmdUndo);
        EXPECT_EQ(words(second), secondBefore) << "the paste is taken back where it was made";

        // Clearing the other board takes none of the first board's steps with it.
        show(first, way);
        selectPart('R');
        command(tly::kCmdErase);
        show(second, way);
        host.answerMessageBox(plat::kIdYes);   // "Do you really want to clear?"
        command(tly::kCmdEditClear);
        ASSERT_EQ(second->data().objectCount, 1);
        show(first, way);
        command(tly::kCmdUndo);
        EXPECT_EQ(words(first), firstBefore) << "the erase is taken back after the other board's Clear";

        // A step of the board that stays open outlives the closing of the other.
        show(first, way);
        selectPart('R');
        command(tly::kCmdErase);
        show(second, way);
        command(tly::kCmdEditPaste);
        host.answerMessageBox(plat::kIdNo);   // "Save changes?"
        command(plat::kIdFileClose);
        harness->idle();
        ASSERT_EQ(board(), first);
        command(tly::kCmdUndo);
        EXPECT_EQ(words(first), firstBefore);
        host.answerMessageBox(plat::kIdNo);
        command(plat::kIdFileClose);
        harness->idle();
    }
}

}  // namespace
