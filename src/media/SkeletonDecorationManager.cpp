#include "media/SkeletonDecorationManager.h"

#include "media/SkeletonDecoration.h"

const std::shared_ptr<SkeletonDecorationManager>& SkeletonDecorationManager::instance()
{
    static const std::shared_ptr<SkeletonDecorationManager> manager = std::make_shared<SkeletonDecorationManager>();
    return manager;
}

std::shared_ptr<SkeletonDecoration> SkeletonDecorationManager::find(const std::string& url) const
{
    const auto it = decorations.find(url);
    return it == decorations.end() ? nullptr : it->second;
}

void SkeletonDecorationManager::add(const std::string& url, const std::shared_ptr<SkeletonDecoration>& object)
{
    decorations.emplace(url, object);
}

void SkeletonDecorationManager::removeUnused()
{
    for (auto it = decorations.begin(); it != decorations.end();) {
        if (it->second && it->second.use_count() == 1)
            it = decorations.erase(it);
        else
            ++it;
    }
}
