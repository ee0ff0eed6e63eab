/*
 * Runs the router's setup dialogs and holds the batch settings they share. Each dialog copies
 * global settings into its controls in OnInitDialog and writes them back in OnOK. Lengths in
 * whole-number fields are shown divided by ten and read back multiplied by ten. The batch dialog
 * checks via size, clearance and via hole against the grid pitch before storing anything, then
 * writes the router strategy file under the base name recorded when it opened. The netlist name it
 * takes goes to both g_netlist and g_router.
 */
#include "tracelyn/route/router_dialogs.h"

#include "platform/app/file_dialog_folder.h"
#include "platform/app/resources.h"
#include "platform/core/ui_host.h"
#include "resources/tracelyn/route_ids.h"
#include "resources/tracelyn/tracelyn_ids.h"
#include "tracelyn/check/design_rules.h"
#include "tracelyn/core/board_document.h"
#include "tracelyn/core/board_state.h"
#include "tracelyn/core/netlist_tables.h"
#include "tracelyn/core/route_services.h"
#include "tracelyn/core/router_strategy.h"
#include "tracelyn/core/tracelyn_doc.h"
#include "tracelyn/route/board_netlist.h"
#include "tracelyn/route/trace_necking.h"
#include "tracelyn/route/trace_smoothing.h"

#include <cstdio>
#include <cstdlib>

// Shared batch settings; baseName is refreshed each time the batch dialog opens and names the
// strategy file OnOK writes.
BatchRouterExtras g_batchExtras;

namespace {

constexpr int kFieldChars = 20;

// The values of g_router.values by meaning.
enum RouterValue : int { kViaSize, kViaHole, kTraceWidth, kGrid, kSort, kBuried, kFinalVias, kMaxLength, kInitialVias };

// Indexes g_router.values by the enumerator's position, so kViaSize is slot 0 and kInitialVias
// slot 8; the enum order must match the slots.
int32_t& value(RouterValue v) { return g_router.values[static_cast<size_t>(v)]; }

std::string activePath()
{
    // Empty when no document is active, so BoardBaseName then gets an empty path.
    return g_active.document != nullptr ? g_active.document->GetPathName() : std::string();
}

// The netlist fields start with the netlist last loaded for the active board, else the
// board's own base name.
std::string startingNetlistName()
{
    const BoardDocumentData* doc = g_active.data;
    return doc != nullptr && !doc->lastNetlist.empty() ? doc->lastNetlist : BoardBaseName(activePath());
}

// Integer division truncates: 125 units shows as 12.
std::string mils(int32_t units) { return std::to_string(units / 10); }

}  // namespace

int32_t BatchGridPitch(int32_t gridCommand)
{
    // Command 702 gives 250 units, 704 gives 1000, and 703 or any other value gives 500, which is
    // also pitch_'s starting value.
    switch (gridCommand) {
    case 702: return 250;
    case 704: return 1000;
    default: return 500;
    }
}

std::string BrowseForFile(unsigned filterId)
{
    plat::FileDialogRequest request;
    request.open = true;
    request.filter = plat::LoadString(filterId);
    // A board's netlist lies beside it: the dialog starts in the active board's folder.
    request.initialFolder = g_active.document != nullptr ? plat::FileDialogFolder(g_active.document)
                                                         : plat::FileDialogFolder();
    return plat::uiHost().fileDialog(request).path;
}

CBatchRouterSetupDlg::CBatchRouterSetupDlg(plat::Wnd* parent) : plat::Dialog(tly::kIddBatchRouterSetup, parent) {}

