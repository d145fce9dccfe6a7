#include "support/DataLoadPipeline.h"

#include "app/Locale.h"
#include "core/Model.h"
#include "data/LoadController.h"
#include "data/loaders/AmfLoader.h"
#include "data/loaders/CompareDataFilesLoader.h"
#include "data/loaders/ConfigLoader.h"
#include "data/loaders/DataFilesLoader.h"
#include "data/loaders/SettingsLoader.h"
#include "app/Dispatcher.h"
#include "resources/ResourceManager.h"

#include <chrono>
#include <thread>

namespace testsupport {

std::vector<std::shared_ptr<LoadItemInterface>> dataLoadSteps()
{
    auto oldList = std::make_shared<std::vector<LoadFileInfo>>();
    auto newList = std::make_shared<std::vector<LoadFileInfo>>();
    auto compare = std::make_shared<CompareDataFilesLoader>(localizeText("Раскрываются небеса"), oldList, newList);
    return {
        std::make_shared<ConfigLoader>(localizeText("Отступает Изначальный Хаос")),
        std::make_shared<SettingsLoader>(localizeText("Разгораются светила"), compare),
        std::make_shared<DataFilesLoader>(localizeText("Образуется твердь"), &cachedDataFilesUrl, oldList),
        std::make_shared<DataFilesLoader>(localizeText("Появляется вода"), &currentDataFilesUrl, newList),
        compare,
        std::make_shared<AmfLoader>(localizeText("Мир обновляется")),
    };
}

void pumpFrame()
{
    Vesku::Thread::Dispatcher::instance().runPending();
    ResourceManager::instance().notifyFinishedOperations();
    Model::instance()->dispatchQueuedEvents();
}

bool pumpUntilFinished(const LoadController& controller, const std::function<bool()>& stop)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (!controller.isFinished() && std::chrono::steady_clock::now() < end) {
        pumpFrame();
        if (stop && stop())
            break;
        if (!controller.isFinished())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return controller.isFinished();
}

} // namespace testsupport
