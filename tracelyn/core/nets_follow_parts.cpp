/*
 * Tells whether the loaded nets belong to the board in the current store, whether a selection
 * holds a placed part, and rebuilds the nets of the active document after parts move.
 */
#include "tracelyn/core/nets_follow_parts.h"

#include "tracelyn/core/board_state.h"
#include "tracelyn/core/frame_services.h"
#include "tracelyn/core/netlist_tables.h"

#include <algorithm>

bool BoardHasNets()
{
    // Nets count as the board's only when they were loaded for this very store and the footprint
    // editor is closed.
    return g_board.objects != nullptr && g_netlist.netCount > 0 && !NetTable().empty() &&
           g_netlist.loadedBoard == g_board.objects && !g_footprintEditor.open;
}

bool SelectionHoldsPart(int count)
{
    // Entries run from 1. An empty selection list gives -1, so nothing is read; a count of 5 with
    // 3 entries reads entries 1 and 2.
    const int n = std::clamp(count, 0, static_cast<int>(g_selection.list.size()) - 1);
    for (int i = 1; i <= n; ++i) {
        const int index = g_selection.list[static_cast<size_t>(i)];
        // Indices outside 1..count are skipped.
        if (index >= 1 && index <= g_board.count && g_board.objects[index].isPart())
            return true;
    }
    return false;
}

bool ReloadNetsForMovedParts()
{
    if (!BoardHasNets())
        return false;
    LoadNetsForDocument();
    RedrawActiveFrame();
    return true;
}
