#include "tracelyn/check/drc_conductors.h"

#include "tracelyn/copper/copper_pads.h"
#include "tracelyn/core/board_state.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <unordered_map>

namespace {

constexpr std::array<int, Conductors::kPlaneCount> kPlaneLayers = {22, 23, 26, 27, 28, 29};

uint64_t sourceKey(int object, int record)
{
    return (uint64_t(uint32_t(object)) << 32) | uint32_t(record);
}

bool holds(const CopperPad& pad, int32_t x, int32_t y)
{
    return std::abs(int64_t{x} - pad.x) * 2 <= pad.sizeX && std::abs(int64_t{y} - pad.y) * 2 <= pad.sizeY;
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
    const bool shorts = !nets_[static_cast<size_t>(ra)].empty() && !nets_[static_cast<size_t>(rb)].empty()
                        && !shareNet(nets_[static_cast<size_t>(ra)], nets_[static_cast<size_t>(rb)]);
    if (nets_[static_cast<size_t>(ra)].size() < nets_[static_cast<size_t>(rb)].size())
        std::swap(ra, rb);
    std::vector<int>& into = nets_[static_cast<size_t>(ra)];
    std::vector<int>& from = nets_[static_cast<size_t>(rb)];
    for (const int net : from)
        if (std::find(into.begin(), into.end(), net) == into.end())
            into.push_back(net);
    from.clear();
    parent_[static_cast<size_t>(rb)] = ra;
    return shorts;
}

bool Conductors::sameNet(int a, int b)
{
    const int ra = find(a), rb = find(b);
    return ra == rb || shareNet(nets_[static_cast<size_t>(ra)], nets_[static_cast<size_t>(rb)]);
}

bool Conductors::shareNet(const std::vector<int>& a, const std::vector<int>& b)
{
    for (const int net : a)
        if (std::find(b.begin(), b.end(), net) != b.end())
            return true;
    return false;
}

void JoinThroughPlanes(const BoardCopper& copper, const std::vector<CopperPad>& pads, Conductors& conductors,
                       std::vector<DrcFinding>& findings)
{
    std::vector<const CopperPad*> thermals;
    for (const CopperPad& p : pads)
        if (p.style == kPadThermal && std::find(kPlaneLayers.begin(), kPlaneLayers.end(), p.layer) != kPlaneLayers.end())
            thermals.push_back(&p);
    if (thermals.empty())
        return;
    std::unordered_map<uint64_t, int> sourceOf;
    for (size_t s = 0; s < copper.sources.size(); ++s)
        if (copper.sources[s].through)
            sourceOf.try_emplace(sourceKey(copper.sources[s].object, copper.sources[s].record), static_cast<int>(s));
    for (const CopperPad& p : pads) {
        if (p.layer != kLayerAll || p.style == kPadThermal)
            continue;
        const auto source = sourceOf.find(sourceKey(p.object, p.packageRecord));
        if (source == sourceOf.end())
            continue;
        for (const CopperPad* thermal : thermals) {
            if (!holds(p, thermal->x, thermal->y))
                continue;
            const int slot = static_cast<int>(std::find(kPlaneLayers.begin(), kPlaneLayers.end(), thermal->layer)
                                              - kPlaneLayers.begin());
            if (conductors.join(source->second, conductors.planeNode(slot)))
                findings.push_back(FindingAt(DrcRule::kShort, thermal->x, thermal->y, p.object, thermal->object));
        }
    }
}
