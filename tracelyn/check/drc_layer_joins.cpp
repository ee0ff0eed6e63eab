#include "tracelyn/check/drc_layer_joins.h"

#include "platform/system/ascii_case.h"
#include "tracelyn/check/drc_clearance.h"
#include "tracelyn/check/drc_pairing.h"
#include "tracelyn/copper/copper_geometry.h"
#include "tracelyn/copper/copper_pads.h"
#include "tracelyn/copper/plane_film.h"
#include "tracelyn/core/board_state.h"
#include "tracelyn/core/net_tracing.h"
#include "tracelyn/core/netlist_tables.h"
#include "tracelyn/core/package_tables.h"
#include "tracelyn/core/placed_pads.h"
#include "tracelyn/core/route_services.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <numeric>
#include <string>
#include <unordered_map>

namespace {

class Joined {
public:
    explicit Joined(size_t n) : parent_(n) { std::iota(parent_.begin(), parent_.end(), 0); }
    int find(int a)
    {
        while (parent_[static_cast<size_t>(a)] != a)
            a = parent_[static_cast<size_t>(a)] = parent_[static_cast<size_t>(parent_[static_cast<size_t>(a)])];
        return a;
    }
    void join(int a, int b) { parent_[static_cast<size_t>(find(a))] = find(b); }

private:
    std::vector<int> parent_;
};

std::string upperPin(const char* name)
{
    return plat::upperCaseAscii(std::string(name, strnlen(name, kPinNameSize)));
}

// A spot where copper reaches through the board: a via, or a pad drilled on all layers.
struct DrilledSpot {
    int32_t x = 0, y = 0, hx = 0, hy = 0;
    int layer = kLayerAll;   // a layer-pair via: its own layer, joined to the one above
    bool holds(double px, double py, int layerA, int layerB) const
    {
        if (std::abs(px - x) > hx || std::abs(py - y) > hy)
            return false;
        const auto reaches = [&](int l) { return layer == kLayerAll || l == layer || l == layer + 1; };
        return reaches(layerA) && reaches(layerB);
    }
};

bool isDrilledRecord(const BoardObject& o)
{
    const int shape = o.w[5] & 15;
    return IsViaStyle(shape) ? o.w[6] > 0 : IsDrilledPad(o);
}

// The drilled spots of the board, ordered along x, so that a point asks only the spots whose
// x range can hold it.
class DrilledSpots {
public:
    explicit DrilledSpots(const std::vector<CopperPad>& pads)
    {
        for (const CopperPad& p : pads) {
            const bool partPad = p.packageRecord > 0;
            if (partPad ? p.layer != kLayerAll : !isDrilledRecord(g_board.objects[p.object]))
                continue;
            const int32_t half = std::max(p.hole / 2, 1);
            const int layer = p.style == kPadPairVia && IsCopperLayer(p.layer) ? p.layer : kLayerAll;
            spots_.push_back({p.x, p.y, std::max(p.sizeX / 2, half), std::max(p.sizeY / 2, half), layer});
            widest_ = std::max(widest_, spots_.back().hx);
        }
        std::sort(spots_.begin(), spots_.end(), [](const DrilledSpot& a, const DrilledSpot& b) { return a.x < b.x; });
    }

    // Whether a hole at (x, y) carries copper between the two layers.
    bool joins(double x, double y, int layerA, int layerB) const
    {
        auto at = std::lower_bound(spots_.begin(), spots_.end(), x - widest_,
                                   [](const DrilledSpot& s, double v) { return s.x < v; });
        for (; at != spots_.end() && at->x <= x + widest_; ++at)
            if (at->holds(x, y, layerA, layerB))
                return true;
        return false;
    }

private:
    std::vector<DrilledSpot> spots_;
    int32_t widest_ = 0;
};

struct TraceEnd {
    int object = 0;
    double x = 0, y = 0;
    int layer = 0;
    double awayX = 0, awayY = 0;   // the trace's other end
};

// Ends closer than this are one point: a route's segments meet exactly.
constexpr double kSamePoint = 1.0;

// Two traces that leave the shared point the same way lie one over the other: copper on both
// layers along one path, not a change of layer.
bool stacked(const TraceEnd& a, const TraceEnd& b)
{
    const double ax = a.awayX - a.x, ay = a.awayY - a.y, bx = b.awayX - b.x, by = b.awayY - b.y;
    return std::abs(ax * by - ay * bx) <= 1e-9 * (std::abs(ax) + std::abs(ay)) * (std::abs(bx) + std::abs(by)) &&
           ax * bx + ay * by > 0;
}

// The pads of the board ordered along x, so that a point asks only the pads whose x range can
// hold it.
class PadsAlongX {
public:
    explicit PadsAlongX(const std::vector<CopperPad>& pads)
    {
        for (const CopperPad& p : pads) {
            byX_.push_back(&p);
            widest_ = std::max(widest_, p.sizeX / 2 + 1);
        }
        std::sort(byX_.begin(), byX_.end(), [](const CopperPad* a, const CopperPad* b) { return a->x < b->x; });
    }

