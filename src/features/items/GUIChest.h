#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>

// The storage chest window "chest", a group window sized and filled when it
// opens.
class GUIChest : public GUIWindow2 {
public:
    static std::shared_ptr<GUIChest> create();

    GUIChest();

private:
    GUIWidgetPtr sheet_;
    GUIWidgetPtr bag_;
};
