/*
 * Lets the user type board text in place. StartTextEntry either reopens an unrotated text near the
 * cursor, snapshotting it for undo, or appends a new blank text at the cursor. HandleEditKey then
 * edits the buffer and caret held in g_entry, copies the buffer into the object's string after
 * each change and redraws. Return closes the line and starts a new text one line step lower.
 * Escape or EndTextEntry closes the line, removing it if it was left empty. One entry is active at
 * a time, and starting another ends the current one.
 */
#include "tracelyn/core/text_entry.h"

#include "common/string_helpers.h"
#include "platform/app/keys.h"
#include "platform/app/resources.h"
#include "platform/core/ui_host.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/gdi_objects.h"
#include "tracelyn/core/board_cursor.h"
#include "tracelyn/core/board_document.h"
#include "tracelyn/core/board_edit.h"
#include "tracelyn/core/board_mapping.h"
#include "tracelyn/core/board_palette.h"
#include "tracelyn/core/board_painter.h"
#include "tracelyn/core/board_primitives.h"
#include "tracelyn/core/board_settings.h"
#include "tracelyn/core/board_state.h"
#include "tracelyn/core/board_undo.h"
#include "tracelyn/core/board_view_state.h"
#include "tracelyn/core/frame_services.h"
#include "tracelyn/core/object_append.h"
#include "tracelyn/core/object_extent.h"
#include "tracelyn/core/object_painters.h"
#include "tracelyn/core/selection_transforms.h"
#include "tracelyn/core/stroke_text_services.h"
#include "tracelyn/core/workspace_services.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace {

// Text heights indexed by the size index in bits 8 and up of the style word; lineStep reads them.
constexpr double kTextSizes[9] = {0.05, 0.1, 0.3, 0.4, 0.5, 0.7, 1.0, 2.0, 5.0};
// How far outside a text's box a click still reopens it (board units).
constexpr int32_t kTextPickMargin = 100;

// Insert (true) or overtype: the Insert key's choice holds for every later entry too.
bool g_insertMode = true;
// The frame round the text being typed stands this far (logical units) outside its box.
constexpr int32_t kTextFrameMargin = 60;
// TextEntryFrame multiplies the text's extent by this when MetricUnits() is true.
constexpr double kMetricScale = 2.54;

// index is the object being typed into, and reopened marks an existing text. caret runs from 0 to
// the text's length. The anchor is the text's origin in board units and steps down with each
// Return, and style is written to the object's word 2.
struct TextEntry {
    bool active = false;
    int index = 0;
    bool reopened = false;
    int caret = 0;
    int32_t anchorX = 0;
    int32_t anchorY = 0;
    int32_t style = 0;
    std::string text;   // grows with the text: long texts from files are edited whole
};
TextEntry g_entry;

BoardObject* entryObject()
{
    // Null when no entry is active or its index lies outside 1..count, so the key and drawing
    // calls then do nothing.
    if (!g_entry.active || g_entry.index < 1 || g_entry.index > g_board.count || g_board.objects == nullptr)
        return nullptr;
    return &g_board.objects[g_entry.index];
}

// The object's string follows the buffer (a blank while it is empty, so the text stays drawable).
void storeText()
{
    BoardObject* o = entryObject();
    if (o == nullptr)
        return;
    // The copy is made before the old string is freed, so a failed copy leaves the object's text
    // as it was.
    char* copy = StrDupChecked(g_entry.text.empty() ? std::string_view(" ") : std::string_view(g_entry.text));
    if (copy == nullptr)
        return;
    char* old = o->text();
    FreeStr(old);
    o->data = copy;
}


// Returns the first text on a matching layer whose plain extent, widened by kTextPickMargin, holds
// the point, or 0. A box starting at x = 1000 is still picked at 920. Texts with any bit of word 3
// set, as rotated or mirrored ones have, are not reopened.
int reopenableText(int32_t x, int32_t y)
{
    const int last = std::min(g_board.count, g_board.capacity - 1);
    for (int i = 1; i <= last; ++i) {
        const BoardObject& o = g_board.objects[i];
        if (o.kind() != kKindText || o.w[3] != 0)
            continue;
        if (o.layer() != g_edit.currentLayer && o.layer() != kLayerAll && g_edit.currentLayer != kLayerAll)
            continue;
        const BoardBox b = GetObjectExtent(i, kExtentPlain);
        if (x >= b.left - kTextPickMargin && x <= b.right + kTextPickMargin && y >= b.top - kTextPickMargin &&
            y <= b.bottom + kTextPickMargin)
            return i;
    }
    return 0;
}

void showMode(bool editing)
{
    const char* text = editing ? (g_insertMode ? "Edit text (insert mode)" : "Edit text (overtype mode)")
                               : (g_insertMode ? "Insert mode set" : "Overtype mode set");
    SetStatusText(text, kPaneMessage);
}

