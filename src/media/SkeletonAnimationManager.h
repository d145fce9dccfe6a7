#pragma once

#include <map>
#include <memory>
#include <string>

// The process-wide table of character skeleton animations by name.
class SkeletonAnimationManager {
public:
    static const std::shared_ptr<SkeletonAnimationManager>& instance();

    void clear() { animations.clear(); }

    std::map<std::string, std::shared_ptr<void>> animations;
};
