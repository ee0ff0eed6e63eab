/*
 * Draws placed part instances and builds their label texts. DrawPartInstance first resolves an
 * instance still known only by name, then takes its gate's section of the symbol element store
 * through PartElementRange, sets g_partOrigin and draws those elements in two passes through
 * DrawSymbolElements: closed body shapes first, then lines, pins, texts and the rest, so strokes
 * land over fills. In copy mode only, the reference and value labels follow, built by
 * MakePartLabels from the instance's "prefix:value" text. SetPartLabelAnchor rewrites a newly
 * resolved instance's text and label point from the symbol's placeholder texts.
 */
#include "schemora/core/part_painter.h"

#include "common/string_helpers.h"
#include "platform/core/ui_host.h"
#include "schemora/core/app_state.h"
#include "schemora/core/current_document.h"
#include "schemora/core/paint_style.h"
#include "schemora/core/part_library.h"
#include "schemora/core/part_transforms.h"
#include "schemora/core/sheet_state.h"
#include "schemora/core/settings.h"
#include "schemora/core/shape_painters.h"
#include "schemora/core/symbol_elements.h"
#include "schemora/core/text_painter.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <span>
#include <cstdio>
#include <optional>

namespace {

// Vertical distance below the reference point at which a non-'U' part's value is drawn.
constexpr int kValueBelowReference = 54;
// Units per character by which mirrored texts are shifted to end at their anchor, in
// DrawSymbolText and for the second half of split element texts.
constexpr int kMirroredCharWidth = 42;

// The instance's placement, handed to every element painter: orientation keeps only the low 12
// bits of word 7, elementFlag is gate bit 0x20.
struct Placement {
    int orientation = 0;
    bool mirror = false;
    bool upright = false;
    int elementFlag = 0;
};

const PartSymbol* symbolOf(const DrawObject& instance) { return SymbolOfInstance(instance); }

// The gate and body words of an instance; all bits set counts as 0.
int gateWord(const DrawObject& instance) { return instance.w[5] == -1 ? 0 : instance.w[5]; }

// Truncates at the first c, if any: cutAt("R5!STANDARD", '!') gives "R5".
std::string cutAt(std::string text, char c)
{
    if (const size_t p = text.find(c); p != std::string::npos)
        text.erase(p);
    return text;
}

// Removes one trailing 'o' and reports whether it did: "10ko" becomes "10k" and true; an empty
// text returns false.
bool dropFinalO(std::string& text)
{
    if (text.empty() || text.back() != 'o')
        return false;
    text.pop_back();
    return true;
}

// The prefix and number, plus a gate letter from 'a' only when the package has several gates:
// ("U", 3, 2, 4) gives "U3c", ("R", 12, 0, 1) gives "R12"; snprintf cuts longer results to 127
// characters.
std::string numbered(const std::string& prefix, int number, int slot, int gates)
{
    char out[128];
    if (gates > 1)
        std::snprintf(out, sizeof out, "%s%d%c", prefix.c_str(), number, 'a' + slot);
    else
        std::snprintf(out, sizeof out, "%s%d", prefix.c_str(), number);
    return out;
}

int textWidth(plat::Dc& dc, std::string_view text, int attribute)
{
    // The previous font is selected back afterwards, so measuring leaves the device context's
    // selection as it was.
    const plat::Font old = dc.SelectObject(MakeTextFont(attribute, 0, kRoleText));
    const int width = dc.GetTextExtent(text).cx;
    dc.SelectObject(old);
    return width;
}

void transformed(const DrawObject& e, int lx, int ly, const Placement& p, int* x, int* y)
{
    (void)e;
    TransformPartPoint(lx, ly, x, y, p.orientation, p.mirror ? 1 : 0);
}

// Part shading applies when the setting is on and the drawing is not a monochrome print.
bool partShading() { return g_settings.PartShade != 0 && !g_drawModes.monochromePrint; }

// The fill of a closed body element, with part shading filling hollow bodies.
int bodyFill(int fill) { return fill == kFillHollow && partShading() ? kFillShading : fill; }

void drawBodyRect(plat::Dc& dc, const DrawObject& e, const Placement& p, int role)
{
    int x1, y1, x2, y2;
    transformed(e, e.w[0], e.w[1], p, &x1, &y1);
    transformed(e, e.w[0] + e.w[2], e.w[1] + e.w[3], p, &x2, &y2);
    // Only the low two bits of word 5 are the line style; word 7 is the fill and word 6 the line
    // width.
    const int style = e.w[5] & 3;
    int fill = e.w[7];
    int fillRole = role;
    // With shading on, a solid-lined hollow rectangle gets the shading fill, and a solid-filled
    // one is filled in the shading role instead of the element's role.
    if (style == 0 && partShading()) {
        if (fill == kFillHollow)
            fill = kFillShading;
        else if (fill == kFillSolid)
            fillRole = kRoleShading;
    }
    if (e.type() == kObjRoundRect) {
        // The corner rounding follows the placed size: a 200 by 100 box gives min(200, 100) / 4 =
        // 25 and 100 / 4 = 25.
        const int dx = std::abs(x2 - x1), dy = std::abs(y2 - y1);
        DrawRoundRect(dc, x1, y1, x2, y2, std::min(dx, dy) / 4, dy / 4, fillRole, style, fill, e.w[6]);
    } else {
        DrawRect(dc, x1, y1, x2, y2, fillRole, style, fill, e.w[6]);
    }
}

void drawBodyPolygon(plat::Dc& dc, const DrawObject& e, const Placement& p, int role)
{
    // The point count is clamped into 0..kPolygonPoints so the fixed array can hold every point.
    const int count = std::clamp(e.pointCount(), 0, kPolygonPoints);
    // A polygon without text or points draws nothing, yet its pass still counts it as drawn.
    if (!e.text || count == 0)
        return;
    std::array<plat::Point, kPolygonPoints> points;
    for (int i = 0; i < count; ++i)
        transformed(e, e.pointX(i), e.pointY(i), p, &points[static_cast<size_t>(i)].x, &points[static_cast<size_t>(i)].y);
    DrawPolygon(dc, std::span<const plat::Point>(points.data(), static_cast<size_t>(count)), role,
                e.w[5] & 3, e.w[7], e.w[6]);
}

// First pass: the closed shapes of the body. Returns whether something was drawn.
bool drawBodyElement(plat::Dc& dc, const DrawObject& e, const Placement& p, int role)
{
    int x, y;
    transformed(e, e.w[0], e.w[1], p, &x, &y);
    switch (e.type()) {
    case kObjRectangle:
    case kObjRoundRect: drawBodyRect(dc, e, p, role); return true;
    case 3: DrawEllipse(dc, x, y, 12, 12, role, plat::kPsSolid, kFillHollow, 6); return true;
    case kObjDot: DrawEllipse(dc, x, y, 16, 16, kRoleDot, plat::kPsSolid, kFillSolid, 1); return true;
    case kObjEllipse: DrawEllipse(dc, x, y, e.w[2], e.w[3], role, plat::kPsSolid, bodyFill(e.w[7]), e.w[6]); return true;
    case kObjTriangle: {
        // The element's rotation is added to the instance's orientation and wrapped: 2700 + 900
        // gives 0.
        const int angle = (e.rotation() + p.orientation) % 3600;
        DrawTriangle(dc, x, y, x, y, x + e.w[2], y + e.w[3], role, e.w[5] & 3, bodyFill(e.w[7]), e.w[6], angle, p.mirror);
        return true;
    }
    case kObjPolygon: drawBodyPolygon(dc, e, p, role); return true;
    default: return false;
    }
}

void drawPinLine(plat::Dc& dc, const DrawObject& e, int x, int y, int x2, int y2)
{
    // While dragging (invert mode) pins are drawn one unit wide; the terminal mark appears only in
    // copy mode with pin display on.
    const int width = g_drawModes.rasterMode == kModeInvert ? 1 : e.w[6];
    DrawLine(dc, x, y, x2, y2, kRoleTerminal, plat::kPsSolid, width);
    if (g_drawModes.rasterMode == kModeCopy && g_settings.PinDisplay != 0)
        DrawTerminalMark(dc, x, y);
}

void drawElementText(plat::Dc& dc, const DrawObject& e, const Placement& p, int x, int y)
{
    // Texts are not drawn while dragging; style 3 texts, the attribute texts, are skipped when
    // hidden items are set to hide.
    if (g_drawModes.rasterMode == kModeInvert || !e.text)
        return;
    if (e.w[5] == 3 && g_settings.hidden == kHiddenSettingHide)
        return;
    bool blank = false;
    int offset = 0;
    const std::string_view text(e.text);
    // The text is split at a blank sitting at offset - 1: first holds what precedes it, rest what
    // follows.
    const std::string after = SplitAtBlank(text, &blank, &offset);
    const std::string first(blank ? text.substr(0, static_cast<size_t>(offset - 1)) : text);
    // The text angle is the orientation less the element's own angle (low 12 bits of word 3),
    // brought into 0..3599: 900 - 2700 = -1800, then -1800 % 3600 + 3600 = 1800.
    const int angle = ((p.orientation - (e.w[3] & 0xFFF)) % 3600 + 3600) % 3600;
    int ax, ay;
    // Word 9 with word 1 is the text's second anchor, where a right-aligned text or the part after
    // the blank ends.
    transformed(e, e.w[9], e.w[1], p, &ax, &ay);
    const int attribute = e.w[2];
    // A style-6 text in an unmirrored 0 or 1800 placement is right-aligned when its end falls
    // within 40 units of the second anchor: x 100, width 200, anchor 310 ends at 300, so it is
    // drawn from 310 - 200 = 110, and nothing after a blank is drawn.
    if (e.w[5] == 6 && !p.mirror && (p.orientation == 0 || p.orientation == 1800)) {
        const int width = textWidth(dc, first, attribute);
        const int end = p.orientation == 0 ? x + width : x - width;
        if (std::abs(end - ax) < 40) {
            DrawSymbolText(dc, first, p.orientation == 0 ? ax - width : ax + width, y, angle,
                           p.elementFlag, p.mirror, p.upright, attribute);
            return;
        }
    }
    DrawSymbolText(dc, first, x, y, angle, p.elementFlag, p.mirror, p.upright, attribute);
    if (!blank)
        return;
    const std::string rest(text.substr(static_cast<size_t>(offset)));
    const int restWidth = textWidth(dc, rest, attribute);
    // The rest ends at the second anchor; mirrored, it starts after the first part, at 42 units a
    // character plus 63.
    int rx = ax - restWidth;
    if (p.mirror)
        rx = ax + kMirroredCharWidth * static_cast<int>(first.size()) + 63;
    DrawSymbolText(dc, rest, rx, ay, angle, p.elementFlag, p.mirror, p.upright, attribute);
}

// Second pass: lines, pins, texts, arrows, buses and arcs.
bool drawStrokeElement(plat::Dc& dc, const DrawObject& e, const Placement& p, int role)
{
    int x, y, x2, y2;
    transformed(e, e.w[0], e.w[1], p, &x, &y);
    switch (e.type()) {
    case kObjLine:
        transformed(e, e.w[2], e.w[3], p, &x2, &y2);
        // A line with a nonzero word 7 is a pin.
        if (e.w[7] != 0)
            drawPinLine(dc, e, x, y, x2, y2);
        else
            DrawLine(dc, x, y, x2, y2, role, e.w[5] & 3, e.w[6]);
        return true;
    case 3: DrawEllipse(dc, x, y, 12, 12, role, plat::kPsSolid, kFillHollow, 6); return true;
    case kObjDot: DrawEllipse(dc, x, y, 16, 16, kRoleDot, plat::kPsSolid, kFillSolid, 1); return true;
    case kObjArrow:
        transformed(e, e.w[2], e.w[3], p, &x2, &y2);
        DrawArrowLine(dc, x, y, x2, y2, role, e.w[5] & 3, e.w[7], e.w[6], 0);
        return true;
    case kObjBus:
        transformed(e, e.w[2], e.w[3], p, &x2, &y2);
        // A bus is always solid and 18 units wide.
        DrawLine(dc, x, y, x2, y2, role, plat::kPsSolid, 18);
        return true;
    case kObjArc:
        // An arc passes all of word 5 as its style, not only the low two bits.
        DrawArcFigure(dc, PlacedArcFigure(e.w[0], e.w[1], e.w[2], e.w[3], e.w[7], p.orientation, p.mirror), role,
                      e.w[5], e.w[6]);
        return true;
    // Texts return false, so they never count toward the drag limit.
    case kObjText: drawElementText(dc, e, p, x, y); return false;
    default: return false;
    }
}

// Dragged parts (raster mode 6) show at most this many non-text elements per pass.
constexpr int kDragElementLimit = 30;

void drawLabels(plat::Dc& dc, const DrawObject& instance, const PartSymbol& symbol, const Placement& p,
                const PartLabels& labels)
{
    // A label starting with 'U' marks a part whose second label is its type name, drawn at the
    // symbol's name point.
    const bool unitPart = instance.text && instance.text[0] == 'U';
    const bool hidden = InstanceReferenceHidden(instance);
    const PartLabelPlaces places = LabelPlacesOf(instance, symbol);
    // Nothing is drawn when the reference has no place; a 'U' part's name is then skipped too.
    if (!places.reference)
        return;
    int x, y;
    // The reference sits at the instance's label point, words 2 and 3.
    TransformPartPoint(instance.w[2], instance.w[3], &x, &y, p.orientation, p.mirror ? 1 : 0);
    if (!(unitPart && hidden) && !labels.reference.empty())
        DrawSymbolText(dc, labels.reference, x, y, p.orientation, 0, p.mirror, p.upright);
    if (unitPart) {
        if (!places.partName)
            return;
        // A 'U' part without its own type text shows the symbol's name after its last backslash.
        const std::string text = labels.second.empty() ? PartNameOf(symbol) : labels.second;
        int nx, ny;
        TransformPartPoint(symbol.w[13], symbol.w[14], &nx, &ny, p.orientation, p.mirror ? 1 : 0);
        DrawSymbolText(dc, text, nx, ny, p.orientation, 0, p.mirror, p.upright);
    } else if (!labels.second.empty()) {
        DrawSymbolText(dc, labels.second, x, y + kValueBelowReference, p.orientation, 0, p.mirror, p.upright);
    }
}

// Resolves an instance placed before its symbol was known; false when it cannot be drawn.
bool resolveInstance(DrawObject& instance)
{
    // An instance with a symbol index is already resolved, and is drawable only while that symbol
    // is in the table.
    if (instance.symbolIndex() != 0)
        return symbolOf(instance) != nullptr;
    int index = 0;
    const std::string_view name = instance.text ? instance.text : "";
    // A name not loaded, or found above kMaxPlaceableSymbol, cannot be placed: the user is told
    // and the instance becomes a deleted object.
    if (!FindLoadedPart(1, name, &index) || index > kMaxPlaceableSymbol) {
        char message[300];
        // The name is cut to 250 characters to fit the 300-byte message.
        std::snprintf(message, sizeof message, "Something wrong with part:%.250s", std::string(name).c_str());
        plat::MessageBox(message, plat::kMbIconInformation);
        // A deleted slot's text is freed by nobody later (closing frees texts and parts only).
        FreeStr(instance.text);
        instance.setType(kObjDeleted);
        return false;
    }
    // The found index goes into the instance's kind; its label anchor and text are then taken from
    // the symbol's placeholders.
    instance.setType(kObjPart + index);
    SetPartLabelAnchor(instance);
    return true;
}

}  // namespace

