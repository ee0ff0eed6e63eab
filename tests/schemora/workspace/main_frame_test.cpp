// The schematic main window as a person uses it: its toolbars and combos, the kept toolbar
// layout, sheets, selective editing, Clear, Statistics, the Setup toggles and closing.
#include "common/tip_dialog.h"
#include "platform/app/command_ids.h"
#include "platform/app/keys.h"
#include "platform/app/view.h"
#include "platform/app/win_app.h"
#include "platform/system/app_profile.h"
#include "resources/schemora/edit_ids.h"
#include "resources/schemora/frame_ids.h"
#include "resources/schemora/setup_dialog_ids.h"
#include "resources/schemora/view_command_ids.h"
#include "schemora/core/app_state.h"
#include "schemora/core/app_test_support.h"
#include "schemora/core/drawing_statistics.h"
#include "schemora/core/edit_state.h"
#include "schemora/core/object_append.h"
#include "schemora/core/schemora_doc.h"
#include "schemora/core/settings.h"
#include "schemora/core/sheet_objects.h"
#include "schemora/core/sheet_state.h"
#include "schemora/core/undo_ring.h"
#include "schemora/workspace/main_frame.h"

#include "support/command_check.h"
#include "support/frame_combo_measure.h"

#include <gtest/gtest.h>

// Qt last: its keyword macros would meet names in the drawing headers.
#include "platform/app/wnd_state.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QToolBar>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using schemora_test::SchemoraAppTest;

// Walks the bar's items in order and collects each command ID, so a whole-vector comparison checks
// both the order and where separators sit.
std::vector<unsigned> buttonIds(const plat::ToolBar& bar)
{
    std::vector<unsigned> ids;
    for (int i = 0; i < bar.GetCount(); ++i)
        ids.push_back(bar.GetItemID(i));
    return ids;
}

// Copies the entry texts in list order, so a combo can be compared as one vector.
std::vector<std::string> comboItems(const plat::ToolBarCombo& combo)
{
    std::vector<std::string> items;
    for (const auto& e : combo.entries())
        items.push_back(e.text);
    return items;
}

// The helpers reach the running main window through the platform's main-window pointer, so they
// are only meaningful between a successful harness.start() and the harness closing.
class SchemoraFrame : public SchemoraAppTest {
protected:
    // The static_cast assumes the main window is a CMainFrame, and nothing checks the pointer
    // before it is dereferenced.
    CMainFrame& frame() { return *static_cast<CMainFrame*>(plat::GetMainWnd()); }
    // Gives null when no drawing is open; the no-drawing test relies on that.
    CSchemoraDoc* doc() { return static_cast<CSchemoraDoc*>(frame().GetActiveDocument()); }
    // Dereferences the table lookup without a check, so id must name one of the frame's toolbar
    // combos.
    plat::ToolBarCombo& combo(unsigned id) { return *frame().toolBarTable().combo(id); }
    // Lets the frame's command routing fill a CmdUI for id, the same way a menu or button update
    // would, and reports the enabled state it set.
    bool enabled(unsigned id)
    {
        plat::CmdUI ui(id);
        frame().OnCmdMsg(id, &ui);
        return ui.enabled();
    }
    int checked(unsigned id) { return quill_test::CommandCheck(frame(), id); }
    // A character typed into the drawing, through the frame's key translation.
    void type(char c)
    {
        // The char message has a repeat count of 1 and is aimed at the active view. The unsigned
        // char cast keeps characters above 127 from turning into negative codes.
        plat::Msg msg{plat::kWmChar, static_cast<unsigned char>(c), 1, frame().GetActiveView()};
        // The return value is ignored; callers read the effect from the global edit and selection
        // state.
        frame().PreTranslateMessage(msg);
    }
    // An object of a kind on a sheet, appended through the store's one append routine; texts
    // get their own heap string.
    int add(int type, int sheet, const char* text = nullptr)
    {
        // AppendObjects(1) returns the index of the new slot in g_current.objects, and that slot
        // is overwritten in place below.
        const int index = AppendObjects(1);
        DrawObject& o = g_current.objects[static_cast<size_t>(index)];
        // The value after the type grows with the index, so consecutive objects differ there:
        // index 3 gives 300. Passing text creates the record's own string, which the sheet-delete
        // and Clear checks later expect to be freed.
        o = MakeDrawObject(ObjectWords(type, 100 * index, 100, 50, 50, sheet), text);
        return index;
    }
};

