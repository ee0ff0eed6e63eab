/*
 * Rasterises shapes into the square-cell byte grid row by row. Each marker finds the rows its
 * vertical reach touches with rowsFor, works out the x interval the shape covers within each row's
 * band, and hands it to markSpan, which raises every touched cell to the given value. Cells only
 * ever take the larger value, so marks can come in any order and the highest one wins, such as
 * outline over obstacle.
 */
#include "tracelyn/fill/fill_grid.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

struct Span {
    double lo = 0;
    double hi = 0;
};

// Grows an optional span to cover [lo, hi]; an empty one becomes exactly that interval.
void widen(std::optional<Span>& s, double lo, double hi)
{
    if (!s)
        s = Span{lo, hi};
    else
        s = Span{std::min(s->lo, lo), std::max(s->hi, hi)};
}

// x extent of a disk within the band ya <= y <= yb.
void diskInBand(std::optional<Span>& s, double cx, double cy, double r, double ya, double yb)
{
    // dy is the distance from the centre to the nearest y of the band, zero when the centre lies
    // in it; the chord there is the disk's widest reach in the band. Example: r 5, centre y 0,
    // band 3 to 13 gives dy 3 and half 4.
    double dy = 0;
    if (cy < ya)
        dy = ya - cy;
    else if (cy > yb)
        dy = cy - yb;
    if (dy > r)
        return;
    const double half = std::sqrt(std::max(r * r - dy * dy, 0.0));
    widen(s, cx - half, cx + half);
}

// x extent of a convex polygon (x, y pairs in order) within the band ya <= y <= yb.
void polygonInBand(std::optional<Span>& s, const double* p, int n, double ya, double yb)
{
    for (int k = 0; k < n; ++k) {
        const double x0 = p[2 * k], y0 = p[2 * k + 1];
        const double x1 = p[2 * ((k + 1) % n)], y1 = p[2 * ((k + 1) % n) + 1];
        // For a convex polygon the band's x extent is reached at vertices inside the band or where
        // edges cross its top or bottom line; the strict sign test skips edges that only touch a
        // line, whose end is caught as a vertex.
        if (y0 >= ya && y0 <= yb)
            widen(s, x0, x0);
        for (const double y : {ya, yb}) {
            if ((y0 - y) * (y1 - y) < 0) {
                const double x = x0 + (x1 - x0) * (y - y0) / (y1 - y0);
                widen(s, x, x);
            }
        }
    }
}

}  // namespace

FillGrid::FillGrid(int64_t left, int64_t top, int32_t cell, int cells)
    : left_(left), top_(top), cell_(cell), cells_(cells),
      grid_(static_cast<size_t>(cells) * static_cast<size_t>(cells), kCellEmpty)
{
}

bool FillGrid::rowsFor(double ylo, double yhi, int& j0, int& j1) const
{
    // Row j spans [top + j cell, top + (j + 1) cell] and meets [ylo, yhi] when both ends reach.
    j0 = std::max(static_cast<int>(std::ceil((ylo - top_) / cell_)) - 1, 0);
    // With top 0 and cell 10, ylo 20 gives j0 1, since row 1 ends exactly at 20 and closed cells
    // touch; yhi 25 gives j1 2. Both ends are clamped to the grid.
    j1 = std::min(static_cast<int>(std::floor((yhi - top_) / cell_)), cells_ - 1);
    return j0 <= j1;
}

void FillGrid::markSpan(int j, double xlo, double xhi, uint8_t value)
{
    const double a = std::ceil((xlo - left_) / cell_) - 1;
    const double b = std::floor((xhi - left_) / cell_);
    // Columns follow the same rule as rows in rowsFor; a span lying wholly left or right of the
    // grid marks nothing.
    if (b < 0 || a > cells_ - 1)
        return;
    const int i0 = static_cast<int>(std::max(a, 0.0));
    const int i1 = static_cast<int>(std::min(b, double(cells_ - 1)));
    // Cells keep the larger value, so a lower mark never overwrites a higher one.
    uint8_t* r = &grid_[static_cast<size_t>(j) * cells_];
    for (int i = i0; i <= i1; ++i)
        r[i] = std::max(r[i], value);
}

void FillGrid::markCapsule(double ax, double ay, double bx, double by, double r, uint8_t value)
{
    int j0 = 0, j1 = 0;
    if (!rowsFor(std::min(ay, by) - r, std::max(ay, by) + r, j0, j1))
        return;
    const double dx = bx - ax, dy = by - ay;
    const double length = std::hypot(dx, dy);
    double body[8] = {};
    // A zero-length segment has no body and marks as a disk.
    const bool hasBody = length > 0;
    if (hasBody) {
        // (nx, ny) is the segment's normal scaled to r, so the four corners form the rectangle of
        // width 2r around the segment.
        const double nx = -dy / length * r, ny = dx / length * r;
        const double quad[8] = {ax + nx, ay + ny, bx + nx, by + ny, bx - nx, by - ny, ax - nx, ay - ny};
        std::copy(quad, quad + 8, body);
    }
    // Each row's interval is the union of both end disks and the body within that row's band; the
    // capsule is convex, so one interval per row covers it.
    for (int j = j0; j <= j1; ++j) {
        const double ya = double(rowTop(j)), yb = ya + cell_;
        std::optional<Span> s;
        diskInBand(s, ax, ay, r, ya, yb);
        diskInBand(s, bx, by, r, ya, yb);
        if (hasBody)
            polygonInBand(s, body, 4, ya, yb);
        if (s)
            markSpan(j, s->lo, s->hi, value);
    }
}

void FillGrid::markDisk(double cx, double cy, double r, uint8_t value)
{
    markCapsule(cx, cy, cx, cy, r, value);
}

void FillGrid::markBox(double x1, double y1, double x2, double y2, uint8_t value)
{
    int j0 = 0, j1 = 0;
    if (!rowsFor(std::min(y1, y2), std::max(y1, y2), j0, j1))
        return;
    // A box marks the same interval in every row it touches.
    for (int j = j0; j <= j1; ++j)
        markSpan(j, std::min(x1, x2), std::max(x1, x2), value);
}

void FillGrid::markClosedChain(const std::vector<double>& points, double r, uint8_t value)
{
    const size_t n = points.size() / 2;
    for (size_t k = 0; k < n; ++k) {
        // The last point joins back to the first; with fewer than two values the loop does not
        // run.
        const size_t next = (k + 1) % n;
        markCapsule(points[2 * k], points[2 * k + 1], points[2 * next], points[2 * next + 1], r, value);
    }
}
