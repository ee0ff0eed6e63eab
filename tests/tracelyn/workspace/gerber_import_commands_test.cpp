// File > Import > Gerber through the real frame, with files of the forms other programs write:
// the artwork lands inside the work area (which grows to hold it, or it moves there), the status
// line says how much came in and where, one message names what was not carried out, flashes of
// macro apertures are pads of their size, and what a board file cannot hold is left out.
#include "board_commands_fixture.h"

#include "common/pcb/board_records.h"
#include "platform/app/command_ids.h"
#include "platform/app/dialog.h"
#include "platform/system/paths.h"
#include "resources/tracelyn/board_command_ids.h"
#include "resources/tracelyn/manufacturing_ids.h"
#include "tracelyn/output/gerber_import.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace edit_test {
namespace {

class GerberImportCommand : public BoardCommands {
protected:
    // File > Import > Gerber of a file the test writes, onto the top layer; the objects added.
    int importOnTop(const std::string& name, const std::string& text)
    {
        folder.write(name, text);
        const int before = count();
        host.answerFileDialog({folder.file(name), 1});
        host.answerDialog([](plat::Dialog& d) {
            d.GetDlgItem(tly::kIdcLayerCombo)->choose(0);
            return d.PressButton(plat::kIdOk);
        });
        command(tly::kCmdImportGerber);
        harness->idle();
        return count() - before;
    }
};

// Header lines a common CAD program writes: a format without its zero mode, a zero offset and
// a unit scale.
const std::string kHead = "G04 written by another program*\n%FSAX24Y24*%\n%MOIN*%\n%OFA0.0000B0.0000*%\n%SFA1.0B1.0*%\n";

// Pixels of the view that differ from a picture taken before.
std::vector<uint32_t> viewPixels(CTracelynView& v)
{
    plat::Rect client;
    v.GetClientRect(&client);
    std::vector<uint32_t> pixels;
    for (int y = 0; y < client.bottom; y += 2)
        for (int x = 0; x < client.right; x += 2)
            pixels.push_back(v.backingPixel(x, y));
    return pixels;
}

int differing(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b)
{
    int n = 0;
    for (size_t k = 0; k < std::min(a.size(), b.size()); ++k)
        n += a[k] != b[k];
    return n;
}

// Artwork drawn where its program put the board, 0.5 to 3 inches right and up: the work area
// grows to hold it there, Draw to Fit shows it, and the header's zero offset and unit scale are
// not reported.
TEST_F(GerberImportCommand, ArtworkBeyondTheWorkAreaGrowsItAndDrawToFitShowsIt)
{
    command(tly::kCmdDrawToFit);
    harness->idle();
    const std::vector<uint32_t> before = viewPixels(*view());
    host.clearEvents();
    const std::string file = kHead + "%ADD10C,0.0500*%\nD10*\nX005000Y005000D02*\nX030000Y005000D01*\n"
                                      "X030000Y020000D01*\nX005000Y020000D01*\nX005000Y005000D01*\nM02*\n";
    ASSERT_EQ(importOnTop("board.gbr", file), 4);
    EXPECT_EQ(pane0(), "Imported 4 Gerber elements, work area enlarged to 8x8");
    EXPECT_TRUE(host.messageBoxes().empty()) << host.messageBoxes().front();
    EXPECT_EQ(board()->data().sizeLetter, 'C');
    EXPECT_EQ((std::array<int32_t, 4>{obj(1).w[0], obj(1).w[1], obj(1).w[2], obj(1).w[3]}),
              (std::array<int32_t, 4>{5000, -5000, 30000, -5000}))
        << "the file's own coordinates are kept";
    EXPECT_TRUE(board()->IsModified());

    command(tly::kCmdDrawToFit);
    harness->idle();
    EXPECT_GT(differing(before, viewPixels(*view())), 200) << "the fit view shows the frame";
    click(300, 200);   // back from the fit view, as the next test expects the program
    EXPECT_FALSE(g_view.drawToFit);
}

// Artwork 40 inches out is beyond every work area: it moves inside as a whole, and the format
// with more digits than it states is read at its decimal point.
TEST_F(GerberImportCommand, ArtworkBeyondEveryWorkAreaMovesInsideAsAWhole)
{
    host.clearEvents();
    const std::string file = kHead + "%ADD10C,0.0100*%\n%ADD11R,0.0600X0.0400*%\nD11*\n"
                                      "X0400000Y0100000D03*\nX0410000Y0100000D03*\nM02*\n";
    ASSERT_EQ(importOnTop("far.gbr", file), 2);
    EXPECT_EQ(pane0(), "Imported 2 Gerber elements, moved by -39030 x -8020 mils into the work area");
    EXPECT_EQ(board()->data().sizeLetter, 'A');
    EXPECT_EQ(obj(2).w[0] - obj(1).w[0], 10000) << "the artwork keeps its shape";
    EXPECT_EQ(obj(1).w[1], obj(2).w[1]);
    const WorkAreaSize area = WorkAreaOf('A');
    for (int k = 1; k <= 2; ++k) {
        EXPECT_LE(std::abs(obj(k).w[0]) + 300, area.width * 5);
        EXPECT_LE(std::abs(obj(k).w[1]) + 200, area.height * 5);
    }
    EXPECT_EQ(board()->data().viewOriginX, g_board.viewOriginX) << "the view goes to it";
}

// Flashes of every aperture form: the format without zero mode, a polygon turned backwards,
// the older circle and rectangle with a rectangular hole, a macro with a negative rotation and
// one that is a plain circle. Macro flashes are pads of their extent; the turned rectangle is
// counted as approximated, as is the polygon.
TEST_F(GerberImportCommand, EveryFlashIsAPadOfItsSize)
{
    host.clearEvents();
    const std::string file = kHead +
        "%AMTURNED*21,1,$1,$2,0,0,$3*%\n%AMDOT*1,1,$1,0,0*%\n%AMOFFSET*21,1,0.04,0.02,0.1,0,0*%\n"
        "%ADD10P,0.0800X6X-45*%\n%ADD11C,0.0600X0.0200X0.0300*%\n%ADD12R,0.0600X0.0400X0.0200X0.0100*%\n"
        "%ADD13TURNED,0.1X0.05X-90*%\n%ADD14DOT,0.07*%\n%ADD15TURNED,0.1X0.05X-30*%\n%ADD16OFFSET*%\n"
        "D10*X0Y0D03*\nD11*X1000Y0D03*\nD12*X2000Y0D03*\nD13*X3000Y0D03*\nD14*X4000Y0D03*\n"
        "D15*X5000Y0D03*\nD16*X6000Y0D03*\nM02*\n";
    ASSERT_EQ(importOnTop("flashes.gbr", file), 7);
    struct Pad {
        int32_t x, w, h, shape;
    };
    const Pad expected[] = {{0, 800, 800, kDcodeRound},        {1000, 600, 600, kDcodeRound},
                            {2000, 600, 400, kDcodeRectangle}, {3000, 500, 1000, kDcodeRectangle},
                            {4000, 700, 700, kDcodeRound},     {5000, 1116, 933, kDcodeRectangle},
                            {7000, 400, 200, kDcodeRectangle}};
    for (int k = 1; k <= 7; ++k) {
        SCOPED_TRACE(k);
        const Pad& p = expected[k - 1];
        EXPECT_EQ(obj(k).kind(), kKindPad);
        EXPECT_EQ((std::array<int32_t, 5>{obj(k).w[0], obj(k).w[1], obj(k).w[2], obj(k).w[3], obj(k).w[5]}),
                  (std::array<int32_t, 5>{p.x, 0, p.w, p.h, p.shape}));
    }
    EXPECT_EQ(host.messageBoxes(),
              std::vector<std::string>{"2 flashes of macro or polygon apertures were approximated by pads that cover them."});
    EXPECT_EQ(pane0(), "Imported 7 Gerber elements");

    // View DCODES lists the macro apertures by the pad that stands for them.
    std::vector<std::string> lines;
    host.answerDialog([&](plat::Dialog& d) {
        plat::Control* list = d.GetDlgItem(tly::kIdcDcodeList);
        for (int k = 0; k < list->GetCount(); ++k)
            lines.push_back(list->GetItemText(k));
        return d.PressButton(plat::kIdCancel);
    });
    command(tly::kCmdViewDcodes);
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[3], "D13   RECTANGLE   0.0500  0.1000");
    EXPECT_EQ(lines[4], "D14   ROUND   0.0700  0.0700");
}

