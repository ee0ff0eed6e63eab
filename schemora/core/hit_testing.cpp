/*
 * Finds which drawing object lies under a point, draws and tests the handles of a single
 * selection, and runs the rubber-band window selection. All of this works through shared state.
 * g_editState holds the 1-based selection list and its count. g_selection holds the hit extent,
 * frame, band, handles and flags that one call leaves for the next. Handles, frames and bands are
 * drawn in the invert mode, so drawing the same marks again removes them; HideSelectionMarks and
 * the band drag rely on this. SelectObjectsInWindow expects action 1 on the press, 2 for each drag
 * step, and any other value on release.
 */
#include "schemora/core/hit_testing.h"

#include "platform/gdi/dc.h"
#include "schemora/core/app_state.h"
#include "schemora/core/current_document.h"
#include "schemora/core/cursor_snap.h"
#include "schemora/core/edit_state.h"
#include "schemora/core/object_append.h"
#include "schemora/core/object_extents.h"
#include "schemora/core/paint_style.h"
#include "schemora/core/part_transforms.h"
#include "schemora/core/schematic_helpers.h"
#include "schemora/core/settings.h"
#include "schemora/core/sheet_painter.h"
#include "schemora/core/undo_ring.h"
#include "schemora/core/workspace_services.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

constexpr int kFilterNetsOnly = 723;
// Half the side of a handle square, multiplied by g_current.zoom() wherever it is used.
constexpr int kHandlePixels = 6;
constexpr int kLabelPixels = 12;
// How far a picked part's extent reaches out per character of its reference prefix.
constexpr int kLabelCharWidth = 96;
// Half the side of the square in which a dot, or kind 3, is picked.
constexpr int kDotHalf = 16;
constexpr int kArcGrowth = 4;

// Filter switch of each kind (index into g_editFilter), -1 for kinds never selected.
int filterSwitch(int type)
{
    switch (type) {
    case kObjText: return 0;
    case 3: case kObjDot: return 1;
    case kObjLine: return 2;
    case kObjArc: return 3;
    case kObjEllipse: return 4;
    case kObjRectangle: return 5;
    case kObjRoundRect: return 6;
    case kObjTriangle: case kObjPolygon: return 7;
    case kObjBus: return 9;
    case kObjArrow: return 10;
    default: return type >= kObjPart ? 8 : -1;
    }
}

// The strip of half width t along the segment, or one of its two ends exactly.
bool onStrip(plat::Point p, int x1, int y1, int x2, int y2, int t)
{
    if ((p.x == x1 && p.y == y1) || (p.x == x2 && p.y == y2))
        return true;
    // along is the point's distance from the first end along the segment; across is its signed
    // distance from the line. For segment (0,0)-(100,0) with t = 9, the point (50,8) gives along
    // 50 and across -8, which is a hit. The point (50,9) misses because the test is strict.
    const double dx = x2 - x1, dy = y2 - y1;
    const double len = std::sqrt(dx * dx + dy * dy);
    // A zero-length segment is hit only on its exact point, by the test above.
    if (len == 0)
        return false;
    const double along = ((p.x - x1) * dx + (p.y - y1) * dy) / len;
    const double across = ((p.x - x1) * dy - (p.y - y1) * dx) / len;
    return along >= 0 && along <= len && std::abs(across) < t;
}

// Near the outline of a box (not its interior): inside the box grown by t and within t of a
// side; the side found last wins (left, right, top, bottom).
bool nearOutline(plat::Point p, plat::Rect b, int t)
{
    b = b.normalized();
    if (!(p.x > b.left - t && p.x < b.right + t && p.y > b.top - t && p.y < b.bottom + t))
        return false;
    int edge = 0;
    if (std::abs(p.x - b.left) <= t) edge = 1;
    if (std::abs(p.x - b.right) <= t) edge = 2;
    if (std::abs(p.y - b.top) <= t) edge = 3;
    if (std::abs(p.y - b.bottom) <= t) edge = 4;
    // edgeCode is written only on a hit; a miss leaves the earlier value. For box (0,0)-(100,50)
    // with t = 9, the point (50,50) gives edge 4, while the interior point (50,25) is near no side
    // and fails.
    if (edge)
        g_selection.edgeCode = edge;
    return edge != 0;
}

