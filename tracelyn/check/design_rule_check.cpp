/*
 * Runs the design-rule check over the current board: it collects the copper films, and also the
 * silk when a silk or outline rule is on, then runs each rule's check into one findings list and
 * finally sorts that list and removes repeats. Clearances, silkscreen and outline share one
 * DrcWork, whose phase count is worked out from the layer count. When any of them stops, the later
 * ones are skipped, the netlist comparison is left out and the findings are emptied. The plane
 * joins run before the clearances so that the clearance pass and the netlist comparison read one
 * Conductors that already holds them.
 */
#include "tracelyn/check/design_rule_check.h"

#include "tracelyn/check/drc_bottom_text.h"
#include "tracelyn/check/drc_clearance.h"
#include "tracelyn/check/drc_copper.h"
#include "tracelyn/check/drc_layer_joins.h"
#include "tracelyn/check/drc_net_compare.h"
#include "tracelyn/check/drc_outline.h"
#include "tracelyn/check/drc_references.h"
#include "tracelyn/check/drc_silkscreen.h"
#include "tracelyn/check/drc_sizes.h"
#include "tracelyn/copper/copper_pads.h"
#include "tracelyn/core/board_state.h"

#include <algorithm>
#include <tuple>

namespace {

// Sorting first is required because std::unique removes only neighbouring findings that are equal
// under DrcFinding's own ==. The key orders findings by rule, then from the top down by y, then by
// x, size and objects.
void order(std::vector<DrcFinding>& findings)
{
    const auto key = [](const DrcFinding& f) {
        return std::tuple(static_cast<int>(f.rule), f.y, f.x, f.w, f.h, f.objectA, f.objectB);
    };
    std::sort(findings.begin(), findings.end(), [&](const DrcFinding& a, const DrcFinding& b) { return key(a) < key(b); });
    findings.erase(std::unique(findings.begin(), findings.end()), findings.end());
}

}  // namespace

DrcResult CheckDesignRules(const DrcSettings& settings, const DrcWork::StepFunction& step)
{
    DrcResult result;
    if (g_board.objects == nullptr)
        return result;
    const bool silkNeeded = settings.silkscreen || settings.outside;
    // The copper is read whatever the rules: a board whose films are broken is never clean.
    const BoardCopper copper = CollectBoardCopper();
    const BoardSilk silk = silkNeeded ? CollectBoardSilk() : BoardSilk{};
    const int layers = static_cast<int>(copper.layers.size());
    // Clearances take one phase per copper layer, silkscreen takes two, and the outline takes one
    // per layer plus two. For example, 4 layers with both switches on give 4 + 2 + 6 = 12 phases.
    const int phases = layers + (settings.silkscreen ? 2 : 0)
                       + (settings.outside ? layers + 2 : 0);
    DrcWork work(step, std::max(phases, 1));

    std::vector<DrcFinding>& found = result.findings;
    if (settings.references)
        CheckReferences(found);
    if (settings.bottomText)
        CheckBottomText(found);
    if (settings.minimums)
        CheckMinimumSizes(settings.sizes, found);
    const std::vector<CopperPad> pads = CollectCopperPads(1, g_board.count, true);
    CheckLayerJoins(pads, found);
    Conductors conductors(copper);
    JoinThroughPlanes(copper, conductors, found);
    // The || chain short-circuits: once a check returns false, the checks after it do not run.
    result.cancelled = !CheckClearances(copper, settings, work, conductors, found)
                       || (settings.silkscreen && !CheckSilkscreen(silk, work, found))
                       || (settings.outside && !CheckOutline(copper, silk, work, found, result.noOutline));
    if (!result.cancelled)
        CompareWithNetlist(copper, conductors, found);
    result.netlist = copper.netlist;
    // Only the findings are dropped on cancel; the netlist origin set just above is still
    // returned.
    if (result.cancelled)
        found.clear();
    order(found);
    return result;
}
