#pragma once

#include "gui/core/GUIFrame.h"
#include "player/TargetObjectVO.h"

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

    // The crew's sea journey is shown (the main window's status refresh).
    void setSeaJourneyMode(bool on) { seaJourneyMode_ = on; }
    bool isSeaJourneyMode() const { return seaJourneyMode_; }
    // What a followed task goal points at on the panel; cleared with an
    // empty target.
    void setFollowTarget(const TargetObjectVO& target) { followTarget_ = target; }
    void clearFollowTarget() { followTarget_ = TargetObjectVO(); }
    const TargetObjectVO& getFollowTarget() const { return followTarget_; }
    // Hook for the battle button: the main window recolours it by the
    // "battles" gate after every HUD update (full colour when available or
    // in sea-journey mode). Nothing to do while the panel has no button.
    virtual void setBattleButtonAvailable(bool available) { (void)available; }

private:
    std::shared_ptr<GUIPersPanel> persPanel_;
    std::shared_ptr<GUIOppPanel> oppPanel_;
    GUIWidgetPtr ammoButton_;
    GUIWidgetPtr shipBuffsButton_;
    bool seaJourneyMode_ = false;
    TargetObjectVO followTarget_;
};
