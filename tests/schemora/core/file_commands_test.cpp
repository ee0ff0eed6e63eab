// The File, Window, Display and Help commands of the schematic program, run through the real
// program with menu commands and answered file dialogs.
#include "app_test_support.h"

#include "platform/app/command_ids.h"
#include "platform/app/frame_wnd.h"
#include "platform/app/menu.h"
#include "platform/app/dialog.h"
#include "platform/system/paths.h"
#include "platform/system/startup.h"
#include "resources/schemora/file_resources.h"
#include "platform/core/archive.h"
#include "schemora/core/app_state.h"
#include "schemora/core/current_document.h"
#include "schemora/core/drawing_file.h"
#include "schemora/core/file_kinds.h"
#include "schemora/core/schematic_helpers.h"
#include "schemora/core/schemora_doc.h"
#include "schemora/core/sheet_state.h"
#include "support/full_disk.h"
#include "support/function_table.h"

#include <filesystem>

namespace {

using namespace schemora_test;

// Fixture for the menu-command tests: before a test starts the program, SetUp writes DoTips=0 into
// its settings file.
class FileCommands : public SchemoraAppTest {
protected:
    void SetUp() override
    {
        SchemoraAppTest::SetUp();
        writeIni("DoTips=0\n");
    }

    // The main window's active document, cast unchecked to the drawing document; every test here
    // keeps a drawing window active when it calls this.
    CSchemoraDoc* activeDocument() const
    {
        return static_cast<CSchemoraDoc*>(plat::GetMainWnd()->GetActiveDocument());
    }

