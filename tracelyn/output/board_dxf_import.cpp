// File > Import > AutoCAD (DXF) and File > Open of a ".dxf": the file's line work becomes
// board objects through the DXF reader both editors share.
#include "tracelyn/output/board_dxf.h"

#include "common/dxf_reader.h"
#include "common/pcb/board_records.h"
#include "common/string_helpers.h"
#include "platform/app/resources.h"
#include "platform/core/ui_host.h"
#include "resources/tracelyn/manufacturing_ids.h"
#include "tracelyn/core/board_append.h"
#include "tracelyn/core/board_state.h"
#include "tracelyn/core/manufacturing_services.h"
#include "tracelyn/core/imported_artwork.h"
#include "tracelyn/core/workspace_services.h"

#include <cmath>
#include <cstdio>
#include <optional>

namespace {

constexpr int kMaxUnknownMessages = 5;
constexpr double kBoardUnitsPerInch = 10000;
constexpr double kMillimetresPerInch = 25.4;
constexpr std::string_view kBoardHolds = "a board (+-524,287 board units)";

BoardObject boardObjectOf(const DxfEntity& e)
{
    BoardObject o;
    o.w[0] = e.x1;
    o.w[1] = e.y1;
    o.w[2] = e.x2;
    o.w[3] = e.y2;
    switch (e.kind) {
    case DxfEntity::Kind::Line:
        o.setKind(kKindLine);
        o.w[7] = 1;
        break;
    case DxfEntity::Kind::Circle:
        o.setKind(kKindEllipse);
        break;
    case DxfEntity::Kind::Arc:
        o.setKind(kKindArc);
        break;
    case DxfEntity::Kind::Text:
        o.setKind(kKindText);
        o.w[2] = 0;
        o.w[3] = 0;
        o.w[7] = 1;
        o.data = StrDupChecked(e.text);
        break;
    }
    o.setLayer(kLayerTop);
    return o;
}

std::string inches(double units)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", units / kBoardUnitsPerInch);
    return text;
}

// A file that does not name its unit is read in inches, as the export writes them. Drawn in
// millimetres, its line work would be 25.4 times too large: when it cannot lie on the largest
// work area in inches but can in millimetres, the person is offered millimetres.
bool readInMillimetres(const DxfReadResult& read)
{
    const WorkAreaSize largest = WorkAreaOf('G');
    const double width = largest.width * 10.0, height = largest.height * 10.0;
    const auto fits = [&](double scale) {
        return static_cast<double>(read.spanX) * scale <= width && static_cast<double>(read.spanY) * scale <= height;
    };
    constexpr double kInMillimetres = 1 / kMillimetresPerInch;
    if (read.unitNamed || fits(1) || !fits(kInMillimetres))
        return false;
    const auto size = [](double x, double y) { return inches(x) + " x " + inches(y) + " inches"; };
    const double x = static_cast<double>(read.spanX), y = static_cast<double>(read.spanY);
    return plat::MessageBox("The DXF file does not say its unit. Read in inches its drawing is " + size(x, y) +
                                ", larger than the largest work area (" + size(width, height) +
                                "); read in millimetres it is " + size(x * kInMillimetres, y * kInMillimetres) +
                                ".\nRead it in millimetres?",
                            plat::kMbYesNo | plat::kMbIconQuestion) == plat::kIdYes;
}

}  // namespace

int CDxfFile::ImportDxf(std::string_view path)
{
    const std::optional<plat::Archive> file = LoadDxfFile(path, plat::FormatString1(tly::kStrCantOpenFile, path));
    if (!file)
        return 0;
    if (g_board.objects == nullptr)
        return 0;
    int unknown = 0;
    DxfReadOptions options;
    options.fitExtents = false;
    // The exporter writes inches; the file's own unit, when it names one, holds instead.
    options.scale = kBoardUnitsPerInch;
    options.headerUnits = true;
    options.limit = pcb::kMaxRecordCoordinate;
    options.splitArcs = true;
    options.ask = [&unknown](std::string_view name) {
        if (unknown++ < kMaxUnknownMessages)
            plat::MessageBox("DXF command \"" + std::string(name) + "\" not implemented.");
        return true;
    };
    DxfReadResult read = ReadDxfEntities(DxfText(*file), options);
    const bool millimetres = readInMillimetres(read);
    if (millimetres) {
        // Read again: the unknown kinds have been named already.
        options.scale = kBoardUnitsPerInch / kMillimetresPerInch;
        options.headerUnits = false;
        options.ask = [](std::string_view) { return true; };
        read = ReadDxfEntities(DxfText(*file), options);
    }
    if (read.entities.empty()) {
        plat::MessageBox(DxfNothingReadText(path, read.content, read.leftOut, kBoardHolds), plat::kMbIconStop);
        return 0;
    }
    const int first = g_board.count + 1;
    bool fullShown = false;
    int added = 0;
    for (const DxfEntity& e : read.entities) {
        BoardObject o = boardObjectOf(e);
        if (!AppendBoardObject(o, fullShown))
            break;
        ++added;
    }
    // The imported objects stand in the selection list, as the editing code expects after an
    // import; none is selected yet.
    if (static_cast<int>(g_selection.list.size()) > added) {
        for (int i = 0; i < added; ++i)
            g_selection.list[static_cast<size_t>(i) + 1] = first + i;
    }
    g_selection.count = 0;
    // Line work far beyond the board came in moved to the origin already.
    const ImportedArtworkPlacement placement = PlaceImportedArtwork(first, first + added - 1, read.movedX, read.movedY);
    SetStatusText("Imported " + std::to_string(added > 0 ? placement.kept : 0) + " DXF objects" +
                      (millimetres ? ", read in millimetres" : "") +
                      PlacementText(placement),
                  0);
    // What the placement removed lies beyond what the board holds as well.
    DxfLeftOut leftOut = read.leftOut;
    leftOut.beyondRange += placement.leftOut;
    if (const std::string summary = DxfLeftOutSummary(leftOut, kBoardHolds); !summary.empty())
        plat::MessageBox(summary);
    return added;
}

int ImportBoardDxf(std::string_view path) { return CDxfFile().ImportDxf(path); }
