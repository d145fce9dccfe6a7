#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>

// The character comparison window "userCompare": a large window fitted to the screen and
// grouped with the other sibling-group windows; its content is built when it
// opens.
class GUIUserCompare : public GUIWindow2 {
public:
    static std::shared_ptr<GUIUserCompare> create();

    GUIUserCompare();

private:
    GUIWidgetPtr sheet_;
    GUIWidgetPtr content_;
};
