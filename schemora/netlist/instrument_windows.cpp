/*
 * Runs the oscilloscope and logic analyzer windows, two global dialogs built on one base class,
 * CInstrumentDlg. The base wires the zoom, plus/minus, print and setup commands. It shows as many
 * trace-button rows as the plot height allows, and it paints the owner-drawn plot and trace
 * buttons through the instrument_plot functions. All view state lives in g_instrumentSettings and
 * g_simTraces, which both windows share. instrumentMode records the open instrument, and
 * lastModeDrawn makes the first plot paint after a change of instrument reset the store. The
 * plus/minus flag sets the direction of the zoom, step and offset buttons.
 */
#include "schemora/netlist/instrument_windows.h"

#include "platform/app/page_printing.h"
#include "platform/app/resources.h"
#include "platform/core/ui_host.h"
#include "resources/schemora/simulation_ids.h"
#include "schemora/core/schematic_helpers.h"
#include "schemora/netlist/fourier_display.h"
#include "schemora/netlist/instrument_plot.h"
#include "schemora/netlist/netlist_text.h"
#include "schemora/netlist/sim_traces.h"
#include "schemora/netlist/step_control.h"

#include <algorithm>

using namespace scm;

CScopeDlg theScopeDlg;
CLogicAnalyzerDlg theLogicAnalyzerDlg;

namespace {

// The limits of a scope trace's pixel offset, applied by OnOffsetButton.
constexpr int kOffsetLow = -20;
constexpr int kOffsetHigh = 60;
// The number of samples one scroll-bar arrow moves.
constexpr int kLineScroll = 5;
// Trace buttons show at most this many characters of a name.
constexpr size_t kTraceButtonChars = 7;
// A trace row's height in eighths of the horizontal dialog base unit: the scope's rows carry
// three buttons, the analyzer's one.
constexpr int kScopeRowEighths = 48;
constexpr int kAnalyzerRowEighths = 13;
// Where the window opens: a small window beside the drawing.
constexpr plat::Rect kOpeningRect{50, 75, 350, 275};
// Before its first layout the plot of the opening window is about this much less tall than the
// window (the bottom rows of buttons, the scroll bar and the caption).
constexpr int kOpeningBottomBand = 90;

int rowPixels(bool digital)
{
    // The low word of the dialog base units is the horizontal unit. With a unit of 8, a scope row
    // is 48 pixels and an analyzer row 13.
    const int unit = static_cast<int>(plat::GetDialogBaseUnits() & 0xFFFF);
    return std::max(1, unit * (digital ? kAnalyzerRowEighths : kScopeRowEighths) / 8);
}

int modeOf(bool digital) { return digital ? kInstrumentDigital : kInstrumentAnalog; }

}  // namespace

void CloseInstrumentWindows()
{
    // Each of the four windows that is still open is destroyed and the mode is marked closed;
    // lastModeDrawn is left as it is.
    for (plat::Dialog* dialog : {static_cast<plat::Dialog*>(&theScopeDlg), static_cast<plat::Dialog*>(&theLogicAnalyzerDlg),
                                 static_cast<plat::Dialog*>(&theFourierDlg), static_cast<plat::Dialog*>(&theStepControlDlg)})
        if (dialog->IsWindow())
            dialog->DestroyWindow();
    g_simTraces.instrumentMode = kInstrumentClosed;
}

// ---- CInstrumentDlg ----

CInstrumentDlg::CInstrumentDlg(unsigned templateId, bool digital) : plat::Dialog(templateId), digital_(digital)
{
    onCommand(kIdcTime, &CInstrumentDlg::OnTime);
    onCommand(kIdcPlusMinus, &CInstrumentDlg::OnPlusMinus);
    onCommand(kIdcPrint, &CInstrumentDlg::OnPrint);
    onCommand(kIdcInstrumentSetup, &CInstrumentDlg::OnSetup);
}

bool OpenInstrumentWindow(plat::Dialog& dialog, plat::Wnd* parent)
{
    // An open window is not created again; false tells the caller nothing was created.
    if (dialog.IsWindow())
        return false;
    return dialog.Create(dialog.templateId(), parent);
}

