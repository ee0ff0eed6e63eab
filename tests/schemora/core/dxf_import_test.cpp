// DXF import into the current drawing: our own export read back, a file written by ezdxf, a
// full store, and the tidying of imported pin tables.
#include "app_test_support.h"
#include "paint_test_support.h"

#include "platform/app/command_ids.h"
#include "platform/app/frame_wnd.h"
#include "schemora/core/dxf_export.h"
#include "schemora/core/dxf_import.h"
#include "schemora/core/file_kinds.h"
#include "schemora/core/object_append.h"
#include "schemora/core/schemora_doc.h"
#include "schemora/core/sheet_mapping.h"
#include "support/dxf_files.h"
#include "support/python_ezdxf.h"
#include "support/special_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <string>

using namespace paint_test;

namespace {

struct DxfImport : ::testing::Test {
    PaintState state;
    plat::TestUiHost host;
    quill_test::TempFolder folder;

    std::vector<int> kinds() const
    {
        std::vector<int> list;
        for (int i = 1; i <= g_current.count; ++i)
            list.push_back(g_current.objects[static_cast<size_t>(i)].type());
        return list;
    }
};

}  // namespace

TEST_F(DxfImport, OwnExportComesBackHalvedAndCentred)
{
    state.add(words(kObjLine, -1000, 0, 1000, 0));
    state.add(words(kObjEllipse, 0, 500, 200, 200));
    state.add(words(kObjText, 0, -500, 0, 0), "12");
    folder.write("a.dxf", DxfDrawingText());
    g_current.count = 0;

    const int appended = ImportDxf(folder.file("a.dxf"));
    // The three objects and the sheet's two frames of four lines each.
    EXPECT_EQ(appended, 3 + 8);
    ASSERT_EQ(g_current.count, 11);
    EXPECT_EQ(kinds()[0], kObjLine);
    EXPECT_EQ(kinds()[1], kObjEllipse);
    EXPECT_EQ(kinds()[2], kObjText);
    const DrawObject& line = g_current.objects[1];
    // 2000 units are 4 inches; the header's extents give the scale 8500/11 + 8500/17, then halved.
    const double scale = 8500.0 / 11 + 8500.0 / 17;
    EXPECT_NEAR(line.w[2] - line.w[0], 4 * scale / 2, 2);
    EXPECT_EQ(line.w[1], line.w[3]);
    const DrawObject& text = g_current.objects[3];
    EXPECT_STREQ(text.text, "12");
    EXPECT_EQ(text.w[3], 1) << "numeric texts are marked as pin numbers";
    // The frames are symmetric about the sheet centre, so the re-centred drawing is too.
    int minX = INT_MAX, maxX = INT_MIN;
    for (int i = 1; i <= g_current.count; ++i) {
        const DrawObject& o = g_current.objects[static_cast<size_t>(i)];
        if (o.type() == kObjLine) {
            minX = std::min({minX, o.w[0], o.w[2]});
            maxX = std::max({maxX, o.w[0], o.w[2]});
        }
    }
    EXPECT_LE(std::abs(minX + maxX), 1);
}

