/*
 * Gives a point-in-board-outline test for the editable board edge. load turns each outline segment
 * into straight edges, with arcs cut into chords, keeps their bounding box, and files every edge
 * under each horizontal band its y range touches. holds then tests a horizontal ray only against
 * the edges filed under the band of the point's y, flipping inside on each crossing. load has to
 * succeed before holds gives a meaningful answer.
 */
#include "tracelyn/copper/outline_region.h"

#include "tracelyn/copper/arc_points.h"
#include "tracelyn/core/board_object.h"
#include "tracelyn/core/outline_editing.h"

#include <algorithm>

namespace {

void addSegment(ShapeSet& edges, const int32_t* s)
{
    const double x1 = s[0], y1 = s[1], x2 = s[2], y2 = s[3];
    // An arc whose ends share an x or a y has no corner to turn about and is taken as a straight
    // edge.
    const bool arc = (s[4] == kSegmentArc || s[4] == kSegmentArcReversed) && x1 != x2 && y1 != y2;
    if (!arc) {
        edges.addStroke(x1, y1, x2, y2, 0, 0);
        return;
    }
    // An arc turns about the corner (x2, y1); one drawn the other way about (x1, y2).
    const double cx = s[4] == kSegmentArc ? x2 : x1, cy = s[4] == kSegmentArc ? y1 : y2;
    double slack = 0;
    const std::vector<double> p = ArcPointsBetween(cx, cy, x1, y1, x2, y2, slack);
    // The arc's points are joined pairwise into consecutive chords.
    for (size_t k = 0; k + 3 < p.size(); k += 2)
        edges.addStroke(p[k], p[k + 1], p[k + 2], p[k + 3], 0, 0);
}

}  // namespace

bool OutlineRegion::load()
{
    edges_.clear();
    bands_.assign(kBands, {});
    const BoardObject* outline = EditableOutline();
    if (outline == nullptr)
        return false;
    // Word 2 is the number of segments, and each is kSegmentWords long.
    for (int s = 0; s < outline->w[2]; ++s)
        addSegment(edges_, outline->points() + s * kSegmentWords);
    const std::vector<ShapePiece>& pieces = edges_.pieces();
    // Fewer than two edges cannot enclose an area.
    if (pieces.size() < 2)
        return false;
    box_ = pieces[0].box;
    for (const ShapePiece& p : pieces)
        box_ = {std::min(box_.left, p.box.left), std::min(box_.top, p.box.top), std::max(box_.right, p.box.right),
                std::max(box_.bottom, p.box.bottom)};
    // An outline with no width or no height is rejected.
    if (box_.left == box_.right || box_.top == box_.bottom)
        return false;
    for (size_t e = 0; e < pieces.size(); ++e)
        for (int band = bandOf(pieces[e].box.top); band <= bandOf(pieces[e].box.bottom); ++band)
            bands_[static_cast<size_t>(band)].push_back(static_cast<int>(e));
    return true;
}

int OutlineRegion::bandOf(double y) const
{
    // The +1 keeps y = bottom just under kBands before the clamp. Points outside the box are
    // clamped into the first or last band.
    const double span = double(box_.bottom) - box_.top + 1;
    return std::clamp(static_cast<int>((y - box_.top) * kBands / span), 0, kBands - 1);
}

bool OutlineRegion::holds(double x, double y) const
{
    bool inside = false;
    // Even-odd rule: an odd number of crossings leaves the point inside.
    for (const int e : bands_[static_cast<size_t>(bandOf(y))]) {
        const std::span<const ShapePoint> edge = edges_.core(edges_.pieces()[static_cast<size_t>(e)]);
        // Only the first two core points of a piece are tested, as its ends.
        if (EdgeCrossesRay(edge[0], edge[1], x, y))
            inside = !inside;
    }
    return inside;
}
