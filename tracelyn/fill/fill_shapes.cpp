/*
 * Turns board objects into fill shapes for the layer being poured: capsules (segments with a
 * reach) and boxes with a reach, each grown by the pen and, where it applies, the clearance mask.
 * ObstacleShapes builds them per object, ExtentOf bounds a list of them and MarkShapes draws them
 * into a FillGrid. Rectangles, ellipses and polygons can also serve as enclosing outlines:
 * EnclosingExtent bounds them, MarkEnclosingEdge marks their edge as kCellOutline and InteriorAt
 * gives the x ranges inside them on one scan line.
 */
#include "tracelyn/fill/fill_shapes.h"

#include "tracelyn/core/arc_trace_bend.h"
#include "tracelyn/core/board_settings.h"
#include "tracelyn/core/object_painters.h"
#include "tracelyn/core/package_geometry.h"
#include "tracelyn/core/placed_pads.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kLayerLimit = 32;
// Steps of an ellipse's edge; its chords stay within the sagitta added to the reach.
constexpr int kEllipseSteps = 120;

int objectLayer(const BoardObject& o)
{
    const int layer = o.layer();
    // Layer numbers beyond plus or minus 32 are taken as the top layer.
    return std::abs(layer) > kLayerLimit ? kLayerTop : layer;
}

bool onFillLayer(int objectLayer, int layer)
{
    // An object on every layer, or a fill across every layer, always matches.
    return layer == kLayerAll || objectLayer == layer || objectLayer == kLayerAll;
}

void addCapsule(std::vector<FillShape>& out, double x1, double y1, double x2, double y2, double r)
{
    out.push_back({FillShape::kCapsule, x1, y1, x2, y2, r});
}

void addChain(std::vector<FillShape>& out, const std::vector<double>& p, double r, bool closed)
{
    const size_t n = p.size() / 2;
    // An open chain of n points gives n - 1 segments and a closed one n, the last back to the
    // first; no points give none.
    const size_t segments = closed ? n : (n == 0 ? 0 : n - 1);
    for (size_t k = 0; k < segments; ++k) {
        const size_t next = (k + 1) % n;
        addCapsule(out, p[2 * k], p[2 * k + 1], p[2 * next], p[2 * next + 1], r);
    }
}

// An arc trace bends about (x2, y1) after a straight run that makes both ends equally far from
// that corner, as the painter draws it.
void addArcTrace(std::vector<FillShape>& out, const BoardObject& o, double r)
{
    const double x1 = o.w[0], y1 = o.w[1], x2 = o.w[2], y2 = o.w[3];
    const double dx = x1 - x2, dy = y1 - y2;
    // A trace level in x or in y has no bend and is a straight capsule.
    if (dx == 0 || dy == 0) {
        addCapsule(out, x1, y1, x2, y2, r);
        return;
    }
    const ArcTraceBend bend = ArcTraceBendOf(o.w[0], o.w[1], o.w[2], o.w[3]);
    const double bx = static_cast<double>(bend.x), by = static_cast<double>(bend.y);
    // A zero run adds no straight part, only the arc.
    if (bend.run != 0)
        addCapsule(out, x1, y1, bx, by, r);
    double slack = 0;
    addChain(out, ArcPointsBetween(x2, by, bx, by, x2, y2, slack), r + slack, false);
}

std::vector<double> ellipsePoints(const BoardObject& o, double& slack)
{
    const double rx = std::fabs(double(o.w[2])), ry = std::fabs(double(o.w[3]));
    std::vector<double> p;
    p.reserve(2 * kEllipseSteps);
    for (int k = 0; k < kEllipseSteps; ++k) {
        const double a = 2 * M_PI * k / kEllipseSteps;
        p.push_back(o.w[0] + rx * std::cos(a));
        p.push_back(o.w[1] + ry * std::sin(a));
    }
    // The slack is the sagitta of one 3-degree step on a circle of the larger radius; with radius
    // 1000 it is about 0.34.
    slack = std::max(rx, ry) * (1 - std::cos(M_PI / kEllipseSteps));
    return p;
}

std::vector<double> polygonPoints(const BoardObject& o)
{
    std::vector<double> p;
    const int n = o.w[2];
    // Word 2 holds the point count and the values are copied as x, y pairs, 2n in all; a missing
    // array or a count below 1 gives none.
    if (o.points() == nullptr || n < 1)
        return p;
    for (int k = 0; k < 2 * n; ++k)
        p.push_back(o.points()[k]);
    return p;
}

