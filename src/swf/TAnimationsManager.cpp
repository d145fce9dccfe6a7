#include "swf/TAnimationsManager.h"

#include <algorithm>

namespace tanimationsmanager_detail {

// Never destroyed itself: World's destructor, which runs at program exit in
// any order with this file's statics, releases the environment through it.
std::shared_ptr<TAnimationsManager>& holder()
{
    static auto* manager = new std::shared_ptr<TAnimationsManager>;
    return *manager;
}

} // namespace tanimationsmanager_detail

const std::shared_ptr<TAnimationsManager>& TAnimationsManager::instance()
{
    auto& manager = tanimationsmanager_detail::holder();
    if (!manager)
        manager = std::make_shared<TAnimationsManager>();
    return manager;
}

void TAnimationsManager::release() { tanimationsmanager_detail::holder().reset(); }

void TAnimationsManager::update()
{
    for (auto it = definitions.begin(); it != definitions.end();) {
        if (!it->second || it->second.use_count() == 1)
            it = definitions.erase(it);
        else
            ++it;
    }
    for (Job& job : jobs) {
        if (!job.pending || !job.definition || !job.definition->parsed.load())
            continue;
        if (job.prepareNeeded && !job.definition->prepared) {
            if (job.definition->prepare)
                job.definition->prepare();
            job.definition->prepared = true;
        }
        job.prepareNeeded = false;
        job.pending = false;
    }
    jobs.erase(std::remove_if(jobs.begin(), jobs.end(), [](const Job& job) { return !job.pending; }), jobs.end());
}

void TAnimationsManager::clear()
{
    definitions.clear();
    players.clear();
}