    // Calls visit for every pad whose box holds (x, y).
    template <typename Visit>
    void forEachHolding(double x, double y, const Visit& visit) const
    {
        const auto from = std::lower_bound(byX_.begin(), byX_.end(), x - widest_,
                                           [](const CopperPad* p, double v) { return p->x < v; });
        for (auto at = from; at != byX_.end() && (*at)->x <= x + widest_; ++at)
            if (std::abs(x - (*at)->x) * 2 <= (*at)->sizeX && std::abs(y - (*at)->y) * 2 <= (*at)->sizeY)
                visit(**at);
    }

    // Whether a pad of `layer` alone holds (x, y): a surface pad, not a via or through pad,
    // whose hole, if any, the drilled spots answer for.
    bool holds(double x, double y, int layer) const
    {
        bool found = false;
        forEachHolding(x, y, [&](const CopperPad& p) { found = found || (p.layer == layer && !IsViaStyle(p.style)); });
        return found;
    }

private:
    std::vector<const CopperPad*> byX_;
    int32_t widest_ = 0;
};

std::vector<TraceEnd> copperTraceEnds()
{
    std::vector<TraceEnd> ends;
    const int last = std::min(g_board.count, g_board.capacity - 1);
    for (int i = 1; i <= last; ++i) {
        const BoardObject& o = g_board.objects[i];
        if ((o.kind() != kKindLine && o.kind() != kKindArc) || !IsCopperLayer(o.layer()))
            continue;
        ends.push_back({i, double(o.w[0]), double(o.w[1]), o.layer(), double(o.w[2]), double(o.w[3])});
        ends.push_back({i, double(o.w[2]), double(o.w[3]), o.layer(), double(o.w[0]), double(o.w[1])});
    }
    return ends;
}

// Joins each hole a plane joins to that plane's node, numbered after the sources.
void joinPlanes(const std::vector<CopperSource>& sources, Joined& joined)
{
    std::map<std::pair<int, int>, int> sourceOf;
    for (size_t s = 0; s < sources.size(); ++s)
        sourceOf.try_emplace({sources[s].object, sources[s].record}, static_cast<int>(s));
    for (const PlaneJoin& hole : PlaneJoins()) {
        const auto source = sourceOf.find({hole.source.object, hole.source.record});
        const auto plane = std::find(kPowerPlaneLayers.begin(), kPowerPlaneLayers.end(), hole.plane);
        if (source != sourceOf.end() && plane != kPowerPlaneLayers.end())
            joined.join(source->second, static_cast<int>(sources.size() + size_t(plane - kPowerPlaneLayers.begin())));
    }
}

}  // namespace

