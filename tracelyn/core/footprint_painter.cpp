// Placed packages: the package's objects about the part, its pads, and the reference label.
#include "tracelyn/core/object_painters.h"

#include "common/string_helpers.h"
#include "platform/gdi/dc.h"
#include "platform/system/ascii_case.h"
#include "tracelyn/core/board_mapping.h"
#include "tracelyn/core/board_palette.h"
#include "tracelyn/core/board_primitives.h"
#include "tracelyn/core/board_settings.h"
#include "tracelyn/core/board_state.h"
#include "tracelyn/core/board_view_state.h"
#include "tracelyn/core/package_geometry.h"
#include "tracelyn/core/package_tables.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// Silk paints and copper paints are told apart only by the colour passed in, so a caller that
// paints silk in any other colour gets the copper path: pads and pin texts instead of outlines and
// labels.
bool isSilkColor(int color)
{
    return color == RoleColor(kRoleTopSilk) || color == RoleColor(kRoleBottomSilk);
}

// Entry 0 of the layer display flags governs top silk and entry 1 bottom silk; any nonzero value
// shows the layer.
bool showTopSilk()
{
    return g_boardSettings.layerDisplay[0] != 0;
}

bool showBottomSilk()
{
    return g_boardSettings.layerDisplay[1] != 0;
}

// On the Vcc or ground layer, DrawPackageObjects skips pads without a hole and paints holed pads
// in the background colour.
bool onPowerPlane()
{
    return g_edit.currentLayer == kLayerVcc || g_edit.currentLayer == kLayerGround;
}

// Whether a silk-colour paint of the part draws anything: the part must have silk on the side
// asked for, and that side must be shown (or be the current layer). A part on all layers has
// top silk, and bottom silk as well when its word 5 carries the bottom-silk flag (a part
// without sections stores -1 there, which is not the flag).
bool silkShown(const BoardObject& part, int color)
{
    const int layer = part.layer();
    // A part with a negative layer never paints silk.
    if (layer < 0)
        return false;
    const bool topShown = showTopSilk() || g_edit.currentLayer == kLayerSilkTop;
    const bool bottomShown = showBottomSilk() || g_edit.currentLayer == kLayerSilkBottom;
    const bool topAsked = color == RoleColor(kRoleTopSilk);
    if (layer == kLayerAll) {
        if (topAsked)
            return topShown;
        return part.w[5] != -1 && (part.w[5] & 0x20) != 0 && bottomShown;
    }
    // A top-layer part paints only in the top silk colour; every other layer falls through to the
    // last line and paints only in the bottom silk colour, so a bottom part asked for top silk
    // returns false.
    if (layer == kLayerTop)
        return topAsked && topShown;
    return !topAsked && bottomShown;
}

// Parts placed by name (kind 64) take their package when it is loaded and its number fits the
// kind field; else they are not drawn, but stay as they are, to be saved with the board.
bool resolvePackage(BoardObject& part)
{
    if (part.kind() != kKindPart)
        return true;
    int package = 0;
    // The part stays of kind kKindPart and is skipped when the name is not found or the package
    // number is above kMaxPartPackage.
    if (!FindPackageByName(1, part.text() ? part.text() : "", package) || package > kMaxPartPackage)
        return false;
    // Package 3, for example, gives kind kKindPart + 3. From then on the first test above no
    // longer matches, so the rest of this function runs once per part.
    part.setKind(kKindPart + package);
    SetPartLabelAnchor(part, nullptr);
    // The name is cut in place at its first '!', so the part's own text loses everything from the
    // '!' on.
    if (char* name = part.text(); name != nullptr) {
        if (char* bang = std::strchr(name, '!'))
            *bang = '\0';
    }
    return true;
}

