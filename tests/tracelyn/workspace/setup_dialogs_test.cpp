// Setup > Layers, File > Printout Settings, the Incremental Router dialog (the route tool
// chosen twice) and Ctrl+F3, driven through the frame as a person reaches them.
#include "tests/tracelyn/workspace/board_commands_fixture.h"

#include "platform/app/control_bars.h"
#include "resources/tracelyn/edit_ids.h"
#include "resources/tracelyn/frame_ids.h"
#include "resources/tracelyn/setup_dialog_ids.h"
#include "tracelyn/core/app_state.h"
#include "tracelyn/route/maze_router.h"
#include "tracelyn/workspace/setup_dialogs.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace edit_test;
using namespace tly;

// Each test starts from default router settings; the router test expects to see the default trace
// width of 12.
class BoardSetupDialogs : public BoardCommands {
protected:
    void SetUp() override
    {
        BoardCommands::SetUp();
        g_mazeSettings = MazeRouterSettings{};
    }
    // Returns the image on the view toolbar's Layer View button, found by its command index; that
    // image shows the current layer-view mode.
    static int layerViewImage()
    {
        const plat::ToolBar& bar = *frame().toolBar(kIdrViewBar);
        return bar.button(bar.CommandToIndex(kCmdLayerView)).image;
    }
};

TEST_F(BoardSetupDialogs, LayerSetupShowsAndStoresTheCopperLayersAndSilkOnly)
{
    BoardSettings& s = g_boardSettings;
    // The dialog's copper boxes follow switches 0 to 15. Switches 16, 20 and 31 are set only to
    // show that the dialog leaves them alone.
    s.layerSwitches.fill(0);
    s.layerSwitches[3] = 1;
    s.layerSwitches[16] = 1;    // flags beyond the copper layers: not the dialog's
    s.layerSwitches[20] = 1;
    s.layerSwitches[31] = 1;
    // The silk boxes follow layerDisplay: entry 0 is 0, so Top Silk starts unchecked, and entry 1
    // is 1, so Bottom Silk starts checked.
    s.layerDisplay = {0, 1};
    host.answerDialog([](plat::Dialog& d) {
        // Box kIdcLayerFirst + n follows switch n, so the box for layer 3 starts checked.
        EXPECT_EQ(d.IsDlgButtonChecked(kIdcLayerFirst + 3), 1);
        EXPECT_EQ(d.IsDlgButtonChecked(kIdcLayerFirst), 0);
        EXPECT_EQ(d.IsDlgButtonChecked(kIdcTopSilk), 0) << "layer 16's flag is not the silk box";
        EXPECT_EQ(d.IsDlgButtonChecked(kIdcBottomSilk), 1);
        // These clicks turn layer 3 off, layer 15 on and Top Silk on; the checks below expect
        // switch 3 to be 0, switch 15 to be 1 and layerDisplay[0] to be 1.
        d.GetDlgItem(kIdcLayerFirst + 3)->click();
        d.GetDlgItem(kIdcLayerFirst + 15)->click();
        d.GetDlgItem(kIdcTopSilk)->click();
        return d.PressButton(plat::kIdOk);
    });
    command(kCmdLayerSetup);
    EXPECT_EQ(s.layerSwitches[3], 0);
    EXPECT_EQ(s.layerSwitches[15], 1);
    EXPECT_EQ(s.layerSwitches[16], 1);
    EXPECT_EQ(s.layerSwitches[20], 1);
    EXPECT_EQ(s.layerSwitches[31], 1) << "the all-layer pads stay shown";
    EXPECT_EQ(s.layerDisplay[0], 1);

    // Cancel changes nothing.
    host.answerDialog([](plat::Dialog& d) {
        // Layer 15 is clicked back off, but Cancel must keep switch 15 at 1.
        d.GetDlgItem(kIdcLayerFirst + 15)->click();
        return d.PressButton(plat::kIdCancel);
    });
    command(kCmdLayerSetup);
    EXPECT_EQ(s.layerSwitches[15], 1);
}

