// The check's near pairs against every pair tried one by one: small and huge pieces, pieces
// filed in many cells, points, coordinates at the edge of what a box holds, and empty sets.
#include "tracelyn/check/drc_pairing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <utility>
#include <vector>

namespace {

using Pairs = std::vector<std::pair<int, int>>;

// Pieces scattered over a square of `span` units: mostly short strokes, some discs, a few
// strokes across the whole square, and, when asked, a few at the extremes a box can hold.
ShapeSet scatter(unsigned seed, int count, double span, bool extremes = false)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> at(-span / 2, span / 2);
    std::uniform_real_distribution<double> small(0, span / 200);
    ShapeSet set;
    for (int k = 0; k < count; ++k) {
        const double x = at(random), y = at(random);
        switch (k % 17) {
        case 0: set.addStroke(-span / 2, y, span / 2, y, 1, k); break;       // across the board
        case 1: set.addDisc(x, y, 0, k); break;                              // a point
        case 2:
            if (extremes) {
                set.addDisc(k % 2 ? 3.0e9 : -3.0e9, y, 5, k);   // beyond what a box holds
                break;
            }
            [[fallthrough]];
        default: set.addStroke(x, y, x + small(random), y - small(random), small(random) / 4, k); break;
        }
    }
    return set;
}

Pairs visitAll(const ShapeSet& set, int32_t reach)
{
    DrcWork work;
    Pairs pairs;
    EXPECT_TRUE(ForEachNearPair(set, reach, work, [&](int i, int j) { pairs.emplace_back(i, j); }));
    return pairs;
}

Pairs visitAll(const ShapeSet& from, const ShapeSet& into, int32_t reach)
{
    DrcWork work;
    Pairs pairs;
    EXPECT_TRUE(ForEachNearPair(from, into, reach, work, [&](int i, int j) { pairs.emplace_back(i, j); }));
    return pairs;
}

Pairs tryEveryPair(const ShapeSet& from, const ShapeSet& into, int32_t reach, bool sameSet)
{
    Pairs pairs;
    for (size_t i = 0; i < from.pieces().size(); ++i)
        for (size_t j = sameSet ? i + 1 : 0; j < into.pieces().size(); ++j)
            if (GrownBox(from.pieces()[i].box, reach).meets(into.pieces()[j].box))
                pairs.emplace_back(static_cast<int>(i), static_cast<int>(j));
    return pairs;
}

TEST(NearPairs, WithinOneSetEveryPairComesOnceInOrder)
{
    for (const unsigned seed : {1u, 2u, 3u}) {
        for (const int count : {0, 1, 2, 40, 900}) {
            const ShapeSet set = scatter(seed, count, 1.0e6, seed == 3);
            for (const int32_t reach : {0, 250, 40000}) {
                EXPECT_EQ(visitAll(set, reach), tryEveryPair(set, set, reach, true))
                    << "seed " << seed << ", " << count << " pieces, reach " << reach;
            }
        }
    }
}

TEST(NearPairs, BetweenTwoSetsEveryPairComesOnce)
{
    // Either set may be the larger; the pairs come in no set order, each with its own set's piece
    // first.
    for (const auto& [fromCount, intoCount] : {std::pair{700, 30}, {30, 700}, {0, 50}, {50, 0}, {300, 300}}) {
        const ShapeSet from = scatter(11, fromCount, 2.0e5), into = scatter(12, intoCount, 2.0e5, fromCount == intoCount);
        for (const int32_t reach : {0, 100}) {
            Pairs pairs = visitAll(from, into, reach);
            std::sort(pairs.begin(), pairs.end());
            EXPECT_EQ(pairs, tryEveryPair(from, into, reach, false)) << fromCount << " with " << intoCount;
        }
    }
}

TEST(NearPairs, PiecesStackedOnOnePlaceAllMeet)
{
    // One cell's worth of identical pieces, the case a grid sized by typical pieces handles worst.
    ShapeSet set;
    for (int k = 0; k < 60; ++k)
        set.addDisc(500, 500, 10, k);
    EXPECT_EQ(visitAll(set, 0).size(), 60u * 59u / 2);
}

TEST(NearPairs, AStoppedCheckStopsThePairing)
{
    const ShapeSet set = scatter(5, 2000, 1.0e5);
    int asked = 0;
    DrcWork work([&](int, int) { return ++asked < 2; }, 1);
    int visited = 0;
    EXPECT_FALSE(ForEachNearPair(set, 10, work, [&](int, int) { ++visited; }));
    EXPECT_EQ(asked, 2);
    EXPECT_LT(visited, static_cast<int>(tryEveryPair(set, set, 10, true).size()));
}

}  // namespace
