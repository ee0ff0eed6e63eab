/*
 * Dialogs that set the line style, width, fill, arrow heads, rounding and polygon edges either for
 * the one selected object of a fitting kind or for the defaults in g_settings. The base class
 * picks its target when constructed. OnInitDialog loads the shared fields from that object or from
 * the settings and then calls exchangeExtra(false) so each subclass loads and shows its own
 * fields. OnOK reads the controls, calls exchangeExtra(true), and then writes to the object after
 * an undo snapshot, or to the settings. Free functions open the matching dialog for an object kind
 * or for a second click on a tool button, and report which tool button shows as checked.
 */
#include "schemora/workspace/style_dialogs.h"

#include "common/general_setup.h"
#include "common/setup_pages.h"
#include "platform/core/ui_host.h"
#include "resources/schemora/setup_dialog_ids.h"
#include "schemora/core/app_state.h"
#include "schemora/core/current_document.h"
#include "schemora/core/draw_object.h"
#include "resources/schemora/edit_ids.h"
#include "schemora/core/edit_state.h"
#include "schemora/core/font_choice.h"
#include "schemora/core/mouse_edit.h"
#include "schemora/core/paint_style.h"
#include "schemora/core/settings.h"
#include "schemora/core/style_changes.h"
#include "schemora/core/undo_ring.h"
#include "schemora/core/workspace_services.h"

#include <algorithm>
#include <cstdio>

using namespace scm;

namespace {

// When g_settings.units equals this value, widths in the InUnits form are shown and read as
// metric.
constexpr int kMetricUnits = 725;
// g_settings.hidden holds one of these two values; the Edit Setup check box maps to them.
constexpr int kHiddenPinsShown = 518, kHiddenPinsHidden = 517;
// Fill pattern numbers run from 0 to 7 and are clamped to that range on OK.
constexpr int kFillPatterns = 8;

// The one selected object when exactly one is selected and the dialog edits its kind.
DrawObject* singleTarget(std::initializer_list<int> kinds)
{
    // With no selection or several selected objects, the dialog edits the defaults.
    if (g_editState.selectionCount != 1)
        return nullptr;
    // Selection entries and object slots are numbered from 1, so slot 0 and anything past
    // g_current.count are refused.
    const int index = g_editState.SelectionList[1];
    if (index < 1 || index > g_current.count)
        return nullptr;
    DrawObject& o = g_current.objects[static_cast<std::size_t>(index)];
    // A selected object of a kind the dialog does not list also leaves the dialog editing the
    // defaults.
    return std::find(kinds.begin(), kinds.end(), o.type()) != kinds.end() ? &o : nullptr;
}

// Word 4 holds the layer from bit 10 upward and the kind below it; layer 2 with kind t gives 2048
// + t. Writing it moves the object onto the layer new objects go to.
void setKindOnCurrentLayer(DrawObject& o, int type) { o.w[4] = (NewObjectLayer() << 10) + type; }

// A style dialog that sets the defaults opens where the person last clicked in the drawing,
// `right` pixels to the right of it; one that edits the one selected object opens where the
// desktop puts it.
void placeStyleDialog(plat::Dialog& dialog, int right = 0)
{
    if (g_editState.selectionCount != 1)
        dialog.OpenAtLastClick(right);
}

// Edit Setup opens 50 pixels to the right of the last click.
constexpr int kEditSetupRight = 50;

}  // namespace

// ---- the common part: line style, width, fill ----

CStyleDialogBase::CStyleDialogBase(unsigned templateId, std::initializer_list<int> kinds, plat::Wnd* parent,
                                   WidthForm widthForm)
    : plat::Dialog(templateId, parent), widthForm_(widthForm), target_(singleTarget(kinds))
{
    // Each fill button reports its own id, and the offset from the first button is the pattern
    // number.
    onCommandRange(kIdcFillFirst, kIdcFillLast, &CStyleDialogBase::OnFillPattern);
}

bool CStyleDialogBase::OnInitDialog()
{
    placeStyleDialog(*this);
    if (target_) {
        // Word 5 is the style. The fill is taken from word 7 only for kinds that have a fill;
        // otherwise the default fill is shown.
        style_ = target_->w[5];
        width_ = ObjectWidth(*target_);
        fill_ = HasFill(target_->type()) ? target_->w[7] : g_settings.fillPattern;
    } else {
        style_ = g_settings.CurrentStyle;
        width_ = g_settings.width;
        fill_ = g_settings.fillPattern;
    }
    // A style outside 0 to 3 leaves every style button unchecked, and OnOK then keeps the loaded
    // value.
    if (style_ >= 0 && style_ <= 3)
        CheckRadioButton(kIdcStyleFirst, kIdcStyleLast, kIdcStyleFirst + static_cast<unsigned>(style_));
    SetDlgItemText(kIdcWidth, widthShown(width_));
    // The subclass loads its fields after the shared ones, so it can read target() and the
    // settings just as the base did.
    exchangeExtra(false);
    return true;
}

