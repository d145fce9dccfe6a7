#include "resources/FileCache.h"

#include "core/Amf.h"
#include "engine/CCFileUtils.h"
#include "resources/CacheNames.h"
#include "resources/URI.h"

#include <boost/filesystem.hpp>
#include <boost/functional/hash.hpp>
#include <boost/multi_index/composite_key.hpp>
#include <boost/multi_index/hashed_index.hpp>
#include <boost/multi_index/member.hpp>
#include <boost/multi_index_container.hpp>

#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>

namespace Engine {
namespace Resources {

namespace filecache_detail {

namespace mi = boost::multi_index;
using Entry = FileCache::Entry;

struct ByPathVersion {};
struct ByHostPath {};
struct ByVersion {};
struct ByAll {};

using IndexSet = mi::multi_index_container<
    Entry,
    mi::indexed_by<
        mi::hashed_non_unique<mi::tag<ByPathVersion>,
                              mi::composite_key<Entry, mi::member<Entry, std::string, &Entry::path>,
                                                mi::member<Entry, std::string, &Entry::version>>>,
        mi::hashed_non_unique<mi::tag<ByHostPath>,
                              mi::composite_key<Entry, mi::member<Entry, std::string, &Entry::host>,
                                                mi::member<Entry, std::string, &Entry::path>>>,
        mi::hashed_non_unique<mi::tag<ByVersion>, mi::member<Entry, std::string, &Entry::version>>,
        mi::hashed_unique<mi::tag<ByAll>,
                          mi::composite_key<Entry, mi::member<Entry, std::string, &Entry::host>,
                                            mi::member<Entry, std::string, &Entry::path>,
                                            mi::member<Entry, std::string, &Entry::version>,
                                            mi::member<Entry, std::string, &Entry::localPath>>>>>;

bool opensForReading(const std::string& path)
{
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f)
        return false;
    std::fclose(f);
    return true;
}

// "version" as the index has written it over the years: 8, 8.0 or "8".
bool isCurrentVersion(const core::Amf& v)
{
    if (v.isInt())
        return v.toInt() == FileCache::FormatVersion;
    if (v.isDouble()) {
        const double d = v.toDouble();
        return d >= FileCache::FormatVersion && d < FileCache::FormatVersion + 1;
    }
    if (v.isString()) {
        const std::string s = v.toString();
        return std::strtol(s.c_str(), nullptr, 10) == FileCache::FormatVersion;
    }
    return false;
}

std::string memberText(const core::Amf& object, const char* name)
{
    if (!object.isArray() || !object.hasKey(name))
        return std::string();
    return object[name].toString();
}

// Copies src to dst through a temporary file, keeping src's permission bits.
bool copyFileWhole(const std::string& src, const std::string& dst)
{
    std::FILE* in = std::fopen(src.c_str(), "rb");
    if (!in)
        return false;
    struct stat st;
    const bool haveMode = fstat(fileno(in), &st) == 0;
    const std::string temp = dst + ".~import";
    std::FILE* out = std::fopen(temp.c_str(), "wb");
    bool ok = out != nullptr;
    if (ok) {
        char buffer[32 * 1024];
        size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, in)) > 0) {
            if (std::fwrite(buffer, 1, n, out) != n) {
                ok = false;
                break;
            }
        }
        ok = ok && !std::ferror(in);
        ok = std::fclose(out) == 0 && ok;
    }
    std::fclose(in);
    if (ok && haveMode)
        ::chmod(temp.c_str(), st.st_mode & 07777);
    if (ok)
        ok = std::rename(temp.c_str(), dst.c_str()) == 0;
    if (!ok && out)
        std::remove(temp.c_str());
    return ok;
}

} // namespace filecache_detail

struct FileCache::Index {
    filecache_detail::IndexSet set;
};

FileCache::FileCache() : index_(new Index()) {}

FileCache::~FileCache() = default;

std::string FileCache::indexFilePath() { return cocos2d::getWritablePath() + "cache/file_cache.amf"; }

void FileCache::deleteCachedFile(const std::string& localPath)
{
    if (!isCacheLocalPath(localPath))
        return;
    std::remove((cocos2d::getWritablePath() + localPath).c_str());
}

size_t FileCache::size() const { return index_->set.size(); }

bool FileCache::indexFileExists() const { return filecache_detail::opensForReading(indexFilePath()); }

void FileCache::load()
{
    std::lock_guard<std::mutex> lock(mutex_);
    index_->set.clear();
    const std::string file = indexFilePath();
    if (!filecache_detail::opensForReading(file)) {
        importPrecacheLocked();
        return;
    }
    core::Amf doc;
    {
        cocos2d::CCFileData bytes = cocos2d::readFileData(file);
        if (bytes.getBytes() && bytes.getSize() <= 0x7fffffffu &&
            doc.decode(bytes.getBytes(), int32_t(bytes.getSize())) < 0)
            doc = core::Amf();
    }
    if (!doc.isArray() || !doc.hasKey("version") || !filecache_detail::isCurrentVersion(doc["version"])) {
        // The copies on disk cannot be trusted without their index.
        boost::system::error_code ec;
        const std::string folder = cocos2d::getWritablePath() + "cache";
        boost::filesystem::remove_all(folder, ec);
        boost::filesystem::create_directories(folder, ec);
        importPrecacheLocked();
        return;
    }
    if (doc.hasKey("data") && doc["data"].isArray()) {
        const core::Amf empty;
        for (const core::Amf& element : doc["data"].dense()) {
            const core::Amf& e = element.isArray() ? element : empty;
            Entry entry{filecache_detail::memberText(e, "s"), filecache_detail::memberText(e, "n"),
                        filecache_detail::memberText(e, "v"), filecache_detail::memberText(e, "l")};
            // An index naming a file outside the cache would steer later
            // reads and deletions there.
            if (!isCacheLocalPath(entry.localPath))
                continue;
            index_->set.insert(entry);
        }
    }
    auto& byVersion = index_->set.get<filecache_detail::ByVersion>();
    auto range = byVersion.equal_range(std::string());
    for (auto it = range.first; it != range.second;) {
        deleteCachedFile(it->localPath);
        it = byVersion.erase(it);
    }
}

