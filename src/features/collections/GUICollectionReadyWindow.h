#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>

// The game-screen window "collectionReadyWindow".
class GUICollectionReadyWindow : public GUIWindow2 {
public:
    static std::shared_ptr<GUICollectionReadyWindow> create();

    GUICollectionReadyWindow();
};
