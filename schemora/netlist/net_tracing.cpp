/*
 * Indexes one sheet's wires, junction dots, net-name sources and part pins in hash grids of
 * 256-unit cells, then traces from a pin lead to the first net name the wires reach. build must
 * run first: it fills the grids, links touching wires and wires sharing a dot into neighbour
 * lists, and numbers the connected groups with the first ground or supply symbol on each. trace
 * runs a depth-first search over those lists, marking wires with a per-trace stamp, and lets a
 * group's symbol replace a typed name it finds.
 */
#include "schemora/netlist/net_tracing.h"

#include "schemora/core/current_document.h"
#include "schemora/netlist/netlist_parts.h"
#include "schemora/netlist/netlist_state.h"
#include "schemora/netlist/netlist_text.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int kCellSize = 256;
constexpr int kEndReach = kContactEndReach;
constexpr int kOnTolerance = kContactOnTolerance;
constexpr int kDotReach = kContactDotReach;
// Texts on a drawing layer (bits 10 and 11 of the kind word) are directives, not net names.
constexpr int32_t kLayerBits = 0x0C00;

// Cell of a coordinate, rounded toward minus infinity so negative coordinates get their own cells:
// 255 → 0, 256 → 1, -1 → -1, -256 → -1, -257 → -2.
int floorDiv(int v) { return v >= 0 ? v / kCellSize : -((-v + kCellSize - 1) / kCellSize); }

// True when the symbol name, or its part after the last backslash, starts with "GND"; build has
// already checked symbolIndex against the table before calling.
bool isGroundSymbol(const DrawObject& o)
{
    const std::string& name = g_partSymbols.entries[o.symbolIndex()].name;
    const size_t slash = name.rfind('\\');
    return netlist::StartsWith(name, "GND")
           || (slash != std::string::npos && netlist::StartsWith(std::string_view(name).substr(slash + 1), "GND"));
}

}  // namespace

// Calls f for each cell of the inclusive range the box covers, whichever corners come first. The
// column fills the high 32 bits and the row, cast to uint32_t, the low 32, so a negative row
// cannot spill into the column bits and each cell has its own key.
template <typename F>
void SpatialGrid::forCells(int x1, int y1, int x2, int y2, F&& f)
{
    const int cx1 = floorDiv(std::min(x1, x2)), cx2 = floorDiv(std::max(x1, x2));
    const int cy1 = floorDiv(std::min(y1, y2)), cy2 = floorDiv(std::max(y1, y2));
    for (int cx = cx1; cx <= cx2; ++cx)
        for (int cy = cy1; cy <= cy2; ++cy)
            f((static_cast<int64_t>(cx) << 32) ^ static_cast<uint32_t>(cy));
}

// A box over three cells files the id three times, so every query caller either removes repeats or
// is unaffected by them.
void SpatialGrid::insert(int id, int x1, int y1, int x2, int y2)
{
    forCells(x1, y1, x2, y2, [&](int64_t key) { cells_[key].push_back(id); });
}

// Each grid id is the index the item gets in its vector, taken before push_back. Ground and supply
// parts become name sources and record no pins. Wires must be linked before groupWires floods over
// them, and visited_ is sized last to the final wire count.
void NetTracer::build(int sheet, PinLabeler labeler)
{
    const int count = g_current.liveCount();
    for (int i = 1; i <= count; ++i) {
        const DrawObject& o = g_current.objects[i];
        if (o.sheet() != sheet)
            continue;
        const int type = o.type();
        if (type == kObjLine) {
            const Segment s{o.w[0], o.w[1], o.w[2], o.w[3]};
            wireGrid_.insert(static_cast<int>(wires_.size()), s.x1, s.y1, s.x2, s.y2);
            wires_.push_back({s, {}});
        } else if (type == kObjDot) {
            dotGrid_.insert(static_cast<int>(dots_.size()), o.w[0], o.w[1], o.w[0], o.w[1]);
            dots_.emplace_back(o.w[0], o.w[1]);
        } else if (type == kObjText && o.text && (o.w[4] & kLayerBits) == 0) {
            addName(i, o.w[0], o.w[1], o.text);
        } else if (o.isPart() && o.symbolIndex() >= 1 && o.symbolIndex() <= g_partSymbols.count) {
            if (isGroundSymbol(o)) {
                addSymbolName(i, o.w[0], o.w[1], "GND");
            } else if (const std::string supply = SupplySymbolNet(g_partSymbols.entries[o.symbolIndex()]); !supply.empty()) {
                addSymbolName(i, o.w[0], o.w[1], supply);
            } else if (labeler) {
                for (const NetlistPin& pin : PlacedPartPins(o)) {
                    const Segment s{pin.x1, pin.y1, pin.x2, pin.y2};
                    pinGrid_.insert(static_cast<int>(pins_.size()), s.x1, s.y1, s.x2, s.y2);
                    pins_.push_back({i, s, labeler(o, pin)});
                }
            }
        }
    }
    connectWires();
    groupWires();
    visited_.assign(wires_.size(), 0);
}

