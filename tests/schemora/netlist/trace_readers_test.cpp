/*
 * Tests the readers that load simulation results written beside the drawing into the shared
 * g_simTraces tables. The results covered are the analog .out listing, the digital .ckt probe list
 * with its .lst listing, the .dev device file and the Fourier table in .out. The helpers below
 * build text in the fixed-column layout that the readers cut by position. writeResult stores that
 * text under the base path, then LoadTraces, ReadDeviceFile or ReadFourierResults reads it back.
 * With argument 1, LoadTraces reports a missing .out in a message box; with 2 it stays quiet about
 * the file but still reports missing signals and bad listings.
 */
#include "sim_test_support.h"

#include "support/special_files.h"

#include <cmath>
#include <filesystem>

using namespace netlist_test;

namespace {

// A transient listing as the adapter writes it: card, header, two fillers, rows, blank.
std::string transientListing(int rows, double step, const char* column = "V(OUT)")
{
    std::string text = ".TRAN " + std::to_string(step) + " 1 0\nTIME         " + column + "\n------\n\n";
    for (int i = 0; i < rows; ++i) {
        char line[80];
        // Row i holds time i*step and value i*0.01 V, so 50 rows end at 0.49 V, the 490 mV peak
        // the resampling test checks.
        std::snprintf(line, sizeof line, "%-12.5e %12.5e\n", i * step, i * 0.01);
        text += line;
    }
    return text + "\n";
}

// One line of a digital listing: the time in the first 12 characters, CLK (probe 1) at column
// 16 and Q (probe 2) at column 18.
std::string listingLine(const char* mark, int time, char clk, char q)
{
    char head[16];
    // The mark plus an 11-wide right-aligned time fill 12 characters; the eight spaces pad the
    // line to 20, so indexes 16 and 18 exist.
    std::snprintf(head, sizeof head, "%s%11d", mark, time);
    std::string line = std::string(head) + std::string(8, ' ');
    line[16] = clk;
    line[18] = q;
    return line + "\n";
}

// A Fourier row: harmonic and frequency in the first 22 characters, then the fields.
std::string fourierRow(int k, const char* fields)
{
    char head[32];
    // A width of 8, a space and "1000" padded to 13 make the 22-character head, e.g. seven spaces,
    // "1", a space, then "1000" and nine spaces.
    std::snprintf(head, sizeof head, "%8d %-13s", k, "1000");
    return std::string(head) + fields + "\n";
}

class TraceReaders : public SimFixture {
protected:
    void analogProbe(const char* name) { label(0, 0, name); }
};

TEST_F(TraceReaders, BasePathCutsOnlyTheFileNamesExtension)
{
    EXPECT_EQ(SimulationBasePath(), basePath());
    // Only a dot after the last slash counts, so a dot in a folder name stays and "c.d.pic" loses
    // just ".pic".
    EXPECT_EQ(CutFileExtension("/a.b/c"), "/a.b/c");
    EXPECT_EQ(CutFileExtension("/a.b/c.d.pic"), "/a.b/c.d");
}

TEST_F(TraceReaders, TransientChannelIsResampledOntoThePrintStep)
{
    g_simTraces.instrumentMode = kInstrumentAnalog;
    analogProbe("OUT*");
    writeResult(".out", transientListing(50, 1e-3));
    LoadTraces(1);
    // The probe OUT* matches the column V(OUT) and takes the name "(OUT)"; slot 1 has no probe and
    // keeps its default name.
    EXPECT_EQ(g_simTraces.names[0], "(OUT)");
    EXPECT_EQ(g_simTraces.names[1], "trace2");
    EXPECT_FLOAT_EQ(g_simTraces.printStep, 1e-3f);
    EXPECT_EQ(g_simTraces.sampleCount, 50);
    EXPECT_EQ(g_simTraces.samples[0][10], -100);   // 0.1 V, negated millivolts
    // The time at index 10 is 10 times the 1 ms print step.
    EXPECT_FLOAT_EQ(g_simTraces.x[10], 0.01f);
    EXPECT_EQ(g_simTraces.stepIndex[0], 1);        // a 490 mV peak fits ".2" (20 x 40)
    EXPECT_EQ(g_traceLabel.text, "t=10.0ms/div");
    EXPECT_TRUE(g_simTraces.measured[0]);
    EXPECT_FALSE(g_simTraces.measured[1]) << "no probe names trace2";
    EXPECT_TRUE(host.messageBoxes().empty());
}

TEST_F(TraceReaders, PrintStepSuffixes)
{
    struct Case {
        const char* field;
        float step;
    };
    // The suffix scales the number: NS by 1e-9, US by 1e-6, MS by 1e-3, and a bare number stays in
    // seconds, so 12.50US gives 12.5e-6.
    const Case cases[] = {{"10NS", 1e-8f}, {"1MS", 1e-3f}, {"5", 5.0f}, {"12.50US", 12.5e-6f}};
    g_simTraces.instrumentMode = kInstrumentAnalog;
    analogProbe("OUT*");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        writeResult(".out", std::string(".TRAN ") + c.field + " 1\nTIME V(OUT)\n-\n\n0 1\n\n");
        LoadTraces(1);
        EXPECT_FLOAT_EQ(g_simTraces.printStep, c.step);
    }
}

