/*
 * Paints the primitive shapes of a sheet on a plat::Dc. Each painter selects its pen and brush
 * through ScopedPen and ScopedBrush for the length of the call, puts its coordinates in order,
 * adjusts the far edges for the zoom or for printing, and calls one DC primitive. Rotated shapes
 * turn their outline points about a centre with RotatePointByAngle and draw them as a polygon.
 * Arcs go through arcGeometry, which both ArcFigureOf and ArcOuterBox share, so the box always
 * matches the drawn quarter. The painters read the zoom from g_current and their flags from
 * g_sheetView and g_drawModes.
 */
#include "schemora/core/shape_painters.h"

#include "schemora/core/current_document.h"
#include "schemora/core/paint_style.h"
#include "schemora/core/part_transforms.h"
#include "schemora/core/sheet_state.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

// Half the side of the terminal square, so the mark is 24 units across.
constexpr int kTerminalHalfSize = 12;
constexpr int kTerminalPenWidth = 6;
// Arc ends whose |dx| + |dy| reaches this keep the mirrored far corner and ignore the bulge.
constexpr int kLargeArc = 2000;
constexpr double kPi = 3.1415926536;

// A direct-colour width word keeps its colour when only the pen width changes.
int withPenWidth(int role, int widthWord, int penWidth)
{
    // The palette index in bits 8-15 survives: widthWord 0x0703 with penWidth 1 gives 0x0701.
    // Other roles take the bare width.
    return role == kDirectColor ? (widthWord & 0xFF00) | penWidth : penWidth;
}

void ordered(int& a, int& b)
{
    if (a > b)
        std::swap(a, b);
}

}  // namespace

void DrawLine(plat::Dc& dc, int x1, int y1, int x2, int y2, int role, int style, int width)
{
    ScopedPen pen(dc, MakePen(role, style, width));
    // Each end keeps its own y, so the +1 on x below always extends the right-hand end.
    if (x1 > x2) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    // The far end would be left out by LineTo; one unit more puts it in.
    if (!g_drawModes.InstrumentExactLineEnds) {
        if (x1 != x2)
            x2 += 1;
        // The y end moves away from the start: from y 10 to 4, the end becomes 3.
        if (y1 != y2)
            y2 += y2 > y1 ? 1 : -1;
    }
    dc.MoveTo(x1, y1);
    dc.LineTo(x2, y2);
}

void DrawStyledLine(plat::Dc& dc, int x1, int y1, int x2, int y2, int role, int style, int width)
{
    // Only a horizontal or vertical line with a non-zero style is split; diagonals and style 0 are
    // drawn once.
    if (style == 0 || (x1 != x2 && y1 != y2)) {
        DrawLine(dc, x1, y1, x2, y2, role, style, width);
        return;
    }
    const int zoom = g_current.zoom();
    // This is the number of copies on each side. A pen width of 8 at zoom 2 gives n = 2: five
    // lines, zoom units apart. A pen narrower than two zoom steps gives a single line.
    const int n = PenWidthOf(role, width) / (2 * zoom);
    const int thin = withPenWidth(role, width, 1);
    for (int k = -n; k <= n; ++k) {
        if (x1 == x2)
            DrawLine(dc, x2 - zoom * k, y1, x2 - zoom * k, y2, role, style, thin);
        else
            DrawLine(dc, x1, y2 - zoom * k, x2, y2 - zoom * k, role, style, thin);
    }
}

void DrawRect(plat::Dc& dc, int x1, int y1, int x2, int y2, int role, int style, int fill, int width)
{
    ScopedPen pen(dc, MakePen(role, style, width));
    ScopedBrush brush(dc, FillBrush(fill, RoleColor(role, width)));
    ordered(x1, x2);
    ordered(y1, y2);
    // On screen the far corner moves out one zoom step, so the right and bottom edges, which
    // Rectangle leaves out, are painted too.
    if (!g_sheetView.printing) {
        x2 += g_current.zoom();
        y2 += g_current.zoom();
    }
    dc.Rectangle(x1, y1, x2, y2);
}

void DrawRectObject(plat::Dc& dc, int x1, int y1, int x2, int y2, int role, int style, int fill,
                    int width)
{
    // A non-solid outline is drawn as four sides and has no fill.
    if (style == 0) {
        DrawRect(dc, x1, y1, x2, y2, role, style, fill, width);
        return;
    }
    DrawStyledLine(dc, x1, y1, x2, y1, role, style, width);
    DrawStyledLine(dc, x2, y1, x2, y2, role, style, width);
    DrawStyledLine(dc, x1, y2, x2, y2, role, style, width);
    DrawStyledLine(dc, x1, y1, x1, y2, role, style, width);
}

