#include "schemora/core/dxf_reader.h"

#include "support/decimal_comma_locale.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <string>
#include <vector>

namespace {

DxfObjects read(const std::string& file, std::vector<std::string>* asked = nullptr, bool answer = true)
{
    return ReadDxfObjects(file, 0x0900, [&](std::string_view name) {
        if (asked)
            asked->emplace_back(name);
        return answer;
    });
}

std::array<int32_t, 4> points(const DxfObject& o) { return {o.words[0], o.words[1], o.words[2], o.words[3]}; }

}  // namespace

TEST(DxfReader, EntitiesOfOurOwnExport)
{
    const std::string file =
        "0\nSECTION\n2\nHEADER\n9\n$EXTMIN\n10\n-8.500\n20\n-5.500\n9\n$EXTMAX\n10\n8.500\n20\n5.500\n0\nENDSEC\n"
        "0\nSECTION\n2\nENTITIES\n"
        "0\nLINE\n8\n0\n10\n0.200\n20\n-0.400\n11\n1.000\n21\n0.000\n"
        "0\nCIRCLE\n8\n0\n10\n1.000\n20\n1.000\n40\n0.500\n"
        "0\nTEXT\n8\n0\n10\n0.200\n20\n-0.402\n1\nR1\n40\n0.08\n50\n0\n"
        "0\nENDSEC\n0\nEOF\n";
    const DxfObjects result = read(file);
    EXPECT_NEAR(result.scale, 8500.0 / 11 + 8500.0 / 17, 1e-9);
    ASSERT_EQ(result.objects.size(), 3u);
    const double s = result.scale;
    const DxfObject& line = result.objects[0];
    EXPECT_EQ(line.words[4], kObjLine);
    EXPECT_EQ(points(line), (std::array<int32_t, 4>{int(0.2 * s), int(0.4 * s), int(1.0 * s), 0}));
    EXPECT_EQ(line.words[6], 1);
    EXPECT_EQ(line.words[23], 1);
    const DxfObject& circle = result.objects[1];
    EXPECT_EQ(circle.words[4], kObjEllipse);
    EXPECT_EQ(points(circle), (std::array<int32_t, 4>{int(s), -int(s), int(0.5 * s), int(0.5 * s)}));
    const DxfObject& text = result.objects[2];
    EXPECT_EQ(text.words[4], kObjText);
    EXPECT_EQ(text.words[2], 0x0900);
    EXPECT_EQ(text.text, "R1");
    EXPECT_EQ(text.words[1], int(0.402 * s));
}

TEST(DxfReader, PaddedCodesCrLfAndUnsetExtents)
{
    // What other programs write: codes right-justified, CR LF, extents left "unset".
    const std::string file =
        "  0\r\nSECTION\r\n  2\r\nHEADER\r\n  9\r\n$ACADVER\r\n  1\r\nAC1009\r\n"
        "  9\r\n$EXTMIN\r\n 10\r\n1e+20\r\n 20\r\n1e+20\r\n 30\r\n1e+20\r\n"
        "  9\r\n$EXTMAX\r\n 10\r\n-1e+20\r\n 20\r\n-1e+20\r\n 30\r\n-1e+20\r\n  0\r\nENDSEC\r\n"
        "  0\r\nSECTION\r\n  2\r\nTABLES\r\n  0\r\nTABLE\r\n  2\r\nDIMSTYLE\r\n  0\r\nENDTAB\r\n  0\r\nENDSEC\r\n"
        "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n"
        "  0\r\nLINE\r\n  8\r\n0\r\n 10\r\n1.0\r\n 20\r\n2.0\r\n 30\r\n0.0\r\n 11\r\n3.0\r\n 21\r\n4.0\r\n 31\r\n0.0\r\n"
        "  0\r\nARC\r\n  8\r\n0\r\n 10\r\n0.0\r\n 20\r\n0.0\r\n 40\r\n1.0\r\n 50\r\n0.0\r\n 51\r\n90.0\r\n"
        "  0\r\nENDSEC\r\n  0\r\nEOF\r\n";
    std::vector<std::string> asked;
    const DxfObjects result = read(file, &asked);
    EXPECT_TRUE(asked.empty()) << asked.front();
    EXPECT_EQ(result.scale, 1000);
    ASSERT_EQ(result.objects.size(), 2u);
    EXPECT_EQ(points(result.objects[0]), (std::array<int32_t, 4>{1000, -2000, 3000, -4000}));
    // P at 90 degrees (0, 1000), Q at 0 degrees (1000, 0): dx > 0 and dy < 0, so they change places.
    EXPECT_EQ(result.objects[1].words[4], kObjArc);
    EXPECT_EQ(points(result.objects[1]), (std::array<int32_t, 4>{1000, 0, 0, -1000}));
}