TEST_F(SchemoraFrame, SevenToolbarsWithTheirButtonsCombosAndDocking)
{
    // The ini is written before start because the frame reads these keys while starting up.
    writeIni("DoTips=0\nAutoDots=0\n");
    auto harness = start();
    ASSERT_TRUE(harness.start());
    FrameToolBars& bars = frame().toolBarTable();
    ASSERT_EQ(bars.count(), 7);
    const unsigned sep = plat::kIdSeparator;
    // One row per bar holds its expected item IDs, and plat::kIdSeparator marks where each
    // separator sits.
    const struct { unsigned bar; std::vector<unsigned> buttons; } expected[] = {
        {scm::kIdrMainToolBar, {57601, 57603, 57607, 32799, 232, 57669, 32913}},
        {scm::kIdrInsertToolBar, {300, 301, 306, 310, 308, sep, 303, 305, 307, sep, 311}},
        {scm::kIdrModifyToolBar, {314, 315, 316, 317, 318, 319, 216, 204}},
        {scm::kIdrSimulationToolBar, {601, 32889, 7009, sep, 600, 608, 7008}},
        {scm::kIdrSetupToolBar, {328, 320, 32825, 32831, 1073}},
        {scm::kIdrViewToolBar, {9802, 2241, 100, sep, scm::kCmdZoomOut, scm::kCmdZoomIn, 5001, 215}},
        {scm::kIdrPageToolBar, {70, 74, 71, 72, 73}},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(e.bar);
        ASSERT_NE(bars.bar(e.bar), nullptr);
        EXPECT_EQ(buttonIds(*bars.bar(e.bar)), e.buttons);
        // By default every bar is shown except Simulation.
        EXPECT_EQ(bars.bar(e.bar)->isShown(), e.bar != scm::kIdrSimulationToolBar);
    }
    EXPECT_EQ(comboItems(combo(scm::kIdcLayerCombo)),
              (std::vector<std::string>{"ALL layers", "Top layer", "Layer 1", "Layer 2", "Layer 3"}));
    EXPECT_EQ(combo(scm::kIdcScaleCombo).GetLBText(combo(scm::kIdcScaleCombo).GetCurSel()), "100%");
    EXPECT_EQ(combo(scm::kIdcGridCombo).GetLBText(combo(scm::kIdcGridCombo).GetCurSel()), "Unit grid");
    EXPECT_EQ(comboItems(combo(scm::kIdcPageCombo)), std::vector<std::string>{"Sheet 1"});
    // The Modify combo has 12 entries: positions 0 to 11, which the selective-editing checks later
    // choose from.
    EXPECT_EQ(combo(scm::kIdcSelEditCombo).GetCount(), 12);
    EXPECT_EQ(combo(scm::kIdcSelEditCombo).width(), 150);

    // Main, View, Page on the first row; Insert, Modify, Setup, Simulation on the second.
    const auto place = [&](unsigned id) { return bars.bar(id)->dockPlace(); };
    // A shared row with a lower index means placed further left; row + 1 is the next docking row
    // down.
    EXPECT_EQ(place(scm::kIdrMainToolBar).row, place(scm::kIdrPageToolBar).row);
    EXPECT_LT(place(scm::kIdrViewToolBar).index, place(scm::kIdrPageToolBar).index);
    EXPECT_EQ(place(scm::kIdrInsertToolBar).row, place(scm::kIdrMainToolBar).row + 1);
    EXPECT_EQ(place(scm::kIdrInsertToolBar).index, 0);
    EXPECT_LT(place(scm::kIdrModifyToolBar).index, place(scm::kIdrSetupToolBar).index);
    EXPECT_LT(place(scm::kIdrSetupToolBar).index, place(scm::kIdrSimulationToolBar).index);

    // Pane 0 is not measured here. It carries the status text that the selective-editing keys
    // write.
    const auto& panes = frame().statusBarPanes().panes();
    ASSERT_EQ(panes.size(), 5u);
    EXPECT_EQ((std::vector<int>{panes[1].width, panes[2].width, panes[3].width, panes[4].width}), (std::vector<int>{110, 32, 30, 30}));
    EXPECT_EQ(panes[1].tip, "Cursor location");
}

