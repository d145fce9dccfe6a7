#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>

// The moderator window "admin"; its pages are built when it opens.
class GUIAdmin : public GUIWindow2 {
public:
    static std::shared_ptr<GUIAdmin> create();

    GUIAdmin();

private:
    GUIWidgetPtr sheet_;
    bool built_ = false;
    GUIWidgetPtr target_;
};
