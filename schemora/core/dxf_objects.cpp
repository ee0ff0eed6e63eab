#include "schemora/core/dxf_reader.h"

#include "schemora/core/sheet_mapping.h"

namespace {

// The arc painter draws a quarter, about the point plumb with one end and level with the other,
// only between ends of which one lies below and to the right of the other on the sheet (three
// quarters otherwise). So of a circle's quarters only those from 0 to 90 and from 180 to 270
// degrees can be an arc object, and only whole: the others, and parts of quarters, come in as
// lines.
constexpr unsigned kQuartersAnArcDraws = 0b0101;
// A fitted drawing keeps this far inside the sheet's edge: the import moves texts by up to 25.
constexpr int kDxfFitMargin = 50;

int objectType(DxfEntity::Kind kind)
{
    switch (kind) {
    case DxfEntity::Kind::Line: return kObjLine;
    case DxfEntity::Kind::Circle: return kObjEllipse;
    case DxfEntity::Kind::Arc: return kObjArc;
    case DxfEntity::Kind::Text: return kObjText;
    }
    return kObjLine;
}

}  // namespace

DxfObjects ReadDxfObjects(std::string_view file, int textStyle, const DxfUnknownEntityQuestion& ask, char sheetSize)
{
    DxfReadOptions options;
    options.ask = ask;
    // Twice the sheet, as the import halves it, less a margin for the texts it moves after.
    const SheetDimensions sheet = SheetSizeOf(sheetSize);
    options.fitInto = {2.0 * (sheet.width - 2 * kDxfFitMargin), 2.0 * (sheet.height - 2 * kDxfFitMargin)};
    options.limit = kDxfReadLimit;
    options.splitArcs = true;
    options.drawnQuarters = kQuartersAnArcDraws;
    DxfReadResult read = ReadDxfEntities(file, options);
    DxfObjects result;
    result.scale = read.scale;
    result.stopped = read.stopped;
    result.content = read.content;
    result.leftOut = std::move(read.leftOut);
    result.fittedToSheet = read.fittedToSheet;
    result.moved = read.moved;
    result.movedX = read.movedX;
    result.movedY = read.movedY;
    result.objects.reserve(read.entities.size());
    for (DxfEntity& e : read.entities) {
        DxfObject& o = result.objects.emplace_back();
        const bool text = e.kind == DxfEntity::Kind::Text;
        o.words = ObjectWords(objectType(e.kind), e.x1, e.y1, text ? textStyle : e.x2, text ? 0 : e.y2, 1);
        o.words[6] = 1;
        o.text = std::move(e.text);
    }
    return result;
}
