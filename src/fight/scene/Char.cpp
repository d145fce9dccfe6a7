#include "fight/scene/Char.h"

#include "core/Amf.h"
#include "data/BotTpl.h"
#include "data/FightSoundMobile.h"
#include "data/FightSoundPackMobile.h"
#include "data/ItemTpl.h"
#include "data/StaticTableRecords.h"
#include "data/World.h"
#include "fight/BaseCmd.h"
#include "fight/model/DragonformVO.h"
#include "fight/model/FightModel.h"
#include "fight/model/FightUserVO.h"
#include "fight/scene/FlightSymbols.h"
#include "fight/scene/ModelMc.h"
#include "gui/core/GUIWidget.h"
#include "media/Audio.h"

#include <random>

namespace char_detail {

// 1, 2 or 3.
int32_t randomOneToThree()
{
    static std::mt19937 generator{std::random_device{}()};
    return int32_t(generator() & 0x7fffffffu) % 3 + 1;
}

// Bound fighters whose finished flag a place reads.
bool isFinishedNode(const cocos2d::CCNodePtr& node)
{
    const auto symbols = std::dynamic_pointer_cast<FlightSymbols>(node);
    return symbols && symbols->isFinished();
}

} // namespace char_detail

std::shared_ptr<Char> Char::create(int32_t side)
{
    auto place = std::make_shared<Char>();
    place->side = side;
    place->setContentSize(cocos2d::CCSize(0.0f, 0.0f));
    place->setAnchorPoint(cocos2d::CCPoint(0.0f, 0.0f));
    if (side == 1) {
        place->setPosition(cocos2d::CCPoint(-150.0f, 0.0f));
        place->setScaleX(1.0f);
    } else {
        place->setPosition(cocos2d::CCPoint(150.0f, 0.0f));
        place->setScaleX(-1.0f);
    }
    place->model = ModelMc::create();
    place->model->setAnchorPoint(cocos2d::CCPoint(0.5f, 0.0f));
    place->model->setPosition(cocos2d::CCPoint(0.0f, 0.0f));
    place->addChild(place->model, 0.0f);
    place->model->addListener(Evt::ClipAnimationDone, place.get());
    place->model->addListener(Evt::ClipAnimationStarted, place.get());
    return place;
}

Char::Char() { sounds.maxRequestAge = 1.0f; }

Char::~Char() = default;

void Char::dispatchEvent(Evt code, const EventParams& params)
{
    if (persId == 0) {
        EventDispatcher::dispatchEvent(code, params);
        return;
    }
    EventParams copy = params;
    copy["persId"] = persId;
    EventDispatcher::dispatchEvent(code, copy);
}

void Char::onEvent(Evt code, EventDispatcher* /*sender*/, const EventParams& params)
{
    if (code == Evt::ClipAnimationStarted)
        playSounds(getAnyValue<std::string>(params, "animation", std::string()));
    else if (code == Evt::ClipAnimationDone)
        onAnimationFinished(getAnyValue<std::string>(params, "animation", std::string()));
}

