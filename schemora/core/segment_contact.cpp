/*
 * Tests whether pieces of a schematic touch: a point on a near-straight segment, two segments
 * meeting end to end or end on segment, and a point within a segment's grown box. SegmentsTouch
 * checks the four end pairs first, then each segment's ends against the other through
 * PointOnSegment. Bounds are computed in long long, so the additions of tolerances do not
 * overflow.
 */
#include "schemora/core/segment_contact.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int kAcross = 5;
constexpr int kNearlyStraight = 18;

// Coordinates are widened first: points at the far edges of the drawing space do not overflow.
bool endsNear(long long ax, long long ay, long long bx, long long by)
{
    return std::llabs(ax - bx) <= kContactEndReach && std::llabs(ay - by) <= kContactEndReach;
}

bool endOn(const Segment& a, const Segment& b)
{
    return PointOnSegment(a.x1, a.y1, b, kContactOnTolerance) || PointOnSegment(a.x2, a.y2, b, kContactOnTolerance);
}

}  // namespace

bool PointOnSegment(int px, int py, const Segment& s, int tolerance)
{
    const long long x1 = std::min(s.x1, s.x2), x2 = std::max(s.x1, s.x2);
    const long long y1 = std::min(s.y1, s.y2), y2 = std::max(s.y1, s.y2);
    // For (0,0)–(100,10) the height is 10 < 18, so with tolerance 12 a point lies on it for x in
    // −12..112 and y in −5..15. A zero-length segment takes this first branch; a segment 18 or
    // more in both directions has no points on it.
    if (y2 - y1 < kNearlyStraight)
        return px >= x1 - tolerance && px <= x2 + tolerance && py >= y1 - kAcross && py <= y2 + kAcross;
    if (x2 - x1 < kNearlyStraight)
        return px >= x1 - kAcross && px <= x2 + kAcross && py >= y1 - tolerance && py <= y2 + tolerance;
    return false;
}

bool SegmentsTouch(const Segment& a, const Segment& b)
{
    if (endsNear(a.x1, a.y1, b.x1, b.y1) || endsNear(a.x1, a.y1, b.x2, b.y2) || endsNear(a.x2, a.y2, b.x1, b.y1)
        || endsNear(a.x2, a.y2, b.x2, b.y2))
        return true;
    return endOn(a, b) || endOn(b, a);
}

bool PointNearSegment(int px, int py, const Segment& s, int reach)
{
    const long long x1 = std::min(s.x1, s.x2), x2 = std::max(s.x1, s.x2);
    const long long y1 = std::min(s.y1, s.y2), y2 = std::max(s.y1, s.y2);
    return px >= x1 - reach && px <= x2 + reach && py >= y1 - reach && py <= y2 + reach;
}
