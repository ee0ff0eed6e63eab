/*
 * Produces what one layer puts on film by walking the board objects and feeding an ArtworkSink.
 * Board lines, arcs, rectangles, ellipses, polygons, texts and pads are drawn directly, and each
 * placed part goes through PartFilm, which moves its package records into board coordinates. Every
 * pad goes through padOnLayer, which picks copper, mask or paste for the layer, and then PadFilm,
 * which flashes an aperture while the pad stays square to the axes and draws regions otherwise.
 * PartFilm and WalkDrillHits set g_partPosition to the part's origin while they transform its
 * records and restore the earlier value afterwards. A plane layer ends with the plane film's own
 * artwork.
 */
#include "tracelyn/copper/layer_artwork.h"

#include "common/pcb/layer_passes.h"
#include "tracelyn/copper/copper_rectangle.h"
#include "tracelyn/copper/pad_half_sizes.h"
#include "tracelyn/copper/plane_film.h"
#include "tracelyn/core/board_settings.h"
#include "tracelyn/core/board_state.h"
#include "tracelyn/core/object_painters.h"
#include "tracelyn/core/outline_editing.h"
#include "tracelyn/core/package_geometry.h"
#include "tracelyn/core/package_tables.h"
#include "tracelyn/core/placed_pads.h"
#include "tracelyn/core/stroke_font.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

// The stroke width used for the board edge on the outline film.
constexpr int kOutlineWidth = 10;
// An ellipse becomes a 72-point polygon, one point every 5 degrees.
constexpr int kCurveSteps = 72;
// Caps the vertex count read from word 2 of a polygon record.
constexpr int kMaxPolygonVertices = 100000;

bool isCopper(int layer)
{
    return layer >= 0 && layer <= 15;
}

// Whether an object on `objectLayer` belongs to the film of `layer`.
bool onFilm(int objectLayer, int layer)
{
    // An object on all layers goes on every copper film, but not on silk, mask, paste or any other
    // film.
    return objectLayer == layer || (objectLayer == kLayerAll && isCopper(layer));
}

// The side a pad's mask and paste belong to: 18 and 20 take the top and all layers, 19 and 21
// the inner and bottom layers and all layers.
bool onPadSide(int padLayer, int layer)
{
    const bool top = layer == kLayerMaskTop || layer == kLayerPasteTop;
    if (padLayer == kLayerAll)
        return true;
    return top ? padLayer == kLayerTop : padLayer >= 1 && padLayer <= 15;
}

// A pad as it sits on the board: centre, sizes, hole, turn and the layer it is on.
struct FilmPad {
    int32_t x = 0, y = 0;
    // The low four bits of word 5.
    int shape = 0;
    // Full sizes across the pad.
    int32_t xs = 0, ys = 0, hole = 0;
    int rotation = 0;       // tenths of a degree from 8 up; below 8 not turned
    int mirror = 0;
    int layer = 0;
};

// Holds the sink and the pad by reference, so the FilmPad must outlive the PadFilm. A PadFilm is
// only made for the length of one padOnLayer call.
class PadFilm {
public:
    PadFilm(ArtworkSink& sink, const FilmPad& pad) : sink_(sink), pad_(pad) {}

    // The copper of the pad: flashed where an aperture has its shape, else drawn.
    void copper()
    {
        // With RoundVias set, vias and layer-pair vias are flashed round with their x size as the
        // diameter.
        int shape = pad_.shape;
        if ((shape == kPadVia || shape == kPadLayerPair) && g_boardSettings.RoundVias != 0)
            shape = kPadRound;
        switch (shape) {
        case kPadRound:
            flashRound(pad_.xs);
            break;
        case kPadOblong:
            solid(kApertureOval, pad_.xs, pad_.ys, 0);
            break;
        case kPadRect:
        case kPadRectHole:
            solid(kApertureRectangle, pad_.xs, pad_.ys, 0);
            break;
        case kPadFinger:
            finger(0);
            break;
        case kPadVia:
        case kPadLayerPair: {
            // For example, xs 40 and ys 60 give half (40 + 60) / 4 = 25 and a 50 square. A via
            // with xs 0 gets a 10 square.
            const int half = viaHalf();
            solid(kApertureRectangle, 2 * half, 2 * half, 0);
            break;
        }
        // The ring and both cross lines are 1 wide.
        case kPadCross:
            ring(pad_.xs / 2);
            line(-pad_.xs / 2, 0, pad_.xs / 2, 0);
            line(0, -pad_.ys / 2, 0, pad_.ys / 2);
            break;
        case kPadThermal:
            // The four relief spokes run from the hole's edge out to the pad's edge, each 1 wide.
            // The middle stays open.
            line(pad_.hole / 2, 0, pad_.xs / 2, 0);
            line(-pad_.hole / 2, 0, -pad_.xs / 2, 0);
            line(0, pad_.hole / 2, 0, pad_.ys / 2);
            line(0, -pad_.hole / 2, 0, -pad_.ys / 2);
            break;
        // Any other shape code puts no copper on the film.
        default:
            break;
        }
    }

