/*
 * Edits typed text on the schematic: a click opens the text under the pointer or appends a new
 * empty text object, and the keys and characters that follow change g_textEntry.line, which
 * storeLine copies into the object after each change. g_textEntry holds the shared state: the
 * object index, anchor, style, caret, original string and insert mode. Each line is one text
 * object; Return finishes it and starts another one line height from it, and EndTextEntry finishes
 * the last. A new text carries an appended undo step and an opened one a snapshot, and endTextLine
 * withdraws a step that would restore nothing.
 */
#include "schemora/core/text_entry.h"

#include "common/string_helpers.h"
#include "platform/app/keys.h"
#include "platform/core/ui_host.h"
#include "platform/gdi/dc.h"
#include "schemora/core/app_state.h"
#include "schemora/core/current_document.h"
#include "schemora/core/cursor_snap.h"
#include "schemora/core/edit_state.h"
#include "schemora/core/object_append.h"
#include "schemora/core/object_extents.h"
#include "schemora/core/paint_style.h"
#include "schemora/core/schematic_helpers.h"
#include "schemora/core/schemora_doc.h"
#include "schemora/core/text_style.h"
#include "schemora/core/undo_ring.h"
#include "schemora/core/workspace_services.h"

#include <algorithm>
#include <cmath>
#include <utility>

TextEntryState g_textEntry;