const PartSymbol* SymbolOfInstance(const DrawObject& instance)
{
    const int index = instance.symbolIndex();
    // Index 0 and anything beyond the loaded count or the table's slots give null.
    if (index < 1 || index > g_partSymbols.count || index >= kPartSymbolSlots)
        return nullptr;
    return &g_partSymbols.entries[static_cast<size_t>(index)];
}

std::string PartNameOf(const PartSymbol& symbol)
{
    // "STANDARD\RES" gives "RES"; a name without a backslash is returned whole.
    const size_t slash = symbol.name.rfind('\\');
    return slash == std::string::npos ? symbol.name : symbol.name.substr(slash + 1);
}

PartLabels MakePartLabels(std::string_view text, int number, int gateSlot, int gates,
                          bool referenceHidden, bool labelsUpright, int orientation)
{
    PartLabels labels;
    // Without a colon the whole text is the prefix: "R" with 12 gives "R12"; the '!' cut comes
    // after numbering, so "R!X" gives "R", and a hidden reference gives nothing.
    const size_t colon = text.find(':');
    if (colon == std::string_view::npos) {
        if (!referenceHidden)
            labels.reference = cutAt(numbered(std::string(text), number, gateSlot, gates), '!');
        return labels;
    }
    const std::string prefix(text.substr(0, colon));
    std::string value(text.substr(colon + 1));
    // A 'U' prefix is numbered even when hidden and keeps the value, less a leading backslash, as
    // its type: "U:\7400", 3, slot 2 of 4 gives "U3c" and "7400".
    if (!prefix.empty() && prefix[0] == 'U') {
        labels.reference = numbered(prefix, number, gateSlot, gates);
        labels.second = !value.empty() && value[0] == '\\' ? value.substr(1) : value;
        return labels;
    }
    // A value without a backslash joins the reference: "R:10ko" with 5 gives "R5 10k", and the
    // dropped 'o' sets invertedLabel only for non-upright labels at orientation 0; hidden, the
    // value stands alone.
    if (value.empty() || value[0] != '\\') {
        std::string reference = referenceHidden ? value : numbered(prefix, number, gateSlot, gates) + " " + value;
        if (dropFinalO(reference) && !labelsUpright && (orientation & 0xFFF) == 0)
            labels.invertedLabel = true;
        // The '!' cut follows the 'o' check, so "R:10ko!X" keeps its 'o' and gives "R5 10ko".
        labels.reference = cutAt(reference, '!');
        return labels;
    }
    // A backslash makes the value a separate second label: "R:\10k" with 5 gives "R5" and "10k";
    // hidden, the value becomes the reference.
    std::string second = cutAt(value.substr(1), '!');
    dropFinalO(second);
    if (referenceHidden) {
        labels.reference = second;
        return labels;
    }
    labels.reference = numbered(prefix, number, gateSlot, gates);
    labels.second = second;
    return labels;
}

