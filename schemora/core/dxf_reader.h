#pragma once
// DXF line work as schematic objects: the shared reader's entities, fitted to the sheet.

#include "common/dxf_reader.h"
#include "schemora/core/draw_object.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// One object read from the file: its words and, for a text, its string.
struct DxfObject {
    std::array<int32_t, kDrawObjectWords> words{};
    std::string text;
};

struct DxfObjects {
    std::vector<DxfObject> objects;
    double scale = 1000;
    bool stopped = false;      // the person chose not to go on at an unknown entity
    DxfContent content = DxfContent::Text;
    DxfLeftOut leftOut;
    bool fittedToSheet = false;
    bool moved = false;               // beyond a drawing as a whole: its middle moved to the origin
    int64_t movedX = 0, movedY = 0;   // by how much, before the import halves it
};

// A drawing file holds coordinates of +-32,767. The import halves what it reads and centres
// it, then moves texts by a few units: read coordinates up to twice this stay inside.
inline constexpr int32_t kDrawingFileLimit = 32767;
inline constexpr int32_t kDxfReadLimit = 2 * (kDrawingFileLimit - 64);
// What the messages say the drawing holds.
inline constexpr std::string_view kDxfDrawingHolds = "a drawing (+-32,767 units)";

// The objects of a DXF file's text. New texts take textStyle as their style word. A file that
// gives no extents and is larger than a drawing holds is fitted so that, once the import has
// halved it about its middle, it lies on a sheet of the given size.
DxfObjects ReadDxfObjects(std::string_view file, int textStyle, const DxfUnknownEntityQuestion& ask,
                          char sheetSize = 'B');