// A pad's copper grown by the clearance. rotation: the pad's own turn plus its part's, in
// tenths of a degree; a turn that is not a quarter turn is bounded by the pad's circle.
void addPad(std::vector<FillShape>& out, double x, double y, int shape, double xs, double ys,
            int rotation, const FillReach& reach)
{
    // Pads are grown by the clearance mask and the pen together.
    const double mask = reach.mask + reach.pen;
    if ((shape == kPadVia || shape == kPadLayerPair) && g_boardSettings.RoundVias != 0)
        shape = kPadRound;
    // Brings any turn into 0 to 3599; for example, -900 becomes 2700.
    rotation = ((rotation % 3600) + 3600) % 3600;
    const bool orthogonal = rotation % 900 == 0;
    if (!orthogonal && shape != kPadRound && shape != kPadCross)
        addCapsule(out, x, y, x, y, std::hypot(xs, ys) / 2 + mask);
    switch (shape) {
    case kPadRound:
    case kPadCross:
        addCapsule(out, x, y, x, y, xs / 2 + mask);
        break;
    case kPadOblong:
    case kPadRect:
    case kPadRectHole:
        if (!orthogonal)
            break;
        // A quarter or three-quarter turn swaps the sizes; a half turn leaves the centred box as
        // it is.
        if (rotation == 900 || rotation == 2700)
            std::swap(xs, ys);
        out.push_back({FillShape::kBox, x - xs / 2, y - ys / 2, x + xs / 2, y + ys / 2, mask});
        break;
    case kPadFinger:
        // A finger's box starts at its y and reaches ys from there, not centred on it.
        if (orthogonal)
            out.push_back({FillShape::kBox, x - xs / 2, y, x + xs / 2, y + ys, mask});
        break;
    case kPadVia:
    case kPadLayerPair: {
        // Vias use half the mean of the two sizes, and a size below 1 gets a half of 5. They take
        // the clearance only when traces are cleared, otherwise just the pen.
        const double half = xs < 1 ? 5 : (xs + ys) / 4;
        out.push_back({FillShape::kBox, x - half, y - half, x + half, y + half,
                       reach.clearTraces ? mask : reach.pen});
        break;
    }
    default:
        break;   // thermal pads belong to the plane being filled
    }
}

// A pad's own turn in tenths of a degree (word 5 from bit 3; below 8 it is not turned).
int padRotation(const BoardObject& pad)
{
    const int rotation = pad.w[5] >> 3;
    // Shifted values 1 to 7 count as no turn.
    return rotation < 8 ? 0 : rotation;
}

void addPartPads(std::vector<FillShape>& out, const BoardObject& part, int layer, const FillReach& reach)
{
    // The part's turn is the low 12 bits of word 6.
    const int partRotation = part.w[6] & 0xFFF;
    ForEachPlacedPad(part, [&](const PlacedPad& p) {
        // A drilled pad reaches every layer; a surface pad only its own side.
        if (onFillLayer(p.layer, layer)) {
            const int shape = p.pad->w[5] & 15;
            // The placed sizes already follow a quarter turn of the part.
            const int padTurn = padRotation(*p.pad);
            // Example: a part at 450 with a pad at 900 gives 1350, which addPad treats as a
            // non-quarter turn; a part at 900 leaves just the pad's 900.
            const int turn = partRotation % 900 == 0 ? padTurn : partRotation + padTurn;
            addPad(out, p.x, p.y, shape, p.xSize, p.ySize, turn, reach);
        }
        return true;
    });
}

}  // namespace

