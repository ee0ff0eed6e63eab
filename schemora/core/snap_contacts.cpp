/*
 * Decides which of a set of proposed moves may go ahead without making or breaking a contact
 * between wires, pin leads, net names and junction dots. forEachPiece turns each object into the
 * pieces the netlister joins, each with its place before and after the move. ContactKeeper files
 * every piece in a grid of square cells, then compares each piece of a moving object with the
 * pieces near it. A contact that differs between before and after pins both objects. A pinned
 * object's pieces fall back to their old places, so its pieces are queued to be checked again
 * until no flag changes.
 */
#include "schemora/core/snap_contacts.h"

#include "schemora/core/current_document.h"
#include "schemora/core/part_pins.h"
#include "schemora/core/segment_contact.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <unordered_map>

namespace {

// No contact reaches further than a wire end does to another's.
constexpr int kReach = std::max({kContactEndReach, kContactOnTolerance, kContactDotReach});
// Side of a square grid cell in drawing units; a piece is listed in every cell that its reach box
// overlaps.
constexpr int kCellSize = 256;
// A piece whose box covers more than this many cells (64 by 64, say) goes on the wide list instead
// of the grid, so a long wire does not fill thousands of cells.
constexpr long long kMostCells = 4096;
// Texts on a drawing layer are directives, not net names.
constexpr int32_t kLayerBits = 0x0C00;

// Wires and pin leads are lines; a net name (a text, or the origin of a symbol that names its
// net) and a junction dot are points.
enum class Piece { Line, Name, Dot };

// One piece of one object: its place now (before) and the place it takes if its object moves
// (after).
struct Feature {
    int object = 0;
    int sheet = 0;
    Piece piece = Piece::Line;
    Segment before, after;
};

// A net name must lie on the line within kContactOnTolerance; a dot only has to come within
// kContactDotReach of it.
bool pointTouches(Piece piece, const Segment& point, const Segment& line)
{
    return piece == Piece::Name ? PointOnSegment(point.x1, point.y1, line, kContactOnTolerance)
                                : PointNearSegment(point.x1, point.y1, line, kContactDotReach);
}

// Two points (names or dots) never touch each other directly; only a line joins them.
bool touch(Piece a, const Segment& sa, Piece b, const Segment& sb)
{
    if (a == Piece::Line && b == Piece::Line)
        return SegmentsTouch(sa, sb);
    if (a == Piece::Line)
        return pointTouches(b, sb, sa);
    if (b == Piece::Line)
        return pointTouches(a, sa, sb);
    return false;
}

Segment point(int x, int y) { return {x, y, x, y}; }

int clamped(long long v) { return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX)); }

Segment shifted(const Segment& s, long long dx, long long dy)
{
    return {clamped(s.x1 + dx), clamped(s.y1 + dy), clamped(s.x2 + dx), clamped(s.y2 + dy)};
}

// Calls f(piece, before, after) for every piece of o that the netlister joins, before and after o
// takes the words `to`.
template <typename F>
void forEachPiece(const DrawObject& o, const DrawObjectWords& to, F&& f)
{
    // The part's move as the offset of its origin (words 0 and 1), kept in long long so that the
    // difference of two int coordinates cannot overflow.
    const long long dx = static_cast<long long>(to[0]) - o.w[0], dy = static_cast<long long>(to[1]) - o.w[1];
    switch (o.type()) {
    case kObjLine: f(Piece::Line, Segment{o.w[0], o.w[1], o.w[2], o.w[3]}, Segment{to[0], to[1], to[2], to[3]}); return;
    case kObjDot: f(Piece::Dot, point(o.w[0], o.w[1]), point(to[0], to[1])); return;
    case kObjText:
        // Only a text with a string and neither layer bit set in word 4 is a net name; any other
        // text adds no piece.
        if (o.text && (o.w[4] & kLayerBits) == 0)
            f(Piece::Name, point(o.w[0], o.w[1]), point(to[0], to[1]));
        return;
    default: break;
    }
    if (!o.isPart())
        return;
    // A ground or supply symbol names the net its origin stands on.
    f(Piece::Name, point(o.w[0], o.w[1]), point(to[0], to[1]));
    // Each pin lead moves rigidly with the part: its after place is its before place plus the
    // origin offset, clamped to int.
    for (const PinLead& pin : PartPinLeads(o)) {
        const Segment lead{pin.x1, pin.y1, pin.x2, pin.y2};
        f(Piece::Line, lead, shifted(lead, dx, dy));
    }
}

class ContactKeeper {
public:
    // Only objects 1 to count are gathered, count being the smaller of the live count and the last
    // proposed index; moves is resized to match, and any object given a new slot starts as
    // staying.
    ContactKeeper(std::span<const DrawObjectWords> proposed, std::vector<char>& moves) : moves_(moves)
    {
        const int count = std::min(g_current.liveCount(), static_cast<int>(proposed.size()) - 1);
        moves_.resize(static_cast<std::size_t>(std::max(count, 0)) + 1, 0);
        featuresOf_.resize(moves_.size());
        // An object that stays has its place after the move where it is now.
        for (int i = 1; i <= count; ++i)
            gather(i, moves_[static_cast<std::size_t>(i)] ? proposed[static_cast<std::size_t>(i)] : g_current.at(i).w);
        seen_.assign(features_.size(), 0);
    }

