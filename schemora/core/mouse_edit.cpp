/*
 * Turns mouse presses, moves and releases on the edit window into edits of the current drawing.
 * ProcessMouseEdit records where the press happened and passes each action to toolPress, toolMove
 * or toolRelease. The select tool goes to the edit handlers, which select, move, copy or reshape.
 * A few tools run their own gesture from kToolGestures. Every other drawing tool appends one
 * object on press, drags an inverted ghost of it while the mouse moves, and keeps it or drops it
 * on release. The g_mouseEdit state carries the new index, the press and release points and the
 * moving and reshaping flags between calls, so each move and release depends on the press before
 * it.
 */
#include "schemora/core/mouse_edit.h"

#include "common/string_helpers.h"
#include "platform/gdi/dc.h"
#include "schemora/core/app_state.h"
#include "schemora/core/current_document.h"
#include "schemora/core/cursor_snap.h"
#include "schemora/core/edit_state.h"
#include "schemora/core/hit_testing.h"
#include "schemora/core/move_reshape.h"
#include "schemora/core/object_append.h"
#include "schemora/core/object_extents.h"
#include "schemora/core/paint_style.h"
#include "schemora/core/part_library.h"
#include "schemora/core/part_painter.h"
#include "schemora/core/part_transform.h"
#include "schemora/core/reference_numbering.h"
#include "schemora/core/schemora_doc.h"
#include "schemora/core/settings.h"
#include "schemora/core/sheet_state.h"
#include "schemora/core/sheet_mapping.h"
#include "schemora/core/sheet_painter.h"
#include "schemora/core/style_changes.h"
#include "schemora/core/undo_ring.h"
#include "schemora/core/workspace_services.h"
#include "schemora/core/text_entry.h"
#include "schemora/core/text_tools.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>

// Placement settings shared with the part chooser: the text copied into each placed part and the
// flag that sets word 5 to 32.
PartPlacement g_partPlacement;

