/*
 * Keeps routing inside the board outline and lists the grid cells that fall outside it.
 * RouteOutline loads the outline region, flattens its shapes into straight edges, and builds a
 * bounding box. It then answers point and run queries by the even-odd rule plus a clearance
 * distance to every edge. CellsBeyondOutline walks a routing grid column by column and marks cells
 * the outline refuses or that lie near an outline corner. It returns those cells as runs of
 * consecutive rows, kept in a small most-recently-used cache keyed by the grid and the outline
 * words of board object 1.
 */
#include "tracelyn/route/route_outline.h"

#include "tracelyn/copper/copper_geometry.h"
#include "tracelyn/copper/outline_region.h"
#include "tracelyn/core/board_object.h"
#include "tracelyn/core/board_state.h"

#include <algorithm>
#include <cmath>
#include <list>

RouteOutline::RouteOutline()
{
    OutlineRegion region;
    if (!region.load())
        return;
    const ShapeSet& set = region.edges();
    for (const ShapePiece& piece : set.pieces()) {
        const std::span<const ShapePoint> core = set.core(piece);
        for (size_t k = 0; k + 1 < core.size(); ++k)
            edges_.push_back({core[k].x, core[k].y, core[k + 1].x, core[k + 1].y});
        // A piece of one point still yields a zero-length edge, so that point counts toward the
        // box and the edge clearances.
        if (core.size() == 1)
            edges_.push_back({core[0].x, core[0].y, core[0].x, core[0].y});
    }
    // With fewer than two edges the constructor returns before the box is computed, leaving
    // present_ as declared.
    if (edges_.size() < 2)
        return;
    left_ = right_ = edges_[0].x1;
    top_ = bottom_ = edges_[0].y1;
    for (const Edge& e : edges_) {
        left_ = std::min({left_, e.x1, e.x2});
        right_ = std::max({right_, e.x1, e.x2});
        top_ = std::min({top_, e.y1, e.y2});
        bottom_ = std::max({bottom_, e.y1, e.y2});
    }
    // A box without both width and height, such as one straight edge, counts as no outline, and
    // allows and allowsRun then permit everything.
    present_ = right_ > left_ && bottom_ > top_;
}

bool RouteOutline::allows(double x, double y, double keep) const
{
    if (!present_)
        return true;
    // The box test rejects cheaply any point whose keep-wide square crosses the box: with left_ 0
    // and keep 10, x 5 fails because 5 - 10 < 0.
    if (x - keep < left_ || x + keep > right_ || y - keep < top_ || y + keep > bottom_)
        return false;
    // Inside by the even-odd rule, and clear of every edge.
    bool inside = false;
    for (const Edge& e : edges_) {
        // Each edge crossed by the ray from (x, y) toggles inside; an edge nearer than keep
        // rejects at once, even for a point that is inside.
        if (EdgeCrossesRay({e.x1, e.y1}, {e.x2, e.y2}, x, y))
            inside = !inside;
        if (SegmentDistance(x, y, e.x1, e.y1, e.x2, e.y2) < keep)
            return false;
    }
    return inside;
}

bool RouteOutline::allowsRun(double x1, double y1, double x2, double y2, double keep) const
{
    if (!present_)
        return true;
    if (!allows(x1, y1, keep) || !allows(x2, y2, keep))
        return false;
    // Neither end is near the edge; the run may still pass a corner of it.
    for (const Edge& e : edges_)
        if (SegmentDistance(e.x1, e.y1, x1, y1, x2, y2) < keep || SegmentsDistance(x1, y1, x2, y2, e.x1, e.y1, e.x2, e.y2) < keep)
            return false;
    return true;
}

namespace {

// The key holds the grid and the raw words of the outline object, so an edited outline misses the
// cache even on the same grid.
struct BeyondKey {
    std::vector<int32_t> outline;
    int32_t originX, originY, pitch, lastI, lastJ, keep;
    bool operator==(const BeyondKey&) const = default;
};

BeyondKey keyOf(int32_t originX, int32_t originY, int32_t pitch, int lastI, int lastJ, int32_t keep)
{
    BeyondKey key{{}, originX, originY, pitch, lastI, lastJ, keep};
    const BoardObject& o = g_board.objects[1];
    // Only an outline object with a segment count in range has its points copied; otherwise the
    // key's outline stays empty.
    if (o.kind() == kKindOutline && o.points() != nullptr && o.w[2] > 0 && o.w[2] <= kMaxOutlineSegments)
        key.outline.assign(o.points(), o.points() + o.w[2] * kSegmentWords);
    return key;
}

std::vector<GridRun> computeBeyond(const BeyondKey& key)
{
    std::vector<GridRun> runs;
    const RouteOutline outline;
    if (!outline.present())
        return runs;
    // The corners of the edge: a run between two open centres may pass one nearer than either.
    std::vector<std::pair<double, double>> corners;
    const BoardObject& o = g_board.objects[1];
    for (int s = 0; s < o.w[2]; ++s)
        corners.emplace_back(o.points()[s * kSegmentWords], o.points()[s * kSegmentWords + 1]);
    // Half a pitch is added to keep: with keep 100 and pitch 500, a cell centre within 350 of a
    // corner is blocked.
    const double cornerKeep = key.keep + key.pitch / 2.0;
    for (int i = 0; i <= key.lastI; ++i) {
        const double x = key.originX + double(i) * key.pitch;
        int runStart = -1;
        // j runs one past lastJ so a run still open at the last row is closed there: blocked rows
        // 8 to lastJ 10 give {i, 8, 10} at j 11.
        for (int j = 0; j <= key.lastJ + 1; ++j) {
            bool blocked = false;
            if (j <= key.lastJ) {
                const double y = key.originY + double(j) * key.pitch;
                blocked = !outline.allows(x, y, key.keep);
                for (size_t c = 0; c < corners.size() && !blocked; ++c)
                    blocked = std::hypot(x - corners[c].first, y - corners[c].second) < cornerKeep;
            }
            if (blocked && runStart < 0)
                runStart = j;
            if (!blocked && runStart >= 0) {
                runs.push_back({i, runStart, j - 1});
                runStart = -1;
            }
        }
    }
    return runs;
}

}  // namespace

// Hits move to the front and a new result is pushed there, dropping the fifth entry, so the four
// most recently asked grids are kept. The returned reference points into a list node and stays
// valid until that entry is dropped.
const std::vector<GridRun>& CellsBeyondOutline(int32_t originX, int32_t originY, int32_t pitch, int lastI, int lastJ,
                                               int32_t keep)
{
    // A batch run asks again and again for the same few grids (one and two layers).
    static std::list<std::pair<BeyondKey, std::vector<GridRun>>> cache;
    static const std::vector<GridRun> none;
    if (g_board.objects == nullptr || g_board.count < 1 || pitch <= 0)
        return none;
    BeyondKey key = keyOf(originX, originY, pitch, lastI, lastJ, keep);
    for (auto at = cache.begin(); at != cache.end(); ++at) {
        if (at->first == key) {
            cache.splice(cache.begin(), cache, at);
            return cache.front().second;
        }
    }
    std::vector<GridRun> runs = computeBeyond(key);
    cache.emplace_front(std::move(key), std::move(runs));
    if (cache.size() > 4)
        cache.pop_back();
    return cache.front().second;
}
