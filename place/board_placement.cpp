/*
 * Reads the reference list and the netlist within byte limits and parses them, then opens the
 * existing board or starts a new one and allocates the router tables. It finds the parts the board
 * lacks, loads their packages from the catalogues in the library folder and hands them to the
 * layout. The netlist is then read into the rats nest under a host that answers the reader's
 * boxes, and the board is written atomically. Nets, router memory, the board document and the
 * package tables are released on every path once the inputs are read. DescribePlacement turns the
 * report into text, empty when success left nothing to tell.
 */
#include "place/board_placement.h"

#include "place/net_groups.h"
#include "place/part_layout.h"
#include "place/reference_list.h"
#include "platform/core/archive.h"
#include "platform/core/test_ui_host.h"
#include "platform/system/ascii_case.h"
#include "platform/system/files.h"
#include "platform/system/paths.h"
#include "tracelyn/core/board_document.h"
#include "tracelyn/core/board_file.h"
#include "tracelyn/core/board_settings.h"
#include "tracelyn/core/board_state.h"
#include "tracelyn/core/netlist_tables.h"
#include "tracelyn/core/object_append.h"
#include "tracelyn/core/package_geometry.h"
#include "tracelyn/core/package_library.h"
#include "tracelyn/core/package_tables.h"
#include "tracelyn/core/route_services.h"
#include "tracelyn/core/router_memory.h"
#include "tracelyn/route/board_netlist.h"
#include "tracelyn/route/router_message_dialog.h"

#include <algorithm>
#include <optional>
#include <set>

