/*
 * Handles the board view's window side: it registers command handlers, turns window messages into
 * calls on the shared board values (g_board, g_view, g_gesture, g_selection, g_edit), and builds
 * the screen or print mapping on each DC before anything is drawn. Many handlers first load the
 * current document into those shared values (LoadCurrentDocument) and then prepare a client DC
 * (PrepareViewDC), in that order, before editing or drawing. g_drawingWindow remembers the window
 * painted or prepared last, and the free function RedrawObject paints a single object on it
 * through a window-less temporary view. Scroll-bar steps wait in pendingScroll_ until the scroll
 * ends, and only then become a new view origin.
 */
#include "tracelyn/core/tracelyn_view.h"


#include "platform/app/frame_wnd.h"
#include "platform/app/win_app.h"
#include "platform/app/win_constants.h"
#include "platform/app/wnd.h"
#include "platform/gdi/dc.h"
#include "resources/tracelyn/tracelyn_ids.h"
#include "tracelyn/core/board_cursor.h"
#include "tracelyn/core/board_document.h"
#include "tracelyn/core/board_edit.h"
#include "tracelyn/core/board_selection.h"
#include "tracelyn/core/board_undo.h"
#include "tracelyn/core/change_objects.h"
#include "tracelyn/core/cursor_snap.h"
#include "tracelyn/core/draw_to_fit.h"
#include "tracelyn/core/edge_scroll.h"
#include "tracelyn/core/handle_drag.h"
#include "tracelyn/core/keyboard_edit.h"
#include "tracelyn/core/pin_snap.h"
#include "tracelyn/core/pointer_shape.h"
#include "tracelyn/core/scroll_bars.h"
#include "tracelyn/core/selection_transforms.h"
#include "tracelyn/core/text_entry.h"
#include "tracelyn/core/tracelyn_app.h"
#include "tracelyn/core/board_hit_test.h"
#include "tracelyn/core/board_settings.h"
#include "platform/app/keys.h"
#include "tracelyn/core/mouse_edit.h"
#include "tracelyn/core/workspace_services.h"

#include <algorithm>
#include <cstdio>
#include "tracelyn/core/board_mapping.h"
#include "tracelyn/core/board_painter.h"
#include "tracelyn/core/board_state.h"
#include "tracelyn/core/board_view_services.h"
#include "tracelyn/core/board_view_state.h"
#include "tracelyn/core/frame_services.h"
#include "tracelyn/core/nets_follow_parts.h"
#include "tracelyn/core/tracelyn_doc.h"

namespace {

// The window painted or prepared last: RedrawObject draws on it.
plat::Wnd* g_drawingWindow = nullptr;

// From this zoom index on, the pointer leaving a typed text's frame does not end the entry.
constexpr int kAutoTextExitZoom = 7;

// In metric unit mode a logical unit is drawn this many times larger.
constexpr double kMetricScale = 2.54;

void loadBoard(CTracelynDoc& doc)
{
    // Copies the document's stored board into the shared globals, records it as the active
    // document, and derives the zoom divisor from the zoom index just loaded, so view code reading
    // g_view gets this board's scale.
    LoadBoardGlobals(doc.data());
    g_active.document = &doc;
    g_view.zoomDivisor = ZoomDivisorOf(g_board.zoomIndex);
}

// The document-level steps the base view calls: loading a board, its scroll sizes, the print page
// count, and the start and end of printing; the lambdas fit functions that take no document to the
// document-taking signature.
constexpr quill::ViewSteps<CTracelynDoc> kBoardViewSteps{
    &loadBoard, &BoardScrollSizes, [](const CTracelynDoc*) { return PrintPageCount(); }, &BeginBoardPrinting,
    [](const CTracelynDoc*) { EndBoardPrinting(); }};

}  // namespace

// Registration runs in the constructor, so every instance registers its handlers, the stack-built
// one in RedrawObject included.
CTracelynView::CTracelynView() : EditorView(kBoardViewSteps)
{
    registerCommands();
}

CTracelynView::~CTracelynView()
{
    // Clearing the pointer only when it names this view keeps RedrawObject from drawing on a
    // destroyed window, while a pointer to another window is left alone.
    if (g_drawingWindow == this)
        g_drawingWindow = nullptr;
}