bool CBatchRouterSetupDlg::OnInitDialog()
{
    using namespace tly;
    // The 16 layer checkboxes use consecutive ids from kIdcBatchLayerFirst.
    for (int layer = 0; layer < 16; ++layer)
        CheckDlgButton(kIdcBatchLayerFirst + layer, g_router.layerSwitches[static_cast<size_t>(layer)]);
    CheckDlgButton(kIdcBatchBuried, value(kBuried));
    const int32_t sort = value(kSort);
    // The stored sort and grid values are used directly as radio ids when in range; anything else
    // checks the "none" sort or the 50 grid.
    CheckRadioButton(kIdcBatchSortNone, kIdcBatchSortX, sort >= 1026 && sort <= 1028 ? static_cast<unsigned>(sort) : unsigned{kIdcBatchSortNone});
    const int32_t grid = value(kGrid);
    CheckRadioButton(kIdcBatchGrid25, kIdcBatchGrid100, grid >= 702 && grid <= 704 ? static_cast<unsigned>(grid) : unsigned{kIdcBatchGrid50});
    // pitch_ stands in for the grid pitch in OnOK when no grid radio reports checked.
    pitch_ = BatchGridPitch(grid);
    // VCC and Ground have their own ids; Power 1 to Power 4 are consecutive from kIdcBatchPower1,
    // in the order of g_batchExtras.power.
    const unsigned powerIds[6] = {kIdcBatchVcc, kIdcBatchGround, kIdcBatchPower1, kIdcBatchPower1 + 1,
                                  kIdcBatchPower1 + 2, kIdcBatchPower1 + 3};
    for (size_t p = 0; p < 6; ++p)
        CheckDlgButton(powerIds[p], g_batchExtras.power[p]);
    CheckDlgButton(kIdcBatchBevels, g_batchExtras.bevels);
    CheckDlgButton(kIdcBatchMemoryRouter, g_batchExtras.memoryRouter);
    SetDlgItemText(kIdcBatchTraceWidth, mils(value(kTraceWidth)));
    SetDlgItemText(kIdcBatchViaSize, mils(value(kViaSize)));
    SetDlgItemText(kIdcBatchViaHole, mils(value(kViaHole)));
    SetDlgItemText(kIdcBatchClearance, mils(g_batchExtras.clearance));
    SetDlgItemText(kIdcBatchLength, mils(value(kMaxLength)));
    SetDlgItemInt(kIdcBatchFinalVias, value(kFinalVias));
    SetDlgItemInt(kIdcBatchInitialVias, value(kInitialVias));
    SetDlgItemInt(kIdcBatchRetries, g_router.passes);
    // OnOK writes the strategy file only when this name is not empty.
    g_batchExtras.baseName = BoardBaseName(activePath());
    SetDlgItemText(kIdcBatchNetlist, startingNetlistName());
    return true;
}

void CBatchRouterSetupDlg::setGrid(unsigned id)
{
    using namespace tly;
    struct Preset {
        int32_t pitch;
        const char *width, *via, *hole, *clearance;
    };
    // Every preset makes a board Aux > Check passes as it starts: vias a board house drills and
    // plates as they stand (a 12-mil hole, a ring of 5 mils at least) and a 10-mil clearance.
    static constexpr Preset kPresets[] = {
        {250, "8", "22", "12", "10"}, {500, "12", "30", "15", "10"}, {1000, "24", "50", "30", "10"}};
    // id - kIdcBatchGrid25 indexes kPresets, so the three grid radio ids must be consecutive. For
    // the 500 preset, via 300 does not exceed the pitch, and 500 - 150 - 60 = 290 clears 100.
    const Preset& p = kPresets[id - kIdcBatchGrid25];
    pitch_ = p.pitch;
    SetDlgItemText(kIdcBatchTraceWidth, p.width);
    SetDlgItemText(kIdcBatchViaSize, p.via);
    SetDlgItemText(kIdcBatchViaHole, p.hole);
    SetDlgItemText(kIdcBatchClearance, p.clearance);
}

bool CBatchRouterSetupDlg::OnCommand(unsigned id)
{
    using namespace tly;
    if (id >= kIdcBatchGrid25 && id <= kIdcBatchGrid100) {
        // The base handler runs first so the radio state updates; the preset then overwrites the
        // typed width, via, hole and clearance.
        const bool handled = plat::Dialog::OnCommand(id);
        setGrid(id);
        return handled;
    }
    if (id == kIdcBrowse) {
        const std::string path = BrowseForFile(kStrNetlistFilter);
        if (!path.empty())
            SetDlgItemText(kIdcBatchNetlist, path);
        return true;
    }
    return plat::Dialog::OnCommand(id);
}

