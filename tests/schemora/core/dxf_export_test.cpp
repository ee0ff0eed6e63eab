// The schematic DXF export: entities of the current sheet, parts and the title block, checked
// byte by byte and, where python3 with ezdxf is installed, by ezdxf as an independent reader.
#include "paint_test_support.h"

#include "platform/core/test_ui_host.h"
#include "schemora/core/dxf_export.h"
#include "schemora/core/part_painter.h"
#include "schemora/core/paint_style.h"
#include "support/decimal_comma_locale.h"
#include "support/full_disk.h"
#include "support/python_ezdxf.h"
#include "support/temp_folder.h"
#include "support/whole_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

using namespace paint_test;

namespace {

using quill_test::readText;

// Counts overlapping matches, since each search resumes one character after the last hit: "aa"
// occurs twice in "aaa".
std::size_t occurrences(const std::string& text, const std::string& what)
{
    std::size_t n = 0;
    for (std::size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1))
        ++n;
    return n;
}


// Each test gets a fresh paint state, a UI host whose messageBoxes() the tests read, and a
// temporary folder.
struct DxfExport : ::testing::Test {
    PaintState state;
    plat::TestUiHost host;
    quill_test::TempFolder folder;
};

}  // namespace

TEST_F(DxfExport, EmptyDrawingHasBothSectionsTheBorderAndEof)
{
    const std::string text = DxfDrawingText();
    // rfind with position 0 only matches at the start, so this checks that the text begins with
    // the header and the opening of ENTITIES; the extents are plus or minus 8.5 by 5.5 inches.
    EXPECT_EQ(text.rfind("0\nSECTION\n2\nHEADER\n9\n$EXTMIN\n10\n-8.500\n20\n-5.500\n9\n$EXTMAX\n10\n8.500\n20\n5.500\n"
                         "0\nENDSEC\n0\nSECTION\n2\nENTITIES\n",
                         0),
              0u);
    // Even an empty drawing gets eight LINE entities, the four sides of each of two frames.
    EXPECT_EQ(occurrences(text, "0\nLINE\n"), 8u) << "two border frames";
    // The 15 characters are "0\nENDSEC\n0\nEOF\n", so nothing may follow the EOF marker.
    EXPECT_EQ(text.substr(text.size() - 15), "0\nENDSEC\n0\nEOF\n");
}

TEST_F(DxfExport, ObjectsOfTheCurrentSheetAndLayers)
{
    state.add(words(kObjLine, 100, 200, 300, 200));
    Words text = words(kObjText, 100, 200, 0x0900, 900);
    state.add(text, "R1");
    state.add(words(kObjEllipse, 0, 0, 100, 50));
    state.add(words(kObjRoundRect, 0, 0, 100, 50));
    state.add(words(kObjPolygon, 0, 0, 0, 0));
    state.add(words(kObjLine, 7, 7, 8, 8, 6, 2));               // another sheet
    Words layer2 = words(kObjLine, 9, 9, 10, 10);
    // Tags this line with layer 2 in word 4; once layerFilter is cleared below, this line is
    // dropped but the layer-4 line is kept.
    layer2[4] |= 2 << 10;
    state.add(layer2);
    Words allLayers = words(kObjLine, 11, 11, 12, 12);
    allLayers[4] |= 4 << 10;
    state.add(allLayers);
    state.add(words(kObjPart, 0, 0), "R:DEVICE\\R");           // never resolved
    g_sheetView.layerFilter = 0;

    const std::string out = DxfDrawingText();
    // Units become inches at 0.002 each and y is negated: x 100 gives 0.200, x 300 gives 0.600,
    // and y 200 gives -0.400.
    EXPECT_NE(out.find("0\nLINE\n8\n0\n10\n0.200\n20\n-0.400\n11\n0.600\n21\n-0.400\n"), std::string::npos);
    // The 900 in word 4 comes out as a rotation of 90 in group 50.
    EXPECT_NE(out.find("0\nTEXT\n8\n0\n10\n0.200\n20\n-0.402\n1\nR1\n40\n0.08\n50\n90\n"), std::string::npos);
    // The ellipse's 100 in word 2 becomes the circle radius 0.200.
    EXPECT_NE(out.find("0\nCIRCLE\n8\n0\n10\n0.000\n20\n0.000\n40\n0.200\n"), std::string::npos);
    // Each left-out line is found by its first x: 7 units gives 0.014, 9 gives 0.018, and 11 gives
    // 0.022.
    EXPECT_EQ(out.find("10\n0.014\n"), std::string::npos) << "other sheet left out";
    EXPECT_EQ(out.find("10\n0.018\n"), std::string::npos) << "filtered layer left out";
    EXPECT_NE(out.find("10\n0.022\n"), std::string::npos) << "layer 4 always written";
    // The line, the all-layer line and the two frames; nothing for the rounded rectangle, the
    // polygon without points or the unresolved part.
    EXPECT_EQ(occurrences(out, "0\nLINE\n"), 2u + 8u);
}

