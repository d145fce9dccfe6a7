#include "network/BackgroundDownloader.h"

#include "core/Amf.h"
#include "data/loaders/DataFilesLoader.h"

#include "core/Model.h"
#include "resources/FileCache.h"
#include "resources/ResourceManager.h"

namespace Vesku {
namespace Network {

namespace backgrounddownloader_detail {

const Evt watched[] = {Evt::AmfResourceLoaded, Evt::ResourceSaved, Evt::ResourceLoaded};

// Most visible kinds first; the first group whose text the name contains
// wins.
int priorityGroup(const std::string& name)
{
    if (name.find("skeletons_") != std::string::npos)
        return 0;
    if (name.find("areas_arena") != std::string::npos)
        return 1;
    if (name.find("areas_area") != std::string::npos)
        return 2;
    if (name.find("itemTpls_fPack") != std::string::npos || name.find("itemTpls_pack") != std::string::npos ||
        name.find("itemTpls_picture") != std::string::npos)
        return 3;
    return 4;
}

BackgroundDownloader::Services resourceManagerServices()
{
    BackgroundDownloader::Services s;
    s.dataFilesLocation = &::dataFilesLocation;
    s.readFileList = [](const boost::any& data, std::vector<LoadFileInfo>& files) {
        const auto* list = boost::any_cast<std::shared_ptr<std::vector<LoadFileInfo>>>(&data);
        if (!list || !*list)
            return false;
        files = **list;
        return true;
    };
    s.isCached = [](const URI& uri) {
        return !ResourceManager::instance().fileCache().getCachedFilePath(uri.path, uri.query).empty();
    };
    s.readFile = [](const std::string& name, const ResourcesNeedData::Need& need) {
        ResourceManager::instance().readFile(name, need);
    };
    s.hasFile = [](const LoadFileInfo& file) { return ResourceManager::instance().fileCache().hasFile(file.name); };
    return s;
}

} // namespace backgrounddownloader_detail

BackgroundDownloader::BackgroundDownloader() : services_(backgrounddownloader_detail::resourceManagerServices()) {}

namespace backgrounddownloader_detail {

std::unique_ptr<BackgroundDownloader>& holder()
{
    static std::unique_ptr<BackgroundDownloader> downloader;
    return downloader;
}

} // namespace backgrounddownloader_detail

BackgroundDownloader& BackgroundDownloader::instance()
{
    auto& h = backgrounddownloader_detail::holder();
    if (!h)
        h.reset(new BackgroundDownloader());
    return *h;
}

void BackgroundDownloader::destroyInstance() { backgrounddownloader_detail::holder().reset(); }

BackgroundDownloader::~BackgroundDownloader() = default;

void BackgroundDownloader::subscribe()
{
    for (Evt code : backgrounddownloader_detail::watched)
        Model::instance()->addListener(code, this);
}

void BackgroundDownloader::unsubscribe()
{
    for (Evt code : backgrounddownloader_detail::watched)
        Model::instance()->removeListener(code, this);
}

void BackgroundDownloader::start()
{
    if (finished_ || !idle_)
        return;
    subscribe();
    if (!queue_.empty()) {
        idle_ = false;
        pumpRequested_ = true;
        reportDue_ = true;
        return;
    }
    // Ask for the data-file list; unless the cache already holds its
    // current version, one AMF read of it.
    waitingForList_ = true;
    listPath_.clear();
    URI location = services_.dataFilesLocation ? services_.dataFilesLocation() : URI();
    if (location.path.empty() || (services_.isCached && services_.isCached(location)))
        return;
    listPath_ = location.pathWithQuery();
    // The list is read where it is decoded, as the data load's list step
    // reads it.
    LoadFileInfo list{listPath_, ResourcesNeedData::Amf{[](core::Amf&& v) {
                                     return boost::any(std::make_shared<std::vector<LoadFileInfo>>(
                                         DataFilesLoader::parseFileList(std::move(v))));
                                 }},
                      boost::none};
    pending_[listPath_] = list;
    if (services_.readFile)
        services_.readFile(listPath_, list.needData);
}

void BackgroundDownloader::onEvent(Evt code, EventDispatcher*, const EventParams& params)
{
    if (code != Evt::ResourceLoaded && code != Evt::AmfResourceLoaded && code != Evt::ResourceSaved)
        return;
    const std::string* url = findAnyValue<std::string>(params, "url");
    if (!url)
        return;
    auto it = pending_.find(*url);
    if (it == pending_.end())
        return;
    boost::optional<uint64_t> size = it->second.size;
    if (size)
        complete_ += *size;
    pending_.erase(it);
    pumpRequested_ = true;
    if (!waitingForList_)
        return;
    if (listPath_.empty() || *url != listPath_)
        return;
    const bool* success = findAnyValue<bool>(params, "success");
    if (!success)
        return;
    if (*success) {
        auto data = params.find("amfData");
        if (data == params.end())
            return;
        std::vector<LoadFileInfo> files;
        if (!services_.readFileList || !services_.readFileList(data->second, files))
            return;
        setFiles(files);
        waitingForList_ = false;
        idle_ = false;
        pumpRequested_ = true;
        reportDue_ = true;
        sinceReport_ = 5.0;
    } else {
        total_ = 0;
        complete_ = 0;
        reportDue_ = true;
    }
}

void BackgroundDownloader::setFiles(const std::vector<LoadFileInfo>& files)
{
    finished_ = false;
    total_ = 0;
    complete_ = 0;
    completeAtLastReport_ = 0;
    std::list<LoadFileInfo> groups[5];
    for (const LoadFileInfo& file : files) {
        if (services_.hasFile && services_.hasFile(file))
            continue;
        groups[backgrounddownloader_detail::priorityGroup(file.name)].push_back(file);
        if (file.size)
            total_ += *file.size;
    }
    for (auto& group : groups)
        queue_.splice(queue_.end(), group);
    start();
    pump();
}

void BackgroundDownloader::pump()
{
    while (!queue_.empty()) {
        if (pending_.size() >= 2) {
            pumpRequested_ = false;
            reportDue_ = true;
            return;
        }
        LoadFileInfo file = queue_.front();
        queue_.pop_front();
        pending_.emplace(file.name, file);
        if (services_.readFile)
            services_.readFile(file.name, ResourcesNeedData::No());
    }
    if (pending_.empty() && !finished_) {
        finished_ = true;
        stop();
    }
    pumpRequested_ = false;
    reportDue_ = true;
}

void BackgroundDownloader::update(double dt)
{
    if (idle_)
        return;
    sinceReport_ += dt;
    if (reportDue_ && sinceReport_ >= 5.0) {
        // A count reset by a new list must not read as a huge speed.
        uint64_t gained = complete_ >= completeAtLastReport_ ? complete_ - completeAtLastReport_ : 0;
        EventParams params;
        params["total"] = total_;
        params["complete"] = complete_;
        params["speed"] = uint64_t(double(gained) / sinceReport_);
        Model::instance()->queueEvent(Evt::BackgroundDownloadProgress, params);
        sinceReport_ = 0.0;
        completeAtLastReport_ = complete_;
        reportDue_ = false;
        // Everything answered: the run is complete, not merely paused (a
        // pause would ask for the list again at the next enter).
        if (queue_.empty() && pending_.empty()) {
            finished_ = true;
            stop();
            return;
        }
    }
    if (dt < 0.04 && pumpRequested_ && !idle_)
        pump();
}

void BackgroundDownloader::stop()
{
    // A stop while the list is still awaited also ends the subscriptions:
    // otherwise a list arriving after a reset would restart the run alone.
    if (idle_ && !waitingForList_)
        return;
    unsubscribe();
    if (finished_)
        forgetRun();
    pumpRequested_ = false;
    idle_ = true;
    waitingForList_ = false;
}

void BackgroundDownloader::forgetRun()
{
    queue_.clear();
    pending_.clear();
    total_ = 0;
    complete_ = 0;
    completeAtLastReport_ = 0;
}

void BackgroundDownloader::finishSession()
{
    if (finished_)
        return;
    finished_ = true;
    stop();
    // A run that a server reset paused is idle, so stop left its files: the
    // log-out forgets them too.
    forgetRun();
}

} // namespace Network
} // namespace Vesku