void DrawSymbolText(plat::Dc& dc, std::string_view text, int x, int y, int angle, int mode,
                    bool mirror, bool upright, int attribute)
{
    // Only the part before the first ',' or ';' is drawn, or with mode 32 the part after it: "1,A"
    // shows "1", or "A".
    if (const size_t cut = text.find_first_of(",;"); cut != std::string_view::npos)
        text = mode == 32 ? text.substr(cut + 1) : text.substr(0, cut);
    // Upright texts are drawn unturned; an unmirrored positive angle turns the other way, 900
    // becoming 2700.
    if (upright)
        angle = 0;
    else if (angle > 0 && !mirror)
        angle = 3600 - angle;
    if (mirror) {
        // A mirrored text moves back along its angle by its length so it ends at the anchor: "R12"
        // is 3 × 42 - 15 = 111 units, so at angle 0 x drops by 111.
        const double length = static_cast<double>(text.size()) * kMirroredCharWidth - 15;
        const double a = angle * kTenthsToRadians;
        x -= static_cast<int>(length * std::cos(a));
        y += static_cast<int>(length * std::sin(a));
    }
    DrawTextString(dc, x, y, text, attribute, angle % 3600, kRoleText);
}

void DrawSymbolElements(plat::Dc& dc, int role, int first, int last, int orientation, bool mirror,
                        bool upright, int elementFlag)
{
    if (g_symbolElements.elements.empty())
        return;
    // Element 0 is never drawn, and last is held within both the store's count and its vector.
    first = std::max(first, 1);
    last = std::min({last, g_symbolElements.count, static_cast<int>(g_symbolElements.elements.size()) - 1});
    const Placement p{orientation & 0xFFF, mirror, upright, elementFlag};
    const bool dragging = g_drawModes.rasterMode == kModeInvert;
    int drawn = 0;
    // While dragging, each pass stops once more than kDragElementLimit elements were drawn; the
    // count restarts for the second pass.
    for (int i = first; i <= last && !(dragging && drawn > kDragElementLimit); ++i)
        drawn += drawBodyElement(dc, g_symbolElements[i], p, role) ? 1 : 0;
    drawn = 0;
    for (int i = first; i <= last && !(dragging && drawn > kDragElementLimit); ++i)
        drawn += drawStrokeElement(dc, g_symbolElements[i], p, role) ? 1 : 0;
}

