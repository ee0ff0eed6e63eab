// The digital listing (".ckt" probe order, ".lst" levels), the device list (".dev") and the
// Fourier table of the ".out" listing.
#include "schemora/netlist/sim_traces.h"

#include "common/string_helpers.h"
#include "schemora/core/current_document.h"
#include "schemora/netlist/bounded_lines.h"
#include "platform/core/input_file.h"
#include "schemora/netlist/netlist_text.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

// Reads the simulator's result files into g_simTraces for the instrument windows. LoadDigitalTrace
// finds a signal's position on the .PROBE line of the .ckt file, then reads that column of levels
// and the row times from the .lst table into one channel. ReadDeviceFile reads devices and their
// signals from the .dev file and ties each one to a drawing part and to trace channels by name.
// ReadFourierResults copies the harmonic rows of the .out file. Each reader passes its own file's
// line limit to BoundedLineFile::next.
constexpr size_t kCircuitLineChars = 126;
constexpr size_t kListingLineChars = 79;
constexpr size_t kFourierLineChars = 99;
constexpr size_t kFourierFieldsFrom = 22;    // the 23rd character
constexpr size_t kLevelColumn = 14;
constexpr size_t kTimeChars = 12;

std::vector<std::string> fieldsOf(std::string_view line) { return netlist::SplitWords(line); }

// The probe's 1-based position on the ".PROBE" line, 0 when it is not there.
int probeIndex(const std::string& probeLine, const std::string& name)
{
    int index = 0;
    // Empty fields and fields starting with '.', such as the .PROBE keyword itself, take no
    // position: for ".PROBE A B C" and name "B" the result is 2.
    for (const std::string& field : fieldsOf(probeLine)) {
        if (field.empty() || field[0] == '.')
            continue;
        ++index;
        if (field == name)
            return index;
    }
    return 0;
}

}  // namespace

void LoadDigitalTrace(int channel, int reportFlag)
{
    const std::string& name = g_simTraces.names[static_cast<size_t>(channel)];
    const std::string base = SimulationBasePath();
    std::string probeLine;
    {
        // The .ckt file is read only up to its first .PROBE line, and it is closed at the end of
        // this block, before the listing opens.
        BoundedLineFile circuit;
        if (!OpenResultFile(circuit, base, ".ckt", reportFlag))
            return;
        std::string line;
        while (circuit.next(line, kCircuitLineChars)) {
            if (netlist::StartsWith(line, ".PROBE")) {
                probeLine = line;
                break;
            }
        }
    }
    // A file without a .PROBE line leaves probeLine empty, which also gives 0 and the same error.
    const int probe = probeIndex(probeLine, name);
    if (probe == 0) {
        ShowReaderError(netlist::Format("Can't find signal %s in buffer", name.c_str()));
        return;
    }
    BoundedLineFile listing;
    if (!OpenResultFile(listing, base, ".lst", reportFlag))
        return;
    auto& samples = g_simTraces.samples[static_cast<size_t>(channel)];
    // The shown levels are set low first, so samples past the end of the table read as '0'.
    std::fill(samples.begin(), samples.begin() + kShownSamples, '0');
    std::string line;
    bool timeSeen = false;
    while (listing.next(line, kListingLineChars)) {
        // Header lines come before the table. A SCALE line's second field sets digitalScale, and
        // the first line holding TIME ends the header. SCALE is checked first, so a line holding
        // both words still sets the scale.
        if (netlist::Contains(line, "SCALE")) {
            const std::vector<std::string> fields = fieldsOf(line);
            if (fields.size() > 1)
                g_simTraces.digitalScale = static_cast<float>(std::atof(fields[1].c_str()));
        }
        if (netlist::Contains(line, "TIME")) {
            timeSeen = true;
            break;
        }
    }
    if (!timeSeen) {
        ShowReaderError("Error in .LST file:\nTIME or SCALE statement not found");
        return;
    }
    // Each probe takes two characters after kLevelColumn, so probe 3 is read from column 20.
    const size_t column = kLevelColumn + 2 * static_cast<size_t>(probe);
    int count = 0;
    while (count < kShownSamples && listing.next(line, kListingLineChars)) {
        // A level beyond the end of a short line reads as low.
        samples[static_cast<size_t>(count)] = column < line.size() ? static_cast<unsigned char>(line[column]) : '0';
        // The time is the integer at the start of the line's first kTimeChars characters; atoi
        // gives 0 when there is none.
        g_simTraces.digitalTimes[static_cast<size_t>(count)] = std::atoi(line.substr(0, kTimeChars).c_str());
        ++count;
        // A line starting with 'S' ends the table, after its own sample has been stored and
        // counted.
        if (!line.empty() && line[0] == 'S')
            break;
    }
    // The span runs from the first time to the time of the third-last row. With fewer than three
    // rows, or equal times, the fixed 1234 is used, so digitalSpan is never 0.
    int span = count >= 3 ? g_simTraces.digitalTimes[static_cast<size_t>(count - 3)] - g_simTraces.digitalTimes[0] : 0;
    g_simTraces.digitalSpan = span == 0 ? 1234 : span;
    g_simTraces.digitalCount = count;
    // The channel counts as measured only when at least one row was read.
    g_simTraces.measured[static_cast<size_t>(channel)] = count > 0;
    // Masking with 3 picks one of the first four zoom factors; ten divided by it is shown as the
    // samples per division.
    g_traceLabel.text = netlist::Format("%d sample(s)/div",
                                        10 / kZoomFactors[static_cast<size_t>(g_instrumentSettings.zoomIndex & 3)]);
}

