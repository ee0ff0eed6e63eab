// The schematic view's mouse handlers and edit commands: they snap the cursor, keep its mark,
// and hand presses, moves and releases to the edit engine (mouse_edit.h).
#include "schemora/core/schemora_view.h"

#include "schemora/core/object_scaling.h"
#include "schemora/core/text_entry.h"

#include "platform/app/frame_wnd.h"
#include "platform/app/resources.h"
#include "platform/app/win_app.h"
#include "platform/app/keys.h"
#include "platform/app/win_constants.h"
#include "resources/schemora/edit_ids.h"
#include "resources/schemora/schemora_ids.h"
#include "schemora/core/app_state.h"
#include "schemora/core/blink_marker.h"
#include "schemora/core/current_document.h"
#include "schemora/core/cursor_snap.h"
#include "schemora/core/edit_cursors.h"
#include "schemora/core/edit_state.h"
#include "schemora/core/hit_testing.h"
#include "schemora/core/junction_dots.h"
#include "schemora/core/mouse_edit.h"
#include "schemora/core/object_extents.h"
#include "schemora/core/paint_style.h"
#include "schemora/core/pin_snap.h"
#include "schemora/core/schematic_helpers.h"
#include "schemora/core/schemora_doc.h"
#include "schemora/core/selection_transforms.h"
#include "schemora/core/sheet_mapping.h"
#include "schemora/core/sheet_painter.h"
#include "schemora/core/settings.h"
#include "schemora/core/sheet_state.h"
#include "schemora/core/undo_ring.h"
#include "schemora/core/workspace_services.h"
#include "schemora/core/zoom_box.h"

#include <algorithm>
#include <cstdio>

namespace {

// Turns mouse input and edit commands into calls on the shared edit engine. Each press, move and
// release prepares a device context, snaps the pointer to the cursor point, takes the cursor mark
// down, passes the event with the current tool to ProcessMouseEdit, and puts the mark back when
// the cross-hair is on. The globals g_editState, g_mouseEdit, g_cursor, g_selection and
// g_sheetView are the state every handler reads and writes. On a move the handle flags are reset
// first, then updateMarkStyle and showEditCursor settle the mark style and pointer shape. While
// the whole sheet is fitted to the window, presses and moves go to the zoom box instead. The edit
// commands load the current document, point g_editWindow.view at this view, act on the selection
// and redraw.
constexpr int kEdgeMargin = 120;
// Select All grows the selection frame by this much, passed to GrowRect for both x and y.
constexpr int kSelectAllMargin = 50;

// The frame is normalized before the test, so a frame with its corners in either order works;
// points on an edge count as inside.
bool inFrame(plat::Point p, const plat::Rect& frame)
{
    const plat::Rect f = frame.normalized();
    return p.x >= f.left && p.x <= f.right && p.y >= f.top && p.y <= f.bottom;
}

}  // namespace

// The Rotate to Flip range all goes to OnEditTransform, which tells the commands apart by id;
// Erase, Mirror and Flip are enabled only with a selection in the select tool.
void CSchemoraView::registerEditCommands()
{
    using namespace scm;
    onCommand(kCmdEditSelect, &CSchemoraView::OnEditSelect);
    onUpdateCommandUI(kCmdEditSelect, &CSchemoraView::OnUpdateEditSelect);
    onCommand(kCmdEditErase, &CSchemoraView::OnEditErase);
    onUpdateCommandUI(kCmdEditErase, &CSchemoraView::OnUpdateNeedsSelection);
    onCommandRange(kCmdEditRotate, kCmdEditFlip, &CSchemoraView::OnEditTransform);
    onUpdateCommandUI(kCmdEditMirror, &CSchemoraView::OnUpdateNeedsSelection);
    onUpdateCommandUI(kCmdEditFlip, &CSchemoraView::OnUpdateNeedsSelection);
    onCommand(kCmdEditOrigin, &CSchemoraView::OnEditOrigin);
    onCommand(kCmdEditUndo, &CSchemoraView::OnEditUndo);
    onUpdateCommandUI(kCmdEditUndo, &CSchemoraView::OnUpdateEditUndo);
    onCommand(kCmdEditRedraw, &CSchemoraView::OnEditRedraw);
    onCommand(kCmdCrossHair, &CSchemoraView::OnToggleCrossHair);
    onCommand(kCmdSelectAll, &CSchemoraView::OnSelectAll);
    onCommand(kCmdAutoDots, &CSchemoraView::OnToggleAutoDots);
    onUpdateCommandUI(kCmdAutoDots, &CSchemoraView::OnUpdateAutoDots);
}