TEST_F(DxfImport, FileWrittenByEzdxfImportsInPlace)
{
    const std::optional<std::string> python = quill_test::pythonWithEzdxf();
    if (!python)
        GTEST_SKIP() << "python3 with ezdxf is not installed (./dev installs python3-ezdxf)";
    const std::string path = folder.file("ezdxf.dxf");
    const std::string script = R"(import sys, ezdxf
doc = ezdxf.new('R12')
msp = doc.modelspace()
msp.add_line((1, 2), (3, 2))
msp.add_circle((2, 2), 0.5)
msp.add_text('U1', dxfattribs={'insert': (1, 3)})
msp.add_polyline2d([(0, 0), (1, 0), (1, 1)])
doc.saveas(sys.argv[1])
data = open(sys.argv[1], 'rb').read().replace(b'\r\n', b'\n').replace(b'\n', b'\r\n')
open(sys.argv[1], 'wb').write(data)
)";
    std::string output;
    ASSERT_EQ(quill_test::runPython(*python, script, "'" + path + "'", &output), 0) << output;
    ASSERT_EQ(ImportDxf(path), 1 + 1 + 1 + 3);
    EXPECT_TRUE(host.messageBoxes().empty()) << host.messageBoxes().front();
    EXPECT_EQ(kinds(), (std::vector<int>{kObjLine, kObjEllipse, kObjText, kObjLine, kObjLine, kObjLine}));
    // Unset extents: scale 1000, then halved.
    const DrawObject& line = g_current.objects[1];
    EXPECT_EQ(line.w[2] - line.w[0], 1000);
    EXPECT_EQ(line.w[1], line.w[3]);
    const DrawObject& circle = g_current.objects[2];
    EXPECT_EQ(circle.w[2], 250);
    EXPECT_EQ(circle.w[0] - line.w[0], 500);
    EXPECT_EQ(line.w[1] - circle.w[1], 0);
    const DrawObject& text = g_current.objects[3];
    EXPECT_STREQ(text.text, "U1");
    EXPECT_EQ(text.w[1] - line.w[1], -500) << "y turned downwards";
}

TEST_F(DxfImport, FullStoreStopsOnceAndMissingFilesAreReported)
{
    folder.write("lines.dxf", "0\nLINE\n10\n0\n20\n0\n11\n1\n21\n0\n0\nLINE\n10\n0\n20\n0\n11\n2\n21\n0\n"
                              "0\nLINE\n10\n0\n20\n0\n11\n3\n21\n0\n0\nEOF\n");
    g_current.count = kMaxObjectCount - 1;
    EXPECT_EQ(ImportDxf(folder.file("lines.dxf")), 1);
    EXPECT_EQ(g_current.count, kMaxObjectCount);
    EXPECT_EQ(host.messageBoxes(), std::vector<std::string>{"Schematic FULL--objects not loaded"});

    host.clearEvents();
    g_current.count = 0;
    EXPECT_EQ(ImportDxf(folder.file("missing.dxf")), 0);
    EXPECT_EQ(g_current.count, 0);
    ASSERT_EQ(host.messageBoxes().size(), 1u);
    EXPECT_EQ(host.messageBoxes()[0], "Can't open file " + folder.file("missing.dxf"));

    for (const quill_test::NonFile& f : quill_test::placeNonFiles(folder.path() / "pipe.dxf", folder.path() / "dir.dxf")) {
        SCOPED_TRACE(f.kind);
        host.clearEvents();
        quill_test::withoutWaiting({f}, [&] { EXPECT_EQ(ImportDxf(f.path.string()), 0); });
        EXPECT_EQ(host.messageBoxes(), std::vector<std::string>{quill_test::notAFileMessage(f)});
        EXPECT_EQ(g_current.count, 0);
    }
}

TEST_F(DxfImport, PinNamesAlignOnlyInsideACompleteTable)
{
    auto build = [&](bool secondVertical) {
        TruncateObjects(0);
        state.add(words(kObjLine, 0, 0, 1000, 0));
        state.add(words(kObjLine, 0, 1000, 1000, 1000));
        state.add(words(kObjLine, 0, 0, 0, 1000));
        if (secondVertical)
            state.add(words(kObjLine, 1000, 0, 1000, 1000));
        state.add(words(kObjText, 500, 500), "CLK");
        state.add(words(kObjText, 50, 500), "EN");
        state.add(words(kObjText, 500, 500), "7");
    };
    build(true);
    AlignImportedPinNames(ClassifyImportedObjects());
    const DrawObject& clk = g_current.objects[5];
    EXPECT_EQ(clk.w[0], 1000 - (50 + 38 + 50)) << "right-aligned by the estimate of C, L and K";
    EXPECT_EQ(clk.w[3], 2);
    EXPECT_EQ(g_current.objects[6].w[0], 25) << "too near the left line: only moved left";
    EXPECT_EQ(g_current.objects[7].w[1], 515) << "pin numbers move up";
    EXPECT_EQ(g_current.objects[7].w[3], 1);

    build(false);
    AlignImportedPinNames(ClassifyImportedObjects());
    EXPECT_EQ(g_current.objects[4].w[0], 475) << "one vertical line is no table";
}

