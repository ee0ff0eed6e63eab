/*
 * Copies the selection to the clipboard in one of two forms and pastes back from whichever form is
 * present, preferring the block. The block form is the program's own format: a header with the
 * zoom, frame and view centres, followed by the records. The text form is plain text. A block
 * paste decodes the header to check the scale and the room left in the store, decodes again with
 * the allowed count, appends records moved by the paste offset onto the given sheet, reloads
 * library parts by name, then records one undo step and selects the new objects. A text paste
 * turns each line into a text object, stacked one grid step apart below the view centre, and ends
 * with the same undo, select and status steps.
 */
#include "schemora/core/clipboard_exchange.h"

#include "common/clipboard_block.h"
#include "common/string_helpers.h"
#include "platform/core/ui_host.h"
#include "schemora/core/app_state.h"
#include "schemora/core/clipboard_records.h"
#include "schemora/core/current_document.h"
#include "schemora/core/edit_state.h"
#include "schemora/core/hit_testing.h"
#include "schemora/core/object_append.h"
#include "schemora/core/object_extents.h"
#include "schemora/core/part_library.h"
#include "schemora/core/schematic_helpers.h"
#include "schemora/core/schemora_doc.h"
#include "schemora/core/settings.h"
#include "schemora/core/sheet_mapping.h"
#include "schemora/core/sheet_state.h"
#include "schemora/core/text_style.h"
#include "schemora/core/undo_ring.h"
#include "schemora/core/workspace_services.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <span>
#include <string>

