/*
 * Brings a run of board objects into the work area, which is measured as a box centred on the
 * origin reaching half its width and half its height each way. BringObjectsIntoWorkArea takes the
 * objects' joint extent and may step the work-area letter up until that extent fits. It then
 * shifts every object by one (dx, dy) and moves the view origin, in g_board and in the active
 * document, to the group's middle. WorkAreaPlacementText turns the outcome into status-line text.
 */
#include "tracelyn/core/work_area_fit.h"

#include "tracelyn/core/board_document.h"
#include "tracelyn/core/board_mapping.h"
#include "tracelyn/core/board_state.h"
#include "tracelyn/core/selection_move.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace {

// Board units (tenths of a mil) per mil of the work area's size.
constexpr int64_t kUnitsPerMil = 10;
// Work-area letters run from 'A' to this one, and the growth loop never steps past it.
constexpr int32_t kLargestWorkArea = 'G';

// Narrows a 64-bit sum back to a word, saturating at INT32_MIN or INT32_MAX rather than wrapping.
int32_t clampedWord(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

// How far a box must move to lie inside [-half, half]; one wider than that keeps its low side.
// Worked out wide: a box may span all a word holds.
int32_t shiftInside(int32_t low, int32_t high, int64_t half)
{
    const int64_t lo = low, hi = high;
    // Example with half 5000: a box from -6000 to -1000 gives 1000, putting its low side at -5000;
    // one from 4000 to 7000 passes this test and gives -2000, so it ends at 5000.
    if (lo < -half || hi - lo > 2 * half)
        return clampedWord(-half - lo);
    return hi > half ? clampedWord(half - hi) : 0;
}

bool holds(int32_t letter, const BoardBox& box)
{
    const WorkAreaSize area = WorkAreaOf(letter);
    // Sizes are in mils, so a width of 2000 holds a box up to 20000 units wide; the box's span is
    // taken in 64 bits so one across the whole word does not overflow.
    return int64_t{box.right} - box.left <= area.width * kUnitsPerMil &&
           int64_t{box.bottom} - box.top <= area.height * kUnitsPerMil;
}

// The view goes to the middle of box moved by (dx, dy).
void showMiddleOf(const BoardBox& box, int32_t dx, int32_t dy)
{
    // Each side is halved before adding, so the sum stays small and the middle rounds toward zero
    // on each side.
    int32_t cx = clampedWord(int64_t{box.left} / 2 + box.right / 2 + dx);
    int32_t cy = clampedWord(int64_t{box.top} / 2 + box.bottom / 2 + dy);
    WorldToScreen(cx, cy);
    g_board.viewOriginX = cx;
    g_board.viewOriginY = cy;
    if (g_active.data != nullptr) {
        g_active.data->viewOriginX = cx;
        g_active.data->viewOriginY = cy;
    }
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

WorkAreaPlacement BringObjectsIntoWorkArea(int first, int last, bool mayGrow)
{
    WorkAreaPlacement placement;
    // A footprint has no work area of its own.
    if (first > last || g_board.objects == nullptr || g_footprintEditor.open)
        return placement;
    placement.box = ExtentOfObjects(first, last);
    // Growth is tried only when the current letter fails. The search starts at that letter,
    // brought into 'A' to the largest, and takes the first letter upward that holds the box.
    if (mayGrow && !holds(g_board.sizeLetter, placement.box)) {
        int32_t letter = std::clamp<int32_t>(g_board.sizeLetter, 'A', kLargestWorkArea);
        while (letter < kLargestWorkArea && !holds(letter, placement.box))
            ++letter;
        if (!holds(letter, placement.box)) {
            placement.fit = WorkAreaFit::TooLarge;
            // Nothing moves, but the view still goes to the group.
            showMiddleOf(placement.box, 0, 0);
            return placement;
        }
        ApplyWorkAreaCommand(letter + kWorkAreaCommandOffset);
        placement.fit = WorkAreaFit::Grown;
    }
    // Read after any growth, so the shift is measured against the work area now in force.
    const WorkAreaSize area = WorkAreaOf(g_board.sizeLetter);
    const int32_t dx = shiftInside(placement.box.left, placement.box.right, area.width * kUnitsPerMil / 2);
    const int32_t dy = shiftInside(placement.box.top, placement.box.bottom, area.height * kUnitsPerMil / 2);
    // The view follows when the group moves or the area grew, using the box plus the shift, that
    // is, where the objects are about to lie.
    if (dx != 0 || dy != 0 || placement.fit == WorkAreaFit::Grown)
        showMiddleOf(placement.box, dx, dy);
    if (dx != 0 || dy != 0) {
        for (int i = first; i <= last; ++i)
            OffsetBoardObject(g_board.objects[i], dx, dy);
        // The box is shifted by the same amounts, saturating, so the caller gets the group's new
        // place.
        placement.box = {clampedWord(int64_t{placement.box.left} + dx), clampedWord(int64_t{placement.box.top} + dy),
                         clampedWord(int64_t{placement.box.right} + dx), clampedWord(int64_t{placement.box.bottom} + dy)};
        // A grown area keeps Grown even when the group also moved.
        if (placement.fit == WorkAreaFit::Inside)
            placement.fit = WorkAreaFit::Moved;
    }
    return placement;
}

std::string WorkAreaPlacementText(const WorkAreaPlacement& placement)
{
    switch (placement.fit) {
    case WorkAreaFit::Inside: return {};
    case WorkAreaFit::Moved: return ", moved into the work area";
    case WorkAreaFit::Grown: {
        const WorkAreaSize area = WorkAreaOf(g_board.sizeLetter);
        // The size shown is that of the letter in force when this is called.
        return ", work area enlarged to " + std::to_string(area.width) + " x " + std::to_string(area.height) + " mils";
    }
    case WorkAreaFit::TooLarge: return ", larger than the largest work area: left where the file puts it";
    }
    return {};
}
