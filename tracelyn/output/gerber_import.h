#pragma once
// Reading an extended Gerber (RS-274X) file into a board: its aperture definitions become the
// imported D-code table, its draws traces and its flashes pads on one chosen layer. The file
// comes from outside: every number, aperture and count is checked, and a file that breaks a
// rule adds nothing and says why.

#include "tracelyn/core/board_object.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Type codes of an imported aperture.
enum ImportedDcodeType : int32_t {
    kDcodeRound = 0,
    kDcodeOval = 1,
    kDcodeRectangle = 3,
    kDcodeDraw = 9,
};

// One aperture of the last imported file: name "D<number>", type, sizes in inches.
struct ImportedDcode {
    std::array<char, 8> name{};
    int32_t type = kDcodeRound;
    float x = 0.0f;
    float y = 0.0f;
};
inline constexpr size_t kMaxImportedDcodes = 1000;
// Filled by the Gerber import, kept until the next one; traces point at a record with word 6,
// pads with word 7.
struct ImportedDcodeTable {
    std::vector<ImportedDcode> records;
    // The records the import appended (first..last of the store it went into): only they point
    // into the table, so only they take the corrected sizes.
    const void* store = nullptr;
    int32_t first = 0;
    int32_t last = -1;
};
extern ImportedDcodeTable g_importedDcodes;

// "ROUND", "OVAL", "RECTANGLE", "DRAW" ("ROUND" for an unknown code).
const char* DcodeTypeName(int32_t type);

struct GerberImport {
    bool ok = false;
    std::string error;                  // why nothing was imported, with the line
    std::vector<ImportedDcode> dcodes;
    std::vector<BoardObject> objects;   // traces, pads and filled regions, owning their data
    std::vector<std::string> ignored;   // commands not carried out, each named once
    int ignoredMore = 0;                // further different ones, not named
    int approximatedFlashes = 0;        // flashes of macro or polygon apertures drawn as covering pads
    int leftOut = 0;                    // objects too far out for any board
    int tooWide = 0;                    // draws wider than a board trace can be
    // Objects read past what any board holds: counted, not kept.
    int beyondStore = 0;
    int arcTraces = 0;                  // the short traces that draw the arcs
    // Regions of more vertices than a board polygon holds, left out: the first few by the line
    // their contour begins on, and how many there were.
    struct LargeRegion {
        size_t line = 0;
        size_t vertices = 0;
    };
    std::vector<LargeRegion> largeRegions;
    int regionsTooLarge = 0;

    // The objects the layer needs on a board.
    size_t needed() const { return objects.size() + static_cast<size_t>(beyondStore); }

    GerberImport() = default;
    GerberImport(GerberImport&&) noexcept = default;
    GerberImport& operator=(GerberImport&&) noexcept = default;
    ~GerberImport();
};

// Reads the text of a Gerber file for `layer`; nothing outside the result is changed.
GerberImport ReadGerber(std::string_view text, int layer);

// Inches in board units, to the nearest unit.
int32_t BoardUnitsOfInches(double inches);

// The width a stroke from (x1, y1) to (x2, y2) draws with an aperture of the type and sizes
// (inches): a round aperture its diameter, a rectangle or obround what it covers across the
// stroke's direction. In board units, at least 1.
int32_t StrokeWidthAcross(int32_t type, double x, double y, double dx, double dy);

// Reads the file at path and appends its objects to the current board (g_board), replacing
// the imported D-code table; artwork outside the work area is brought into it
// (`PlaceImportedArtwork`). The status line says how many objects came in and where they went;
// one message names the commands not carried out, the approximated flashes, the draws too wide
// for a trace, the regions too large for a board polygon and the objects left out. Messages:
// "Can't open file: %1", the reader's error, a layer that needs more objects than the board has
// room for (how many it needs and a board holds; nothing is added). Returns the number of
// objects added (0 when nothing was).
int ImportGerberFile(const std::string& path, int layer);

// Every imported trace takes as width what its record's aperture covers across it (for a
// round one its X size), every imported pad the record's sizes and type as its sizes and shape
// (inches to board units, to the nearest unit). Objects drawn on the board otherwise, and
// records out of the table, are left alone.
void ApplyImportedApertures();
