/*
 * Cleans up and nudges vias on the board held in g_board.objects, whose indices run from 1 to
 * g_board.count. OptimizeVias moves horizontal and vertical segments to the other layer of their
 * pair when no connection changes. It then deletes vias left joining a single layer, runs
 * RemovePadVias and RemoveViaPairs, and totals the removals. AdjustViaPositions pushes vias away
 * from part pads and from each other. It keeps each move only if the set of copper touched by the
 * via and its traces is unchanged. Both rely on the part pads behind partPads() and on the spatial
 * queries OptimizerObjectsNear and OptimizerPartPadsNear, and they delete by marking an object
 * kKindDeleted rather than erasing it.
 */
#include "tracelyn/route/via_optimizer.h"

#include "platform/core/ui_host.h"
#include "resources/tracelyn/route_ids.h"
#include "tracelyn/copper/copper_geometry.h"
#include "tracelyn/copper/copper_index.h"
#include "tracelyn/copper/copper_rectangle.h"
#include "tracelyn/copper/via_copper.h"
#include "tracelyn/core/board_document.h"
#include "tracelyn/core/board_state.h"
#include "tracelyn/core/frame_services.h"
#include "tracelyn/core/router_progress.h"
#include "tracelyn/route/maze_router.h"
#include "tracelyn/route/route_outline.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

// Set by OptimizeVias, whose optimize1 gets a weighted via count on each run.
OptimizerStats g_optimizerStats;

