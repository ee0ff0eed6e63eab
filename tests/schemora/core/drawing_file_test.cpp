/*
 * Tests of the drawing file: a TestDrawing turns word arrays into objects, writes them as 16-byte
 * records behind a header record and a title record, and reads bytes back into its document, whose
 * objects sit in slots 1 to count. The cases run from whole round trips through header fallbacks,
 * older and refused versions, the end of the object store and parts written under their symbols'
 * names, to cut, overcounted and hostile files, whose reading stops with a message that the test
 * UI host records. Every test opens with a CleanState, and the globals that some tests set
 * (g_partSymbols, g_stringSpace) are set inside those tests.
 */
#include "drawing_test_support.h"

#include "common/common_state.h"
#include "platform/core/test_ui_host.h"

#include <gtest/gtest.h>

using namespace schemora_test;

namespace {

// One object of every layout the file knows, spread over the sheets of a 32-sheet drawing.
void addEveryLayout(TestDrawing& d)
{
    // 32 is the most sheets a header keeps; HeaderFallbacks shows 33 falling back to 1.
    d.doc.numberOfSheets = 32;
    d.doc.sheetSize = 'C';
    d.doc.revision = 'F';
    d.doc.documentNumber = 4321;
    d.doc.viewCentreX = -1200;
    d.doc.viewCentreY = 800;
    d.doc.setTitle("Amplifier stage");
    const int kinds[] = {kObjLine, kObjRectangle, kObjArrow, kObjDot, kObjEllipse, kObjBus,
                         kObjArc, kObjRoundRect, kObjTriangle, 3, 25};
    int sheet = 1;
    for (int kind : kinds) {
        Words w = words(kind, -5000 + 100 * kind, 4000 - 7 * kind, 300 + kind, -200 - kind, sheet);
        w[4] |= (sheet & 1) ? 0x0400 : 0xC800;   // layer and style flags
        // For triangles word 5 becomes -29168, the signed 16-bit reading of 0x8E10: top bit set
        // and 900 shifted up two bits. Every other kind stores its own number there.
        w[5] = kind == kObjTriangle ? (0x8000 | (900 << 2)) - 0x10000 : kind;
        w[6] = 6 + kind;
        // Arcs take -40, so word 7 also carries a negative value; the other kinds take twice their
        // kind.
        w[7] = kind == kObjArc ? -40 : 2 * kind;
        d.add(MakeDrawObject(w, nullptr));
        // Doubling modulo 33 visits 1, 2, 4, 8, 16, 32, 31, 29, 25, 17 and then 1 again over the
        // eleven kinds, so every sheet stays between 1 and 32.
        sheet = sheet * 2 % 33;
    }
    Words t = words(kObjText, 10, -20, 0x0A01, 900, 32);
    // The doubled blanks inside the text must survive the round trip unchanged.
    d.add(MakeDrawObject(t, "Vout = Vin / (1 + sRC)  with inner  blanks"));
    // 200 characters cannot fit in one 16-byte record, so this text is written over several.
    d.add(MakeDrawObject(words(kObjText, 0, 0, 0, 0, 17), std::string(200, 'q').c_str()));
    const int32_t points[] = {0, 0, 100, 0, 100, 100, -50, 75};
    Words p = words(kObjPolygon, 40, 50, 4, 0, 31);
    p[5] = 0xABC;
    p[6] = 6;
    p[7] = 1;
    // The four points are (0,0), (100,0), (100,100) and (-50,75); the round-trip test checks the
    // last one.
    d.add(MakeDrawObject(p, nullptr, points, 4));
}

}  // namespace

TEST(DrawingFile, EveryLayoutRoundTripsByteForByte)
{
    CleanState clean;
    TestDrawing original;
    addEveryLayout(original);
    const Bytes first = original.write();

    TestDrawing copy;
    // The copy must read as many objects as the original holds, and its own write must give the
    // same bytes.
    ASSERT_EQ(copy.read(first), original.count);
    const Bytes second = copy.write();
    EXPECT_EQ(first, second);

    for (int i = 1; i <= original.count; ++i) {
        SCOPED_TRACE(i);
        const DrawObject& a = original.doc.objects[i];
        const DrawObject& b = copy.doc.objects[i];
        EXPECT_EQ(a.w, b.w);
        if (a.type() == kObjText) {
            EXPECT_STREQ(a.text, b.text);
        }
    }
    // The polygon was added last, so it sits in the last slot.
    const DrawObject& polygon = copy.doc.objects[copy.count];
    EXPECT_EQ(polygon.pointX(3), -50);
    EXPECT_EQ(polygon.pointY(3), 75);
    EXPECT_EQ(copy.doc.titleText(), "Amplifier stage");
    EXPECT_EQ(copy.doc.documentNumber, 4321);
    EXPECT_EQ(copy.doc.numberOfSheets, 32);
    EXPECT_EQ(copy.doc.revision, 'F');
    EXPECT_EQ(copy.doc.sheetSize, 'C');
    // Reading also sets the sheet size and the view centre in g_current, not only in the document.
    EXPECT_EQ(g_current.sheetSize, 'C');
    EXPECT_EQ(g_current.viewCentreX, -1200);
    EXPECT_EQ(copy.doc.viewCentreY, 800);
}

