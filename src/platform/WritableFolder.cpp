#include "platform/WritableFolder.h"

#include <cerrno>
#include <cstdlib>
#include <mutex>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

const char* const applicationId = "tarvenor";

namespace writablefolder_detail {

std::mutex& lock()
{
    static std::mutex m;
    return m;
}

std::string& overridePath()
{
    static std::string path;
    return path;
}

std::string& preparedPath()
{
    static std::string path;
    return path;
}

std::string homeFolder()
{
    const char* home = std::getenv("HOME");
    if (home && *home == '/')
        return home;
    struct passwd pwd;
    struct passwd* found = nullptr;
    char buffer[4096];
    if (getpwuid_r(getuid(), &pwd, buffer, sizeof(buffer), &found) == 0 && found &&
        found->pw_dir && *found->pw_dir == '/')
        return found->pw_dir;
    return ".";
}

std::string withSlash(std::string path)
{
    if (path.empty() || path.back() != '/')
        path += '/';
    return path;
}

std::string resolve()
{
    if (!overridePath().empty())
        return withSlash(overridePath());
    // The XDG rules ignore a relative XDG_CACHE_HOME.
    const char* xdg = std::getenv("XDG_CACHE_HOME");
    std::string base = (xdg && *xdg == '/') ? std::string(xdg) : homeFolder() + "/.cache";
    return withSlash(base) + applicationId + "/";
}

bool makeOne(const std::string& path)
{
    if (mkdir(path.c_str(), 0700) == 0)
        return true;
    struct stat st;
    if (errno == EEXIST && stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
        return true;
    if (errno != EEXIST)
        return false;
    errno = ENOTDIR;
    return false;
}

} // namespace writablefolder_detail

bool makePrivateDirectories(const std::string& path)
{
    if (path.empty())
        return false;
    for (size_t at = path.find('/', 1); at != std::string::npos; at = path.find('/', at + 1)) {
        if (path[at - 1] == '/')
            continue;
        if (!writablefolder_detail::makeOne(path.substr(0, at)))
            return false;
    }
    if (path.back() == '/')
        return true;
    return writablefolder_detail::makeOne(path);
}

std::string writableFolder()
{
    std::lock_guard<std::mutex> guard(writablefolder_detail::lock());
    std::string root = writablefolder_detail::resolve();
    if (root != writablefolder_detail::preparedPath()) {
        // Remembered only when every folder exists, so a failure (a full or
        // read-only disk) is tried again at the next use.
        if (makePrivateDirectories(root) && makePrivateDirectories(root + "cache") &&
            makePrivateDirectories(root + "settings"))
            writablefolder_detail::preparedPath() = root;
    }
    return root;
}

void setWritableFolderOverride(const std::string& path)
{
    std::lock_guard<std::mutex> guard(writablefolder_detail::lock());
    writablefolder_detail::overridePath() = path;
}

} // namespace platform