bool CheckOpenConnections(const BoardCopper& copper, DrcWork& work, std::vector<DrcFinding>& findings)
{
    if (g_netlist.loadedBoard != g_board.objects || g_netlist.netCount <= 0 || copper.sources.empty())
        return true;
    const std::vector<CopperSource>& sources = copper.sources;
    // One node more per power plane, for the holes its film joins.
    Joined joined(sources.size() + kPowerPlaneLayers.size());
    joinPlanes(sources, joined);
    std::vector<ExtentBox> where(sources.size());
    std::vector<bool> seen(sources.size(), false);
    for (const CopperLayer& layer : copper.layers) {
        const std::vector<ShapePiece>& pieces = layer.shapes.pieces();
        for (const ShapePiece& p : pieces) {
            if (!seen[static_cast<size_t>(p.source)])
                where[static_cast<size_t>(p.source)] = p.box;
            seen[static_cast<size_t>(p.source)] = true;
        }
        const bool done = ForEachNearPair(layer.shapes, 1, work, [&](int i, int j) {
            const ShapePiece& a = pieces[static_cast<size_t>(i)];
            const ShapePiece& b = pieces[static_cast<size_t>(j)];
            if (a.source == b.source || joined.find(a.source) == joined.find(b.source))
                return;
            if (PieceGap(layer.shapes, a, layer.shapes, b).distance <= kTouchGap)
                joined.join(a.source, b.source);
        });
        if (!done)
            return false;
    }
    // Every pin's pad, by the name the netlist gives it.
    std::unordered_map<std::string, int> pins;
    for (size_t s = 0; s < sources.size(); ++s) {
        const CopperSource& src = sources[s];
        if (src.record < 1 || src.record >= kPackageStoreSize)
            continue;
        const BoardObject& pad = g_packages.objects[static_cast<size_t>(src.record)];
        pins.try_emplace(upperPin(FormatPinName(g_board.objects[src.object], pad.text() ? pad.text() : "").c_str()),
                         static_cast<int>(s));
    }
    const std::span<NetConnection> table = ConnectionTable();
    const size_t count = std::min(table.size(), static_cast<size_t>(std::clamp(g_router.ratsNestCount, 0, kMaxConnections)));
    for (size_t c = 0; c < count; ++c) {
        const NetConnection& k = table[c];
        if (k.routeState != 0)
            continue;
        const auto a = pins.find(upperPin(k.name1)), b = pins.find(upperPin(k.name2));
        if (a == pins.end() || b == pins.end() || joined.find(a->second) == joined.find(b->second))
            continue;
        const ExtentBox& box = where[static_cast<size_t>(a->second)];
        findings.push_back(FindingAt(DrcRule::kOpenConnection, (double(box.left) + box.right) / 2,
                                     (double(box.top) + box.bottom) / 2, sources[static_cast<size_t>(a->second)].object,
                                     sources[static_cast<size_t>(b->second)].object));
    }
    return true;
}

void CheckLayerJoins(std::vector<DrcFinding>& findings)
{
    const std::vector<CopperPad> pads = CollectCopperPads(1, g_board.count, true);
    const DrilledSpots spots(pads);
    const std::vector<TraceEnd> ends = copperTraceEnds();
    const PadsAlongX padsAlongX(pads);
    // Ends filed by a coarse cell, so that only ends near each other are compared.
    constexpr double kCell = 256;
    const auto cellKey = [](double x, double y) {
        return (uint64_t(uint32_t(int32_t(std::floor(x / kCell)))) << 32) | uint32_t(int32_t(std::floor(y / kCell)));
    };
    std::unordered_map<uint64_t, std::vector<size_t>> cells;
    for (size_t e = 0; e < ends.size(); ++e)
        cells[cellKey(ends[e].x, ends[e].y)].push_back(e);
    const auto forEachNear = [&](const TraceEnd& a, const auto& visit) {
        for (int di = -1; di <= 1; ++di)
            for (int dj = -1; dj <= 1; ++dj)
                if (const auto found = cells.find(cellKey(a.x + di * kCell, a.y + dj * kCell)); found != cells.end())
                    for (const size_t f : found->second)
                        if (std::abs(a.x - ends[f].x) <= kSamePoint && std::abs(a.y - ends[f].y) <= kSamePoint)
                            visit(f);
    };
    // Copper that goes on from an end on its own layer (another trace, or a pad of that layer)
    // has not stopped there: two routes that turn at one point on two layers change nothing.
    const auto goesOn = [&](size_t e) {
        bool on = padsAlongX.holds(ends[e].x, ends[e].y, ends[e].layer);
        forEachNear(ends[e], [&](size_t f) { on = on || (f != e && ends[f].layer == ends[e].layer); });
        return on;
    };
    for (size_t e = 0; e < ends.size(); ++e) {
        const TraceEnd& a = ends[e];
        forEachNear(a, [&](size_t f) {
            const TraceEnd& b = ends[f];
            if (f <= e || a.layer == b.layer || a.object == b.object || stacked(a, b) || (goesOn(e) && goesOn(f)))
                return;
            if (!spots.joins(a.x, a.y, a.layer, b.layer) && !spots.joins(b.x, b.y, a.layer, b.layer))
                findings.push_back(FindingAt(DrcRule::kLayerChangeWithoutHole, a.x, a.y, a.object, b.object));
        });
    }
    // A trace that ends on a pad it cannot reach: the pad is on another side and nothing is
    // drilled there.
    for (const TraceEnd& end : ends)
        padsAlongX.forEachHolding(end.x, end.y, [&](const CopperPad& p) {
            if (p.layer == kLayerAll || p.layer == end.layer || !IsCopperLayer(p.layer) || IsViaStyle(p.style))
                return;
            if (!spots.joins(end.x, end.y, end.layer, end.layer))
                findings.push_back(FindingAt(DrcRule::kCopperOffLayer, end.x, end.y, end.object, p.object));
        });
}