namespace {

class DxfOpen : public schemora_test::SchemoraAppTest {};

}  // namespace

TEST_F(DxfOpen, FileOpenImportsIntoANewDrawing)
{
    auto harness = startWithoutTips();
    ASSERT_TRUE(harness.start());
    const int before = harness.app().openDocumentCount();
    folder.write("part.DXF", "0\nSECTION\n2\nENTITIES\n0\nLINE\n10\n0\n20\n0\n11\n1\n21\n0\n0\nENDSEC\n0\nEOF\n");
    host.answerFileDialog({folder.file("part.DXF"), 8});
    EXPECT_TRUE(harness.command(plat::kIdFileOpen));
    harness.idle();
    EXPECT_EQ(harness.app().openDocumentCount(), before + 1);
    auto* doc = static_cast<CSchemoraDoc*>(plat::GetMainWnd()->GetActiveDocument());
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->data().objectCount, 1);
    EXPECT_EQ(doc->data().objects[1].type(), kObjLine);
    EXPECT_TRUE(doc->IsModified());

    host.clearEvents();
    host.answerFileDialog({folder.file("gone.dxf"), 8});
    EXPECT_TRUE(harness.command(plat::kIdFileOpen));
    harness.idle();
    EXPECT_EQ(harness.app().openDocumentCount(), before + 1) << "no empty drawing for a missing file";
}

namespace {

using quill_test::DxfFile;
using quill_test::DxfLine;

class DxfOpenChecks : public DxfOpen {
protected:
    // File > Open of a ".dxf" file with these bytes; the drawing it made, or nullptr.
    CSchemoraDoc* open(plat::AppHarness& harness, const std::string& name, const std::string& bytes)
    {
        folder.write(name, bytes);
        const int before = harness.app().openDocumentCount();
        host.answerFileDialog({folder.file(name), 8});
        EXPECT_TRUE(harness.command(plat::kIdFileOpen));
        harness.idle();
        if (harness.app().openDocumentCount() == before)
            return nullptr;
        return static_cast<CSchemoraDoc*>(plat::GetMainWnd()->GetActiveDocument());
    }
    // Every point of the drawing's objects lies on its sheet.
    static bool onSheet(CSchemoraDoc& doc)
    {
        const SheetDimensions sheet = SheetSizeOf(static_cast<char>(doc.data().sheetSize));
        for (int i = 1; i <= doc.data().objectCount; ++i) {
            const DrawObject& o = doc.data().objects[static_cast<size_t>(i)];
            for (int k = 0; k < 4; k += 2)
                if (std::abs(o.w[k]) > sheet.width / 2 || std::abs(o.w[k + 1]) > sheet.height / 2)
                    return false;
        }
        return true;
    }
};

}  // namespace