bool pointInPolygon(plat::Point p, const DrawObject& o)
{
    const int n = o.pointCount();
    int winding = 0;
    // Non-zero winding rule. An edge crossing the point's row toward larger y counts +1 when the
    // cross product is positive. One crossing back counts -1 when it is negative. Products are
    // long long, so large coordinates cannot overflow.
    for (int i = 0; i < n; ++i) {
        const int x1 = o.pointX(i), y1 = o.pointY(i);
        const int x2 = o.pointX((i + 1) % n), y2 = o.pointY((i + 1) % n);
        const long long cross = static_cast<long long>(x2 - x1) * (p.y - y1) - static_cast<long long>(p.x - x1) * (y2 - y1);
        if (y1 <= p.y && y2 > p.y && cross > 0)
            ++winding;
        else if (y1 > p.y && y2 <= p.y && cross < 0)
            --winding;
    }
    return winding != 0;
}

// A text is drawn turned counter-clockwise about its anchor: the point is turned back the other
// way onto the upright box.
bool hitText(plat::Point p, const DrawObject& o)
{
    const int angle = TextDrawnAngle(o);
    int x = p.x, y = p.y;
    if (angle != 0)
        RotatePointByAngle(o.x(), o.y(), &x, &y, angle * kTenthsToRadians, false);
    const plat::Rect b = TextBox(o);
    return b.left <= x && x < b.right && b.top <= y && y <= b.bottom;
}

// A turned rounded rectangle is drawn with its corners turned (and mirrored) about its anchor;
// the point is taken back onto the upright box: mirrored back first, then turned back.
plat::Point ontoUprightBox(plat::Point p, const DrawObject& o)
{
    const int angle = o.rotation();
    if (angle == 0)
        return p;
    int x = o.mirrored() ? 2 * o.x() - p.x : p.x;
    int y = p.y;
    RotatePointByAngle(o.x(), o.y(), &x, &y, 6.2831853072 - angle * kTenthsToRadians, false);
    return {x, y};
}

bool hitPart(plat::Point p, const DrawObject& o)
{
    // At right angles the extent stays axis-aligned, so the point is tested directly. At other
    // angles the point is turned back and tested against the extent of an upright copy.
    const int angle = PartOrientation(o.w[7]);
    if (IsRightAngle(angle)) {
        const plat::Rect e = PartExtent(o);
        if (p.x > e.left && p.x < e.right && p.y > e.top && p.y < e.bottom)
            return true;
        // A symbol without a designator (ground, supply) shows no label to pick it by: its
        // label point is the symbol's origin, far from what is drawn.
        const int symbol = std::clamp(o.symbolIndex(), 0, kPartSymbolSlots - 1);
        if (g_partSymbols.entries[static_cast<size_t>(symbol)].w[15] == 1)
            return false;
        const plat::Point label = PartLabelAnchor(o);
        const int near = kLabelPixels * g_current.zoom();
        return std::abs(p.x - label.x) <= near && std::abs(p.y - label.y) <= near;
    }
    int x = p.x, y = p.y;
    const bool mirror = PartMirror(o.w[7]) != 0;
    // Mirrored parts turn the point by the angle itself; others turn it by 2π minus the angle.
    RotatePointByAngle(o.x(), o.y(), &x, &y, mirror ? angle * kTenthsToRadians : 6.2831853072 - angle * kTenthsToRadians, false);
    // The copy has the low 12 orientation bits of word 7 cleared, so its extent is the upright
    // one. Its data is released before the test.
    DrawObject upright = CloneDrawObject(o);
    upright.w[7] &= ~0xFFF;
    const plat::Rect e = PartExtent(upright);
    ReleaseObjectData(upright);
    return x > e.left && x < e.right && y > e.top && y < e.bottom;
}

