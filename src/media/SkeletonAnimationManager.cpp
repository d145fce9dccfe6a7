#include "media/SkeletonAnimationManager.h"

#include "media/SkeletonAnimation.h"

const std::shared_ptr<SkeletonAnimationManager>& SkeletonAnimationManager::instance()
{
    static const std::shared_ptr<SkeletonAnimationManager> manager = std::make_shared<SkeletonAnimationManager>();
    return manager;
}

std::shared_ptr<SkeletonAnimation> SkeletonAnimationManager::find(const std::string& url) const
{
    const auto it = animations.find(url);
    return it == animations.end() ? nullptr : it->second;
}

void SkeletonAnimationManager::add(const std::string& url, const std::shared_ptr<SkeletonAnimation>& object)
{
    animations.emplace(url, object);
}

void SkeletonAnimationManager::removeUnused()
{
    for (auto it = animations.begin(); it != animations.end();) {
        if (it->second && it->second.use_count() == 1)
            it = animations.erase(it);
        else
            ++it;
    }
}