namespace {

// A text with this bit set in word 4 is skipped by textAt and cannot be picked.
constexpr int kHiddenTextBit = 0x100;
constexpr int kStandardLineHeight = 50;

DrawObject& lineObject() { return g_current.objects[static_cast<std::size_t>(g_textEntry.index)]; }

// Guards each use of lineObject(): the index must lie within the store and name a text.
bool validLine()
{
    return g_textEntry.index >= 1 && g_textEntry.index <= g_current.count &&
           lineObject().type() == kObjText;
}

// The object's string follows every change of the line.
void storeLine()
{
    if (!validLine())
        return;
    if (ReplaceObjectText(lineObject(), g_textEntry.line))
        MarkEditedDrawingModified();
}

void repaint() { RedrawEditWindow(); }

bool visibleLayer(const DrawObject& o)
{
    return o.onLayer(CurrentDrawingLayer());
}

// The text under point: its measured box with the top third left out.
int textAt(plat::Point p)
{
    // The lowest index wins where boxes overlap. Hidden texts, texts off the current layer and,
    // outside the part editor, texts of other sheets are skipped.
    for (int i = 1; i <= g_current.count; ++i) {
        const DrawObject& o = g_current.objects[static_cast<std::size_t>(i)];
        if (o.type() != kObjText || (o.w[4] & kHiddenTextBit) != 0 || !visibleLayer(o))
            continue;
        if (!thePartEditor && o.sheet() != CurrentEditSheet())
            continue;
        plat::Rect box = TextBox(o);
        // Example: a box from 0 to 90 keeps only 30 to 90.
        box.top += (box.bottom - box.top) / 3;
        if (p.x >= box.left && p.x <= box.right && p.y >= box.top && p.y <= box.bottom)
            return i;
    }
    return 0;
}

// A new empty text at (x, y) in the given style, with its own appended undo step.
bool startTextObject(int x, int y, int style)
{
    const int index = AppendObjects(1);
    // AppendObjects gives 0 when it could not append; nothing is recorded then.
    if (index == 0)
        return false;
    RecordAppendedStep(1);
    std::array<int32_t, kDrawObjectWords> w =
        ObjectWords(kObjText, ClampDrawingCoordinate(x), ClampDrawingCoordinate(y), style, 0, CurrentEditSheet());
    // Word 4 holds the layer from bit 10 up and the type in the low bits.
    w[4] = (NewObjectLayer() << 10) + kObjText;
    g_current.objects[static_cast<std::size_t>(index)] = MakeDrawObject(w, "");
    g_textEntry.index = index;
    g_textEntry.ownStep = true;
    g_textEntry.editingExisting = false;
    // The anchor is the clamped position, so the caret and the following lines start from what was
    // stored.
    g_textEntry.anchorX = w[0];
    g_textEntry.anchorY = w[1];
    g_textEntry.style = style;
    g_textEntry.line.clear();
    g_textEntry.caret = 0;
    return true;
}

void openExisting(int index, plat::Point click)
{
    // The text as it was before this edit is one undo step of its own.
    const int indexes[] = {index};
    PushUndoSnapshotOf(indexes);
    DrawObject& o = g_current.objects[static_cast<std::size_t>(index)];
    g_textEntry.index = index;
    g_textEntry.ownStep = false;
    g_textEntry.editingExisting = true;
    // original keeps the starting string so endTextLine can tell an edit that changed nothing.
    g_textEntry.original = o.text ? o.text : "";
    g_textEntry.anchorX = o.x();
    g_textEntry.anchorY = o.y();
    g_textEntry.style = o.w[2];
    g_textEntry.line = o.text ? o.text : "";
    SetStatusText(g_textEntry.insertMode ? "Edit text (insert mode)" : "Edit text (overtype mode)", 0);
    // The caret comes from the click's share of the box width: width 200, 10 characters and a
    // click 50 units from the origin give 50*10/200 = 2.5, rounded to 3.
    const int width = TextBox(o).width();
    const int length = static_cast<int>(g_textEntry.line.size());
    // An empty text has no width to divide by: the caret starts at its beginning.
    g_textEntry.caret = width <= 0 ? 0
                                   : std::clamp(static_cast<int>(std::lround(std::abs(click.x - o.x()) *
                                                                             static_cast<double>(length) / width)),
                                                0, length);
}

// Finishes the line: an empty one (or a single blank) is removed with its own undo step.
void endTextLine()
{
    if (!validLine())
        return;
    // Read and cleared in one step, so the flag counts only for the line being finished.
    const bool opened = std::exchange(g_textEntry.editingExisting, false);
    const bool blank = g_textEntry.line.empty() || g_textEntry.line == " ";
    if (!blank) {
        // A text opened and left as it was: its undo step would restore nothing.
        if (opened && g_textEntry.line == g_textEntry.original)
            WithdrawLastUndoStep();
        return;
    }
    // A new text's step is its appended step; withdrawing it and removing the object leaves no
    // trace. The last object is truncated, any other is deleted.
    if (g_textEntry.ownStep) {
        WithdrawLastUndoStep();
        if (g_textEntry.index == g_current.count)
            TruncateObjects(g_textEntry.index - 1);
        else
            DeleteObject(g_textEntry.index);
    } else {
        // An opened text left empty is deleted; its snapshot step stays on the ring.
        DeleteObject(g_textEntry.index);
    }
    g_textEntry.ownStep = false;
}

int lineHeight(plat::Dc& dc)
{
    // With the low seven style bits zero, or a font that reports no height, the standard height of
    // 50 is used.
    if ((g_textEntry.style & 0x7F) == 0)
        return kStandardLineHeight;
    const plat::Font old = dc.SelectObject(MakeTextFont(g_textEntry.style, 0, kRoleText));
    const int height = dc.GetTextMetrics().tmHeight;
    dc.SelectObject(old);
    return height > 0 ? height : kStandardLineHeight;
}

void nextLine(plat::Dc& dc)
{
    const int height = lineHeight(dc);
    endTextLine();
    // The next line keeps this line's x and style and starts one font height from its anchor.
    startTextObject(g_textEntry.anchorX, g_textEntry.anchorY + height, g_textEntry.style);
}

}  // namespace

bool TextEntryActive() { return g_textEntry.active; }

bool OutsideTypedText(plat::Point p)
{
    if (!g_textEntry.active || !validLine())
        return false;
    // The frame of the line being typed, one line height wider all round: the pointer may
    // wander a little off a short (or still empty) line without ending the typing.
    const plat::Rect box = TextBox(lineObject()).normalized();
    // Example: a box 40 units high gets a margin of 50; one 120 high gets 120.
    const int margin = std::max(box.bottom - box.top, kStandardLineHeight);
    return p.x < box.left - margin || p.x > box.right + margin || p.y < box.top - margin ||
           p.y > box.bottom + margin;
}

void BeginTextEntry(plat::Dc& dc)
{
    if (g_current.objects.empty())
        return;
    HideCursorMark(dc);
    const plat::Point p = CursorDrawingPoint();
    const int hit = textAt(p);
    // In the part editor, objects 1 and 2 are refused.
    if (hit != 0 && thePartEditor && hit <= 2) {
        plat::MessageBox("Cannot edit this text");
        return;
    }
    if (hit != 0)
        openExisting(hit, p);
    else if (!startTextObject(p.x, p.y, g_textStyle.word()))
        return;
    g_textEntry.active = true;
    g_mouseEdit.textEntry = true;
    repaint();
}

