/*
 * Lists the pads of a placed part's variant with their board positions. padSection finds the
 * part's package section through FindPartPin. ForEachPlacedPad splits that section's objects
 * evenly among its sections and takes the variant's share. It places each pad by setting
 * g_partPosition to the part while visiting, so visit sees the part's position, and restores it
 * afterwards.
 */
#include "tracelyn/core/placed_pads.h"

#include "tracelyn/core/object_painters.h"
#include "tracelyn/core/package_geometry.h"
#include "tracelyn/core/package_tables.h"

#include <algorithm>
#include <optional>

namespace {

struct PadSection {
    // FindPartPin leaves these alone when no header matches, so a count of 0 means the section was
    // not found.
    int sections = 1, count = 0, first = 0;
};

// The package section of the part's pads; nullopt when the part names no loaded package or
// its section cannot be found.
std::optional<PadSection> padSection(const BoardObject& part)
{
    if (part.kind() <= kKindPart)
        return std::nullopt;
    const int package = part.package();
    if (package < 1 || package > std::min(g_packages.count, kMaxPackages))
        return std::nullopt;
    const bool noSections = part.w[5] == -1;
    PadSection s;
    int value = 0;
    // The header key is bits 3-4 of word 5; a part without sections (-1) looks up key 0.
    FindPartPin(package, s.sections, s.count, s.first, noSections ? 0 : (part.w[5] >> 3) & 3, value);
    if (s.count < 1 || s.count > kMaxSectionObjects)
        return std::nullopt;
    return s;
}

}  // namespace

bool PlacedPartReadable(const BoardObject& part)
{
    return padSection(part).has_value();
}

void ForEachPlacedPad(const BoardObject& part, const std::function<bool(const PlacedPad&)>& visit)
{
    const std::optional<PadSection> section = padSection(part);
    if (!section)
        return;
    const bool noSections = part.w[5] == -1;
    int sections = section->sections, count = section->count, first = section->first;
    sections = std::max(sections, 1);
    // The variant is clamped to the last section.
    const int variant = noSections ? 0 : std::min(part.w[5] & 7, sections - 1);
    count /= sections;
    // Sections 2, count 8, first 20, variant 1: four pads per section, visiting 24 to 27.
    first += variant * count;
    const int rotation = part.w[6] & 0xFFF;
    const int mirror = (part.w[6] >> 12) & 1;
    // On a quarter turn the x and y sizes are swapped.
    const bool quarterTurn = rotation == 900 || rotation == 2700;
    const CurrentPart saved = g_partPosition;
    g_partPosition = {part.w[0], part.w[1]};
    const int last = std::min(first + count - 1, kPackageStoreSize - 1);
    for (int i = std::max(first, 1); i <= last; ++i) {
        const BoardObject& pad = g_packages.objects[static_cast<size_t>(i)];
        if (pad.kind() != kKindPad)
            continue;
        PlacedPad placed;
        placed.pad = &pad;
        // raw: pad coordinates are already in board units, so the origin is not scaled.
        TransformPoint(pad.w[0], pad.w[1], placed.x, placed.y, rotation, mirror, true);
        placed.xSize = quarterTurn ? pad.w[3] : pad.w[2];
        placed.ySize = quarterTurn ? pad.w[2] : pad.w[3];
        placed.layer = PartPadLayer(part, pad);
        if (!visit(placed))
            break;
    }
    g_partPosition = saved;
}

bool IsDrilledPad(const BoardObject& pad)
{
    return pad.w[6] > 0 && (pad.w[5] & 15) != kPadRect;
}

int PartPadLayer(const BoardObject& part, const BoardObject& pad)
{
    const auto copper = [](int layer) { return layer >= kLayerTop && layer < kLayerSilkTop; };
    // An all-layer pad with a hole reaches every layer; any other pad gets the part's copper
    // layer, then its own copper layer, then Top.
    if (pad.layer() == kLayerAll && IsDrilledPad(pad))
        return kLayerAll;
    if (copper(part.layer()))
        return part.layer();
    return copper(pad.layer()) ? pad.layer() : kLayerTop;
}