std::string CStyleDialogBase::widthShown(int width) const
{
    switch (widthForm_) {
    // InUnits formats through the shared width helper, metric when the settings say so. OneDecimal
    // shows 3 as "3.0". Plain shows the bare integer.
    case WidthForm::InUnits: return WidthShown(width, g_settings.units == kMetricUnits);
    case WidthForm::OneDecimal: {
        char text[32];
        std::snprintf(text, sizeof text, "%.1f", static_cast<double>(width));
        return text;
    }
    case WidthForm::Plain: break;
    }
    return std::to_string(width);
}

int CStyleDialogBase::widthTyped(const std::string& text) const
{
    // Only the InUnits form is read as metric; the other forms parse the text without that flag.
    return WidthTyped(text, widthForm_ == WidthForm::InUnits && g_settings.units == kMetricUnits);
}

void CStyleDialogBase::OnFillPattern(unsigned id)
{
    // The current-pattern swatch is repainted so that it shows the new choice.
    fill_ = static_cast<int>(id - kIdcFillFirst);
    if (plat::Control* current = GetDlgItem(kFillCurrentId))
        current->Invalidate();
}

void CStyleDialogBase::OnDrawItem(unsigned ctlId, plat::DrawItem& item)
{
    if (!item.dc)
        return;
    // The fill buttons and the current swatch are owner-drawn: each button paints its own pattern
    // and the swatch paints fill_.
    if (ctlId >= kIdcFillFirst && ctlId <= kIdcFillLast)
        PaintFillSwatch(*item.dc, item.rcItem, static_cast<int>(ctlId - kIdcFillFirst));
    else if (ctlId == kFillCurrentId)
        PaintFillSwatch(*item.dc, item.rcItem, fill_);
}

void CStyleDialogBase::OnOK()
{
    // A result of 0 means no style button is checked, and style_ keeps its value.
    if (const unsigned id = GetCheckedRadioButton(kIdcStyleFirst, kIdcStyleLast); id != 0)
        style_ = static_cast<int>(id - kIdcStyleFirst);
    // At most 20 characters of the width field are read.
    width_ = widthTyped(GetDlgItemText(kIdcWidth, 20));
    fill_ = std::clamp(fill_, 0, kFillPatterns - 1);
    // The subclass stores its fields before anything is written, because writeObject and
    // writeDefaults end with writeExtra, which uses them.
    exchangeExtra(true);
    if (target_) {
        // The snapshot is taken before the object changes, so undo brings back its old style.
        // Changes to the defaults take no snapshot.
        PushUndoSnapshot();
        writeObject(*target_);
    } else {
        writeDefaults();
    }
    EndDialog(plat::kIdOk);
}

void CStyleDialogBase::writeObject(DrawObject& o)
{
    o.w[5] = style_;
    SetObjectWidth(o, width_);
    // Fill is written only when the dialog edits fill and the object's kind has a fill.
    if (hasFill() && HasFill(o.type()))
        o.w[7] = fill_;
    writeExtra(&o);
}

void CStyleDialogBase::writeDefaults()
{
    g_settings.CurrentStyle = style_;
    g_settings.width = width_;
    if (hasFill())
        g_settings.fillPattern = fill_;
    writeExtra(nullptr);
}

// ---- the dialogs ----

CFillStyleDlg::CFillStyleDlg(plat::Wnd* parent)
    : CStyleDialogBase(kIddFillStyle, {kObjLine, kObjArrow, kObjArc, kObjRectangle, kObjEllipse, kObjRoundRect, kObjTriangle}, parent)
{
}

// The same kinds as the fill dialog in a different order, so the same selections qualify.
CStyleDlg::CStyleDlg(plat::Wnd* parent)
    : CStyleDialogBase(kIddStyle, {kObjLine, kObjRectangle, kObjArrow, kObjEllipse, kObjArc, kObjRoundRect, kObjTriangle}, parent)
{
}

CLineStyleDlg::CLineStyleDlg(plat::Wnd* parent)
    : CStyleDialogBase(kIddLineStyle, {kObjLine, kObjArrow}, parent, WidthForm::InUnits)
{
}