bool HandleTextKey(plat::Dc& dc, unsigned vk)
{
    if (!g_textEntry.active)
        return false;
    if (!validLine()) {
        EndTextEntry(&dc);
        return true;
    }
    std::string& line = g_textEntry.line;
    int& caret = g_textEntry.caret;
    // Clamped before use so every case below indexes within line.
    caret = std::clamp(caret, 0, static_cast<int>(line.size()));
    switch (vk) {
    // Shift alone is consumed without changing the line.
    case plat::kVkShift: return true;
    case plat::kVkBack:
        if (caret > 0)
            line.erase(static_cast<std::size_t>(--caret), 1);
        break;
    case plat::kVkDelete:
        if (caret < static_cast<int>(line.size()))
            line.erase(static_cast<std::size_t>(caret), 1);
        break;
    case plat::kVkHome: caret = 0; break;
    case plat::kVkEnd: caret = static_cast<int>(line.size()); break;
    case plat::kVkLeft: caret = std::max(0, caret - 1); break;
    case plat::kVkRight: caret = std::min(static_cast<int>(line.size()), caret + 1); break;
    case plat::kVkInsert:
        g_textEntry.insertMode = !g_textEntry.insertMode;
        SetStatusText(g_textEntry.insertMode ? "Insert mode set" : "Overtype mode set", 0);
        return true;
    case plat::kVkReturn:
        nextLine(dc);
        repaint();
        return true;
    case plat::kVkEscape: EndTextEntry(&dc); return true;
    default: return false;   // characters arrive as typed characters
    }
    // Only the editing and caret keys reach this point; Insert, Return and Escape return early.
    storeLine();
    repaint();
    return true;
}

void HandleTextChar(plat::Dc& dc, unsigned ch)
{
    if (!g_textEntry.active || !validLine())
        return;
    // Control characters (Ctrl+Z gives 26) would reach the drawing file and DXF.
    if (ch < 32 || ch == 127 || ch > 255)
        return;
    std::string& line = g_textEntry.line;
    int& caret = g_textEntry.caret;
    caret = std::clamp(caret, 0, static_cast<int>(line.size()));
    // A full line ignores further characters, in overtype mode as well.
    if (static_cast<int>(line.size()) >= kMaxTypedLine)
        return;
    const char c = static_cast<char>(ch);
    // Overtype replaces the character under the caret; at the end of the line it appends as insert
    // does.
    if (!g_textEntry.insertMode && caret < static_cast<int>(line.size()))
        line[static_cast<std::size_t>(caret)] = c;
    else
        line.insert(static_cast<std::size_t>(caret), 1, c);
    ++caret;
    storeLine();
    repaint();
    (void)dc;
}

// dc may be null; the cursor mark hidden by BeginTextEntry is shown again only when one is given.
void EndTextEntry(plat::Dc* dc)
{
    if (!g_textEntry.active)
        return;
    endTextLine();
    g_textEntry.active = false;
    g_textEntry.editingExisting = false;
    g_textEntry.index = 0;
    g_mouseEdit.textEntry = false;
    repaint();
    if (dc)
        ShowCursorMark(*dc);
}

void DrawTextCaret(plat::Dc& dc)
{
    if (!g_textEntry.active || !validLine())
        return;
    const plat::Font old = dc.SelectObject(MakeTextFont(g_textEntry.style, 0, kRoleText));
    // The caret's x is the anchor plus the width of the text before the caret in the line's own
    // font; the mark runs one font height from the anchor.
    const std::string_view head(g_textEntry.line.data(), static_cast<std::size_t>(std::clamp(
                                                              g_textEntry.caret, 0, static_cast<int>(g_textEntry.line.size()))));
    const int x = g_textEntry.anchorX + dc.GetTextExtent(head).cx;
    const int height = dc.GetTextMetrics().tmHeight;
    dc.SelectObject(old);
    const ScopedPen pen(dc, MakePen(kRoleEdit, 0, 1));
    dc.MoveTo(x, g_textEntry.anchorY);
    dc.LineTo(x, g_textEntry.anchorY - height);
}
