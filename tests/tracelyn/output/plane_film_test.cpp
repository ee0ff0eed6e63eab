// A power plane's film as the tests' own film reader reads it: copper over the board inside its
// outline and back from its edge, a thermal relief joining each hole a thermal pad of the plane
// stands on, a clearance round every other hole; and the drill files, through holes in one and
// each layer pair's vias in one of their own, thermal pads in none.
#include "tracelyn/output/photoplot_fixture.h"

#include "tests/tracelyn/output/film_reader.h"
#include "tracelyn/copper/plane_film.h"
#include "tracelyn/core/outline_editing.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace photoplot_test {
namespace {

using film_test::Point;
using film_test::RasterFilm;

// Board units to the film's own coordinates (y turned over).
Point onFilm(double x, double y)
{
    return {x, -y};
}

class PlaneFilm : public PhotoplotTest {
protected:
    // The example board inside a rectangle from (-17000, -17000) to (17000, 17000).
    void buildBoard()
    {
        buildExample();
        const int32_t edge[4][5] = {{-17000, -17000, 17000, -17000, kSegmentLine},
                                    {17000, -17000, 17000, 17000, kSegmentLine},
                                    {17000, 17000, -17000, 17000, kSegmentLine},
                                    {-17000, 17000, -17000, -17000, kSegmentLine}};
        BoardObject& outline = g_board.objects[1];
        outline.w[2] = 4;
        for (int k = 0; k < 4; ++k)
            std::copy(std::begin(edge[k]), std::end(edge[k]), outline.points() + k * kSegmentWords);
    }

    // A thermal pad as the batch router lays one: 4/3 of the pad under it, its hole field the
    // size + 5.
    int addThermal(int plane, int32_t x, int32_t y, int32_t padSize)
    {
        const int32_t size = padSize * 4 / 3;
        return add(object(kKindPad, plane, {x, y, size, size, 0, kPadThermal, size + 5, 0}));
    }

    static std::vector<DrillHit> drillHits()
    {
        std::vector<DrillHit> hits;
        WalkDrillHits([&](const DrillHit& hit) { hits.push_back(hit); });
        return hits;
    }

