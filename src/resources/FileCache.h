#pragma once

#include "resources/WriteOperation.h"

#include <boost/optional.hpp>

#include <memory>
#include <mutex>
#include <string>

struct URI;

namespace Engine {
namespace Resources {

// Which downloaded files have a copy in the writable folder, under which
// name and for which version; kept in "cache/file_cache.amf" (version 8) and
// seeded from the bundle's "precache/" folder. Main thread only; load and
// save take the mutex. Only paths below "cache/" free of "."/".." segments,
// "\" and control bytes are ever indexed or deleted.
class FileCache {
public:
    struct Entry {
        std::string host;
        std::string path;
        std::string version;
        std::string localPath;
        bool operator==(const Entry& o) const
        {
            return host == o.host && path == o.path && version == o.version && localPath == o.localPath;
        }
    };

    struct Detail {
        class WriteOperation;
    };

    static constexpr int32_t FormatVersion = 8;

    FileCache();
    ~FileCache();
    FileCache(const FileCache&) = delete;
    FileCache& operator=(const FileCache&) = delete;

    void load();
    bool indexFileExists() const;
    void importPrecache();
    void save();

    // insert, erase and removeEntry mark the index changed when they add or
    // remove an entry; lookups never do.
    const Entry& insert(const Entry& entry);
    void erase(const Entry& entry);
    boost::optional<Entry> findByPathAndVersion(const std::string& path, const std::string& version) const;
    boost::optional<Entry> findByHostAndPath(const std::string& host, const std::string& path) const;
    bool hasFile(const std::string& address) const;
    std::string getCachedFilePath(const std::string& path, const std::string& version) const;
    URI findEntry(const URI& uri) const;
    void removeEntry(const URI& uri);

    void setDirty() { dirty_ = true; }
    bool isDirty() const { return dirty_; }
    size_t size() const;

    // writable folder + "cache/file_cache.amf".
    static std::string indexFilePath();
    // writable folder + "cache/file_cache.parts/": the files of downloads in
    // progress, each renamed into place once complete.
    static std::string downloadsFolderPath();
    // Deletes writable folder + localPath when it is a cache path.
    static void deleteCachedFile(const std::string& localPath);

private:
    void importPrecacheLocked();

    struct Index;
    std::unique_ptr<Index> index_;
    bool dirty_ = false;
    std::mutex mutex_;
};

// A cache write that, once it has succeeded, the resource manager records in
// the index as {host, path, version, target's path}, deleting the copy it
// replaces.
class FileCache::Detail::WriteOperation : public ::WriteOperation {
public:
    using ::WriteOperation::WriteOperation;
    std::string host;
    std::string path;
    std::string version;
    boost::optional<std::string> replacedLocalPath;
};

} // namespace Resources
} // namespace Engine