void CTracelynView::registerCommands()
{
    // Each checked range ticks the id its lambda returns: for example zoom index 3 ticks
    // kCmdScaleFirst + 3. The grid lambda returns -1 when the view has no document.
    onCheckedCommandRange(kCmdScaleFirst, kCmdScaleLast, &CTracelynView::OnScale,
                          [] { return g_board.zoomIndex + kCmdScaleFirst; });
    onCheckedCommandRange(kCmdWorkAreaFirst, kCmdWorkAreaLast, &CTracelynView::OnWorkArea,
                          [] { return g_board.sizeLetter + kWorkAreaCommandOffset; });
    onCheckedCommandRange(kCmdLayerFirst, kCmdLayerLast, &CTracelynView::OnLayer,
                          [] { return CommandOfLayer(g_edit.currentLayer); });
    onCommand(tly::kCmdNextLayer, &CTracelynView::OnNextLayer);
    onCommand(tly::kCmdPreviousLayer, &CTracelynView::OnPreviousLayer);
    onCommand(tly::kCmdPageUp, &CTracelynView::OnPageUp);
    onCommand(tly::kCmdPageDown, &CTracelynView::OnPageDown);
    onCommand(tly::kCmdZoomIn, &CTracelynView::OnZoomIn);
    onCommand(tly::kCmdZoomOut, &CTracelynView::OnZoomOut);
    onCommand(tly::kCmdRedraw, &CTracelynView::OnRedraw);
    onCheckedCommandRange(tly::kCmdGridFirst, tly::kCmdGridLast, &CTracelynView::OnGrid, [this] {
        const CTracelynDoc* doc = GetDocument();
        // The grid tick reads the document's stored gridCommand, not a global, so it follows this
        // view's board.
        return doc != nullptr ? static_cast<int>(doc->data().gridCommand) : -1;
    });
    onCommand(tly::kCmdUndo, &CTracelynView::OnEditUndo);
    onUpdateCommandUI(tly::kCmdUndo, &CTracelynView::OnUpdateEditUndo);
    onCommand(tly::kCmdSelect, &CTracelynView::OnSelectTool);
    onUpdateCommandUI(tly::kCmdSelect, &CTracelynView::OnUpdateSelectTool);
    onCommand(tly::kCmdCrosshair, &CTracelynView::OnToggleCrosshair);
    registerCopperCommands();
    registerBoardCommands();
    onCommand(tly::kCmdErase, &CTracelynView::OnErase);
    // Rotate through Flip form one id range; OnTransform passes the chosen id on.
    onCommandRange(tly::kCmdRotate, tly::kCmdFlip, &CTracelynView::OnTransform);
    // Erase and the three transforms share one update handler, which enables them only with
    // something selected under the select tool.
    for (unsigned id : {tly::kCmdErase, tly::kCmdRotate, tly::kCmdMirror, tly::kCmdFlip})
        onUpdateCommandUI(id, &CTracelynView::OnUpdateNeedsSelection);
    onCommand(tly::kCmdOrigin, &CTracelynView::OnOrigin);
    onUpdateCommandUI(tly::kCmdOrigin, &CTracelynView::OnUpdateOrigin);
    onCommand(tly::kCmdSelectAll, &CTracelynView::OnSelectAll);
    // To Back and To Front are registered as one-id ranges so that OnReorder is told which of the
    // two was chosen.
    onCommandRange(tly::kCmdToBack, tly::kCmdToBack, &CTracelynView::OnReorder);
    onCommandRange(tly::kCmdToFront, tly::kCmdToFront, &CTracelynView::OnReorder);
    onCommand(tly::kCmdHome, &CTracelynView::OnHome);
    // The range runs from the four arrows to Enter; OnArrowKey tells them apart by their offset
    // from kCmdArrowLeft.
    onCommandRange(tly::kCmdArrowLeft, tly::kCmdArrowEnter, &CTracelynView::OnArrowKey);
    onCommand(tly::kCmdApplyWidth, &CTracelynView::OnApplyWidth);
    onCommandRange(tly::kCmdOneLayer, tly::kCmdLayerPair, &CTracelynView::OnViewMode);
    onCommand(tly::kCmdLayerView, &CTracelynView::OnLayerViewToggle);
    onCommand(tly::kCmdLimit90, &CTracelynView::OnLimit90);
    onCommand(tly::kCmdRubberBand, &CTracelynView::OnRubberBand);
    onUpdateCommandUI(tly::kCmdLimit90, &CTracelynView::OnUpdateSetting);
    onUpdateCommandUI(tly::kCmdRubberBand, &CTracelynView::OnUpdateSetting);
}

bool CTracelynView::PreCreateWindow(plat::CreateStruct& cs)
{
    // The view window is created maximised in its frame.
    cs.style |= plat::kWsMaximize;
    return plat::ScrollView::PreCreateWindow(cs);
}

void CTracelynView::prepareScreen(plat::Dc& dc)
{
    // Marks this window as the one to draw on, then maps: a view with no state, such as the
    // temporary in RedrawObject, uses the stored g_view.clientRect instead of a client rectangle
    // of its own.
    g_drawingWindow = this;
    SyncViewSettings();
    PrepareScreenMapping(dc, state() != nullptr ? clientRect() : g_view.clientRect);
}

void CTracelynView::OnPrepareDC(plat::Dc& dc, plat::PrintInfo* info)
{
    // The print mapping is used only while printing and with print info given; otherwise the
    // screen mapping is built.
    if (g_print.printing && info != nullptr)
        PreparePrintMapping(dc, static_cast<int>(info->curPage));
    else
        prepareScreen(dc);
    plat::ScrollView::OnPrepareDC(dc, info);
}

