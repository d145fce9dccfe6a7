#include "engine/CCFileUtils.h"

#include "core/MakeDirectories.h"
#include "platform/WritableFolder.h"

#include <cstdio>
#include <functional>
#include <memory>
#include <sys/stat.h>
#include <utility>
#include <vector>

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

std::function<void()>& writablePathsHook()
{
    static std::function<void()> hook;
    return hook;
}

// The path with "." and empty segments dropped and ".." taking off the
// segment before it; false when ".." would climb above the start. Purely
// lexical: links are not followed (the bundle holds none).
bool normalizePath(const std::string& path, std::string& out)
{
    std::vector<std::string> segments;
    size_t start = 0;
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        if (slash == std::string::npos)
            slash = path.size();
        const std::string segment = path.substr(start, slash - start);
        if (segment == "..") {
            if (segments.empty())
                return false;
            segments.pop_back();
        } else if (!segment.empty() && segment != ".") {
            segments.push_back(segment);
        }
        start = slash + 1;
    }
    out = path.empty() || path[0] != '/' ? "" : "/";
    for (size_t i = 0; i < segments.size(); ++i)
        out += (i ? "/" : "") + segments[i];
    return true;
}

// Whether the path lies at or below the folder, compared segment by
// segment after normalizing both.
bool isInside(const std::string& path, const std::string& folder)
{
    std::string p, f;
    if (!normalizePath(path, p) || !normalizePath(folder, f))
        return false;
    if (p.compare(0, f.size(), f) != 0)
        return false;
    return p.size() == f.size() || f == "/" || p[f.size()] == '/';
}

std::string joinPath(const std::string& left, const std::string& right)
{
    if (!left.empty() && left.back() == '/')
        return left + right;
    return left + "/" + right;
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
    if (root.empty())
        return name.empty() ? std::string("/") : name;
    // Names come from the server and the static data as well: whatever they
    // hold ("..", an absolute path that merely contains the root), the
    // result stays inside the resource folder or is empty, which no read
    // opens.
    // An absolute name that holds the root is taken as resolved; a relative
    // one is always a name inside the bundle.
    if (!name.empty() && name[0] == '/' && name.find(root) != std::string::npos)
        return fileutils_detail::isInside(name, root) ? name : std::string();
    std::string path = root + "/" + name;
    return fileutils_detail::isInside(path, root) ? path : std::string();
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

void setWritablePathsHook(std::function<void()> hook) { fileutils_detail::writablePathsHook() = std::move(hook); }

void initWritablePaths()
{
    if (const auto& hook = fileutils_detail::writablePathsHook())
        hook();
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