// The dotted extent box that stands for a part while it is dragged.
void drawDragBox(plat::Dc& dc, int package, int rotation, int mirror)
{
    // Package numbers index the definition table directly, so only 1 up to the loaded count
    // (capped at kMaxPackages) are read.
    if (package < 1 || package > std::min(g_packages.count, kMaxPackages))
        return;
    const int32_t* e = g_packages.defs[static_cast<size_t>(package)].extent();
    // A right-angle rotation keeps the extent axis-aligned. Any other angle maps the four corners
    // one by one (to screen first, then rotated) and draws them as a quadrilateral.
    if (IsOrthogonalRotation(rotation)) {
        int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        GetPackageExtent(package, x1, y1, x2, y2, rotation, mirror);
        DrawRect(dc, x1, y1, x2, y2, kMarkColor, kStyleDot, kFillHollow, 1);
        return;
    }
    const int32_t corners[4][2] = {{e[0], e[1]}, {e[2], e[1]}, {e[2], e[3]}, {e[0], e[3]}};
    std::array<plat::Point, 4> points;
    for (size_t i = 0; i < 4; ++i) {
        int32_t x = corners[i][0], y = corners[i][1];
        WorldToScreen(x, y);
        TransformPoint(x, y, x, y, rotation, mirror);
        points[i] = {x, y};
    }
    DrawPointPolygon(dc, points, kMarkColor, kStyleDot, kFillHollow, 1);
}

}  // namespace

// The name "R" with number 12 gives "R12", or "R12b" for section 2 of a multi-section part.
// "R:10k" gives "R12 10k", and "R:\x" gives "R12". With the value-only flag, "R:10k" gives just
// "10k", while "R:" gives "" and sets valueOnlyEmpty.
std::string PartReferenceLabel(const BoardObject& part, int sections, int section, bool& valueOnlyEmpty)
{
    const std::string name = part.text() ? part.text() : "";
    const int number = part.w[7];
    const size_t colon = name.find(':');
    // The precision caps keep every result under 256 bytes: 200 name characters plus an
    // 11-character number and a letter, or 120 + 11 + 1 + 120 characters with the colon form.
    char buffer[256];
    valueOnlyEmpty = false;
    if (colon == std::string::npos) {
        if (sections <= 1)
            std::snprintf(buffer, sizeof buffer, "%.200s%d", name.c_str(), number);
        else
            std::snprintf(buffer, sizeof buffer, "%.200s%d%c", name.c_str(), number, 'a' + section - 1);
        return buffer;
    }
    const std::string prefix = name.substr(0, colon);
    const std::string value = name.substr(colon + 1);
    // A part without sections stores -1 in word 5, which is not the value-only mark.
    const bool valueOnly = part.w[5] != -1 && (part.w[5] & 0x8000) != 0;
    if (valueOnly) {
        valueOnlyEmpty = value.empty();
        return value;
    }
    if (!value.empty() && value[0] == '\\')
        std::snprintf(buffer, sizeof buffer, "%.120s%d", prefix.c_str(), number);
    else
        std::snprintf(buffer, sizeof buffer, "%.120s%d %.120s", prefix.c_str(), number, value.c_str());
    return buffer;
}

bool PartSectionRange(const BoardObject& part, PartSection& range)
{
    // Rejects non-parts, parts whose package was never resolved, and package numbers beyond those
    // loaded.
    if (!part.isPart() || part.kind() == kKindPart || part.package() > std::min(g_packages.count, kMaxPackages))
        return false;
    const bool noSections = part.w[5] == -1;
    // The low three bits of word 5 give the section less one, and bits 3-4 the key. For example,
    // 0x0A gives section 3 and key 1.
    range.section = noSections ? 1 : (part.w[5] & 7) + 1;
    int count = 0, first = 0, value = 0;
    range.sections = 1;
    // A part without sections has no key bits in its -1; its package has the one header.
    FindPartPin(part.package(), range.sections, count, first, noSections ? 0 : (part.w[5] >> 3) & 3, value);
    // The count is checked before the division below, so an empty or oversized result never yields
    // a range.
    if (count > kMaxSectionObjects || count < 1)
        return false;
    // For example, a count of 40 over 2 sections with first 100 gives section 2 a count of 20 and
    // a first of 120. Dropping the 4 trailing records gives 16 objects, so last is 135.
    count /= range.sections;
    first += (range.section - 1) * count;
    // Every section but the last ends in the records that start the next one.
    if (!noSections && range.sections > 1)
        count -= 4;
    range.first = first;
    range.last = std::min(first + count - 1, kPackageStoreSize - 1);
    range.count = count;
    return true;
}