void ReadDeviceFile(int reportFlag)
{
    // The count is cleared first, so a .dev file that cannot be opened leaves no devices.
    g_simTraces.deviceCount = 0;
    const std::string base = SimulationBasePath();
    BoundedLineFile file;
    if (!OpenResultFile(file, base, ".dev", reportFlag))
        return;
    std::string line;
    bool ended = false;
    // At most kMaxDevices lines become devices; later lines are not read.
    while (g_simTraces.deviceCount < kMaxDevices && file.next(line, kCircuitLineChars, &ended)) {
        if (!ended)
            break;   // a last line without a line end was cut short by the writer
        const std::vector<std::string> fields = fieldsOf(line);
        if (fields.empty())
            continue;
        DeviceRecord& device = g_simTraces.devices[static_cast<size_t>(g_simTraces.deviceCount++)];
        device = DeviceRecord{};
        device.name = fields[0];
        // signalCount counts every field after the name, but only as many as device.signals holds
        // are copied.
        device.signalCount = static_cast<int>(fields.size()) - 1;
        for (size_t s = 1; s < fields.size() && s <= device.signals.size(); ++s)
            device.signals[s - 1] = fields[s];
    }
    const bool digital = g_simTraces.instrumentMode == kInstrumentDigital;
    const int limit = digital ? kTraceChannels : kScopeChannels;
    for (int d = 0; d < g_simTraces.deviceCount; ++d) {
        DeviceRecord& device = g_simTraces.devices[static_cast<size_t>(d)];
        // When no part matches, the device keeps this index past the last object.
        device.objectIndex = g_current.count + 1;
        // The search starts at object 1. A part matches when the text before its first ':' is LED
        // or DEV and that prefix followed by o.w[6] equals the device name: a part "LED:..." with
        // w[6] equal to 4 matches device LED4.
        for (int i = 1; i <= g_current.count && i < static_cast<int>(g_current.objects.size()); ++i) {
            const DrawObject& o = g_current.objects[static_cast<size_t>(i)];
            if (!o.isPart() || !o.text)
                continue;
            const std::string prefix(o.text, std::strcspn(o.text, ":"));
            if ((prefix == "LED" && device.name == netlist::Format("LED%d", o.w[6])) ||
                (prefix == "DEV" && device.name == netlist::Format("DEV%d", o.w[6]))) {
                device.objectIndex = i;
                break;
            }
        }
        for (size_t s = 0; s < device.signals.size(); ++s) {
            // A channel equal to limit means the signal matched no trace name.
            device.channels[s] = limit;
            // Scope trace names carry parentheses, so in analog mode signal N1 is looked up as
            // "(N1)"; analyzer names are compared bare. An empty signal never matches.
            const std::string wanted = digital ? device.signals[s] : "(" + device.signals[s] + ")";
            for (int c = 0; c < limit; ++c) {
                if (!device.signals[s].empty() && g_simTraces.names[static_cast<size_t>(c)] == wanted) {
                    device.channels[s] = c;
                    break;
                }
            }
        }
    }
}

int ReadFourierResults()
{
    const std::string path = SimulationBasePath() + ".out";
    BoundedLineFile file(path);
    if (!file.isOpen()) {
        ShowReaderError(file.refusedNotAFile() ? plat::notAFileText(path) : netlist::Format("%s file not found", path.c_str()));
        // 0 is returned only when the file cannot be opened. A file without the table still
        // returns 1 and leaves the Fourier values unchanged.
        return 0;
    }
    std::string line;
    bool found = false;
    while (!found && file.next(line, kFourierLineChars))
        found = netlist::Contains(line, "Harmonic Frequency");
    if (!found)
        return 1;
    // The line after the heading is skipped before the harmonic rows.
    file.next(line, kFourierLineChars);
    // A skipped short row still uses up its harmonic index, so that entry keeps its earlier value.
    for (size_t k = 0; k < kHarmonics && file.next(line, kFourierLineChars); ++k) {
        if (line.size() <= kFourierFieldsFrom)
            continue;   // a short line has no fields to read
        // Fields are split from the 23rd character on. The second field goes to fourierPhase and
        // the third to fourierMagnitude; a missing field leaves its value unchanged.
        const std::vector<std::string> fields = fieldsOf(std::string_view(line).substr(kFourierFieldsFrom));
        if (fields.size() > 1)
            g_simTraces.fourierPhase[k] = std::atof(fields[1].c_str());
        if (fields.size() > 2)
            g_simTraces.fourierMagnitude[k] = std::atof(fields[2].c_str());
    }
    // One more line is read after the rows, and its text is not used.
    file.next(line, kFourierLineChars);
    return 1;
}
