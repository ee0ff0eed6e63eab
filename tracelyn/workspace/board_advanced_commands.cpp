// Edit > Advanced on the board (Move Between Layers, Snap Text To Pad, Cut Trace, Goto, Clear
// DRC Marks), the o key's coordinate origin, and Aux > Ref No and Back Annotate.
#include "tracelyn/workspace/main_frame.h"

#include "common/string_helpers.h"
#include "common/text_search.h"
#include "platform/app/dialog.h"
#include "platform/app/resources.h"
#include "platform/core/input_file.h"
#include "platform/core/ui_host.h"
#include "platform/system/bounded_line_file.h"
#include "platform/system/files.h"
#include "resources/tracelyn/board_search_ids.h"
#include "resources/tracelyn/tracelyn_ids.h"
#include "tracelyn/core/board_append.h"
#include "tracelyn/core/board_cursor.h"
#include "tracelyn/core/board_document.h"
#include "tracelyn/core/board_edit.h"
#include "tracelyn/core/board_state.h"
#include "tracelyn/core/board_undo.h"
#include "tracelyn/core/drc_marks.h"
#include "tracelyn/core/frame_services.h"
#include "tracelyn/core/object_painters.h"
#include "tracelyn/core/object_removal.h"
#include "tracelyn/core/route_services.h"
#include "tracelyn/core/tracelyn_doc.h"
#include "tracelyn/core/tracelyn_view.h"
#include "tracelyn/core/workspace_services.h"
#include "tracelyn/workspace/active_board.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <optional>
#include <unordered_map>
#include <utility>
#include <string>
#include <tuple>
#include <string_view>
#include <vector>

