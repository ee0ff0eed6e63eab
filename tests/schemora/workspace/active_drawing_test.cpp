// Two drawings open: however one of them becomes the shown one (the Window menu, Ctrl+F6, a
// click on its window, closing the other, opening it), the netlist, the board, Check
// Schematic and Ref No act on the drawing shown, whichever window painted last.
#include "schemora/core/starter_parts_fixture.h"

#include "platform/app/command_ids.h"
#include "platform/app/dialog.h"
#include "platform/app/frame_wnd.h"
#include "platform/app/keys.h"
#include "platform/app/win_app.h"
#include "platform/system/files.h"
#include "platform/system/paths.h"
#include "resources/schemora/advanced_edit_ids.h"
#include "resources/schemora/board_resources.h"
#include "resources/schemora/schemora_ids.h"
#include "resources/schemora/edit_ids.h"
#include "schemora/core/design_check.h"
#include "schemora/core/schemora_doc.h"
#include "schemora/core/schemora_view.h"
#include "schemora/core/settings.h"
#include "schemora/core/sheet_mapping.h"
#include "schemora/workspace/make_board.h"

#include "support/mdi_window_click.h"

#include <array>
#include <filesystem>
#include <string>
#include <vector>
#include <functional>

namespace schemora_test {
namespace {

using namespace scm;
namespace fs = std::filesystem;

class ActiveDrawing : public StarterPartsView {
protected:
    void SetUp() override
    {
        if (!startWithStarterLibraries({"DEVICE", "CONN"}))
            GTEST_SKIP() << "the starter library has not been built (program folder LIB)";
        g_settings.AutoDots = 1;
        g_makeBoard = MakeBoardChoice{};
        // The empty drawing the program starts with goes: the two opened are the only windows.
        ASSERT_TRUE(harness->command(plat::kIdFileClose));
    }

    plat::MDIFrameWnd& frame() const { return *static_cast<plat::MDIFrameWnd*>(plat::GetMainWnd()); }

    // A copy of a shipped example under a name of its own, opened as a person opens it.
    CSchemoraDoc* open(const char* example, const std::string& name)
    {
        const fs::path path = folder.path() / name;
        fs::copy_file(builtProgramFolder() / "examples" / example, path, fs::copy_options::overwrite_existing);
        EXPECT_NE(harness->app().OpenDocumentFile(path.string()), nullptr);
        harness->idle();
        return doc();
    }

    // Utilities > Netlist with the dialog's OK; the nets written beside the drawing shown.
    std::string netlist()
    {
        fs::remove(fs::path(doc()->GetPathName()).replace_extension(".net"));
        host.answerDialog([](plat::Dialog& d) { return d.PressButton(plat::kIdOk); });
        host.answerMessageBox(plat::kIdNo);
        EXPECT_TRUE(command(kCmdNetlist));
        return withoutHeader(readText(fs::path(doc()->GetPathName()).replace_extension(".net")));
    }

    // Check Schematic with its report saved; the report of the drawing shown.
    std::string checkReport()
    {
        fs::remove(DesignCheckReportPath(*doc()));
        host.answerDialog([](plat::Dialog& d) {
            d.CheckDlgButton(kIdcCheckSaveResults, 1);
            return d.PressButton(plat::kIdOk);
        });
        for (int i = 0; i < 4; ++i)
            host.answerMessageBox(plat::kIdNo);
        EXPECT_TRUE(command(kCmdCheckSchematic));
        return readText(DesignCheckReportPath(*doc()));
    }

    // Make PCB with the dialog's choices; the netlist it wrote for the board.
    std::string boardNetlist()
    {
        fs::remove(fs::path(doc()->GetPathName()).replace_extension(".net"));
        host.answerDialog([](plat::Dialog& d) { return d.PressButton(plat::kIdOk); });
        // The placement program says why it stops: the netlist is all there is to compare.
        host.answerProgramRun([](std::string_view) { return 1; });
        EXPECT_TRUE(command(kCmdMakeBoard));
        return withoutHeader(readText(fs::path(doc()->GetPathName()).replace_extension(".net")));
    }

