// File > Open by kind, Save As in its four forms, Save's enabling, Close All Windows and the
// Ctrl+Q dump, through the running program.
#include "tests/tracelyn/core/edit_fixture.h"

#include "platform/app/cmd_target.h"
#include "platform/app/command_ids.h"
#include "platform/system/startup.h"
#include "resources/tracelyn/board_command_ids.h"
#include "platform/core/archive.h"
#include "tracelyn/core/board_document.h"
#include "tracelyn/core/board_file.h"
#include "tracelyn/core/board_file_commands.h"
#include "tracelyn/core/board_state.h"
#include "tracelyn/core/outline_editing.h"
#include "tracelyn/core/package_tables.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

// The board-edit fixture, extended so that the event record starts empty in each test. The message
// boxes and dialog requests checked are then only those the test itself causes.
class BoardFileCommandsTest : public edit_test::BoardEditTest {
protected:
    void SetUp() override
    {
        BoardEditTest::SetUp();
        host.clearEvents();
    }
    // This is the base fixture's board(), which every test here treats as the document the menu
    // commands act on.
    static CTracelynDoc* activeBoard() { return board(); }
    // Queues the answer the next file dialog gives, a path and a filter index. The default filter
    // 1 saves the .TLZ board form, and an empty path is Cancel.
    void choose(const std::string& path, int filter = 1) { host.answerFileDialog({path, filter}); }
    std::string sub(const std::string& relative)
    {
        // Only the parent folders are created, not the file, so a save or write can go straight to
        // the returned path.
        const std::filesystem::path p = folder.path() / relative;
        std::filesystem::create_directories(p.parent_path());
        return p.string();
    }
};

TEST_F(BoardFileCommandsTest, OpenSendsEachKindOfFileItsOwnWay)
{
    // A netlist in a folder whose name has a dot goes to the text viewer; nothing opens.
    const std::string netlist = sub("amp.board/AMP.NET");
    // The folder name "amp.board" has a dot, but the file's own name decides: the .NET file is
    // shown in the text viewer and the document count stays at 1.
    folder.write("amp.board/AMP.NET", "net\n");
    choose(netlist);
    ASSERT_TRUE(harness->command(plat::kIdFileOpen));
    EXPECT_TRUE(host.shown("text viewer: " + netlist));
    EXPECT_EQ(g_openDocuments.count, 1);

    // A board in a folder named like a netlist opens as a board.
    ASSERT_TRUE(activeBoard()->OnSaveDocument(sub("amp.network/board.tlz")));
    host.clearEvents();
    choose(sub("amp.network/board.tlz"));
    ASSERT_TRUE(harness->command(plat::kIdFileOpen));
    EXPECT_TRUE(host.messageBoxes().empty());
    EXPECT_EQ(g_openDocuments.count, 2);

    // DXF: its line work goes into the open board, and never without a board to take it.
    {
        std::ofstream dxf(sub("plot.dxf"), std::ios::binary);
        // A minimal CRLF DXF with one LINE from (0.01, 0.02) to (0.03, 0.02) and a CIRCLE of
        // radius 0.005 at the origin. In board units y 0.02 becomes -200 and the radius becomes
        // 50, so one inch is 10000 units and y is negated.
        dxf << "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n  0\r\nLINE\r\n 10\r\n0.01\r\n 20\r\n0.02\r\n 11\r\n0.03\r\n"
               " 21\r\n0.02\r\n  0\r\nCIRCLE\r\n 10\r\n0\r\n 20\r\n0\r\n 40\r\n0.005\r\n  0\r\nENDSEC\r\n  0\r\nEOF\r\n";
    }
    const int before = g_board.count;
    host.clearEvents();
    choose(sub("plot.dxf"));
    ASSERT_TRUE(harness->command(plat::kIdFileOpen));
    EXPECT_TRUE(host.messageBoxes().empty());
    // The two DXF entities are added after the objects that were already there, at before + 1 and
    // before + 2.
    ASSERT_EQ(g_board.count, before + 2);
    EXPECT_EQ(g_board.objects[before + 1].kind(), kKindLine);
    EXPECT_NEAR(g_board.objects[before + 1].w[1], -200, 1) << "inches, y turned downwards";
    EXPECT_EQ(g_board.objects[before + 2].kind(), kKindEllipse);
    EXPECT_NEAR(g_board.objects[before + 2].w[2], 50, 1);
    // Two No answers are queued for the questions Close All Windows may ask, so both boards close
    // unsaved and no document is left open.
    host.answerMessageBox(plat::kIdNo);
    host.answerMessageBox(plat::kIdNo);
    ASSERT_TRUE(harness->command(tly::kCmdCloseAllWindows));
    EXPECT_EQ(g_openDocuments.count, 0);
    // With no board open the DXF has nowhere to go, and the command ends with
    // kDxfWithoutBoardMessage.
    choose(sub("plot.dxf"));
    ASSERT_TRUE(harness->command(plat::kIdFileOpen));
    EXPECT_EQ(host.messageBoxes().back(), kDxfWithoutBoardMessage);

    // Cancel does nothing; a board that cannot be read says so.
    host.clearEvents();
    choose("");
    ASSERT_TRUE(harness->command(plat::kIdFileOpen));
    EXPECT_TRUE(host.messageBoxes().empty());
    // A path that does not exist ends in "File Error". g_board.count stays 0 because Close All
    // Windows left no board open.
    choose(sub("missing.tlz"));
    ASSERT_TRUE(harness->command(plat::kIdFileOpen));
    EXPECT_EQ(host.messageBoxes().back(), "File Error");
    EXPECT_EQ(g_board.count, 0);
}

