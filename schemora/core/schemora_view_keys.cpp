// The view's keys: typed text (text_entry.h) and, otherwise, the keyboard commands: layers,
// z-order, bookmarks, the keyboard cursor, Home, the Aux menu and the bill of materials.
#include "schemora/core/schemora_view.h"

#include "platform/app/dialog.h"
#include "platform/app/frame_wnd.h"
#include "platform/app/keys.h"
#include "platform/app/win_constants.h"
#include "platform/core/atomic_file.h"
#include "platform/core/ui_host.h"
#include "platform/system/files.h"
#include "platform/system/paths.h"
#include "common/resource_usage_dialog.h"
#include "resources/schemora/setup_dialog_ids.h"
#include "resources/schemora/setup_dialog_resources.h"
#include "resources/schemora/view_command_ids.h"
#include "schemora/core/app_state.h"
#include "schemora/core/blink_marker.h"
#include "schemora/core/bill_of_materials.h"
#include "schemora/core/current_document.h"
#include "schemora/core/cursor_snap.h"
#include "schemora/core/edit_state.h"
#include "schemora/core/font_choice.h"
#include "schemora/core/hit_testing.h"
#include "schemora/core/mouse_edit.h"
#include "schemora/core/move_reshape.h"
#include "schemora/core/object_append.h"
#include "schemora/core/schemora_doc.h"
#include "schemora/core/sheet_mapping.h"
#include "schemora/core/sheet_state.h"
#include "schemora/core/text_entry.h"
#include "schemora/core/text_tools.h"
#include "schemora/core/undo_ring.h"
#include "schemora/core/workspace_services.h"

#include <algorithm>
#include <utility>

using namespace scm;

namespace {

// Handles keys and keyboard commands. While text is being typed, keys and characters go to the
// text entry and most commands are swallowed. Otherwise the commands registered in
// registerKeyCommands act on g_current and the view. The keyboard cursor works by calling the
// view's own mouse handlers, so keyboard moves and clicks pass through the same snap and edit
// engine as the mouse. Bookmarks are ordinary drawing objects of type 25 in g_current. They are
// found by scanning, and g_keyboard keeps the scan position between Go To Bookmark presses.
// Commands that change g_current directly set the document's modified flag and redraw.
constexpr int kObjBookmark = 25;
// The only command that still passes, with a beep, while text is being typed.
constexpr unsigned kLayerBoxCommand = 9802;
// The Home command subtracts these offsets when it places the cursor.
constexpr int kHomeOffsetX = 1000;
constexpr int kHomeOffsetY = 500;

struct KeyboardState {
    // The index where the next bookmark search starts; it wraps back to 1.
    int bookmarkCursor = 1;
    bool dragging = false;       // a keyboard drag of the selection is under way
};
KeyboardState g_keyboard;

// Edits the prefix and start number that g_autoText keeps for the auto-text tool; OK stores both
// fields back.
class CAutoIncDlg : public plat::Dialog {
public:
    CAutoIncDlg() : plat::Dialog(kIddAutoIncrement) {}
    bool OnInitDialog() override
    {
        SetDlgItemText(kIdcAutoText, g_autoText.prefix);
        SetDlgItemText(kIdcAutoStart, g_autoText.number);
        return true;
    }
    void OnOK() override
    {
        g_autoText.prefix = GetDlgItemText(kIdcAutoText, 20);
        g_autoText.number = GetDlgItemText(kIdcAutoStart, 20);
        plat::Dialog::OnOK();
    }
};

}  // namespace

// Layer down/up, bring to front/send to back, and the keyboard cursor from Left to Enter are
// ranges; their handlers tell the commands apart by id.
void CSchemoraView::registerKeyCommands()
{
    onCommandRange(kCmdLayerDown, kCmdLayerUp, &CSchemoraView::OnLayerStep);
    onCommandRange(kCmdBringToFront, kCmdSendToBack, &CSchemoraView::OnZOrder);
    onCommand(kCmdSetBookmark, &CSchemoraView::OnSetBookmark);
    onCommand(kCmdClearBookmarks, &CSchemoraView::OnClearBookmarks);
    onCommand(kCmdGoToBookmark, &CSchemoraView::OnGoToBookmark);
    onUpdateCommandUI(kCmdClearBookmarks, &CSchemoraView::OnUpdateBookmarks);
    onUpdateCommandUI(kCmdGoToBookmark, &CSchemoraView::OnUpdateBookmarks);
    onCommandRange(kCmdKeyLeft, kCmdKeyEnter, &CSchemoraView::OnKeyboardCursor);
    onCommand(kCmdHomePlace, &CSchemoraView::OnHomePlace);
    onCommand(kCmdAutoText, &CSchemoraView::OnAutoText);
    onCommand(kCmdBillOfMaterials, &CSchemoraView::OnBillOfMaterials);
    onCommand(scm::kCmdResourceUsage, &CSchemoraView::OnResourceUsage);
}

