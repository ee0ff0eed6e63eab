/*
 * Runs a design check on the current drawing and then corrects its wires. Each part with a
 * designator is checked for a nonzero, unique designator, an assigned package and connected
 * terminals, and text lying on no pin or wire is reported. The corrections merge overlapping
 * wires, delete short stubs and move wire ends onto pin connection points. Results go either to a
 * report file that replaces the old one only when committed, or to at most five message boxes,
 * where Cancel stops the run. RunDesignCheck pushes an undo snapshot before anything changes and,
 * at the end, withdraws that step if no object word changed, or keeps it as one step otherwise.
 */
#include "schemora/core/design_check.h"

#include "platform/app/resources.h"
#include "platform/core/atomic_file.h"
#include "platform/core/ui_host.h"
#include "platform/gdi/gdi_types.h"
#include "platform/system/files.h"
#include "platform/system/paths.h"
#include "resources/schemora/advanced_edit_ids.h"
#include "schemora/core/app_state.h"
#include "schemora/core/current_document.h"
#include "schemora/core/junction_dots.h"
#include "schemora/core/object_append.h"
#include "schemora/core/object_scaling.h"
#include "schemora/core/part_library.h"
#include "schemora/core/part_package.h"
#include "schemora/core/part_pins.h"
#include "schemora/core/part_transforms.h"
#include "schemora/core/schemora_doc.h"
#include "schemora/core/snap_contacts.h"
#include "schemora/core/symbol_elements.h"
#include "schemora/core/undo_ring.h"
#include "schemora/core/workspace_services.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

DesignCheckOptions g_checkOptions;

