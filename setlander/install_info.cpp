/*
 * Reads an installation description, a text of bracketed sections with key=value or
 * comma-separated lines, into the global g_installInfo and answers numbered queries on it.
 * loadInstallInf reads the file and refuses one that is too large or holds a NUL byte.
 * ParseInstallInf then clears the description and walks it line by line, sending each line to the
 * parser for the current section. Those parsers cap each table, cut overlong fields and record
 * every such loss in problems. GetInstallInfo is the single entry point: op 0 loads a file, and
 * the other ops read fields by position or look entries up by number.
 */
#include "setlander/install_info.h"

#include "platform/core/input_file.h"
#include "platform/core/ui_host.h"
#include "platform/system/ascii_case.h"
#include "platform/system/files.h"

#include <algorithm>
#include <charconv>
#include <optional>

// Shared by the parser and the queries; every load replaces it whole.
InstallInfo g_installInfo;

namespace {

// None applies before the first header and Other to any unknown header; lines under either are
// ignored.
enum class Section { None, Application, Disks, Dirs, Files, PmInfo, Other };

// Copies a value into a field of the given byte size, keeping one byte for the terminator;
// a value that does not fit is cut and the cut is reported.
std::string fieldValue(std::string_view value, size_t size, std::string_view what)
{
    // The size counts the terminator, so a size of 8 keeps 7 characters and an 8-character value
    // is cut to 7 and reported.
    if (value.size() < size)
        return std::string(value);
    g_installInfo.problems.push_back(std::string(what) + " \"" + std::string(value) + "\" cut to " +
                                     std::to_string(size - 1) + " characters");
    return std::string(value.substr(0, size - 1));
}

std::vector<std::string_view> splitFields(std::string_view line, size_t count)
{
    std::vector<std::string_view> fields;
    size_t start = 0;
    // At most count - 1 commas split the line, and the last field keeps the rest, commas included.
    // With count 2, "a, b, c" gives "a" and "b, c". Missing fields become empty through resize, so
    // "x" with count 4 gives "x" and three empty fields.
    while (fields.size() + 1 < count) {
        const size_t comma = line.find(',', start);
        if (comma == std::string_view::npos)
            break;
        fields.push_back(TrimBlanks(line.substr(start, comma - start)));
        start = comma + 1;
    }
    fields.push_back(TrimBlanks(line.substr(std::min(start, line.size()))));
    fields.resize(count);
    return fields;
}

Section sectionNamed(std::string_view line)
{
    struct Name { const char* text; Section section; };
    static constexpr Name kNames[] = {{"[Application]", Section::Application}, {"[Disks]", Section::Disks},
                                      {"[Dirs]", Section::Dirs}, {"[Files]", Section::Files},
                                      {"[PM Info]", Section::PmInfo}};
    // Headers match without regard to case, so "[files]" counts as [Files].
    for (const auto& n : kNames)
        if (plat::equalsNoCase(line, n.text))
            return n.section;
    return Section::Other;
}

// A folder number: empty (a missing field) is 0; anything but decimal digits of at most 32,767 is
// damage, reported so that no file goes into a folder the description does not name.
int16_t folderNumber(std::string_view text, int lineNumber)
{
    if (text.empty())
        return 0;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be digits. "12a" fails on its end, "40000" on the range, and "-0", which
    // std::from_chars reads as 0, fails on its sign.
    if (error == std::errc{} && end == text.data() + text.size() && value >= 0 && value <= INT16_MAX && text[0] != '-')
        return static_cast<int16_t>(value);
    g_installInfo.problems.push_back("line " + std::to_string(lineNumber) + ": \"" + std::string(text) +
                                     "\" is no folder number");
    g_installInfo.entriesLeftOut = true;
    return -1;
}

bool tableFull(size_t size, size_t capacity, std::string_view section)
{
    if (size < capacity)
        return false;
    const std::string problem =
        std::string(section) + " has more than " + std::to_string(capacity) + " entries; the rest were not stored";
    g_installInfo.entriesLeftOut = true;
    auto& problems = g_installInfo.problems;
    // A full table reports its problem once, however many lines are left out.
    if (std::find(problems.begin(), problems.end(), problem) == problems.end())
        problems.push_back(problem);
    return true;
}

void parseApplicationLine(std::string_view key, std::string_view value)
{
    InstallInfo& info = g_installInfo;
    if (plat::equalsNoCase(key, "AppName")) {
        info.appName = fieldValue(value, kAppNameSize, "AppName");
    } else if (plat::equalsNoCase(key, "DefDir")) {
        info.defDir = fieldValue(value, kDefDirSize, "DefDir");
    } else if (plat::equalsNoCase(key, "SpaceNeeded")) {
        // SpaceNeeded goes through the lenient ParseDecimal, which takes the leading digits.
        info.spaceNeeded = static_cast<uint16_t>(ParseDecimal(value));
    } else if (plat::equalsNoCase(key, "DefPMGroup")) {
        // DefPMGroup carries two comma-separated names, each cut to its own field size.
        const auto parts = splitFields(value, 2);
        info.pmGroupFirst = fieldValue(parts[0], kPmGroupFirstSize, "DefPMGroup");
        info.pmGroupSecond = fieldValue(parts[1], kPmGroupSecondSize, "DefPMGroup");
    }
}

void parseKeyValueLine(Section section, std::string_view line, int lineNumber)
{
    // A line without '=' is all key with an empty value.
    const size_t eq = line.find('=');
    const std::string_view key = TrimBlanks(line.substr(0, eq));
    const std::string_view value = eq == std::string_view::npos ? std::string_view() : TrimBlanks(line.substr(eq + 1));
    InstallInfo& info = g_installInfo;
    if (section == Section::Application) {
        parseApplicationLine(key, value);
    } else if (section == Section::Disks) {
        if (!tableFull(info.disks.size(), kMaxDisks, "[Disks]"))
            info.disks.push_back({ParseDecimal(key), fieldValue(value, kDiskLabelSize, "Disk label")});
    } else if (!tableFull(info.dirs.size(), kMaxDirs, "[Dirs]")) {
        info.dirs.push_back({folderNumber(key, lineNumber), fieldValue(value, kDirPathSize, "Folder")});
    }
}

// Appends the record a line of a table section describes: its count comma-separated fields
// made into an entry by parse. A full table takes no more (tableFull says so).
template <class Entry, class Parse>
void appendRecord(std::vector<Entry>& table, size_t maxEntries, const char* section, std::string_view line,
                  size_t count, Parse parse)
{
    if (!tableFull(table.size(), maxEntries, section))
        table.push_back(parse(splitFields(line, count)));
}

void parseFileLine(std::string_view line, int lineNumber)
{
    appendRecord(g_installInfo.files, kMaxFiles, "[Files]", line, 5, [lineNumber](const auto& f) {
        InstallFileEntry e;
        e.line = lineNumber;
        e.description = fieldValue(f[0], kFileDescriptionSize, "Description");
        e.fileName = fieldValue(f[1], kFileNameSize, "File name");
        e.folderNumber = folderNumber(f[2], lineNumber);
        e.diskNumber = ParseDecimal(f[3]);
        // The archive flag is set only when the fifth field begins with Y or y.
        e.archive = !f[4].empty() && (f[4][0] == 'Y' || f[4][0] == 'y') ? 1 : 0;
        return e;
    });
}

void parseShortcutLine(std::string_view line, int lineNumber)
{
    // A shortcut takes its menu entry's name from its title: without one the entry would have
    // no name to show and no file name of its own.
    const std::vector<std::string_view> fields = splitFields(line, 4);
    // A line with an empty file field passes this check and is stored with empty fields.
    if (!fields[0].empty() && fields[1].empty()) {
        g_installInfo.problems.push_back("line " + std::to_string(lineNumber) + ": the shortcut to \"" +
                                         std::string(fields[0]) + "\" has no title");
        g_installInfo.entriesLeftOut = true;
        return;
    }
    appendRecord(g_installInfo.shortcuts, kMaxShortcuts, "[PM Info]", line, 4, [](const auto& f) {
        ShortcutEntry e;
        e.fileName = fieldValue(f[0], kFileNameSize, "Shortcut file");
        e.title = fieldValue(f[1], kShortcutTitleSize, "Shortcut title");
        e.iconFile = fieldValue(f[2], kFileNameSize, "Icon file");
        e.iconIndex = ParseDecimal(f[3]);
        return e;
    });
}

// The next line of text from pos, without its end (CR LF, LF or CR); pos moves past the end.
std::string_view nextLine(std::string_view text, size_t& pos)
{
    // CR LF, a lone LF and a lone CR each end one line. "a\r\nb" gives "a" and moves pos to 3;
    // "\n\n" gives two empty lines.
    const size_t end = text.find_first_of("\r\n", pos);
    const std::string_view line = text.substr(pos, end == std::string_view::npos ? text.npos : end - pos);
    if (end == std::string_view::npos)
        pos = text.size();
    else
        pos = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
    return line;
}

const InstallFileEntry* fileAt(int index)
{
    return index >= 0 && static_cast<size_t>(index) < g_installInfo.files.size() ? &g_installInfo.files[index] : nullptr;
}

const ShortcutEntry* shortcutAt(int index)
{
    return index >= 0 && static_cast<size_t>(index) < g_installInfo.shortcuts.size() ? &g_installInfo.shortcuts[index]
                                                                                     : nullptr;
}

template <class Entry> int lastIndexOfNumber(const std::vector<Entry>& table, int number)
{
    // The search runs from the end, so among entries sharing a number the last one wins; -1 means
    // none.
    for (int i = static_cast<int>(table.size()) - 1; i >= 0; --i)
        if (table[i].number == number)
            return i;
    return -1;
}

// Puts the text of the last table entry numbered number into buffer (empty when there is
// none) and answers number.
template <class Entry>
int32_t numberedText(const std::vector<Entry>& table, int number, const std::string Entry::*text, std::string& buffer)
{
    const int at = lastIndexOfNumber(table, number);
    buffer = at >= 0 ? table[at].*text : std::string();
    return number;
}

// The first file whose name matches without regard to case decides; -1 when no file matches or its
// folder number has no entry.
int folderIndexOfFile(std::string_view name)
{
    for (const auto& f : g_installInfo.files)
        if (plat::equalsNoCase(f.fileName, name))
            return lastIndexOfNumber(g_installInfo.dirs, f.folderNumber);
    return -1;
}

// Leaves an empty description that says why the file was not taken, so nothing is installed.
int32_t refuseWholeFile(std::string why)
{
    // Every table is emptied, so a caller that ignores the result installs nothing.
    g_installInfo = InstallInfo{};
    g_installInfo.entriesLeftOut = true;
    g_installInfo.refusal = std::move(why);
    return 0;
}

size_t lineNumberAt(std::string_view text, size_t offset)
{
    size_t line = 1;
    for (size_t pos = 0; nextLine(text, pos), pos <= offset && pos < text.size();)
        ++line;
    return line;
}

int32_t loadInstallInf(const std::string& path)
{
    const std::string resolved = plat::resolvePath(path);
    plat::InputFile::Failure failure = plat::InputFile::Failure::None;
    // One byte more than the limit is read, so a longer file shows up as too long without being
    // read whole.
    const std::optional<std::string> read = plat::readFileStart(resolved, kInstallInfMaxSize + 1, &failure);
    if (failure == plat::InputFile::Failure::NotAFile) {
        refuseWholeFile(plat::notAFileText(resolved));
        return 2;
    }
    // Any other read failure leaves an empty description with no refusal text and answers 2.
    if (!read) {
        g_installInfo = InstallInfo{};
        return 2;
    }
    const std::string& text = *read;
    if (text.size() > kInstallInfMaxSize)
        return refuseWholeFile("the file is larger than " + std::to_string(kInstallInfMaxSize) +
                               " bytes and was not read");
    // A NUL byte ends the text for any reader that takes it as a string, so whatever stands after
    // it would be left out of the installation without a word.
    if (const size_t zero = text.find('\0'); zero != std::string::npos)
        return refuseWholeFile("line " + std::to_string(lineNumberAt(text, zero)) +
                               " holds a NUL byte; the file was not read");
    // Parsing a full table of entries takes a moment on the media's slow drives.
    const plat::WaitCursor wait;
    ParseInstallInf(text);
    return 0;
}

}  // namespace

