/*
 * Builds DXF text for the current sheet and writes it to a file. DxfDrawingText opens the file
 * with fixed B-size extents, then walks the live objects from index 1 to liveCount, skipping any
 * that are filtered out by layer or sheet. Each remaining object goes to writeObject, which picks
 * a writer by its type. The border and title block come after all objects, then the file is
 * closed. ExportDxf picks the target name, writes the whole text in one atomic step and reports
 * the result.
 */
#include "schemora/core/dxf_export.h"

#include "common/dxf_entities.h"
#include "common/point_rotation.h"
#include "platform/core/atomic_file.h"
#include "platform/core/ui_host.h"
#include "platform/system/paths.h"
#include "schemora/core/current_document.h"
#include "schemora/core/file_kinds.h"
#include "schemora/core/part_transforms.h"
#include "schemora/core/schematic_helpers.h"
#include "schemora/core/sheet_state.h"
#include "schemora/core/shape_painters.h"

#include <algorithm>
#include <array>
#include <numbers>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kSheetHalfWidthB = 4250;   // the extents are always those of a B-size sheet
constexpr int kSheetHalfHeightB = 2750;
constexpr int kDotHalfSize = 6;
constexpr double kHeadAngle = 2.3561944902;
constexpr double kHalfPi = 1.5707963268;

// Only objects that pass the view's layer filter and lie on the sheet now shown are exported, so
// objects on other sheets are left out.
bool exported(const DrawObject& o)
{
    return o.onLayer(g_sheetView.layerFilter) && o.sheet() == g_sheetView.currentSheet;
}

// Words 2 and 3 are added to the corner as width and height. A rotated rectangle turns about its
// own first corner by the rotation in tenths of a degree, mirrored if the object is.
void writeRectObject(std::string& out, const DrawObject& o)
{
    const int x1 = o.w[0], y1 = o.w[1];
    const int angle = o.rotation();
    if (angle == 0)
        DxfWriteRect(out, x1, y1, x1 + o.w[2], y1 + o.w[3]);
    else
        DxfWriteRotatedRect(out, x1, y1, x1, y1, x1 + o.w[2], y1 + o.w[3], 0, 0, 0, 0,
                            angle * kTenthsToRadians, o.mirrored());
}

void writeObject(std::string& out, const DrawObject& o)
{
    const int x1 = o.w[0], y1 = o.w[1];
    // Types that are not listed here and are not parts write nothing.
    switch (o.type()) {
    case kObjLine: DxfWriteLine(out, x1, y1, o.w[2], o.w[3]); break;
    case kObjRectangle: writeRectObject(out, o); break;
    // A text with no string is written as an empty TEXT, not skipped.
    case kObjText: DxfWriteText(out, x1, y1, o.text ? o.text : "", o.w[2], o.w[3]); break;
    case kObjArrow: DxfWriteArrowHead(out, x1, y1, o.w[2], o.w[3], o.w[6]); break;
    case kObjDot: DxfWriteDot(out, x1, y1); break;
    case kObjEllipse: DxfWriteCircle(out, x1, y1, o.w[2], o.w[3]); break;
    case kObjBus: DxfWriteBus(out, x1, y1, o.w[2], o.w[3]); break;
    case kObjArc: DxfWriteArcObject(out, x1, y1, o.w[2], o.w[3]); break;
    case kObjTriangle:
        DxfWriteTriangle(out, x1, y1, x1, y1, x1 + o.w[2], y1 + o.w[3], o.rotation(), o.mirrored());
        break;
    case kObjPolygon: DxfWritePolygon(out, o); break;
    default:
        if (o.isPart())
            DxfWritePart(out, o);
        break;
    }
}

}  // namespace

void DxfWriteBus(std::string& out, int x1, int y1, int x2, int y2)
{
    DxfWriteLine(out, x1, y1, x2, y2);
}

void DxfWriteArcObject(std::string& out, int x1, int y1, int x2, int y2)
{
    if (x1 == x2 || y1 == y2) {
        DxfWriteLine(out, x1, y1, x2, y2);
        return;
    }
    // Both coordinates rising, or both falling, give a quarter arc. For example, (0,0) to (10,10)
    // goes straight to DxfWriteArc.
    if ((x2 > x1 && y2 > y1) || (x2 < x1 && y2 < y1)) {
        DxfWriteArc(out, x1, y1, x2, y2);
        return;
    }
    // The painter exchanges such ends and runs from the second round to the first. Three
    // quarters of an ellipse come out as a circle's of its larger radius.
    const long long rx = std::llabs(static_cast<long long>(x2) - x1);
    const long long ry = std::llabs(static_cast<long long>(y2) - y1);
    // Worked case: ends (0,10) and (20,0) give rx 20 and ry 10, so radius 20. The centre is (x1,
    // y2) = (0,0), from 0 to 270 degrees.
    const int start = x2 > x1 ? 0 : 180;
    const int end = y1 > y2 ? 270 : 90;
    DxfWriteArcAbout(out, x1, y2, std::max(rx, ry), start, end);
}