void CTracelynView::OnActivateView(bool activate, plat::View* activateView, plat::View* deactiveView)
{
    if (!activate) {
        // The selection and a gesture under way hold this board's object indexes: left in the
        // current values, the next command would act on the board that comes to the front. The
        // tool stays chosen, and the parts bin stays open: it keeps package names, found again
        // on the board shown when one is dragged out.
        if (!g_footprintEditor.open)
            dropGesture();
    }
    EditorView::OnActivateView(activate, activateView, deactiveView);
    // Deactivation, and activation while the footprint editor is open, stop here: no grid menu is
    // built and nothing is repainted.
    if (!activate || g_footprintEditor.open)
        return;
    BuildGridMenu();
    // The part tool's ghost follows the pointer over the window it was taken in: no repaint.
    if (g_gesture.tool != kToolPart && state() != nullptr)
        Invalidate();
}

void CTracelynView::dropGesture()
{
    EndTextEntry();
    if (g_view.drawToFit) {
        g_view.drawToFit = false;
        g_fit.boxShown = false;
    }
    // Capture is given up only if this window holds it, so another window's capture stays in
    // place.
    if (plat::Wnd::GetCapture() == this)
        plat::Wnd::ReleaseCapture();
    // Only the draw-to-fit tool is put down; any other tool stays chosen.
    if (g_gesture.tool == kToolDrawToFit)
        g_gesture.tool = kToolNone;
    g_gesture.keyDrag = false;
    g_gesture.labelDrag = false;
    g_gesture.pressOnSelection = false;
    g_gesture.newObject = 0;
    g_gesture.ghost = false;
    g_gesture.moved = false;
    g_gesture.moveAnchorX = g_gesture.moveAnchorY = 0;
    g_edit.toolMode = 0;
    g_edit.keyEditState = 0;
    // A zero count empties the selection; the list entries are left as they were.
    g_selection.count = 0;
    ClearSelectionModes();
}

void CTracelynView::PrepareViewDC(plat::Dc& dc)
{
    // Same mapping as OnPrepareDC gives the screen, with no print info, for client DCs the
    // handlers make themselves rather than the paint DC.
    prepareScreen(dc);
    plat::ScrollView::OnPrepareDC(dc, nullptr);
}

void CTracelynView::SyncScrollBars()
{
    // Sizes come first because ScrollPositionOfOrigin places each origin within the work area's
    // width or height against the new total size.
    UpdateScrollSizes();
    const plat::Size total = GetTotalSize();
    const WorkAreaSize area = WorkAreaOf(g_board.sizeLetter);
    ScrollToPosition({ScrollPositionOfOrigin(g_board.viewOriginX, area.width, total.cx),
                      ScrollPositionOfOrigin(g_board.viewOriginY, area.height, total.cy)});
}

void CTracelynView::OnDraw(plat::Dc& dc)
{
    if (plat::FrameWnd* frame = plat::GetMainWnd())
        frame->KillTimer(tly::kTimerBlinkMarker);   // every paint stops the blinking marker
    g_drawingWindow = this;
    // In the footprint editor the stored client rectangle is refreshed from this window;
    // prepareScreen falls back to it for views with no state.
    if (g_footprintEditor.open && state() != nullptr)
        g_view.clientRect = clientRect();
    if (CTracelynDoc* doc = GetDocument())
        PaintBoardView(dc, doc->data());
}

void CTracelynView::ZoomStep(int in)
{
    // Settings are synced first so the zoom starts from this view's values; a step that leaves the
    // zoom unchanged returns without moving the pointer or repainting.
    SyncViewSettings();
    const ZoomStepResult result = ApplyZoomStep(in != 0);
    if (!result.changed)
        return;
    // The cursor is at the window centre, where the point that was under it now is.
    if (state() != nullptr) {
        {
            // The crosshair is drawn at the new cursor point through a scoped DC, given back
            // before the frame repaint.
            plat::ClientDC dc(this);
            DrawCrosshair(dc, g_view.cursorX, g_view.cursorY, 1);
        }
        // The mouse pointer follows to the window centre.
        const int32_t divisor = g_view.zoomDivisor > 0 ? g_view.zoomDivisor : 1;
        plat::Point centre{g_view.clientCentreX / divisor, g_view.clientCentreY / divisor};
        ClientToScreen(&centre);
        plat::SetCursorPos(centre.x, centre.y);
    }
    RedrawActiveFrame();
}

void CTracelynView::OnScale(unsigned id)
{
    // The raw command id is passed on; ApplyScaleCommand maps it to a zoom.
    ApplyScaleCommand(static_cast<int>(id));
    Invalidate();
}

