// A drawing's DXF export keeps the bodies of its parts: the starter parts whose bodies are
// polygons (the op-amp's triangle, a diode's arrow, the inverter's triangle, the speaker's
// cone) come out with them as closed polylines where the parts lie, read back by ezdxf.
#include "schemora/core/starter_parts_fixture.h"

#include "platform/app/command_ids.h"
#include "platform/app/keys.h"
#include "platform/core/test_ui_host.h"
#include "schemora/core/part_transforms.h"

#include "support/python_ezdxf.h"

#include <string>

namespace schemora_test {
namespace {

class StarterPartsDxf : public StarterPartsView {
protected:
    void SetUp() override
    {
        if (!startWithStarterLibraries({"DEVICE", "TTL"}))
            GTEST_SKIP() << "the starter library has not been built (program folder LIB)";
    }
    int place(const char* library, const char* part, int x, int y)
    {
        answerPartChooser(library, part);
        EXPECT_TRUE(key(plat::kVkF5));
        click(x, y);
        EXPECT_TRUE(key(plat::kVkEscape));
        return count();
    }
};

TEST_F(StarterPartsDxf, PolygonBodiesComeOutAsClosedPolylinesWhereThePartsLie)
{
    const std::optional<std::string> python = quill_test::pythonWithEzdxf();
    if (!python)
        GTEST_SKIP() << "python3 with ezdxf is not installed (./dev installs python3-ezdxf)";
    const struct {
        const char* library;
        const char* part;
        int x, y;
        int vertices;
    } parts[] = {{"DEVICE", "OPAMP", -1500, -1000, 3},
                 {"DEVICE", "D", 0, -1000, 3},
                 {"DEVICE", "SPKR", 1500, -1000, 4},
                 {"TTL", "7404", -1500, 500, 3}};
    std::string expected;
    for (const auto& p : parts) {
        const int index = place(p.library, p.part, p.x, p.y);
        ASSERT_TRUE(object(index).isPart()) << p.part;
        // The body lies near the part's place, in inches, y up.
        char line[96];
        std::snprintf(line, sizeof line, "%s %d %.3f %.3f\n", p.part, p.vertices, p.x * 0.002, -p.y * 0.002);
        expected += line;
    }
    // File > Save As with a ".dxf" name exports the drawing.
    const std::string path = folder.file("bodies.dxf");
    host.answerFileDialog({path, 1});
    ASSERT_TRUE(command(plat::kIdFileSaveAs));
    ASSERT_TRUE(host.shown("message box: Saved " + std::to_string(count()) + " DXF elements"));

    // Every part has a closed polyline of its body's vertex count within an inch of its place
    // (the speaker's box is a rectangle: only its cone is a polygon).
    const std::string script = R"(import sys, ezdxf
doc = ezdxf.readfile(sys.argv[1])
assert not doc.audit().has_errors
polys = [p for p in doc.modelspace().query('POLYLINE')]
assert all(p.is_closed for p in polys), 'every body is closed'
for row in sys.argv[2].strip().split('\n'):
    name, n, x, y = row.split()
    n, x, y = int(n), float(x), float(y)
    near = [p for p in polys if len(p) == n and all(abs(v.dxf.location.x - x) < 1 and abs(v.dxf.location.y - y) < 1 for v in p.vertices)]
    assert near, (name, [[(round(v.dxf.location.x, 3), round(v.dxf.location.y, 3)) for v in p.vertices] for p in polys])
print(len(polys))
)";
    std::string output;
    ASSERT_EQ(quill_test::runPython(*python, script, "'" + path + "' '" + expected + "'", &output), 0) << output;
    EXPECT_EQ(output, "4\n") << "one body each, the op-amp, the diode, the speaker's cone and the inverter";
}

}  // namespace
}  // namespace schemora_test