namespace {

// Caps the boxes only; a report file takes every result.
constexpr int kMaxShownResults = 5;
// Both the x and the y distance to a pin end must be within this for a wire end, dot or other pin
// to count as touching it.
constexpr int kWireReach = 18;
constexpr double kInchesPerUnit = 0.0018518518;
// Wires whose |dx|+|dy| is below this are deleted while merging.
constexpr int kShortStub = 10;
// Tolerance for a wire end to count as lying on a pin line.
constexpr int kPinReach = 10;
// End moves of this size or less still apply but are not counted as corrections.
constexpr int kMovedEnough = 2;
constexpr const char* kNoSurfacePackage = "Error: part %s does not have an assigned surface mount package";
constexpr const char* kNoThroughHolePackage = "Error: part %s does not have an assigned through-hole package";

// Both strings go to snprintf as %s arguments, so a pattern with one %s ignores b; output over 511
// characters is cut short.
std::string format(const char* pattern, const std::string& a, const std::string& b = {})
{
    char text[512];
    std::snprintf(text, sizeof text, pattern, a.c_str(), b.c_str());
    return text;
}

std::string at(const char* pattern, int x, int y)
{
    char text[160];
    std::snprintf(text, sizeof text, pattern, x * kInchesPerUnit, y * kInchesPerUnit);
    return text;
}

std::string upper(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// Where the results go: the report file, or message boxes of which only the first five show.
class CheckResults {
public:
    // With a null file every result goes to message boxes.
    explicit CheckResults(plat::AtomicFile* file) : file_(file) {}
    // False when the user pressed Cancel.
    bool report(const std::string& text)
    {
        // last_ keeps the newest text even when no box is shown, so RunDesignCheck can show the
        // final result after writing a file.
        last_ = text;
        if (file_) {
            file_->put(text + "\n");
            return true;
        }
        // Past five boxes, further results are dropped and count as not cancelled.
        if (shown_ >= kMaxShownResults)
            return true;
        ++shown_;
        return plat::MessageBox(text, plat::kMbOkCancel | plat::kMbIconInformation, "Check") != plat::kIdCancel;
    }
    const std::string& last() const { return last_; }

private:
    plat::AtomicFile* file_;
    int shown_ = 0;
    std::string last_;
};

const PartSymbol* symbolOf(const DrawObject& part)
{
    // Symbol indices run from 1 to count; 0 or any index out of range gives null.
    const int index = part.symbolIndex();
    return index >= 1 && index <= g_partSymbols.count ? &g_partSymbols.entries[static_cast<std::size_t>(index)] : nullptr;
}

bool isCheckedPart(const DrawObject& o)
{
    // A checked part needs non-empty text and a known symbol whose word 15 is 0.
    if (!o.isPart() || !o.text || !o.text[0])
        return false;
    const PartSymbol* symbol = symbolOf(o);
    // Symbols without a designator (title blocks, notes) are no parts to check.
    return symbol && symbol->w[15] == 0;
}

std::string labelOf(const DrawObject& part)
{
    std::string name = part.text ? part.text : "";
    // The text up to the first colon, followed by the designator in word 6, e.g. "R:res" with w[6]
    // = 12 gives "R12".
    return name.substr(0, name.find(':')) + std::to_string(part.w[6]);
}

std::string pinName(const DrawObject& part, const char* pinText)
{
    // Pin text splits at the first comma; with bit 5 of word 5 set, the bit checkPackage reads as
    // surface mount, the part after it is used, else the part before. E.g. "3,A2" gives "A2" or
    // "3"; with no comma and the bit set, the name is empty.
    const std::string text = pinText ? pinText : "";
    const std::size_t comma = text.find(',');
    if ((part.w[5] >> 5) & 1)
        return comma == std::string::npos ? std::string() : text.substr(comma + 1);
    return text.substr(0, comma);
}

// A square test: both axis distances must be within reach, inclusive.
bool near(int x1, int y1, int x2, int y2, int reach) { return std::abs(x1 - x2) <= reach && std::abs(y1 - y2) <= reach; }

class PartChecker {
public:
    // attached_ is indexed by object numbers 1..sheetObjects, hence the extra slot; connected()
    // marks text found on a pin so findUnattachedText skips it.
    PartChecker(CheckResults& results, int sheetObjects) : results_(results), attached_(static_cast<std::size_t>(sheetObjects) + 1) {}

    // False when cancelled.
    bool run()
    {
        // The first Cancel ends the run with false, skipping the summaries and, in RunDesignCheck,
        // the corrections.
        for (int i = 1; i <= g_current.liveCount(); ++i) {
            if (!isCheckedPart(g_current.at(i)))
                continue;
            ++parts_;
            if (!checkPart(i))
                return false;
        }
        // Runs after every part, since it relies on the attached_ marks that connected() set.
        if (g_checkOptions.unattachedText && !findUnattachedText())
            return false;
        // With no checked parts only this string is reported; the terminal summary and "NO errors"
        // are skipped.
        if (parts_ == 0)
            return results_.report(plat::LoadString(scm::kStrNoLibraryParts));
        if (unconnected_ > 0 && !results_.report("Found " + std::to_string(unconnected_) + " unconnected terminals"))
            return false;
        // Unconnected terminals are not counted in errors_, so both counts must be zero for "NO
        // errors".
        if (errors_ == 0 && unconnected_ == 0)
            return results_.report("NO errors");
        return true;
    }

private:
    // Counts one error and reports it; the result is false only on Cancel.
    bool error(const std::string& text)
    {
        ++errors_;
        return results_.report(text);
    }

    bool checkPart(int index)
    {
        const DrawObject& part = g_current.at(index);
        const std::string label = labelOf(part);
        // A zero designator is reported with its position; duplicates are sought only among
        // positive designators.
        if (part.w[6] == 0 && !error(at("Part at x=%.1f, y=%.1f has zero reference designator", part.w[0], part.w[1])))
            return false;
        if (part.w[6] > 0)
            for (int j = index + 1; j <= g_current.liveCount(); ++j) {
                const DrawObject& other = g_current.at(j);
                if (isCheckedPart(other) && (other.w[5] & 7) == (part.w[5] & 7) && labelOf(other) == label &&
                    !error(format("Error----duplicate designator (%s)", label)))
                    return false;
            }
        const std::vector<PinLead> pins = PartPinLeads(part);
        for (const PinLead& pin : pins)
            if (!checkTerminal(index, pin, label))
                return false;
        // A part with no pins is an error unless its text contains GND in any case.
        return checkPackage(part, label) &&
               (!pins.empty() || upper(part.text).find("GND") != std::string::npos ||
                error(format("Error: No terminals on part: %s\nThis may not be a valid part!", label)));
    }

    bool checkPackage(const DrawObject& part, const std::string& label)
    {
        // Bit 5 of word 5 chooses surface mount.
        const bool surfaceMount = (part.w[5] >> 5) & 1;
        // A package of the part's own serves either mounting, as the netlister takes it.
        if (const std::optional<std::string_view> own = UserPackageOf(part)) {
            // Compared upper-cased, so an own package "none" counts as unassigned.
            const std::string package = upper(std::string(*own));
            if (!package.empty() && package.find("NONE") == std::string::npos)
                return true;
            return error(format(surfaceMount ? kNoSurfacePackage : kNoThroughHolePackage, label));
        }
        // symbolOf is not null here, since only parts that passed isCheckedPart reach this. The
        // through-hole package is before the first comma, the surface-mount one after: "DIP8,SO8"
        // passes both, "DIP8" fails a surface-mount part, "NONE,SO8" fails only through-hole.
        const std::string package = upper(symbolOf(part)->package);
        const std::size_t comma = package.find(',');
        if (surfaceMount) {
            if (comma == std::string::npos || package.find("NONE", comma) != std::string::npos)
                return error(format(kNoSurfacePackage, label));
            return true;
        }
        if (package.substr(0, comma).find("NONE") != std::string::npos)
            return error(format(kNoThroughHolePackage, label));
        return true;
    }

    bool connected(int partIndex, const PinLead& pin)
    {
        // The scan does not stop at the first hit, so every text on the pin is marked attached.
        // Text is tested against the whole pin line with tolerance 3; wires, dots and parts only
        // against the pin's first end.
        bool found = false;
        for (int i = 1; i <= g_current.liveCount(); ++i) {
            const DrawObject& o = g_current.at(i);
            if (i == partIndex || o.sheet() != g_current.at(partIndex).sheet())
                continue;
            if (o.type() == kObjText && HitTestWire(o.w[0], o.w[1], pin.x1, pin.y1, pin.x2, pin.y2, 3)) {
                attached_[static_cast<std::size_t>(i)] = true;
                found = true;
            } else if (o.type() == kObjLine) {
                // Either end of the wire counts.
                found = found || near(o.w[0], o.w[1], pin.x1, pin.y1, kWireReach) || near(o.w[2], o.w[3], pin.x1, pin.y1, kWireReach);
            } else if (o.type() == kObjDot) {
                found = found || near(o.w[0], o.w[1], pin.x1, pin.y1, kWireReach);
            } else if (o.isPart()) {
                found = found || touchesPartAt(o, pin);
            }
        }
        return found;
    }

    // A nameless symbol (ground, supply: no text, or a symbol without a designator, whose text
    // is only its library name) sitting on the pin, or a pin of another part touching it.
    static bool touchesPartAt(const DrawObject& o, const PinLead& pin)
    {
        const PartSymbol* symbol = symbolOf(o);
        const bool nameless = !o.text || !o.text[0] || (symbol && symbol->w[15] == 1);
        if (nameless && near(o.w[0], o.w[1], pin.x1, pin.y1, kWireReach))
            return true;
        for (const PinLead& other : PartPinLeads(o))
            if (near(other.x1, other.y1, pin.x1, pin.y1, kWireReach))
                return true;
        return false;
    }

    bool checkTerminal(int partIndex, const PinLead& pin, const std::string& label)
    {
        // The pin's symbol element supplies the text used to name the terminal in the report.
        const DrawObject& element = g_symbolElements[pin.element];
        // Every pin counts, whatever its kind; a pin left open on purpose carries a text (such
        // as "NC"), which attaches it.
        if (connected(partIndex, pin) || !g_checkOptions.unattachedTerminals)
            return true;
        // Counted apart from errors_ and summed up once at the end of run.
        ++unconnected_;
        const std::string name = pinName(g_current.at(partIndex), element.text);
        return results_.report(name.empty() ? format("No connection on one terminal of %s", label)
                                            : format("No connection on terminal %s-%s", label, name));
    }

    bool onAnyWire(const DrawObject& text)
    {
        // A text counts as on a wire when its anchor lies within 3 of any wire on its own sheet.
        for (int i = 1; i <= g_current.liveCount(); ++i) {
            const DrawObject& w = g_current.at(i);
            if (w.type() == kObjLine && w.sheet() == text.sheet() &&
                HitTestWire(text.w[0], text.w[1], w.w[0], w.w[1], w.w[2], w.w[3], 3))
                return true;
        }
        return false;
    }

    bool findUnattachedText()
    {
        for (int i = 1; i <= g_current.liveCount(); ++i) {
            const DrawObject& t = g_current.at(i);
            // Skipped are texts marked attached, texts of 12 or more characters, those starting
            // with ';' or '#', and those lying on a wire; every other text is reported with its
            // position.
            if (t.type() != kObjText || !t.text || attached_[static_cast<std::size_t>(i)] || std::strlen(t.text) >= 12 ||
                t.text[0] == ';' || t.text[0] == '#' || onAnyWire(t))
                continue;
            if (!results_.report(format("Found unattached text: %s", t.text) + at("\n At: x=%.1f, y=%.1f", t.w[0], t.w[1])))
                return false;
        }
        return true;
    }

    CheckResults& results_;
    std::vector<bool> attached_;
    int parts_ = 0;
    int errors_ = 0;
    int unconnected_ = 0;
};

// ---- wire corrections ----

struct Span {
    bool vertical = false;
    int fixed = 0;       // the common x (vertical) or y (horizontal)
    // low <= high along the span.
    int low = 0, high = 0;
};

bool spanOf(const DrawObject& w, Span& s)
{
    // Only axis-aligned wires get a span, and a wire whose two points are equal counts as
    // vertical; a diagonal wire gives false and is left as it is.
    if (w.w[0] == w.w[2]) {
        s = {true, w.w[0], std::min(w.w[1], w.w[3]), std::max(w.w[1], w.w[3])};
        return true;
    }
    if (w.w[1] == w.w[3]) {
        s = {false, w.w[1], std::min(w.w[0], w.w[2]), std::max(w.w[0], w.w[2])};
        return true;
    }
    return false;
}

void setSpan(DrawObject& w, const Span& s)
{
    // The low end is written to the first point, so a wire may come back with its ends swapped.
    if (s.vertical) {
        w.w[0] = w.w[2] = s.fixed;
        w.w[1] = s.low;
        w.w[3] = s.high;
    } else {
        w.w[1] = w.w[3] = s.fixed;
        w.w[0] = s.low;
        w.w[2] = s.high;
    }
}

bool isWireOf(int i, int sheet) { return g_current.at(i).type() == kObjLine && g_current.at(i).sheet() == sheet; }

Segment segmentOf(const DrawObject& w) { return {w.w[0], w.w[1], w.w[2], w.w[3]}; }

Segment segmentOf(const Span& s)
{
    return s.vertical ? Segment{s.fixed, s.low, s.fixed, s.high} : Segment{s.low, s.fixed, s.high, s.fixed};
}

// Whether wires a and b, made one, touch just what the two of them touch. The ends between them
// go: a wire crossing where one of them ended, or a pin ending beside that end, would come apart.
bool mergeKeepsContacts(int sheet, int a, int b, const Span& merged)
{
    // Every other object on the sheet must touch the merged wire exactly when it touched either
    // original.
    const Segment first = segmentOf(g_current.at(a)), second = segmentOf(g_current.at(b)), one = segmentOf(merged);
    for (int k = 1; k <= g_current.liveCount(); ++k) {
        const DrawObject& o = g_current.at(k);
        if (k != a && k != b && o.sheet() == sheet && (TouchesWire(o, first) || TouchesWire(o, second)) != TouchesWire(o, one))
            return false;
    }
    return true;
}

int mergeOverlaps(int sheet)
{
    int changes = 0;
    for (int i = 1; i <= g_current.liveCount(); ++i) {
        if (!isWireOf(i, sheet))
            continue;
        DrawObject& w = g_current.at(i);
        // Deleted stubs are not counted as changes; e.g. a wire from (0,0) to (4,3) sums to 7 and
        // goes.
        if (std::abs(w.w[2] - w.w[0]) + std::abs(w.w[3] - w.w[1]) < kShortStub) {
            DeleteObject(i);
            continue;
        }
        Span a;
        if (!spanOf(w, a))
            continue;
        // a grows with each merge, so later wires are compared with the grown span.
        for (int j = 1; j <= g_current.liveCount(); ++j) {
            Span b;
            if (j == i || !isWireOf(j, sheet) || !spanOf(g_current.at(j), b) || b.vertical != a.vertical || b.fixed != a.fixed)
                continue;
            // Wires that only meet end to end stay apart: a third wire may tee there.
            if (b.high <= a.low || b.low >= a.high)
                continue;
            Span merged = a;
            merged.low = std::min(a.low, b.low);
            merged.high = std::max(a.high, b.high);
            if (!mergeKeepsContacts(sheet, i, j, merged))
                continue;
            a = merged;
            setSpan(w, a);
            DeleteObject(j);
            ++changes;
        }
    }
    return changes;
}

// A wire end lying on a pin goes to the pin's connection end (the end at the outline, where
// the part is wired, however the pin line was drawn): along x for a horizontal pin, along y
// for a vertical one.
int moveWireEndsOntoPins(int sheet)
{
    const int count = g_current.liveCount();
    // Moves are first made on copies of every object's words, so the contact check weighs them
    // together before any object changes.
    std::vector<DrawObjectWords> proposed(static_cast<std::size_t>(count) + 1);
    std::vector<int> endsMoved(proposed.size(), 0);
    for (int i = 1; i <= count; ++i)
        proposed[static_cast<std::size_t>(i)] = g_current.at(i).w;
    for (int p = 1; p <= count; ++p) {
        const DrawObject& part = g_current.at(p);
        if (!part.isPart() || part.sheet() != sheet || !part.text || !part.text[0] || !symbolOf(part))
            continue;
        for (const PinLead& pin : PartPinLeads(part)) {
            // A pin whose ends share a y is horizontal; any other counts as vertical.
            const bool horizontal = pin.y1 == pin.y2;
            for (int i = 1; i <= count; ++i) {
                if (!isWireOf(i, sheet))
                    continue;
                DrawObjectWords& w = proposed[static_cast<std::size_t>(i)];
                for (int end = 0; end < 2; ++end) {
                    int& x = w[static_cast<std::size_t>(end * 2)];
                    int& y = w[static_cast<std::size_t>(end * 2 + 1)];
                    if (!HitTestWire(x, y, pin.x1, pin.y1, pin.x2, pin.y2, kPinReach))
                        continue;
                    int& along = horizontal ? x : y;
                    const int before = along;
                    // Only the coordinate along the pin changes, set to the pin's first end: a
                    // horizontal pin with x1 = 100 moves a wire end at (96, 50) to (100, 50).
                    along = horizontal ? pin.x1 : pin.y1;
                    if (std::abs(along - before) > kMovedEnough)
                        ++endsMoved[static_cast<std::size_t>(i)];
                }
            }
        }
    }
    // A wire whose new end would join or part anything else keeps its ends: the check never
    // changes what is connected.
    std::vector<char> moves(proposed.size(), 0);
    for (int i = 1; i <= count; ++i)
        moves[static_cast<std::size_t>(i)] = proposed[static_cast<std::size_t>(i)] != g_current.at(i).w;
    KeepContactsOfMoves(proposed, moves);
    int changes = 0;
    for (int i = 1; i <= count; ++i)
        if (moves[static_cast<std::size_t>(i)]) {
            g_current.at(i).w = proposed[static_cast<std::size_t>(i)];
            // Counts ends moved by more than kMovedEnough on wires whose move was kept.
            changes += endsMoved[static_cast<std::size_t>(i)];
        }
    return changes;
}

std::vector<std::array<int32_t, kDrawObjectWords>> wordsOfStore()
{
    // Words of objects 1..liveCount, compared before and after to tell whether the check changed
    // anything.
    std::vector<std::array<int32_t, kDrawObjectWords>> words;
    for (int i = 1; i <= g_current.liveCount(); ++i)
        words.push_back(g_current.at(i).w);
    return words;
}

}  // namespace

std::string DesignCheckReportPath(const CSchemoraDoc& doc)
{
    const std::string& path = doc.GetPathName();
    // An unsaved document's report is its title plus .RPT; otherwise its path with the extension
    // replaced.
    if (path.empty())
        return doc.GetTitle() + ".RPT";
    return plat::replaceExtension(path, ".RPT");
}

int FixOverlappedLines(int sheetCount, bool mergeOverlapped)
{
    int changes = 0;
    // A sheet count below 1 still checks sheet 1; on each sheet merging runs before moving ends,
    // so ends move on merged wires.
    for (int sheet = 1; sheet <= std::max(1, sheetCount); ++sheet) {
        if (mergeOverlapped)
            changes += mergeOverlaps(sheet);
        changes += moveWireEndsOntoPins(sheet);
    }
    return changes;
}

void RunDesignCheck(CSchemoraDoc& doc)
{
    // The modified flag and all words are kept so the check can be undone whole or leave no trace.
    const bool wasModified = doc.IsModified();
    const auto before = wordsOfStore();
    // Every object, up to kSelectionSlots-1 of them, is selected only while PushUndoSnapshot runs;
    // the selection is then emptied.
    const int n = std::min(g_current.liveCount(), kSelectionSlots - 1);
    for (int i = 1; i <= n; ++i)
        g_editState.SelectionList[static_cast<std::size_t>(i)] = i;
    g_editState.selectionCount = n;
    PushUndoSnapshot();
    g_editState.selectionCount = 0;
    // Pin texts are bound for each placed part's symbol before any check reads the pins.
    for (int i = 1; i <= g_current.liveCount(); ++i)
        if (g_current.at(i).isPart() && symbolOf(g_current.at(i)))
            BindPinTexts(g_current.at(i).symbolIndex());

    const std::string reportPath = DesignCheckReportPath(doc);
    // The report replaces an older one only when it was written whole; a report that cannot
    // be written stops the check before it corrects anything.
    std::optional<plat::AtomicFile> file;
    const auto stop = [&](const plat::WriteError& error) {
        plat::MessageBox(error.message(plat::LoadString(scm::kStrDiskError)), plat::kMbOk | plat::kMbIconStop);
        // Corrections made before the report failed are taken back with the check's own step.
        if (wordsOfStore() == before)
            WithdrawLastUndoStep();
        else
            UndoLastStep();
        doc.SetModifiedFlag(wasModified);
    };
    if (g_checkOptions.saveResults) {
        file.emplace(plat::resolvePath(reportPath));
        // A report file that cannot be opened stops the run before any check or correction.
        if (!file->good())
            return stop(*file->error());
    }
    CheckResults results(file ? &*file : nullptr);
    PartChecker checker(results, g_current.liveCount());
    const bool finished = checker.run();
    // Taken before the correction line is written, so the box after a file run shows the last
    // check result.
    const std::string lastResult = results.last();
    // The corrections are part of the results: the report lists them as the boxes show them.
    const int fixed = finished ? FixOverlappedLines(doc.data().numberOfSheets, g_checkOptions.overlappedLines) : 0;
    const std::string fixedText = "Fixed/removed " + std::to_string(fixed) + " overlapped line(s)";
    if (file) {
        if (fixed > 0)
            file->put(fixedText + "\n");
        // On a failed commit, stop takes back any correction made and restores the modified flag.
        if (const plat::WriteResult written = file->commit(); !written)
            return stop(*written.error());
    }
    if (finished && g_checkOptions.saveResults && !lastResult.empty())
        plat::MessageBox(lastResult);
    if (finished) {
        if (fixed > 0)
            plat::MessageBox(fixedText);
        // Regridding and junction dots come after the report is committed, so they are not listed
        // but do count in the comparison below.
        if (g_checkOptions.snapToGrid)
            ReGridObjects();
        RefreshJunctionDots();
    }
    // Any correction is kept as one undo step and marks the drawing; a check that changed
    // nothing leaves neither.
    if (wordsOfStore() == before) {
        WithdrawLastUndoStep();
        doc.SetModifiedFlag(wasModified);
    } else {
        doc.SetModifiedFlag(true);
    }
    RedrawActiveFrame();
    // The report is offered only when it was saved and the check ran to the end.
    if (finished && g_checkOptions.saveResults &&
        plat::MessageBox("View design check report?", plat::kMbYesNo | plat::kMbIconQuestion) == plat::kIdYes)
        plat::uiHost().showTextFile(reportPath);
}
