#include "core/MakeDirectories.h"

#include <cerrno>
#include <sys/stat.h>
#include <sys/types.h>

namespace make_directories_detail {

// Makes one level; false stops the walk.
bool ensureDirectory(const std::string& path)
{
    struct stat st;
    if (::stat(path.c_str(), &st) != 0)
        return ::mkdir(path.c_str(), 0777) == 0;
    if (!S_ISDIR(st.st_mode)) {
        errno = ENOTDIR;
        return false;
    }
    return true;
}

} // namespace make_directories_detail

bool makeDirectories(const std::string& path)
{
    std::string copy = path;
    for (size_t slash = copy.find('/'); slash != std::string::npos; slash = copy.find('/', slash + 1)) {
        if (slash == 0 || copy[slash - 1] == '/')
            continue;
        copy[slash] = '\0';
        const bool ok = make_directories_detail::ensureDirectory(copy.substr(0, slash));
        copy[slash] = '/';
        if (!ok)
            return false;
    }
    return make_directories_detail::ensureDirectory(copy);
}