    // A click on the frame of the window at index, as Qt activates it.
    void clickWindow(size_t index)
    {
        ASSERT_TRUE(quill_test::clickMdiWindow(index));
        harness->idle();
    }

    // The drawing becomes the shown one: by the Window menu (way 0), Ctrl+F6 (way 1; with two
    // windows it goes to the other) or a click on its window (way 2). Window indexes follow the
    // order of opening.
    void show(CSchemoraDoc* target, int way)
    {
        if (doc() == target)
            return;
        const size_t index = windowIndexOf(target);
        if (way == 0)
            ASSERT_TRUE(command(static_cast<unsigned>(plat::kIdFirstMdiChild + index)));
        else if (way == 1)
            key(plat::kVkF6, true);
        else
            clickWindow(index);
        ASSERT_EQ(doc(), target);
    }
    size_t windowIndexOf(const CSchemoraDoc* target) const
    {
        size_t index = 0;
        for (const auto& child : frame().children()) {
            if (const plat::View* v = child->view(); v && v->GetDocument() == target)
                return index;
            ++index;
        }
        return index;
    }
    bool undoEnabled() const
    {
        plat::CmdUI ui(kCmdEditUndo);
        plat::GetMainWnd()->OnCmdMsg(kCmdEditUndo, &ui);
        return ui.enabled();
    }
    // What a drawing holds: kind and first four words of every object.
    static std::vector<std::array<int, 5>> words(const CSchemoraDoc* d)
    {
        std::vector<std::array<int, 5>> all;
        for (int i = 1; i <= d->data().objectCount; ++i) {
            const DrawObject& o = d->data().objects[i];
            all.push_back({o.type(), o.w[0], o.w[1], o.w[2], o.w[3]});
        }
        return all;
    }

    // The windows behind the shown one repainted, as uncovering them does.
    void repaintBehind()
    {
        for (const auto& child : frame().children())
            if (plat::View* v = child->view(); v && v != view())
                v->RedrawWindow(nullptr, plat::kRdwInvalidate | plat::kRdwUpdateNow);
        harness->idle();
    }