    // A drawing with one wire, saved as name in the program folder.
    std::string savedDrawing(plat::AppHarness& harness, const std::string& name)
    {
        // Objects are numbered from 1, with objectCount as the last used slot, so one wire goes
        // into slot 1. The modified flag makes the save a real change. Folders are created first
        // because the dialog answer only names a path. The returned path is the one chosen; with
        // no extension the saved file gets ".pic" added, as SaveAsByTypeAndByExtension shows.
        CSchemoraDoc* doc = activeDocument();
        doc->data().objects[1] = MakeDrawObject(ObjectWords(kObjLine, 0, 0, 100, 0), nullptr);
        doc->data().objectCount = 1;
        doc->SetModifiedFlag(true);
        const std::string path = folder.file(name);
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        host.answerFileDialog({path, 1});
        EXPECT_TRUE(harness.command(plat::kIdFileSaveAs));
        return path;
    }
};

// Only the last extension of the file name counts, in any letter case. A dotted folder
// (amp.network, v1.dxf) or an earlier dot in the name (x.net.pic) does not change the kind.
TEST(FileKinds, FromTheFileNamesOwnExtension)
{
    quill_test::expectEachGives<const char*, OpenKind>(OpenKindOf, {
        {"/w/out.net", OpenKind::TextViewer},   {"/w/OUT.NTO", OpenKind::TextViewer},
        {"/w/a.cir", OpenKind::TextViewer},     {"/w/a.Ckt", OpenKind::TextViewer},
        {"/w/a.prt", OpenKind::TextViewer},     {"/w/a.ref", OpenKind::TextViewer},
        {"/w/a.mod", OpenKind::TextViewer},     {"/w/a.dxf", OpenKind::Dxf},
        {"/w/a.pic", OpenKind::Drawing},        {"/w/a.epc", OpenKind::Drawing},
        {"/w/a.rpt", OpenKind::Drawing},        {"/w/amp.network/a.pic", OpenKind::Drawing},
        {"/w/v1.dxf/amp.pic", OpenKind::Drawing}, {"/w/x.net.pic", OpenKind::Drawing},
    });
    // For Save As, an extension the code knows outranks the dialog's type index (a.DXF with type 1
    // gives Dxf). Without an extension the index decides: 2 gives Dxf and 3 gives Encapsulated.
    // Type 4 gives the previous version even for a ".pic" name.
    EXPECT_EQ(SaveAsKindOf("/w/a.DXF", 1), SaveAsKind::Dxf);
    EXPECT_EQ(SaveAsKindOf("/w/a", 2), SaveAsKind::Dxf);
    EXPECT_EQ(SaveAsKindOf("/w/a.epc", 1), SaveAsKind::Encapsulated);
    EXPECT_EQ(SaveAsKindOf("/w/a", 3), SaveAsKind::Encapsulated);
    EXPECT_EQ(SaveAsKindOf("/w/a.pic", 4), SaveAsKind::PreviousVersion);
    EXPECT_EQ(SaveAsKindOf("/w/v1.dxf/a", 1), SaveAsKind::Drawing);
}

// A netlist output is handed to the text viewer and opens no document, so the count is unchanged.
// The dialog must have been shown with the program's open filter.
TEST_F(FileCommands, OpenSendsTextOutputsToTheViewerAndDrawingsToDocuments)
{
    auto harness = start();
    ASSERT_TRUE(harness.start());
    const int before = harness.app().openDocumentCount();
    folder.write("out.net", "netlist\n");
    host.answerFileDialog({folder.file("out.net"), 2});
    EXPECT_TRUE(harness.command(plat::kIdFileOpen));
    EXPECT_TRUE(host.shown("file dialog open: " + std::string(kOpenFilter)));
    EXPECT_TRUE(host.shown("text viewer: " + folder.file("out.net")));
    EXPECT_EQ(harness.app().openDocumentCount(), before);

    // A drawing in a folder whose name looks like a netlist opens as a drawing.
    const std::string drawing = savedDrawing(harness, "amp.network/amp.pic");
    // Events of the first open are cleared so the text-viewer check below sees only the second
    // open.
    host.clearEvents();
    host.answerFileDialog({drawing, 1});
    EXPECT_TRUE(harness.command(plat::kIdFileOpen));
    EXPECT_FALSE(host.shown("text viewer: " + drawing));
    EXPECT_EQ(activeDocument()->GetPathName(), drawing);
}

// Each name first holds an already open, saved drawing. resize_file lengthens an empty file to 3
// << 30 bytes without writing data. The open must fail with the size message before reading.
// idle() lets deferred work run, and afterwards the document count, the active document, its path,
// its one object and the current drawing's count must all be as before.
TEST_F(FileCommands, OpenRefusesAFileLargerThanAnyDrawingUnread)
{
    auto harness = start();
    ASSERT_TRUE(harness.start());
    const std::string drawing = savedDrawing(harness, "amp.pic");
    CSchemoraDoc* open = activeDocument();
    const int documents = harness.app().openDocumentCount();
    // 3 GB on no disk space, of each kind that opens as a drawing.
    for (const char* name : {"huge.pic", "huge.EPC", "huge.rpt"}) {
        SCOPED_TRACE(name);
        folder.write(name, "");
        std::filesystem::resize_file(folder.path() / name, std::uintmax_t{3} << 30);
        host.clearEvents();
        host.answerFileDialog({folder.file(name), 1});
        EXPECT_TRUE(harness.command(plat::kIdFileOpen));
        EXPECT_EQ(host.messageBoxes(),
                  std::vector<std::string>{"Unable to open document " + folder.file(name) +
                                           ": the file is larger than any document of its kind (" +
                                           plat::sizeText(kMaxDrawingFileBytes) + " at most)."});
        harness.idle();
        EXPECT_EQ(harness.app().openDocumentCount(), documents);
        EXPECT_EQ(activeDocument(), open);
        EXPECT_EQ(open->GetPathName(), drawing);
        EXPECT_EQ(open->data().objectCount, 1);
        EXPECT_EQ(g_current.count, 1) << "the open drawing stays current";
    }
}

// lastFolder reads the starting folder of the most recent file-dialog request. Before the drawing
// has a name, that is the launch folder. After it is saved under job/, both Open and Save As start
// in that folder.
TEST_F(FileCommands, OpenAndSaveAsStartBesideTheActiveDrawing)
{
    auto harness = start();
    ASSERT_TRUE(harness.start());
    const auto lastFolder = [&] { return host.fileDialogRequests().back().initialFolder; };
    host.answerFileDialog({"", 1});
    EXPECT_TRUE(harness.command(plat::kIdFileOpen));
    ASSERT_FALSE(host.fileDialogRequests().empty());
    EXPECT_EQ(lastFolder(), plat::launchFolder()) << "an untitled drawing: where the program was started";
    EXPECT_FALSE(lastFolder().empty());

    const std::string drawing = savedDrawing(harness, "job/amp.pic");
    ASSERT_EQ(activeDocument()->GetPathName(), drawing);
    host.answerFileDialog({"", 1});
    EXPECT_TRUE(harness.command(plat::kIdFileOpen));
    EXPECT_EQ(lastFolder(), plat::folderOf(drawing));
    host.answerFileDialog({"", 1});
    EXPECT_TRUE(harness.command(plat::kIdFileSaveAs));
    EXPECT_EQ(lastFolder(), plat::folderOf(drawing));
}

// Type 1 with a bare name appends ".pic", takes the new path as the document's name and clears the
// modified flag.
TEST_F(FileCommands, SaveAsByTypeAndByExtension)
{
    auto harness = start();
    ASSERT_TRUE(harness.start());
    // The first type without an extension: ".pic" is added.
    const std::string plain = savedDrawing(harness, "plain");
    EXPECT_TRUE(plat::fileExists(plain + ".pic"));
    EXPECT_EQ(activeDocument()->GetPathName(), plain + ".pic");
    EXPECT_FALSE(activeDocument()->IsModified());

    // The fourth type: the previous version, named after the file; in a dotted folder the file
    // lands beside the chosen name, never in a folder cut at the first dot.
    std::filesystem::create_directories(folder.path() / "v1.2");
    // Type 4 turns "old.x" into "old.pic" in the same dotted folder. No file may appear under
    // "v1.pic" beside the folder.
    host.answerFileDialog({folder.file("v1.2/old.x"), 4});
    EXPECT_TRUE(harness.command(plat::kIdFileSaveAs));
    const std::vector<unsigned char> old = folder.read("v1.2/old.pic");
    ASSERT_GE(old.size(), 32u);
    EXPECT_EQ(old[10], ':') << "version byte of the previous version";
    // Bytes 16 to 30 of the file must match the first 15 characters of its own upper-cased full
    // path.
    EXPECT_EQ(std::string(old.begin() + 16, old.begin() + 16 + 15), plat::upperCasePath(folder.file("v1.2/old.pic")).substr(0, 15));
    EXPECT_FALSE(plat::fileExists(folder.file("v1.pic")));

    // ".DXF" by extension exports the drawing.
    host.clearEvents();
    // The ".DXF" extension exports under type 1. The drawing's one wire is reported as one DXF
    // element.
    host.answerFileDialog({folder.file("v1.2/amp.DXF"), 1});
    EXPECT_TRUE(harness.command(plat::kIdFileSaveAs));
    EXPECT_TRUE(plat::fileExists(folder.file("v1.2/amp.DXF")));
    EXPECT_TRUE(host.shown("message box: Saved 1 DXF elements"));

    // The third type writes the drawing beside the chosen name; an existing file that the
    // dialog did not show is replaced only when the person agrees.
    folder.write("keep.pic", "keep");
    host.clearEvents();
    // Type 3 with "keep.epc" writes "keep.pic", which already holds the 4 bytes "keep". Answering
    // No leaves those 4 bytes; answering Yes replaces them with a larger drawing.
    host.answerFileDialog({folder.file("keep.epc"), 3});
    host.answerMessageBox(plat::kIdNo);
    EXPECT_TRUE(harness.command(plat::kIdFileSaveAs));
    EXPECT_EQ(folder.read("keep.pic").size(), 4u);
    host.answerFileDialog({folder.file("keep.epc"), 3});
    host.answerMessageBox(plat::kIdYes);
    EXPECT_TRUE(harness.command(plat::kIdFileSaveAs));
    EXPECT_GT(folder.read("keep.pic").size(), 4u);
}

// Two windows on one file would undo each other's saves: Save As of every kind that writes a
// drawing refuses the file another window holds, and writes nothing.
TEST_F(FileCommands, SaveAsNeverTakesTheFileAnotherWindowHolds)
{
    // "first" is saved and then a new window is saved as "second", so "second" is active. The loop
    // tries each writing kind aimed at first.pic: type 1 by name, type 3 through "first.epc" and
    // type 4 through the bare "first". The expected message names SaveAsTarget, the file that kind
    // would write. first.pic must keep its bytes and the active window its name.
    auto harness = start();
    ASSERT_TRUE(harness.start());
    const std::string first = savedDrawing(harness, "first.pic");
    const std::vector<unsigned char> firstBytes = folder.read("first.pic");
    ASSERT_TRUE(harness.command(plat::kIdFileNew));
    const std::string second = savedDrawing(harness, "second.pic");
    ASSERT_NE(first, second);
    const std::string refused = " is open in another window. Close it there first, or save under another name.";
    for (const auto& [chosen, type] : {std::pair{first, 1}, {folder.file("first.epc"), 3}, {folder.file("first"), 4}}) {
        SCOPED_TRACE(type);
        host.clearEvents();
        host.answerFileDialog({chosen, type});
        EXPECT_TRUE(harness.command(plat::kIdFileSaveAs));
        EXPECT_EQ(host.messageBoxes(), std::vector<std::string>{SaveAsTarget(SaveAsKindOf(chosen, type), chosen) + refused});
        EXPECT_EQ(folder.read("first.pic"), firstBytes);
        EXPECT_EQ(activeDocument()->GetPathName(), second);
    }
}

// Save As on a full disk: the drawing, the earlier-version copy and the DXF export each keep the
// file that was there and say which file and why; the drawing stays unsaved under its name.
TEST_F(FileCommands, SaveAsOnAFullDiskKeepsTheOlderFiles)
{
    auto harness = start();
    ASSERT_TRUE(harness.start());
    // The body receives a disk holding an older copy of each of the three files; fill() then
    // leaves no free space. Each save is answered Yes to the replace prompt, so the failure comes
    // from the write itself. Only a failed drawing save adds the "Unable to save document" line.
    quill_test::onFullDisks([&](quill_test::FullDisk& disk) {
        const std::vector<std::string> names{"amp.DXF", "amp.pic", "old.pic"};
        for (const std::string& name : names)
            disk.write(name, "older " + name);
        disk.fill();
        CSchemoraDoc* doc = activeDocument();
        doc->data().objects[1] = MakeDrawObject(ObjectWords(kObjLine, 0, 0, 100, 0), nullptr);
        doc->data().objectCount = 1;
        doc->SetModifiedFlag(true);
        const std::string title = doc->GetPathName();
        const auto full = [&](const std::string& name) {
            return "Cannot write " + disk.file(name) + ": No space left on device";
        };
        struct Save {
            std::string chosen;
            int type;
            std::string message;
        };
        const Save saves[] = {
            {"amp.pic", 1, "Unable to save document " + disk.file("amp.pic") + ".\n" + full("amp.pic")},
            {"old.x", 4, full("old.pic")},
            {"amp.DXF", 1, full("amp.DXF")},
        };
        for (const Save& save : saves) {
            SCOPED_TRACE(save.chosen);
            host.clearEvents();
            host.answerFileDialog({disk.file(save.chosen), save.type});
            host.answerMessageBox(plat::kIdYes);   // replace a file the dialog did not show
            EXPECT_TRUE(harness.command(plat::kIdFileSaveAs));
            ASSERT_FALSE(host.messageBoxes().empty());
            EXPECT_EQ(host.messageBoxes().back(), save.message);
            EXPECT_TRUE(doc->IsModified());
            EXPECT_EQ(doc->GetPathName(), title);
        }
        // Checking the exact name list also shows that no other file was left on the disk.
        for (const std::string& name : names)
            EXPECT_EQ(disk.readText(name), "older " + name);
        EXPECT_EQ(disk.names(), names);
        doc->SetModifiedFlag(false);
    });
}

// OnCmdMsg with a CmdUI asks the document for the Save item's state. A drawing with no changes
// leaves the item disabled; setting the modified flag enables it.
TEST_F(FileCommands, SaveIsGreyedUntilTheDrawingChanges)
{
    auto harness = start();
    ASSERT_TRUE(harness.start());
    CSchemoraDoc* doc = activeDocument();
    plat::CmdUI clean(plat::kIdFileSave);
    ASSERT_TRUE(doc->OnCmdMsg(plat::kIdFileSave, &clean));
    EXPECT_FALSE(clean.enabled());
    doc->SetModifiedFlag(true);
    plat::CmdUI changed(plat::kIdFileSave);
    ASSERT_TRUE(doc->OnCmdMsg(plat::kIdFileSave, &changed));
    EXPECT_TRUE(changed.enabled());
}

// The one drawing is marked modified, so Close All asks about saving it. Cancel stops the whole
// close. idle() lets any deferred closing finish before the count is read. Answering No discards
// the changes and closes every window.
TEST_F(FileCommands, CloseAllStopsAtCancel)
{
    auto harness = start();
    ASSERT_TRUE(harness.start());
    activeDocument()->SetModifiedFlag(true);
    host.answerMessageBox(plat::kIdCancel);
    EXPECT_TRUE(harness.command(scm::kCmdCloseAllWindows));
    harness.idle();
    ASSERT_EQ(harness.app().openDocumentCount(), 1) << "Cancel keeps the unsaved drawing open";
    EXPECT_TRUE(activeDocument()->IsModified());

    host.answerMessageBox(plat::kIdNo);
    EXPECT_TRUE(harness.command(scm::kCmdCloseAllWindows));
    harness.idle();
    EXPECT_EQ(harness.app().openDocumentCount(), 0);
}

// Each of the four commands must have an item somewhere in the frame's menu.
TEST_F(FileCommands, MenusReachPrintoutSettingsMarkAndHelp)
{
    auto harness = start();
    ASSERT_TRUE(harness.start());
    auto* frame = static_cast<plat::MDIFrameWnd*>(plat::GetMainWnd());
    for (unsigned id : {scm::kCmdPrintoutSettings, scm::kCmdCloseAllWindows, scm::kCmdDisplayMark,
                        scm::kCmdHelpContentsItem}) {
        SCOPED_TRACE(id);
        EXPECT_NE(frame->GetMenu()->findCommand(id), nullptr);
    }

    // g_printout is process-wide, so it is saved and restored around the dialog. The dialog must
    // open on the one-sheet choice and pressing OK copies the changed controls back into
    // g_printout.
    PrintoutSettings saved = g_printout;
    g_printout = PrintoutSettings{kPrintOneSheet, false, true};
    host.answerDialog([](plat::Dialog& d) {
        EXPECT_EQ(d.IsDlgButtonChecked(scm::kIdcPrintOneSheet), 1);
        d.CheckRadioButton(scm::kIdcPrintOneSheet, scm::kIdcPrintToScale, scm::kIdcPrintToScale);
        d.CheckDlgButton(scm::kIdcPrintColor, 1);
        d.CheckDlgButton(scm::kIdcPrintPreserveAspect, 0);
        return d.PressButton(plat::kIdOk);
    });
    EXPECT_TRUE(harness.command(scm::kCmdPrintoutSettings));
    EXPECT_TRUE(host.shown("dialog 178"));
    EXPECT_EQ(g_printout.layout, kPrintToScale);
    EXPECT_TRUE(g_printout.color);
    EXPECT_FALSE(g_printout.preserveAspect);
    g_printout = saved;

    // Display Mark is a tool: the command makes it the current tool.
    EXPECT_TRUE(harness.command(scm::kCmdDisplayMark));
    EXPECT_EQ(g_editState.CurrentTool, scm::kCmdDisplayMark);

    // The help request is the host's last event; it must begin "help: " and end " 3".
    EXPECT_TRUE(harness.command(scm::kCmdHelpContentsItem));
    ASSERT_FALSE(host.events().empty());
    EXPECT_EQ(host.events().back().rfind("help: ", 0), 0u);
    EXPECT_EQ(host.events().back().substr(host.events().back().size() - 2), " 3");
}

}  // namespace
