#pragma once
// When two pieces of a schematic touch, as the netlister joins them: wires, pin leads, junction
// dots and net names, each a segment (a point is a segment of no length).

// How far the netlister reaches: from a wire end to another's end, from a point onto a segment,
// and from a junction dot to the wires about it.
inline constexpr int kContactEndReach = 18;
inline constexpr int kContactOnTolerance = 12;
inline constexpr int kContactDotReach = 12;

struct Segment {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// A point lies on a segment when it is within tolerance along it and within 5 units across it;
// only near-horizontal (height below 18) and near-vertical (width below 18) segments have points.
bool PointOnSegment(int px, int py, const Segment& s, int tolerance);
// Two segments touch when an end of one lies within 18 units (in x and in y) of an end of the
// other, or on the other within 12 units.
bool SegmentsTouch(const Segment& a, const Segment& b);
// A point lies near a segment when it is inside the segment's box grown by reach on every side,
// as a junction dot joins the wires about it.
bool PointNearSegment(int px, int py, const Segment& s, int reach);