namespace {

// The reader's questions are answered without a person: a missing pin is reported and reading
// goes on, so every problem of the netlist is listed at once.
class NetlistReaderHost : public plat::TestUiHost {
public:
    // Every modal box the reader opens is answered OK so that reading goes on; only router message
    // boxes have their text recorded here.
    int runModal(plat::Dialog& dialog) override
    {
        if (const auto* box = dynamic_cast<const CRouterMessageDlg*>(&dialog))
            said_.push_back(box->message());
        return plat::kIdOk;
    }
    // What the reader said, without its notes on one-pin nets: a pin drawn unconnected is no
    // placement problem, and the board program says it again when the netlist is loaded there.
    std::vector<std::string> said() const
    {
        // Router message box texts come first, then those messageBoxes() holds; a text is dropped
        // only when it begins with "Warning: net " (rfind at position 0 matches only a prefix).
        std::vector<std::string> all = said_;
        for (const std::string& text : messageBoxes())
            if (text.rfind("Warning: net ", 0) != 0)
                all.push_back(text);
        return all;
    }

private:
    std::vector<std::string> said_;
};

// Reads at most limit bytes as text; on failure it returns nullopt, and refusal names the path as
// the caller gave it, not the resolved one.
std::optional<std::string> readBounded(const std::string& path, size_t limit, std::string& refusal)
{
    const std::string resolved = plat::resolvePath(path);
    if (!plat::pathExists(resolved)) {   // a folder or pipe is refused below by its kind
        refusal = "File " + path + " not found";
        return std::nullopt;
    }
    // CannotOpen is the reason reported if loadFile leaves failure unchanged.
    plat::LoadFailure failure = plat::LoadFailure::CannotOpen;
    std::optional<plat::Archive> file = plat::Archive::loadFile(resolved, limit, &failure);
    if (!file) {
        refusal = plat::readFailureText(path, failure, limit, "Can't read " + path);
        return std::nullopt;
    }
    const std::vector<uint8_t>& bytes = file->bytes();
    return std::string(bytes.begin(), bytes.end());
}

// The references the board's parts carry, as the netlist reader builds them, in store order.
std::vector<std::string> referencesOnBoard()
{
    // Board objects are numbered from 1 to g_board.count. A reference is the part's text up to its
    // first colon, upper-cased, followed by w[7]: text "r" with w[7] 12 gives "R12"; a part with
    // no text gives only the number.
    std::vector<std::string> refs;
    for (int i = 1; i <= g_board.count; ++i) {
        const BoardObject& o = g_board.objects[i];
        if (!o.isPart())
            continue;
        std::string prefix = o.text() ? o.text() : "";
        prefix = prefix.substr(0, prefix.find(':'));
        refs.push_back(plat::upperCaseAscii(prefix) + std::to_string(o.w[7]));
    }
    return refs;
}

// The board's parts that the reference list no longer names (taken out of the schematic): they
// stay on the board with their copper, and the report names them so that they are not missed.
std::vector<std::string> partsNotInSchematic(const std::vector<ReferencePart>& parts)
{
    // Two board parts with one reference are named once, in store order.
    std::set<std::string> named;
    for (const ReferencePart& part : parts)
        named.insert(part.designator);
    std::vector<std::string> gone;
    for (std::string& ref : referencesOnBoard())
        if (!named.contains(ref) && std::find(gone.begin(), gone.end(), ref) == gone.end())
            gone.push_back(std::move(ref));
    return gone;
}

// The catalogues of the package folder, the starter library first.
std::vector<std::string> packageLibraries()
{
    std::vector<std::string> libraries;
    // The four characters of ".CAT" are cut off and the name upper-cased; STANDARD goes to the
    // front, and the others keep the order the listing gave.
    for (const std::string& file : plat::listFiles(plat::joinPath(g_boardFolders.libraryFolder, "*.CAT"))) {
        std::string name = plat::upperCaseAscii(file.substr(0, file.size() - 4));
        if (name == "STANDARD")
            libraries.insert(libraries.begin(), name);
        else
            libraries.push_back(name);
    }
    return libraries;
}

// The loaded package of that name, loading it from the catalogue it names or else from the
// first catalogue that has it; 0 when none has it (a named catalogue must be in the folder).
int loadPackage(const std::string& name, const std::string& catalogue, const std::vector<std::string>& libraries)
{
    // With a catalogue named, only that one is tried, so a catalogue absent from the folder gives
    // 0. A result of 1 from LoadLibraryPart leaves the package in g_packages.current, and its
    // extent is computed before layout uses it.
    for (const std::string& library : libraries) {
        if (!catalogue.empty() && library != catalogue)
            continue;
        if (LoadLibraryPart(library, name) == 1) {
            ComputePartExtent(g_packages.current);
            return g_packages.current;
        }
    }
    return 0;
}

bool openBoard(BoardDocumentData& doc, const PlacementRequest& request, bool& existing, std::string& refusal)
{
    // The board is kept only when freshBoard is false and the file exists; otherwise a new board
    // of size letter 'A' is made.
    existing = !request.freshBoard && plat::pathExists(request.boardPath);
    if (!existing) {
        g_board.sizeLetter = 'A';
        if (InitNewBoard(doc))
            return true;
        refusal = "Not enough memory for a board";
        return false;
    }
    plat::LoadFailure failure = plat::LoadFailure::CannotOpen;
    std::optional<plat::Archive> file =
        plat::Archive::loadFile(plat::resolvePath(request.boardPath), kMaxBoardFileBytes, &failure);
    // Only a failed load gets the detailed reason; a file that loaded but could not be prepared
    // gets the plain "Can't read".
    if (!file || !PrepareBoardForOpen(doc)) {
        const std::string cannotRead = "Can't read " + request.boardPath;
        refusal = file ? cannotRead : plat::readFailureText(request.boardPath, failure, kMaxBoardFileBytes, cannotRead);
        return false;
    }
    int32_t count = 0;
    ReadBoard(0, &count, *file, BoardFileMode(request.boardPath));
    doc.objectCount = count;
    // A file that reads as no objects is refused rather than treated as an empty board.
    if (count < 1) {
        refusal = request.boardPath + " is not a board";
        return false;
    }
    return true;
}

// Serialises the board in the format its path selects, then replaces the file atomically, so a
// failed write leaves the old board in place.
plat::WriteResult writeBoard(const std::string& path)
{
    plat::Archive archive(plat::Archive::Mode::Store);
    WriteBoard(archive, BoardFileMode(path));
    return plat::writeFileAtomically(path, archive.bytes());
}

// The parsed inputs: parts in reference-list order, and nets as index lists that
// GroupByConnectivity takes against parts.size().
struct Inputs {
    std::vector<ReferencePart> parts;
    std::vector<std::vector<size_t>> nets;
};

std::optional<Inputs> readInputs(const PlacementRequest& request, std::string& refusal)
{
    // Both files are read before either is parsed, so a missing or unreadable netlist is reported
    // before any fault in the reference list.
    const auto refText = readBounded(request.referencePath, kMaxReferenceFileBytes, refusal);
    if (!refText)
        return std::nullopt;
    const auto netText = readBounded(request.netlistPath, kMaxNetlistFileBytes, refusal);
    if (!netText)
        return std::nullopt;
    ReferenceListResult list = ParseReferenceList(*refText);
    if (const auto* error = std::get_if<ReferenceListError>(&list)) {
        refusal = DescribeReferenceError(*error);
        return std::nullopt;
    }
    Inputs inputs;
    inputs.parts = std::move(std::get<std::vector<ReferencePart>>(list));
    NetReadResult nets = ReadNetParts(*netText, inputs.parts);
    if (!nets.refusal.empty()) {
        refusal = nets.refusal;
        return std::nullopt;
    }
    inputs.nets = std::move(nets.nets);
    return inputs;
}

// Loads the packages of the parts the board lacks, in layout order; what cannot be placed is
// listed in the report.
std::vector<PartToPlace> partsToPlace(const Inputs& inputs, PlacementReport& report)
{
    // References already on the board, looked up once per part; the loop runs in layout order from
    // GroupByConnectivity.
    const std::vector<std::string> refs = referencesOnBoard();
    const std::set<std::string> onBoard(refs.begin(), refs.end());
    const std::vector<std::string> libraries = packageLibraries();
    std::vector<PartToPlace> toPlace;
    // Each unplaced line keeps its part's index; indices are unique, so sorting the pairs puts the
    // lines back in reference-list order.
    std::vector<std::pair<size_t, std::string>> unplaced;   // listed in the reference list's order
    for (size_t index : GroupByConnectivity(inputs.parts.size(), inputs.nets)) {
        const ReferencePart& part = inputs.parts[index];
        if (onBoard.count(part.designator) != 0) {
            ++report.alreadyOnBoard;
            continue;
        }
        if (part.package.empty()) {
            unplaced.emplace_back(index, part.designator + ": no package");
            continue;
        }
        const int package = loadPackage(part.package, part.catalogue, libraries);
        if (package == 0) {
            const std::string named = part.catalogue.empty() ? part.package : part.catalogue + "\\" + part.package;
            unplaced.emplace_back(index, part.designator + ": package " + named + " not found");
            continue;
        }
        // The package is loaded, but a number above kMaxPartPackage cannot be given to a placed
        // part, so the part is listed instead.
        if (package > kMaxPartPackage) {
            unplaced.emplace_back(index, part.designator + ": more kinds of package than a board holds");
            continue;
        }
        toPlace.push_back({&part, package});
    }
    std::sort(unplaced.begin(), unplaced.end());
    for (auto& [index, line] : unplaced)
        report.unplaced.push_back(std::move(line));
    return toPlace;
}

// A list under its heading; a long one is cut so that the box stays on the screen.
void appendList(std::string& text, std::string_view heading, const std::vector<std::string>& lines)
{
    // With 45 lines, the first 30 are shown, then "... and 15 more".
    constexpr size_t kShownLines = 30;
    if (lines.empty())
        return;
    text += "\n" + std::string(heading) + "\n";
    for (size_t i = 0; i < lines.size() && i < kShownLines; ++i)
        text += lines[i] + "\n";
    if (lines.size() > kShownLines)
        text += "... and " + std::to_string(lines.size() - kShownLines) + " more\n";
}

}  // namespace

