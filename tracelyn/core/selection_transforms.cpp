/*
 * Rotates, mirrors and flips the selected board objects, erases them, and marks each object's
 * origin on the screen. TransformSelection pulls the traces attached to selected parts into the
 * selection and takes one undo snapshot. It then picks a pivot and hands each selected object to
 * transformObject, which dispatches by kind to routines that rewrite the coordinate words and the
 * packed rotation and mirror bits; transformPoint holds the geometry they share. Afterwards the
 * trace ends are reattached, the selection rectangle is recomputed and the frame is redrawn.
 * EraseSelection walks the selection from its end and blanks each object through EraseObject.
 */
#include "tracelyn/core/selection_transforms.h"

#include "common/rounding.h"
#include "platform/gdi/dc.h"
#include "tracelyn/core/board_document.h"
#include "tracelyn/core/board_edit.h"
#include "tracelyn/core/board_mapping.h"
#include "tracelyn/core/board_palette.h"
#include "tracelyn/core/board_primitives.h"
#include "tracelyn/core/board_selection.h"
#include "tracelyn/core/board_state.h"
#include "tracelyn/core/board_undo.h"
#include "tracelyn/core/board_view_state.h"
#include "tracelyn/core/frame_services.h"
#include "tracelyn/core/nets_follow_parts.h"
#include "tracelyn/core/object_extent.h"
#include "tracelyn/core/package_geometry.h"
#include "tracelyn/core/rubber_banding.h"
#include "tracelyn/core/router_progress.h"
#include "tracelyn/core/workspace_services.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// Angles and stored rotations count in steps of which kFullTurn make one turn, so 900 is a quarter
// turn and 1800 a half turn.
constexpr int kFullTurn = 3600;
// A progress window is shown only when more than kProgressObjects objects are selected on a board
// of more than kProgressBoard, and it is updated after every kProgressStep erased objects.
constexpr int kProgressObjects = 60;
constexpr int kProgressBoard = 600;
constexpr int kProgressStep = 21;

struct Pivot {
    int32_t x = 0;
    int32_t y = 0;
};

// The list is used from index 1, so at most size() - 1 entries count: a count of 150 with 100
// slots gives 99, and a negative count gives 0.
int selectedCount()
{
    return std::clamp(g_selection.count, 0, static_cast<int>(g_selection.list.size()) - 1);
}

// Rotate works in polar form about the pivot and rounds to the nearest unit. Mirror reflects x
// across the pivot's vertical and Flip reflects y across its horizontal, so with p.x = 100 a
// Mirror moves x = 130 to 70. Any other command leaves the point as it is.
void transformPoint(int command, int step, const Pivot& p, int32_t& x, int32_t& y)
{
    const double dx = double(x) - p.x, dy = double(y) - p.y;
    switch (command) {
    case kTransformRotate: {
        const double r = std::sqrt(dx * dx + dy * dy);
        double a = std::atan2(dy, dx);
        // On the vertical through the pivot, the start angle is set from the sign of dy alone.
        if (dx == 0)
            a = dy < 0 ? 4.7123889 : 1.5707963;
        const double angle = step * kTenthDegree;
        x = p.x + static_cast<int32_t>(std::lround(std::cos(a + angle) * r));
        y = p.y + static_cast<int32_t>(std::lround(std::sin(a + angle) * r));
        break;
    }
    case kTransformMirror:
        x = static_cast<int32_t>(p.x - dx);
        break;
    case kTransformFlip:
        y = static_cast<int32_t>(p.y - dy);
        break;
    default:
        break;
    }
}

// Corrects by at most one turn: -100 becomes 3500 and 3700 becomes 100, while exactly 3600 is
// kept.
int wrapTenths(int value)
{
    if (value < 0)
        value += kFullTurn;
    if (value > kFullTurn)
        value -= kFullTurn;
    return value;
}