TEST_F(SchemoraFrame, ToolbarLayoutIsKeptBetweenRunsUnlessItNamesAMissingBar)
{
    writeIni("DoTips=0\n");
    {
        auto harness = start();
        ASSERT_TRUE(harness.start());
        // View > Toolbars: Main hidden, Simulation shown; the items are checked by visibility.
        EXPECT_EQ(checked(scm::kCmdToolBarFirst), 1);
        EXPECT_EQ(checked(scm::kCmdToolBarFirst + 3), 0);
        ASSERT_TRUE(harness.command(scm::kCmdToolBarFirst));
        ASSERT_TRUE(harness.command(scm::kCmdToolBarFirst + 3));
        EXPECT_EQ(checked(scm::kCmdToolBarFirst), 0);
        EXPECT_EQ(checked(scm::kCmdToolBarFirst + 3), 1);
        // Closing is what writes the layout to the profile that the next block reads.
        harness.close();
    }
    {
        auto harness = start();
        ASSERT_TRUE(harness.start());
        EXPECT_FALSE(frame().mainToolBar().isShown()) << "the layout of the last run";
        EXPECT_TRUE(frame().toolBarTable().bar(scm::kIdrSimulationToolBar)->isShown());
        ASSERT_TRUE(harness.command(scm::kCmdDefaultToolBars));
        EXPECT_TRUE(frame().mainToolBar().isShown());
        EXPECT_FALSE(frame().toolBarTable().bar(scm::kIdrSimulationToolBar)->isShown());
        // A saved layout that names a bar this frame lacks is refused as a whole.
        ASSERT_TRUE(harness.command(scm::kCmdToolBarFirst + 1));
        harness.close();
    }
    // The summary's Bars value counts the ToolBars-BarN sections, numbered from 0, so bars - 1 is
    // the last one. It is given BarID 4242, which matches no bar of this frame.
    const int bars = plat::GetProfileInt("Quillmere", "Schemora", "ToolBars-Summary", "Bars", 0);
    ASSERT_GT(bars, 0);
    plat::WriteProfileInt("Quillmere", "Schemora", "ToolBars-Bar" + std::to_string(bars - 1), "BarID", 4242);
    {
        auto harness = start();
        ASSERT_TRUE(harness.start());
        EXPECT_TRUE(frame().drawToolBar().isShown()) << "the default layout stays";
        EXPECT_TRUE(frame().mainToolBar().isShown());
        harness.close();
    }
    // Values beyond reason in the profile: an absurd bar count is refused, a bad place ignored.
    const auto defaultPlace = [&] {
        auto harness = start();
        EXPECT_TRUE(harness.start());
        return frame().drawToolBar().dockPlace();
    }();
    // 1 << 30 is 1073741824 bars; the expectation is that the layout is refused rather than read
    // section by section.
    plat::WriteProfileInt("Quillmere", "Schemora", "ToolBars-Summary", "Bars", 1 << 30);
    {
        auto harness = start();
        ASSERT_TRUE(harness.start());
        EXPECT_TRUE(frame().drawToolBar().isShown());
    }
    // Finds whichever of the first eight sections holds the Insert bar and gives it a negative row
    // and a side value far out of range.
    for (int bar = 0; bar < 8; ++bar) {
        const std::string section = "ToolBars-Bar" + std::to_string(bar);
        if (plat::GetProfileInt("Quillmere", "Schemora", section, "BarID", 0) == scm::kIdrInsertToolBar) {
            plat::WriteProfileInt("Quillmere", "Schemora", section, "Row", -7);
            plat::WriteProfileInt("Quillmere", "Schemora", section, "Side", 12345);
        }
    }
    // The count goes back to 8 so that the sections, including the damaged one, are read again.
    plat::WriteProfileInt("Quillmere", "Schemora", "ToolBars-Summary", "Bars", 8);
    auto harness = start();
    ASSERT_TRUE(harness.start());
    // The bad row and side are ignored, so the bar docks exactly where the default start put it.
    EXPECT_EQ(frame().drawToolBar().dockPlace(), defaultPlace);
}

