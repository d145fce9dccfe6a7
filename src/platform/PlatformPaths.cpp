#include "platform/PlatformPaths.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace platform {

std::string userCacheFolder()
{
    // Relative values are ignored, as the XDG rules ask.
    const char* xdg = std::getenv("XDG_CACHE_HOME");
    if (xdg && xdg[0] == '/')
        return xdg;
    const char* home = std::getenv("HOME");
    std::string h = home && home[0] ? home : "";
    if (h.empty()) {
        if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir)
            h = pw->pw_dir;
    }
    if (h.empty())
        return "/tmp";
    return h + "/.cache";
}

std::string applicationIdentifier()
{
    return "com.tarvenor.client";
}

} // namespace platform
