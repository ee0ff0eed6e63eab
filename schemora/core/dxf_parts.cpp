// DXF of what the part painter and the title-block painter draw: a placed part's symbol
// elements and labels, and the sheet border with the title block.
#include "schemora/core/dxf_export.h"

#include "common/dxf_entities.h"
#include "schemora/core/current_document.h"
#include "schemora/core/part_painter.h"
#include "schemora/core/part_transforms.h"
#include "schemora/core/settings.h"
#include "schemora/core/sheet_painter.h"
#include "schemora/core/symbol_elements.h"
#include "schemora/core/text_width_estimate.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// The value label of a part whose instance text does not start with 'U' is written this many units
// below the reference, at the same x.
constexpr int kValueBelowReference = 54;
// Per-character width used for mirrored text: DxfWriteSymbolText moves mirrored text back along
// its direction by this much per character, and writeElementText places the number of a mirrored
// pin text after the name by it.
constexpr int kMirroredCharWidth = 48;
constexpr int kSmallCircleRadius = 12;
constexpr int kPinDotRadius = 16;
// A right-aligned name whose estimated end falls within this distance of the element's second
// anchor is moved so that it ends exactly at that anchor.
constexpr int kPinNameSnap = 40;
constexpr int kMirroredRestOffset = 63;
// Values of an element's style word (w[5]): 3 marks text left out while the hidden setting hides,
// and 6 marks right-aligned text.
constexpr int kHiddenText = 3;
constexpr int kRightAlignedText = 6;

// Orientation is in tenths of a degree (0 to 3599, low 12 bits only). labelFlags becomes the mode
// of DxfWriteSymbolText, where 32 (0x20) picks the half of a comma-split text after the comma.
struct Placement {
    int orientation = 0;
    bool mirror = false;
    int labelFlags = 0;
};

// Maps a symbol-local point to its placed position through the shared part transform, applying
// orientation and mirror.
void place(int lx, int ly, const Placement& p, int* x, int* y)
{
    TransformPartPoint(lx, ly, x, y, p.orientation, p.mirror ? 1 : 0);
}

// When the orientation is a right angle, both corners are transformed and the rectangle stays
// axis-aligned. Otherwise the transformed first corner anchors a rotated rectangle that keeps the
// unrotated width and height (w[2], w[3]).
void writeElementRect(std::string& out, const DrawObject& e, const Placement& p)
{
    int x1, y1, x2, y2;
    place(e.w[0], e.w[1], p, &x1, &y1);
    if (IsRightAngle(p.orientation)) {
        place(e.w[0] + e.w[2], e.w[1] + e.w[3], p, &x2, &y2);
        DxfWriteRect(out, x1, y1, x2, y2);
        return;
    }
    DxfWriteRotatedRect(out, x1, y1, x1, y1, x1 + e.w[2], y1 + e.w[3], 0, 0, 0, 0,
                        p.orientation * kTenthsToRadians, p.mirror);
}

// A pin name and its pin number share one text ("A1 3"): the name at the element's point,
// the number right-aligned at its second anchor, as the painter places them.
void writeElementText(std::string& out, const DrawObject& e, const Placement& p, int x, int y)
{
    // Nothing is written for an element with no text, or for hidden-style text while the hidden
    // setting hides it.
    if (!e.text || (e.w[5] == kHiddenText && g_settings.hidden == kHiddenSettingHide))
        return;
    bool blank = false;
    int offset = 0;
    const std::string_view text(e.text);
    // offset is the index just past the blank. For "A1 3", offset is 3, first is "A1" and rest is
    // "3".
    SplitAtBlank(text, &blank, &offset);
    const std::string_view first = blank ? text.substr(0, static_cast<size_t>(offset - 1)) : text;
    // The text's own rotation (low 12 bits of w[3]) is taken from the part's orientation and
    // brought into 0 to 3599. For example, orientation 0 and w[3] 900 give (-900 % 3600 + 3600) %
    // 3600 = 2700.
    const int angle = ((p.orientation - (e.w[3] & 0xFFF)) % 3600 + 3600) % 3600;
    int ax, ay;
    // The second anchor takes its x from w[9] and shares the element's y.
    place(e.w[9], e.w[1], p, &ax, &ay);
    // Only unmirrored parts at 0 or 180 degrees are snapped. Example: x 100, width 60 and ax 170
    // give an end at 160, which is within 40 of ax, so the name is written at 110 and the number
    // part is dropped.
    if (e.w[5] == kRightAlignedText && !p.mirror && (p.orientation == 0 || p.orientation == 1800)) {
        const int width = EstimateTextWidth(first);
        const int end = p.orientation == 0 ? x + width : x - width;
        if (std::abs(end - ax) < kPinNameSnap) {
            DxfWriteSymbolText(out, first, p.orientation == 0 ? ax - width : ax + width, y, angle,
                               p.labelFlags, p.mirror);
            return;
        }
    }
    DxfWriteSymbolText(out, first, x, y, angle, p.labelFlags, p.mirror);
    if (!blank)
        return;
    const std::string_view rest = text.substr(static_cast<size_t>(offset));
    // The number ends at the anchor. When mirrored, it starts after the name instead: "A1" gives
    // ax + 2*48 + 63 = ax + 159.
    int rx = ax - EstimateTextWidth(rest);
    if (p.mirror)
        rx = ax + kMirroredCharWidth * static_cast<int>(first.size()) + kMirroredRestOffset;
    DxfWriteSymbolText(out, rest, rx, ay, angle, p.labelFlags, p.mirror);
}

