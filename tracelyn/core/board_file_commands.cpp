/*
 * Runs the board window's file commands. Open sends the chosen path by its kind to the text
 * viewer, to a DXF import into the open board, or to the application as a board document. Save As
 * writes DXF, writes the earlier V4 form after asking about what that form leaves out, or uses the
 * document's own save. The DXF and V4 branches first load the document's data into the current
 * board globals, which the V4 writer and its counts read. A diagnostic dump lists up to three open
 * documents and the main window's state.
 */
#include "tracelyn/core/board_file_commands.h"

#include "platform/app/file_dialog_folder.h"
#include "platform/app/frame_wnd.h"
#include "platform/app/win_app.h"
#include "platform/core/ui_host.h"
#include "platform/system/paths.h"
#include "tracelyn/core/board_document.h"
#include "tracelyn/core/board_file_kinds.h"
#include "tracelyn/core/board_file_v4.h"
#include "tracelyn/core/board_state.h"
#include "tracelyn/core/board_view_services.h"
#include "tracelyn/core/frame_services.h"
#include "tracelyn/core/manufacturing_services.h"
#include "tracelyn/core/tracelyn_doc.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

namespace {

// The dump lists at most this many named documents and passes over the rest.
constexpr int kDumpDocuments = 3;

unsigned long addressOf(const void* p)
{
    // Addresses are printed with %lx, so each pointer is cast to unsigned long for that format.
    return static_cast<unsigned long>(reinterpret_cast<uintptr_t>(p));
}

// The earlier form drops every polygon, and an outline it cannot draw: the person decides
// whether a copy without them is wanted, rather than finding them gone when the copy is opened.
bool confirmLeftOutOfV4(const std::string& path)
{
    const auto ask = [](const std::string& text) {
        return plat::MessageBox(text, plat::kMbYesNo | plat::kMbIconExclamation) == plat::kIdYes;
    };
    const int polygons = PolygonsLeftOutOfV4();
    if (polygons > 0 && !ask("The Tracelyn V4.0 form holds no polygons or copper fills: " + std::to_string(polygons) +
                             " of this board's objects would be left out of " + path + ".\nSave without them?"))
        return false;
    // The outline question is asked only after the polygon question was answered yes or was not
    // needed; a no to either one cancels the save.
    return !OutlineLeftOutOfV4() ||
           ask("The Tracelyn V4.0 form cannot hold this board's outline: " + path +
               " would open with the default outline.\nSave without it?");
}

}  // namespace

void ImportDxfIntoBoard(const std::string& path)
{
    // DXF objects go into the current board, so with no active document or store the person is
    // told and nothing is read.
    if (g_active.document == nullptr || g_board.objects == nullptr) {
        plat::MessageBox(kDxfWithoutBoardMessage);
        return;
    }
    // Only a positive count of imported objects marks the document modified and refreshes the
    // view.
    if (ImportBoardDxf(path) > 0) {
        g_active.document->SetModifiedFlag(true);
        // The import may have grown the work area and moved the view to what came in.
        UpdateScrollBars();
        RedrawActiveFrame();
    }
}

void OpenBoardFileByKind()
{
    plat::FileDialogRequest request;
    request.open = true;
    request.filter = kOpenFilter;
    request.initialFolder = plat::FileDialogFolder();
    const plat::FileDialogResult chosen = plat::uiHost().fileDialog(request);
    if (chosen.path.empty())
        return;
    switch (BoardOpenKindOf(chosen.path)) {
    case BoardOpenKind::TextFile:
        plat::uiHost().showTextFile(chosen.path);
        return;
    case BoardOpenKind::Dxf:
        ImportDxfIntoBoard(chosen.path);
        return;
    case BoardOpenKind::Board:
        break;
    }
    plat::WinApp* app = plat::GetApp();
    // A negative count after opening marks a failed read, even when a document came back.
    if (app == nullptr || app->OpenDocumentFile(chosen.path) == nullptr || g_board.count < 0) {
        plat::MessageBox("File Error");
        // Without a board the current state is emptied; a board that is open stays current as it
        // was, or the next edit would write over its first objects.
        if (g_board.objects == nullptr || g_board.count < 0) {
            g_board.count = 0;
            g_board.sizeLetter = 'A';
        }
    }
}

void SaveBoardAs(CTracelynDoc& document)
{
    plat::FileDialogRequest request;
    request.open = false;
    request.filter = kSaveAsFilter;
    request.initialFolder = plat::FileDialogFolder(&document);
    const plat::FileDialogResult chosen = plat::uiHost().fileDialog(request);
    if (chosen.path.empty())
        return;
    // DXF is chosen by either the filter or the path's extension; a path with no extension gets
    // ".dxf" before the overwrite check.
    if (chosen.filterIndex == kSaveAsDxf || BoardOpenKindOf(chosen.path) == BoardOpenKind::Dxf) {
        std::string path = chosen.path;
        if (plat::extensionOf(path).empty())
            path += ".dxf";
        if (!document.mayWriteOver(path))
            return;
        LoadBoardGlobals(document.data());
        ExportBoardDxf(path);
        return;
    }
    const std::string path = BoardOpenPath(chosen.path);
    if (chosen.filterIndex == kSaveAsV4) {
        // PolygonsLeftOutOfV4 and WriteBoardV4 read g_board, so this document's data is loaded
        // there before the count and the write.
        LoadBoardGlobals(document.data());
        if (document.mayWriteOver(path) && confirmLeftOutOfV4(path))
            SaveBoardV4(path, kV4ModeEarlier);
        return;
    }
    document.DoSave(path, true);
}

void CloseAllBoards()
{
    plat::WinApp* app = plat::GetApp();
    if (app != nullptr && app->SaveAllModified())
        app->CloseAllDocuments(false);
}

std::string DiagnosticDumpText()
{
    std::string text;
    char line[512];
    int shown = 0;
    for (const OpenDocumentEntry& entry : g_openDocuments.entries) {
        // Nameless entries are skipped and the loop runs to the end, so the first three named
        // documents are listed, numbered from 1.
        if (entry.name.empty() || shown >= kDumpDocuments)
            continue;
        ++shown;
        const BoardDocumentData* data = entry.document ? &entry.document->data() : nullptr;
        // The name is cut to 300 characters so the line fits the 512-byte buffer; pc is the object
        // count and pic the store's address, zero when either is absent.
        std::snprintf(line, sizeof line, "[%d] %.300s---pc=%d, pic=%lx\n", shown, entry.name.c_str(),
                      data ? data->objectCount : 0,
                      addressOf(data && data->objects ? data->objects->data() : nullptr));
        text += line;
    }
    plat::MDIFrameWnd* main = dynamic_cast<plat::MDIFrameWnd*>(plat::GetMainWnd());
    plat::Rect r;
    if (main != nullptr)
        main->GetWindowRect(&r);
    std::snprintf(line, sizeof line, "x1=%d,x2=%d,y1=%d,y2=%d\n", r.left, r.right, r.top, r.bottom);
    text += line;
    // The main frame, its menu and its active child are printed as addresses, and each is zero
    // when missing.
    std::snprintf(line, sizeof line, "pMainWnd=%lx, menu=%lx, cWin=%lx", addressOf(main),
                  addressOf(main ? main->GetMenu() : nullptr), addressOf(main ? main->MDIGetActive() : nullptr));
    text += line;
    return text;
}