void DrawRotatedRect(plat::Dc& dc, int cx, int cy, int x1, int y1, int x2, int y2, int role,
                     int style, int fill, int width, double angle, bool mirror)
{
    std::array<plat::Point, 4> corners{{{x1, y1}, {x1, y2}, {x2, y2}, {x2, y1}}};
    for (plat::Point& p : corners)
        RotatePointByAngle(cx, cy, &p.x, &p.y, angle, mirror);
    ScopedPen pen(dc, MakePen(role, style, width));
    ScopedBrush brush(dc, FillBrush(fill, RoleColor(role, width)));
    dc.Polygon(corners);
}

void DrawRoundRect(plat::Dc& dc, int x1, int y1, int x2, int y2, int cornerWidth, int cornerHeight,
                   int role, int style, int fill, int width)
{
    ScopedPen pen(dc, MakePen(role, style, width));
    ScopedBrush brush(dc, FillBrush(fill, RoleColor(role, width)));
    ordered(x1, x2);
    ordered(y1, y2);
    dc.RoundRect(x1, y1, x2 + 1, y2 + 1, cornerWidth, cornerHeight);
}

void DrawRotatedRoundRect(plat::Dc& dc, int cx, int cy, int x1, int y1, int x2, int y2, int role,
                          int style, int fill, int width, double angle, bool mirror)
{
    ordered(x1, x2);
    ordered(y1, y2);
    // The corner radius is a quarter of the shorter side. For an 80 by 40 box, c = 10, near =
    // round(10 * 0.134) = 1 and half = 5. The top-right corner then runs (x2-10,y1), (x2-5,y1+1),
    // (x2-1,y1+5), (x2,y1+10).
    const int c = std::min(x2 - x1, y2 - y1) / 4;
    // Each corner is a quarter circle of radius c cut into three chords at 30 and 60 degrees.
    const int near = static_cast<int>(std::lround(c * (1 - std::cos(kPi / 6))));
    const int half = c / 2;
    std::vector<plat::Point> outline{
        {x1 + c, y1}, {x2 - c, y1}, {x2 - half, y1 + near}, {x2 - near, y1 + half},
        {x2, y1 + c}, {x2, y2 - c}, {x2 - near, y2 - half}, {x2 - half, y2 - near},
        {x2 - c, y2}, {x1 + c, y2}, {x1 + half, y2 - near}, {x1 + near, y2 - half},
        {x1, y2 - c}, {x1, y1 + c}, {x1 + near, y1 + half}, {x1 + half, y1 + near},
    };
    for (plat::Point& p : outline)
        RotatePointByAngle(cx, cy, &p.x, &p.y, angle, mirror);
    ScopedPen pen(dc, MakePen(role, style, width));
    ScopedBrush brush(dc, FillBrush(fill, RoleColor(role, width)));
    dc.Polygon(outline);
}

void DrawEllipse(plat::Dc& dc, int cx, int cy, int rx, int ry, int role, int style, int fill, int width)
{
    const plat::ColorRef color = RoleColor(role, width);
    // A non-solid pen is drawn one unit wide, keeping a direct colour.
    const int penWidth = PenStyleOf(style) == plat::kPsSolid ? width : withPenWidth(role, width, 1);
    ScopedPen pen(dc, MakePen(role, style, penWidth));
    ScopedBrush brush(dc, FillBrush(fill, color));
    // The opaque mode set here is always reset to transparent at the end.
    if (IsSolidFill(fill))
        dc.SetBkMode(plat::kOpaque);
    // A zero radius becomes 1, so a degenerate ellipse still marks its place.
    rx = rx == 0 ? 1 : rx;
    ry = ry == 0 ? 1 : ry;
    dc.Ellipse(cx - rx, cy - ry, cx + rx, cy + ry);
    if (g_sheetView.printing && fill == kFillSolid) {
        // Printers leave a gap between a wide outline and its fill; a thin circle closes it.
        ScopedPen thin(dc, plat::Pen(plat::kPsSolid, 1, color));
        // This is a circle of rx, half a pen width inside the outline.
        const int r = rx - PenWidthOf(role, width) / 2;
        dc.Ellipse(cx - r, cy - r, cx + r, cy + r);
    }
    dc.SetBkMode(plat::kTransparent);
}