TEST_F(SchemoraFrame, SheetsAreAddedSteppedAndDeletedOnTheActiveDrawing)
{
    auto harness = startWithoutTips();
    ASSERT_TRUE(harness.start());
    // Each New Page asks a question, so a Yes is queued before each command.
    host.answerMessageBox(plat::kIdYes);
    ASSERT_TRUE(harness.command(scm::kCmdNewPage));
    host.answerMessageBox(plat::kIdYes);
    ASSERT_TRUE(harness.command(scm::kCmdNewPage));
    EXPECT_EQ(doc()->data().numberOfSheets, 3);
    // currentSheet counts from 1 while the combo selection counts from 0: sheet 3 shows as
    // selection 2.
    EXPECT_EQ(g_sheetView.currentSheet, 3);
    EXPECT_EQ(comboItems(combo(scm::kIdcPageCombo)), (std::vector<std::string>{"Sheet 1", "Sheet 2", "Sheet 3"}));
    EXPECT_EQ(combo(scm::kIdcPageCombo).GetCurSel(), 2);

    // Previous and Next stop at the first and last sheet and move the list with them.
    for (int step = 0; step < 4; ++step)
        ASSERT_TRUE(harness.command(scm::kCmdPreviousPage));
    // From sheet 3, the first two Previous commands reach sheet 1 and the other two change
    // nothing.
    EXPECT_EQ(g_sheetView.currentSheet, 1);
    ASSERT_TRUE(harness.command(scm::kCmdNextPage));
    // Next moves to sheet 2, which is combo position 1.
    EXPECT_EQ(combo(scm::kIdcPageCombo).GetCurSel(), 1);

    const int one = add(kObjLine, 1);
    const int two = add(kObjText, 2, "on sheet two");
    const int three = add(kObjText, 3, "on sheet three");
    // The undo snapshot gives the ring depth, so the delete can be seen emptying it.
    PushUndoSnapshotOf(std::vector<int>{three});
    // The flag is cleared so that IsModified afterwards can only come from the delete.
    doc()->SetModifiedFlag(false);

    // Delete Current Page deletes the sheet shown (2), not the list's old position.
    host.answerMessageBox(plat::kIdNo);
    ASSERT_TRUE(harness.command(scm::kCmdDeletePage));
    EXPECT_EQ(doc()->data().numberOfSheets, 3) << "No keeps the sheet";
    host.answerMessageBox(plat::kIdYes);
    // Deleting sheet 2 marks its object deleted and frees its text. The object on sheet 3 becomes
    // sheet 2, and the one on sheet 1 stays.
    ASSERT_TRUE(harness.command(scm::kCmdDeletePage));
    const auto& objects = g_current.objects;
    EXPECT_EQ(doc()->data().numberOfSheets, 2);
    EXPECT_EQ(objects[static_cast<size_t>(one)].sheet(), 1);
    EXPECT_EQ(objects[static_cast<size_t>(two)].type(), kObjDeleted);
    EXPECT_EQ(objects[static_cast<size_t>(two)].text, nullptr) << "its text was freed";
    EXPECT_EQ(objects[static_cast<size_t>(three)].sheet(), 2);
    EXPECT_EQ(UndoDepth(), 0) << "undo cannot write the old sheet numbers back";
    EXPECT_TRUE(doc()->IsModified());
    EXPECT_EQ(g_sheetView.currentSheet, 1);
    EXPECT_EQ(comboItems(combo(scm::kIdcPageCombo)), (std::vector<std::string>{"Sheet 1", "Sheet 2"}));
    EXPECT_EQ(combo(scm::kIdcPageCombo).GetCurSel(), 0);

    // The combo shows a sheet; the only sheet left cannot be deleted.
    combo(scm::kIdcPageCombo).choose(1);
    EXPECT_EQ(g_sheetView.currentSheet, 2);
    host.answerMessageBox(plat::kIdYes);
    ASSERT_TRUE(harness.command(scm::kCmdDeletePage));
    // Events are cleared so that an empty message-box list proves the last-sheet delete asks
    // nothing.
    host.clearEvents();
    ASSERT_TRUE(harness.command(scm::kCmdDeletePage));
    EXPECT_TRUE(host.messageBoxes().empty());
    EXPECT_EQ(doc()->data().numberOfSheets, 1);
}

TEST_F(SchemoraFrame, NewPageStopsAtThirtyTwoSheets)
{
    auto harness = startWithoutTips();
    ASSERT_TRUE(harness.start());
    // The count is set straight to the limit rather than built up through 31 New Page commands.
    doc()->data().numberOfSheets = 32;
    host.answerMessageBox(plat::kIdYes);
    ASSERT_TRUE(harness.command(scm::kCmdNewPage));
    EXPECT_EQ(host.messageBoxes().back(), "Too many sheets in project (32 maximimum allowed)");
    EXPECT_EQ(doc()->data().numberOfSheets, 32);
}

TEST_F(SchemoraFrame, UpperCaseKeysAndTheModifyComboChooseWhatIsEdited)
{
    // AutoDots=1 is set so that the 'C' key is refused later on.
    writeIni("DoTips=0\nAutoDots=1\n");
    auto harness = start();
    ASSERT_TRUE(harness.start());
    // onlySwitch is the one filter switch left on; -1 means none stays on and -2 means all of them
    // do.
    const struct { char key; unsigned mode; int onlySwitch; const char* status; } keys[] = {
        {'T', 711, 0, "Selected edit TEXT only"},       {'L', 713, 2, "Selected edit LINES only"},
        {'Q', 717, 6, "Selected edit ROUNDED RECTANGLES only"}, {'Y', 718, 7, "Selected edit POLYGONS only"},
        {'B', 720, 9, "Selected edit BUSSES only"},     {'W', 721, 10, "Selected edit ARROWS only"},
        {'N', 723, -1, "Selected edit NETS only"},       {'A', 710, -2, "Selected edit ALL OBJECTS only"},
    };
    for (const auto& k : keys) {
        SCOPED_TRACE(std::string(1, k.key));
        // The tool is reset to Line before each key, so every key must switch it to EditSelect
        // itself.
        g_editState.CurrentTool = scm::kCmdToolLine;
        type(k.key);
        EXPECT_EQ(g_selection.filterId, static_cast<int>(k.mode));
        EXPECT_EQ(frame().statusBarPanes().GetPaneText(0), k.status);
        EXPECT_EQ(g_editState.CurrentTool, scm::kCmdEditSelect);
        for (int s = 0; s < kEditFilterSwitches; ++s)
            EXPECT_EQ(g_editFilter.on[static_cast<size_t>(s)], k.onlySwitch == -2 || s == k.onlySwitch ? 1 : 0) << s;
    }
    // F5 with the second of the three modifier flags set is expected to translate to 719.
    EXPECT_EQ(frame().accelerators().translate(plat::kWmKeyDown, plat::kVkF5, false, true, false), 719u);

    // Dots alone are refused while the program places them itself.
    type('C');
    // 710 is what 'A', the last key in the table, left behind; 'C' does not change it.
    EXPECT_EQ(g_selection.filterId, 710);

    // The Modify combo: position 2 is lines, 11 nets; the keys move it too.
    combo(scm::kIdcSelEditCombo).choose(2);
    EXPECT_EQ(g_selection.filterId, 713);
    // The menu check marks follow the combo: the lines item is checked and the text item is not.
    EXPECT_EQ(checked(713), 1);
    EXPECT_EQ(checked(711), 0);
    combo(scm::kIdcSelEditCombo).choose(11);
    EXPECT_EQ(g_selection.filterId, 723);
    type('W');
    // 'W' selects filter 721, which the combo shows at position 10.
    EXPECT_EQ(combo(scm::kIdcSelEditCombo).GetCurSel(), 10);
}