// Flood fill with an explicit stack, so a long chain of wires cannot exhaust the call stack; each
// symbol then names the group of a wire it lies on, unless an earlier symbol already did.
void NetTracer::groupWires()
{
    group_.assign(wires_.size(), -1);
    groupSymbol_.clear();
    for (int start = 0; start < static_cast<int>(wires_.size()); ++start) {
        if (group_[start] >= 0)
            continue;
        const int id = static_cast<int>(groupSymbol_.size());
        groupSymbol_.emplace_back();
        group_[start] = id;
        std::vector<int> open{start};
        while (!open.empty()) {
            const int w = open.back();
            open.pop_back();
            for (int n : wires_[w].neighbours)
                if (group_[n] < 0) {
                    group_[n] = id;
                    open.push_back(n);
                }
        }
    }
    // Names are kept in object order: of two symbols on one group of wires the first names it.
    for (const NameSource& n : names_) {
        if (!n.symbol)
            continue;
        wireGrid_.query(n.x - kOnTolerance, n.y - kOnTolerance, n.x + kOnTolerance, n.y + kOnTolerance, [&](int j) {
            std::string& symbol = groupSymbol_[static_cast<size_t>(group_[j])];
            if (symbol.empty() && PointOnSegment(n.x, n.y, wires_[j].s, kOnTolerance))
                symbol = n.text;
        });
    }
}

// First non-empty symbol among the wires' groups, in the order given; trace passes the ascending
// list from wiresTouching, so the lowest-numbered wire's group wins.
const std::string* NetTracer::groupSymbol(const std::vector<int>& wires) const
{
    for (int w : wires)
        if (const std::string& symbol = groupSymbol_[static_cast<size_t>(group_[w])]; !symbol.empty())
            return &symbol;
    return nullptr;
}

void NetTracer::connectWires()
{
    auto link = [this](int a, int b) {
        wires_[a].neighbours.push_back(b);
        wires_[b].neighbours.push_back(a);
    };
    for (int i = 0; i < static_cast<int>(wires_.size()); ++i) {
        const Segment& s = wires_[i].s;
        wireGrid_.query(std::min(s.x1, s.x2) - kEndReach, std::min(s.y1, s.y2) - kEndReach,
                        std::max(s.x1, s.x2) + kEndReach, std::max(s.y1, s.y2) + kEndReach, [&](int j) {
                            // j > i tests each pair once from its lower index; the find skips a j
                            // the grid reports again from another shared cell.
                            if (j > i && SegmentsTouch(s, wires_[j].s)
                                && std::find(wires_[i].neighbours.begin(), wires_[i].neighbours.end(), j)
                                       == wires_[i].neighbours.end())
                                link(i, j);
                        });
    }
    // A dot links every wire passing within kDotReach of it to every other such wire, whether or
    // not SegmentsTouch joined them: three such wires give three links.
    for (const auto& dot : dots_) {
        // Plain copies: lambdas may not capture structured bindings on every compiler.
        const auto x = dot.first, y = dot.second;
        std::vector<int> through;
        wireGrid_.query(x - kDotReach, y - kDotReach, x + kDotReach, y + kDotReach, [&](int j) {
            if (PointNearSegment(x, y, wires_[j].s, kDotReach))
                through.push_back(j);
        });
        std::sort(through.begin(), through.end());
        through.erase(std::unique(through.begin(), through.end()), through.end());
        for (size_t a = 0; a < through.size(); ++a)
            for (size_t b = a + 1; b < through.size(); ++b)
                link(through[a], through[b]);
    }
    // Dot links may repeat segment links; sorted lists also make the search visit neighbours in
    // ascending order, so a trace is repeatable.
    for (Wire& w : wires_) {
        std::sort(w.neighbours.begin(), w.neighbours.end());
        w.neighbours.erase(std::unique(w.neighbours.begin(), w.neighbours.end()), w.neighbours.end());
    }
}

// Names added after build reach nameOn but never groupSymbol_, which only build fills.
void NetTracer::addName(int index, int x, int y, std::string text)
{
    nameGrid_.insert(static_cast<int>(names_.size()), x, y, x, y);
    names_.push_back({index, x, y, std::move(text)});
}

void NetTracer::addSymbolName(int index, int x, int y, std::string text)
{
    addName(index, x, y, std::move(text));
    names_.back().symbol = true;
}