// A file larger than a drawing holds comes in fitted and whole when it gives no extents; with
// extents, what lies beyond is left out and counted; circles and arcs need a radius. No
// coordinate beyond +-32,767 is stored, so a save keeps the shape.
TEST_F(DxfOpenChecks, NothingIsStoredThatADrawingFileCannotHold)
{
    auto harness = startWithoutTips();
    ASSERT_TRUE(harness.start());
    // The outline of a map 165 x 340 units, centred on the origin, with no header extents.
    const std::string map = DxfLine(-82.5, -170, 82.5, -170) + DxfLine(82.5, -170, 82.5, 170) +
                            DxfLine(82.5, 170, -82.5, 170) + DxfLine(-82.5, 170, -82.5, -170);
    host.clearEvents();
    CSchemoraDoc* doc = open(harness, "map.dxf", DxfFile(map));
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(host.messageBoxes(), std::vector<std::string>{"The DXF file gives no extents and is larger than a drawing "
                                                            "holds: it was scaled to fit the sheet."});
    ASSERT_EQ(doc->data().objectCount, 4);
    const auto& objects = doc->data().objects;
    const DrawObject& bottom = objects[1];
    const DrawObject& right = objects[2];
    for (int i = 1; i <= 4; ++i)
        for (int k = 0; k < 4; ++k)
            EXPECT_LE(std::abs(objects[static_cast<size_t>(i)].w[static_cast<size_t>(k)]), 32767);
    const double ratio = double(std::abs(right.w[3] - right.w[1])) / std::abs(bottom.w[2] - bottom.w[0]);
    EXPECT_NEAR(ratio, 340.0 / 165, 0.01) << "the shape is kept";
    EXPECT_TRUE(onSheet(*doc)) << "as the message says, on the new drawing's A sheet";
    EXPECT_GT(std::abs(right.w[3] - right.w[1]), 4000) << "filling its height";

    // Saved and read back: the same coordinates, no wrapped ones.
    const std::string saved = folder.file("map.pic");
    ASSERT_TRUE(doc->OnSaveDocument(saved));
    const std::array<int32_t, 4> before{right.w[0], right.w[1], right.w[2], right.w[3]};
    auto* back = dynamic_cast<CSchemoraDoc*>(harness.app().OpenDocumentFile(saved));
    ASSERT_NE(back, nullptr);
    const DrawObject& reread = back->data().objects[2];
    EXPECT_EQ((std::array<int32_t, 4>{reread.w[0], reread.w[1], reread.w[2], reread.w[3]}), before);

    // With extents: a stray line at 1e12 and circles without a radius are left out, once.
    host.clearEvents();
    const std::string extents = "9\n$EXTMIN\n10\n0\n20\n0\n9\n$EXTMAX\n10\n17\n20\n11\n";
    const std::string stray = DxfLine(1e12, 0, 1e12, 1) + "0\nCIRCLE\n10\n1\n20\n1\n40\n0\n" +
                              "0\nARC\n10\n1\n20\n1\n40\n-2\n50\n0\n51\n90\n0\nCIRCLE\n10\n1e12\n20\n0\n40\n1\n";
    doc = open(harness, "stray.dxf", DxfFile(DxfLine(0, 0, 17, 11) + stray, extents));
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->data().objectCount, 1);
    EXPECT_EQ(host.messageBoxes(), std::vector<std::string>{"Left out of the DXF file:\n2 circles or arcs of radius 0 or "
                                                            "less\n2 entities beyond what a drawing (+-32,767 units) "
                                                            "holds"});
}

// A file without extents is measured by its own entities: fitted, it lies on the sheet the
// message names, whatever its shape; one that lies beyond as a whole is moved, and the message
// says by how much.
TEST_F(DxfOpenChecks, AFittedDrawingLiesOnTheSheetAndAMoveIsSaid)
{
    auto harness = startWithoutTips();
    ASSERT_TRUE(harness.start());
    const std::pair<double, double> shapes[] = {{300, 618}, {618, 300}, {1000, 10}, {12, 5000}};
    for (const auto& [w, h] : shapes) {
        SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
        host.clearEvents();
        CSchemoraDoc* doc = open(harness, "tall.dxf", DxfFile(DxfLine(0, 0, w, 0) + DxfLine(w, 0, w, h)));
        ASSERT_NE(doc, nullptr);
        EXPECT_EQ(host.messageBoxes(), std::vector<std::string>{"The DXF file gives no extents and is larger than a "
                                                                "drawing holds: it was scaled to fit the sheet."});
        EXPECT_TRUE(onSheet(*doc));
        const auto& o = doc->data().objects;
        const SheetDimensions sheet = SheetSizeOf('A');
        EXPECT_TRUE(std::abs(o[1].w[2] - o[1].w[0]) > sheet.width * 0.9 || std::abs(o[2].w[3] - o[2].w[1]) > sheet.height * 0.9)
            << "as large as the sheet lets it be";
    }

    host.clearEvents();
    CSchemoraDoc* doc = open(harness, "far.dxf", DxfFile(DxfLine(100, 20, 110, 20) + DxfLine(110, 20, 110, 25)));
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(host.messageBoxes(), std::vector<std::string>{"The DXF drawing lies beyond what a drawing holds: it was "
                                                            "moved by -52500 x -11250 units, its middle to the middle "
                                                            "of the sheet."});
    EXPECT_TRUE(onSheet(*doc));
    const auto& o = doc->data().objects;
    EXPECT_EQ((std::array<int32_t, 4>{o[1].w[0], o[1].w[1], o[1].w[2], o[1].w[3]}),
              (std::array<int32_t, 4>{-2500, 1250, 2500, 1250}))
        << "halved at its true scale about its middle";
}

