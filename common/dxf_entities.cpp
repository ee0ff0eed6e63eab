/*
 * Formats DXF as code and value line pairs in a caller's string, writing numbers with to_chars so
 * the locale never matters. Coordinates pass through DxfAppendInches, which scales by a
 * process-wide inches-per-unit that DxfUnitScope replaces for its lifetime and restores
 * afterwards; appendPoint also negates y. Every entity starts with DxfBeginEntity (its type and
 * layer 0). Rectangles and outlines become separate LINEs, a polyline becomes one POLYLINE with
 * VERTEX entities, and DxfWriteArc turns a quarter arc into the centre, radius and angles that
 * DxfWriteArcAbout writes.
 */
#include "common/dxf_entities.h"

#include "common/point_rotation.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace {

// 180 / pi.
constexpr double kDegreesPerRadian = 57.29577951289617;

// Read for every coordinate written; only DxfUnitScope changes it.
float g_inchesPerUnit = kDxfInchesPerUnit;

void appendLine(std::string& out, std::string_view text)
{
    out.append(text);
    out.push_back('\n');
}

void appendNumber(std::string& out, int value)
{
    // Sixteen characters hold any int; -2147483648 takes eleven.
    std::array<char, 16> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    appendLine(out, std::string_view(buffer.data(), written.ptr - buffer.data()));
}

// DXF's y axis points up, the drawing's down.
void appendPoint(std::string& out, int xCode, long long x, long long y)
{
    // The y group code is the x code plus 10: 10 pairs with 20, and 11 with 21.
    DxfAppendInches(out, xCode, x);
    DxfAppendInches(out, xCode + 10, -y);
}

// Whole degrees of the angle whose tangent is part / whole (0 <= part, 0 < whole).
int wholeDegrees(long long part, long long whole)
{
    // The cast truncates toward zero: part 1 over whole 2 is atan 0.5 = 26.57 degrees, giving 26.
    return static_cast<int>(std::atan(static_cast<double>(part) / whole) * kDegreesPerRadian);
}

}  // namespace

// Keeps the value it replaces, so nested scopes restore in reverse order as they end.
DxfUnitScope::DxfUnitScope(float inchesPerUnit) : previous_(g_inchesPerUnit)
{
    g_inchesPerUnit = inchesPerUnit;
}

DxfUnitScope::~DxfUnitScope() { g_inchesPerUnit = previous_; }

void DxfAppendGroup(std::string& out, int code, std::string_view value)
{
    appendNumber(out, code);
    appendLine(out, value);
}

void DxfAppendInt(std::string& out, int code, int value)
{
    appendNumber(out, code);
    appendNumber(out, value);
}

void DxfAppendInches(std::string& out, int code, long long units)
{
    // For example, 1000 units at 0.002 give "2.000", and at 0.0001 give "0.100".
    const float inches = static_cast<float>(units) * g_inchesPerUnit;
    std::array<char, 64> buffer{};
    // Fixed notation with three decimals; 64 characters cover any float in this form.
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), inches,
                                       std::chars_format::fixed, 3);
    DxfAppendGroup(out, code, std::string_view(buffer.data(), written.ptr - buffer.data()));
}

void DxfBeginFile(std::string& out, long long halfWidth, long long halfHeight)
{
    DxfAppendGroup(out, 0, "SECTION");
    DxfAppendGroup(out, 2, "HEADER");
    DxfAppendGroup(out, 9, "$EXTMIN");
    // Written directly rather than through appendPoint, so y is not negated; the box is symmetric
    // about the origin, so the result is the same.
    DxfAppendInches(out, 10, -halfWidth);
    DxfAppendInches(out, 20, -halfHeight);
    DxfAppendGroup(out, 9, "$EXTMAX");
    DxfAppendInches(out, 10, halfWidth);
    DxfAppendInches(out, 20, halfHeight);
    DxfAppendGroup(out, 0, "ENDSEC");
    DxfAppendGroup(out, 0, "SECTION");
    DxfAppendGroup(out, 2, "ENTITIES");
}

void DxfEndFile(std::string& out)
{
    DxfAppendGroup(out, 0, "ENDSEC");
    DxfAppendGroup(out, 0, "EOF");
}

void DxfBeginEntity(std::string& out, std::string_view type)
{
    DxfAppendGroup(out, 0, type);
    DxfAppendGroup(out, 8, "0");
}

void DxfWriteLine(std::string& out, int x1, int y1, int x2, int y2, int, int, int)
{
    DxfBeginEntity(out, "LINE");
    appendPoint(out, 10, x1, y1);
    appendPoint(out, 11, x2, y2);
}

void DxfWriteRect(std::string& out, int x1, int y1, int x2, int y2, int, int, int, int)
{
    // Top, right, bottom, left; the bottom edge runs left to right like the top.
    DxfWriteLine(out, x1, y1, x2, y1);
    DxfWriteLine(out, x2, y1, x2, y2);
    DxfWriteLine(out, x1, y2, x2, y2);
    DxfWriteLine(out, x1, y1, x1, y2);
}