namespace {

// The Goto fields are multiplied by this, so an entry of 1.25 becomes 12500 board units.
constexpr int kInchUnits = 10000;
// The largest size, of either sign, allowed for a Goto X value. OnGoto holds Y to ten times this
// after scaling.
constexpr double kGotoLimit = 35.0;
// Equal to the largest four-digit number, which is the most referenceNumber can read.
constexpr int kMaxReferenceNumber = 9999;
// Layers from kLayerTop through this one count as copper for Move Between Layers.
constexpr int kLastCopperLayer = 15;

// Values the Advanced dialogs keep between uses, so each dialog opens with what was last accepted.
// They live for the whole run, not per board.
struct AdvancedState {
    // The snap reach in mils; OnSnapTextToPad multiplies it by ten to get board units.
    int snapThresholdMils = 25;
    double gotoX = 0, gotoY = 0;
    int refDesStart = 1;
    std::string annotationFile;
};
AdvancedState g_advanced;

// A whole decimal number (blanks around it allowed); false for anything else.
bool parseNumber(const std::string& text, double& value)
{
    const char* begin = text.c_str();
    char* end = nullptr;
    errno = 0;
    // strtod skips leading blanks itself. An empty field leaves end at begin, and the check below
    // fails.
    value = std::strtod(begin, &end);
    // Overflow sets errno, and "inf" or "nan" parse but are not finite, so all three are refused.
    if (end == begin || errno != 0 || !std::isfinite(value))
        return false;
    // Only spaces may follow the number: "12 " passes, while "12abc" and a trailing tab fail.
    while (*end == ' ')
        ++end;
    return *end == '\0';
}

// Accepts a whole value from low to high inclusive. "25.0" passes because it equals its floor;
// "25.5", and "0" when low is 1, fail. The range is checked on the double before the cast, so a
// huge entry cannot overflow the int.
bool parseWhole(const std::string& text, int low, int high, int& value)
{
    double v = 0;
    if (!parseNumber(text, v) || v != std::floor(v) || v < low || v > high)
        return false;
    value = static_cast<int>(v);
    return true;
}

class CGotoDlg : public plat::Dialog {
public:
    explicit CGotoDlg(plat::Wnd* parent) : plat::Dialog(tly::kIddGoto, parent) {}
    // Shows the last accepted point with four decimals, so 0 appears as 0.0000.
    bool OnInitDialog() override
    {
        char text[32];
        std::snprintf(text, sizeof text, "%.4f", g_advanced.gotoX);
        SetDlgItemText(tly::kIdcGotoX, text);
        std::snprintf(text, sizeof text, "%.4f", g_advanced.gotoY);
        SetDlgItemText(tly::kIdcGotoY, text);
        return true;
    }
    void OnOK() override
    {
        // Neither value is stored until both fields pass. At the first bad field a message is
        // shown, focus moves to that field and the dialog stays open.
        double x = 0, y = 0;
        // Only X is held to the work area's width; Y may be any number (a point off the board
        // only centres the view on the nearest place it can show).
        for (auto [id, value, limited] : {std::tuple{tly::kIdcGotoX, &x, true}, std::tuple{tly::kIdcGotoY, &y, false}})
            if (!parseNumber(GetDlgItemText(id, 20), *value) || (limited && std::fabs(*value) > kGotoLimit)) {
                plat::MessageBox(limited ? "Enter a coordinate from -35.0 to 35.0" : "Enter a number",
                                 plat::kMbOk | plat::kMbIconStop);
                GotoDlgCtrl(id);
                return;
            }
        g_advanced.gotoX = x;
        g_advanced.gotoY = y;
        plat::Dialog::OnOK();
    }
};

class CSnapTextDlg : public plat::Dialog {
public:
    explicit CSnapTextDlg(plat::Wnd* parent) : plat::Dialog(tly::kIddSnapText, parent) {}
    bool OnInitDialog() override
    {
        SetDlgItemInt(tly::kIdcSnapThreshold, g_advanced.snapThresholdMils);
        return true;
    }
    void OnOK() override
    {
        int mils = 0;
        // Accepts 1 to 10000. When the entry is refused, the old threshold is kept and the dialog
        // stays open.
        if (!parseWhole(GetDlgItemText(tly::kIdcSnapThreshold, 20), 1, 10000, mils)) {
            plat::MessageBox("Enter a threshold from 1 to 10000 mils", plat::kMbOk | plat::kMbIconStop);
            return;
        }
        g_advanced.snapThresholdMils = mils;
        plat::Dialog::OnOK();
    }
};

class CSetRefDesDlg : public plat::Dialog {
public:
    explicit CSetRefDesDlg(plat::Wnd* parent) : plat::Dialog(tly::kIddSetRefDes, parent) {}
    bool OnInitDialog() override
    {
        SetDlgItemInt(tly::kIdcRefDesStart, g_advanced.refDesStart);
        // The type field starts at All every time; only the start number is remembered.
        SetDlgItemText(tly::kIdcRefDesType, "All");
        return true;
    }
    void OnOK() override
    {
        int start = 1;
        if (!parseWhole(GetDlgItemText(tly::kIdcRefDesStart, 20), 1, kMaxReferenceNumber, start)) {
            plat::MessageBox("Enter a starting index from 1 to 9999", plat::kMbOk | plat::kMbIconStop);
            GotoDlgCtrl(tly::kIdcRefDesStart);
            return;
        }
        g_advanced.refDesStart = start;
        // Read by OnRefNo after OK. Up to 20 characters are taken, with no check here.
        type = GetDlgItemText(tly::kIdcRefDesType, 20);
        plat::Dialog::OnOK();
    }
    // Filled only by a successful OnOK.
    std::string type;
};

class CUpdateRefDesDlg : public plat::Dialog {
public:
    explicit CUpdateRefDesDlg(plat::Wnd* parent) : plat::Dialog(tly::kIddBackAnnotate, parent)
    {
        onCommand(tly::kIdcAnnotationBrowse, &CUpdateRefDesDlg::OnBrowse);
    }
    bool OnInitDialog() override
    {
        SetDlgItemText(tly::kIdcAnnotationFile, g_advanced.annotationFile);
        return true;
    }
    void OnBrowse()
    {
        plat::FileDialogRequest request;
        request.filter = "Annotation Files (*.ano)|*.ano|All Files (*.*)|*.*||";
        // An empty path, as when the file dialog is cancelled, leaves the field as it was.
        const std::string path = plat::uiHost().fileDialog(request).path;
        if (!path.empty())
            SetDlgItemText(tly::kIdcAnnotationFile, path);
    }
    void OnOK() override
    {
        // Stored without a check; annotationChanges reports a file that cannot be opened.
        g_advanced.annotationFile = GetDlgItemText(tly::kIdcAnnotationFile, 260);
        plat::Dialog::OnOK();
    }
};

// The selection list is 1-based: slot 0 is unused, and the count is held to the list's capacity.
// Entries outside 1..g_board.count are dropped, so callers can index the store directly.
std::vector<int32_t> selectedIndexes()
{
    std::vector<int32_t> list;
    const int n = std::min<int>(g_selection.count, static_cast<int>(g_selection.list.size()) - 1);
    for (int i = 1; i <= n; ++i)
        if (g_selection.list[static_cast<std::size_t>(i)] >= 1 && g_selection.list[static_cast<std::size_t>(i)] <= g_board.count)
            list.push_back(g_selection.list[static_cast<std::size_t>(i)]);
    return list;
}

// Makes these objects the selection and records them as one undo step.
void snapshotOf(const std::vector<int32_t>& indexes)
{
    // Indexes beyond the list's capacity are not selected and so are not recorded in the step.
    const int n = std::min<int>(static_cast<int>(indexes.size()), static_cast<int>(g_selection.list.size()) - 1);
    std::copy(indexes.begin(), indexes.begin() + n, g_selection.list.begin() + 1);
    g_selection.count = n;
    PushUndoSnapshot();
}

// The number after a reference's letters ("IC12" gives 12); false without digits there or
// beyond the largest reference number.
bool referenceNumber(std::string_view reference, int& number)
{
    // Letters are skipped first, then the digits are read. Anything after the digits is ignored,
    // so "R12A" gives 12, and a reference without leading letters is read from its start.
    std::size_t at = 0;
    while (at < reference.size() && std::isalpha(static_cast<unsigned char>(reference[at])))
        ++at;
    std::size_t end = at;
    while (end < reference.size() && std::isdigit(static_cast<unsigned char>(reference[end])))
        ++end;
    // Five or more digits are refused, so the number never exceeds kMaxReferenceNumber and stoi
    // cannot overflow.
    if (end == at || end - at > 4)
        return false;
    number = std::stoi(std::string(reference.substr(at, end - at)));
    return true;
}

// The longest line of an annotation file that is read, however blanks pad its references; the
// rest of a longer one is passed over (Schemora writes lines of at most 27 characters).
constexpr std::size_t kAnnotationLineChars = 1024;

// What an annotation file asks for: for each line "OLD----NEW", the first part in store order
// whose reference is OLD and that no earlier line took gets NEW's number; the parts whose number
// changes, with their new numbers. Nothing when the file cannot be opened (notAFile tells
// whether it was refused as a folder, pipe or device).
std::optional<std::vector<std::pair<int32_t, int>>> annotationChanges(const std::string& path, bool& notAFile)
{
    plat::BoundedLineFile in(path);
    notAFile = in.refusedNotAFile();
    if (!in.isOpen())
        return std::nullopt;
    // Each reference's parts in store order: a line finds its part without a walk of the store.
    std::unordered_map<std::string, std::deque<int32_t>> partsByReference;
    // Store order within each deque makes duplicate references map in file order. With two R5
    // parts at slots 3 and 8, the lines R5----R7 and R5----R9 give slot 3 the number 7 and slot 8
    // the number 9. A third R5 line finds the deque empty and is skipped.
    for (int i = 1; i <= g_board.count; ++i)
        if (const BoardObject& o = g_board.objects[i]; o.isPart())
            partsByReference[DesignatorOf(o.text(), o.w[7])].push_back(i);
    std::vector<std::pair<int32_t, int>> changes;
    std::string line;
    while (in.next(line, kAnnotationLineChars)) {
        const std::string_view text = line;
        const std::size_t dash = text.find("----");
        int number = 0;
        // A line without the dash run, or whose new reference has no readable number, is skipped
        // without using up a part. Only the new reference's number is kept; its letters are
        // neither compared nor stored.
        if (dash == std::string_view::npos || !referenceNumber(Trimmed(text.substr(dash + 4)), number))
            continue;
        const auto parts = partsByReference.find(std::string(Trimmed(text.substr(0, dash))));
        if (parts == partsByReference.end() || parts->second.empty())
            continue;
        // The part is used up even when its number already matches, so a later line with the same
        // old reference goes to the next part.
        const int32_t index = parts->second.front();
        parts->second.pop_front();
        if (g_board.objects[index].w[7] != number)
            changes.emplace_back(index, number);
    }
    return changes;
}

}  // namespace