// ---- typed text ----

void CSchemoraView::OnKeyDown(unsigned vk, unsigned repeat, unsigned flags)
{
    // The key goes to the text entry and then to the base class as well; OnChar, by contrast,
    // stops at the text entry.
    if (TextEntryActive()) {
        plat::ClientDC dc(this);
        prepareEditDc(dc);
        HandleTextKey(dc, vk);
    }
    plat::ScrollView::OnKeyDown(vk, repeat, flags);
}

void CSchemoraView::OnChar(unsigned ch, unsigned repeat, unsigned flags)
{
    if (TextEntryActive()) {
        plat::ClientDC dc(this);
        prepareEditDc(dc);
        HandleTextChar(dc, ch);
        return;
    }
    plat::ScrollView::OnChar(ch, repeat, flags);
}

bool CSchemoraView::OnCommand(unsigned id)
{
    // While a text is typed, commands do nothing: its letters are not tools.
    if (TextEntryActive()) {
        // Every other command is reported as handled without running.
        if (id != kLayerBoxCommand)
            return true;
        plat::MessageBeep();
    }
    return plat::ScrollView::OnCommand(id);
}

void CSchemoraView::OnKillFocus(plat::Wnd* newWnd)
{
    // Losing focus with the text tool ends the typing with no DC and leaves no tool.
    if (g_editState.CurrentTool == kToolText) {
        g_editState.CurrentTool = kToolNone;
        EndTextEntry(nullptr);
    }
    plat::ScrollView::OnKillFocus(newWnd);
}

// ---- layers and z-order ----

void CSchemoraView::OnLayerStep(unsigned id)
{
    // The layer filter cycles through 0 to kAllLayers inclusive: down from 0 gives kAllLayers, and
    // up from kAllLayers gives 0.
    int layer = g_sheetView.layerFilter + (id == kCmdLayerUp ? 1 : -1);
    if (layer < 0)
        layer = kAllLayers;
    else if (layer > kAllLayers)
        layer = 0;
    g_sheetView.layerFilter = layer;
    // The toolbar's layer box shows the layer drawn on, however it was changed.
    SyncDrawingCombos();
    Invalidate(true);
}

void CSchemoraView::OnZOrder(unsigned id)
{
    LoadCurrentDocument();
    if (g_editState.selectionCount == 1) {
        const int index = g_editState.SelectionList[1];
        // The selected object is exchanged with the last slot (front) or the first slot (back),
        // not shifted. With 5 objects and object 2 selected, Bring to Front swaps 2 and 5.
        const int other = id == kCmdBringToFront ? g_current.count : 1;
        if (g_current.holds(index) && index != other) {
            std::swap(g_current.objects[static_cast<std::size_t>(index)],
                      g_current.objects[static_cast<std::size_t>(other)]);
            // The ring's steps name slots by index: after an exchange they would restore the
            // wrong objects.
            DropStepsOfCurrentDrawing();
            // The modified flag is set only when a swap happened; the interaction is reset and the
            // view redrawn in every case.
            if (CSchemoraDoc* doc = GetDocument())
                doc->SetModifiedFlag(true);
        }
    }
    ResetEditInteraction();
    RedrawWindow(nullptr, plat::kRdwInvalidate | plat::kRdwErase | plat::kRdwUpdateNow);
}

// ---- bookmarks ----

void CSchemoraView::OnSetBookmark()
{
    LoadCurrentDocument();
    // AppendObjects returns the new slot, or 0 when none could be added.
    const int index = AppendObjects(1);
    if (index == 0)
        return;
    // The append is recorded so that undo can remove the bookmark.
    RecordAppendedStep(1);
    const plat::Point p = CursorDrawingPoint();
    std::array<int32_t, kDrawObjectWords> w = ObjectWords(kObjBookmark, p.x, p.y, 0, 0, CurrentEditSheet());
    // Word 4 packs the layer above bit 10 with the type: layer 3 gives 3 × 1024 + 25 = 3097.
    w[4] = (NewObjectLayer() << 10) + kObjBookmark;
    g_current.objects[static_cast<std::size_t>(index)] = MakeDrawObject(w, nullptr);
    RedrawWindow(nullptr, plat::kRdwInvalidate | plat::kRdwErase | plat::kRdwUpdateNow);
}

