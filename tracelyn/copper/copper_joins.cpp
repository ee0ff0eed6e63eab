/*
 * Builds a union-find over the board's copper. There is one node per joining pad, one per store
 * slot for a trace or arc, and one per power plane layer; nodes are joined where copper touches on
 * a shared layer. The constructor does all the joining, using a CopperIndex to keep each trace's
 * and pad's tests to nearby candidates, and records the node of each part pin and free pad. The
 * queries only compare roots. MarkCopperJoinedConnections builds one such model and updates the
 * connection and net tables from it.
 */
#include "tracelyn/copper/copper_joins.h"

#include "platform/system/ascii_case.h"
#include "tracelyn/copper/copper_geometry.h"
#include "tracelyn/copper/copper_index.h"
#include "tracelyn/copper/copper_pads.h"
#include "tracelyn/copper/plane_film.h"
#include "tracelyn/core/board_state.h"
#include "tracelyn/core/net_tracing.h"
#include "tracelyn/core/placed_pads.h"
#include "tracelyn/core/route_services.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <numeric>

namespace {

// Bits 0 to 15, one for each layer IsCopperLayer accepts.
constexpr uint32_t kEveryCopperLayer = 0xFFFF;

bool isCopperTrace(const BoardObject& o)
{
    return (o.kind() == kKindLine || o.kind() == kKindArc) && IsCopperLayer(o.layer());
}

// The copper layers a pad reaches, as bits 0 to 15; a layer-pair via is on its own layer and
// the one above, as the films put it.
uint32_t padLayers(const CopperPad& pad)
{
    if (pad.layer == kLayerAll)
        return kEveryCopperLayer;
    if (!IsCopperLayer(pad.layer))
        return 0;
    if (pad.style == kPadPairVia)
        return (3u << pad.layer) & kEveryCopperLayer;
    return 1u << pad.layer;
}

// A free pad or via on all layers carries copper from one layer to another only through a hole.
bool undrilledThroughRecord(const CopperPad& pad)
{
    return pad.packageRecord == 0 && pad.layer == kLayerAll && !IsDrilledPad(g_board.objects[pad.object]);
}

// The board's pads, in store order; a free pad on all layers without a hole comes once for
// each copper layer, so that it joins copper on each but none to another.
std::vector<CopperPad> joiningPads(int count)
{
    std::vector<CopperPad> pads;
    for (CopperPad& pad : CollectCopperPads(1, count, true)) {
        if (!undrilledThroughRecord(pad)) {
            pads.push_back(pad);
            continue;
        }
        // padLayers gives each copy one distinct bit, so the copies never join each other. A trace
        // joins only the copy on its own layer.
        for (int layer = kLayerTop; IsCopperLayer(layer); ++layer) {
            pad.layer = layer;
            pads.push_back(pad);
        }
    }
    return pads;
}

bool boxesMeet(const CopperPad& a, const CopperPad& b)
{
    // Boxes meet, edges touching included, when the centres are no further apart on each axis than
    // half the two sizes summed. Doubling the distance avoids halving odd sizes, and 64-bit math
    // avoids overflow.
    return std::abs(int64_t{a.x} - b.x) * 2 <= int64_t{a.sizeX} + b.sizeX &&
           std::abs(int64_t{a.y} - b.y) * 2 <= int64_t{a.sizeY} + b.sizeY;
}

ExtentBox padBox(const CopperPad& pad)
{
    // The 1-unit growth lets the index return pads whose boxes only touch, and boxesMeet accepts
    // those.
    return SegmentBox(pad.x - pad.sizeX / 2, pad.y - pad.sizeY / 2, pad.x + pad.sizeX / 2, pad.y + pad.sizeY / 2, 1);
}

std::string pinKey(std::string_view name)
{
    // The name is cut at the first NUL and upper-cased, so pins match in any case.
    return plat::upperCaseAscii(name.substr(0, name.find('\0')));
}

}  // namespace

