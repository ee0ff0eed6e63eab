// The frame's manufacturing commands: File > Generate Manufacturing Files, File > Import >
// Gerber and AutoCAD (DXF), View > View DCODES.
#include "tracelyn/workspace/main_frame.h"

#include "platform/app/document.h"
#include "platform/core/ui_host.h"
#include "platform/system/files.h"
#include "platform/system/paths.h"
#include "resources/tracelyn/manufacturing_ids.h"
#include "tracelyn/core/board_file_commands.h"
#include "tracelyn/core/board_state.h"
#include "tracelyn/core/frame_services.h"
#include "tracelyn/core/workspace_services.h"
#include "tracelyn/output/dcodes_dialog.h"
#include "tracelyn/output/gerber_import.h"
#include "tracelyn/output/manufacturing_dialog.h"
#include "tracelyn/output/photoplot_files.h"
#include "tracelyn/workspace/select_layer_dialog.h"

#include <string>

// Registers the four handlers with the frame's document command table, one id per member function
// below.
void CMainFrame::addManufacturingCommands()
{
    onDocumentCommand(tly::kCmdGenerateManufacturing, &CMainFrame::OnGenerateManufacturing);
    onDocumentCommand(tly::kCmdImportGerber, &CMainFrame::OnImportGerber);
    onDocumentCommand(tly::kCmdImportDxf, &CMainFrame::OnImportDxf);
    onDocumentCommand(tly::kCmdViewDcodes, &CMainFrame::OnViewDcodes);
}

void CMainFrame::OnGenerateManufacturing()
{
    plat::Document* document = GetActiveDocument();
    // Both generators need an open document and a loaded board. Without either, nothing happens
    // and no message is shown.
    if (document == nullptr || g_board.objects == nullptr)
        return;
    CManufacturingDlg dialog;
    // Cancelling the options dialog writes nothing.
    if (dialog.DoModal() != plat::kIdOk)
        return;
    // An untitled board's files go into the current folder under its title.
    std::string path = document->GetPathName();
    // Example: an unsaved document titled "Board1" in folder F gets the base path F/Board1. If the
    // title is empty too, the base name is "untitled".
    if (path.empty())
        path = plat::joinPath(plat::currentFolder(), document->GetTitle().empty() ? "untitled" : document->GetTitle());
    // The dialog's m_drill setting becomes a plain on/off flag for the writer. The shared
    // g_gerberLayers table chooses the layers.
    const ManufacturingResult result = WriteManufacturingFiles(path, g_gerberLayers, dialog.m_drill != 0);
    // A failed write returns quietly; this handler reports nothing itself.
    if (!result.ok)
        return;
    std::string text = "Wrote " + std::to_string(result.written.size()) + " manufacturing files:";
    // Each written file is listed by file name only, one per line, under the count.
    for (const std::string& file : result.written)
        text += "\n" + plat::fileNameOf(file);
    plat::MessageBox(text);
}

void CMainFrame::OnImportGerber()
{
    if (GetActiveDocument() == nullptr || g_board.objects == nullptr)
        return;
    plat::FileDialogRequest request;
    request.open = true;
    request.filter = "Gerber (*.gbr)|*.gbr;*.gtl;*.gbl;*.gto;*.gbo;*.gts;*.gbs;*.pho|All Files (*.*)|*.*|";
    const plat::FileDialogResult chosen = plat::uiHost().fileDialog(request);
    // An empty path means the file dialog was cancelled.
    if (chosen.path.empty())
        return;
    CSelectLayerDlg layer;
    if (layer.DoModal() != plat::kIdOk)
        return;
    // The imported file goes onto the layer picked in CSelectLayerDlg. The view is redrawn only
    // when the import reports more than zero items.
    if (ImportGerberFile(chosen.path, layer.m_layer) > 0)
        RedrawActiveFrame();
}

void CMainFrame::OnImportDxf()
{
    // Unlike the Gerber import, this handler does not check for an active document or a loaded
    // board first.
    plat::FileDialogRequest request;
    request.open = true;
    request.filter = "AutoCAD (*.dxf)|*.dxf|All Files (*.*)|*.*|";
    const plat::FileDialogResult chosen = plat::uiHost().fileDialog(request);
    if (!chosen.path.empty())
        ImportDxfIntoBoard(chosen.path);
}

void CMainFrame::OnViewDcodes()
{
    CDcodesDlg dialog;
    // The dialog's result is ignored.
    dialog.DoModal();
}