    // The solder-mask opening: the pad's outline grown by the mask clearance on every side.
    void mask(int32_t grow)
    {
        switch (pad_.shape) {
        case kPadVia:
        case kPadLayerPair:
            // A via gets a mask opening only in the square mask mode, and otherwise none.
            if (g_boardSettings.viamode == kViaModeMaskSquare) {
                const int half = viaHalf() + grow;
                solid(kApertureRectangle, 2 * half, 2 * half, 0);
            }
            break;
        // A thermal pad belongs to the plane and gets no mask opening.
        case kPadThermal:
            break;
        case kPadOblong:
            solid(kApertureOval, pad_.xs, pad_.ys, grow);
            break;
        case kPadRect:
        case kPadRectHole:
            solid(kApertureRectangle, pad_.xs, pad_.ys, grow);
            break;
        case kPadFinger:
            finger(grow);
            break;
        default:
            // Round pads and the other shapes get a round opening whose diameter is xs + 2 * grow.
            flashRound(pad_.xs + 2 * grow);
            break;
        }
    }

    // Paste goes on surface pads only: a drilled pad is soldered through its hole, where
    // paste would only run in.
    void paste()
    {
        if (pad_.shape == kPadRect)
            solid(kApertureRectangle, pad_.xs, pad_.ys, 0);
    }

private:
    // A turn below 8 tenths counts as none.
    bool turned() const { return pad_.rotation >= 8; }
    // For example, 2700 gives 3 quarter turns. A turn that is not a whole quarter gives 0, but
    // orthogonal() then keeps the pad from being flashed.
    int quarterTurns() const { return turned() && pad_.rotation % 900 == 0 ? (pad_.rotation / 900) % 4 : 0; }
    bool orthogonal() const { return !turned() || pad_.rotation % 900 == 0; }

    int viaHalf() const { return pad_.xs == 0 ? 5 : (pad_.xs + pad_.ys) / 4; }

    // Takes an offset from the pad's centre and turns and mirrors it about that centre the way the
    // pad is turned.
    std::array<int32_t, 2> at(int dx, int dy) const
    {
        int32_t x = pad_.x + dx, y = pad_.y + dy;
        if (turned())
            RotatePoint(pad_.x, pad_.y, x, y, pad_.rotation * kTenthDegree, pad_.mirror);
        return {x, y};
    }

    void flashRound(int32_t diameter)
    {
        // The diameter is never below 1.
        sink_.flash(pad_.x, pad_.y, {kApertureRound, std::max(diameter, 1), std::max(diameter, 1)});
    }