TEST(DrawingFile, WriterModesAndHeader)
{
    CleanState clean;
    TestDrawing d;
    d.doc.setTitle("a title longer than fifteen");
    d.add(MakeDrawObject(words(kObjLine, 1, 2, 3, 4), nullptr));
    d.add(MakeDrawObject(words(kObjDeleted, 1, 2, 3, 4), nullptr));
    const Bytes current = d.write();
    // The header, the title and the line make three records; the deleted object adds none.
    EXPECT_EQ(current.size(), 3u * 16u) << "deleted slots are not written";
    EXPECT_EQ(current[0], 1) << "the header counts the records written";
    // Byte 10 holds the version mark: ';' from the current writer, ':' from kWritePreviousVersion
    // below, and '9' or '8' in the older files read later.
    EXPECT_EQ(current[10], ';');
    // The title record keeps the first 15 characters, "a title longer ", and then a terminating
    // NUL.
    EXPECT_EQ(std::string(current.begin() + 16, current.begin() + 32), std::string("a title longer ") + '\0');
    // Writing stamps a date into the document.
    EXPECT_GT(d.doc.date, 0);

    const Bytes previous = d.write(kWritePreviousVersion, "/home/user/drawings/amp.pic");
    EXPECT_EQ(previous[10], ':');
    // The previous version stores the path given to the writer in upper case, cut to the same 15
    // characters.
    EXPECT_EQ(std::string(previous.begin() + 16, previous.begin() + 31), "/HOME/USER/DRAW");
}

TEST(DrawingFile, SingleSheetAndOldVersions)
{
    CleanState clean;
    plat::TestUiHost host;
    {
        SCOPED_TRACE("a drawing of one sheet puts everything on sheet 1");
        TestDrawing d;
        // The line claims sheet 5, but with a header of one sheet it lands on sheet 1.
        d.read(file(header(1, ';'), {record(0, 0, kObjLine | packSheet(5))}));
        EXPECT_EQ(d.doc.objects[1].sheet(), 1);
    }
    {
        SCOPED_TRACE("version 9: scaled by 50/54, reference numbers from word 5");
        TestDrawing d;
        // The arguments of header are the count, version, sheet size, revision, document number
        // and sheets, as the valid case of HeaderFallbacks shows; version 9 ignores the 77 and the
        // 4.
        const Bytes bytes = file(header(3, '9', 'B', 'C', 77, 4),
                                 {record(540, -1080, kObjRectangle, 108, 54),
                                  record(-54, 27, kFilePartType, 0, 0, (37 << 6) | 5, 0, 999),
                                  chars("U:TTL\\7400"),
                                  record(540, 540, kObjText, 0x0801, 0), chars("note")});
        ASSERT_EQ(d.read(bytes), 3);
        const DrawObject& rect = d.doc.objects[1];
        // 540*50/54 = 500 and -1080*50/54 = -1000; the size of 108 by 54 becomes 100 by 50.
        EXPECT_EQ((std::array{rect.w[0], rect.w[1], rect.w[2], rect.w[3]}), (std::array{500, -1000, 100, 50}));
        const DrawObject& part = d.doc.objects[2];
        EXPECT_EQ(part.type(), kObjText) << "no library is loaded yet";
        // The bracketed name is what follows the last backslash of U:TTL\7400.
        EXPECT_STREQ(part.text, "Missing part! [7400]");
        EXPECT_EQ(part.w[0], -50);
        // Word 5 of the file record held (37 << 6) | 5; the bits above the low six give reference
        // number 37.
        EXPECT_EQ(part.w[6], 37);
        EXPECT_EQ(d.doc.objects[3].w[2], 0x0801);
        EXPECT_EQ(d.doc.documentNumber, 1) << "version 9 has no document number";
        // The header's 4 sheets are ignored as well.
        EXPECT_EQ(d.doc.numberOfSheets, 1);
        EXPECT_EQ(d.doc.revision, 'C');
        EXPECT_EQ(d.doc.sheetSize, 'B');
    }
    {
        SCOPED_TRACE("version 8: rectangles already hold their size");
        TestDrawing d;
        ASSERT_EQ(d.read(file(header(1, '8'), {record(540, 540, kObjRectangle, 1080, 540)})), 1);
        // Only the 50/54 scaling applies here: 1080 becomes 1000 and 540 becomes 500.
        EXPECT_EQ(d.doc.objects[1].w[2], 1000);
        EXPECT_EQ(d.doc.objects[1].w[3], 500);
    }
    // The only messages are the libraries that are not there.
    for (const auto& message : host.messageBoxes())
        EXPECT_TRUE(message.starts_with("Can't open file")) << message;
}

