// The analog result reader: probe texts of the drawing name the channels, the ".out" listing's
// tables fill them.
#include "schemora/netlist/sim_traces.h"

#include "common/rounding.h"
#include "platform/app/resources.h"
#include "platform/core/ui_host.h"
#include "schemora/core/current_document.h"
#include "schemora/core/schemora_doc.h"
#include "schemora/netlist/bounded_lines.h"
#include "schemora/netlist/netlist_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// The shared stores declared in sim_traces.h are defined here; the readers write them and the
// instrument painters read them.
SimTraceStore g_simTraces;
PhaseDisplay g_phaseDisplay;
InstrumentSettings g_instrumentSettings;
TraceLabelText g_traceLabel;

namespace {

constexpr size_t kListingLineChars = 79;
// The first header after the analysis card plus up to ten more are searched for the channel's
// column before the reader reports it missing.
constexpr int kMaxHeaderTries = 11;
constexpr size_t kProbeNameChars = 9;
constexpr size_t kSearchChars = 10;

bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// The ".TRAN" print step: the number scaled by the last of U, N, M found in the field.
float printStepOf(const std::string& field)
{
    // Later tests win, so the field "5NS" scales 5 by 1e-9 and gives 5e-9; atof stops at the first
    // letter.
    double scale = 1;
    if (contains(field, "U")) scale = 1e-6;
    if (contains(field, "N")) scale = 1e-9;
    if (contains(field, "M")) scale = 1e-3;
    return static_cast<float>(std::atof(field.c_str()) * scale);
}

// A frequency field of the ".AC" card with SPICE's suffixes (K, MEG, G, ...; M is milli).
float frequencyOf(const std::string& field)
{
    // strtod leaves end at the suffix; MEG is tested first because a lone M means milli: "10K" →
    // 1e4, "1MEG" → 1e6, "5M" → 0.005. The line was upper-cased before the split.
    char* end = nullptr;
    double value = std::strtod(field.c_str(), &end);
    const std::string suffix(end ? end : "");
    if (suffix.rfind("MEG", 0) == 0) value *= 1e6;
    else if (contains(suffix, "K")) value *= 1e3;
    else if (!suffix.empty() && suffix[0] == 'G') value *= 1e9;
    else if (!suffix.empty() && suffix[0] == 'T') value *= 1e12;
    else if (!suffix.empty() && suffix[0] == 'M') value *= 1e-3;
    return static_cast<float>(value);
}

bool isDigital() { return g_simTraces.instrumentMode == kInstrumentDigital; }

bool isHeader(const std::string& line, bool dc)
{
    return contains(line, "TIME") || contains(line, "FREQ") || (dc && contains(line, "SWEEP"));
}

// Step 2 of the analog read: reads the listing's analysis card and stops at the first column
// header after it (or at the end of the file). The searched name may become the phase name.
bool scanToHeader(BoundedLineFile& file, int channel, std::string& searched, std::string& header)
{
    // Each line is tested as a header before it is tested as a card, and the scan returns on the
    // first line by which both have been seen, holding the latest header line.
    bool headerSeen = false, analysisSeen = false;
    std::string line;
    while (file.next(line, kListingLineChars)) {
        line = netlist::Upper(line);
        const std::vector<std::string> fields = netlist::SplitWords(line);
        // SWEEP counts as a header only once this file's own card set the DC kind, not from a kind
        // left by an earlier read.
        if (isHeader(line, g_simTraces.analysisKind == kKindDc && analysisSeen)) {
            headerSeen = true;
            header = line;
        }
        if (contains(line, ".TRAN")) {
            analysisSeen = true;
            g_simTraces.analysisKind = kKindTransient;
            g_simTraces.unitLabel = "v/div";
            if (fields.size() > 1)
                g_simTraces.printStep = printStepOf(fields[1]);
        } else if (contains(line, ".AC") || contains(line, ".NOISE")) {
            analysisSeen = true;
            // ".AC DEC 10 1 1MEG" gives a decade sweep of 10 points from 1 to 1e6; a sweep word
            // other than LIN or DEC leaves the previous sweepKind.
            if (fields.size() > 1 && fields[1] == "LIN")
                g_simTraces.sweepKind = kSweepLinearKind;
            else if (fields.size() > 1 && fields[1] == "DEC")
                g_simTraces.sweepKind = kSweepDecadeKind;
            if (fields.size() > 2)
                g_simTraces.points = std::atoi(fields[2].c_str());
            if (fields.size() > 3)
                g_simTraces.startFrequency = frequencyOf(fields[3]);
            if (fields.size() > 4)
                g_simTraces.stopFrequency = frequencyOf(fields[4]);
            g_simTraces.unitLabel = "d/div";
            g_simTraces.analysisKind = kKindAc;
            // Channels beyond the scope's eight (the noise pair) have no phase switch.
            if (channel < kScopeChannels)
                g_simTraces.phase[static_cast<size_t>(channel)] = g_phaseDisplay.on;
            // A voltage "(OUT)" has its phase in "PH(V(OUT))", an ammeter's current "I(V2)" in
            // "PH(I(V2))".
            if (g_phaseDisplay.on == 1)
                searched = "PH(" + std::string(searched.rfind("I(", 0) == 0 ? "" : "V") + searched + ")";
        } else if (contains(line, ".DC")) {
            analysisSeen = true;
            g_simTraces.analysisKind = kKindDc;
            g_simTraces.unitLabel = "v/div";
        }
        if (headerSeen && analysisSeen)
            return true;
    }
    return false;
}

// The header field that holds the searched name: -1 for the first field, -2 for none.
int columnOf(const std::string& header, const std::string& searched)
{
    // With header "TIME V(OUT)" and searched "(OUT)", field 1 contains it and the result is 0;
    // loadAnalog adds one back to index the data row, and -1 likewise maps to row field 0. The
    // first containing field wins.
    const std::vector<std::string> fields = netlist::SplitWords(header);
    for (size_t i = 0; i < fields.size(); ++i)
        if (contains(fields[i], searched))
            return static_cast<int>(i) - 1;
    return -2;
}

// Fills all 400 shown slots: the first min(count, 400) rows as read, then x 0 and the last sample
// repeated; with count 3, slots 3 to 399 hold row 2's sample, and with count 0 every slot holds 0.
void copyToDisplay(int channel)
{
    auto& samples = g_simTraces.samples[static_cast<size_t>(channel)];
    const int count = std::clamp(g_simTraces.sampleCount, 0, kRawSamples);
    for (int i = 0; i < kShownSamples; ++i) {
        g_simTraces.x[static_cast<size_t>(i)] = i < count ? g_simTraces.rawX[static_cast<size_t>(i)] : 0.0f;
        if (i < count)
            samples[static_cast<size_t>(i)] = g_simTraces.rawSamples[static_cast<size_t>(i)];
        else
            samples[static_cast<size_t>(i)] = i > 0 ? samples[static_cast<size_t>(i - 1)] : 0;
    }
}

// "t=..../div" from two neighbouring shown samples; nothing below two rows.
void horizontalLabel(int count)
{
    if (count < 2)
        return;
    // The spacing is taken at row count-20, kept within 0..380 so i+1 stays inside x; "& 3" keeps
    // the zoom index inside the four factors. With zoom index 0 a division spans 10 samples, so a
    // 1e-6 s spacing gives "t=10.0us/div".
    const int i = std::clamp(count - 20, 0, kShownSamples - 20);
    const int perDivision = 10 / kZoomFactors[static_cast<size_t>(g_instrumentSettings.zoomIndex & 3)];
    FormatAxisLabel((static_cast<double>(g_simTraces.x[static_cast<size_t>(i) + 1]) - g_simTraces.x[static_cast<size_t>(i)]) *
                        perDivision,
                    g_simTraces.analysisKind);
    std::string text = g_traceLabel.text;
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    g_traceLabel.text = text + "/div";
}

// The listing column of a channel: a probe "(OUT)" is found in "V(OUT)", an ammeter "V2#" is
// the current through its zero-volt source, "I(V2)".
std::string searchedColumn(const std::string& name)
{
    // The ammeter "V12#" becomes "I(V12)" and the probe "(out)" becomes "(OUT)"; both names are
    // cut to ten characters first.
    if (!name.empty() && name.back() == '#')
        return "I(" + netlist::Upper(name.substr(0, std::min(name.size() - 1, kSearchChars))) + ")";
    return netlist::Upper(name.substr(0, kSearchChars));
}

// Finds the channel's column, reads rows into the raw arrays, picks a volts-per-division step,
// then fills the shown slots by analysis kind. Returning early on a missing file, header or column
// leaves the channel's samples and measured flag as they were.
void loadAnalog(int channel, int reportFlag)
{
    std::string searched = searchedColumn(g_simTraces.names[static_cast<size_t>(channel)]);
    const std::string base = SimulationBasePath();
    BoundedLineFile file;
    if (!OpenResultFile(file, base, ".out", reportFlag))
        return;
    std::string header;
    if (!scanToHeader(file, channel, searched, header))
        return;
    int column = columnOf(header, searched);
    std::string line;
    // A column missing from one header is looked for in the following headers. Running out of
    // tries always shows the error; reaching the end of the file shows it only when reportFlag is
    // 1.
    for (int tries = 1; column == -2; ++tries) {
        if (tries >= kMaxHeaderTries) {
            ShowReaderError(netlist::Format("Can't find signal %s in buffer", searched.c_str()));
            return;
        }
        bool found = false;
        while (!found && file.next(line, kListingLineChars)) {
            line = netlist::Upper(line);
            found = isHeader(line, g_simTraces.analysisKind == kKindDc);
        }
        if (!found) {
            if (reportFlag == 1)
                ShowReaderError(netlist::Format("Can't find signal %s in buffer", searched.c_str()));
            return;
        }
        column = columnOf(line, searched);
    }

    auto& samples = g_simTraces.samples[static_cast<size_t>(channel)];
    std::fill(samples.begin(), samples.begin() + kShownSamples, 0);
    g_simTraces.x.fill(0);
    g_simTraces.rawX.fill(0);
    // The two lines after the header are skipped; data rows start on the third.
    file.next(line, kListingLineChars);
    file.next(line, kListingLineChars);
    const bool noise = g_simTraces.specialAnalysis == 5;
    int count = 0;
    int largest = 0;
    double value = 0;
    // Rows end at 3999 values, at the end of the file, or at a line shorter than five characters.
    // A value v is stored as -1000·v, so 0.25 becomes -250; a row lacking the column keeps the
    // previous row's value. Clamping to ±2e9 keeps the rounded sample inside int32_t.
    while (count < kRawValues && file.next(line, kListingLineChars) && line.size() >= 5) {
        const std::vector<std::string> fields = netlist::SplitWords(line);
        if (fields.empty())
            break;
        const size_t wanted = column < 0 ? 0 : static_cast<size_t>(column) + 1;
        if (wanted < fields.size())
            value = std::atof(fields[wanted].c_str()) * -1000.0;
        g_simTraces.rawX[static_cast<size_t>(count)] = static_cast<float>(std::atof(fields[0].c_str()));
        if (noise)
            g_simTraces.rawValues[static_cast<size_t>(count)] = value;
        const int sample = RoundHalfTowardZero(std::clamp(value, -2e9, 2e9));
        g_simTraces.rawSamples[static_cast<size_t>(count)] = sample;
        largest = std::max(largest, std::abs(sample));
        ++count;
    }
    PickVoltsPerDiv(largest, channel);
    g_simTraces.sampleCount = count;
    g_simTraces.measured[static_cast<size_t>(channel)] = count > 0;
    // Noise is rescaled into its own range, transient rows are resampled onto the print step, and
    // AC and DC rows are shown one per slot.
    if (noise) {
        ScaleNoiseTrace(channel);
        copyToDisplay(channel);
    } else if (g_simTraces.analysisKind == kKindTransient) {
        ResampleTransient(channel, count);
    } else {
        copyToDisplay(channel);
    }
    horizontalLabel(std::min(g_simTraces.sampleCount, kShownSamples));
}

}  // namespace