void CTracelynView::OnWorkArea(unsigned id)
{
    // A new work area marks the document changed and resizes the scroll ranges, which are measured
    // against the work area.
    ApplyWorkAreaCommand(static_cast<int>(id));
    if (CTracelynDoc* doc = GetDocument())
        doc->SetModifiedFlag(true);
    UpdateScrollSizes();
    Invalidate();
}

void CTracelynView::OnLayer(unsigned id)
{
    // The layer comes from the command id; Next and Previous step from the current layer.
    g_edit.currentLayer = LayerOfCommand(static_cast<int>(id));
    Invalidate();
}

void CTracelynView::OnNextLayer()
{
    g_edit.currentLayer = NextLayer(g_edit.currentLayer);
    Invalidate();
}

void CTracelynView::OnPreviousLayer()
{
    g_edit.currentLayer = PreviousLayer(g_edit.currentLayer);
    Invalidate();
}

void CTracelynView::zoomAboutCentre(int in)
{
    // ZoomStep zooms about the cursor point, so the cursor is moved to the window centre first;
    // Page Up and Page Down zoom about wherever the cursor already is.
    g_view.cursorX = g_view.clientCentreX;
    g_view.cursorY = g_view.clientCentreY;
    ZoomStep(in);
}

void CTracelynView::OnRedraw()
{
    // Esc is Redraw's key: it also puts down the part tool, so the next click selects rather
    // than places one more part.
    if (g_gesture.tool == kToolPart)
        g_gesture.tool = kToolSelect;
    // Redraw also empties the selection and clears the tool mode.
    g_selection.count = 0;
    ClearSelectionModes();
    g_edit.toolMode = 0;
    ClearSelectionModes();
    Invalidate();
}

void UpdateScrollBars()
{
    // Only a CTracelynView with state has its bars synced; any other drawing window, or none,
    // leaves nothing to do.
    if (auto* view = dynamic_cast<CTracelynView*>(g_drawingWindow); view != nullptr && view->state() != nullptr)
        view->SyncScrollBars();
}

void RedrawObject(int index, int mode)
{
    // Without a drawing window, or one with no state, nothing is drawn.
    if (g_drawingWindow == nullptr || g_drawingWindow->state() == nullptr)
        return;
    plat::Wnd* const window = g_drawingWindow;
    plat::ClientDC dc(window);
    // Built on the stack for each call: its PrepareViewDC points g_drawingWindow at the temporary,
    // and its destructor at return clears that pointer only if it still names the temporary.
    CTracelynView temporary;
    temporary.PrepareViewDC(dc);
    g_drawingWindow = window;   // the temporary view only lends its mapping
    // With NOT-XOR, drawing the same pixels twice puts them back as they were.
    dc->SetROP2(kModeNotXor);
    PaintObject(dc, index, mode);
}

void SetDrawingWindow(plat::Wnd* window)
{
    // Passing null makes RedrawObject and UpdateScrollBars do nothing until a window is painted or
    // set again.
    g_drawingWindow = window;
}

void CTracelynView::beginMouseAction(plat::Dc& dc, plat::Point point)
{
    // The board is loaded before the mapping is made, and the mapping before the pixel point
    // becomes the cursor point, so the conversion uses this board's zoom.
    LoadCurrentDocument();
    PrepareViewDC(dc);
    SetCursorFromPixels(point.x, point.y);
}

void CTracelynView::OnLButtonDown(unsigned flags, plat::Point point)
{
    if (state() == nullptr)
        return;
    // In draw-to-fit mode a press only ends the fit, and no edit starts.
    if (FitModeClick())
        return;
    // With the mouse captured, moves and the release outside the window still arrive here;
    // OnLButtonUp or dropGesture gives it up.
    SetCapture();
    // The mouse dispatcher reads Ctrl and Shift from g_gesture, as they were at the press.
    g_gesture.ctrl = (flags & plat::kMkControl) != 0;
    g_gesture.shift = (flags & plat::kMkShift) != 0;
    plat::ClientDC dc(this);
    beginMouseAction(dc, point);
    ProcessMouseEdit(dc, g_gesture.tool, kMousePress);
}

void CTracelynView::OnLButtonUp(unsigned, plat::Point point)
{
    if (state() == nullptr)
        return;
    {
        // The DC is scoped so it is given back before capture is released and edge scrolling ends.
        plat::ClientDC dc(this);
        beginMouseAction(dc, point);
        ProcessMouseEdit(dc, g_gesture.tool, kMouseRelease);
    }
    // Released only if this window still holds the capture.
    if (plat::Wnd::GetCapture() == this)
        plat::Wnd::ReleaseCapture();
    EndEdgeScroll();
}

void CTracelynView::OnMouseMove(unsigned flags, plat::Point point)
{
    // Moves are ignored without state or document.
    if (state() == nullptr || GetDocument() == nullptr)
        return;
    // Automatic text exit is checked before the move is tracked and can end the typing at once.
    endTextEntryOutsideItsFrame(point);
    if (!trackPointer(flags, point))
        return;
    // The edge scroll repaints the whole window: after the pointer's DC is given back.
    const int32_t d = std::max(g_view.zoomDivisor, 1);
    // The edge scroll takes pixel coordinates, so the cursor is divided back by the divisor.
    ScrollAtEdge(*this, flags, g_view.cursorX / d, g_view.cursorY / d);
}