void DrawFootprint(plat::Dc& dc, BoardObject& part, int color, int show)
{
    // The library font number goes in the high byte of the style word, with 1 in the low byte.
    const int labelStyle = g_boardSettings.lib_font * 256 + 1;
    int32_t px = part.w[0], py = part.w[1];
    WorldToScreen(px, py);
    // The screen position is recorded before any early return, so deleted or unnamed parts still
    // update it.
    g_partPosition = {px, py};
    if (part.kind() == kKindDeleted || part.text() == nullptr)
        return;
    if (isSilkColor(color) && !silkShown(part, color))
        return;
    if (!resolvePackage(part))
        return;

    const int package = part.package();
    PartSection range;
    if (!PartSectionRange(part, range))
        return;
    const int count = range.count, first = range.first;
    bool valueOnlyEmpty = false;
    std::string label = PartReferenceLabel(part, range.sections, range.section, valueOnlyEmpty);

    // Word 6 holds the rotation in its low 12 bits and the mirror flag in bit 12. For example,
    // 0x1384 gives rotation 900, mirrored.
    const int rotation = part.w[6] & 0xFFF;
    const int mirror = (part.w[6] >> 12) & 1;
    const bool upright = (part.w[4] & 0x100) != 0;
    // Outlines and labels are drawn only in copy raster mode. In invert mode the part is shown
    // only as its drag box.
    const bool copy = g_paint.rasterMode == kModeCopy;
    if (copy && count >= 1) {
        DrawPackageObjects(dc, color, first, range.last, rotation, mirror, upright, part.layer(), show);
    }
    int labelWidth = 0;
    // A part without a reference text yet (an empty name) shows no label.
    const bool named = part.text() != nullptr && part.text()[0] != '\0';
    if (copy && named && !label.empty() && count >= 1 && !valueOnlyEmpty && isSilkColor(color)) {
        label = plat::upperCaseAscii(label);
        int32_t lx = part.w[2], ly = part.w[3];
        WorldToScreen(lx, ly);
        TransformPoint(lx, ly, lx, ly, rotation, mirror);
        labelWidth = DrawStrokeText(dc, lx, ly, label, labelStyle, PartLabelAngle(part), color);
    } else if (g_paint.rasterMode == kModeInvert) {
        drawDragBox(dc, package, rotation, mirror);
    }
    // Word 8 keeps the width of the label just drawn; it is 0 whenever no label was drawn on this
    // paint.
    part.w[8] = labelWidth;
}