namespace {

constexpr int kMetricUnits = 725;
constexpr double kInchesPerCentimetre = 0.39370078740157477;

// Selection slots are 1-based, so the span starts at data()+1 and skips slot 0; the count is
// clamped to 0..kSelectionSlots-1 so a stray count never reaches past the list.
std::span<const int> selectionSpan()
{
    const int n = std::clamp(g_editState.selectionCount, 0, kSelectionSlots - 1);
    return {g_editState.SelectionList.data() + 1, static_cast<std::size_t>(n)};
}

// The value is widened to long long before kPasteOffset is added, so a coordinate near the int
// limit cannot overflow before ClampDrawingCoordinate bounds it.
int shiftedCoordinate(int value) { return ClampDrawingCoordinate(static_cast<long long>(value) + kPasteOffset); }

// For these kinds words 2 and 3 are a second point, so pastedObject moves them with the paste as
// it does words 0 and 1.
bool twoPointKind(int type)
{
    return type == kObjLine || type == kObjArrow || type == kObjBus || type == kObjArc;
}

// Kinds whose words 2 and 3 are a width and a height.
bool sizedKind(int type)
{
    return type == kObjRectangle || type == kObjEllipse || type == kObjRoundRect || type == kObjTriangle;
}

// The record of one pasted object, moved by the paste offset, on the given sheet.
DrawObject pastedObject(const ClipboardObject& c, int sheet)
{
    // Works on a copy of the clipboard words, so the decoded record stays as it was; words 0 and
    // 1, the first point, move for every kind.
    std::array<int32_t, kDrawObjectWords> w = c.words;
    w[0] = shiftedCoordinate(w[0]);
    w[1] = shiftedCoordinate(w[1]);
    // The low byte of word 4 selects the kind, which decides which other words move.
    const int type = w[4] & 0xFF;
    if (twoPointKind(type)) {
        w[2] = shiftedCoordinate(w[2]);
        w[3] = shiftedCoordinate(w[3]);
        // A terminal's pin number and label stand where their anchors say: they travel with it.
        if (c.carriesTerminalWords)
            for (const int word : {11, 12, 16, 17})
                w[static_cast<std::size_t>(word)] = shiftedCoordinate(w[static_cast<std::size_t>(word)]);
    } else if (sizedKind(type)) {
        // A size from the block is bounded as a coordinate is, so the far corner is one too.
        w[2] = ClampDrawingCoordinate(w[2]);
        w[3] = ClampDrawingCoordinate(w[3]);
    }
    // Word 23 holds the sheet, so a pasted object lands on the sheet passed in, whatever sheet it
    // was copied from.
    w[23] = sheet;
    // Polygon vertices are kept outside the words: each is moved, flattened to x,y pairs, and word
    // 2 is overwritten with the vertex count, e.g. three points give six ints and w[2] = 3.
    if (type == kObjPolygon) {
        std::vector<int32_t> points;
        for (const auto& p : c.points) {
            points.push_back(shiftedCoordinate(p[0]));
            points.push_back(shiftedCoordinate(p[1]));
        }
        w[2] = static_cast<int32_t>(c.points.size());
        return MakeDrawObject(w, nullptr, points.data(), static_cast<int>(c.points.size()));
    }
    // Only text and part records are built with a string; every other kind gets none.
    if (type == kObjText || type == kObjPart)
        return MakeDrawObject(w, c.text.c_str());
    return MakeDrawObject(w, nullptr);
}

// The n objects from first on become the selection, in the select tool, with their frame shown.
void selectInserted(int first, int n)
{
    // Replaces any earlier selection, filling from slot 1; e.g. first=40, n=3 gives slots 1..3 =
    // 40, 41, 42. The document is marked modified except in the part editor.
    g_editState.selectionCount = n;
    for (int i = 0; i < n; ++i)
        g_editState.SelectionList[static_cast<std::size_t>(i + 1)] = first + i;
    g_editState.CurrentTool = 314;
    g_selection.frame = g_selection.frame.normalized();
    g_selection.windowMode = true;
    g_selection.frameShown = true;
    if (CSchemoraDoc* doc = g_current.activeDocument; doc && !thePartEditor)
        doc->SetModifiedFlag(true);
}

void reportInserted(const char* format, int n)
{
    // snprintf truncates a message longer than the buffer instead of writing past it.
    char text[96];
    std::snprintf(text, sizeof text, format, n);
    SetStatusText(text, 0);
}

// Free slots before kPasteLimit, never negative even when the store already holds more.
int roomForPaste() { return std::max(0, kPasteLimit - g_current.count); }

void reportStoreFull() { plat::MessageBox("Database FULL--objects not accessed", plat::kMbIconStop); }

int pasteBlock(const std::vector<uint8_t>& bytes, int sheet)
{
    // This first decode is used only for its header and declared count; the objects are decoded
    // again below, once the number that fits is known.
    const std::optional<ClipboardBlock> probe = DecodeClipboardBlock(bytes, 0);
    if (!probe) {
        plat::MessageBox("No clipboard data", plat::kMbIconStop);
        return 0;
    }
    const ClipboardHeader& h = probe->header;
    // The frame moves by the same offset as the objects and is set before the scale check, so it
    // changes even when the paste is then refused.
    g_selection.frame = {shiftedCoordinate(h.left), shiftedCoordinate(h.top), shiftedCoordinate(h.right),
                         shiftedCoordinate(h.bottom)};
    // A block copied at another zoom is refused and nothing is appended.
    if (h.scale != g_current.zoomFactor) {
        SetStatusText("Drawing scale changed!", 0);
        return 0;
    }
    g_current.viewCentreX = h.viewCentreX;
    g_current.viewCentreY = h.viewCentreY;
    int wanted = probe->declaredCount;
    // The test is >=, so filling the store exactly also warns: with 90 stored, 10 declared and a
    // limit of 100, the box shows and wanted stays 10; with 95 stored, wanted drops to 5.
    if (g_current.count + wanted >= kPasteLimit) {
        reportStoreFull();
        wanted = roomForPaste();
    }
    const std::optional<ClipboardBlock> block = DecodeClipboardBlock(bytes, wanted);
    // The count is what actually decoded, which may be fewer than wanted; a failed decode pastes
    // nothing.
    const int n = block ? static_cast<int>(block->objects.size()) : 0;
    if (n == 0)
        return 0;
    const int first = AppendObjects(n);
    // AppendObjects gives the first new index, and 0 ends the paste before any undo step or
    // selection change.
    if (first == 0)
        return 0;
    for (int i = 0; i < n; ++i) {
        DrawObject& o = g_current.objects[static_cast<std::size_t>(first + i)];
        o = pastedObject(block->objects[static_cast<std::size_t>(i)], sheet);
        // In the part editor a paste lands in the symbol shown, as a moved object does; with
        // every symbol shown each record keeps its own.
        if (thePartEditor && CurrentDrawingLayer() != kAllLayers)
            o.w[4] = (o.w[4] & ~(0xF << 10)) | (CurrentDrawingLayer() << 10);
    }
    // Placed parts come back by name and are bound to their symbols as the libraries give them.
    for (int i = first; i < first + n; ++i) {
        const DrawObject& o = g_current.objects[static_cast<std::size_t>(i)];
        if (o.type() != kObjPart || !o.text)
            continue;
        // Only the text after the first colon is passed as the library path, e.g. "R:passive/res"
        // loads "passive/res"; text without a colon is passed whole.
        const std::string_view name(o.text);
        const std::size_t colon = name.find(':');
        LoadLibraryPartByPath(colon == std::string_view::npos ? name : name.substr(colon + 1));
    }
    // One undo step covers all n appended objects.
    RecordAppendedStep(n);
    selectInserted(first, n);
    reportInserted("Inserted %d elements from Clipboard", n);
    return n;
}

int pasteText(const std::vector<uint8_t>& bytes, int sheet)
{
    // The text runs to the first NUL byte, or through every byte if there is none.
    const std::string text(bytes.begin(), std::find(bytes.begin(), bytes.end(), uint8_t{0}));
    bool tooLong = false;
    std::vector<std::string> lines = ClipboardTextLines(text, &tooLong);
    // Overlong text only raises a warning; whatever lines ClipboardTextLines returns are still
    // pasted.
    if (tooLong)
        plat::MessageBox("Text string too long!");
    const int room = roomForPaste();
    // Lines beyond the free room are dropped after the warning, keeping the first ones.
    if (static_cast<int>(lines.size()) > room) {
        reportStoreFull();
        lines.resize(static_cast<std::size_t>(room));
    }
    const int n = static_cast<int>(lines.size());
    if (n == 0)
        return 0;
    int x = g_current.viewCentreX;
    int y = g_current.viewCentreY;
    // With the metric setting the centre is multiplied by kInchesPerCentimetre and rounded, e.g.
    // 254 becomes 100.
    if (g_settings.units == kMetricUnits) {
        x = static_cast<int>(std::lround(x * kInchesPerCentimetre));
        y = static_cast<int>(std::lround(y * kInchesPerCentimetre));
    }
    const int first = AppendObjects(n);
    if (first == 0)
        return 0;
    // The step is at least 1, so two lines never share a y; line i sits i steps below the centre,
    // clamped like any coordinate.
    const int step = std::max(1, g_current.gridStep);
    int widest = 0;
    int height = 0;
    for (int i = 0; i < n; ++i) {
        std::array<int32_t, kDrawObjectWords> w =
            ObjectWords(kObjText, x, ClampDrawingCoordinate(static_cast<long long>(y) + static_cast<long long>(i) * step),
                        g_textStyle.word(), 0, sheet);
        // Text goes on NewObjectLayer, in the same bits of word 4 that a block paste sets.
        w[4] |= NewObjectLayer() << 10;
        DrawObject& o = g_current.objects[static_cast<std::size_t>(first + i)];
        o = MakeDrawObject(w, lines[static_cast<std::size_t>(i)].c_str());
        // The extent is read by index, so it comes after the record is stored; the widest line and
        // the summed heights size the frame.
        const plat::Rect box = GetObjectExtent(first + i);
        widest = std::max(widest, box.width());
        height += box.height();
    }
    // The frame is anchored at the client-area centre, one grid step above it, not at the objects'
    // coordinates.
    const int left = g_sheetView.clientCentreX;
    const int top = g_sheetView.clientCentreY - step;
    g_selection.frame = {left, top, left + widest, top + height};
    RecordAppendedStep(n);
    selectInserted(first, n);
    reportInserted("Inserted %d TEXT elements from Clipboard", n);
    return n;
}

}  // namespace

