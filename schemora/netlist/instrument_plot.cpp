/*
 * Draws the oscilloscope and logic analyzer plots from the samples in g_simTraces, under the view
 * settings in g_instrumentSettings. DrawInstrumentPlot draws each trace, or a "no data" word for
 * it, then the graticule or axis. On screen it adds the offset handles and the time cursor; on
 * paper it adds a legend. Axis and read-out texts come from FormatAxisLabel, whose result this
 * code reads back from g_traceLabel.text, so each read must follow its call directly. The scroll
 * helpers turn the zoom factor and plot width into sample counts, and ResetInstrumentStore empties
 * the store when the instrument changes.
 */
#include "schemora/netlist/instrument_plot.h"

#include "platform/gdi/gdi_objects.h"
#include "schemora/netlist/netlist_text.h"
#include "schemora/netlist/sim_traces.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <limits>

namespace {

using plat::rgb;

constexpr plat::ColorRef kBackground = rgb(0, 0, 0);
constexpr plat::ColorRef kGraticule = rgb(128, 128, 128);
constexpr plat::ColorRef kLevels = rgb(0, 255, 0);
constexpr plat::ColorRef kUndefined = rgb(255, 255, 0);
constexpr plat::ColorRef kCursor = rgb(255, 255, 255);
constexpr plat::ColorRef kTraceColors[kScopeChannels] = {rgb(255, 255, 0), rgb(0, 255, 255), rgb(255, 0, 255),
                                                          rgb(0, 255, 0),  rgb(255, 128, 0), rgb(128, 128, 255),
                                                          rgb(255, 0, 0),  rgb(255, 255, 255)};
// The height of one analyzer row; traceBase spaces digital traces this far apart.
constexpr int kLogicRowPixels = 13;
constexpr int kLabelGap = 6;   // pixels between two axis labels

// The samples the axes speak of: none while no channel holds measured data.
int sampleCount(bool digital)
{
    if (!AnyChannelMeasured(digital))
        return 0;
    // The stored count is kept within 0..kShownSamples before anything indexes with it.
    return std::clamp(digital ? g_simTraces.digitalCount : g_simTraces.sampleCount, 0, kShownSamples);
}

// The trace is clamped into the channel range before it indexes the flags.
bool measured(int trace) { return g_simTraces.measured[static_cast<size_t>(std::clamp(trace, 0, kTraceChannels - 1))]; }

// A channel without data draws no line: a word on its row says so. Rows closer than a line of
// text (a low plot) push the words below one another; top is where the next word may start and
// moves below the word written.
void drawNoData(plat::Dc& dc, const plat::Rect& r, int y, plat::ColorRef color, int& top)
{
    dc.SetTextColor(color);
    dc.SetBkMode(plat::kTransparent);
    const int height = dc.GetTextExtent(kNoDataText).cy;
    // For example, a 16-pixel text at y 100 with top 0 is written at 92 and moves top to 108. A
    // next row at y 105 is then written at 108 rather than 97.
    const int at = std::max(y - height / 2, top);
    dc.TextOut(r.left + 12, at, kNoDataText);
    top = at + height;
}

// The screen's y grows downwards; paper keeps the traces inside the plot.
int traceBase(bool digital, const plat::Rect& r, int trace)
{
    // Analyzer rows start 8 pixels down and lie 13 apart, so trace 2 sits at top + 34.
    if (digital)
        return r.top + kLogicRowPixels * trace + 8;
    // Scope bases share a third of the plot height, less 10, among the channels and are scaled
    // back by 3. Trace t is at top + (s*t + 10)*3, so trace 0 is 30 pixels down and each next
    // trace 3s lower. s is at least 1 on tiny plots.
    const int spacing = std::max(1, (r.height() / 3 - 10) / kScopeChannels);
    return r.top + (spacing * trace + 10) * 3;
}

void drawScopeTrace(plat::Dc& dc, const plat::Rect& r, int trace, bool printing)
{
    const auto& samples = g_simTraces.samples[static_cast<size_t>(trace)];
    // The clamped step index picks a divisor; a sample divided by it, in integer division, is its
    // pixel distance from the base line.
    const int threshold = kStepThresholds[static_cast<size_t>(std::clamp(g_simTraces.stepIndex[static_cast<size_t>(trace)], 0, kStepCount - 1))];
    const int base = traceBase(false, r, trace) + g_instrumentSettings.offsets[static_cast<size_t>(trace)];
    const plat::Pen pen(plat::kPsSolid, 0, kTraceColors[trace]);
    const plat::Pen old = dc.SelectObject(pen);
    const int factor = InstrumentZoomFactor();
    int x = r.left;
    // Drawing starts at the scroll position, with a negative position counted as 0, and advances
    // zoom-factor pixels per sample.
    for (int k = std::max(0, g_instrumentSettings.scrollPosition), drawn = 0; k < kShownSamples; ++k, ++drawn) {
        // The line stops past the right edge, or from the third sample on at an x of 0.
        // ResetInstrumentStore zeroes x, so positions that were never read end the line.
        if (x > r.right || (drawn >= 2 && g_simTraces.x[static_cast<size_t>(k)] == 0))
            break;
        int y = samples[static_cast<size_t>(k)] / threshold + base;
        // On paper the trace is clamped into the plot; on screen it may run outside.
        if (printing)
            y = std::clamp(y, r.top, r.bottom);
        if (drawn == 0)
            dc.MoveTo(x, y);
        else
            dc.LineTo(x, y);
        x += factor;
    }
    dc.SelectObject(old);
}

void drawLogicTrace(plat::Dc& dc, const plat::Rect& r, int trace)
{
    const auto& samples = g_simTraces.samples[static_cast<size_t>(trace)];
    const int base = traceBase(true, r, trace);
    const int factor = InstrumentZoomFactor();
    const plat::Pen levels(plat::kPsSolid, 0, kLevels);
    const plat::Pen undefined(plat::kPsDot, 0, kUndefined);
    const plat::Pen old = dc.SelectObject(levels);
    dc.SetTextColor(kUndefined);
    dc.SetBkMode(plat::kTransparent);
    int x = r.left;
    int last = -1;
    // The count is at least 1, so the first sample is always considered.
    const int count = std::max(sampleCount(true), 1);
    for (int k = std::max(0, g_instrumentSettings.scrollPosition); k < count && x < r.right; ++k, x += factor) {
        const int level = samples[static_cast<size_t>(k)];
        // Levels '0' and '1' are lines at the base and 5 pixels above it. A vertical edge joins
        // them where the level changes from one defined level to the other.
        if (level == '0' || level == '1') {
            const int y = level == '1' ? base - 5 : base;
            dc.SelectObject(levels);
            if (last == '0' || last == '1') {
                const int lastY = last == '1' ? base - 5 : base;
                if (lastY != y) {
                    dc.MoveTo(x, lastY);
                    dc.LineTo(x, y);
                }
            }
            dc.MoveTo(x, y);
            dc.LineTo(x + factor, y);
        } else if (g_instrumentSettings.zoomIndex == kZoomCount - 1) {
            const char letter[2] = {static_cast<char>(std::tolower(level & 0x7F)), 0};
            dc.TextOut(x, base - 10, letter);
        } else {
            dc.SelectObject(undefined);
            dc.MoveTo(x, base - 5);
            dc.LineTo(x + factor, base - 5);
        }
        // An undefined level is remembered too, so the next defined level draws no edge from it.
        last = level;
    }
    dc.SelectObject(old);
}

// The axis value at a plot column; nothing beyond the samples shown.
std::string axisText(int column, bool digital)
{
    // This is the sample under the column: column 100 at zoom factor 2 and scroll 5 is sample 55.
    const int index = column / InstrumentZoomFactor() + g_instrumentSettings.scrollPosition;
    if (index < 0 || index >= sampleCount(digital))
        return {};
    if (digital)
        FormatAxisLabel(index * static_cast<double>(g_simTraces.digitalScale), 0);
    else
        FormatAxisLabel(g_simTraces.x[static_cast<size_t>(index)], g_simTraces.analysisKind);
    // Trailing blanks are removed, and the first two characters are dropped from texts longer than
    // two.
    std::string text = g_traceLabel.text;
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text.size() > 2 ? text.substr(2) : text;
}

void drawDecadeAxis(plat::Dc& dc, const plat::Rect& r)
{
    // A decade spans points times the zoom factor in pixels, with points taken as at least 1.
    const int perDecade = std::max(1, g_simTraces.points) * InstrumentZoomFactor();
    const plat::Pen solid(plat::kPsSolid, 0, kGraticule);
    const plat::Pen dotted(plat::kPsDot, 0, kGraticule);
    const plat::Pen old = dc.SelectObject(solid);
    // The frequency starts at startFrequency, at least 1e-3, and grows tenfold per decade,
    // including decades scrolled off to the left, so labels stay with their lines.
    double frequency = std::max(1e-3, static_cast<double>(g_simTraces.startFrequency));
    const bool labelled = g_instrumentSettings.unitsDisplay && AnyChannelMeasured(false);
    // Decades closer than their labels are wide (ten points a decade) are labelled only where
    // a label clears the one before it.
    int labelEnd = std::numeric_limits<int>::min();
    // x starts scroll*zoom pixels left of the plot. Lines left of r.left are not drawn, but they
    // still advance the frequency.
    for (int x = r.left - g_instrumentSettings.scrollPosition * InstrumentZoomFactor(); x < r.right; x += perDecade) {
        if (x >= r.left) {
            dc.SelectObject(solid);
            dc.MoveTo(x, r.top);
            dc.LineTo(x, r.bottom);
            if (labelled && x + 2 >= labelEnd) {
                FormatAxisLabel(frequency, 1);
                std::string text = netlist::TrimmedRight(g_traceLabel.text);
                text = text.size() > 2 ? text.substr(2) : text;
                const int width = dc.GetTextExtent(text).cx;
                // A label that would cross the right edge is not drawn and does not move labelEnd.
                if (x + 2 + width <= r.right) {
                    dc.TextOut(x + 2, r.bottom - 14, text);
                    labelEnd = x + 2 + width + kLabelGap;
                }
            }
        }
        // With logScale on, dotted lines mark 2..9 at log10(n) of a decade's width: at 100 pixels
        // a decade, 2 falls 30 pixels and 5 falls 69 pixels after the decade line.
        if (g_instrumentSettings.logScale) {
            dc.SelectObject(dotted);
            for (int n = 2; n <= 9; ++n) {
                const int sub = x + static_cast<int>(perDecade * std::log10(n));
                if (sub >= r.left && sub < r.right) {
                    dc.MoveTo(sub, r.top);
                    dc.LineTo(sub, r.bottom);
                }
            }
        }
        frequency *= 10;
    }
    dc.SelectObject(old);
}

}  // namespace