std::string_view TrimBlanks(std::string_view line)
{
    const size_t first = line.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const size_t last = line.find_last_not_of(" \t");
    return line.substr(first, last - first + 1);
}

// Leading digits are read and reading stops at the first other character, so "12ab" gives 12 and
// "-5" or "" gives 0. The value wraps modulo 65536 and is then taken as signed, so "40000" gives
// -25536.
int16_t ParseDecimal(std::string_view text)
{
    uint16_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            break;
        value = static_cast<uint16_t>(value * 10 + (c - '0'));
    }
    return static_cast<int16_t>(value);
}

void ParseInstallInf(std::string_view text)
{
    // Anything read before is discarded first, including problems reported earlier.
    g_installInfo = InstallInfo{};
    Section section = Section::None;
    size_t pos = 0;
    int lineNumber = 0;
    while (pos < text.size()) {
        const std::string_view line = TrimBlanks(nextLine(text, pos));
        ++lineNumber;
        // Blank lines and lines starting with ';' are skipped but still counted, so reported line
        // numbers match the file.
        if (line.empty() || line[0] == ';')
            continue;
        if (line[0] == '[') {
            // [End] stops parsing, and nothing after it is read.
            if (plat::equalsNoCase(line, "[End]"))
                return;
            section = sectionNamed(line);
            // An unknown header does not count as a section for hasAnySection.
            g_installInfo.hasAnySection |= section != Section::Other;
            g_installInfo.hasFilesSection |= section == Section::Files;
            continue;
        }
        switch (section) {
        case Section::Application:
        case Section::Disks:
        case Section::Dirs:
            parseKeyValueLine(section, line, lineNumber);
            break;
        case Section::Files:
            parseFileLine(line, lineNumber);
            break;
        case Section::PmInfo:
            parseShortcutLine(line, lineNumber);
            break;
        default:
            break;
        }
    }
}

