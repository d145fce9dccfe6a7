#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>

// The announcement that a collection is complete "collectionReadyWindow".
class GUICollectionReadyWindow : public GUIWindow2 {
public:
    static std::shared_ptr<GUICollectionReadyWindow> create();

    GUICollectionReadyWindow();

private:
    GUIWidgetPtr content_;
};