std::vector<FillShape> ObstacleShapes(const BoardObject& o, int layer, const FillReach& reach)
{
    std::vector<FillShape> out;
    const int kind = o.kind();
    // Kinds above kKindPart are taken as parts and give only their pads on this layer; the part's
    // own layer is not checked.
    if (kind > kKindPart) {
        addPartPads(out, o, layer, reach);
        return out;
    }
    if (!onFillLayer(objectLayer(o), layer))
        return out;
    // A negative width counts as zero. Lines, arcs and polygons add the clearance mask when traces
    // are cleared, while rectangles and ellipses get only half width plus pen.
    const double halfWidth = std::max(o.w[7], 0) / 2.0 + reach.pen;
    const double traceReach = halfWidth + (reach.clearTraces ? reach.mask : 0);
    switch (kind) {
    case kKindLine:
        addCapsule(out, o.w[0], o.w[1], o.w[2], o.w[3], traceReach);
        break;
    case kKindArc:
        addArcTrace(out, o, traceReach);
        break;
    case kKindRectangle: {
        // Rectangles with a value over 6 in the 12-bit field at bit 2 of word 5 add no shape;
        // EnclosingExtent rejects them the same way.
        if (((o.w[5] >> 2) & 0xFFF) > 6)
            break;
        // Bit 15 of word 5 makes the width run leftward from word 0.
        const double x2 = (o.w[5] >> 15) & 1 ? double(o.w[0]) - o.w[2] : double(o.w[0]) + o.w[2];
        out.push_back({FillShape::kBox, double(o.w[0]), double(o.w[1]), x2, double(o.w[1]) + o.w[3], halfWidth});
        break;
    }
    case kKindEllipse: {
        double slack = 0;
        addChain(out, ellipsePoints(o, slack), halfWidth + slack, true);
        break;
    }
    case kKindPolygon:
        addChain(out, polygonPoints(o), traceReach, true);
        break;
    case kKindPad:
        // A loose pad uses only its own turn.
        addPad(out, o.w[0], o.w[1], o.w[5] & 15, o.w[2], o.w[3], padRotation(o), reach);
        break;
    default:
        break;
    }
    return out;
}

FillExtent ExtentOf(const std::vector<FillShape>& shapes)
{
    // The extent starts inverted so the first shape sets each side; an empty list comes back as
    // 1e18 to -1e18.
    FillExtent e{1e18, 1e18, -1e18, -1e18};
    for (const FillShape& s : shapes) {
        // Each shape counts with its reach, so a capsule from x 0 to 100 with r 10 spans -10 to
        // 110.
        e.x1 = std::min(e.x1, std::min(s.x1, s.x2) - s.r);
        e.y1 = std::min(e.y1, std::min(s.y1, s.y2) - s.r);
        e.x2 = std::max(e.x2, std::max(s.x1, s.x2) + s.r);
        e.y2 = std::max(e.y2, std::max(s.y1, s.y2) + s.r);
    }
    return e;
}

void MarkShapes(FillGrid& grid, const std::vector<FillShape>& shapes, uint8_t value)
{
    for (const FillShape& s : shapes) {
        if (s.kind == FillShape::kCapsule) {
            grid.markCapsule(s.x1, s.y1, s.x2, s.y2, s.r, value);
        } else {
            // A box grown by r: the box widened and heightened, and its rounded corners.
            const double x1 = std::min(s.x1, s.x2), x2 = std::max(s.x1, s.x2);
            const double y1 = std::min(s.y1, s.y2), y2 = std::max(s.y1, s.y2);
            // The two boxes cover the grown sides. The capsules along the top and bottom edges
            // have end disks of radius r at all four corners, which round them.
            grid.markBox(x1 - s.r, y1, x2 + s.r, y2, value);
            grid.markBox(x1, y1 - s.r, x2, y2 + s.r, value);
            grid.markCapsule(x1, y1, x2, y1, s.r, value);
            grid.markCapsule(x1, y2, x2, y2, s.r, value);
        }
    }
}

std::optional<FillExtent> EnclosingExtent(const BoardObject& o)
{
    switch (o.kind()) {
    case kKindRectangle: {
        if (((o.w[5] >> 2) & 0xFFF) > 6)
            return std::nullopt;
        const double x2 = (o.w[5] >> 15) & 1 ? double(o.w[0]) - o.w[2] : double(o.w[0]) + o.w[2];
        const double y2 = double(o.w[1]) + o.w[3];
        // Corners are put in order, so x1 and y1 are never above x2 and y2.
        return FillExtent{std::min<double>(o.w[0], x2), std::min<double>(o.w[1], y2),
                          std::max<double>(o.w[0], x2), std::max<double>(o.w[1], y2)};
    }
    case kKindEllipse: {
        const double rx = std::fabs(double(o.w[2])), ry = std::fabs(double(o.w[3]));
        // An ellipse with either radius below 1 does not enclose.
        if (rx < 1 || ry < 1)
            return std::nullopt;
        return FillExtent{o.w[0] - rx, o.w[1] - ry, o.w[0] + rx, o.w[1] + ry};
    }
    case kKindPolygon: {
        const std::vector<double> p = polygonPoints(o);
        // Fewer than three points enclose nothing.
        if (p.size() < 6)
            return std::nullopt;
        FillExtent e{1e18, 1e18, -1e18, -1e18};
        for (size_t k = 0; k + 1 < p.size(); k += 2) {
            e.x1 = std::min(e.x1, p[k]);
            e.x2 = std::max(e.x2, p[k]);
            e.y1 = std::min(e.y1, p[k + 1]);
            e.y2 = std::max(e.y2, p[k + 1]);
        }
        return e;
    }
    default:
        return std::nullopt;
    }
}