// A polygon drawn on the sheet comes out as one closed POLYLINE of its points; a block that
// claims more points than it holds gives no more than it holds.
TEST_F(DxfExport, APolygonIsAClosedPolylineOfItsPoints)
{
    const int32_t points[] = {100, 200, 300, 200, 200, 50};
    // Objects are numbered from 1, so the count is raised first and the new object goes into that
    // slot.
    g_current.objects[static_cast<size_t>(++g_current.count)] =
        MakeDrawObject(words(kObjPolygon, 100, 200, 3, 0), nullptr, points, 3);
    std::string out = DxfDrawingText();
    // Vertices map as (100,200) to (0.2,-0.4), (300,200) to (0.6,-0.4) and (200,50) to (0.4,-0.1);
    // flag 70 set to 1 closes the polyline, and the frames' LINEs follow its SEQEND.
    EXPECT_NE(out.find("0\nPOLYLINE\n8\n0\n66\n1\n10\n0.000\n20\n0.000\n70\n1\n"
                       "0\nVERTEX\n8\n0\n10\n0.200\n20\n-0.400\n"
                       "0\nVERTEX\n8\n0\n10\n0.600\n20\n-0.400\n"
                       "0\nVERTEX\n8\n0\n10\n0.400\n20\n-0.100\n"
                       "0\nSEQEND\n8\n0\n0\nLINE\n"),
              std::string::npos)
        << out;
    // The object now claims 1000 points, but only kPolygonPoints vertices come out, the most a
    // polygon object holds.
    g_current.objects[static_cast<size_t>(g_current.count)].w[2] = 1000;
    out = DxfDrawingText();
    EXPECT_EQ(occurrences(out, "0\nVERTEX\n"), static_cast<size_t>(kPolygonPoints));
}

TEST_F(DxfExport, PartsAreExpandedWithTheirLabels)
{
    const int resistor = addResistor();
    Words part = words(kObjPart + resistor, 2000, 1000);
    part[2] = -900;
    part[3] = -550;
    part[6] = 12;
    state.add(part, "R:10k");
    const std::string out = DxfDrawingText();
    // Two pin lines and the body's four sides, plus the frames.
    EXPECT_EQ(occurrences(out, "0\nLINE\n"), 2u + 4u + 8u);
    // The 12 in word 6 and the text "R:10k" come out together as the label "R12 10k".
    EXPECT_NE(out.find("1\nR12 10k\n"), std::string::npos);
}

TEST_F(DxfExport, WritesTheFileAndReports)
{
    state.add(words(kObjLine, 0, 0, 100, 0));
    const std::string base = folder.file("amp");
    // A name without an extension gets ".DXF" appended.
    ASSERT_TRUE(ExportDxf(base));
    const std::string written = readText(base + ".DXF");
    EXPECT_EQ(written, DxfDrawingText());
    // The count covers the one drawing object; the frame lines written with it are not counted.
    EXPECT_EQ(host.messageBoxes(), std::vector<std::string>{"Saved 1 DXF elements"});

    host.clearEvents();
    EXPECT_FALSE(ExportDxf(folder.file("no/such/folder/x.dxf")));
    ASSERT_EQ(host.messageBoxes().size(), 1u);
    // A path through a folder that does not exist fails, and the message starts with the
    // file-opening text.
    EXPECT_EQ(host.messageBoxes()[0].rfind("Can't open file ", 0), 0u);
}

