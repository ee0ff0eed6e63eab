// File > Import > Gerber into the current board, and the corrected apertures applied again.
#include "tracelyn/output/gerber_import.h"

#include "platform/app/resources.h"
#include "platform/core/input_file.h"
#include "platform/core/ui_host.h"
#include "platform/system/file_text.h"
#include "platform/system/files.h"
#include "resources/tracelyn/manufacturing_ids.h"
#include "tracelyn/core/board_append.h"
#include "tracelyn/core/board_state.h"
#include "tracelyn/core/board_store.h"
#include "tracelyn/core/imported_artwork.h"
#include "tracelyn/core/object_append.h"
#include "tracelyn/core/workspace_services.h"

#include <algorithm>
#include <cstdint>
#include <optional>

ImportedDcodeTable g_importedDcodes;

namespace {

constexpr size_t kMaxFileBytes = 64u << 20;

// The one message that follows an import: what it did not carry out, approximated or left out.
std::string importSummary(const GerberImport& read, int leftOutOfBoard)
{
    std::string text;
    if (!read.ignored.empty()) {
        text += "Gerber commands not carried out:";
        for (size_t k = 0; k < read.ignored.size(); ++k)
            text += (k == 0 ? " \"" : ", \"") + read.ignored[k] + "\"";
        if (read.ignoredMore > 0)
            text += " and " + std::to_string(read.ignoredMore) + " more";
        text += ".";
    }
    const auto line = [&](int n, const std::string& one, const std::string& many) {
        if (n <= 0)
            return;
        if (!text.empty())
            text += "\n";
        text += n == 1 ? one : std::to_string(n) + many;
    };
    line(read.approximatedFlashes, "1 flash of a macro or polygon aperture was approximated by a pad that covers it.",
         " flashes of macro or polygon apertures were approximated by pads that cover them.");
    line(read.tooWide, "1 draw was wider than a board trace can be (3.2767 inches) and was left out.",
         " draws were wider than a board trace can be (3.2767 inches) and were left out.");
    const int leftOut = read.leftOut + leftOutOfBoard;
    line(leftOut, "1 object lay beyond what a board file holds and was left out.",
         " objects lay beyond what a board file holds and were left out.");
    if (read.regionsTooLarge > 0) {
        std::string regions;
        for (const GerberImport::LargeRegion& r : read.largeRegions)
            regions += (regions.empty() ? "" : ", ") + std::to_string(r.vertices) + " vertices (line " +
                       std::to_string(r.line) + ")";
        if (read.regionsTooLarge > static_cast<int>(read.largeRegions.size()))
            regions += ", ...";
        line(read.regionsTooLarge, "1 region had more vertices than a board polygon holds (32,767) and was left out: ",
             " regions had more vertices than a board polygon holds (32,767) and were left out: ");
        text += regions + ".";
    }
    return text;
}

// Why a layer does not come in: what it needs against what a board holds and this one has room for.
std::string tooLargeText(const GerberImport& read)
{
    const int holds = StoreObjectLimit() - 1;
    std::string text = "This Gerber layer needs " + std::to_string(read.needed()) + " board objects";
    if (read.arcTraces > 0)
        text += " (" + std::to_string(read.arcTraces) + " of them short traces that draw its arcs)";
    if (read.needed() > static_cast<size_t>(holds))
        text += "; a board holds " + std::to_string(holds) + " objects";
    else
        text += "; this board has room for " + std::to_string(std::max(holds - g_board.count, 0)) +
                " more (a board holds " + std::to_string(holds) + ")";
    return text + ". Nothing was added.";
}

// Older photoplotter systems pad a file to a whole block with NUL bytes (or end it with a DOS
// end-of-file mark) after its last command: the padding is no part of the text.
void dropEndPadding(std::string& text)
{
    const size_t end = text.find_last_not_of(std::string_view("\0\x1a", 2));
    text.resize(end == std::string::npos ? 0 : end + 1);
}

}  // namespace