bool CTracelynView::trackPointer(unsigned flags, plat::Point point)
{
    // The DC lives for the whole move: the crosshair is hidden before the cursor changes and shown
    // again at the end at the new point.
    plat::ClientDC dc(this);
    LoadCurrentDocument();
    PrepareViewDC(dc);
    HideCrosshair(dc);
    // Nonzero when the cursor point changed; pin snapping below may change it too.
    const int changed = SetCursorFromPixels(point.x, point.y);
    if (FitModeMouseMove())
        return false;
    const bool buttonDown = (flags & plat::kMkLButton) != 0;
    // Handle hover is tested only with the button up and the select tool; while the button is down
    // overHandle keeps its value from before the press, so a handle drag keeps the handle pointer.
    if (!buttonDown)
        g_gesture.overHandle = g_gesture.tool == kToolSelect && HitTestHandle() != 0;
    if (!buttonDown)
        g_pointer.mode = PointerModeAtCursor(g_gesture.overHandle);
    else if (g_gesture.overHandle || g_gesture.handleDrag)
        g_pointer.mode = kPointerHandle;
    else
        g_pointer.mode = g_gesture.dragging ? kPointerDrag : kPointerNormal;
    // The pointer shape is set only while the crosshair is off.
    if (!g_crosshair.on)
        ShowPointerShape(g_pointer.mode);
    ShowCursorCoordinates();
    int moved = changed;
    // Pins snap only for the trace and route tools with padsnap on; the argument is 1 while the
    // button is held.
    if (g_boardSettings.padsnap != 0 && (g_gesture.tool == kToolTrace || g_gesture.tool == kToolRoute))
        moved |= SnapToPin((flags & plat::kMkLButton) != 0 ? 1 : 0);
    // The dispatcher gets a move only with the button down, a tool chosen, and a cursor that moved
    // or snapped: a move that leaves the cursor point unchanged sends nothing.
    if ((flags & plat::kMkLButton) != 0 && g_gesture.tool != kToolNone && moved != 0)
        ProcessMouseEdit(dc, g_gesture.tool, kMouseMove);
    ShowCrosshair(dc);
    return true;
}

void CTracelynView::OnRButtonUp(unsigned flags, plat::Point point)
{
    // The right-button drag has ended: the next one may push the view along again.
    EndEdgeScroll();
    plat::ScrollView::OnRButtonUp(flags, point);
}

void CTracelynView::endTextEntryOutsideItsFrame(plat::Point point)
{
    // With "Automatic Text Exit" a typed text is finished as soon as the pointer leaves the
    // frame round it, as Esc would; at the finest zooms the frame is too small to stay in.
    if (!TextEntryActive() || g_boardSettings.AutoTextExit == 0 || g_board.zoomIndex >= kAutoTextExitZoom)
        return;
    plat::Rect frame;
    {
        plat::ClientDC dc(this);
        LoadCurrentDocument();
        PrepareViewDC(dc);
        frame = TextEntryFrame();
    }
    const int32_t d = std::max(g_view.zoomDivisor, 1);
    // Pixels are scaled to cursor units to compare with the frame: pixel (100, 50) at divisor 4
    // becomes (400, 200).
    const int32_t x = point.x * d, y = point.y * d;
    // A point on the frame's edge still counts as inside.
    if (x < frame.left || x > frame.right || y < frame.top || y > frame.bottom)
        HandleEditKey(plat::kVkEscape);
}

void CTracelynView::OnSetFocus(plat::Wnd* oldWnd)
{
    plat::ScrollView::OnSetFocus(oldWnd);
    if (CTracelynDoc* doc = GetDocument())
        doc->data().hasFocus = 1;
    // The crosshair comes back as it was when focus was lost.
    g_crosshair.on = g_pointer.savedCrosshair;
}

void CTracelynView::OnKillFocus(plat::Wnd* newWnd)
{
    if (state() != nullptr) {
        // The crosshair is erased while this window can still draw; its state is saved, and it is
        // switched off only outside the footprint editor.
        plat::ClientDC dc(this);
        PrepareViewDC(dc);
        HideCrosshair(dc);
    }
    g_pointer.savedCrosshair = g_crosshair.on;
    if (!g_footprintEditor.open)
        g_crosshair.on = false;
    if (CTracelynDoc* doc = GetDocument())
        doc->data().hasFocus = 0;
    plat::ScrollView::OnKillFocus(newWnd);
}

