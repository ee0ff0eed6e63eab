/*
 * Sets up the manufacturing dialog: on open it ticks a layer's box when the board has a live
 * object on that layer, or when a silk, mask or paste film would receive any artwork. It also
 * ticks the drill box. OK copies every layer box back into g_gerberLayers and the drill box into
 * m_drill. A confirmed clear command unticks the layer boxes.
 */
#include "tracelyn/output/manufacturing_dialog.h"

#include "platform/core/ui_host.h"
#include "resources/tracelyn/manufacturing_ids.h"
#include "tracelyn/copper/layer_artwork.h"
#include "tracelyn/core/board_state.h"
#include "tracelyn/output/photoplot_files.h"

#include <algorithm>

CManufacturingDlg::CManufacturingDlg() : plat::Dialog(tly::kIddManufacturing, nullptr)
{
    onCommand(tly::kIdcClearSettings, &CManufacturingDlg::OnClearSettings);
}

namespace {

// Counts what a film would be given, drawing nothing.
class FilmContent : public ArtworkSink {
public:
    void line(int, int, int, int, int) override { ++count_; }
    void cornerArc(int, int, int, int, int) override { ++count_; }
    void arc(int, int, int, int, int) override { ++count_; }
    void flash(int, int, const Aperture&) override { ++count_; }
    void region(std::span<const int32_t>) override { ++count_; }
    // Any primitive handed to the film, line, arc, flash or region, counts, so one call is enough
    // to make the film non-empty.
    bool empty() const { return count_ == 0; }

private:
    long count_ = 0;
};

}  // namespace

bool CManufacturingDlg::OnInitDialog()
{
    g_gerberLayers = GerberLayerFlags{};
    if (g_board.objects != nullptr) {
        // With count 500 and capacity 400 the scan stops at index 399 and stays inside the array;
        // slot 0 is never visited.
        const int last = std::min(g_board.count, g_board.capacity - 1);
        for (int i = 1; i <= last; ++i) {
            const BoardObject& o = g_board.objects[i];
            const int layer = o.layer();
            // Deleted objects and layers outside 0-31 are skipped, so each flag index stays inside
            // the 32 layer boxes.
            if (o.kind() == kKindDeleted || layer < 0 || layer > 31)
                continue;
            g_gerberLayers.on[static_cast<size_t>(layer)] = 1;
        }
        // Silk, masks and paste come mostly from the placed parts, which stand on layer 31 when
        // the board was made from a schematic: those films are ticked by what they would carry.
        for (int layer = kLayerSilkTop; layer <= kLayerPasteBottom; ++layer) {
            // A fresh counter for each layer, so one film's artwork cannot tick the next film's
            // box.
            FilmContent film;
            WalkLayerArtwork(layer, film);
            if (!film.empty())
                g_gerberLayers.on[static_cast<size_t>(layer)] = 1;
        }
    }
    // Flags are reset at the top, so boxes are only ever ticked here, never unticked.
    for (int layer = 0; layer <= 31; ++layer) {
        if (g_gerberLayers.on[static_cast<size_t>(layer)] != 0)
            CheckDlgButton(tly::kIdcLayerCheckFirst + static_cast<unsigned>(layer), 1);
    }
    CheckDlgButton(tly::kIdcDrillFile, 1);
    return true;
}

void CManufacturingDlg::OnOK()
{
    // Each box maps to the flag at its offset from the first layer box; box kIdcLayerCheckFirst +
    // 5 fills flag 5.
    for (unsigned id = tly::kIdcLayerCheckFirst; id <= tly::kIdcLayerCheckLast; ++id)
        g_gerberLayers.on[id - tly::kIdcLayerCheckFirst] = IsDlgButtonChecked(id);
    m_drill = IsDlgButtonChecked(tly::kIdcDrillFile);
    plat::Dialog::OnOK();
}

void CManufacturingDlg::OnClearSettings()
{
    if (plat::MessageBox("Clear all Gerber check boxes?", plat::kMbYesNo) != plat::kIdYes)
        return;
    // The 30 boxes from the first layer box through kIdcLayerCheckFirst + 29 are unticked.
    for (unsigned id = tly::kIdcLayerCheckFirst; id <= tly::kIdcLayerCheckFirst + 29; ++id)
        CheckDlgButton(id, 0);
}