    // A rectangle or oval of xs x ys grown on every side; turned by quarters it stays a flash.
    void solid(int32_t shape, int32_t xs, int32_t ys, int32_t grow)
    {
        // The growth is added on both sides, and the result never drops below 1.
        xs = std::max(xs + 2 * grow, 1);
        ys = std::max(ys + 2 * grow, 1);
        if (orthogonal()) {
            // An odd number of quarter turns swaps the aperture's sides. A 100 x 40 pad turned by
            // 900 is flashed as 40 x 100.
            if (quarterTurns() % 2 == 1)
                std::swap(xs, ys);
            sink_.flash(pad_.x, pad_.y, {shape, xs, ys});
            return;
        }
        // A rectangle at any other angle becomes a four-corner region with its corners turned
        // about the centre.
        if (shape == kApertureRectangle) {
            rect(-xs / 2, -ys / 2, xs / 2, ys / 2);
            return;
        }
        // A turned oval: its straight middle as a turned rectangle, its round ends flashed.
        const int32_t d = std::min(xs, ys);
        // For example, xs 100 and ys 40 give d 40, runX 30 and runY 0. The rectangle runs from -30
        // to 30 by -20 to 20, and round flashes of 40 sit at ±30. The run that is zero lets the
        // loop below serve both orientations.
        const int32_t runX = (xs - d) / 2, runY = (ys - d) / 2;
        if (xs >= ys)
            rect(-runX, -d / 2, runX, d / 2);
        else
            rect(-d / 2, -runY, d / 2, runY);
        for (const int s : {-1, 1}) {
            const auto [x, y] = at(s * runX, s * runY);
            sink_.flash(x, y, {kApertureRound, d, d});
        }
    }

    void rect(int left, int top, int right, int bottom)
    {
        const auto a = at(left, top), b = at(right, top), c = at(right, bottom), d = at(left, bottom);
        const std::array<int32_t, 8> points = {a[0], a[1], b[0], b[1], c[0], c[1], d[0], d[1]};
        sink_.region(points);
    }

    void finger(int32_t grow)
    {
        // The finger rectangle runs from grow above the centre down to ys + grow below it. The
        // round flash of the same width sits on the centre and rounds that end. With xs 20, ys 100
        // and grow 0, that is -10..10 by 0..100 plus a flash of 20.
        const int hw = pad_.xs / 2 + grow;
        rect(-hw, -grow, hw, pad_.ys + grow);
        flashRound(2 * hw);
    }

    void line(int x1, int y1, int x2, int y2)
    {
        const auto a = at(x1, y1), b = at(x2, y2);
        // Helper lines are drawn 1 wide.
        sink_.line(a[0], a[1], b[0], b[1], 1);
    }

    // A thin circle of four quarter arcs.
    void ring(int r)
    {
        // The four quarter arcs are all about the centre (the sink's arc turns about (x2, y1)), so
        // no turn is needed.
        const int x = pad_.x, y = pad_.y;
        sink_.arc(x - r, y, x, y - r, 1);
        sink_.arc(x + r, y, x, y - r, 1);
        sink_.arc(x + r, y, x, y + r, 1);
        sink_.arc(x - r, y, x, y + r, 1);
    }

    ArtworkSink& sink_;
    const FilmPad& pad_;
};

void padOnLayer(ArtworkSink& sink, const FilmPad& pad, int layer)
{
    PadFilm film(sink, pad);
    if (isCopper(layer)) {
        // A layer-pair via is copper on its own layer and on the layer above it. A via on layer 3
        // is drawn on films 3 and 4.
        const bool pairVia = pad.shape == kPadLayerPair && pad.layer + 1 == layer;
        if (onFilm(pad.layer, layer) || pairVia)
            film.copper();
    } else if (layer == kLayerMaskTop || layer == kLayerMaskBottom) {
        if (onPadSide(pad.layer, layer))
            film.mask(g_boardSettings.mask);
    } else if (layer == kLayerPasteTop || layer == kLayerPasteBottom) {
        if (onPadSide(pad.layer, layer))
            film.paste();
    } else if (pad.layer == layer) {
        film.copper();
    }
}

// Points of an ellipse, counter-clockwise from its right end.
std::vector<int32_t> ellipsePoints(int x, int y, int rx, int ry)
{
    std::vector<int32_t> points;
    points.reserve(2 * kCurveSteps);
    for (int i = 0; i < kCurveSteps; ++i) {
        const double t = 2 * std::numbers::pi * i / kCurveSteps;
        points.push_back(x + static_cast<int32_t>(std::lround(rx * std::cos(t))));
        points.push_back(y + static_cast<int32_t>(std::lround(ry * std::sin(t))));
    }
    return points;
}

void closedOutline(ArtworkSink& sink, std::span<const int32_t> points, int width)
{
    // Closes the shape from the last point back to the first. Fewer than two points draw nothing,
    // and a trailing odd coordinate is ignored.
    const size_t n = points.size() / 2;
    for (size_t i = 0; n >= 2 && i < n; ++i) {
        const size_t k = (i + 1) % n;
        sink.line(points[2 * i], points[2 * i + 1], points[2 * k], points[2 * k + 1], width);
    }
}