void CMainFrame::registerAdvancedCommands()
{
    onDocumentCommand(tly::kCmdMoveToLayer, &CMainFrame::OnMoveToLayer);
    onDocumentCommand(tly::kCmdSnapTextToPad, &CMainFrame::OnSnapTextToPad);
    onCommand(tly::kCmdCutTrace, &CMainFrame::OnCutTrace);
    onDocumentCommand(tly::kCmdGoto, &CMainFrame::OnGoto);
    onDocumentCommand(tly::kCmdClearDrcMarks, &CMainFrame::OnClearDrcMarks);
    onCommand(tly::kCmdSetReadoutOrigin, &CMainFrame::OnSetReadoutOrigin);
    onDocumentCommand(tly::kCmdRefNo, &CMainFrame::OnRefNo);
    onDocumentCommand(tly::kCmdBackAnnotate, &CMainFrame::OnBackAnnotate);
    // Cut Trace is enabled only while something is selected.
    onUpdateCommandUI(tly::kCmdCutTrace, &CMainFrame::OnUpdateNeedsSelection);
}

void CMainFrame::OnMoveToLayer()
{
    // Nothing happens without a board view, a selection and a Yes answer.
    if (!ActiveBoardView(*this) || g_selection.count < 1 ||
        plat::MessageBox("Move selected objects to current layer?", plat::kMbYesNo | plat::kMbIconQuestion) != plat::kIdYes)
        return;
    // The step is taken before any object changes, while the selection still names the objects.
    PushUndoSnapshot();
    const int layer = g_edit.currentLayer;
    for (const int32_t index : selectedIndexes()) {
        BoardObject& o = g_board.objects[index];
        // Only objects on a copper layer or on all layers move; anything else in the selection is
        // left where it is.
        if (!(o.layer() >= kLayerTop && o.layer() <= kLastCopperLayer) && o.layer() != kLayerAll)
            continue;
        o.setLayer(layer);
        // A through via that lands on one layer becomes a layer-pair via, and back on all layers.
        if (o.kind() == kKindPad && (o.w[5] & 15) == kPadVia && layer != kLayerAll)
            o.w[5] = (o.w[5] & ~15) | kPadLayerPair;
        else if (o.kind() == kKindPad && (o.w[5] & 15) == kPadLayerPair && layer == kLayerAll)
            o.w[5] = (o.w[5] & ~15) | kPadVia;
    }
    RedrawActiveFrame();
}

