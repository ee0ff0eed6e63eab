/*
 * Compares the conductors with the board's netlist. pinsOf reduces each part pad to one point, and
 * CompareWithNetlist files those points by net and by conductor root. findOpens then runs, net by
 * net in ascending order, joining a net's conductor groups in Prim's order with one open finding
 * per join. Finally, each conductor that holds a pin without a net together with any other pin
 * gives an extra-copper finding.
 */
#include "tracelyn/check/drc_net_compare.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <unordered_map>

namespace {

struct Pin {
    int source = 0;
    double x = 0, y = 0;
};

// Where each source's copper first lies: the centre of its first piece.
std::vector<Pin> pinsOf(const BoardCopper& copper)
{
    // One pin per source: the first piece met, layer by layer in the order of copper.layers, gives
    // its point.
    std::vector<bool> placed(copper.sources.size(), false);
    std::vector<Pin> pins;
    for (const CopperLayer& layer : copper.layers)
        for (const ShapePiece& piece : layer.shapes.pieces()) {
            const auto s = static_cast<size_t>(piece.source);
            // Board objects have record 0, so only the pads of parts become pins.
            if (placed[s] || copper.sources[s].record < 1)
                continue;
            placed[s] = true;
            pins.push_back({piece.source, (double(piece.box.left) + piece.box.right) / 2,
                            (double(piece.box.top) + piece.box.bottom) / 2});
        }
    // Sorted by source, so the order does not depend on the layers; the first pin of a net, whose
    // group findOpens starts from, is its lowest source.
    std::sort(pins.begin(), pins.end(), [](const Pin& a, const Pin& b) { return a.source < b.source; });
    return pins;
}

// Manhattan distance: (0, 0) and (3, 4) are 7 apart.
double apart(const Pin& a, const Pin& b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y); }

// The pins of one net, grouped by conductor: joins the groups nearest first, one finding per
// join, as the rats nest would draw the missing connections.
void findOpens(const BoardCopper& copper, Conductors& conductors, const std::vector<Pin>& net,
               std::vector<DrcFinding>& findings)
{
    std::unordered_map<int, int> groupOf;
    std::vector<int> group(net.size());
    // Groups are numbered in the order their conductor is first seen; try_emplace keeps the number
    // of a conductor seen before. Example: roots 7, 7, 9 give groups 0, 0, 1.
    for (size_t p = 0; p < net.size(); ++p)
        group[p] = groupOf.try_emplace(conductors.find(net[p].source), static_cast<int>(groupOf.size())).first->second;
    const size_t groups = groupOf.size();
    // An empty net, or one whose pins share one conductor, is fully joined.
    if (groups < 2)
        return;
    // Prim's walk over the groups: each pin keeps its distance to the joined part and the pin
    // there that is nearest.
    constexpr double kFar = std::numeric_limits<double>::max();
    std::vector<bool> joined(groups, false);
    // For each pin, its distance to the nearest pin of the joined groups, and in from the index of
    // that pin.
    std::vector<double> distance(net.size(), kFar);
    std::vector<size_t> from(net.size(), 0);
    const auto take = [&](int g) {
        joined[static_cast<size_t>(g)] = true;
        for (size_t p = 0; p < net.size(); ++p)
            if (group[p] == g)
                for (size_t q = 0; q < net.size(); ++q)
                    if (!joined[static_cast<size_t>(group[q])] && apart(net[p], net[q]) < distance[q]) {
                        distance[q] = apart(net[p], net[q]);
                        from[q] = p;
                    }
    };
    take(group[0]);
    // groups - 1 joins, one finding each.
    for (size_t step = 1; step < groups; ++step) {
        size_t next = net.size();
        for (size_t q = 0; q < net.size(); ++q)
            if (!joined[static_cast<size_t>(group[q])] && (next == net.size() || distance[q] < distance[next]))
                next = q;
        const Pin& pin = net[next];
        // The mark sits at the unjoined pin and names its object and the object of the nearest
        // joined pin; both are parts, so two pins of one part name that part twice.
        findings.push_back(FindingAt(DrcRule::kOpenConnection, pin.x, pin.y, copper.sources[static_cast<size_t>(pin.source)].object,
                                     copper.sources[static_cast<size_t>(net[from[next]].source)].object));
        // Joining the new group lowers the distances of the pins still apart.
        take(group[next]);
    }
}

}  // namespace

void CompareWithNetlist(const BoardCopper& copper, Conductors& conductors, std::vector<DrcFinding>& findings)
{
    // Without a netlist there are neither opens nor extra copper.
    if (!copper.netlist.any())
        return;
    const std::vector<Pin> pins = pinsOf(copper);
    std::unordered_map<int, std::vector<Pin>> nets;
    // Per conductor: its pin count, its first pin without a net, and one pin other than that one.
    struct Held {
        int pins = 0;
        const Pin* noNet = nullptr;
        const Pin* other = nullptr;
    };
    std::unordered_map<int, Held> conductorPins;
    for (const Pin& pin : pins) {
        const int net = copper.sources[static_cast<size_t>(pin.source)].net;
        if (net >= 0)
            nets[net].push_back(pin);
        Held& held = conductorPins[conductors.find(pin.source)];
        ++held.pins;
        // The first no-net pin goes to noNet and any later pin fills other, so other is always set
        // once a conductor holds a no-net pin and a second pin.
        if (net < 0 && held.noNet == nullptr)
            held.noNet = &pin;
        else if (held.other == nullptr)
            held.other = &pin;
    }
    std::vector<int> order;
    for (const auto& [net, members] : nets)
        order.push_back(net);
    // Sorted so that the open findings follow net number, not the map's order.
    std::sort(order.begin(), order.end());
    for (const int net : order)
        findOpens(copper, conductors, nets[net], findings);
    for (const auto& [root, held] : conductorPins)
        if (held.noNet != nullptr && held.pins > 1)
            findings.push_back(FindingAt(DrcRule::kExtraCopper, held.noNet->x, held.noNet->y,
                                         copper.sources[static_cast<size_t>(held.noNet->source)].object,
                                         copper.sources[static_cast<size_t>(held.other->source)].object));
}
