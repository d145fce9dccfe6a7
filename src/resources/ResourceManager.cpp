#include "resources/ResourceManager.h"

#include "app/Logger.h"
#include "core/Amf.h"
#include "core/Model.h"
#include "engine/CCData.h"
#include "network/Downloader.h"
#include "network/NetworkError.h"
#include "network/NetworkManager.h"
#include "resources/CacheNames.h"
#include "resources/FileCache.h"
#include "resources/ResourceWorker.h"

#include <atomic>
#include <cstdlib>
#include <limits>

namespace resourcemanager_detail {

using Need = ResourcesNeedData::Need;

Evt eventFor(const Need& need)
{
    switch (need.which()) {
    case 0: return Evt::ResourceSaved;
    case 1: return Evt::ResourceLoaded;
    default: return Evt::AmfResourceLoaded;
    }
}

std::error_condition readError() { return std::error_condition(1, Vesku::Network::resourceCategory()); }
std::error_condition writeError() { return std::error_condition(2, Vesku::Network::resourceCategory()); }

// The value of an AMF3 file through the need's converter; empty when the
// bytes do not decode or the converter gives nothing.
boost::any convertAmf(const std::vector<uint8_t>& bytes, const Need& need, bool wholeOnly)
{
    const auto* amfNeed = boost::get<ResourcesNeedData::Amf>(&need);
    if (!amfNeed || !amfNeed->converter || bytes.size() > size_t(std::numeric_limits<int32_t>::max()))
        return boost::any();
    core::Amf value;
    if (!bytes.empty()) {
        const int32_t used = value.decode(bytes.data(), int32_t(bytes.size()));
        if (used < 0 || (wholeOnly && used != int32_t(bytes.size())))
            return boost::any();
    }
    return amfNeed->converter(std::move(value));
}

// Runs on the network thread when a transfer ends.
boost::any downloadConverter(const std::vector<uint8_t>& bytes, const Need& need)
{
    if (need.which() != 2)
        return boost::any();
    return convertAmf(bytes, need, false);
}

// The first byte of "bytes N-M/T", or -1.
int64_t rangeStart(const std::string& contentRange)
{
    const size_t at = contentRange.find("bytes ");
    if (at == std::string::npos)
        return -1;
    const char* p = contentRange.c_str() + at + 6;
    char* end = nullptr;
    const long long v = std::strtoll(p, &end, 10);
    return end != p && *end == '-' ? int64_t(v) : -1;
}

// The total of "bytes N-M/T", or -1 when unknown ("*").
int64_t rangeTotal(const std::string& contentRange)
{
    const size_t slash = contentRange.rfind('/');
    if (slash == std::string::npos)
        return -1;
    const char* p = contentRange.c_str() + slash + 1;
    char* end = nullptr;
    const long long v = std::strtoll(p, &end, 10);
    return end != p ? int64_t(v) : -1;
}

bool isResumableStatus(int32_t status) { return status == 200 || status == 206; }

} // namespace resourcemanager_detail

namespace resourcemanager_detail {
std::atomic<bool> made{false};
}

ResourceManager& ResourceManager::instance()
{
    static ResourceManager manager;
    resourcemanager_detail::made.store(true);
    return manager;
}

bool ResourceManager::exists() { return resourcemanager_detail::made.load(); }

const ResourcesNeedData::Need& ResourceManager::needBytes()
{
    static const ResourcesNeedData::Need yes = ResourcesNeedData::Yes();
    return yes;
}

ResourceManager::ResourceManager()
    : worker_(new ResourceWorker()), fileCache_(new Engine::Resources::FileCache()), alive_(std::make_shared<int>(0))
{
    fileCache_->load();
    downloader_ = Vesku::Network::Downloader::instance();
    Model::instance()->addListener(Evt::ConnectionRestored, this);
}

ResourceManager::~ResourceManager()
{
    alive_.reset();
    downloader_.reset();
    fileCache_.reset();
    worker_.reset();
}

void ResourceManager::addNeed(std::vector<ResourcesNeedData::Need>& needs, const ResourcesNeedData::Need& need)
{
    for (const auto& n : needs)
        if (n.which() == need.which())
            return;
    needs.push_back(need);
}

