/*
 * Views the router memory's raw blocks as the connection, net and pin tables, and moves the loaded
 * netlist in and out of them. TakeLoadedNetlist copies the values, the used connections and the
 * used nets (their names into strings) and then empties the tables; RestoreNetlist puts such a
 * copy back for one board, duplicating the names again. ForgetNets frees the net names the tables
 * own. LoadedNetlistPins gathers pin names with their nets from the netlist's pin list and the
 * connections' two ends.
 */
#include "tracelyn/core/netlist_tables.h"

#include "common/string_helpers.h"
#include "tracelyn/core/route_services.h"

#include <algorithm>
#include <cstring>

NetlistState g_netlist;

namespace {

// The router memory's blocks are plain bytes from an array allocation, which gives these
// record types (trivial, all-zero valid) their objects; the blocks are aligned for any type.
template <typename Record>
std::span<Record> tableIn(uint8_t* block, int records)
{
    // A null block gives an empty span, so every table loop runs zero times.
    if (block == nullptr)
        return {};
    return {reinterpret_cast<Record*>(block), static_cast<size_t>(records)};
}

}  // namespace

std::span<NetConnection> ConnectionTable()
{
    // The span holds all kMaxConnections records; the ones in use are bounded by
    // g_router.ratsNestCount.
    return tableIn<NetConnection>(g_routerMemory.connections, kMaxConnections);
}

std::span<NetRecord> NetTable()
{
    return tableIn<NetRecord>(g_routerMemory.nets, kMaxNets);
}

std::span<NetPin> PinTable()
{
    return tableIn<NetPin>(g_routerMemory.pins, kMaxNetPins);
}

void ClearRouteResult(NetConnection& c)
{
    c.routeState = -1;
    c.routeLength = 1;
    c.firstObject = 0;
    c.objectSpan = 0;
    c.viaCount = 0;
    c.lockFlag = 0;
}

void ForgetNets()
{
    // Every record is visited, not only the first netCount; each name is set to null once freed,
    // so a later pass never sees a freed pointer.
    for (NetRecord& net : NetTable()) {
        FreeStr(net.name);
        net.name = nullptr;
    }
    g_netlist.netCount = 0;
    g_netlist.pins.clear();
}

namespace {

// Forgets the nets and what goes with them: no connection, no rats nest shown, no supply net.
void emptyTables()
{
    ForgetNets();
    g_router.ratsNestCount = 0;
    g_netlist.routedCount = 0;
    g_netlist.ratsNestShown = 0;
    g_netlist.powerNets.fill(-1);
    // With no loaded board, BoardHasNets is false for every board.
    g_netlist.loadedBoard = nullptr;
    g_netlist.loadedPath.clear();
}

}  // namespace

KeptNetlist TakeLoadedNetlist()
{
    KeptNetlist kept;
    kept.values = g_netlist;
    const std::span<const NetConnection> table = ConnectionTable();
    // The count is clamped to 0..kMaxConnections and to the table's size, so a count of 4000
    // copies nothing when the table is empty.
    kept.connections.assign(table.begin(),
                            table.begin() + std::min(table.size(), static_cast<size_t>(std::clamp(g_router.ratsNestCount, 0, kMaxConnections))));
    const std::span<const NetRecord> nets = NetTable();
    for (const NetRecord& net : nets.first(std::min(nets.size(), static_cast<size_t>(std::clamp(g_netlist.netCount, 0, kMaxNets))))) {
        kept.nets.push_back(net);
        // The kept record holds no pointer to the name, which emptyTables frees next; a null name
        // is kept as "".
        kept.nets.back().name = nullptr;
        kept.names.emplace_back(net.name != nullptr ? net.name : "");
    }
    // A net count above kMaxNets, say 2500, is kept as the 2000 nets actually copied.
    kept.values.netCount = static_cast<int32_t>(kept.nets.size());
    emptyTables();
    return kept;
}

bool RestoreNetlist(const KeptNetlist& kept, const BoardObject* board)
{
    // The tables are emptied first, so a failed restore leaves them empty and owned by no board.
    emptyTables();
    const std::span<NetConnection> table = ConnectionTable();
    const std::span<NetRecord> nets = NetTable();
    if (table.size() < kept.connections.size() || nets.size() < kept.nets.size())
        return false;
    // What a read under way or the last lookup left stays: it is not the board's.
    const int32_t stop = g_netlist.stop;
    const bool reloading = g_netlist.reloading;
    std::string lookup = std::move(g_netlist.netNameBuffer);
    g_netlist = kept.values;
    g_netlist.stop = stop;
    g_netlist.reloading = reloading;
    g_netlist.netNameBuffer = std::move(lookup);
    g_netlist.loadedBoard = board;
    std::copy(kept.connections.begin(), kept.connections.end(), table.begin());
    g_router.ratsNestCount = static_cast<int32_t>(kept.connections.size());
    for (size_t n = 0; n < kept.nets.size(); ++n) {
        nets[n] = kept.nets[n];
        // Each name is duplicated anew, so the same KeptNetlist can be restored again.
        nets[n].name = StrDupChecked(kept.names[n]);
    }
    return true;
}

std::vector<LoadedPin> LoadedNetlistPins()
{
    std::vector<LoadedPin> pins;
    const auto keep = [&pins](const char* name, int32_t net) {
        // A name may fill all 15 characters with no terminator, so its length is bounded by
        // kPinNameSize.
        const std::string_view text(name, strnlen(name, kPinNameSize));
        // Names that are empty, or whose net lies outside 0..netCount-1, are skipped.
        if (net >= 0 && net < g_netlist.netCount && !text.empty())
            pins.push_back({text, net});
    };
    for (const NetlistPin& kept : g_netlist.pins)
        keep(kept.name, kept.net);
    const std::span<const NetConnection> table = ConnectionTable();
    const size_t count = std::min(table.size(), static_cast<size_t>(std::clamp(g_router.ratsNestCount, 0, kMaxConnections)));
    for (const NetConnection& c : table.first(count)) {
        keep(c.name1, c.net);
        keep(c.name2, c.net);
    }
    return pins;
}