// The trace is clamped to 0..1000 first, so a negative trace takes the first colour.
plat::ColorRef TraceColor(int trace) { return kTraceColors[static_cast<size_t>(std::clamp(trace, 0, 1000) % kScopeChannels)]; }

void DrawInstrumentGraticule(plat::Dc& dc, const plat::Rect& r, bool digital)
{
    // With the graticule switch on, only the dots are drawn: there are no ticks, labels or
    // left-edge marks.
    if (g_instrumentSettings.graticule) {
        for (int x = r.left; x < r.right; x += 10)
            for (int y = r.top + 5; y < r.bottom; y += 10)
                dc.SetPixel(x, y, kGraticule);
        return;
    }
    dc.SetTextColor(kCursor);
    dc.SetBkMode(plat::kTransparent);
    // An analog AC plot with a decade sweep gets the decade axis; every other plot gets a linear
    // tick every 10 pixels below the bottom edge.
    if (!digital && g_simTraces.analysisKind == kKindAc && g_simTraces.sweepKind == kSweepDecadeKind) {
        drawDecadeAxis(dc, r);
    } else {
        const plat::Pen pen(plat::kPsSolid, 0, kGraticule);
        const plat::Pen old = dc.SelectObject(pen);
        for (int x = r.left + 10, tick = 1; x < r.right; x += 10, ++tick) {
            // Every tenth tick, one each 100 pixels, is 5 pixels long instead of 2, and it carries
            // a label when unitsDisplay is on.
            const bool labelled = tick % 10 == 0;
            dc.MoveTo(x, r.bottom);
            dc.LineTo(x, r.bottom + (labelled ? 5 : 2));
            if (labelled && g_instrumentSettings.unitsDisplay) {
                const std::string text = axisText(x - r.left, digital);
                // An empty text means the column lies beyond the samples; its tick is already
                // drawn.
                if (text.empty())
                    continue;
                const int width = dc.GetTextExtent(text).cx;
                // The label sits just above the bottom edge, moved left by a quarter of its width.
                dc.TextOut(x - width / 4, r.bottom - 3 - dc.GetTextExtent(text).cy, text);
            }
        }
        dc.SelectObject(old);
    }
    // Only the scope gets the short marks left of the plot, every 10 pixels on the graticule's
    // rows.
    if (!digital) {
        const plat::Pen pen(plat::kPsSolid, 0, kGraticule);
        const plat::Pen old = dc.SelectObject(pen);
        for (int y = r.top + 5; y < r.bottom; y += 10) {
            dc.MoveTo(r.left - 2, y);
            dc.LineTo(r.left, y);
        }
        dc.SelectObject(old);
    }
}