// x and y are the already placed first point. Arcs go through PlacedArcFigure with the raw local
// points, w[7] and the placement, not through the placed ends.
void writeTwoPointElement(std::string& out, const DrawObject& e, const Placement& p, int x, int y)
{
    int x2, y2;
    place(e.w[2], e.w[3], p, &x2, &y2);
    switch (e.type()) {
    case kObjArrow: DxfWriteArrowHead(out, x, y, x2, y2, e.w[6]); break;
    case kObjBus: DxfWriteBus(out, x, y, x2, y2); break;
    case kObjArc:
        DxfWriteArcFigure(out, PlacedArcFigure(e.w[0], e.w[1], e.w[2], e.w[3], e.w[7], p.orientation, p.mirror));
        break;
    default: DxfWriteLine(out, x, y, x2, y2); break;
    }
}

// A body outline (the op-amp's triangle, a diode's arrow): its points as the part is placed.
void writeElementPolygon(std::string& out, const DrawObject& e, const Placement& p)
{
    // The lambda captures nothing, so the placement reaches it through the context pointer.
    DxfWritePolygon(out, e, [](const void* context, int lx, int ly, int* x, int* y) {
        place(lx, ly, *static_cast<const Placement*>(context), x, y);
    }, &p);
}

// Every branch uses the placed first point, except rectangles and polygons, which place their own
// points. Types not listed here are skipped.
void writeElement(std::string& out, const DrawObject& e, const Placement& p)
{
    int x, y;
    place(e.w[0], e.w[1], p, &x, &y);
    switch (e.type()) {
    case kObjLine:
    case kObjArrow:
    case kObjBus:
    case kObjArc: writeTwoPointElement(out, e, p, x, y); break;
    case kObjRectangle:
    case kObjRoundRect: writeElementRect(out, e, p); break;
    // Type 3 is written as a circle of radius 12.
    case 3: DxfWriteCircle(out, x, y, kSmallCircleRadius, kSmallCircleRadius); break;
    case kObjDot: DxfWriteCircle(out, x, y, kPinDotRadius, kPinDotRadius); break;
    case kObjEllipse: DxfWriteCircle(out, x, y, e.w[2], e.w[3]); break;
    case kObjTriangle:
        // The triangle's rotation is added to the part's orientation, modulo 3600.
        DxfWriteTriangle(out, x, y, x, y, x + e.w[2], y + e.w[3],
                         (e.rotation() + p.orientation) % 3600, p.mirror);
        break;
    case kObjText: writeElementText(out, e, p, x, y); break;
    case kObjPolygon: writeElementPolygon(out, e, p); break;
    default: break;
    }
}

// With no reference place, no labels at all are written. Labels stay at angle 0 when the part
// keeps them upright. For 'U' parts, the reference can be hidden, and the second label goes at the
// symbol's w[13], w[14], falling back to the part name. For other parts, the second label sits 54
// units under the reference.
void writeLabels(std::string& out, const DrawObject& instance, const PartSymbol& symbol,
                 const Placement& p, bool upright, const PartLabels& labels)
{
    const PartLabelPlaces places = LabelPlacesOf(instance, symbol);
    if (!places.reference)
        return;
    const int angle = upright ? 0 : p.orientation;
    const bool unitPart = instance.text && instance.text[0] == 'U';
    int x, y;
    place(instance.w[2], instance.w[3], p, &x, &y);
    if (!(unitPart && InstanceReferenceHidden(instance)) && !labels.reference.empty())
        DxfWriteSymbolText(out, labels.reference, x, y, angle, 0, p.mirror);
    if (unitPart) {
        if (!places.partName)
            return;
        const std::string text = labels.second.empty() ? PartNameOf(symbol) : labels.second;
        int nx, ny;
        place(symbol.w[13], symbol.w[14], p, &nx, &ny);
        DxfWriteSymbolText(out, text, nx, ny, angle, 0, p.mirror);
    } else if (!labels.second.empty()) {
        DxfWriteSymbolText(out, labels.second, x, y + kValueBelowReference, angle, 0, p.mirror);
    }
}

}  // namespace