bool hitsObject(plat::Point p, int index, int t, bool singleOnEntry)
{
    const DrawObject& o = g_current.at(index);
    const int type = o.type();
    // Under the nets-only filter, lines are tested even when their filter switch is off.
    const bool netsOnly = g_selection.filterId == kFilterNetsOnly;
    if (!PassesSelectionFilter(type) && !(type == kObjLine && netsOnly))
        return false;
    switch (type) {
    case kObjLine: case kObjArrow: case kObjBus: {
        // The line that was the single selection on entry is hit within the handle size instead of
        // its width-based tolerance. The strip found is kept in g_selection.
        const int tol = singleOnEntry ? kHandlePixels * g_current.zoom() : t;
        if (!onStrip(p, o.x(), o.y(), o.w[2], o.w[3], tol))
            return false;
        g_selection.stripX1 = o.x(); g_selection.stripY1 = o.y();
        g_selection.stripX2 = o.w[2]; g_selection.stripY2 = o.w[3];
        g_selection.stripHalf = tol;
        return true;
    }
    case kObjRectangle: return nearOutline(p, {o.x(), o.y(), o.x() + o.w[2], o.y() + o.w[3]}, t);
    case kObjRoundRect: return nearOutline(ontoUprightBox(p, o), {o.x(), o.y(), o.x() + o.w[2], o.y() + o.w[3]}, t);
    case kObjTriangle: return nearOutline(p, GetObjectExtent(index), t);
    // While a reshape is in progress, every polygon that gets this far counts as hit.
    case kObjPolygon: return g_mouseEdit.reshaping || pointInPolygon(p, o);
    case 3: case kObjDot:
        return o.x() - kDotHalf <= p.x && p.x < o.x() + kDotHalf && o.y() - kDotHalf <= p.y && p.y <= o.y() + kDotHalf;
    case kObjText: return hitText(p, o);
    case kObjEllipse:
        // Words 2 and 3 are the half axes around the centre. The test uses the box of those axes,
        // not the curve, and a zero or negative axis never hits.
        return o.w[2] > 0 && o.w[3] > 0 && std::abs(p.x - o.x()) <= o.w[2] && std::abs(p.y - o.y()) <= o.w[3];
    case kObjArc: {
        // The arc's box runs from its first point to words 2 and 3, and it is grown by 4 on each
        // side before a strict test.
        const plat::Rect b = GrowRect(plat::Rect{o.x(), o.y(), o.w[2], o.w[3]}.normalized(), kArcGrowth, kArcGrowth);
        return p.x > b.left && p.x < b.right && p.y > b.top && p.y < b.bottom;
    }
    default: return false;
    }
}

// Replaces the selection with this one object and keeps its extent as the hit extent.
void selectSingle(int index)
{
    g_editState.selectionCount = 1;
    g_editState.SelectionList[1] = index;
    g_selection.hitExtent = GetSelectionExtent(index);
}

void prepareInvert(plat::Dc& dc) { DrawObjectInMode(dc, 0, kModeInvert); }

void handleSquare(plat::Dc& dc, plat::Point p, int h) { dc.Rectangle(p.x - h, p.y - h, p.x + h, p.y + h); }

void outline(plat::Dc& dc, const plat::Rect& r)
{
    dc.Rectangle(r.left, r.top, r.right, r.bottom);
}

// Points beyond kMaxHandles are dropped. The count left in g_selection is what HitTestHandle
// searches.
int setHandles(std::initializer_list<plat::Point> points)
{
    int n = 0;
    for (plat::Point p : points)
        if (n < kMaxHandles)
            g_selection.handles[static_cast<size_t>(n++)] = p;
    g_selection.handleCount = n;
    return n;
}

void boxHandles(const plat::Rect& b)
{
    const int mx = (b.left + b.right) / 2, my = (b.top + b.bottom) / 2;
    // Corners first (top-left, bottom-right, bottom-left, top-right), then the sides (top,
    // bottom, left, right): the order the reshape modes follow.
    setHandles({{b.left, b.top}, {b.right, b.bottom}, {b.left, b.bottom}, {b.right, b.top},
                {mx, b.top}, {mx, b.bottom}, {b.left, my}, {b.right, my}});
}

}  // namespace

