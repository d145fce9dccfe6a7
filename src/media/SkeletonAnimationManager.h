#pragma once

#include <map>
#include <memory>
#include <string>

class SkeletonAnimation;

// The process-wide cache of skeleton animations by package URL: one read
// per URL, shared by every skeleton that uses it.
class SkeletonAnimationManager {
public:
    static const std::shared_ptr<SkeletonAnimationManager>& instance();

    // The animation cached under the URL, or null.
    std::shared_ptr<SkeletonAnimation> find(const std::string& url) const;
    // Stores the animation unless the URL has an entry already (the first
    // one stays).
    void add(const std::string& url, const std::shared_ptr<SkeletonAnimation>& animation);
    // Erases the entries nobody but the cache holds (empty entries stay).
    void removeUnused();
    void clear() { animations.clear(); }

    std::map<std::string, std::shared_ptr<SkeletonAnimation>> animations;
};
