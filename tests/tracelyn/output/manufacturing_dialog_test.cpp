// The manufacturing dialogs: the layer check boxes from what the board holds, Clear settings,
// Generate and Cancel; the imported D-code list with its Update and OK; the Gerber import's
// layer choice.
#include "tracelyn/output/photoplot_fixture.h"

#include "platform/app/win_constants.h"
#include "resources/tracelyn/manufacturing_ids.h"
#include "resources/tracelyn/tracelyn_ids.h"
#include "tracelyn/output/dcodes_dialog.h"
#include "tracelyn/output/gerber_import.h"
#include "tracelyn/output/manufacturing_dialog.h"
#include "tracelyn/workspace/select_layer_dialog.h"
#include "support/control_items.h"

namespace photoplot_test {
namespace {

class ManufacturingDialogs : public PhotoplotTest {
protected:
    void SetUp() override
    {
        PhotoplotTest::SetUp();
        registerTracelynResources();
        g_gerberLayers = GerberLayerFlags{};
    }
    void TearDown() override
    {
        g_importedDcodes = ImportedDcodeTable{};
        g_gerberLayers = GerberLayerFlags{};
        PhotoplotTest::TearDown();
    }
};

TEST_F(ManufacturingDialogs, LayersWithObjectsStartCheckedAndGenerateStoresTheBoxes)
{
    buildExample();
    // Objects go on layers 24 and 30, on kLayerAll and on the bottom mask, yet the expected checks
    // below show that none of these gets a checked box of its own.
    for (const int layer : {24, 30, int{kLayerAll}, int{kLayerMaskBottom}})
        add(object(kKindLine, layer, {0, 0, 100, 100, 0, 0, 0, 10}));
    std::vector<int> shown;
    host.answerDialog([&](plat::Dialog& d) {
        // Reads the thirty layer boxes in id order and then the drill box, so entry i of `shown`
        // is layer i for the first thirty entries and entry 30 is the drill box.
        for (unsigned id = tly::kIdcLayerCheckFirst; id <= tly::kIdcLayerCheckFirst + 29; ++id)
            shown.push_back(d.IsDlgButtonChecked(id));
        shown.push_back(d.IsDlgButtonChecked(tly::kIdcDrillFile));
        // Ticks the top-mask box, which the expectation below already has checked, and clears the
        // drill box, so the stored flags and m_drill show what OK writes back.
        d.CheckDlgButton(tly::kIdcLayerCheckFirst + unsigned{kLayerMaskTop}, 1);
        d.CheckDlgButton(tly::kIdcDrillFile, 0);
        return d.PressButton(plat::kIdOk);
    });
    CManufacturingDlg dialog;
    EXPECT_EQ(dialog.DoModal(), plat::kIdOk);
    // The top mask holds no object, but the film would carry the example's pad openings.
    std::vector<int> expected(31, 0);
    for (const int layer : {0, 1, 16, 18, 19, 25})
        expected[static_cast<size_t>(layer)] = 1;
    expected[30] = 1;   // the drill box
    EXPECT_EQ(shown, expected);
    // Layers without a box (24, 30, 31) had their flags set at the start and read back 0.
    std::array<int32_t, 33> flags{};
    for (const int layer : {0, 1, 16, 18, 19, 25})
        flags[static_cast<size_t>(layer)] = 1;
    EXPECT_EQ(g_gerberLayers.on, flags);
    // The drill box cleared in the dialog reads back as 0.
    EXPECT_EQ(dialog.m_drill, 0);
}

// Clear settings asks first: answering No keeps the top box checked, Yes clears it, and Cancel
// closes the dialog either way.
TEST_F(ManufacturingDialogs, ClearSettingsAsksAndCancelKeepsTheFlags)
{
    buildExample();
    // A stray value on the outline layer; it reads back as 1 at the end, so opening the dialog
    // replaces it from the board.
    g_gerberLayers.on[kLayerOutline] = 7;
    for (const int answer : {plat::kIdNo, plat::kIdYes}) {
        SCOPED_TRACE(answer);
        int topAfterClear = -1;
        // The answer is queued before the dialog opens and is taken when Clear settings is
        // pressed.
        host.answerMessageBox(answer);
        host.answerDialog([&](plat::Dialog& d) {
            d.PressButton(tly::kIdcClearSettings);
            topAfterClear = d.IsDlgButtonChecked(tly::kIdcLayerCheckFirst);
            return d.PressButton(plat::kIdCancel);
        });
        CManufacturingDlg dialog;
        EXPECT_EQ(dialog.DoModal(), plat::kIdCancel);
        // kIdNo leaves the top box at 1; kIdYes clears it to 0.
        EXPECT_EQ(topAfterClear, answer == plat::kIdYes ? 0 : 1);
    }
    // Passes when the message is recorded by its text or when both runs produced a message box.
    EXPECT_TRUE(host.shown("message box 'Clear all Gerber check boxes?'") || host.messageBoxes().size() == 2);
    // Opening rebuilt the flags from the board; Cancel stored nothing after that.
    EXPECT_EQ(g_gerberLayers.on[kLayerTop], 1);
    EXPECT_EQ(g_gerberLayers.on[kLayerOutline], 1);
}

TEST_F(ManufacturingDialogs, DcodeListIsEditedAndAppliedToTheImportedObjects)
{
    buildExample();
    // D10 is a circle of 0.015 and D11 a 0.06 by 0.04 rectangle; D11 is flashed once (D03) and D10
    // draws one line, so the import makes two objects.
    folder.write("in.gbr", "%FSLAX24Y24*%\n%ADD10C,0.0150*%\n%ADD11R,0.0600X0.0400*%\n"
                           "D11*X1000Y-1000D03*\nD10*X0Y0D02*X5000Y0D01*\n");
    ASSERT_EQ(ImportGerberFile(folder.file("in.gbr"), kLayerTop), 2);
    // The flash and then the line are the last two board objects, in file order.
    const int pad = g_board.count - 1, trace = g_board.count;
    std::vector<std::string> lines;
    std::string picked;
    host.answerDialog([&](plat::Dialog& d) {
        lines = quill_test::itemTexts(d, tly::kIdcDcodeList);
        plat::Control* list = d.GetDlgItem(tly::kIdcDcodeList);
        list->choose(1);
        picked = d.GetDlgItemText(tly::kIdcDcodeEdit);
        d.SetDlgItemText(tly::kIdcDcodeEdit, "D11   OVAL   0.0800  0.0300");
        // Update replaces the list line whose D-code matches the edit text; the two texts that
        // follow have no matching line and change nothing.
        d.PressButton(tly::kIdcDcodeUpdate);
        d.SetDlgItemText(tly::kIdcDcodeEdit, "X10   ROUND   0.5  0.5");   // not a D-code: ignored
        d.PressButton(tly::kIdcDcodeUpdate);
        d.SetDlgItemText(tly::kIdcDcodeEdit, "D77   ROUND   0.5  0.5");   // no such line
        d.PressButton(tly::kIdcDcodeUpdate);
        // A line put straight into the list with no record behind it; the record count stays at 2
        // after OK.
        list->AddString("D99   ROUND   0.5  0.5");                       // no such record
        return d.PressButton(plat::kIdOk);
    });
    CDcodesDlg dialog;
    EXPECT_EQ(dialog.DoModal(), plat::kIdOk);
    EXPECT_EQ(lines, (std::vector<std::string>{"D10   ROUND   0.0150  0.0150", "D11   RECTANGLE   0.0600  0.0400"}));
    EXPECT_EQ(picked, "D11   RECTANGLE   0.0600  0.0400");
    ASSERT_EQ(g_importedDcodes.records.size(), 2u);
    EXPECT_EQ(g_importedDcodes.records[1].type, kDcodeOval);
    const BoardObject& p = g_board.objects[pad];
    // The oval's 0.0800 by 0.0300 inches land in the pad as 800 and 300, 10000 units to the inch,
    // and word 5 holds the new type.
    EXPECT_EQ((std::array<int32_t, 3>{p.w[2], p.w[3], p.w[5]}), (std::array<int32_t, 3>{800, 300, kDcodeOval}));
    // The line keeps its width from D10: 0.0150 inches is 150 units.
    EXPECT_EQ(g_board.objects[trace].w[7], 150);
}

TEST_F(ManufacturingDialogs, DcodeCancelChangesNothing)
{
    // A single record, D10 round 0.01 by 0.01, for the dialog to list.
    g_importedDcodes.records = {{{'D', '1', '0'}, kDcodeRound, 0.01f, 0.01f}};
    // The D-code dialog with its only line replaced by `line`, closed with `button`.
    const auto editLine = [this](const char* line, int button) {
        host.answerDialog([=](plat::Dialog& d) {
            d.GetDlgItem(tly::kIdcDcodeList)->DeleteString(0);
            d.GetDlgItem(tly::kIdcDcodeList)->AddString(line);
            return d.PressButton(button);
        });
        CDcodesDlg dialog;
        return dialog.DoModal();
    };
    // Sizes far out of range, closed with Cancel, leave the record's 0.01 as it was.
    EXPECT_EQ(editLine("D10   OVAL   1e999  -5", plat::kIdCancel), plat::kIdCancel);
    EXPECT_FLOAT_EQ(g_importedDcodes.records[0].x, 0.01f);
    // The same line through OK is kept to sizes a board can hold.
    EXPECT_EQ(editLine("D10   OVAL   12.5  -5", plat::kIdOk), plat::kIdOk);
    // Through OK the 12.5 is held to 10.0 and the -5 to 0.0.
    EXPECT_FLOAT_EQ(g_importedDcodes.records[0].x, 10.0f);
    EXPECT_FLOAT_EQ(g_importedDcodes.records[0].y, 0.0f);
}

TEST_F(ManufacturingDialogs, SelectLayerListsTheLayersAndPowerPlanesMapToTheirOwnLayers)
{
    std::vector<std::string> names;
    int shownSelection = -1;
    host.answerDialog([&](plat::Dialog& d) {
        names = quill_test::itemTexts(d, tly::kIdcLayerCombo);
        plat::Control* combo = d.GetDlgItem(tly::kIdcLayerCombo);
        shownSelection = combo->GetCurSel();
        // Entry 25 is the first power entry; m_layer below reads kLayerPower1.
        combo->choose(25);
        return d.PressButton(plat::kIdOk);
    });
    CSelectLayerDlg dialog;
    EXPECT_EQ(dialog.DoModal(), plat::kIdOk);
    ASSERT_EQ(names.size(), 29u);
    EXPECT_EQ(names[0], "ALL");
    EXPECT_EQ(names[16], "L15");
    EXPECT_EQ(names[23], "VCC");
    EXPECT_EQ(names[28], "Power 4");
    // The list opens on entry 1.
    EXPECT_EQ(shownSelection, 1);
    EXPECT_EQ(dialog.m_layer, kLayerPower1);
    // Entries 1 to 16 map to layers 0 to 15, and the power entries 25 to 28 skip to layers 26 to
    // 29.
    const std::pair<int, int> entries[] = {{0, kLayerAll}, {1, kLayerTop}, {16, 15}, {17, kLayerSilkTop},
                                           {24, kLayerGround}, {25, 26}, {28, 29}};
    for (const auto& [entry, layer] : entries)
        EXPECT_EQ(SelectLayerEntryLayer(entry), layer) << entry;
}

}  // namespace
}  // namespace photoplot_test