bool PartElementRange(const DrawObject& instance, PartGateRange* range)
{
    const PartSymbol* symbol = symbolOf(instance);
    if (!symbol)
        return false;
    const int gate = gateWord(instance);
    // Symbols marked "%hier" (word 12 set to 1) always use variant 0; others take bits 3-4 of the
    // gate word.
    const int variant = symbol->w[12] == 1 ? 0 : (gate >> 3) & 3;
    int gates = 1, count = 0, first = 0;
    if (!FindPartPin(instance.symbolIndex(), &gates, &count, &first, variant, nullptr))
        return false;
    range->gates = gates;
    // The gate slot is bits 0-2, held below the gate count; each gate owns count / gates elements.
    range->slot = std::min(gate & 7, gates - 1);
    const int stride = count / gates;
    // With first 100, count 40 and 4 gates, slot 2 starts at 120 and ends at min(130 -
    // kGateSectionPadding, 139).
    range->first = first + range->slot * stride;
    // The last gate's section must not run into the next symbol's elements.
    range->last = std::min(range->first + stride - kGateSectionPadding, first + count - 1);
    range->empty = stride - kGateSectionPadding <= 0;
    return true;
}

std::optional<PartLabels> InstanceLabels(const DrawObject& instance, const PartGateRange& range)
{
    const PartSymbol* symbol = symbolOf(instance);
    if (!symbol || !instance.text || !instance.text[0])
        return std::nullopt;
    const int gate = gateWord(instance);
    // Hidden comes from the instance's bit or the symbol's "%no_des" mark in word 15; the number
    // is word 6, the orientation word 7's low 12 bits.
    const bool hidden = (gate & kReferenceHiddenBit) != 0 || symbol->w[15] == 1;
    const bool upright = (instance.w[4] & kLabelsUprightBit) != 0;
    return MakePartLabels(instance.text, instance.w[6], range.slot, range.gates, hidden, upright,
                          instance.w[7] & 0xFFF);
}

