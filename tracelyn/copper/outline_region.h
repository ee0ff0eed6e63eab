#pragma once
// The board outline as a region: where copper may lie.

#include "common/extent_index.h"
#include "tracelyn/copper/shape_set.h"

#include <vector>

// The board's edge: its segments (arcs as chords) and what lies inside them. Inside is decided
// by the even-odd rule over every edge, so the segments need not follow one another in order.
class OutlineRegion {
public:
    // Takes the current board's outline; false when it has none that encloses anything.
    bool load();
    bool holds(double x, double y) const;
    const ShapeSet& edges() const { return edges_; }
    const ExtentBox& box() const { return box_; }

private:
    static constexpr int kBands = 64;
    int bandOf(double y) const;

    ShapeSet edges_;
    ExtentBox box_;
    std::vector<std::vector<int>> bands_;   // the edges crossing each horizontal band
};
