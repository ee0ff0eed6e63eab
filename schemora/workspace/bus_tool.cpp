/*
 * Places a straight bus in two clicks and, when the setup dialog names a root, numbers the part
 * wires that cross it. The first click appends one record and asks for the root name and first
 * index through CBusSetupDlg. The second click snaps the end to horizontal or vertical, writes the
 * type word and hands the bus to PlaceBusRippers. PlaceBusRippers stores a search box in g_busBox
 * and walks each part on the sheet through handPartWires. For each part line with exactly one end
 * inside the box, AddBusRipper advances the index and, when asked to draw, appends an arc and a
 * numbered text. g_busTool carries the phase, start point and record index between the two clicks.
 */
#include "schemora/workspace/bus_tool.h"

#include "common/string_helpers.h"
#include "platform/app/frame_wnd.h"
#include "platform/app/win_app.h"
#include "platform/core/ui_host.h"
#include "resources/schemora/setup_dialog_ids.h"
#include "schemora/core/app_state.h"
#include "schemora/core/current_document.h"
#include "schemora/core/cursor_snap.h"
#include "schemora/core/edit_state.h"
#include "schemora/core/object_append.h"
#include "schemora/core/part_pins.h"
#include "schemora/core/part_transform.h"
#include "schemora/core/schematic_helpers.h"
#include "schemora/core/symbol_elements.h"
#include "schemora/core/text_style.h"
#include "schemora/core/workspace_services.h"

#include <algorithm>
#include <cstdlib>
#include <string>

using namespace scm;

// Kept between clicks: phase 0 waits for a first click and phase 1 for the second; busIndex and
// store tell which record of which store the first click appended.
BusToolState g_busTool;
// Search box and walk direction, set by PlaceBusRippers and read by handPartWires and AddBusRipper
// during the same call.
BusBox g_busBox;