namespace {

BoardObject& object(int i) { return g_board.objects[i]; }
bool isTrace(const BoardObject& o) { return o.kind() == kKindLine || o.kind() == kKindArc; }
// A pad counts as a via when the low four bits of w[5] hold a via style.
bool isVia(const BoardObject& o) { return o.kind() == kKindPad && IsViaStyle(o.w[5] & 15); }

CopperPad padOf(int i) { return FreePad(i); }

// Whether a copper rectangle (a pour's solid piece, or a stroked outline) on `layer` overlaps the
// trace (ax, ay)-(bx, by) of `width`.
bool traceTouchesRectangle(const CopperRectangle& r, int32_t ax, int32_t ay, int32_t bx, int32_t by, int32_t width,
                           int layer)
{
    // A filled rectangle is tested as one pad box; an unfilled one only by its four sides, so a
    // trace lying wholly inside the outline does not touch it.
    if (r.filled)
        return TraceOverlapsPad(ax, ay, bx, by, width, r.boxPad(layer));
    for (int k = 0; k < 4; ++k)
        if (TraceOverlapsTrace(ax, ay, bx, by, width, r.sideTrace(k, layer)))
            return true;
    return false;
}

// Whether copper object k (a trace, a free pad or a copper rectangle) overlaps the trace
// (ax, ay)-(bx, by) of `width` on `layer`.
bool traceTouches(int k, int32_t ax, int32_t ay, int32_t bx, int32_t by, int32_t width, int layer)
{
    const BoardObject& o = object(k);
    // Boxes apart by more than the two half widths (or the pad's half size): no overlap. Most
    // of the board is ruled out so before any distance is worked out.
    if (isTrace(o) || o.kind() == kKindPad) {
        // Negative widths count as 0, and one unit of slack is added. Example: width 20 against a
        // trace of width 30 gives 10+1+15 = 26; against a 40 by 60 pad it gives 10+1+30+1 = 42.
        const int64_t reach = int64_t{std::max(width, 0)} / 2 + 1 +
                              (isTrace(o) ? std::max(o.w[7], 0) / 2 : std::max(o.w[2], o.w[3]) / 2 + 1);
        // A trace's box spans both ends; a pad is only its centre point here, its size being in
        // reach.
        const int64_t oxl = isTrace(o) ? std::min(o.w[0], o.w[2]) : o.w[0], oxr = isTrace(o) ? std::max(o.w[0], o.w[2]) : o.w[0];
        const int64_t oyt = isTrace(o) ? std::min(o.w[1], o.w[3]) : o.w[1], oyb = isTrace(o) ? std::max(o.w[1], o.w[3]) : o.w[1];
        if (oxr + reach < std::min(ax, bx) || oxl - reach > std::max(ax, bx) || oyb + reach < std::min(ay, by) ||
            oyt - reach > std::max(ay, by))
            return false;
    }
    // Traces must be on a copper layer and share one; pads need only a shared layer; rectangles
    // need both.
    if (isTrace(o))
        return SharesCopperLayer(o.layer(), layer) && IsCopperLayer(o.layer()) && TraceOverlapsTrace(ax, ay, bx, by, width, o);
    if (o.kind() == kKindPad)
        return SharesCopperLayer(o.layer(), layer) && TraceOverlapsPad(ax, ay, bx, by, width, padOf(k));
    if (o.kind() == kKindRectangle && IsCopperLayer(o.layer()) && SharesCopperLayer(o.layer(), layer))
        return traceTouchesRectangle(RectangleCopper(o), ax, ay, bx, by, width, o.layer());
    return false;
}

// The layers a via reaches.
bool viaOnLayer(const BoardObject& via, int layer)
{
    // layer ^ 1 is the other layer of the pair: a via on layer 2 also reaches 3, one on 3 also
    // reaches 2.
    return via.layer() == kLayerAll || via.layer() == layer || (via.layer() ^ 1) == layer;
}

// Whether the pad of the via overlaps object k.
bool viaTouches(int via, int k)
{
    const BoardObject& v = object(via);
    const BoardObject& o = object(k);
    const CopperPad pad = padOf(via);
    // A trace is tested with its own width w[7] against the via's pad.
    if (isTrace(o))
        return IsCopperLayer(o.layer()) && viaOnLayer(v, o.layer()) && TraceOverlapsPad(o.w[0], o.w[1], o.w[2], o.w[3], o.w[7], pad);
    if (o.kind() == kKindRectangle)   // the via's round copper as a dot of its size
        return IsCopperLayer(o.layer()) && viaOnLayer(v, o.layer()) &&
               traceTouchesRectangle(RectangleCopper(o), pad.x, pad.y, pad.x, pad.y, pad.sizeX, o.layer());
    if (o.kind() == kKindPad) {
        const CopperPad other = padOf(k);
        // A pad on kLayerAll on either side always shares a layer.
        const bool shared = v.layer() == kLayerAll || o.layer() == kLayerAll || viaOnLayer(v, o.layer());
        // Box overlap with both sides doubled so nothing is halved: sizes 40 and 60 overlap while
        // centres are under 50 apart, e.g. 49*2 = 98 < 100.
        return shared && std::abs(other.x - pad.x) * 2 < other.sizeX + pad.sizeX &&
               std::abs(other.y - pad.y) * 2 < other.sizeY + pad.sizeY;
    }
    return false;
}

std::vector<CopperPad>& partPads() { return OptimizerPartPads(); }

bool partPadTouchesVia(int via)
{
    const CopperPad pad = padOf(via);
    std::vector<int> near;
    // The query gives candidate indices into partPads(); the exact box test below decides.
    OptimizerPartPadsNear(OptimizerPadBox(pad.x, pad.y, pad.sizeX, pad.sizeY), near);
    for (const int n : near) {
        const CopperPad& p = partPads()[static_cast<size_t>(n)];
        if (std::abs(p.x - pad.x) * 2 < p.sizeX + pad.sizeX && std::abs(p.y - pad.y) * 2 < p.sizeY + pad.sizeY)
            return true;
    }
    return false;
}

// A via can go when no part pad needs it and every trace it touches passes through its centre
// on one and the same layer.
bool viaRedundant(int via)
{
    if (partPadTouchesVia(via))
        return false;
    const BoardObject& v = object(via);
    int layer = -1;
    std::vector<int> near;
    OptimizerObjectsNear(OptimizerPadBox(v.w[0], v.w[1], v.w[2], v.w[3]), near);
    for (const int k : near) {
        if (k == via || !viaTouches(via, k))
            continue;
        const BoardObject& o = object(k);
        // Anything else the via touches, such as an arc, pad or rectangle, keeps it.
        if (!isTrace(o) || o.kind() != kKindLine)
            return false;
        // A line that only grazes the pad, more than half a unit from the centre, also keeps it.
        if (SegmentDistance(v.w[0], v.w[1], o.w[0], o.w[1], o.w[2], o.w[3]) > 0.5)
            return false;
        if (layer >= 0 && o.layer() != layer)
            return false;
        layer = o.layer();
    }
    // A via touching no trace at all is judged redundant too, since layer stays -1.
    return true;
}

// The via standing exactly on (x, y) of the given style, or 0.
int viaAt(int32_t x, int32_t y, int viaLayer)
{
    std::vector<int> near;
    OptimizerObjectsNear(PointBox(x, y), near);
    for (const int k : near) {
        const BoardObject& o = object(k);
        // A through via matches any viaLayer; any other via must sit on viaLayer itself.
        if (isVia(o) && o.w[0] == x && o.w[1] == y &&
            ((o.w[5] & 15) == kPadThroughVia || o.layer() == viaLayer))
            return k;
    }
    // 0 means none, as object indices start at 1.
    return 0;
}

// Whether trace t may move to layer `to`: its ends stand on vias of one style, nothing of its
// own layer meets it away from its ends, and on the new layer it meets only copper that ends
// on those vias.
bool mayMove(int t, int to, int viaLayer)
{
    const BoardObject& o = object(t);
    const int v1 = viaAt(o.w[0], o.w[1], viaLayer), v2 = viaAt(o.w[2], o.w[3], viaLayer);
    // Both ends need vias, distinct ones, with the same style bits.
    if (v1 == 0 || v2 == 0 || v1 == v2 || (object(v1).w[5] & 15) != (object(v2).w[5] & 15))
        return false;
    const auto endsOnVia = [&](const BoardObject& x) {
        for (int e = 0; e < 2; ++e)
            if ((x.w[2 * e] == o.w[0] && x.w[2 * e + 1] == o.w[1]) || (x.w[2 * e] == o.w[2] && x.w[2 * e + 1] == o.w[3]))
                return true;
        return false;
    };
    std::vector<int> near;
    OptimizerObjectsNear(OptimizerTraceBox(o.w[0], o.w[1], o.w[2], o.w[3], o.w[7]), near);
    for (const int k : near) {
        if (k == t || k == v1 || k == v2)
            continue;
        const BoardObject& x = object(k);
        // Each nearby object is tested with the trace's geometry on the old and on the new layer;
        // only a change in contact matters.
        const bool onOld = traceTouches(k, o.w[0], o.w[1], o.w[2], o.w[3], o.w[7], o.layer());
        const bool onNew = traceTouches(k, o.w[0], o.w[1], o.w[2], o.w[3], o.w[7], to);
        if (onOld == onNew)
            continue;   // touched on both layers (a through pad) or on neither
        if (isTrace(x) && x.kind() == kKindLine && endsOnVia(x))
            continue;   // joined through the via either way
        // Any other change in contact would join or cut copper, so the move is refused.
        return false;
    }
    // Part pads are checked the same way, with no exception for lines ending on the vias.
    OptimizerPartPadsNear(OptimizerTraceBox(o.w[0], o.w[1], o.w[2], o.w[3], o.w[7]), near);
    for (const int n : near) {
        const CopperPad& p = partPads()[static_cast<size_t>(n)];
        const bool onOld = SharesCopperLayer(p.layer, o.layer()) && TraceOverlapsPad(o.w[0], o.w[1], o.w[2], o.w[3], o.w[7], p);
        const bool onNew = SharesCopperLayer(p.layer, to) && TraceOverlapsPad(o.w[0], o.w[1], o.w[2], o.w[3], o.w[7], p);
        if (onOld != onNew)
            return false;
    }
    return true;
}

double secondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

bool OptimizerTraceTouches(int k, int32_t ax, int32_t ay, int32_t bx, int32_t by, int32_t width, int layer)
{
    return traceTouches(k, ax, ay, bx, by, width, layer);
}

bool OptimizerViaCanGo(int index) { return viaRedundant(index); }

int ViaJoinsOneLayer(int index)
{
    const BoardObject& v = object(index);
    int layer = -1;
    // A full pass over every object, not a spatial query.
    for (int k = 1; k <= g_board.count; ++k) {
        const BoardObject& o = object(k);
        if (o.kind() != kKindLine)
            continue;
        const bool ends = (o.w[0] == v.w[0] && o.w[1] == v.w[1]) || (o.w[2] == v.w[0] && o.w[3] == v.w[1]);
        // For a pair via, lines more than one layer away from its own layer are ignored.
        if (!ends || ((v.w[5] & 15) == kPadPairVia && std::abs(o.layer() - v.layer()) > 1))
            continue;
        // Lines on two different layers mean the via joins layers, so 0.
        if (layer >= 0 && layer != o.layer())
            return 0;
        layer = o.layer();
    }
    // Also 1 when no line ends on the via.
    return 1;
}

int FlipJogSegments(int mode, int from, int to, int viaLayer)
{
    int removed = 0;
    for (int t = 1; t <= g_board.count && g_progress.abort == 0; ++t) {
        if (t % kProgressEvery == 0)
            ShowProgressStep(t, g_board.count, "Optimize");
        BoardObject& o = object(t);
        if (o.kind() != kKindLine || o.layer() != from)
            continue;
        // Mode 1 takes horizontal segments (equal y, different x), mode 2 vertical ones;
        // zero-length segments match neither.
        const bool wanted = mode == 1 ? (o.w[1] == o.w[3] && o.w[0] != o.w[2]) : (o.w[0] == o.w[2] && o.w[1] != o.w[3]);
        if (!wanted || !mayMove(t, to, viaLayer))
            continue;
        // mayMove has already found both vias, so v1 and v2 are nonzero and distinct.
        const int v1 = viaAt(o.w[0], o.w[1], viaLayer), v2 = viaAt(o.w[2], o.w[3], viaLayer);
        o.setLayer(to);
        for (int v : {v1, v2}) {
            // After the move each end via is checked again; one left redundant is marked deleted
            // and keeps its slot, so later indices in this loop stay valid.
            if (viaRedundant(v)) {
                object(v).setKind(kKindDeleted);
                ++removed;
            }
        }
    }
    // Counts vias removed, not segments moved.
    return removed;
}

int RemoveRedundantVias()
{
    int removed = 0;
    for (int k = 1; k <= g_board.count && g_progress.abort == 0; ++k) {
        if (isVia(object(k)) && viaRedundant(k)) {
            object(k).setKind(kKindDeleted);
            ++removed;
        }
    }
    return removed;
}

COptimizeDlg::COptimizeDlg() : plat::Dialog(tly::kIddOptimize, nullptr) {}

int COptimizeDlg::OptimizeVias(int report)
{
    const auto start = std::chrono::steady_clock::now();
    // Reset first so a cancel from an earlier run does not stop this one; every stage below stops
    // early once abort is set.
    g_progress.abort = 0;
    if (g_board.objects == nullptr)
        return 0;
    ShowProgressWindow(0, 0, "Optimize", kProgressStart);
    // The scope object lives until the function returns, so every stage below runs inside it.
    const OptimizerCopperScope copper;
    int flipped = 0;
    // Layer pairs (0,1) to (14,15). Horizontal segments move from the odd layer to the even one
    // and vertical ones from even to odd, with the even layer as viaLayer.
    for (int layer = 0; layer <= 14 && g_progress.abort == 0; layer += 2) {
        flipped += FlipJogSegments(1, layer + 1, layer, layer);
        flipped += FlipJogSegments(2, layer, layer + 1, layer);
    }
    int padVias = 0;
    for (int layer = 0; layer <= 14 && g_progress.abort == 0; layer += 2)
        padVias += RemovePadVias(layer);
    int pairs = 0;
    for (int layer = 0; layer <= 14 && g_progress.abort == 0; layer += 2)
        pairs += RemoveViaPairs(layer);
    // The final sweep covers the whole board, catching vias the earlier stages left redundant.
    const int redundant = g_progress.abort == 0 ? RemoveRedundantVias() : 0;
    const int removed = flipped + padVias + pairs + redundant;
    // The statistic weighs a via the jog stage removed twice; the pairs stage is not counted.
    g_optimizerStats.optimize1 = padVias + redundant + 2 * flipped;
    // Marks the active document changed only when something was removed.
    if (removed > 0 && g_active.data != nullptr)
        g_active.data->modified = true;
    if (report == 1) {
        ShowProgressWindow(0, 0, nullptr, kProgressEnd);
        char text[96];
        // The message format gets the removal count and the elapsed seconds; snprintf cuts the
        // text at 96 characters.
        std::snprintf(text, sizeof text, std::string(kViasRemovedMessage).c_str(), removed, secondsSince(start));
        plat::MessageBox(text, plat::kMbIconInformation);
    }
    return removed;
}

namespace {

// Object indices and part-pad indices, each pushed in ascending order by touchesOf, so the
// defaulted == compares the same sets.
struct Touches {
    std::vector<int> objects;
    std::vector<size_t> pads;
    bool operator==(const Touches&) const = default;
};

// The via and the traces whose ends stand on its centre: what moves with it.
std::vector<int> viaGroup(int via)
{
    // The via goes first; touchesOf and moveVia take group.front() as the via and the rest as
    // traces.
    std::vector<int> group{via};
    const BoardObject& v = object(via);
    for (int k = 1; k <= g_board.count; ++k) {
        const BoardObject& o = object(k);
        if (o.kind() == kKindLine && ((o.w[0] == v.w[0] && o.w[1] == v.w[1]) || (o.w[2] == v.w[0] && o.w[3] == v.w[1])))
            group.push_back(k);
    }
    return group;
}

// Everything outside the group that the group's copper touches.
Touches touchesOf(const std::vector<int>& group)
{
    Touches t;
    const int via = group.front();
    for (int k = 1; k <= g_board.count; ++k) {
        if (std::find(group.begin(), group.end(), k) != group.end())
            continue;
        // The via is tested by its pad, each trace by its own width on its own layer; the first
        // hit ends the search.
        bool touched = viaTouches(via, k);
        for (size_t g = 1; g < group.size() && !touched; ++g) {
            const BoardObject& o = object(group[g]);
            touched = traceTouches(k, o.w[0], o.w[1], o.w[2], o.w[3], o.w[7], o.layer());
        }
        if (touched)
            t.objects.push_back(k);
    }
    const CopperPad viaPad = padOf(via);
    for (size_t p = 0; p < partPads().size(); ++p) {
        const CopperPad& pad = partPads()[p];
        // The via's pad meets a part pad by box overlap alone, whatever the layers.
        bool touched = std::abs(pad.x - viaPad.x) * 2 < pad.sizeX + viaPad.sizeX && std::abs(pad.y - viaPad.y) * 2 < pad.sizeY + viaPad.sizeY;
        for (size_t g = 1; g < group.size() && !touched; ++g) {
            const BoardObject& o = object(group[g]);
            touched = SharesCopperLayer(pad.layer, o.layer()) && TraceOverlapsPad(o.w[0], o.w[1], o.w[2], o.w[3], o.w[7], pad);
        }
        if (touched)
            t.pads.push_back(p);
    }
    return t;
}

// Whether the via at (x, y) keeps the router's clearance from the board's edge.
bool clearOfEdge(const RouteOutline& outline, const BoardObject& via, int32_t x, int32_t y)
{
    // Half the via size plus the router clearance, at least 1: a via of size 60 with clearance 0
    // needs 31 units.
    return outline.allows(x, y, via.w[2] / 2.0 + std::max(g_mazeSettings.clearance, 1));
}

// Moves the via (and its trace ends) by (dx, dy) when that changes nothing the via touches and
// takes it no nearer the board's edge than the clearance.
bool moveVia(const RouteOutline& outline, int via, int32_t dx, int32_t dy)
{
    // A zero move counts as no move.
    if (dx == 0 && dy == 0)
        return false;
    const BoardObject& v = object(via);
    // Refused only when the via would leave a clear spot for one that is not; a via already too
    // near the edge may still move.
    if (!clearOfEdge(outline, v, v.w[0] + dx, v.w[1] + dy) && clearOfEdge(outline, v, v.w[0], v.w[1]))
        return false;
    const std::vector<int> group = viaGroup(via);
    // The snapshot the moved group must match exactly.
    const Touches before = touchesOf(group);
    const int32_t x = object(via).w[0], y = object(via).w[1];
    // Moves every group trace end standing on (fromX, fromY), then the via itself; the same lambda
    // undoes the move.
    const auto place = [&](int32_t fromX, int32_t fromY, int32_t toX, int32_t toY) {
        for (size_t g = 1; g < group.size(); ++g) {
            BoardObject& o = object(group[g]);
            for (int e = 0; e < 2; ++e)
                if (o.w[2 * e] == fromX && o.w[2 * e + 1] == fromY) {
                    o.w[2 * e] = toX;
                    o.w[2 * e + 1] = toY;
                }
        }
        object(via).w[0] = toX;
        object(via).w[1] = toY;
    };
    place(x, y, x + dx, y + dy);
    // Kept only if the group touches exactly what it touched before; otherwise undone and false
    // returned.
    if (touchesOf(group) == before)
        return true;
    place(x + dx, y + dy, x, y);
    return false;
}

int adjustAgainstPads(const RouteOutline& outline)
{
    int adjusted = 0;
    int done = 0;
    const int total = static_cast<int>(partPads().size());
    for (const CopperPad& pad : partPads()) {
        if (g_progress.abort != 0)
            break;
        // Progress advances once per part pad; max keeps the total above zero.
        ShowProgressWindow(static_cast<float>(++done), static_cast<float>(std::max(total, 1)), "Adjust vias", kProgressUpdate);
        if (pad.style == kPadEdge)
            continue;
        for (int v = 1; v <= g_board.count; ++v) {
            const BoardObject& via = object(v);
            if (!isVia(via))
                continue;
            const int32_t half = via.w[2] / 2;
            // A via is near when its centre lies inside the pad's box grown on each side by 10 and
            // by half the via size.
            const int32_t limitX = pad.sizeX / 2 + 10 + half, limitY = pad.sizeY / 2 + 10 + half;
            const int32_t dx = via.w[0] - pad.x, dy = via.w[1] - pad.y;
            if (std::abs(dx) >= limitX || std::abs(dy) >= limitY)
                continue;
            // For pad styles kPadSingleLayer and 3 a near via is counted as adjusted but not
            // moved.
            if (pad.style == kPadSingleLayer || pad.style == 3) {
                ++adjusted;
                continue;
            }
            const double distance = std::hypot(dx, dy);
            const double limit = std::max(limitX, limitY);
            if (distance <= 0 || distance >= limit)
                continue;   // a via on the pad centre stays where it is
            const double missing = limit - distance;
            // Pushed straight away from the pad centre until it is limit away. Example: a 60 by 40
            // pad and a via of size 30 give limit 55, so a via at (30, 40) from the centre, 50
            // away, moves by (3, 4).
            if (moveVia(outline, v, static_cast<int32_t>(std::lround(dx / distance * missing)),
                        static_cast<int32_t>(std::lround(dy / distance * missing))))
                ++adjusted;
        }
    }
    return adjusted;
}

int adjustAgainstVias(const RouteOutline& outline)
{
    int adjusted = 0;
    for (int a = 1; a <= g_board.count && g_progress.abort == 0; ++a) {
        for (int b = a + 1; b <= g_board.count; ++b) {
            // Read inside the inner loop, so moves made for earlier pairs are seen.
            const BoardObject& va = object(a);
            const BoardObject& vb = object(b);
            if (!isVia(va) || !isVia(vb) || va.layer() != vb.layer())
                continue;
            // Two vias of size 40 need 50 between centres. At 30 apart each is asked to move 10
            // away from the other, ending 50 apart if both moves are kept.
            const int32_t limit = va.w[2] / 2 + vb.w[2] / 2 + 10;
            const int32_t dx = vb.w[0] - va.w[0], dy = vb.w[1] - va.w[1];
            const double distance = std::hypot(dx, dy);
            if (std::abs(dx) >= limit || std::abs(dy) >= limit || distance >= limit || distance <= 0)
                continue;
            const double half = (limit - distance) / 2;
            const int32_t mx = static_cast<int32_t>(std::lround(dx / distance * half));
            const int32_t my = static_cast<int32_t>(std::lround(dy / distance * half));
            const bool movedA = moveVia(outline, a, -mx, -my);
            const bool movedB = moveVia(outline, b, mx, my);
            // A pair counts once if either move was kept.
            if (movedA || movedB)
                ++adjusted;
        }
    }
    return adjusted;
}

}  // namespace

int AdjustViaPositions()
{
    // -1 when the user declines, 0 when there is no board.
    if (plat::MessageBox(std::string(kAdjustQuestion), plat::kMbYesNo | plat::kMbIconQuestion) != plat::kIdYes)
        return -1;
    if (g_board.objects == nullptr)
        return 0;
    // These part pads feed partPads() for every touch test below and are cleared before the
    // return.
    partPads() = CollectCopperPads(1, g_board.count, false);
    g_progress.abort = 0;
    ShowProgressWindow(0, 0, "Adjust vias", kProgressStart);
    const RouteOutline outline;
    // Vias are first moved off part pads, then apart from each other.
    int adjusted = adjustAgainstPads(outline);
    adjusted += adjustAgainstVias(outline);
    ShowProgressWindow(0, 0, nullptr, kProgressEnd);
    partPads().clear();
    char text[64];
    std::snprintf(text, sizeof text, "Adusted positions of %d vias", adjusted);
    // The dialog's answer is not used; the count is returned either way.
    plat::MessageBox(adjusted > 0 ? std::string(text) : std::string("No adjustments made"),
                     plat::kMbIconInformation | plat::kMbOkCancel, "Adjust vias");
    return adjusted;
}
