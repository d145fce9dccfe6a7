#include "fight/MountDieCmd.h"

#include "core/SafeFormat.h"
#include "fight/model/FightModel.h"
#include "fight/model/FightMountVO.h"
#include "fight/model/FightUserVO.h"
#include "fight/scene/Char.h"

MountDieCmd::MountDieCmd(const std::weak_ptr<FightUserVO>& who) : fighter(who)
{
    const FightModel& fight = FightModel::instance();
    if (!fight.isInFight())
        return;
    name = "mountDie";
    timeout = 5.0f;
    if (const auto live = fighter.lock()) {
        name += safeFormat(" (id=%1% lvl=%2%)", live->getId(), live->getLevel());
        queueNames = fight.queuesForFighter(live->getId(), {"fight"});
    }
}

MountDieCmd::~MountDieCmd() = default;

void MountDieCmd::stopListening()
{
    const auto live = fighter.lock();
    if (!live || !live->getChar())
        return;
    live->getChar()->removeListener(Evt::FighterActionDone, this);
    live->getChar()->removeListener(Evt::FighterFreed, this);
}

void MountDieCmd::start()
{
    const auto live = fighter.lock();
    const std::shared_ptr<Char> place = live ? live->getChar() : nullptr;
    if (!place) {
        complete();
        return;
    }
    place->addListener(Evt::FighterActionDone, this);
    place->addListener(Evt::FighterFreed, this);
    place->currentReaction = "mount_die";
    place->playReaction(place->expectedAttackerId);
}

void MountDieCmd::onEvent(Evt code, EventDispatcher* /*sender*/, const EventParams& /*params*/)
{
    if (code != Evt::FighterActionDone && code != Evt::FighterFreed)
        return;
    stopListening();
    complete();
}

void MountDieCmd::finish()
{
    stopListening();
    const auto live = fighter.lock();
    if (!live)
        return;
    live->setMountVO(nullptr);
    FightModel::instance().dispatchEvent(Evt::MountDied, EventParams{{"persId", live->getId()}});
}

std::shared_ptr<MountDieCmd> makeMountDieCmd(const std::weak_ptr<FightUserVO>& fighter)
{
    return std::make_shared<MountDieCmd>(fighter);
}
