#include "tracelyn/check/drc_pairing.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <vector>

namespace {

// A grid over the boxes of one set, laid out once for a pass over the other: each cell lists
// the pieces whose boxes meet it, with their boxes, all lists in one array. The check builds one
// per pass and never edits it, so unlike the painter's index it needs no slot bookkeeping, and
// asking it reads memory in order.
class PairGrid {
public:
    explicit PairGrid(const std::vector<ShapePiece>& pieces);

    // Appends the pieces from `first` on whose boxes meet `area`, in ascending order.
    void near(const ExtentBox& area, int first, std::vector<int>& found) const;

private:
    struct Range {
        int64_t col0, row0, col1, row1;
        int64_t cells() const { return (col1 - col0 + 1) * (row1 - row0 + 1); }
    };
    struct Filed {
        ExtentBox box;
        int piece;
    };
    // A box spanning more cells than this is tested at every question instead of being filed,
    // so one huge piece (an outline edge, a hostile coordinate) cannot fill the grid.
    static constexpr int64_t kMaxCellsPerBox = 64;
    static constexpr int64_t kMaxCells = int64_t{1} << 18;

    void layOut(const std::vector<ShapePiece>& pieces);
    int64_t colOf(int32_t x) const { return std::clamp<int64_t>((int64_t{x} - originX_) >> shift_, 0, cols_ - 1); }
    int64_t rowOf(int32_t y) const { return std::clamp<int64_t>((int64_t{y} - originY_) >> shift_, 0, rows_ - 1); }
    Range rangeOf(const ExtentBox& box) const { return {colOf(box.left), rowOf(box.top), colOf(box.right), rowOf(box.bottom)}; }
    size_t cell(int64_t col, int64_t row) const { return static_cast<size_t>(row * cols_ + col); }