// For "a,b", mode 32 writes "b" and any other mode writes "a". The angle is mirrored into DXF
// sense: 900 becomes 2700, and 0 stays 0. Mirrored text is moved back along its direction by
// characters × 48 + 1. For "R1" at angle 0, that is 97 units to the left.
void DxfWriteSymbolText(std::string& out, std::string_view text, int x, int y, int angle, int mode,
                        bool mirror)
{
    if (const size_t cut = text.find(','); cut != std::string_view::npos)
        text = mode == 32 ? text.substr(cut + 1) : text.substr(0, cut);
    // DXF angles run counter-clockwise with y up; the sheet's run the other way.
    if (angle > 0)
        angle = 3600 - angle;
    if (mirror) {
        const double length = static_cast<double>(text.size()) * kMirroredCharWidth + 1;
        const double a = angle * kTenthsToRadians;
        x -= static_cast<int>(length * std::cos(a));
        y += static_cast<int>(length * std::sin(a));
    }
    DxfWriteText(out, x, y, text, 0, angle % 3600);
}

void DxfWriteSymbolElements(std::string& out, int first, int last, int orientation, bool mirror,
                            int labelFlags)
{
    // Slot 0 is never written. last is held to both the element count and the last valid index, so
    // out-of-range bounds write nothing extra.
    if (g_symbolElements.elements.empty())
        return;
    first = std::max(first, 1);
    last = std::min({last, g_symbolElements.count, static_cast<int>(g_symbolElements.elements.size()) - 1});
    const Placement p{orientation & 0xFFF, mirror, labelFlags};
    for (int i = first; i <= last; ++i)
        writeElement(out, g_symbolElements[i], p);
}

void DxfWritePart(std::string& out, const DrawObject& instance)
{
    // A placeholder whose symbol was never found has nothing to draw.
    const PartSymbol* symbol = SymbolOfInstance(instance);
    PartGateRange range;
    if (!symbol || !PartElementRange(instance, &range))
        return;
    g_partOrigin = {instance.w[0], instance.w[1]};
    const int gate = instance.w[5] == -1 ? 0 : instance.w[5];
    const Placement p{instance.w[7] & 0xFFF, (instance.w[7] & kMirrorBit) != 0, gate & 0x20};
    // An empty element range skips only the symbol elements; labels are still written.
    if (!range.empty)
        DxfWriteSymbolElements(out, range.first, range.last, p.orientation, p.mirror, p.labelFlags);
    if (const std::optional<PartLabels> labels = InstanceLabels(instance, range))
        writeLabels(out, instance, *symbol, p, (instance.w[4] & kLabelsUprightBit) != 0, *labels);
}

void DxfWriteTitleBlock(std::string& out)
{
    const TitleBlockLayout layout = TitleBlockLayoutOf(g_current.sheetSize);
    // Both frames are always written, even with no title-block objects.
    for (const plat::Rect& frame : {layout.outer, layout.inner})
        DxfWriteRect(out, frame.left, frame.top, frame.right, frame.bottom);
    if (g_titleBlock.objects.empty())
        return;
    const int dx = layout.dx;
    const int dy = layout.dy;
    // Slot 0 is skipped, and the count is capped at the last store slot. Every object is moved by
    // the layout's dx and dy. Title texts pass w[2] and w[3] on to DxfWriteText, and other types
    // are skipped.
    const int count = std::min(g_titleBlock.count, kObjectStoreSlots - 1);
    for (int i = 1; i <= count; ++i) {
        const DrawObject& o = g_titleBlock.objects[i];
        const int x = o.w[0] + dx;
        const int y = o.w[1] + dy;
        switch (o.type()) {
        case kObjLine: DxfWriteLine(out, x, y, o.w[2] + dx, o.w[3] + dy); break;
        case kObjRectangle: DxfWriteRect(out, x, y, x + o.w[2], y + o.w[3]); break;
        case kObjEllipse: DxfWriteCircle(out, x, y, o.w[2], o.w[3]); break;
        case kObjArc: DxfWriteArcObject(out, x, y, o.w[2] + dx, o.w[3] + dy); break;
        case kObjText: DxfWriteText(out, x, y, TitleBlockText(o.text), o.w[2], o.w[3]); break;
        default: break;
        }
    }
}
