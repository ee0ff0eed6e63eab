// The manufacturing file set: names from the board, one Gerber file per chosen layer and a
// drill file, each read by gerbv without a complaint, and the top copper as gerbv draws it
// matching the board view's own painting of the top layer.
#include "tracelyn/output/photoplot_fixture.h"

#include "platform/core/atomic_file.h"
#include "support/whole_file.h"
#include "tracelyn/core/router_progress.h"
#include "tracelyn/output/gerber_primitives.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <regex>
#include <set>

namespace photoplot_test {
namespace {

// 1600 pixels of 2 mils cover 3.2 inches, matching gerbv's -D 500 (1/500 inch a pixel) and its -O
// -1.6x-1.6 -W 3.2x3.2 window.
constexpr int kImage = 1600;            // pixels a side; 2 mils a pixel, +-1.6 inches
// 20 units are 2 mils, so 10000 units make an inch, the scale that turns 0.0150 into a 150-unit
// trace.
constexpr int kBoardUnitsPerPixel = 20;

// Copper pixels of an image: those of the given colours, or of any other colour.
std::vector<uint8_t> mask(const plat::Bitmap& image, const std::vector<plat::ColorRef>& colors, bool copper = true)
{
    // A pixel counts when its presence in `colors` equals `copper`; with copper false, every pixel
    // not in the list counts.
    std::vector<uint8_t> m(static_cast<size_t>(kImage * kImage));
    for (int y = 0; y < kImage; ++y)
        for (int x = 0; x < kImage; ++x)
            m[static_cast<size_t>(y * kImage + x)] =
                (std::find(colors.begin(), colors.end(), image.pixel(x, y)) != colors.end()) == copper;
    return m;
}

// The share of a's pixels that have a pixel of b within one pixel.
double covered(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b)
{
    // The outer rows and columns are skipped so that each 3 by 3 neighbourhood stays inside the
    // image; an empty `a` gives 0. For example, 96 of 100 pixels with a neighbour in b gives 0.96.
    long total = 0, hit = 0;
    for (int y = 1; y < kImage - 1; ++y) {
        for (int x = 1; x < kImage - 1; ++x) {
            if (!a[static_cast<size_t>(y * kImage + x)])
                continue;
            ++total;
            bool near = false;
            for (int dy = -1; dy <= 1 && !near; ++dy)
                for (int dx = -1; dx <= 1 && !near; ++dx)
                    near = b[static_cast<size_t>((y + dy) * kImage + x + dx)] != 0;
            hit += near;
        }
    }
    return total == 0 ? 0.0 : double(hit) / double(total);
}

struct Box {
    // Starts inside out, left and top at kImage and right and bottom at -1, so the first set pixel
    // sets all four edges; an empty mask keeps left greater than right.
    int left = kImage, top = kImage, right = -1, bottom = -1;
};
Box boxOf(const std::vector<uint8_t>& m)
{
    Box b;
    for (int y = 0; y < kImage; ++y)
        for (int x = 0; x < kImage; ++x)
            if (m[static_cast<size_t>(y * kImage + x)]) {
                b.left = std::min(b.left, x);
                b.right = std::max(b.right, x);
                b.top = std::min(b.top, y);
                b.bottom = std::max(b.bottom, y);
            }
    return b;
}

class PhotoplotFiles : public PhotoplotTest {
protected:
    // Only gives the base for the output names; the tests never write a board here.
    std::string boardPath() const { return folder.file("demo.tlz"); }

    ManufacturingResult writeAll()
    {
        return WriteManufacturingFiles(boardPath(), allLayers(), true);
    }

    void expectGerbvReadsEveryFile(const ManufacturingResult& result)
    {
        ASSERT_TRUE(result.ok);
        // Without gerbv the files are still written and checked for ok; only the read-back is
        // skipped.
        if (!ExpectGerbvReadsEach(folder, result.written))
            GTEST_SKIP() << "gerbv is not installed; the files were not read back";
    }

