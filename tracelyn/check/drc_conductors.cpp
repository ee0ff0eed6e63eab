/*
 * A union-find over the copper sources plus one node per power plane, where each root keeps the
 * list of netlist nets its conductor holds. join merges two roots, moves the shorter net list into
 * the longer one, and reports a short when both sides had nets but shared none; sameNet reads the
 * same lists. JoinThroughPlanes ties the sources named by the board's plane joins to their plane
 * nodes.
 */
#include "tracelyn/check/drc_conductors.h"

#include <algorithm>
#include <numeric>
#include <unordered_map>

namespace {

// The uint32_t casts keep a negative object from filling the high bits and a negative record from
// spilling into the object half.
uint64_t sourceKey(int object, int record)
{
    return (uint64_t(uint32_t(object)) << 32) | uint32_t(record);
}

}  // namespace

Conductors::Conductors(const BoardCopper& copper)
    : parent_(copper.sources.size() + kPlaneCount), nets_(copper.sources.size() + kPlaneCount),
      planeBase_(static_cast<int>(copper.sources.size()))
{
    std::iota(parent_.begin(), parent_.end(), 0);
    for (size_t s = 0; s < copper.sources.size(); ++s)
        if (copper.sources[s].net >= 0)
            nets_[s].push_back(copper.sources[s].net);
}

int Conductors::find(int s)
{
    // Path halving: each node visited is pointed at its grandparent, which keeps later finds
    // short.
    while (parent_[static_cast<size_t>(s)] != s) {
        const int up = parent_[static_cast<size_t>(parent_[static_cast<size_t>(s)])];
        parent_[static_cast<size_t>(s)] = up;
        s = up;
    }
    return s;
}

bool Conductors::join(int a, int b)
{
    int ra = find(a), rb = find(b);
    if (ra == rb)
        return false;
    // This is decided before merging, and a side with no nets never shorts. For example, {3} with
    // {5} is a short, but {3,5} with {5} is not.
    const bool shorts = !nets_[static_cast<size_t>(ra)].empty() && !nets_[static_cast<size_t>(rb)].empty()
                        && !shareNet(nets_[static_cast<size_t>(ra)], nets_[static_cast<size_t>(rb)]);
    if (nets_[static_cast<size_t>(ra)].size() < nets_[static_cast<size_t>(rb)].size())
        std::swap(ra, rb);
    std::vector<int>& into = nets_[static_cast<size_t>(ra)];
    std::vector<int>& from = nets_[static_cast<size_t>(rb)];
    // Nets already in the list are skipped, so a root's list never holds the same net twice.
    for (const int net : from)
        if (std::find(into.begin(), into.end(), net) == into.end())
            into.push_back(net);
    // Only roots carry nets: the absorbed root's list is emptied and its parent points at the
    // surviving root.
    from.clear();
    parent_[static_cast<size_t>(rb)] = ra;
    return shorts;
}

bool Conductors::sameNet(int a, int b)
{
    const int ra = find(a), rb = find(b);
    // Separate conductors still count as one net when their lists overlap, for example two
    // unconnected copper islands that are both on net 7.
    return ra == rb || shareNet(nets_[static_cast<size_t>(ra)], nets_[static_cast<size_t>(rb)]);
}

bool Conductors::shareNet(const std::vector<int>& a, const std::vector<int>& b)
{
    for (const int net : a)
        if (std::find(b.begin(), b.end(), net) != b.end())
            return true;
    return false;
}

void JoinThroughPlanes(const BoardCopper& copper, Conductors& conductors, std::vector<DrcFinding>& findings)
{
    const std::vector<PlaneJoin> joins = PlaneJoins();
    if (joins.empty())
        return;
    std::unordered_map<uint64_t, int> sourceOf;
    for (size_t s = 0; s < copper.sources.size(); ++s)
        sourceOf.try_emplace(sourceKey(copper.sources[s].object, copper.sources[s].record), static_cast<int>(s));
    for (const PlaneJoin& join : joins) {
        const auto source = sourceOf.find(sourceKey(join.source.object, join.source.record));
        const auto plane = std::find(kPowerPlaneLayers.begin(), kPowerPlaneLayers.end(), join.plane);
        // A join is skipped when its source drew no copper or when its plane is not in
        // kPowerPlaneLayers.
        if (source == sourceOf.end() || plane == kPowerPlaneLayers.end())
            continue;
        if (conductors.join(source->second, conductors.planeNode(static_cast<int>(plane - kPowerPlaneLayers.begin()))))
            findings.push_back(FindingAt(DrcRule::kShort, join.thermal.x, join.thermal.y, join.source.object,
                                         join.thermal.object));
    }
}
