#include "tracelyn/check/drc_layer_joins.h"

#include "tracelyn/copper/copper_geometry.h"
#include "tracelyn/copper/copper_pads.h"
#include "tracelyn/core/board_state.h"
#include "tracelyn/core/placed_pads.h"

#include <algorithm>
#include <cmath>

namespace {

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

// The pads of one copper layer alone (surface pads, not vias or pads on every layer, whose
// holes the drilled spots answer for), ordered along x, so that a point asks only the pads whose
// x range can hold it.
class PadsAlongX {
public:
    explicit PadsAlongX(const std::vector<CopperPad>& pads)
    {
        for (const CopperPad& p : pads) {
            if (p.layer == kLayerAll || !IsCopperLayer(p.layer) || IsViaStyle(p.style))
                continue;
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

    // Whether a pad of `layer` holds (x, y).
    bool holds(double x, double y, int layer) const
    {
        bool found = false;
        forEachHolding(x, y, [&](const CopperPad& p) { found = found || p.layer == layer; });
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

}  // namespace

void CheckLayerJoins(const std::vector<CopperPad>& pads, std::vector<DrcFinding>& findings)
{
    const DrilledSpots spots(pads);
    // Ends ordered along x, so that only ends at one point are compared.
    std::vector<TraceEnd> ends = copperTraceEnds();
    std::sort(ends.begin(), ends.end(), [](const TraceEnd& a, const TraceEnd& b) { return a.x < b.x; });
    const PadsAlongX padsAlongX(pads);
    const auto forEachNear = [&](const TraceEnd& a, const auto& visit) {
        auto at = std::lower_bound(ends.begin(), ends.end(), a.x - kSamePoint,
                                   [](const TraceEnd& e, double v) { return e.x < v; });
        for (; at != ends.end() && at->x <= a.x + kSamePoint; ++at)
            if (std::abs(a.y - at->y) <= kSamePoint)
                visit(static_cast<size_t>(at - ends.begin()));
    };
    // Copper that goes on from an end on its own layer (another trace, or a pad of that layer)
    // has not stopped there: two routes that turn at one point on two layers change nothing.
    // Asked only where two layers meet, and once per end.
    std::vector<int8_t> goingOn(ends.size(), -1);
    const auto goesOn = [&](size_t e) {
        if (goingOn[e] < 0) {
            bool on = padsAlongX.holds(ends[e].x, ends[e].y, ends[e].layer);
            forEachNear(ends[e], [&](size_t f) { on = on || (f != e && ends[f].layer == ends[e].layer); });
            goingOn[e] = on ? 1 : 0;
        }
        return goingOn[e] == 1;
    };
    for (size_t e = 0; e < ends.size(); ++e) {
        const TraceEnd& a = ends[e];
        for (size_t f = e + 1; f < ends.size() && ends[f].x <= a.x + kSamePoint; ++f) {
            const TraceEnd& b = ends[f];
            if (std::abs(a.y - b.y) > kSamePoint || a.layer == b.layer || a.object == b.object || stacked(a, b)
                || (goesOn(e) && goesOn(f)))
                continue;
            if (!spots.joins(a.x, a.y, a.layer, b.layer) && !spots.joins(b.x, b.y, a.layer, b.layer))
                findings.push_back(FindingAt(DrcRule::kLayerChangeWithoutHole, a.x, a.y, a.object, b.object));
        }
    }
    // A trace that ends on a pad it cannot reach: the pad is on another side and nothing is
    // drilled there.
    for (const TraceEnd& end : ends)
        padsAlongX.forEachHolding(end.x, end.y, [&](const CopperPad& p) {
            if (p.layer == end.layer)
                return;
            if (!spots.joins(end.x, end.y, end.layer, end.layer))
                findings.push_back(FindingAt(DrcRule::kCopperOffLayer, end.x, end.y, end.object, p.object));
        });
}