// The document is loaded here only when no part editor is open. The view is recorded in
// g_editWindow.view, which the mouse handlers and commands set before they call the edit engine.
void CSchemoraView::prepareEditDc(plat::Dc& dc)
{
    if (!thePartEditor)
        LoadCurrentDocument();
    OnPrepareDC(dc);
    g_editWindow.view = this;
}

// ---- mouse ----

void CSchemoraView::OnLButtonDown(unsigned flags, plat::Point point)
{
    // A click ends the text being typed; the text tool then opens or starts one at the click.
    if (TextEntryActive()) {
        // Ending the typed text needs its own prepared DC, because the click's DC is made further
        // down.
        plat::ClientDC endDc(this);
        prepareEditDc(endDc);
        EndTextEntry(&*endDc);
    }
    StopBlinkMarker(true);
    // Capture keeps moves and the release coming to this view when the pointer leaves it;
    // OnLButtonUp releases it.
    SetCapture();
    g_mouseEdit.ctrlHeld = (flags & plat::kMkControl) != 0;
    // overHandle was set by updateMarkStyle on the last move. Marking the handle grabbed keeps it
    // through the moves of the drag, because OnMouseMove resets overHandle only when no handle is
    // grabbed.
    if (g_mouseEdit.overHandle)
        g_mouseEdit.handleGrabbed = true;
    // With the fit tool, the first click fits the sheet to the window and a second leaves the fit
    // view at the clicked point. Both return before any edit, holding the capture until the
    // release.
    if (g_editState.CurrentTool == kToolFit) {
        if (!g_sheetView.fitToWindow) {
            OnDrawToFit();
            return;
        }
        // The sheet point under the click, through the fit view's own mapping.
        plat::ClientDC dc(this);
        OnPrepareDC(dc);
        leaveFitView(dc->DPtoLP(point));
        return;
    }
    g_mouseEdit.shiftHeld = (flags & plat::kMkShift) != 0;
    plat::ClientDC dc(this);
    prepareEditDc(dc);
    // The cursor point is snapped before the mark is hidden and the edit runs; the mark is shown
    // again only when the cross-hair is on.
    SnapCursorPoint(point.x, point.y);
    HideCursorMark(dc);
    ProcessMouseEdit(dc, g_editState.CurrentTool, kMouseDown);
    if (g_cursor.crossHairOn)
        ShowCursorMark(dc);
}

void CSchemoraView::OnLButtonUp(unsigned flags, plat::Point point)
{
    {
        // The DC lives in this block, so it is gone before the capture is released.
        plat::ClientDC dc(this);
        prepareEditDc(dc);
        HideCursorMark(dc);
        ErasePinSnapMarker(dc);
        // A release away from the last move is a move there first.
        if (SnapCursorPoint(point.x, point.y) && g_editState.CurrentTool > 0)
            ProcessMouseEdit(dc, g_editState.CurrentTool, kMouseMove);
        ProcessMouseEdit(dc, g_editState.CurrentTool, kMouseUp);
        // A tool of 0 falls back to the select tool once its release is handled.
        if (g_editState.CurrentTool == 0)
            g_editState.CurrentTool = kToolSelect;
        if (g_cursor.crossHairOn)
            ShowCursorMark(dc);
    }
    if (GetCapture() == this)
        ReleaseCapture();
    // Per-press flags are cleared so that the next press starts without a grabbed handle or an
    // edge scroll.
    g_mouseEdit.handleGrabbed = false;
    g_mouseEdit.scrolled = false;
    g_mouseEdit.overHandle = false;
    (void)flags;
}

// markStyle 0 is a handle, 1 is the plain mark and 2 is inside the selection frame. The handle
// style needs the pointer on a handle, or a handle already grabbed. It also needs either a single
// selection outside window mode that is not moving, or a part as the first selected object; a part
// keeps the handle style while moving or among several. With nothing selected the style is plain.
// Otherwise the frame test picks 2 or 1, and the inside case leaves overHandle as OnMouseMove set
// it.
void CSchemoraView::updateMarkStyle()
{
    const int n = g_editState.selectionCount;
    const bool single = n == 1 && !g_selection.windowMode;
    const bool part = n >= 1 && g_current.holds(SelectedObject(1)) && g_current.at(SelectedObject(1)).isPart();
    if ((HitTestHandle() || g_mouseEdit.handleGrabbed) && ((!g_mouseEdit.moving && single) || part)) {
        g_cursor.markStyle = 0;
        g_mouseEdit.overHandle = true;
    } else if (n == 0) {
        g_cursor.markStyle = 1;
        g_mouseEdit.overHandle = false;
    } else if (inFrame(CursorDrawingPoint(), g_selection.frame)) {
        g_cursor.markStyle = 2;
    } else {
        g_cursor.markStyle = 1;
        g_mouseEdit.overHandle = false;
    }
}