TEST_F(SchemoraFrame, ViewCombosSetLayerScaleAndGridOfTheDrawing)
{
    auto harness = startWithoutTips();
    ASSERT_TRUE(harness.start());
    combo(scm::kIdcLayerCombo).choose(0);
    // Position 0, "ALL layers", sets filter 4, and position 2, "Layer 1", sets filter 1.
    EXPECT_EQ(g_sheetView.layerFilter, 4);
    combo(scm::kIdcLayerCombo).choose(2);
    EXPECT_EQ(g_sheetView.layerFilter, 1);
    // Scale position k sets zoomIndex k and zoomFactor divisors[k], and the drawing stores it as
    // zoomLevel k. For example, position 6 gives factor 1.
    const int divisors[] = {25, 20, 10, 5, 4, 2, 1};
    for (int k = 0; k < 7; ++k) {
        SCOPED_TRACE(k);
        combo(scm::kIdcScaleCombo).choose(k);
        EXPECT_EQ(g_current.zoomIndex, k);
        EXPECT_EQ(g_current.zoomFactor, divisors[k]);
        EXPECT_EQ(doc()->data().zoomLevel, k);
    }
    // Grid position k sets gridStep steps[k] and stores 700 + k as the drawing's grid value. For
    // example, position 2 gives step 25 and 702.
    const int steps[] = {5, 10, 25, 50};
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        combo(scm::kIdcGridCombo).choose(k);
        EXPECT_EQ(g_current.gridStep, steps[k]);
        EXPECT_EQ(doc()->data().grid, 700 + k);
    }
    // On an E sheet in metric units the largest scale is 250%.
    // The drawing's own size: every command works on the drawing shown.
    g_settings.units = 725;
    doc()->data().sheetSize = 'E';
    combo(scm::kIdcScaleCombo).choose(6);
    // Asking for position 6 on this sheet leaves the zoom at index 5.
    EXPECT_EQ(g_current.zoomIndex, 5);
    EXPECT_EQ(combo(scm::kIdcScaleCombo).GetCurSel(), 5) << "the combo shows the scale in force";
}

TEST_F(SchemoraFrame, ClearEmptiesTheDrawingFreesItsTextsAndItsUndo)
{
    auto harness = startWithoutTips();
    ASSERT_TRUE(harness.start());
    // Checks only that F8 maps to some command.
    EXPECT_NE(frame().accelerators().translate(plat::kWmKeyDown, plat::kVkF8, false, false, false), 0u);
    const int text = add(kObjText, 1, "gone");
    add(kObjLine, 1);
    PushUndoSnapshotOf(std::vector<int>{text});
    doc()->SetModifiedFlag(false);
    // The first Clear is answered No and must leave both objects in place.
    host.answerMessageBox(plat::kIdNo);
    ASSERT_TRUE(harness.command(scm::kCmdClear));
    EXPECT_EQ(g_current.count, 2) << "No keeps the drawing";
    EXPECT_EQ(host.messageBoxes().back(), "Clear schematic?");

    // Line is set as the current tool so that Clear can be seen resetting it to 0.
    g_editState.CurrentTool = scm::kCmdToolLine;
    host.answerMessageBox(plat::kIdYes);
    ASSERT_TRUE(harness.command(scm::kCmdClear));
    EXPECT_EQ(g_current.count, 0);
    EXPECT_EQ(doc()->data().objectCount, 0);
    EXPECT_EQ(g_current.objects[static_cast<size_t>(text)].text, nullptr);
    EXPECT_EQ(g_editState.CurrentTool, 0);
    EXPECT_EQ(UndoDepth(), 0);
    // With the undo ring emptied, there is no step to restore.
    EXPECT_FALSE(UndoLastStep()) << "nothing is written back into the cleared store";
    EXPECT_TRUE(doc()->IsModified());
}