void CLineStyleDlg::exchangeExtra(bool store)
{
    if (store) {
        if (const unsigned id = GetCheckedRadioButton(kIdcHeadStyleFirst, kIdcHeadStyleLast); id != 0)
            shape_ = static_cast<int>(id - kIdcHeadStyleFirst);
        // heads_ is the button's id minus 300, the same offset that is added back when the button
        // is checked.
        if (const unsigned id = GetCheckedRadioButton(kIdcHeadsNone, kIdcHeadsTwo); id != 0)
            heads_ = static_cast<int>(id) - 300;
        return;
    }
    if (DrawObject* o = target()) {
        // An arrow's word 7 keeps the head count in its high byte and the shape in its low byte;
        // 0x0102 gives 1 and 2. A plain line shows -1 heads and the default shape.
        heads_ = o->type() == kObjArrow ? std::clamp(o->w[7] >> 8, 0, 1) : -1;
        shape_ = o->type() == kObjArrow ? std::clamp(o->w[7] & 0xFF, 0, 2) : g_settings.CurrentHeadStyle;
    } else {
        // The defaults are clamped so that the computed button ids fall inside the two radio
        // groups.
        heads_ = std::clamp(g_settings.CurrentHeadNo, -1, 1);
        shape_ = std::clamp(g_settings.CurrentHeadStyle, 0, 2);
    }
    CheckRadioButton(kIdcHeadStyleFirst, kIdcHeadStyleLast, kIdcHeadStyleFirst + static_cast<unsigned>(shape_));
    CheckRadioButton(kIdcHeadsNone, kIdcHeadsTwo, static_cast<unsigned>(300 + heads_));
}

void CLineStyleDlg::writeExtra(DrawObject* o)
{
    if (o) {
        // Choosing no heads turns an arrow into a plain line with word 7 set to 0, and choosing
        // heads turns a line into an arrow. Heads 1 with shape 2 stores 258.
        setKindOnCurrentLayer(*o, heads_ < 0 ? kObjLine : kObjArrow);
        o->w[7] = heads_ < 0 ? 0 : heads_ * 256 + shape_;
    } else {
        g_settings.CurrentHeadNo = heads_;
        g_settings.CurrentHeadStyle = shape_;
    }
}

CRectStyleDlg::CRectStyleDlg(plat::Wnd* parent) : CStyleDialogBase(kIddRectangleStyle, {kObjRectangle, kObjRoundRect}, parent) {}

void CRectStyleDlg::exchangeExtra(bool store)
{
    if (store) {
        rounded_ = IsDlgButtonChecked(kIdcRoundedRectangles) != 0;
        return;
    }
    // For an object the check box follows its kind; for the defaults it follows the setting.
    rounded_ = target() ? target()->type() == kObjRoundRect : g_settings.roundedRectangles != 0;
    CheckDlgButton(kIdcRoundedRectangles, rounded_ ? 1 : 0);
}

void CRectStyleDlg::writeExtra(DrawObject* o)
{
    // Rounding is a change of kind between rectangle and rounded rectangle, and the object also
    // moves to the new-object layer.
    if (o)
        setKindOnCurrentLayer(*o, rounded_ ? kObjRoundRect : kObjRectangle);
    else
        g_settings.roundedRectangles = rounded_ ? 1 : 0;
}

CPolygonSetupDlg::CPolygonSetupDlg(plat::Wnd* parent)
    : CStyleDialogBase(kIddPolygonSetup, {kObjTriangle, kObjPolygon}, parent, WidthForm::OneDecimal)
{
}

void CPolygonSetupDlg::exchangeExtra(bool store)
{
    if (store) {
        // When no count can be read from the combo, edges_ keeps its loaded value.
        if (const std::optional<int> edges = CountChosen(*this, kIdcPolygonEdges, kMinPolygonEdges))
            edges_ = *edges;
        return;
    }
    if (DrawObject* o = target())
        edges_ = o->type() == kObjTriangle ? 3 : o->w[2];
    else
        edges_ = g_settings.polygonEdges;
    // The count is held between kMinPolygonEdges and kPolygonPoints before it fills the combo.
    edges_ = std::clamp(edges_, kMinPolygonEdges, kPolygonPoints);
    FillCountCombo(*this, kIdcPolygonEdges, kMinPolygonEdges, kPolygonPoints, edges_);
}

void CPolygonSetupDlg::writeExtra(DrawObject* o)
{
    if (o) {
        // A polygon keeps its fill even though the shared fill rule leaves polygons out.
        o->w[7] = fill_;
        // The object is rebuilt with the chosen edge count on the new-object layer.
        SetPolygonEdges(*o, edges_, NewObjectLayer());
    } else {
        g_settings.polygonEdges = edges_;
    }
}

// ---- Edit Setup ----

CEditSetupDlg::CEditSetupDlg(plat::Wnd* parent) : plat::Dialog(kIddEditSetup, parent) {}

bool CEditSetupDlg::OnInitDialog()
{
    placeStyleDialog(*this, kEditSetupRight);
    CheckDlgButton(kIdcEditShowGrid, g_settings.visible != 0 ? 1 : 0);
    // Only the shown value checks the box; any other stored value shows it unchecked.
    CheckDlgButton(kIdcEditHiddenPins, g_settings.hidden == kHiddenPinsShown ? 1 : 0);
    CheckDlgButton(kIdcEditPageBreaks, g_settings.breaks != 0 ? 1 : 0);
    CheckDlgButton(kIdcEditRubberband, g_settings.rubber != 0 ? 1 : 0);
    CheckDlgButton(kIdcEditLimit90, g_settings.limit != 0 ? 1 : 0);
    return true;
}

