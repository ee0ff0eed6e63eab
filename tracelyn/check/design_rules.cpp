/*
 * Holds the global clearances and converts them between board units and the dialog's text in mils
 * or millimetres.
 */
#include "tracelyn/check/design_rules.h"

#include "common/rounding.h"

#include <cstdio>
#include <cstdlib>
#include <limits>

DesignRuleClearances g_designRules;

namespace {

constexpr double kMilsPerMillimetre = 39.37008;
constexpr size_t kClearanceFieldChars = 20;

}  // namespace

std::string ClearanceFieldText(int32_t value, bool metric)
{
    char text[64];
    if (metric)
        std::snprintf(text, sizeof text, "%.3g", value / (kMilsPerMillimetre * 10));
    else
        std::snprintf(text, sizeof text, "%.1f", value * 0.1);
    return text;
}

int32_t ClearanceFromField(std::string_view text, bool metric)
{
    const std::string field(text.substr(0, kClearanceFieldChars));
    const double value = std::strtod(field.c_str(), nullptr);
    // Board units are tenths of a mil in both unit modes.
    const double units = metric ? value * kMilsPerMillimetre * 10 : value * 10;
    constexpr double kLimit = std::numeric_limits<int32_t>::max();
    // The negated test sends NaN and anything outside the int32 range to 0, so the casts below
    // cannot overflow. For example, "2.54" in metric mode gives about 1000.0003 units, which
    // rounds to 1000.
    if (!(units > -kLimit && units < kLimit))
        return 0;
    return metric ? RoundHalfUp(units) : static_cast<int32_t>(units);
}