void Char::playSounds(const std::string& label)
{
    if (soundVolume() <= 0.0f)
        return;
    const FightModel& fight = FightModel::instance();
    const auto fighter = fight.findFighter(persId);
    if (!fighter)
        return;
    const bool characterBody = fighter->getUsesCharacterModel();
    if (!characterBody && !fighter->getBotTpl())
        return;
    const auto opponent = fight.findFighter(expectedAttackerId);
    const World& world = World::instance();
    const auto& dragonform = fighter->getDragonformVO();
    const bool inDragonform = dragonform && dragonform->getBotTplId() != 0;
    if (!characterBody || inDragonform) {
        const BotTpl* tpl = fighter->getBotTpl();
        if (inDragonform) {
            const auto it = world.getBotTpls().find(dragonform->getBotTplId());
            tpl = it == world.getBotTpls().end() ? nullptr : &it->second;
        }
        if (!tpl)
            return;
        const auto pack = world.getFightSoundsPackMobile().find(tpl->fightSoundsPackMobile());
        if (pack == world.getFightSoundsPackMobile().end())
            return;
        for (const auto& entry : pack->second.sounds()) {
            const auto sound = world.getFightSoundsMobile().find(entry.second);
            if (sound != world.getFightSoundsMobile().end() && sound->second.label() == label)
                sounds.playFile(sound->second.fileDesktop());
        }
        return;
    }
    const std::string gender = world.getEnumName("gender", fighter->getGender());
    if (label == "enter" || label == "escape" || label == "dodge") {
        sounds.playNamedSound(label);
    } else if (label == "attack_1" || label == "attack_2" || label == "attack_3") {
        const int32_t n = char_detail::randomOneToThree();
        sounds.playNamedSound("attack_voice_" + std::to_string(n) + "_" + gender);
        sounds.playNamedSound("attack_swing_" + fighter->getRightHandSound());
    } else if (label == "block") {
        if (opponent)
            sounds.playNamedSound("block_" + fighter->getLeftHandSound() + "_vs_" + opponent->getRightHandSound());
    } else if (label == "wound_1" || label == "wound_2") {
        const int32_t n = char_detail::randomOneToThree();
        sounds.playNamedSound("wound_" + std::to_string(n) + "_" + gender);
        if (opponent)
            sounds.playNamedSound("attack_contact_" + fighter->getBodySound() + "_vs_" +
                                  opponent->getRightHandSound());
    } else if (label == "die") {
        sounds.playNamedSound(label + "_" + gender);
    } else if (castSpell) {
        std::string kind = world.getFightConstName("dmgType", castSpell->spellDmgType());
        if (label == "spell_7" && kind != "life")
            kind = "default";
        sounds.playNamedSound(label + "_" + kind);
    }
}

void Char::onAnimationFinished(const std::string& label)
{
    if (label == "enter") {
        entered = true;
        dispatchEvent(Evt::FighterEntered, EventParams());
    } else if (label == "die") {
        model->restBody();
        if (const auto fighter = FightModel::instance().findFighter(persId)) {
            fighter->setDeathShown(true);
            finishDeath();
        }
    } else if (label == "mount_die") {
        model->setVisible(false);
    } else if (label == "body_rest") {
        if (model->switched)
            model->restBody();
    } else if (label == "reserve") {
        model->playAnimation("reserve_loop", 0, "reserve_loop");
    } else if (label == "escape") {
        setVisible(false);
        escaped = true;
        dispatchEvent(Evt::FighterEscaped, EventParams());
    }
    if (label != "idle" && label != "die") {
        EventParams params;
        params["animation"] = label;
        dispatchEvent(Evt::FighterActionDone, params);
    }
}

void Char::finishDeath()
{
    const auto fighter = FightModel::instance().findFighter(persId);
    if (fighter && (fighter->isActiveOpponent() || fighter->isObservedOpponent())) {
        fadeTimer = 0.2;
        return;
    }
    EventParams params;
    params["anim"] = std::string("die");
    dispatchEvent(Evt::FighterActionDone, params);
}

void Char::setClipOpacity(int32_t value)
{
    model->opacity = value;
    model->applyOpacity();
}

void Char::update(float dt)
{
    if (fadeTimer > 0.0) {
        setClipOpacity(int32_t(255.0 * fadeTimer / 0.2));
        fadeTimer -= dt;
        if (fadeTimer <= 0.0) {
            fadeTimer = 0.0;
            setClipOpacity(0);
            EventParams params;
            params["anim"] = std::string("die");
            dispatchEvent(Evt::FighterActionDone, params);
        }
    }
    for (auto it = attachedNodes.begin(); it != attachedNodes.end();) {
        if (char_detail::isFinishedNode(*it)) {
            removeChild(*it);
            it = attachedNodes.erase(it);
        } else {
            ++it;
        }
    }
    if (reactionTimer > 0.0) {
        reactionTimer -= dt;
        if (reactionTimer <= 0.0) {
            reactionTimer = 0.0;
            dispatchEvent(Evt::FighterContact, EventParams());
        }
    }
    if (forcedContactTimer > 0.0) {
        forcedContactTimer -= dt;
        if (forcedContactTimer <= 0.0) {
            forcedContactTimer = 0.0;
            model->reportContact();
            onAnimationFinished(std::string());
        }
    }
}