void DrawPackageObjects(plat::Dc& dc, int color, int first, int last, int rotation, int mirror,
                        int upright, int partLayer, int show)
{
    // The range is clamped to the store, so a caller's overlong range only stops at its end.
    first = std::max(first, 0);
    last = std::min(last, kPackageStoreSize - 1);
    const bool silk = isSilkColor(color);
    const int current = g_edit.currentLayer;
    const double angle = rotation * kTenthDegree;
    // Package arcs bend about (x2, y1); a quarter or three-quarter turn moves the bend to the
    // other corner, which exchanging the ends restores.
    const bool swapArcEnds = (rotation >= 450 && rotation < 1350) || (rotation >= 2250 && rotation < 3150);
    // Each object is mapped to screen first and rotated about the transformed frame second. Every
    // point below uses the same order, so the shapes stay consistent.
    for (int i = first; i <= last; ++i) {
        const BoardObject& o = g_packages.objects[static_cast<size_t>(i)];
        int32_t x = o.w[0], y = o.w[1];
        WorldToScreen(x, y);
        TransformPoint(x, y, x, y, rotation, mirror);
        auto second = [&](int32_t& sx, int32_t& sy) {
            sx = o.w[2];
            sy = o.w[3];
            WorldToScreen(sx, sy);
            TransformPoint(sx, sy, sx, sy, rotation, mirror);
        };
        switch (o.kind()) {
        case kKindLine:
            if (silk) {
                int32_t x2 = 0, y2 = 0;
                second(x2, y2);
                DrawTrace(dc, x, y, x2, y2, color, kStyleSolid, kPackageLineWidth);
            }
            break;
        case kKindRectangle:
            if (silk) {
                int32_t w = o.w[2], h = o.w[3];
                WorldToScreen(w, h);
                // Any rotation of 8 or more draws the rectangle through its size and angle.
                // Smaller rotations draw it as an axis box from its two mapped corners.
                if (rotation >= 8) {
                    DrawRotatedRect(dc, x, y, w, h, color, kStyleSolid, o.w[6], kPackageLineWidth,
                                    angle, mirror);
                } else {
                    int32_t x2 = o.w[0] + o.w[2], y2 = o.w[1] + o.w[3];
                    WorldToScreen(x2, y2);
                    TransformPoint(x2, y2, x2, y2, rotation, mirror);
                    DrawBox(dc, x, y, x2, y2, color, kStyleSolid, o.w[6], kPackageLineWidth);
                }
            }
            break;
        case kKindEllipse:
            if (silk) {
                int32_t rx = o.w[2], ry = o.w[3];
                WorldToScreen(rx, ry);
                // Within 30 degrees of a quarter or three-quarter turn, the radii are exchanged.
                // Rotation 800, for example, differs from 900 by 100 and swaps them.
                if (std::abs(rotation - 900) < 300 || std::abs(rotation - 2700) < 300)
                    std::swap(rx, ry);
                DrawEllipse(dc, x, y, rx, ry, color, kStyleSolid, kFillHollow, kPackageLineWidth);
            }
            break;
        case kKindArc:
            if (silk) {
                int32_t x2 = 0, y2 = 0;
                second(x2, y2);
                if (swapArcEnds)
                    DrawArcTrace(dc, x2, y2, x, y, color, kStyleSolid, kPackageLineWidth);
                else
                    DrawArcTrace(dc, x, y, x2, y2, color, kStyleSolid, kPackageLineWidth);
            }
            break;
        case kKindPolygon:
            if (silk && o.points() != nullptr) {
                // A negative point count draws nothing. The span covers n x,y pairs.
                const int n = std::max(o.w[2], 0);
                DrawPolygon(dc, std::span<const int32_t>(o.points(), static_cast<size_t>(2 * n)), n,
                            color, kStyleSolid, o.w[6], o.w[7], 1, rotation, mirror);
            }
            break;
        case kKindText: {
            const char* text = o.text();
            if (text == nullptr || g_boardSettings.pin_font == kPinFontHidesTexts || IsLabelPlaceholder(o))
                break;
            // Texts with word 6 equal to 3 are drawn only in copper paints, when the hidden
            // setting is on and the part, the current layer or both are on all layers or match.
            if (o.w[6] == 3) {
                const bool onLayer = partLayer == current || partLayer == kLayerAll || current == kLayerAll;
                if (g_boardSettings.hidden != 0 && !silk && onLayer) {
                    // Upright text keeps angle 0; otherwise it counter-rotates, so rotation 900
                    // gives 2700.
                    const int angleWord = upright ? 0 : (rotation == 0 ? 0 : 3600 - rotation);
                    DrawFontText(dc, x, y, text, g_boardSettings.pin_font * 256 + 1, angleWord,
                                 color, 1);
                }
            } else if (silk) {
                const int sizeIndex = (o.w[2] >> 8) & 0x7F;
                // Size indexes 3 and 6 fall back to style 0.
                const int style = sizeIndex == 3 || sizeIndex == 6 ? 0 : o.w[2];
                int angleWord = rotation == 0 ? 0 : 3600 - rotation;
                if (mirror)
                    angleWord |= 0x1000;
                DrawStrokeText(dc, x, y, text, style, angleWord, color);
            }
            break;
        }
        case kKindPad: {
            // Pads belong to copper paints only.
            if (silk)
                break;
            int32_t xs = o.w[2], ys = o.w[3];
            WorldToScreen(xs, ys);
            const int32_t hole = ScreenLength(o.w[6]);
            int padColor = color;
            if (onPowerPlane()) {
                // On a power plane, a pad with no hole is skipped and a holed pad is cut out in
                // the background colour.
                if (o.w[6] <= 0)
                    break;
                padColor = BackgroundColor();
            }
            // The pad shape comes from the low four bits of word 5.
            DrawPad(dc, x, y, padColor, o.w[5] & 15, xs, ys, hole, rotation, mirror);
            break;
        }
        default:
            break;
        }
    }
    (void)show;
}
