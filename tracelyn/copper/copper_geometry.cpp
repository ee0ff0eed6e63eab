/*
 * Computes distances in board units between centre-line segments, points and pad boxes, and builds
 * the overlap tests on them. SegmentsDistance returns 0 on a proper crossing, and otherwise the
 * least of four end-to-segment distances. SegmentPadDistance first checks whether either end lies
 * in the pad's box, then measures against the box's four edges. SegmentPadCopperDistance picks a
 * disc, a bar with round ends or the box, by the pad's style and rotation. The overlap tests
 * compare these distances with half the trace widths.
 */
#include "tracelyn/copper/copper_geometry.h"

#include "common/pcb/object_painters.h"
#include "tracelyn/core/board_settings.h"

#include <algorithm>
#include <cmath>

namespace {

// Twice the signed area of the triangle a, b, c. It is positive when c lies left of the directed
// line from a to b, and zero when the three points are collinear.
double cross(double ax, double ay, double bx, double by, double cx, double cy)
{
    return (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
}

bool properCross(double ax, double ay, double bx, double by, double cx, double cy, double dx, double dy)
{
    const double d1 = cross(ax, ay, bx, by, cx, cy), d2 = cross(ax, ay, bx, by, dx, dy);
    const double d3 = cross(cx, cy, dx, dy, ax, ay), d4 = cross(cx, cy, dx, dy, bx, by);
    // True only when each segment's ends lie strictly on opposite sides of the other's line. A
    // touch at an end, or a collinear overlap, returns false; there an end lies on the other
    // segment, so the end distances in SegmentsDistance give 0.
    return ((d1 > 0) != (d2 > 0)) && ((d3 > 0) != (d4 > 0)) && d1 != 0 && d2 != 0 && d3 != 0 && d4 != 0;
}

}  // namespace

double SegmentDistance(double px, double py, double ax, double ay, double bx, double by)
{
    const double dx = bx - ax, dy = by - ay;
    const double len2 = dx * dx + dy * dy;
    // t places the foot of the perpendicular along a to b. A zero-length segment takes t = 0 and
    // measures to a. Example: a (0,0), b (10,0), p (15,3) gives t 1.5, clamped to 1, so the
    // distance is hypot(5, 3), about 5.83.
    double t = len2 > 0 ? ((px - ax) * dx + (py - ay) * dy) / len2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(ax + t * dx - px, ay + t * dy - py);
}

double SegmentsDistance(double ax, double ay, double bx, double by, double cx, double cy, double dx, double dy)
{
    if (properCross(ax, ay, bx, by, cx, cy, dx, dy))
        return 0;
    // Without a proper crossing, the nearest pair of points always includes an end of one segment,
    // so these four distances are enough.
    return std::min({SegmentDistance(ax, ay, cx, cy, dx, dy), SegmentDistance(bx, by, cx, cy, dx, dy),
                     SegmentDistance(cx, cy, ax, ay, bx, by), SegmentDistance(dx, dy, ax, ay, bx, by)});
}

double PadBoxDistance(double px, double py, const CopperPad& pad)
{
    // dx and dy are how far the point lies outside the box on each axis, and 0 within its span.
    // Example: a box at (0,0) sized 10 by 4 and the point (8,1) give dx 3, dy 0, distance 3.
    const double dx = std::max(std::abs(px - pad.x) - pad.sizeX / 2.0, 0.0);
    const double dy = std::max(std::abs(py - pad.y) - pad.sizeY / 2.0, 0.0);
    // Beside the box on one axis: the distance is the other axis's, exactly.
    if (dx == 0 || dy == 0)
        return dx + dy;
    return std::hypot(dx, dy);
}

double SegmentPadDistance(double ax, double ay, double bx, double by, const CopperPad& pad)
{
    const double x1 = pad.x - pad.sizeX / 2.0, x2 = pad.x + pad.sizeX / 2.0;
    const double y1 = pad.y - pad.sizeY / 2.0, y2 = pad.y + pad.sizeY / 2.0;
    // An end inside or on the box gives 0 at once. The edge loop alone would report a nonzero
    // distance for a segment lying wholly inside.
    if (PadBoxDistance(ax, ay, pad) == 0 || PadBoxDistance(bx, by, pad) == 0)
        return 0;
    const double edges[4][4] = {{x1, y1, x2, y1}, {x2, y1, x2, y2}, {x2, y2, x1, y2}, {x1, y2, x1, y1}};
    double best = 1e300;
    for (const auto& e : edges)
        best = std::min(best, SegmentsDistance(ax, ay, bx, by, e[0], e[1], e[2], e[3]));
    return best;
}

bool TraceOverlapsTrace(int32_t ax, int32_t ay, int32_t bx, int32_t by, int32_t width, const BoardObject& o)
{
    // w[7] is taken as the other trace's width. The traces overlap when the centre lines come
    // closer than the two half widths summed; an exact touch does not count.
    return SegmentsDistance(ax, ay, bx, by, o.w[0], o.w[1], o.w[2], o.w[3]) < (width + o.w[7]) / 2.0;
}

bool TraceOverlapsPad(int32_t ax, int32_t ay, int32_t bx, int32_t by, int32_t width, const CopperPad& pad)
{
    return SegmentPadDistance(ax, ay, bx, by, pad) < width / 2.0;
}

double SegmentPadCopperDistance(double ax, double ay, double bx, double by, const CopperPad& pad)
{
    // A via counts as a disc only while the RoundVias setting is nonzero; otherwise it falls
    // through to the oblong or box cases.
    const bool roundVia = IsViaStyle(pad.style) && g_boardSettings.RoundVias != 0;
    if (pad.style == pcb::kPadRound || roundVia) {
        // The disc is as wide as the pad's own first size, which a quarter turn moved to y.
        const int32_t turn = pad.rotation & 0xFFF;
        const double diameter = turn == 900 || turn == 2700 ? pad.sizeY : pad.sizeX;
        return std::max(SegmentDistance(pad.x, pad.y, ax, ay, bx, by) - diameter / 2.0, 0.0);
    }
    // An oblong pad turned other than by quarters keeps to its box.
    if (pad.style != pcb::kPadOblong || pad.rotation % 900 != 0)
        return SegmentPadDistance(ax, ay, bx, by, pad);
    // The bar's middle line runs along its longer side; the ends are half the shorter side round.
    const double radius = std::min(pad.sizeX, pad.sizeY) / 2.0;
    // One of runX and runY is 0, so the middle line lies along the longer axis. Example: a 40 by
    // 10 bar gives radius 5, runX 15, runY 0, and a line from x-15 to x+15.
    const double runX = pad.sizeX / 2.0 - radius, runY = pad.sizeY / 2.0 - radius;
    const double distance =
        SegmentsDistance(ax, ay, bx, by, pad.x - runX, pad.y - runY, pad.x + runX, pad.y + runY) - radius;
    // Clamped at 0, so a segment crossing the bar reads as touching, not as a negative distance.
    return std::max(distance, 0.0);
}
