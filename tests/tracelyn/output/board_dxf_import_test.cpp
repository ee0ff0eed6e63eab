// File > Import > AutoCAD (DXF) through the running program: what a file holds beyond a board
// is left out and counted, unknown kinds are named once, a file that yields nothing says why,
// texts come in their file's coding, and the artwork lands in the work area.
#include "tests/tracelyn/core/edit_fixture.h"

#include "platform/app/cmd_target.h"
#include "resources/tracelyn/manufacturing_ids.h"
#include "support/dxf_files.h"
#include "tracelyn/core/board_file.h"
#include "tracelyn/core/board_state.h"
#include "tracelyn/core/object_extent.h"

#include <array>
#include <string>
#include <vector>

namespace {

using quill_test::DxfFile;

const std::string kOfferMillimetres =
    "The DXF file does not say its unit. Read in inches its drawing is 320.0 x 0.0 inches, larger than the largest "
    "work area (32.0 x 32.0 inches); read in millimetres it is 12.6 x 0.0 inches.\nRead it in millimetres?";
using quill_test::DxfLine;

class BoardDxfImport : public edit_test::BoardEditTest {
protected:
    void SetUp() override
    {
        BoardEditTest::SetUp();
        host.clearEvents();
    }
    // File > Import > AutoCAD (DXF) of a file with these bytes; the objects it added.
    int import(const std::string& name, const std::string& bytes)
    {
        folder.write(name, bytes);
        host.answerFileDialog({folder.file(name), 1});
        const int before = g_board.count;
        EXPECT_TRUE(harness->command(tly::kCmdImportDxf));
        harness->idle();
        return g_board.count - before;
    }
    std::string pane0() { return frame().statusBarPanes().GetPaneText(0); }
    // Every coordinate of objects first..last lies inside +-limit.
    static bool inside(int first, int last, int32_t limit)
    {
        for (int i = first; i <= last; ++i) {
            const BoardObject& o = g_board.objects[i];
            for (int k = 0; k < 4; ++k)
                if (o.w[k] < -limit || o.w[k] > limit)
                    return false;
        }
        return true;
    }
};

TEST_F(BoardDxfImport, WhatABoardCannotHoldIsLeftOutAndTheRestLandsInTheWorkArea)
{
    const int32_t halfA = 4000 * 10 / 2;
    // A far stray line, circles and arcs without a radius, and line work 20 inches off the origin.
    const std::string far = DxfLine(1e12, 0, 1e12, 1);
    const std::string noRadius = "0\nCIRCLE\n10\n20\n20\n20\n40\n0\n0\nARC\n10\n20\n20\n20\n40\n-1\n50\n0\n51\n90\n";
    const int added = import("far.dxf", DxfFile(DxfLine(20, 20, 20.5, 20) + DxfLine(20.5, 20, 20.5, 20.3) + far + noRadius));
    const int first = g_board.count - added + 1;
    ASSERT_EQ(added, 2);
    EXPECT_EQ(host.messageBoxes(), std::vector<std::string>{"Left out of the DXF file:\n2 circles or arcs of radius 0 "
                                                            "or less\n1 entity beyond what a board (+-524,287 board "
                                                            "units) holds"});
    EXPECT_EQ(pane0(), "Imported 2 DXF objects, moved by -18500 x -18300 mils into the work area");
    EXPECT_TRUE(inside(first, g_board.count, halfA)) << "moved inside the 4000 x 4000 mil work area as a whole";
    EXPECT_EQ(g_board.objects[first].w[2] - g_board.objects[first].w[0], 5000) << "at its true size";
    EXPECT_EQ(g_board.sizeLetter, 'A');

    // Line work 60 inches off the origin, beyond what a board file holds, moves as a whole.
    host.clearEvents();
    ASSERT_EQ(import("utm.dxf", DxfFile(DxfLine(600, 600, 600.5, 600) + DxfLine(600.5, 600, 600.5, 600.3))), 2);
    EXPECT_TRUE(host.messageBoxes().empty());
    // Another design: the move of the one before would not bring it in, so it takes its own.
    EXPECT_EQ(pane0(), "Imported 2 DXF objects, moved by -600250 x -600150 mils into the work area (the move of the "
                       "import before it would leave it outside every work area)");
    EXPECT_TRUE(inside(g_board.count - 1, g_board.count, halfA));
    EXPECT_EQ(g_board.objects[g_board.count].w[3] - g_board.objects[g_board.count].w[1], -3000) << "at its true size";

    // A drawing beyond the work area grows it to the smallest that holds it where it lies, so
    // that layers imported one after another stay in register.
    host.clearEvents();
    ASSERT_EQ(import("wide.dxf", DxfFile(DxfLine(0, 0, 12, 0) + DxfLine(12, 0, 12, 5))), 2);
    EXPECT_EQ(g_board.sizeLetter, 'F');
    EXPECT_EQ(pane0(), "Imported 2 DXF objects, work area enlarged to 32x16 (the move of the import before it would "
                       "leave it outside every work area)");
    EXPECT_TRUE(host.messageBoxes().empty());
    EXPECT_EQ(g_board.objects[g_board.count - 1].w[0], 0) << "where the file puts it";

    // Larger than the largest work area: it stays where the file puts it, inside what a board
    // file holds, and comes back from a save unchanged.
    host.clearEvents();
    ASSERT_EQ(import("huge.dxf", DxfFile(DxfLine(-50, 0, 50, 0), "9\n$INSUNITS\n70\n1\n")), 1);
    EXPECT_EQ(pane0(), "Imported 1 DXF objects, larger than the largest work area: left where the file puts it (the "
                       "move of the import before it would leave it outside every work area)");
    const BoardObject& wide = g_board.objects[g_board.count];
    EXPECT_EQ(wide.w[0], -500000);
    EXPECT_EQ(wide.w[2], 500000);
    const std::string saved = folder.file("saved.tlz");
    ASSERT_TRUE(board()->OnSaveDocument(saved));
    const int count = g_board.count;
    ASSERT_NE(plat::GetApp()->OpenDocumentFile(saved), nullptr);
    ASSERT_EQ(g_board.count, count);
    EXPECT_EQ(g_board.objects[count].w[0], -500000);
    EXPECT_EQ(g_board.objects[count].w[2], 500000);

    // A drawing in millimetres that does not say so lies beyond any board as a whole: the
    // person is offered millimetres, and without them nothing comes in.
    host.clearEvents();
    const int before = g_board.count;
    host.answerMessageBox(plat::kIdNo);
    EXPECT_EQ(import("mm.dxf", DxfFile(DxfLine(0, 0, 160, 0) + DxfLine(-160, 0, 0, 0))), 0);
    ASSERT_EQ(host.messageBoxes().size(), 2u);
    EXPECT_EQ(host.messageBoxes()[0], kOfferMillimetres);
    EXPECT_EQ(host.messageBoxes()[1], "Nothing could be read from " + folder.file("mm.dxf") +
                                          ": all its entities lie beyond what a board (+-524,287 board units) "
                                          "holds.\nLeft out of the DXF file:\n2 entities beyond what a board "
                                          "(+-524,287 board units) holds");
    EXPECT_EQ(g_board.count, before);
}

// Two drawings of one design 20 inches out, the outline and then the silk screen: the second
// takes the move of the first and the two stay in register.
TEST_F(BoardDxfImport, DrawingsOfOneDesignStayInRegister)
{
    ASSERT_EQ(import("outline.dxf", DxfFile(DxfLine(20, 20, 20.5, 20) + DxfLine(20.5, 20, 20.5, 20.3))), 2);
    EXPECT_EQ(pane0(), "Imported 2 DXF objects, moved by -18500 x -18300 mils into the work area");
    const BoardObject outline = g_board.objects[g_board.count - 1];
    ASSERT_EQ(import("silk.dxf", DxfFile(DxfLine(20.1, 20.1, 20.4, 20.1))), 1);
    EXPECT_EQ(pane0(), "Imported 1 DXF objects, moved by -18500 x -18300 mils in register with the import before it");
    EXPECT_EQ(g_board.objects[g_board.count].w[0] - outline.w[0], 1000);
    EXPECT_EQ(g_board.objects[g_board.count].w[1] - outline.w[1], -1000);
    EXPECT_TRUE(host.messageBoxes().empty());
}

// A board outline of 160 x 100 mm from a program that names no unit: read in millimetres when
// the person takes the offer, whole and at its size, and the status line says so. A file that
// names its unit, or fits a work area in inches, is not asked about.
TEST_F(BoardDxfImport, ADrawingWithoutUnitsTooLargeInInchesIsOfferedInMillimetres)
{
    const std::string outline = DxfLine(0, 0, 160, 0) + DxfLine(160, 0, 160, 100) + DxfLine(160, 100, 0, 100) +
                                DxfLine(0, 100, 0, 0) + "0\nCIRCLE\n10\n5\n20\n5\n40\n1.6\n";
    host.answerMessageBox(plat::kIdYes);
    ASSERT_EQ(import("outline.dxf", DxfFile(outline, "9\n$INSUNITS\n70\n0\n")), 5);
    ASSERT_EQ(host.messageBoxes().size(), 1u);
    EXPECT_EQ(host.messageBoxes()[0],
              "The DXF file does not say its unit. Read in inches its drawing is 160.0 x 100.0 inches, larger than the "
              "largest work area (32.0 x 32.0 inches); read in millimetres it is 6.3 x 3.9 inches.\nRead it in "
              "millimetres?");
    EXPECT_EQ(pane0(), "Imported 5 DXF objects, read in millimetres, work area enlarged to 16x8");
    const int first = g_board.count - 4;
    EXPECT_EQ(g_board.objects[first].w[2] - g_board.objects[first].w[0], 62992) << "160 mm";
    EXPECT_EQ(g_board.objects[first + 1].w[1] - g_board.objects[first + 1].w[3], 39370) << "100 mm";
    EXPECT_EQ(g_board.objects[first + 4].w[2], 629) << "a 1.6 mm radius, cut to a whole board unit";

    for (const char* header : {"9\n$INSUNITS\n70\n1\n", "9\n$INSUNITS\n70\n4\n"}) {
        SCOPED_TRACE(header);
        host.clearEvents();
        import("named.dxf", DxfFile(outline, header));
        for (const std::string& m : host.messageBoxes())
            EXPECT_EQ(m.find("does not say its unit"), std::string::npos);
    }
    host.clearEvents();
    ASSERT_EQ(import("inches.dxf", DxfFile(DxfLine(0, 0, 1.6, 0))), 1);
    EXPECT_TRUE(host.messageBoxes().empty());
}

TEST_F(BoardDxfImport, UnknownKindsAreNamedOnceEachAndSummed)
{
    std::string entities = DxfLine(0, 0, 0.1, 0);
    for (int i = 0; i < 59; ++i)
        entities += "0\nLWPOLYLINE\n90\n2\n10\n0\n20\n0\n10\n1\n20\n1\n";
    for (const char* five : {"MTEXT", "SOLID", "POINT", "HATCH", "TRACE"})
        entities += std::string("0\n") + five + "\n10\n0\n20\n0\n";
    for (const char* kind : {"SPLINE", "ELLIPSE", "INSERT1", "DIMENSION", "LEADER", "VIEWPORT", "SPLINE"})
        entities += std::string("0\n") + kind + "\n10\n0\n20\n0\n";
    ASSERT_EQ(import("kinds.dxf", DxfFile(entities)), 1);
    const std::vector<std::string> expected = {
        "DXF command \"LWPOLYLINE\" not implemented.", "DXF command \"SPLINE\" not implemented.",
        "DXF command \"ELLIPSE\" not implemented.",    "DXF command \"INSERT1\" not implemented.",
        "DXF command \"DIMENSION\" not implemented.",
        "Left out of the DXF file:\n1 DIMENSION entity\n1 ELLIPSE entity\n1 HATCH entity\n1 INSERT1 entity\n"
        "1 LEADER entity\n59 LWPOLYLINE entities\n1 MTEXT entity\n1 POINT entity\n1 SOLID entity\n2 SPLINE entities\n"
        "1 TRACE entity\n1 VIEWPORT entity"};
    EXPECT_EQ(host.messageBoxes(), expected) << "five messages at most, then the one summary";
    EXPECT_EQ(pane0(), "Imported 1 DXF objects");
}

TEST_F(BoardDxfImport, AFileThatYieldsNothingSaysWhy)
{
    for (const quill_test::DxfYieldingNothing& c : quill_test::DxfFilesYieldingNothing()) {
        SCOPED_TRACE(c.name);
        host.clearEvents();
        EXPECT_EQ(import(c.name, c.bytes), 0);
        EXPECT_EQ(host.messageBoxes(), std::vector<std::string>{"Nothing could be read from " + folder.file(c.name) +
                                                                ": " + c.why});
    }
}

TEST_F(BoardDxfImport, TextsComeInTheirFilesCoding)
{
    for (const quill_test::DxfTextCase& c : quill_test::DxfTextCases()) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(import("text.dxf", quill_test::DxfTextFile(c)), 1);
        EXPECT_STREQ(g_board.objects[g_board.count].text(), c.expected.c_str());
    }
}