TEST_F(BoardSetupDialogs, LayerPairChosenStaysThroughASecondOkAndShowsOnTheToolbar)
{
    ASSERT_EQ(g_edit.layerViewMode, kViewOneLayer);
    host.answerDialog([](plat::Dialog& d) {
        EXPECT_EQ(d.IsDlgButtonChecked(kIdcViewOneLayer), 1);
        d.GetDlgItem(kIdcViewLayerPair)->click();
        return d.PressButton(plat::kIdOk);
    });
    command(kCmdLayerSetup);
    EXPECT_EQ(g_edit.layerViewMode, kViewLayerPair);
    EXPECT_EQ(layerViewImage(), kImageLayerPair);

    // An OK with nothing clicked must keep the layer pair, because the dialog opens with the mode
    // that is already set.
    host.answerDialog([](plat::Dialog& d) { return d.PressButton(plat::kIdOk); });
    command(kCmdLayerSetup);
    EXPECT_EQ(g_edit.layerViewMode, kViewLayerPair);
    EXPECT_EQ(layerViewImage(), kImageLayerPair);

    host.answerDialog([](plat::Dialog& d) {
        d.GetDlgItem(kIdcViewOneLayer)->click();
        return d.PressButton(plat::kIdOk);
    });
    command(kCmdLayerSetup);
    EXPECT_EQ(g_edit.layerViewMode, kViewOneLayer);
    EXPECT_EQ(layerViewImage(), kImageOneLayer);
}

TEST_F(BoardSetupDialogs, PrintoutScaleOfZeroOrNoNumberIsRefusedAndKeepsTheOldFactor)
{
    // The X factor of 1.5 is shown as "150.0", that is, as a percentage with one decimal.
    g_boardSettings.fXp = 1.5;
    g_boardSettings.fYp = 1.0;
    // Each typed value must be refused: zero, text that is not a number, an empty field, and
    // "1e400", which is beyond the range of a double.
    for (const char* typed : {"0", "abc", "", "1e400"}) {
        SCOPED_TRACE(typed);
        host.clearEvents();
        host.answerDialog([&](plat::Dialog& d) {
            EXPECT_EQ(d.GetDlgItemText(kIdcPrintScaleX), "150.0");
            d.SetDlgItemText(kIdcPrintScaleX, typed);
            // The Mirror click comes before the refused OK; since the dialog then ends with
            // Cancel, PrMirror must stay 0.
            d.GetDlgItem(kIdcPrintMirror)->click();
            // A return of -1 from PressButton means the dialog did not close.
            EXPECT_EQ(d.PressButton(plat::kIdOk), -1) << "the dialog stays open";
            return d.PressButton(plat::kIdCancel);
        });
        command(kCmdPrintoutSettings);
        EXPECT_TRUE(host.shown(std::string("message box: ") + kPrintScaleRefused));
        EXPECT_DOUBLE_EQ(g_boardSettings.fXp, 1.5);
        EXPECT_EQ(g_boardSettings.PrMirror, 0);
    }

    host.answerDialog([](plat::Dialog& d) {
        // "-50" is stored as 0.5 and "200" as 2.0: the sign is dropped and the percentage is
        // divided by 100.
        d.SetDlgItemText(kIdcPrintScaleX, "-50");
        d.SetDlgItemText(kIdcPrintScaleY, "200");
        d.GetDlgItem(kIdcPrintMirror)->click();
        // Mirror and Color each change from 0 to 1; Invert is not clicked and stays 0.
        d.GetDlgItem(kIdcPrintColor)->click();
        return d.PressButton(plat::kIdOk);
    });
    command(kCmdPrintoutSettings);
    EXPECT_DOUBLE_EQ(g_boardSettings.fXp, 0.5);
    EXPECT_DOUBLE_EQ(g_boardSettings.fYp, 2.0);
    EXPECT_EQ(g_boardSettings.PrMirror, 1);
    EXPECT_EQ(g_boardSettings.PrColor, 1);
    EXPECT_EQ(g_boardSettings.PrInvert, 0);
}

