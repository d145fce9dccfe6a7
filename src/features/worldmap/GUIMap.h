#pragma once

#include "gui/windows/GUIWindow2.h"

#include <map>
#include <memory>
#include <string>

// The game-screen window "map".
class GUIMap : public GUIWindow2 {
public:
    static std::shared_ptr<GUIMap> create();

    GUIMap();

    // The game calendar changed (the event's parameters).
    void onCalendarDiff(const EventParams& params);
    int32_t getCalendarUpdates() const { return calendarUpdates_; }
    // The player's tasks or state changed: the map's marks follow.
    void refresh() { ++refreshCount_; }
    int32_t getRefreshCount() const { return refreshCount_; }
    // Takes the map switches the player stored on the server
    // ("mapSettingsMobile"); an open map shows them at once.
    void applyStoredSettings();
    const std::map<std::string, bool>& getSwitches() const { return switches_; }

private:
    int32_t calendarUpdates_ = 0;
    int32_t refreshCount_ = 0;
    std::map<std::string, bool> switches_;
};