void FileCache::importPrecache()
{
    std::lock_guard<std::mutex> lock(mutex_);
    importPrecacheLocked();
}

void FileCache::importPrecacheLocked()
{
    namespace fs = boost::filesystem;
    boost::system::error_code ec;
    const fs::path top(cocos2d::fullPathForFilename("precache/"));
    if (!fs::is_directory(top, ec))
        return;
    const std::string base = cocos2d::getWritablePath() + "cache/anydomain";
    fs::create_directories(base, ec);
    fs::recursive_directory_iterator it(top, fs::directory_options::skip_permission_denied, ec), end;
    while (!ec && it != end) {
        const fs::path item = it->path();
        const std::string rel = item.lexically_relative(top).generic_string();
        const std::string dest = base + "/" + rel;
        boost::system::error_code itemError;
        const fs::file_status status = it->status(itemError);
        if (!itemError && fs::is_directory(status)) {
            fs::create_directories(dest, itemError);
        } else if (!itemError && fs::is_regular_file(status) && !fs::exists(dest, itemError)) {
            const size_t amp = rel.rfind('&');
            Entry entry;
            entry.host = "anydomain";
            entry.path = amp == std::string::npos ? rel : rel.substr(0, amp);
            const std::string after = amp == std::string::npos ? std::string() : rel.substr(amp + 1);
            const size_t mp4 = after.rfind(".mp4");
            entry.version = mp4 == std::string::npos ? after : after.substr(0, mp4);
            entry.localPath = "cache/anydomain/" + entry.path + "&" + after;
            if (isCacheLocalPath("cache/anydomain/" + rel) && filecache_detail::copyFileWhole(item.string(), dest) &&
                isCacheLocalPath(entry.localPath))
                index_->set.insert(entry);
        }
        it.increment(ec);
    }
    dirty_ = true;
}

void FileCache::save()
{
    if (!dirty_)
        return;
    std::lock_guard<std::mutex> lock(mutex_);
    core::Amf doc = core::Amf::makeArray();
    doc["version"] = FormatVersion;
    if (!index_->set.empty()) {
        core::Amf data = core::Amf::makeArray();
        data.dense().reserve(index_->set.size());
        for (const Entry& e : index_->set) {
            core::Amf item = core::Amf::makeArray();
            item["s"] = e.host;
            item["n"] = e.path;
            item["v"] = e.version;
            item["l"] = e.localPath;
            data.push_back(std::move(item));
        }
        doc["data"] = std::move(data);
    }
    const std::vector<uint8_t> bytes = doc.encodeToBytes();
    // A torn index would empty the whole cache at the next start.
    writeFileWhole(indexFilePath(), bytes.data(), bytes.size());
    dirty_ = false;
}

const FileCache::Entry& FileCache::insert(const Entry& entry)
{
    return *index_->set.insert(entry).first;
}

void FileCache::erase(const Entry& entry)
{
    auto& all = index_->set.get<filecache_detail::ByAll>();
    auto it = all.find(boost::make_tuple(entry.host, entry.path, entry.version, entry.localPath));
    if (it != all.end())
        all.erase(it);
}

boost::optional<FileCache::Entry> FileCache::findByPathAndVersion(const std::string& path,
                                                                  const std::string& version) const
{
    const auto& view = index_->set.get<filecache_detail::ByPathVersion>();
    auto it = view.find(boost::make_tuple(path, version));
    if (it == view.end())
        return boost::none;
    return *it;
}

boost::optional<FileCache::Entry> FileCache::findByHostAndPath(const std::string& host, const std::string& path) const
{
    const auto& view = index_->set.get<filecache_detail::ByHostPath>();
    auto it = view.find(boost::make_tuple(host, path));
    if (it == view.end())
        return boost::none;
    return *it;
}

bool FileCache::hasFile(const std::string& address) const
{
    const URI uri(address);
    auto e = findByPathAndVersion(uri.path, uri.query);
    return e && filecache_detail::opensForReading(cocos2d::getWritablePath() + e->localPath);
}

std::string FileCache::getCachedFilePath(const std::string& path, const std::string& version) const
{
    auto e = findByPathAndVersion(path, version);
    if (!e)
        return std::string();
    const std::string full = cocos2d::getWritablePath() + e->localPath;
    return filecache_detail::opensForReading(full) ? full : std::string();
}

URI FileCache::findEntry(const URI& uri) const
{
    auto e = findByHostAndPath(uri.host, uri.path);
    if (!e)
        return URI();
    return URI(e->localPath, std::string(), "lw");
}

void FileCache::removeEntry(const URI& uri)
{
    auto& view = index_->set.get<filecache_detail::ByHostPath>();
    auto it = view.find(boost::make_tuple(uri.host, uri.path));
    if (it == view.end())
        return;
    const std::string localPath = it->localPath;
    view.erase(it);
    deleteCachedFile(localPath);
}

} // namespace Resources
} // namespace Engine