TEST_F(SchemoraFrame, StatisticsCountTheDrawingByKind)
{
    auto harness = startWithoutTips();
    ASSERT_TRUE(harness.start());
    add(kObjLine, 1);
    add(kObjLine, 2);
    add(kObjText, 1, "t");
    add(kObjBus, 1);
    // The ellipse is appended and then deleted, so the totals leave it out: 4 live records and
    // #ellipses=0.
    DeleteObject(add(kObjEllipse, 1));
    // Events are cleared so that back() is this command's message box.
    host.clearEvents();
    ASSERT_TRUE(harness.command(scm::kCmdStatistics));
    // The text is built line by line. The part-type count and the record count in the parentheses
    // come from live state rather than fixed numbers.
    const std::string expected = "#parts=0, #rectangles=0, #triangles=0, #strings=1\n"
                                 "#rounded rectangles=0, #dots=0, #lines=2, #arcs=0\n"
                                 "#arrows=0, #busses=1, #ellipses=0, #polygons=0\n"
                                 "#part types=" + std::to_string(g_partSymbols.count) + ", Total elements (" +
                                 std::to_string(doc()->data().objectCount) + ")=4";
    ASSERT_FALSE(host.messageBoxes().empty());
    EXPECT_EQ(host.messageBoxes().back(), expected);
    EXPECT_TRUE(host.shown("message box caption: Schematic Statistics"));
}

TEST_F(SchemoraFrame, DrawingCommandsAreGreyAndDoNothingWithoutADrawing)
{
    auto harness = startWithoutTips();
    ASSERT_TRUE(harness.start());
    // Closing the only drawing leaves the frame with no active document.
    ASSERT_TRUE(harness.command(plat::kIdFileClose));
    ASSERT_EQ(frame().GetActiveDocument(), nullptr);
    for (unsigned id : std::initializer_list<unsigned>{scm::kCmdClear, scm::kCmdStatistics, scm::kCmdNewPage,
                                                     scm::kCmdDeletePage, scm::kCmdNextPage,
                        scm::kCmdLimitMode, scm::kCmdVisibleGrid, scm::kCmdHiddenPins, scm::kCmdPageSetup,
                        scm::kCmdSelectiveEditing, scm::kCmdEditScale}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(enabled(id));
        host.clearEvents();
        // A Yes is queued so that any question a command asked would go ahead and leave events
        // behind.
        host.answerMessageBox(plat::kIdYes);
        harness.command(id);
        EXPECT_TRUE(host.messageBoxes().empty());
        // The streamed message is only built when the check fails, that is when events is
        // non-empty, so front() always has an element to print.
        EXPECT_TRUE(host.events().empty()) << host.events().front();
    }
    // Alt+S, the Scale key, opens nothing either.
    host.clearEvents();
    // Alt is recorded as held, so the system key-down for 'S' is Alt+S. It is released again
    // afterwards so later key handling is not affected.
    plat::noteKeyDown(plat::kVkMenu);
    plat::Msg altS{plat::kWmSysKeyDown, 'S', 1, nullptr};
    frame().PreTranslateMessage(altS);
    plat::noteKeyUp(plat::kVkMenu);
    EXPECT_TRUE(host.events().empty()) << host.events().front();
    // Units and Select All do not need a drawing and stay enabled.
    EXPECT_TRUE(enabled(scm::kCmdUnits));
    EXPECT_TRUE(enabled(scm::kCmdSelEditAll));
}

TEST_F(SchemoraFrame, SetupTogglesSwitchTheirSettingsAndAreChecked)
{
    auto harness = startWithoutTips();
    ASSERT_TRUE(harness.start());
    // Each row holds the setting a command flips and its off and on values. Hidden Pins goes 517
    // to 518 and Units 724 to 725.
    const struct { unsigned id; int* setting; int off, on; } toggles[] = {
        {scm::kCmdLimitMode, &g_settings.limit, 0, 1},          {scm::kCmdVisibleGrid, &g_settings.visible, 0, 1},
        {scm::kCmdPageBreaks, &g_settings.breaks, 0, 1},        {scm::kCmdHiddenPins, &g_settings.hidden, 517, 518},
        {scm::kCmdTerminalEnds, &g_settings.TerminalEnd, 0, 1}, {scm::kCmdUnits, &g_settings.units, 724, 725},
    };
    for (const auto& t : toggles) {
        SCOPED_TRACE(t.id);
        *t.setting = t.off;
        EXPECT_EQ(checked(t.id), 0);
        ASSERT_TRUE(harness.command(t.id));
        EXPECT_EQ(*t.setting, t.on);
        EXPECT_EQ(checked(t.id), 1);
        ASSERT_TRUE(harness.command(t.id));
        EXPECT_EQ(*t.setting, t.off);
    }
    ASSERT_TRUE(harness.command(scm::kCmdWebsite));
    EXPECT_TRUE(host.shown("web page: https://www.quillmere.com/"));
}

