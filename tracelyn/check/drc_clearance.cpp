/*
 * For each copper layer, walks the pairs of pieces that come near each other. Touching sources are
 * joined into one conductor, and a join that merges different nets is a short. A pair that is too
 * close is recorded as a near miss under the rule for its two source kinds. Near misses are judged
 * only after every layer has been walked, because a touch on a later layer can still put the two
 * sides on one net. If the work is stopped, the function returns false and the findings are left
 * partly added.
 */
#include "tracelyn/check/drc_clearance.h"

#include "tracelyn/check/drc_conductors.h"
#include "tracelyn/check/drc_pairing.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace {

// Two sources nearer than their clearance, to be judged once every touch is known.
struct NearMiss {
    int a = 0, b = 0;
    DrcRule rule = DrcRule::kPadToTrace;
    ShapePoint spot;
};

struct RuleClearance {
    bool on = false;
    double value = 0;
};

}  // namespace

// Two traces use trace-to-trace, a trace with anything else uses pad-to-trace, and any pair
// without a trace (pads and vias) uses pad-to-via.
DrcRule ClearanceRule(CopperClass a, CopperClass b)
{
    const bool traceA = a == CopperClass::kTrace, traceB = b == CopperClass::kTrace;
    if (traceA && traceB)
        return DrcRule::kTraceToTrace;
    if (traceA || traceB)
        return DrcRule::kPadToTrace;
    return DrcRule::kPadToVia;
}

bool CheckClearances(const BoardCopper& copper, const DrcSettings& settings, DrcWork& work, Conductors& conductors,
                     std::vector<DrcFinding>& findings)
{
    std::array<RuleClearance, kDrcRuleCount> rules{};
    rules[static_cast<size_t>(DrcRule::kPadToTrace)] = {settings.padToTrace, double(settings.clearances.padToTrace)};
    rules[static_cast<size_t>(DrcRule::kTraceToTrace)] = {settings.traceToTrace,
                                                         double(settings.clearances.traceToTrace)};
    rules[static_cast<size_t>(DrcRule::kPadToVia)] = {settings.padToVia, double(settings.clearances.padToVia)};
    double widest = 0;
    for (const RuleClearance& r : rules)
        if (r.on)
            widest = std::max(widest, r.value);
    // The search reach is the widest clearance switched on, rounded up plus one, and clamped so
    // the int cast cannot overflow. For example, 100 and 80 both on give a reach of 101. With no
    // rule on, the reach is 1, which is still enough to find touches.
    const auto reach = static_cast<int32_t>(std::ceil(std::clamp(widest, 0.0, 1.0e9))) + 1;

    const std::vector<CopperSource>& sources = copper.sources;
    std::vector<NearMiss> misses;
    bool firstLayer = true;
    for (const CopperLayer& layer : copper.layers) {
        const std::vector<ShapePiece>& pieces = layer.shapes.pieces();
        const bool done = ForEachNearPair(layer.shapes, reach, work, [&](int i, int j) {
            const ShapePiece& p = pieces[static_cast<size_t>(i)];
            const ShapePiece& q = pieces[static_cast<size_t>(j)];
            const CopperSource& a = sources[static_cast<size_t>(p.source)];
            const CopperSource& b = sources[static_cast<size_t>(q.source)];
            // Copper on every layer meets the same copper on every layer: once is enough.
            if (p.source == q.source || (!firstLayer && a.through && b.through))
                return;
            // The two sources are already one conductor, so there is neither a short nor a
            // clearance to report.
            if (conductors.find(p.source) == conductors.find(q.source))
                return;
            // Copper of one net is only asked whether it touches: the netlist's opens need that.
            const DrcRule rule = ClearanceRule(a.kind, b.kind);
            const RuleClearance& clearance = rules[static_cast<size_t>(rule)];
            // A net below 0 means no net, so two sources without nets are still measured against
            // each other.
            const bool measured = clearance.on && !(a.net >= 0 && a.net == b.net);
            // The gap between the two bounding boxes can be no larger than the gap between the
            // pieces. So when the boxes are already at or beyond the limit, the exact measurement
            // is skipped.
            if (BoxGap(p.box, q.box) >= (measured ? clearance.value : kTouchGap))
                return;
            const ShapeGap gap = PieceGap(layer.shapes, p, layer.shapes, q);
            if (gap.distance <= kTouchGap) {
                // join reports true only for the merge that first brings two nets together, so a
                // short is recorded once rather than once per touching piece.
                if (conductors.join(p.source, q.source))
                    findings.push_back(FindingAt(DrcRule::kShort, gap.spot.x, gap.spot.y, a.object, b.object));
            } else if (measured && gap.distance < clearance.value - kTouchGap) {
                misses.push_back({p.source, q.source, rule, gap.spot});
            }
        });
        if (!done)
            return false;
        firstLayer = false;
    }
    // A pair of sources counts once, however many of their pieces and layers come near.
    std::unordered_set<uint64_t> reported;
    for (const NearMiss& m : misses) {
        // Checked again here, because touches found after the miss may have put both sides on one
        // conductor or a shared net.
        if (conductors.sameNet(m.a, m.b))
            continue;
        // The key orders the pair so that (a, b) and (b, a) match. Only the first miss of each
        // pair, in walk order, is reported.
        const uint64_t key = (uint64_t(uint32_t(std::min(m.a, m.b))) << 32) | uint32_t(std::max(m.a, m.b));
        if (!reported.insert(key).second)
            continue;
        findings.push_back(FindingAt(m.rule, m.spot.x, m.spot.y, sources[static_cast<size_t>(m.a)].object,
                                     sources[static_cast<size_t>(m.b)].object));
    }
    return true;
}