// With the cross-hair mark off the pointer tells what a press would do: reshape at a handle,
// move over the selection, nothing special elsewhere. With the mark on it stays the mark's.
void CSchemoraView::showEditCursor()
{
    if (g_cursor.crossHairOn)
        return;
    // The first selected object gives the handle cursor, when its index is held by the drawing.
    const int index = SelectedObject(1);
    if (g_mouseEdit.overHandle && g_editState.selectionCount >= 1 && g_current.holds(index))
        plat::SetCursor(HandleCursorOf(g_current.at(index), g_selection.grabbedHandle));
    else if (g_cursor.markStyle == 2)
        plat::SetCursor(MoveCursor());
    else
        plat::SetCursor(plat::LoadStandardCursor(plat::kIdcArrow));
}

void CSchemoraView::OnMouseMove(unsigned flags, plat::Point point)
{
    plat::ClientDC dc(this);
    prepareEditDc(dc);
    // changed is false when the pointer stays on the same snap point. The edit engine then gets no
    // move, so it does not redraw for a move that changes nothing.
    const bool changed = SnapCursorPoint(point.x, point.y);
    // "Automatic Text Exit": leaving the typed line's frame ends the typing as Esc does.
    if (g_settings.AutoTextExit != 0 && OutsideTypedText(CursorDrawingPoint()))
        HandleTextKey(dc, plat::kVkEscape);
    // This DC is prepared only by OnPrepareDC, for the fit mapping, and the handler returns before
    // any edit or mark drawing.
    if (g_sheetView.fitToWindow) {
        // The whole sheet is shown: the zoom box follows the pointer through the fit mapping.
        plat::ClientDC fitDc(this);
        OnPrepareDC(fitDc);
        DrawZoomBox(fitDc, clientRect(), fitDc->DPtoLP(point), true);
        return;
    }
    HideCursorMark(dc);
    // Flags are reset first so updateMarkStyle works them out afresh; a grabbed handle keeps them
    // through the drag.
    if (!g_mouseEdit.handleGrabbed) {
        g_mouseEdit.overHandle = false;
        g_cursor.markStyle = 1;
    }
    updateMarkStyle();
    showEditCursor();
    // The cursor position is shown only when nothing is selected.
    if (g_editState.selectionCount == 0)
        ShowCursorPosition();
    // The pin-snap marker is shown only with the line tool and the pinsnap setting on; the release
    // erases it.
    if (g_settings.pinsnap != 0 && g_editState.CurrentTool == kToolLine)
        ShowPinSnapMarker(dc);
    // An edit move needs the left button held, a real tool (above 0) and a new snap point.
    if ((flags & plat::kMkLButton) && g_editState.CurrentTool > 0 && changed)
        ProcessMouseEdit(dc, g_editState.CurrentTool, kMouseMove);
    if (g_cursor.crossHairOn)
        ShowCursorMark(dc);
    // Edge scrolling comes last, after the mark is back.
    scrollAtEdge(flags, point);
}

void CSchemoraView::OnRButtonDown(unsigned flags, plat::Point point)
{
    // scrollAtEdge skips while scrolled is set; a right press clears it.
    g_mouseEdit.scrolled = false;
    // A signal source under the pointer opens its generator's setup at once, selected or not.
    if (openSignalSourceAt(point))
        return;
    // This may open the selected object's dialog, or reset the tool when the selection does not
    // qualify.
    openObjectDialog(point);
    // A selected signal source opens its generator's setup; other parts scroll at the edges.
    if (g_editState.selectionCount == 1 && OpenSignalSourceFor(g_editState.SelectionList[1]))
        return;
    plat::ScrollView::OnRButtonDown(flags, point);
}