void TakeSelectionRectangle()
{
    // A selection window already shown is kept; otherwise the frame is computed from the clamped
    // selection count.
    if (!g_selection.windowMode || !g_selection.frameShown)
        ComputeSelectionFrame(std::clamp(g_editState.selectionCount, 0, kSelectionSlots - 1));
}

bool CopyToClipboard()
{
    TakeSelectionRectangle();
    // The header keeps the zoom, so a paste at another zoom can be refused, and the frame so a
    // paste can redraw it moved.
    ClipboardHeader header;
    header.scale = g_current.zoomFactor;
    header.right = g_selection.frame.right;
    header.top = g_selection.frame.top;
    header.left = g_selection.frame.left;
    header.bottom = g_selection.frame.bottom;
    header.viewCentreX = g_current.viewCentreX;
    header.viewCentreY = g_current.viewCentreY;
    header.clientCentreX = g_sheetView.clientCentreX;
    header.clientCentreY = g_sheetView.clientCentreY;
    const std::vector<int> selection(selectionSpan().begin(), selectionSpan().end());
    std::vector<uint8_t> block = EncodeClipboardBlock(header, g_current.objects, selection);
    // Earlier contents are cleared before the block is set under the program's format name; the
    // function returns true in every case.
    plat::uiHost().clearClipboard();
    plat::uiHost().setClipboard(kClipboardFormatName, std::move(block));
    return true;
}

bool CopyTextToClipboard()
{
    const std::vector<int> selection(selectionSpan().begin(), selectionSpan().end());
    const std::string text = ClipboardTextOf(g_current.objects, selection);
    plat::uiHost().clearClipboard();
    // The text goes in without a terminating NUL; pasteText reads to the first NUL or to the end,
    // so it needs none.
    plat::uiHost().setClipboard(plat::kClipboardTextFormat, std::vector<uint8_t>(text.begin(), text.end()));
    return true;
}

int PasteFromClipboard(int sheet)
{
    // When both forms are present the program's block wins over plain text; with neither, a box is
    // shown and 0 returned.
    if (std::optional<std::vector<uint8_t>> block = plat::uiHost().clipboard(kClipboardFormatName))
        return pasteBlock(*block, sheet);
    if (std::optional<std::vector<uint8_t>> text = plat::uiHost().clipboard(plat::kClipboardTextFormat))
        return pasteText(*text, sheet);
    plat::MessageBox("No clipboard data", plat::kMbIconStop);
    return 0;
}
