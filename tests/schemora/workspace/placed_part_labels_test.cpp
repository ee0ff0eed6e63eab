// A part placed while the layer box shows all layers goes on layer 0 and its reference turns
// with it; a part placed on a chosen layer keeps its reference upright when turned. Read from
// the part's word and from the angle its reference has in the DXF export.
#include "schemora/core/starter_parts_fixture.h"

#include "platform/app/keys.h"
#include "resources/schemora/edit_ids.h"
#include "resources/schemora/frame_ids.h"
#include "resources/schemora/schemora_ids.h"
#include "schemora/core/dxf_export.h"
#include "schemora/core/part_painter.h"
#include "schemora/core/sheet_mapping.h"
#include "schemora/core/sheet_state.h"
#include "schemora/workspace/main_frame.h"

#include <string>

namespace schemora_test {
namespace {

using namespace scm;

class PlacedPartLabels : public StarterPartsView {
protected:
    void SetUp() override
    {
        if (!startWithStarterLibraries({"DEVICE"}))
            GTEST_SKIP() << "the starter library has not been built (program folder LIB)";
    }
    CMainFrame& frame() { return *static_cast<CMainFrame*>(plat::GetMainWnd()); }

    int placeResistor()
    {
        answerPartChooser("DEVICE", "R");
        EXPECT_TRUE(key(plat::kVkF5));
        click(0, 0);
        EXPECT_TRUE(key(plat::kVkEscape));
        for (int i = count(); i >= 1; --i)
            if (object(i).isPart())
                return i;
        return 0;
    }
    // The angle (group 50) of the TEXT entity that begins with the reference (the value
    // follows it after a blank) in the export, or -1.
    static int exportedTextAngle(const std::string& dxf, const std::string& reference)
    {
        const size_t at = dxf.find("\n1\n" + reference + " ");
        if (at == std::string::npos)
            return -1;
        const size_t angle = dxf.find("\n50\n", at);
        return angle == std::string::npos ? -1 : std::stoi(dxf.substr(angle + 4));
    }
};

TEST_F(PlacedPartLabels, AReferenceTurnsWithAPartPlacedOnAllLayers)
{
    const struct {
        int comboItem;   // 0 all layers, 1 the top layer, 2 layer 1 ...
        int layer;
        bool upright;
    } cases[] = {{0, 0, false}, {1, 0, true}, {2, 1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE("layer box item " + std::to_string(c.comboItem));
        frame().toolBarTable().combo(kIdcLayerCombo)->choose(c.comboItem);
        const int part = placeResistor();
        ASSERT_GT(part, 0);
        EXPECT_EQ(object(part).layer(), c.layer);
        EXPECT_EQ((object(part).w[4] & kLabelsUprightBit) != 0, c.upright);
        const std::string reference = "R" + std::to_string(object(part).w[6]);
        EXPECT_EQ(exportedTextAngle(DxfDrawingText(), reference), 0);

        ASSERT_TRUE(command(kCmdSelectAll));
        ASSERT_TRUE(command(kCmdEditRotate));
        ASSERT_NE(object(part).w[7] & 0xFFF, 0) << "the part is turned";
        const int turned = exportedTextAngle(DxfDrawingText(), reference);
        if (c.upright)
            EXPECT_EQ(turned, 0) << "the reference stays upright";
        else
            EXPECT_NE(turned, 0) << "the reference turns with the part";
        // The next case starts on an empty sheet.
        ASSERT_TRUE(command(kCmdSelectAll));
        ASSERT_TRUE(command(kCmdEditErase));
        ASSERT_FALSE(object(part).isPart());
    }
}

}  // namespace
}  // namespace schemora_test