TEST_F(BoardFileCommandsTest, OpenRefusesAFileLargerThanAnyBoardUnread)
{
    CTracelynDoc* open = activeBoard();
    const int count = open->data().objectCount;
    for (const char* name : {"huge.tlz", "huge.xpc"}) {
        SCOPED_TRACE(name);
        // 3 GB on no disk space.
        folder.write(name, "");
        // 3 << 30 is 3,221,225,472 bytes. The test depends on that being larger than
        // kMaxBoardFileBytes.
        std::filesystem::resize_file(folder.path() / name, std::uintmax_t{3} << 30);
        host.clearEvents();
        choose(folder.file(name));
        ASSERT_TRUE(harness->command(plat::kIdFileOpen));
        // Two boxes arrive in order: the detailed refusal, built with the same sizeText of the
        // limit, and then the generic "File Error".
        EXPECT_EQ(host.messageBoxes(), (std::vector<std::string>{"Unable to open document " + folder.file(name) +
                                                                 ": the file is larger than any document of its kind (" +
                                                                 plat::sizeText(kMaxBoardFileBytes) + " at most).",
                                                                 "File Error"}));
        // Pending work runs first, so the checks see the state after the failed open has settled.
        // The board that was open must still be active, unchanged, and again the one the g_board
        // globals point at.
        harness->idle();
        EXPECT_EQ(g_openDocuments.count, 1);
        EXPECT_EQ(activeBoard(), open);
        EXPECT_EQ(open->data().objectCount, count);
        EXPECT_EQ(g_board.objects, open->data().objects->data()) << "the open board is current again";
        EXPECT_EQ(g_board.count, count);
    }
}

TEST_F(BoardFileCommandsTest, OpenAndSaveAsStartBesideTheActiveBoard)
{
    // Reads the starting folder of the most recent file dialog request, so each check looks at the
    // dialog the command just before it opened.
    const auto lastFolder = [&] { return host.fileDialogRequests().back().initialFolder; };
    // An untitled board has no folder: the dialogs start where the program was started from.
    choose("");
    ASSERT_TRUE(harness->command(plat::kIdFileOpen));
    ASSERT_FALSE(host.fileDialogRequests().empty());
    EXPECT_EQ(lastFolder(), plat::launchFolder());
    EXPECT_FALSE(lastFolder().empty());

    // The save writes the file and SetPathName gives the board its name. From then on both Open
    // and Save As start in the board's "work" folder.
    ASSERT_TRUE(activeBoard()->OnSaveDocument(sub("work/amp.tlz")));
    activeBoard()->SetPathName(sub("work/amp.tlz"));
    const std::string work = (folder.path() / "work").string();
    choose("");
    ASSERT_TRUE(harness->command(plat::kIdFileOpen));
    EXPECT_EQ(lastFolder(), work);
    choose("");
    ASSERT_TRUE(harness->command(plat::kIdFileSaveAs));
    EXPECT_EQ(lastFolder(), work);
}