    // Every window repainted, the inactive ones too, as uncovering them does.
    void repaintAll()
    {
        for (const auto& child : frame().children())
            if (plat::View* v = child->view())
                v->RedrawWindow(nullptr, plat::kRdwInvalidate | plat::kRdwUpdateNow);
        harness->idle();
    }
};

TEST_F(ActiveDrawing, EveryWayOfShowingADrawingMakesItTheOneCommandsActOn)
{
    CSchemoraDoc* filter = open("rc_filter.pic", "filter.pic");
    const std::string filterNets = netlist();
    CSchemoraDoc* step = open("rc_step.pic", "step.pic");
    ASSERT_NE(step, filter);
    const std::string stepNets = netlist();
    ASSERT_NE(filterNets, stepNets);

    const auto expectShown = [&](CSchemoraDoc* shown, const std::string& nets) {
        ASSERT_EQ(doc(), shown);
        repaintAll();
        EXPECT_EQ(netlist(), nets);
        EXPECT_NE(checkReport().find("NO errors"), std::string::npos);
        EXPECT_EQ(boardNetlist(), nets);
    };
    {
        SCOPED_TRACE("Window menu");
        ASSERT_TRUE(command(plat::kIdFirstMdiChild));
        expectShown(filter, filterNets);
        ASSERT_TRUE(command(plat::kIdFirstMdiChild + 1));
        expectShown(step, stepNets);
    }
    {
        SCOPED_TRACE("Ctrl+F6");
        key(plat::kVkF6, true);
        expectShown(filter, filterNets);
        key(plat::kVkF6, true);
        expectShown(step, stepNets);
    }
    {
        SCOPED_TRACE("a click on the window");
        clickWindow(0);
        expectShown(filter, filterNets);
        clickWindow(1);
        expectShown(step, stepNets);
    }
    {
        SCOPED_TRACE("closing the other");
        ASSERT_TRUE(command(plat::kIdFirstMdiChild));
        host.answerMessageBox(plat::kIdNo);
        ASSERT_TRUE(command(plat::kIdFileClose));
        expectShown(step, stepNets);
    }
    {
        SCOPED_TRACE("opening");
        CSchemoraDoc* again = open("rc_filter.pic", "filter.pic");
        expectShown(again, filterNets);
    }
}

// Each drawing takes back its own steps, whichever way it became the one shown: Ctrl+Z in a
// drawing without a step of its own takes nothing back there and loses nothing of the other's,
// and closing a drawing leaves the steps of the drawing still open.
TEST_F(ActiveDrawing, AnUndoStepBelongsToTheDrawingItWasMadeIn)
{
    const char* ways[] = {"Window menu", "Ctrl+F6", "a click on the window"};
    for (int way = 0; way < 3; ++way) {
        SCOPED_TRACE(ways[way]);
        const std::string prefix = std::to_string(way);
        CSchemoraDoc* a = open("rc_filter.pic", prefix + "a.pic");
        CSchemoraDoc* b = open("rc_step.pic", prefix + "b.pic");
        const auto aBefore = words(a);
        const auto bBefore = words(b);
        // A wire in a free corner of each: b first, then a.
        show(b, way);
        EXPECT_FALSE(undoEnabled()) << "a drawing just opened has nothing to take back";
        drawLine(-2400, 1800, -2000, 1800);
        const auto bEdited = words(b);
        ASSERT_NE(bEdited, bBefore);
        show(a, way);
        EXPECT_FALSE(undoEnabled()) << "the step made in b is not a's";
        drawLine(-2400, 1800, -2000, 1800);
        const auto aEdited = words(a);
        ASSERT_NE(aEdited, aBefore);

        show(b, way);
        ASSERT_TRUE(undoEnabled());
        key('Z', true);
        EXPECT_EQ(words(b), bBefore) << "b's own wire is taken back";
        EXPECT_EQ(words(a), aEdited);
        EXPECT_FALSE(undoEnabled());
        key('Z', true);
        EXPECT_EQ(words(b), bBefore) << "a's step is not applied to b";
        show(a, way);
        ASSERT_TRUE(undoEnabled()) << "a's step outlived the undo in b";
        key('Z', true);
        EXPECT_EQ(words(a), aBefore);

        // Closing b drops b's steps and leaves a's.
        drawLine(-2400, 1800, -2000, 1800);
        show(b, way);
        drawLine(-2400, 1800, -2000, 1800);
        host.answerMessageBox(plat::kIdNo);   // "Save changes?"
        ASSERT_TRUE(command(plat::kIdFileClose));
        ASSERT_EQ(doc(), a);
        ASSERT_TRUE(undoEnabled());
        key('Z', true);
        EXPECT_EQ(words(a), aBefore);
        EXPECT_FALSE(undoEnabled());

        // Opening a drawing again gives it no steps of the one closed before.
        b = open("rc_step.pic", prefix + "b.pic");
        EXPECT_FALSE(undoEnabled());
        for (int i = 0; i < 2; ++i) {
            host.answerMessageBox(plat::kIdNo);
            ASSERT_TRUE(command(plat::kIdFileClose));
        }
    }
}

// The status pane shows the sheet size of the drawing shown, however it came to be shown: a D
// drawing opened with Ctrl+O beside an A drawing shows "D".
TEST_F(ActiveDrawing, TheSheetSizePaneShowsTheDrawingShown)
{
    // A D-size drawing of its own, saved and closed.
    ASSERT_TRUE(command(plat::kIdFileNew));
    ASSERT_TRUE(command(static_cast<unsigned>(kFirstSizeCommand + 3)));
    const std::string large = (folder.path() / "large.pic").string();
    ASSERT_TRUE(doc()->OnSaveDocument(large));
    ASSERT_TRUE(command(plat::kIdFileClose));

    CSchemoraDoc* small = open("rc_filter.pic", "small.pic");
    if (small->data().sheetSize != 'A') {
        ASSERT_TRUE(command(static_cast<unsigned>(kFirstSizeCommand)));
        repaintAll();
    }
    EXPECT_EQ(pane(3), "A");
    host.answerFileDialog({large, 1});
    key('O', true);
    ASSERT_NE(doc(), small);
    CSchemoraDoc* d = doc();
    ASSERT_EQ(d->data().sheetSize, 'D');
    EXPECT_EQ(pane(3), "D");
    repaintBehind();
    EXPECT_EQ(pane(3), "D") << "the window behind does not write its size over it";
    const char* ways[] = {"Window menu", "Ctrl+F6", "a click on the window"};
    for (int way = 0; way < 3; ++way) {
        SCOPED_TRACE(ways[way]);
        show(small, way);
        EXPECT_EQ(pane(3), "A");
        repaintBehind();
        EXPECT_EQ(pane(3), "A");
        show(d, way);
        EXPECT_EQ(pane(3), "D");
        repaintBehind();
        EXPECT_EQ(pane(3), "D");
    }
    small->SetModifiedFlag(false);
    ASSERT_TRUE(command(plat::kIdFileClose));
    ASSERT_EQ(doc(), small);
    EXPECT_EQ(pane(3), "A") << "closing the drawing shown shows the other's size";
}

// A text being typed ends with one Window-menu choice, which also shows the drawing chosen.
TEST_F(ActiveDrawing, AWindowMenuChoiceEndsTheTypingAndShowsTheDrawing)
{
    CSchemoraDoc* a = open("rc_filter.pic", "a.pic");
    CSchemoraDoc* b = open("rc_step.pic", "b.pic");
    ASSERT_EQ(doc(), b);
    const int before = b->data().objectCount;
    EXPECT_TRUE(character('t'));
    click(-2400, 1800);
    for (char c : std::string("NODE"))
        if (!character(c))
            view()->SendMessage(plat::kWmChar, static_cast<unsigned char>(c), 1);
    ASSERT_TRUE(command(static_cast<unsigned>(plat::kIdFirstMdiChild + windowIndexOf(a))));
    EXPECT_EQ(doc(), a) << "one choice shows the drawing chosen";
    ASSERT_EQ(b->data().objectCount, before + 1) << "the typed text is kept in its drawing";
    const DrawObject& typed = b->data().objects[before + 1];
    EXPECT_EQ(typed.type(), kObjText);
    EXPECT_STREQ(typed.text, "NODE");
}

// Ref No renumbers the drawing shown, not the one whose window painted last.
TEST_F(ActiveDrawing, RefNoRenumbersTheDrawingShown)
{
    CSchemoraDoc* filter = open("rc_filter.pic", "filter.pic");
    CSchemoraDoc* step = open("rc_step.pic", "step.pic");
    ASSERT_TRUE(command(plat::kIdFirstMdiChild));
    ASSERT_EQ(doc(), filter);
    repaintAll();
    const auto referenceNumbers = [](CSchemoraDoc* d) {
        std::vector<int> numbers;
        for (int i = 1; i <= d->data().objectCount; ++i)
            if (d->data().objects[i].isPart())
                numbers.push_back(d->data().objects[i].w[6]);
        return numbers;
    };
    const std::vector<int> stepBefore = referenceNumbers(step);
    host.answerDialog([](plat::Dialog& d) {
        d.SetDlgItemText(kIdcRefDesType, "All");
        d.SetDlgItemText(kIdcRefDesStart, "7");
        d.CheckRadioButton(kIdcRefDesThisSheet, kIdcRefDesAllSheets, kIdcRefDesAllSheets);
        return d.PressButton(plat::kIdOk);
    });
    ASSERT_TRUE(command(kCmdRefNo));
    EXPECT_EQ(referenceNumbers(step), stepBefore);
    EXPECT_TRUE(filter->IsModified());
    EXPECT_FALSE(step->IsModified());
}

}  // namespace
}  // namespace schemora_test