bool PassesSelectionFilter(int type)
{
    const int s = filterSwitch(type);
    return s >= 0 && g_editFilter.on[static_cast<size_t>(s)] != 0;
}

bool OnCurrentLayerAndSheet(int index)
{
    const DrawObject& o = g_current.at(index);
    return o.onLayer(CurrentDrawingLayer()) && (thePartEditor || o.sheet() == CurrentEditSheet());
}

int HitTestObjectAt(plat::Point p, int first, int last)
{
    // The entry selection is read before it is cleared, because it widens the line tolerance for
    // the object that was selected.
    const bool singleOnEntry = g_editState.selectionCount == 1;
    const int entryOne = g_editState.SelectionList[1];
    g_editState.selectionCount = 0;
    g_editState.SelectionList[1] = 0;
    first = std::max(first, 1);
    // The range is held to 1..count. An empty or reversed range returns 0 with the selection
    // cleared.
    last = std::min(last, g_current.count);
    int partHit = 0;
    for (int i = first; i <= last; ++i) {
        const DrawObject& o = g_current.at(i);
        if (o.type() == 0 || !OnCurrentLayerAndSheet(i))
            continue;
        // The tolerance comes from the low byte of word 6, never taken as less than 12: a width of
        // 20 gives 13, and a width of 0 gives 9.
        const int t = std::max(o.w[6] & 0xFF, 12) / 2 + 3;
        // Parts do not return at once; only the last part hit is remembered. Any non-part object
        // hit in the range returns straight away, so it wins over parts.
        if (o.isPart()) {
            if (PassesSelectionFilter(o.type()) && hitPart(p, o))
                partHit = i;
            continue;
        }
        // Once a part has been hit, later ellipses are skipped, so they cannot take the pick from
        // it.
        if (o.type() == kObjEllipse && partHit)
            continue;
        if (hitsObject(p, i, t, singleOnEntry && entryOne == i)) {
            selectSingle(i);
            return i;
        }
    }
    if (partHit) {
        selectSingle(partHit);
        // Grown by the reference prefix's width, and at least by the reach of the label point,
        // so that the label a part was picked by lies within the selection: a release there
        // keeps the part selected.
        const DrawObject& o = g_current.at(partHit);
        // The prefix is the text up to the first ':', or the whole text when it has none. Example:
        // "R:lib\res" gives prefix 1 and 96 units. At zoom 10 the label reach of 120 is larger, so
        // the extent grows by 120.
        const std::string_view text = o.text ? std::string_view(o.text) : std::string_view();
        const int prefix = static_cast<int>(std::min<size_t>(text.find(':'), text.size()));
        const int grow = std::max(kLabelCharWidth * prefix, kLabelPixels * g_current.zoom());
        g_selection.hitExtent = GrowRect(GetObjectExtent(partHit), grow, grow);
        return partHit;
    }
    return 0;
}

int HitTestObject(int first, int last) { return HitTestObjectAt(CursorDrawingPoint(), first, last); }

int PartUnderPoint(plat::Point p)
{
    // Searches from the last object down, so the part drawn on top is found first. Unlike
    // HitTestObjectAt, it ignores the selection filter and leaves the selection untouched.
    for (int i = g_current.count; i >= 1; --i) {
        const DrawObject& o = g_current.at(i);
        if (o.isPart() && OnCurrentLayerAndSheet(i) && hitPart(p, o))
            return i;
    }
    return 0;
}

// Modes 0-3 test one corner built from the first or second point's coordinates; mode 0 is the
// first point itself. Any other mode tests the four points lying words 2 and 3 away on either side
// of the first point. Edges count as inside, and only the layer is checked, not the sheet.
bool PointInWindow(int index, int mode, const plat::Rect& window)
{
    const DrawObject& o = g_current.at(index);
    if (!o.onLayer(CurrentDrawingLayer()))
        return false;
    const plat::Rect w = window.normalized();
    auto in = [&](int x, int y) { return x >= w.left && x <= w.right && y >= w.top && y <= w.bottom; };
    switch (mode) {
    case 0: return in(o.w[0], o.w[1]);
    case 1: return in(o.w[0], o.w[3]);
    case 2: return in(o.w[2], o.w[1]);
    case 3: return in(o.w[2], o.w[3]);
    default:
        return in(o.x() - o.w[2], o.y()) || in(o.x() + o.w[2], o.y()) || in(o.x(), o.y() - o.w[3]) ||
               in(o.x(), o.y() + o.w[3]);
    }
}