TEST_F(TraceReaders, ShortTablesNeitherReadBeforeTheArrayNorLabelBelowTwoRows)
{
    g_simTraces.instrumentMode = kInstrumentAnalog;
    analogProbe("OUT*");
    for (int rows : {0, 1, 2, 5, 19}) {
        SCOPED_TRACE(rows);
        // Resetting the label means each check sees text written by this load, since "unchanged"
        // matches neither expected text.
        g_traceLabel.text = "unchanged";
        writeResult(".out", transientListing(rows, 1e-6));
        LoadTraces(1);
        EXPECT_EQ(g_simTraces.sampleCount, rows);
        if (rows < 2) {
            EXPECT_NE(g_traceLabel.text.find("v/div"), std::string::npos) << g_traceLabel.text;
        } else {
            EXPECT_EQ(g_traceLabel.text, "t=10.0us/div");
        }
    }
}

TEST_F(TraceReaders, SignalInTheFirstFieldAndThePhaseColumn)
{
    g_simTraces.instrumentMode = kInstrumentAnalog;
    analogProbe("OUT*");
    // The header's first field itself names the probe, so the first column is read: 7.000 V
    // becomes -7000.
    writeResult(".out", ".TRAN 1 2\nV(OUT)-TIME V(IN)\n-\n\n7.000 1.000\n8.000 2.000\n\n");
    LoadTraces(1);
    EXPECT_EQ(g_simTraces.samples[0][0], -7000);   // the first field itself

    // With the phase display on, the PH(V(OUT)) column is read: -45 degrees is stored as 45000,
    // and the card's 1K stop is read as 1000.
    g_phaseDisplay.on = 1;
    writeResult(".out", ".AC DEC 10 1 1K\nFREQ VDB(OUT) PH(V(OUT))\n-\n\n1 -3 -45\n10 -6 -60\n\n");
    LoadTraces(1);
    EXPECT_EQ(g_simTraces.samples[0][0], 45000);
    EXPECT_EQ(g_simTraces.analysisKind, kKindAc);
    EXPECT_EQ(g_simTraces.sweepKind, kSweepDecadeKind);
    EXPECT_EQ(g_simTraces.points, 10);
    EXPECT_FLOAT_EQ(g_simTraces.stopFrequency, 1000.0f);
    EXPECT_EQ(g_simTraces.phase[0], 1);
    EXPECT_STREQ(g_simTraces.unitLabel, "d/div");
}

TEST_F(TraceReaders, MissingFilesAndSignalsAreReportedOnlyWhenAsked)
{
    g_simTraces.instrumentMode = kInstrumentAnalog;
    analogProbe("OUT*");
    // With 2, no box appears for the absent .out; with 1, the not-found box appears.
    LoadTraces(2);
    EXPECT_TRUE(host.messageBoxes().empty());
    LoadTraces(1);
    EXPECT_TRUE(host.shown("message box: " + basePath() + ".out file not found"));
    host.clearEvents();
    std::string many;
    // Twelve listings, none with an OUT column, so the probe finds no signal even in quiet mode.
    for (int i = 0; i < 12; ++i)
        many += ".TRAN 1 2\nTIME V(IN)\n-\n\n0 1\n\n";
    writeResult(".out", many);
    // A leftover sample does not make slot 0 count as measured.
    g_simTraces.samples[0][0] = 42;
    LoadTraces(2);
    EXPECT_TRUE(host.shown("message box: Can't find signal (OUT) in buffer"));
    EXPECT_FALSE(g_simTraces.measured[0]) << "a signal the listing lacks is not shown";
    EXPECT_FALSE(g_simTraces.measured[1]);
}