namespace {

// Most characters read back from each setup dialog field.
constexpr int kNameChars = 20;
constexpr int kPartSectionPadding = 4;   // the last four records of a section are not wires

// No range check here: each caller passes an index it has already bounded by g_current.count or
// taken from AppendObjects.
DrawObject& objectAt(int index) { return g_current.objects[static_cast<std::size_t>(index)]; }

// Edges count as inside; top holds the larger y and bottom the smaller.
bool inBox(int x, int y) { return x >= g_busBox.left && x <= g_busBox.right && y >= g_busBox.bottom && y <= g_busBox.top; }

// The record of the first click, while it is still this store's last, unfinished record.
bool busRecordPending()
{
    // Each test guards one way the first click's record can be lost: another store being current,
    // the count moving past or below the record, or the slot's type no longer reading as deleted.
    const int n = g_busTool.busIndex;
    return g_busTool.phase == 1 && g_busTool.store == g_current.objects.data() && n >= 1 && n == g_current.count &&
           objectAt(n).type() == kObjDeleted;
}

int indexOfText(const std::string& text)
{
    // Text that is not a number reads as 0, and the result is clamped, so "-5" gives 0 and
    // anything above kMaxRipperIndex gives kMaxRipperIndex.
    const long long value = std::strtoll(text.c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long long>(value, 0, kMaxRipperIndex));
}

int firstClick()
{
    const plat::Point p = CursorDrawingPoint();
    g_busTool.phase = 1;
    g_busTool.startX = p.x;
    g_busTool.startY = p.y;
    // A return of 0 means the store had no room; the tool is dropped instead of waiting for a
    // second click.
    const int index = AppendObjects(1);
    if (index == 0) {
        g_busTool.phase = 0;
        g_editState.CurrentTool = 0;
        return 0;
    }
    DrawObject& bus = objectAt(index);
    // w[23] holds the sheet, and w[0] and w[1] the start; the end and the type word are written
    // only by the second click.
    bus.w[23] = CurrentEditSheet();
    bus.w[0] = p.x;
    bus.w[1] = p.y;
    // The previous bus's index goes with the record. Its name does not: a bus record owns no
    // text in this store (files and the clipboard keep none), so a copy would only be lost.
    bus.w[5] = g_busTool.rippersIndex;
    g_busTool.busIndex = index;
    g_busTool.store = g_current.objects.data();

    // The dialog opens with the previous root name and the index where the last numbering stopped,
    // so consecutive buses continue one sequence.
    CBusSetupDlg dialog(plat::GetMainWnd());
    if (dialog.DoModal() != plat::kIdOk) {
        // Nothing of the bus stays behind: the record goes back with its text.
        TruncateObjects(index - 1);
        RedrawActiveFrame();
        g_editState.CurrentTool = 0;
        g_busTool.phase = 0;
        return 0;
    }
    g_busTool.rootName = dialog.rootName;
    // An empty root name turns rippers off; the index field is then ignored and rippersIndex keeps
    // its old value.
    g_busTool.rippers = !g_busTool.rootName.empty();
    if (g_busTool.rippers)
        g_busTool.startingIndex = g_busTool.rippersIndex = indexOfText(dialog.indexText);
    SetStatusTextId(kStrSecondEndpoint, 0);
    return 1;
}

int secondClick()
{
    g_busTool.phase = 0;
    const plat::Point p = CursorDrawingPoint();
    const int sx = g_busTool.startX, sy = g_busTool.startY;
    // The larger movement wins and the other coordinate is held: from (100,100) to a cursor at
    // (160,120) gives a horizontal end at (160,100); equal movement gives a vertical bus.
    const bool horizontal = std::abs(p.x - sx) > std::abs(p.y - sy);
    const int ex = horizontal ? p.x : sx, ey = horizontal ? sy : p.y;
    DrawObject& bus = objectAt(g_busTool.busIndex);
    bus.w[2] = ex;
    bus.w[3] = ey;
    // The type word packs the layer times 1024 plus kObjBus.
    bus.w[4] = NewObjectLayer() * 1024 + kObjBus;
    if (g_busTool.rippers) {
        // A vertical bus widens the box by kBusBand left and right. A zero-length bus, with the
        // cursor on the start, meets both tests and runs both passes.
        if (sx == ex) {
            g_busTool.rippersIndex = g_busTool.startingIndex;
            PlaceBusRippers(true, sx - kBusBand, sy, ex + kBusBand, ey, g_busTool.startingIndex, g_busTool.rootName,
                            g_busTool.busIndex);
        }
        // The horizontal box passes its larger y first, so side is 0 and wires are walked
        // backwards; it also passes false as vertical, which AddBusRipper takes as draw, so this
        // pass only advances the index.
        if (sy == ey) {
            g_busTool.rippersIndex = g_busTool.startingIndex;
            PlaceBusRippers(false, sx, sy + kBusBand, ex, ey - kBusBand, g_busTool.startingIndex, g_busTool.rootName,
                            g_busTool.busIndex);
        }
    }
    g_busTool.rippers = false;
    return 2;
}

// The wires of one placed part's section, in walk order.
void handPartWires(const DrawObject& part, bool vertical, const std::string& rootName)
{
    int gates = 1, count = 0, first = 0;
    const int symbol = part.symbolIndex();
    if (symbol < 1 || !FindPartPin(symbol, &gates, &count, &first, PartVariant(part), nullptr) || count <= 0 || gates <= 0)
        return;
    // A section number past the symbol's sections would read another part's records.
    const int section = PartSection(part);
    if (section >= gates)
        return;
    // Each section owns stride records after first; its last kPartSectionPadding records are
    // skipped and last never passes g_symbolElements.count. With first 10, count 40, two gates and
    // section 1: stride 20, start 30, last 45.
    const int stride = count / gates;
    const int start = first + section * stride;
    const int last = std::min(start + stride - kPartSectionPadding, g_symbolElements.count + 1) - 1;
    if (start < 1 || last < start)
        return;
    const int orientation = PartOrientation(part.w[7]);
    const int mirror = PartMirror(part.w[7]);
    // The walk order decides which wire gets which index: first to last when side is 1, last to
    // first otherwise.
    const bool forwards = g_busBox.side == 1;
    for (int k = 0; k <= last - start; ++k) {
        const int i = forwards ? start + k : last - k;
        const DrawObject& e = g_symbolElements[i];
        if (e.type() != kObjLine)
            continue;
        g_partOrigin = {part.x(), part.y()};
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        TransformPartPoint(e.w[0], e.w[1], &x1, &y1, orientation, mirror);
        TransformPartPoint(e.w[2], e.w[3], &x2, &y2, orientation, mirror);
        AddBusRipper(vertical, g_busTool.rippersIndex, rootName, x1, y1, x2, y2);
    }
}

}  // namespace

int BusToolClick()
{
    // A first click whose record is gone (another drawing, an undo) starts the bus again.
    if (g_busTool.phase == 1 && busRecordPending())
        return secondClick();
    return firstClick();
}

// Stays set after the second click, so callers can still find the bus just placed.
int LastBusRecord() { return g_busTool.busIndex; }

