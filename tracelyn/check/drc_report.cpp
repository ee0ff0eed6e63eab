/*
 * Runs the design-rule check on the current board and reports it: RunDesignRuleCheck drives
 * CheckDesignRules under a CheckProgress that polls Escape and the progress window. PlaceDrcMarks
 * then replaces the previous marks with one mark per finding as a single undo step, and
 * DrcReportText builds the closing message. A cancelled check returns before any mark is touched,
 * so the board stays as it was.
 */
#include "tracelyn/check/drc_report.h"

#include "platform/app/keys.h"
#include "platform/core/ui_host.h"
#include "tracelyn/check/design_rule_check.h"
#include "tracelyn/core/board_state.h"
#include "tracelyn/core/board_undo.h"
#include "tracelyn/core/drc_marks.h"
#include "tracelyn/core/frame_services.h"
#include "tracelyn/core/object_append.h"
#include "tracelyn/core/router_progress.h"
#include "tracelyn/core/workspace_services.h"

#include <algorithm>
#include <numeric>

namespace {

constexpr const char* kProgressText = "Design rule check";

// Every record from `first` to the count, whole, for the undo step: undoing it writes them
// back and drops the marks laid after the count.
BoardUndoEntry snapshotFrom(int first)
{
    BoardUndoEntry entry;
    entry.kind = kUndoModified;
    const int count = std::min(g_board.count, g_board.capacity - 1);
    for (int i = std::max(first, 1); i <= count; ++i)
        entry.snapshot.push_back(UndoSlot{i, OwnedObject(g_board.objects[i])});
    entry.count = static_cast<int32_t>(entry.snapshot.size());
    entry.baseCount = count;
    return entry;
}

// Asked by the check now and then: the progress window moves on (on a large board) and
// pending messages run, so Cancel gets through; Escape stops the check as well.
class CheckProgress {
public:
    // Escape is read once and ignored, and both abort flags are cleared, so a state left from
    // before the check is not taken as a stop.
    CheckProgress() : shown_(g_board.count >= kDrcProgressObjects)
    {
        (void)plat::GetAsyncKeyState(plat::kVkEscape);
        g_progress.abort = 0;
        g_progress.stoppedByUser = 0;
        if (shown_)
            ShowProgressWindow(0, 0, kProgressText, kProgressStart);
    }
    ~CheckProgress()
    {
        if (shown_)
            ShowProgressWindow(0, 0, nullptr, kProgressEnd);
    }
    CheckProgress(const CheckProgress&) = delete;
    CheckProgress& operator=(const CheckProgress&) = delete;

    // Returns false once g_progress.abort is set, whether by Escape here or by the window's
    // Cancel; the flag stays set, so every later step returns false too.
    bool step(int done, int total)
    {
        if (shown_)
            ShowProgressStep(done, total, kProgressText);
        if (plat::GetAsyncKeyState(plat::kVkEscape) != 0) {
            g_progress.abort = 1;
            g_progress.stoppedByUser = 1;
        }
        return g_progress.abort == 0;
    }

private:
    bool shown_;
};

}  // namespace

std::string DrcNetlistLine(const NetlistOrigin& netlist)
{
    switch (netlist.from) {
    case NetlistOrigin::From::kLoaded: return "Compared with the netlist loaded for this board: " + netlist.path;
    case NetlistOrigin::From::kBeside: return "Compared with the netlist beside the board: " + netlist.path;
    case NetlistOrigin::From::kNone: break;
    }
    return kDrcNoNetlistLine;
}

std::string DrcReportText(const std::array<int, kDrcRuleCount>& counts, int notPlaced, bool noOutline,
                          const NetlistOrigin& netlist)
{
    std::string text;
    // The counts add to zero only when no rule found anything; the message then opens with
    // kDrcNothingFound instead of the list.
    if (std::accumulate(counts.begin(), counts.end(), 0) == 0) {
        text = kDrcNothingFound;
    } else {
        text = "Design rule errors found:";
        for (int r = 0; r < kDrcRuleCount; ++r)
            if (counts[static_cast<size_t>(r)] > 0)
                text += "\n" + std::string(DrcRuleName(static_cast<DrcRule>(r))) + ": "
                        + std::to_string(counts[static_cast<size_t>(r)]);
    }
    if (notPlaced > 0)
        text += "\n" + std::to_string(notPlaced) + " marks could not be placed: the board is full";
    if (noOutline)
        text += "\nThe board has no outline: objects outside of it were not checked";
    return text + "\n" + DrcNetlistLine(netlist);
}

int PlaceDrcMarks(const std::vector<DrcFinding>& findings)
{
    // With no board, every finding counts as not placed.
    if (g_board.objects == nullptr)
        return static_cast<int>(findings.size());
    const int firstMark = FirstDrcMark();
    // With no mark on the board and nothing to lay, returns 0 without pushing an undo step, so the
    // undo history stays unchanged.
    if (firstMark > g_board.count && findings.empty())
        return 0;
    // Deleting the marks may lower the count over deleted records before the first mark too.
    const int first = std::min(firstMark, CountWithoutTrailingMarks() + 1);
    // The snapshot is taken before DeleteDrcMarks, so undoing puts back the old marks and the
    // records they stood in.
    BoardUndoEntry before = snapshotFrom(first);
    DeleteDrcMarks();
    size_t placed = 0;
    // Stops at the first finding with no room or that AddDrcMark refuses; every finding from there
    // on counts as not placed, e.g. 10 findings with 7 placed returns 3.
    while (placed < findings.size() && StoreHasRoomFor(1)) {
        const DrcFinding& f = findings[placed];
        if (AddDrcMark(f.x, f.y, f.w, f.h) == 0)
            break;
        ++placed;
    }
    PushPreparedUndo(std::move(before));
    return static_cast<int>(findings.size() - placed);
}

void RunDesignRuleCheck(const DrcSettings& settings)
{
    if (g_board.objects == nullptr)
        return;
    if (!settings.anyRule()) {
        plat::MessageBox(kDrcNoRules, plat::kMbIconInformation);
        return;
    }
    DrcResult result;
    {
        CheckProgress progress;
        // The inner scope ends the progress, closing its window, before any mark is placed.
        result = CheckDesignRules(settings, [&](int done, int total) { return progress.step(done, total); });
    }
    if (result.cancelled) {
        SetStatusText(kDrcCancelled, kPaneMessage);
        return;
    }
    const int notPlaced = PlaceDrcMarks(result.findings);
    RedrawActiveFrame();
    const std::array<int, kDrcRuleCount> counts = CountByRule(result.findings);
    // A board with no outline gets the exclamation icon even when nothing was found, since objects
    // outside the outline went unchecked.
    const bool clean = result.findings.empty() && !result.noOutline;
    plat::MessageBox(DrcReportText(counts, notPlaced, result.noOutline, result.netlist),
                     clean ? plat::kMbIconInformation : plat::kMbIconExclamation);
}