namespace {

void drawLegend(plat::Dc& dc, const plat::Rect& r, bool digital, int traces)
{
    // The legend is drawn only on paper, so its text is black.
    dc.SetTextColor(rgb(0, 0, 0));
    dc.SetBkMode(plat::kTransparent);
    for (int t = 0; t < traces; ++t) {
        if (digital) {
            // Analyzer names go 60 pixels left of the plot, beside their rows.
            dc.TextOut(r.left - 60, traceBase(true, r, t) - 10, g_simTraces.names[static_cast<size_t>(t)]);
        } else {
            const int step = std::clamp(g_simTraces.stepIndex[static_cast<size_t>(t)], 0, kStepCount - 1);
            // Each scope trace gets one line below the plot, 14 pixels apart, naming its step text
            // and unit label.
            dc.TextOut(r.left, r.bottom + 10 + 14 * t,
                       netlist::Format("trace %d:%s%s", t + 1, kStepTexts[static_cast<size_t>(step)], g_simTraces.unitLabel));
        }
    }
}

}  // namespace

int InstrumentZoomFactor()
{
    // The index is clamped, so an out-of-range setting uses the nearest factor.
    return kZoomFactors[static_cast<size_t>(std::clamp(g_instrumentSettings.zoomIndex, 0, kZoomCount - 1))];
}