void ResourceManager::readFile(const std::string& address, const ResourcesNeedData::Need& need)
{
    if (address.empty())
        return;
    const URI uri(address);
    if (uri.isLocal()) {
        worker_->enqueue(std::make_shared<ReadOperation>(uri, uri, this, need));
        return;
    }
    networkOrCacheReadOperation(uri, need, false);
}

std::shared_ptr<ReadOperation> ResourceManager::networkOrCacheReadOperation(const URI& uri,
                                                                            const ResourcesNeedData::Need& need,
                                                                            bool refresh)
{
    using Entry = Engine::Resources::FileCache::Entry;
    Engine::Resources::FileCache& cache = *fileCache_;
    cache.setDirty();
    boost::optional<std::string> hit;
    boost::optional<std::string> orphan;
    boost::optional<std::string> replaced;
    if (auto e = cache.findByHostAndPath(uri.host, uri.path)) {
        if (e->version == uri.query) {
            hit = e->localPath;
        } else {
            const Entry old = *e;
            cache.erase(old);
            const bool orphaned = !cache.findByPathAndVersion(uri.path, old.version);
            if (auto r = cache.findByPathAndVersion(uri.path, uri.query)) {
                hit = cache.insert(Entry{uri.host, uri.path, uri.query, r->localPath}).localPath;
                if (orphaned)
                    orphan = old.localPath;
            } else if (orphaned) {
                replaced = old.localPath;
            }
        }
    } else if (auto r = cache.findByPathAndVersion(uri.path, uri.query)) {
        hit = cache.insert(Entry{uri.host, uri.path, uri.query, r->localPath}).localPath;
    }
    if (hit && !refresh) {
        auto op = std::make_shared<ReadOperation>(URI(*hit, std::string(), "lw"), uri, this, need);
        worker_->enqueue(op);
        if (orphan && *orphan != *hit)
            Engine::Resources::FileCache::deleteCachedFile(*orphan);
        return op;
    }
    if (hit)
        replaced = boost::none;
    const std::string key = uri.url();
    auto running = downloads_.find(key);
    if (running != downloads_.end()) {
        // The running download answers this request too, in its own kind.
        addNeed(running->second, need);
        return nullptr;
    }
    downloads_[key].push_back(need);
    startDownload(uri, replaced, need, 0, true);
    return nullptr;
}

void ResourceManager::startDownload(const URI& uri, const boost::optional<std::string>& replaced,
                                    const ResourcesNeedData::Need& need, int64_t offset, bool convert)
{
    std::weak_ptr<int> alive = alive_;
    auto completion = [this, alive](const std::error_condition& condition,
                                    const std::shared_ptr<Vesku::Network::FileHandle>& handle) {
        if (alive.lock())
            onNetworkOperationFinished(condition, handle);
    };
    Vesku::Network::Downloader::Processor processor;
    if (convert)
        processor = &resourcemanager_detail::downloadConverter;
    else
        processor = [](const std::vector<uint8_t>&, const ResourcesNeedData::Need&) { return boost::any(); };
    const int32_t from = offset > std::numeric_limits<int32_t>::max() ? std::numeric_limits<int32_t>::max()
                                                                        : int32_t(offset);
    downloader_->download(uri, replaced, need, completion, processor, from);
}

void ResourceManager::failDownload(const URI& uri, const std::vector<ResourcesNeedData::Need>& needs,
                                   const std::error_condition& condition)
{
    const std::string url = uri.pathWithQuery();
    Vesku::Log::write(1, "error_condition: ", condition.message());
    for (const auto& need : needs) {
        EventParams params;
        params["url"] = url;
        params["success"] = false;
        params["error_condition"] = condition;
        // A full address (the cross-shard list) has its own retry; the rest
        // is read again, with its need, when the connection returns.
        if (need.which() != 0 && stripUrlScheme(uri.path) == uri.path)
            addNeed(retry_[url], need);
        Model::instance()->queueEvent(resourcemanager_detail::eventFor(need), params);
    }
}

