#pragma once

#include "core/EventListener.h"
#include "resources/ReadOperation.h"
#include "resources/ResourcesNeedData.h"
#include "resources/URI.h"
#include "resources/WriteOperation.h"

#include <boost/optional.hpp>

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <system_error>
#include <unordered_map>
#include <vector>

namespace Vesku {
namespace Network {
class Downloader;
struct FileHandle;
} // namespace Network
} // namespace Vesku

namespace Engine {
namespace Resources {
class FileCache;
}
} // namespace Engine

class Operation;
class ResourceWorker;

// The way in for every file the game reads: bundle files and cached copies
// are read on the worker thread, other files are downloaded and written to
// the cache. Each request is answered by one event on Model whose "url" is
// the address asked for: 295 (need No, "fullPath"), 293 (Yes, "data") or 294
// (Amf, "amfData"). Main thread only.
class ResourceManager : public ReadOperationDelegate, public WriteOperationDelegate, public EventListener {
public:
    // A transfer that breaks off is resumed at most this many times.
    static constexpr int MaxResumes = 5;

    static ResourceManager& instance();
    // Whether instance() has made it (shutdown and reset leave it unmade).
    static bool exists();
    ResourceManager();
    ~ResourceManager() override;
    ResourceManager(const ResourceManager&) = delete;
    ResourceManager& operator=(const ResourceManager&) = delete;

    // The descriptor shared by callers that want bytes.
    static const ResourcesNeedData::Need& needBytes();

    void readFile(const std::string& address, const ResourcesNeedData::Need& need);
    std::shared_ptr<ReadOperation> networkOrCacheReadOperation(const URI& uri, const ResourcesNeedData::Need& need,
                                                               bool refresh);
    void readCrossShard(const std::string& address);

    void restartWorker();
    void cancelDownloads();

    // The frame step's share: notifies finished worker operations in order,
    // at most 100 and no more once the frame budget is spent (at least one
    // runs); the rest wait for the next call. Returns how many ran.
    size_t notifyFinishedOperations();
    static constexpr std::chrono::microseconds DefaultFrameBudget{4000};
    // The frame budget and the clock it is measured with (tests count with
    // a clock of their own); no clock: the steady clock.
    void setFrameBudget(std::chrono::microseconds budget,
                        std::function<std::chrono::steady_clock::time_point()> clock = nullptr);

    void onReadOperationFinished(ReadOperation& operation) override;
    void onWriteOperationFinished(WriteOperation& operation) override;
    void onEvent(Evt code, EventDispatcher* sender, const EventParams& params) override;
    void onNetworkOperationFinished(const std::error_condition& condition,
                                    const std::shared_ptr<Vesku::Network::FileHandle>& handle);

    Engine::Resources::FileCache& fileCache() { return *fileCache_; }
    ResourceWorker& worker() { return *worker_; }
    bool isDownloading(const std::string& url) const { return downloads_.count(url) != 0; }
    bool isInRetrySet(const std::string& url) const { return retry_.count(url) != 0; }
    size_t retryCount() const { return retry_.size(); }
    size_t downloadCount() const { return downloads_.size(); }
    size_t partialCount() const { return partial_.size(); }

private:
    // A download that broke off: how much of it its file holds, of which
    // version, and how often it was resumed.
    struct Partial {
        int64_t size = 0;
        int resumes = 0;
        std::string spoolPath;
        std::string etag;
        std::string lastModified;
        // Its file could not be written: fetched whole into memory instead,
        // from byte 0 at every attempt.
        bool inMemory = false;
    };

    void startDownload(const URI& uri, const boost::optional<std::string>& replaced,
                       const ResourcesNeedData::Need& need, const Partial& progress);
    void failDownload(const URI& uri, const std::vector<ResourcesNeedData::Need>& needs,
                      const std::error_condition& condition);
    static void addNeed(std::vector<ResourcesNeedData::Need>& needs, const ResourcesNeedData::Need& need);

    std::unique_ptr<ResourceWorker> worker_;
    // Finished operations taken from the worker and not notified yet.
    std::deque<std::shared_ptr<Operation>> ready_;
    std::chrono::microseconds frameBudget_ = DefaultFrameBudget;
    std::function<std::chrono::steady_clock::time_point()> clock_;
    // "url" texts of failed downloads with each kind of need asked.
    std::unordered_map<std::string, std::vector<ResourcesNeedData::Need>> retry_;
    // URI::url texts of running downloads with each kind of need asked.
    std::unordered_map<std::string, std::vector<ResourcesNeedData::Need>> downloads_;
    std::map<std::string, Partial> partial_;
    std::unique_ptr<Engine::Resources::FileCache> fileCache_;
    std::shared_ptr<Vesku::Network::Downloader> downloader_;
    // Completions posted by the network thread find out through this whether
    // the manager still exists.
    std::shared_ptr<int> alive_;
};
