#include "fight/scene/CharPair.h"

#include "fight/scene/Char.h"
#include "fight/scene/ModelMc.h"
#include "media/BattleSprite.h"

#include <algorithm>

std::shared_ptr<CharPair> CharPair::create()
{
    auto pair = std::make_shared<CharPair>();
    pair->setAnchorPoint(cocos2d::CCPoint(0.5f, 0.0f));
    pair->left = Char::create(1);
    pair->right = Char::create(2);
    for (const auto& place : {pair->left, pair->right}) {
        pair->addChild(place, 0.0f);
        place->addListener(Evt::FighterAttackStarted, pair.get());
        place->model->addListener(Evt::ClipContact, pair.get());
        place->model->addListener(Evt::ClipCenterPoint, pair.get());
    }
    return pair;
}

CharPair::CharPair() = default;

CharPair::~CharPair() = default;

void CharPair::onEvent(Evt code, EventDispatcher* sender, const EventParams& params)
{
    if (code == Evt::FighterAttackStarted) {
        onActionStarted(sender, params);
    } else if (code == Evt::ClipContact) {
        onContact(sender);
    } else if (code == Evt::ClipCenterPoint) {
        if (currentAction.find("spell") != std::string::npos)
            return;
        const cocos2d::CCPoint* point = findAnyValue<cocos2d::CCPoint>(params, "centerPoint");
        if (!point)
            return;
        if (left && sender == static_cast<EventDispatcher*>(left->model.get()))
            leftCenter = *point;
        else if (right && sender == static_cast<EventDispatcher*>(right->model.get()))
            rightCenter = *point;
    }
}

void CharPair::onActionStarted(EventDispatcher* sender, const EventParams& params)
{
    if (left && sender == static_cast<EventDispatcher*>(left.get()))
        active = left;
    else if (right && sender == static_cast<EventDispatcher*>(right.get()))
        active = right;
    if (!active)
        return;
    currentAction = getAnyValue<std::string>(params, "currentAction", std::string());
    const int32_t frames = getAnyValue<int32_t>(params, "framesToContact", 0);
    actorInTarget = getAnyValue<bool>(params, "actorInTarget", false);
    const std::shared_ptr<Char> defender = active == left ? right : left;
    if (defender) {
        const std::string reaction = defender->currentReaction;
        if (reaction == "block" || reaction == "dodge") {
            const auto& sprite = defender->model->activeSprite();
            const int32_t hit = sprite ? sprite->findFlaggedFrame(0x80, reaction) : -1;
            const float delay = defender->model->playAnimation(reaction, std::max(0, frames - hit), std::string());
            defender->reactionTimer = delay;
            if (delay == 0.0f)
                defender->dispatchEvent(Evt::FighterContact, EventParams());
        } else if (reaction.empty()) {
            defender->dispatchEvent(Evt::FighterContact, EventParams());
        }
    }
    active->setZOrder(0.0f);
}

void CharPair::onContact(EventDispatcher* sender)
{
    const bool fromLeft = left && sender == static_cast<EventDispatcher*>(left->model.get());
    const std::shared_ptr<Char> attacker = fromLeft ? left : right;
    active = fromLeft ? right : left;
    if (!attacker)
        return;
    if (actorInTarget)
        attacker->playReaction(attacker->persId);
    if (active)
        active->playReaction(attacker->persId);
}
