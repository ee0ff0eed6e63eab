// A text typed while the layer box shows all layers: the layer it has in memory is the one its
// drawing file keeps, so it reloads the same and the analysis setup offers it as a node.
#include "schemora/core/edit_view_fixture.h"

#include "platform/app/dialog.h"
#include "platform/app/keys.h"
#include "platform/app/property_sheet.h"
#include "platform/app/win_app.h"
#include "resources/schemora/frame_ids.h"
#include "resources/schemora/schemora_ids.h"
#include "resources/schemora/simulation_ids.h"
#include "schemora/core/sheet_mapping.h"
#include "schemora/core/sheet_state.h"
#include "schemora/workspace/main_frame.h"

#include <algorithm>
#include <string>
#include <vector>

namespace schemora_test {
namespace {

using namespace scm;

class TypedTextLayer : public EditView {
protected:
    // The main window is taken to be the schematic frame, whose toolbar holds the layer combo.
    CMainFrame& frame() { return *static_cast<CMainFrame*>(plat::GetMainWnd()); }

    // Returns the 1-based index of the first text object whose text equals text, or 0 when none
    // does, so callers can ASSERT_GT on it.
    int textReading(const std::string& text)
    {
        // The null check comes first because a text object may carry no string, and comparing a
        // null pointer with a std::string is undefined.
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
        // Two answers nest: the outer one handles the analog simulation prompt and must queue the
        // inner one before pressing Setup, since that press opens the property sheet the inner one
        // answers.
        host.answerDialog([&](plat::Dialog& prompt) {
            host.answerDialog([&](plat::Dialog& d) {
                auto& sheet = static_cast<plat::PropertySheet&>(d);
                // Page 6 holds the output node list; if the control is missing, nodes stays empty
                // and the caller's find fails.
                EXPECT_TRUE(sheet.SetActivePage(6));
                if (const plat::Control* list = sheet.GetPage(6)->GetDlgItem(kIdcOutputNode))
                    for (int i = 0; i < list->GetCount(); ++i)
                        nodes.push_back(list->GetItemText(i));
                // Both the sheet and the prompt are cancelled, so reading the node list changes no
                // setting.
                return sheet.PressButton(plat::kIdCancel);
            });
            prompt.PressButton(kIdcSetup);
            return prompt.PressButton(plat::kIdCancel);
        });
        EXPECT_TRUE(command(kCmdAnalogSimulation));
        return nodes;
    }
};

TEST_F(TypedTextLayer, ATextTypedOnAllLayersIsANetNameThatReloadsTheSame)
{
    // Entry 0 of the layer combo is the all-layers choice, as the next assertion checks.
    frame().toolBarTable().combo(kIdcLayerCombo)->choose(0);
    ASSERT_EQ(g_sheetView.layerFilter, kAllLayers);
    typeText(500, 500, "OUT");
    const int typed = textReading("OUT");
    ASSERT_GT(typed, 0);
    // The text typed with all layers shown must still land on layer 0, not on the filter value.
    EXPECT_EQ(object(typed).layer(), 0);
    // The kind word is kept so the reloaded text can be compared against it word for word.
    const int32_t kindWord = object(typed).w[4];
    const std::vector<std::string> nodes = outputNodes();
    EXPECT_NE(std::find(nodes.begin(), nodes.end(), "OUT"), nodes.end());

    const std::string path = folder.file("typed.pic");
    // The file is written directly, then the document is given that path, so the File Close that
    // follows closes a named drawing.
    ASSERT_TRUE(doc()->OnSaveDocument(path));
    doc()->SetPathName(path, false);
    ASSERT_TRUE(harness->command(plat::kIdFileClose));
    ASSERT_NE(harness->app().OpenDocumentFile(path), nullptr);
    harness->idle();
    const int reloaded = textReading("OUT");
    ASSERT_GT(reloaded, 0);
    EXPECT_EQ(object(reloaded).w[4], kindWord);
    // The node list is read again after the reload, proving the layer survived the file and not
    // just memory.
    const std::vector<std::string> reloadedNodes = outputNodes();
    EXPECT_NE(std::find(reloadedNodes.begin(), reloadedNodes.end(), "OUT"), reloadedNodes.end());
}

}  // namespace
}  // namespace schemora_test