// A stroke with a rectangular or obround aperture is as wide as the aperture across it: the
// obround standing upright, drawn on the diagonal, covers 0.06 x 0.707 + 0.02 inches.
TEST_F(GerberImportCommand, StrokesKeepTheirWidthAcross)
{
    host.clearEvents();
    const std::string file = kHead + "%ADD10R,0.0600X0.0200*%\n%ADD11O,0.0200X0.0800*%\n"
                                     "D10*X0Y0D02*X10000Y0D01*X10000Y10000D01*\n"
                                     "D11*X0Y0D02*X10000Y0D01*X10000Y10000D01*X0Y0D01*\nM02*\n";
    ASSERT_EQ(importOnTop("strokes.gbr", file), 5);
    EXPECT_EQ((std::vector<int32_t>{obj(1).w[7], obj(2).w[7], obj(3).w[7], obj(4).w[7], obj(5).w[7]}),
              (std::vector<int32_t>{200, 600, 800, 200, 624}));

    // View DCODES applies the apertures again on OK: the widths stay those across each stroke.
    host.answerDialog([](plat::Dialog& d) { return d.PressButton(plat::kIdOk); });
    command(tly::kCmdViewDcodes);
    EXPECT_EQ((std::vector<int32_t>{obj(1).w[7], obj(2).w[7], obj(3).w[7], obj(4).w[7], obj(5).w[7]}),
              (std::vector<int32_t>{200, 600, 800, 200, 624}));
}