TEST(DxfReader, PolylinesComeInClosed)
{
    const std::string file =
        "0\nPOLYLINE\n8\n0\n66\n1\n0\nVERTEX\n10\n0\n20\n0\n0\nVERTEX\n10\n1\n20\n0\n0\nVERTEX\n10\n1\n20\n1\n"
        "0\nSEQEND\n0\nEOF\n";
    const DxfObjects result = read(file);
    ASSERT_EQ(result.objects.size(), 3u);
    EXPECT_EQ(points(result.objects[0]), (std::array<int32_t, 4>{0, 0, 1000, 0}));
    EXPECT_EQ(points(result.objects[1]), (std::array<int32_t, 4>{1000, 0, 1000, -1000}));
    EXPECT_EQ(points(result.objects[2]), (std::array<int32_t, 4>{1000, -1000, 0, 0}));
}

TEST(DxfReader, HostileAndIncompleteInput)
{
    struct Case {
        const char* name;
        std::string file;
        std::size_t objects;
    };
    const Case cases[] = {
        {"entity missing a group is left out", "0\nLINE\n10\n1\n20\n1\n11\n2\n0\nCIRCLE\n10\n0\n20\n0\n40\n1\n", 1},
        {"file ends inside an entity", "0\nLINE\n10\n1\n20\n1\n11\n2\n", 0},
        {"file ends after a code line", "0\nLINE\n10\n1\n20\n1\n11\n2\n21\n", 0},
        {"complete entity at the end without EOF", "0\nLINE\n10\n1\n20\n1\n11\n2\n21\n2", 1},
        {"garbage code lines are passed over", "x\n0\nCIRCLE\n10\n0\n20\n0\n40\n1\n", 1},
        {"empty file", "", 0},
        {"equal extents", "0\nSECTION\n2\nHEADER\n9\n$EXTMIN\n10\n1\n20\n1\n9\n$EXTMAX\n10\n1\n20\n1\n0\nENDSEC\n", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DxfObjects result = read(c.file);
        EXPECT_EQ(result.objects.size(), c.objects);
        EXPECT_EQ(result.scale, 1000);
    }
    // A long line keeps its first 199 characters.
    const std::string longText(5000, 'A');
    const DxfObjects text = read("0\nTEXT\n10\n0\n20\n0\n1\n" + longText + "\n");
    ASSERT_EQ(text.objects.size(), 1u);
    EXPECT_EQ(text.objects[0].text.size(), 199u);
    // Huge values are neither clamped nor wrapped: the entity is left out and counted.
    const DxfObjects huge = read("0\nLINE\n10\n1e300\n20\n-1e300\n11\n-1e15\n21\n1e15\n"
                                 "0\nLINE\n10\n1\n20\n1\n11\n2\n21\n2\n");
    ASSERT_EQ(huge.objects.size(), 1u);
    EXPECT_EQ(points(huge.objects[0]), (std::array<int32_t, 4>{1000, -1000, 2000, -2000}));
    EXPECT_EQ(huge.leftOut.beyondRange, 1);
    // Values that are no number, or too large for any, leave their entity out too, counted,
    // rather than putting it at the origin; one too small for a double is 0.
    const DxfObjects unreadable = read("0\nLINE\n10\n1e400\n20\n1\n11\n2\n21\n2\n0\nCIRCLE\n10\nabc\n20\n1\n40\n1\n"
                                       "0\nARC\n10\n1\n20\n1\n40\n1\n50\n-1e999\n51\n90\n"
                                       "0\nLINE\n10\n1e-400\n20\n1\n11\n2\n21\n2\n");
    ASSERT_EQ(unreadable.objects.size(), 1u);
    EXPECT_EQ(points(unreadable.objects[0]), (std::array<int32_t, 4>{0, -1000, 2000, -2000}));
    EXPECT_EQ(unreadable.leftOut.beyondRange, 3);
}

TEST(DxfReader, UnknownEntitiesAreAskedAbout)
{
    const std::string file = "0\nLAYER\n0\nVIEWPORT\n0\nCIRCLE\n10\n0\n20\n0\n40\n1\n0\nEOF\n";
    std::vector<std::string> asked;
    EXPECT_EQ(read(file, &asked).objects.size(), 1u);
    EXPECT_EQ(asked, std::vector<std::string>{"VIEWPORT"});
    asked.clear();
    const DxfObjects stopped = read(file, &asked, false);
    EXPECT_TRUE(stopped.stopped);
    EXPECT_TRUE(stopped.objects.empty());
}

// Entity kinds whose name begins with a digit are asked about and counted like any other; the
// data records of newer files are a section of their own, no entities.
TEST(DxfReader, EveryKindLeftOutIsNamedAndDataRecordsAreNoEntities)
{
    const std::string records = "0\nSECTION\n2\nACDSDATA\n70\n2\n71\n6\n0\nACDSSCHEMA\n90\n0\n1\nAcDb3DSolid_ASM_Data\n"
                                "0\nACDSRECORD\n90\n0\n2\nAcDbDs::ID\n280\n10\n320\n339\n0\nENDSEC\n";
    const std::string faces = "0\n3DFACE\n10\n0\n20\n0\n30\n0\n0\n3DFACE\n10\n1\n20\n0\n30\n0\n0\n3DSOLID\n";
    const std::string file = "0\nSECTION\n2\nENTITIES\n" + faces + "0\nCIRCLE\n10\n0\n20\n0\n40\n1\n0\nENDSEC\n" +
                             records + "0\nEOF\n";
    std::vector<std::string> asked;
    const DxfObjects read3d = read(file, &asked);
    ASSERT_EQ(read3d.objects.size(), 1u);
    EXPECT_EQ(asked, (std::vector<std::string>{"3DFACE", "3DSOLID"}));
    EXPECT_EQ(read3d.leftOut.kinds, (std::map<std::string, int>{{"3DFACE", 2}, {"3DSOLID", 1}}));
    // Names are still names: a number in a name's place is none.
    EXPECT_EQ(read("0\n123\n0\nLINE\n10\n0\n20\n0\n11\n1\n21\n0\n").leftOut.kinds.size(), 0u);
}

TEST(DxfReader, TextHelpers)
{
    EXPECT_EQ(CleanDxfText("%%o12%%o"), "12");
    EXPECT_EQ(CleanDxfText("plain"), "plain");
    EXPECT_EQ(CleanDxfText("a%%obc"), "bc");
    EXPECT_TRUE(IsNumericText(""));
    EXPECT_TRUE(IsNumericText("0123"));
    EXPECT_FALSE(IsNumericText("12a"));
    EXPECT_EQ(ScaleDxfValue("1.5", 1000), 1500);
    EXPECT_EQ(ScaleDxfValue(" -0.0015 ", 1000), -1);
    EXPECT_EQ(ScaleDxfValue("abc", 1000), 0);
}

TEST(DxfReader, DecimalCommaLocaleReadsTheSame)
{
    quill_test::DecimalCommaLocale locale;
    if (!locale.active())
        GTEST_SKIP() << "no decimal-comma locale could be made on this machine";
    EXPECT_EQ(ScaleDxfValue("1.5", 1000), 1500);
}

// Mirroring leaves circles, arcs, texts and 2D polylines seen from below (extrusion 0, 0, -1):
// their x runs the other way, and an arc turns the other way round. They come in where they
// lie in the drawing, as the same entities written without the turned axis.
TEST(DxfReader, EntitiesSeenFromBelowComeInWhereTheyLie)
{
    const std::string below = "210\n0\n220\n0\n230\n-1\n";
    const std::string mirrored =
        "0\nCIRCLE\n10\n3\n20\n1\n40\n0.5\n" + below + "0\nARC\n10\n1\n20\n2\n40\n1\n50\n0\n51\n90\n" + below +
        "0\nARC\n10\n1\n20\n2\n40\n1\n50\n350\n51\n10\n" + below + "0\nTEXT\n10\n2\n20\n1\n1\nU1\n" + below +
        "0\nPOLYLINE\n66\n1\n70\n0\n" + below + "0\nVERTEX\n10\n1\n20\n0\n0\nVERTEX\n10\n2\n20\n0\n0\nSEQEND\n"
        "0\nPOLYLINE\n66\n1\n70\n8\n" + below + "0\nVERTEX\n10\n1\n20\n0\n0\nVERTEX\n10\n2\n20\n0\n0\nSEQEND\n"
        "0\nCIRCLE\n10\n3\n20\n1\n40\n0.5\n230\n1\n0\nEOF\n";
    const std::string asDrawn =
        "0\nCIRCLE\n10\n-3\n20\n1\n40\n0.5\n0\nARC\n10\n-1\n20\n2\n40\n1\n50\n90\n51\n180\n"
        "0\nARC\n10\n-1\n20\n2\n40\n1\n50\n170\n51\n190\n0\nTEXT\n10\n-2\n20\n1\n1\nU1\n"
        "0\nPOLYLINE\n66\n1\n0\nVERTEX\n10\n-1\n20\n0\n0\nVERTEX\n10\n-2\n20\n0\n0\nSEQEND\n"
        "0\nPOLYLINE\n66\n1\n0\nVERTEX\n10\n1\n20\n0\n0\nVERTEX\n10\n2\n20\n0\n0\nSEQEND\n"
        "0\nCIRCLE\n10\n3\n20\n1\n40\n0.5\n0\nEOF\n";
    const DxfObjects read1 = read(mirrored);
    const DxfObjects read2 = read(asDrawn);
    // The arcs from 90 to 180 and from 170 to 190 degrees come in as lines along them.
    ASSERT_EQ(read1.objects.size(), 23u);
    ASSERT_EQ(read2.objects.size(), read1.objects.size());
    for (std::size_t i = 0; i < read1.objects.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(read1.objects[i].words, read2.objects[i].words);
    }
    EXPECT_EQ(points(read1.objects[0]), (std::array<int32_t, 4>{-3000, -1000, 500, 500}));
}

// A polyline comes in as the line it draws: a spline-fit one without the control points of its
// frame, a mesh not at all, and arcs (bulges) as straight lines; the summary says what of it
// was left out.
TEST(DxfReader, PolylinesComeInAsTheLinesTheyDraw)
{
    const std::string file =
        // Spline-fit: frame points (16) at y 5, fitted points (8) on y 0.
        "0\nPOLYLINE\n66\n1\n70\n4\n0\nVERTEX\n10\n0\n20\n5\n70\n16\n0\nVERTEX\n10\n0\n20\n0\n70\n8\n"
        "0\nVERTEX\n10\n2\n20\n5\n70\n16\n0\nVERTEX\n10\n1\n20\n0\n70\n8\n0\nSEQEND\n"
        // A polyface mesh: two vertices and a face record.
        "0\nPOLYLINE\n66\n1\n70\n64\n71\n2\n72\n1\n0\nVERTEX\n10\n7\n20\n7\n70\n192\n0\nVERTEX\n10\n8\n20\n7\n70\n192\n"
        "0\nVERTEX\n10\n0\n20\n0\n70\n128\n71\n1\n72\n2\n0\nSEQEND\n"
        // A half circle of two vertices with bulge 1 each.
        "0\nPOLYLINE\n66\n1\n70\n1\n0\nVERTEX\n10\n0\n20\n1\n42\n1\n0\nVERTEX\n10\n1\n20\n1\n42\n1\n0\nSEQEND\n0\nEOF\n";
    const DxfObjects result = read(file);
    ASSERT_EQ(result.objects.size(), 4u);
    EXPECT_EQ(points(result.objects[0]), (std::array<int32_t, 4>{0, 0, 1000, 0}));
    EXPECT_EQ(points(result.objects[1]), (std::array<int32_t, 4>{1000, 0, 0, 0}));
    EXPECT_EQ(points(result.objects[2]), (std::array<int32_t, 4>{0, -1000, 1000, -1000}));
    EXPECT_EQ(result.leftOut.kinds, (std::map<std::string, int>{{"POLYLINE mesh", 1}}));
    EXPECT_EQ(result.leftOut.straightArcs, 2);
    EXPECT_EQ(DxfLeftOutSummary(result.leftOut, "a drawing"),
              "Left out of the DXF file:\n1 POLYLINE mesh entity\n2 arcs came in as straight lines");
}

// What a layout draws on its sheet (paper space, group 67 = 1: a frame, a title block) lies in
// paper units over the model: it is left out and counted, a polyline with its vertices.
TEST(DxfReader, OnlyTheModelSpaceComesIn)
{
    const std::string file =
        "0\nLINE\n10\n0\n20\n0\n11\n1\n21\n0\n"
        "0\nLINE\n67\n1\n10\n0\n20\n0\n11\n297\n21\n0\n0\nTEXT\n67\n1\n10\n250\n20\n10\n1\nTITLE\n"
        "0\nPOLYLINE\n67\n1\n66\n1\n0\nVERTEX\n67\n1\n10\n0\n20\n0\n0\nVERTEX\n10\n1\n20\n5\n0\nSEQEND\n67\n1\n"
        "0\nCIRCLE\n67\n0\n10\n1\n20\n1\n40\n0.5\n0\nEOF\n";
    const DxfObjects result = read(file);
    ASSERT_EQ(result.objects.size(), 2u);
    EXPECT_EQ(points(result.objects[0]), (std::array<int32_t, 4>{0, 0, 1000, 0}));
    EXPECT_EQ(result.objects[1].words[4], kObjEllipse);
    EXPECT_EQ(result.leftOut.paperSpace, 3);
    EXPECT_EQ(DxfLeftOutSummary(result.leftOut, "a drawing"),
              "Left out of the DXF file:\n3 entities of the paper space (only the model space is read)");
}

// A file of many arcs the arc object cannot draw does not take a dozen lines an arc without
// end: past far more than a drawing holds, each further piece comes in as its chord.
TEST(DxfReader, ArcsTakeNoMoreLinesThanADrawingCouldHold)
{
    constexpr int kArcs = 6000;   // 26 objects each when all come in as short lines
    std::string file;
    for (int i = 0; i < kArcs; ++i)
        file += "0\nARC\n10\n0\n20\n0\n40\n1\n50\n0\n51\n360\n";
    const DxfObjects result = read(file);
    EXPECT_EQ(result.leftOut.straightArcs, kArcs);
    EXPECT_GT(result.objects.size(), std::size_t{1} << 16);
    EXPECT_LT(result.objects.size(), std::size_t{1} << 17);
}