TEST_F(SchemoraFrame, ClosingSavesTheLayoutPlaysGoodbyeAndACancelKeepsTheTimers)
{
    // sound=1 lets the goodbye sound play. BackupTime=5 is in minutes and becomes the 5 × 60000 =
    // 300000 ms period checked below.
    writeIni("DoTips=0\nsound=1\nBackupTime=5\n");
    auto harness = start();
    ASSERT_TRUE(harness.start());
    // Printing holds the window open.
    g_sheetView.printing = true;
    frame().SendMessage(plat::kWmClose);
    EXPECT_TRUE(frame().IsWindow());
    g_sheetView.printing = false;

    // A cancelled save question leaves the program running with both timers.
    add(kObjLine, 1);
    host.answerMessageBox(plat::kIdCancel);
    frame().SendMessage(plat::kWmClose);
    ASSERT_TRUE(frame().IsWindow());
    EXPECT_EQ(host.timerPeriod(scm::kTimerStatusAnimation), 500u);
    EXPECT_EQ(host.timerPeriod(scm::kTimerBackup), 5u * 60'000u);
    // The closing flag must be cleared again after the cancel, or the program would act as if it
    // were shutting down.
    EXPECT_FALSE(g_programClosing.closing);

    // No discards the change so that close finishes and plays the sound.
    host.answerMessageBox(plat::kIdNo);
    harness.close();
    EXPECT_NE(std::find_if(host.events().begin(), host.events().end(),
                           [](const std::string& e) { return e.find("goodbye.wav") != std::string::npos; }),
              host.events().end());
}

TEST(SheetObjects, DeletingASheetDropsItsObjectsAndRenumbersTheLaterOnes)
{
    std::vector<DrawObject> store(6);
    const int sheets[] = {0, 1, 2, 3, 2, 4};
    // Slot 0 is left default-constructed; slots 1 to 5 lie on sheets 1, 2, 3, 2 and 4.
    for (size_t i = 1; i < store.size(); ++i)
        store[i] = MakeDrawObject(ObjectWords(kObjText, 0, 0, 0, 0, sheets[i]), "x");
    // Deleting sheet 2 marks slots 2 and 4 deleted. Sheet 3 becomes 2, sheet 4 becomes 3, and
    // sheet 1 stays.
    DeleteSheetObjects(store, 99, 2);   // a count beyond the store is cut to it
    EXPECT_EQ(store[1].sheet(), 1);
    EXPECT_EQ(store[2].type(), kObjDeleted);
    EXPECT_EQ(store[2].text, nullptr);
    EXPECT_EQ(store[3].sheet(), 2);
    EXPECT_EQ(store[4].type(), kObjDeleted);
    EXPECT_EQ(store[5].sheet(), 3);
    // Afterwards every record, slot 0 included, is expected to be deleted and to have no text.
    ClearDrawingObjects(store, 5);
    for (const DrawObject& o : store) {
        EXPECT_EQ(o.type(), kObjDeleted);
        EXPECT_EQ(o.text, nullptr);
    }
}

TEST(DrawingStatisticsCount, CountsKindsAndLiveRecordsWithinTheStore)
{
    std::vector<DrawObject> store(8);
    // kObjPart + 3 and kObjPart both count as parts, giving 2. Slot 5 has kind 0.
    const int kinds[] = {0, kObjPart + 3, kObjPart, kObjTriangle, kObjPolygon, 0, kObjDot, kObjArrow};
    for (size_t i = 1; i < store.size(); ++i)
        store[i].setType(kinds[i]);
    // The count 50 is cut to the store: records are slots 1 to 7, giving 7, and 6 of them are live
    // because slot 5 has kind 0.
    const DrawingStatistics s = CountDrawingStatistics(store, 50);
    EXPECT_EQ(s.parts, 2);
    EXPECT_EQ(s.triangles, 1);
    EXPECT_EQ(s.polygons, 1);
    EXPECT_EQ(s.dots, 1);
    EXPECT_EQ(s.arrows, 1);
    EXPECT_EQ(s.records, 7);
    EXPECT_EQ(s.live, 6);
    // A negative count gives no records.
    EXPECT_EQ(CountDrawingStatistics(store, -3).records, 0);
}

}  // namespace

