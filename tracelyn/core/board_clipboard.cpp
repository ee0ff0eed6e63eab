/*
 * Copies the selected board objects to the clipboard as one encoded block, and pastes such a block
 * back as new records appended to the store. Copy writes a header with the selection's count,
 * zoom, rectangle and view origin, then the objects it can reach. Paste refuses a block drawn at
 * another zoom divisor. Otherwise it restores the band and view origin, and fills as many records
 * as the store has room for, each shifted by the paste offset. It then moves the group inside the
 * work area, records one undo step, and leaves the pasted records selected.
 */
#include "tracelyn/core/board_clipboard.h"

#include "common/clipboard_block.h"
#include "common/rounding.h"
#include "common/string_helpers.h"
#include "platform/core/ui_host.h"
#include "tracelyn/core/board_clipboard_block.h"
#include "tracelyn/core/board_document.h"
#include "tracelyn/core/board_edit.h"
#include "tracelyn/core/board_state.h"
#include "tracelyn/core/selection_move.h"
#include "tracelyn/core/object_extent.h"
#include "tracelyn/core/board_mapping.h"
#include "tracelyn/core/board_undo.h"
#include "tracelyn/core/board_view_state.h"
#include "tracelyn/core/frame_services.h"
#include "tracelyn/core/imported_artwork.h"
#include "tracelyn/core/object_append.h"
#include "tracelyn/core/package_geometry.h"
#include "tracelyn/core/package_library.h"
#include "tracelyn/core/package_tables.h"
#include "tracelyn/core/workspace_services.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// Board units (tenths of a mil) per mil of the work area's size.
constexpr int32_t kUnitsPerMil = 10;
// A block above this size is refused as the platform refused an allocation that large.
constexpr size_t kMaxClipboardBytes = 64u << 20;

// Entry words 3 and 4 go to w[2] and w[3], and word 2 goes to w[4]; only the first point is
// shifted here.
void fillRecord(BoardObject& o, const ClipboardEntry& e)
{
    o.w[0] = e.r[0] + kPasteOffset;
    o.w[1] = e.r[1] + kPasteOffset;
    o.w[4] = e.r[2];
    o.w[2] = e.r[3];
    o.w[3] = e.r[4];
    o.w[5] = e.r[5];
    o.w[6] = e.r[6];
    o.w[7] = e.r[7];
    switch (e.kind()) {
    // Lines, kind 5 and arcs keep a second point in w[2] and w[3], so it moves with the first.
    case kKindLine: case 5: case kKindArc:
        o.w[2] += kPasteOffset;
        o.w[3] += kPasteOffset;
        break;
    case kKindPolygon:
        // Every vertex word is shifted, x and y alike. When no block can be had, w[2] is zeroed
        // instead.
        if (int32_t* block = NewPointBlock(e.vertices.size())) {
            for (size_t k = 0; k < e.vertices.size(); ++k)
                block[k] = e.vertices[k] + kPasteOffset;
            o.data = block;
        } else {
            o.w[2] = 0;
        }
        break;
    case kKindText:
        o.data = StrDupChecked(e.text);
        break;
    case kClipboardPartKind: {
        // The part's label stays its own; its package is loaded by name and bound to it.
        const size_t bang = e.text.find('!');
        const std::string label = e.text.substr(0, bang);
        const std::string package = bang == std::string::npos ? std::string() : e.text.substr(bang + 1);
        o.w[4] = (e.r[2] & 0xFF80) | kKindPart;
        int index = 0;
        if (!package.empty() && LoadLibraryPartByPath(package) != 0 && FindPackageByName(1, package, index) != 0 &&
            index <= kMaxPartPackage) {
            o.setKind(kKindPart + index);
            o.data = StrDupChecked(label);
        } else {
            o.data = StrDupChecked(e.text);
        }
        break;
    }
    default:
        break;
    }
}


// Objects copied from a larger board may lie beyond this board's work area, where nothing shows
// or routes them: the pasted group moves inside it as a whole, and the view goes to it.
void keepPasteInsideWorkArea(int first, int last)
{
    if (g_footprintEditor.open || first > last)
        return;
    const BoardBox box = ExtentOfObjects(first, last);
    const WorkAreaSize area = WorkAreaOf(g_board.sizeLetter);
    // The work area is kept in mils, so it is scaled to board units and halved: a width of 10000
    // mils gives 50000.
    const int32_t halfWidth = area.width * kUnitsPerMil / 2, halfHeight = area.height * kUnitsPerMil / 2;
    const int32_t dx = ShiftIntoWorkArea(box.left, box.right, halfWidth);
    const int32_t dy = ShiftIntoWorkArea(box.top, box.bottom, halfHeight);
    if (dx == 0 && dy == 0)
        return;
    for (int i = first; i <= last; ++i)
        OffsetBoardObject(g_board.objects[i], dx, dy);
    CentreViewOn(box, dx, dy);
    // The moved box becomes the band. Its sums are saturated to the int32 range.
    int32_t left = SaturatedInt32(int64_t{box.left} + dx), top = SaturatedInt32(int64_t{box.top} + dy);
    int32_t right = SaturatedInt32(int64_t{box.right} + dx), bottom = SaturatedInt32(int64_t{box.bottom} + dy);
    BoardToCursorSpace(left, top);
    BoardToCursorSpace(right, bottom);
    g_gesture.band = {left, top, right, bottom};
}

}  // namespace

