#include "tracelyn/core/outline_drawing.h"

#include "tracelyn/core/board_state.h"
#include "tracelyn/core/outline_editing.h"

#include <algorithm>
#include <array>
#include <span>

namespace {

// The width the films draw the outline with.
constexpr int32_t kDrawnEdgeWidth = 10;

using Segment = std::array<int32_t, kSegmentWords>;   // x1, y1, x2, y2, type

bool isEdgeDrawing(const BoardObject& o)
{
    return o.layer() == kLayerOutline && (o.kind() == kKindLine || o.kind() == kKindArc);
}

// An arc segment drawn the other way round is the arc object taken from its other end.
BoardObject drawnSegment(const Segment& s)
{
    const bool reversed = s[4] == kSegmentArcReversed;
    const bool arc = s[4] == kSegmentArc || reversed;
    BoardObject o;
    o.w[4] = kLayerOutline * 1024 + (arc ? kKindArc : kKindLine);
    o.w[0] = reversed ? s[2] : s[0];
    o.w[1] = reversed ? s[3] : s[1];
    o.w[2] = reversed ? s[0] : s[2];
    o.w[3] = reversed ? s[1] : s[3];
    o.w[7] = kDrawnEdgeWidth;
    return o;
}

// The segment a drawn line or arc gives, as it was drawn.
Segment segmentOf(const BoardObject& o)
{
    return {o.w[0], o.w[1], o.w[2], o.w[3], o.kind() == kKindArc ? kSegmentArc : kSegmentLine};
}

// Whether the pieces close into one ring: walked from the first, each next piece shares the
// free end of the last one taken, every piece is taken once, and the walk ends where it began.
bool closeIntoOneRing(std::span<const BoardObject* const> pieces)
{
    const size_t n = pieces.size();
    if (n == 0 || n > static_cast<size_t>(kMaxOutlineSegments))
        return false;
    std::vector<bool> used(n, false);
    used[0] = true;
    int32_t x = pieces[0]->w[2], y = pieces[0]->w[3];
    for (size_t taken = 1; taken < n; ++taken) {
        bool found = false;
        for (size_t k = 1; k < n && !found; ++k) {
            const BoardObject& o = *pieces[k];
            if (used[k])
                continue;
            const bool fromFirst = o.w[0] == x && o.w[1] == y;
            if (fromFirst || (o.w[2] == x && o.w[3] == y)) {
                x = fromFirst ? o.w[2] : o.w[0];
                y = fromFirst ? o.w[3] : o.w[1];
                used[k] = found = true;
            }
        }
        if (!found)
            return false;
    }
    return x == pieces[0]->w[0] && y == pieces[0]->w[1];
}

// The outline segments the pieces make, in their order; empty when they make no outline.
std::vector<Segment> edgeOf(std::span<const BoardObject* const> pieces)
{
    if (!closeIntoOneRing(pieces))
        return {};
    std::vector<Segment> edge;
    for (const BoardObject* o : pieces)
        edge.push_back(segmentOf(*o));
    return edge;
}

// The edge as the screen and the films draw it, whichever end each segment is given from and in
// whatever order: each arc from the end it bends from, each line between its ends in order, all
// sorted.
std::vector<Segment> drawnEdge(const std::vector<Segment>& segments)
{
    std::vector<Segment> drawn;
    for (const Segment& s : segments) {
        const BoardObject o = drawnSegment(s);
        Segment d{o.w[0], o.w[1], o.w[2], o.w[3], o.kind()};
        if (o.kind() == kKindLine && std::pair{d[2], d[3]} < std::pair{d[0], d[1]})
            d = {d[2], d[3], d[0], d[1], d[4]};
        drawn.push_back(d);
    }
    std::sort(drawn.begin(), drawn.end());
    return drawn;
}

std::vector<Segment> outlineSegments(const BoardObject& outline)
{
    std::vector<Segment> segments(static_cast<size_t>(outline.w[2]));
    for (size_t s = 0; s < segments.size(); ++s)
        std::copy_n(outline.points() + s * kSegmentWords, kSegmentWords, segments[s].begin());
    return segments;
}

}  // namespace

std::vector<BoardObject> OutlineAsDrawing()
{
    const BoardObject* outline = EditableOutline();
    if (outline == nullptr || outline->w[2] < 1)
        return {};
    const std::vector<Segment> segments = outlineSegments(*outline);
    std::vector<BoardObject> drawing;
    for (const Segment& s : segments)
        drawing.push_back(drawnSegment(s));
    // Read back, the drawing comes first, then whatever else the outline layer holds.
    std::vector<const BoardObject*> pieces;
    for (const BoardObject& o : drawing)
        pieces.push_back(&o);
    const int last = std::min(g_board.count, g_board.capacity - 1);
    for (int i = 2; i <= last; ++i)
        if (isEdgeDrawing(g_board.objects[i]))
            pieces.push_back(&g_board.objects[i]);
    const std::vector<Segment> edge = edgeOf(pieces);
    if (edge.empty() || drawnEdge(edge) != drawnEdge(segments))
        return {};
    return drawing;
}

int AdoptDrawnOutline(int first, int last)
{
    BoardObject* outline = EditableOutline();
    last = std::min(last, g_board.capacity - 1);
    if (outline == nullptr || first < 2 || last < first)
        return 0;
    std::vector<const BoardObject*> pieces;
    std::vector<bool> taken(static_cast<size_t>(last - first + 1), false);
    for (int i = first; i <= last; ++i) {
        if (isEdgeDrawing(g_board.objects[i])) {
            pieces.push_back(&g_board.objects[i]);
            taken[static_cast<size_t>(i - first)] = true;
        }
    }
    const std::vector<Segment> edge = edgeOf(pieces);
    if (edge.empty())
        return 0;
    int32_t* block = outline->points();
    std::fill(block, block + kOutlineBlockWords, 0);
    for (size_t s = 0; s < edge.size(); ++s)
        std::copy(edge[s].begin(), edge[s].end(), block + s * kSegmentWords);
    outline->w[2] = static_cast<int32_t>(edge.size());
    // The objects after the drawing keep their order; lines and arcs own no data.
    int to = first;
    for (int from = first; from <= last; ++from) {
        if (taken[static_cast<size_t>(from - first)])
            continue;
        if (to != from) {
            g_board.objects[to] = g_board.objects[from];
            g_board.objects[from].data = nullptr;
        }
        ++to;
    }
    for (int i = to; i <= last; ++i)
        g_board.objects[i] = BoardObject{};
    const int count = static_cast<int>(edge.size());
    if (g_board.count >= last)
        g_board.count -= count;
    return count;
}
