// When the netlister joins two pieces of a drawing: ends near each other or on the other piece
// join, crossings do not, and pieces at the far edges of the drawing space are compared without
// overflowing.
#include "schemora/core/segment_contact.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

TEST(SegmentContact, EndsAndBodiesJoinCrossingsDoNot)
{
    const struct {
        Segment a, b;
        bool touch;
    } cases[] = {
        {{0, 0, 100, 0}, {118, 18, 200, 18}, true},     // ends 18 apart in x and in y
        {{0, 0, 100, 0}, {119, 0, 200, 0}, false},      // 19 apart
        {{0, 0, 100, 0}, {50, 5, 50, 100}, true},       // an end on the other's body, 5 across
        {{0, 0, 100, 0}, {50, 6, 50, 100}, false},      // 6 across
        {{-100, 0, 100, 0}, {0, -100, 0, 100}, false},  // crossing bodies
        {{INT_MIN, INT_MIN, INT_MIN, INT_MAX}, {INT_MAX, INT_MIN, INT_MAX, INT_MAX}, false},
        {{INT_MIN, 0, INT_MAX, 0}, {0, INT_MIN, 0, 0}, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SegmentsTouch(c.a, c.b), c.touch) << c.a.x1 << "," << c.a.y1 << " " << c.b.x1 << "," << c.b.y1;
        EXPECT_EQ(SegmentsTouch(c.b, c.a), c.touch);
    }
    EXPECT_TRUE(PointNearSegment(INT_MAX, INT_MAX, {INT_MAX - 5, INT_MAX - 5, INT_MAX, INT_MAX}, 12));
    EXPECT_FALSE(PointNearSegment(INT_MIN, 0, {INT_MAX, 0, INT_MAX, 0}, 12));
    EXPECT_TRUE(PointOnSegment(INT_MIN, 0, {INT_MIN + 5, 0, INT_MAX, 0}, 12));
}

}  // namespace
