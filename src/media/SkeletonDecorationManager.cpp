#include "media/SkeletonDecorationManager.h"

const std::shared_ptr<SkeletonDecorationManager>& SkeletonDecorationManager::instance()
{
    static const std::shared_ptr<SkeletonDecorationManager> manager = std::make_shared<SkeletonDecorationManager>();
    return manager;
}
