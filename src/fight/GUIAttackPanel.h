#pragma once

#include "data/BaseUser.h"
#include "engine/CCPoint.h"
#include "gui/core/GUIFrame.h"

#include <memory>
#include <unordered_map>

class GUIChatUser;

// The panel for attacking a player: the player row above a separator and the
// red attack button; it starts hidden and closed.
class GUIAttackPanel : public GUIFrame {
public:
    static std::shared_ptr<GUIAttackPanel> create();

    GUIAttackPanel();

    const GUIFramePtr& getAttackButton() const { return attackButton_; }
    const std::shared_ptr<GUIChatUser>& getPlayerLine() const { return playerLine_; }

    // Takes the player (marked online) and shows his line; the panel moves
    // from the start point to the docked point when it opens.
    void setPlayer(const BaseUser& player, const cocos2d::CCPoint& start, const cocos2d::CCPoint& docked);
    const BaseUser& getPlayer() const { return player_; }
    const cocos2d::CCPoint& getStartPoint() const { return startPoint_; }
    const cocos2d::CCPoint& getDockedPoint() const { return dockedPoint_; }

private:
    std::shared_ptr<GUIChatUser> playerLine_;
    GUIFramePtr playerRow_;
    std::unordered_map<int32_t, GUIWidgetPtr> targets_;
    GUIFramePtr attackButton_;
    GUIWidgetPtr target_;
    GUIWidgetPtr extraHitArea_;
    BaseUser player_;
    cocos2d::CCPoint startPoint_;
    cocos2d::CCPoint dockedPoint_;
};
