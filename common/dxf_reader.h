#pragma once
// Reading the line work of DXF files: LINE, POLYLINE, CIRCLE, ARC and TEXT entities, y turned
// downwards, texts in the editors' character set (common/dxf_text.h). The reader takes the
// file apart into group-code and value pairs (codes may be padded with blanks, lines may end in
// CR LF), reads entities wherever they stand except in the tables, the block definitions and
// the paper space, and never trusts the file: an entity that lacks a group is left out at its
// end, numbers are parsed without the locale, and no coordinate beyond the editor's limit is
// handed on. Entities mirrored into a coordinate system seen from below come in where they lie
// in the drawing. Both editors turn the entities into their own objects.

#include "common/dxf_left_out.h"
#include "platform/core/archive.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct DxfEntity {
    enum class Kind { Line, Circle, Arc, Text };
    Kind kind = Kind::Line;
    // Line and arc: the two end points (an arc runs between them in the editors' arc
    // direction); circle: the centre and the radius twice; text: the anchor.
    int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::string text;           // a text's string, without overline codes
};

struct DxfReadResult {
    std::vector<DxfEntity> entities;
    double scale = 1000;
    bool stopped = false;      // the person chose not to go on at an unknown entity
    DxfContent content = DxfContent::Text;
    DxfLeftOut leftOut;
    bool moved = false;           // beyond the limit as a whole: moved with its middle to the origin
    int64_t movedX = 0, movedY = 0;   // by how much, in the editor's units (y downward)
    bool fittedToSheet = false;   // no extents in the header and too large: fitted by its own box
    bool unitNamed = false;       // the header names a unit of length ($INSUNITS)
    // The width and height of what the file draws at the scale read, before any move or fit,
    // in the editor's units (entities at coordinates no drawing has not counted).
    int64_t spanX = 0, spanY = 0;
};

// Asked with an entity name the reader does not know (longer than 5 characters), once for each
// such name in a file; false stops the reading with what was read so far.
using DxfUnknownEntityQuestion = std::function<bool(std::string_view name)>;

struct DxfReadOptions {
    // Fit the file's extents to a B-size sheet (the schematic); otherwise values are taken
    // as they stand, scaled by `scale`. With it, a file that gives no extents and does not fit
    // the limit even when moved is fitted by the box of its own entities into `fitInto`
    // (width and height in the editor's units), its middle on the origin.
    bool fitExtents = true;
    std::array<double, 2> fitInto{17000, 11000};
    double scale = 1000;
    // The file says its unit in "$INSUNITS" (inches when it does not, or says unitless): values
    // are converted to inches and then scaled by `scale`, the editor's units per inch.
    bool headerUnits = false;
    // No coordinate read may lie beyond +-limit. When some do, the whole drawing is moved so
    // that its middle lies on the origin, if that makes it fit; what still does not fit is
    // left out and counted.
    int32_t limit = INT32_MAX;
    // An editor that draws an arc as the quarter ellipse about the point level with its first
    // end and plumb with its second, in all four quadrants, takes an arc as its pieces in each
    // quadrant: as one piece a half circle would be its diameter.
    bool splitArcs = false;
    // An editor whose arc object draws only some whole quarters names those it draws (bit n:
    // the quarter from n * 90 to n * 90 + 90 degrees, y up); every other piece of a split arc
    // then comes in as short straight lines along it, and the arc is counted as one that came
    // in as straight lines. None named: every piece comes in as an arc.
    unsigned drawnQuarters = 0;
    DxfUnknownEntityQuestion ask;
};

DxfReadResult ReadDxfEntities(std::string_view file, const DxfReadOptions& options);

// DXF files are text; one larger than this holds far more than a drawing or board could.
inline constexpr std::uintmax_t kMaxDxfFileBytes = std::uintmax_t{256} << 20;
// The DXF file at path read whole for an import; nothing, after a message with a stop icon
// (cannotOpen when it cannot be opened, else that it is too large or memory ran out), when it
// cannot be.
std::optional<plat::Archive> LoadDxfFile(std::string_view path, std::string_view cannotOpen);
// The bytes of a loaded file as the text the DXF reader takes.
inline std::string_view DxfText(const plat::Archive& file)
{
    return {reinterpret_cast<const char*>(file.bytes().data()), file.bytes().size()};
}

// The decimal value of text times scale, truncated and clamped to the integer range; 0 when
// the text holds no number.
int ScaleDxfValue(std::string_view text, double scale);
// A text value without its overline codes: what follows the first "%%o", cut at the next.
std::string CleanDxfText(std::string_view text);
// True for an empty text or one of decimal digits only.
bool IsNumericText(std::string_view text);