PartLabelPlaces LabelPlacesOf(const DrawObject& instance, const PartSymbol& symbol)
{
    bool referenceText = false;
    bool nameText = false;
    int gates = 1, count = 0, first = 0;
    // Only variant 0's block is searched for texts ending in '?': one starting "p?" marks a name
    // place, any other a reference place.
    if (FindPartPin(instance.symbolIndex(), &gates, &count, &first, 0, nullptr)) {
        const int end = std::min(first + count, static_cast<int>(g_symbolElements.elements.size()));
        for (int i = std::max(first, 1); i < end; ++i) {
            const DrawObject& e = g_symbolElements[i];
            const std::string_view text = e.type() == kObjText && e.text ? std::string_view(e.text) : "";
            if (text.ends_with('?'))
                (text.starts_with("p?") ? nameText : referenceText) = true;
        }
    }
    // A point of (0, 0) was never set: without its placeholder the label has no place.
    return {referenceText || instance.w[2] != 0 || instance.w[3] != 0,
            nameText || symbol.w[13] != 0 || symbol.w[14] != 0};
}

bool InstanceReferenceHidden(const DrawObject& instance)
{
    const PartSymbol* symbol = symbolOf(instance);
    return (gateWord(instance) & kReferenceHiddenBit) != 0 || (symbol && symbol->w[15] == 1);
}

