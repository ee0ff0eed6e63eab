/*
 * Turns the chosen layers into Gerber text and the board's drill hits into Excellon-style drill
 * files, then writes them as one set. ApertureCollector walks every chosen plot layer first,
 * filling the global aperture table. GerberWriter's flashes then look their apertures up in that
 * table, so BuildApertureTable must run before any layer is plotted. StreamInto points the global
 * plot stream at a string while a layer is written. WriteManufacturingFiles stages each file and
 * commits them together, reporting the written paths only on success.
 */
#include "tracelyn/output/photoplot_files.h"

#include "platform/app/resources.h"
#include "platform/core/atomic_file.h"
#include "platform/core/ui_host.h"
#include "platform/system/paths.h"
#include "resources/tracelyn/manufacturing_ids.h"
#include "tracelyn/copper/layer_artwork.h"
#include "tracelyn/core/board_state.h"
#include "tracelyn/core/router_progress.h"
#include "tracelyn/output/gerber_primitives.h"

#include <algorithm>
#include <map>
#include <set>

GerberLayerFlags g_gerberLayers;

namespace {

// Registers every aperture the artwork will select or flash.
class ApertureCollector : public ArtworkSink {
public:
    void line(int, int, int, int, int width) override { round(width); }
    void cornerArc(int, int, int, int, int width) override { round(width); }
    void arc(int, int, int, int, int width) override { round(width); }
    void flash(int, int, const Aperture& a) override { RegisterAperture(a.shape, a.x, a.y); }
    void region(std::span<const int32_t>) override {}

private:
    // A zero-width stroke registers a round aperture of size 1, the same aperture a width-1 stroke
    // uses.
    static void round(int width) { RegisterAperture(kApertureRound, width == 0 ? 1 : width, 0); }
};

// Writes the artwork through the Gerber primitives into the plot stream.
class GerberWriter : public ArtworkSink {
public:
    explicit GerberWriter(int layer) : layer_(layer) {}
    void line(int x1, int y1, int x2, int y2, int width) override { PlotLine(x1, y1, x2, y2, layer_, width); }
    void cornerArc(int x1, int y1, int x2, int y2, int width) override
    {
        PlotCornerArc(x1, y1, x2, y2, layer_, width);
    }
    void arc(int x1, int y1, int x2, int y2, int width) override { PlotArc(x1, y1, x2, y2, layer_, width); }
    // This lookup finds the aperture that ApertureCollector registered for the same shape and
    // size.
    void flash(int x, int y, const Aperture& a) override { PlotFlash(x, y, FindAperture(a.shape, a.x, a.y)); }
    void region(std::span<const int32_t> points) override { PlotRegion(points); }
    void polarity(bool clear) override
    {
        // Only changes are written: a plane's film starts and ends dark.
        if (clear != clear_)
            PlotPolarity(clear);
        clear_ = clear;
    }

private:
    int layer_;
    bool clear_ = false;
};

// The plot stream points at text while the object lives.
class StreamInto {
public:
    // The previous target is saved and restored in the destructor, so it comes back on every exit
    // path; copying is deleted so the restore happens exactly once.
    explicit StreamInto(std::string& text) : saved_(g_plotStream.text) { g_plotStream.text = &text; }
    ~StreamInto() { g_plotStream.text = saved_; }
    StreamInto(const StreamInto&) = delete;
    StreamInto& operator=(const StreamInto&) = delete;

private:
    std::string* saved_;
};

std::string boardBase(std::string_view boardPath)
{
    const std::string name = plat::fileNameOf(boardPath);
    // The extension is dropped when there is one, so a board at folder/amp.pcb gives the base
    // folder/amp; an empty name gives folder/untitled.
    const std::string base = plat::extensionOf(name).empty() ? name : plat::replaceExtension(name, "");
    const std::string folder = plat::folderOf(boardPath);
    return plat::joinPath(folder, base.empty() ? "untitled" : base);
}

}  // namespace

std::string_view LayerFileTag(int layer)
{
    static const char* const kInner[] = {"top", "L1", "L2", "L3", "L4", "L5", "L6", "L7", "L8",
                                         "L9", "L10", "L11", "L12", "L13", "L14", "L15"};
    // Layer 0 is tagged "top" and layers 1-15 are tagged L1-L15.
    if (layer >= 0 && layer <= 15)
        return kInner[layer];
    switch (layer) {
    case 16: return "topsilk";
    case 17: return "bottomsilk";
    case 18: return "topmask";
    case 19: return "bottommask";
    case 20: return "toppaste";
    case 21: return "bottompaste";
    case 22: return "vcc";
    case 23: return "gnd";
    case 25: return "outline";
    case 26: return "power1";
    case 27: return "power2";
    case 28: return "power3";
    case 29: return "power4";
    // Layers 24, 30, 31 and anything outside 0-29 get the tag "layer".
    default: return "layer";
    }
}

std::string GerberFileName(std::string_view boardPath, int layer)
{
    // For layer 16 this gives the base name plus "-topsilk.gbr".
    return boardBase(boardPath) + "-" + std::string(LayerFileTag(layer)) + ".gbr";
}

std::string DrillFileName(std::string_view boardPath, int pairLayer)
{
    // A negative pair names the board-wide file, base.drl; pair 2 gives base-L2-L3.drl.
    if (pairLayer < 0)
        return boardBase(boardPath) + ".drl";
    return boardBase(boardPath) + "-" + std::string(LayerFileTag(pairLayer)) + "-" + std::string(LayerFileTag(pairLayer + 1)) +
           ".drl";
}