namespace {

// Compared with g_selection.filterId in editPress; when they match, a press first redraws every
// selected object in copy mode.
constexpr int kFilterNetsOnly = 723;

// Describes what a tool creates: the object type, and whether a result with no extent is discarded
// on release.
struct NewObjectKind {
    int type = 0;
    bool sized = true;          // a zero size drops it
};

// Type 0 marks a tool that creates no object, which isDrawingTool relies on. The terminal tool
// builds a line. Dots, parts and auto-text are unsized, so settle drops them only on a repeated
// click at the last release point.
NewObjectKind kindOfTool(int tool)
{
    switch (tool) {
    case kToolArrow: return {kObjArrow, true};
    case kToolRectangle: return {kObjRectangle, true};
    case kToolRoundRect: return {kObjRoundRect, true};
    case kToolTriangle: return {kObjTriangle, true};
    case kToolRegularPolygon: return {kObjPolygon, true};
    case kToolLine: return {kObjLine, true};
    case kToolTerminal: return {kObjLine, true};
    case kToolEllipse: return {kObjEllipse, true};
    case kToolDot: return {kObjDot, false};
    case kToolArc: return {kObjArc, true};
    case kToolPart: return {kObjPart, false};
    case kToolAutoText: return {kObjText, false};
    default: return {0, false};
    }
}

bool isDrawingTool(int tool) { return kindOfTool(tool).type != 0; }

// Symbol numbers outside 1..kMaxPlaceableSymbol, including 0, mean no part is chosen, and both the
// part tool and PlaceChosenPartAt then place nothing.
bool partChosen() { return g_partSymbols.current >= 1 && g_partSymbols.current <= kMaxPlaceableSymbol; }

void renumberAfterPlacement()
{
    // Runs only when AutoRefs is set. It starts from the active document's reference start, or
    // from 1 when there is no active document, and covers every sheet.
    if (g_settings.AutoRefs != 0)
        RenumberAllReferences(g_current.activeDocument ? g_current.activeDocument->data().referenceStart : 1,
                              g_sheetDocument.numberOfSheets);
}

void fillPart(DrawObject& o, int layer)
{
    const int n = g_partSymbols.current;
    // A part placed on a chosen layer keeps its labels upright when it is turned; one placed
    // while all layers are shown goes on layer 0 (as every object made then does) and its
    // labels turn with it.
    const bool upright = CurrentDrawingLayer() != kAllLayers;
    // Word 4 packs the layer above bit 10, then kObjPart plus the symbol number, plus the upright
    // bit. For example, layer 2, symbol 5 and upright labels give 2048 + kObjPart + 5 +
    // kLabelsUprightBit.
    o.w[4] = (layer << 10) + kObjPart + n + (upright ? kLabelsUprightBit : 0);
    o.w[5] = g_partPlacement.surfaceMount ? 32 : 0;
    // Parts carry no size, colour or fill words, so this overwrites what fillDefaults wrote before
    // calling here.
    o.w[2] = o.w[3] = o.w[6] = o.w[7] = 0;
    // Each placement owns its copy of the part text; the label anchor and the reference
    // prefix come from the symbol's "X?" placeholder.
    o.text = StrDupChecked(g_partPlacement.partText);
    SetPartLabelAnchor(o);
}

// Fills a newly appended object from the current settings, with its first point at p. The generic
// words are written first so that the per-tool switch can override them.
void fillDefaults(DrawObject& o, int tool, plat::Point p)
{
    const int layer = NewObjectLayer();
    const NewObjectKind kind = kindOfTool(tool);
    o.w[0] = p.x;
    o.w[1] = p.y;
    o.w[5] = g_settings.CurrentStyle;
    // The new object belongs to the sheet being edited.
    o.w[23] = CurrentEditSheet();
    // "Object takes THIS color": the width word carries the colour picked last (above 256 the
    // painters draw it in that colour); with the planes' colour the width alone.
    o.w[6] = g_settings.width + (g_drawModes.colorMode == 0 ? 256 * g_drawModes.objectColor : 0);
    // The layer sits above bit 10, so layer 1 with type t gives 1024 + t.
    o.w[4] = 1024 * layer + kind.type;
    if (HasFill(kind.type) || kind.type == kObjPolygon)
        o.w[7] = g_settings.fillPattern;
    switch (tool) {
    // Both ends start on the press point; the drag then moves only the second end.
    case kToolLine: case kToolTerminal: o.w[2] = p.x; o.w[3] = p.y; break;
    case kToolArrow:
        o.w[2] = p.x;
        o.w[3] = p.y;
        // For an arrow, word 7 holds the head number in the high byte and the head style in the
        // low byte, replacing any fill pattern set above.
        o.w[7] = 256 * g_settings.CurrentHeadNo + g_settings.CurrentHeadStyle;
        break;
    case kToolArc: o.w[2] = p.x; o.w[3] = p.y; break;
    case kToolRegularPolygon:
        // The edge count is clamped to what the point block can hold. The polygon starts with
        // radius 0 and grows as the cursor moves.
        o.w[2] = std::clamp(g_settings.polygonEdges, kMinPolygonEdges, kPolygonPoints);
        o.text = AllocPointBlock();
        PlaceRegularPolygon(o, 0);
        break;
    case kToolPart: fillPart(o, layer); break;
    case kToolAutoText: FillAutoText(o); break;
    default: break;
    }
}

// Two-point kinds count as empty when both ends coincide, and boxed kinds when the width or height
// is 0. A polygon counts as empty when its first vertex sits on its centre. Any other kind never
// counts as empty.
bool zeroSize(const DrawObject& o)
{
    switch (o.type()) {
    case kObjLine: case kObjArrow: case kObjArc: return o.x() == o.w[2] && o.y() == o.w[3];
    case kObjRectangle: case kObjRoundRect: case kObjTriangle: return o.w[2] == 0 || o.w[3] == 0;
    case kObjEllipse: return o.w[2] == 0 || o.w[3] == 0;
    case kObjPolygon: return o.pointX(0) == o.x() && o.pointY(0) == o.y();
    default: return false;
    }
}

// Takes the tool's new object back: the last record and its appended step go; an object that
// is not the last one is deleted in place.
void dropNewObject()
{
    const int n = g_mouseEdit.newIndex;
    // Returns without change when the index is not held, as with index 0 after a failed append.
    if (!g_current.holds(n))
        return;
    // When the new object is still the last record, the array shrinks by one and the undo step
    // recorded on press is withdrawn, so no trace is left.
    if (n == g_current.count) {
        TruncateObjects(n - 1);
        WithdrawLastUndoStep();
    } else {
        DeleteObject(n);
    }
    // Cleared so that later moves and the release ignore the dropped slot.
    g_mouseEdit.newIndex = 0;
}

// Reshapes the ghost so that its free end, radius or size follows drawing point p; dx and dy are
// measured from the press point.
void followCursor(DrawObject& o, int tool, plat::Point p)
{
    const int dx = p.x - g_mouseEdit.pressDraw.x, dy = p.y - g_mouseEdit.pressDraw.y;
    switch (tool) {
    case kToolDot: case kToolPart: o.w[0] = p.x; o.w[1] = p.y; break;
    case kToolArrow: case kToolLine: case kToolTerminal:
        // With the limit setting on, and always for terminals, the line keeps to the axis with the
        // larger travel. A drag of dx 30 and dy 10 ends at (p.x, press y); equal travel gives a
        // vertical line.
        if (g_settings.limit != 0 || tool == kToolTerminal) {
            if (std::abs(dy) < std::abs(dx)) { o.w[2] = p.x; o.w[3] = g_mouseEdit.pressDraw.y; }
            else { o.w[2] = g_mouseEdit.pressDraw.x; o.w[3] = p.y; }
        } else {
            o.w[2] = p.x;
            o.w[3] = p.y;
        }
        break;
    case kToolArc: o.w[2] = p.x; o.w[3] = p.y; break;
    // The radius is the horizontal distance from the centre held in word 0.
    case kToolRegularPolygon: PlaceRegularPolygon(o, std::abs(p.x - o.w[0])); break;
    case kToolRectangle: case kToolRoundRect: case kToolTriangle:
        // Width and height are measured from the first point, so a drag up or to the left makes
        // them negative.
        o.w[2] = p.x - o.w[0];
        o.w[3] = p.y - o.w[1];
        break;
    case kToolEllipse: {
        // Uses the raw cursor instead of the drawing point. The vertical radius is the truncated
        // distance from the press, so a drag of (3, 4) gives 5.
        const double vx = g_cursor.x - g_mouseEdit.press.x, vy = g_cursor.y - g_mouseEdit.press.y;
        const double sum = vx * vx + vy * vy;
        // A drag back onto the press point leaves both radii as they were.
        if (sum > 0) {
            const double r = std::trunc(std::sqrt(sum));
            o.w[3] = static_cast<int>(r);
            // The aspect ratio of the setup stretches the horizontal radius; a typed factor
            // as large as it likes still leaves a radius the file can keep.
            const double k = std::isfinite(g_settings.ellipseAspect) ? std::fabs(g_settings.ellipseAspect) : 1.0;
            const double stretched = std::min(r * k, 1e12);
            o.w[2] = ClampDrawingCoordinate(static_cast<long long>(stretched));
        }
        break;
    }
    default: break;
    }
    // Only point-valued words 2 and 3 are clamped to the drawing range; the size-valued kinds
    // listed here keep what was computed.
    for (int w : {2, 3})
        if (tool != kToolRectangle && tool != kToolRoundRect && tool != kToolTriangle && tool != kToolEllipse &&
            tool != kToolRegularPolygon)
            o.w[static_cast<size_t>(w)] = ClampDrawingCoordinate(o.w[static_cast<size_t>(w)]);
}

// Starts a rubber-band selection (mode 1) and clears any handle or reshape state left from an
// earlier gesture.
void startWindowSelection(plat::Dc& dc)
{
    SelectObjectsInWindow(dc, 1);
    g_mouseEdit.reshaping = false;
    g_mouseEdit.handleGrabbed = false;
}

// Handles a press with the select tool. Without Ctrl, it starts a window selection when nothing is
// selected, or when the press misses the single object or falls outside the frame. With Ctrl, it
// adds the object under the cursor and switches to a framed multi-selection. It ends by storing
// the move origin.
void editPress(plat::Dc& dc)
{
    const int n = g_editState.selectionCount;
    if (!g_mouseEdit.ctrlHeld) {
        if (n == 0) {
            startWindowSelection(dc);
        } else {
            if (g_selection.filterId == kFilterNetsOnly)
                for (int i = 1; i <= n; ++i)
                    DrawObjectInMode(dc, SelectedObject(i), kModeCopy);
            if (n == 1 && !g_selection.windowMode) {
                const int old = SelectedObject(1);
                if (!g_mouseEdit.handleGrabbed && !g_mouseEdit.overHandle) {
                    // Hit-testing only the selected object tells whether the press is on it. If
                    // the test leaves anything else selected, the object is restored as the
                    // selection, its handles are drawn, and a window selection begins.
                    HitTestObject(old, old);
                    if (g_editState.selectionCount != 1 || SelectedObject(1) != old) {
                        g_editState.selectionCount = 1;
                        g_editState.SelectionList[1] = old;
                        DrawObjectHandles(dc, old);
                        startWindowSelection(dc);
                    }
                }
            } else if (g_selection.windowMode) {
                const plat::Point p = CursorDrawingPoint();
                const plat::Rect f = g_selection.frame.normalized();
                // A press outside the multi-selection frame removes the frame if it is shown and
                // starts a new window selection. A press inside keeps the selection, ready for a
                // move.
                if (!(p.x >= f.left && p.x <= f.right && p.y >= f.top && p.y <= f.bottom)) {
                    if (g_selection.frameShown)
                        DrawSelectFrame(dc, g_selection.frame);
                    g_selection.frameShown = false;
                    startWindowSelection(dc);
                }
            }
        }
    } else if (n > 0) {
        const int keepFirst = SelectedObject(1);
        const bool hadWindow = g_selection.windowMode;
        // Hit-testing the whole drawing may rewrite the list, so the count and the first entry are
        // put back before anything is added.
        const int hit = HitTestObject(1, g_current.count);
        g_editState.selectionCount = n;
        g_editState.SelectionList[1] = keepFirst;
        // The hit is added only if it is new and a slot is free. The single object's handles or
        // the old frame are drawn once more, then the frame around all n + 1 objects is computed
        // and drawn.
        if (hit && !IsSelected(hit) && n < kSelectionSlots - 1) {
            if (n == 1 && !hadWindow)
                DrawObjectHandles(dc, keepFirst);
            else if (g_selection.frameShown)
                DrawSelectFrame(dc, g_selection.frame);
            g_selection.windowMode = true;
            g_editState.SelectionList[static_cast<size_t>(n + 1)] = hit;
            g_editState.selectionCount = n + 1;
            ComputeSelectionFrame(n + 1);
            DrawSelectFrame(dc, g_selection.frame);
            g_selection.frameShown = true;
        }
    } else {
        startWindowSelection(dc);
    }
    g_mouseEdit.handlesHidden = false;
    // The cursor position and frame at press time are the reference for any move that follows.
    g_mouseEdit.moveOriginX = g_cursor.x;
    g_mouseEdit.moveOriginY = g_cursor.y;
    g_mouseEdit.moveFrame = g_selection.frame;
}

// The bus tool appends its own records; a finished bus and its rippers are drawn and become one
// undo step.
void busPress(plat::Dc& dc)
{
    // Any result other than 2 leaves nothing to draw or record.
    if (BusToolClick() != 2)
        return;
    const int first = LastBusRecord();
    if (!g_current.holds(first))
        return;
    for (int i = first; i <= g_current.count; ++i)
        DrawObjectInMode(dc, i, kModeCopy);
    // Every record from the bus's first to the last becomes one undo step; for example, first 40
    // with count 43 gives a step of 4.
    RecordAppendedStep(g_current.count - first + 1);
}

// Tools whose press starts their own gesture instead of placing a new object.
struct ToolGesture {
    int tool;
    void (*press)(plat::Dc&);
};
// Searched in order by toolPress. A tool listed here never reaches the object-placing path.
constexpr std::array<ToolGesture, 4> kToolGestures{{
    {kToolSelect, editPress},
    {kToolText, BeginTextEntry},
    {kToolMark, [](plat::Dc& dc) { MarkSignalText(dc); }},
    {kToolBus, busPress},
}};

void toolPress(plat::Dc& dc, int tool)
{
    for (const ToolGesture& gesture : kToolGestures) {
        if (tool == gesture.tool) {
            gesture.press(dc);
            return;
        }
    }
    // Terminals are placed only in the part editor, and parts only after a symbol is chosen.
    if (tool == kToolNone || !isDrawingTool(tool) || (tool == kToolTerminal && !thePartEditor))
        return;
    if (tool == kToolPart && !partChosen())
        return;
    // The object is appended and recorded as an undo step on press, so dropping it later must
    // withdraw both. The index is stored even when the append returns 0.
    const int index = AppendObjects(1);
    g_mouseEdit.newIndex = index;
    g_mouseEdit.ghostDrawn = false;
    if (index == 0)
        return;
    RecordAppendedStep(1);
    fillDefaults(g_current.at(index), tool, g_mouseEdit.pressDraw);
    (void)dc;
}

void editMove(plat::Dc& dc)
{
    const int n = g_editState.selectionCount;
    if (n == 0) {
        SelectObjectsInWindow(dc, 2);
        return;
    }
    // A selection whose first entry the drawing does not hold is cleared, and nothing moves.
    if (!g_current.holds(SelectedObject(1))) {
        g_editState.selectionCount = 0;
        return;
    }
    const DrawObject& first = g_current.at(SelectedObject(1));
    // A reshape needs exactly one selected object, outside window mode, with a type below
    // kObjPart, and no move already under way.
    if ((g_mouseEdit.handleGrabbed || g_mouseEdit.overHandle || g_mouseEdit.reshaping) && n == 1 &&
        !g_selection.windowMode && first.type() < kObjPart && !g_mouseEdit.moving) {
        ReshapeObject(dc, SelectedObject(1), false);
        return;
    }
    plat::Rect f = g_selection.frame.normalized();
    // With cross hairs on, a single object's frame grows by one grid step in each direction before
    // the hit test.
    if (g_cursor.crossHairOn && n == 1)
        f = GrowRect(f, g_current.gridStep, g_current.gridStep);
    const plat::Point p = CursorDrawingPoint();
    // A quick flick can leave the frame before the first move arrives: the press point counts.
    const plat::Point press = g_mouseEdit.pressDraw;
    const bool pressIn = f.left <= press.x && press.x <= f.right && f.top <= press.y && press.y <= f.bottom;
    const bool inFrame = (p.x >= f.left && p.x <= f.right && p.y >= f.top && p.y <= f.bottom) || pressIn;
    // Once a move has started it continues outside the frame; a grabbed part moves wherever the
    // cursor is.
    if (inFrame || g_mouseEdit.moving || (n == 1 && first.isPart() && g_mouseEdit.handleGrabbed)) {
        // Selection marks are hidden once, on the first step of a move.
        if (!g_mouseEdit.handlesHidden && !g_mouseEdit.moving)
            HideSelectionMarks(dc);
        if (g_mouseEdit.shiftHeld)
            CopyMoveSelection(dc, kStepGhost);
        else
            PlaceAtPoint(dc, kStepGhost);
        g_mouseEdit.moving = true;
    }
}

// The ghost is drawn in invert mode, so drawing it again in its old shape erases it before the new
// shape is drawn. ghostDrawn records whether an inverted copy is on screen.
void toolMove(plat::Dc& dc, int tool)
{
    if (tool == kToolSelect) {
        editMove(dc);
        return;
    }
    const int n = g_mouseEdit.newIndex;
    // An auto-numbered text stays where it was clicked.
    if (!g_current.holds(n) || !isDrawingTool(tool) || tool == kToolAutoText)
        return;
    if (g_mouseEdit.ghostDrawn)
        DrawObjectInMode(dc, n, kModeInvert);
    g_mouseEdit.ghostDrawn = true;
    followCursor(g_current.at(n), tool, CursorDrawingPoint());
    DrawObjectInMode(dc, n, kModeInvert);
}

// Ends a select gesture. A move or copy is placed for good, a rubber band selects what it encloses
// (mode 3), and a reshape is committed. A click outside the frame clears the selection.
void editRelease(plat::Dc& dc)
{
    if (g_mouseEdit.moving) {
        if (g_mouseEdit.shiftHeld)
            CopyMoveSelection(dc, kStepFinal);
        else
            PlaceAtPoint(dc, kStepFinal);
        g_mouseEdit.moving = false;
    } else if (g_editState.selectionCount == 0) {
        if (g_selection.bandShown && g_selection.windowMode)
            SelectObjectsInWindow(dc, 3);
    } else if (g_mouseEdit.reshaping) {
        ReshapeObject(dc, SelectedObject(1), true);
        g_mouseEdit.handlesHidden = false;
        g_mouseEdit.reshaping = false;
    } else {
        const plat::Point p = CursorDrawingPoint();
        const plat::Rect f = g_selection.frame.normalized();
        const bool outside = !(p.x >= f.left && p.x <= f.right && p.y >= f.top && p.y <= f.bottom);
        if (outside) {
            HideSelectionMarks(dc);
            g_editState.selectionCount = 0;
            g_selection.windowMode = false;
        } else if (g_editState.selectionCount == 1 && !g_selection.windowMode && !g_selection.netPinsShown) {
            // A wire clicked in Edit Nets Only keeps its net's pin list on the status line.
            ShowSelectionText();
        }
    }
}

// Finishes a drawing tool's object on release. It erases the ghost, drops an empty result or a
// repeated click, names terminals, and draws the rest in copy mode.
void settle(plat::Dc& dc, int tool)
{
    const int n = g_mouseEdit.newIndex;
    DrawObject& o = g_current.at(n);
    // Compared with the previous release, so a second click at the same spot with an unsized tool
    // places nothing.
    const bool sameAsLastRelease = g_cursor.x == g_mouseEdit.releaseX && g_cursor.y == g_mouseEdit.releaseY;
    if (g_mouseEdit.ghostDrawn)
        DrawObjectInMode(dc, n, kModeInvert);
    g_mouseEdit.ghostDrawn = false;
    const bool pressAgain = g_cursor.point() == g_mouseEdit.press;
    if ((kindOfTool(tool).sized && zeroSize(o)) || (sameAsLastRelease && !kindOfTool(tool).sized)) {
        // A click without a drag leaves nothing behind and returns to edit mode.
        dropNewObject();
        // The tool returns to select only when the cursor is back at the press point or at the
        // last release. An empty shape dragged to somewhere else keeps the tool.
        if (pressAgain || sameAsLastRelease)
            g_editState.CurrentTool = kToolSelect;
        return;
    }
    if (tool == kToolTerminal) {
        // The pin table may refuse the pin (full): the terminal goes with it.
        if (!NameNewTerminal(n)) {
            dropNewObject();
            return;
        }
        RedrawEditWindow();
        return;
    }
    DrawObjectInMode(dc, n, kModeCopy);
    // A placed part becomes the single selection before the references are renumbered.
    if (tool == kToolPart) {
        g_editState.selectionCount = 1;
        g_editState.SelectionList[1] = n;
        renumberAfterPlacement();
    }
    // Lines and parts then refresh the connection dots, clear the selection and redraw the whole
    // window.
    if (tool == kToolLine || tool == kToolPart) {
        RefreshDotsAfterEdit();
        g_editState.selectionCount = 0;
        RedrawEditWindow();
    }
}

// For any tool but select, newIndex is cleared and the release point saved; the repeated-click
// tests here and in settle compare against that point.
void toolRelease(plat::Dc& dc, int tool)
{
    if (tool == kToolSelect) {
        editRelease(dc);
        return;
    }
    if (tool == kToolFit) {
        if (g_cursor.x == g_mouseEdit.releaseX && g_cursor.y == g_mouseEdit.releaseY)
            g_editState.CurrentTool = kToolSelect;
    } else if (g_current.holds(g_mouseEdit.newIndex) && isDrawingTool(tool)) {
        settle(dc, tool);
    }
    g_mouseEdit.newIndex = 0;
    g_mouseEdit.releaseX = g_cursor.x;
    g_mouseEdit.releaseY = g_cursor.y;
}

}  // namespace

