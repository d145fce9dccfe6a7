#include "data/loaders/DataFilesLoader.h"

#include "core/Amf.h"
#include "resources/FileCache.h"
#include "resources/ResourceManager.h"

DataFilesLoader::DataFilesLoader(std::string title, std::function<std::string()> url, SharedFileList list)
    : AmfLoaderBase(std::move(title)), url_(std::move(url)), list_(std::move(list))
{
}

void DataFilesLoader::initLoad()
{
    const std::string url = url_ ? url_() : std::string();
    if (!url.empty()) {
        SharedFileList list = list_;
        addAmfFromFileName_NEW_2<std::vector<LoadFileInfo>>(
            url, &DataFilesLoader::parseFileList, "dataFiles",
            [list](std::vector<LoadFileInfo>&& files, const std::string&) {
                if (list)
                    *list = std::move(files);
            });
    }
    AmfLoaderBase::initLoad();
}

std::vector<LoadFileInfo> DataFilesLoader::parseFileList(core::Amf&& value)
{
    std::vector<LoadFileInfo> files;
    const core::Amf& list = value["files"];
    if (!list.isArray())
        return files;
    // Members are kept in name order by the decoder's member map.
    files.reserve(list.memberCount());
    for (const auto& member : list.members()) {
        const int32_t size = member.second.toInt();
        files.push_back(LoadFileInfo{member.first, ResourcesNeedData::No(),
                                     size >= 0 ? boost::optional<uint64_t>(uint64_t(size)) : boost::none});
    }
    return files;
}

URI dataFilesLocation() { return URI(*buildAmfTableUrl("dataFiles", true)); }

std::string cachedDataFilesUrl()
{
    const URI location = dataFilesLocation();
    auto& cache = ResourceManager::instance().fileCache();
    auto entry = cache.findByHostAndPath(location.host, location.path);
    if (!entry)
        return std::string();
    const URI cached(location.path, entry->version, location.host);
    // A copy that is indexed but gone from disk would be fetched under a
    // version the server no longer serves.
    if (!cache.hasFile(cached.pathWithQuery()))
        return std::string();
    return cached.pathWithQuery();
}

std::string currentDataFilesUrl()
{
    const URI location = dataFilesLocation();
    if (ResourceManager::instance().fileCache().hasFile(location.pathWithQuery()))
        return std::string();
    return location.pathWithQuery();
}