// A text comes in as a save gives it back: without the trailing blanks the board file drops,
// and not at all when it has no characters (the file would lose it).
TEST_F(BoardDxfImport, TextsComeInAsASaveGivesThemBack)
{
    const std::string texts = "0\nTEXT\n10\n0\n20\n0\n1\n\n0\nTEXT\n10\n0.1\n20\n0\n1\n   \n"
                              "0\nTEXT\n10\n0.2\n20\n0\n1\nR1  \n0\nTEXT\n10\n0.3\n20\n0\n1\n%%u%%u\n";
    ASSERT_EQ(import("texts.dxf", DxfFile(DxfLine(0, 0, 0.1, 0) + texts)), 2);
    EXPECT_EQ(host.messageBoxes(), std::vector<std::string>{"Left out of the DXF file:\n3 texts without characters"});
    const int count = g_board.count;
    EXPECT_STREQ(g_board.objects[count].text(), "R1");
    const std::string saved = folder.file("texts.tlz");
    ASSERT_TRUE(board()->OnSaveDocument(saved));
    ASSERT_NE(plat::GetApp()->OpenDocumentFile(saved), nullptr);
    ASSERT_EQ(g_board.count, count);
    EXPECT_STREQ(g_board.objects[count].text(), "R1");
}

// The board draws an arc as the quarter ellipse about the point level with its first end and
// plumb with its second: an arc comes in as its pieces in each quadrant, so that a half circle
// is not its diameter and an arc across 0 degrees not a straight line; one whose ends meet is
// the whole circle.
TEST_F(BoardDxfImport, ArcsComeInAsTheirQuarters)
{
    const auto arc = [](const char* start, const char* end) {
        return std::string("0\nARC\n10\n0\n20\n0\n40\n0.1\n50\n") + start + "\n51\n" + end + "\n";
    };
    using Ends = std::array<int32_t, 4>;
    struct Case {
        const char* name;
        std::string entity;
        std::vector<Ends> pieces;
    };
    const Case cases[] = {
        {"a quarter", arc("0", "90"), {{1000, 0, 0, -1000}}},
        {"a half circle", arc("0", "180"), {{1000, 0, 0, -1000}, {-1000, 0, 0, -1000}}},
        {"across 0 degrees", arc("315", "405"), {{1000, 0, 707, 707}, {1000, 0, 707, -707}}},
        {"ends that meet", arc("-90", "270"), {{1000, 0, 0, 1000}, {1000, 0, 0, -1000}, {-1000, 0, 0, -1000}, {-1000, 0, 0, 1000}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int added = import("arc.dxf", DxfFile(c.entity));
        std::vector<Ends> pieces;
        for (int i = g_board.count - added + 1; i <= g_board.count; ++i) {
            const BoardObject& o = g_board.objects[i];
            EXPECT_EQ(o.kind(), kKindArc);
            pieces.push_back({o.w[0], o.w[1], o.w[2], o.w[3]});
        }
        EXPECT_EQ(pieces, c.pieces);
    }
}

}  // namespace