TEST_F(BoardSetupDialogs, RouteToolChosenTwiceOpensTheRouterDialogAndCtrlF3SwitchesLayers)
{
    int opened = 0;
    host.answerDialog([&](plat::Dialog& d) {
        ++opened;
        EXPECT_EQ(d.templateId(), kIddIncrementalRouter);
        EXPECT_EQ(d.GetDlgItemText(kIdcRouteTraceWidth), "12");
        EXPECT_EQ(d.GetDlgItemText(kIdcRouteUnits), "Units: mils");
        // The dialog's own words for the settings the sheet's page names at length.
        EXPECT_EQ(d.GetDlgItemText(kIdcRouteOneLayer), "1");
        EXPECT_EQ(d.GetDlgItemText(kIdcRouteTwoLayers), "2");
        EXPECT_EQ(d.GetDlgItemText(kIdcRouteBuried), "Buried");
        EXPECT_TRUE(std::ranges::any_of(d.controls(), [](const auto& c) { return c->text() == "Length:"; }));
        // A trace width typed as "10" in the dialog is stored as 100 in g_mazeSettings.traceWidth.
        d.SetDlgItemText(kIdcRouteTraceWidth, "10");
        d.GetDlgItem(kIdcRouteTwoLayers)->click();
        d.GetDlgItem(kIdcRouteBevels)->click();
        return d.PressButton(plat::kIdOk);
    });
    // The first F3 only picks the route tool. A second F3, with the route tool already chosen,
    // opens the router dialog.
    key(plat::kVkF3);
    EXPECT_EQ(opened, 0) << "the first choice only chooses the tool";
    EXPECT_EQ(g_gesture.tool, kToolRoute);
    key(plat::kVkF3);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(g_mazeSettings.traceWidth, 100);
    EXPECT_EQ(g_mazeSettings.bevels, 1);
    EXPECT_EQ(g_boardSettings.RouteMode, kRouteTwoLayers);

    // Ctrl+F3 flips RouteMode between one layer and two layers without opening the dialog, so
    // opened stays at 1.
    key(plat::kVkF3, {plat::kVkControl});
    EXPECT_EQ(g_boardSettings.RouteMode, kRouteOneLayer);
    key(plat::kVkF3, {plat::kVkControl});
    EXPECT_EQ(g_boardSettings.RouteMode, kRouteTwoLayers);
    EXPECT_EQ(opened, 1);
}

TEST_F(BoardSetupDialogs, SelectiveEditingFirstOpensOnAllObjectsWithEditNetsOnlyOff)
{
    // The tables are built as they are at program start; the test checks that the dialog then
    // first opens with nine kind boxes checked and Edit Nets Only unchecked.
    PrepareProcessTables();   // as the program starts
    std::vector<unsigned> checked;
    host.answerDialog([&](plat::Dialog& d) {
        // Every switch box from kIdcSelEditFirstKind onward is scanned, kSelectiveEditSwitchCount
        // of them, and the ids of those checked are collected.
        for (unsigned id = kIdcSelEditFirstKind; id < kIdcSelEditFirstKind + kSelectiveEditSwitchCount; ++id)
            if (d.IsDlgButtonChecked(id))
                checked.push_back(id);
        return d.PressButton(plat::kIdOk);
    });
    command(kCmdSelectiveSetup);
    EXPECT_EQ(checked, (std::vector<unsigned>{711, 712, 713, 714, 715, 716, 717, 718, 719}));
    // Mode 710 is the first entry of the frame's selective-edit combo; the combo index is always
    // the mode minus 710, so mode 713 shows as entry 3.
    EXPECT_EQ(g_gesture.selectiveMode, 710);
    EXPECT_EQ(g_selectiveEdit.on[kSwitchNets], 0);
}

