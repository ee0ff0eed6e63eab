/*
 * Finds what lies beyond the board outline. CheckOutline loads the outline region, then passes
 * every copper layer and then the top and bottom silk through one Beyond collector. Beyond records
 * the owner of any piece that touches the outline's edges, reaches out of the outline's box, or
 * has its first core point outside the region. At the end each owner gets one outside finding
 * round its plain extent. If the work is stopped during any pass, CheckOutline returns false
 * before adding any finding.
 */
#include "tracelyn/check/drc_outline.h"

#include "tracelyn/check/drc_clearance.h"
#include "tracelyn/check/drc_pairing.h"
#include "tracelyn/core/board_state.h"
#include "tracelyn/core/object_extent.h"
#include "tracelyn/core/outline_editing.h"

#include <algorithm>
#include <set>

namespace {

// Collects, by owner (the object, or the part a pad or drawing belongs to), everything with a
// piece beyond the outline or across it.
class Beyond {
public:
    // region_ is held by reference, so the region must outlive the collector, as the local in
    // CheckOutline does.
    explicit Beyond(const OutlineRegion& region) : region_(region) {}

    bool add(const ShapeSet& shapes, const std::vector<int>& owners, DrcWork& work)
    {
        std::vector<bool> crossing(shapes.pieces().size(), false);
        // Every near pair of a piece and an outline edge is measured; a piece within kTouchGap of
        // an edge crosses it, and once a piece is flagged it is not measured again.
        const bool done = ForEachNearPair(shapes, region_.edges(), 0, work, [&](int i, int j) {
            if (!crossing[static_cast<size_t>(i)]
                && PieceGap(shapes, shapes.pieces()[static_cast<size_t>(i)], region_.edges(),
                            region_.edges().pieces()[static_cast<size_t>(j)]).distance <= kTouchGap)
                crossing[static_cast<size_t>(i)] = true;
        });
        // Stopped: no owner of this set is recorded.
        if (!done)
            return false;
        const ExtentBox& inside = region_.box();
        for (size_t i = 0; i < shapes.pieces().size(); ++i) {
            const ShapePiece& p = shapes.pieces()[i];
            const int owner = owners[static_cast<size_t>(p.source)];
            // Owner 0 (board silk, labels) is never reported, and an owner already recorded is
            // skipped, so there is one finding per owner however many pieces it has.
            if (owner <= 0 || owners_.contains(owner))
                continue;
            const bool within = p.box.left >= inside.left && p.box.right <= inside.right && p.box.top >= inside.top
                                && p.box.bottom <= inside.bottom;
            const ShapePoint at = shapes.core(p)[0];
            // A piece that neither crosses an edge nor leaves the box lies wholly on one side of
            // the outline, so one of its core points decides.
            if (crossing[i] || !within || !region_.holds(at.x, at.y))
                owners_.insert(owner);
        }
        return true;
    }

    void report(std::vector<DrcFinding>& findings) const
    {
        // The set gives the findings in ascending owner order.
        for (const int owner : owners_)
            findings.push_back(FindingAround(DrcRule::kOutside, GetObjectExtent(owner, kExtentPlain), owner));
    }

private:
    const OutlineRegion& region_;
    std::set<int> owners_;
};

// The owner of each silk source: the part whose drawing it is; 0 for the board's own silk and
// for labels, which the rule leaves alone.
std::vector<int> silkOwners(const BoardSilk& silk)
{
    std::vector<int> owners(static_cast<size_t>(silk.ids.size()), 0);
    for (int id = 0; id < silk.ids.size(); ++id) {
        const ArtworkSource& from = silk.ids.source(id);
        // Silk drawn by a part is charged to the part; other silk keeps owner 0.
        if (from.record > 0 && g_board.objects[from.object].isPart())
            owners[static_cast<size_t>(id)] = from.object;
    }
    return owners;
}

}  // namespace

bool CheckOutline(const BoardCopper& copper, const BoardSilk& silk, DrcWork& work, std::vector<DrcFinding>& findings,
                  bool& noOutline)
{
    OutlineRegion region;
    // No outline: no findings, and true, since the check was not stopped.
    noOutline = !region.load();
    if (noOutline)
        return true;
    Beyond beyond(region);
    std::vector<int> copperOwners;
    // A pad's source object is its part, so copper beyond the outline marks the whole part.
    for (const CopperSource& s : copper.sources)
        copperOwners.push_back(s.object);
    for (const CopperLayer& layer : copper.layers)
        if (!beyond.add(layer.shapes, copperOwners, work))
            return false;
    const std::vector<int> owners = silkOwners(silk);
    // Top and bottom silk share the ids, so one owner list serves both.
    if (!beyond.add(silk.top, owners, work) || !beyond.add(silk.bottom, owners, work))
        return false;
    beyond.report(findings);
    return true;
}