void CBatchRouterSetupDlg::OnOK()
{
    using namespace tly;
    std::array<int32_t, 16> layers{};
    for (int layer = 0; layer < 16; ++layer)
        layers[static_cast<size_t>(layer)] = IsDlgButtonChecked(kIdcBatchLayerFirst + layer) != 0 ? 1 : 0;
    // Each returns 0 when no button of the group is checked.
    const unsigned grid = GetCheckedRadioButton(kIdcBatchGrid25, kIdcBatchGrid100);
    const unsigned sort = GetCheckedRadioButton(kIdcBatchSortNone, kIdcBatchSortX);
    const int32_t width = GetDlgItemInt(kIdcBatchTraceWidth) * 10;
    const int32_t clearance = GetDlgItemInt(kIdcBatchClearance) * 10;
    const int32_t viaSize = GetDlgItemInt(kIdcBatchViaSize) * 10;
    const int32_t pitch = grid != 0 ? BatchGridPitch(static_cast<int32_t>(grid)) : pitch_;
    // A via wider than the pitch only asks; answering Yes continues to the clearance check.
    if (viaSize > pitch) {
        std::string text(kViaSizeQuestion);
        // The via size is shown in whole tens of units, matching the field it was typed in.
        text.replace(text.find("%1"), 2, std::to_string(viaSize / 10));
        if (plat::MessageBox(text, plat::kMbYesNo | plat::kMbIconStop) != plat::kIdYes)
            return;
    }
    // Half the via plus half the trace must leave the clearance within one pitch: pitch 500, via
    // 300, width 120 gives 500 - 150 - 60 = 290, compared with the clearance times ten.
    if (pitch - viaSize / 2 - width / 2 < clearance) {
        plat::MessageBox(std::string(kClearanceWarning), plat::kMbIconStop);
        return;
    }
    // The drill set leaves an undrilled via out, so its routes would be open on the films.
    const int32_t viaHole = GetDlgItemInt(kIdcBatchViaHole) * 10;
    if (viaHole <= 0) {
        plat::MessageBox(std::string(kViaHoleWarning), plat::kMbIconStop);
        return;
    }
    // Each early return above comes before this point and before plat::Dialog::OnOK, so a rejected
    // entry changes no setting.
    for (int layer = 0; layer < 16; ++layer)
        g_router.layerSwitches[static_cast<size_t>(layer)] = layers[static_cast<size_t>(layer)];
    value(kBuried) = IsDlgButtonChecked(kIdcBatchBuried) != 0 ? 1 : 0;
    g_batchExtras.bevels = IsDlgButtonChecked(kIdcBatchBevels) != 0 ? 1 : 0;
    g_batchExtras.memoryRouter = IsDlgButtonChecked(kIdcBatchMemoryRouter) != 0 ? 1 : 0;
    const unsigned powerIds[6] = {kIdcBatchVcc, kIdcBatchGround, kIdcBatchPower1, kIdcBatchPower1 + 1,
                                  kIdcBatchPower1 + 2, kIdcBatchPower1 + 3};
    for (size_t p = 0; p < 6; ++p)
        g_batchExtras.power[p] = IsDlgButtonChecked(powerIds[p]) != 0 ? 1 : 0;
    // Grid and sort are kept only when a radio is checked, while gridPitch always takes the pitch,
    // which falls back to pitch_.
    if (grid != 0)
        value(kGrid) = static_cast<int32_t>(grid);
    g_router.gridPitch = pitch;
    if (sort != 0)
        value(kSort) = static_cast<int32_t>(sort);
    // The same name, up to kNetlistNameChars characters, goes to both the netlist and the router.
    const std::string netlist = GetDlgItemText(kIdcBatchNetlist, static_cast<int>(kNetlistNameChars));
    g_netlist.netlistName = netlist;
    g_router.netlistName = netlist;
    value(kTraceWidth) = width;
    g_batchExtras.clearance = clearance;
    value(kViaSize) = viaSize;
    value(kViaHole) = viaHole;
    value(kMaxLength) = GetDlgItemInt(kIdcBatchLength) * 10;
    value(kFinalVias) = GetDlgItemInt(kIdcBatchFinalVias);
    value(kInitialVias) = GetDlgItemInt(kIdcBatchInitialVias);
    g_router.passes = GetDlgItemInt(kIdcBatchRetries);
    // clearanceCopy keeps the number as typed, while clearance above holds it times ten.
    g_batchExtras.clearanceCopy = GetDlgItemInt(kIdcBatchClearance);
    // The values are the router's now; a strategy file that cannot keep them is reported.
    if (!g_batchExtras.baseName.empty())
        if (const plat::WriteResult written = WriteRouterStrategy(g_batchExtras.baseName); !written)
            plat::MessageBox(written.message(), plat::kMbIconStop);
    plat::Dialog::OnOK();
}

