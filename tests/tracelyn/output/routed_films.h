#pragma once
// What the manufacturing set of a routed board makes of its connections: the films and the
// drill files beside the board are read by the tests' own reader, and every connection the
// batch router counted as routed (by its routes or through a power plane) must stand on one
// conductor, with no conductor holding the pins of two nets. The pins and their nets come from the loaded
// netlist's connection table; a surface pin stands on the top film, where the starter packages
// put their pads and where a part placed on all layers keeps them.

#include "platform/app/dialog.h"
#include "resources/tracelyn/manufacturing_ids.h"
#include "tests/tracelyn/output/film_reader.h"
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
    int spanFiles = 0;                   // drill files of one layer pair's vias
};

inline std::string readWhole(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The copper layers and power planes of a set, with the name part of their files.
struct FilmLayer {
    int layer;
    const char* tag;
};
inline constexpr FilmLayer kCopperFilms[] = {
    {0, "top"}, {1, "L1"}, {2, "L2"}, {3, "L3"}, {4, "L4"}, {5, "L5"}, {6, "L6"}, {7, "L7"}, {8, "L8"}, {9, "L9"},
    {10, "L10"}, {11, "L11"}, {12, "L12"}, {13, "L13"}, {14, "L14"}, {15, "L15"}, {22, "vcc"}, {23, "gnd"},
    {26, "power1"}, {27, "power2"}, {28, "power3"}, {29, "power4"}};

// Answers File > Generate Manufacturing Files with every copper layer and the drill file; the
// planes the board uses are ticked already.
inline bool TickCopperSet(plat::Dialog& d)
{
    for (int layer = 0; layer < 16; ++layer)
        d.CheckDlgButton(tly::kIdcLayerCheckFirst + layer, 1);
    d.CheckDlgButton(tly::kIdcDrillFile, 1);
    return d.PressButton(plat::kIdOk);
}

// `base` is the board's path without ".tlz": the set's files are "<base>-top.gbr",
// "<base>-L1.gbr" ..., "<base>-vcc.gbr" ..., "<base>.drl" drilled through every film and
// "<base>-top-L1.drl" ... drilled through the two films it names.
inline RoutedFilms ReadRoutedFilms(const std::string& base)
{
    RoutedFilms result;
    std::vector<std::vector<Piece>> films;
    std::map<std::string, size_t> filmOf;
    for (const FilmLayer& film : kCopperFilms) {
        const std::filesystem::path path = base + "-" + film.tag + ".gbr";
        if (!std::filesystem::exists(path))
            continue;
        filmOf[film.tag] = films.size();
        films.push_back(ReadFilm(readWhole(path), result.refusal));
        if (!result.refusal.empty())
            return result;
    }
    result.films = static_cast<int>(films.size());
    if (films.empty() || !filmOf.contains("top")) {
        result.refusal = "no top copper film beside " + base;
        return result;
    }
    std::vector<Hit> hits = ReadDrill(readWhole(base + ".drl"));
    for (size_t lower = 0; lower + 1 < std::size(kCopperFilms) && kCopperFilms[lower].layer < 15; ++lower) {
        const std::string upper = kCopperFilms[lower + 1].tag, path = base + "-" + kCopperFilms[lower].tag + "-" + upper + ".drl";
        if (!std::filesystem::exists(path))
            continue;
        uint64_t through = 0;
        for (const std::string& tag : {std::string(kCopperFilms[lower].tag), upper})
            if (filmOf.contains(tag))
                through |= uint64_t{1} << filmOf[tag];
        const std::vector<Hit> pair = ReadDrill(readWhole(path), through);
        hits.insert(hits.end(), pair.begin(), pair.end());
        ++result.spanFiles;
    }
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
        if (k.routeState != 0)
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
