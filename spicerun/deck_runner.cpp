/*
 * Reads a SPICE deck under a size cap, screens it, and runs ngspice in batch mode inside a private
 * folder made for the run, turning its ASCII raw results into a listing written beside the deck
 * with the extension ".out". SimulateDeck drives the steps in order: read, ScreenDeck, a first
 * ngspice run that writes results.raw, parsing, then either a table listing or a value listing,
 * and, for a transient deck with ".FOUR" cards, a second run whose printed Fourier output is
 * appended. Every failure goes through fail, which writes the message as "*** " lines to the same
 * output path, so the ".out" file holds either the results or the reason. The scratch folder lives
 * in a TempFolder and is removed when SimulateDeck returns.
 */
#include "spicerun/deck_runner.h"

#include "spicerun/child_process.h"
#include "spicerun/deck_screen.h"
#include "spicerun/raw_file.h"
#include "spicerun/result_listing.h"

#include "platform/core/atomic_file.h"
#include "platform/core/input_file.h"
#include "platform/core/user_folders.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>

namespace spicerun {
namespace {

namespace fs = std::filesystem;

// Results larger than this are not read at all, and the user is told to shorten the analysis.
constexpr size_t kMaxRawBytes = 256u * 1024 * 1024;
// Caps both the log scanned for a failure reason and the Fourier log whose printed tables are
// relaid out.
constexpr size_t kMaxPrintedBytes = 16u * 1024 * 1024;
// SPICE takes the first line of a deck as its title, so the screened cards always start on the
// second line.
constexpr const char* kTitle = "* deck run by spicerun\n";

enum class ReadOutcome { Read, Missing, TooLarge, NotAFile };

// The whole file when it exists and is no larger than limit.
ReadOutcome readBounded(const fs::path& path, size_t limit, std::string& text)
{
    // NotAFile is checked before anything else, so a folder is reported as such rather than as
    // missing.
    plat::InputFile file = plat::InputFile::open(path.string());
    if (file.failure() == plat::InputFile::Failure::NotAFile)
        return ReadOutcome::NotAFile;
    // When the size is known, this rejects a large file without reading it.
    if (file && file.size() > limit)
        return ReadOutcome::TooLarge;
    // Reading one byte past the limit tells "exactly limit" from "more". With limit 10, an 11-byte
    // file yields 11 bytes and is TooLarge even if it grew after the size check. Any other open or
    // read failure ends as Missing.
    std::optional<std::string> read = file.readUpTo(limit + 1);
    if (!read)
        return ReadOutcome::Missing;
    if (read->size() > limit)
        return ReadOutcome::TooLarge;
    text = std::move(*read);
    return ReadOutcome::Read;
}

// Integer division truncates, so 16 MiB reads "16 MB" but 1.5 MiB would read "1 MB".
std::string megabytes(size_t bytes) { return std::to_string(bytes / (1024 * 1024)) + " MB"; }

// Where a run's scratch folder goes: the user's own cache folder, so that nothing of a
// simulation lies where other users may look; the temporary folder only when there is none.
std::string scratchBase()
{
    // An empty cache path falls through to TMPDIR, and to /tmp when TMPDIR is unset or empty.
    if (std::string cache = plat::userCacheFolder(); !cache.empty())
        return cache;
    const char* base = std::getenv("TMPDIR");
    return base && *base ? base : "/tmp";
}

// A private folder for one run, removed with everything in it at the end.
class TempFolder {
public:
    TempFolder()
    {
        std::string pattern = scratchBase() + "/spicerun-XXXXXX";
        // mkdtemp rewrites the trailing XXXXXX in the buffer itself, so the string must be
        // writable. On failure path_ stays empty, which SimulateDeck checks before running
        // anything.
        if (::mkdtemp(pattern.data()))
            path_ = pattern;
    }
    ~TempFolder()
    {
        // The error_code overload keeps the destructor from throwing; a folder that cannot be
        // removed is left behind silently.
        std::error_code ec;
        if (!path_.empty())
            fs::remove_all(path_, ec);
    }
    // Copies are deleted so that two objects never both remove the same folder.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// The deck handed to ngspice: our title, the screened cards without ".PRINT" (ngspice's printed
// tables are not used) and, for the Fourier run, the ".FOUR" cards it can print.
std::string runDeck(const ScreenedDeck& deck, bool fourier)
{
    std::string text = kTitle;
    for (const Card& card : deck.cards) {
        // ".PRINT" is dropped from every run; ".FOUR" is kept only in the Fourier run.
        if (card.keyword == ".PRINT" || (!fourier && card.keyword == ".FOUR"))
            continue;
        // Only ".FOUR" cards pass through DropGroundReference; every other card goes in with its
        // screened text unchanged.
        text += (card.keyword == ".FOUR" ? DropGroundReference(card.text) : card.text) + "\n";
    }
    if (fourier)
        text += ".OPTIONS NFREQS=11\n";   // harmonics 1 to 10 beside the DC term
    text += ".END\n";
    return text;
}

bool asksForFourier(const ScreenedDeck& deck)
{
    // A negative analysisCard means no analysis card. Fourier needs the analysis to be ".TRAN" and
    // at least one ".FOUR" card.
    if (deck.analysisCard < 0 || deck.cards[static_cast<size_t>(deck.analysisCard)].keyword != ".TRAN")
        return false;
    for (const Card& card : deck.cards)
        if (card.keyword == ".FOUR")
            return true;
    return false;
}

// At most 12 reason lines of 78 characters each reach the message.
constexpr size_t kReasonLines = 12;
constexpr size_t kReasonLineChars = 78;

bool mentionsAny(const std::string& lowered, std::initializer_list<const char*> words)
{
    for (const char* w : words)
        if (lowered.find(w) != std::string::npos)
            return true;
    return false;
}

std::string lowered(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// ngspice says why it stopped in lines like "Error on line 4", "could not find a valid
// modelname" or "unknown subckt", each followed by the deck line it refused (indented).
bool givesReason(const std::string& lower)
{
    return mentionsAny(lower, {"error", "could not find", "can't find", "cannot find", "unknown", "too many", "too few",
                               "not found", "no such", "fatal", "interrupted", "not parsed", "failed",
                               "singular", "timestep too small", "abort"});
}

// The closing statistics say nothing about the failure.
bool isStatistics(const std::string& lower)
{
    // rfind at position 0 is a prefix test: only lines that begin with "note:" count here.
    return lower.rfind("note:", 0) == 0 ||
           mentionsAny(lower, {"pages", "dram", "program size", "elapsed time", "analysis time", "stack =",
                               "resource usage", "no active circuit", "compatibility mode"});
}

// The lines of ngspice's output that say why the run failed, with the deck lines they quote;
// without any, its last lines other than the statistics.
std::string failureReason(const fs::path& log)
{
    std::string text;
    // An unreadable or oversized log gives an empty reason, so the caller's message simply ends at
    // its colon.
    if (readBounded(log, kMaxPrintedBytes, text) != ReadOutcome::Read)
        return {};
    std::istringstream in(text);
    std::vector<std::string> reasons, others;
    // A reason line switches quoting on, so the indented deck lines that follow it are kept with
    // it. The next non-indented line that is not itself a reason switches it off.
    bool quoting = false;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // Blank lines are skipped without ending a quote.
        if (line.find_first_not_of(" \t") == std::string::npos)
            continue;
        const std::string lower = lowered(line);
        const bool indented = line.front() == ' ' || line.front() == '\t';
        if (givesReason(lower) || (quoting && indented)) {
            quoting = true;
            // Reasons beyond the twelfth are dropped, but quoting stays on so that their quoted
            // lines are dropped too rather than falling into others.
            if (reasons.size() < kReasonLines)
                reasons.push_back(line.substr(0, kReasonLineChars));
            continue;
        }
        quoting = false;
        if (!isStatistics(lower))
            others.push_back(line.substr(0, kReasonLineChars));
    }
    // Without any reason, only the last six other lines are kept: of ten such lines, the first
    // four are erased.
    if (reasons.empty() && others.size() > 6)
        others.erase(others.begin(), others.end() - 6);
    std::string out;
    // Each line is preceded by a newline, so the text starts on its own line after callers' "...:"
    // prefixes.
    for (const std::string& line : reasons.empty() ? others : reasons)
        out += "\n" + line;
    return out;
}

struct NgspiceRun {
    bool ok = false;
    std::string message;
};

// Writes deckText as deckName in folder and runs ngspice on it in batch mode, its output going
// to logName; with rawResults it writes the results to "results.raw".
NgspiceRun runNgspice(const RunOptions& options, const fs::path& folder, const std::string& deckName,
                      const std::string& deckText, bool rawResults, const std::string& logName)
{
    // The deck is written into the run folder first; a failed write is returned without starting
    // ngspice.
    if (const plat::WriteResult written = plat::writeFileAtomically((folder / deckName).string(), deckText); !written)
        return NgspiceRun{false, written.message()};
    std::vector<std::string> arguments = {options.ngspice, "-b", "-n"};
    if (rawResults) {
        // The raw file name is relative because the child runs with folder as its working folder.
        arguments.push_back("-r");
        arguments.push_back("results.raw");
    }
    arguments.push_back(deckName);
    ChildProcess child;
    child.arguments = arguments;
    child.folder = folder.string();
    child.outputFile = (folder / logName).string();
    // This environment variable makes ngspice write the raw file as text, which ParseAsciiRaw
    // reads.
    child.environment = {"SPICE_ASCIIRAWFILE=1"};
    const ChildResult result = RunChildProcess(child, options.timeLimitSeconds);
    NgspiceRun run;
    if (result.status == ChildStatus::NotStarted) {
        run.message = "ngspice could not be started (" + options.ngspice + ")";
    } else if (result.status == ChildStatus::TimedOut) {
        run.message = "ngspice did not finish within " + std::to_string(options.timeLimitSeconds) + " seconds";
    } else if (result.status != ChildStatus::Exited || result.exitCode != 0) {
        run.message = "ngspice stopped with an error:" + failureReason(folder / logName);
    } else {
        run.ok = true;
    }
    return run;
}

RunResult fail(const std::string& outputPath, const std::string& message)
{
    RunResult result;
    result.outputPath = outputPath;
    result.message = message;
    std::string listing;
    std::istringstream in(message);
    for (std::string line; std::getline(in, line);)
        listing += "*** " + line.substr(0, 74) + "\n";
    // If even the failure listing cannot be written, the write error is appended to the message
    // returned.
    if (const plat::WriteResult written = plat::writeFileAtomically(outputPath, listing); !written)
        result.message += "\n" + written.message();
    return result;
}

}  // namespace

std::string ListingPathFor(const std::string& deckPath)
{
    const size_t slash = deckPath.rfind('/');
    const size_t dot = deckPath.rfind('.');
    // A dot counts only after the last slash and not directly after it. So "dir/amp.cir" gives
    // "dir/amp.out", "dir/.cir" gives "dir/.cir.out", and "a.b/deck" gives "a.b/deck.out".
    const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash + 1);
    return (hasExtension ? deckPath.substr(0, dot) : deckPath) + ".out";
}

RunResult SimulateDeck(const std::string& deckPath, const RunOptions& options)
{
    const std::string outputPath = ListingPathFor(deckPath);
    std::string deckText;
    switch (readBounded(deckPath, kMaxDeckBytes, deckText)) {
    case ReadOutcome::Read:
        break;
    case ReadOutcome::Missing:
        return fail(outputPath, "Cannot read the deck " + deckPath);
    case ReadOutcome::NotAFile:
        return fail(outputPath, plat::notAFileText(deckPath));
    case ReadOutcome::TooLarge:
        return fail(outputPath, "The deck " + deckPath + " is larger than " + megabytes(kMaxDeckBytes) +
                                    " and was not simulated");
    }
    const ScreenedDeck deck = ScreenDeck(deckText);
    if (!deck.accepted)
        return fail(outputPath, "The deck was not simulated: " + deck.reason);
    // A screened deck with no analysis card is refused before a folder is made or ngspice is
    // started.
    if (deck.analysisCard < 0)
        return fail(outputPath, "The deck asks for no analysis.");

    TempFolder temp;
    // An empty path means mkdtemp failed.
    if (temp.path().empty())
        return fail(outputPath, "No temporary folder for the simulation");
    const NgspiceRun first = runNgspice(options, temp.path(), "deck.cir", runDeck(deck, false), true, "deck.log");
    if (!first.ok)
        return fail(outputPath, first.message);
    std::string rawText;
    switch (readBounded(temp.path() / "results.raw", kMaxRawBytes, rawText)) {
    case ReadOutcome::Read:
        break;
    case ReadOutcome::Missing:
    case ReadOutcome::NotAFile:
        // ngspice exited with code 0 but left no raw file, so its log is searched for why.
        return fail(outputPath, "ngspice wrote no results:" + failureReason(temp.path() / "deck.log"));
    case ReadOutcome::TooLarge:
        return fail(outputPath, "ngspice's results are larger than " + megabytes(kMaxRawBytes) +
                                    " and were not read; shorten the analysis or print fewer points");
    }
    const RawFile raw = ParseAsciiRaw(rawText);
    if (!raw.error.empty())
        return fail(outputPath, raw.error);

    std::string listing;
    const std::string& keyword = deck.cards[static_cast<size_t>(deck.analysisCard)].keyword;
    // These four analyses become tables; every other analysis keyword goes to FormatValueListing.
    if (keyword == ".TRAN" || keyword == ".AC" || keyword == ".DC" || keyword == ".NOISE") {
        ListingTable table;
        std::string reason;
        if (!BuildListingTable(deck, raw, table, reason))
            return fail(outputPath, reason);
        listing = FormatListingTables(table);
    } else {
        listing = FormatValueListing(deck, raw);
    }
    if (asksForFourier(deck)) {
        // The second run shares the folder but writes no raw file; its Fourier tables are taken
        // from the printed log.
        const NgspiceRun second =
            runNgspice(options, temp.path(), "fourier.cir", runDeck(deck, true), false, "fourier.log");
        if (!second.ok)
            return fail(outputPath, second.message);
        std::string printed;
        // When this log cannot be read within the cap, printed stays empty and RelayoutFourier
        // receives empty text.
        readBounded(temp.path() / "fourier.log", kMaxPrintedBytes, printed);
        listing += RelayoutFourier(printed);
    }
    RunResult result;
    result.outputPath = outputPath;
    // ok is set only after the listing is written; a write failure returns its message with ok
    // left unset.
    if (const plat::WriteResult written = plat::writeFileAtomically(outputPath, listing); !written) {
        result.message = written.message();
        return result;
    }
    result.ok = true;
    return result;
}

}  // namespace spicerun