void ShowReaderError(std::string_view text) { plat::MessageBox(text, plat::kMbOk | plat::kMbIconStop); }

// Only a dot after the last "/" cuts: "/a/b.sch" → "/a/b", while "/a.d/b" stays whole.
std::string CutFileExtension(std::string_view path)
{
    const size_t slash = path.rfind('/');
    const size_t dot = path.rfind('.');
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash))
        return std::string(path);
    return std::string(path.substr(0, dot));
}

std::string SimulationBasePath()
{
    if (!g_current.activeDocument)
        return {};
    return CutFileExtension(g_current.activeDocument->GetPathName());
}

int FindSpecialAnalysis()
{
    // The first text in object order that holds any of the four cards decides; within one text
    // .NOISE is tested first.
    for (int i = 1; i <= g_current.count && i < static_cast<int>(g_current.objects.size()); ++i) {
        const DrawObject& o = g_current.objects[static_cast<size_t>(i)];
        if (o.type() != kObjText || !o.text)
            continue;
        const std::string text = netlist::Upper(o.text);
        if (contains(text, ".NOISE")) return 5;
        if (contains(text, ".PZ")) return 6;
        if (contains(text, ".TF")) return 7;
        if (contains(text, ".DISTO")) return 8;
    }
    return 0;
}

