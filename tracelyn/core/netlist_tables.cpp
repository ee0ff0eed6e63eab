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
    if (block == nullptr)
        return {};
    return {reinterpret_cast<Record*>(block), static_cast<size_t>(records)};
}

}  // namespace

std::span<NetConnection> ConnectionTable()
{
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
    for (NetRecord& net : NetTable()) {
        FreeStr(net.name);
        net.name = nullptr;
    }
    g_netlist.netCount = 0;
    g_netlist.pins.clear();
}

std::vector<LoadedPin> LoadedNetlistPins()
{
    std::vector<LoadedPin> pins;
    const auto keep = [&pins](const char* name, int32_t net) {
        const std::string_view text(name, strnlen(name, kPinNameSize));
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
