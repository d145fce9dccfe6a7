#include "fight/FightChangePointCmd.h"

#include "data/FightGraphLink.h"
#include "data/World.h"
#include "fight/model/FightModel.h"
#include "fight/model/FightUserVO.h"

namespace {

core::Amf changePointRequest(int32_t linkId)
{
    core::Amf request = FightServCmd::requestObject("fightChangePoint");
    request["fightGraphLinkId"] = linkId;
    return request;
}

} // namespace

FightChangePointCmd::FightChangePointCmd(int32_t linkId) : FightServCmd(changePointRequest(linkId)) {}

FightChangePointCmd::~FightChangePointCmd() = default;

void FightChangePointCmd::complete()
{
    if (!isCompleted()) {
        const auto& links = World::instance().getFightGraphLinks();
        const auto link = links.find(request["fightGraphLinkId"].toInt());
        if (link != links.end()) {
            FightModel& model = FightModel::instance();
            if (const std::shared_ptr<FightUserVO>& self = model.getSelf())
                self->setFightGraphPointId(link->second.toId());
            model.setObserved(nullptr);
            model.setAllyTarget(nullptr);
            model.setEnemyTarget(nullptr);
        }
    }
    FightServCmd::complete();
}
