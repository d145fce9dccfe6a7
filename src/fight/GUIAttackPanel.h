#pragma once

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

private:
    std::shared_ptr<GUIChatUser> playerLine_;
    GUIFramePtr playerRow_;
    std::unordered_map<int32_t, GUIWidgetPtr> targets_;
    GUIFramePtr attackButton_;
    GUIWidgetPtr target_;
    GUIWidgetPtr extraHitArea_;
};