// Commands not carried out come in one message with what was left out; a refused file says
// why and where, and adds nothing.
TEST_F(GerberImportCommand, WhatIsLeftOutIsSaidOnceAndARefusalNamesItsLine)
{
    host.clearEvents();
    // 80 inches from end to end: wider than the largest work area, so the artwork stays where
    // the file puts it, and the far pad, beyond what a board file holds, is left out.
    const std::string file = kHead + "%SRX2Y3I0.5J0.5*%\n%ADD10C,0.0500*%\n%LPC*%\nD10*X0Y0D03*\n%LPD*%\n"
                                     "X800000Y0D03*\n%SR*%\nX10000Y0D03*\nM02*\n";
    ASSERT_EQ(importOnTop("wide.gbr", file), 2);
    EXPECT_EQ(host.messageBoxes(),
              std::vector<std::string>{"Gerber commands not carried out: \"SRX2Y3I0.5J0.5\", \"LPC\".\n"
                                       "1 object lay beyond what a board file holds and was left out."});
    EXPECT_EQ(board()->data().sizeLetter, 'A');
    EXPECT_EQ(obj(1).w[0], 0) << "where the file puts it";
    for (int k = 1; k <= 2; ++k)
        EXPECT_TRUE(pcb::ObjectFitsBoardRecord(obj(k)));
    EXPECT_EQ(g_importedDcodes.last, count());

    // What is saved reads back as it was.
    const std::vector<BoardObject> kept{obj(1), obj(2)};
    host.answerFileDialog({folder.file("wide.tlz"), 1});
    command(plat::kIdFileSaveAs);
    std::filesystem::copy_file(folder.file("wide.tlz"), folder.file("copy.tlz"));
    ASSERT_NE(plat::GetApp()->OpenDocumentFile(folder.file("copy.tlz")), nullptr);
    ASSERT_EQ(plat::fileNameOf(board()->GetPathName()), "copy.tlz");
    ASSERT_EQ(count(), 3);
    for (int k = 1; k <= 2; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(obj(k).w, kept[static_cast<size_t>(k - 1)].w);
    }

    host.clearEvents();
    const int before = count();
    EXPECT_EQ(importOnTop("bad.gbr", kHead + "%ADD10C,0.01*%\nD10*X0Y0D03*\nD12*X0Y0D03*\n"), 0);
    EXPECT_EQ(host.messageBoxes(), std::vector<std::string>{"Aperture D12 is used but not defined (line 8)"});
    EXPECT_EQ(count(), before);
}

