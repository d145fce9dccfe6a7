#pragma once

#include <memory>
#include <string>

class FightUserVO;

// What the fighter pairs ask of the fight screen's pad of observed
// fighters: one avatar for the player's team side and one for the enemy
// side. The screen lays the pad out; the pairs only fill and hide avatars.
class ObsAvatarsPadView {
public:
    virtual ~ObsAvatarsPadView() = default;
    // Shows the fighter on the side's avatar: its marker only when `marked`,
    // the tooltip {"type": "fightUser", "persId", "nick"}, touchable and
    // un-hidden.
    virtual void showFighter(bool ownSide, const std::shared_ptr<FightUserVO>& fighter, bool marked,
                             const std::string& nick) = 0;
    virtual void hideSide(bool ownSide) = 0;
};