void ResourceManager::onNetworkOperationFinished(const std::error_condition& condition,
                                                 const std::shared_ptr<Vesku::Network::FileHandle>& handle)
{
    namespace d = resourcemanager_detail;
    if (!handle)
        return;
    const URI uri = handle->location;
    const std::string key = uri.url();
    auto running = downloads_.find(key);
    std::vector<ResourcesNeedData::Need> needs;
    if (running != downloads_.end())
        needs = running->second;
    else
        needs.push_back(handle->needData);
    auto data = handle->data ? handle->data : std::make_shared<std::vector<uint8_t>>();

    auto partialIt = partial_.find(key);
    const bool resumed = partialIt != partial_.end();
    const size_t offset = resumed ? partialIt->second.bytes->size() : 0;
    const int resumes = resumed ? partialIt->second.resumes : 0;
    // What this attempt's answer makes of the file: an append only after a
    // 206 starting at the offset; a 200 is the whole file from byte 0; any
    // other answer leaves bytes of no use and the file starts again.
    std::shared_ptr<std::vector<uint8_t>> assembled;
    bool restart = false;
    if (offset == 0) {
        assembled = data;
    } else if (handle->status == 206 && d::rangeStart(handle->contentRange) == int64_t(offset)) {
        assembled = partialIt->second.bytes;
        assembled->insert(assembled->end(), data->begin(), data->end());
    } else if (handle->status == 200) {
        assembled = data;
    } else {
        assembled = std::make_shared<std::vector<uint8_t>>();
        restart = true;
    }

    auto resumeFrom = [&](const std::shared_ptr<std::vector<uint8_t>>& bytes) {
        Partial& p = partial_[key];
        p.bytes = bytes;
        p.resumes = resumes + 1;
        startDownload(uri, handle->tag, handle->needData, int64_t(bytes->size()), false);
        handle->data.reset();
    };

    std::error_condition failure = condition;
    if (condition) {
        // Only a transfer that broke off during a file answer is resumed; an
        // HTTP error status or an attempt that brought nothing ends it.
        const bool broke = running != downloads_.end() && d::isResumableStatus(handle->status) &&
                           condition.category() != Vesku::Network::httpCategory() && (!data->empty() || restart);
        if (broke && resumes < MaxResumes) {
            resumeFrom(assembled);
            return;
        }
    } else if (restart) {
        if (running != downloads_.end() && resumes < MaxResumes) {
            resumeFrom(assembled);
            return;
        }
        failure = Vesku::Network::makeNetworkError(Vesku::Network::SessionFailed);
    } else if (handle->status != 0 && !d::isResumableStatus(handle->status)) {
        // A redirect or other status without a file (an empty 302) is no file.
        failure = Vesku::Network::makeNetworkError(Vesku::Network::SessionFailed);
    } else {
        int64_t total = -1;
        if (handle->status == 206)
            total = d::rangeTotal(handle->contentRange);
        else if (handle->status == 200)
            total = handle->contentLength;
        if (total >= 0 && int64_t(assembled->size()) != total)
            failure = Vesku::Network::makeNetworkError(Vesku::Network::SessionFailed);
    }

    downloads_.erase(key);
    partial_.erase(key);
    if (failure) {
        failDownload(uri, needs, failure);
        return;
    }

    auto bytes = std::make_shared<cocos2d::CCData>(cocos2d::CCData::NotOwned, assembled->data(),
                                                   uint64_t(assembled->size()), assembled);
    const std::string url = uri.pathWithQuery();
    const std::string name = cachedCopyName(uri);
    bool wantsFile = false;
    for (const auto& need : needs)
        wantsFile = wantsFile || need.which() == 0;
    if (!name.empty()) {
        const ResourcesNeedData::Need writeNeed = wantsFile ? ResourcesNeedData::Need(ResourcesNeedData::No())
                                                            : needs.front();
        auto op = std::make_shared<Engine::Resources::FileCache::Detail::WriteOperation>(
            URI(name, std::string(), "lw"), uri, bytes, this, writeNeed);
        op->host = uri.host;
        op->path = uri.path;
        op->version = uri.query;
        op->replacedLocalPath = handle->tag;
        worker_->enqueue(op);
    } else if (wantsFile) {
        EventParams params;
        params["url"] = url;
        params["success"] = false;
        params["error_condition"] = d::writeError();
        Model::instance()->queueEvent(Evt::ResourceSaved, params);
    }

    for (const auto& need : needs) {
        if (need.which() == 0)
            continue;
        EventParams params;
        params["url"] = url;
        params["success"] = true;
        if (need.which() == 1) {
            params["data"] = bytes;
        } else {
            // The network thread converted a single transfer for the need it
            // was started with; a resumed file or a joined need is converted
            // here.
            boost::any value;
            if (!resumed && need.which() == handle->needData.which())
                value = handle->result;
            else
                value = d::convertAmf(*assembled, need, false);
            if (value.empty()) {
                params["success"] = false;
                params["error_condition"] = d::readError();
            } else {
                params["amfData"] = value;
            }
        }
        Model::instance()->queueEvent(d::eventFor(need), params);
    }
}