namespace {

// The arc's ends in drawing order and the box of the ellipse it is a quarter of.
struct ArcGeometry {
    int x1, y1, x2, y2;
    int farX, farY;
};

ArcGeometry arcGeometry(int x1, int y1, int x2, int y2, int bulge)
{
    // The bulge is clamped to 20..30: 5 becomes 20 and 40 becomes 30.
    bulge = bulge < 21 ? 20 : std::min(bulge, 30);
    // After the swap, dx and dy never have opposite signs.
    if ((x2 > x1 && y2 < y1) || (x1 > x2 && y2 > y1)) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    // Ends (0,0) and (10,10) give a far corner of (20,-10). Below kLargeArc, bulge 20 gives the
    // same point and bulge 30 gives (30,-20).
    int farX = 2 * x2 - x1;
    int farY = 2 * y1 - y2;
    if (std::abs(x1 - x2) + std::abs(y1 - y2) < kLargeArc) {
        farX = x1 + (x2 - x1) * bulge / 10;
        farY = y2 + (y1 - y2) * bulge / 10;
    }
    return {x1, y1, x2, y2, farX, farY};
}

}  // namespace

ArcFigure ArcFigureOf(int x1, int y1, int x2, int y2, int bulge)
{
    // The straight case uses the ends as both the corners and the rays.
    if (x1 == x2 || y1 == y2)
        return {true, {x1, y1}, {x2, y2}, {x1, y1}, {x2, y2}};
    const ArcGeometry a = arcGeometry(x1, y1, x2, y2, bulge);
    // The ellipse box runs from (x1, y2) to the far corner. The arc starts on the ray to (x1, y1)
    // and ends on the ray to (x2, y2).
    return {false, {a.x1, a.y2}, {a.farX, a.farY}, {a.x1, a.y1}, {a.x2, a.y2}};
}

void DrawArcFigure(plat::Dc& dc, const ArcFigure& f, int role, int style, int width)
{
    if (f.straight) {
        DrawLine(dc, f.start.x, f.start.y, f.end.x, f.end.y, role, style, width);
        return;
    }
    ScopedPen pen(dc, MakePen(role, style, width));
    dc.Arc(f.corner1.x, f.corner1.y, f.corner2.x, f.corner2.y, f.start.x, f.start.y, f.end.x, f.end.y);
}

void DrawArc(plat::Dc& dc, int x1, int y1, int x2, int y2, int role, int style, int bulge, int width)
{
    DrawArcFigure(dc, ArcFigureOf(x1, y1, x2, y2, bulge), role, style, width);
}

plat::Rect ArcOuterBox(int x1, int y1, int x2, int y2, int bulge)
{
    const ArcGeometry a = arcGeometry(x1, y1, x2, y2, bulge);
    return {std::min({a.x1, a.x2, a.farX}), std::min({a.y1, a.y2, a.farY}), std::max({a.x1, a.x2, a.farX}),
            std::max({a.y1, a.y2, a.farY})};
}

void DrawTriangle(plat::Dc& dc, int cx, int cy, int x1, int y1, int x2, int y2, int role, int style,
                  int fill, int width, int angle, bool mirror)
{
    // The apex sits at x2, halfway between y1 and y2.
    std::array<plat::Point, 3> points{{{x1, y1}, {x2, (y1 + y2) / 2}, {x1, y2}}};
    const double radians = angle * kTenthsToRadians;
    for (plat::Point& p : points)
        RotatePointByAngle(cx, cy, &p.x, &p.y, radians, mirror);
    ScopedPen pen(dc, MakePen(role, style, width));
    ScopedBrush brush(dc, FillBrush(fill, RoleColor(role, width)));
    dc.Polygon(points);
}

void DrawPolygon(plat::Dc& dc, std::span<const plat::Point> points, int role, int style, int fill,
                 int width)
{
    // An empty span selects nothing and draws nothing.
    if (points.empty())
        return;
    ScopedPen pen(dc, MakePen(role, style, width));
    ScopedBrush brush(dc, PolygonBrush(fill, RoleColor(role, width)));
    dc.Polygon(points);
}

void DrawTerminalMark(plat::Dc& dc, int x, int y)
{
    // This is a hollow 24-unit square in the dot role with a pen width of 6.
    DrawRect(dc, x - kTerminalHalfSize, y - kTerminalHalfSize, x + kTerminalHalfSize,
             y + kTerminalHalfSize, kRoleDot, plat::kPsSolid, kFillHollow, kTerminalPenWidth);
}