bool CInstrumentDlg::Open(plat::Wnd* parent) { return OpenInstrumentWindow(*this, parent); }

bool CInstrumentDlg::OnInitDialog()
{
    // The plus direction is restored together with its button text.
    g_simTraces.instrumentMode = modeOf(digital_);
    g_instrumentSettings.plus = 1;
    SetDlgItemText(kIdcPlusMinus, "+");
    if (plat::Control* bar = GetDlgItem(kIdcScroll))
        bar->SetRange(0, kShownSamples);
    // -1 makes the next layout apply even when it counts the same rows.
    visibleTraces_ = -1;
    // The height is estimated from the opening size, 200 - 90 = 110 pixels, which gives two scope
    // rows of 48 pixels.
    layOutTraceRows(kOpeningRect.height() - kOpeningBottomBand, false);
    MoveWindow(kOpeningRect);
    return true;
}

void CInstrumentDlg::OnSize(unsigned, int, int)
{
    // After a resize the rows follow the plot's new height, and the plot is redrawn.
    if (const plat::Control* plot = GetDlgItem(kIdcPlot))
        layOutTraceRows(plot->clientRect().height(), true);
}

void CInstrumentDlg::layOutTraceRows(int plotHeight, bool redraw)
{
    // The visible rows are the plot height over the row height, clamped to traceCount(): 110
    // pixels at 13-pixel rows show 8 analyzer rows. An unchanged count does nothing, not even a
    // redraw.
    const int visible = std::clamp(plotHeight / rowPixels(digital_), 0, traceCount());
    if (visible == visibleTraces_)
        return;
    // visibleTraces_ is also the number of traces that get plotted.
    visibleTraces_ = visible;
    for (int t = 0; t < traceCount(); ++t) {
        const int show = t < visible ? plat::kSwShow : plat::kSwHide;
        const unsigned row = static_cast<unsigned>(t);
        ShowDlgItem(kIdcTraceFirst + row, show);
        if (!digital_) {
            // Scope rows hide their step and offset buttons together with the trace button.
            ShowDlgItem(kIdcStepFirst + row, show);
            ShowDlgItem(kIdcOffsetFirst + row, show);
        }
    }
    if (redraw)
        RedrawPlot();
}

void CInstrumentDlg::OnClose()
{
    DestroyWindow();
    // Both marks are cleared, so the next plot paint of either instrument resets the store.
    g_simTraces.lastModeDrawn = kInstrumentClosed;
    g_simTraces.instrumentMode = kInstrumentClosed;
}

int CInstrumentDlg::plotWidth() const
{
    const plat::Control* plot = GetDlgItem(kIdcPlot);
    // Without a plot control the width falls back to kShownSamples.
    return plot ? plot->clientRect().width() : kShownSamples;
}

void CInstrumentDlg::showTraceNames()
{
    for (int t = 0; t < traceCount(); ++t) {
        const unsigned id = kIdcTraceFirst + static_cast<unsigned>(t);
        SetDlgItemText(id, g_simTraces.names[static_cast<size_t>(t)].substr(0, kTraceButtonChars));
        // Each face is owner-drawn from g_simTraces.names, so it is invalidated to repaint with
        // the new name.
        if (plat::Control* button = GetDlgItem(id))
            button->Invalidate();
    }
}