void CSchemoraView::OnClearBookmarks()
{
    LoadCurrentDocument();
    for (int i = 1; i <= g_current.count; ++i)
        if (g_current.objects[static_cast<std::size_t>(i)].type() == kObjBookmark)
            DeleteObject(i);
    // The modified flag and the redraw come whether or not any bookmark was found.
    if (CSchemoraDoc* doc = GetDocument())
        doc->SetModifiedFlag(true);
    RedrawWindow(nullptr, plat::kRdwInvalidate | plat::kRdwErase | plat::kRdwUpdateNow);
}

void CSchemoraView::OnGoToBookmark()
{
    LoadCurrentDocument();
    int found = 0;
    // The search runs from bookmarkCursor to the end. With bookmarks at 3 and 7, presses go to 3
    // (cursor 4), then 7 (cursor 8). The third press finds none, resets the cursor to 1 and moves
    // nothing, and the fourth goes to 3 again.
    for (int i = std::max(1, g_keyboard.bookmarkCursor); i <= g_current.count && found == 0; ++i)
        if (g_current.objects[static_cast<std::size_t>(i)].type() == kObjBookmark)
            found = i;
    if (found == 0) {
        g_keyboard.bookmarkCursor = 1;
        return;
    }
    const DrawObject& mark = g_current.objects[static_cast<std::size_t>(found)];
    g_current.viewCentreX = ClampViewCentre(mark.x());
    g_current.viewCentreY = ClampViewCentre(mark.y());
    if (CSchemoraDoc* doc = GetDocument()) {
        // The new centre is copied into the document's data as well as g_current.
        doc->data().viewCentreX = g_current.viewCentreX;
        doc->data().viewCentreY = g_current.viewCentreY;
    }
    // The view is redrawn before the blink, so the circle blinks on the moved view.
    RedrawWindow(nullptr, plat::kRdwInvalidate | plat::kRdwErase | plat::kRdwUpdateNow);
    BlinkMarker(*this, kBlinkCircle);
    g_keyboard.bookmarkCursor = found + 1 > g_current.count ? 1 : found + 1;
}

// Enabled when the drawing holds at least two objects.
void CSchemoraView::OnUpdateBookmarks(plat::CmdUI& ui) { ui.Enable(g_current.count >= 2); }

// ---- keyboard cursor and Home ----

void CSchemoraView::OnKeyboardCursor(unsigned id)
{
    const int zoom = g_current.zoom();
    // With the cross-hair on, a key moves one grid step (at least 1); otherwise it moves by zoom,
    // which is one pixel once divided by zoom. At zoom 4 with g_cursor.x 400, Left gives (400 − 4)
    // / 4 = 99, one pixel left of 100.
    const int step = g_cursor.crossHairOn ? std::max(1, g_current.gridStep) : zoom;
    const plat::Point from{g_cursor.x / zoom, g_cursor.y / zoom};
    // Enter ends a keyboard drag with a release, or otherwise clicks (press and release) at the
    // cursor.
    if (id == kCmdKeyEnter) {
        if (g_keyboard.dragging) {
            g_keyboard.dragging = false;
            OnLButtonUp(0, from);
        } else {
            OnLButtonDown(plat::kMkLButton, from);
            OnLButtonUp(0, from);
        }
        return;
    }
    int dx = 0, dy = 0;
    switch (id) {
    case kCmdKeyLeft: dx = -step; break;
    case kCmdKeyRight: dx = step; break;
    case kCmdKeyUp: dy = -step; break;
    // Down, and any other id in the range besides Enter, moves down.
    default: dy = step; break;
    }
    const plat::Point to{(g_cursor.x + dx) / zoom, (g_cursor.y + dy) / zoom};
    // With a selection in the select tool, each arrow key makes a whole press, move, move and
    // release, as a mouse drag of one step would.
    if (g_editState.selectionCount > 0 && g_editState.CurrentTool == kToolSelect) {
        // The selection moves one step, as a drag with the mouse would move it.
        OnLButtonDown(plat::kMkLButton, from);
        OnMouseMove(plat::kMkLButton, from);
        OnMouseMove(plat::kMkLButton, to);
        OnLButtonUp(0, to);
        return;
    }
    // Otherwise only the pointer moves, with the left button flagged while a keyboard drag is
    // under way.
    OnMouseMove(g_keyboard.dragging ? unsigned{plat::kMkLButton} : 0u, to);
}

