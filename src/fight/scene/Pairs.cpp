#include "fight/scene/Pairs.h"

#include "data/BotTpl.h"
#include "data/World.h"
#include "fight/model/FightModel.h"
#include "fight/model/FightUserVO.h"
#include "fight/scene/Char.h"
#include "fight/scene/CharPair.h"
#include "fight/scene/ModelMc.h"
#include "fight/scene/ObsAvatarsPadView.h"
#include "player/DragonVO.h"
#include "player/UserVO.h"

std::shared_ptr<Pairs> Pairs::create(const std::shared_ptr<ObsAvatarsPadView>& pad)
{
    auto pairs = std::make_shared<Pairs>();
    pairs->avatarsPad = pad;
    pairs->ownPair = CharPair::create();
    pairs->observedPair = CharPair::create();
    pairs->observedPair->setScale(0.7f);
    for (const auto& pair : {pairs->ownPair, pairs->observedPair})
        for (const auto& place : {pair->left, pair->right})
            place->model->addListener(Evt::ClipContact, pairs.get());
    for (const auto& place : {pairs->ownPair->left, pairs->ownPair->right})
        place->addListener(Evt::FighterContact, pairs.get());
    for (const auto& place : {pairs->observedPair->left, pairs->observedPair->right}) {
        place->addListener(Evt::FighterBound, pairs.get());
        place->addListener(Evt::FighterReleasing, pairs.get());
        place->addListener(Evt::FighterEscaped, pairs.get());
    }
    FightModel& fight = FightModel::instance();
    fight.firstPair = pairs->ownPair;
    fight.secondPair = pairs->observedPair;
    return pairs;
}

Pairs::Pairs() = default;

Pairs::~Pairs() = default;

void Pairs::onEvent(Evt code, EventDispatcher* sender, const EventParams& params)
{
    switch (code) {
    case Evt::ClipContact: onContact(sender); break;
    case Evt::FighterContact: FightModel::instance().dispatchEvent(Evt::FightStandChanged, EventParams()); break;
    case Evt::FighterBound: onObservedBound(params); break;
    case Evt::FighterReleasing:
    case Evt::FighterEscaped: onObservedLeft(params); break;
    default: break;
    }
}

void Pairs::onContact(EventDispatcher* sender)
{
    if (!ownPair || !observedPair)
        return;
    auto clipOf = [](const std::shared_ptr<Char>& place) {
        return place ? static_cast<EventDispatcher*>(place->model.get()) : nullptr;
    };
    std::shared_ptr<Char> attacker;
    bool inOwnPair = false;
    if (sender == clipOf(ownPair->right)) {
        attacker = ownPair->right;
        inOwnPair = true;
    } else if (sender == clipOf(ownPair->left)) {
        attacker = ownPair->left;
        inOwnPair = true;
    } else if (sender == clipOf(observedPair->right)) {
        attacker = observedPair->right;
    } else {
        attacker = observedPair->left;
    }
    if (!attacker)
        return;
    const std::shared_ptr<CharPair>& other = inOwnPair ? observedPair : ownPair;
    const int32_t attackerId = attacker->persId;
    for (const auto& place : {other->left, other->right})
        if (place)
            place->playReaction(attackerId);
}

void Pairs::onObservedBound(const EventParams& params)
{
    const int32_t* persId = findAnyValue<int32_t>(params, "persId");
    if (!avatarsPad || !persId)
        return;
    const FightModel& fight = FightModel::instance();
    const auto fighter = fight.findFighter(*persId);
    if (!fighter)
        return;
    const bool ownSide = fighter->getTeam() == fight.getSelfTeam();
    const bool marked = fight.getObserved() == fighter;
    std::string nick = fighter->getNick();
    if (nick.empty() && fighter->getBotTpl())
        nick = fighter->getBotTpl()->title();
    const auto& self = fight.getActive();
    if (self && fighter->getId() == self->getSummonedDragonId()) {
        const DragonVO& dragon = World::instance().getUser().getDragon();
        nick = dragon.getName();
        if (nick.empty() && dragon.getTemplate())
            nick = dragon.getTemplate()->title();
    }
    avatarsPad->showFighter(ownSide, fighter, marked, nick);
}

void Pairs::onObservedLeft(const EventParams& params)
{
    const int32_t* persId = findAnyValue<int32_t>(params, "persId");
    if (!avatarsPad || !persId)
        return;
    const FightModel& fight = FightModel::instance();
    if (!fight.isInFight() || fight.isFinished() || !fight.getActive())
        return;
    const auto fighter = fight.findFighter(*persId);
    if (!fighter)
        return;
    avatarsPad->hideSide(fighter->getTeam() == fight.getSelfTeam());
}