// Words 2 and 3 hold signed extents, and bits 2 to 13 of word 5 hold the rotation. An unrotated
// rectangle stays axis-aligned by negating or swapping its extents, so a 900 turn makes width 40
// and height 10 into width -10 and height 40. Any other step, or an already rotated rectangle,
// changes the rotation field instead.
void transformRectangle(BoardObject& o, int command, int step, const Pivot& p)
{
    transformPoint(command, step, p, o.w[0], o.w[1]);
    int rotation = (o.w[5] >> 2) & 0xFFF;
    if (rotation == 0) {
        if (command == kTransformMirror) {
            o.w[2] = -o.w[2];
            return;
        }
        if (command == kTransformFlip) {
            o.w[3] = -o.w[3];
            return;
        }
        const int32_t w = o.w[2], h = o.w[3];
        switch (step) {
        case 900: o.w[2] = -h; o.w[3] = w; return;
        case 1800: o.w[2] = -w; o.w[3] = -h; return;
        case 2700: o.w[2] = h; o.w[3] = -w; return;
        case kFullTurn: return;
        default: break;
        }
    }
    if (command == kTransformRotate) {
        rotation += step;
        if (rotation > kFullTurn)
            rotation -= kFullTurn;
        if (rotation < 0)
            rotation += kFullTurn;
    } else {
        // Both reflections mirror the stored angle about 900: 300 becomes 1500, and 2000 becomes
        // -200, which wraps to 3400.
        rotation = 1800 - rotation;
        if (rotation < 0)
            rotation += kFullTurn;
    }
    o.w[5] = rotation << 2;
}

// Word 3 holds the rotation in its low 12 bits and a mirror flag in bit 12. A text turns against
// the step, so rotation 0 turned by 900 is stored as 2700. Flip adds a half turn and toggles the
// flag, while Mirror only toggles it. A text transformed alone keeps its anchor.
void transformText(BoardObject& o, int command, int step, const Pivot& p, bool block)
{
    if (block)
        transformPoint(command, step, p, o.w[0], o.w[1]);
    int rotation = o.w[3] & 0xFFF;
    int mirror = (o.w[3] >> 12) & 1;
    if (command == kTransformRotate) {
        rotation += kFullTurn - step;
        if (rotation >= kFullTurn)
            rotation -= kFullTurn;
    } else if (command == kTransformFlip) {
        rotation = rotation <= 1800 ? rotation + 1800 : rotation - 1800;
        mirror ^= 1;
    } else {
        mirror ^= 1;
    }
    o.w[3] = (o.w[3] & ~0x1FFF) | (rotation & 0xFFF) | (mirror << 12);
}

// Word 5 holds a shape in its low 3 bits and the rotation above them. A quarter turn of a pad
// whose word 5 is not exactly 4 swaps its two size words. With word 5 equal to 4, or any other
// step, the rotation field is advanced and wrapped. Mirror and Flip only move the centre.
void transformPad(BoardObject& o, int command, int step, const Pivot& p)
{
    if (command == kTransformRotate) {
        if (o.w[5] == 4 || step != 900) {
            const int shape = o.w[5] & 7;
            const int rotation = wrapTenths(((o.w[5] >> 3) & 0xFFF) + step);
            o.w[5] = (rotation << 3) | shape;
        } else {
            std::swap(o.w[2], o.w[3]);
        }
    }
    transformPoint(command, step, p, o.w[0], o.w[1]);
}

// Word 6 holds the rotation in its low 12 bits and a mirror flag in bit 12, and Flip is a mirror
// plus a half turn. A part that was mirrored before the command turns the other way: at 2700 it
// becomes 1800 after a 900 turn. A full turn is stored as 0.
void transformPart(BoardObject& o, int command, int step, const Pivot& p, bool block)
{
    int rotation = o.w[6] & 0xFFF;
    const int mirrorBefore = (o.w[6] >> 12) & 1;
    int mirror = mirrorBefore;
    if (command == kTransformMirror || command == kTransformFlip)
        mirror ^= 1;
    if (command == kTransformRotate || command == kTransformFlip) {
        int delta = command == kTransformRotate ? step : 1800;
        if (mirrorBefore)
            delta = -delta;
        rotation += delta;
        if (rotation < 0)
            rotation += kFullTurn;
        if (rotation > kFullTurn)
            rotation -= kFullTurn;
        if (rotation == kFullTurn)
            rotation = 0;
    }
    o.w[6] = (o.w[6] & ~0x1FFF) | rotation | (mirror << 12);
    if (block)
        transformPoint(command, step, p, o.w[0], o.w[1]);
}