    // The plane's film as written, read back cell by cell.
    RasterFilm readPlane(int plane)
    {
        GerberLayerFlags flags;
        flags.on[static_cast<size_t>(plane)] = 1;
        BuildApertureTable(flags);
        const std::string text = GerberLayerText(plane);
        std::string refusal;
        const std::vector<film_test::Piece> pieces = film_test::ReadFilm(text, refusal);
        EXPECT_EQ(refusal, "");
        EXPECT_NE(text.find("%LPC*%"), std::string::npos);
        // The film ends dark, as every film starts.
        EXPECT_TRUE(text.ends_with("%LPD*%\nM02*\n")) << text.substr(text.size() - std::min<size_t>(text.size(), 40));
        return RasterFilm(pieces);
    }
};

TEST_F(PlaneFilm, ThePlaneJoinsTheHolesItsThermalsStandOnAndClearsEveryOther)
{
    buildBoard();
    const std::vector<DrillHit> hits = drillHits();
    const auto pin = std::find_if(hits.begin(), hits.end(), [](const DrillHit& h) { return h.source.record > 0; });
    const auto via = std::find_if(hits.begin(), hits.end(), [](const DrillHit& h) { return h.source.record == 0; });
    ASSERT_NE(pin, hits.end());
    ASSERT_NE(via, hits.end());
    addThermal(kLayerVcc, pin->x, pin->y, pin->sizeX);
    addThermal(kLayerGround, via->x, via->y, via->sizeX);
    // A layer-pair via is not drilled through: a thermal over it joins nothing.
    add(object(kKindPad, kLayerTop, {-5000, 14000, 500, 500, 0, kPadLayerPair, 250, 0}));
    addThermal(kLayerVcc, -5000, 14000, 500);

    struct Plane {
        int layer;
        DrillHit joined;
    };
    for (const Plane& p : {Plane{kLayerVcc, *pin}, Plane{kLayerGround, *via}}) {
        SCOPED_TRACE(p.layer);
        const RasterFilm film = readPlane(p.layer);
        const std::optional<size_t> plane = film.at(onFilm(-15000, 15000));
        ASSERT_TRUE(plane.has_value()) << "no copper where the plane should lie";
        // Every hole but the joined one stands in a clearance; the joined one on the plane.
        int cleared = 0;
        for (const DrillHit& hit : drillHits()) {
            const bool joined = hit.x == p.joined.x && hit.y == p.joined.y;
            EXPECT_EQ(film.at(onFilm(hit.x, hit.y)), joined ? plane : std::nullopt) << hit.x << "," << hit.y;
            cleared += !joined;
        }
        EXPECT_EQ(cleared, static_cast<int>(hits.size()));   // the pair via is drilled too
        // Round the joined hole: the gap of its relief between the spokes, and a spoke.
        const double ring = std::max<double>(std::min(p.joined.sizeX, p.joined.sizeY), p.joined.diameter + 2 * kReliefRing);
        const double gapMiddle = ring / 2 + kReliefGap / 2.0;
        EXPECT_EQ(film.at(onFilm(p.joined.x + gapMiddle * 0.7071, p.joined.y + gapMiddle * 0.7071)), std::nullopt);
        EXPECT_EQ(film.at(onFilm(p.joined.x + gapMiddle, p.joined.y)), plane);
        // The edge: no copper within the edge clearance, the plane just beyond it, none outside.
        EXPECT_EQ(film.at(onFilm(-17000 + kPlaneEdgeClearance / 2, 15000)), std::nullopt);
        EXPECT_EQ(film.at(onFilm(-17000 + 2 * kPlaneEdgeClearance, 15000)), plane);
        EXPECT_EQ(film.at(onFilm(15000, 17000 - kPlaneEdgeClearance / 2)), std::nullopt);
    }
    // What the planes join, for the router's count and the check: the two holes above alone.
    const std::vector<PlaneJoin> joins = PlaneJoins();
    ASSERT_EQ(joins.size(), 2u);
    EXPECT_EQ(joins[0].plane, kLayerVcc);
    EXPECT_EQ(joins[0].source.object, pin->source.object);
    EXPECT_EQ(joins[0].source.record, pin->source.record);
    EXPECT_EQ(joins[1].plane, kLayerGround);
    EXPECT_EQ(joins[1].source.object, via->source.object);
}

// The circle outline keeps its quarters from the sides inward: the plane still fills the
// circle and keeps back from its edge all round.
TEST_F(PlaneFilm, APlaneFillsACircleOutline)
{
    ASSERT_EQ(CreateCircleOutline(), 1);
    add(object(kKindPad, kLayerAll, {0, 0, 600, 600, 0, kPadRound, 300, 0}));
    const int32_t* edge = g_board.objects[1].points();
    const double radius = std::abs(edge[0]);
    ASSERT_GT(radius, 3 * kPlaneEdgeClearance);
    const RasterFilm film = readPlane(kLayerVcc);
    const std::optional<size_t> plane = film.at(onFilm(radius / 2, 0));
    ASSERT_TRUE(plane.has_value());
    for (int eighth = 0; eighth < 8; ++eighth) {
        SCOPED_TRACE(eighth);
        const double a = eighth * 0.7853981634 + 0.3, c = std::cos(a), s = std::sin(a);
        EXPECT_EQ(film.at(onFilm(c * (radius - 2 * kPlaneEdgeClearance), s * (radius - 2 * kPlaneEdgeClearance))), plane);
        EXPECT_EQ(film.at(onFilm(c * (radius - kPlaneEdgeClearance / 2), s * (radius - kPlaneEdgeClearance / 2))), std::nullopt);
        EXPECT_EQ(film.at(onFilm(c * (radius + 100), s * (radius + 100))), std::nullopt);
    }
    EXPECT_EQ(film.at(onFilm(0, 0)), std::nullopt) << "the hole is cleared";
}

TEST_F(PlaneFilm, EachLayerPairsViasAreDrilledApartAndThermalsNowhere)
{
    buildBoard();
    const DrillHit pin = drillHits().front();
    addThermal(kLayerVcc, pin.x, pin.y, pin.sizeX);
    add(object(kKindPad, kLayerTop, {-5000, 14000, 500, 500, 0, kPadLayerPair, 260, 0}));
    add(object(kKindPad, 2, {5000, 14000, 500, 500, 0, kPadLayerPair, 270, 0}));
    EXPECT_EQ(DrilledLayerPairs(), (std::vector<int>{0, 2}));

    const ManufacturingResult result = WriteManufacturingFiles(folder.file("demo.tlz"), allLayers(), true);
    ASSERT_TRUE(result.ok);
    const auto written = [&](const std::string& name) {
        return std::find(result.written.begin(), result.written.end(), folder.file(name)) != result.written.end();
    };
    EXPECT_TRUE(written("demo.drl"));
    EXPECT_TRUE(written("demo-top-L1.drl"));
    EXPECT_TRUE(written("demo-L2-L3.drl"));
    EXPECT_TRUE(written("demo-vcc.gbr"));

    const auto hitsOf = [&](const std::string& name) { return film_test::ReadDrill(fileText(folder.file(name))); };
    const auto has = [](const std::vector<film_test::Hit>& hits, double x, double y, double diameter) {
        return std::any_of(hits.begin(), hits.end(), [&](const film_test::Hit& h) {
            return std::abs(h.x - x) < 1 && std::abs(h.y + y) < 1 && std::abs(h.diameter - diameter) < 1;
        });
    };
    const std::vector<film_test::Hit> through = hitsOf("demo.drl"), top = hitsOf("demo-top-L1.drl"),
                                      inner = hitsOf("demo-L2-L3.drl");
    EXPECT_TRUE(has(through, pin.x, pin.y, pin.diameter));
    EXPECT_TRUE(has(through, 0, 10000, 250)) << "a through via";
    EXPECT_FALSE(has(through, -5000, 14000, 260));
    EXPECT_FALSE(has(through, 5000, 14000, 270));
    EXPECT_EQ(top.size(), 1u);
    EXPECT_TRUE(has(top, -5000, 14000, 260));
    EXPECT_EQ(inner.size(), 1u);
    EXPECT_TRUE(has(inner, 5000, 14000, 270));
    // The thermal's hole field is its relief's inner size, not a hole: nothing drilled there
    // but the pad's own hole.
    EXPECT_EQ(std::count_if(through.begin(), through.end(),
                            [&](const film_test::Hit& h) { return std::abs(h.x - pin.x) < 1 && std::abs(h.y + pin.y) < 1; }),
              1);

    if (!ExpectGerbvReadsEach(folder, result.written))
        GTEST_SKIP() << "gerbv is not installed; the files were not read back";
}

// gerbv draws the plane as the film reader reads it: it takes the clear objects away.
TEST_F(PlaneFilm, GerbvDrawsThePlaneWithItsReliefsAndClearances)
{
    buildBoard();
    const DrillHit pin = drillHits().front();
    addThermal(kLayerVcc, pin.x, pin.y, pin.sizeX);
    const ManufacturingResult result = WriteManufacturingFiles(folder.file("demo.tlz"), allLayers(), true);
    ASSERT_TRUE(result.ok);
    if (!haveGerbv() || !haveImageMagick())
        GTEST_SKIP() << "gerbv or ImageMagick is not installed; the plane was not drawn";
    // 2 mils a pixel over +-1.8 inches, plane copper white on black.
    constexpr int kImage = 1800;
    const ToolRun run = runGerbv(folder, "-x png -D 500 -B 0 -O -1.8x-1.8 -W 3.6x3.6 -b '#000000' -f '#FFFFFFFF' "
                                         "-o vcc.png demo-vcc.gbr");
    ASSERT_EQ(run.errors, "");
    const std::vector<uint8_t> copper = greyMask(folder, "vcc.png", kImage);
    ASSERT_EQ(copper.size(), size_t{kImage} * kImage);
    const auto at = [&](double x, double y) {
        return copper[static_cast<size_t>((y + 18000) / 20) * kImage + static_cast<size_t>((x + 18000) / 20)] != 0;
    };
    EXPECT_TRUE(at(-15000, 15000)) << "the plane";
    EXPECT_FALSE(at(-17000 + kPlaneEdgeClearance / 2, 0)) << "the edge";
    EXPECT_TRUE(at(-17000 + 2 * kPlaneEdgeClearance, 0)) << "inside the edge";
    EXPECT_FALSE(at(-17500, 0)) << "outside the board";
    EXPECT_TRUE(at(pin.x, pin.y)) << "the joined hole's ring";
    const double gapMiddle = std::max(std::min(pin.sizeX, pin.sizeY), pin.diameter + 2 * kReliefRing) / 2.0 + kReliefGap / 2.0;
    EXPECT_FALSE(at(pin.x + gapMiddle * 0.7071, pin.y + gapMiddle * 0.7071)) << "the relief's gap";
    EXPECT_TRUE(at(pin.x + gapMiddle, pin.y)) << "a spoke";
    EXPECT_FALSE(at(0, 10000)) << "a via of no plane";
}

}  // namespace
}  // namespace photoplot_test
