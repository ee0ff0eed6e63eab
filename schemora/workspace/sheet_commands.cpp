// The main frame's sheet commands: File > New Page, Delete Current Page, Previous and Next Page
// and the Page toolbar's sheet list. Every one works on the active drawing's own sheets; the
// list shows that drawing's sheet count and current sheet.
#include "schemora/workspace/main_frame.h"

#include "platform/core/ui_host.h"
#include "resources/schemora/frame_ids.h"
#include "schemora/core/app_state.h"
#include "schemora/core/current_document.h"
#include "schemora/core/edit_state.h"
#include "schemora/core/schemora_doc.h"
#include "schemora/core/sheet_mapping.h"
#include "schemora/core/sheet_objects.h"
#include "schemora/core/sheet_state.h"
#include "schemora/core/undo_ring.h"
#include "schemora/core/workspace_services.h"

#include <algorithm>

namespace {

CSchemoraDoc* activeDrawing(plat::FrameWnd& frame) { return static_cast<CSchemoraDoc*>(frame.GetActiveDocument()); }

// Makes `sheet` the one shown and edited; the selection belongs to the sheet left.
void showSheet(CSchemoraDoc& doc, int sheet)
{
    // The range is 1 to the sheet count, widened to 1 to 1 when the count is below 1 so that the
    // bounds passed to std::clamp stay ordered. Stepping back from sheet 1 asks for sheet 0 and
    // lands on 1; stepping past the last sheet stays on it.
    sheet = std::clamp(sheet, 1, std::max(1, doc.data().numberOfSheets));
    doc.shownSheet = sheet;
    g_sheetView.currentSheet = sheet;
    // The shared sheet state is given the count too, so code reading it sees the same number as
    // the drawing.
    g_sheetDocument.numberOfSheets = doc.data().numberOfSheets;
    ResetEditInteraction();
}

}  // namespace

void CMainFrame::registerSheetCommands()
{
    onDocumentCommand(scm::kCmdNewPage, &CMainFrame::OnNewPage);
    onDocumentCommand(scm::kCmdDeletePage, &CMainFrame::OnDeletePage);
    onCommandRange(scm::kCmdPreviousPage, scm::kCmdNextPage, &CMainFrame::OnStepPage);
    onCommand(scm::kIdcPageCombo, &CMainFrame::OnPageCombo);
    needsDocument({scm::kCmdPreviousPage, scm::kCmdNextPage});
}

void CMainFrame::SyncDrawingCombos()
{
    plat::ToolBarCombo* combo = bars_.combo(scm::kIdcPageCombo);
    if (!combo)
        return;
    const CSchemoraDoc* doc = activeDrawing(*this);
    // With no drawing, or with a stored count outside 1 to kMaxSheets, the list still holds
    // between one and kMaxSheets entries.
    const int sheets = doc ? std::clamp(doc->data().numberOfSheets, 1, kMaxSheets) : 1;
    // The list is trimmed from its end or extended at its end until it matches; going from 3 to 5
    // sheets adds "Sheet 4" and "Sheet 5" and keeps the first three entries.
    while (combo->GetCount() > sheets)
        combo->DeleteString(combo->GetCount() - 1);
    // Items are drawn as "Sheet %d" by position.
    while (combo->GetCount() < sheets)
        combo->AddString("Sheet " + std::to_string(combo->GetCount() + 1));
    // Positions are zero-based, so sheet 2 selects position 1. With no drawing the single entry is
    // selected.
    combo->SetCurSel(doc ? std::clamp(g_sheetView.currentSheet, 1, sheets) - 1 : 0);
    if (!doc)
        return;
    // A position outside a combo's list, or a combo that is absent, leaves that combo as it was.
    const auto select = [this](unsigned id, int position) {
        if (plat::ToolBarCombo* c = bars_.combo(id); c && position >= 0 && position < c->GetCount())
            c->SetCurSel(position);
    };
    // Position 0 stands for all layers; layer n sits at position n + 1.
    select(scm::kIdcLayerCombo, g_sheetView.layerFilter >= kAllLayers ? 0 : g_sheetView.layerFilter + 1);
    select(scm::kIdcScaleCombo, g_current.zoomIndex);
    // The grid list follows the order of the grid commands, so the offset from the first grid
    // command is the position.
    select(scm::kIdcGridCombo, g_current.gridCommand - kFirstGridCommand);
}

void CMainFrame::OnNewPage()
{
    CSchemoraDoc* doc = activeDrawing(*this);
    // With no drawing nothing is asked. The question comes before the limit check, so a full
    // drawing is asked first and then told it is full.
    if (!doc || plat::MessageBox("Add a new schematic sheet?", plat::kMbYesNo | plat::kMbIconQuestion) != plat::kIdYes)
        return;
    if (doc->data().numberOfSheets >= kMaxSheets) {
        plat::MessageBox("Too many sheets in project (32 maximimum allowed)");
        return;
    }
    // The new sheet goes at the end and is shown at once.
    ++doc->data().numberOfSheets;
    doc->SetModifiedFlag();
    showSheet(*doc, doc->data().numberOfSheets);
    SyncDrawingCombos();
    RedrawActiveFrame();
}

void CMainFrame::OnDeletePage()
{
    CSchemoraDoc* doc = activeDrawing(*this);
    // A drawing with a single sheet keeps it; no question is asked.
    if (!doc || doc->data().numberOfSheets < 2)
        return;
    if (plat::MessageBox("Delete current schematic sheet?\nAll drawing information will be lost.",
                         plat::kMbYesNo | plat::kMbIconQuestion) != plat::kIdYes)
        return;
    // Objects go first, then the count drops, and sheet 1 is shown, whichever sheet was deleted.
    const int sheet = std::clamp(doc->shownSheet, 1, doc->data().numberOfSheets);
    DeleteSheetObjects(doc->data().objects.slots(), doc->data().objectCount, sheet);
    // The undo steps hold records of the sheets as they were numbered before.
    DropUndoStepsOf(doc->data().objects.data());
    --doc->data().numberOfSheets;
    doc->SetModifiedFlag();
    showSheet(*doc, 1);
    SyncDrawingCombos();
    RedrawActiveFrame();
}

void CMainFrame::OnStepPage(unsigned id)
{
    CSchemoraDoc* doc = activeDrawing(*this);
    if (!doc)
        return;
    // Previous asks for one sheet lower and Next for one higher; showSheet keeps the result inside
    // the drawing's sheets.
    showSheet(*doc, doc->shownSheet + (id == scm::kCmdNextPage ? 1 : -1));
    SyncDrawingCombos();
    RedrawActiveFrame();
}

void CMainFrame::OnPageCombo()
{
    CSchemoraDoc* doc = activeDrawing(*this);
    plat::ToolBarCombo* combo = bars_.combo(scm::kIdcPageCombo);
    if (!doc || !combo)
        return;
    // The combo position is zero-based. A position below 0 becomes sheet 1 through the clamp in
    // showSheet.
    showSheet(*doc, combo->GetCurSel() + 1);
    SyncDrawingCombos();
    // The keyboard goes back to the active drawing window instead of staying in the toolbar combo.
    focusActiveChild();
    RedrawActiveFrame();
}