bool CSchemoraView::openSignalSourceAt(plat::Point point)
{
    // This works only in the select tool or with no tool.
    if (g_editState.CurrentTool != kToolSelect && g_editState.CurrentTool != 0)
        return false;
    {
        plat::ClientDC dc(this);
        prepareEditDc(dc);
        // The snap runs in its own block only to update the cursor point that PartUnderPoint
        // reads; 0 from it means no part is there.
        SnapCursorPoint(point.x, point.y);
    }
    const int index = PartUnderPoint(CursorDrawingPoint());
    if (!index || !OpenSignalSourceFor(index))
        return false;
    RedrawWindow(nullptr, plat::kRdwInvalidate | plat::kRdwErase | plat::kRdwUpdateNow);
    return true;
}

void CSchemoraView::scrollAtEdge(unsigned flags, plat::Point point)
{
    // Scrolling needs the right button held during the move.
    if (!(flags & plat::kMkRButton) || g_mouseEdit.scrolled)
        return;
    // The margin is in client pixels and shrinks with zoom: at zoom 4 it is 120 / 4 = 30 pixels.
    // The left, right, bottom and top edges are tested in that order, so one move makes at most
    // one step, and a corner scrolls sideways.
    const int m = kEdgeMargin / g_current.zoom();
    const plat::Rect r = clientRect();
    if (point.x <= r.left + m)
        ScrollViewStep(*this, 6, 0);
    else if (point.x > r.right - m)
        ScrollViewStep(*this, 6, 1);
    else if (point.y > r.bottom - m)
        ScrollViewStep(*this, 6, 3);
    else if (point.y <= r.top + m)
        ScrollViewStep(*this, 6, 2);
}

// ---- repaint overlays ----

void CSchemoraView::UpdateStatusPanes()
{
    // The panes speak of the drawing shown: a window behind it that repaints (uncovered, or
    // painted once when it was opened) leaves them alone.
    const plat::FrameWnd* frame = plat::GetMainWnd();
    if (!frame || frame->GetActiveView() == this)
        showStatusPanes();
}

void CSchemoraView::showStatusPanes()
{
    // Pane 3 shows sheetSize as one character.
    const CSchemoraDoc* doc = GetDocument();
    if (!doc)
        return;
    const DrawingDocData& data = doc->data();
    SetStatusText(std::string(1, static_cast<char>(data.sheetSize)), 3);
    char text[16];
    // Pane 4 shows how full the drawing is, at 0.0125 percent an object. With objectCount 801 that
    // is 800 × 0.0125 = 10, shown as "10% ".
    std::snprintf(text, sizeof text, "%d%% ", static_cast<int>((data.objectCount - 1) * 0.0125));
    SetStatusText(text, 4);
}

void CSchemoraView::DrawSelection(plat::Dc& dc)
{
    // With handles hidden, nothing is drawn, not even the caret.
    if (g_mouseEdit.handlesHidden)
        return;
    // One object outside window mode shows its handles; more, or window mode, show the frame, but
    // only when frameShown is set.
    if (g_editState.selectionCount == 1 && !g_selection.windowMode)
        DrawObjectHandles(dc, SelectedObject(1));
    else if (g_editState.selectionCount > 0 && g_selection.frameShown)
        DrawSelectFrame(dc, g_selection.frame);
    DrawTextCaret(dc);
}

void CSchemoraView::DrawCursorMark(plat::Dc& dc) { DrawCursorMarkRaw(dc); }

void CSchemoraView::DrawFitOverlay(plat::Dc& dc) { RedrawZoomBox(dc, clientRect()); }

void CSchemoraView::DrawPageBreaks(plat::Dc& dc) { DrawSheetPageBreaks(dc); }

// ---- commands ----

void CSchemoraView::OnEditSelect()
{
    // F9 in edit mode opens the edit options; either way edit mode starts afresh.
    if (g_editState.CurrentTool == kToolSelect)
        RunEditSetupDialog();
    ResetEditInteraction();
    g_editState.CurrentTool = kToolSelect;
    RedrawWindow(nullptr, plat::kRdwInvalidate | plat::kRdwErase | plat::kRdwUpdateNow);
}

void CSchemoraView::OnUpdateEditSelect(plat::CmdUI& ui) { ui.SetCheck(g_editState.CurrentTool == kToolSelect); }

// Enabled only with at least one selected object and the select tool current.
void CSchemoraView::OnUpdateNeedsSelection(plat::CmdUI& ui)
{
    ui.Enable(g_editState.selectionCount >= 1 && g_editState.CurrentTool == kToolSelect);
}

