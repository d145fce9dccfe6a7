#pragma once

#include "core/EventDispatcher.h"
#include "engine/CCNode.h"
#include "media/AudioEffectsPlayer.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace core {
class Amf;
}
class ItemTpl;
class ModelMc;

// One fighter place on the arena: shows the bound fighter of the fight
// model through its model clip, plays the fighter's sounds, shows the flying
// numbers of hits and keeps the reaction the fighter plays when the expected
// attacker's blow lands. Announces the steps of its animations on itself
// (24 action done, 25 entered, 26 bound, 27 releasing, 28 reaction started,
// 29 escaped, 31 attack started, 32 freed), each with "persId" while a
// fighter is bound. Reused: the character loader binds a fighter, release
// unbinds it.
class Char : public cocos2d::CCNode, public EventDispatcher {
public:
    static std::shared_ptr<Char> create(int32_t side);

    Char();
    ~Char() override;

    void dispatchEvent(Evt code, const EventParams& params) override;
    void onEvent(Evt code, EventDispatcher* sender, const EventParams& params) override;
    void update(float dt) override;

    void onAnimationFinished(const std::string& label);
    void finishDeath();
    // Does nothing on a free place.
    void release(bool quiet, bool unloadSkeletons);
    void showDamage(const core::Amf& data);
    void playReaction(int32_t attackerId);
    // The clip plays `label` (none when empty) and loops `loop`.
    void restoreIdle(const std::string& label, const std::string& loop);

    static bool usesSpellReaction(int32_t attackerId, int32_t targetId, const ItemTpl* spell);
    static bool isNotFacing(int32_t fighterId, int32_t otherId);

    std::shared_ptr<ModelMc> model;
    int32_t persId = 0;
    int32_t expectedAttackerId = 0;
    int32_t side = 1;
    bool entered = false;
    bool escaped = false;
    bool free = true;
    const ItemTpl* castSpell = nullptr;
    std::string currentReaction;
    double reactionOffset = 0.0;
    double reactionTimer = 0.0;
    double forcedContactTimer = 0.0;
    double fadeTimer = 0.0;
    std::vector<cocos2d::CCNodePtr> attachedNodes;
    AudioEffectsPlayer sounds;

private:
    void playSounds(const std::string& label);
    void setClipOpacity(int32_t value);
};
