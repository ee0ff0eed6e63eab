#include "tracelyn/core/imported_artwork.h"

#include "common/pcb/board_records.h"
#include "common/rounding.h"
#include "tracelyn/core/board_document.h"
#include "tracelyn/core/board_mapping.h"
#include "tracelyn/core/board_state.h"
#include "tracelyn/core/board_units.h"
#include "tracelyn/core/board_view_services.h"
#include "tracelyn/core/board_view_state.h"
#include "tracelyn/core/selection_move.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>

namespace {

constexpr int64_t kUnitsPerMil = 10;


struct HalfArea {
    int64_t width, height;
};

HalfArea halfAreaOf(int32_t letter)
{
    const WorkAreaSize area = WorkAreaOf(letter);
    return {area.width * kUnitsPerMil / 2, area.height * kUnitsPerMil / 2};
}

bool holdsWhereItLies(int32_t letter, const BoardBox& b)
{
    const HalfArea h = halfAreaOf(letter);
    return b.left >= -h.width && b.right <= h.width && b.top >= -h.height && b.bottom <= h.height;
}

bool holdsItsSize(int32_t letter, const BoardBox& b)
{
    const HalfArea h = halfAreaOf(letter);
    return int64_t{b.right} - b.left <= 2 * h.width && int64_t{b.bottom} - b.top <= 2 * h.height;
}

// The smallest work area from `from` up that passes `holds`; 0 when none does.
template <class Holds> int32_t smallestArea(int32_t from, Holds holds)
{
    for (int32_t letter = std::max<int32_t>(from, 'A'); letter <= 'G'; ++letter)
        if (holds(letter))
            return letter;
    return 0;
}

void growWorkArea(int32_t letter)
{
    ApplyWorkAreaCommand(letter + kWorkAreaCommandOffset);
    UpdateScrollBars();
}

// Removes objects first..last that a board file cannot hold; the rest move down in order.
// Returns how many were removed.
int dropWhatTheFileCannotHold(int first, int last)
{
    int kept = first;
    for (int i = first; i <= last; ++i) {
        BoardObject& o = g_board.objects[i];
        if (!pcb::ObjectFitsBoardRecord(o)) {
            FreeObjectData(o);
            o = BoardObject{};
            continue;
        }
        if (kept != i) {
            g_board.objects[kept] = o;
            o = BoardObject{};   // the data now belongs to slot `kept`
        }
        ++kept;
    }
    const int removed = last + 1 - kept;
    if (removed > 0)
        g_board.count = SetObjectCount(g_board.count - removed - 1);
    return removed;
}

std::string shownLength(int32_t units, bool metric)
{
    char text[32];
    if (metric)
        std::snprintf(text, sizeof text, "%.2f", ShownLength(units, true));
    else
        std::snprintf(text, sizeof text, "%.0f", ShownLength(units, false));
    return text;
}

}  // namespace

BoardBox ExtentOfObjects(int first, int last)
{
    BoardBox box = GetObjectExtent(first, kExtentPlain);
    for (int i = first + 1; i <= last; ++i) {
        const BoardBox b = GetObjectExtent(i, kExtentPlain);
        box = {std::min(box.left, b.left), std::min(box.top, b.top), std::max(box.right, b.right),
               std::max(box.bottom, b.bottom)};
    }
    return box;
}

void CentreViewOn(const BoardBox& b, int32_t dx, int32_t dy)
{
    int32_t cx = SaturatedInt32(int64_t{b.left} / 2 + b.right / 2 + dx);
    int32_t cy = SaturatedInt32(int64_t{b.top} / 2 + b.bottom / 2 + dy);
    WorldToScreen(cx, cy);
    g_board.viewOriginX = cx;
    g_board.viewOriginY = cy;
    if (g_active.data != nullptr) {
        g_active.data->viewOriginX = cx;
        g_active.data->viewOriginY = cy;
    }
}

// Worked out wide: a box may span all a word holds.
int32_t ShiftIntoWorkArea(int32_t low, int32_t high, int32_t half)
{
    const int64_t lo = low, hi = high, h = half;
    if (lo < -h || hi - lo > 2 * h)
        return SaturatedInt32(-h - lo);
    return hi > h ? SaturatedInt32(h - hi) : 0;
}