void CSchemoraView::OnEditErase()
{
    // This loads the document even when the part editor is open, unlike prepareEditDc.
    LoadCurrentDocument();
    g_editWindow.view = this;
    EraseSelection();
    // Junction dots are refreshed after the erase, so dots left by removed wires go or change.
    RefreshDotsAfterEdit();
    RedrawWindow(nullptr, plat::kRdwInvalidate | plat::kRdwErase | plat::kRdwUpdateNow);
}

void CSchemoraView::OnEditTransform(unsigned id)
{
    if (g_editState.selectionCount < 1)
        return;
    LoadCurrentDocument();
    g_editWindow.view = this;
    // The command id itself is passed on, so TransformSelection picks rotate, mirror or flip from
    // it.
    TransformSelection(static_cast<int>(id));
    RefreshDotsAfterEdit();
    RedrawWindow(nullptr, plat::kRdwInvalidate | plat::kRdwErase | plat::kRdwUpdateNow);
}

void CSchemoraView::OnEditOrigin()
{
    plat::ClientDC dc(this);
    prepareEditDc(dc);
    ShowObjectOrigins(dc);
}

void CSchemoraView::OnEditUndo()
{
    LoadCurrentDocument();
    g_editWindow.view = this;
    // When there is nothing to undo, the selection and the window are left as they are.
    if (!UndoLastStep())
        return;
    g_selection.windowMode = false;
    g_selection.frameShown = false;
    // The redraw is skipped while the part editor is open.
    if (!thePartEditor)
        RedrawWindow(nullptr, plat::kRdwInvalidate | plat::kRdwErase | plat::kRdwUpdateNow);
}

void CSchemoraView::OnUpdateEditUndo(plat::CmdUI& ui)
{
    // Only this drawing's own steps are taken back here.
    CSchemoraDoc* doc = GetDocument();
    ui.Enable(doc && HasUndoStep(doc->data().objects.data()));
}

void CSchemoraView::OnEditRedraw()
{
    ResetEditInteraction();
    // Redraw leaves any tool and the fit view, drops the zoom box and recomputes junction dots
    // before repainting the whole window.
    g_editState.CurrentTool = 0;
    g_sheetView.fitToWindow = false;
    ForgetZoomBox();
    LoadCurrentDocument();
    UpdateJunctionDots();
    Invalidate(true);
}

void CSchemoraView::OnToggleCrossHair()
{
    plat::ClientDC dc(this);
    prepareEditDc(dc);
    // The mark is erased while the flag is still on, and drawn only after the flag is set.
    if (g_cursor.crossHairOn) {
        HideCursorMark(dc);
        g_cursor.crossHairOn = false;
        plat::SetCursor(plat::LoadStandardCursor(plat::kIdcArrow));
    } else {
        g_cursor.crossHairOn = true;
        plat::SetCursor(plat::LoadCursor(scm::kCursorView));
        ShowCursorMark(dc);
    }
}

void CSchemoraView::OnSelectAll()
{
    LoadCurrentDocument();
    const int n = SelectAllOnSheet(CurrentEditSheet());
    // Select All leaves edit mode on: the next press works on the selection.
    g_editState.CurrentTool = kToolSelect;
    if (n == 0)
        return;
    ComputeSelectionFrame(n);
    g_selection.frame = GrowRect(g_selection.frame, kSelectAllMargin, kSelectAllMargin);
    // Window mode makes DrawSelection draw the grown frame, not handles, even when only one object
    // was selected.
    g_selection.windowMode = true;
    g_selection.frameShown = true;
    char text[64];
    std::snprintf(text, sizeof text, "Selected %d objects", n);
    SetStatusText(text, 0);
    RedrawWindow(nullptr, plat::kRdwInvalidate | plat::kRdwErase | plat::kRdwUpdateNow);
}

void CSchemoraView::OnToggleAutoDots()
{
    // Confirmation is asked only when turning automatic dots off; any answer but Yes keeps them
    // on.
    if (g_settings.AutoDots != 0 &&
        plat::MessageBox(plat::LoadString(scm::kStrDisableAutoDots), plat::kMbYesNo | plat::kMbIconQuestion) != plat::kIdYes)
        return;
    g_settings.AutoDots = g_settings.AutoDots ? 0 : 1;
    SetStatusText(g_settings.AutoDots ? "Set automatic dot mode" : "Cleared automatic dot mode", 0);
    // The tool is cleared and the toolbar's dot button is synced with the new setting.
    g_editState.CurrentTool = 0;
    SyncDotToolButton();
}

void CSchemoraView::OnUpdateAutoDots(plat::CmdUI& ui) { ui.SetCheck(g_settings.AutoDots != 0); }