CopperJoins::CopperJoins()
{
    if (g_board.objects == nullptr)
        return;
    // count is capped at capacity - 1, so slots 1..count stay within the store.
    const int count = std::clamp(g_board.count, 0, g_board.capacity - 1);
    pads_ = joiningPads(count);
    const std::vector<CopperPad>& pads = pads_;
    // Nodes: the pads, then one per store slot for its trace, then the planes.
    const int traceBase = static_cast<int>(pads.size());
    // The trace node of slot i is traceBase + i for slots 0..count, hence the + 1. Example: 5 pads
    // and 10 slots put traces at 5..15 and planes from 16.
    const int planeBase = traceBase + count + 1;
    traceBase_ = traceBase;
    planeBase_ = planeBase;
    parent_.resize(static_cast<size_t>(planeBase) + kPowerPlaneLayers.size());
    std::iota(parent_.begin(), parent_.end(), 0);
    CopperIndex index(pads);
    std::vector<int> near;
    for (int i = 1; i <= count; ++i) {
        const BoardObject& t = g_board.objects[i];
        if (!isCopperTrace(t))
            continue;
        // The box is grown by half this trace's width plus 1. Each neighbour's filed box already
        // carries its own half width.
        const ExtentBox box = SegmentBox(t.w[0], t.w[1], t.w[2], t.w[3], std::max(t.w[7], 0) / 2 + 1);
        index.tracesNear(box, near);
        for (const int j : near) {
            const BoardObject& o = g_board.objects[j];
            // j > i tests each pair once. Traces on one layer join when their centre lines come
            // within their half widths summed, touching included; a negative width counts as 0.
            if (j > i && isCopperTrace(o) && o.layer() == t.layer() &&
                SegmentsDistance(t.w[0], t.w[1], t.w[2], t.w[3], o.w[0], o.w[1], o.w[2], o.w[3]) <=
                    (std::max(t.w[7], 0) + std::max(o.w[7], 0)) / 2.0)
                join(traceBase + i, traceBase + j);
        }
        index.padsNear(box, near);
        for (const int p : near) {
            const CopperPad& pad = pads[static_cast<size_t>(p)];
            // Thermal pads never join a trace here. A trace joins a pad on one of the pad's layers
            // when it comes within half its width of the pad's copper shape.
            if ((padLayers(pad) & (1u << t.layer())) != 0 && pad.style != kPadThermal &&
                SegmentPadCopperDistance(t.w[0], t.w[1], t.w[2], t.w[3], pad) <= std::max(t.w[7], 0) / 2.0)
                join(traceBase + i, p);
        }
    }
    std::map<std::pair<int, int>, int> padOf;
    for (size_t p = 0; p < pads.size(); ++p) {
        const CopperPad& pad = pads[p];
        if (pad.style == kPadThermal)
            continue;
        // padOf keeps the first non-thermal node of each object and package record; for a free pad
        // split by layer, that is its first copy. The plane joins below use it.
        padOf.try_emplace({pad.object, pad.packageRecord}, static_cast<int>(p));
        index.padsNear(padBox(pad), near);
        for (const int q : near) {
            const CopperPad& other = pads[static_cast<size_t>(q)];
            // Pads join when their boxes meet and they share a layer. Each pair is visited in both
            // orders, which join tolerates.
            if (static_cast<size_t>(q) != p && other.style != kPadThermal && (padLayers(pad) & padLayers(other)) != 0 &&
                boxesMeet(pad, other))
                join(static_cast<int>(p), q);
        }
        // A free pad may have several layer nodes, hence the multimap. For a pin name, only the
        // first pad found is kept.
        if (pad.packageRecord == 0)
            freePadNodes_.emplace(pad.object, static_cast<int>(p));
        else if (pad.pin != nullptr)
            pinNodes_.try_emplace(pinKey(FormatPinName(g_board.objects[pad.object], pad.pin)), static_cast<int>(p));
    }
    // The planes join the holes their films join.
    for (const PlaneJoin& hole : PlaneJoins()) {
        const auto pad = padOf.find({hole.source.object, hole.source.record});
        const auto plane = std::find(kPowerPlaneLayers.begin(), kPowerPlaneLayers.end(), hole.plane);
        // A plane join is skipped when its hole has no node or its layer is not in
        // kPowerPlaneLayers.
        if (pad != padOf.end() && plane != kPowerPlaneLayers.end())
            join(pad->second, planeBase + static_cast<int>(plane - kPowerPlaneLayers.begin()));
    }
}

