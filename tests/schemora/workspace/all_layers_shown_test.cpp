// Objects made while the layer box shows all layers: the layer they have in memory is the one
// their drawing file keeps, so a typed net name reloads the same and the analysis setup offers
// it as a node.
#include "schemora/core/edit_view_fixture.h"

#include "platform/app/dialog.h"
#include "platform/app/keys.h"
#include "platform/app/property_sheet.h"
#include "platform/app/win_app.h"
#include "resources/schemora/frame_ids.h"
#include "resources/schemora/schemora_ids.h"
#include "resources/schemora/simulation_ids.h"
#include "schemora/core/settings.h"
#include "schemora/core/sheet_mapping.h"
#include "schemora/core/sheet_state.h"
#include "schemora/workspace/main_frame.h"

#include <algorithm>
#include <string>
#include <vector>

namespace schemora_test {
namespace {

using namespace scm;

class AllLayersShown : public EditView {
protected:
    CMainFrame& frame() { return *static_cast<CMainFrame*>(plat::GetMainWnd()); }

    int textReading(const std::string& text)
    {
        for (int i = 1; i <= count(); ++i)
            if (object(i).type() == kObjText && object(i).text && object(i).text == text)
                return i;
        return 0;
    }
    // Analysis > Setup... from the analog simulation prompt: the output nodes the transfer
    // function page offers.
    std::vector<std::string> outputNodes()
    {
        std::vector<std::string> nodes;
        host.answerDialog([&](plat::Dialog& prompt) {
            host.answerDialog([&](plat::Dialog& d) {
                auto& sheet = static_cast<plat::PropertySheet&>(d);
                EXPECT_TRUE(sheet.SetActivePage(6));
                if (const plat::Control* list = sheet.GetPage(6)->GetDlgItem(kIdcOutputNode))
                    for (int i = 0; i < list->GetCount(); ++i)
                        nodes.push_back(list->GetItemText(i));
                return sheet.PressButton(plat::kIdCancel);
            });
            prompt.PressButton(kIdcSetup);
            return prompt.PressButton(plat::kIdCancel);
        });
        EXPECT_TRUE(command(kCmdAnalogSimulation));
        return nodes;
    }
};

TEST_F(AllLayersShown, ATextTypedOnAllLayersIsANetNameThatReloadsTheSame)
{
    frame().toolBarTable().combo(kIdcLayerCombo)->choose(0);
    ASSERT_EQ(g_sheetView.layerFilter, kAllLayers);
    typeText(500, 500, "OUT");
    const int typed = textReading("OUT");
    ASSERT_GT(typed, 0);
    EXPECT_EQ(object(typed).layer(), 0);
    const int32_t kindWord = object(typed).w[4];
    const std::vector<std::string> nodes = outputNodes();
    EXPECT_NE(std::find(nodes.begin(), nodes.end(), "OUT"), nodes.end());

    const std::string path = folder.file("typed.pic");
    ASSERT_TRUE(doc()->OnSaveDocument(path));
    doc()->SetPathName(path, false);
    ASSERT_TRUE(harness->command(plat::kIdFileClose));
    ASSERT_NE(harness->app().OpenDocumentFile(path), nullptr);
    harness->idle();
    const int reloaded = textReading("OUT");
    ASSERT_GT(reloaded, 0);
    EXPECT_EQ(object(reloaded).w[4], kindWord);
    const std::vector<std::string> reloadedNodes = outputNodes();
    EXPECT_NE(std::find(reloadedNodes.begin(), reloadedNodes.end(), "OUT"), reloadedNodes.end());
}

// A wire drawn with all layers shown, and the junction dot where a second one tees onto it.
TEST_F(AllLayersShown, WiresAndDotsDrawnOnAllLayersGoOnLayerZero)
{
    g_settings.AutoDots = 1;
    frame().toolBarTable().combo(kIdcLayerCombo)->choose(0);
    ASSERT_EQ(g_sheetView.layerFilter, kAllLayers);
    drawLine(0, 0, 500, 0);
    drawLine(250, 0, 250, 300);
    int wires = 0, dots = 0;
    for (int i = 1; i <= count(); ++i) {
        const DrawObject& o = object(i);
        wires += o.type() == kObjLine ? 1 : 0;
        dots += o.type() == kObjDot ? 1 : 0;
        if (o.type() == kObjLine || o.type() == kObjDot) {
            EXPECT_EQ(o.layer(), 0) << "object " << i;
        }
    }
    EXPECT_EQ(wires, 2);
    EXPECT_EQ(dots, 1);
}

}  // namespace
}  // namespace schemora_test