namespace {

void moveArtwork(int first, int last, int32_t dx, int32_t dy)
{
    for (int i = first; i <= last; ++i)
        OffsetBoardObject(g_board.objects[i], dx, dy);
}

// The move an earlier import into this board took, taken by objects first..last too when it
// leaves them inside a work area (grown to the smallest that holds them there).
bool takeEarlierMove(int first, int last, const BoardBox& box, int32_t smallest, ImportedArtworkPlacement& placement)
{
    const BoardDocumentData* doc = g_active.data;
    if (doc == nullptr || !doc->importMoved)
        return false;
    const int64_t dx = doc->importMoveX - placement.dx, dy = doc->importMoveY - placement.dy;
    const int64_t left = box.left + dx, top = box.top + dy, right = box.right + dx, bottom = box.bottom + dy;
    if (std::min(left, top) < INT32_MIN || std::max(right, bottom) > INT32_MAX)
        return false;
    const BoardBox moved{static_cast<int32_t>(left), static_cast<int32_t>(top), static_cast<int32_t>(right),
                         static_cast<int32_t>(bottom)};
    const int32_t letter = smallestArea(smallest, [&](int32_t l) { return holdsWhereItLies(l, moved); });
    if (letter == 0)
        return false;
    if (letter != g_board.sizeLetter)
        growWorkArea(letter);
    moveArtwork(first, last, static_cast<int32_t>(dx), static_cast<int32_t>(dy));
    placement.dx += dx;
    placement.dy += dy;
    placement.how = ImportedArtworkPlacement::How::Moved;
    placement.inRegister = true;
    return true;
}

// Artwork inside the work area stays; otherwise the work area grows to hold it where it lies,
// or it moves inside as a whole, or it is larger than every work area and stays.
void placeByItsOwnExtent(int first, int last, const BoardBox& box, int32_t smallest, ImportedArtworkPlacement& placement)
{
    if (holdsWhereItLies(g_board.sizeLetter, box))
        return;
    if (const int32_t letter = smallestArea(smallest, [&](int32_t l) { return holdsWhereItLies(l, box); })) {
        placement.how = ImportedArtworkPlacement::How::WorkAreaGrown;
        growWorkArea(letter);
        return;
    }
    const int32_t fitting = smallestArea(smallest, [&](int32_t l) { return holdsItsSize(l, box); });
    if (fitting == 0) {
        // Wider than the largest work area: moving it would only push its far side out of
        // what a board file holds, so it stays where it lies.
        placement.how = ImportedArtworkPlacement::How::TooLarge;
        return;
    }
    placement.how = ImportedArtworkPlacement::How::Moved;
    if (fitting != g_board.sizeLetter)
        growWorkArea(fitting);
    const HalfArea h = halfAreaOf(g_board.sizeLetter);
    const int32_t dx = ShiftIntoWorkArea(box.left, box.right, static_cast<int32_t>(h.width));
    const int32_t dy = ShiftIntoWorkArea(box.top, box.bottom, static_cast<int32_t>(h.height));
    moveArtwork(first, last, dx, dy);
    placement.dx += dx;
    placement.dy += dy;
}

}  // namespace

ImportedArtworkPlacement PlaceImportedArtwork(int first, int last, int64_t movedX, int64_t movedY)
{
    ImportedArtworkPlacement placement;
    placement.sizeLetter = g_board.sizeLetter;
    placement.dx = movedX;
    placement.dy = movedY;
    if (g_board.objects == nullptr || first < 1 || first > last || last != g_board.count)
        return placement;
    const BoardBox box = ExtentOfObjects(first, last);
    const int32_t before = std::clamp<int32_t>(g_board.sizeLetter, 'A', 'G');
    // The footprint editor's store has no work area of its own to grow or move into. Artwork
    // that lies inside as the file puts it is of another design than one that had to move.
    const bool far = movedX != 0 || movedY != 0 || !holdsWhereItLies(g_board.sizeLetter, box);
    if (!g_footprintEditor.open && !(far && takeEarlierMove(first, last, box, before, placement))) {
        placement.notInRegister = far && g_active.data != nullptr && g_active.data->importMoved;
        placeByItsOwnExtent(first, last, box, before, placement);
        if (g_active.data != nullptr && !g_active.data->importMoved && (placement.dx != 0 || placement.dy != 0)) {
            g_active.data->importMoved = true;
            g_active.data->importMoveX = placement.dx;
            g_active.data->importMoveY = placement.dy;
        }
    }
    if (placement.how == ImportedArtworkPlacement::How::AsDrawn && (placement.dx != 0 || placement.dy != 0))
        placement.how = ImportedArtworkPlacement::How::Moved;
    placement.sizeLetter = g_board.sizeLetter;
    placement.grown = g_board.sizeLetter != before;
    placement.leftOut = dropWhatTheFileCannotHold(first, last);
    placement.kept = last + 1 - first - placement.leftOut;
    if (placement.kept > 0 && !g_footprintEditor.open)
        CentreViewOn(ExtentOfObjects(first, first + placement.kept - 1));
    return placement;
}

std::string PlacementText(const ImportedArtworkPlacement& p)
{
    // As the Work Area menu names it: inches across and down.
    const WorkAreaSize size = WorkAreaOf(p.sizeLetter);
    const std::string area = std::to_string(size.width / 1000) + "x" + std::to_string(size.height / 1000);
    const bool moved = p.dx != 0 || p.dy != 0;
    const bool tooLarge = p.how == ImportedArtworkPlacement::How::TooLarge;
    std::string text;
    if (moved) {
        const bool metric = MetricUnits();
        // Board y runs downward; the user reads a move upward as positive.
        text = ", moved by " + shownLength(SaturatedInt32(p.dx), metric) + " x " +
               shownLength(SaturatedInt32(-p.dy), metric) + (metric ? " mm" : " mils");
        if (p.inRegister)
            text += " in register with the import before it";
        else if (!tooLarge)
            text += " into the work area";
    }
    if (tooLarge)
        text += moved ? ", larger than the largest work area" : ", larger than the largest work area: left where the file puts it";
    if (p.grown)
        text += (moved && !p.inRegister ? ", enlarged to " : ", work area enlarged to ") + area;
    if (p.notInRegister)
        text += " (the move of the import before it would leave it outside every work area)";
    return text;
}