int SelectObjectsInWindow(plat::Dc& dc, int action)
{
    const plat::Point corner = CursorDrawingPoint();
    // Press: clears the window and pick flags, starts a zero-size band at the press point and
    // tries a single pick. Under the nets-only filter, a picked line shows its net's pins instead
    // of handles.
    if (action == 1) {
        g_selection.partPicked = false;
        g_selection.netPinsShown = false;
        g_selection.windowMode = false;
        g_selection.bandShown = false;
        g_editState.selectionCount = 0;
        g_selection.band = {g_mouseEdit.pressDraw.x, g_mouseEdit.pressDraw.y, g_mouseEdit.pressDraw.x, g_mouseEdit.pressDraw.y};
        if (const int hit = HitTestObject(1, g_current.count)) {
            const DrawObject& o = g_current.at(hit);
            g_selection.partPicked = g_settings.rubber != 0 && o.isPart();
            if (!(g_selection.filterId == kFilterNetsOnly && o.type() == kObjLine))
                DrawObjectHandles(dc, hit);
            else {
                ShowNetPinsFor(dc, hit);
                g_selection.netPinsShown = true;
            }
            g_selection.frame = g_selection.hitExtent;
        }
        return 1;
    }
    if (action == 2) {
        // Drag step: the old band is drawn again to remove it before the new one is drawn.
        if (g_selection.bandShown)
            DrawSelectFrame(dc, g_selection.band);
        g_selection.band.right = corner.x;
        g_selection.band.bottom = corner.y;
        g_selection.bandShown = true;
        g_selection.windowMode = true;
        g_selection.netPinsShown = false;
        DrawSelectFrame(dc, g_selection.band);
        g_selection.frame = g_selection.band.normalized();
        g_selection.frameShown = true;
        return 1;
    }
    // Release: takes every object on the current edit sheet that passes the filter and whose first
    // point lies in the band. The list is 1-based, so at most kSelectionSlots - 1 objects fit and
    // later ones are left out.
    const plat::Rect window = g_selection.band.normalized();
    int n = 0;
    for (int i = 1; i <= g_current.count && n < kSelectionSlots - 1; ++i) {
        const DrawObject& o = g_current.at(i);
        if (o.type() == 0 || o.sheet() != CurrentEditSheet() || !PassesSelectionFilter(o.type()))
            continue;
        if (PointInWindow(i, 0, window))
            g_editState.SelectionList[static_cast<size_t>(++n)] = i;
    }
    g_editState.selectionCount = n;
    g_selection.bandShown = false;
    // With nothing taken, the frame is removed and window mode ends.
    if (n == 0) {
        if (g_selection.frameShown)
            DrawSelectFrame(dc, g_selection.band);
        g_selection.frameShown = false;
        g_selection.windowMode = false;
        return 0;
    }
    char text[64];
    if (n == 1)
        std::snprintf(text, sizeof text, "Selected 1 object");
    else
        std::snprintf(text, sizeof text, "Selected %d objects", n);
    // The pin list the press put on the status line is what the user asked for.
    if (!g_selection.netPinsShown)
        SetStatusText(text, 0);
    g_selection.frame = window;
    // A lone part selected by window is marked picked only when rubber is on, just as on the
    // press.
    if (n == 1 && g_current.at(g_editState.SelectionList[1]).isPart() && g_settings.rubber != 0)
        g_selection.partPicked = true;
    return 0;
}