void shape(ArtworkSink& sink, std::span<const int32_t> points, int fill, int width)
{
    // Fill pattern 1 is solid. Any other pattern is an outline of the given width.
    if (fill == 1)
        sink.region(points);
    else
        closedOutline(sink, points, width);
}

void ellipse(ArtworkSink& sink, int x, int y, int rx, int ry, int fill, int width)
{
    // The radii are signed in the record, and only their size matters here.
    rx = std::abs(rx);
    ry = std::abs(ry);
    // A filled circle is a single round flash of diameter 2r. An open circle is four quarter arcs,
    // and a true ellipse becomes a 72-point polygon.
    if (rx == ry && fill == 1) {
        sink.flash(x, y, {kApertureRound, std::max(2 * rx, 1), std::max(2 * rx, 1)});
    } else if (rx == ry) {
        sink.arc(x - rx, y, x, y - rx, width);
        sink.arc(x + rx, y, x, y - rx, width);
        sink.arc(x + rx, y, x, y + rx, width);
        sink.arc(x - rx, y, x, y + rx, width);
    } else {
        shape(sink, ellipsePoints(x, y, rx, ry), fill, width);
    }
}

void strokeText(ArtworkSink& sink, int x, int y, std::string_view text, int style, int angleWord)
{
    // The low 12 bits of the angle word are the angle, and bit 12 is the mirror.
    WalkStrokeText(x, y, text, style, angleWord & 0xFFF, (angleWord >> 12) & 1, false,
                   [&](const StrokeSegment& s) {
                       // Turned glyphs are plotted as straight strokes.
                       if (s.type == kStrokeArc && s.angle < 2)
                           sink.cornerArc(s.x1, s.y1, s.x2, s.y2, s.width);
                       else
                           sink.line(s.x1, s.y1, s.x2, s.y2, s.width);
                   });
}

void polygon(ArtworkSink& sink, const BoardObject& o, int fill, int width,
             const std::function<std::array<int32_t, 2>(int32_t, int32_t)>& place)
{
    // A polygon with no point block draws nothing.
    if (o.points() == nullptr)
        return;
    // Word 2 is the vertex count, kept between 0 and kMaxPolygonVertices. Each vertex is passed
    // through place, which maps it to board coordinates.
    const int n = std::clamp(o.w[2], 0, kMaxPolygonVertices);
    std::vector<int32_t> points;
    points.reserve(2 * static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const auto p = place(o.points()[2 * i], o.points()[2 * i + 1]);
        points.push_back(p[0]);
        points.push_back(p[1]);
    }
    shape(sink, points, fill, width);
}

void boardObject(ArtworkSink& sink, const BoardObject& o, int layer)
{
    // A width of 0 or less is drawn 1 wide.
    const int width = std::max(o.w[7], 1);
    switch (o.kind()) {
    case kKindLine:
        sink.line(o.w[0], o.w[1], o.w[2], o.w[3], width);
        break;
    case kKindArc:
        sink.cornerArc(o.w[0], o.w[1], o.w[2], o.w[3], width);
        break;
    case kKindRectangle:
        shape(sink, RectangleCopper(o).corners, o.w[6], width);
        break;
    case kKindEllipse:
        ellipse(sink, o.w[0], o.w[1], o.w[2], o.w[3], o.w[6], width);
        break;
    case kKindPolygon:
        // A board polygon's points are already in board coordinates, so they pass through
        // unchanged.
        polygon(sink, o, o.w[6], width, [](int32_t x, int32_t y) { return std::array<int32_t, 2>{x, y}; });
        break;
    case kKindText:
        if (o.text() != nullptr)
            strokeText(sink, o.w[0], o.w[1], o.text(), o.w[2], o.w[3]);
        break;
    case kKindPad: {
        // For a board pad, the shape is the low bits of word 5, the hole is word 6 and the turn is
        // word 5 shifted down by 3. It is never mirrored and stays on its own layer.
        FilmPad pad{o.w[0], o.w[1], o.w[5] & 15, o.w[2], o.w[3], o.w[6], o.w[5] >> 3, 0, o.layer()};
        padOnLayer(sink, pad, layer);
        break;
    }
    default:
        break;
    }
}