    // The board view's painting of the top layer at 2 mils a pixel, holes included.
    std::vector<uint8_t> paintedTop()
    {
        // Hides the rulers, the border and the other layers so that only top-layer drawing reaches
        // the raster.
        g_boardSettings.rulers = 0;
        g_boardSettings.border = 0;
        g_boardSettings.visible = 0;
        g_boardSettings.layerDisplay = {0, 0};
        g_edit.currentLayer = kLayerTop;
        g_board.viewOriginX = g_board.viewOriginY = 0;
        zoom(5);
        plat::RasterDc raster(kImage, kImage);
        PrepareScreenMapping(raster, plat::Rect{0, 0, kImage, kImage});
        PaintBoardView(raster, doc);
        // With the silk screen hidden, everything painted on the top layer view is copper.
        return mask(raster.bitmap(), {plat::rgb(255, 255, 255)}, false);
    }

    // gerbv's picture of the top copper with the drill holes over it, on the same grid.
    std::vector<uint8_t> gerbvTop(const ManufacturingResult& result)
    {
        const std::string top = GerberFileName(boardPath(), kLayerTop);
        const std::string drill = DrillFileName(boardPath());
        // Black background, and foreground colours given per file in the order the files are
        // named: the drill in black, the top copper in white.
        const ToolRun run = runGerbv(folder, "-x png -D 500 -B 0 -O -1.6x-1.6 -W 3.2x3.2 -b '#000000' "
                                             "-f '#000000FF' -f '#FFFFFFFF' -o top.png '" + drill + "' '" + top + "'");
        EXPECT_EQ(run.errors, "");
        (void)result;
        // Setting PHOTOPLOT_DUMP keeps a copy of gerbv's picture under that prefix for inspection.
        if (const char* dump = std::getenv("PHOTOPLOT_DUMP"))
            std::filesystem::copy_file(folder.file("top.png"), std::string(dump) + ".gerbv.png",
                                       std::filesystem::copy_options::overwrite_existing);
        // The bright pixels are the white top copper; an unreadable picture or one of the wrong
        // size comes back empty, and the size check that follows fails on it.
        return greyMask(folder, "top.png", kImage);
    }