std::vector<int> DrilledLayerPairs()
{
    // The set drops duplicates and yields the pairs in ascending order.
    std::set<int> pairs;
    WalkDrillHits([&](const DrillHit& hit) {
        if (hit.pairLayer >= 0)
            pairs.insert(hit.pairLayer);
    });
    return {pairs.begin(), pairs.end()};
}

void BuildApertureTable(const GerberLayerFlags& layers)
{
    // The table is emptied first, so it holds only the apertures of this run's chosen plot layers.
    g_apertureTable.entries.clear();
    ApertureCollector collector;
    for (int layer = 0; layer < static_cast<int>(layers.on.size()); ++layer) {
        if (layers.on[static_cast<size_t>(layer)] != 0 && IsPlotLayer(layer))
            WalkLayerArtwork(layer, collector);
    }
}

void AppendGerberLayer(std::string& text, int layer)
{
    StreamInto stream(text);
    PlotHeader("Tracelyn " + std::string(LayerFileTag(layer)));
    GerberWriter writer(layer);
    WalkLayerArtwork(layer, writer);
    PlotEnd();
}

std::string GerberLayerText(int layer)
{
    std::string text;
    AppendGerberLayer(text, layer);
    return text;
}

std::string DrillFileText(int pairLayer)
{
    // Keying by diameter orders the tools by ascending diameter. Both loops below walk the same
    // map and count from 1, so a tool's header number matches its hit block.
    std::map<int32_t, std::vector<DrillHit>> byTool;
    WalkDrillHits([&](const DrillHit& hit) {
        if (hit.pairLayer == pairLayer)
            byTool[hit.diameter].push_back(hit);
    });
    std::string text = "M48\n;Tracelyn drill file";
    if (pairLayer >= 0)
        text += std::string(", layers ") + std::string(LayerFileTag(pairLayer)) + " to " + std::string(LayerFileTag(pairLayer + 1));
    text += "\nFMAT,2\nINCH\n";
    int tool = 1;
    for (const auto& [diameter, hits] : byTool) {
        text += 'T';
        AppendInt(text, tool++);
        text += 'C';
        AppendInches(text, diameter);
        text += '\n';
    }
    text += "%\nG90\nG05\n";
    tool = 1;
    for (const auto& [diameter, hits] : byTool) {
        text += 'T';
        AppendInt(text, tool++);
        text += '\n';
        for (const DrillHit& hit : hits) {
            text += 'X';
            AppendInches(text, hit.x);
            text += 'Y';
            // Y is negated in 64 bits, so even the most negative int32 does not overflow; y 1000
            // is written as -1000.
            AppendInches(text, -static_cast<int64_t>(hit.y));
            text += '\n';
        }
    }
    text += "T0\nM30\n";
    return text;
}

ManufacturingResult WriteManufacturingFiles(std::string_view boardPath, const GerberLayerFlags& layers,
                                            bool drill)
{
    ManufacturingResult result;
    // Clearing a stop left over from an earlier run; it is checked after each layer is plotted.
    g_progress.abort = 0;
    BuildApertureTable(layers);
    // A table at or above kMaxApertures stops the run before any file is staged.
    if (g_apertureTable.entries.size() >= kMaxApertures) {
        plat::MessageBox("Too many apertures for one photoplot file set", plat::kMbIconStop);
        return result;
    }
    // Every file is written beside its target first, and the set replaces the files of an
    // earlier run only when each of them was written whole.
    std::vector<plat::AtomicFile> files;
    std::string text;
    // The buffer is reused for every file and sized at 48 bytes per object, with at least 1000
    // objects (48000 bytes).
    text.reserve(static_cast<size_t>(std::max(g_board.count, 1000)) * 48);
    const auto stage = [&](const std::string& path) {
        plat::AtomicFile& file = files.emplace_back(path);
        file.put(text);
        // A failed finish shows the error and returns false, which ends the run before commitAll.
        if (const plat::WriteResult finished = file.finish(); !finished) {
            plat::MessageBox(finished.message(plat::FormatString1(tly::kStrCantOpenFile, path)), plat::kMbIconStop);
            return false;
        }
        return true;
    };
    for (int layer = 0; layer < static_cast<int>(layers.on.size()); ++layer) {
        if (layers.on[static_cast<size_t>(layer)] == 0 || !IsPlotLayer(layer))
            continue;
        text.clear();
        AppendGerberLayer(text, layer);
        if (g_progress.abort != 0 || !stage(GerberFileName(boardPath, layer)))
            return result;
    }
    if (drill) {
        // Called with its default pair argument and named by DrillFileName's default pair.
        text = DrillFileText();
        if (!stage(DrillFileName(boardPath)))
            return result;
        // Each layer pair's vias are drilled apart: a board house drills them through that
        // span only.
        for (const int pair : DrilledLayerPairs()) {
            text = DrillFileText(pair);
            if (!stage(DrillFileName(boardPath, pair)))
                return result;
        }
    }
    // Nothing is reported as written unless every staged file commits.
    if (const plat::WriteResult written = plat::commitAll(files); !written) {
        plat::MessageBox(written.message(), plat::kMbIconStop);
        return result;
    }
    // Paths are recorded only here, so ok stays false and the list stays empty after any earlier
    // return.
    for (const plat::AtomicFile& file : files)
        result.written.push_back(file.path());
    result.ok = true;
    return result;
}