void DrawObjectHandles(plat::Dc& dc, int index)
{
    // For an index outside the document, nothing is drawn and handleCount keeps its old value.
    if (!g_current.holds(index))
        return;
    const DrawObject& o = g_current.at(index);
    // handleCount is reset before the layer test, so an object on another layer or sheet ends with
    // no handles.
    g_selection.handleCount = 0;
    if (!OnCurrentLayerAndSheet(index))
        return;
    prepareInvert(dc);
    const ScopedPen pen(dc, MakePen(kRoleEdit, 0, 1));
    const ScopedBrush brush(dc, plat::stockBrush(plat::kNullBrush));
    const int h = kHandlePixels * g_current.zoom();
    const int type = o.type();
    if (o.hasSecondPoint()) {
        setHandles({{o.x(), o.y()}, {o.w[2], o.w[3]}});
    } else if (type == kObjRectangle || type == kObjRoundRect) {
        // A turned rectangle gets only its anchor as a handle.
        if (o.rotation() == 0)
            boxHandles(plat::Rect{o.x(), o.y(), o.x() + o.w[2], o.y() + o.w[3]}.normalized());
        else
            setHandles({{o.x(), o.y()}});
    } else if (type == kObjEllipse) {
        const plat::Rect b = GetObjectExtent(index);
        outline(dc, b);
        boxHandles(b);
    } else if (type == kObjTriangle) {
        boxHandles(GetObjectExtent(index));
        // Triangles keep only the four corner handles that boxHandles sets first.
        g_selection.handleCount = 4;
    } else if (type == kObjPolygon) {
        g_selection.handleCount = std::min(o.pointCount(), kMaxHandles);
        for (int i = 0; i < g_selection.handleCount; ++i)
            g_selection.handles[static_cast<size_t>(i)] = {o.pointX(i), o.pointY(i)};
    } else if (type == kObjText && TextDrawnAngle(o) != 0) {
        const auto corners = TextCorners(o);
        dc.Polygon(corners);
    } else if (type == kObjText || type == kObjDot || type == 3) {
        outline(dc, GetObjectExtent(index));
    } else if (o.isPart()) {
        outline(dc, PartExtent(o));
        const PartSymbol& symbol = g_partSymbols.entries[static_cast<size_t>(std::clamp(o.symbolIndex(), 0, kPartSymbolSlots - 1))];
        // A part gets one label handle, drawn at twice the size, only when its symbol has a
        // designator and the part sits at a right angle. The loop below does not draw part handles
        // again.
        if (symbol.w[15] == 0 && IsRightAngle(o.w[7])) {
            const plat::Point label = PartLabelAnchor(o);
            handleSquare(dc, label, 2 * h);
            setHandles({label});
        }
    }
    if (!o.isPart())
        for (int i = 0; i < g_selection.handleCount; ++i)
            handleSquare(dc, g_selection.handles[static_cast<size_t>(i)], h);
    DrawObjectInMode(dc, 0, kModeCopy);
}

bool HitTestHandle()
{
    // Handles are searched only for a single selection outside window mode. The first handle
    // within h on both axes wins, and its index goes to grabbedHandle.
    if (g_editState.selectionCount != 1 || g_selection.windowMode)
        return false;
    const plat::Point p = CursorDrawingPoint();
    const int h = kHandlePixels * g_current.zoom();
    for (int k = 0; k < g_selection.handleCount; ++k) {
        const plat::Point q = g_selection.handles[static_cast<size_t>(k)];
        if (std::abs(p.x - q.x) < h && std::abs(p.y - q.y) < h) {
            g_selection.grabbedHandle = k;
            return true;
        }
    }
    return false;
}

void DrawSelectFrame(plat::Dc& dc, const plat::Rect& r)
{
    prepareInvert(dc);
    const ScopedPen pen(dc, MakePen(kRoleEdit, 2, 1));
    const ScopedBrush brush(dc, plat::stockBrush(plat::kNullBrush));
    const plat::Rect n = r.normalized();
    dc.Rectangle(n.left, n.top, n.right, n.bottom);
    DrawObjectInMode(dc, 0, kModeCopy);
}

void HideSelectionMarks(plat::Dc& dc)
{
    // Because marks are inverted, redrawing the single selection's handles removes them; a window
    // selection's frame is removed the same way.
    if (g_editState.selectionCount == 1 && !g_selection.windowMode) {
        DrawObjectHandles(dc, g_editState.SelectionList[1]);
    } else if (g_selection.frameShown) {
        DrawSelectFrame(dc, g_selection.frame);
        g_selection.frameShown = false;
    }
}