// Builds the text kept by each placed part: a colon and the full name in upper case, so "ab" gives
// ":AB". The unsigned cast keeps toupper defined for bytes above 127.
std::string PlacedPartText(std::string_view fullName)
{
    std::string text = ":" + std::string(fullName);
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// Sets the symbol and its text and switches to the part tool, so the next press places this part.
void ChoosePartToPlace(int symbol, std::string_view fullName)
{
    g_partSymbols.current = symbol;
    g_partPlacement.partText = PlacedPartText(fullName);
    g_editState.CurrentTool = kToolPart;
}

// Places the chosen part at p without a mouse gesture, with p clamped to the drawing range.
// Returns the new index, or 0 when no part is chosen, the drawing has no records, or the append
// fails.
int PlaceChosenPartAt(plat::Point p)
{
    if (!partChosen() || g_current.objects.empty())
        return 0;
    const int index = AppendObjects(1);
    if (index == 0)
        return 0;
    RecordAppendedStep(1);
    fillDefaults(g_current.at(index), kToolPart, {ClampDrawingCoordinate(p.x), ClampDrawingCoordinate(p.y)});
    renumberAfterPlacement();
    RefreshDotsAfterEdit();
    return index;
}

// Does nothing during text entry or when the drawing has no records. A press stores both the raw
// cursor and the drawing point, and any tool but select clears the selection first. A move to the
// last cursor point is skipped. A release returns before last is updated.
void ProcessMouseEdit(plat::Dc& dc, int tool, int action)
{
    if (g_mouseEdit.textEntry || g_current.objects.empty())
        return;
    const plat::Point p = CursorDrawingPoint();
    if (action == kMouseDown) {
        g_mouseEdit.press = g_cursor.point();
        g_mouseEdit.pressDraw = p;
        if (tool != kToolSelect) {
            HideSelectionMarks(dc);
            g_editState.selectionCount = 0;
            g_selection.windowMode = false;
        }
        toolPress(dc, tool);
    } else if (action == kMouseMove) {
        if (g_cursor.point() == g_mouseEdit.last)
            return;
        toolMove(dc, tool);
    } else {
        toolRelease(dc, tool);
        return;
    }
    g_mouseEdit.last = g_cursor.point();
}
