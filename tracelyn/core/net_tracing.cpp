/*
 * Helpers of net tracing: a search of the pin-name list that leaves its position in a shared
 * global, a test of whether two traces' geometry touches, and the formatting of one pin name and
 * of the joined pin list for the status line. FindNetPin and g_netPinNames share state, and a
 * caller reads g_netPinIndex after each search.
 */
#include "tracelyn/core/net_tracing.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

NetPinNames g_netPinNames;
int g_netPinIndex = 0;

namespace {

constexpr size_t kShortListNames = 10;
constexpr size_t kShortListLength = 100;
constexpr size_t kJoinLimit = 492;

}  // namespace

int FindNetPin(std::string_view name)
{
    const std::vector<std::string>& names = g_netPinNames.names;
    // The global itself is the loop counter, so with no match it ends at the list's size: a list
    // of 3 names leaves 3.
    for (g_netPinIndex = 0; g_netPinIndex < static_cast<int>(names.size()); ++g_netPinIndex)
        if (names[static_cast<size_t>(g_netPinIndex)] == name)
            return 1;
    return 0;
}

int SegmentsTouch(const BoardObject& a, const BoardObject& b)
{
    // t is half the wider width (word 7). Ends touch when they lie within a square of side 2t, not
    // a circle: widths 8 give t = 4, so ends 3 apart in x and 3 in y touch.
    const double t = std::max(a.w[7], b.w[7]) / 2.0;
    const double ax1 = a.w[0], ay1 = a.w[1], ax2 = a.w[2], ay2 = a.w[3];
    const double bx1 = b.w[0], by1 = b.w[1], bx2 = b.w[2], by2 = b.w[3];
    for (const auto& [px, py] : {std::pair{ax1, ay1}, {ax2, ay2}})
        for (const auto& [qx, qy] : {std::pair{bx1, by1}, {bx2, by2}})
            if (std::fabs(px - qx) < t && std::fabs(py - qy) < t)
                return 1;
    // Two ranges overlap once each low end, lowered by t, reaches the other's high end.
    auto overlap = [t](double a1, double a2, double b1, double b2) {
        return std::min(a1, a2) - t <= std::max(b1, b2) && std::min(b1, b2) - t <= std::max(a1, a2);
    };
    // Two vertical traces touch only on exactly the same x; two horizontal ones (next test) only
    // on the same y.
    if (ax1 == ax2 && bx1 == bx2)
        return ax1 == bx1 && overlap(ay1, ay2, by1, by2) ? 1 : 0;
    if (ay1 == ay2 && by1 == by2)
        return ay1 == by1 && overlap(ax1, ax2, bx1, bx2) ? 1 : 0;
    // The crossing of the two lines, vertical ones included.
    const double dax = ax2 - ax1, day = ay2 - ay1, dbx = bx2 - bx1, dby = by2 - by1;
    const double denominator = dax * dby - day * dbx;
    // Parallel traces that are not both vertical or both horizontal, and whose ends are not close,
    // count as apart, even when they lie on one line.
    if (denominator == 0)
        return 0;
    // s is the crossing's place along a. For a = (0,0)-(10,10) and b = (0,10)-(10,0): denominator
    // = -200, s = 0.5, crossing (5,5), inside both boxes with the half-unit margin.
    const double s = ((bx1 - ax1) * dby - (by1 - ay1) * dbx) / denominator;
    const double x = ax1 + s * dax, y = ay1 + s * day;
    auto within = [](double v, double e1, double e2) { return v >= std::min(e1, e2) - 0.5 && v <= std::max(e1, e2) + 0.5; };
    return within(x, ax1, ax2) && within(y, ay1, ay2) && within(x, bx1, bx2) && within(y, by1, by2) ? 1 : 0;
}

std::string FormatPinName(const BoardObject& part, std::string_view pin)
{
    // A part without text gives an empty label; without a ':' the whole text is kept.
    std::string_view label = part.text() ? part.text() : "";
    label = label.substr(0, label.find(':'));
    // Label "R:..." with reference 12 and pin "2" gives "R12-2".
    return std::string(label) + std::to_string(part.w[7]) + "-" + (pin.empty() ? std::string("X") : std::string(pin));
}

std::string JoinNetPinNames(const std::vector<std::string>& names)
{
    std::string text;
    size_t added = 0;
    for (const std::string& name : names) {
        text += name;
        text += ",";
        ++added;
        // Adding stops once the text passes kJoinLimit, so it stays near kMaxStatusText.
        if (text.size() > kJoinLimit)
            break;
    }
    if (added > kShortListNames) {
        text.resize(std::min(text.size(), kShortListLength));
        // Cutting back to the last comma drops a partly cut name and that comma; with no comma in
        // the first 100 characters nothing but the suffix is left.
        text.resize(text.rfind(',') == std::string::npos ? 0 : text.rfind(','));
        text += kLargeNetSuffix;
    }
    if (!text.empty() && text.back() == ',')
        text.pop_back();
    if (text.size() > kMaxStatusText - 1)
        text.resize(kMaxStatusText - 1);
    return text;
}
