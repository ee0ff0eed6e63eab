/*
 * Rescales, re-grids, recentres and bulk-selects objects in the current drawing. ScaleObjects
 * scales the chosen objects on the filtered layer about a reference point, then moves the whole
 * drawing so its extent is centred on the origin, and redraws. ReGridObjects works in two passes:
 * it collects snapped proposals first, so that in a drawing KeepContactsOfMoves can cancel the
 * ones that would break contacts before any object changes. Every computed coordinate is clamped
 * into int range.
 */
#include "schemora/core/object_scaling.h"

#include "common/growing_extent.h"
#include "platform/core/ui_host.h"
#include "schemora/core/app_state.h"
#include "schemora/core/current_document.h"
#include "schemora/core/object_points.h"
#include "schemora/core/sheet_state.h"
#include "schemora/core/snap_contacts.h"
#include "schemora/core/workspace_services.h"

#include <algorithm>
#include <climits>
#include <vector>

namespace {

// Seed value passed to GrowingExtent before any object is added.
constexpr int kExtentStart = 200000000;

int clampToInt(double value)
{
    return static_cast<int>(std::clamp(value, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

// Scales the distance from reference in float, clamping both the offset and the result; value 150,
// reference 100 and factor 2 give 200.
int scaledAbout(int value, int reference, float factor)
{
    const float offset = static_cast<float>(static_cast<long long>(value) - reference) * factor;
    return clampToInt(static_cast<double>(reference) + static_cast<long long>(clampToInt(offset)));
}

int scaledSize(int value, float factor) { return clampToInt(static_cast<float>(value) * factor); }

bool onCurrentLayer(const DrawObject& o)
{
    return o.onLayer(g_sheetView.layerFilter);
}

// End points scale about the reference, each on its own axis; the boxed kinds then scale their
// sizes as well.
void scaleObject(DrawObject& o, float xf, float yf, int refX, int refY)
{
    MapEndPoints(
        o, o.hasSecondPoint(), [&](int x) { return scaledAbout(x, refX, xf); },
        [&](int y) { return scaledAbout(y, refY, yf); });
    switch (o.type()) {
    case kObjRectangle:
    case kObjEllipse:
    case kObjRoundRect:
    case kObjTriangle:
        // Sizes take the x factor in both directions.
        o.w[2] = scaledSize(o.w[2], xf);
        o.w[3] = scaledSize(o.w[3], xf);
        break;
    default:
        // A part's anchor moves, but its size is not scaled; a beep sounds for each part.
        if (o.isPart())
            plat::MessageBeep();
        break;
    }
}

// Only the listed kinds widen the extent. Ellipses go in through addCentred with their centre and
// radii, and parts with their anchor only. Texts and polygons are left out.
void addToExtent(GrowingExtent& e, const DrawObject& o)
{
    switch (o.type()) {
    case kObjLine:
    case kObjRectangle:
    case kObjArrow:
    case kObjArc:
        e.add(o.w[0], o.w[1]);
        e.add(o.w[2], o.w[3]);
        break;
    case kObjEllipse: e.addCentred(o.w[0], o.w[1], o.w[2], o.w[3]); break;
    case kObjDot: e.add(o.w[0], o.w[1]); break;
    default:
        if (o.isPart())
            e.add(o.w[0], o.w[1]);
        break;
    }
}

// Subtracts the offset, so shifting by the extent centre brings that centre to 0.
int shifted(int value, long long by) { return clampToInt(static_cast<double>(value - by)); }

// Every object moves by the same offset, or wires would come off the parts they end on.
void moveObject(DrawObject& o, long long dx, long long dy)
{
    if (o.type() == kObjDeleted)
        return;
    const auto byX = [dx](int x) { return shifted(x, dx); };
    const auto byY = [dy](int y) { return shifted(y, dy); };
    MapEndPoints(o, o.hasSecondPoint(), byX, byY);
    // A polygon's vertices live in its point block and move with it.
    if (o.type() == kObjPolygon)
        MapPolygonPoints(o, byX, byY);
}

// Centres the drawing's extent on (0, 0).
void recentreDrawing()
{
    const int count = g_current.liveCount();
    if (count < 1)
        return;
    GrowingExtent e(kExtentStart);
    for (int i = 1; i <= count; ++i)
        addToExtent(e, g_current.objects[static_cast<std::size_t>(i)]);
    // An extent from x 100 to 300 gives cx 200, so every x drops by 200 and the extent spans -100
    // to 100.
    const long long cx = (e.minX + e.maxX) / 2;
    const long long cy = (e.minY + e.maxY) / 2;
    for (int i = 1; i <= count; ++i)
        moveObject(g_current.objects[static_cast<std::size_t>(i)], cx, cy);
}

// The selective-editing switch that decides whether a kind may be selected, or -1.
int filterSwitchOf(int type)
{
    // The result indexes g_editFilter.on. Triangles and polygons share switch 7, and any type from
    // kObjPart up counts as a part (8).
    switch (type) {
    case kObjText: return 0;
    case kObjLine: return 2;
    case kObjArc: return 3;
    case kObjEllipse: return 4;
    case kObjRectangle: return 5;
    case kObjRoundRect: return 6;
    case kObjTriangle:
    case kObjPolygon: return 7;
    case kObjBus: return 9;
    case kObjArrow: return 10;
    default: return type >= kObjPart ? 8 : -1;
    }
}

}  // namespace

// Indices outside 1..liveCount are skipped, and objects off the filtered layer stay as they are,
// yet the whole drawing is still recentred.
void ScaleObjects(std::span<const int> selection, float xFactor, float yFactor, int refX, int refY)
{
    const int count = g_current.liveCount();
    for (const int index : selection) {
        if (index < 1 || index > count)
            continue;
        DrawObject& o = g_current.objects[static_cast<std::size_t>(index)];
        if (onCurrentLayer(o))
            scaleObject(o, xFactor, yFactor, refX, refY);
    }
    recentreDrawing();
    RedrawActiveFrame();
}

void ScaleObjects(float xFactor, float yFactor, int refX, int refY)
{
    // The list is 1-based, so the span starts at slot 1, with the count capped to the available
    // slots.
    const int n = std::clamp(g_editState.selectionCount, 0, kSelectionSlots - 1);
    const std::span<const int32_t> list(g_editState.SelectionList.data() + 1, static_cast<std::size_t>(n));
    ScaleObjects(std::vector<int>(list.begin(), list.end()), xFactor, yFactor, refX, refY);
}

// Rounds to the nearest multiple of step, with exact halves going toward zero: with step 10, 15
// gives 10, 16 gives 20 and -16 gives -20. A step of 0 or less returns the value unchanged.
int SnapToGridStep(int value, int step)
{
    if (step <= 0)
        return value;
    const long long q = value / step;
    const long long r = value % step;
    long long snapped = q * step;
    if ((r < 0 ? -r : r) > step / 2)
        snapped += value < 0 ? -step : step;
    return clampToInt(static_cast<double>(snapped));
}

void ReGridObjects()
{
    const int count = g_current.liveCount();
    const int step = std::max(1, g_current.gridStep);
    const auto snap = [step](int value) { return SnapToGridStep(value, step); };
    // Like the object list, these are 1-based, and slot 0 stays unused.
    std::vector<DrawObjectWords> proposed(static_cast<std::size_t>(count) + 1);
    std::vector<char> moves(static_cast<std::size_t>(count) + 1, 0);
    for (int i = 1; i <= count; ++i) {
        const DrawObject& o = g_current.objects[static_cast<std::size_t>(i)];
        if (!onCurrentLayer(o))
            continue;
        const int type = o.type();
        const bool twoPoints = type == kObjLine || type == kObjArrow;
        // Only lines, arrows, texts, dots, ellipses and types above kObjPart are snapped. Lines
        // and arrows snap both points; the others snap only the first.
        if (!twoPoints && type != kObjText && type != kObjDot && type != kObjEllipse && type <= kObjPart)
            continue;
        DrawObjectWords& to = proposed[static_cast<std::size_t>(i)];
        to = o.w;
        to[0] = snap(to[0]);
        to[1] = snap(to[1]);
        if (twoPoints) {
            to[2] = snap(to[2]);
            to[3] = snap(to[3]);
        }
        // An object counts as moving only when snapping changed one of its words.
        moves[static_cast<std::size_t>(i)] = to != o.w;
    }
    // A part moves as a whole while the wire ends on its pins snap each on their own; in a
    // drawing what is connected stays connected, so whatever would come apart stays put.
    if (!thePartEditor)
        KeepContactsOfMoves(proposed, moves);
    // Proposals are applied only after the contact check, so every object still flagged takes its
    // snapped words together.
    for (int i = 1; i <= count; ++i)
        if (moves[static_cast<std::size_t>(i)])
            g_current.objects[static_cast<std::size_t>(i)].w = proposed[static_cast<std::size_t>(i)];
    RedrawActiveFrame();
}

// Fills the 1-based selection list with each live object on the sheet, or on every sheet with
// kAllSheets, whose kind's filter switch is exactly 1. Stops when the slots are full and returns
// the number selected.
int SelectAllOnSheet(int sheet)
{
    const int count = g_current.liveCount();
    int selected = 0;
    for (int i = 1; i <= count && selected < kSelectionSlots - 1; ++i) {
        const DrawObject& o = g_current.objects[static_cast<std::size_t>(i)];
        if (o.type() == kObjDeleted || (sheet != kAllSheets && o.sheet() != sheet))
            continue;
        const int filter = filterSwitchOf(o.type());
        if (filter < 0 || g_editFilter.on[static_cast<std::size_t>(filter)] != 1)
            continue;
        g_editState.SelectionList[static_cast<std::size_t>(++selected)] = i;
    }
    g_editState.selectionCount = selected;
    return selected;
}
