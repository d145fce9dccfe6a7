#pragma once

#include "gui/core/GUIFrame.h"

#include <memory>

class GUIPersPanel;
class GUIOppPanel;

// A widget of the game screen.
class GUITopPanel : public GUIFrame {
public:
    static std::shared_ptr<GUITopPanel> create();

    GUITopPanel();
    void init_construct() override;

    // The player's and the opponent's panels, built with the top panel.
    const std::shared_ptr<GUIPersPanel>& getPersPanel() const { return persPanel_; }
    const std::shared_ptr<GUIOppPanel>& getOppPanel() const { return oppPanel_; }
    // The ammunition-store and ship-buffs buttons; either may be absent.
    const GUIWidgetPtr& getAmmoButton() const { return ammoButton_; }
    const GUIWidgetPtr& getShipBuffsButton() const { return shipBuffsButton_; }

private:
    std::shared_ptr<GUIPersPanel> persPanel_;
    std::shared_ptr<GUIOppPanel> oppPanel_;
    GUIWidgetPtr ammoButton_;
    GUIWidgetPtr shipBuffsButton_;
};