int CopperJoins::root(int n) const
{
    // Path halving: each step points a node at its grandparent, shortening later finds. parent_ is
    // mutable so that const queries can do this.
    while (parent_[static_cast<size_t>(n)] != n)
        n = parent_[static_cast<size_t>(n)] = parent_[static_cast<size_t>(parent_[static_cast<size_t>(n)])];
    return n;
}

void CopperJoins::join(int a, int b)
{
    // Hangs a's root under b's root, with no rank or size kept.
    parent_[static_cast<size_t>(root(a))] = root(b);
}

int CopperJoins::node(std::string_view pin) const
{
    const auto found = pinNodes_.find(pinKey(pin));
    return found == pinNodes_.end() ? -1 : found->second;
}

bool CopperJoins::joins(const NetConnection& c) const
{
    // Names are read up to kPinNameSize bytes or the first NUL, since the fields need not be
    // terminated.
    const int a = node(std::string_view(c.name1, strnlen(c.name1, kPinNameSize)));
    const int b = node(std::string_view(c.name2, strnlen(c.name2, kPinNameSize)));
    return a >= 0 && b >= 0 && root(a) == root(b);
}

bool CopperJoins::reachesPlane(std::string_view pin, int planeLayer) const
{
    const auto plane = std::find(kPowerPlaneLayers.begin(), kPowerPlaneLayers.end(), planeLayer);
    const int n = node(pin);
    return n >= 0 && plane != kPowerPlaneLayers.end() &&
           root(n) == root(planeBase_ + static_cast<int>(plane - kPowerPlaneLayers.begin()));
}

int CopperJoins::traceConductor(int slot) const
{
    // Valid slots run 0..count, below planeBase_ - traceBase_ (count + 1). A slot outside that
    // range, or one that is not a copper trace, has no conductor.
    if (slot < 1 || slot >= planeBase_ - traceBase_ || !isCopperTrace(g_board.objects[slot]))
        return -1;
    return root(traceBase_ + slot);
}

bool CopperJoins::isPartOf(int slot, int conductor) const
{
    if (const int trace = traceConductor(slot); trace >= 0)
        return trace == conductor;
    // For a slot that is not a trace, any of its free pad nodes on the conductor counts.
    const auto [from, to] = freePadNodes_.equal_range(slot);
    return std::any_of(from, to, [&](const auto& node) { return root(node.second) == conductor; });
}

std::vector<CopperJoins::PinCopper> CopperJoins::partPins() const
{
    std::vector<PinCopper> pins;
    for (size_t p = 0; p < pads_.size(); ++p) {
        const CopperPad& pad = pads_[p];
        // Free pads, with package record 0, are left out. A pad with no pin text is formatted with
        // an empty one.
        if (pad.packageRecord != 0)
            pins.push_back({FormatPinName(g_board.objects[pad.object], pad.pin != nullptr ? pad.pin : ""),
                            root(static_cast<int>(p))});
    }
    return pins;
}

int MarkCopperJoinedConnections()
{
    const std::span<NetConnection> table = ConnectionTable();
    const std::span<NetRecord> nets = NetTable();
    // Only the first ratsNestCount entries are examined, clamped to 0..kMaxConnections and the
    // table's size.
    const size_t count = std::min(table.size(), static_cast<size_t>(std::clamp(g_router.ratsNestCount, 0, kMaxConnections)));
    if (count == 0)
        return 0;
    const CopperJoins copper;
    int marked = 0;
    for (NetConnection& c : table.first(count)) {
        // A connection already at state 0 is skipped, so a repeated run never counts it in its net
        // twice.
        if (c.routeState == 0 || !copper.joins(c))
            continue;
        ClearRouteResult(c);
        c.routeState = 0;
        c.routeLength = 0;
        // The routed count rises only for a net index below both the loaded net count and the net
        // table's size.
        if (c.net >= 0 && c.net < std::min(g_netlist.netCount, static_cast<int32_t>(nets.size())))
            ++nets[static_cast<size_t>(c.net)].routedCount;
        ++marked;
    }
    return marked;
}
