#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>

// The game-screen window "collectionBuyWindow".
class GUICollectionBuyWnd : public GUIWindow2 {
public:
    static std::shared_ptr<GUICollectionBuyWnd> create();

    GUICollectionBuyWnd();
};
