// Start-up tables, the layer-viewing flip and the grid menu texts of the board program.
#include "common/common_state.h"
#include "common/string_helpers.h"
#include "platform/core/test_ui_host.h"
#include "tracelyn/core/app_state.h"
#include "tracelyn/core/board_edit.h"
#include "tracelyn/core/board_state.h"
#include "tracelyn/core/grid_menu_texts.h"
#include "tracelyn/core/package_tables.h"
#include "tracelyn/core/route_services.h"

#include <gtest/gtest.h>

namespace {

TEST(BoardStartTables, PrepareSwitchesRouterLayersAndEmptiesThePackages)
{
    // PrepareProcessTables is handed tables set the other way round (every selective-edit switch
    // off, every router layer switch on, packages non-empty), so each expectation below can pass
    // only if the call rewrote that table.
    g_selectiveEdit.on.fill(0);
    g_router.layerSwitches.fill(1);
    g_packages.count = 3;
    g_packages.objectCount = 40;

    PrepareProcessTables();

    // All objects: every kind on, "Edit Nets Only" off.
    for (size_t k = 0; k < g_selectiveEdit.on.size(); ++k)
        EXPECT_EQ(g_selectiveEdit.on[k], k == kSwitchNets ? 0 : 1) << k;
    // After preparation only the first two router layer switches are on and every later one is
    // off.
    for (int layer = 0; layer < kRouterLayerSwitches; ++layer)
        EXPECT_EQ(g_router.layerSwitches[static_cast<size_t>(layer)], layer < 2 ? 1 : 0) << "layer " << layer;
    EXPECT_EQ(g_packages.count, 0);
    EXPECT_EQ(g_packages.objectCount, 0);

    // A failed string copy tells the board program's own text, once.
    plat::TestUiHost host;
    // The flag is cleared and two failures are queued. Both StrDupChecked calls then return null,
    // yet the host records a single message box, because the first failure sets the flag that
    // silences the second.
    quill::g_stringSpace.warningShown = false;
    quill::g_stringSpace.simulatedFailures = 2;
    EXPECT_EQ(StrDupChecked("label"), nullptr);
    EXPECT_EQ(StrDupChecked("label"), nullptr);
    EXPECT_EQ(host.messageBoxes(), std::vector<std::string>{"Out of string space"});
    // The warning is armed again so that a later test that fails a copy still sees its message.
    quill::g_stringSpace.warningShown = false;
}

TEST(BoardStartTables, SelectionListHas32000ZeroedEntries)
{
    // A non-zero fill and a count of 5 make the checks prove that AllocateSelectionList both
    // resizes the list to 32000 and zeroes old entries and the count.
    g_selection.list.assign(5, 7);
    g_selection.count = 5;
    ASSERT_TRUE(AllocateSelectionList());
    ASSERT_EQ(g_selection.list.size(), 32000u);
    EXPECT_EQ(g_selection.list[4], 0);
    EXPECT_EQ(g_selection.count, 0);
}

TEST(BoardStartTables, LayerViewFlipAndTheModeStartUpStoresBeforeIt)
{
    struct Case {
        int32_t from;
        int32_t to;
        int image;
    };
    // Each case is the start mode, the mode after one flip and the image the flip returns. 1040
    // flips to 1041 with image 5, 1041 flips to 1040 with image 0, and any other value, such as 7,
    // lands on 1040 with image 0.
    for (const Case c : {Case{1040, 1041, 5}, Case{1041, 1040, 0}, Case{7, 1040, 0}}) {
        SCOPED_TRACE(c.from);
        g_edit.layerViewMode = c.from;
        EXPECT_EQ(FlipLayerViewMode(), c.image);
        EXPECT_EQ(g_edit.layerViewMode, c.to);
    }
    // Start-up stores the other mode and flips back to the mode of the settings.
    for (int32_t settings : {1040, 1041}) {
        // LayerViewModeBefore gives the mode that one flip turns into the settings' mode. With
        // settings 1041 the flip returns image 5.
        g_edit.layerViewMode = LayerViewModeBefore(settings);
        const int image = FlipLayerViewMode();
        EXPECT_EQ(g_edit.layerViewMode, settings);
        EXPECT_EQ(image, settings == 1041 ? 5 : 0);
    }
    // The global edit state is put back so that later tests do not start in the mode left here.
    g_edit = BoardEditState{};
}

TEST(GridMenuTexts, FollowTheUnitMode)
{
    // Items 698 to 704 are grid sizes whose text follows the unit mode: 725 gives mils, and 726 or
    // any other mode gives mm. Items 705 and 706 read the same in both modes, and the neighbours
    // 697 and 707 have no text.
    EXPECT_STREQ(GridMenuText(725, 698), ".5 mils");
    EXPECT_STREQ(GridMenuText(725, 704), "100 mils");
    EXPECT_STREQ(GridMenuText(726, 698), ".1 mm");
    EXPECT_STREQ(GridMenuText(726, 701), ".8 mm");
    EXPECT_STREQ(GridMenuText(726, 704), "2.0 mm");
    EXPECT_STREQ(GridMenuText(0, 702), "1.0 mm") << "any mode but English is metric";
    for (int32_t units : {725, 726}) {
        EXPECT_STREQ(GridMenuText(units, 705), "Variable...");
        EXPECT_STREQ(GridMenuText(units, 706), "Polar...");
        EXPECT_EQ(GridMenuText(units, 697), nullptr);
        EXPECT_EQ(GridMenuText(units, 707), nullptr);
    }
}

}  // namespace