void CMainFrame::OnSnapTextToPad()
{
    if (!ActiveBoardView(*this))
        return;
    CSnapTextDlg dialog(this);
    if (dialog.DoModal() != plat::kIdOk)
        return;
    // The threshold in mils times ten, so the default of 25 gives a reach of 250 board units.
    const int64_t reach = static_cast<int64_t>(g_advanced.snapThresholdMils) * 10;
    std::vector<int32_t> texts;
    std::vector<std::pair<int32_t, int32_t>> targets;
    for (int t = 1; t <= g_board.count; ++t) {
        const BoardObject& text = g_board.objects[t];
        if (text.kind() != kKindText)
            continue;
        // The last near pad in store order wins; the text counts once.
        const BoardObject* nearPad = nullptr;
        // The pad test is a square box: the distance on each axis must be under the reach. With a
        // reach of 250, a pad 200 units off on both axes counts.
        for (int p = 1; p <= g_board.count; ++p) {
            const BoardObject& pad = g_board.objects[p];
            if (pad.kind() == kKindPad && std::llabs(static_cast<int64_t>(text.w[0]) - pad.w[0]) < reach &&
                std::llabs(static_cast<int64_t>(text.w[1]) - pad.w[1]) < reach)
                nearPad = &pad;
        }
        // A text already at its pad's exact point is neither moved nor counted.
        if (nearPad && (nearPad->w[0] != text.w[0] || nearPad->w[1] != text.w[1])) {
            texts.push_back(t);
            targets.emplace_back(nearPad->w[0], nearPad->w[1]);
        }
    }
    if (!texts.empty()) {
        // The step is recorded while the moved texts are selected and before their points change;
        // the selection is emptied afterwards.
        snapshotOf(texts);
        g_selection.count = 0;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            g_board.objects[texts[i]].w[0] = targets[i].first;
            g_board.objects[texts[i]].w[1] = targets[i].second;
        }
        MarkBoardModified();
    }
    RedrawActiveFrame();
    SetStatusText("Snapped " + std::to_string(texts.size()) + " text elements to pads", kPaneMessage);
}

