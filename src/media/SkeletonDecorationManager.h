#pragma once

#include <map>
#include <memory>
#include <string>

// The process-wide table of character skeleton decorations by name.
class SkeletonDecorationManager {
public:
    static const std::shared_ptr<SkeletonDecorationManager>& instance();

    void clear() { decorations.clear(); }

    std::map<std::string, std::shared_ptr<void>> decorations;
};
