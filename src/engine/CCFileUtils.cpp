#include "engine/CCFileUtils.h"

#include "app/LocalSettings.h"
#include "core/MakeDirectories.h"
#include "platform/WritableFolder.h"

#include <cstdio>
#include <memory>
#include <sys/stat.h>

namespace cocos2d {

namespace fileutils_detail {

std::string& resourceRoot()
{
    static std::string root;
    return root;
}

std::string& writableRoot()
{
    static std::string root;
    return root;
}

std::string joinPath(const std::string& left, const std::string& right)
{
    if (!left.empty() && left.back() == '/')
        return left + right;
    return left + "/" + right;
}

bool hasParentSegment(const std::string& name)
{
    size_t start = 0;
    while (true) {
        const size_t end = name.find_first_of("/\\", start);
        if (name.compare(start, end == std::string::npos ? std::string::npos : end - start, "..") == 0)
            return true;
        if (end == std::string::npos)
            return false;
        start = end + 1;
    }
}

} // namespace fileutils_detail

void setResourceRoot(const std::string& root)
{
    fileutils_detail::resourceRoot() = root;
}

const std::string& getResourceRoot()
{
    return fileutils_detail::resourceRoot();
}

std::string fullPathForFilename(const std::string& name)
{
    const std::string& root = fileutils_detail::resourceRoot();
    // A name never resolves outside the bundle: ".." segments resolve to
    // nothing, and only a name under the root counts as already resolved.
    if (!root.empty() && fileutils_detail::hasParentSegment(name))
        return std::string();
    if (!name.empty() && (root.empty() || name == root || name.compare(0, root.size() + 1, root + "/") == 0))
        return name;
    return root + "/" + name;
}

std::string fullPathForFilename(const char* name)
{
    return fullPathForFilename(std::string(name ? name : ""));
}

uint8_t* getFileData(const char* path, const char* mode, uint64_t* outSize)
{
    if (!path || !mode)
        return nullptr;
    std::FILE* f = std::fopen(path, mode);
    if (!f)
        return nullptr;
    // A folder opens on Linux but has no length to read: it counts as
    // unreadable rather than as a buffer of a meaningless size.
    struct stat st;
    if (fstat(fileno(f), &st) != 0 || S_ISDIR(st.st_mode)) {
        std::fclose(f);
        return nullptr;
    }
    long size = -1;
    if (std::fseek(f, 0, SEEK_END) == 0)
        size = std::ftell(f);
    if (size < 0 || std::fseek(f, 0, SEEK_SET) != 0) {
        std::fclose(f);
        return nullptr;
    }
    uint8_t* buf = new uint8_t[size_t(size) + 1];
    const size_t got = size > 0 ? std::fread(buf, 1, size_t(size), f) : 0;
    std::fclose(f);
    if (outSize)
        *outSize = got;
    return buf;
}

CCFileData readFileData(const std::string& path)
{
    uint64_t size = 0;
    uint8_t* bytes = getFileData(path.c_str(), "rb", &size);
    if (!bytes)
        return CCFileData();
    return CCFileData(std::unique_ptr<uint8_t[]>(bytes), size);
}

std::string getWritablePath()
{
    return platform::writableFolder();
}

void initWritablePaths()
{
    // Read for its write-back of the default; it does not move the folders.
    (void)LocalSettings::getCacheOnSd();
    fileutils_detail::writableRoot() = getWritablePath();
    // Failures show where files are later written into these folders.
    makeDirectories(fileutils_detail::joinPath(fileutils_detail::writableRoot(), "cache"));
    makeDirectories(fileutils_detail::joinPath(getWritablePath(), "settings"));
}

const std::string& getWritableRoot()
{
    if (fileutils_detail::writableRoot().empty())
        initWritablePaths();
    return fileutils_detail::writableRoot();
}

} // namespace cocos2d
