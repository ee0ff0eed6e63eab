/*
 * Collects the silk of both sides as tagged shapes and reports silk touching the solder-mask
 * opening of a solderable pad on the same side. CollectBoardSilk tags each silk piece by its
 * source in silk.ids and leaves out label placeholders. CheckSilkscreen checks the top silk
 * against kLayerMaskTop, then the bottom against kLayerMaskBottom, and stops when a side's pairing
 * is stopped. Each pair of silk source and pad source yields at most one finding.
 */
#include "tracelyn/check/drc_silkscreen.h"

#include "tracelyn/check/drc_clearance.h"
#include "tracelyn/check/drc_pairing.h"
#include "tracelyn/core/board_state.h"
#include "tracelyn/core/object_painters.h"
#include "tracelyn/core/package_geometry.h"
#include "tracelyn/core/package_tables.h"

#include <cmath>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace {

const BoardObject* packageRecord(const ArtworkSource& from)
{
    const BoardObject& o = g_board.objects[from.object];
    // Only a part's package record is looked up; a record outside 1 to kPackageStoreSize - 1 gives
    // null rather than indexing g_packages.
    if (!o.isPart() || from.record < 1 || from.record >= kPackageStoreSize)
        return nullptr;
    return &g_packages.objects[static_cast<size_t>(from.record)];
}

// The pads (not vias) of the board and of the placed parts: what solder goes on.
bool isSolderablePad(const ArtworkSource& from)
{
    const BoardObject& o = g_board.objects[from.object];
    // A free board object counts only as its own record 0; the low four bits of w[5] give the
    // shape, and vias and layer pairs are left out.
    const BoardObject* pad = o.isPart() ? packageRecord(from) : (from.record == 0 ? &o : nullptr);
    if (pad == nullptr || pad->kind() != kKindPad)
        return false;
    const int shape = pad->w[5] & 15;
    return shape != kPadVia && shape != kPadLayerPair;
}

// The solder-mask openings of the pads of one side.
ShapeSet maskOpenings(int maskLayer, ArtworkSourceIds& ids)
{
    ShapeSet openings;
    CollectLayerShapes(maskLayer, openings,
                       [&](const ArtworkSource& from) { return isSolderablePad(from) ? ids.idOf(from) : kLeaveOut; });
    return openings;
}

// Where silk first touches a pad's opening: the pair of pieces lowest in (opening, silk)
// order, whatever order the pairs are met in, so the mark stands in the same place every time.
struct FirstTouch {
    int opening = 0, silk = 0;
    ShapePoint spot;
};

bool checkSide(const BoardSilk& silk, const ShapeSet& side, int maskLayer, DrcWork& work,
               std::vector<DrcFinding>& findings)
{
    ArtworkSourceIds padIds;
    const ShapeSet openings = maskOpenings(maskLayer, padIds);
    std::unordered_map<uint64_t, FirstTouch> touches;   // by silk source and pad source
    const bool done = ForEachNearPair(side, openings, 0, work, [&](int i, int j) {
        const ShapePiece& s = side.pieces()[static_cast<size_t>(i)];
        const ShapePiece& p = openings.pieces()[static_cast<size_t>(j)];
        // The silk source goes in the high 32 bits and the pad source in the low 32, so each pair
        // of sources keeps one touch however many pieces they have.
        const uint64_t key = (uint64_t(uint32_t(s.source)) << 32) | uint32_t(p.source);
        const auto known = touches.find(key);
        // A touch already held at a lower (opening, silk) pair stands; a lower pair met later is
        // measured and replaces it only if it also touches.
        if (known != touches.end() && std::pair(known->second.opening, known->second.silk) < std::pair(j, i))
            return;
        const ShapeGap gap = PieceGap(side, s, openings, p);
        if (gap.distance <= kTouchGap)
            touches[key] = {j, i, gap.spot};
    });
    if (!done)
        return false;
    // The map's iteration order is unspecified, so the findings' order may vary while each spot
    // stays fixed.
    for (const auto& [key, touch] : touches)
        findings.push_back(FindingAt(DrcRule::kSilkscreen, touch.spot.x, touch.spot.y,
                                     silk.ids.source(static_cast<int>(key >> 32)).object,
                                     padIds.source(static_cast<int>(key & 0xffffffffu)).object));
    return true;
}

}  // namespace

bool IsNamePlaceholder(const char* text)
{
    return text != nullptr && std::string_view(text).starts_with("p?");
}

BoardSilk CollectBoardSilk()
{
    BoardSilk silk;
    const ArtworkTagger tagger = [&](const ArtworkSource& from) {
        if (const BoardObject* record = packageRecord(from);
            record != nullptr && IsLabelPlaceholder(*record))
            return kLeaveOut;
        return silk.ids.idOf(from);
    };
    CollectLayerShapes(kLayerSilkTop, silk.top, tagger);
    CollectLayerShapes(kLayerSilkBottom, silk.bottom, tagger);
    return silk;
}

bool CheckSilkscreen(const BoardSilk& silk, DrcWork& work, std::vector<DrcFinding>& findings)
{
    return checkSide(silk, silk.top, kLayerMaskTop, work, findings)
           && checkSide(silk, silk.bottom, kLayerMaskBottom, work, findings);
}