    // Starts from every object flagged to move. An object pushed again by stay() is checked anew
    // with its pieces back in their before places, which can in turn pin its neighbours.
    void run()
    {
        for (std::size_t i = 1; i < moves_.size(); ++i)
            if (moves_[i])
                work_.push_back(static_cast<int>(i));
        while (!work_.empty()) {
            const int object = work_.back();
            work_.pop_back();
            for (const int f : featuresOf_[static_cast<std::size_t>(object)])
                check(f);
        }
    }

private:
    void add(int object, Piece piece, const Segment& before, const Segment& after)
    {
        const int id = static_cast<int>(features_.size());
        features_.push_back({object, g_current.at(object).sheet(), piece, before, after});
        featuresOf_[static_cast<std::size_t>(object)].push_back(id);
        // The piece is filed under every cell of its before-and-after box grown by kReach, so any
        // piece that could come within contact distance of it at either time shares a cell with
        // the query box in check().
        const Segment reach = grown(box(before, after), kReach);
        if (cellsIn(reach) > kMostCells)
            wide_.push_back(id);
        else
            forCells(reach, [&](int64_t key) { cells_[key].push_back(id); });
    }

    void gather(int i, const DrawObjectWords& to)
    {
        forEachPiece(g_current.at(i), to, [&](Piece piece, const Segment& before, const Segment& after) {
            add(i, piece, before, after);
        });
    }

    // Where a piece stands in the current plan: after while its object is still flagged, before
    // once stay() clears the flag.
    const Segment& now(const Feature& f) const { return moves_[static_cast<std::size_t>(f.object)] ? f.after : f.before; }

    // Every feature that could touch f before or after the move is compared both ways; a
    // contact made or lost keeps both objects where they were.
    void check(int id)
    {
        const Feature& f = features_[static_cast<std::size_t>(id)];
        // A fresh stamp lets a piece listed in several cells, or in the cells and the wide list,
        // be compared only once per check.
        ++stamp_;
        const auto compare = [&](int other) {
            uint32_t& seen = seen_[static_cast<std::size_t>(other)];
            if (seen == stamp_)
                return;
            seen = stamp_;
            const Feature& g = features_[static_cast<std::size_t>(other)];
            if (g.object == f.object || g.sheet != f.sheet)
                return;
            // Example: a wire end touching a pin lead before, with the wire staying and the part
            // moving 10 units away, gives true then false, so both objects are pinned.
            if (touch(f.piece, f.before, g.piece, g.before) != touch(f.piece, now(f), g.piece, now(g))) {
                stay(f.object);
                stay(g.object);
            }
        };
        const Segment reach = box(f.before, now(f));
        // A query box too large for the grid falls back to scanning every piece.
        if (cellsIn(reach) > kMostCells) {
            for (int other = 0; other < static_cast<int>(features_.size()); ++other)
                compare(other);
            return;
        }
        forCells(reach, [&](int64_t key) {
            if (const auto it = cells_.find(key); it != cells_.end())
                for (const int other : it->second)
                    compare(other);
        });
        for (const int other : wide_)
            compare(other);
    }

    void stay(int object)
    {
        char& m = moves_[static_cast<std::size_t>(object)];
        // An already-cleared flag is left alone, so each object is queued again at most once and
        // the loop in run() ends.
        if (m) {
            m = 0;
            work_.push_back(object);
        }
    }

    static Segment box(const Segment& a, const Segment& b)
    {
        return {std::min({a.x1, a.x2, b.x1, b.x2}), std::min({a.y1, a.y2, b.y1, b.y2}), std::max({a.x1, a.x2, b.x1, b.x2}),
                std::max({a.y1, a.y2, b.y1, b.y2})};
    }
    static Segment grown(const Segment& s, long long by) { return {clamped(s.x1 - by), clamped(s.y1 - by), clamped(s.x2 + by), clamped(s.y2 + by)}; }
    // Floor division by kCellSize for negatives too: 255 gives 0, -1 gives -1, -256 gives -1, -257
    // gives -2.
    static int cellOf(int v) { return v >= 0 ? v / kCellSize : -((-(v + 1)) / kCellSize) - 1; }
    static long long cellsIn(const Segment& s)
    {
        return (static_cast<long long>(cellOf(s.x2)) - cellOf(s.x1) + 1) * (static_cast<long long>(cellOf(s.y2)) - cellOf(s.y1) + 1);
    }

    template <typename F>
    static void forCells(const Segment& s, F&& f)
    {
        for (int cx = cellOf(s.x1); cx <= cellOf(s.x2); ++cx)
            for (int cy = cellOf(s.y1); cy <= cellOf(s.y2); ++cy)
                f((static_cast<int64_t>(cx) << 32) ^ static_cast<uint32_t>(cy));
    }

    std::vector<char>& moves_;
    std::vector<Feature> features_;
    std::vector<std::vector<int>> featuresOf_;
    std::unordered_map<int64_t, std::vector<int>> cells_;
    std::vector<int> wide_;   // features too long for the cells, compared with every query
    std::vector<uint32_t> seen_;
    uint32_t stamp_ = 0;
    std::vector<int> work_;
};

}  // namespace

void KeepContactsOfMoves(std::span<const DrawObjectWords> proposed, std::vector<char>& moves)
{
    ContactKeeper keeper(proposed, moves);
    keeper.run();
}

bool TouchesWire(const DrawObject& o, const Segment& wire)
{
    bool touches = false;
    // Passing o's own words as the destination makes before and after equal, so only the object's
    // present pieces are tested against the wire.
    forEachPiece(o, o.w, [&](Piece piece, const Segment& at, const Segment&) {
        touches = touches || touch(piece, at, Piece::Line, wire);
    });
    return touches;
}
