#include "tracelyn/copper/plane_film.h"

#include "tracelyn/copper/arc_points.h"
#include "tracelyn/copper/copper_pads.h"
#include "tracelyn/core/arc_trace_bend.h"
#include "tracelyn/core/board_state.h"
#include "tracelyn/core/outline_editing.h"

#include <algorithm>
#include <cmath>

namespace {

// How far the board region's chords may cut inside an arc of the edge, in board units.
constexpr double kArcTolerance = 2;

std::vector<PlaneThermal> thermalsOn(int plane)
{
    std::vector<PlaneThermal> thermals;
    const int last = g_board.objects == nullptr ? 0 : std::min(g_board.count, g_board.capacity - 1);
    for (int i = 1; i <= last; ++i) {
        const BoardObject& o = g_board.objects[i];
        if (o.kind() == kKindPad && (o.w[5] & 15) == kPadThermal && o.layer() == plane)
            thermals.push_back({i, o.w[0], o.w[1], std::max(o.w[2], o.w[3])});
    }
    return thermals;
}

// The thermal whose centre the copper round a through hole holds, if any.
const PlaneThermal* thermalOn(const DrillHit& hit, const std::vector<PlaneThermal>& thermals)
{
    if (hit.pairLayer >= 0)
        return nullptr;
    const int64_t halfX = std::max(hit.sizeX, hit.diameter) / 2, halfY = std::max(hit.sizeY, hit.diameter) / 2;
    for (const PlaneThermal& t : thermals)
        if (std::abs(int64_t{t.x} - hit.x) <= halfX && std::abs(int64_t{t.y} - hit.y) <= halfY)
            return &t;
    return nullptr;
}

// Ends closer than this meet: the outline's segments end on one another's ends.
constexpr int64_t kSameEnd = 2;

using Chain = std::vector<int32_t>;   // x, y pairs

void appendPoint(Chain& points, double x, double y)
{
    points.push_back(static_cast<int32_t>(std::lround(x)));
    points.push_back(static_cast<int32_t>(std::lround(y)));
}

// The points of a corner arc from (x1, y1) to (x2, y2), both ends included: the straight run,
// then the quarter turn about (x2, bend y), as the outline film draws it.
Chain cornerArcPoints(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    Chain points{x1, y1};
    if (x1 != x2 && y1 != y2) {
        const ArcTraceBend bend = ArcTraceBendOf(x1, y1, x2, y2);
        double slack = 0;
        const std::vector<double> arc =
            ArcPointsBetween(double(x2), double(bend.y), double(bend.x), double(bend.y), x2, y2, slack, kArcTolerance);
        // The arc runs from the bend (the run's end) to (x2, y2).
        for (size_t k = 0; k + 3 < arc.size(); k += 2)
            appendPoint(points, arc[k], arc[k + 1]);
    }
    points.push_back(x2);
    points.push_back(y2);
    return points;
}

// One segment of the edge as points from its first end to its second.
Chain segmentPoints(const int32_t* seg)
{
    if (seg[4] == kSegmentArc)
        return cornerArcPoints(seg[0], seg[1], seg[2], seg[3]);
    if (seg[4] == kSegmentArcReversed) {
        // Drawn from its other end: the same points walked back.
        const Chain back = cornerArcPoints(seg[2], seg[3], seg[0], seg[1]);
        Chain points;
        for (size_t k = back.size(); k >= 2; k -= 2) {
            points.push_back(back[k - 2]);
            points.push_back(back[k - 1]);
        }
        return points;
    }
    return {seg[0], seg[1], seg[2], seg[3]};
}

bool meet(const Chain& a, size_t at, const Chain& b, size_t bt)
{
    return std::abs(int64_t{a[at]} - b[bt]) <= kSameEnd && std::abs(int64_t{a[at + 1]} - b[bt + 1]) <= kSameEnd;
}

// Appends `next` to `chain` from its end that meets the chain's last point; false when neither does.
bool extend(Chain& chain, const Chain& next)
{
    const size_t last = chain.size() - 2;
    if (meet(next, 0, chain, last)) {
        chain.insert(chain.end(), next.begin() + 2, next.end());
        return true;
    }
    if (!meet(next, next.size() - 2, chain, last))
        return false;
    for (size_t k = next.size() - 2; k >= 2; k -= 2) {
        chain.push_back(next[k - 2]);
        chain.push_back(next[k - 1]);
    }
    return true;
}

// The board inside its outline as closed chains of points: the edge's segments joined end to
// end, whichever way each is stored and in whatever order (the circle outline keeps its four
// quarters from the sides inward). Nothing without an outline.
std::vector<Chain> boardRegions()
{
    const BoardObject* outline = EditableOutline();
    if (outline == nullptr || outline->points() == nullptr)
        return {};
    std::vector<Chain> segments;
    const int count = std::clamp(outline->w[2], 0, kMaxOutlineSegments);
    for (int s = 0; s < count; ++s)
        segments.push_back(segmentPoints(outline->points() + s * kSegmentWords));
    std::vector<bool> used(segments.size(), false);
    std::vector<Chain> regions;
    for (size_t seed = 0; seed < segments.size(); ++seed) {
        if (used[seed])
            continue;
        used[seed] = true;
        Chain chain = segments[seed];
        for (bool grown = true; grown;) {
            grown = false;
            for (size_t k = 0; k < segments.size() && !grown; ++k)
                if (!used[k] && extend(chain, segments[k]))
                    used[k] = grown = true;
        }
        if (chain.size() >= 8 && meet(chain, 0, chain, chain.size() - 2))
            chain.resize(chain.size() - 2);
        if (chain.size() >= 6)
            regions.push_back(std::move(chain));
    }
    return regions;
}

void flashDisc(ArtworkSink& sink, const DrillHit& hit, int32_t diameter)
{
    sink.flash(hit.x, hit.y, {kApertureRound, diameter, diameter});
}

int32_t ringSize(const DrillHit& hit)
{
    return std::max(std::min(hit.sizeX, hit.sizeY), hit.diameter + 2 * kReliefRing);
}

int32_t reliefSize(const PlaneHole& hole)
{
    return std::max(hole.thermal.size, ringSize(hole.hit) + 2 * kReliefGap);
}

}  // namespace

