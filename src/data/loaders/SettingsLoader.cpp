#include "data/loaders/SettingsLoader.h"

#include "app/LocalSettings.h"
#include "data/Settings.h"
#include "data/World.h"
#include "data/loaders/CompareDataFilesLoader.h"

SettingsLoader::SettingsLoader(std::string title, std::shared_ptr<CompareDataFilesLoader> compare)
    : AmfLoaderBase(std::move(title)), compare_(std::move(compare))
{
}

void SettingsLoader::initLoad()
{
    // The table step's own registration of "settings": one parse, one store.
    if (const StaticTables::Entry* entry = StaticTables::findEntry("settings")) {
        const StaticTables::StoreFunction store = entry->store;
        addAmfFromFileName_NEW_0(buildAmfTableUrl("settings", false), entry->need,
                                 [store](const boost::any& result, const std::string& url) { store(result, url); });
    }
    AmfLoaderBase::initLoad();
}

void SettingsLoader::onFileLoaded(const std::string& path, const Content& content,
                                  const boost::optional<uint64_t>& size)
{
    AmfLoaderBase::onFileLoaded(path, content, size);
    if (compare_)
        compare_->setDisabled(leaveToBackground(World::instance().getSettings().downloadAllCounter(),
                                                getGameLoadCount()));
}

bool SettingsLoader::leaveToBackground(const boost::optional<int32_t>& downloadAllCounter, int gameLoads)
{
    if (downloadAllCounter) {
        const int64_t n = *downloadAllCounter;
        return n <= 0 || int64_t(gameLoads) < n - 1;
    }
    return gameLoads <= 0;
}