// The sides of the silk screen a part's drawing goes on.
bool partSilkOn(const BoardObject& part, int layer)
{
    const int partLayer = part.layer();
    // A part on a negative layer gets no silk.
    if (partLayer < 0)
        return false;
    if (layer == kLayerSilkTop)
        return partLayer == kLayerTop || partLayer == kLayerAll;
    // An all-layer part goes on the bottom silk only when word 5 is not -1 and has bit 0x20 set.
    if (partLayer == kLayerAll)
        return part.w[5] != -1 && (part.w[5] & 0x20) != 0;
    // Parts on any other layer except the top go to the bottom silk.
    return partLayer != kLayerTop;
}

class PartFilm {
public:
    // The low 12 bits of word 6 are the part's turn, and bit 12 is its mirror.
    PartFilm(ArtworkSink& sink, int index, int layer)
        : sink_(sink), index_(index), part_(g_board.objects[index]), layer_(layer), rotation_(part_.w[6] & 0xFFF),
          mirror_((part_.w[6] >> 12) & 1)
    {
    }

    void walk()
    {
        PartSection range;
        // A part with no package section draws nothing.
        if (!PartSectionRange(part_, range))
            return;
        const CurrentPart saved = g_partPosition;
        g_partPosition = {part_.w[0], part_.w[1]};
        // Pads are offered to every layer, since padOnLayer decides for itself. Drawings and the
        // label go only on the silk film of the side partSilkOn picks.
        const bool silk = (layer_ == kLayerSilkTop || layer_ == kLayerSilkBottom) && partSilkOn(part_, layer_);
        for (int i = std::max(range.first, 0); i <= range.last; ++i) {
            const BoardObject& o = g_packages.objects[static_cast<size_t>(i)];
            // Each package record is named to the sink before its draws, so the sink can tell
            // which record a draw came from.
            sink_.from({index_, i});
            if (o.kind() == kKindPad)
                pad(o);
            else if (silk)
                drawing(o);
        }
        if (silk) {
            sink_.from({index_, kArtworkPartLabel});
            label(range);
        }
        g_partPosition = saved;
    }

private:
    std::array<int32_t, 2> place(int32_t x, int32_t y) const
    {
        int32_t ox = 0, oy = 0;
        TransformPoint(x, y, ox, oy, rotation_, mirror_, true);
        return {ox, oy};
    }

    void pad(const BoardObject& o)
    {
        const auto [x, y] = place(o.w[0], o.w[1]);
        // A package pad takes its part's turn and mirror, and its layer comes from PartPadLayer.
        FilmPad p{x, y, o.w[5] & 15, o.w[2], o.w[3], o.w[6], rotation_, mirror_, PartPadLayer(part_, o)};
        padOnLayer(sink_, p, layer_);
    }