void transformObject(BoardObject& o, int command, int step, const Pivot& pivot, bool block)
{
    // Outside a block transform each object turns about its own first point, so only its shape
    // changes.
    const Pivot p = block ? pivot : Pivot{o.w[0], o.w[1]};
    switch (o.kind()) {
    case kKindLine:
    case 5:
    case 9:
    case kKindArc:
    case kKindNoRoute: {
        // Both end points move. An arc gets its ends exchanged when a turn changes whether the x
        // and y differences from its first to its second point share a sign.
        const bool agreed = ((o.w[2] - o.w[0]) < 0) == ((o.w[3] - o.w[1]) < 0);
        transformPoint(command, step, p, o.w[0], o.w[1]);
        transformPoint(command, step, p, o.w[2], o.w[3]);
        const bool agrees = ((o.w[2] - o.w[0]) < 0) == ((o.w[3] - o.w[1]) < 0);
        if (o.kind() == kKindArc && command == kTransformRotate && agreed != agrees) {
            std::swap(o.w[0], o.w[2]);
            std::swap(o.w[1], o.w[3]);
        }
        break;
    }
    case kKindRectangle:
        transformRectangle(o, command, step, p);
        break;
    case kKindText:
        transformText(o, command, step, p, block);
        break;
    case kKindEllipse:
        // Only a turn within 30 of a quarter or three-quarter turn swaps the ellipse's two size
        // words.
        if (command == kTransformRotate && (std::abs(step - 900) < 30 || std::abs(step - 2700) < 30))
            std::swap(o.w[2], o.w[3]);
        transformPoint(command, step, p, o.w[0], o.w[1]);
        break;
    case kKindPad:
        transformPad(o, command, step, p);
        break;
    case kKindPolygon:
        // Word 2 is the vertex count, and each vertex takes kVertexWords words beginning with x
        // and y; a negative count transforms nothing.
        if (int32_t* v = o.points())
            for (int i = 0; i < std::max(o.w[2], 0); ++i)
                transformPoint(command, step, p, v[i * kVertexWords], v[i * kVertexWords + 1]);
        break;
    default:
        if (o.isPart())
            transformPart(o, command, step, p, block);
        break;
    }
}


}  // namespace

int RotationStep()
{
    // The step every rotation uses, derived from the drawing default angle and rounded half up.
    return RoundHalfUp(g_drawDefaults.rotationAngle * 572.95);
}