void ResetInstrumentStore(bool digital)
{
    // Only the first two channels get their step, offset and phase reset; the other channels keep
    // theirs.
    g_simTraces.digitalSpan = 399;
    g_simTraces.stepIndex[0] = g_simTraces.stepIndex[1] = 3;
    g_instrumentSettings.scrollPosition = 0;
    g_instrumentSettings.offsets[0] = g_instrumentSettings.offsets[1] = 0;
    g_simTraces.phase[0] = g_simTraces.phase[1] = 0;
    g_instrumentSettings.zoomIndex = 0;
    for (int i = 0; i < kShownSamples; ++i) {
        // Times count samples until a listing fills them. x is zeroed, which drawScopeTrace reads
        // as the end of the data.
        g_simTraces.digitalTimes[static_cast<size_t>(i)] = i;
        g_simTraces.x[static_cast<size_t>(i)] = 0;
    }
    // Nothing is shown that was not read: every channel starts empty until a listing fills it.
    for (int t = 0; t < kTraceChannels; ++t) {
        auto& channel = g_simTraces.samples[static_cast<size_t>(t)];
        // Digital levels are characters, so low is '0' there; analog samples hold the number 0.
        std::fill(channel.begin(), channel.begin() + kShownSamples, digital ? '0' : 0);
        g_simTraces.names[static_cast<size_t>(t)] = netlist::Format("trace%d", t + 1);
    }
    g_simTraces.measured.fill(false);
    (digital ? g_simTraces.digitalCount : g_simTraces.sampleCount) = 0;
    // The load runs after the store is emptied, so what it loads is not cleared again.
    LoadTraces(2);
}

