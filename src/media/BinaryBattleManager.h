#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>

// The process-wide cache of the fight's character animation packages: the
// names waiting to be loaded and the loaded packages by name.
class BinaryBattleManager {
public:
    static const std::shared_ptr<BinaryBattleManager>& instance();

    // Empties the load queue and the loaded packages.
    void clear();

    std::deque<std::string> loadQueue;
    std::map<std::string, std::shared_ptr<void>> packages;
};
