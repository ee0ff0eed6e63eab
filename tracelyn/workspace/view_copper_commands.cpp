// The board view's copper and outline commands: the flood fill of the area a selected shape
// encloses, copper islands, thermal-pad alignment and the Outline menu.
#include "tracelyn/core/tracelyn_view.h"

#include "platform/app/keys.h"
#include "platform/app/menu.h"
#include "platform/app/win_constants.h"
#include "platform/core/ui_host.h"
#include "resources/tracelyn/copper_ids.h"
#include "resources/tracelyn/tracelyn_ids.h"
#include "tracelyn/core/board_edit.h"
#include "tracelyn/core/board_selection.h"
#include "tracelyn/core/board_state.h"
#include "tracelyn/core/board_undo.h"
#include "tracelyn/core/frame_services.h"
#include "tracelyn/core/handle_drag.h"
#include "tracelyn/core/outline_editing.h"
#include "tracelyn/core/thermal_pads_dialog.h"
#include "tracelyn/core/tracelyn_app.h"
#include "tracelyn/core/tracelyn_doc.h"
#include "tracelyn/core/workspace_services.h"
#include "tracelyn/fill/flood_fill.h"
#include "tracelyn/fill/flood_fill_dialog.h"

#include <cstdio>
#include <functional>

namespace {

constexpr const char* kSelectEnclosingMessage =
    "Select a rectangle, ellipse or polygon that encloses your fill region.";

// Only rectangles, ellipses and polygons can bound a fill region.
bool canEnclose(int kind)
{
    return kind == kKindRectangle || kind == kKindEllipse || kind == kKindPolygon;
}

// The selection list is 1-based: count is bumped before the store. Example: {7, 9} gives
// list[1]=7, list[2]=9, count=2.
void selectOnly(const std::vector<int>& indices)
{
    g_selection.count = 0;
    for (const int i : indices)
        g_selection.list[static_cast<size_t>(++g_selection.count)] = i;
}

}  // namespace

void CTracelynView::registerCopperCommands()
{
    onCommand(tly::kCmdToolFill, &CTracelynView::OnFillInteriorRegion);
    onUpdateCommandUI(tly::kCmdToolFill, &CTracelynView::OnUpdateFillInteriorRegion);
    onCommand(tly::kCmdRemoveCopperIslands, &CTracelynView::OnRemoveCopperIslands);
    onCommand(tly::kCmdAlignThermalPads, &CTracelynView::OnAlignThermalPads);
    // Each outline id is registered as a one-id range so that OnOutlineCommand receives the id it
    // must act on.
    for (const unsigned id : {tly::kCmdOutlineInsertLine, tly::kCmdOutlineInsertArc, tly::kCmdOutlineDeleteVertex,
                              tly::kCmdOutlineReverseArc, tly::kCmdOutlineCircle, tly::kCmdOutlineRectangle})
        onCommandRange(id, id, &CTracelynView::OnOutlineCommand);
}

void CTracelynView::OnFillInteriorRegion()
{
    if (GetDocument() == nullptr)
        return;
    // Reloading the globals from this document makes g_selection and g_board describe this view's
    // board before they are read.
    LoadBoardGlobals(GetDocument()->data());
    CFloodFillDlg dialog;
    dialog.m_removeEnclosingObject = 1;
    // Exactly one selected, in-range object of an enclosing kind is required, or the user is told
    // what to select.
    const int enclosing = g_selection.count >= 1 ? g_selection.list[1] : 0;
    const bool suitable = g_selection.count == 1 && enclosing >= 1 && enclosing <= g_board.count &&
                          canEnclose(g_board.objects[enclosing].kind());
    if (!suitable) {
        plat::MessageBox(kSelectEnclosingMessage, plat::kMbIconInformation);
        return;
    }
    if (dialog.DoModal() != plat::kIdOk)
        return;
    // The enclosing shape goes only with a fill that laid copper, and Undo brings it back.
    const bool removeEnclosing = dialog.m_removeEnclosingObject != 0;
    // The snapshot is taken before filling, while the enclosing shape still exists. A fill that
    // adds nothing drops the snapshot so no empty undo step is left.
    if (removeEnclosing)
        PushUndoSnapshot();
    const int before = g_board.count;
    const int appended = FillEnclosedArea(dialog.m_minimizeFloatingCopper != 0);
    if (appended == 0) {
        if (removeEnclosing)
            DropNewestUndoEntry();
        return;
    }
    // The undo step is given the object count before the fill and the number the fill added.
    // Example: 40 objects and 5 added gives (40, 5).
    PushAppendedStep(before, appended);
    if (removeEnclosing) {
        ForgetSelection();
        // The shape is marked deleted in place, so the indices of later objects, including the
        // appended fill, do not shift.
        g_board.objects[enclosing].setKind(kKindDeleted);
        RedrawActiveFrame();
    }
}

