/*
 * Writes Gerber text into the shared plot stream: the aperture table is filled through
 * RegisterAperture, PlotHeader then declares each entry as D-code kFirstDcode plus its index, the
 * drawing calls append records that select apertures by that same index, and PlotEnd closes the
 * file. Coordinates go out as integer board units with y negated. Every writer returns without
 * output while the stream is unset.
 */
#include "tracelyn/output/gerber_primitives.h"

#include "platform/core/ui_host.h"
#include "tracelyn/core/arc_trace_bend.h"
#include "tracelyn/core/router_progress.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>

ApertureTable g_apertureTable;
PlotStream g_plotStream;

namespace {

// What a miss hands back: the last selection that went through (empty at start).
std::string g_fallbackSelect;
// "D<code>*\n" for every entry of the table, made once per table rather than per record.
std::vector<std::string> g_selectTexts;

const std::string& selectText(size_t index)
{
    // Grows the cache up to index, so entry k reads "D" followed by kFirstDcode + k; index 3 gives
    // "D13*\n".
    while (g_selectTexts.size() <= index) {
        std::string text = "D";
        AppendInt(text, kFirstDcode + static_cast<int64_t>(g_selectTexts.size()));
        text += "*\n";
        g_selectTexts.push_back(std::move(text));
    }
    return g_selectTexts[index];
}

std::string* out()
{
    return g_plotStream.text;
}

void appendPoint(std::string& text, int x, int y)
{
    text += 'X';
    AppendInt(text, x);
    text += 'Y';
    // Negated as 64-bit so that the most negative int does not overflow.
    AppendInt(text, -static_cast<int64_t>(y));
}

const char* shapeLetter(int32_t shape)
{
    switch (shape) {
    case kApertureOval: return "O";
    case kApertureRectangle: return "R";
    default: return "C";
    }
}

}  // namespace

void AppendInt(std::string& text, int64_t value)
{
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    text.append(buffer, result.ptr);
}

void AppendInches(std::string& text, int64_t units)
{
    // Example: -12500 gives "-", then "1", then ".2500", so "-1.2500"; units % 10000 is below
    // 10000 and fits the four digits.
    if (units < 0) {
        text += '-';
        units = -units;
    }
    AppendInt(text, units / 10000);
    char digits[6];
    std::snprintf(digits, sizeof digits, ".%04d", static_cast<int>(units % 10000));
    text += digits;
}

int FindAperture(int32_t shape, int32_t x, int32_t y)
{
    // Round entries keep y equal to x, so a round lookup matches whatever y the caller passes.
    if (shape == kApertureRound)
        y = x;
    const std::vector<Aperture>& entries = g_apertureTable.entries;
    for (size_t i = 0; i < entries.size(); ++i) {
        const Aperture& a = entries[i];
        if (a.shape == shape && a.x == x && a.y == y)
            return static_cast<int>(i);
    }
    return -1;
}

int RegisterAperture(int32_t shape, int32_t x, int32_t y)
{
    if (shape == kApertureRound)
        y = x;
    const int found = FindAperture(shape, x, y);
    if (found >= 0)
        return found;
    // -1 when the table is full; PlotFlash writes nothing for a negative index.
    if (g_apertureTable.entries.size() >= kMaxApertures)
        return -1;
    g_apertureTable.entries.push_back({shape, x, y});
    return static_cast<int>(g_apertureTable.entries.size() - 1);
}

std::string_view SelectAperture(int width)
{
    const int index = FindAperture(kApertureRound, width, width);
    // On a miss the record is still written with the last selection that succeeded (empty before
    // any), while the abort flag tells the caller to stop.
    if (index < 0) {
        if (g_progress.shown)
            CloseProgressWindow();
        char message[64];
        std::snprintf(message, sizeof message, "Can't find width for %d", width);
        plat::MessageBox(message, plat::kMbIconStop);
        g_progress.abort = 1;
        return g_fallbackSelect;
    }
    const std::string& text = selectText(static_cast<size_t>(index));
    if (g_fallbackSelect != text)
        g_fallbackSelect = text;
    return text;
}