void PlaceBusRippers(bool vertical, int x1, int y1, int x2, int y2, int firstIndex, const std::string& rootName,
                     int busIndex)
{
    g_busBox.left = std::min(x1, x2);
    g_busBox.right = std::max(x1, x2);
    g_busBox.top = std::max(y1, y2);
    g_busBox.bottom = std::min(y1, y2);
    // Side is 1 when y1 is the smaller value; it picks the walk direction and the sign of every
    // ripper rise.
    g_busBox.side = y1 < y2 ? 1 : 0;
    g_busTool.rippersIndex = firstIndex;
    // Cleared once per placement; after the first failed append nothing more is drawn in this
    // walk, though indexes still advance.
    g_busTool.storeFull = false;
    const int sheet = CurrentEditSheet();
    // Rippers append records: walk only the objects that were there before.
    const int count = g_current.count;
    for (int i = 1; i <= count; ++i) {
        const DrawObject& part = objectAt(i);
        // Only parts on the sheet being edited; a part whose w[5] is -1 gets no rippers.
        if (part.isPart() && part.sheet() == sheet && part.w[5] != -1)
            handPartWires(part, vertical, rootName);
    }
    // The bus moves by kRipperRise with the same sign AddBusRipper adds to each arc's start y: up
    // for side 0, down for side 1.
    if (vertical && busIndex >= 1 && busIndex <= g_current.count) {
        DrawObject& bus = objectAt(busIndex);
        const int shift = g_busBox.side == 0 ? kRipperRise : -kRipperRise;
        bus.w[1] += shift;
        bus.w[3] += shift;
    }
}

void AddBusRipper(bool draw, int& index, const std::string& rootName, int x1, int y1, int x2, int y2)
{
    // Only a wire with exactly one end in the box crosses its edge; wires wholly inside or outside
    // are skipped and use no index.
    const bool firstInside = inBox(x1, y1), secondInside = inBox(x2, y2);
    if (firstInside == secondInside)
        return;
    const int insideX = firstInside ? x1 : x2, insideY = firstInside ? y1 : y2;
    const int otherX = firstInside ? x2 : x1;
    if (draw && !g_busTool.storeFull) {
        // Two slots: the arc at at and the name text at at + 1.
        const int at = AppendObjects(2);
        g_busTool.storeFull = at == 0;
        if (at != 0) {
            const int layer = NewObjectLayer(), sheet = CurrentEditSheet();
            // The arc runs from the box's middle x, at the wire's first y plus the rise, to the
            // wire's end inside the box.
            const int riseY = y1 + (g_busBox.side == 0 ? kRipperRise : -kRipperRise);
            DrawObject& arc = objectAt(at);
            arc.w = ObjectWords(kObjArc, (g_busBox.left + g_busBox.right) / 2, riseY, insideX, insideY, sheet);
            arc.w[4] = layer * 1024 + kObjArc;
            arc.w[6] = 6;
            DrawObject& name = objectAt(at + 1);
            // The name sits kNameOffset right of the outer end when that end lies to the left, and
            // at the inner end otherwise, on the wire's second y.
            const int nameX = otherX < insideX ? otherX + kNameOffset : insideX;
            name.w = ObjectWords(kObjText, nameX, y2, g_textStyle.word(), 0, sheet);
            name.w[4] = layer * 1024 + kObjText;
            // With root "D" and index 7 the text is "D7".
            name.text = StrDupChecked(rootName + std::to_string(index));
        }
    }
    // Advances even when nothing was drawn, so a full store or a non-drawing pass keeps the
    // numbering in step.
    ++index;
    // Wraps to 0 past kMaxRipperIndex, but only when the wire's first end was the inside one.
    if (firstInside && index > kMaxRipperIndex)
        index = 0;
}

// ---- Signal Bus Setup ----

CBusSetupDlg::CBusSetupDlg(plat::Wnd* parent) : plat::Dialog(kIddBusSetup, parent) {}

bool CBusSetupDlg::OnInitDialog()
{
    // Prefills with the last root name and the index where the previous bus's numbering stopped.
    SetDlgItemText(kIdcBusRootName, g_busTool.rootName);
    SetDlgItemText(kIdcBusIndex, std::to_string(g_busTool.rippersIndex));
    return true;
}

void CBusSetupDlg::OnOK()
{
    // The values are only stored here; firstClick reads them after DoModal returns OK.
    rootName = GetDlgItemText(kIdcBusRootName, kNameChars);
    indexText = GetDlgItemText(kIdcBusIndex, kNameChars);
    EndDialog(plat::kIdOk);
}