void CMainFrame::OnCutTrace()
{
    // Works only on exactly one selected object, and that object must be a trace.
    if (!ActiveBoardView(*this) || g_selection.count != 1)
        return;
    const int32_t index = g_selection.list[1];
    if (index < 1 || index > g_board.count || g_board.objects[index].kind() != kKindLine)
        return;
    BoardObject& trace = g_board.objects[index];
    // A trace is vertical when both x values are equal. Otherwise both y values must be equal, so
    // diagonal traces are refused.
    const bool vertical = trace.w[0] == trace.w[2];
    if (!vertical && trace.w[1] != trace.w[3]) {
        SetStatusText("Trace not orthogonal", kPaneMessage);
        return;
    }
    // The cut lies on the trace's axis at the last click, strictly between its ends.
    const int axis = vertical ? 1 : 0;
    const int32_t cut = vertical ? g_gesture.pressBoardY : g_gesture.pressBoardX;
    if (cut <= std::min(trace.w[axis], trace.w[axis + 2]) || cut >= std::max(trace.w[axis], trace.w[axis + 2])) {
        SetStatusText("Click between the trace's ends to cut it", kPaneMessage);
        return;
    }
    const int before = g_board.count;
    PushUndoSnapshot();
    // The step keeps the object count from before the new piece is appended.
    NewestUndoEntry()->baseCount = before;
    // For example, a horizontal trace from x 1000 to 5000 cut at 3000 gives a new piece from 3000
    // to 5000, and the original becomes 1000 to 3000.
    BoardObject piece = trace;
    // Without this, the copy would point at the original's data block.
    piece.data = nullptr;
    piece.w[axis] = cut;
    bool fullShown = false;
    if (!AppendBoardObject(piece, fullShown)) {
        // When the append fails, the step is removed again and the trace stays whole.
        DropNewestUndoEntry();
        return;
    }
    // The original is shortened only after the new piece is in the store.
    g_board.objects[index].w[axis + 2] = cut;
    MarkBoardModified();
    RedrawActiveFrame();
}