TEST_F(DxfExport, OnAFullDiskTheOlderExportStays)
{
    state.add(words(kObjLine, 0, 0, 100, 0));
    quill_test::onFullDisks([&](quill_test::FullDisk& disk) {
        disk.write("amp.DXF", "older export\n");
        disk.fill();
        host.clearEvents();
        EXPECT_FALSE(ExportDxf(disk.file("amp")));
        EXPECT_EQ(host.messageBoxes(),
                  std::vector<std::string>{"Cannot write " + disk.file("amp.DXF") + ": No space left on device"});
        // The older export survives the failed write, and the names check shows that no partly
        // written or extra file is left beside it.
        EXPECT_EQ(disk.readText("amp.DXF"), "older export\n");
        EXPECT_EQ(disk.names(), std::vector<std::string>{"amp.DXF"});
    });
}

TEST_F(DxfExport, DecimalCommaLocaleGivesTheSameBytes)
{
    state.add(words(kObjLine, 1234, -5678, 1, 1));
    state.add(words(kObjArc, 0, 0, 100, 0));
    // Coordinates such as 1234 and -5678 must give the same bytes when the locale writes decimals
    // with a comma.
    quill_test::expectSameUnderDecimalComma(DxfDrawingText);
}

TEST_F(DxfExport, EzdxfReadsItWithoutAuditErrors)
{
    const std::optional<std::string> python = quill_test::pythonWithEzdxf();
    if (!python)
        GTEST_SKIP() << "python3 with ezdxf is not installed (./dev installs python3-ezdxf)";
    const int resistor = addResistor();
    state.add(words(kObjLine, -4000, -2000, 4000, 2000));
    // The script expects "line  break": the carriage return and the line feed each become one
    // space.
    state.add(words(kObjText, 100, 200, 0, 900), "line\r\nbreak");
    state.add(words(kObjArc, 0, 0, 100, 100));
    state.add(words(kObjArrow, 0, 0, 500, 0));
    state.add(words(kObjRectangle, 0, 0, 300, 200));
    state.add(words(kObjDot, 50, 50));
    state.add(words(kObjPart + resistor, 1000, 1000), "R:1k");
    const std::string path = folder.file("check.dxf");
    ASSERT_TRUE(ExportDxf(path));
    // The arrow, rectangle, dot and part must all reach the file as lines, circles, arcs or texts
    // on layer 0.
    const std::string script = R"(import sys, ezdxf
doc = ezdxf.readfile(sys.argv[1])
auditor = doc.audit()
assert not auditor.has_errors, [str(e) for e in auditor.errors]
assert doc.header['$EXTMIN'][:2] == (-8.5, -5.5), doc.header['$EXTMIN']
assert doc.header['$EXTMAX'][:2] == (8.5, 5.5), doc.header['$EXTMAX']
kinds = set()
for e in doc.modelspace():
    kinds.add(e.dxftype())
    assert e.dxf.layer == '0', e.dxf.layer
assert kinds <= {'LINE', 'CIRCLE', 'ARC', 'TEXT'}, kinds
assert {'LINE', 'ARC', 'TEXT'} <= kinds, kinds
texts = [e.dxf.text for e in doc.modelspace().query('TEXT')]
assert 'line  break' in texts, texts
)";
    std::string output;
    EXPECT_EQ(quill_test::runPython(*python, script, "'" + path + "'", &output), 0) << output;
}