void ComputeSelectionFrame(int n)
{
    // Only the first n entries count, and entries whose object no longer exists are skipped. If
    // none remain, the frame is left unchanged.
    n = std::min(n, g_editState.selectionCount);
    bool any = false;
    plat::Rect frame;
    for (int i = 1; i <= n; ++i) {
        const int index = SelectedObject(i);
        if (!g_current.holds(index))
            continue;
        const plat::Rect e = GetSelectionExtent(index);
        frame = any ? UnionRect(frame, e) : e;
        any = true;
    }
    if (any)
        g_selection.frame = frame;
}

void ShowSelectionText()
{
    const int index = g_editState.SelectionList[1];
    if (!g_current.holds(index))
        return;
    const DrawObject& o = g_current.at(index);
    char text[256];
    switch (o.type()) {
    case kObjLine:
        std::snprintf(text, sizeof text, "Selected object #%d, Line, xa=%d,ya=%d,xb=%d,yb=%d", index, o.x(), o.y(), o.w[2], o.w[3]);
        break;
    case kObjText: {
        // The low seven bits of word 2 pick the font table entry; 0 or an out-of-range value falls
        // back to Arial. Bits 8-14 give the size, shown at three quarters, so 16 shows as 12; a
        // zero size shows as 8.
        const int number = o.w[2] & 0x7F;
        const std::string face = number < static_cast<int>(g_settings.fontTable.size()) && number > 0
                                     ? g_settings.fontTable[static_cast<size_t>(number)].face
                                     : "Arial";
        const int size = ((o.w[2] >> 8) & 127) ? ((o.w[2] >> 8) & 127) * 3 / 4 : 8;
        std::snprintf(text, sizeof text, "Selected object #%d, \"%s\" text, size=%d, %d chars", index, face.c_str(),
                      size, o.text ? static_cast<int>(std::char_traits<char>::length(o.text)) : 0);
        break;
    }
    case kObjTriangle:
        std::snprintf(text, sizeof text, "Select triangle object #%d,mir=%d,angle=%d", index, o.mirrored() ? 1 : 0, o.rotation());
        break;
    case kObjPolygon:
        std::snprintf(text, sizeof text, "Selected object #%d, polygon, number of edges: %d", index, o.w[2]);
        break;
    default:
        // Example: the text "R:lib\res" with word 6 = 12 shows "R12 (lib\res)". Without a colon,
        // the whole text goes in the brackets.
        if (o.type() > kObjPart) {
            // The part text is "prefix:library\name": the reference letter comes first.
            const std::string_view name = o.text ? std::string_view(o.text) : std::string_view();
            const size_t colon = name.find(':');
            const std::string part(colon == std::string_view::npos ? name : name.substr(colon + 1));
            std::snprintf(text, sizeof text, "Selected object #%d, %c%d (%s)", index, name.empty() ? '?' : name[0],
                          o.w[6], part.c_str());
        }
        else
            std::snprintf(text, sizeof text, "Selected object #%d", index);
    }
    SetStatusText(text, 0);
}

void EraseSelection()
{
    if (g_editState.selectionCount < 1)
        return;
    // The undo snapshot is taken before anything is deleted. Objects go from the last selected
    // entry to the first, and in the part editor objects 1 and 2 are never deleted.
    PushUndoSnapshot();
    for (int i = g_editState.selectionCount; i >= 1; --i) {
        const int index = SelectedObject(i);
        if (thePartEditor && index <= 2)
            continue;
        DeleteObject(index);
    }
    g_editState.selectionCount = 0;
    g_selection.windowMode = false;
    g_selection.frameShown = false;
    if (!thePartEditor)
        RedrawActiveFrame();
}

bool IsSelected(int index)
{
    for (int i = 1; i <= g_editState.selectionCount; ++i)
        if (SelectedObject(i) == index)
            return true;
    return false;
}