PlacementReport PlaceDesign(const PlacementRequest& request)
{
    PlacementReport report;
    const std::optional<Inputs> inputs = readInputs(request, report.refusal);
    if (!inputs)
        return report;
    BoardDocumentData doc;
    bool existing = false;
    bool ok = openBoard(doc, request, existing, report.refusal);
    // Router tables are allocated only after the board opened; every later step runs only while ok
    // stays true.
    if (ok && RouterMemory(kRouterMemoryAllocate) != 1) {
        report.refusal = "Not enough memory for the netlist tables";
        ok = false;
    }
    if (ok) {
        // Measured before layout, so parts added now are not compared.
        report.notInSchematic = partsNotInSchematic(inputs->parts);
        const std::vector<PartToPlace> toPlace = partsToPlace(*inputs, report);
        // existing tells the layout to keep the board's objects and use the free room inside its
        // outline; belowOutline holds indices into toPlace.
        const LayoutResult layout = LayOutParts(toPlace, existing);
        if (!layout.refusal.empty()) {
            report.refusal = layout.refusal;
            ok = false;
        } else {
            report.placed = layout.placed;
            for (size_t i : layout.belowOutline)
                report.belowOutline.push_back(toPlace[i].part->designator);
        }
    }
    if (ok) {
        NetlistReaderHost readerHost;
        // The rats nest is built from the netlist at the requested path, while readerHost records
        // what the reader says.
        g_netlist.netlistName = request.netlistPath;
        BuildRatsNest(1);
        report.netlistMessages = readerHost.said();
    }
    if (ok)
        if (const plat::WriteResult written = writeBoard(request.boardPath); !written) {
            report.refusal = written.message();
            ok = false;
        }
    // written is true only when every step, including the atomic write, succeeded.
    report.written = ok;
    // Runs on every path past readInputs, failures included, so the shared tables are left empty.
    ForgetNets();
    RouterMemory(kRouterMemoryFree);
    CloseBoardDocument(doc, nullptr);
    ClearPackageTables();
    return report;
}

std::string DescribePlacement(const PlacementRequest& request, const PlacementReport& report)
{
    // A failed placement always gives text: the refusal after "Nothing was placed.".
    if (!report.written)
        return "Nothing was placed.\n" + report.refusal;
    // Success with all four lists empty gives an empty string, nothing to show.
    if (report.unplaced.empty() && report.netlistMessages.empty() && report.belowOutline.empty() &&
        report.notInSchematic.empty())
        return {};
    std::string text = "Placed " + std::to_string(report.placed) + " parts on " + request.boardPath + ".\n";
    appendList(text, "Not placed:", report.unplaced);
    appendList(text, "No room inside the board outline; placed below it:", report.belowOutline);
    appendList(text, "No longer in the schematic; left on the board with their copper:", report.notInSchematic);
    appendList(text, "Reading the netlist:", report.netlistMessages);
    return text;
}