// An arc comes out as the ARC the painter draws: the same centre and the same turn, for ends in
// each of the four placements (the painter draws three quarters between ends of which neither
// lies below and to the right of the other), on the sheet and in a part in each orientation,
// mirrored or not; ends that share a coordinate, which the painter joins straight, as a LINE.
TEST_F(DxfExport, ArcsComeOutAsThePainterDrawsThem)
{
    const std::optional<std::string> python = quill_test::pythonWithEzdxf();
    if (!python)
        GTEST_SKIP() << "python3 with ezdxf is not installed (./dev installs python3-ezdxf)";
    std::vector<PaintedArc> painted;
    for (const Words& w : {words(kObjArc, 0, 0, 500, 500), words(kObjArc, 1500, 500, 1000, 0),
                           words(kObjArc, 2000, 500, 2500, 0), words(kObjArc, 3500, 0, 3000, 500)})
        painted.push_back(paintedArc(state.add(w)));
    // Both ends share y 1000, so the painter draws a line and the export must write no ARC for it.
    state.add(words(kObjArc, 0, 1000, 500, 1000));   // drawn as a line
    const int symbol = addSymbol("ARC", {element(words(kObjArc, -1000, -500, -500, 0))});
    // Four turns, each plain and mirrored, give eight placements.
    const int placements[] = {0, 900, 1800, 2700, kMirrorBit, kMirrorBit | 900, kMirrorBit | 1800, kMirrorBit | 2700};
    for (std::size_t i = 0; i < std::size(placements); ++i) {
        // Parts go in rows of four, 1500 units apart; for example, placement 5 sits at (-1500,
        // 3000).
        Words w = words(kObjPart + symbol, -3000 + 1500 * static_cast<int>(i % 4), 1500 + 1500 * static_cast<int>(i / 4));
        w[7] = placements[i];
        DrawObject& part = state.add(w, "ARC");
        plat::RecordingDc dc;
        DrawPartInstance(dc, part, kRolePart);
        const plat::DcCall* arc = firstCall(dc, "Arc");
        ASSERT_NE(arc, nullptr);
        painted.push_back(paintedArcOf(*arc));
        // The symbol's quarter stays a quarter, turned and mirrored with the part.
        const double sweep = std::fmod(painted.back().end - painted.back().start + 360, 360);
        EXPECT_NEAR(sweep, 90, 0.5) << "placement " << placements[i];
    }
    const std::string path = folder.file("arcs.dxf");
    ASSERT_TRUE(ExportDxf(path));
    const std::string script = R"(import sys, ezdxf
for e in ezdxf.readfile(sys.argv[1]).modelspace().query('ARC'):
    d = e.dxf
    print('%.3f %.3f %.3f %.3f %.3f' % (d.center.x, d.center.y, d.radius, d.start_angle, d.end_angle))
)";
    std::string output;
    ASSERT_EQ(quill_test::runPython(*python, script, "'" + path + "'", &output), 0) << output;
    // The script prints ARCs in file order, which must match the order of painted: the four sheet
    // arcs, then the eight parts.
    std::istringstream written(output);
    constexpr double kInches = 0.002;
    for (std::size_t i = 0; i < painted.size(); ++i) {
        SCOPED_TRACE(i < 4 ? testing::Message() << "sheet arc " << i : testing::Message() << "part placement " << i - 4);
        const PaintedArc& p = painted[i];
        double cx = 0, cy = 0, radius = 0, start = 0, end = 0;
        ASSERT_TRUE(written >> cx >> cy >> radius >> start >> end) << output;
        EXPECT_NEAR(cx, p.cx * kInches, 0.002);
        // Painter y grows downwards, so the expected DXF y is the negated painter y in inches.
        EXPECT_NEAR(cy, -p.cy * kInches, 0.002);
        EXPECT_NEAR(radius, p.rx * kInches, 0.002);
        EXPECT_NEAR(start, p.start, 0.5);
        // Ends are compared modulo 360, so the same angle written as, say, 450 and 90 still
        // agrees.
        EXPECT_NEAR(std::fmod(end, 360), std::fmod(p.end, 360), 0.5);
    }
    std::string more;
    // Any leftover output would be an ARC beyond the twelve expected, such as one for the
    // straight-ended arc.
    EXPECT_FALSE(written >> more) << "no ARC where the painter draws a line";
}
