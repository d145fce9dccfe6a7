#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>

// The character information window "userExtInfoWindow": a large window fitted to the screen and
// grouped with the other sibling-group windows; its content is built when it
// opens.
class GUIUserInfoExt : public GUIWindow2 {
public:
    static std::shared_ptr<GUIUserInfoExt> create();

    GUIUserInfoExt();

private:
    GUIWidgetPtr sheet_;
    GUIWidgetPtr content_;
};