// Of the names lying on the segment, the lowest drawing object index wins, so the answer does not
// depend on which cell the grid reports first; result is written only on a match.
bool NetTracer::nameOn(const Segment& s, TraceResult& result) const
{
    int best = -1;
    nameGrid_.query(std::min(s.x1, s.x2) - kOnTolerance, std::min(s.y1, s.y2) - kOnTolerance,
                    std::max(s.x1, s.x2) + kOnTolerance, std::max(s.y1, s.y2) + kOnTolerance, [&](int id) {
                        const NameSource& n = names_[id];
                        if ((best < 0 || n.index < names_[best].index) && PointOnSegment(n.x, n.y, s, kOnTolerance))
                            best = id;
                    });
    if (best < 0)
        return false;
    result.name = names_[best].text;
    result.symbolName = names_[best].symbol;
    return true;
}

// Pins of the traced part itself are skipped. Repeats are judged by label alone: two parts with
// equally labelled pins touching the net give one entry, for the part met first.
void NetTracer::notePins(const Segment& s, int part, TraceResult& result) const
{
    pinGrid_.query(std::min(s.x1, s.x2) - kEndReach, std::min(s.y1, s.y2) - kEndReach,
                   std::max(s.x1, s.x2) + kEndReach, std::max(s.y1, s.y2) + kEndReach, [&](int id) {
                       const PartPin& p = pins_[id];
                       if (p.part == part || !SegmentsTouch(s, p.s))
                           return;
                       for (const TouchingPin& t : result.touchingPins)
                           if (t.label == p.label)
                               return;
                       result.touchingPins.push_back({p.part, p.label});
                   });
}

std::vector<int> NetTracer::wiresTouching(const Segment& s) const
{
    std::vector<int> found;
    wireGrid_.query(std::min(s.x1, s.x2) - kEndReach, std::min(s.y1, s.y2) - kEndReach,
                    std::max(s.x1, s.x2) + kEndReach, std::max(s.y1, s.y2) + kEndReach, [&](int j) {
                        if (SegmentsTouch(s, wires_[j].s))
                            found.push_back(j);
                    });
    for (int j : wiresThroughDotsNear(s))
        found.push_back(j);
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

std::vector<int> NetTracer::wiresThroughDotsNear(const Segment& s) const
{
    std::vector<int> found;
    dotGrid_.query(std::min(s.x1, s.x2) - kDotReach, std::min(s.y1, s.y2) - kDotReach,
                   std::max(s.x1, s.x2) + kDotReach, std::max(s.y1, s.y2) + kDotReach, [&](int d) {
                       const auto x = dots_[d].first, y = dots_[d].second;
                       if (!PointNearSegment(x, y, s, kDotReach))
                           return;
                       wireGrid_.query(x - kDotReach, y - kDotReach, x + kDotReach, y + kDotReach, [&](int j) {
                           if (PointNearSegment(x, y, wires_[j].s, kDotReach))
                               found.push_back(j);
                       });
                   });
    return found;
}

// Returns true to stop the whole search: at a name on the current segment, or when depth reaches
// kTraceStackEntries, which sets stackFull with found still false. Pins are noted only for
// segments reached before the stop.
bool NetTracer::visit(const Segment& s, const std::vector<int>& next, int part, int depth, TraceResult& result)
{
    if (nameOn(s, result)) {
        result.found = true;
        return true;
    }
    notePins(s, part, result);
    for (int n : next) {
        if (visited_[n] == stamp_)
            continue;
        visited_[n] = stamp_;
        if (depth >= kTraceStackEntries) {
            result.stackFull = true;
            return true;
        }
        if (visit(wires_[n].s, wires_[n].neighbours, part, depth + 1, result))
            return true;
    }
    return false;
}

// Example: the lead touches wire 3 carrying the text "VIN", and a GND symbol lies on wire 7 of the
// same group; the search stops at "VIN", then groupSymbol turns the result into "GND" with
// symbolName set.
TraceResult NetTracer::trace(const Segment& lead, int part)
{
    TraceResult result;
    // A fresh stamp marks this trace's visits without clearing visited_; after wrapping to zero
    // the marks are cleared and counting restarts at 1, since zero is the never-visited value.
    if (++stamp_ == 0) {
        std::fill(visited_.begin(), visited_.end(), 0);
        stamp_ = 1;
    }
    const std::vector<int> touching = wiresTouching(lead);
    visit(lead, touching, part, 0, result);
    if (result.found && !result.symbolName && !result.stackFull)
        if (const std::string* symbol = groupSymbol(touching)) {
            result.name = *symbol;
            result.symbolName = true;
        }
    return result;
}
