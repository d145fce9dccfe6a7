#pragma once

#include "gui/core/GUIFrame.h"

#include <map>
#include <memory>
#include <string>

// The invisible watcher of the player's items whose time runs out; it works
// through its per-frame update while closed.
class ExpirableItemsManager : public GUIFrame {
public:
    static std::shared_ptr<ExpirableItemsManager> create();

    // The warning lead time for a "settings" value: at least 10 seconds.
    static double leadTimeFor(double settingsValue);

    ExpirableItemsManager();

    double getWarningLeadTime() const { return warningLeadTime_; }

private:
    double warningLeadTime_ = 10.0;
    bool ready_ = false;
    std::map<std::string, double> expiring_;
    std::map<std::string, double> warned_;
    int32_t updateCountdown_ = 10;
};