CRatsNestSetupDlg::CRatsNestSetupDlg() : plat::Dialog(tly::kIddRatsNestSetup, nullptr) {}

bool CRatsNestSetupDlg::OnInitDialog()
{
    SetDlgItemText(tly::kIdcRatsNestName, startingNetlistName());
    return true;
}

bool CRatsNestSetupDlg::OnCommand(unsigned id)
{
    if (id == tly::kIdcBrowse) {
        const std::string path = BrowseForFile(tly::kStrNetlistFilter);
        if (!path.empty())
            SetDlgItemText(tly::kIdcRatsNestName, path);
        return true;
    }
    return plat::Dialog::OnCommand(id);
}

void CRatsNestSetupDlg::OnOK()
{
    // The name is read up to 80 characters.
    g_netlist.netlistName = GetDlgItemText(tly::kIdcRatsNestName, 80);
    plat::Dialog::OnOK();
}

CSmoothingDlg::CSmoothingDlg() : plat::Dialog(tly::kIddSmoothing, nullptr) {}

bool CSmoothingDlg::OnInitDialog()
{
    const int32_t mode = g_smoothing.mode;
    // The stored mode is used as the radio id when in range; otherwise the arcs button is checked.
    CheckRadioButton(tly::kIdcSmoothArcs, tly::kIdcSmoothOrthogonal,
                     mode >= kSmoothArcs && mode <= kSmoothOrthogonal ? static_cast<unsigned>(mode) : tly::kIdcSmoothArcs);
    return true;
}

void CSmoothingDlg::OnOK()
{
    const unsigned checked = GetCheckedRadioButton(tly::kIdcSmoothArcs, tly::kIdcSmoothOrthogonal);
    // With no button checked the mode stays as it was.
    if (checked != 0)
        g_smoothing.mode = static_cast<int32_t>(checked);
    plat::Dialog::OnOK();
}

bool RunSmoothingDialog()
{
    CSmoothingDlg dialog;
    return dialog.DoModal() == plat::kIdOk;
}

CNeckingDlg::CNeckingDlg() : plat::Dialog(tly::kIddNecking, nullptr) {}

bool CNeckingDlg::OnInitDialog()
{
    char text[32];
    // Stored tenths are shown with one decimal: 85 shows as "8.5".
    std::snprintf(text, sizeof text, "%.1f", g_necking.neckWidth * 0.1);
    SetDlgItemText(tly::kIdcNeckWidth, text);
    std::snprintf(text, sizeof text, "%.1f", g_designRules.padToTrace * 0.1);
    SetDlgItemText(tly::kIdcNeckClearance, text);
    return true;
}

void CNeckingDlg::OnOK()
{
    // strtod reads the text, and the cast truncates after scaling, so "8.57" becomes 85 and text
    // with no number becomes 0.
    const auto read = [this](unsigned id) {
        const std::string text = GetDlgItemText(id, kFieldChars);
        return static_cast<int32_t>(std::strtod(text.c_str(), nullptr) * 10);
    };
    g_necking.neckWidth = read(tly::kIdcNeckWidth);
    g_designRules.padToTrace = read(tly::kIdcNeckClearance);
    plat::Dialog::OnOK();
}