ArcFigure PlacedArcFigure(int x1, int y1, int x2, int y2, int bulge, int orientation, bool mirror)
{
    const auto place = [&](plat::Point& point) {
        TransformPartPoint(point.x, point.y, &point.x, &point.y, orientation, mirror ? 1 : 0);
    };
    // Outside right angles the two ends are placed first and the figure is built from them, the
    // second end given first when mirrored.
    if (!IsRightAngle(orientation)) {
        plat::Point a{x1, y1}, b{x2, y2};
        place(a);
        place(b);
        return mirror ? ArcFigureOf(b.x, b.y, a.x, a.y, bulge) : ArcFigureOf(a.x, a.y, b.x, b.y, bulge);
    }
    // In a right angle the figure is built in symbol coordinates, then its corners, start and end
    // are each placed.
    ArcFigure figure = ArcFigureOf(x1, y1, x2, y2, bulge);
    for (plat::Point* point : {&figure.corner1, &figure.corner2, &figure.start, &figure.end})
        place(*point);
    // A mirror turns counterclockwise into clockwise: the arc then runs from its other end.
    if (mirror && !figure.straight)
        std::swap(figure.start, figure.end);
    return figure;
}

void DrawPartInstance(plat::Dc& dc, DrawObject& instance, int role)
{
    if (!resolveInstance(instance))
        return;
    const PartSymbol& symbol = *symbolOf(instance);
    // The symbol's placeholder text height (word 11) is recorded in g_paintRecord before anything
    // is drawn.
    g_paintRecord.lastTextHeight = symbol.w[11];
    PartGateRange range;
    if (!PartElementRange(instance, &range))
        return;
    const int gate = gateWord(instance);
    // g_partOrigin must be set before the elements are drawn, as every element point is placed
    // about it.
    g_partOrigin = {instance.w[0], instance.w[1]};
    const Placement p{instance.w[7] & 0xFFF, (instance.w[7] & kMirrorBit) != 0,
                      (instance.w[4] & kLabelsUprightBit) != 0, gate & 0x20};
    // A part dragged with the part editor's drag tool shows no elements, and since that is invert
    // mode no labels either.
    const bool dragFromEditor = g_editState.CurrentTool == kToolPartEditorDrag && g_drawModes.rasterMode == kModeInvert;
    if (!range.empty && !dragFromEditor)
        DrawSymbolElements(dc, role, range.first, range.last, p.orientation, p.mirror, p.upright, p.elementFlag);
    // Labels are drawn only in copy mode, never while dragging.
    if (g_drawModes.rasterMode != kModeCopy)
        return;
    if (const std::optional<PartLabels> labels = InstanceLabels(instance, range))
        drawLabels(dc, instance, symbol, p, *labels);
}

