#include "fight/GotoLoopAnimCmd.h"

#include "core/SafeFormat.h"
#include "fight/model/FightModel.h"
#include "fight/model/FightUserVO.h"
#include "fight/scene/Char.h"
#include "fight/scene/ModelMc.h"

GotoLoopAnimCmd::GotoLoopAnimCmd(const std::weak_ptr<FightUserVO>& who, const std::string& loop) : fighter(who)
{
    const FightModel& fight = FightModel::instance();
    if (!fight.isInFight())
        return;
    name = "gotoLoopAnim (id=%1% lvl=%2%)";
    const auto live = fighter.lock();
    if (!live) {
        label = loop;
        return;
    }
    name = safeFormat(name, live->getId(), live->getLevel());
    label = live->isDead() == 0 && live->isStunned() ? std::string("stun_loop") : loop;
    queueNames = fight.queuesForFighter(live->getId(), {"fight"});
}

GotoLoopAnimCmd::~GotoLoopAnimCmd() = default;

void GotoLoopAnimCmd::start()
{
    const auto live = fighter.lock();
    if (!live || (live->isDead() && (label == "idle" || label == "reserve" || label == "stun_loop"))) {
        complete();
        return;
    }
    if (const std::shared_ptr<Char> place = live->getChar()) {
        ModelMc& clip = *place->model;
        if (label != clip.loopLabel) {
            std::string loop = label;
            bool play = true;
            if (label == "reserve") {
                if (clip.loopLabel == "reserve_loop")
                    play = false;
                else
                    loop = "reserve_loop";
            }
            if (play && clip.hasAnimation(label))
                clip.playAnimation(label, 0, loop);
        }
    }
    complete();
}

std::shared_ptr<GotoLoopAnimCmd> makeGotoLoopAnimCmd(const std::weak_ptr<FightUserVO>& fighter,
                                                     const std::string& label)
{
    return std::make_shared<GotoLoopAnimCmd>(fighter, label);
}
