#pragma once

#include "features/hud/GUIButtonPanelItem.h"

#include <memory>

// The shop button at the right end of the bottom bar (window "store"): a
// menu button the size of the chat button's picture.
class GUIShopButton : public GUIButtonPanelItem {
public:
    static std::shared_ptr<GUIShopButton> create();
    GUIShopButton();
    ~GUIShopButton() override;
};