void PickVoltsPerDiv(int largest, int channel)
{
    // Picks the first step whose threshold times 40 exceeds the largest sample, else the last:
    // largest 3000 passes 400, 800 and 2000 and stops at 4000, index 3, label " 1" plus unitLabel.
    // Channels past the scope's eight get the label but no stored step.
    int index = kStepCount - 1;
    for (int i = 0; i < kStepCount; ++i) {
        if (kStepThresholds[static_cast<size_t>(i)] * 40 > largest) {
            index = i;
            break;
        }
    }
    if (channel >= 0 && channel < kScopeChannels)
        g_simTraces.stepIndex[static_cast<size_t>(channel)] = index;
    g_traceLabel.text = std::string(kStepTexts[static_cast<size_t>(index)]) + g_simTraces.unitLabel;
}

void ScaleNoiseTrace(int channel)
{
    (void)channel;
    // Each raw value is multiplied by 8000 over the spread of the magnitudes, largest minus
    // smallest: with magnitudes from 2 to 10 the factor is 1000, so -6 becomes -6000. The result
    // overwrites rawSamples, which copyToDisplay then moves into the channel.
    const int count = std::clamp(g_simTraces.sampleCount, 0, kRawValues);
    if (count == 0)
        return;
    double smallest = std::abs(g_simTraces.rawValues[0]), largest = smallest;
    for (int i = 0; i < count; ++i) {
        const double v = std::abs(g_simTraces.rawValues[static_cast<size_t>(i)]);
        smallest = std::min(smallest, v);
        largest = std::max(largest, v);
    }
    for (int i = 0; i < count; ++i) {
        // Flat noise has no range to scale into: its samples stay on the zero line.
        const double scaled = largest > smallest ? g_simTraces.rawValues[static_cast<size_t>(i)] * 8000.0 / (largest - smallest) : 0.0;
        g_simTraces.rawSamples[static_cast<size_t>(i)] = static_cast<int32_t>(std::clamp(scaled, -2e9, 2e9));
    }
}