namespace {

TEST_F(SchemoraFrame, ThePageListFollowsTheActiveDrawing)
{
    auto harness = startWithoutTips();
    ASSERT_TRUE(harness.start());
    CSchemoraDoc* first = doc();
    for (int i = 0; i < 2; ++i) {
        host.answerMessageBox(plat::kIdYes);
        ASSERT_TRUE(harness.command(scm::kCmdNewPage));
    }
    // A new drawing starts with one sheet, and the page list shows that drawing's sheets.
    ASSERT_TRUE(harness.command(plat::kIdFileNew));
    ASSERT_NE(doc(), first);
    EXPECT_EQ(combo(scm::kIdcPageCombo).GetCount(), 1);
    EXPECT_EQ(g_sheetView.currentSheet, 1);

    // Activating the first child brings back its three sheets and its shown sheet 3, which is
    // combo position 2.
    frame().MDIActivate(frame().children().front().get());
    ASSERT_EQ(doc(), first);
    EXPECT_EQ(combo(scm::kIdcPageCombo).GetCount(), 3);
    EXPECT_EQ(combo(scm::kIdcPageCombo).GetCurSel(), 2);
    EXPECT_EQ(g_sheetView.currentSheet, 3);
    host.answerMessageBox(plat::kIdYes);
    // The delete must act on the reactivated drawing, so only the first drawing loses a sheet.
    ASSERT_TRUE(harness.command(scm::kCmdDeletePage));
    EXPECT_EQ(first->data().numberOfSheets, 2);
}

// A toolbar combo that was clicked last keeps the keyboard focus, even with no drawing open:
// Ctrl+O still opens a drawing instead of being taken as the first letter of an item.
TEST_F(SchemoraFrame, ShortcutsReachTheProgramWhileAToolbarComboHasTheFocus)
{
    auto harness = startWithoutTips();
    ASSERT_TRUE(harness.start());
    ASSERT_TRUE(harness.command(plat::kIdFileClose));
    // The Qt main window behind the platform window, where the toolbar widgets can be found.
    auto* window = qobject_cast<QMainWindow*>(plat::GetMainWnd()->state()->widget.data());
    ASSERT_NE(window, nullptr);
    QComboBox* box = nullptr;
    // Every toolbar that has a combo overwrites box, so it ends up as the first combo of the last
    // such toolbar.
    for (QToolBar* bar : window->findChildren<QToolBar*>())
        if (const auto boxes = bar->findChildren<QComboBox*>(); !boxes.isEmpty())
            box = boxes.front();
    ASSERT_NE(box, nullptr);
    const auto openDialogs = [&] {
        // rfind at position 0 tests for a prefix, counting each open-file dialog event.
        return std::ranges::count_if(host.events(), [](const std::string& e) { return e.rfind("file dialog open", 0) == 0; });
    };
    // An empty answer closes the file dialog without opening anything.
    host.answerFileDialog({});
    // 0x0f is the control character that Ctrl+O produces, so the event looks like a real key
    // press.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_O, Qt::ControlModifier, QString(QChar(0x0f)));
    QCoreApplication::sendEvent(box, &press);
    // Exactly one open dialog means the shortcut reached the program rather than the combo's item
    // search.
    EXPECT_EQ(openDialogs(), 1);
}

}  // namespace

// The shared frame measures its toolbar combos' items and leaves other owner-drawn items alone.
TEST_F(SchemoraFrame, ToolbarComboItemsAreMeasuredOneSize)
{
    writeIni("DoTips=0\nAutoDots=0\n");
    auto harness = start();
    ASSERT_TRUE(harness.start());
    // Only the layer, scale and page combos are passed to the shared measuring check.
    quill_test::ExpectComboItemsMeasuredOneSize(frame(), {scm::kIdcLayerCombo, scm::kIdcScaleCombo, scm::kIdcPageCombo});
}

// Help > Tip of the day shows each of the eleven tips once, each its own, and the eleventh
// Next Tip shows the first again.
TEST_F(SchemoraFrame, TipOfTheDayShowsElevenTipsThenTheFirstAgain)
{
    auto harness = startWithoutTips();
    ASSERT_TRUE(harness.start());
    // Starting from tip 0 makes the order of the shown tips fixed.
    g_settings.CurrentTip = 0;
    std::vector<std::string> shown;
    host.answerDialog([&](plat::Dialog& d) {
        // The text is read before each Next, so twelve readings span eleven Next presses.
        for (int i = 0; i < 12; ++i) {
            shown.push_back(d.GetDlgItemText(kIdcTipText));
            d.PressButton(kIdcTipNext);
        }
        return d.PressButton(plat::kIdOk);
    });
    ASSERT_TRUE(harness.command(scm::kCmdTipOfTheDay));
    ASSERT_EQ(shown.size(), 12u);
    // Sorting the first eleven puts any duplicates next to each other, which adjacent_find would
    // then find.
    std::vector<std::string> eleven(shown.begin(), shown.begin() + 11);
    std::ranges::sort(eleven);
    EXPECT_EQ(std::ranges::adjacent_find(eleven), eleven.end()) << "each tip is its own";
    for (const std::string& tip : eleven)
        EXPECT_FALSE(tip.empty());
    // The twelfth reading, after the eleventh Next, must equal the first: the tips wrap around
    // after eleven.
    EXPECT_EQ(shown[11], shown[0]);
}
