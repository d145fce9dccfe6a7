#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>

// The dress room "dressroom", a group window fitted to the screen.
class GUIDressRoom : public GUIWindow2 {
public:
    static std::shared_ptr<GUIDressRoom> create();

    GUIDressRoom();

private:
    GUIWidgetPtr preview_;
    GUIWidgetPtr options_;
};