std::vector<PlaneHole> PlaneHoles(int plane)
{
    const std::vector<PlaneThermal> thermals = thermalsOn(plane);
    std::vector<PlaneHole> holes;
    WalkDrillHits([&](const DrillHit& hit) {
        const PlaneThermal* thermal = thermalOn(hit, thermals);
        holes.push_back({hit, thermal != nullptr, thermal != nullptr ? *thermal : PlaneThermal{}});
    });
    return holes;
}

std::vector<PlaneJoin> PlaneJoins()
{
    std::vector<PlaneJoin> joins;
    for (const int plane : kPowerPlaneLayers)
        for (const PlaneHole& hole : PlaneHoles(plane))
            if (hole.joined)
                joins.push_back({hole.hit.source, plane, hole.thermal});
    return joins;
}

void WalkPlaneArtwork(int plane, ArtworkSink& sink)
{
    sink.from({});
    for (const Chain& board : boardRegions())
        sink.region(board);
    const std::vector<PlaneHole> holes = PlaneHoles(plane);
    sink.polarity(true);
    for (const PlaneHole& hole : holes)
        if (hole.joined)
            flashDisc(sink, hole.hit, reliefSize(hole));
    sink.polarity(false);
    for (const PlaneHole& hole : holes) {
        if (!hole.joined)
            continue;
        const DrillHit& h = hole.hit;
        const int32_t ring = ringSize(h), spoke = std::min(kReliefSpoke, ring);
        // The spokes reach past the gap into the plane by half their width.
        const int32_t reach = reliefSize(hole) / 2 + spoke / 2;
        flashDisc(sink, h, ring);
        sink.line(h.x - reach, h.y, h.x + reach, h.y, spoke);
        sink.line(h.x, h.y - reach, h.x, h.y + reach, spoke);
    }
    // Cut last, so that no spoke of a neighbour reaches into a clearance.
    sink.polarity(true);
    for (const PlaneHole& hole : holes)
        if (!hole.joined)
            flashDisc(sink, hole.hit,
                      std::max({hole.hit.sizeX, hole.hit.sizeY, hole.hit.diameter}) + 2 * kPlaneHoleClearance);
    WalkOutlineEdges(sink, 2 * kPlaneEdgeClearance);
    sink.polarity(false);
}
