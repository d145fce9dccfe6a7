#include "fight/EscapeCmd.h"

#include "core/SafeFormat.h"
#include "data/World.h"
#include "features/hud/GUIOppPanel.h"
#include "fight/model/FightModel.h"
#include "fight/model/FightUserVO.h"
#include "fight/scene/Char.h"
#include "fight/scene/ModelMc.h"
#include "screens/main/MainGUI.h"

EscapeCmd::EscapeCmd(const std::weak_ptr<FightUserVO>& who) : fighter(who)
{
    if (!FightModel::instance().isInFight())
        return;
    name = "escape (id=%1% lvl=%2%)";
    if (const auto live = fighter.lock())
        name = safeFormat(name, live->getId(), live->getLevel());
    timeout = 5.0f;
}

EscapeCmd::~EscapeCmd() = default;

void EscapeCmd::stopListening()
{
    const auto live = fighter.lock();
    if (!live || !live->getChar())
        return;
    live->getChar()->removeListener(Evt::FighterActionDone, this);
    live->getChar()->removeListener(Evt::FighterFreed, this);
}

void EscapeCmd::start()
{
    const auto live = fighter.lock();
    if (!live) {
        complete();
        return;
    }
    if (live->isActiveOpponent()) {
        const auto& gui = World::instance().getMainGui();
        if (gui && gui->getOppPanel())
            gui->getOppPanel()->close();
    }
    const std::shared_ptr<Char> place = live->getChar();
    if (!place || live->isDeathShown() || live->isDead()) {
        complete();
        return;
    }
    place->addListener(Evt::FighterActionDone, this);
    place->addListener(Evt::FighterFreed, this);
    FightModel& fight = FightModel::instance();
    const auto bound = fight.findFighter(place->persId);
    if (bound && place->model->hasAnimation("escape")) {
        const auto& self = fight.getActive();
        const bool watchedOnly = bound->getId() != fight.getSelfId() && !bound->isActiveOpponent() &&
                                 fight.getObserved() && fight.getObserved()->getId() == bound->getId() &&
                                 (!self || !self->getOpp());
        place->model->tailFrames = watchedOnly ? 8 : 12;
        place->model->playAnimation("escape", 0, std::string());
    } else {
        place->setVisible(false);
        place->onAnimationFinished(std::string());
    }
}

void EscapeCmd::onEvent(Evt code, EventDispatcher* /*sender*/, const EventParams& /*params*/)
{
    if (code != Evt::FighterActionDone && code != Evt::FighterFreed)
        return;
    stopListening();
    complete();
}

void EscapeCmd::finish()
{
    const auto live = fighter.lock();
    if (!live)
        return;
    live->setEnterPending(true);
    if (const std::shared_ptr<Char> place = live->getChar()) {
        stopListening();
        place->release(false, false);
    }
}

std::shared_ptr<EscapeCmd> makeEscapeCmd(const std::weak_ptr<FightUserVO>& fighter)
{
    return std::make_shared<EscapeCmd>(fighter);
}
