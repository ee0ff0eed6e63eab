// The board program's main window as a person uses it: the five toolbars and their combos,
// the status panes, the Setup switches and the units key, the kept toolbar layout, the status
// animation, the progress bar of long operations, and what closing windows leaves behind.
#include "platform/app/frame_wnd.h"
#include "platform/app/win_app.h"
#include "resources/tracelyn/frame_ids.h"
#include "resources/tracelyn/tracelyn_ids.h"
#include "tests/tracelyn/core/program_folder_fixture.h"
#include "tracelyn/core/board_document.h"
#include "tracelyn/core/board_edit.h"
#include "tracelyn/core/object_append.h"
#include "tracelyn/core/router_progress.h"
#include "tracelyn/core/status_progress.h"
#include "tracelyn/core/tracelyn_doc.h"
#include "tracelyn/workspace/main_frame.h"
#include "support/frame_combo_measure.h"

// Qt last: its keyword macros would meet names in the board headers.
#include "platform/app/wnd_state.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QToolBar>

#include <string>
#include <vector>

namespace {

using namespace tly;

// Each helper reads the live main frame, so it is only valid after harness.start() has created the
// window.
class BoardMainFrame : public ProgramFolderTest {
protected:
    // The platform's main window is taken as a CMainFrame; before start() there is no frame to
    // cast.
    static CMainFrame& frame() { return *static_cast<CMainFrame*>(plat::GetMainWnd()); }
    static plat::ToolBarCombo& combo(unsigned id)
    {
        plat::ToolBarCombo* c = frame().frameCombo(id);
        // A missing combo is reported as a failure naming the id that was asked for.
        EXPECT_NE(c, nullptr) << id;
        return *c;
    }
    // Collects the ids of the buttons a user sees, in bar order, skipping separators and hidden
    // buttons. An unknown bar gives an empty list, because the loop tests bar before reading its
    // count.
    static std::vector<unsigned> buttons(unsigned barId)
    {
        std::vector<unsigned> ids;
        const plat::ToolBar* bar = frame().toolBar(barId);
        for (int i = 0; bar != nullptr && i < bar->GetCount(); ++i)
            if (!(bar->button(i).style & (plat::kTbbsSeparator | plat::kTbbsHidden)))
                ids.push_back(bar->button(i).id);
        return ids;
    }
    // Entry texts are returned in list order, so tests can check the size, the first entry or the
    // nth entry of a list that depends on the units.
    static std::vector<std::string> texts(unsigned comboId)
    {
        std::vector<std::string> all;
        for (const auto& e : combo(comboId).entries())
            all.push_back(e.text);
        return all;
    }
    // The bar id must name an existing toolbar, because these two read through the pointer without
    // checking it.
    static bool checked(unsigned barId, unsigned id) { return frame().toolBar(barId)->IsButtonChecked(id); }
    static bool enabled(unsigned barId, unsigned id) { return frame().toolBar(barId)->IsButtonEnabled(id); }
};

// The program is restarted for each units setting, with the ini written first, so the combos are
// filled from that setting.
TEST_F(BoardMainFrame, BarsCombosAndPanesInEnglishAndMetricUnits)
{
    struct Case {
        const char* units;
        const char* firstGrid;
        const char* firstWidth;
        const char* fifthWidth;
    };
    // Each case pairs a units value with the list texts it must produce. With 725 the grid list
    // starts at ".5 mils" and entry 4 of the widths is "12"; with 726 they are ".1 mm" and ".5".
    for (const Case c : {Case{"725", ".5 mils", "1", "12"}, Case{"726", ".1 mm", ".05", ".5"}}) {
        SCOPED_TRACE(c.units);
        writeIni(std::string("DoTips=0\nunits=") + c.units + "\n");
        auto harness = start();
        ASSERT_TRUE(harness.start());
        // The toolbars and combos are checked only after idle() has let the program's idle
        // processing run.
        harness.idle();
        EXPECT_EQ(buttons(kIdrMainBar), (std::vector<unsigned>{57601, 57603, 57607, 999, 232, 57669, 32876}));
        EXPECT_EQ(buttons(kIdrSetupBar), (std::vector<unsigned>{328, 320, 377, 32887, 517, 32884, 32885, 32823}));
        EXPECT_EQ(buttons(kIdrViewBar), (std::vector<unsigned>{130, 153, 152, 5001, 215}));
        EXPECT_EQ(buttons(kIdrModifyBar), (std::vector<unsigned>{1309, 1310, 1311, 1312, 1313, 1314, 216, 187}));
        // The layer list has 29 entries, and positions are not layer numbers: entry 25, "Power 1",
        // is layer 26 in the next test.
        EXPECT_EQ(combo(kComboLayer).GetCount(), 29);
        EXPECT_EQ(combo(kComboLayer).GetLBText(25), "Power 1");
        EXPECT_EQ(combo(kComboScale).GetLBText(combo(kComboScale).GetCurSel()), "100%");
        EXPECT_EQ(texts(kComboGrid).size(), 9u);
        EXPECT_EQ(texts(kComboGrid).front(), c.firstGrid);
        EXPECT_EQ(texts(kComboStockWidth).size(), 12u);
        EXPECT_EQ(texts(kComboStockWidth)[0], c.firstWidth);
        EXPECT_EQ(texts(kComboStockWidth)[4], c.fifthWidth);
        EXPECT_EQ(texts(kComboSelectiveEdit).back(), "Nets only");
        EXPECT_TRUE(combo(kComboLayer).ownerDraw() && combo(kComboStockWidth).ownerDraw());

        const plat::StatusBar& status = frame().statusBarPanes();
        ASSERT_EQ(status.GetCount(), 5);
        // Pane 0 is not measured here; the progress test uses it as the message pane.
        for (auto [pane, width] : {std::pair{1, 140}, std::pair{2, 32}, std::pair{3, 30}, std::pair{4, 30}}) {
            unsigned id = 0, style = 0;
            int got = 0;
            status.GetPaneInfo(pane, id, style, got);
            EXPECT_EQ(got, width) << "pane " << pane;
        }
        // The panes follow the new board: the 4X4 work area, an all but empty store.
        EXPECT_EQ(status.GetPaneText(3), "4X4");
        // The trailing space is part of the pane text, so the comparison must include it.
        EXPECT_EQ(status.GetPaneText(4), "0% ");
    }
}

// First each pick is checked against the global it writes; then a redraw checks the other way, the
// combos following the globals.
TEST_F(BoardMainFrame, ComboChoicesSetLayerScaleGridAndWidth)
{
    auto harness = startWithoutTips();
    ASSERT_TRUE(harness.start());
    harness.idle();

    // choose() acts as a user's pick. Entries map to layers out of order: 25 gives 26, 0 gives 31,
    // 24 gives 23.
    combo(kComboLayer).choose(25);
    EXPECT_EQ(g_edit.currentLayer, 26) << "Power 1 is layer 26";
    combo(kComboLayer).choose(0);
    EXPECT_EQ(g_edit.currentLayer, 31);
    combo(kComboLayer).choose(24);
    EXPECT_EQ(g_edit.currentLayer, 23);

    combo(kComboScale).choose(5);
    EXPECT_EQ(g_board.zoomIndex, 5);
    // The pick lands both in the view's zoomIndex and in the active document's own copy.
    EXPECT_EQ(g_active.data->zoomIndex, 5) << "the board keeps its scale";

    combo(kComboGrid).choose(3);
    // The grid pick is stored as the command id 701, not as the index 3.
    EXPECT_EQ(g_active.data->gridCommand, 701);

    // Widths are stored at ten units per mil: "10" gives 100, and later "20" gives 200 and "12"
    // gives 120.
    combo(kComboStockWidth).choose(3);
    EXPECT_EQ(g_boardSettings.trace_width, 100) << "\"10\" mils";
    // Entry 11, "Var", is the last entry; picking it leaves the stored width as it was.
    combo(kComboStockWidth).choose(11);
    EXPECT_EQ(g_boardSettings.trace_width, 100) << "Var keeps the width";

    // With a trace selected, the width picked goes to it.
    const int trace = AppendObject();
    ASSERT_GT(trace, 0);
    BoardObject& line = g_board.objects[trace];
    // w[7] is the line's width, 50 before the pick; the other fields lay a horizontal line of kind
    // line from 0 to 1000.
    line.w = {0, 0, 1000, 0, kKindLine, 0, 0, 50};
    // The selection list is used from index 1, and count says how many entries are in use.
    g_selection.list[1] = trace;
    g_selection.count = 1;
    combo(kComboStockWidth).choose(6);
    EXPECT_EQ(g_board.objects[trace].w[7], 200) << "\"20\" mils";
    // The count is cleared so the trace takes no part in later picks.
    g_selection.count = 0;

    // A board repaint brings the combos back in line with what the board holds.
    g_edit.currentLayer = kLayerOutline;
    g_boardSettings.trace_width = 77;
    ASSERT_TRUE(harness.command(kCmdRedraw));
    harness.idle();
    EXPECT_EQ(combo(kComboLayer).GetCurSel(), -1) << "the outline has no entry";
    EXPECT_EQ(combo(kComboStockWidth).GetCurSel(), 11);
    EXPECT_EQ(combo(kComboScale).GetCurSel(), 5);
    EXPECT_EQ(combo(kComboGrid).GetCurSel(), 3);
}

// U switches the units: the grid menu, the grid and the width lists all change, and a width
// picked afterwards is read in the new units (not millimetres under a mil label).
TEST_F(BoardMainFrame, UnitsKeyRefillsTheUnitCombosKeepingThePosition)
{
    auto harness = startWithoutTips();
    ASSERT_TRUE(harness.start());
    harness.idle();
    // "10" mils, stored as 100, is picked before the switch, so there is a width with no metric
    // counterpart.
    combo(kComboStockWidth).choose(3);
    // The key goes through the frame's accelerator table, so the binding of plain U is tested as
    // well as the command.
    const unsigned u = frame().accelerators().translate(plat::kWmKeyDown, 'U', false, false, false);
    EXPECT_EQ(u, kCmdUnits);
    ASSERT_TRUE(harness.command(u));
    EXPECT_EQ(g_boardSettings.units, 726);
    EXPECT_EQ(texts(kComboGrid).front(), ".1 mm");
    EXPECT_EQ(combo(kComboStockWidth).GetLBText(combo(kComboStockWidth).GetCurSel()), "Var")
        << "10 mils is no metric stock width";
    combo(kComboStockWidth).choose(4);
    // ".5" is read as millimetres and stored as 196; had it been read as mils, the result would be
    // 5.
    EXPECT_EQ(g_boardSettings.trace_width, 196) << "\".5\" mm";
    EXPECT_EQ(frame().GetMenu()->findCommand(698)->text, ".1 mm");
    harness.idle();
    // After idle, the Setup bar's units button shows checked for the metric setting.
    EXPECT_TRUE(checked(kIdrSetupBar, kCmdUnits));

    // A second press returns to mils: entry 4 reads "12" again and stores 120.
    ASSERT_TRUE(harness.command(u));
    EXPECT_EQ(texts(kComboStockWidth)[4], "12");
    combo(kComboStockWidth).choose(4);
    EXPECT_EQ(g_boardSettings.trace_width, 120);
}

TEST_F(BoardMainFrame, SetupSwitchesFlipTheirSettingsAndGreyWithoutABoard)
{
    auto harness = startWithoutTips();
    ASSERT_TRUE(harness.start());
    struct Case {
        unsigned id;
        int32_t* setting;
    };
    BoardSettings& s = g_boardSettings;
    // Each case pairs a Setup command with the setting it flips; the top and bottom silk switches
    // flip layerDisplay[0] and layerDisplay[1].
    for (const Case c : {Case{kCmdRubberBand, &s.rubber}, Case{kCmdLimit90, &s.limit}, Case{kCmdSnapGridVisible, &s.visible},
                         Case{kCmdPageBreaks, &s.breaks}, Case{kCmdPinNumbers, &s.hidden}, Case{kCmdTopSilk, &s.layerDisplay[0]},
                         Case{kCmdBottomSilk, &s.layerDisplay[1]}, Case{kCmdPadSnap, &s.padsnap}}) {
        SCOPED_TRACE(c.id);
        // A setting may hold any nonzero value, so it is brought to 0 or 1 first, which lets the
        // check be 1 - before.
        const int32_t before = *c.setting != 0 ? 1 : 0;
        ASSERT_TRUE(harness.command(c.id));
        EXPECT_EQ(*c.setting, 1 - before);
        harness.idle();
        // For page breaks neither the checked state nor the enabled state is checked.
        if (c.id != kCmdPageBreaks) {
            EXPECT_EQ(checked(kIdrSetupBar, c.id), before == 0);
        }
        EXPECT_TRUE(c.id == kCmdPageBreaks || enabled(kIdrSetupBar, c.id));
    }
    // Closing the only board leaves the open-document table empty.
    ASSERT_TRUE(harness.command(plat::kIdFileClose));
    harness.idle();
    EXPECT_EQ(g_openDocuments.count, 0);
    // With no board open, the switches and the units button are greyed.
    for (unsigned id : std::initializer_list<unsigned>{kCmdRubberBand, kCmdSnapGridVisible, kCmdTopSilk, kCmdUnits}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(enabled(kIdrSetupBar, id));
    }
    const int32_t visible = s.visible;
    // The command's result is not asserted; what counts is that the setting stays as it was.
    harness.command(kCmdSnapGridVisible);
    EXPECT_EQ(s.visible, visible) << "nothing to switch without a board";
}

// Four starts share one ini profile. The first hides Setup; the second restores the default bars
// and hides Setup again; the third rewrites the kept layout; the last reads it.
TEST_F(BoardMainFrame, ToolBarLayoutIsKeptAndALayoutNamingAMissingBarIsIgnored)
{
    writeIni("DoTips=0\n");
    {
        auto harness = start();
        ASSERT_TRUE(harness.start());
        ASSERT_TRUE(harness.command(kCmdToolbarFirst + 3));   // View > Toolbars > Setup
        EXPECT_FALSE(frame().toolBar(kIdrSetupBar)->isShown());
        // The layout kept at this close is what the next start reads.
        harness.close();
    }
    {
        auto harness = start();
        ASSERT_TRUE(harness.start());
        EXPECT_FALSE(frame().toolBar(kIdrSetupBar)->isShown()) << "hidden as it was left";
        harness.idle();
        EXPECT_TRUE(frame().GetMenu()->findCommand(kCmdToolbarFirst) != nullptr);
        ASSERT_TRUE(harness.command(kCmdDefaultToolbars));
        EXPECT_TRUE(frame().toolBar(kIdrSetupBar)->isShown());
        // Setup is hidden again so that the kept layout read by the third start has it hidden.
        ASSERT_TRUE(harness.command(kCmdToolbarFirst + 3));
        harness.close();
    }
    {
        // The kept layout hides Setup and names a bar this frame does not have.
        auto harness = start();
        ASSERT_TRUE(harness.start());
        plat::WinApp& app = harness.app();
        // The kept layout is a bar count plus one "ToolBars-BarN" section per bar, each holding
        // BarID and Visible.
        const int bars = app.GetProfileInt("ToolBars-Summary", "Bars", 0);
        ASSERT_GT(bars, 1);
        bool named = false;
        for (int i = 0; i < bars; ++i) {
            const std::string section = "ToolBars-Bar" + std::to_string(i);
            const int id = app.GetProfileInt(section, "BarID", 0);
            // Setup's section must be stored hidden; a missing Visible key counts as shown here.
            EXPECT_TRUE(id != static_cast<int>(kIdrSetupBar) || app.GetProfileInt(section, "Visible", 1) == 0);
            if (id == static_cast<int>(kIdrMainBar)) {
                // 9999 names no bar of this frame, so the kept layout now names a missing bar.
                app.WriteProfileInt(section, "BarID", 9999);
                named = true;
            }
        }
        // Without a rewritten main-bar section the last check would prove nothing.
        ASSERT_TRUE(named);
    }
    auto harness = start();
    ASSERT_TRUE(harness.start());
    // The whole kept layout is dropped: all five bars are shown, Setup included, even though the
    // layout hid it.
    for (unsigned id : std::initializer_list<unsigned>{kIdrMainBar, kIdrInsertBar, kIdrModifyBar, kIdrSetupBar, kIdrViewBar})
        EXPECT_TRUE(frame().toolBar(id)->isShown()) << id;
}

TEST_F(BoardMainFrame, StatusIconStandsStillWhileTheRouterWorks)
{
    auto harness = startWithoutTips();
    ASSERT_TRUE(harness.start());
    const plat::StatusBar& status = frame().statusBarPanes();
    // host.advance moves time forward; the first 500 lets the animation get under way before its
    // phase is noted.
    host.advance(500);
    const int phase = frame().animationPhase();
    const plat::Icon icon = status.GetPaneIcon(2);
    // While g_progress.routing is nonzero, 2000 of time changes neither the phase nor pane 2's
    // icon.
    g_progress.routing = 1;
    host.advance(2000);
    EXPECT_EQ(frame().animationPhase(), phase);
    EXPECT_EQ(status.GetPaneIcon(2), icon);
    g_progress.routing = 0;
    host.advance(500);
    // Once routing stops, one 500 step moves the phase by one, wrapping from 3 back to 0.
    EXPECT_EQ(frame().animationPhase(), (phase + 1) % 4);
    EXPECT_NE(status.GetPaneIcon(2), icon) << "the two pictures alternate";
}

TEST_F(BoardMainFrame, ProgressBarLivesOverTheMessagePaneForTheOperation)
{
    auto harness = startWithoutTips();
    ASSERT_TRUE(harness.start());
    const plat::StatusBar& status = frame().statusBarPanes();
    // The range 250.7 is cut to 250. The bar spans 120 to 260 past pane 0's left edge, 140 wide.
    SetStatusBarProgress(0, 250.7, "Filling", kProgressStart);
    ASSERT_TRUE(status.hasProgress());
    EXPECT_EQ(status.progressRange(), 250);
    EXPECT_EQ(status.progressRect().left - status.GetItemRect(0).left, 120);
    EXPECT_EQ(status.progressRect().right - status.GetItemRect(0).left, 260);
    // A start while a bar is shown keeps the first bar and its range.
    SetStatusBarProgress(0, 999, "", kProgressStart);
    EXPECT_EQ(status.progressRange(), 250) << "a second start keeps the bar";
    SetStatusBarProgress(100, 250, "Filling copper", kProgressUpdate);
    EXPECT_EQ(status.progressPos(), 100);
    EXPECT_EQ(status.GetPaneText(0), "Filling copper");
    // Positions past the range are held at it: 1e12 gives 250.
    SetStatusBarProgress(1e12, 250, "Filling copper", kProgressUpdate);
    EXPECT_EQ(status.progressPos(), 250);
    SetStatusBarProgress(250, 250, "", kProgressEnd);
    EXPECT_FALSE(status.hasProgress());
}

TEST_F(BoardMainFrame, ClosingTheLastBoardLeavesNothingSelected)
{
    auto harness = startWithoutTips();
    ASSERT_TRUE(harness.start());
    // The selection points at object 1 of the board about to close, so the close has something to
    // clear.
    g_selection.list[1] = 1;
    g_selection.count = 1;
    ASSERT_TRUE(harness.command(plat::kIdFileClose));
    EXPECT_EQ(g_selection.count, 0);
    EXPECT_EQ(g_openDocuments.count, 0);
}

// Cancelling the save question keeps the program, and boards closed later leave the
// open-document table as they should.
TEST_F(BoardMainFrame, CancelledCloseLeavesTheProgramAsItWas)
{
    auto harness = startWithoutTips();
    ASSERT_TRUE(harness.start());
    // A modified board makes the close ask about saving; the Cancel queued next answers that
    // question and stops the close.
    static_cast<CTracelynDoc*>(frame().GetActiveDocument())->SetModifiedFlag(true);
    host.answerMessageBox(plat::kIdCancel);
    harness.close();
    ASSERT_NE(plat::GetMainWnd(), nullptr);
    EXPECT_FALSE(g_active.programClosing);
    // With the flag cleared, the file close goes through without a question.
    static_cast<CTracelynDoc*>(frame().GetActiveDocument())->SetModifiedFlag(false);
    ASSERT_TRUE(harness.command(plat::kIdFileClose));
    EXPECT_EQ(g_openDocuments.count, 0);
    harness.idle();
    // Once the board is gone, the Setup switches grey as after a plain close.
    EXPECT_FALSE(enabled(kIdrSetupBar, kCmdRubberBand));
}

TEST_F(BoardMainFrame, HelpMenuAndToolKeys)
{
    auto harness = startWithoutTips();
    ASSERT_TRUE(harness.start());
    ASSERT_TRUE(harness.command(kCmdHelpContents));
    // Help contents opens topic 3 from either the application's help file or Tracelyn.hlp in the
    // program folder, and exactly one of the two must be shown.
    EXPECT_EQ(host.count("help: " + harness.app().helpFile() + " 3") + host.count("help: " +
                  (std::string(folder.path().string()) + "/Tracelyn.hlp") + " 3"), 1);
    // The queued OK closes the tip dialog that Tip of the Day opens.
    host.answerDialog([](plat::Dialog& d) { return d.PressButton(plat::kIdOk); });
    ASSERT_TRUE(harness.command(kCmdTipOfTheDay));
    EXPECT_TRUE(host.shown("dialog 293"));
    ASSERT_TRUE(harness.command(kCmdWebsite));
    EXPECT_TRUE(host.shown("web page: https://www.quillmere.com/"));

    // Shift and a tool's letter: the tool, never its style dialog.
    const auto key = [&](unsigned vk) { return frame().accelerators().translate(plat::kWmKeyDown, vk, false, true, false); };
    // Starting on the trace tool, Shift+L keeps it and must not open dialog 207.
    g_gesture.tool = kToolTrace;
    host.clearEvents();
    ASSERT_TRUE(harness.command(key('L')));
    EXPECT_EQ(g_gesture.tool, kToolTrace);
    EXPECT_TRUE(host.events().empty() || !host.shown("dialog 207"));
    ASSERT_TRUE(harness.command(key('K')));
    EXPECT_EQ(g_gesture.tool, kToolArc);
    // The first tool-key command picks the pad tool.
    ASSERT_TRUE(harness.command(kCmdKeyToolFirst));
    EXPECT_EQ(g_gesture.tool, kToolPad);
}

// The layer combo as the window shows it.
QComboBox* layerComboBox()
{
    // The Qt window behind the platform frame is searched for the layer combo by its 29 entries,
    // the layer list's size, so the first toolbar combo with that count is the one taken.
    auto* window = qobject_cast<QMainWindow*>(plat::GetMainWnd()->state()->widget.data());
    if (window == nullptr)
        return nullptr;
    for (QToolBar* bar : window->findChildren<QToolBar*>())
        for (QComboBox* box : bar->findChildren<QComboBox*>())
            if (box->count() == 29)
                return box;
    return nullptr;
}

void pressKey(QWidget* widget, Qt::Key key, const char* text)
{
    // Only a press is sent, with no release, and straight to the widget. The text is included
    // because a combo acts on the typed letter.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString::fromLatin1(text));
    QCoreApplication::sendEvent(widget, &press);
}

// After a pick in the layer combo the keys go to the board: T chooses the text tool rather than
// "Top silk", and the layer picked stays. A combo closed without a pick keeps no keys either.
TEST_F(BoardMainFrame, AfterAComboPickTheToolKeysReachTheBoard)
{
    auto harness = startWithoutTips();
    ASSERT_TRUE(harness.start());
    harness.idle();
    QComboBox* layers = layerComboBox();
    ASSERT_NE(layers, nullptr);
    QWidget* window = layers->window();
    // Mouse focus stands for a click that puts the keys on the combo.
    layers->setFocus(Qt::MouseFocusReason);
    layers->setCurrentIndex(2);
    // activated is the signal for a user's pick, and setCurrentIndex does not emit it. Entry 2 is
    // L1, layer 1.
    emit layers->activated(2);
    ASSERT_EQ(g_edit.currentLayer, 1) << "L1";
    ASSERT_NE(window->focusWidget(), nullptr);
    EXPECT_NE(window->focusWidget(), layers) << "the board has the keys again";
    // The T goes to whatever widget now has focus, which should be the board.
    pressKey(window->focusWidget(), Qt::Key_T, "t");
    EXPECT_EQ(g_gesture.tool, kToolText);
    EXPECT_EQ(g_edit.currentLayer, 1);

    g_gesture.tool = kToolSelect;
    // Second case: the combo has focus again but nothing is picked, and a T pressed at it must
    // still reach the board.
    layers->setFocus(Qt::MouseFocusReason);
    pressKey(layers, Qt::Key_T, "t");
    EXPECT_EQ(g_gesture.tool, kToolText);
    // Had the combo kept the key, it would have jumped to an entry beginning with T, changing the
    // layer.
    EXPECT_EQ(g_edit.currentLayer, 1) << "not a layer whose name begins with T";
    EXPECT_NE(window->focusWidget(), layers);
}

}  // namespace

// The shared frame measures the toolbar combos' items and leaves other owner-drawn items alone.
TEST_F(BoardMainFrame, ToolbarComboItemsAreMeasuredOneSize)
{
    auto harness = startWithoutTips();
    ASSERT_TRUE(harness.start());
    // The check runs over all five toolbar combos of the started frame.
    quill_test::ExpectComboItemsMeasuredOneSize(
        frame(), {kComboLayer, kComboScale, kComboGrid, kComboStockWidth, kComboSelectiveEdit});
}
