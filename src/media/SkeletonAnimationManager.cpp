#include "media/SkeletonAnimationManager.h"

const std::shared_ptr<SkeletonAnimationManager>& SkeletonAnimationManager::instance()
{
    static const std::shared_ptr<SkeletonAnimationManager> manager = std::make_shared<SkeletonAnimationManager>();
    return manager;
}