// Shown slot k takes the first row at or after start + k·step, less the slack. With step 1e-9 and
// rows at 0, 0.5e-9, 1e-9, 1.5e-9 and 2e-9, slots 0 to 2 take rows 0, 2 and 4, and the walk stops
// at slot 3 when rows run out; sampleCount becomes 3.
void ResampleTransient(int channel, int count)
{
    count = std::clamp(count, 0, kRawSamples);
    auto& samples = g_simTraces.samples[static_cast<size_t>(channel)];
    const double step = g_simTraces.printStep;
    // Rows written on the print step read back a hair below it; they still belong to it.
    const double slack = std::abs(step) * 1e-4;
    // A transient with a start time lists only its own span: the samples begin where it does.
    const double start = count > 0 ? g_simTraces.rawX[0] : 0.0;
    int source = 0;
    int shown = 0;
    while (shown < kShownSamples) {
        const double t = start + shown * step;
        while (source < count && g_simTraces.rawX[static_cast<size_t>(source)] < t - slack)
            ++source;
        if (source >= count)
            break;
        g_simTraces.x[static_cast<size_t>(shown)] = static_cast<float>(t);
        samples[static_cast<size_t>(shown)] = g_simTraces.rawSamples[static_cast<size_t>(source)];
        ++shown;
    }
    for (int i = shown; i < kShownSamples; ++i)
        g_simTraces.x[static_cast<size_t>(i)] = 0;
    g_simTraces.sampleCount = shown;
}

// Time 2.5e-5 gives "t=25.0us", frequency 1500 gives "f=1.5khz", voltage 0.2 gives "v=200.0mv".
void FormatAxisLabel(double value, int kind)
{
    char text[64];
    switch (kind) {
    case 0:
        if (value < 1e-6) std::snprintf(text, sizeof text, "t=%.1fns", value * 1e9);
        else if (value < 0.001) std::snprintf(text, sizeof text, "t=%.1fus", value * 1e6);
        else if (value < 1) std::snprintf(text, sizeof text, "t=%.1fms", value * 1000);
        else std::snprintf(text, sizeof text, "t=%.1fs", value);
        break;
    case 1:
        if (value < 1000) std::snprintf(text, sizeof text, "f=%.1fhz", value);
        else if (value < 1e6) std::snprintf(text, sizeof text, "f=%.1fkhz", value * 0.001);
        else if (value < 1e9) std::snprintf(text, sizeof text, "f=%.1fmhz", value * 1e-6);
        else std::snprintf(text, sizeof text, "f=%.1fghz", value * 1e-9);
        break;
    case 2:
        if (value < 1) std::snprintf(text, sizeof text, "v=%.1fmv", value * 1000);
        else std::snprintf(text, sizeof text, "v=%.1fv", value);
        break;
    default:
        return;
    }
    std::string padded(text);
    padded.resize(11, ' ');
    g_traceLabel.text = padded;
}