void CTracelynView::OnGrid(unsigned id)
{
    CTracelynDoc* doc = GetDocument();
    if (doc == nullptr)
        return;
    // The variable and polar grids need their dialog accepted; a cancel keeps the old grid.
    if (id == kGridVariable && !RunVariableGridDialog())
        return;
    if (id == kGridPolar && !RunPolarGridDialog())
        return;
    // The choice is stored in the document, then reloaded and synced so the new grid reaches the
    // view values before the repaint.
    doc->data().gridCommand = static_cast<int32_t>(id);
    LoadCurrentDocument();
    SyncViewSettings();
    Invalidate();
}

namespace {

// Whether the newest undo step puts a part back (a move or turn, not a routing run).
bool undoPutsBackAPart()
{
    const BoardUndoEntry* entry = NewestUndoEntry();
    // Without an entry, or with an entry of another kind or a nonzero baseCount, the answer is
    // false.
    if (entry == nullptr || entry->kind != kUndoModified || entry->baseCount != 0)
        return false;
    return std::any_of(entry->snapshot.begin(), entry->snapshot.end(),
                       [](const UndoSlot& slot) { return slot.object.get().isPart(); });
}

}  // namespace

void CTracelynView::OnEditUndo()
{
    LoadCurrentDocument();
    // Asked before undoing, because the undo takes the newest entry away.
    const bool partBack = undoPutsBackAPart();
    const UndoOutcome outcome = UndoLastStep(GetDocument());
    // When nothing was undone, the selection and the screen are left as they are.
    if (outcome != UndoOutcome::Undone)
        return;
    // Kind 1 may have deleted selected objects; kind 4 empties the selection itself.
    g_selection.count = 0;
    ClearSelectionModes();
    g_gesture.newObject = 0;
    RedrawActiveFrame();
    // A part put back where it was takes its rats nest and pin places back with it.
    if (partBack)
        ReloadNetsForMovedParts();
}

void CTracelynView::OnUpdateEditUndo(plat::CmdUI& ui)
{
    ui.Enable(HasUndoStep(GetDocument()));
}

void CTracelynView::OnSelectTool()
{
    // Choosing Select while it is already the tool opens the edit setup dialog; a first choice
    // only switches the tool.
    if (g_gesture.tool == kToolSelect)
        RunEditSetupDialog();
    g_gesture.tool = kToolSelect;
}

void CTracelynView::OnUpdateSelectTool(plat::CmdUI& ui)
{
    ui.Enable(true);
    ui.SetCheck(g_gesture.tool == kToolSelect ? 1 : 0);
}

void CTracelynView::OnToggleCrosshair()
{
    // A view with no state does nothing.
    if (state() == nullptr)
        return;
    plat::ClientDC dc(this);
    PrepareViewDC(dc);
    ToggleCrosshair(dc);
    // Saving the new state lets the F10 choice survive a focus loss, since OnSetFocus restores
    // from it.
    g_pointer.savedCrosshair = g_crosshair.on;
}

// ---- keys, commands while typing, right button, wheel ----

void CTracelynView::OnKeyDown(unsigned vk, unsigned repeat, unsigned flags)
{
    // While typing, every key goes to the text entry, with the document loaded first so the text
    // lands on this board.
    if (TextEntryActive()) {
        LoadCurrentDocument();
        HandleEditKey(vk);
        return;
    }
    plat::ScrollView::OnKeyDown(vk, repeat, flags);
}

bool CTracelynView::OnCommand(unsigned id)
{
    // While text is typed every command is swallowed: its keys are the text's.
    if (TextEntryActive())
        return true;
    return plat::ScrollView::OnCommand(id);
}

bool CTracelynView::OnCmdMsg(unsigned id, plat::CmdUI* ui)
{
    // A null ui means the command is being carried out, which is swallowed while typing; menu and
    // toolbar updates still go through.
    if (TextEntryActive() && ui == nullptr)
        return true;
    return plat::ScrollView::OnCmdMsg(id, ui);
}

void CTracelynView::OnRButtonDown(unsigned flags, plat::Point point)
{
    // The right button acts only with exactly one object selected, the select tool chosen, and no
    // multi-selection band shown.
    if (state() != nullptr && g_selection.count == 1 && g_gesture.tool == kToolSelect &&
        !(g_gesture.multi && g_gesture.bandShown)) {
        plat::ClientDC dc(this);
        beginMouseAction(dc, point);
        UpdateCursorBoardPoint();
        // The list counts from 1, so list[1] is the single selected object; object 1 is the board
        // outline.
        const int index = g_selection.list[1];
        // The outline counts as under the pointer without a test; any other object is hit-tested
        // alone and counts as hit when the test leaves one object selected, and afterwards the
        // selection is set back to that object whatever the test left.
        bool on = index == 1;
        if (!on) {
            HitTestObject(index, index);
            on = g_selection.count == 1;
            g_selection.count = 1;
            g_selection.list[1] = index;
        }
        // Off the object the selection is cleared; on the outline its menu pops up; on any other
        // object its property dialog opens.
        if (!on)
            ClearSelection(dc);
        else if (index == 1)
            PopUpOutlineMenu(point);
        else
            RunObjectPropertyDialog(index);
    }
    // Any right press leaves the select tool chosen.
    g_gesture.tool = kToolSelect;
    plat::ScrollView::OnRButtonDown(flags, point);
}

