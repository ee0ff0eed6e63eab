// Save As "Tracelyn V4.0": the earlier file form, and that such a file opens again whole.
#include "tests/tracelyn/core/board_fixture.h"
#include "support/full_disk.h"

#include "tracelyn/core/board_file_v4.h"
#include "tracelyn/core/board_records.h"

#include <filesystem>
#include <unistd.h>

namespace {

using board_test::makeObject;

// Board fixture that builds a mixed board, saves it in the V4 form to memory and reads it back;
// the board already holds its outline at index 1.
class BoardFileV4Test : public board_test::BoardTest {
protected:
    // Appends, in order, a line, the text GND, a polygon, two STD\\DIP8 parts labelled U:7400 and
    // R, and a pad on layer 31; the reopened board keeps this order without the polygon.
    void fillBoard()
    {
        add(makeObject(kKindLine, 0, {100, 200, 3000, 200, 0, 0, 0, 120}));
        addText("GND");
        BoardObject polygon = makeObject(kKindPolygon, 0, {0, 0, 3, 0, 0, 0, 0, 50});
        polygon.data = NewPointBlock(6);
        add(polygon);
        // Kept so the test can build the expected part kind as kKindPart plus this package index.
        package_ = loadPackage("STD\\DIP8");
        addPart("U:7400", package_);
        addPart("R", package_, 9000, 9000);
        add(makeObject(kKindPad, 31, {4000, 4000, 600, 600, 0, 0, 350, 0}));
    }
    // Writes the current board through a Store-mode archive held in memory, so no file is touched,
    // and hands back its bytes.
    static std::vector<uint8_t> save(int mode)
    {
        plat::Archive archive(plat::Archive::Mode::Store);
        WriteBoardV4(archive, mode);
        return archive.takeBytes();
    }
    int package_ = 0;
};

TEST_F(BoardFileV4Test, EarlierFormReopensWithEveryObjectItCarries)
{
    fillBoard();
    const BoardObject& edge = g_board.objects[1];
    ASSERT_EQ(edge.kind(), kKindOutline);
    // Copies the outline's words now, because reading the file replaces what g_board holds.
    const std::vector<int32_t> outline(edge.points(), edge.points() + edge.w[2] * kSegmentWords);
    const std::vector<uint8_t> bytes = save(kV4ModeEarlier);
    // Guards the index below: the earlier form puts ';' at byte 10, where other modes put
    // kVersionMark.
    ASSERT_GT(bytes.size(), 10u);
    EXPECT_EQ(bytes[10], ';');
    BoardDocumentData reopened;
    // The checks that follow read g_board, so reading leaves the reopened board as the current
    // one.
    read(reopened, bytes);
    std::vector<int> kinds;
    // Deleted records are skipped so the list holds only live kinds.
    for (int i = 1; i <= g_board.count; ++i)
        if (g_board.objects[i].kind() != kKindDeleted)
            kinds.push_back(g_board.objects[i].kind());
    // The outline (back from its drawing), the trace, the text, the two parts (with their
    // labels and package) and the pad; the polygon's record is passed over.
    const int part = kKindPart + package_;
    EXPECT_EQ(kinds, (std::vector<int>{kKindOutline, kKindLine, kKindText, part, part, kKindPad}));
    const BoardObject& back = g_board.objects[1];
    ASSERT_NE(back.points(), nullptr);
    EXPECT_EQ(std::vector<int32_t>(back.points(), back.points() + back.w[2] * kSegmentWords), outline);
    EXPECT_EQ(g_board.objects[2].w[2], 3000);
    EXPECT_STREQ(g_board.objects[3].text(), "GND");
    EXPECT_STREQ(g_board.objects[4].text(), "U:7400");
    EXPECT_STREQ(g_board.objects[5].text(), "R");
    EXPECT_EQ(g_board.objects[6].w[0], 4000);
    // Frees the reopened board and makes the fixture's own doc current again for the next step and
    // teardown.
    CloseBoardDocument(reopened, nullptr);
    LoadBoardGlobals(doc);
}

// An earlier file's outline-layer lines become the outline only when they close into one ring
// the outline's block holds: a longer ring, or two rings, stay lines beside the default outline.
TEST_F(BoardFileV4Test, OutlineLayerLinesThatMakeNoOutlineStayLines)
{
    // Each step adds a rightward then an upward line, so steps = (sides - 1) / 2 gives 2*steps + 1
    // lines: 51 sides make 25 steps, 5 sides make 2.
    const auto ring = [this](int sides, int32_t x0) {
        // A staircase closed by one long line back: `sides` lines in all.
        const int steps = (sides - 1) / 2;
        int32_t x = x0, y = 0;
        for (int k = 0; k < steps; ++k) {
            add(makeObject(kKindLine, kLayerOutline, {x, y, x + 100, y, 0, 0, 0, 10}));
            add(makeObject(kKindLine, kLayerOutline, {x + 100, y, x + 100, y + 100, 0, 0, 0, 10}));
            x += 100;
            y += 100;
        }
        // The closing line runs from the staircase's top back to (x0, 0), where the ring began.
        add(makeObject(kKindLine, kLayerOutline, {x, y, x0, 0, 0, 0, 0, 10}));
    };
    for (const auto& [name, rings] : {std::pair{"51 sides", std::vector<int>{51}}, std::pair{"two rings", std::vector<int>{5, 5}}}) {
        SCOPED_TRACE(name);
        int lines = 0;
        int32_t x0 = 0;
        for (const int sides : rings) {
            ring(sides, x0);
            lines += sides;
            // Each further ring starts 20000 units to the right of the one before.
            x0 += 20000;
        }
        const std::vector<uint8_t> bytes = save(kV4ModeEarlier);
        BoardDocumentData reopened;
        read(reopened, bytes);
        int drawn = 0;
        // Starts at 2 to pass over the outline at index 1.
        for (int i = 2; i <= g_board.count; ++i)
            drawn += g_board.objects[i].kind() == kKindLine && g_board.objects[i].layer() == kLayerOutline;
        EXPECT_EQ(drawn, lines);
        EXPECT_EQ(g_board.objects[1].w[2], 4) << "the default outline";
        CloseBoardDocument(reopened, nullptr);
        LoadBoardGlobals(doc);
        g_board.count = doc.objectCount = 1;   // lines own nothing to free
    }
}

TEST_F(BoardFileV4Test, OtherModesKeepTodaysVersionMark)
{
    // Any mode but kV4ModeEarlier writes kVersionMark at byte 10; mode 1 is the one checked.
    EXPECT_EQ(save(1)[10], kVersionMark);
}

TEST_F(BoardFileV4Test, OnAFullDiskTheOlderBoardStays)
{
    quill_test::onFullDisks([&](quill_test::FullDisk& disk) {
        disk.write("board.tlz", "older board");
        // The disk is filled after the older file is written, so the save itself finds no room.
        disk.fill();
        // Clears earlier events so only this save's message box is compared.
        host.clearEvents();
        EXPECT_FALSE(SaveBoardV4(disk.file("board.tlz"), kV4ModeEarlier));
        EXPECT_EQ(host.messageBoxes(),
                  std::vector<std::string>{"Cannot write " + disk.file("board.tlz") + ": No space left on device"});
        EXPECT_EQ(disk.readText("board.tlz"), "older board");
        // No second file is left beside board.tlz after the failed save.
        EXPECT_EQ(disk.names(), std::vector<std::string>{"board.tlz"});
    });
}

TEST_F(BoardFileV4Test, SavingToAFolderThatDoesNotExistSaysSo)
{
    const std::string path = "/nonexistent-folder-for-v4/board.tlz";
    EXPECT_FALSE(SaveBoardV4(path, kV4ModeEarlier));
    EXPECT_EQ(host.messageBoxes(), std::vector<std::string>{"Can't open file: " + path + "\nCannot write " + path +
                                                            ": No such file or directory"});
    // A name with the process id under temp_directory_path shows the same call succeeds where the
    // folder exists.
    const std::filesystem::path good = std::filesystem::temp_directory_path() / ("v4_" + std::to_string(getpid()) + ".tlz");
    EXPECT_TRUE(SaveBoardV4(good.string(), kV4ModeEarlier));
    EXPECT_TRUE(std::filesystem::exists(good));
    std::filesystem::remove(good);
}

}  // namespace