// The result is at least 1; a 400-pixel plot at zoom factor 2 shows 200 samples.
int VisibleSamples(int plotWidth) { return std::max(1, plotWidth / InstrumentZoomFactor()); }

int TraceSpan(bool digital) { return std::max(0, sampleCount(digital)); }

int ClampScrollPosition(int position, bool digital, int plotWidth)
{
    // room is how far the view can move: 500 samples with 200 visible allow positions 0..300.
    const int room = std::max(0, TraceSpan(digital) - VisibleSamples(plotWidth));
    return std::clamp(position, 0, room);
}

int ScrollThumb(int position, bool digital, int plotWidth)
{
    const int room = TraceSpan(digital) - VisibleSamples(plotWidth);
    if (room <= 0)
        return 0;   // everything fits: there is nothing to scroll
    // The position is scaled from 0..room onto 0..kShownSamples, the range the window gives its
    // scroll bar. The long long keeps the product from overflowing int. Position 150 of room 300
    // gives kShownSamples/2.
    return static_cast<int>(static_cast<long long>(std::clamp(position, 0, room)) * kShownSamples / room);
}

void PreparePrintedPlot(plat::Dc& dc, const plat::Rect& plot)
{
    const int pageWidth = dc.GetDeviceCaps(plat::kHorzRes);
    const int pageHeight = dc.GetDeviceCaps(plat::kVertRes);
    // The window extent of 1.5 times the plot width and 3 times its height is stretched over the
    // whole page. The plot therefore fills two thirds of the page width and a third of its height.
    // The origin moves an eighth of the width in and a quarter of the height down, and every
    // extent is at least 1.
    dc.SetMapMode(plat::kMmAnisotropic);
    dc.SetWindowExt(std::max(1, plot.width() * 3 / 2), std::max(1, plot.height() * 3));
    dc.SetViewportExt(std::max(1, pageWidth), std::max(1, pageHeight));
    dc.SetViewportOrg(pageWidth / 8, pageHeight / 4);
}

namespace {

// Scope traces show a small box at the plot's left edge where the mouse can take their offset.
void drawOffsetHandles(plat::Dc& dc, const plat::Rect& r, int traces)
{
    const plat::Pen old = dc.SelectObject(plat::Pen(plat::kPsSolid, 0, kCursor));
    for (int t = 0; t < std::min(traces, kScopeChannels); ++t) {
        const int y = OffsetHandleY(r, t);
        // Each handle is a square of 2*kOffsetHandleHalf + 1 pixels, centred on the trace's offset
        // base line at the plot's left edge.
        dc.Rectangle(r.left, y - kOffsetHandleHalf, r.left + 2 * kOffsetHandleHalf + 1, y + kOffsetHandleHalf + 1);
    }
    dc.SelectObject(old);
}

}  // namespace

int TraceBaseY(const plat::Rect& plot, int trace) { return traceBase(false, plot, trace); }

int OffsetHandleY(const plat::Rect& plot, int trace)
{
    return TraceBaseY(plot, trace) + g_instrumentSettings.offsets[static_cast<size_t>(std::clamp(trace, 0, kScopeChannels - 1))];
}