void ResourceManager::onWriteOperationFinished(WriteOperation& operation)
{
    auto* op = dynamic_cast<Engine::Resources::FileCache::Detail::WriteOperation*>(&operation);
    EventParams params;
    if (op && op->success) {
        fileCache_->insert({op->host, op->path, op->version, op->target.path});
        fileCache_->setDirty();
        if (op->replacedLocalPath && *op->replacedLocalPath != op->target.path)
            Engine::Resources::FileCache::deleteCachedFile(*op->replacedLocalPath);
        params["fullPath"] = op->target.localPath();
    } else {
        params["error_condition"] = resourcemanager_detail::writeError();
    }
    if (operation.need.which() != 0)
        return;
    params["url"] = operation.source.pathWithQuery();
    params["success"] = bool(op && op->success);
    Model::instance()->queueEvent(Evt::ResourceSaved, params);
}

void ResourceManager::onReadOperationFinished(ReadOperation& operation)
{
    const std::string url = operation.request.pathWithQuery();
    if (!operation.success && operation.file.host == "lw") {
        // A damaged copy: forget it and fetch the file. Fetched anew even if
        // another entry shares the copy, so a broken file cannot be read
        // again and again.
        fileCache_->removeEntry(operation.request);
        networkOrCacheReadOperation(operation.request, operation.need, true);
        return;
    }
    EventParams params;
    params["url"] = url;
    params["success"] = operation.success;
    if (!operation.success)
        params["error_condition"] = resourcemanager_detail::readError();
    if (operation.need.which() == 0) {
        if (operation.success)
            params["fullPath"] = operation.file.localPath();
    } else if (operation.success) {
        params[operation.need.which() == 2 ? "amfData" : "data"] = operation.result;
    }
    Model::instance()->queueEvent(resourcemanager_detail::eventFor(operation.need), params);
}

void ResourceManager::onEvent(Evt code, EventDispatcher*, const EventParams&)
{
    if (code != Evt::ConnectionRestored)
        return;
    auto retry = std::move(retry_);
    retry_.clear();
    for (const auto& entry : retry)
        for (const auto& need : entry.second)
            readFile(entry.first, need);
}

void ResourceManager::restartWorker()
{
    std::unique_ptr<ResourceWorker> fresh(new ResourceWorker());
    std::swap(worker_, fresh);
    fresh.reset();
    retry_.clear();
    downloads_.clear();
    partial_.clear();
}

void ResourceManager::cancelDownloads()
{
    std::shared_ptr<Vesku::Network::Downloader> downloader = downloader_;
    Vesku::Network::NetworkManager::instance().post([downloader] { downloader->cancelAll(); });
    downloads_.clear();
    partial_.clear();
}

size_t ResourceManager::notifyFinishedOperations()
{
    auto finished = worker_->takeFinished();
    for (auto& op : finished)
        op->notifyDelegate();
    return finished.size();
}

void ResourceManager::readCrossShard(const std::string& address)
{
    Vesku::Log::write(4, "ResourceManager::readCrossShard", address);
    ResourcesNeedData::Amf need;
    // Anything but a document (an empty or foreign answer) is a failure.
    need.converter = [](core::Amf&& value) -> boost::any {
        if (!value.isArray())
            return boost::any();
        return std::make_shared<core::Amf>(std::move(value));
    };
    networkOrCacheReadOperation(URI(address, std::string(), std::string()), need, true);
}