    void expectTopCopperMatchesPainting()
    {
        const ManufacturingResult result = writeAll();
        ASSERT_TRUE(result.ok);
        if (!haveGerbv() || !haveImageMagick())
            GTEST_SKIP() << "gerbv or ImageMagick is not installed; the top copper was not compared";
        const std::vector<uint8_t> ours = paintedTop();
        const std::vector<uint8_t> theirs = gerbvTop(result);
        ASSERT_EQ(theirs.size(), ours.size());
        const Box a = boxOf(ours), b = boxOf(theirs);
        // Within one aperture width (the widest trace, 150 units, is 8 pixels here).
        const int slack = 150 / kBoardUnitsPerPixel + 1;
        EXPECT_NEAR(a.left, b.left, slack);
        EXPECT_NEAR(a.right, b.right, slack);
        EXPECT_NEAR(a.top, b.top, slack);
        EXPECT_NEAR(a.bottom, b.bottom, slack);
        // Checked both ways, so neither picture may have more than 5% of its copper away from the
        // other's.
        EXPECT_GT(covered(ours, theirs), 0.95);
        EXPECT_GT(covered(theirs, ours), 0.95);
    }
};

TEST_F(PhotoplotFiles, NamesComeFromTheBoardsOwnFileName)
{
    // Only the board's extension is replaced; the dot in the folder name is kept, and a name
    // without an extension simply gains the suffix.
    EXPECT_EQ(GerberFileName("/work/a.b/board.tlz", 0), "/work/a.b/board-top.gbr");
    EXPECT_EQ(GerberFileName("/work/a.b/board", 3), "/work/a.b/board-L3.gbr");
    EXPECT_EQ(GerberFileName("/w/board.tlz", kLayerSilkBottom), "/w/board-bottomsilk.gbr");
    EXPECT_EQ(GerberFileName("/w/board.tlz", kLayerPower1 + 1), "/w/board-power2.gbr");
    EXPECT_EQ(GerberFileName("/w/x.tlz", kLayerOutline), "/w/x-outline.gbr");
    EXPECT_EQ(DrillFileName("/work/a.b/board.tlz"), "/work/a.b/board.drl");
}

TEST_F(PhotoplotFiles, EveryApertureSelectedOrFlashedIsDefined)
{
    buildEveryShape();
    buildExample();
    const ManufacturingResult result = writeAll();
    ASSERT_TRUE(result.ok);
    EXPECT_TRUE(host.messageBoxes().empty());
    // `defined` captures the numbers of circle, rectangle and oval apertures; `used` captures
    // every D-code ending a command, and codes below 10 are operations, not apertures, and are
    // skipped.
    const std::regex defined(R"(%ADD(\d+)[CRO],)"), used(R"(\bD(\d+)\*)");
    for (const std::string& path : result.written) {
        if (path.ends_with(".drl"))
            continue;
        SCOPED_TRACE(path);
        const std::string text = fileText(path);
        EXPECT_TRUE(text.starts_with("G04 Tracelyn "));
        EXPECT_NE(text.find("%FSLAX34Y34*%\n%MOIN*%\n"), std::string::npos);
        EXPECT_TRUE(text.ends_with("M02*\n"));
        std::set<int> definitions;
        for (std::sregex_iterator m(text.begin(), text.end(), defined), end; m != end; ++m)
            definitions.insert(std::stoi((*m)[1]));
        for (std::sregex_iterator m(text.begin(), text.end(), used), end; m != end; ++m) {
            const int code = std::stoi((*m)[1]);
            if (code >= 10) {
                EXPECT_TRUE(definitions.count(code)) << "D" << code;
            }
        }
    }
    // The top copper holds the 150-unit traces, flashed round pads and a flashed oval.
    const std::string top = fileText(GerberFileName(boardPath(), kLayerTop));
    EXPECT_NE(top.find("C,0.0150*%"), std::string::npos);
    EXPECT_NE(top.find("O,0.0700X0.0500*%"), std::string::npos);
    EXPECT_NE(top.find("X-12000Y6000D02*X-12000Y-6000D01*"), std::string::npos);
    EXPECT_NE(top.find("D03*"), std::string::npos);
}

TEST_F(PhotoplotFiles, DrillFileListsEachHoleSizeAsATool)
{
    buildExample();
    const std::string text = DrillFileText();
    EXPECT_TRUE(text.starts_with("M48\n"));
    // One tool per hole size, numbered in ascending order of size, then the holes grouped under
    // their tool.
    EXPECT_NE(text.find("T1C0.0250\nT2C0.0300\nT3C0.0350\n%\n"), std::string::npos);
    EXPECT_NE(text.find("T1\nX0.0000Y-1.0000\nX0.9000Y-1.2000\n"), std::string::npos);
    EXPECT_TRUE(text.ends_with("M30\n"));
}

TEST_F(PhotoplotFiles, ExampleBoardFilesLoadInGerbvWithoutComplaint)
{
    buildExample();
    expectGerbvReadsEveryFile(writeAll());
}

TEST_F(PhotoplotFiles, EveryShapeBoardFilesLoadInGerbvWithoutComplaint)
{
    buildEveryShape();
    expectGerbvReadsEveryFile(writeAll());
}

TEST_F(PhotoplotFiles, ExampleBoardTopCopperMatchesThePainting)
{
    buildExample();
    expectTopCopperMatchesPainting();
}

TEST_F(PhotoplotFiles, EveryShapeBoardTopCopperMatchesThePainting)
{
    buildEveryShape();
    expectTopCopperMatchesPainting();
}

TEST_F(PhotoplotFiles, AWidthMissingFromTheTableIsReportedAndStopsTheRun)
{
    // The table holds only width 80, which becomes D10.
    g_apertureTable.entries.clear();
    g_progress.abort = 0;
    std::string text;
    g_plotStream.text = &text;
    RegisterAperture(kApertureRound, 80, 0);
    PlotLine(0, 0, 10, 10, 0, 80);
    PlotLine(0, 0, 10, 10, 0, 150);
    g_plotStream.text = nullptr;
    EXPECT_EQ(host.messageBoxes(), std::vector<std::string>{"Can't find width for 150"});
    // A missing width sets abort as well as showing the message.
    EXPECT_EQ(g_progress.abort, 1);
    // The miss repeats the last selection that went through.
    EXPECT_EQ(text, "D10*\nX0Y0D02*X10Y-10D01*\nD10*\nX0Y0D02*X10Y-10D01*\n");
    // Resets abort so that later code does not see a stopped run.
    g_progress.abort = 0;
}

TEST_F(PhotoplotFiles, RecordsFollowThePlotterConventions)
{
    // Apertures are numbered from 10 in the order of registration: width 1 is D10 and width 60 is
    // D11.
    g_apertureTable.entries.clear();
    RegisterAperture(kApertureRound, 1, 0);
    RegisterAperture(kApertureRound, 60, 0);
    std::string text;
    g_plotStream.text = &text;
    struct Case {
        const char* name;
        std::function<void()> plot;
        const char* expected;
    };
    const Case cases[] = {
        {"width 0 counts as 1", [] { PlotLine(5, 6, 7, 8, 0, 0); }, "D10*\nX5Y-6D02*X7Y-8D01*\n"},
        {"level arc is a line", [] { PlotArc(0, 5, 100, 5, 0, 60); }, "D11*\nX0Y-5D02*X100Y-5D01*\n"},
        {"clockwise quarter", [] { PlotArc(0, 100, 100, 0, 0, 60); }, "D11*\nX0Y-100D02*G02*X100Y0I100J0D01*G01*\n"},
        {"counter-clockwise", [] { PlotArc(0, 0, 100, 100, 0, 60); }, "D11*\nX0Y0D02*G03*X100Y-100I100J0D01*G01*\n"},
        {"corner arc: run then bend", [] { PlotCornerArc(0, 0, 300, 100, 0, 60); },
         "D11*\nX0Y0D02*X200Y0D01*\nD11*\nX200Y0D02*G03*X300Y-100I100J0D01*G01*\n"},
        {"corner arc on one axis runs backwards", [] { PlotCornerArc(0, 0, 0, 50, 0, 60); },
         "D11*\nX0Y-50D02*X0Y0D01*\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        text.clear();
        c.plot();
        EXPECT_EQ(text, c.expected);
    }
    // Detaches the stream so that later plotting in the process writes nowhere.
    g_plotStream.text = nullptr;
}

// A file of the set that cannot be written after others were: no file of the earlier run is
// replaced, none is left beside them, and the message names the file that failed.
TEST_F(PhotoplotFiles, ASetThatCannotBeWrittenWholeKeepsEveryOlderFile)
{
    buildExample();
    const std::string board = folder.file("demo.tlz");
    const ManufacturingResult first = WriteManufacturingFiles(board, allLayers(), true);
    ASSERT_TRUE(first.ok);
    ASSERT_GE(first.written.size(), 3u);
    std::set<std::string> names;
    for (const std::string& path : first.written) {
        // Every file of the first set is overwritten with a marker, so any replacement by the
        // second run shows up.
        folder.write(std::filesystem::path(path).filename().string(), "older");
        names.insert(std::filesystem::path(path).filename().string());
    }
    plat::ScopedWriteFault::Fault full;
    // The third write under the folder fails, so the second run has already produced earlier files
    // before the failure.
    full.failingWrite = 3;
    full.under = folder.path().string();
    ManufacturingResult second;
    {
        // The fault lasts only for this block.
        const plat::ScopedWriteFault fault(full);
        second = WriteManufacturingFiles(board, allLayers(), true);
    }
    EXPECT_FALSE(second.ok);
    EXPECT_TRUE(second.written.empty());
    ASSERT_EQ(host.messageBoxes().size(), 1u);
    const std::string message = host.messageBoxes()[0];
    // The failure is not on the first file, so earlier files of the set had been written before
    // it.
    EXPECT_NE(message, "Cannot write " + first.written[0] + ": No space left on device") << "a later file failed";
    EXPECT_TRUE(std::any_of(first.written.begin(), first.written.end(), [&](const std::string& path) {
        return message == "Cannot write " + path + ": No space left on device";
    })) << message;
    std::set<std::string> found;
    // Every entry must still read "older" and the names must match the first set exactly, so no
    // file was replaced and none was left beside them.
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        found.insert(entry.path().filename().string());
        EXPECT_EQ(quill_test::readText(entry.path()), "older") << entry.path();
    }
    EXPECT_EQ(found, names);
}

TEST_F(PhotoplotFiles, AFailedWriteLeavesNoHalfWrittenFile)
{
    buildExample();
    // The board's folder does not exist, so no file of the set can be created.
    const std::string missing = folder.file("no/such/folder/demo.tlz");
    const ManufacturingResult result = WriteManufacturingFiles(missing, allLayers(), true);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(host.messageBoxes().size(), 1u);
    size_t files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.path()))
        ++files;
    // Nothing at all appears in the test folder.
    EXPECT_EQ(files, 0u);
}

}  // namespace
}  // namespace photoplot_test
