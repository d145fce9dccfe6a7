#include "data/loaders/ForegroundFilesLoader.h"

#include "data/Settings.h"
#include "data/World.h"
#include "resources/FileCache.h"
#include "resources/ResourceManager.h"

ForegroundFilesLoader::ForegroundFilesLoader(std::string title, std::string message, std::string buttonCaption)
    : LoadItemInterface(std::move(title), true, std::move(message), std::move(buttonCaption), true)
{
}

void ForegroundFilesLoader::initLoad()
{
    const std::string name = World::instance().getSettings().promoVideoDesktop();
    if (name.empty())
        return;
    if (!ResourceManager::instance().fileCache().hasFile(name))
        addPendingFile(LoadFileInfo{name, ResourcesNeedData::No(), boost::none});
    countPendingFiles();
}