// The rectangle of traces from (x1, y1) to (x2, y2), ten-thousandths of an inch, as one layer.
std::string frameLayer(int x1, int y1, int x2, int y2)
{
    const auto at = [](int x, int y) { return "X" + std::to_string(x) + "Y" + std::to_string(y); };
    return kHead + "%ADD10C,0.0100*%\nD10*\n" + at(x1, y1) + "D02*\n" + at(x2, y1) + "D01*\n" + at(x2, y2) +
           "D01*\n" + at(x1, y2) + "D01*\n" + at(x1, y1) + "D01*\nM02*\n";
}

// Three layers of one board drawn 16 inches up, each of its own extent (copper top, outline,
// copper bottom), imported one after another: the first is moved into the work area, the
// others take its move and say so, and the three stay in register. A board opened between
// them keeps a move of its own, and the Window menu brings the first board back with its move.
TEST_F(GerberImportCommand, LayersOfOneDesignStayInRegister)
{
    CTracelynDoc* first = board();
    host.clearEvents();
    ASSERT_EQ(importOnTop("top.gbr", frameLayer(16000, 159000, 31000, 174000)), 4);
    const std::string moved = pane0();
    EXPECT_EQ(moved, "Imported 4 Gerber elements, moved by -1105 x -15405 mils into the work area");
    const BoardObject copper = obj(1);

    ASSERT_EQ(importOnTop("outline.gbr", frameLayer(15700, 158800, 31300, 174200)), 4);
    EXPECT_EQ(pane0(), "Imported 4 Gerber elements, moved by -1105 x -15405 mils in register with the import before "
                       "it, work area enlarged to 8x8");
    EXPECT_EQ(obj(5).w[0] - copper.w[0], -300) << "the outline 30 mils left of the copper, as drawn";
    EXPECT_EQ(obj(5).w[1] - copper.w[1], 200) << "and 20 mils below it";

    // Another board meanwhile (of the work area the first has now): its import moves by its own
    // extent.
    ASSERT_TRUE(harness->command(plat::kIdFileNew));
    harness->idle();
    CTracelynDoc* second = board();
    ASSERT_NE(second, first);
    ASSERT_EQ(importOnTop("bottom.gbr", frameLayer(15900, 159100, 31100, 173900)), 4);
    EXPECT_EQ(pane0(), "Imported 4 Gerber elements, moved by 0 x -13395 mils into the work area");

    // Back to the first through the Window menu: the bottom copper takes the first board's move.
    const auto& children = frame().children();
    for (size_t i = 0; i < children.size(); ++i) {
        if (children[i]->view() != nullptr && children[i]->view()->GetDocument() == first) {
            ASSERT_TRUE(harness->command(plat::kIdFirstMdiChild + static_cast<unsigned>(i)));
        }
    }
    harness->idle();
    ASSERT_EQ(board(), first);
    ASSERT_EQ(importOnTop("bottom.gbr", frameLayer(15900, 159100, 31100, 173900)), 4);
    EXPECT_EQ(pane0(), "Imported 4 Gerber elements, moved by -1105 x -15405 mils in register with the import before "
                       "it");
    EXPECT_EQ(obj(9).w[0] - copper.w[0], -100);
    EXPECT_EQ(obj(9).w[1] - copper.w[1], -100);

    // A layer that no work area holds after that move is of another design: it moves by its own
    // extent, and the status line says it is not in register.
    ASSERT_EQ(importOnTop("other.gbr", frameLayer(-3000000, 0, -2990000, 10000)), 4);
    EXPECT_EQ(pane0(), "Imported 4 Gerber elements, moved by 296005 x 0 mils into the work area (the move of "
                       "the import before it would leave it outside every work area)");
}

}  // namespace
}  // namespace edit_test