void PlotLine(int x1, int y1, int x2, int y2, int /*layer*/, int width)
{
    // A width of 0 is looked up as 1.
    const std::string_view select = SelectAperture(width == 0 ? 1 : width);
    std::string* text = out();
    // Runs after SelectAperture so that a missing width is reported even with no stream set.
    if (text == nullptr)
        return;
    *text += select;
    appendPoint(*text, x1, y1);
    *text += "D02*";
    appendPoint(*text, x2, y2);
    *text += "D01*\n";
}

void PlotArc(int x1, int y1, int x2, int y2, int layer, int width)
{
    if (x1 == x2 || y1 == y2) {
        PlotLine(x1, y1, x2, y2, layer, width);
        return;
    }
    const std::string_view select = SelectAperture(width == 0 ? 1 : width);
    std::string* text = out();
    if (text == nullptr)
        return;
    // Worked case: (0,0) to (10,10) about (10,0) becomes plotter points (0,0) to (10,-10), a turn
    // from 180° to 270°, counter-clockwise, so G03.
    const bool clockwise = (x1 <= x2 && y1 > y2) || (x1 > x2 && y1 <= y2);
    *text += select;
    appendPoint(*text, x1, y1);
    *text += clockwise ? "D02*G02*" : "D02*G03*";
    appendPoint(*text, x2, y2);
    *text += 'I';
    AppendInt(*text, std::abs(static_cast<int64_t>(x1) - x2));
    *text += "J0D01*G01*\n";
}

void PlotCornerArc(int x1, int y1, int x2, int y2, int layer, int width)
{
    const int64_t dx = static_cast<int64_t>(x2) - x1, dy = static_cast<int64_t>(y2) - y1;
    if (dx == 0 || dy == 0) {
        // The ends are swapped, which draws the same segment.
        PlotLine(x2, y2, x1, y1, layer, width);
        return;
    }
    const ArcTraceBend bend = ArcTraceBendOf(x1, y1, x2, y2);
    const int bx = static_cast<int>(bend.x), by = static_cast<int>(bend.y);
    // A zero run means the bend is the start point, so only the arc is drawn.
    if (bend.run != 0)
        PlotLine(x1, y1, bx, by, layer, width);
    PlotArc(bx, by, x2, y2, layer, width);
}

void PlotFlash(int x, int y, int aperture)
{
    std::string* text = out();
    if (text == nullptr || aperture < 0)
        return;
    *text += selectText(static_cast<size_t>(aperture));
    appendPoint(*text, x, y);
    *text += "D03*\n";
}

void PlotRegion(std::span<const int32_t> points)
{
    std::string* text = out();
    // An odd trailing value is dropped by the halving; fewer than three points enclose nothing.
    const size_t count = points.size() / 2;
    if (text == nullptr || count < 3)
        return;
    *text += "G36*\n";
    // Runs count + 1 times: the first point is a move (D02) and the last pass wraps to point 0 to
    // close the contour, so three points write 0, 1, 2, 0.
    for (size_t i = 0; i <= count; ++i) {
        const size_t k = i % count;
        appendPoint(*text, points[2 * k], points[2 * k + 1]);
        *text += i == 0 ? "D02*\n" : "D01*\n";
    }
    *text += "G37*\n";
}

void PlotPolarity(bool clear)
{
    if (std::string* text = out())
        *text += clear ? "%LPC*%\n" : "%LPD*%\n";
}

void PlotHeader(std::string_view title)
{
    std::string* text = out();
    if (text == nullptr)
        return;
    *text += "G04 ";
    *text += title;
    *text += "*\n%FSLAX34Y34*%\n%MOIN*%\n%LPD*%\n";
    const std::vector<Aperture>& entries = g_apertureTable.entries;
    for (size_t i = 0; i < entries.size(); ++i) {
        const Aperture& a = entries[i];
        *text += "%ADD";
        AppendInt(*text, kFirstDcode + static_cast<int64_t>(i));
        *text += shapeLetter(a.shape);
        *text += ',';
        AppendInches(*text, a.x);
        // A round aperture gives its diameter alone; other shapes give width X height.
        if (a.shape != kApertureRound) {
            *text += 'X';
            AppendInches(*text, a.y);
        }
        *text += "*%\n";
    }
    *text += "G74*\nG01*\n";
}

void PlotEnd()
{
    if (std::string* text = out())
        *text += "M02*\n";
}