TEST(DrawingFile, HeaderFallbacks)
{
    CleanState clean;
    struct Case {
        const char* what;
        FileRecord head;
        int sheets, documentNumber, revision, sheetSize;
    };
    // A sheet size past 'E', a revision of '#' or 'a', a document number above 9999 or below 1,
    // and sheets above 32 or below 1 fall back to 'A', 'A', 1 and 1. The previous version keeps
    // the size and the revision but not the number or the sheets.
    const Case cases[] = {
        {"valid", header(0, ';', 'E', 'Z', 9999, 32), 32, 9999, 'Z', 'E'},
        {"out of range", header(0, ';', 'F', '#', 10000, 33), 1, 1, 'A', 'A'},
        {"zeros", header(0, ';', 0, 0, 0, 0), 1, 1, 'A', 'A'},
        {"negative", header(0, ';', 'a', 'a', -5, -1), 1, 1, 'A', 'A'},
        {"previous version keeps one sheet and number 1", header(0, ':', 'D', 'B', 42, 3), 1, 1, 'B', 'D'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestDrawing d;
        d.doc.zoomLevel = 6;
        d.doc.grid = 700;
        d.read(file(c.head, {}));
        EXPECT_EQ(d.doc.numberOfSheets, c.sheets);
        EXPECT_EQ(d.doc.documentNumber, c.documentNumber);
        EXPECT_EQ(d.doc.revision, c.revision);
        EXPECT_EQ(d.doc.sheetSize, c.sheetSize);
        // Whatever zoom and grid the document had, reading sets zoom 3, grid 703 and headerFlag 1.
        EXPECT_EQ(d.doc.zoomLevel, 3);
        EXPECT_EQ(d.doc.grid, 703);
        EXPECT_EQ(d.doc.headerFlag, 1);
    }
}

TEST(DrawingFile, UnsupportedVersionsAreRefused)
{
    CleanState clean;
    // '7' is older than the oldest version read here ('8'), '<' comes just after ';' in ASCII, and
    // a NUL mark names no version; each reads nothing and shows one message.
    for (char version : {'7', '<', '\0'}) {
        SCOPED_TRACE(int(version));
        plat::TestUiHost host;
        TestDrawing d;
        EXPECT_EQ(d.read(file(header(1, version), {record(0, 0, kObjLine)})), 0);
        EXPECT_EQ(host.messageBoxes(), std::vector<std::string>{"Unsupported file format"});
    }
}

TEST(DrawingFile, CountLimitsAndTheFullMessage)
{
    CleanState clean;
    const auto threeLines = [](int count) {
        return file(header(count, ';'), {record(1, 1, kObjLine), record(2, 2, kObjLine), record(3, 3, kObjLine)});
    };
    struct Case {
        int headerCount;
        int read;
        bool full;
    };
    // A header count of 7990 shows the FULL message yet still reads all three lines, while 7989
    // does not. A count of 2 stops after two; zero, negative or larger counts read the three
    // records present.
    const Case cases[] = {{7990, 3, true}, {7989, 3, false}, {0, 3, false}, {-4, 3, false}, {2, 2, false},
                          {50, 3, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.headerCount);
        plat::TestUiHost host;
        TestDrawing d;
        EXPECT_EQ(d.read(threeLines(c.headerCount)), c.read);
        EXPECT_EQ(host.count("message box: Schematic FULL--objects not loaded"), c.full ? 1 : 0);
    }
}

TEST(DrawingFile, AFullStoreOfTheLongestTextsFitsTheLargestFile)
{
    CleanState clean;
    TestDrawing d;
    const std::string longest(kMaxStringChars, 'w');
    for (int i = 1; i <= kMaxObjectCount; ++i)
        d.add(MakeDrawObject(words(kObjText, i, 0), longest.c_str()));
    const Bytes written = d.write();
    // Each object takes kLargestObjectBytes, plus the header and title records.
    EXPECT_EQ(written.size(), 2 * kRecordBytes + kMaxObjectCount * kLargestObjectBytes);
    EXPECT_LT(written.size(), kLargestDrawingFile) << "an encapsulated file's definitions come on top";
    EXPECT_GT(kMaxDrawingFileBytes, kLargestDrawingFile);
    for (int i = 1; i <= d.count; ++i)
        ReleaseObjectData(d.doc.objects[i]);
}

TEST(DrawingFile, MergeAppendsAndStopsAtTheStoreEnd)
{
    CleanState clean;
    const Bytes three = file(header(3, ';'), {record(1, 1, kObjLine), record(2, 2, kObjText, 0, 0), chars("new"),
                                              record(3, 3, kObjDot)});
    {
        SCOPED_TRACE("merge keeps the old objects");
        TestDrawing d;
        d.add(MakeDrawObject(words(kObjText, 7, 7), "old"));
        d.add(MakeDrawObject(words(kObjLine, 8, 8, 9, 9), nullptr));
        // The second argument is the number of slots already used, so the file's three objects
        // land in slots 3 to 5 behind the two kept ones.
        EXPECT_EQ(d.read(three, 2), 3);
        EXPECT_STREQ(d.doc.objects[1].text, "old");
        EXPECT_EQ(d.doc.objects[2].w[2], 9);
        EXPECT_EQ(d.doc.objects[3].x(), 1);
        EXPECT_STREQ(d.doc.objects[4].text, "new");
        EXPECT_EQ(d.doc.objects[5].type(), kObjDot);
    }
    for (int start : {7997, 7999, 8000, 12000}) {
        SCOPED_TRACE(start);
        TestDrawing d;
        // The store ends at slot 7999: from 7997 two objects fit, from 7999 or beyond none, and
        // the count never goes negative.
        EXPECT_EQ(d.read(three, start), std::max(0, 7999 - start));
    }
}

TEST(DrawingFile, PartsWithoutLibrariesBecomeTexts)
{
    CleanState clean;
    plat::TestUiHost host;
    TestDrawing d;
    const int flags = 0x4400;
    // The header's 2 sheets let the first part keep the sheet 2 it packs.
    const Bytes bytes = file(header(5, ';', 'A', 'A', 1, 2),
                             {record(10, 20, 100 | flags | packSheet(2), 30, 40, 5, 900, 3), chars("R:DEVICE\\R"),
                              record(0, 0, 100), chars("C"),
                              record(0, 0, 100), chars(""),
                              record(0, 0, kObjText), chars(""),
                              record(0, 0, 100), chars("lib\\sub\\PART")});
    // Every part becomes a text: named by what follows the last backslash, "Bad part!" when the
    // name is empty, and "Bad string!" for an empty text record.
    ASSERT_EQ(d.read(bytes), 5);
    const DrawObject& r = d.doc.objects[1];
    EXPECT_EQ(r.type(), kObjText);
    EXPECT_STREQ(r.text, "Missing part! [R]");
    // The kind bits are replaced by kObjText while the 0x4400 flags and the sheet survive; words
    // 2, 3 and 5 are cleared.
    EXPECT_EQ(r.w[4], flags | kObjText);
    EXPECT_EQ(r.sheet(), 2);
    EXPECT_EQ((std::array{r.w[2], r.w[3], r.w[5]}), (std::array{0, 0, 0}));
    EXPECT_STREQ(d.doc.objects[2].text, "Missing part! [C]");
    EXPECT_STREQ(d.doc.objects[3].text, "Bad part!");
    EXPECT_STREQ(d.doc.objects[4].text, "Bad string!");
    EXPECT_STREQ(d.doc.objects[5].text, "Missing part! [PART]");
    // The only messages are the libraries that are not there.
    for (const auto& message : host.messageBoxes())
        EXPECT_TRUE(message.starts_with("Can't open file")) << message;
}

TEST(DrawingFile, PartsAreWrittenUnderTheirSymbolNames)
{
    CleanState clean;
    g_partSymbols.entries[1].name = "DEVICE\\R";
    g_partSymbols.entries[2].name = "";
    g_partSymbols.count = 2;
    TestDrawing d;
    // A part of kind kObjPart plus n uses entry n of g_partSymbols, so the lower-case text is
    // written with its prefix and the symbol's name, R:DEVICE\R.
    d.add(MakeDrawObject(words(kObjPart + 1, 0, 0), "R:device\\r"));
    d.add(MakeDrawObject(words(kObjPart + 1, 0, 0), "DEVICE\\R"));
    d.add(MakeDrawObject(words(kObjPart + 2, 0, 0), "X:nameless"));
    const Bytes bytes = d.write();
    // The header, the title, then a part record and a name record for each of the three parts: 2 +
    // 3 * 2 = 8.
    ASSERT_EQ(bytes.size(), 8u * 16u);
    const auto at = [&](int rec) { return std::string(bytes.begin() + 16 * rec, bytes.begin() + 16 * rec + 16); };
    // Name records 3, 5 and 7 follow the part records 2, 4 and 6 and are padded with blanks to 16
    // bytes.
    EXPECT_EQ(at(3), "R:DEVICE\\R      ");
    EXPECT_EQ(at(5), "DEVICE\\R        ");
    EXPECT_EQ(at(7), std::string(16, ' ')) << "a nameless symbol still gets its name record";

    TestDrawing back;
    ASSERT_EQ(back.read(bytes), 3);
    // The blank name reads back as an empty part name, hence "Bad part!".
    EXPECT_STREQ(back.doc.objects[3].text, "Bad part!");
}

// A part whose text says more than its symbol's name (a signal source's waveform) keeps that
// text behind the name; a label that only names the symbol adds nothing.
TEST(DrawingFile, APartsOwnTextIsWrittenBehindItsSymbolsName)
{
    CleanState clean;
    g_partSymbols.entries[1].name = "DEVICE\\FUNGEN";
    g_partSymbols.entries[2].name = "DEVICE\\1K";
    g_partSymbols.count = 2;
    struct Case {
        int symbol;
        const char* text;
        const char* stored;
    };
    const Case cases[] = {
        {1, "V:SINE 0 5 1K 0 0", "V:DEVICE\\FUNGEN SINE 0 5 1K 0 0"},
        {1, "V:DEVICE\\FUNGEN", "V:DEVICE\\FUNGEN"},
        {2, "R:1K", "R:DEVICE\\1K"},                       // a value without a library names DEVICE's part
        {2, "R:\\DEVICE\\1K!TO92", "R:\\DEVICE\\1K!TO92"},   // value below, the user's package
        {2, "R:4.7K", "R:DEVICE\\1K 4.7K"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TestDrawing d;
        d.add(MakeDrawObject(words(kObjPart + c.symbol, 0, 0), c.text));
        const Bytes bytes = d.write();
        // Skipping the header, the title and the part record leaves the string records that hold
        // the part's text.
        plat::Archive archive(plat::Archive::Mode::Load, Bytes(bytes.begin() + 3 * kRecordBytes, bytes.end()), "x.pic");
        std::string stored;
        ASSERT_TRUE(ReadStringRecords(archive, stored));
        EXPECT_EQ(stored, c.stored);
    }
}

TEST(DrawingFile, EncapsulatedPartsWithoutDefinitions)
{
    CleanState clean;
    plat::TestUiHost host;
    TestDrawing d;
    const Bytes bytes = file(header(0, ';'), {record(0, 0, 100), chars("U:MYPART"), partMarkerRecord(),
                                              partMarkerRecord(), partMarkerRecord(), partMarkerRecord(),
                                              header(0, ';'), chars("MYPART")});
    // Only the one part counts as an object; its definition after the markers can't be read, so it
    // stays a missing part.
    ASSERT_EQ(d.read(bytes, 0, "/tmp/Board.epc"), 1);
    EXPECT_STREQ(d.doc.objects[1].text, "Missing part! [MYPART]");
    EXPECT_EQ(host.messageBoxes(), std::vector<std::string>{"Can't get part"});
    EXPECT_EQ(g_partSymbols.count, 0) << "a definition that cannot be read leaves no entry";
}

TEST(DrawingFile, HostileFilesEndReadingCleanly)
{
    CleanState clean;
    plat::TestUiHost host;
    TestDrawing source;
    addEveryLayout(source);
    const Bytes whole = source.write();
    {
        SCOPED_TRACE("every truncation reads a prefix of the objects");
        int previous = 0;
        // Every length from empty to whole is tried; the count may only grow with the length and
        // reaches every object at full length.
        for (size_t n = 0; n <= whole.size(); ++n) {
            TestDrawing d;
            const int got = d.read(Bytes(whole.begin(), whole.begin() + n));
            EXPECT_GE(got, previous);
            previous = got;
        }
        EXPECT_EQ(previous, source.count);
    }
    {
        SCOPED_TRACE("a polygon claiming 200 points keeps 10");
        Bytes bytes = file(header(1, ';'), {record(0, 0, kObjPolygon, 200)});
        // 32 four-byte values follow, each holding i in its first byte.
        for (int i = 0; i < 32; ++i)
            bytes.insert(bytes.end(), {uint8_t(i), 0, 0, 0});
        TestDrawing d;
        ASSERT_EQ(d.read(bytes), 1);
        EXPECT_EQ(d.doc.objects[1].w[2], 10);
        // Ten points take the first 20 values; the y of point 9 is the twentieth value, which is
        // 19.
        EXPECT_EQ(d.doc.objects[1].pointY(9), 19);
    }
    {
        SCOPED_TRACE("a text whose chain never ends");
        Bytes bytes = file(header(2, ';'), {record(0, 0, kObjText)});
        for (int i = 0; i < 500; ++i)
            put(bytes, chars("xxxxxxxxxxxxxxx~"));
        TestDrawing d;
        EXPECT_EQ(d.read(bytes), 0);
    }
    {
        SCOPED_TRACE("files shorter than a header or a title");
        const Bytes head = file(header(1, ';'), {});
        // 16 bytes make one header record and 32 add the title; every length short of that reads
        // nothing.
        for (size_t n : {0, 1, 15, 16, 31}) {
            TestDrawing d;
            EXPECT_EQ(d.read(Bytes(head.begin(), head.begin() + n)), 0);
        }
    }
    // A file cut inside its header or title is refused; one cut later says how much was read
    // (of how many, when it ends between two records).
    for (const std::string& text : host.messageBoxes())
        EXPECT_TRUE(text == "Unsupported file format" || text.ends_with(" objects read; the rest of the file is damaged") ||
                    text.ends_with(" objects read: the file holds fewer objects than its header counts"))
            << text;
}

TEST(DrawingFile, CutOrOvercountedFilesAreMarkedDamagedAndForeignOnesRefused)
{
    CleanState clean;
    TestDrawing source;
    addEveryLayout(source);
    const Bytes whole = source.write();
    struct Case {
        const char* what;
        Bytes bytes;
        bool refused, damaged;
    };
    Bytes board(64, 0);   // a board's header: size word 'A', version 11
    board[8] = 'A';
    board[10] = ';';
    Bytes overcounted = whole;
    // Byte 0 is the record count, so a count of 1 leaves most of the written records uncounted.
    overcounted[0] = 1;
    const Case cases[] = {
        {"whole", whole, false, false},
        {"cut inside a record", Bytes(whole.begin(), whole.end() - 3), false, true},
        {"more records than the count", overcounted, false, true},
        {"cut inside the title", Bytes(whole.begin(), whole.begin() + 24), true, false},
        {"a board", board, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        plat::TestUiHost host;
        TestDrawing d;
        plat::Archive archive(plat::Archive::Mode::Load, c.bytes, "x.pic");
        int count = 0;
        // ReadDrawing is called directly so that the archive's refused and damaged flags can be
        // checked afterwards.
        ReadDrawing(d.doc, 0, &count, archive, d.doc.objects.slots());
        EXPECT_EQ(archive.refused(), c.refused);
        EXPECT_EQ(archive.damaged(), c.damaged);
        // Exactly one message comes with either outcome, and none with a whole file.
        EXPECT_EQ(host.messageBoxes().size(), c.refused || c.damaged ? 1u : 0u);
    }
}

TEST(DrawingFile, OutOfStringSpaceLeavesTextsWithoutStrings)
{
    CleanState clean;
    plat::TestUiHost host;
    quill::g_stringSpace = {};
    // Every string allocation fails, so both texts load without strings.
    quill::g_stringSpace.simulatedFailures = 100;
    TestDrawing d;
    EXPECT_EQ(d.read(file(header(2, ';'), {record(0, 0, kObjText), chars("a"), record(0, 0, kObjText),
                                            chars("b")})), 2);
    EXPECT_EQ(d.doc.objects[1].text, nullptr);
    // The out-of-space message is shown once, not once per text.
    EXPECT_EQ(host.messageBoxes(), std::vector<std::string>{"Out of string space---push any key"});
    // Set back so that the simulated failures do not reach later tests.
    quill::g_stringSpace = {};
}