bool CTracelynView::OnMouseWheel(unsigned flags, short delta, plat::Point point)
{
    if (CTracelynDoc* doc = GetDocument()) {
        BoardDocumentData& data = doc->data();
        // The wheel delta is taken off the origin: from origin 0, a delta of 120 gives -120, kept
        // only if within half the work-area height either way, bounds included.
        const int32_t y = data.viewOriginY - delta;
        const WorkAreaSize area = WorkAreaOf(data.sizeLetter);
        // The wheel never scrolls past the work area.
        if (y >= -area.height / 2 && y <= area.height / 2) {
            data.viewOriginY = y;
            LoadCurrentDocument();
            // The rubber band moves by the same delta so it stays with the board.
            ShiftRubberBand(0, delta);
            Invalidate();
        }
    }
    // The base class handles the wheel whether or not the origin moved.
    return plat::ScrollView::OnMouseWheel(flags, delta, point);
}

void CTracelynView::OnErase()
{
    LoadCurrentDocument();
    EraseSelection();
}

void CTracelynView::OnTransform(unsigned id)
{
    LoadCurrentDocument();
    TransformSelection(static_cast<int>(id));
}

void CTracelynView::OnUpdateNeedsSelection(plat::CmdUI& ui)
{
    ui.Enable(g_selection.count >= 1 && g_gesture.tool == kToolSelect);
}

void CTracelynView::OnOrigin()
{
    if (state() == nullptr)
        return;
    plat::ClientDC dc(this);
    LoadCurrentDocument();
    PrepareViewDC(dc);
    DrawObjectOrigins(dc);
}

void CTracelynView::OnUpdateOrigin(plat::CmdUI& ui)
{
    // Origins can be shown once the board has at least one object.
    ui.Enable(g_board.count >= 1);
}

void CTracelynView::OnSelectAll()
{
    LoadCurrentDocument();
    if (state() != nullptr) {
        plat::ClientDC dc(this);
        PrepareViewDC(dc);
        // The old selection marks are erased on screen before the new selection is made.
        ClearSelection(dc);
    }
    const int n = SelectEditableObjects();
    g_gesture.tool = kToolSelect;
    g_gesture.dragging = false;
    // Nothing selected leaves the select tool chosen and sets no band.
    if (n == 0)
        return;
    ComputeSelectionRect(n);
    const plat::Rect b = g_gesture.band;
    // The band is widened by 50 cursor units on each side: (100, 100, 300, 200) becomes (50, 50,
    // 350, 250).
    g_gesture.band = {b.left - 50, b.top - 50, b.right + 50, b.bottom + 50};
    g_gesture.selectionRect = g_gesture.band;
    g_gesture.multi = true;
    g_gesture.bandShown = true;
    // A later move is anchored at the last press point.
    g_gesture.moveAnchorX = g_gesture.pressBoardX;
    g_gesture.moveAnchorY = g_gesture.pressBoardY;
    char text[48];
    // 48 bytes hold the message with any int count.
    std::snprintf(text, sizeof text, "Selected %d objects", n);
    SetStatusText(text, kPaneMessage);
    Invalidate();
}

void CTracelynView::OnReorder(unsigned id)
{
    LoadCurrentDocument();
    ReorderSelectedObject(static_cast<int>(id));
}

void CTracelynView::OnHome()
{
    LoadCurrentDocument();
    MoveSelectionHome();
}

void CTracelynView::OnArrowKey(unsigned id)
{
    if (state() == nullptr)
        return;
    const int32_t d = g_view.zoomDivisor > 0 ? g_view.zoomDivisor : 1;
    // With the crosshair on, one step is a grid step in pixels, at least 1; otherwise one pixel.
    // For example a grid step of 40 screen units at divisor 8 is 5 pixels.
    const int step = g_crosshair.on ? std::max(ScreenLength(g_view.gridStepX) / d, 1) : 1;
    const plat::Point from{g_view.cursorX / d, g_view.cursorY / d};
    plat::Point to = from;
    switch (id) {
    // Left, right, up and down are the first four ids of the range, in that order.
    case tly::kCmdArrowLeft: to.x -= step; break;
    case tly::kCmdArrowLeft + 1: to.x += step; break;
    case tly::kCmdArrowLeft + 2: to.y -= step; break;
    case tly::kCmdArrowLeft + 3: to.y += step; break;
    default: break;
    }
    if (id == tly::kCmdArrowEnter) {
        // Enter presses, and the next Enter releases, at the cursor.
        if (g_gesture.keyDrag) {
            OnLButtonUp(0, from);
            g_gesture.keyDrag = false;
        } else {
            OnLButtonDown(plat::kMkLButton, from);
            g_gesture.keyDrag = true;
        }
        return;
    }
    // With a selection and no key drag, each arrow is a whole press, move and release, so the
    // selection moves by one step; otherwise the cursor alone moves, with the button held during a
    // key drag.
    if (g_selection.count > 0 && !g_gesture.keyDrag) {
        OnLButtonDown(plat::kMkLButton, from);
        OnMouseMove(plat::kMkLButton, to);
        OnLButtonUp(0, to);
    } else {
        OnMouseMove(g_gesture.keyDrag ? plat::kMkLButton : 0u, to);
    }
    // The mouse pointer follows to the new place.
    plat::Point screen = to;
    ClientToScreen(&screen);
    plat::SetCursorPos(screen.x, screen.y);
}

