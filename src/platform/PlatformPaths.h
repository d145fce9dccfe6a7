#pragma once

#include <string>

namespace platform {

// The per-user cache folder (the XDG cache home, else ~/.cache), without a
// trailing "/".
std::string userCacheFolder();

// The application's identifier, the name of its folder under the cache folder.
std::string applicationIdentifier();

} // namespace platform
