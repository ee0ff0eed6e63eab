#pragma once
// The design rules' clearances, which the check measures and the necking shares, and their
// text in the design-rules dialog.

#include <cstdint>
#include <string>
#include <string_view>

// Design-rule clearances in board units. The design-rules dialog edits them; the necking
// dialog shares the pad-to-trace value.
struct DesignRuleClearances {
    int32_t padToVia = 100;
    int32_t padToTrace = 100;
    int32_t traceToTrace = 100;
};
extern DesignRuleClearances g_designRules;

// A clearance as the design-rules dialog shows it: mils with "%.1f", or millimetres with "%.3g".
std::string ClearanceFieldText(int32_t value, bool metric);
// A typed clearance (at most 20 characters are read) in board units: mils x 10 truncated, or
// millimetres converted and rounded.
int32_t ClearanceFromField(std::string_view text, bool metric);