void CEditSetupDlg::OnOK()
{
    g_settings.visible = IsDlgButtonChecked(kIdcEditShowGrid) != 0 ? 1 : 0;
    g_settings.hidden = IsDlgButtonChecked(kIdcEditHiddenPins) != 0 ? kHiddenPinsShown : kHiddenPinsHidden;
    g_settings.breaks = IsDlgButtonChecked(kIdcEditPageBreaks) != 0 ? 1 : 0;
    g_settings.rubber = IsDlgButtonChecked(kIdcEditRubberband) != 0 ? 1 : 0;
    g_settings.limit = IsDlgButtonChecked(kIdcEditLimit90) != 0 ? 1 : 0;
    EndDialog(plat::kIdOk);
    // The redraw makes grid, page break and hidden pin changes appear at once.
    RedrawActiveFrame();
}

bool RunStyleDialogForKind(int type)
{
    switch (type) {
    // The dialog runs for its side effects; true means the kind has a style dialog, whether the
    // user pressed OK or Cancel.
    case kObjLine: case kObjArrow: return CLineStyleDlg().DoModal(), true;
    case kObjRectangle: case kObjRoundRect: return CRectStyleDlg().DoModal(), true;
    case kObjEllipse: return CFillStyleDlg().DoModal(), true;
    case kObjArc: return CStyleDlg().DoModal(), true;
    case kObjTriangle: case kObjPolygon: return CPolygonSetupDlg().DoModal(), true;
    // Kinds without a style dialog answer false, and no dialog opens.
    default: return false;
    }
}

namespace {

bool currentToolIs(std::initializer_list<int> tools)
{
    return std::find(tools.begin(), tools.end(), g_editState.CurrentTool) != tools.end();
}

}  // namespace

// Clicking a tool that is already current opens its style dialog. The tool returned is the one to
// make current; for lines, rectangles and polygons it follows the settings the dialog may just
// have changed. With CurrentHeadNo -1 the line tool stays Line, and with 0 or 1 it becomes Arrow.
int ChooseToolWithStyle(int tool)
{
    switch (tool) {
    case scm::kCmdToolText:
        if (currentToolIs({tool}))
            ChooseTextFont();
        return tool;
    case scm::kCmdToolArrow:
        if (currentToolIs({tool}))
            CLineStyleDlg().DoModal();
        return tool;
    case scm::kCmdToolLine:
        // Arrow counts as the current line tool, so a second click on the line button opens the
        // line dialog while drawing arrows too.
        if (currentToolIs({tool, scm::kCmdToolArrow}))
            CLineStyleDlg().DoModal();
        return g_settings.CurrentHeadNo < 0 ? scm::kCmdToolLine : scm::kCmdToolArrow;
    case scm::kCmdToolRectangle:
        if (currentToolIs({tool, scm::kCmdToolRoundRect}))
            CRectStyleDlg().DoModal();
        return g_settings.roundedRectangles == 1 ? scm::kCmdToolRoundRect : scm::kCmdToolRectangle;
    case scm::kCmdToolRoundRect:
        // The round-rectangle tool opens the fill dialog, not the rectangle dialog.
        if (currentToolIs({tool}))
            CFillStyleDlg().DoModal();
        return tool;
    case scm::kCmdToolPolygon:
        if (currentToolIs({tool, kToolRegularPolygon}))
            CPolygonSetupDlg().DoModal();
        // Three edges select kCmdToolPolygon; any other count selects kToolRegularPolygon.
        return g_settings.polygonEdges == 3 ? static_cast<int>(scm::kCmdToolPolygon) : static_cast<int>(kToolRegularPolygon);
    case scm::kCmdToolEllipse:
        // For the ellipse tool the dialog opens only when nothing is selected.
        if (currentToolIs({tool}) && g_editState.selectionCount == 0)
            CFillStyleDlg().DoModal();
        return tool;
    case scm::kCmdToolArc:
        if (currentToolIs({tool}))
            CStyleDlg().DoModal();
        return tool;
    default: return tool;
    }
}

bool ToolButtonChecked(int button, int current)
{
    // The Line, Rectangle and Polygon buttons also show as checked while their arrow, rounded or
    // regular variant is the current tool.
    return current == button || (button == scm::kCmdToolLine && current == scm::kCmdToolArrow) ||
           (button == scm::kCmdToolRectangle && current == scm::kCmdToolRoundRect) ||
           (button == scm::kCmdToolPolygon && current == kToolRegularPolygon);
}