TEST_F(BoardFileCommandsTest, SaveAsWritesTheFormOfTheChosenFilter)
{
    // The folder name "job.v2" has a dot, yet the board form still appends ".TLZ" to the file name
    // "AMP". The extension therefore comes from the file, not from the path.
    const std::string dotted = sub("job.v2/AMP");
    choose(dotted, 1);
    ASSERT_TRUE(harness->command(plat::kIdFileSaveAs));
    EXPECT_TRUE(std::filesystem::exists(dotted + ".TLZ"));
    EXPECT_EQ(activeBoard()->GetPathName(), dotted + ".TLZ");

    // Filter 3 writes the file in another form, which the test recognises by a ';' at byte 10. The
    // board keeps its earlier .TLZ name.
    choose(sub("job.v2/OLD.TLZ"), 3);
    ASSERT_TRUE(harness->command(plat::kIdFileSaveAs));
    std::ifstream old(sub("job.v2/OLD.TLZ"), std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(old)), std::istreambuf_iterator<char>());
    ASSERT_GT(bytes.size(), 10u);
    EXPECT_EQ(bytes[10], ';');
    EXPECT_EQ(activeBoard()->GetPathName(), dotted + ".TLZ");

    // The DXF filter appends ".dxf" and writes no file under the bare name.
    choose(sub("job.v2/plot"), 2);
    ASSERT_TRUE(harness->command(plat::kIdFileSaveAs));
    EXPECT_TRUE(std::filesystem::exists(sub("job.v2/plot.dxf")));
    EXPECT_FALSE(std::filesystem::exists(sub("job.v2/plot")));
    EXPECT_EQ(activeBoard()->GetPathName(), dotted + ".TLZ") << "a DXF copy leaves the board's own name";
}

TEST_F(BoardFileCommandsTest, SaveIsEnabledOnlyForAChangedBoard)
{
    CTracelynDoc* doc = activeBoard();
    ASSERT_NE(doc, nullptr);
    // Each query uses a fresh CmdUI routed through the main window, so the enabled state read
    // comes only from the modified flag set just before it.
    doc->SetModifiedFlag(false);
    plat::CmdUI ui(plat::kIdFileSave);
    plat::GetMainWnd()->OnCmdMsg(plat::kIdFileSave, &ui);
    EXPECT_FALSE(ui.enabled());
    doc->SetModifiedFlag(true);
    plat::CmdUI changed(plat::kIdFileSave);
    plat::GetMainWnd()->OnCmdMsg(plat::kIdFileSave, &changed);
    EXPECT_TRUE(changed.enabled());
}

TEST_F(BoardFileCommandsTest, DumpListsTheOpenBoardsAndTheWindow)
{
    // The dump arrives as exactly one message box. It starts with "[1] " (rfind at position 0
    // checks the prefix), and the later checks look only for fragments inside it.
    ASSERT_TRUE(harness->command(tly::kCmdDiagnosticDump));
    ASSERT_EQ(host.messageBoxes().size(), 1u);
    const std::string dump = host.messageBoxes()[0];
    EXPECT_EQ(dump.rfind("[1] ", 0), 0u) << dump;
    EXPECT_NE(dump.find("---pc=1, pic="), std::string::npos) << dump;
    EXPECT_NE(dump.find("\nx1="), std::string::npos);
    EXPECT_NE(dump.find("pMainWnd="), std::string::npos);
}

}  // namespace