void CSchemoraView::OnHomePlace()
{
    if (g_editState.selectionCount < 1)
        return;
    plat::ClientDC dc(this);
    prepareEditDc(dc);
    // The cursor is set from the client centre less the view centre and the Home offsets before
    // the selection is placed; the selection is cleared afterwards.
    g_cursor.x = g_sheetView.clientCentreX - g_current.viewCentreX - kHomeOffsetX;
    g_cursor.y = g_sheetView.clientCentreY - g_current.viewCentreY - kHomeOffsetY;
    PlaceAtPoint(dc, kStepFinal);
    g_selection.windowMode = false;
    g_selection.frameShown = false;
    g_editState.selectionCount = 0;
    RedrawWindow(nullptr, plat::kRdwInvalidate | plat::kRdwErase | plat::kRdwUpdateNow);
}

// ---- Aux and Utilities ----

void CSchemoraView::OnAutoText()
{
    CAutoIncDlg dialog;
    dialog.DoModal();
    ResetEditInteraction();
    // The auto-text tool is set whether the dialog was confirmed or cancelled.
    g_editState.CurrentTool = kToolAutoText;
}

void CSchemoraView::OnBillOfMaterials()
{
    LoadCurrentDocument();
    CSchemoraDoc* doc = GetDocument();
    // The report goes next to the drawing with a .bom extension, or to untitled.bom in the current
    // folder for a drawing never saved.
    const std::string source = doc && !doc->GetPathName().empty() ? doc->GetPathName()
                                                                  : plat::joinPath(plat::currentFolder(), "untitled");
    const std::string path = plat::replaceExtension(source, ".bom");
    const std::string text = BillOfMaterialsText();
    // The text is written atomically; on failure a message names the path and nothing is shown.
    if (const plat::WriteResult written = plat::writeFileAtomically(path, text); !written) {
        plat::MessageBox(written.message("Can't open file " + path), plat::kMbIconStop);
        return;
    }
    plat::uiHost().showTextFile(path);
}

// The design bar is full at 8,000 objects, the library bar at 320 part symbols; the system
// bar has nothing to measure here and shows half.
void CSchemoraView::OnResourceUsage()
{
    CResourceUsageDlg dialog(scm::ResourceUsageDialogIds(), [] {
        // 320 symbols × 0.003125 × 100 = 100; 8,000 objects × 0.0125 = 100.
        return ResourceUsage{.library = g_partSymbols.count * 0.003125 * 100,
                             .design = g_current.count * 0.0125,
                             .system = 50};
    });
    dialog.DoModal();
}

// ---- right button ----

void CSchemoraView::openObjectDialog(plat::Point point)
{
    // Any other case only sets the select tool and returns, so the right press falls through to
    // the caller's checks.
    if (g_editState.selectionCount != 1 || g_editState.CurrentTool != kToolSelect || g_selection.windowMode) {
        g_editState.CurrentTool = kToolSelect;
        return;
    }
    plat::ClientDC dc(this);
    prepareEditDc(dc);
    SnapCursorPoint(point.x, point.y);
    const int index = g_editState.SelectionList[1];
    // The selected object must be under the snapped cursor; if it is not, the selection is
    // dropped.
    if (!g_current.holds(index) || HitTestObject(index, index) != index) {
        g_editState.selectionCount = 0;
        RedrawWindow(nullptr, plat::kRdwInvalidate | plat::kRdwErase | plat::kRdwUpdateNow);
        return;
    }
    DrawObject& o = g_current.objects[static_cast<std::size_t>(index)];
    if (o.isPart()) {
        // Parts open their part editor; the view is redrawn only when EditPartFor reports true.
        if (EditPartFor(index))
            RedrawWindow(nullptr, plat::kRdwInvalidate | plat::kRdwErase | plat::kRdwUpdateNow);
        return;
    }
    if (o.type() == kObjText) {
        if (const std::optional<int> style = ChooseTextStyle(o.w[2])) {
            g_editState.selectionCount = 1;
            // A snapshot is pushed before the style word changes, so undo restores the old text
            // style.
            PushUndoSnapshot();
            o.w[2] = *style;
        }
    } else if (!RunStyleDialogFor(o.type())) {
        return;
    }
    RedrawWindow(nullptr, plat::kRdwInvalidate | plat::kRdwErase | plat::kRdwUpdateNow);
}