void CInstrumentDlg::drawTraceButton(unsigned ctlId, plat::DrawItem& item) const
{
    plat::Dc& dc = *item.dc;
    const plat::Rect& r = item.rcItem;
    dc.FillRect(r, plat::Brush::solid(plat::GetSysColor(plat::kColorBtnFace)));
    const plat::Pen light(plat::kPsSolid, 0, plat::GetSysColor(plat::kColorBtnHighlight));
    const plat::Pen dark(plat::kPsSolid, 0, plat::GetSysColor(plat::kColorBtnShadow));
    // The raised edge uses highlight on the left and top and shadow on the right and bottom.
    const plat::Pen old = dc.SelectObject(light);
    dc.MoveTo(r.left, r.bottom - 1);
    dc.LineTo(r.left, r.top);
    dc.LineTo(r.right - 1, r.top);
    dc.SelectObject(dark);
    dc.LineTo(r.right - 1, r.bottom - 1);
    dc.LineTo(r.left, r.bottom - 1);
    dc.SelectObject(old);
    // The trace comes from the control id; its name is centred in the trace's colour.
    const int trace = static_cast<int>(ctlId - kIdcTraceFirst);
    const std::string name = g_simTraces.names[static_cast<size_t>(trace)].substr(0, kTraceButtonChars);
    dc.SetTextColor(TraceColor(trace));
    dc.SetBkMode(plat::kTransparent);
    const plat::Size extent = dc.GetTextExtent(name);
    dc.TextOut(r.left + (r.width() - extent.cx) / 2, r.top + (r.height() - extent.cy) / 2, name);
}

void CInstrumentDlg::OnDrawItem(unsigned ctlId, plat::DrawItem& item)
{
    if (!item.dc)
        return;
    // Trace buttons are recognised by their id range; every other control except the plot is left
    // alone.
    if (ctlId >= kIdcTraceFirst && ctlId < kIdcTraceFirst + static_cast<unsigned>(traceCount())) {
        drawTraceButton(ctlId, item);
        return;
    }
    if (ctlId != kIdcPlot)
        return;
    // The first paint, and every paint after the window changed its size, knows the plot's
    // height for certain.
    layOutTraceRows(item.rcItem.height(), false);
    // The first plot paint after the instrument changed, or after a close, empties the store and
    // refreshes the button texts.
    if (g_simTraces.lastModeDrawn != modeOf(digital_)) {
        ResetInstrumentStore(digital_);
        g_simTraces.lastModeDrawn = modeOf(digital_);
        showTraceButtons();
    }
    // Only the rows whose buttons are shown are plotted.
    DrawInstrumentPlot(*item.dc, item.rcItem, digital_, visibleTraces_, false);
    SetDlgItemText(kIdcTimePerDiv, TimePerDivisionText(digital_));
    if (plat::Control* bar = GetDlgItem(kIdcScroll)) {
        plat::ScrollInfo info;
        info.min = 0;
        // The bar spans the samples there are, with one page for those visible, and it is disabled
        // when all of them fit.
        info.max = TraceSpan(digital_);
        info.page = static_cast<unsigned>(VisibleSamples(item.rcItem.width()));
        info.pos = g_instrumentSettings.scrollPosition;
        bar->SetScrollInfo(info);
        bar->EnableWindow(info.max > static_cast<int>(info.page));
    }
}

void CInstrumentDlg::RedrawPlot()
{
    if (plat::Control* plot = GetDlgItem(kIdcPlot))
        plot->RedrawWindow();
}

void CInstrumentDlg::OnTime()
{
    // The zoom moves one index in the plus/minus direction; past either end it only beeps.
    const int next = g_instrumentSettings.zoomIndex + (g_instrumentSettings.plus ? 1 : -1);
    if (next < 0 || next >= kZoomCount) {
        plat::MessageBeep();
        return;
    }
    g_instrumentSettings.zoomIndex = next;
    const int width = plotWidth();
    // The view centres on the sample under the cursor at the new factor. cursorX 120 at factor 4
    // with scroll 10 is sample 40; with 100 samples visible, position 40 - 50 is clamped to 0.
    const int cursorSample = g_instrumentSettings.cursorX / kZoomFactors[static_cast<size_t>(next)] + g_instrumentSettings.scrollPosition;
    g_instrumentSettings.scrollPosition = ClampScrollPosition(cursorSample - VisibleSamples(width) / 2, digital_, width);
    if (plat::Control* bar = GetDlgItem(kIdcScroll))
        bar->SetPos(ScrollThumb(g_instrumentSettings.scrollPosition, digital_, width));
    RedrawPlot();
}

void CInstrumentDlg::OnPlusMinus()
{
    g_instrumentSettings.plus = !g_instrumentSettings.plus;
    SetDlgItemText(kIdcPlusMinus, g_instrumentSettings.plus ? "+" : "-");
}