void Char::showDamage(const core::Amf& data)
{
    reactionTimer = 0.0;
    const int32_t direction = getScaleX() < 0.0f ? -1 : 1;
    auto symbols = FlightSymbols::create(data, direction, 200.0f);
    symbols->setPosition(0, 0, WidgetAlign::CenterX | WidgetAlign::Bottom);
    addChild(symbols, 0.0f);
    attachedNodes.push_back(symbols);
    if (data.find("death")) {
        const auto fighter = FightModel::instance().findFighter(persId);
        if (fighter && !fighter->isDeathShown()) {
            currentReaction = "die";
            playReaction(expectedAttackerId);
        }
    }
}

void Char::playReaction(int32_t attackerId)
{
    if (persId == 0 || attackerId != expectedAttackerId)
        return;
    if (currentReaction.empty()) {
        if (BaseCmd::logEnabled())
            BaseCmd::writeLog(0, "REACTION m_currentReaction is empty\n", std::string());
        model->startOverlayVideo();
        onAnimationFinished(std::string());
        return;
    }
    if (currentReaction != "block" && currentReaction != "dodge") {
        if (reactionOffset > 0.0)
            model->startOverlayVideo();
        if (BaseCmd::logEnabled())
            BaseCmd::writeLog(10, "REACTION m_currentReaction=" + currentReaction + "\n", std::string());
        // Frames of 1/26 s; the small margin keeps a whole count whole.
        model->playAnimation(currentReaction, int32_t(reactionOffset * 26.0 + 1e-6), std::string());
        dispatchEvent(Evt::FighterContact, EventParams());
    }
    currentReaction.clear();
    expectedAttackerId = 0;
    reactionOffset = 0.0;
}

void Char::restoreIdle(const std::string& label, const std::string& loop) { model->playAnimation(label, 0, loop); }

void Char::release(bool quiet, bool unloadSkeletons)
{
    if (free)
        return;
    free = true;
    sounds.clear();
    dispatchEvent(Evt::FighterReleasing, EventParams());
    reactionTimer = forcedContactTimer = 0.0;
    model->setScale(1.0f);
    model->setVisible(true);
    entered = escaped = false;
    model->reset(unloadSkeletons);
    fadeTimer = reactionOffset = 0.0;
    currentReaction.clear();
    expectedAttackerId = 0;
    castSpell = nullptr;
    for (const auto& node : attachedNodes)
        removeChild(node, false);
    attachedNodes.clear();
    if (!quiet)
        dispatchEvent(Evt::FighterFreed, EventParams());
    if (const auto fighter = FightModel::instance().findFighter(persId))
        fighter->setChar(nullptr);
    persId = 0;
}

bool Char::usesSpellReaction(int32_t attackerId, int32_t targetId, const ItemTpl* spell)
{
    if (!spell || spell->oppSpellAnim().empty())
        return true;
    const FightModel& fight = FightModel::instance();
    const auto attacker = fight.findFighter(attackerId);
    const auto target = fight.findFighter(targetId);
    if (!attacker || !target)
        return true;
    const bool paired = (attacker->getOpp() && attacker->getOpp()->getId() == targetId) ||
                        (target->getOpp() && target->getOpp()->getId() == attackerId);
    return !paired;
}

bool Char::isNotFacing(int32_t fighterId, int32_t otherId)
{
    const auto fighter = FightModel::instance().findFighter(fighterId);
    if (!fighter)
        return false;
    return !fighter->getOpp() || fighter->getOpp()->getId() != otherId;
}