    void drawing(const BoardObject& o)
    {
        // Package drawings with no positive width use kPackageLineWidth.
        const int width = o.w[7] > 0 ? o.w[7] : kPackageLineWidth;
        const auto a = place(o.w[0], o.w[1]);
        switch (o.kind()) {
        case kKindLine: {
            const auto b = place(o.w[2], o.w[3]);
            sink_.line(a[0], a[1], b[0], b[1], width);
            break;
        }
        case kKindArc: {
            const auto b = place(o.w[2], o.w[3]);
            // Between 45 and 135 degrees, or 225 and 315, the corner arc is taken from its other
            // end.
            const bool swap = (rotation_ >= 450 && rotation_ < 1350) || (rotation_ >= 2250 && rotation_ < 3150);
            if (swap)
                sink_.cornerArc(b[0], b[1], a[0], a[1], width);
            else
                sink_.cornerArc(a[0], a[1], b[0], b[1], width);
            break;
        }
        case kKindRectangle: {
            // All four corners are placed one by one, so a part at any angle gives a turned
            // quadrilateral.
            const std::array<int32_t, 4> local = {o.w[0], o.w[1], o.w[0] + o.w[2], o.w[1] + o.w[3]};
            const auto p1 = place(local[0], local[1]), p2 = place(local[2], local[1]);
            const auto p3 = place(local[2], local[3]), p4 = place(local[0], local[3]);
            const std::array<int32_t, 8> corners = {p1[0], p1[1], p2[0], p2[1], p3[0], p3[1], p4[0], p4[1]};
            shape(sink_, corners, o.w[6], width);
            break;
        }
        case kKindEllipse: {
            int32_t rx = o.w[2], ry = o.w[3];
            // Within 30 degrees of 90 or 270 the radii swap. Other angles keep them, and the
            // ellipse is always drawn open.
            if (std::abs(rotation_ - 900) < 300 || std::abs(rotation_ - 2700) < 300)
                std::swap(rx, ry);
            ellipse(sink_, a[0], a[1], rx, ry, 0, width);
            break;
        }
        case kKindPolygon:
            polygon(sink_, o, o.w[6], width, [this](int32_t x, int32_t y) { return place(x, y); });
            break;
        case kKindText:
            // Texts are skipped when word 6 is 3, when the pin font setting hides texts, or when
            // IsLabelPlaceholder reports the record.
            if (o.text() != nullptr && o.w[6] != 3 && g_boardSettings.pin_font != kPinFontHidesTexts
                && !IsLabelPlaceholder(o)) {
                // Bits 8-14 of word 2 are the size index, and sizes 3 and 6 are drawn in style 0.
                const int sizeIndex = (o.w[2] >> 8) & 0x7F;
                const int style = sizeIndex == 3 || sizeIndex == 6 ? 0 : o.w[2];
                strokeText(sink_, a[0], a[1], o.text(), style, textAngle());
            }
            break;
        default:
            break;
        }
    }

    int textAngle() const
    {
        // The package turn counts the other way for text, so 900 becomes 2700 while 0 stays 0. Bit
        // 12 carries the mirror, where strokeText reads it.
        int angle = rotation_ == 0 ? 0 : 3600 - rotation_;
        if (mirror_)
            angle |= 0x1000;
        return angle;
    }

    void label(const PartSection& range)
    {
        // No label is drawn without a part text or at least one section.
        if (part_.text() == nullptr || part_.text()[0] == '\0' || range.count < 1)
            return;
        bool valueOnlyEmpty = false;
        std::string text = PartReferenceLabel(part_, range.sections, range.section, valueOnlyEmpty);
        if (text.empty() || valueOnlyEmpty)
            return;
        // Only ASCII lower-case letters are raised.
        for (char& c : text)
            if (c >= 'a' && c <= 'z')
                c = static_cast<char>(c - 'a' + 'A');
        const auto at = place(part_.w[2], part_.w[3]);
        // The label sits at the part's words 2 and 3, placed like the records, in the library font
        // times 256 plus 1.
        strokeText(sink_, at[0], at[1], text, g_boardSettings.lib_font * 256 + 1, PartLabelAngle(part_));
    }

    ArtworkSink& sink_;
    int index_;
    const BoardObject& part_;
    int layer_;
    int rotation_;
    int mirror_;
};

void outline(ArtworkSink& sink, const BoardObject& o, int width)
{
    const int32_t* block = o.points();
    if (block == nullptr)
        return;
    // Word 2 is the segment count. Each segment is kSegmentWords long, and its word 4 is the
    // segment type.
    const int segments = std::clamp(o.w[2], 0, kMaxOutlineSegments);
    for (int s = 0; s < segments; ++s) {
        const int32_t* seg = block + s * kSegmentWords;
        // Arcs bend as the view draws them; one drawn the other way is the same corner arc
        // taken from its other end.
        if (seg[4] == kSegmentArc)
            sink.cornerArc(seg[0], seg[1], seg[2], seg[3], width);
        else if (seg[4] == kSegmentArcReversed)
            sink.cornerArc(seg[2], seg[3], seg[0], seg[1], width);
        else
            sink.line(seg[0], seg[1], seg[2], seg[3], width);
    }
}

bool isPlaneThermal(const BoardObject& o, int layer)
{
    // Matches thermal pads standing on this very layer. WalkLayerArtwork leaves those to the plane
    // artwork.
    return o.kind() == kKindPad && (o.w[5] & 15) == kPadThermal && o.layer() == layer;
}

}  // namespace

