#include "resources/ResourceManager.h"

#include "app/Logger.h"
#include "core/Amf.h"
#include "core/Model.h"
#include "engine/CCData.h"
#include "network/Downloader.h"
#include "network/NetworkError.h"
#include "network/NetworkManager.h"
#include "core/MD5.h"
#include "resources/CacheNames.h"
#include "resources/FileCache.h"
#include "resources/ResourceWorker.h"

#include <boost/filesystem.hpp>

#include <atomic>
#include <cstdio>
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
    // Downloads a previous run left unfinished start again from their first
    // byte: their parts are of no use.
    boost::system::error_code ec;
    boost::filesystem::remove_all(Engine::Resources::FileCache::downloadsFolderPath(), ec);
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
    startDownload(uri, replaced, need, Partial());
    return nullptr;
}

void ResourceManager::startDownload(const URI& uri, const boost::optional<std::string>& replaced,
                                    const ResourcesNeedData::Need& need, const Partial& progress)
{
    std::weak_ptr<int> alive = alive_;
    auto completion = [this, alive](const std::error_condition& condition,
                                    const std::shared_ptr<Vesku::Network::FileHandle>& handle) {
        if (alive.lock())
            onNetworkOperationFinished(condition, handle);
        else if (handle && !handle->spoolPath.empty())
            std::remove(handle->spoolPath.c_str());
    };
    Vesku::Network::Downloader::Request request;
    request.location = uri;
    request.tag = replaced;
    request.needData = need;
    request.completion = completion;
    request.processor = &resourcemanager_detail::downloadConverter;
    request.resumeFrom = progress.size;
    request.spoolPath = progress.spoolPath;
    request.etag = progress.etag;
    request.lastModified = progress.lastModified;
    if (progress.inMemory) {
        request.spoolPath.clear();
        request.resumeFrom = 0;
    } else if (request.spoolPath.empty()) {
        // One file per download: a later download of the same address never
        // writes into a file that a finished one is still handing over.
        static std::atomic<uint64_t> serial{0};
        request.spoolPath = Engine::Resources::FileCache::downloadsFolderPath() + md5Hex(uri.url()) + "-" +
                            std::to_string(++serial);
    }
    downloader_->download(std::move(request));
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
        // is read again, with its need, when the connection returns. A file
        // past its bound or that cannot be written gains nothing from that.
        if (need.which() != 0 && stripUrlScheme(uri.path) == uri.path &&
            condition.category() != Vesku::Network::resourceCategory())
            addNeed(retry_[url], need);
        Model::instance()->queueEvent(resourcemanager_detail::eventFor(need), params);
    }
}

