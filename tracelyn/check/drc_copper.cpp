/*
 * Builds the check's copper model of the current board. This covers which copper layers are in
 * use, each layer's artwork as tagged pieces, and one CopperSource per board object or package pad
 * record that draws copper. Each source records its kind, whether it reaches all layers, and its
 * netlist net. SourceTable is filled by the tagger while CollectLayerShapes walks each layer, so
 * the source numbers follow the order of first appearance and double as piece tags. Nets come from
 * BoardPinNets, which uses the netlist loaded for this board or else a .net file beside the
 * board's file.
 */
#include "tracelyn/check/drc_copper.h"

#include "platform/system/ascii_case.h"
#include "tracelyn/check/drc_artwork.h"
#include "tracelyn/core/board_document.h"
#include "tracelyn/core/board_state.h"
#include "tracelyn/core/net_tracing.h"
#include "tracelyn/core/netlist_tables.h"
#include "tracelyn/core/object_painters.h"
#include "tracelyn/core/package_tables.h"
#include "tracelyn/core/placed_pads.h"
#include "tracelyn/core/route_services.h"
#include "tracelyn/core/tracelyn_doc.h"
#include "tracelyn/route/board_netlist.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

constexpr int kCopperLayers = 16;

bool isCopperLayer(int layer) { return layer >= 0 && layer < kCopperLayers; }

bool isCopperKind(int kind)
{
    switch (kind) {
    case kKindLine: case kKindRectangle: case kKindText: case kKindEllipse: case kKindArc: case kKindPad:
    case kKindPolygon:
        return true;
    default:
        return false;
    }
}

bool isVia(const BoardObject& pad)
{
    // Pads whose low four bits of w[5] equal kPadVia or kPadLayerPair both count as vias.
    const int shape = pad.w[5] & 15;
    return shape == kPadVia || shape == kPadLayerPair;
}

// Gives each board object and package pad one source, made on its first piece.
class SourceTable {
public:
    explicit SourceTable(BoardCopper& copper) : copper_(copper)
    {
        BoardNetlist netlist = BoardPinNets();
        pinNets_ = std::move(netlist.pinNets);
        copper_.netlist = std::move(netlist.origin);
    }

    int tagOf(const ArtworkSource& from)
    {
        const int id = ids_.idOf(from);
        // A new source's id equals the current size of sources, so an id that matches the size is
        // described and appended. This keeps ids and indexes into sources in step.
        if (id == static_cast<int>(copper_.sources.size()))
            copper_.sources.push_back(describe(from));
        return id;
    }

private:
    CopperSource describe(const ArtworkSource& from) const
    {
        CopperSource s;
        s.object = from.object;
        s.record = from.record;
        const BoardObject& o = g_board.objects[from.object];
        // Loose board objects: a pad is a via or a pad, every other copper kind is a trace, and
        // the object reaches all layers only when its layer is kLayerAll.
        if (!o.isPart()) {
            s.kind = o.kind() == kKindPad ? (isVia(o) ? CopperClass::kVia : CopperClass::kPad) : CopperClass::kTrace;
            s.through = o.layer() == kLayerAll;
            return s;
        }
        const BoardObject& pad = g_packages.objects[static_cast<size_t>(from.record)];
        s.kind = isVia(pad) ? CopperClass::kVia : CopperClass::kPad;
        s.through = PartPadLayer(o, pad) == kLayerAll;
        // Pin names are matched upper-cased, the same way BoardPinNets stores them. A pad without
        // text is looked up by FormatPinName with an empty name, and an unmatched pin keeps
        // CopperSource's default net.
        if (!pinNets_.empty()) {
            const auto found = pinNets_.find(plat::upperCaseAscii(FormatPinName(o, pad.text() ? pad.text() : "")));
            if (found != pinNets_.end())
                s.net = found->second;
        }
        return s;
    }

    BoardCopper& copper_;
    std::unordered_map<std::string, int> pinNets_;
    ArtworkSourceIds ids_;
};

}  // namespace