bool IsPlotLayer(int layer)
{
    // Layers 24 and 30 and up get no file.
    return (layer >= 0 && layer <= 23) || (layer >= kLayerOutline && layer <= kLayerPower4);
}

void WalkLayerArtwork(int layer, ArtworkSink& sink)
{
    if (g_board.objects == nullptr)
        return;
    // A plane's thermal pads are drawn as the reliefs the plane film cuts round their holes.
    const bool plane = pcb::IsPlaneLayer(layer);
    // Objects start at index 1, and the walk never reads past capacity - 1.
    const int last = std::min(g_board.count, g_board.capacity - 1);
    for (int i = 1; i <= last; ++i) {
        const BoardObject& o = g_board.objects[i];
        const int kind = o.kind();
        sink.from({i, 0});
        // The board edge is drawn only on the outline film.
        if (kind == kKindOutline) {
            if (layer == kLayerOutline)
                outline(sink, o, kOutlineWidth);
        } else if (kind > kKindPart) {
            PartFilm(sink, i, layer).walk();
        } else if (kind == kKindPad) {
            // On a plane layer, thermal pads of that plane are skipped. Every other pad still goes
            // through padOnLayer.
            if (!plane || !isPlaneThermal(o, layer))
                boardObject(sink, o, layer);
        } else if (kind != kKindDeleted && kind != kKindNoRoute && kind != kKindMarker
                   && kind != kKindFixedRectangle && onFilm(o.layer(), layer)) {
            boardObject(sink, o, layer);
        }
    }
    // The plane film is walked after every object.
    if (plane)
        WalkPlaneArtwork(layer, sink);
}

void WalkOutlineEdges(ArtworkSink& sink, int width)
{
    // Nothing is drawn when there is no editable outline.
    if (const BoardObject* edge = EditableOutline())
        outline(sink, *edge, width);
}

void WalkDrillHits(const std::function<void(const DrillHit&)>& sink)
{
    if (g_board.objects == nullptr)
        return;
    const int last = std::min(g_board.count, g_board.capacity - 1);
    for (int i = 1; i <= last; ++i) {
        const BoardObject& o = g_board.objects[i];
        if (o.kind() == kKindPad) {
            const int shape = o.w[5] & 15;
            if (!IsDrilledPad(o) || shape == kPadThermal)
                continue;
            // The hole is word 6 and the copper sizes are words 2 and 3. The hit starts drilled
            // through, and it comes from the board object itself.
            DrillHit hit{o.w[0], o.w[1], o.w[6], o.w[2], o.w[3], -1, {i, 0}};
            // A layer-pair via is copper on its own layer and the one above (as its films draw it).
            if (shape == kPadLayerPair && isCopper(o.layer()))
                hit.pairLayer = std::min(o.layer(), 14);
            sink(hit);
            continue;
        }
        PartSection range;
        // Only placed parts with a package section are searched for holes.
        if (o.kind() <= kKindPart || !PartSectionRange(o, range))
            continue;
        const CurrentPart saved = g_partPosition;
        g_partPosition = {o.w[0], o.w[1]};
        for (int k = std::max(range.first, 0); k <= range.last; ++k) {
            const BoardObject& p = g_packages.objects[static_cast<size_t>(k)];
            if (p.kind() != kKindPad || !IsDrilledPad(p) || (p.w[5] & 15) == kPadThermal)
                continue;
            DrillHit hit{0, 0, p.w[6], 0, 0, -1, {i, k}};
            // The hole centre takes the part's turn and mirror from word 6.
            TransformPoint(p.w[0], p.w[1], hit.x, hit.y, o.w[6] & 0xFFF, (o.w[6] >> 12) & 1, true);
            int32_t hx = 0, hy = 0;
            // PadHalfSizes gives half sizes with the part's turn applied, and these are doubled
            // into full sizes on the board.
            PadHalfSizes(p.w[2], p.w[3], o.w[6], hx, hy);
            hit.sizeX = 2 * hx;
            hit.sizeY = 2 * hy;
            sink(hit);
        }
        g_partPosition = saved;
    }
}