void LoadTraceData(int channel, int reportFlag)
{
    // Channels outside the 16 slots are ignored.
    if (channel < 0 || channel >= kTraceChannels)
        return;
    if (isDigital())
        LoadDigitalTrace(channel, reportFlag);
    else
        loadAnalog(channel, reportFlag);
}

namespace {

// A channel that no listing filled this time: named after its place, no samples.
void clearChannel(int channel, bool digital)
{
    // Names follow the slot counted from 1, so channel 0 becomes "trace1". Digital samples are
    // filled with the character '0', analog ones with the number 0.
    const auto c = static_cast<size_t>(channel);
    g_simTraces.names[c] = netlist::Format("trace%d", channel + 1);
    std::fill(g_simTraces.samples[c].begin(), g_simTraces.samples[c].begin() + kShownSamples, digital ? '0' : 0);
    g_simTraces.measured[c] = false;
}

bool isAmmeter(const DrawObject& o)
{
    // The upper-cased symbol name must contain AMMETER; the index bound keeps the lookup inside
    // the symbol table.
    return o.isPart() && o.symbolIndex() > 0 && o.symbolIndex() < kPartSymbolSlots &&
           netlist::Contains(netlist::Upper(g_partSymbols.entries[static_cast<size_t>(o.symbolIndex())].name), "AMMETER");
}

// Names and reads one channel; it counts as measured only when its read found rows.
void nameAndRead(int channel, std::string name, int reportFlag)
{
    // measured is cleared before the read, so a read that returns early leaves the channel
    // unmeasured.
    g_simTraces.names[static_cast<size_t>(channel)] = std::move(name);
    g_simTraces.measured[static_cast<size_t>(channel)] = false;
    LoadTraceData(channel, reportFlag);
}

}  // namespace

bool AnyChannelMeasured(bool digital)
{
    // Analog mode looks only at the first eight flags, so a noise channel placed beyond them is
    // not counted.
    const int channels = digital ? kTraceChannels : kScopeChannels;
    return std::any_of(g_simTraces.measured.begin(), g_simTraces.measured.begin() + channels, [](bool m) { return m; });
}

// Walks the drawing's objects in order, giving each probe text and, in analog mode, each ammeter
// the next channel until the instrument's limit. A probe "OUT*" becomes "(OUT)" in analog mode and
// "OUT" in digital; an ammeter gets "V", its w[6] and "#".
void LoadTraces(int reportFlag)
{
    const bool digital = isDigital();
    const int limit = digital ? kTraceChannels : kScopeChannels;
    g_simTraces.specialAnalysis = FindSpecialAnalysis();
    int channel = 0;
    bool walkCut = false;
    for (int i = 1; i <= g_current.count && i < static_cast<int>(g_current.objects.size()) && channel < limit; ++i) {
        const DrawObject& o = g_current.objects[static_cast<size_t>(i)];
        if (o.type() == kObjText && o.text && std::strchr(o.text, '*')) {
            // A long text with a "*" is not a probe name; the drawing's later probes are not read.
            if (std::strlen(o.text) > kProbeNameChars) {
                walkCut = true;
                break;
            }
            const std::string name(o.text, std::strcspn(o.text, "*"));
            nameAndRead(channel++, digital ? name : "(" + name + ")", reportFlag);
        } else if (!digital && isAmmeter(o)) {
            nameAndRead(channel++, netlist::Format("V%d#", o.w[6]), reportFlag);
        }
    }
    // The noise pair follows the probes and may pass the scope's eight, up to the 16 trace slots;
    // the clearing below stops at the limit, so three probes leave ino on 3 and ono on 4, and
    // clear 5 to 7.
    if (g_simTraces.specialAnalysis == 5 && !walkCut) {
        for (const char* name : {"ino", "ono"}) {
            if (channel >= kTraceChannels)
                break;
            nameAndRead(channel++, name, reportFlag);
        }
    }
    // Whatever the channels beyond showed before belongs to another run or to no run at all.
    for (int c = channel; c < limit; ++c)
        clearChannel(c, digital);
}