int CopyToClipboard()
{
    if (g_board.objects == nullptr)
        return 0;
    ClipboardHeader header;
    const plat::Rect& r = g_gesture.selectionRect;
    // The word order is count, zoom, then right, top, left, bottom of the selection rectangle, the
    // view origin and the client centre; paste reads the rectangle back as w[4], w[3], w[2], w[5].
    header.w = {g_selection.count, g_view.zoomDivisor, r.right, r.top, r.left, r.bottom,
                g_board.viewOriginX, g_board.viewOriginY, g_view.clientCentreX, g_view.clientCentreY};
    std::vector<const BoardObject*> objects;
    for (int i = 1; i <= g_selection.count; ++i) {
        // Selection entries outside 1 to count are skipped, so the block may hold fewer objects
        // than the header's count.
        const int index = g_selection.list[static_cast<size_t>(i)];
        if (index >= 1 && index <= g_board.count)
            objects.push_back(&g_board.objects[index]);
    }
    std::vector<uint8_t> block = EncodeBoardClipboard(header, objects);
    if (block.size() > kMaxClipboardBytes) {
        plat::MessageBox("Too much clipboard data", plat::kMbIconStop);
        return -1;
    }
    int32_t sent = 0;
    // The count returned is the block's first word as the board-view layout reads it. Nothing
    // reaches the clipboard when the block is refused (-1).
    ClipboardBlockReader(block, ClipboardLayout::BoardView).word(sent);
    plat::uiHost().setClipboard(kClipboardFormatName, std::move(block));
    return sent;
}

int PasteFromClipboard()
{
    const std::optional<std::vector<uint8_t>> bytes = plat::uiHost().clipboard(kClipboardFormatName);
    const std::optional<ClipboardBlock> block = bytes ? DecodeBoardClipboard(*bytes) : std::nullopt;
    if (!block || g_board.objects == nullptr) {
        plat::MessageBox("No clipboard data", plat::kMbIconStop);
        return 0;
    }
    // A mismatch returns before the band or view origin is touched.
    if (block->header.zoomDivisor() != g_view.zoomDivisor) {
        SetStatusText("Drawing scale changed!", kPaneMessage);
        return 0;
    }
    const ClipboardHeader& h = block->header;
    g_gesture.band = {h.w[4] + kPasteBandOffset, h.w[3] + kPasteBandOffset, h.w[2] + kPasteBandOffset,
                      h.w[5] + kPasteBandOffset};
    g_board.viewOriginX = h.w[6];
    g_board.viewOriginY = h.w[7];
    if (g_active.data != nullptr && !g_footprintEditor.open) {
        g_active.data->viewOriginX = h.w[6];
        g_active.data->viewOriginY = h.w[7];
    }
    int n = static_cast<int>(block->entries.size());
    // A short store still takes as many as fit below the limit, never fewer than none.
    if (!StoreHasRoomFor(n)) {
        plat::MessageBox("Database FULL--objects not loaded");
        n = std::max(StoreObjectLimit() - 1 - g_board.count, 0);
    }
    const int before = g_board.count;
    int pasted = 0;
    for (int k = 0; k < n; ++k) {
        BoardObject* o = AppendedObject(AppendObject());
        if (o == nullptr)
            break;
        fillRecord(*o, block->entries[static_cast<size_t>(k)]);
        ++pasted;
        // The selection list is filled from entry 1, each with the slot just appended; a failed
        // append stops the loop with what was pasted so far.
        g_selection.list[static_cast<size_t>(pasted)] = before + pasted;
    }
    g_selection.count = pasted;
    if (pasted == 0)
        return 0;
    keepPasteInsideWorkArea(before + 1, before + pasted);
    PushAppendedStep(before, pasted);
    g_gesture.multi = true;
    g_gesture.frameHidden = true;
    // The band is the header's band, offset, unless keepPasteInsideWorkArea moved the group and
    // replaced it with the moved box.
    g_gesture.selectionRect = g_gesture.band;
    g_gesture.bandShown = true;
    g_gesture.tool = kToolSelect;
    RedrawActiveFrame();
    SetStatusText("Inserted " + std::to_string(pasted) + " elements from Clipboard", kPaneMessage);
    return pasted;
}
