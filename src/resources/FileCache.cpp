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
#include <unordered_map>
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
    const core::Amf* member = object.find(name);
    return member ? member->toString() : std::string();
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

// Writes the index document straight from the entries, as core::Amf would
// encode it (an ECMA array with "data" and "version"), without building the
// document first. Texts that repeat (member names, hosts, versions) are
// written once and referenced after; paths are written in full, which AMF3
// allows for any text.
class IndexWriter {
public:
    explicit IndexWriter(size_t entries) { out_.reserve(64 + entries * 160); }

    void byte(uint8_t b) { out_.push_back(b); }
    void u29(uint32_t v)
    {
        v &= 0x1FFFFFFF;
        if (v < 0x80) {
            out_.push_back(uint8_t(v));
        } else if (v < 0x4000) {
            out_.push_back(uint8_t(0x80 | (v >> 7)));
            out_.push_back(uint8_t(v & 0x7F));
        } else if (v < 0x200000) {
            out_.push_back(uint8_t(0x80 | (v >> 14)));
            out_.push_back(uint8_t(0x80 | ((v >> 7) & 0x7F)));
            out_.push_back(uint8_t(v & 0x7F));
        } else {
            out_.push_back(uint8_t(0x80 | (v >> 22)));
            out_.push_back(uint8_t(0x80 | ((v >> 15) & 0x7F)));
            out_.push_back(uint8_t(0x80 | ((v >> 8) & 0x7F)));
            out_.push_back(uint8_t(v & 0xFF));
        }
    }
    // A text without its marker: a reference when it was remembered before.
    void text(const std::string& s, bool remember)
    {
        if (s.empty()) {
            out_.push_back(0x01);
            return;
        }
        if (remember) {
            auto found = remembered_.find(s);
            if (found != remembered_.end()) {
                u29(found->second << 1);
                return;
            }
            remembered_.emplace(s, written_);
        }
        // Every text written in full takes the reader's next reference.
        ++written_;
        u29((uint32_t(s.size()) << 1) | 1);
        out_.insert(out_.end(), s.begin(), s.end());
    }
    void member(const char* name, const std::string& value, bool remember)
    {
        text(name, true);
        out_.push_back(0x06);
        text(value, remember);
    }
    const std::vector<uint8_t>& bytes() const { return out_; }

private:
    std::vector<uint8_t> out_;
    std::unordered_map<std::string, uint32_t> remembered_;
    uint32_t written_ = 0;
};

// AMF3 texts and counts hold at most 2^28 - 1.
bool fitsU29(size_t n) { return n < (1u << 28); }

} // namespace filecache_detail

struct FileCache::Index {
    filecache_detail::IndexSet set;
};

FileCache::FileCache() : index_(new Index()) {}

FileCache::~FileCache() = default;

std::string FileCache::indexFilePath() { return cocos2d::getWritablePath() + "cache/file_cache.amf"; }

std::string FileCache::downloadsFolderPath() { return cocos2d::getWritablePath() + "cache/file_cache.parts/"; }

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
    if (const core::Amf* data = doc.find("data")) {
        const core::Amf empty;
        const size_t count = data->dense().size();
        index_->set.get<0>().reserve(count);
        index_->set.get<1>().reserve(count);
        index_->set.get<2>().reserve(count);
        index_->set.get<3>().reserve(count);
        for (const core::Amf& element : data->dense()) {
            const core::Amf& e = element.isArray() ? element : empty;
            Entry entry{filecache_detail::memberText(e, "s"), filecache_detail::memberText(e, "n"),
                        filecache_detail::memberText(e, "v"), filecache_detail::memberText(e, "l")};
            // An index naming a file outside the cache would steer later
            // reads and deletions there.
            if (!isCacheLocalPath(entry.localPath))
                continue;
            index_->set.insert(std::move(entry));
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
    const auto& entries = index_->set;
    bool fits = filecache_detail::fitsU29(entries.size());
    for (const Entry& e : entries)
        fits = fits && filecache_detail::fitsU29(e.host.size()) && filecache_detail::fitsU29(e.path.size()) &&
               filecache_detail::fitsU29(e.version.size()) && filecache_detail::fitsU29(e.localPath.size());
    if (!fits)
        return;
    filecache_detail::IndexWriter w(entries.size());
    // {"data": [{"l", "n", "s", "v"}...], "version": 8}: members in name
    // order, "data" left out when there are no entries.
    w.byte(0x09);
    w.u29(1);
    if (!entries.empty()) {
        w.text("data", true);
        w.byte(0x09);
        w.u29((uint32_t(entries.size()) << 1) | 1);
        w.byte(0x01);
        for (const Entry& e : entries) {
            w.byte(0x09);
            w.u29(1);
            w.member("l", e.localPath, false);
            w.member("n", e.path, false);
            w.member("s", e.host, true);
            w.member("v", e.version, true);
            w.byte(0x01);
        }
    }
    w.text("version", true);
    w.byte(0x04);
    w.u29(uint32_t(FormatVersion));
    w.byte(0x01);
    const std::vector<uint8_t>& bytes = w.bytes();
    // A torn index would empty the whole cache at the next start.
    writeFileWhole(indexFilePath(), bytes.data(), bytes.size());
    dirty_ = false;
}

const FileCache::Entry& FileCache::insert(const Entry& entry)
{
    auto result = index_->set.insert(entry);
    if (result.second)
        dirty_ = true;
    return *result.first;
}

void FileCache::erase(const Entry& entry)
{
    auto& all = index_->set.get<filecache_detail::ByAll>();
    auto it = all.find(boost::make_tuple(entry.host, entry.path, entry.version, entry.localPath));
    if (it == all.end())
        return;
    all.erase(it);
    dirty_ = true;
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
    dirty_ = true;
    deleteCachedFile(localPath);
}

} // namespace Resources
} // namespace Engine