void CTracelynView::OnApplyWidth()
{
    LoadCurrentDocument();
    // The width is applied only with something selected.
    if (g_selection.count > 0)
        ChangeSelectedObjects(kChangeWidth);
}

void CTracelynView::OnViewMode(unsigned id)
{
    // The flip turns the mode into the other one: start from the one before.
    g_edit.layerViewMode = id == tly::kCmdOneLayer ? kViewLayerPair : kViewOneLayer;
    ToggleLayerPairView();
    Invalidate();
}

void CTracelynView::OnLayerViewToggle()
{
    ToggleLayerPairView();
    Invalidate();
}

void CTracelynView::OnLimit90()
{
    // Flips between 0 and 1; any nonzero value counts as on.
    g_boardSettings.limit = g_boardSettings.limit != 0 ? 0 : 1;
}

void CTracelynView::OnRubberBand()
{
    g_boardSettings.rubber = g_boardSettings.rubber != 0 ? 0 : 1;
    SetStatusText(g_boardSettings.rubber != 0 ? "Rubberbanding ON" : "Rubberbanding OFF", kPaneMessage);
}

void CTracelynView::OnUpdateSetting(plat::CmdUI& ui)
{
    // One update handler serves both settings, choosing by the command id.
    const int32_t value = ui.id() == tly::kCmdLimit90 ? g_boardSettings.limit : g_boardSettings.rubber;
    ui.Enable(true);
    ui.SetCheck(value != 0 ? 1 : 0);
}

void CTracelynView::OnHScroll(unsigned code, unsigned pos, plat::Control* bar)
{
    // Axis 0 is horizontal and 1 vertical; the base class scrolls as well.
    scrollBar(0, code, pos);
    plat::ScrollView::OnHScroll(code, pos, bar);
}

void CTracelynView::OnVScroll(unsigned code, unsigned pos, plat::Control* bar)
{
    scrollBar(1, code, pos);
    plat::ScrollView::OnVScroll(code, pos, bar);
}

void CTracelynView::scrollBar(int axis, unsigned code, unsigned pos)
{
    CTracelynDoc* doc = GetDocument();
    const plat::Size total = GetTotalSize();
    const int extent = axis == 0 ? total.cx : total.cy;
    // Without a document, or with an empty extent, nothing moves here.
    if (doc == nullptr || extent <= 0)
        return;
    const plat::Point at = GetScrollPosition();
    BoardDocumentData& data = doc->data();
    const WorkAreaSize area = WorkAreaOf(data.sizeLetter);
    const int32_t size = axis == 0 ? area.width : area.height;
    // A page moves the board by the window's own width or height; a line by a tenth of that.
    const plat::Rect client = clientRect();
    // The window measured in logical units: 800 pixels at divisor 4 is 3200, and 1259 in metric
    // after dividing by 2.54.
    double windowLogical =
        static_cast<double>(axis == 0 ? client.width() : client.height()) * ZoomDivisorOf(data.zoomIndex);
    if (MetricUnits())
        windowLogical /= kMetricScale;
    const int page = ScrollPageOfWindow(static_cast<int64_t>(windowLogical), size, extent);
    // A line is a tenth of a page, at least 1: a page of 25 gives a line of 2.
    const int line = std::max(page / 10, 1);
    // Nothing moves until the scroll ends: then the origin follows the bar.
    const std::optional<int> reached =
        StepPendingScroll(pendingScroll_[axis], axis == 0 ? at.x : at.y, code, pos, line, page, extent);
    if (!reached)
        return;
    const int32_t origin = OriginOfScrollPosition(*reached, size, extent);
    int32_t& target = axis == 0 ? data.viewOriginX : data.viewOriginY;
    // The rubber band moves against the change so it stays with the board: an origin going from
    // 100 to 160 shifts it by -60 on that axis.
    const int32_t change = origin - target;
    target = origin;
    LoadCurrentDocument();
    ShiftRubberBand(axis == 0 ? -change : 0, axis == 1 ? -change : 0);
    ScrollToPosition(axis == 0 ? plat::Point{*reached, at.y} : plat::Point{at.x, *reached});
    Invalidate();
}