TEST_F(BoardSetupDialogs, SelectiveEditingSetsTheSwitchesAndTheModeThatSelectAllObeys)
{
    struct Case {
        const char* name;
        std::function<void(plat::Dialog&)> clicks;
        int32_t mode;
    };
    const Case cases[] = {
        {"only Traces", [](plat::Dialog& d) { d.PressButton(kIdcSelEditNone); d.PressButton(kIdcSelEditFirstKind + 2); }, 713},
        {"Text and Traces",
         [](plat::Dialog& d) {
             // A single kind gives its own mode: None, then the box at offset 2, gives 713. Text
             // together with Traces is not one kind, and the case's expected mode for it is 710.
             d.PressButton(kIdcSelEditNone);
             d.PressButton(kIdcSelEditFirstKind);
             d.PressButton(kIdcSelEditFirstKind + 2);
         },
         710},
        {"All Objects", [](plat::Dialog& d) { d.PressButton(kIdcSelEditAll); }, 710},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host.answerDialog([&](plat::Dialog& d) {
            c.clicks(d);
            return d.PressButton(plat::kIdOk);
        });
        command(kCmdSelectiveSetup);
        EXPECT_EQ(g_gesture.selectiveMode, c.mode);
        EXPECT_EQ(frame().frameCombo(kComboSelectiveEdit)->GetCurSel(), c.mode - 710);
    }
    EXPECT_EQ(g_selectiveEdit.on[kSwitchNets], 0) << "All Objects leaves Edit Nets Only off";

    // The menu marks each kind from its own switch: with text and traces on, those two (and not
    // "All") are checked.
    host.answerDialog([](plat::Dialog& d) {
        d.PressButton(kIdcSelEditNone);
        d.PressButton(kIdcSelEditFirstKind);
        d.PressButton(kIdcSelEditFirstKind + 2);
        return d.PressButton(plat::kIdOk);
    });
    command(kCmdSelectiveSetup);
    std::vector<int> marked;
    // For each selective-edit menu id, the frame fills a CmdUI through OnCmdMsg, and the ids it
    // checks are collected.
    for (unsigned id = kCmdSelectiveFirst; id <= kCmdSelectiveLast; ++id) {
        plat::CmdUI ui(id);
        frame().OnCmdMsg(id, &ui);
        if (ui.check() == 1)
            marked.push_back(static_cast<int>(id));
    }
    EXPECT_EQ(marked, (std::vector<int>{711, 713}));

    // "Artwork" switches on exactly pads and traces; Ctrl+A then takes exactly those.
    add(kKindText, 100, 100, 0, 0, "R1");
    add(kKindPad, 200, 200, 60, 60);
    add(kKindLine, 0, 0, 1000, 0);
    add(kKindArc, 500, 500, 100, 100);
    add(kKindPad, 900, 200, 60, 60);
    host.answerDialog([](plat::Dialog& d) {
        d.PressButton(kIdcSelEditArtwork);
        // Artwork must check only boxes 1 and 2, and Ctrl+A must then take the two pads and the
        // line, but not the text or the arc.
        for (int k = 0; k < 10; ++k)
            EXPECT_EQ(d.IsDlgButtonChecked(kIdcSelEditFirstKind + static_cast<unsigned>(k)), k == 1 || k == 2 ? 1 : 0) << k;
        return d.PressButton(plat::kIdOk);
    });
    command(kCmdSelectiveSetup);
    key('A', {plat::kVkControl});
    std::vector<int> selected;
    for (int i = 1; i <= g_selection.count; ++i)
        selected.push_back(g_selection.list[static_cast<size_t>(i)] - base_);
    EXPECT_EQ(selected, (std::vector<int>{2, 3, 5}));

    // "Edit Nets Only" keeps its own check and turns the nine others off (and on again).
    host.answerDialog([](plat::Dialog& d) {
        d.PressButton(kIdcSelEditAll);
        // After All, pressing Edit Nets Only keeps its own check and must clear the kind boxes,
        // shown here by the first one.
        d.PressButton(kIdcSelEditNetsOnly);
        EXPECT_EQ(d.IsDlgButtonChecked(kIdcSelEditNetsOnly), 1);
        EXPECT_EQ(d.IsDlgButtonChecked(kIdcSelEditFirstKind), 0);
        return d.PressButton(plat::kIdOk);
    });
    command(kCmdSelectiveSetup);
    EXPECT_EQ(g_gesture.selectiveMode, kSelectiveEditNetsOnly);
    EXPECT_EQ(g_selectiveEdit.on[kSwitchNets], 1);
    EXPECT_EQ(g_selectiveEdit.on[kSwitchText], 0);
}