void SetPartLabelAnchor(DrawObject& instance)
{
    const PartSymbol* symbol = symbolOf(instance);
    if (!symbol || g_symbolElements.elements.empty())
        return;
    PartSymbol& entry = g_partSymbols.entries[static_cast<size_t>(instance.symbolIndex())];
    int gates = 1, count = 0, first = 0;
    if (!FindPartPin(instance.symbolIndex(), &gates, &count, &first, 0, nullptr))
        return;
    bool prefixFound = false;
    for (int i = first; i < first + count; ++i) {
        const DrawObject& e = g_symbolElements[i];
        if (e.type() != kObjText || !e.text)
            continue;
        const std::string_view text(e.text);
        if (text.empty() || text.back() != '?')
            continue;
        // Every "p?" text sets the symbol's name point (words 13 and 14); with several, the last
        // wins.
        if (text.substr(0, 2) == "p?") {
            entry.w[13] = e.w[0];
            entry.w[14] = e.w[1];
            continue;
        }
        // Only the first other placeholder counts: its text less the '?', upper-cased, is the
        // prefix, "r?" giving "R".
        if (prefixFound)
            continue;
        prefixFound = true;
        std::string prefix(text.substr(0, text.size() - 1));
        for (char& c : prefix)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        // The placeholder's position becomes the label point only while the instance has none,
        // that is (0, 0).
        if (instance.w[2] == 0 && instance.w[3] == 0) {
            instance.w[2] = e.w[0];
            instance.w[3] = e.w[1];
        }
        // The instance's text becomes the prefix plus any ":value" of the old text: old "X:10k"
        // with "r?" gives "R:10k"; old text without a colon gives "R".
        std::string newText = prefix;
        if (instance.text) {
            const std::string_view old(instance.text);
            if (const size_t colon = old.find(':'); colon != std::string_view::npos)
                newText += ":" + std::string(old.substr(colon + 1));
        }
        FreeStr(instance.text);
        instance.text = StrDupChecked(newText);
        // A gate word of -1 becomes 0.
        if (instance.w[5] == -1)
            instance.w[5] = 0;
    }
}