// Kinds whose name begins with a digit are asked about and summed like the others; the data
// records of newer files are no entities and nobody is asked about them.
TEST_F(DxfOpenChecks, KindsBeginningWithADigitAreAskedAboutAndDataRecordsAreNot)
{
    auto harness = startWithoutTips();
    ASSERT_TRUE(harness.start());
    const std::string records = "0\nSECTION\n2\nACDSDATA\n0\nACDSSCHEMA\n90\n0\n1\nAcDb3DSolid_ASM_Data\n"
                                "0\nACDSRECORD\n90\n0\n0\nENDSEC\n";
    const std::string file = "0\nSECTION\n2\nENTITIES\n0\n3DFACE\n10\n0\n20\n0\n30\n0\n" + DxfLine(0, 0, 1, 0) +
                             "0\nENDSEC\n" + records + "0\nEOF\n";
    host.clearEvents();
    host.answerMessageBox(plat::kIdYes);
    CSchemoraDoc* doc = open(harness, "solid.dxf", file);
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->data().objectCount, 1);
    EXPECT_EQ(host.messageBoxes(), (std::vector<std::string>{"DXF command \"3DFACE\" not implemented.\nContinue loading?",
                                                             "Left out of the DXF file:\n1 3DFACE entity"}));
}

// Each unknown kind is asked about once, its answer holds for the file, and one summary names
// every kind left out with its count, five-letter kinds too.
TEST_F(DxfOpenChecks, OneQuestionPerKindAndOneSummary)
{
    auto harness = startWithoutTips();
    ASSERT_TRUE(harness.start());
    std::string entities;
    for (int i = 0; i < 59; ++i)
        entities += "0\nLWPOLYLINE\n90\n2\n10\n0\n20\n0\n10\n1\n20\n1\n" + DxfLine(i, 0, i, 1);
    for (const char* five : {"MTEXT", "SOLID", "POINT", "HATCH", "TRACE", "MTEXT"})
        entities += std::string("0\n") + five + "\n10\n0\n20\n0\n";
    entities += "0\nSPLINE\n10\n0\n20\n0\n" + DxfLine(0, 0, 1, 1);
    host.clearEvents();
    host.answerMessageBox(plat::kIdYes);
    host.answerMessageBox(plat::kIdYes);
    CSchemoraDoc* doc = open(harness, "map.dxf", DxfFile(entities));
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->data().objectCount, 60);
    const std::vector<std::string> expected = {
        "DXF command \"LWPOLYLINE\" not implemented.\nContinue loading?",
        "DXF command \"SPLINE\" not implemented.\nContinue loading?",
        "Left out of the DXF file:\n1 HATCH entity\n59 LWPOLYLINE entities\n2 MTEXT entities\n1 POINT entity\n"
        "1 SOLID entity\n1 SPLINE entity\n1 TRACE entity"};
    EXPECT_EQ(host.messageBoxes(), expected);

    // No stops the reading at that kind; what was read before comes in.
    host.clearEvents();
    host.answerMessageBox(plat::kIdNo);
    doc = open(harness, "stop.dxf", DxfFile(DxfLine(0, 0, 1, 0) + "0\nLWPOLYLINE\n90\n0\n" + DxfLine(0, 0, 0, 1)));
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->data().objectCount, 1);
}

