#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>
#include <string>

// The sea dock "seaDockWindow", a group window; its pages are built by its
// own code.
class GUISeaDock : public GUIWindow2 {
public:
    static std::shared_ptr<GUISeaDock> create();

    GUISeaDock();

    const std::string& getOpenShipKey() const { return openShipKey_; }
    // Opens the dock for the player: on the crew ship's page (view mode 2,
    // no help button) when the player serves on one, else on the list (0).
    static void openForPlayer(GUISeaDock* dock);
    // The selected ship's key while the dock is open; empty otherwise.
    static std::string getOpenShipKey(const GUISeaDock* dock);
    void setOpenShipKey(const std::string& key) { openShipKey_ = key; }
    int32_t getViewMode() const { return viewMode_; }

private:
    GUIWidgetPtr sheet_;
    GUIWidgetPtr shipsList_;
    std::string openShipKey_;
    int32_t viewMode_ = 0;
};
