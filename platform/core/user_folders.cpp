#include "platform/core/user_folders.h"

#include <cerrno>
#include <cstdlib>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace plat {
namespace {

std::string envAbsolute(const char* name)
{
    const char* value = std::getenv(name);
    // The base directory conventions ignore relative values.
    return value && *value == '/' ? std::string(value) : std::string();
}

// Whether path is a real folder (no link) of this user that nobody else may enter.
bool isPrivateFolder(const std::string& path)
{
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid() &&
           (st.st_mode & 077) == 0;
}

// Makes path and its missing parents (each new one private); true when path ends up a folder
// of this user's that only the user can enter.
bool makePrivateFolder(const std::string& path)
{
    for (size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1))
        ::mkdir(path.substr(0, slash).c_str(), 0700);   // an existing parent is fine as it is
    if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat st {};
    // A folder of ours left open to others is closed again; anyone else's is not used.
    if (::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid() && (st.st_mode & 077) != 0)
        ::chmod(path.c_str(), 0700);
    return isPrivateFolder(path);
}

std::string cacheBase()
{
    if (std::string xdg = envAbsolute("XDG_CACHE_HOME"); !xdg.empty())
        return xdg;
    const std::string home = homeFolder();
    return home.empty() ? std::string() : home + "/.cache";
}

}  // namespace

std::string homeFolder()
{
    if (const char* home = std::getenv("HOME"); home && *home)
        return home;
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir)
        return pw->pw_dir;
    return {};
}

std::string userCacheFolder()
{
    const std::string base = cacheBase();
    if (base.empty())
        return {};
    const std::string folder = base + "/Quillmere";
    return makePrivateFolder(folder) ? folder : std::string();
}

std::string userRuntimeFolder()
{
    // The runtime folder is the user's alone only when it says so by its owner and mode.
    if (const std::string runtime = envAbsolute("XDG_RUNTIME_DIR"); !runtime.empty() && isPrivateFolder(runtime)) {
        const std::string folder = runtime + "/Quillmere";
        if (makePrivateFolder(folder))
            return folder;
    }
    const std::string cache = userCacheFolder();
    if (cache.empty())
        return {};
    const std::string folder = cache + "/run";
    return makePrivateFolder(folder) ? folder : std::string();
}

}  // namespace plat
