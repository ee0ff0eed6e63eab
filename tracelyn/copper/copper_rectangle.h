#pragma once
// A rectangle record on a copper layer as the films make it: its corner at (word 0, word 1),
// word 2 wide and word 3 high, turned about that corner and mirrored by word 5; fill pattern 1
// (word 6) makes it solid copper, any other pattern strokes its four sides with the line width
// (word 7). The film writer, the routers and their clearance checks read it here alike.

#include "tracelyn/core/board_object.h"

#include <array>
#include <cstdint>

struct CopperPad;

struct CopperRectangle {
    std::array<int32_t, 8> corners{};   // x, y of each corner, in turn round the rectangle
    bool filled = false;
    int32_t strokeWidth = 0;            // of the sides, when not filled

    // Side k (0-3) as x1, y1, x2, y2.
    std::array<int32_t, 4> side(int k) const;
    // The box round the corners: left, top, right, bottom.
    std::array<int32_t, 4> box() const;
    // The box as a pad of `layer`, for the measures that take pads.
    CopperPad boxPad(int layer) const;
    // Side k as a trace of the stroke width on `layer`, for the measures that take traces.
    BoardObject sideTrace(int k, int layer) const;
};

// A rectangle with its corner at (x, y), w x h, turned about the corner by `rotation` tenths of
// a degree (turns below 7 are none) and mirrored in x.
std::array<int32_t, 8> RectangleCorners(int32_t x, int32_t y, int32_t w, int32_t h, int rotation, int mirror);

// The copper of a rectangle record (kind 2).
CopperRectangle RectangleCopper(const BoardObject& o);
