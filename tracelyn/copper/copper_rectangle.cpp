/*
 * Turns a rectangle record into its four corners on the board and serves them as four sides, a
 * bounding box, a box-shaped pad or a side trace, so that measures written for pads and traces can
 * also take a rectangle. RectangleCopper reads the turn and mirror from word 5 and places the
 * corners with RectangleCorners. The methods only read the stored corners.
 */
#include "tracelyn/copper/copper_rectangle.h"

#include "tracelyn/copper/copper_pads.h"
#include "tracelyn/core/package_geometry.h"

#include <algorithm>

std::array<int32_t, 4> CopperRectangle::side(int k) const
{
    // Side k runs from corner k to corner k + 1 and wraps round, so k = 3 gives corner 3 back to
    // corner 0.
    const size_t from = static_cast<size_t>(k % 4) * 2, to = static_cast<size_t>((k + 1) % 4) * 2;
    return {corners[from], corners[from + 1], corners[to], corners[to + 1]};
}

std::array<int32_t, 4> CopperRectangle::box() const
{
    // Starting from corner 0 lets min and max work without sentinel values.
    std::array<int32_t, 4> b = {corners[0], corners[1], corners[0], corners[1]};
    for (size_t i = 2; i < corners.size(); i += 2) {
        b[0] = std::min(b[0], corners[i]);
        b[1] = std::min(b[1], corners[i + 1]);
        b[2] = std::max(b[2], corners[i]);
        b[3] = std::max(b[3], corners[i + 1]);
    }
    return b;
}

CopperPad CopperRectangle::boxPad(int layer) const
{
    const std::array<int32_t, 4> b = box();
    CopperPad pad;
    // The centre is the left edge plus half the width. For left 10 and right 21 that is 10 + 5 =
    // 15, while sizeX is the full 11.
    pad.x = b[0] + (b[2] - b[0]) / 2;
    pad.y = b[1] + (b[3] - b[1]) / 2;
    pad.sizeX = b[2] - b[0];
    pad.sizeY = b[3] - b[1];
    pad.layer = layer;
    return pad;
}

BoardObject CopperRectangle::sideTrace(int k, int layer) const
{
    const std::array<int32_t, 4> s = side(k);
    BoardObject trace;
    // Words 0-3 are the side's ends, word 4 is the line kind and word 7 is the stroke width.
    trace.w = {s[0], s[1], s[2], s[3], kKindLine, 0, 0, strokeWidth};
    trace.setLayer(layer);
    return trace;
}

std::array<int32_t, 8> RectangleCorners(int32_t x, int32_t y, int32_t w, int32_t h, int rotation, int mirror)
{
    std::array<int32_t, 8> c = {x, y, x + w, y, x + w, y + h, x, y + h};
    for (size_t i = 0; i < 8; i += 2) {
        // A turn below 7 tenths counts as none, so such a corner only moves when the rectangle is
        // mirrored.
        if (rotation >= 7 || mirror)
            RotatePoint(x, y, c[i], c[i + 1], rotation * pcb::kTenthDegree, mirror);
    }
    return c;
}

CopperRectangle RectangleCopper(const BoardObject& o)
{
    // Unturned, a mirrored rectangle only runs the other way from its corner.
    const int rotation = (o.w[5] >> 2) & 0xFFF;
    const int mirror = (o.w[5] >> 15) & 1;
    // For example, an unturned mirrored record 100 wide gets w = -100, so its corners span x - 100
    // to x and RectangleCorners gets mirror 0.
    const int32_t w = mirror && rotation < 7 ? -o.w[2] : o.w[2];
    CopperRectangle r;
    r.corners = RectangleCorners(o.w[0], o.w[1], w, o.w[3], rotation, rotation < 7 ? 0 : mirror);
    r.filled = o.w[6] == 1;
    // A stroke width of 0 or less is drawn 1 wide.
    r.strokeWidth = std::max(o.w[7], 1);
    return r;
}