void DrawInstrumentPlot(plat::Dc& dc, const plat::Rect& rect, bool digital, int traces, bool printing)
{
    // On paper the background is left unpainted.
    if (!printing)
        dc.FillRect(rect, plat::Brush::solid(kBackground));
    // traces is clamped to the mode's channel count before it indexes the channel arrays.
    traces = std::clamp(traces, 0, digital ? kTraceChannels : kScopeChannels);
    // All no-data words share wordTop, so they do not overlap.
    int wordTop = rect.top;
    for (int t = 0; t < traces; ++t) {
        // Analyzer words sit 3 pixels above the row base; scope words sit on the base moved by the
        // trace's offset.
        if (!measured(t))
            drawNoData(dc, rect,
                       digital ? traceBase(true, rect, t) - 3
                               : traceBase(false, rect, t) + g_instrumentSettings.offsets[static_cast<size_t>(t)],
                       digital ? kLevels : kTraceColors[t], wordTop);
        else if (digital)
            drawLogicTrace(dc, rect, t);
        else
            drawScopeTrace(dc, rect, t, printing);
    }
    // The graticule is drawn after the traces, so it lies on top of them.
    DrawInstrumentGraticule(dc, rect, digital);
    if (!printing && !digital && g_instrumentSettings.offsetHandles != 0)
        drawOffsetHandles(dc, rect, traces);
    if (!printing) {
        // The cursor column is clamped into the plot width; the scope adds a small box at the
        // cursor's top.
        const int x = rect.left + std::clamp(g_instrumentSettings.cursorX, 0, std::max(0, rect.width() - 1));
        const plat::Pen pen(plat::kPsSolid, 0, kCursor);
        const plat::Pen old = dc.SelectObject(pen);
        dc.MoveTo(x, rect.top);
        dc.LineTo(x, rect.bottom);
        if (!digital)
            dc.Rectangle(x - 3, rect.top, x + 4, rect.top + 7);
        dc.SelectObject(old);
    } else {
        drawLegend(dc, rect, digital, traces);
    }
}

std::string TimePerDivisionText(bool digital)
{
    // A division is 10 pixels, so it covers 10 / zoom factor samples, rounded down.
    const int perDivision = 10 / InstrumentZoomFactor();
    if (!AnyChannelMeasured(digital))
        return {};
    if (digital) {
        FormatAxisLabel(perDivision * static_cast<double>(g_simTraces.digitalScale), 0);
        return netlist::TrimmedRight(g_traceLabel.text) + "/div";
    }
    // The scope needs two samples to measure a step. It takes the step from sample i to i+1, with
    // i set 20 before the end and clamped: 100 samples use x[80] and x[81].
    const int count = sampleCount(false);
    if (count < 2)
        return {};
    const int i = std::clamp(count - 20, 0, kShownSamples - 20);
    FormatAxisLabel((static_cast<double>(g_simTraces.x[static_cast<size_t>(i) + 1]) - g_simTraces.x[static_cast<size_t>(i)]) * perDivision,
                    g_simTraces.analysisKind);
    return netlist::TrimmedRight(g_traceLabel.text) + "/div";
}

std::string CursorReadout(int sampleIndex, bool digital, int traces)
{
    if (!AnyChannelMeasured(digital))
        return {};
    // The analyzer shows only the sample index.
    if (digital)
        return netlist::Format("t=%d", sampleIndex);
    if (sampleIndex >= kShownSamples)
        return {};
    const int index = std::clamp(sampleIndex, 0, kShownSamples - 1);
    FormatAxisLabel(g_simTraces.x[static_cast<size_t>(index)], g_simTraces.analysisKind);
    std::string text = g_traceLabel.text;
    // Channel values are read two samples before the index, clamped to 0, while the axis value
    // uses the index itself.
    const int at = std::clamp(index - 2, 0, kShownSamples - 1);
    for (int t = 0; t < std::min(traces, kScopeChannels); ++t) {
        if (!measured(t))
            continue;
        const std::string& name = g_simTraces.names[static_cast<size_t>(t)];
        // A name containing '#' gives "a". In AC analysis the unit is deg or db by the channel's
        // phase flag; anything else gives v.
        const char* unit = name.find('#') != std::string::npos ? "a"
                           : g_simTraces.analysisKind == kKindAc ? (g_simTraces.phase[static_cast<size_t>(t)] ? "deg" : "db")
                                                                 : "v";
        // The value is the sample negated and divided by 1000, so a stored -1500 reads 1.500.
        const double value = -g_simTraces.samples[static_cast<size_t>(t)][static_cast<size_t>(at)] * 0.001;
        // Each channel's part is cut to 14 characters.
        text += netlist::Format(" CH%d=%.3f%s", t + 1, value, unit).substr(0, 14);
    }
    return text;
}
