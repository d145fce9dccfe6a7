#pragma once

#include "gui/core/GUIFrame.h"
#include "player/TargetObjectVO.h"

#include <memory>
#include <string>

class GUIBattleButton;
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
    // The fight screen's layout of the panel (on) or the location's (off).
    void setFightLayout(bool on) { fightLayout_ = on; }
    bool isFightLayout() const { return fightLayout_; }
    const std::shared_ptr<GUIBattleButton>& getBattleButton() const { return battleButton_; }

    // The arena queue view of the battle button: switched off, or its
    // countdown and player-count lines (an empty text hides its line).
    void hideArenaQueue();
    void setArenaQueueTime(const std::string& text);
    void setArenaQueueInfo(const std::string& text);
    // Fights not available: the button's pictures turn grey; the sea-journey
    // mode keeps them white.
    void setBattlesAvailable(bool available);
    void setSeaJourneyMode(bool on);
    bool isSeaJourneyMode() const { return seaJourneyMode_; }

    // What a followed task goal points at on the panel; cleared with an
    // empty target.
    void setFollowTarget(const TargetObjectVO& target) { followTarget_ = target; }
    void clearFollowTarget() { followTarget_ = TargetObjectVO(); }
    const TargetObjectVO& getFollowTarget() const { return followTarget_; }

private:
    std::shared_ptr<GUIPersPanel> persPanel_;
    std::shared_ptr<GUIOppPanel> oppPanel_;
    GUIWidgetPtr ammoButton_;
    GUIWidgetPtr shipBuffsButton_;
    std::shared_ptr<GUIBattleButton> battleButton_;
    bool battlesAvailable_ = true;
    bool seaJourneyMode_ = false;
    bool fightLayout_ = false;
    TargetObjectVO followTarget_;

    void updateBattleButtonColor();
};