// buffer carries the path for op 0 and the file name for op 16, and receives text for the text
// ops, which then answer 0. A position out of range answers 0 and leaves buffer unchanged.
int32_t GetInstallInfo(int op, int index, std::string& buffer)
{
    const InstallInfo& info = g_installInfo;
    const auto text = [&buffer](const std::string& value) { buffer = value; return 0; };
    switch (op) {
    case 0: return loadInstallInf(buffer);
    case 1: return text(info.appName);
    case 2: return text(info.defDir);
    case 3: return info.spaceNeeded;
    case 4: return static_cast<int32_t>(info.disks.size());
    case 5: return index >= 0 && static_cast<size_t>(index) < info.disks.size() ? text(info.disks[index].label) : 0;
    // Ops 6 and 9 take a number in index and answer the position of the last entry with that
    // number, or -1.
    case 6: return lastIndexOfNumber(info.disks, index);
    case 7: return static_cast<int32_t>(info.dirs.size());
    case 8: return index >= 0 && static_cast<size_t>(index) < info.dirs.size() ? text(info.dirs[index].path) : 0;
    case 9: return lastIndexOfNumber(info.dirs, index);
    case 10: return static_cast<int32_t>(info.files.size());
    case 11: return fileAt(index) ? text(fileAt(index)->description) : 0;
    case 12: return fileAt(index) ? text(fileAt(index)->fileName) : 0;
    // A folder number with no [Dirs] entry gives an empty path; the installer refuses such a
    // file rather than copy it somewhere unintended.
    case 13: return fileAt(index) ? numberedText(info.dirs, fileAt(index)->folderNumber, &InstallDirEntry::path, buffer) : 0;
    // The disk label is looked up by the file's disk number; a number with no entry gives an empty
    // label.
    case 14: return fileAt(index) ? numberedText(info.disks, fileAt(index)->diskNumber, &InstallDiskEntry::label, buffer) : 0;
    case 15: return fileAt(index) ? fileAt(index)->archive : 0;
    case 16: return folderIndexOfFile(buffer);
    case 17: return text(info.pmGroupSecond);
    case 18: return text(info.pmGroupFirst);
    case 19: return static_cast<int32_t>(info.shortcuts.size());
    case 20:
        if (!shortcutAt(index))
            return 0;
        buffer = shortcutAt(index)->fileName;
        // The shortcut's file name is left in buffer, and the answer is that file's folder
        // position.
        return folderIndexOfFile(buffer);
    case 21: return shortcutAt(index) ? text(shortcutAt(index)->title) : 0;
    case 22: {
        const ShortcutEntry* s = shortcutAt(index);
        if (!s)
            return 0;
        // Without its own icon file, a shortcut takes its icon from the file it starts.
        buffer = s->iconFile.empty() ? s->fileName : s->iconFile;
        const int32_t folder = folderIndexOfFile(buffer);
        // The icon index goes in the high 16 bits and the folder position in the low 16, so icon 2
        // in folder 3 gives 0x00020003. A folder of -1 becomes 0xFFFF.
        return static_cast<int32_t>((static_cast<uint32_t>(static_cast<uint16_t>(s->iconIndex)) << 16) |
                                    static_cast<uint16_t>(folder));
    }
    default: return 0;
    }
}