void DxfWriteArcFigure(std::string& out, const ArcFigure& f)
{
    if (f.straight) {
        DxfWriteLine(out, f.start.x, f.start.y, f.end.x, f.end.y);
        return;
    }
    // The centre is summed in double, so two large corners cannot overflow an int.
    const double cx = (static_cast<double>(f.corner1.x) + f.corner2.x) / 2;
    const double cy = (static_cast<double>(f.corner1.y) + f.corner2.y) / 2;
    const long long radius = std::max(std::llabs(static_cast<long long>(f.corner2.x) - f.corner1.x),
                                      std::llabs(static_cast<long long>(f.corner2.y) - f.corner1.y)) / 2;
    // The file's y runs up: a ray's angle is taken with y turned over.
    const auto degrees = [&](plat::Point ray) {
        const double a = std::atan2(cy - ray.y, ray.x - cx) * 180 / std::numbers::pi;
        // Rounding comes before the modulo, so 359.6 degrees rounds to 360 and is stored as 0.
        return static_cast<int>(std::lround(a < 0 ? a + 360 : a)) % 360;
    };
    DxfWriteArcAbout(out, std::llround(cx), std::llround(cy), radius, degrees(f.start), degrees(f.end));
}

void DxfWriteDot(std::string& out, int x, int y)
{
    // The square reaches six units each way from the dot, with the first corner above and left of
    // the centre.
    DxfWriteRect(out, x - kDotHalfSize, y + kDotHalfSize, x + kDotHalfSize, y - kDotHalfSize);
}

void DxfWriteArrowHead(std::string& out, int x1, int y1, int x2, int y2, int width)
{
    DxfWriteLine(out, x1, y1, x2, y2);
    // The width word is divided as an integer first. Width 14 gives (2 + 5) * 6 = 42 units per
    // stroke, and widths 0 to 6 all give 30.
    const double length = (width / 7 + 5) * 6;
    // The first head stroke is at the shaft's angle plus kHeadAngle, and the second is a further
    // kHalfPi on. Both strokes run back to the tip (x2, y2).
    const double first = ArrowShaftAngle(x1, y1, x2, y2) + kHeadAngle;
    for (const double u : {first, first + kHalfPi})
        DxfWriteLine(out, x2 + static_cast<int>(length * std::cos(u)),
                     y2 + static_cast<int>(length * std::sin(u)), x2, y2);
}

void DxfWritePolygon(std::string& out, const DrawObject& polygon, DxfPointPlacer place, const void* context)
{
    // The point block holds kPolygonPoints pairs; a larger count in a damaged file must not
    // read past it.
    const int count = std::clamp(polygon.pointCount(), 0, kPolygonPoints);
    // A polygon with a null text pointer or no points writes nothing.
    if (!polygon.text || count == 0)
        return;
    std::array<std::array<int, 2>, kPolygonPoints> points;
    for (int i = 0; i < count; ++i) {
        auto& q = points[static_cast<size_t>(i)];
        q = {polygon.pointX(i), polygon.pointY(i)};
        // Without a placer, points are written at their stored coordinates.
        if (place)
            place(context, q[0], q[1], &q[0], &q[1]);
    }
    DxfWriteClosedPolyline(out, std::span<const std::array<int, 2>>(points.data(), static_cast<size_t>(count)));
}

void DxfWriteTriangle(std::string& out, int cx, int cy, int x1, int y1, int x2, int y2, int angle,
                      bool mirror)
{
    // Two corners sit at x1 and the apex at x2, halfway between y1 and y2. The halfway point is
    // summed in long long so it cannot overflow.
    std::array<std::array<int, 2>, 3> points{{{x1, y1}, {x2, static_cast<int>((static_cast<long long>(y1) + y2) / 2)}, {x1, y2}}};
    const double radians = angle * kTenthsToRadians;
    for (auto& p : points)
        RotatePointByAngle(cx, cy, &p[0], &p[1], radians, mirror);
    DxfWriteClosedOutline(out, points);
}

std::string DxfDrawingText()
{
    std::string out;
    // The sheet's top is +y in the file.
    DxfBeginFile(out, kSheetHalfWidthB, kSheetHalfHeightB);
    const int count = g_current.liveCount();
    for (int i = 1; i <= count; ++i) {
        const DrawObject& o = g_current.objects[static_cast<std::size_t>(i)];
        if (exported(o))
            writeObject(out, o);
    }
    DxfWriteTitleBlock(out);
    DxfEndFile(out);
    return out;
}

bool ExportDxf(std::string_view path)
{
    const std::string name = SaveAsTarget(SaveAsKind::Dxf, path);
    // The writers take plain sheet coordinates, so the view centre plays no part here.
    const std::string text = DxfDrawingText();
    // The whole text is built before the file is opened, so a failed write leaves no partial DXF.
    if (const plat::WriteResult written = plat::writeFileAtomically(name, text); !written) {
        plat::MessageBox(written.message("Can't open file " + name), plat::kMbIconStop);
        return false;
    }
    char message[64];
    // The figure shown is the document's object count, g_current.count, not the number of entities
    // written.
    std::snprintf(message, sizeof message, "Saved %d DXF elements", g_current.count);
    plat::MessageBox(message, plat::kMbOk);
    SetStatusText(message, 0);
    return true;
}