// A file that yields nothing says why and opens no empty drawing.
TEST_F(DxfOpenChecks, AFileThatYieldsNothingSaysWhy)
{
    auto harness = startWithoutTips();
    ASSERT_TRUE(harness.start());
    for (const quill_test::DxfYieldingNothing& c : quill_test::DxfFilesYieldingNothing()) {
        SCOPED_TRACE(c.name);
        host.clearEvents();
        EXPECT_EQ(open(harness, c.name, c.bytes), nullptr);
        EXPECT_EQ(host.messageBoxes(), std::vector<std::string>{"Nothing could be read from " + folder.file(c.name) +
                                                                ": " + c.why});
    }
}

// Texts of AC1021 files are UTF-8, older ones are in their code page; control codes become
// their characters, and what Latin-1 cannot hold becomes '?'.
TEST_F(DxfOpenChecks, TextsComeInAsWritten)
{
    auto harness = startWithoutTips();
    ASSERT_TRUE(harness.start());
    for (const quill_test::DxfTextCase& c : quill_test::DxfTextCases()) {
        SCOPED_TRACE(c.name);
        host.clearEvents();
        CSchemoraDoc* doc = open(harness, "text.dxf", quill_test::DxfTextFile(c));
        ASSERT_NE(doc, nullptr);
        ASSERT_EQ(doc->data().objectCount, 1);
        EXPECT_STREQ(doc->data().objects[1].text, c.expected.c_str());
    }
}

// A text comes in as a save gives it back: a text without characters is left out (the drawing
// file would bring it back as "Bad string!"), trailing blanks (which the file drops) are cut.
TEST_F(DxfOpenChecks, TextsComeInAsASaveGivesThemBack)
{
    auto harness = startWithoutTips();
    ASSERT_TRUE(harness.start());
    const std::string texts = "0\nTEXT\n10\n0\n20\n0\n1\n\n0\nTEXT\n10\n1\n20\n0\n1\n   \n0\nTEXT\n10\n2\n20\n0\n1\nR1  \n";
    host.clearEvents();
    CSchemoraDoc* doc = open(harness, "texts.dxf", DxfFile(texts));
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(host.messageBoxes(), std::vector<std::string>{"Left out of the DXF file:\n2 texts without characters"});
    ASSERT_EQ(doc->data().objectCount, 1);
    EXPECT_STREQ(doc->data().objects[1].text, "R1");
    const std::string saved = folder.file("texts.pic");
    ASSERT_TRUE(doc->OnSaveDocument(saved));
    auto* back = dynamic_cast<CSchemoraDoc*>(harness.app().OpenDocumentFile(saved));
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->data().objectCount, 1);
    EXPECT_STREQ(back->data().objects[1].text, "R1");
}

// With automatic junction dots, imported wires that meet in a T get their dot at once, as
// drawn ones do, so that a save and reopen gives back the same objects.
TEST_F(DxfOpenChecks, ImportedWiresMeetingInATGetTheirDotAtOnce)
{
    auto harness = startWithoutTips();
    ASSERT_TRUE(harness.start());
    g_settings.AutoDots = 1;
    host.clearEvents();
    CSchemoraDoc* doc = open(harness, "tee.dxf", DxfFile(DxfLine(0, 0, 2, 0) + DxfLine(1, 0, 1, 1)));
    ASSERT_NE(doc, nullptr);
    const int count = doc->data().objectCount;
    ASSERT_EQ(count, 3);
    EXPECT_EQ(doc->data().objects[3].type(), kObjDot);
    const std::string saved = folder.file("tee.pic");
    ASSERT_TRUE(doc->OnSaveDocument(saved));
    auto* back = dynamic_cast<CSchemoraDoc*>(harness.app().OpenDocumentFile(saved));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->data().objectCount, count);
}