    std::vector<size_t> starts_;             // per cell, where its list begins in filed_
    std::vector<Filed> filed_;
    std::vector<Filed> wide_;
    int64_t originX_ = 0, originY_ = 0;
    int shift_ = 0;                          // a cell is 2^shift_ units square
    int64_t cols_ = 1, rows_ = 1;
};

ExtentBox ordered(const ExtentBox& b)
{
    return {std::min(b.left, b.right), std::min(b.top, b.bottom), std::max(b.left, b.right), std::max(b.top, b.bottom)};
}

PairGrid::PairGrid(const std::vector<ShapePiece>& pieces)
{
    if (!pieces.empty())
        layOut(pieces);
}

void PairGrid::layOut(const std::vector<ShapePiece>& pieces)
{
    const ExtentBox first = ordered(pieces[0].box);
    int64_t left = first.left, top = first.top, right = first.right, bottom = first.bottom;
    // Cells about as large as a typical piece: a piece then meets a few cells, and a cell holds
    // a few pieces however the pieces are spread. A sample of the sides gives the typical one.
    std::vector<int64_t> sides;
    const size_t every = pieces.size() / 4096 + 1;
    for (size_t k = 0; k < pieces.size(); ++k) {
        const ExtentBox b = ordered(pieces[k].box);
        left = std::min<int64_t>(left, b.left);
        top = std::min<int64_t>(top, b.top);
        right = std::max<int64_t>(right, b.right);
        bottom = std::max<int64_t>(bottom, b.bottom);
        if (k % every == 0)
            sides.push_back(std::max<int64_t>(int64_t{b.right} - b.left, int64_t{b.bottom} - b.top));
    }
    const auto middle = sides.begin() + static_cast<std::ptrdiff_t>(sides.size() / 2);
    std::nth_element(sides.begin(), middle, sides.end());
    // Never many more cells than boxes: empty cells cost every question that spans them.
    const int64_t cellLimit = std::min<int64_t>(kMaxCells, 4 * static_cast<int64_t>(pieces.size()) + 64);
    const GridShape grid =
        FitGrid(right - left, bottom - top,
                std::min(40, static_cast<int>(std::bit_width(static_cast<uint64_t>(std::max<int64_t>(*middle, 1))))),
                cellLimit);
    shift_ = grid.shift;
    cols_ = grid.cols;
    rows_ = grid.rows;
    originX_ = left;
    originY_ = top;

    // Count each cell's list, then place the boxes: one array, lists in cell order.
    starts_.assign(static_cast<size_t>(cols_ * rows_) + 1, 0);
    for (const ShapePiece& p : pieces) {
        const Range r = rangeOf(ordered(p.box));
        if (r.cells() > kMaxCellsPerBox)
            continue;
        for (int64_t row = r.row0; row <= r.row1; ++row)
            for (int64_t col = r.col0; col <= r.col1; ++col)
                ++starts_[cell(col, row) + 1];
    }
    for (size_t c = 1; c < starts_.size(); ++c)
        starts_[c] += starts_[c - 1];
    filed_.resize(starts_.back());
    std::vector<size_t> next(starts_.begin(), starts_.end() - 1);
    for (size_t k = 0; k < pieces.size(); ++k) {
        const Filed f{ordered(pieces[k].box), static_cast<int>(k)};
        const Range r = rangeOf(f.box);
        if (r.cells() > kMaxCellsPerBox) {
            wide_.push_back(f);
            continue;
        }
        for (int64_t row = r.row0; row <= r.row1; ++row)
            for (int64_t col = r.col0; col <= r.col1; ++col)
                filed_[next[cell(col, row)]++] = f;
    }
}

void PairGrid::near(const ExtentBox& area, int first, std::vector<int>& found) const
{
    const size_t before = found.size();
    if (!starts_.empty()) {
        const Range r = rangeOf(area);
        for (int64_t row = r.row0; row <= r.row1; ++row) {
            for (int64_t col = r.col0; col <= r.col1; ++col) {
                const size_t c = cell(col, row);
                const Filed* const end = filed_.data() + starts_[c + 1];
                for (const Filed* f = filed_.data() + starts_[c]; f != end; ++f) {
                    // A box filed in several cells of the area is taken in one only: the cell of
                    // the top-left corner the box and the area share.
                    if (f->piece >= first && f->box.meets(area) && col == std::max(r.col0, colOf(f->box.left))
                        && row == std::max(r.row0, rowOf(f->box.top)))
                        found.push_back(f->piece);
                }
            }
        }
        for (const Filed& f : wide_)
            if (f.piece >= first && f.box.meets(area))
                found.push_back(f.piece);
    }
    std::sort(found.begin() + static_cast<std::ptrdiff_t>(before), found.end());
}

bool visitPairs(const ShapeSet& from, const ShapeSet& into, bool sameSet, int32_t reach, DrcWork& work,
                const NearPairVisit& visit)
{
    work.beginPhase(static_cast<int>(from.pieces().size()));
    const PairGrid grid(into.pieces());
    std::vector<int> near;
    const std::vector<ShapePiece>& pieces = from.pieces();
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (!work.advance())
            return false;
        near.clear();
        // Within one set each pair is visited once, from its lower piece.
        grid.near(GrownBox(pieces[i].box, reach), sameSet ? static_cast<int>(i) + 1 : 0, near);
        for (const int j : near)
            visit(static_cast<int>(i), j);
    }
    return true;
}

}  // namespace

ExtentBox GrownBox(const ExtentBox& box, int64_t reach)
{
    const auto clamp = [](int64_t v) {
        return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
    };
    return {clamp(box.left - reach), clamp(box.top - reach), clamp(box.right + reach), clamp(box.bottom + reach)};
}

double BoxGap(const ExtentBox& a, const ExtentBox& b)
{
    const double dx = std::max({0.0, double(a.left) - b.right, double(b.left) - a.right});
    const double dy = std::max({0.0, double(a.top) - b.bottom, double(b.top) - a.bottom});
    return std::hypot(dx, dy);
}

bool ForEachNearPair(const ShapeSet& set, int32_t reach, DrcWork& work, const NearPairVisit& visit)
{
    return visitPairs(set, set, true, reach, work, visit);
}

bool ForEachNearPair(const ShapeSet& from, const ShapeSet& into, int32_t reach, DrcWork& work,
                     const NearPairVisit& visit)
{
    // The smaller set is filed and every piece of the larger one asks: a small grid is quick to
    // lay out, and a question of it reads little.
    if (from.pieces().size() < into.pieces().size())
        return visitPairs(into, from, false, reach, work, [&](int i, int j) { visit(j, i); });
    return visitPairs(from, into, false, reach, work, visit);
}