void DxfWriteRotatedRect(std::string& out, int cx, int cy, int x1, int y1, int x2, int y2, int,
                         int, int, int, double angle, bool mirror)
{
    // The corners follow the rectangle's perimeter, so joining neighbours draws edges, not
    // diagonals.
    std::array<std::array<int, 2>, 4> corners{{{x1, y1}, {x1, y2}, {x2, y2}, {x2, y1}}};
    for (auto& corner : corners)
        RotatePointByAngle(cx, cy, &corner[0], &corner[1], angle, mirror);
    DxfWriteClosedOutline(out, corners);
}

void DxfWriteClosedOutline(std::string& out, std::span<const std::array<int, 2>> points)
{
    for (std::size_t i = 0; i < points.size(); ++i) {
        const auto& from = points[i];
        // The modulo joins the last point back to the first. An empty span writes nothing, and a
        // single point writes one zero-length line.
        const auto& to = points[(i + 1) % points.size()];
        DxfWriteLine(out, from[0], from[1], to[0], to[1]);
    }
}

void DxfWriteClosedPolyline(std::string& out, std::span<const std::array<int, 2>> points)
{
    constexpr int kVerticesFollow = 66;
    constexpr int kClosed = 1;
    DxfBeginEntity(out, "POLYLINE");
    // Group 66 set to 1 announces that VERTEX entities follow. The polyline's own point is (0, 0),
    // and group 70 set to 1 closes it.
    DxfAppendInt(out, kVerticesFollow, 1);
    appendPoint(out, 10, 0, 0);
    DxfAppendInt(out, 70, kClosed);
    for (const auto& p : points) {
        DxfBeginEntity(out, "VERTEX");
        appendPoint(out, 10, p[0], p[1]);
    }
    DxfBeginEntity(out, "SEQEND");
}

void DxfWriteCircle(std::string& out, int cx, int cy, int rx, int, int, int, int, int width)
{
    DxfBeginEntity(out, "CIRCLE");
    // Group 39, the thickness, is left out when the width is 0 or negative.
    if (width > 0)
        DxfAppendInches(out, 39, width);
    appendPoint(out, 10, cx, cy);
    // Only rx is written; ry is ignored.
    DxfAppendInches(out, 40, rx);
}

void DxfWriteText(std::string& out, int x, int y, std::string_view text, int, int angleWord, int)
{
    std::string value(text);
    for (char& c : value) {
        const auto byte = static_cast<unsigned char>(c);
        // Only bytes 0 to 31 and 127 are replaced; bytes above 127 pass through unchanged.
        if (byte < 32 || byte == 127)
            c = ' ';
    }
    DxfBeginEntity(out, "TEXT");
    DxfAppendInches(out, 10, x);
    // The insertion point sits one unit below the text's own point, as the painters place it.
    DxfAppendInches(out, 20, -static_cast<long long>(y) - 1);
    DxfAppendGroup(out, 1, value);
    DxfAppendGroup(out, 40, "0.08");
    // The mask keeps the tenths and drops the flags; integer division then drops the fraction, so
    // 900 gives 90 and 455 gives 45.
    DxfAppendInt(out, 50, (angleWord & 0xFFF) / 10);
}

void DxfWriteArc(std::string& out, int x1, int y1, int x2, int y2, int, int, int, int)
{
    // Wide arithmetic: the ends come from files and may lie anywhere in the integer range.
    const long long dx = std::llabs(static_cast<long long>(x2) - x1);
    const long long dy = std::llabs(static_cast<long long>(y2) - y1);
    int a = 0;
    int b = 0;
    long long cx = 0;
    long long cy = 0;
    long long radius = 0;
    // A quarter ellipse comes out as the circle of its larger radius through its farther end,
    // turned about a centre moved from the corner away from that end, so that its nearer end
    // lies on the arc's first or last ray.
    if (dx < dy) {
        // From (0, 0) to (3, 5): dx 3 and dy 5 give a = 21 (atan 0.4). The centre is (5, 0) and
        // the radius 5. The later branch for x1 < x2 and y2 > y1 then gives start 180 and end 249.
        a = wholeDegrees(dy - dx, dy);
        cx = x1 > x2 ? x2 - (dy - dx) : x2 + (dy - dx);
        cy = y1;
        radius = dy;
    } else {
        // Here dx >= dy, so dx == 0 means both ends coincide and nothing is written.
        if (dx == 0)
            return;
        b = wholeDegrees(dx - dy, dx);
        cx = x2;
        cy = y2 > y1 ? y1 - (dx - dy) : y1 + (dx - dy);
        radius = dx;
    }
    int start = 0;
    int end = 90;
    if (x1 < x2 && y2 < y1) {
        start = a + 90;
        end = 180 - b;
    } else if (x1 < x2 && y2 > y1) {
        start = b + 180;
        end = 270 - a;
    } else if (x1 >= x2 && y1 < y2) {
        // When x1 == x2 the angles stay 0 to 90.
        if (x2 < x1) {
            start = a + 270;
            end = 360 - b;
        }
    } else if (x1 >= x2) {
        start = b;
        end = 90 - a;
    }
    DxfWriteArcAbout(out, cx, cy, radius, start, end);
}

void DxfWriteArcAbout(std::string& out, long long cx, long long cy, long long radius, int start, int end)
{
    DxfBeginEntity(out, "ARC");
    appendPoint(out, 10, cx, cy);
    DxfAppendInches(out, 40, radius);
    DxfAppendInt(out, 50, start);
    DxfAppendInt(out, 51, end);
}
