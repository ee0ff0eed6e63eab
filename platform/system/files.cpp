/*
 * Maps the programs' file operations onto POSIX calls and std::filesystem, with names matched
 * without regard to case. resolvePath is the hub: nearly every function that takes a path passes
 * it through resolvePath before calling stat, unlink, rename, chdir or a directory listing. A name
 * typed in a different case therefore still reaches the entry on disk. The program and config
 * folders are found in this order: an in-process override, then an environment variable, then a
 * computed default. The overrides live in function-local statics set by setProgramFolder and
 * setConfigFolder.
 */
#include "platform/system/files.h"

#include "platform/core/user_folders.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/system/ascii_case.h"
#include "platform/system/paths.h"

namespace plat {

namespace fs = std::filesystem;

namespace {

std::string& programFolderOverride()
{
    static std::string folder;
    return folder;
}

std::string& configFolderOverride()
{
    static std::string folder;
    return folder;
}

// Uses lstat, so a dangling symbolic link still counts as an existing entry and is not replaced by
// a case-insensitive match.
bool entryExists(const std::string& path)
{
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

// The name inside folder that equals name case-insensitively; the byte-wise first of several
// so that the choice does not depend on the order the file system lists them in.
std::optional<std::string> findNoCase(const std::string& folder, std::string_view name)
{
    std::error_code ec;
    // An empty folder means the current folder.
    fs::directory_iterator it(folder.empty() ? fs::path(".") : fs::path(folder), ec);
    if (ec)
        return std::nullopt;
    std::optional<std::string> best;
    // An iteration error ends the scan, keeping whatever match was found before it.
    for (const fs::directory_iterator end; it != end; it.increment(ec)) {
        if (ec)
            break;
        std::string candidate = it->path().filename().string();
        // When both "Readme" and "README" are present, "README" wins, because 'E' (0x45) sorts
        // before 'e' (0x65).
        if (equalsNoCase(candidate, name) && (!best || candidate < *best))
            best = std::move(candidate);
    }
    return best;
}

std::string envOrEmpty(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

}  // namespace

// An empty path, or one that exists as written, is returned untouched. Otherwise the path is
// rebuilt one component at a time, and each component missing as written is replaced by a
// case-insensitive match in the folder built so far. With docs/notes.txt on disk, "docs/Notes.TXT"
// becomes "docs/notes.txt". Empty components from doubled separators are dropped.
std::string resolvePath(std::string_view path)
{
    std::string given(path);
    if (given.empty() || entryExists(given))
        return given;

    // An absolute path is rebuilt from the root. A relative one starts empty, which findNoCase
    // reads as the current folder.
    std::string out = isAbsolutePath(path) ? "/" : "";
    bool missing = false;   // once a component is missing, the rest is kept as given
    size_t pos = 0;
    while (pos < path.size()) {
        const size_t slash = path.find(kPathSeparator, pos);
        const size_t end = slash == std::string_view::npos ? path.size() : slash;
        const std::string_view component = path.substr(pos, end - pos);
        pos = end + 1;
        if (component.empty())
            continue;
        std::string candidate = joinPath(out, component);
        // "." and ".." are kept as written rather than matched against a listing.
        if (!missing && component != "." && component != ".." && !entryExists(candidate)) {
            if (auto match = findNoCase(out, component))
                candidate = joinPath(out, *match);
            else
                missing = true;
        }
        out = std::move(candidate);
    }
    // path is non-empty here, because an empty path returned early. A trailing separator in the
    // input is restored on the result.
    if (path.back() == kPathSeparator)
        out = withTrailingSeparator(out);
    return out;
}

bool fileExists(std::string_view path)
{
    struct stat st {};
    return ::stat(resolvePath(path).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// A file counts as read-only when no write bit is set for owner, group or others. A file that
// cannot be stat'ed is not read-only.
bool isReadOnlyFile(std::string_view path)
{
    struct stat st {};
    return ::stat(resolvePath(path).c_str(), &st) == 0 && (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

bool pathExists(std::string_view path)
{
    struct stat st {};
    return ::stat(resolvePath(path).c_str(), &st) == 0;
}

bool folderExists(std::string_view path)
{
    struct stat st {};
    return ::stat(resolvePath(path).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool deleteFile(std::string_view path)
{
    return ::unlink(resolvePath(path).c_str()) == 0;
}

bool renameFile(std::string_view from, std::string_view to)
{
    return std::rename(resolvePath(from).c_str(), resolvePath(to).c_str()) == 0;
}

std::optional<FileTimes> fileTimesOf(std::string_view path)
{
    return fileTimes(resolvePath(path));
}

// Only regular files get a stamp. Directories and missing paths give nullopt.
std::optional<FileStamp> fileStampOf(std::string_view path)
{
    struct stat st {};
    if (::stat(resolvePath(path).c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    FileStamp stamp;
    // Modification time in nanoseconds since the epoch: 2 s and 5 ns gives 2000000005.
    stamp.modifiedNs = static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
    stamp.size = static_cast<unsigned long long>(st.st_size);
    stamp.inode = static_cast<unsigned long long>(st.st_ino);
    stamp.device = static_cast<unsigned long long>(st.st_dev);
    return stamp;
}

// The text after the last separator is a wildcard pattern; the text before it is the folder,
// passed through resolvePath. For "/x*", slash == 0 keeps "/" as the folder. A pattern with no
// separator lists the current folder unresolved. An unreadable folder gives an empty list.
std::vector<std::string> listFiles(std::string_view folderPattern)
{
    const size_t slash = folderPattern.rfind(kPathSeparator);
    std::string folder = slash == std::string_view::npos
        ? std::string(".")
        : resolvePath(folderPattern.substr(0, slash == 0 ? 1 : slash));
    const std::string_view pattern =
        slash == std::string_view::npos ? folderPattern : folderPattern.substr(slash + 1);

    std::vector<std::string> names;
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    if (ec)
        return names;
    for (const fs::directory_iterator end; it != end; it.increment(ec)) {
        if (ec)
            break;
        std::error_code typeError;
        // An entry whose type cannot be read is skipped as not a regular file.
        if (!it->is_regular_file(typeError))
            continue;
        std::string name = it->path().filename().string();
        // An empty pattern keeps every regular file.
        if (pattern.empty() || matchesWildcard(name, pattern))
            names.push_back(std::move(name));
    }
    // Sorted with lessNoCaseStable, so the result does not depend on the order the file system
    // lists entries in.
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return lessNoCaseStable(a, b); });
    return names;
}

// Order of lookup: the override, then QUILL_PROGRAM_DIR, then the folder of the executable read
// from /proc/self/exe. If that link cannot be read, the current folder is used instead.
std::string programFolder()
{
    if (!programFolderOverride().empty())
        return programFolderOverride();
    if (std::string fromEnv = envOrEmpty("QUILL_PROGRAM_DIR"); !fromEnv.empty())
        return withoutTrailingSeparator(fromEnv);
    // Computed once per process and cached, so a later change of the current folder does not alter
    // it.
    static const std::string fromExecutable = [] {
        std::error_code ec;
        const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
        return ec ? currentFolder() : exe.parent_path().string();
    }();
    return fromExecutable;
}

void setProgramFolder(std::string folder)
{
    // An empty folder clears the override. Any other folder is stored without its trailing
    // separator, as the environment value is.
    programFolderOverride() = folder.empty() ? std::string() : withoutTrailingSeparator(folder);
}

std::string currentFolder()
{
    std::error_code ec;
    const fs::path cwd = fs::current_path(ec);
    return ec ? std::string() : cwd.string();
}

bool setCurrentFolder(std::string_view folder)
{
    return ::chdir(resolvePath(folder).c_str()) == 0;
}

// Order of lookup: the override, then QUILL_CONFIG_HOME, then the program's own folder name under
// XDG_CONFIG_HOME, then the same name under ~/.config. Nothing is cached, so environment changes
// are seen on the next call.
std::string configFolder()
{
    if (!configFolderOverride().empty())
        return configFolderOverride();
    if (std::string fromEnv = envOrEmpty("QUILL_CONFIG_HOME"); !fromEnv.empty())
        return withoutTrailingSeparator(fromEnv);
    // The base directory specification ignores relative values.
    if (std::string xdg = envOrEmpty("XDG_CONFIG_HOME"); isAbsolutePath(xdg))
        return joinPath(xdg, "Quillmere");
    return joinPath(joinPath(homeFolder(), ".config"), "Quillmere");
}

void setConfigFolder(std::string folder)
{
    configFolderOverride() = folder.empty() ? std::string() : withoutTrailingSeparator(folder);
}

}  // namespace plat
