/*
 * Converts parsed DXF entities, held as doubles, into WideEntity records in 64-bit units at a
 * given scale, with y negated. isPlausible screens an entity's values, toWide converts one entity,
 * and appendArcLines breaks an arc into chords. box, boxOf, shiftWide, fitsLimit and hasRadius
 * then measure, move and test the results. Every scaled product passes through truncatedWide,
 * which maps NaN to 0 and clamps to plus or minus 1e15; every arc point comes from arcOffset, so
 * the pieces of one arc share their end points.
 */
#include "common/dxf_entity_scaling.h"

#include <algorithm>
#include <cmath>

namespace dxf {
namespace {

// pi / 180.
constexpr double kRadiansPerDegree = 0.01745329252;
// Scaled values are held wide, and far beyond any limit, so that no product wraps.
constexpr double kWideLimit = 1e15;
// A coordinate this far from the origin is no drawing's (a thousand kilometres in millimetres).
constexpr double kFarthestFileValue = 1e9;

int64_t truncatedWide(double value)
{
    if (std::isnan(value))
        return 0;
    // The clamp also turns infinities into the limit.
    return static_cast<int64_t>(std::clamp(value, -kWideLimit, kWideLimit));
}

// The point at degrees on the arc f at scale, from its centre, y upward. Every point of an arc
// is taken this way, so that pieces of one arc meet exactly.
std::array<int64_t, 2> arcOffset(const FileEntity& f, double scale, double degrees)
{
    // The radius is truncated before the trigonometry, exactly as appendArcLines does it, so both
    // produce the same points.
    const double r = static_cast<double>(truncatedWide(f.v[2] * scale));
    const double a = degrees * kRadiansPerDegree;
    return {truncatedWide(r * std::cos(a)), truncatedWide(r * std::sin(a))};
}

}  // namespace

std::array<int64_t, 4> WideEntity::box() const
{
    // A circle's box is its centre plus or minus the radius, and a text's box is its point. Lines
    // and arcs use their two end points, so an arc's box covers its chord, not its bulge.
    if (kind == DxfEntity::Kind::Circle)
        return {p[0] - radius, p[1] - radius, p[0] + radius, p[1] + radius};
    if (kind == DxfEntity::Kind::Text)
        return {p[0], p[1], p[0], p[1]};
    return {std::min(p[0], p[2]), std::min(p[1], p[3]), std::max(p[0], p[2]), std::max(p[1], p[3])};
}

bool isPlausible(const FileEntity& f)
{
    // The default of three covers a circle's centre and radius. An arc's five values also include
    // its two angles.
    std::size_t values = 3;
    switch (f.kind) {
    case DxfEntity::Kind::Line: values = 4; break;
    case DxfEntity::Kind::Arc: values = 5; break;   // the angles as well
    case DxfEntity::Kind::Text: values = 2; break;
    case DxfEntity::Kind::Circle: break;
    }
    return std::all_of(f.v.begin(), f.v.begin() + static_cast<std::ptrdiff_t>(values),
                       [](double v) { return std::abs(v) <= kFarthestFileValue; });
}

WideEntity toWide(const FileEntity& f, double scale)
{
    WideEntity w;
    w.kind = f.kind;
    w.from = &f;
    const auto at = [&](double v) { return truncatedWide(v * scale); };
    switch (f.kind) {
    case DxfEntity::Kind::Line:
        w.p = {at(f.v[0]), -at(f.v[1]), at(f.v[2]), -at(f.v[3])};
        break;
    case DxfEntity::Kind::Circle:
        w.radius = at(f.v[2]);
        // p[2] and p[3] repeat the radius; box reads radius, and shiftWide leaves these two alone
        // for circles.
        w.p = {at(f.v[0]), -at(f.v[1]), w.radius, w.radius};
        break;
    case DxfEntity::Kind::Arc: {
        w.radius = at(f.v[2]);
        // p is taken at the end angle v[4] and q at the start angle v[3].
        auto [px, py] = arcOffset(f, scale, f.v[4]);
        auto [qx, qy] = arcOffset(f, scale, f.v[3]);
        const int64_t dx = qx - px, dy = qy - py;
        // Radius 10, start 0, end 90: p = (0, 10) and q = (10, 0), so dx is 10 and dy is -10. The
        // swap makes p = (10, 0) and q = (0, 10), which gives w.p = {10, 0, 0, -10}.
        if ((dx < 0 && dy > 0) || (dx > 0 && dy < 0)) {
            std::swap(px, qx);
            std::swap(py, qy);
        }
        const int64_t cx = at(f.v[0]), cy = at(f.v[1]);
        w.p = {cx + px, -(cy + py), cx + qx, -(cy + qy)};
        break;
    }
    case DxfEntity::Kind::Text:
        w.p = {at(f.v[0]), -at(f.v[1]), 0, 0};
        break;
    }
    return w;
}

std::size_t appendArcLines(const FileEntity& f, double scale, std::size_t mostLines, std::vector<WideEntity>& list)
{
    // No chord strays more than about a unit from the arc, and a quarter takes twelve at most.
    constexpr double kMostStray = 1;
    constexpr double kMostPerQuarter = 12;
    const double r = static_cast<double>(truncatedWide(f.v[2] * scale));
    // This is the chord angle whose sagitta is one unit. At r = 100, acos(0.99) is 8.11 degrees,
    // so each chord spans 16.2; a 90-degree arc then takes ceil(5.55) = 6 chords, under the cap of
    // 12.
    const double chordDegrees = r > kMostStray ? 2 * std::acos(1 - kMostStray / r) / kRadiansPerDegree : 90;
    const double span = f.v[4] - f.v[3];
    const double most = std::ceil(span / 90 * kMostPerQuarter);
    // A mostLines of 0 still allows one chord.
    const double allowed = std::clamp(static_cast<double>(mostLines), 1.0, most);
    const int count = static_cast<int>(std::clamp(std::ceil(span / chordDegrees), 1.0, allowed));
    const int64_t cx = truncatedWide(f.v[0] * scale), cy = truncatedWide(f.v[1] * scale);
    const auto pointAt = [&](int i) {
        // The last point uses v[4] itself rather than the summed fraction, so the final chord ends
        // exactly at the arc's end.
        const auto [x, y] = arcOffset(f, scale, i == count ? f.v[4] : f.v[3] + span * i / count);
        return std::array<int64_t, 2>{cx + x, -(cy + y)};
    };
    std::array<int64_t, 2> from = pointAt(0);
    for (int i = 1; i <= count; ++i) {
        const std::array<int64_t, 2> to = pointAt(i);
        WideEntity& w = list.emplace_back();
        w.kind = DxfEntity::Kind::Line;
        w.from = &f;
        w.p = {from[0], from[1], to[0], to[1]};
        from = to;
    }
    return static_cast<std::size_t>(count);
}

void shiftWide(WideEntity& w, int64_t dx, int64_t dy)
{
    w.p[0] += dx;
    w.p[1] += dy;
    // Circles and texts move only their first point; a circle's p[2] and p[3] hold the radius.
    if (w.kind == DxfEntity::Kind::Line || w.kind == DxfEntity::Kind::Arc) {
        w.p[2] += dx;
        w.p[3] += dy;
    }
}

bool fitsLimit(const WideEntity& w, int64_t limit)
{
    const auto b = w.box();
    // Every edge of the box must lie within plus or minus the limit, inclusive.
    return std::all_of(b.begin(), b.end(), [limit](int64_t v) { return v >= -limit && v <= limit; });
}

bool hasRadius(const WideEntity& w)
{
    // Lines and texts always pass; circles and arcs need a radius above 0.
    return (w.kind != DxfEntity::Kind::Circle && w.kind != DxfEntity::Kind::Arc) || w.radius > 0;
}

std::optional<std::array<int64_t, 4>> boxOf(const std::vector<WideEntity>& list)
{
    if (list.empty())
        return std::nullopt;
    // Starting from the first box means no sentinel values are needed, and a single entity's box
    // is returned as it is.
    std::array<int64_t, 4> box = list.front().box();
    for (const WideEntity& w : list) {
        const auto b = w.box();
        box = {std::min(box[0], b[0]), std::min(box[1], b[1]), std::max(box[2], b[2]), std::max(box[3], b[3])};
    }
    return box;
}

}  // namespace dxf
