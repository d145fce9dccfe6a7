#pragma once

#include "core/EventListener.h"
#include "data/LoadFileInfo.h"
#include "resources/URI.h"

#include <boost/any.hpp>

#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Vesku {
namespace Network {

// While the player is in the game, fills the file cache with the game files
// that are not on disk yet: most visible kinds first, at most two asked of
// the resource manager at a time, progress announced every five seconds.
// Main thread only.
class BackgroundDownloader : public EventListener {
public:
    // What it uses of the resource manager, the file cache and the static
    // data: by default the resource manager and its file cache, and the data
    // load's list location and reading (data/loaders/DataFilesLoader.h).
    struct Services {
        // The location of the data-file list with its modification-time
        // query.
        std::function<URI()> dataFilesLocation;
        // Whether the cache holds exactly this version of the file.
        std::function<bool(const URI&)> isCached;
        // Asks the resource manager for the file; the answer comes as
        // Evt::ResourceLoaded, AmfResourceLoaded or ResourceSaved with "url".
        std::function<void(const std::string& name, const ResourcesNeedData::Need&)> readFile;
        // Whether the file is in the cache on disk.
        std::function<bool(const LoadFileInfo&)> hasFile;
        // Reads the decoded list ("amfData") into file entries; false when it
        // is not a list.
        std::function<bool(const boost::any& amfData, std::vector<LoadFileInfo>& files)> readFileList;
    };

    static BackgroundDownloader& instance();
    // Ends the downloader and its subscriptions; the next instance() starts
    // afresh (program exit, and tests that need a fresh one).
    static void destroyInstance();
    ~BackgroundDownloader() override;

    void setServices(Services services) { services_ = std::move(services); }

    void start();
    void stop();
    // Log-out: ends this run for good.
    void finishSession();
    void update(double dt);
    void setFiles(const std::vector<LoadFileInfo>& files);
    void onEvent(Evt code, EventDispatcher* sender, const EventParams& params) override;

    bool isIdle() const { return idle_; }
    bool isFinished() const { return finished_; }
    bool isWaitingForList() const { return waitingForList_; }
    uint64_t total() const { return total_; }
    uint64_t complete() const { return complete_; }
    size_t queuedCount() const { return queue_.size(); }
    size_t pendingCount() const { return pending_.size(); }

    BackgroundDownloader(const BackgroundDownloader&) = delete;
    BackgroundDownloader& operator=(const BackgroundDownloader&) = delete;

private:
    BackgroundDownloader();
    void pump();
    // Empties the queue, the pending table and the counts.
    void forgetRun();
    void subscribe();
    void unsubscribe();
    std::string listPath() const;

    Services services_;
    std::list<LoadFileInfo> queue_;
    std::unordered_map<std::string, LoadFileInfo> pending_;
    uint64_t total_ = 0;
    uint64_t complete_ = 0;
    uint64_t completeAtLastReport_ = 0;
    double sinceReport_ = 2.0;
    bool pumpRequested_ = false;
    bool reportDue_ = true;
    bool idle_ = true;
    bool finished_ = false;
    bool waitingForList_ = true;
    std::string listPath_;
};

} // namespace Network
} // namespace Vesku
