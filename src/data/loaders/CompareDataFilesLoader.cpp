#include "data/loaders/CompareDataFilesLoader.h"

#include "app/LocalSettings.h"
#include "network/BackgroundDownloader.h"
#include "resources/FileCache.h"
#include "resources/ResourceManager.h"

#include <algorithm>
#include <unordered_set>

CompareDataFilesLoader::CompareDataFilesLoader(std::string title, SharedFileList oldList, SharedFileList newList)
    : LoadItemInterface(std::move(title), true, boost::none, boost::none, true), old_(std::move(oldList)),
      new_(std::move(newList))
{
    if (!old_)
        old_ = std::make_shared<std::vector<LoadFileInfo>>();
    if (!new_)
        new_ = std::make_shared<std::vector<LoadFileInfo>>();
}

CompareDataFilesLoader::~CompareDataFilesLoader()
{
    compareLists();
    std::vector<LoadFileInfo> leftovers = failed_;
    leftovers.insert(leftovers.end(), pending().begin(), pending().end());
    auto& downloader = Vesku::Network::BackgroundDownloader::instance();
    if (!leftovers.empty() && LocalSettings::getForceBackgroundDownloadOn3g()) {
        downloader.setFiles(leftovers);
        downloader.start();
    } else {
        downloader.stop();
    }
}

void CompareDataFilesLoader::onFileFailed(const std::error_condition& condition, const std::string& path,
                                          bool ignoreFailures, const LoadFileInfo& request)
{
    failed_.push_back(request);
    LoadItemInterface::onFileFailed(condition, path, ignoreFailures, request);
}

void CompareDataFilesLoader::compareLists()
{
    if (compared_)
        return;
    compared_ = true;
    std::vector<LoadFileInfo>& oldList = *old_;
    std::vector<LoadFileInfo>& newList = *new_;
    if (oldList.empty() && newList.empty())
        return;
    auto& cache = ResourceManager::instance().fileCache();
    auto requestMissing = [&](const std::vector<LoadFileInfo>& list, const std::unordered_set<std::string>* only) {
        for (const LoadFileInfo& f : list)
            if ((!only || only->count(f.name)) && !cache.hasFile(f.name))
                addPendingFile(f);
    };
    if (oldList.empty()) {
        requestMissing(newList, nullptr);
    } else if (newList.empty()) {
        requestMissing(oldList, nullptr);
    } else {
        auto byName = [](const LoadFileInfo& a, const LoadFileInfo& b) { return a.name < b.name; };
        std::stable_sort(oldList.begin(), oldList.end(), byName);
        std::stable_sort(newList.begin(), newList.end(), byName);
        std::unordered_set<std::string> oldNames, newNames;
        for (const LoadFileInfo& f : oldList)
            oldNames.insert(f.name);
        for (const LoadFileInfo& f : newList)
            newNames.insert(f.name);
        // Removal goes through the file cache only, which deletes nothing
        // outside its folder whatever the server named.
        for (const LoadFileInfo& f : oldList) {
            if (!newNames.count(f.name)) {
                cache.removeEntry(URI(f.name));
                cache.setDirty();
            }
        }
        std::unordered_set<std::string> added;
        for (const LoadFileInfo& f : newList)
            if (!oldNames.count(f.name))
                added.insert(f.name);
        requestMissing(newList, &added);
        requestMissing(oldList, &newNames);
    }
    countPendingFiles();
}