int CTracelynView::FillEnclosedArea(bool minimizeFloatingCopper)
{
    CFloodFiller filler;
    // A press of Escape before the fill does not stop it.
    (void)plat::GetAsyncKeyState(plat::kVkEscape);
    // The filler is prepared over objects 1 to count. A zero return means there is nothing to
    // fill, and nothing is redrawn or timed.
    if (filler.PrepareFill(1, g_board.count) == 0)
        return 0;
    const int before = g_board.count;
    const int appended = filler.FloodFill(minimizeFloatingCopper);
    // Fill flags are cleared only after a second pass, using the object count from before the
    // fill.
    if (filler.secondPass())
        filler.ClearFillFlags(before);
    RedrawActiveFrame();
    char text[64];
    // The text is bounded by the 64-byte buffer, for example "Flood fill time=1.25 seconds".
    std::snprintf(text, sizeof text, "Flood fill time=%.2f seconds", filler.elapsedSeconds());
    plat::MessageBox(text);
    return appended;
}

void CTracelynView::OnUpdateFillInteriorRegion(plat::CmdUI& ui)
{
    // The menu item is checked only while the fill tool is active.
    ui.SetCheck(g_gesture.tool == kToolFill ? 1 : 0);
}

void CTracelynView::OnRemoveCopperIslands()
{
    if (GetDocument() == nullptr)
        return;
    LoadBoardGlobals(GetDocument()->data());
    for (int i = 1; i <= g_board.count; ++i)
        if (g_board.objects[i].kind() == kKindRectangle)
            g_board.objects[i].w[8] = 0;
    CFloodFiller filler;
    // The rectangles about to go are kept in an undo step first.
    const auto keep = [](const std::vector<int>& doomed) {
        selectOnly(doomed);
        PushUndoSnapshot();
    };
    int removed = 0;
    // Passes repeat until one removes nothing. So removed counts passes, not objects.
    while (filler.RemoveIslands(2, keep) > 0)
        ++removed;
    if (removed > 0) {
        ForgetSelection();
        RedrawActiveFrame();
    }
}

void CTracelynView::OnAlignThermalPads()
{
    if (GetDocument() == nullptr)
        return;
    LoadBoardGlobals(GetDocument()->data());
    CAlignThermalPadsDlg dialog(this);
    if (dialog.DoModal() == plat::kIdOk)
        RedrawActiveFrame();
}

void CTracelynView::OnOutlineCommand(unsigned id)
{
    if (GetDocument() == nullptr)
        return;
    LoadBoardGlobals(GetDocument()->data());
    // Converting to a circle or rectangle asks for confirmation, pushes no undo snapshot here, and
    // repaints with Invalidate.
    if (id == tly::kCmdOutlineCircle || id == tly::kCmdOutlineRectangle) {
        const bool circle = id == tly::kCmdOutlineCircle;
        if (plat::MessageBox(circle ? "Convert outline to circle?" : "Convert outline to rectangle?",
                             plat::kMbYesNo) != plat::kIdYes)
            return;
        if (circle)
            CreateCircleOutline();
        else
            CreateRectangleOutline();
        Invalidate();
        return;
    }
    // The picked vertex must be one of the outline's, and the outline the one selected object.
    if (g_selection.count != 1 || g_selection.list[1] != 1 || EditableOutline() == nullptr)
        return;
    // Every vertex edit acts on the handle picked on the outline.
    const int v = PickedHandle();
    std::function<int()> edit;
    switch (id) {
    case tly::kCmdOutlineInsertLine: edit = [v] { return InsertOutlineSegment(kSegmentLine, v); }; break;
    case tly::kCmdOutlineInsertArc: edit = [v] { return InsertOutlineSegment(kSegmentArc, v); }; break;
    case tly::kCmdOutlineDeleteVertex: edit = [v] { return DeleteOutlineVertex(v); }; break;
    // Only the four vertex commands reach this switch, so the default is the arc reversal.
    default: edit = [v] { return ReverseOutlineArc(v); }; break;
    }
    // A snapshot is taken before the edit and dropped when the edit returns 0, so a refused edit
    // leaves the undo history unchanged.
    PushUndoSnapshot();
    if (edit() == 0) {
        DropNewestUndoEntry();
        return;
    }
    RedrawWindow();
}

void CTracelynView::PopUpOutlineMenu(plat::Point point)
{
    // The menu appears only when there is an outline to edit. The click point is in client pixels
    // and becomes screen pixels for TrackPopupMenu.
    if (EditableOutline() == nullptr)
        return;
    plat::Point screen = point;
    ClientToScreen(&screen);
    // The first submenu of the outline menu is shown, and its commands go to this view.
    if (plat::Menu* popup = g_appImages.outlineMenu.GetSubMenu(0))
        popup->TrackPopupMenu(plat::kTpmRightButton, screen.x, screen.y, this);
}
