#pragma once

#include <map>
#include <memory>
#include <string>

class SkeletonDecoration;

// The process-wide cache of skeleton decorations by package URL: one atlas
// per URL, shared by every figure that wears it.
class SkeletonDecorationManager {
public:
    static const std::shared_ptr<SkeletonDecorationManager>& instance();

    // The decoration cached under the URL, or null.
    std::shared_ptr<SkeletonDecoration> find(const std::string& url) const;
    // Stores the decoration unless the URL has an entry already (the first
    // one stays).
    void add(const std::string& url, const std::shared_ptr<SkeletonDecoration>& decoration);
    // Erases the entries nobody but the cache holds (empty entries stay); a
    // decoration erased last unloads its atlas.
    void removeUnused();
    void clear() { decorations.clear(); }

    std::map<std::string, std::shared_ptr<SkeletonDecoration>> decorations;
};
