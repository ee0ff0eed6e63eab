/*
 * Carries out the progress counting of a long check and the small helpers that turn geometry into
 * findings and findings into counts and names. DrcWork numbers its phases from zero as beginPhase
 * is called, and advance turns the steps done into a share of a fixed 1000 units per phase before
 * asking the step function; once that function answers false, every later advance returns false.
 * FindingAt marks a point with the fixed spot size, and FindingAround marks a box by its centre
 * and half sides.
 */
#include "tracelyn/check/drc_findings.h"

#include <algorithm>
#include <cmath>

void DrcWork::beginPhase(int steps)
{
    ++phase_;
    // At least one step, so the division in advance never divides by zero; a phase begun with 0
    // steps counts as one.
    steps_ = std::max(steps, 1);
    done_ = 0;
}

bool DrcWork::advance()
{
    if (stopped_)
        return false;
    ++done_;
    // The step function is asked only every 256th step. Example with 2 phases, in phase 1 of 1000
    // steps at done_ 512: within = 1000 * 512 / 1000 = 512, and done = 1 * 1000 + 512 = 1512 of
    // 2000.
    if (step_ && done_ % kStepsBetweenQuestions == 0) {
        // min keeps extra advances from running past the phase's 1000 units; 64 bits keep 1000 *
        // done_ from overflowing.
        const int64_t within = int64_t{kUnitsPerPhase} * std::min(done_, steps_) / steps_;
        // Before any beginPhase, phase_ is -1 and clamps to 0.
        const int done = static_cast<int>(std::clamp(phase_, 0, phases_) * kUnitsPerPhase + within);
        stopped_ = !step_(done, phases_ * kUnitsPerPhase);
    }
    return !stopped_;
}

DrcFinding FindingAt(DrcRule rule, double x, double y, int objectA, int objectB)
{
    // Clamping first keeps the rounded value inside int32 range for the cast.
    const auto rounded = [](double v) { return static_cast<int32_t>(std::lround(std::clamp(v, -2.0e9, 2.0e9))); };
    return {rule, rounded(x), rounded(y), kDrcSpotMark, kDrcSpotMark, objectA, objectB};
}

DrcFinding FindingAround(DrcRule rule, const ExtentBox& box, int object)
{
    // Both lambdas work in 64 bits so that sums of large coordinates do not overflow; half
    // truncates. Example: left 100, right 301 gives middle 200 and half 100.
    const auto half = [](int64_t low, int64_t high) { return static_cast<int32_t>((high - low) / 2); };
    const auto middle = [](int64_t low, int64_t high) { return static_cast<int32_t>((low + high) / 2); };
    return {rule, middle(box.left, box.right), middle(box.top, box.bottom), half(box.left, box.right),
            half(box.top, box.bottom), object};
}

std::array<int, kDrcRuleCount> CountByRule(const std::vector<DrcFinding>& findings)
{
    std::array<int, kDrcRuleCount> counts{};
    for (const DrcFinding& f : findings)
        ++counts[static_cast<size_t>(f.rule)];
    return counts;
}

std::string_view DrcRuleName(DrcRule rule)
{
    switch (rule) {
    case DrcRule::kShort: return "Shorts between nets";
    case DrcRule::kPadToTrace: return "Pad to trace clearance";
    case DrcRule::kTraceToTrace: return "Trace to trace clearance";
    case DrcRule::kPadToVia: return "Pad to via clearance";
    case DrcRule::kReference: return "Reference designators";
    case DrcRule::kSilkscreen: return "Silkscreen in solderable surface";
    case DrcRule::kBottomText: return "Bottom silkscreen text not mirrored";
    case DrcRule::kOutside: return "Objects outside of outline";
    case DrcRule::kTraceWidth: return "Traces below the minimum width";
    case DrcRule::kPadSize: return "Pads below the minimum size";
    case DrcRule::kHoleSize: return "Holes below the minimum size";
    case DrcRule::kRingWidth: return "Rings below the minimum width";
    case DrcRule::kOpenConnection: return "Unrouted connections";
    case DrcRule::kLayerChangeWithoutHole: return "Layer changes without a hole";
    case DrcRule::kCopperOffLayer: return "Traces ending on a pad of another layer";
    case DrcRule::kExtraCopper: return "Copper joining pins of no net";
    }
    // Reached only for a value outside the enum.
    return "";
}