// A new text at the anchor: its own appended step, then the record.
bool startNewText()
{
    const int base = g_board.count;
    BoardObject* o = AppendedObject(AppendObject());
    if (o == nullptr)
        return false;
    o->w[0] = g_entry.anchorX;
    o->w[1] = g_entry.anchorY;
    o->w[2] = g_entry.style;
    o->w[3] = 0;
    // Word 4 holds the layer from bit 10 up and the kind below it; word 3 at 0 leaves the text
    // unrotated and unmirrored.
    o->w[4] = static_cast<int32_t>(static_cast<uint32_t>(NewObjectLayer()) << 10) | kKindText;
    o->data = StrDupChecked(" ");
    // If the string copy fails, the kind word is cleared and the count is rolled back, in the
    // active document too, so nothing stays appended and no undo step is pushed.
    if (o->data == nullptr) {
        plat::MessageBox(plat::LoadString(849));
        o->w[4] = 0;
        g_board.count = base;
        if (g_active.data != nullptr)
            g_active.data->objectCount = base;
        return false;
    }
    PushAppendedStep(base, 1);
    g_entry.index = base + 1;
    g_entry.reopened = false;
    g_entry.caret = 0;
    g_entry.text.clear();
    return true;
}

// The line ends: an empty line goes again (with the step its own start pushed).
void endLine()
{
    BoardObject* o = entryObject();
    // A line holding text is kept.
    if (o == nullptr || !g_entry.text.empty())
        return;
    if (g_entry.reopened) {
        EraseObject(g_entry.index);   // the snapshot taken when it was reopened brings it back
        return;
    }
    TakeBackAppendedObject(g_entry.index);
}

// Line spacing in board units is the height h (kTextSizes × 100) moved up to the next multiple of
// 50 above it. Size index 1 gives h = 10 and a step of 50; index 4 gives 50 and 100; index 6 gives
// 100 and 150.
int32_t lineStep()
{
    const int index = std::clamp(g_entry.style >> 8, 0, 8);
    const int32_t h = static_cast<int32_t>(kTextSizes[index] * 100);
    const int32_t q = (h + 1) / 50, m = (h + 1) % 50;
    return m > 0 ? 50 * (q + 1) : h;
}

// Translates the key with the current keyboard state, so Shift gives capitals; anything but a
// single printable ASCII character gives 0.
char typedCharacter(unsigned key)
{
    std::array<uint8_t, 256> state{};
    plat::GetKeyboardState(state);
    uint16_t ch = 0;
    if (plat::ToAscii(key, 0, state, &ch) != 1 || ch < 0x20 || ch > 0x7E)
        return 0;
    return static_cast<char>(ch);
}

// Nothing is typed once kMaxTypedText characters are held. In overtype mode the character at the
// caret is replaced, except at the end, where it is appended: "abc" with the caret at 1 and x
// typed becomes "axc" with the caret at 2.
void typeCharacter(char c)
{
    if (static_cast<int>(g_entry.text.size()) >= kMaxTypedText)
        return;
    const size_t at = static_cast<size_t>(std::clamp(g_entry.caret, 0, static_cast<int>(g_entry.text.size())));
    if (g_insertMode || at == g_entry.text.size())
        g_entry.text.insert(at, 1, c);
    else
        g_entry.text[at] = c;
    ++g_entry.caret;
}

}  // namespace

bool TextEntryActive()
{
    return g_entry.active;
}

int TextEntryObject()
{
    return g_entry.active ? g_entry.index : 0;
}

void StartTextEntry()
{
    if (g_entry.active)
        EndTextEntry();
    if (g_board.objects == nullptr)
        return;
    UpdateCursorBoardPoint();
    g_entry = TextEntry{};
    g_entry.anchorX = g_gesture.boardX;
    g_entry.anchorY = g_gesture.boardY;
    // The current size index times 256 puts it in bits 8 and up of the style.
    g_entry.style = g_boardSettings.CurrentSize * 256;
    const int found = reopenableText(g_entry.anchorX, g_entry.anchorY);
    if (found != 0) {
        // In the footprint editor objects 1 and 2 cannot be edited, and the entry stays reset and
        // inactive.
        if (g_footprintEditor.open && found <= 2) {
            plat::MessageBox("Cannot edit this text");
            return;
        }
        // The text is edited in place; its snapshot lets one Undo bring the old text back.
        g_selection.count = 1;
        // The found object alone is selected for the snapshot, and the selection is emptied again
        // afterwards.
        g_selection.list[1] = found;
        PushUndoSnapshot();
        g_selection.count = 0;
        const BoardObject& o = g_board.objects[found];
        g_entry.index = found;
        g_entry.reopened = true;
        g_entry.anchorX = o.w[0];
        g_entry.anchorY = o.w[1];
        g_entry.style = o.w[2];
        g_entry.text = o.text() != nullptr ? o.text() : "";
        g_entry.caret = static_cast<int>(g_entry.text.size());
        g_entry.active = true;
        MarkBoardModified();
        showMode(true);
    } else {
        g_entry.active = true;
        // If no text could be appended, the entry is reset and key editing is not switched on.
        if (!startNewText()) {
            g_entry = TextEntry{};
            return;
        }
    }
    g_edit.keyEditState = 1;
    RedrawActiveFrame();
}