void MarkEnclosingEdge(FillGrid& grid, const BoardObject& o, double pen)
{
    // The edge is drawn with half the object's width plus the pen, and as kCellOutline it wins
    // over any obstacle mark in the same cell.
    const double r = std::max(o.w[7], 0) / 2.0 + pen;
    switch (o.kind()) {
    case kKindRectangle: {
        const std::optional<FillExtent> e = EnclosingExtent(o);
        if (e)
            grid.markClosedChain({e->x1, e->y1, e->x2, e->y1, e->x2, e->y2, e->x1, e->y2}, r, kCellOutline);
        break;
    }
    case kKindEllipse: {
        double slack = 0;
        const std::vector<double> p = ellipsePoints(o, slack);
        // The ellipse's chords take the slack on top of the reach.
        grid.markClosedChain(p, r + slack, kCellOutline);
        break;
    }
    case kKindPolygon:
        // A polygon without points marks nothing.
        grid.markClosedChain(polygonPoints(o), r, kCellOutline);
        break;
    default:
        break;
    }
}

// Returns the x ranges inside the outline on the line y, as lo, hi pairs in order, or an empty
// list when y misses it.
std::vector<double> InteriorAt(const BoardObject& o, double y)
{
    std::vector<double> ranges;
    switch (o.kind()) {
    case kKindRectangle: {
        const std::optional<FillExtent> e = EnclosingExtent(o);
        // The tests are strict, so a line exactly on the top or bottom edge has no interior.
        if (e && y > e->y1 && y < e->y2)
            ranges = {e->x1, e->x2};
        break;
    }
    case kKindEllipse: {
        const double rx = std::fabs(double(o.w[2])), ry = std::fabs(double(o.w[3]));
        const double dy = (y - o.w[1]) / ry;
        // dy is the line's offset as a fraction of ry, and the half chord follows from the ellipse
        // equation.
        if (std::fabs(dy) < 1) {
            const double half = rx * std::sqrt(1 - dy * dy);
            ranges = {o.w[0] - half, o.w[0] + half};
        }
        break;
    }
    case kKindPolygon: {
        // Non-zero winding: crossings of the line with their direction, ordered along it.
        const std::vector<double> p = polygonPoints(o);
        const size_t n = p.size() / 2;
        std::vector<std::pair<double, int>> crossings;
        for (size_t k = 0; k < n; ++k) {
            const size_t next = (k + 1) % n;
            const double y0 = p[2 * k + 1], y1 = p[2 * next + 1];
            // An edge counts only when one end is at most y and the other greater, so a vertex on
            // the line is counted once rather than for both its edges, and level edges never
            // count.
            if ((y0 <= y) == (y1 <= y))
                continue;
            const double x0 = p[2 * k], x1 = p[2 * next];
            // Direction is +1 for an edge running toward larger y and -1 otherwise.
            crossings.push_back({x0 + (x1 - x0) * (y - y0) / (y1 - y0), y1 > y0 ? 1 : -1});
        }
        std::sort(crossings.begin(), crossings.end());
        int winding = 0;
        for (const auto& [x, direction] : crossings) {
            const int before = winding;
            winding += direction;
            // A range opens where the winding leaves zero and closes where it returns. Example: a
            // square 0 to 10 at y 5 crosses x 0 with -1 and x 10 with +1, giving the range 0 to
            // 10.
            if (before == 0 && winding != 0)
                ranges.push_back(x);
            else if (before != 0 && winding == 0)
                ranges.push_back(x);
        }
        // An unpaired last x is dropped so the list stays in pairs.
        if (ranges.size() % 2 != 0)
            ranges.pop_back();
        break;
    }
    default:
        break;
    }
    return ranges;
}