void CMainFrame::OnGoto()
{
    CTracelynView* view = ActiveBoardView(*this);
    if (!view)
        return;
    CGotoDlg dialog(this);
    if (dialog.DoModal() != plat::kIdOk)
        return;
    // Y has no range of its own: held to what a board coordinate can hold.
    const double y = std::clamp(g_advanced.gotoY * kInchUnits, -kGotoLimit * kInchUnits * 10, kGotoLimit * kInchUnits * 10);
    // Y is held to ±3500000 board units before rounding. X needs no clamp because the dialog
    // already limits it. For example, an X of 1.25 centres on 12500, and lround rounds halves away
    // from zero.
    view->CenterViewOn(static_cast<int32_t>(std::lround(g_advanced.gotoX * kInchUnits)), static_cast<int32_t>(std::lround(y)));
}

void CMainFrame::OnClearDrcMarks()
{
    if (!ActiveBoardView(*this))
        return;
    bool removed = false;
    // Walking down from the top means that any record removal moves into a lower slot has already
    // been checked.
    for (int i = g_board.count; i >= 1; --i)
        if (g_board.objects[i].kind() == kKindFixedRectangle) {
            RemoveObject(i);
            removed = true;
        }
    // Removal moves records between slots: steps recorded before would restore the wrong ones.
    if (removed)
        DropStepsOfCurrentStore();
    // The mark list and the selection are emptied even when no rectangle was found. Removal can
    // shift the slots the selection pointed at.
    g_drcMarks.count = 0;
    g_selection.count = 0;
    RedrawActiveFrame();
}

void CMainFrame::OnSetReadoutOrigin()
{
    if (!ActiveBoardView(*this))
        return;
    // Refreshes the cursor's board point before it is read.
    UpdateCursorBoardPoint();
    g_pointer.readoutOriginX = g_gesture.boardX;
    g_pointer.readoutOriginY = g_gesture.boardY;
    g_pointer.readoutMode = 0;
    SetStatusText("Set new coordinate origin", kPaneMessage);
}

void CMainFrame::OnRefNo()
{
    if (!ActiveBoardView(*this))
        return;
    CSetRefDesDlg dialog(this);
    if (dialog.DoModal() != plat::kIdOk)
        return;
    // Numbering starts at the accepted start index and takes the type text exactly as typed.
    RenumberReferences(g_advanced.refDesStart, dialog.type, 1);
    MarkBoardModified();
    RedrawActiveFrame();
}

void CMainFrame::OnBackAnnotate()
{
    if (!ActiveBoardView(*this))
        return;
    CUpdateRefDesDlg dialog(this);
    if (dialog.DoModal() != plat::kIdOk)
        return;
    bool notAFile = false;
    const std::optional<std::vector<std::pair<int32_t, int>>> read = annotationChanges(g_advanced.annotationFile, notAFile);
    // A folder, pipe or device gets its own message; any other failure to open is reported as not
    // found.
    if (!read) {
        plat::MessageBox(notAFile ? plat::notAFileText(g_advanced.annotationFile)
                                  : "File " + g_advanced.annotationFile + " not found");
        return;
    }
    const std::vector<std::pair<int32_t, int>>& changes = *read;
    if (!changes.empty()) {
        std::vector<int32_t> parts;
        for (const auto& change : changes)
            parts.push_back(change.first);
        // The changed parts are selected for the step and then deselected, so undo restores their
        // old numbers.
        snapshotOf(parts);
        g_selection.count = 0;
        for (const auto& [index, number] : changes)
            g_board.objects[index].w[7] = number;
        MarkBoardModified();
    }
    RedrawActiveFrame();
    // Counts only parts whose number changed; lines that matched a part already holding that
    // number are not counted.
    SetStatusText("Annotated " + std::to_string(changes.size()) + " references", kPaneMessage);
}
