#pragma once
// What the manufacturing set of a routed board makes of its connections: the films and the
// drill file beside the board are read by the tests' own reader, and every connection the
// batch router counted as routed (not through a power plane) must stand on one conductor, with no
// conductor holding the pins of two nets. The pins and their nets come from the loaded
// netlist's connection table; a surface pin stands on the top film, where the starter packages
// put their pads and where a part placed on all layers keeps them.

#include "platform/app/dialog.h"
#include "resources/tracelyn/manufacturing_ids.h"
#include "tests/tracelyn/output/film_reader.h"
#include "tracelyn/route/router_dialogs.h"
#include "tracelyn/core/netlist_tables.h"
#include "tracelyn/core/route_services.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace film_test {

struct RoutedFilms {
    std::string refusal;                 // a file the reader could not read
    int routed = 0;                      // connections the router counts as routed
    std::vector<std::string> open;       // "A-1 to B-2" for each routed one the films do not join
    std::vector<std::string> shorts;     // "NET1 and NET2" for each conductor holding two nets
    int films = 0;
};

inline std::string readWhole(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Answers File > Generate Manufacturing Files with every copper layer and the drill file.
inline bool TickCopperSet(plat::Dialog& d)
{
    for (int layer = 0; layer < 16; ++layer)
        d.CheckDlgButton(tly::kIdcLayerCheckFirst + layer, 1);
    d.CheckDlgButton(tly::kIdcDrillFile, 1);
    return d.PressButton(plat::kIdOk);
}

// `base` is the board's path without ".tlz": the set's files are "<base>-top.gbr",
// "<base>-L1.gbr" ... and "<base>.drl".
// Whether the batch router joined the net to a power plane rather than by routes of its own.
inline bool TiedThroughPlane(int net)
{
    for (size_t slot = 0; slot < g_batchExtras.power.size(); ++slot)
        if (g_batchExtras.power[slot] != 0 && g_netlist.powerNets[slot] == net)
            return true;
    return false;
}

inline RoutedFilms ReadRoutedFilms(const std::string& base)
{
    RoutedFilms result;
    std::vector<std::vector<Piece>> films;
    for (int layer = 0; layer < 16; ++layer) {
        const std::filesystem::path path = base + (layer == 0 ? "-top" : "-L" + std::to_string(layer)) + ".gbr";
        if (!std::filesystem::exists(path))
            continue;
        films.push_back(ReadFilm(readWhole(path), result.refusal));
        if (!result.refusal.empty())
            return result;
    }
    result.films = static_cast<int>(films.size());
    if (films.empty()) {
        result.refusal = "no copper film beside " + base;
        return result;
    }
    const std::vector<Hit> hits = ReadDrill(readWhole(base + ".drl"));
    Conductors conductors(films, hits);

    const std::span<NetConnection> table = ConnectionTable();
    const size_t count = std::min(table.size(), static_cast<size_t>(std::max(g_router.ratsNestCount, 0)));
    std::map<size_t, std::set<int>> netsOn;
    const auto name = [](const char* n) { return std::string(n, strnlen(n, kPinNameSize)); };
    for (size_t c = 0; c < count; ++c) {
        const NetConnection& k = table[c];
        // Pin positions are netlist units; the films carry board units with y turned over.
        const Point a{k.x1 * 10.0, -k.y1 * 10.0}, b{k.x2 * 10.0, -k.y2 * 10.0};
        const std::optional<size_t> pa = conductors.pin(a, hits, 0), pb = conductors.pin(b, hits, 0);
        if (pa)
            netsOn[*pa].insert(k.net);
        if (pb)
            netsOn[*pb].insert(k.net);
        if (k.routeState != 0 || TiedThroughPlane(k.net))
            continue;
        ++result.routed;
        if (!pa || !pb || *pa != *pb)
            result.open.push_back(name(k.name1) + " to " + name(k.name2));
    }
    for (const auto& [conductor, nets] : netsOn)
        if (nets.size() > 1)
            result.shorts.push_back("nets " + std::to_string(*nets.begin()) + " and " + std::to_string(*nets.rbegin()));
    return result;
}

}  // namespace film_test