void CInstrumentDlg::OnHScroll(unsigned code, unsigned pos, plat::Control*)
{
    const int width = plotWidth();
    int& position = g_instrumentSettings.scrollPosition;
    switch (code) {
    // Arrows move five samples, clamped; the plot is redrawn only when scrolling ends.
    case plat::kSbLineLeft: position = ClampScrollPosition(position - kLineScroll, digital_, width); break;
    case plat::kSbLineRight: position = ClampScrollPosition(position + kLineScroll, digital_, width); break;
    // Dragging stores the thumb position unclamped; it is clamped when scrolling ends.
    case plat::kSbThumbTrack: position = static_cast<int>(pos); break;
    case plat::kSbEndScroll:
        position = ClampScrollPosition(position, digital_, width);
        RedrawPlot();
        break;
    default: break;
    }
}

void CInstrumentDlg::OnPrint()
{
    const plat::Control* plot = GetDlgItem(kIdcPlot);
    // Without a plot control, a 400 by 300 rectangle is printed.
    const plat::Rect rect = plot ? plot->clientRect() : plat::Rect{0, 0, 400, 300};
    // The page maps the window-sized plot onto the paper first. Drawing with printing set then
    // adds the legend instead of the cursor.
    const auto result = plat::printOnePage(digital_ ? "Logic" : "Scope", [&](plat::Dc& dc) {
        PreparePrintedPlot(dc, rect);
        DrawInstrumentPlot(dc, rect, digital_, visibleTraces_, true);
    });
    // Only a failed start is reported; any other result passes silently.
    if (result == plat::PagePrintResult::Failed)
        plat::MessageBox("Error in starting print Job");
}

// ---- CScopeDlg ----

CScopeDlg::CScopeDlg() : CInstrumentDlg(kIddScope, false)
{
    // There are eight step and eight offset buttons, with ids running on from the first of each.
    onCommandRange(kIdcStepFirst, kIdcStepFirst + 7, &CScopeDlg::OnStepButton);
    onCommandRange(kIdcOffsetFirst, kIdcOffsetFirst + 7, &CScopeDlg::OnOffsetButton);
    onCommand(kIdcResetOffsets, &CScopeDlg::OnResetOffsets);
}

bool CScopeDlg::OnInitDialog()
{
    CInstrumentDlg::OnInitDialog();
    showStepTexts();
    return true;
}

void CScopeDlg::showStepTexts()
{
    for (int t = 0; t < kScopeChannels; ++t) {
        const int step = std::clamp(g_simTraces.stepIndex[static_cast<size_t>(t)], 0, kStepCount - 1);
        SetDlgItemText(kIdcStepFirst + static_cast<unsigned>(t),
                       std::string(kStepTexts[static_cast<size_t>(step)]) + g_simTraces.unitLabel);
    }
}

void CScopeDlg::showTraceButtons()
{
    showTraceNames();
    showStepTexts();
}

void CScopeDlg::OnStepButton(unsigned id)
{
    // The trace is the button's offset from the first step id. The step moves in the plus/minus
    // direction within 0..kStepCount-1.
    int& step = g_simTraces.stepIndex[id - kIdcStepFirst];
    step = std::clamp(step + (g_instrumentSettings.plus ? 1 : -1), 0, kStepCount - 1);
    showStepTexts();
    RedrawPlot();
}

void CScopeDlg::OnOffsetButton(unsigned id)
{
    int& offset = g_instrumentSettings.offsets[id - kIdcOffsetFirst];
    const int change = g_instrumentSettings.offsetIncrement;
    // The offset moves by the setup's increment and stays within -20..60, so 55 plus 10 gives 60.
    offset = std::clamp(offset + (g_instrumentSettings.plus ? change : -change), kOffsetLow, kOffsetHigh);
    RedrawPlot();
}

void CScopeDlg::OnResetOffsets()
{
    g_instrumentSettings.offsets.fill(0);
    RedrawPlot();
}