// Results named after a pipe or a folder are refused at once, the listing, the Fourier table
// and the digital files alike.
TEST_F(TraceReaders, APipeOrAFolderInPlaceOfAResultIsRefusedAtOnce)
{
    g_simTraces.instrumentMode = kInstrumentAnalog;
    analogProbe("OUT*");
    const std::filesystem::path out = basePath() + ".out", ckt = basePath() + ".ckt";
    std::filesystem::create_directories(out.parent_path());
    for (const bool pipe : {true, false}) {
        // The argument order flips between rounds, so nonFiles[pipe ? 0 : 1] is the entry placed
        // at .out in both.
        const auto nonFiles = pipe ? quill_test::placeNonFiles(out, ckt) : quill_test::placeNonFiles(ckt, out);
        const quill_test::NonFile& atOut = nonFiles[pipe ? 0 : 1];
        SCOPED_TRACE(atOut.kind);
        host.clearEvents();
        // The listing reader and the Fourier reader both refuse the .out entry, hence at least two
        // boxes.
        quill_test::withoutWaiting(nonFiles, [&] {
            LoadTraces(1);
            EXPECT_EQ(ReadFourierResults(), 0);
        });
        EXPECT_GE(host.count("message box: " + quill_test::notAFileMessage(atOut)), 2);
        host.clearEvents();
        // The digital reader is expected to report the entry at .ckt instead.
        g_simTraces.instrumentMode = kInstrumentDigital;
        quill_test::withoutWaiting(nonFiles, [&] { LoadTraces(1); });
        EXPECT_GE(host.count("message box: " + quill_test::notAFileMessage(nonFiles[pipe ? 1 : 0])), 1);
        g_simTraces.instrumentMode = kInstrumentAnalog;
    }
}

TEST_F(TraceReaders, FlatNoiseStaysOnTheZeroLineAndTheNoisePairFitsPastEightProbes)
{
    g_simTraces.instrumentMode = kInstrumentAnalog;
    // The #.NOISE label selects the noise analysis; probes A to H fill slots 0 to 7, so the noise
    // pair lands in 8 and 9.
    label(0, 0, "#.NOISE V(OUT) V1 DEC 10 1 1K");
    const char* probes[] = {"A*", "B*", "C*", "D*", "E*", "F*", "G*", "H*"};
    for (const char* p : probes)
        label(0, 0, p);
    g_phaseDisplay.on = 0;
    writeResult(".out", ".NOISE DEC 10 1 1000\nFREQ ONOISE_SPECTRUM INOISE_SPECTRUM\n-\n\n1 4e-9 4e-9\n1000 4e-9 4e-9\n\n");
    LoadTraces(2);
    EXPECT_EQ(g_simTraces.specialAnalysis, 5);
    EXPECT_EQ(g_simTraces.names[8], "ino");
    EXPECT_EQ(g_simTraces.names[9], "ono");
    // Equal flat spectra give samples of 0.
    EXPECT_EQ(g_simTraces.samples[8][0], 0);
    EXPECT_EQ(g_simTraces.samples[9][1], 0);

    // At 1 kHz the input noise is 8e-9 and the output noise 1e-9; the ino sample is expected at
    // -8000 * 8 / 4 = -16000.
    writeResult(".out", ".NOISE DEC 10 1 1000\nFREQ ONOISE_SPECTRUM INOISE_SPECTRUM\n-\n\n1 2e-9 4e-9\n1000 1e-9 8e-9\n\n");
    LoadTraces(2);
    EXPECT_EQ(g_simTraces.samples[8][1], -8000 * 8 / 4);   // scaled into the range of the largest
}