namespace {

// A board's parts as the file keeps them: kind, words 0 to 7 and the label.
std::vector<std::string> partsOf(const CTracelynDoc& doc)
{
    // Objects are numbered from 1 to objectCount inclusive. Non-parts are skipped, and a missing
    // label prints as an empty string.
    std::vector<std::string> parts;
    const BoardDocumentData& data = doc.data();
    for (int i = 1; i <= data.objectCount; ++i) {
        const BoardObject& o = (*data.objects)[static_cast<size_t>(i)];
        if (!o.isPart())
            continue;
        std::string text = std::to_string(o.kind());
        for (int w = 0; w < 8; ++w)
            text += " " + std::to_string(o.w[w]);
        parts.push_back(text + " " + (o.text() != nullptr ? o.text() : ""));
    }
    return parts;
}

TEST_F(BoardFileCommandsTest, AnExportSavedAndOpenedThroughTheMenusGivesTheSameBoardBack)
{
    // The test is skipped, not failed, when the shipped example cannot be copied into the
    // temporary folder.
    if (!copyShippedFolders())
        GTEST_SKIP() << "the program folder has not been laid out";
    choose(folder.file("examples/rc_filter.tlz"));
    ASSERT_TRUE(harness->command(plat::kIdFileOpen));
    const std::vector<std::string> original = partsOf(*activeBoard());
    ASSERT_EQ(original.size(), 3u);
    const int objects = activeBoard()->data().objectCount;

    // The board is exported as .xpc and that file is reopened, so the parts compared come from
    // reading the export back.
    choose(sub("trip/rc.xpc"));
    ASSERT_TRUE(harness->command(plat::kIdFileSaveAs));
    choose(sub("trip/rc.xpc"));
    ASSERT_TRUE(harness->command(plat::kIdFileOpen));
    ASSERT_EQ(activeBoard()->GetPathName(), sub("trip/rc.xpc"));
    EXPECT_EQ(partsOf(*activeBoard()), original) << "the export reads back with its labels";
    // The reopened export is saved again in the board form and reopened. Parts and total object
    // count must match the original example.
    choose(sub("trip/back.tlz"));
    ASSERT_TRUE(harness->command(plat::kIdFileSaveAs));
    choose(sub("trip/back.tlz"));
    ASSERT_TRUE(harness->command(plat::kIdFileOpen));
    EXPECT_EQ(partsOf(*activeBoard()), original);
    EXPECT_EQ(activeBoard()->data().objectCount, objects);
    EXPECT_TRUE(host.messageBoxes().empty()) << "no part goes missing";
}

}  // namespace