void TransformSelection(int command)
{
    // n is taken before the connected traces are appended, so the loop below works only on the
    // objects selected beforehand.
    const int n = selectedCount();
    if (n == 0 || g_board.objects == nullptr)
        return;
    // Traces that follow a part are in the snapshot too, so one Undo puts them back.
    CollectSelectedPartConnections();
    AddConnectedTracesToSelection();
    PushUndoSnapshot();
    // Resetting the count drops the appended traces from the selection again once the snapshot
    // holds them.
    g_selection.count = n;
    // A block needs a multi-object selection with its band shown. Its pivot is the centre of the
    // selection rectangle, converted from cursor space to board coordinates.
    const bool block = g_gesture.multi && g_gesture.bandShown;
    Pivot pivot;
    if (block) {
        const plat::Rect r = g_gesture.selectionRect.normalized();
        pivot = {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
        CursorSpaceToBoard(pivot.x, pivot.y);
    }
    const int step = RotationStep();
    for (int i = 1; i <= n; ++i) {
        const int index = g_selection.list[static_cast<size_t>(i)];
        if (index >= 1 && index <= g_board.count && !IsConnectedTrace(index))
            transformObject(g_board.objects[index], command, step, pivot, block);
    }
    ReattachTraceEnds();
    ClearConnections();
    if (block) {
        ComputeSelectionRect(n);
    } else {
        ComputeSelectionRect(1);
    }
    MarkBoardModified();
    // The frame is redrawn here when the selection holds no part, or when reloading the nets of
    // the moved parts returns false.
    if (!SelectionHoldsPart(n) || !ReloadNetsForMovedParts())
        RedrawActiveFrame();
}

// Indexes from 1 to capacity - 1 are accepted. Word 4, which holds the layer and kind bits, is
// zeroed; the slot stays in the store and the object count is unchanged.
void EraseObject(int n)
{
    if (g_board.objects == nullptr || n < 1 || n >= g_board.capacity)
        return;
    BoardObject& o = g_board.objects[n];
    FreeObjectData(o);
    o.w[4] = 0;
}

// Returns how many objects were erased, and forgets the selection afterwards. With the footprint
// editor open, objects 1 and 2 are kept and no redraw is made.
int EraseSelection()
{
    const int n = selectedCount();
    if (n == 0 || g_board.objects == nullptr)
        return 0;
    PushUndoSnapshot();
    SetStatusText("Doing erase operation.....", kPaneMessage);
    const bool progress = n > kProgressObjects && g_board.count > kProgressBoard;
    if (progress)
        ShowProgressWindow(0, static_cast<float>(n), nullptr, 1);
    int erased = 0;
    for (int i = n; i >= 1; --i) {
        const int index = g_selection.list[static_cast<size_t>(i)];
        if (g_footprintEditor.open && index <= 2)
            continue;
        if (index < 1 || index > g_board.count)
            continue;
        EraseObject(index);
        ++erased;
        if (progress && erased % kProgressStep == 0)
            ShowProgressWindow(static_cast<float>(erased), static_cast<float>(n), nullptr, 0);
    }
    if (progress)
        ShowProgressWindow(static_cast<float>(erased), static_cast<float>(n), nullptr, 4);
    ForgetSelection();
    g_gesture.frameHidden = false;
    MarkBoardModified();
    if (!g_footprintEditor.open)
        RedrawActiveFrame();
    SetStatusText("Erase complete", kPaneMessage);
    return erased;
}

// Draws a cross at each object's first point with an inverting raster operation, so a second call
// removes it. Objects on another layer are skipped unless either layer is kLayerAll, and each arm
// reaches 2 × zoomDivisor² screen units.
void DrawObjectOrigins(plat::Dc& dc)
{
    if (g_board.objects == nullptr)
        return;
    const int saved = dc.SaveDC();
    dc.SetROP2(plat::kR2Not);
    dc.SelectObject(plat::Pen(plat::kPsSolid, 0, GetLayerColor(ColorMapEntry(kMarkColor))));
    const int32_t reach = 2 * g_view.zoomDivisor * g_view.zoomDivisor;
    const int current = g_edit.currentLayer;
    for (int i = 1; i <= std::min(g_board.count, g_board.capacity - 1); ++i) {
        const BoardObject& o = g_board.objects[i];
        if (o.kind() == kKindDeleted || o.kind() == kKindOutline)
            continue;
        if (o.layer() != current && o.layer() != kLayerAll && current != kLayerAll)
            continue;
        int32_t x = o.w[0], y = o.w[1];
        WorldToScreen(x, y);
        dc.MoveTo(x - reach, y);
        // The +1 takes in the far end point, which LineTo leaves out.
        dc.LineTo(x + reach + 1, y);
        dc.MoveTo(x, y - reach);
        dc.LineTo(x, y + reach + 1);
    }
    dc.RestoreDC(saved);
}
