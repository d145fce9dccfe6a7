#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>

// The settings window "settings": its title row carries the error report's
// button; the settings page itself is built by its own code.
class GUIGlobalSettings : public GUIWindow2 {
public:
    static std::shared_ptr<GUIGlobalSettings> create();

    GUIGlobalSettings();

    // The player entered the game (veryFirst: for the first time ever).
    void onLogin(bool veryFirst);
    int32_t getLoginCount() const { return loginCount_; }

private:
    GUIWidgetPtr page_;
    GUIWidgetPtr sheet_;
    GUIWidgetPtr content_;
    int32_t loginCount_ = 0;
};