namespace {

// The records of the given kinds as the file keeps them: kind, words 0 to 7 and the text; a
// part by its package's name, flags and layer.
std::vector<std::string> recordsOf(const CTracelynDoc& doc, std::initializer_list<int> kinds)
{
    // Only the listed kinds are kept. Any part counts as kKindPart whatever its own kind, so one
    // entry in the list matches every part.
    std::vector<std::string> records;
    const BoardDocumentData& data = doc.data();
    for (int i = 1; i <= data.objectCount; ++i) {
        const BoardObject& o = (*data.objects)[static_cast<size_t>(i)];
        const int kind = o.isPart() ? kKindPart : o.kind();
        if (std::find(kinds.begin(), kinds.end(), kind) == kinds.end())
            continue;
        // A part is keyed by its package name and word 4 with its low seven bits cleared; 0x1A5
        // gives 384. Word 4 is then printed as 0 for every record, so those low bits never take
        // part in the comparison.
        std::string text = o.isPart() ? std::string(PackageNameOf(o.package())) + " " + std::to_string(o.w[4] & ~0x7F)
                                      : std::to_string(o.kind());
        for (int w = 0; w < 8; ++w)
            text += " " + std::to_string(w == 4 ? 0 : o.w[w]);
        if (o.kind() == kKindText || o.isPart())
            text += std::string(" ") + (o.text() != nullptr ? o.text() : "");
        records.push_back(text);
    }
    return records;
}

TEST_F(BoardFileCommandsTest, ABoardSavedInTheEarlierFormOpensWithEveryObject)
{
    if (!copyShippedFolders())
        GTEST_SKIP() << "the program folder has not been laid out";
    choose(folder.file("examples/rc_filter.tlz"));
    ASSERT_TRUE(harness->command(plat::kIdFileOpen));
    // Traces and pads drawn beside the parts and the rats nest.
    tool(tly::kCmdToolTrace);
    // Four traces are dragged 30 pixels apart and three pads are clicked 25 pixels apart, away
    // from the example's parts.
    for (int i = 0; i < 4; ++i)
        drag(60 + 30 * i, 60, 80 + 30 * i, 90);
    tool(tly::kCmdToolPad);
    for (int i = 0; i < 3; ++i)
        click(300 + 25 * i, 70);
    const std::initializer_list<int> kinds = {kKindLine, kKindPad, kKindNoRoute, kKindPart, kKindText};
    const std::vector<std::string> original = recordsOf(*activeBoard(), kinds);
    // The total is the 4 traces and 3 pads drawn here plus six records from the example itself.
    ASSERT_EQ(original.size(), 4u + 3u + 3u + 3u);

    choose(sub("old/rc4.tlz"), kSaveAsV4);
    ASSERT_TRUE(harness->command(plat::kIdFileSaveAs));
    choose(sub("old/rc4.tlz"));
    ASSERT_TRUE(harness->command(plat::kIdFileOpen));
    ASSERT_EQ(activeBoard()->GetPathName(), sub("old/rc4.tlz"));
    EXPECT_TRUE(host.messageBoxes().empty()) << host.messageBoxes().front();
    EXPECT_EQ(recordsOf(*activeBoard(), kinds), original)
        << "every trace, pad, rats-nest line and part, with its place, turn, label, number and package";
    // Reading the earlier form still puts the board outline in object 1.
    EXPECT_EQ(activeBoard()->data().objects->data()[1].kind(), kKindOutline);
}

// The earlier form has no room for polygons: saving a board with a fill in it asks first, and
// the board itself keeps its polygons whichever the answer.
TEST_F(BoardFileCommandsTest, SavingInTheEarlierFormAsksBeforeLeavingPolygonsOut)
{
    tool(tly::kCmdToolPolygon);
    drag(100, 100, 160, 150);
    const auto polygons = [] {
        int n = 0;
        // Counts polygons over objects 1 to count(), each match adding one through the bool-to-int
        // sum.
        for (int i = 1; i <= count(); ++i)
            n += object(i).kind() == kKindPolygon;
        return n;
    };
    ASSERT_EQ(polygons(), 1);
    const std::string old = sub("old/fill4.tlz");
    const std::string asked = "The Tracelyn V4.0 form holds no polygons or copper fills: 1 of this board's objects "
                              "would be left out of " + old + ".\nSave without them?";
    // No is queued before Save As. The question is asked once, with a count of 1 and the chosen
    // path, and no file is written.
    host.answerMessageBox(plat::kIdNo);
    choose(old, kSaveAsV4);
    ASSERT_TRUE(harness->command(plat::kIdFileSaveAs));
    EXPECT_EQ(host.messageBoxes(), std::vector<std::string>{asked});
    EXPECT_FALSE(std::filesystem::exists(old)) << "No writes nothing";

    host.clearEvents();
    // Yes writes the file, and the board still holds its polygon afterwards.
    host.answerMessageBox(plat::kIdYes);
    choose(old, kSaveAsV4);
    ASSERT_TRUE(harness->command(plat::kIdFileSaveAs));
    EXPECT_EQ(host.messageBoxes(), std::vector<std::string>{asked});
    EXPECT_TRUE(std::filesystem::exists(old));
    EXPECT_EQ(polygons(), 1) << "the board keeps its polygon";

    // A board without polygons is saved in the earlier form without a question.
    host.clearEvents();
    // Reopening the file just written gives a board without polygons. Saving it again in the
    // earlier form asks nothing.
    choose(old, 1);
    ASSERT_TRUE(harness->command(plat::kIdFileOpen));
    choose(sub("old/again.tlz"), kSaveAsV4);
    ASSERT_TRUE(harness->command(plat::kIdFileSaveAs));
    EXPECT_TRUE(host.messageBoxes().empty());
    EXPECT_TRUE(std::filesystem::exists(sub("old/again.tlz")));
}

std::vector<int32_t> outlineWords()
{
    // Object 1 must be an outline with points. Word 2 holds its segment count, and each segment
    // takes kSegmentWords words. Anything else gives an empty list.
    const BoardObject& o = g_board.objects[1];
    if (o.kind() != kKindOutline || o.points() == nullptr)
        return {};
    return {o.points(), o.points() + o.w[2] * kSegmentWords};
}

// The outline as it is drawn: an arc turned the other way round is the arc from its other end.
std::vector<int32_t> drawnOutline()
{
    std::vector<int32_t> words = outlineWords();
    // Word 4 of a segment is its kind and words 0 to 3 its two ends. A reversed arc becomes a
    // plain arc with the ends swapped, so it compares equal to the same arc drawn from its other
    // end.
    for (size_t s = 0; s + kSegmentWords <= words.size(); s += kSegmentWords) {
        if (words[s + 4] == kSegmentArcReversed) {
            std::swap(words[s], words[s + 2]);
            std::swap(words[s + 1], words[s + 3]);
            words[s + 4] = kSegmentArc;
        }
    }
    return words;
}

// The earlier form keeps the outline as its drawing on the outline layer: the shipped example's
// rectangle and a circle come back as they were. An outline that drawing would not bring back
// (another line on the outline layer would join it) is asked about, and No writes nothing.
TEST_F(BoardFileCommandsTest, TheEarlierFormKeepsTheOutlineOrAsksBeforeLeavingItOut)
{
    if (!copyShippedFolders())
        GTEST_SKIP() << "the program folder has not been laid out";
    choose(folder.file("examples/rc_filter.tlz"));
    ASSERT_TRUE(harness->command(plat::kIdFileOpen));
    // The example's outline is four segments, and its first segment runs 18000 units in x, 1.8
    // inches at 10000 units per inch.
    const std::vector<int32_t> rectangle = outlineWords();
    ASSERT_EQ(rectangle.size(), 4u * kSegmentWords);
    ASSERT_EQ(rectangle[2] - rectangle[0], 18000) << "the example's 1.8 inch edge";
    const int objects = count();

    // Saves in the earlier form, reopens the same file and checks that the board now carries that
    // file's name.
    const auto saveAndReopen = [&](const std::string& name) {
        choose(sub("old/" + name), kSaveAsV4);
        EXPECT_TRUE(harness->command(plat::kIdFileSaveAs));
        choose(sub("old/" + name));
        EXPECT_TRUE(harness->command(plat::kIdFileOpen));
        EXPECT_EQ(activeBoard()->GetPathName(), sub("old/" + name));
    };
    saveAndReopen("rect4.tlz");
    EXPECT_TRUE(host.messageBoxes().empty()) << host.messageBoxes().front();
    EXPECT_EQ(outlineWords(), rectangle);
    // An unchanged object count shows that the edge's lines were taken back into the outline and
    // not left as loose objects.
    EXPECT_EQ(count(), objects) << "the edge's lines went back into the outline";

    // Yes is queued for the question the circle command asks before replacing the outline.
    host.answerMessageBox(plat::kIdYes);   // Convert outline to circle?
    command(tly::kCmdOutlineCircle);
    const std::vector<int32_t> circle = outlineWords();
    ASSERT_EQ(circle.size(), 4u * kSegmentWords);
    ASSERT_EQ(circle[4], kSegmentArc);
    // After one arc is reversed, the drawn outline must differ from the plain circle. Otherwise
    // the round trip below would not show that the reversal survives.
    ASSERT_EQ(ReverseOutlineArc(2), 1) << "one arc drawn the other way round travels too";
    const std::vector<int32_t> turned = drawnOutline();
    ASSERT_NE(turned, circle);
    host.clearEvents();
    saveAndReopen("circle4.tlz");
    EXPECT_TRUE(host.messageBoxes().empty()) << host.messageBoxes().front();
    EXPECT_EQ(drawnOutline(), turned);

    // A line drawn on the outline layer would join the edge's drawing: Save As asks.
    command(tly::kCmdLayerFirst + 24);
    tool(tly::kCmdToolTrace);
    drag(100, 100, 200, 100);
    ASSERT_EQ(object(count()).layer(), kLayerOutline);
    const std::string old = sub("old/drawn4.tlz");
    const std::string asked = "The Tracelyn V4.0 form cannot hold this board's outline: " + old +
                              " would open with the default outline.\nSave without it?";
    host.clearEvents();
    // No leaves the file unwritten and the board's outline as it was.
    host.answerMessageBox(plat::kIdNo);
    choose(old, kSaveAsV4);
    ASSERT_TRUE(harness->command(plat::kIdFileSaveAs));
    EXPECT_EQ(host.messageBoxes(), std::vector<std::string>{asked});
    EXPECT_FALSE(std::filesystem::exists(old)) << "No writes nothing";
    EXPECT_EQ(drawnOutline(), turned) << "the board keeps its outline";

    host.clearEvents();
    // Yes writes the copy, and reopening it gives the default outline. The drawn line stays a
    // separate line on the outline layer.
    host.answerMessageBox(plat::kIdYes);
    choose(old, kSaveAsV4);
    ASSERT_TRUE(harness->command(plat::kIdFileSaveAs));
    EXPECT_EQ(host.messageBoxes(), std::vector<std::string>{asked});
    choose(old);
    ASSERT_TRUE(harness->command(plat::kIdFileOpen));
    EXPECT_NE(drawnOutline(), turned) << "the copy opens with the default outline";
    EXPECT_EQ(object(count()).layer(), kLayerOutline) << "the drawn line is kept as a line";
    EXPECT_EQ(object(count()).kind(), kKindLine);
}

std::string fileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Save As in any form never writes over the file another open board holds (two windows would
// then hold one file, and the later save would undo the earlier); over a board's own file that
// was read only in part it asks first, as Save does.
TEST_F(BoardFileCommandsTest, SaveAsNeitherTakesAnotherOpenBoardsFileNorSilentlyReplacesAPartlyReadOne)
{
    if (!copyShippedFolders())
        GTEST_SKIP() << "the program folder has not been laid out";
    // Two copies of the example give two boards with equal contents but different files. Only the
    // path decides whether Save As refuses.
    const std::string first = sub("two/first.tlz"), second = sub("two/second.tlz");
    std::filesystem::copy_file(folder.file("examples/rc_filter.tlz"), first);
    std::filesystem::copy_file(folder.file("examples/rc_filter.tlz"), second);
    const std::string firstBytes = fileBytes(first);
    choose(first);
    ASSERT_TRUE(harness->command(plat::kIdFileOpen));
    CTracelynDoc* firstBoard = activeBoard();
    choose(second);
    ASSERT_TRUE(harness->command(plat::kIdFileOpen));
    ASSERT_NE(activeBoard(), firstBoard);
    const std::string refused = first + " is open in another window. Close it there first, or save under another name.";
    // Every filter, the DXF copy included, is refused with the same message. The file's bytes and
    // the active board's name stay unchanged.
    for (const int filter : {kSaveAsBoard, kSaveAsDxf, kSaveAsV4}) {
        SCOPED_TRACE(filter);
        host.clearEvents();
        choose(first, filter);
        ASSERT_TRUE(harness->command(plat::kIdFileSaveAs));
        EXPECT_EQ(host.messageBoxes(), std::vector<std::string>{refused});
        EXPECT_EQ(fileBytes(first), firstBytes);
        EXPECT_EQ(activeBoard()->GetPathName(), second);
    }

    // A board read only in part: Save As over its own file asks, and No keeps the file.
    const std::string cut = sub("two/cut.tlz");
    // The example cut short by 7 bytes opens as a board read only in part.
    std::ofstream(cut, std::ios::binary) << firstBytes.substr(0, firstBytes.size() - 7);
    host.clearEvents();
    choose(cut);
    ASSERT_TRUE(harness->command(plat::kIdFileOpen));
    ASSERT_TRUE(activeBoard()->partlyRead());
    const std::string cutBytes = fileBytes(cut);
    const std::string ask = cut + " was read only in part. Replace the whole file with what was read?";
    // Only the board and earlier forms are tried here. For each one No keeps the cut file byte for
    // byte.
    for (const int filter : {kSaveAsBoard, kSaveAsV4}) {
        SCOPED_TRACE(filter);
        host.clearEvents();
        host.answerMessageBox(plat::kIdNo);
        choose(cut, filter);
        ASSERT_TRUE(harness->command(plat::kIdFileSaveAs));
        EXPECT_EQ(host.messageBoxes(), std::vector<std::string>{ask});
        EXPECT_EQ(fileBytes(cut), cutBytes);
    }
}

}  // namespace