void CScopeDlg::runSetup()
{
    CScopeSetupDlg dialog;
    // Only OK changes the settings, so only then is the plot redrawn.
    if (dialog.DoModal() == plat::kIdOk)
        RedrawPlot();
}

// ---- CLogicAnalyzerDlg ----

CLogicAnalyzerDlg::CLogicAnalyzerDlg() : CInstrumentDlg(kIddAnalyzer, true) {}

bool CLogicAnalyzerDlg::OnInitDialog()
{
    // Named before the window lays itself out: its first paint, which may come during the
    // layout, names the traces after the drawing's probes and must not be undone here.
    for (int t = 0; t < kTraceChannels; ++t)
        g_simTraces.names[static_cast<size_t>(t)] = netlist::Format("trace%d", t + 1);
    CInstrumentDlg::OnInitDialog();
    return true;
}

void CLogicAnalyzerDlg::runSetup()
{
    CLogicSetupDlg dialog;
    if (dialog.DoModal() == plat::kIdOk)
        RedrawPlot();
}

// ---- setup dialogs ----

CScopeSetupDlg::CScopeSetupDlg() : plat::Dialog(kIddScopeSetup) { onCommand(kIdcGraticule, &CScopeSetupDlg::OnGraticule); }

bool CScopeSetupDlg::OnInitDialog()
{
    const InstrumentSettings& s = g_instrumentSettings;
    CheckDlgButton(kIdcGraticule, s.graticule);
    CheckDlgButton(kIdcZeroLine, s.zeroLine);
    // Increments of 1 and 20 select their own buttons; any other value selects 10.
    CheckRadioButton(kIdcIncrement1, kIdcIncrement20,
                     s.offsetIncrement == 1 ? kIdcIncrement1 : s.offsetIncrement == 20 ? kIdcIncrement20 : kIdcIncrement10);
    CheckDlgButton(kIdcOffsetHandles, s.offsetHandles);
    CheckDlgButton(kIdcLogScale, s.logScale);
    CheckDlgButton(kIdcUnitsDisplay, s.unitsDisplay);
    // This call makes the zero-line box start hidden or shown to match the graticule box.
    OnGraticule();
    return true;
}

void CScopeSetupDlg::OnGraticule()
{
    // The zero line belongs to the axis view; with the dotted graticule it has no place.
    ShowDlgItem(kIdcZeroLine, IsDlgButtonChecked(kIdcGraticule) ? plat::kSwHide : plat::kSwShow);
}

void CScopeSetupDlg::OnOK()
{
    InstrumentSettings& s = g_instrumentSettings;
    s.graticule = IsDlgButtonChecked(kIdcGraticule);
    s.zeroLine = IsDlgButtonChecked(kIdcZeroLine);
    const unsigned increment = GetCheckedRadioButton(kIdcIncrement1, kIdcIncrement20);
    // Any button other than 1 or 20 gives 10, the same mapping OnInitDialog reads.
    s.offsetIncrement = increment == kIdcIncrement1 ? 1 : increment == kIdcIncrement20 ? 20 : 10;
    s.offsetHandles = IsDlgButtonChecked(kIdcOffsetHandles);
    s.logScale = IsDlgButtonChecked(kIdcLogScale);
    s.unitsDisplay = IsDlgButtonChecked(kIdcUnitsDisplay);
    plat::Dialog::OnOK();
}

CLogicSetupDlg::CLogicSetupDlg() : plat::Dialog(kIddAnalyzerSetup) {}

bool CLogicSetupDlg::OnInitDialog()
{
    // The analyzer edits the same graticule and units switches as the scope, so a change applies
    // to both instruments.
    CheckDlgButton(kIdcLogicGraticule, g_instrumentSettings.graticule);
    CheckDlgButton(kIdcUnitsDisplay, g_instrumentSettings.unitsDisplay);
    return true;
}

void CLogicSetupDlg::OnOK()
{
    g_instrumentSettings.graticule = IsDlgButtonChecked(kIdcLogicGraticule);
    g_instrumentSettings.unitsDisplay = IsDlgButtonChecked(kIdcUnitsDisplay);
    plat::Dialog::OnOK();
}