std::vector<int> UsedCopperLayers()
{
    // The array has one extra slot so that layer + 1 for a layer-pair via on layer 15 stays inside
    // it.
    std::array<bool, kCopperLayers + 1> used{};
    // Object 0 is skipped, and the loop never goes past capacity - 1, however large count is.
    const int last = g_board.objects == nullptr ? 0 : std::min(g_board.count, g_board.capacity - 1);
    for (int i = 1; i <= last; ++i) {
        const BoardObject& o = g_board.objects[i];
        const int layer = o.layer();
        if (o.isPart()) {
            // A surface pad is on its own side whatever layer its part stands on.
            ForEachPlacedPad(o, [&](const PlacedPad& p) {
                if (isCopperLayer(p.layer))
                    used[static_cast<size_t>(p.layer)] = true;
                return true;
            });
        }
        // After its pads, a part also marks its own layer when that layer is copper. Other objects
        // mark their layer only if their kind draws copper.
        if (!isCopperLayer(layer) || (!o.isPart() && !isCopperKind(o.kind())))
            continue;
        used[static_cast<size_t>(layer)] = true;
        // A layer-pair via reaches the layer above its own.
        if (o.kind() == kKindPad && (o.w[5] & 15) == kPadLayerPair)
            used[static_cast<size_t>(layer + 1)] = true;
    }
    std::vector<int> layers;
    for (int layer = 0; layer < kCopperLayers; ++layer)
        if (used[static_cast<size_t>(layer)])
            layers.push_back(layer);
    // An empty board still gets the top layer, so the collection and the phase count always have
    // at least one layer.
    if (layers.empty())
        layers.push_back(kLayerTop);
    return layers;
}

BoardCopper CollectBoardCopper()
{
    BoardCopper copper;
    SourceTable table(copper);
    const ArtworkTagger tagger = [&](const ArtworkSource& from) {
        // Labels never become copper sources, whatever layer they are drawn on.
        if (from.record == kArtworkPartLabel)
            return kLeaveOut;
        const BoardObject& o = g_board.objects[from.object];
        // A part's own record draws nothing; its pads come with their records.
        if (o.isPart() ? from.record < 1 || from.record >= kPackageStoreSize : from.record != 0)
            return kLeaveOut;
        // Tagging happens here, during the walk, so only objects that actually draw on a used
        // copper layer get a source.
        return table.tagOf(from);
    };
    for (const int layer : UsedCopperLayers()) {
        copper.layers.push_back({layer, {}});
        CollectLayerShapes(layer, copper.layers.back().shapes, tagger);
    }
    return copper;
}

BoardNetlist BoardPinNets()
{
    BoardNetlist netlist;
    if (g_board.objects == nullptr)
        return netlist;
    // The loaded netlist is used only when it was loaded for this same board array and has nets;
    // otherwise the file beside the board is tried.
    if (g_netlist.loadedBoard != g_board.objects || g_netlist.netCount <= 0) {
        // The active document is the current board unless a package editor has the globals.
        const BoardDocumentData* doc = g_active.data;
        if (g_active.document == nullptr || doc == nullptr || doc->objects == nullptr
            || doc->objects->data() != g_board.objects)
            return netlist;
        const std::string path = g_active.document->GetPathName();
        if (path.empty())
            return netlist;
        const std::string beside = BoardBaseName(path) + ".net";
        // When no nets are read, pinNets stays empty, describe skips the lookup, and no source
        // gets a net.
        if (std::optional<PinNets> nets = ReadNetlistPinNets(beside)) {
            netlist.pinNets = std::move(*nets);
            netlist.origin = {NetlistOrigin::From::kBeside, beside};
        }
        return netlist;
    }
    // Every pin the netlist names, those of nets of one pin too: copper that joins such a pin
    // to another net is a short.
    for (const LoadedPin& pin : LoadedNetlistPins())
        netlist.pinNets.try_emplace(plat::upperCaseAscii(pin.name), pin.net);
    netlist.origin = {NetlistOrigin::From::kLoaded, g_netlist.loadedPath};
    return netlist;
}