// An arc object is a quarter of a circle only from 0 to 90 or from 180 to 270 degrees: a DXF
// arc comes in as it lies in the file, split at the quadrants, each such whole quarter as an
// arc object about the arc's own centre, every other piece as short lines along the arc; the
// summary counts the arcs that came in as lines.
TEST_F(DxfOpenChecks, ArcsComeInAsTheyLie)
{
    auto harness = startWithoutTips();
    ASSERT_TRUE(harness.start());
    const auto arc = [](const char* start, const char* end, const char* extra = "") {
        return std::string("0\nARC\n10\n0\n20\n0\n40\n2\n50\n") + start + "\n51\n" + end + "\n" + extra;
    };
    const char* below = "210\n0\n220\n0\n230\n-1\n";
    struct Case {
        const char* name;
        std::string entity;
        double span;                      // degrees the arc covers
        std::vector<int> quarters;        // the whole quarters that come in as arc objects, by start angle
        bool straight;                    // some of it comes in as lines
    };
    const Case cases[] = {
        {"0 to 90", arc("0", "90"), 90, {0}, false},
        {"90 to 180", arc("90", "180"), 90, {}, true},
        {"180 to 270", arc("180", "270"), 90, {180}, false},
        {"270 to 360", arc("270", "360"), 90, {}, true},
        {"0 to 90 seen from below (90 to 180)", arc("0", "90", below), 90, {}, true},
        {"270 to 360 seen from below (180 to 270)", arc("270", "360", below), 90, {180}, false},
        {"a half circle", arc("0", "180"), 180, {0}, true},
        {"across 0 degrees", arc("315", "45"), 90, {}, true},
        {"part of a quarter", arc("10", "80"), 70, {}, true},
        {"ends that meet", arc("-90", "270"), 360, {0, 180}, true},
    };
    // A line along the top, from (-3, 3) to (3, 3), tells where the arc's centre (0, 0) and
    // its radius of 2 come in, halved and moved as the import takes them.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host.clearEvents();
        CSchemoraDoc* doc = open(harness, "arc.dxf", DxfFile(DxfLine(-3, 3, 3, 3) + c.entity));
        ASSERT_NE(doc, nullptr);
        const auto& objects = doc->data().objects;
        ASSERT_GE(doc->data().objectCount, 2);
        const DrawObject& top = objects[1];
        ASSERT_EQ(top.type(), kObjLine);
        const double unit = (top.w[2] - top.w[0]) / 6.0;
        const double kCx = (top.w[0] + top.w[2]) / 2.0, kCy = top.w[1] + 3 * unit, kRadius = 2 * unit;
        EXPECT_NEAR(kRadius, 1000, 1) << "inches at 1000 units, halved";
        std::vector<int> quarters;
        double covered = 0;
        int lines = 0;
        for (int i = 2; i <= doc->data().objectCount; ++i) {
            SCOPED_TRACE(i);
            const DrawObject& o = objects[static_cast<size_t>(i)];
            if (o.type() == kObjArc) {
                const PaintedArc painted = paintedArc(o);
                EXPECT_NEAR(painted.cx, kCx, 1);
                EXPECT_NEAR(painted.cy, kCy, 1);
                EXPECT_NEAR(painted.rx, kRadius, 1);
                EXPECT_NEAR(painted.ry, kRadius, 1);
                EXPECT_NEAR(std::fmod(painted.end - painted.start + 360, 360), 90, 0.2) << "a quarter";
                quarters.push_back(static_cast<int>(std::lround(painted.start)));
                covered += 90;
                continue;
            }
            ASSERT_EQ(o.type(), kObjLine);
            ++lines;
            for (const auto& [x, y] : {std::pair{o.w[0], o.w[1]}, std::pair{o.w[2], o.w[3]}})
                EXPECT_NEAR(std::hypot(x - kCx, y - kCy), kRadius, 1.5) << "a line end on the arc";
            const double from = sheetAngle(kCx, kCy, o.w[0], o.w[1]);
            const double to = sheetAngle(kCx, kCy, o.w[2], o.w[3]);
            const double turn = std::fmod(to - from + 360, 360);
            const double step = std::min(turn, 360 - turn);
            EXPECT_LT(step, 10) << "short lines";
            covered += step;
        }
        EXPECT_EQ(quarters, c.quarters);
        EXPECT_NEAR(covered, c.span, 0.5) << "the whole arc, once";
        EXPECT_GE(lines, c.straight ? 4 : 0);
        EXPECT_EQ(host.messageBoxes(), c.straight ? std::vector<std::string>{"Left out of the DXF file:\n1 arc came in "
                                                                             "as straight lines"}
                                                  : std::vector<std::string>{});
    }
}