void ResourceManager::onNetworkOperationFinished(const std::error_condition& condition,
                                                 const std::shared_ptr<Vesku::Network::FileHandle>& handle)
{
    namespace d = resourcemanager_detail;
    using Vesku::Network::Downloader;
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
    const Partial before = partialIt != partial_.end() ? partialIt->second : Partial();
    // What this attempt's answer made of the file: a continuation only after
    // a 206 of the same version starting at the offset; a 200 is the whole
    // file from byte 0; any other answer leaves bytes of no use and the file
    // starts again.
    const bool continued = before.size > 0 && handle->status == 206 && !handle->changed &&
                           Downloader::parseContentRange(handle->contentRange).start == before.size;
    const bool restart = before.size > 0 && !continued && handle->status != 200;

    auto resumeFrom = [&](int64_t from) {
        Partial& p = partial_[key];
        p.inMemory = before.inMemory;
        if (p.inMemory)
            from = 0;
        p.size = from;
        p.resumes = before.resumes + 1;
        p.spoolPath = handle->spoolPath;
        // The version the file's bytes belong to is the one of the answer
        // that began it.
        if (handle->status == 200) {
            p.etag = handle->etag;
            p.lastModified = handle->lastModified;
        } else if (from == 0) {
            p.etag.clear();
            p.lastModified.clear();
        }
        startDownload(uri, handle->tag, handle->needData, p);
        handle->data.reset();
    };

    // A file that cannot be written as it arrives (a full disk) is fetched
    // again into memory.
    if (condition == Vesku::Network::makeResourceError(Vesku::Network::WriteFileError) &&
        !handle->spoolPath.empty() && running != downloads_.end() && before.resumes < MaxResumes) {
        std::remove(handle->spoolPath.c_str());
        Partial& p = partial_[key];
        p = Partial();
        p.inMemory = true;
        p.resumes = before.resumes + 1;
        startDownload(uri, handle->tag, handle->needData, p);
        return;
    }

    std::error_condition failure = condition;
    if (condition) {
        // Only a transfer that broke off during a file answer is resumed; an
        // HTTP error status, an attempt that brought nothing and a file past
        // its bound or that cannot be written end it.
        const bool broke = running != downloads_.end() && d::isResumableStatus(handle->status) &&
                           condition.category() != Vesku::Network::httpCategory() &&
                           condition.category() != Vesku::Network::resourceCategory() &&
                           (handle->received > 0 || restart);
        if (broke && before.resumes < MaxResumes) {
            resumeFrom(restart ? 0 : handle->fileSize);
            return;
        }
    } else if (restart) {
        if (running != downloads_.end() && before.resumes < MaxResumes) {
            resumeFrom(0);
            return;
        }
        failure = Vesku::Network::makeNetworkError(Vesku::Network::SessionFailed);
    } else if (handle->status != 0 && !d::isResumableStatus(handle->status)) {
        // A redirect or other status without a file (an empty 302) is no file.
        failure = Vesku::Network::makeNetworkError(Vesku::Network::SessionFailed);
    } else {
        int64_t total = -1;
        if (handle->status == 206)
            total = Downloader::parseContentRange(handle->contentRange).total;
        else if (handle->status == 200)
            total = handle->contentLength;
        if (total >= 0 && int64_t(data->size()) != total)
            failure = Vesku::Network::makeNetworkError(Vesku::Network::SessionFailed);
    }

    downloads_.erase(key);
    partial_.erase(key);
    const std::string name = failure ? std::string() : cachedCopyName(uri);
    if (name.empty() && !handle->spoolPath.empty())
        std::remove(handle->spoolPath.c_str());
    if (failure) {
        failDownload(uri, needs, failure);
        return;
    }

    auto bytes = std::make_shared<cocos2d::CCData>(cocos2d::CCData::NotOwned, data->data(),
                                                   uint64_t(data->size()), data);
    const std::string url = uri.pathWithQuery();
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
        op->sourceFile = handle->spoolPath;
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
            // The network thread converted the whole file for the need the
            // download was started with; a joined need is converted here.
            boost::any value;
            if (need.which() == handle->needData.which())
                value = handle->result;
            else
                value = d::convertAmf(*data, need, false);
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
    ready_.clear();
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

void ResourceManager::setFrameBudget(std::chrono::microseconds budget,
                                     std::function<std::chrono::steady_clock::time_point()> clock)
{
    frameBudget_ = budget;
    clock_ = std::move(clock);
}

size_t ResourceManager::notifyFinishedOperations()
{
    const size_t max = ResourceWorker::MaxPerTake;
    if (ready_.size() < max) {
        auto finished = worker_->takeFinished(max - ready_.size());
        for (auto& op : finished)
            ready_.push_back(std::move(op));
    }
    auto now = [this] { return clock_ ? clock_() : std::chrono::steady_clock::now(); };
    const auto start = now();
    size_t count = 0;
    while (!ready_.empty() && count < max) {
        std::shared_ptr<Operation> op = std::move(ready_.front());
        ready_.pop_front();
        op->notifyDelegate();
        ++count;
        if (now() - start >= frameBudget_)
            break;
    }
    return count;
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
