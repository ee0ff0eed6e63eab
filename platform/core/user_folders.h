#pragma once
// The user's own folders by the desktop's base-directory conventions: where the programs keep
// what is theirs alone while they run (sockets, scratch files), never in a folder other users
// share.

#include <string>

namespace plat {

// $HOME, else the password database's home; "" when neither names one.
std::string homeFolder();

// The suite's folder in the user's runtime folder ($XDG_RUNTIME_DIR/Quillmere), else a folder
// of the user's own under the cache folder (…/Quillmere/run); made with mode 0700 when missing.
// "" when no folder that only this user can enter could be had.
std::string userRuntimeFolder();

// The suite's folder in the user's cache folder ($XDG_CACHE_HOME/Quillmere, else
// ~/.cache/Quillmere), made with mode 0700 when missing; "" when it cannot be had.
std::string userCacheFolder();

}  // namespace plat
