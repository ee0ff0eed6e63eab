// Aperture macros evaluated with their parameters: the box their exposed primitives cover,
// whether a round or rectangular pad is their own shape, and macros that cannot be evaluated
// refused with the reason.
#include "tracelyn/output/gerber_macros.h"

#include <gtest/gtest.h>

#include <cmath>

#include <string>
#include <vector>

namespace {

struct Evaluated {
    std::optional<MacroShape> shape;
    std::string error;
};

Evaluated evaluate(std::string_view primitives, std::vector<double> parameters = {})
{
    Evaluated e;
    const std::optional<GerberMacro> macro = ParseGerberMacro(primitives, e.error);
    if (macro)
        e.shape = EvaluateGerberMacro(*macro, parameters, e.error);
    return e;
}

TEST(GerberMacros, TheBoxOfTheExposedPrimitives)
{
    struct Case {
        const char* primitives;
        std::vector<double> parameters;
        double left, bottom, right, top;
        bool round, exact;
    };
    const Case cases[] = {
        // A circle: exact, round.
        {"1,1,$1,0,0", {0.5}, -0.25, -0.25, 0.25, 0.25, true, true},
        // Precedence, brackets, unary minus and a variable defined from the parameters.
        {"$3=$1x2-(0.1+0.1)/2*21,1,$3,$2,-0.5,0,0", {1, 0.2}, -1.45, -0.1, 0.45, 0.1, false, true},
        // A centre line turned by -90 stands upright and stays exact.
        {"21,1,0.4,0.2,0,0,-90", {}, -0.1, -0.2, 0.1, 0.2, false, true},
        // Turned by 45 it is covered by a box, not drawn by it.
        {"21,1,2,2,0,0,45", {}, -std::sqrt(2.0), -std::sqrt(2.0), std::sqrt(2.0), std::sqrt(2.0), false, false},
        // A comment holding commas, a vector line and a lower-left line.
        {"0 pad, made by hand*20,1,0.2,0,0,1,0,0*22,1,0.1,0.1,1,1,0", {}, 0, -0.1, 1.1, 1.1, false, false},
        // An outline of four points, then turned.
        {"4,1,3,0,0,1,0,1,1,0,0,90", {}, -1, 0, 0, 1, false, false},
        // A thermal and a circle about one centre: round, but not the shape of a plain pad.
        {"7,0,0,0.8,0.6,0.1,0*1,1,0.5,0,0", {}, -0.4, -0.4, 0.4, 0.4, true, false},
        // A moiré reaches as far as its crosshair.
        {"6,0,0,1,0.1,0.1,3,0.02,1.6,0", {}, -0.8, -0.8, 0.8, 0.8, true, false},
        // A clear primitive takes nothing away from the box, but the pad is no longer exact.
        {"1,1,1,0,0*1,0,0.5,0,0", {}, -0.5, -0.5, 0.5, 0.5, true, false},
        // Circles about different centres are covered by a rectangle.
        {"1,1,1,0,0*1,1,1,2,0", {}, -0.5, -0.5, 2.5, 0.5, false, false},
        // A polygon is covered by its circle.
        {"5,1,6,0,0,1,-30", {}, -0.5, -0.5, 0.5, 0.5, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.primitives);
        const Evaluated e = evaluate(c.primitives, c.parameters);
        ASSERT_TRUE(e.shape) << e.error;
        EXPECT_FALSE(e.shape->empty);
        EXPECT_NEAR(e.shape->left, c.left, 1e-9);
        EXPECT_NEAR(e.shape->bottom, c.bottom, 1e-9);
        EXPECT_NEAR(e.shape->right, c.right, 1e-9);
        EXPECT_NEAR(e.shape->top, c.top, 1e-9);
        EXPECT_EQ(e.shape->round, c.round);
        EXPECT_EQ(e.shape->exact, c.exact);
    }
    const Evaluated clear = evaluate("1,0,1,0,0*0 nothing shown");
    ASSERT_TRUE(clear.shape);
    EXPECT_TRUE(clear.shape->empty);
}

TEST(GerberMacros, MacrosThatCannotBeEvaluatedSayWhy)
{
    struct Case {
        std::string primitives;
        const char* says;
    };
    const Case cases[] = {
        {"8,1,1,0,0", "primitive 8 does not exist"},
        {"21,1,0.4,0.2", "primitive 21 lacks parameters"},
        {"4,1,5,0,0,1,1", "primitive 4 lacks parameters"},
        {"4,1,0,0,0", "primitive 4 has a wrong number of points"},
        {"1,1,$1/0,0,0", "expression \"$1/0\" not understood"},
        {"1,1,(((0.5,0,0", "not understood"},
        {"1,1,0.5x,0,0", "not understood"},
        {"$0=1*1,1,1,0,0", "variable definition \"$0=1\" not understood"},
        {"$x=1*1,1,1,0,0", "variable definition"},
        {"1.5,1,1,0,0", "primitive \"1.5,1,1,0,0\" not understood"},
        {std::string(300, '(') + "1" + std::string(300, ')'), "not understood"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        const Evaluated e = evaluate(c.primitives, {1});
        EXPECT_FALSE(e.shape);
        EXPECT_NE(e.error.find(c.says), std::string::npos) << e.error;
    }
}

}  // namespace