const char* DcodeTypeName(int32_t type)
{
    switch (type) {
    case kDcodeOval: return "OVAL";
    case kDcodeRectangle: return "RECTANGLE";
    case kDcodeDraw: return "DRAW";
    default: return "ROUND";
    }
}

int ImportGerberFile(const std::string& path, int layer)
{
    plat::LoadFailure failure = plat::LoadFailure::CannotOpen;
    std::optional<std::string> text = plat::readWholeFile(path, kMaxFileBytes, &failure);
    if (!text && failure == plat::LoadFailure::NotAFile) {
        plat::MessageBox(plat::notAFileText(plat::resolvePath(path)), plat::kMbIconStop);
        return 0;
    }
    if (!text && failure != plat::LoadFailure::TooLarge) {
        plat::MessageBox(plat::FormatString1(tly::kStrCantOpenFile, path), plat::kMbIconStop);
        return 0;
    }
    if (text)
        dropEndPadding(*text);
    // Every Gerber command ends in '*': a file without one (a drill file, a placement list) is
    // another kind of file, not a Gerber file cut short.
    if (!text || text->find('\0') != std::string::npos || text->find('*') == std::string::npos) {
        plat::MessageBox("Not a Gerber file: " + path, plat::kMbIconStop);
        return 0;
    }
    GerberImport read = ReadGerber(*text, layer);
    if (!read.ok) {
        plat::MessageBox(read.error, plat::kMbIconStop);
        return 0;
    }
    // The whole file comes in or none of it: a half-imported layer is worse than a refusal.
    if (const size_t wanted = read.needed();
        wanted > static_cast<size_t>(kMaxBoardObjects) || !StoreHasRoomFor(static_cast<int>(wanted))) {
        plat::MessageBox(tooLargeText(read), plat::kMbIconStop);
        return 0;
    }
    g_importedDcodes.records = std::move(read.dcodes);
    g_importedDcodes.store = g_board.objects;
    g_importedDcodes.first = g_board.count + 1;
    bool fullShown = false;
    int appended = 0;
    for (BoardObject& o : read.objects)
        appended += AppendBoardObject(o, fullShown) ? 1 : 0;
    read.objects.clear();
    const ImportedArtworkPlacement placement =
        PlaceImportedArtwork(g_importedDcodes.first, g_importedDcodes.first + appended - 1);
    const int added = appended - placement.leftOut;
    g_importedDcodes.last = g_importedDcodes.first + added - 1;
    SetStatusText("Imported " + std::to_string(added) + " Gerber elements" + PlacementText(placement), kPaneMessage);
    if (const std::string summary = importSummary(read, placement.leftOut); !summary.empty())
        plat::MessageBox(summary);
    return added;
}

void ApplyImportedApertures()
{
    const ImportedDcodeTable& t = g_importedDcodes;
    if (g_board.objects == nullptr || t.store != g_board.objects)
        return;
    const int records = static_cast<int>(t.records.size());
    const int last = std::min({t.last, g_board.count, g_board.capacity - 1});
    for (int k = std::max(t.first, 1); k <= last; ++k) {
        BoardObject& o = g_board.objects[k];
        if (o.kind() == kKindLine && o.w[6] >= 0 && o.w[6] < records) {
            const ImportedDcode& r = t.records[static_cast<size_t>(o.w[6])];
            // A width is a 16-bit word of the board file.
            o.w[7] = std::min<int32_t>(StrokeWidthAcross(r.type, r.x, r.y, static_cast<double>(o.w[2]) - o.w[0],
                                                         static_cast<double>(o.w[3]) - o.w[1]),
                                       INT16_MAX);
        } else if (o.kind() == kKindPad && o.w[7] >= 0 && o.w[7] < records) {
            const ImportedDcode& r = t.records[static_cast<size_t>(o.w[7])];
            o.w[2] = BoardUnitsOfInches(r.x);
            o.w[3] = BoardUnitsOfInches(r.y);
            o.w[5] = (o.w[5] & ~15) | (r.type & 15);
        }
    }
}
