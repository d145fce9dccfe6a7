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

private:
    GUIWidgetPtr sheet_;
    GUIWidgetPtr shipsList_;
    std::string openShipKey_;
};