void HandleEditKey(unsigned key)
{
    // Shift alone, and keys that give no character, return without a redraw.
    if (entryObject() == nullptr)
        return;
    const int length = static_cast<int>(g_entry.text.size());
    switch (key) {
    case plat::kVkShift:
        return;
    case plat::kVkBack:
        if (g_entry.caret > 0) {
            g_entry.text.erase(static_cast<size_t>(g_entry.caret - 1), 1);
            --g_entry.caret;
        }
        break;
    case plat::kVkDelete:
        if (g_entry.caret < length)
            g_entry.text.erase(static_cast<size_t>(g_entry.caret), 1);
        break;
    case plat::kVkLeft:
        g_entry.caret = std::max(g_entry.caret - 1, 0);
        break;
    case plat::kVkRight:
        if (g_entry.caret < length)
            ++g_entry.caret;
        break;
    case plat::kVkHome:
        g_entry.caret = 0;
        break;
    case plat::kVkEnd:
        g_entry.caret = length;
        break;
    case plat::kVkInsert:
        g_insertMode = !g_insertMode;
        showMode(false);
        break;
    case plat::kVkReturn:
        // A separate text object starts one lineStep lower, even when the ended line was removed
        // for being empty.
        endLine();
        g_entry.anchorY += lineStep();
        startNewText();
        break;
    case plat::kVkEscape:
        // The entry is reset here, so nothing is stored after it.
        EndTextEntry();
        return;
    default:
        if (const char c = typedCharacter(key); c != 0)
            typeCharacter(c);
        else
            return;
        break;
    }
    // After each handled key the whole buffer is written to the object.
    storeText();
    MarkBoardModified();
    RedrawActiveFrame();
}

void EndTextEntry()
{
    if (!g_entry.active)
        return;
    // Closing the line first removes it if it is empty, before key editing is switched off.
    endLine();
    g_entry = TextEntry{};
    g_edit.keyEditState = 0;
    RedrawActiveFrame();
}

bool TextEntryInsertMode()
{
    return g_insertMode;
}

void SetTextEntryInsertMode(bool insert)
{
    g_insertMode = insert;
}

plat::Rect TextEntryFrame()
{
    if (entryObject() == nullptr)
        return {};
    // Each corner is converted on its own and then ordered with min and max, so the frame is well
    // formed whichever way the conversion runs. It is then widened by kTextFrameMargin.
    const BoardBox b = GetObjectExtent(g_entry.index, kExtentPlain);
    const double scale = MetricUnits() ? kMetricScale : 1.0;
    int32_t l = static_cast<int32_t>(b.left * scale), t = static_cast<int32_t>(b.top * scale);
    int32_t r = static_cast<int32_t>(b.right * scale), bo = static_cast<int32_t>(b.bottom * scale);
    BoardToCursorSpace(l, t);
    BoardToCursorSpace(r, bo);
    return plat::Rect{std::min(l, r) - kTextFrameMargin, std::min(t, bo) - kTextFrameMargin,
                      std::max(l, r) + kTextFrameMargin, std::max(t, bo) + kTextFrameMargin};
}

void DrawTextFrame(plat::Dc& dc)
{
    if (entryObject() == nullptr)
        return;
    const plat::Rect f = TextEntryFrame();
    // Dividing by zoomDivisor, at least 1, turns the logical frame into pixels. The inverting
    // raster operation makes a second draw remove the frame.
    const int32_t d = std::max(g_view.zoomDivisor, 1);
    const int saved = BeginPixelDrawing(dc, plat::kR2Not);
    dc.SelectObject(plat::Pen(plat::kPsDot, 0, GetLayerColor(ColorMapEntry(kMarkColor))));
    dc.SelectObject(plat::Brush::hollow());
    dc.Rectangle(f.left / d, f.top / d, f.right / d, f.bottom / d);
    dc.RestoreDC(saved);
}

void DrawTextCaret(plat::Dc& dc)
{
    const BoardObject* o = entryObject();
    if (o == nullptr)
        return;
    // The caret sits after the text before it: that text's stroke width times 10 is added to the
    // anchor's x, so with the caret at 0 it sits on the anchor.
    const std::string before = g_entry.text.substr(0, static_cast<size_t>(g_entry.caret));
    const int32_t width = before.empty() ? 0 : GetStrokeTextExtent(before, g_entry.style, 0)[0];
    int32_t x = g_entry.anchorX + width * 10, y = g_entry.anchorY;
    WorldToScreen(x, y);
    dc.SetROP2(kModeCopy);
    // The painter's raster mode is set to copy together with the device context.
    g_paint.rasterMode = kModeCopy;
    DrawStrokeText(dc, x, y, "_", g_entry.style, 0, RoleColor(kRoleText));
}