TEST_F(BoardSetupDialogs, FontGivesSelectedTextsTheSizeAndTTwiceOpensIt)
{
    // A text's w[2] keeps its size in the high byte: 3 * 256 + 5 is size 3 with 5 in the low byte,
    // and bit 0x8000 is a separate flag.
    g_boardSettings.CurrentSize = 6;
    add(kKindText, 0, 0, 3 * 256 + 5, 0, "U1");
    add(kKindLine, 0, 0, 700, 0);
    add(kKindText, 50, 0, 4 * 256 + 0x8000 + 2, 0, "U2");
    select({1, 2, 3});
    // Cancel changes nothing.
    host.answerDialog([](plat::Dialog& d) {
        // The height list index for size 6 is 4, and choosing index 6 gives size 8, so the index
        // is the size minus 2.
        EXPECT_EQ(d.GetDlgItem(kIdcFontHeight)->GetCurSel(), 4) << "size 6 is 100 mils";
        d.GetDlgItem(kIdcFontHeight)->choose(0);
        return d.PressButton(plat::kIdCancel);
    });
    command(kCmdFont);
    // After Cancel, the first text still has size 3 and all three objects stay selected.
    EXPECT_EQ(obj(1).w[2], 3 * 256 + 5);
    EXPECT_EQ(g_selection.count, 3);

    host.answerDialog([](plat::Dialog& d) {
        d.GetDlgItem(kIdcFontHeight)->choose(6);
        return d.PressButton(plat::kIdOk);
    });
    command(kCmdFont);
    EXPECT_EQ(g_boardSettings.CurrentSize, 8);
    // OK replaces only the size byte: 3 * 256 + 5 becomes 8 * 256 + 5, the 0x8000 flag survives,
    // and the line's 700 is left alone; the selection is then cleared.
    EXPECT_EQ(obj(1).w[2], 8 * 256 + 5);
    EXPECT_EQ(obj(3).w[2], 8 * 256 + 0x8000 + 2) << "the text's other bits stay";
    EXPECT_EQ(obj(2).w[2], 700) << "a trace has no font";
    EXPECT_EQ(g_selection.count, 0);

    int opened = 0;
    host.answerDialog([&](plat::Dialog& d) {
        ++opened;
        EXPECT_EQ(d.templateId(), kIddFont);
        return d.PressButton(plat::kIdCancel);
    });
    // The first T only chooses the text tool; the second opens the Font dialog, which the answer
    // counts once.
    key('T');
    key('T');
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(g_gesture.tool, kToolText);
}

// Setting up what comes next, the dialogs open where the person last clicked (Font at its
// fixed corner); set on a selection, they open where the desktop puts them.
TEST_F(BoardSetupDialogs, PadRouterAndFontDialogsOpenAtTheLastClick)
{
    click(180, 120);
    ASSERT_EQ(g_selection.count, 0) << "an empty spot selects nothing";
    plat::Point clicked{180, 120};
    // The click point is turned into screen coordinates so it can be compared with where each
    // dialog opens.
    view()->ClientToScreen(&clicked);
    std::vector<std::optional<plat::Point>> places;
    const auto opened = [&](plat::Dialog& d) {
        places.push_back(d.openPosition());
        return d.PressButton(plat::kIdCancel);
    };
    host.answerDialog(opened);
    command(kCmdPadSetup);
    host.answerDialog(opened);
    // Two F3 presses are needed: the first chooses the route tool, and the second opens the router
    // dialog.
    key(plat::kVkF3);
    key(plat::kVkF3);
    host.answerDialog(opened);
    command(kCmdFont);
    // Pad and router open at the clicked point; Font opens at the fixed point 150,70.
    EXPECT_EQ(places, (std::vector<std::optional<plat::Point>>{clicked, clicked, plat::Point{150, 70}}));

    places.clear();
    add(kKindPad, 0, 0, 50, 50);
    select({1});
    host.answerDialog(opened);
    command(kCmdPadSetup);
    host.answerDialog(opened);
    command(kCmdFont);
    // With a pad selected, Pad Setup and Font have no open position, so they open where the
    // desktop places them.
    EXPECT_EQ(places, (std::vector<std::optional<plat::Point>>{std::nullopt, std::nullopt}));
}

TEST_F(BoardSetupDialogs, AuxResourcesOpensTheThreeUsageBars)
{
    // A hundred short lines are added to the board before the dialog opens.
    for (int i = 0; i < 100; ++i)
        add(kKindLine, i * 10, 0, i * 10 + 5, 0);
    int painted = 0;
    host.answerDialog([&](plat::Dialog& d) {
        EXPECT_EQ(d.title(), "Resource Usage");
        for (unsigned id : {kIdcUsageLibrary, kIdcUsageDesign, kIdcUsageSystem}) {
            // Each of the three usage bars must exist, and each is painted once; painted counts
            // those paints.
            plat::Control* bar = d.GetDlgItem(id);
            EXPECT_NE(bar, nullptr);
            if (bar != nullptr) {
                bar->OnPaint();
                ++painted;
            }
        }
        return d.PressButton(plat::kIdOk);
    });
    command(kCmdResources);
    EXPECT_EQ(painted, 3);
}

}  // namespace
