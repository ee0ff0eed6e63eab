// The Gerber import: aperture definitions into the imported D-code table, draws into traces
// and flashes into pads, what we export coming back as it was written, and hostile files
// refused with a message and nothing added.
#include "tracelyn/output/photoplot_fixture.h"

#include "resources/tracelyn/tracelyn_ids.h"
#include "tracelyn/core/object_append.h"
#include "tracelyn/output/gerber_import.h"
#include "support/special_files.h"

#include <cmath>
#include <cstring>
#include <map>
#include <tuple>

namespace photoplot_test {
namespace {

using Flash = std::tuple<int, int, int, int>;   // x, y, width, height

// The flashes the writer makes for a layer, in board units.
class FlashList : public ArtworkSink {
public:
    void line(int, int, int, int, int) override {}
    void cornerArc(int, int, int, int, int) override {}
    void arc(int, int, int, int, int) override {}
    // Keeps only flashes, each as its position and its aperture's two sizes; lines, arcs and
    // regions are dropped, so the list can be compared field by field with the pads the import
    // makes.
    void flash(int x, int y, const Aperture& a) override { flashes.emplace_back(x, y, a.x, a.y); }
    void region(std::span<const int32_t>) override {}
    std::vector<Flash> flashes;
};

class GerberImportTest : public PhotoplotTest {
protected:
    void SetUp() override
    {
        PhotoplotTest::SetUp();
        registerTracelynResources();
    }
    // Puts the global table of imported D-codes back to empty, so each test starts with no
    // apertures left over from an earlier import.
    void TearDown() override
    {
        g_importedDcodes = ImportedDcodeTable{};
        PhotoplotTest::TearDown();
    }
};

// Writes the top layer of the example board to Gerber text, reads it back and checks that every
// top trace returns with its endpoints and width, and that every pad returns in the order the
// writer flashed it.
TEST_F(GerberImportTest, WhatWeExportComesBackAsTheSameTracesAndPads)
{
    buildExample();
    GerberLayerFlags top;
    top.on[kLayerTop] = 1;
    // The aperture table must be built for the chosen layers before the layer text is made or
    // walked.
    BuildApertureTable(top);
    const std::string text = GerberLayerText(kLayerTop);
    FlashList written;
    WalkLayerArtwork(kLayerTop, written);

    const GerberImport read = ReadGerber(text, kLayerTop);
    ASSERT_TRUE(read.ok) << read.error;
    EXPECT_TRUE(read.ignored.empty());
    EXPECT_EQ(read.approximatedFlashes, 0);
    // Keyed by the two endpoints, with the width as the value, so each board trace can be looked
    // up whatever order the reader gives.
    std::multimap<std::tuple<int, int, int, int>, int> traces;
    std::vector<Flash> pads;
    for (const BoardObject& o : read.objects) {
        EXPECT_EQ(o.layer(), kLayerTop);
        if (o.kind() == kKindLine) {
            traces.emplace(std::make_tuple(o.w[0], o.w[1], o.w[2], o.w[3]), o.w[7]);
            // For a trace, word 6 is an index into the reader's D-code list and word 7 its width
            // in ten-thousandths of an inch: a 0.015 inch aperture gives lround(0.015 * 10000) =
            // 150.
            ASSERT_LT(o.w[6], static_cast<int>(read.dcodes.size()));
            EXPECT_EQ(o.w[7], std::lround(read.dcodes[static_cast<size_t>(o.w[6])].x * 10000));
        } else if (o.kind() == kKindPad) {
            pads.emplace_back(o.w[0], o.w[1], o.w[2], o.w[3]);
            // For a pad it is word 7 that indexes the D-code list.
            ASSERT_LT(o.w[7], static_cast<int>(read.dcodes.size()));
        }
    }
    int board = 0;
    // Board objects are numbered from 1 up to the count.
    for (int i = 1; i <= g_board.count; ++i) {
        const BoardObject& o = g_board.objects[i];
        if (o.kind() != kKindLine || o.layer() != kLayerTop)
            continue;
        ++board;
        SCOPED_TRACE(i);
        const auto found = traces.find(std::make_tuple(o.w[0], o.w[1], o.w[2], o.w[3]));
        ASSERT_NE(found, traces.end());
        EXPECT_EQ(found->second, o.w[7]);
    }
    EXPECT_EQ(board, 10);
    // Order matters: the reader must give the pads in the order the writer flashed them.
    EXPECT_EQ(pads, written.flashes);
    EXPECT_EQ(pads.size(), 22u);   // 16 pads of the two 8-pin parts, 4 resistor pads, 2 vias
}

TEST_F(GerberImportTest, ApertureDefinitionsFillTheTable)
{
    // One of each aperture form, a macro, a flash with D11 and a draw with D10; the file is read
    // onto the top silkscreen.
    const GerberImport read = ReadGerber("%FSLAX24Y24*%\n%MOIN*%\n%AMTHERM*1,1,0.1,0,0*%\n"
                                         "%ADD10C,0.0150*%\n%ADD11R,0.0600X0.0400*%\n%ADD12O,0.07X0.05*%\n"
                                         "%ADD13P,0.08X6*%\n%ADD999THERM*%\n%ADD14C,0.06X0.03*%\n"
                                         "D11*\nX10000Y-5000D03*\nD10*\nX0Y0D02*\nX10000Y0D01*\nM02*\n",
                                         kLayerSilkTop);
    ASSERT_TRUE(read.ok) << read.error;
    struct Expect {
        const char* name;
        int32_t type;
        float x, y;
    };
    // D-codes are listed in the order they are defined. A polygon P reads as a round of its outer
    // diameter. The THERM macro, whose only primitive is a circle of diameter 0.1, reads as a
    // round of 0.1. D14's second parameter is its hole, and only 0.06 is kept.
    const Expect expected[] = {{"D10", kDcodeRound, 0.015f, 0.015f}, {"D11", kDcodeRectangle, 0.06f, 0.04f},
                               {"D12", kDcodeOval, 0.07f, 0.05f},    {"D13", kDcodeRound, 0.08f, 0.08f},
                               {"D999", kDcodeRound, 0.1f, 0.1f},     {"D14", kDcodeRound, 0.06f, 0.06f}};
    ASSERT_EQ(read.dcodes.size(), std::size(expected));
    for (size_t i = 0; i < read.dcodes.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_STREQ(read.dcodes[i].name.data(), expected[i].name);
        EXPECT_EQ(read.dcodes[i].type, expected[i].type);
        EXPECT_FLOAT_EQ(read.dcodes[i].x, expected[i].x);
        EXPECT_FLOAT_EQ(read.dcodes[i].y, expected[i].y);
    }
    ASSERT_EQ(read.objects.size(), 2u);
    const BoardObject& pad = read.objects[0];
    EXPECT_EQ(pad.kind(), kKindPad);
    EXPECT_EQ(pad.layer(), kLayerSilkTop);
    // The flash at X10000 Y-5000 lands at board (10000, 5000), so Y is negated. Its sizes are 0.06
    // and 0.04 inch, that is 600 and 400. Word 7 is 1, the index of D11, because D10 comes first
    // in the list. Word 4 is not compared.
    EXPECT_EQ((std::array<int32_t, 8>{pad.w[0], pad.w[1], pad.w[2], pad.w[3], 0, pad.w[5], pad.w[6], pad.w[7]}),
              (std::array<int32_t, 8>{10000, 5000, 600, 400, 0, kDcodeRectangle, 0, 1}));
    const BoardObject& trace = read.objects[1];
    EXPECT_EQ(trace.kind(), kKindLine);
    EXPECT_EQ((std::array<int32_t, 4>{trace.w[0], trace.w[1], trace.w[2], trace.w[3]}),
              (std::array<int32_t, 4>{0, 0, 10000, 0}));
    // The draw uses D10, which is index 0 in the list; its 0.015 inch width becomes 150 in word 7.
    EXPECT_EQ(trace.w[6], 0);
    EXPECT_EQ(trace.w[7], 150);
    EXPECT_STREQ(DcodeTypeName(kDcodeDraw), "DRAW");
}

TEST_F(GerberImportTest, FormatsUnitsArcsAndRegionsAreUnderstood)
{
    // Trailing zeros left out, millimetres, an arc in both quadrant modes and a region.
    const GerberImport read = ReadGerber("%FSTAX24Y24*%\n%MOMM*%\n%ADD10C,0.254*%\nD10*\n"
                                         "X0254Y0D02*X0508Y0D01*\nX0254Y0D02*\n"
                                         "G75*G03X0Y0254I-0254J0D01*\n"
                                         "G74*G02X0254Y0I0J0254D01*\n"
                                         "G01*G36*X0Y0D02*X0254Y0D01*X0254Y0254D01*X0Y0D01*G37*\nM02*\n",
                                         kLayerTop);
    ASSERT_TRUE(read.ok) << read.error;
    // In a T format with millimetres, X0254 is filled out with zeros to 025400, that is 2.54 mm or
    // 0.1 inch, giving 1000 board units.
    ASSERT_GE(read.objects.size(), 3u);
    const BoardObject& first = read.objects[0];
    EXPECT_EQ((std::array<int32_t, 4>{first.w[0], first.w[1], first.w[2], first.w[3]}),
              (std::array<int32_t, 4>{1000, 0, 2000, 0}));
    // The D10 aperture of 0.254 mm is 0.01 inch, which gives a width of 100.
    EXPECT_EQ(first.w[7], 100);
    // Both arcs end where they should and stay on their circles.
    int lines = 0;
    for (const BoardObject& o : read.objects) {
        if (o.kind() != kKindLine)
            continue;
        ++lines;
        if (lines > 1) {
            // The straight draw at the start is skipped. Each arc trace ends on the circle of
            // radius 1000 about the origin, within two units of rounding.
            EXPECT_NEAR(std::hypot(o.w[2], o.w[3]), 1000, 2);
        }
    }
    // One straight trace plus two quarter arcs of 16 traces each, the same 64 traces to a full
    // circle used further down.
    EXPECT_EQ(lines, 33);
    const BoardObject& region = read.objects.back();
    EXPECT_EQ(region.kind(), kKindPolygon);
    // The region's contour is its D02 start point and three D01 points, so four vertices.
    EXPECT_EQ(region.w[2], 4);
    EXPECT_EQ(region.w[6], 1);
}

// The format statements other programs write, and coordinates with more digits than their
// format states, read at the format's decimal point: every case puts a pad at 1.5 inches.
TEST_F(GerberImportTest, EveryFormStatementAndDigitCountIsReadAtItsDecimalPoint)
{
    struct Case {
        const char* format;
        const char* coordinate;
    };
    // Each coordinate means 1.5 inches under its own format. Leading-zero forms are read from the
    // right, so X00015000 is 0001.5000. Trailing-zero forms are read from the left, so X015 and
    // X0150000 are both 01.5. The incremental cases add two steps of 7500. X70 has no decimals, so
    // X2 is 2 inches.
    const Case cases[] = {
        {"%FSLAX24Y24*%", "X15000"},       {"%FSAX24Y24*%", "X15000"},      {"%FSLAX24Y24*%", "X00015000"},
        {"%FSTAX24Y24*%", "X015"},         {"%FSTAX24Y24*%", "X0150000"},   {"%FSDAX24Y24*%", "X015000"},
        {"%FSLAN2G2X24Y24D2M2*%", "X15000"}, {"%FSLAX36Y36*%", "X1500000"}, {"%FSLIX24Y24*%", "X7500D03*X7500"},
        {"%FSLAX24Y24*%G91*", "X7500D03*X7500D03*G90*X15000"},
        {"%FSLAX25Y25*%", "X+150000"},     {"%FSLAX70Y70*%", "X2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.format) + " " + c.coordinate);
        const GerberImport read =
            ReadGerber(std::string(c.format) + "\n%MOIN*%\n%ADD10C,0.01*%\nD10*\n" + c.coordinate + "Y0D03*\nM02*\n", kLayerTop);
        ASSERT_TRUE(read.ok) << read.error;
        ASSERT_FALSE(read.objects.empty());
        // Every case gives 15000 except the one whose X2 means 2 inches, which gives 20000.
        EXPECT_EQ(read.objects.back().w[0], std::string(c.format) == "%FSLAX70Y70*%" ? 20000 : 15000);
    }
}

// Apertures with holes in their older forms, and turned polygons, are read; a refusal names
// its line.
TEST_F(GerberImportTest, OlderApertureFormsAreReadAndRefusalsNameTheLine)
{
    // In millimetres, with holes given as extra parameters. The polygon D13 of 2.54 mm outer
    // diameter becomes 0.1 inch.
    const GerberImport read = ReadGerber("%FSLAX24Y24*%\n%MOMM*%\n%ADD10C,1.0X0.5X0.4*%\n%ADD11R,2.0X1.0X0.5*%\n"
                                         "%ADD12O,2.0X1.0X0.5X0.3*%\n%ADD13P,2.54X8X-22.5X0.5X0.5*%\n%ADD14P,2.54X5X-90*%\n"
                                         "D13*X0Y0D03*\nM02*\n",
                                         kLayerTop);
    ASSERT_TRUE(read.ok) << read.error;
    ASSERT_EQ(read.dcodes.size(), 5u);
    EXPECT_FLOAT_EQ(read.dcodes[3].x, 0.1f);
    // The one flash, of the polygon with a hole, is counted as drawn only approximately.
    EXPECT_EQ(read.approximatedFlashes, 1);

    struct Case {
        std::string file;
        const char* says;
    };
    const Case cases[] = {
        {"%FSLAX24Y24*%\n%MOIN*%\n\n%ADD10C,0.01X0.1X0.1X0.1*%\n", "Wrong number of parameters for aperture D10: 4 (line 4)"},
        {"%FSLAX24Y24*%\n%ADD10P,0.08X6X-45X-0.01*%\n", "Aperture D10 has a negative size: -0.01 (line 2)"},
        {"%FSLAX24Y24*%\r\n%AMBAD*\r\n9,1,1*%\r\n%ADD10BAD*%\r\n", "Aperture D10 (macro \"BAD\"): primitive 9 does not exist (line 4)"},
        {"%FSLAX24Y24*%\n%AMBIG*1,1,$1,0,0*%\n%ADD10BIG,300*%\n", "Aperture D10 is larger than 10 inches (line 3)"},
        {"%FSLAX24Y24*%\n%ADD10C,0.01*%\nD10*\nX0Y0D03*X1Y1D03*\nG36*X1Y1D03*\n", "flash inside a region (line 5)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        const GerberImport refused = ReadGerber(c.file, kLayerTop);
        EXPECT_FALSE(refused.ok);
        EXPECT_NE(refused.error.find(c.says), std::string::npos) << refused.error;
    }
}

// What an aperture block draws becomes its aperture: each flash is the pad that covers it.
TEST_F(GerberImportTest, AnApertureBlockFlashesAsThePadThatCoversIt)
{
    // D20 is a block made of a flash of the 0.02 inch round at the origin and a draw from (1000,0)
    // to (1000,500).
    const GerberImport read = ReadGerber("%FSLAX24Y24*%\n%MOIN*%\n%ADD10C,0.02*%\n%ABD20*%\nD10*X0Y0D03*\n"
                                         "X1000Y0D02*X1000Y500D01*\n%AB*%\nD20*X10000Y10000D03*\nM02*\n",
                                         kLayerTop);
    ASSERT_TRUE(read.ok) << read.error;
    // Only the flash of D20 becomes an object; what the block draws inside itself is not stored on
    // its own.
    ASSERT_EQ(read.objects.size(), 1u);
    const BoardObject& pad = read.objects[0];
    // The block's extent runs from x -100 to 1100 and from y -100 to 600. That is a 1200 by 700
    // rectangle centred at (500, 250). Flashed at (10000,10000), it lands at (10500, 10250), with
    // Y negated to -10250.
    EXPECT_EQ((std::array<int32_t, 5>{pad.w[0], pad.w[1], pad.w[2], pad.w[3], pad.w[5]}),
              (std::array<int32_t, 5>{10500, -10250, 1200, 700, kDcodeRectangle}));
    EXPECT_EQ(read.approximatedFlashes, 1);
    EXPECT_EQ(read.dcodes.size(), 2u);
    // A block that is opened but never closed, and a close with no open block, are both refused.
    for (const char* unclosed : {"%FSLAX24Y24*%\n%ABD20*%\n", "%FSLAX24Y24*%\n%AB*%\n"}) {
        SCOPED_TRACE(unclosed);
        EXPECT_FALSE(ReadGerber(unclosed, kLayerTop).ok);
    }
}

// Artwork beyond what any board could hold is counted, not stored; the rest comes in.
TEST_F(GerberImportTest, ObjectsTooFarOutAreCountedNotRead)
{
    // In the 6.6 format, X999999000000 is 999999 inches. The flash, the draw and the region
    // reaching that far are each counted, while the last flash at 1.000000 inch is read.
    const GerberImport read = ReadGerber("%FSLAX66Y66*%\n%MOIN*%\n%ADD10C,0.01*%\nD10*\nX999999000000Y0D03*\n"
                                         "X0Y0D02*X999999000000Y0D01*\nG36*X0Y0D02*X999999000000Y0D01*X0Y1000000D01*G37*\n"
                                         "X1000000Y0D03*\nM02*\n",
                                         kLayerTop);
    ASSERT_TRUE(read.ok) << read.error;
    EXPECT_EQ(read.leftOut, 3);
    ASSERT_EQ(read.objects.size(), 1u);
    // 1.000000 inch is 10000 board units.
    EXPECT_EQ(read.objects[0].w[0], 10000);
}

// A draw wider than a trace's width word holds is left out and said to be too wide, not too
// far out; a pad of that size comes in.
TEST_F(GerberImportTest, DrawsWiderThanATraceCanBeAreNamedForTheirWidth)
{
    buildExample();
    const int before = g_board.count;
    // D10 (4 inches) draws too wide. D11 is 5 inches along X and 0.01 inch along Y: its flash
    // comes in, its vertical draw is too wide, and its horizontal draw is 0.01 wide. D12 is
    // exactly 3.2767 inches, the widest a trace holds.
    folder.write("wide.gbr", "%FSLAX24Y24*%\n%MOIN*%\n%ADD10C,4.0*%\n%ADD11R,5.0X0.01*%\n%ADD12C,3.2767*%\n"
                             "D10*X0Y0D02*X10000Y0D01*\nD11*X0Y20000D03*X0Y20000D02*X0Y30000D01*X10000Y30000D01*\n"
                             "D12*X0Y0D02*X0Y10000D01*\nM02*\n");
    // Three objects come in: the D11 pad, the horizontal D11 trace and the D12 trace.
    EXPECT_EQ(ImportGerberFile(folder.file("wide.gbr"), kLayerTop), 3);
    EXPECT_EQ(host.messageBoxes(),
              std::vector<std::string>{"2 draws were wider than a board trace can be (3.2767 inches) and were left out."});
    ASSERT_EQ(g_board.count, before + 3);
    EXPECT_EQ(g_board.objects[before + 1].kind(), kKindPad);
    // The pad keeps its 5 inch size, 50000 units, because pads have no such width limit.
    EXPECT_EQ(g_board.objects[before + 1].w[2], 50000);
    EXPECT_EQ(g_board.objects[before + 2].w[7], 100) << "the rectangle drawn along its length";
    // 3.2767 inches becomes 32767 units, the largest value a 16-bit signed width holds.
    EXPECT_EQ(g_board.objects[before + 3].w[7], INT16_MAX);
}

TEST_F(GerberImportTest, HostileFilesAreRefusedWithAClearMessage)
{
    const std::string head = "%FSLAX24Y24*%\n%MOIN*%\n%ADD10C,0.01*%\n";
    // A round aperture with 201 parameters: ",1" followed by 200 times "X1".
    const std::string manyParameters = "%ADD11C" + std::string(",1") + [] {
        std::string s;
        for (int i = 0; i < 200; ++i)
            s += "X1";
        return s;
    }() + "*%\n";
    struct Case {
        std::string file;
        const char* says;
    };
    // Each case must fail with its message and leave no objects behind; cases include D-numbers
    // too large for an int, a 200 character macro name and a 70000 character block.
    const Case cases[] = {
        {head + "D12*\n", "Aperture D12 is used but not defined"},
        {head + "D4*\n", "Aperture D4 is used but not defined"},
        {head + "D2147483648*\n", "Gerber command not understood"},
        {"%FSLAX24Y24*%\n%ADD0C,0.1*%\n", "Aperture number out of range"},
        {"%FSLAX24Y24*%\n%ADD99999999C,0.1*%\n", "Aperture number out of range"},
        {"%FSLAX24Y24*%\n%ADD10C,0.1*%\n%ADD10C,0.2*%\n", "Aperture D10 is defined twice"},
        {"%FSLAX24Y24*%\n%ADD10FOO,0.1*%\n", "undefined macro \"FOO\""},
        {"%AM" + std::string(200, 'M') + "*1,1,1,0,0*%\n", "aperture macro without a usable name"},
        {"%AM*1,1*%\n", "aperture macro without a usable name"},
        {"%FSLAX24Y24*%\n" + manyParameters, "Too many aperture parameters"},
        {"%FSLAX24Y24*%\n%ADD10C*%\n", "Wrong number of parameters"},
        {"%FSLAX24Y24*%\n%ADD10R,0.1*%\n", "Wrong number of parameters"},
        {"%FSLAX24Y24*%\n%ADD10P,0.1X2*%\n", "Wrong number of vertices"},
        {"%FSLAX24Y24*%\n%ADD10C,inf*%\n", "parameter \"inf\" is no number"},
        {"%FSLAX24Y24*%\n%ADD10C,1e999*%\n", "is no number"},
        {"%FSLAX24Y24*%\n%ADD10C,-1*%\n", "Aperture D10 has a negative size"},
        {"%FSLAX24Y24*%\n%ADD10R,0.1X0.1X-0.01*%\n", "Aperture D10 has a negative size"},
        {"%FSLAX24Y24*%\n%ADD10C,11*%\n", "Aperture D10 is larger than 10 inches"},
        {head + "D10*X123456789012345678Y0D02*\n", "Gerber coordinate beyond any board"},
        {head + "D10*X1234567890123456789Y0D02*\n", "Gerber coordinate with more than 18 digits"},
        {"%FSLAX99Y99*%\n", "format statement not understood"},
        {"%FSLAX24Y25*%\n", "X and Y formats differ"},
        {"%FSLAY24X24*%\n", "format statement not understood"},
        {"%FSLAX24Y24Q*%\n", "format statement not understood"},
        {"%ADD10C,0.01*%\nD10*X100Y100D02*\n", "Coordinates before the Gerber format statement"},
        {head + "G99*\n", "Gerber command G99 not understood"},
        {head + "M05*\n", "Gerber command not understood"},
        {head + "Q12*\n", "Gerber command not understood"},
        {head + "X*\n", "Gerber command not understood"},
        {"%FSLAX24Y24*%\n%ADD10C,0.01*%\nX0Y0D03*\n", "before an aperture is chosen"},
        {"%FSLAX24Y24*\n", "ends inside a command"},
        {head + "D10*X0Y0D02", "ends inside a command"},
        {head + std::string(70000, '1') + "*", "too long"},
        {head + "G36*X0Y0D02*X10Y10D01*", "ends inside a region"},
        {head + "D10*G36*X0Y0D03*G37*", "flash inside a region"},
        {"%MOCM*%\n", "Gerber unit not understood"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        const GerberImport read = ReadGerber(c.file, kLayerTop);
        EXPECT_FALSE(read.ok);
        EXPECT_NE(read.error.find(c.says), std::string::npos) << read.error;
        EXPECT_TRUE(read.objects.empty());
    }
}

TEST_F(GerberImportTest, CommandsNotCarriedOutAreNamedOnceAndThoseThatChangeNothingNotAtAll)
{
    // The names kept are commands that change the drawing; commands that leave it unchanged are
    // accepted without a word. Examples are zero offsets, scale 1, a 1 by 1 step and repeat, LPD
    // and IPPOS. LPC appears twice but is named once.
    std::string file = "%FSLAX24Y24*%\n%MOIN*%\n%ADD10C,0.01*%\n%IPNEG*%\n%SRX2Y2I1J1*%\n%LPC*%\n%LPC*%\n%SR*%\n"
                       "%OFA0.0000B0.0000*%\n%SFA1.0B1.0*%\n%OFA0*%\n%SRX1Y1I0.5J0*%\n%LPD*%\n%IPPOS*%\n"
                       "%MIA0B0*%\n%IR0*%\n%ASAXBY*%\n%LMN*%\n%LR0.0*%\n%LS1*%\n%OFA0.5B0*%\n%SFA2B1*%\n";
    for (int i = 0; i < 25; ++i)
        file += "%KO" + std::to_string(i) + "*%\n%KO" + std::to_string(i) + "*%\n";
    // M02 ends reading, so the flash after it on the next line is not read.
    file += "D10*X0Y0D03*M02*\nX1Y1D03*\n";
    const GerberImport read = ReadGerber(file, kLayerTop);
    ASSERT_TRUE(read.ok) << read.error;
    EXPECT_EQ(read.objects.size(), 1u) << "nothing is read after the end of file";
    std::vector<std::string> named{"IPNEG", "SRX2Y2I1J1", "LPC", "OFA0.5B0", "SFA2B1"};
    // With the five names above, the fifteen KO names make 20. The ten remaining distinct KO
    // commands are counted in ignoredMore instead of being named, and their repeats are not
    // counted.
    for (int i = 0; i < 15; ++i)
        named.push_back("KO" + std::to_string(i));
    EXPECT_EQ(read.ignored, named);
    EXPECT_EQ(read.ignoredMore, 10);
}

TEST_F(GerberImportTest, ImportAppendsToTheBoardAndTheCorrectedSizesApplyOnlyToIt)
{
    buildExample();
    const int before = g_board.count;
    folder.write("part.gbr", "%FSLAX24Y24*%\n%MOIN*%\n%ADD10C,0.0150*%\n%ADD11R,0.06X0.04*%\n"
                             "D11*X1000Y-1000D03*\nD10*X0Y0D02*X5000Y0D01*\nM02*\n");
    // The file is read onto the top layer and appended after the example board. The return value
    // is the number of objects added, and the document's count and modified flag follow.
    EXPECT_EQ(ImportGerberFile(folder.file("part.gbr"), kLayerTop), 2);
    ASSERT_EQ(g_board.count, before + 2);
    EXPECT_EQ(doc.objectCount, g_board.count);
    EXPECT_TRUE(doc.modified);
    ASSERT_EQ(g_importedDcodes.records.size(), 2u);

    // Editing the imported records and applying them changes only the imported objects. Record 0
    // (D10) becomes 0.025 inch wide, and record 1 (D11) becomes a 0.08 by 0.03 oval.
    g_importedDcodes.records[0].x = 0.025f;
    g_importedDcodes.records[1] = {{'D', '1', '1'}, kDcodeOval, 0.08f, 0.03f};
    ApplyImportedApertures();
    const BoardObject& pad = g_board.objects[before + 1];
    // The pad takes the new sizes, 800 by 300 units, and the oval type; the trace takes 0.025
    // inch, that is 250.
    EXPECT_EQ((std::array<int32_t, 3>{pad.w[2], pad.w[3], pad.w[5]}), (std::array<int32_t, 3>{800, 300, kDcodeOval}));
    EXPECT_EQ(g_board.objects[before + 2].w[7], 250);
    // The board's own traces keep their widths although their word 6 reads as record 0.
    for (int i = 2; i <= before; ++i)
        if (g_board.objects[i].kind() == kKindLine) {
            EXPECT_EQ(g_board.objects[i].w[7], 150);
        }
}

TEST_F(GerberImportTest, FilesThatCannotBeReadAddNothing)
{
    buildExample();
    const int before = g_board.count;
    // The explicit length keeps the NUL and the byte after it, which a plain C string would end
    // at.
    folder.write("binary.gbr", std::string("%FSLAX24Y24*%\0\x01", 16));
    folder.write("bad.gbr", "%FSLAX24Y24*%\nD10*\n");
    // A drill file, which begins with M48, is not taken as Gerber.
    folder.write("drill.drl", "M48\r\nINCH,TZ\r\nT01C0.020\r\n%\r\nT01\r\nX000665Y023500\r\nM30\r\n");
    struct Case {
        std::string path;
        const char* says;
    };
    const Case cases[] = {{folder.file("missing.gbr"), "Can't open file: "},
                          {folder.file("binary.gbr"), "Not a Gerber file"},
                          {folder.file("drill.drl"), "Not a Gerber file"},
                          {folder.file("bad.gbr"), "Aperture D10 is used but not defined"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        host.clearEvents();
        // Every failure adds nothing, returns 0 and shows exactly one message.
        EXPECT_EQ(ImportGerberFile(c.path, kLayerTop), 0);
        ASSERT_EQ(host.messageBoxes().size(), 1u);
        EXPECT_NE(host.messageBoxes()[0].find(c.says), std::string::npos);
        EXPECT_EQ(g_board.count, before);
    }
    // A named pipe and a directory, each with a Gerber name, are refused with the not-a-file
    // message and add nothing.
    for (const quill_test::NonFile& f : quill_test::placeNonFiles(folder.path() / "pipe.gbr", folder.path() / "dir.gbr")) {
        SCOPED_TRACE(f.kind);
        host.clearEvents();
        quill_test::withoutWaiting({f}, [&] { EXPECT_EQ(ImportGerberFile(f.path.string(), kLayerTop), 0); });
        EXPECT_EQ(host.messageBoxes(), std::vector<std::string>{quill_test::notAFileMessage(f)});
        EXPECT_EQ(g_board.count, before);
    }
}

// Files of older systems are padded after their end with NUL bytes to a whole block, or end in
// a DOS end-of-file mark: they come in; a NUL inside the text still refuses the file.
TEST_F(GerberImportTest, PaddingAfterTheLastCommandIsNoPartOfTheFile)
{
    const std::string layer = "%FSLAX24Y24*%\r\n%ADD10C,0.0100*%\r\nD10*X0Y0D02*X10000Y0D01*\r\nM02*";
    // 235 NUL bytes after M02 stand for block padding; the other file ends in CR LF and the byte
    // 0x1A.
    folder.write("padded.grb", layer + std::string(235, '\0'));
    folder.write("dos.grb", layer + "\r\n\x1a");
    for (const char* name : {"padded.grb", "dos.grb"}) {
        SCOPED_TRACE(name);
        host.clearEvents();
        const int before = g_board.count;
        EXPECT_EQ(ImportGerberFile(folder.file(name), kLayerTop), 1);
        EXPECT_TRUE(host.messageBoxes().empty());
        ASSERT_EQ(g_board.count, before + 1);
        // The one trace runs from X0 to X10000, so its endpoints differ by 10000 units.
        EXPECT_EQ(g_board.objects[g_board.count].w[2] - g_board.objects[g_board.count].w[0], 10000);
    }
    host.clearEvents();
    // Here the NUL follows the first command, with more text after it, so the whole file is
    // refused.
    folder.write("inside.grb", std::string("%FSLAX24Y24*%\0%ADD10C,0.0100*%\nM02*", 36));
    EXPECT_EQ(ImportGerberFile(folder.file("inside.grb"), kLayerTop), 0);
    EXPECT_EQ(host.messageBoxes(), std::vector<std::string>{"Not a Gerber file: " + folder.file("inside.grb")});
}

// Some writers give an aperture's definition twice word for word; only a second definition
// that changes the aperture leaves the draws' meaning open.
TEST_F(GerberImportTest, AnApertureDefinedTwiceAlikeIsOneAperture)
{
    // D30 and D90 are each defined twice with the same text. This is accepted with no message,
    // where a second definition that differs is refused.
    folder.write("twice.grb", "%FSLAX24Y24*%\n%ADD30C,0.071*%\n%ADD30C,0.071*%\n%ADD90R,0.110X0.110*%\n"
                              "%ADD90R,0.110X0.110*%\nD90*X0Y0D03*D30*X0Y0D02*X10000Y0D01*M02*\n");
    const int before = g_board.count;
    EXPECT_EQ(ImportGerberFile(folder.file("twice.grb"), kLayerTop), 2);
    EXPECT_TRUE(host.messageBoxes().empty());
    ASSERT_EQ(g_board.count, before + 2);
    EXPECT_EQ(g_board.objects[before + 1].kind(), kKindPad);
    // 0.110 inch gives 1100 units for the pad, and 0.071 inch gives a trace width of 710.
    EXPECT_EQ(g_board.objects[before + 1].w[2], 1100);
    EXPECT_EQ(g_board.objects[before + 2].w[7], 710);
}

TEST_F(GerberImportTest, AFullStoreTakesNothing)
{
    // The store then has room for two more objects: the message gives 31989 as what a board holds,
    // so kMaxBoardObjects is 31990 and the highest number in use is kMaxBoardObjects - 1.
    g_board.count = kMaxBoardObjects - 3;
    folder.write("two.gbr", "%FSLAX24Y24*%\n%ADD10C,0.01*%\nD10*X0Y0D03*X1Y1D03*X2Y2D03*\n");
    EXPECT_EQ(ImportGerberFile(folder.file("two.gbr"), kLayerTop), 0);
    EXPECT_EQ(host.messageBoxes(), std::vector<std::string>{"This Gerber layer needs 3 board objects; this board has room for "
                                                            "2 more (a board holds 31989). Nothing was added."});
    // Three flashes need three objects, so none of them is added and the count is unchanged.
    EXPECT_EQ(g_board.count, kMaxBoardObjects - 3);

    // Two of them take the last two slots the store has.
    host.clearEvents();
    folder.write("two.gbr", "%FSLAX24Y24*%\n%ADD10C,0.01*%\nD10*X0Y0D03*X1Y1D03*\n");
    EXPECT_EQ(ImportGerberFile(folder.file("two.gbr"), kLayerTop), 2);
    EXPECT_TRUE(host.messageBoxes().empty());
    // The count is now kMaxBoardObjects - 1, the last slot, and no room is left for even one more.
    EXPECT_EQ(g_board.count, kMaxBoardObjects - 1);
    EXPECT_FALSE(StoreHasRoomFor(1));
    // The two added objects have their data freed and the count is set back to 1 before the test
    // ends.
    for (int k = kMaxBoardObjects - 2; k <= g_board.count; ++k)
        FreeObjectData(g_board.objects[k]);
    g_board.count = 1;
}

// A layer that needs more objects than any board holds says how many it needs, counting the
// short traces of its arcs, and adds nothing; the reader keeps no more than a board holds.
TEST_F(GerberImportTest, ALayerLargerThanABoardSaysHowManyObjectsItNeeds)
{
    const int before = g_board.count;
    std::string pads = "%FSLAX24Y24*%\n%MOIN*%\n%ADD10C,0.01*%\nD10*\n";
    // kMaxBoardObjects flashes on a grid of 1000 columns, 20 units apart.
    for (int i = 0; i < kMaxBoardObjects; ++i)
        pads += "X" + std::to_string(i % 1000 * 20) + "Y" + std::to_string(i / 1000 * 20) + "D03*\n";
    // Two full circles of 64 traces each.
    const std::string arcs = "G75*X0Y0D02*G02X0Y0I1000J0D01*G03X0Y0I-1000J0D01*\nM02*\n";
    const GerberImport read = ReadGerber(pads + arcs, kLayerTop);
    ASSERT_TRUE(read.ok) << read.error;
    // The reader keeps no more objects than kMaxBoardObjects, yet needed() counts all of them plus
    // the 128 arc traces of two full circles of 64.
    EXPECT_EQ(read.objects.size(), static_cast<size_t>(kMaxBoardObjects));
    EXPECT_EQ(read.needed(), static_cast<size_t>(kMaxBoardObjects) + 128);
    EXPECT_EQ(read.arcTraces, 128);

    folder.write("large.gbr", pads + arcs);
    EXPECT_EQ(ImportGerberFile(folder.file("large.gbr"), kLayerTop), 0);
    // 31990 flashes plus 128 arc traces make 32118, more than the 31989 a board holds, so nothing
    // is added.
    EXPECT_EQ(host.messageBoxes(),
              std::vector<std::string>{"This Gerber layer needs 32118 board objects (128 of them short traces that draw "
                                       "its arcs); a board holds 31989 objects. Nothing was added."});
    EXPECT_EQ(g_board.count, before);
}

// Copper pours come as regions of many thousand vertices: up to what a board polygon holds
// (32,767) a region comes in whole; a larger one is left out alone, named by its line.
TEST_F(GerberImportTest, RegionsComeInWholeUpToWhatABoardPolygonHolds)
{
    const auto region = [](int vertices) {
        // region(n) writes a closed contour of n vertices: the start point, n - 2 zigzag points on
        // a single line, and a return to the start.
        std::string text = "G36*\nX0Y0D02*\n";
        for (int i = 1; i < vertices - 1; ++i)
            text += "X" + std::to_string(i) + "Y" + std::to_string(i % 2 * 1000) + "D01*";
        return text + "X0Y0D01*\nG37*\n";
    };
    const std::string file = "%FSLAX24Y24*%\n%MOIN*%\n%ADD10C,0.01*%\nD10*X0Y0D03*\n" + region(32767) +
                             region(32768) + region(40000) + "X100Y0D03*\nM02*\n";
    folder.write("pours.gbr", file);
    const int before = g_board.count;
    // The first flash, the region of 32767 vertices and the last flash come in; the two larger
    // regions are left out.
    EXPECT_EQ(ImportGerberFile(folder.file("pours.gbr"), kLayerTop), 3);
    EXPECT_EQ(host.messageBoxes(),
              std::vector<std::string>{"2 regions had more vertices than a board polygon holds (32,767) and were left "
                                       "out: 32768 vertices (line 10), 40000 vertices (line 14)."});
    ASSERT_EQ(g_board.count, before + 3);
    const BoardObject& pour = g_board.objects[before + 2];
    ASSERT_EQ(pour.kind(), kKindPolygon);
    EXPECT_EQ(pour.w[2], 32767);
    // Even at 32767 vertices, the polygon still fits a board record.
    EXPECT_TRUE(pcb::ObjectFitsBoardRecord(pour));
    EXPECT_EQ(g_board.objects[before + 3].kind(), kKindPad) << "what follows the left-out regions comes in";
    if (haveGerbv()) {
        const ToolRun run = runGerbv(folder, "-x png -D 50 -o pours.png pours.gbr");
        EXPECT_EQ(run.errors, "") << "the made file is a layer gerbv reads";
    }
}

// Line ends carry no meaning in Gerber: a code on one line and its coordinates on the next,
// a parameter broken inside an extended command, CR LF or LF, read as the joined text.
TEST_F(GerberImportTest, LineEndsInsideABlockAreIgnored)
{
    // One layer written three ways: with no line ends, with breaks inside codes and parameters,
    // and one code to a line. All three must read to the same objects.
    const std::string joined = "%FSLAX24Y24*%%MOIN*%%AMBOX*21,1,$1,$2,0,0,0*%%ADD10C,0.0100*%%ADD11BOX,0.05X0.02*%"
                               "D10*G01X2979Y1060D02*X5000Y1060D01*D11*X100Y200D03*M02*";
    const std::string broken = "%FS\nLAX24Y24*%\r\n%MO\r\nIN*%\n%AMBOX*\n21,1,$1,\n$2,0,0,0*%\n%ADD10C,\n0.0100*%\n"
                               "%ADD11BOX,0.05\r\nX0.02*%\nD10*\nG01\nX2979Y1060D02*\nX5000\r\nY1060D01*\nD11*X100Y2\n00D03*\nM0\n2*\n";
    // As a web CAD program writes its silkscreen: each code on a line of its own.
    const std::string written = "%FSLAX24Y24*%\n%MOIN*%\n%AMBOX*\n21,1,$1,$2,0,0,0*%\n%ADD10C,0.0100*%\n"
                                "%ADD11BOX,0.05X0.02*%\nD10*\nG01\nX2979Y1060D02*\nG01\nX5000Y1060D01*\nD11*\nX100Y200D03*\nM02*\n";
    const GerberImport expected = ReadGerber(joined, kLayerTop);
    ASSERT_TRUE(expected.ok) << expected.error;
    for (const std::string& file : {broken, written}) {
        SCOPED_TRACE(file);
        const GerberImport read = ReadGerber(file, kLayerTop);
        ASSERT_TRUE(read.ok) << read.error;
        ASSERT_EQ(read.objects.size(), 2u);
        for (size_t k = 0; k < read.objects.size(); ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(read.objects[k].w, expected.objects[k].w);
        }
        EXPECT_EQ(read.objects[0].w[0], 2979);
        // The BOX macro's 0.05 inch center-line rectangle becomes a pad 500 units wide.
        EXPECT_EQ(read.objects[1].w[2], 500);
    }
    // A refusal still names the line its block begins on.
    const GerberImport refused = ReadGerber("%FSLAX24Y24*%\n%ADD10C,0.01*%\nD10*\nG01\nX0Y0\nD12*\n", kLayerTop);
    EXPECT_EQ(refused.error, "Aperture D12 is used but not defined (line 4)");
    folder.write("written.gbr", written);
    if (haveGerbv()) {
        const ToolRun run = runGerbv(folder, "-x png -D 50 -o written.png written.gbr");
        EXPECT_EQ(run.errors, "") << "the made file is a layer gerbv reads";
    }
}

// Writers name macros with characters outside the name syntax; those that cannot mean
// anything else are taken, and a refusal names the character.
TEST_F(GerberImportTest, MacroNamesTakeWhatWritersUseAndARefusalNamesTheCharacter)
{
    // The macro name holds '-' and '+', which are read as part of the name. Its 1.65 by 1.0 mm
    // rectangle becomes 650 by 394 units, since 1.65 / 25.4 * 10000 rounds to 650 and 1.0 / 25.4 *
    // 10000 rounds to 394.
    const GerberImport read = ReadGerber("%FSLAX24Y24*%\n%MOMM*%\n%AMRect-W1650000-H1000000-RoundDef+0*\n"
                                         "21,1,1.65,1.0,0,0,0*%\n%ADD10Rect-W1650000-H1000000-RoundDef+0*%\n"
                                         "D10*X0Y0D03*M02*\n",
                                         kLayerTop);
    ASSERT_TRUE(read.ok) << read.error;
    ASSERT_EQ(read.objects.size(), 1u);
    EXPECT_EQ((std::array<int32_t, 2>{read.objects[0].w[2], read.objects[0].w[3]}), (std::array<int32_t, 2>{650, 394}));

    struct Case {
        const char* file;
        const char* says;
    };
    // Each refusal names the character that makes the name unusable and the line it is on: a
    // blank, a comma, a leading digit, or a byte outside ASCII given as hexadecimal.
    const Case cases[] = {
        {"%AMRect W*1,1,1,0,0*%\n", "macro without a usable name: \"Rect W\" holds a blank"},
        {"%AMRect,W*1,1,1,0,0*%\n", "macro without a usable name: \"Rect,W\" holds a comma, which ends the name"},
        {"%AM4Rect*1,1,1,0,0*%\n", "\"4Rect\" begins with the digit '4', which an aperture would read as part of its number"},
        {"%AMR\xe9\x63t*1,1,1,0,0*%\n", "holds the character of code E9 (hexadecimal)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        const GerberImport refused = ReadGerber(c.file, kLayerTop);
        EXPECT_FALSE(refused.ok);
        EXPECT_NE(refused.error.find(c.says), std::string::npos) << refused.error;
        EXPECT_NE(refused.error.find("(line 1)"), std::string::npos) << refused.error;
    }
}

}  // namespace
}  // namespace photoplot_test