TEST_F(TraceReaders, AxisLabels)
{
    struct Case {
        double value;
        int kind;
        const char* text;
    };
    // Kind 0 is time, 1 frequency and 2 voltage; the prefix steps by 1000 (999 stays hz, 1000
    // becomes 1.0khz) and the text is padded to 11 characters.
    const Case cases[] = {
        {5e-7, 0, "t=500.0ns  "}, {1e-6, 0, "t=1.0us    "}, {0.001, 0, "t=1.0ms    "}, {2, 0, "t=2.0s     "},
        {999, 1, "f=999.0hz  "},  {1000, 1, "f=1.0khz   "}, {2e6, 1, "f=2.0mhz   "}, {3e9, 1, "f=3.0ghz   "},
        {0.5, 2, "v=500.0mv  "},  {12, 2, "v=12.0v    "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        FormatAxisLabel(c.value, c.kind);
        EXPECT_EQ(g_traceLabel.text, c.text);
    }
    // An unknown kind writes nothing, so the previous label stays.
    FormatAxisLabel(1, 7);
    EXPECT_EQ(g_traceLabel.text, "v=12.0v    ");
}

TEST_F(TraceReaders, DigitalListingLevelsAndSpan)
{
    g_simTraces.instrumentMode = kInstrumentDigital;
    label(0, 0, "Q*");
    label(0, 0, "CLK*");
    // .PROBE numbers CLK 1 and Q 2, skipping the .X field, while the name slots follow the labels'
    // order, Q then CLK.
    writeResult(".ckt", "* circuit\n.PROBE CLK .X Q\n");
    // Levels at column 14 + 2 x probe: CLK (probe 1) at 16, Q (probe 2) at 18.
    writeResult(".lst", "SCALE 1e-9\n    TIME\n" + listingLine(" ", 0, '1', '0') + listingLine(" ", 10, '0', '1') +
                            "        20\n" + listingLine("S", 30, 'X', 'X') + listingLine(" ", 40, '1', '1'));
    LoadTraces(1);
    EXPECT_EQ(g_simTraces.names[0], "Q");
    EXPECT_EQ(g_simTraces.names[2], "trace3");
    EXPECT_EQ(g_simTraces.samples[0][0], '0');
    EXPECT_EQ(g_simTraces.samples[0][1], '1');
    EXPECT_EQ(g_simTraces.samples[0][2], '0');   // a short line reads low
    EXPECT_EQ(g_simTraces.samples[0][3], 'X');
    EXPECT_EQ(g_simTraces.samples[1][0], '1');
    EXPECT_EQ(g_simTraces.digitalCount, 4);      // the "S" line ends the listing
    // The span matches the 10-unit step between the listed times 0, 10, 20 and 30.
    EXPECT_EQ(g_simTraces.digitalSpan, 10);
    EXPECT_FLOAT_EQ(g_simTraces.digitalScale, 1e-9f);

    // Both rows are at time 0 and there is no SCALE line.
    writeResult(".lst", "TIME\n  0   \n  0   \n");
    LoadTraces(2);
    EXPECT_EQ(g_simTraces.digitalSpan, 1234);
    // A listing with neither TIME nor SCALE is reported even with 2.
    writeResult(".lst", "nothing\n");
    LoadTraces(2);
    EXPECT_TRUE(host.shown("message box: Error in .LST file:\nTIME or SCALE statement not found"));
    // A .ckt probing only CLK leaves the Q label without a signal.
    writeResult(".ckt", ".PROBE CLK\n");
    host.clearEvents();
    LoadTraces(2);
    EXPECT_TRUE(host.shown("message box: Can't find signal Q in buffer"));
}

TEST_F(TraceReaders, DeviceFileBindsPartsAndChannels)
{
    g_simTraces.instrumentMode = kInstrumentDigital;
    g_simTraces.names[0] = "A";
    g_simTraces.names[1] = "B";
    // Objects are numbered from 1 in placing order, so LED3 binds to object 1 and DEV7 to object
    // 2.
    part(resistor, "LED:X", 3, 0, 0);
    part(resistor, "DEV:Y", 7, 0, 0);
    writeResult(".dev", "LED3 A B\nDEV7 B X C D E F\nLED9 A");
    ReadDeviceFile(1);
    ASSERT_EQ(g_simTraces.deviceCount, 2);   // the last line has no line end
    const DeviceRecord& led = g_simTraces.devices[0];
    EXPECT_EQ(led.objectIndex, 1);
    // A and B map to channels 0 and 1 because names[0] and names[1] hold them.
    EXPECT_EQ(led.channels[0], 0);
    EXPECT_EQ(led.channels[1], 1);
    const DeviceRecord& dev = g_simTraces.devices[1];
    EXPECT_EQ(dev.objectIndex, 2);
    EXPECT_EQ(dev.signalCount, 6);
    EXPECT_EQ(dev.signals[3], "D");
    // X names no trace, so its channel is the value kTraceChannels.
    EXPECT_EQ(dev.channels[1], kTraceChannels);
}

TEST_F(TraceReaders, FourierTableWithShortAndMissingFields)
{
    // Filling with -1 shows which entries a read leaves alone.
    g_simTraces.fourierPhase.fill(-1);
    g_simTraces.fourierMagnitude.fill(-1);
    EXPECT_EQ(ReadFourierResults(), 0);
    EXPECT_TRUE(host.shown("message box: " + basePath() + ".out file not found"));
    // A file without the table reads as success (1) but writes no entry.
    writeResult(".out", "no table\n");
    EXPECT_EQ(ReadFourierResults(), 1);
    EXPECT_EQ(g_simTraces.fourierPhase[0], -1);
    // After the head, the second field is taken as the phase and the third as the magnitude. The
    // bare "2" line is shorter than the head and leaves entry 1 alone, and row 3 has no third
    // field, so its magnitude stays -1.
    writeResult(".out", "Harmonic Frequency\n----\n" + fourierRow(1, " 1 -90.0000 0.63") + "       2\n" +
                            fourierRow(3, " 0.3 10"));
    EXPECT_EQ(ReadFourierResults(), 1);
    EXPECT_DOUBLE_EQ(g_simTraces.fourierPhase[0], -90);
    EXPECT_DOUBLE_EQ(g_simTraces.fourierMagnitude[0], 0.63);
    EXPECT_EQ(g_simTraces.fourierPhase[1], -1);        // a short line leaves the entry
    EXPECT_DOUBLE_EQ(g_simTraces.fourierPhase[2], 10);
    EXPECT_EQ(g_simTraces.fourierMagnitude[2], -1);   // a missing field leaves the entry
}

}  // namespace
