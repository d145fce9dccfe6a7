#include "fight/FightSetTargetCmd.h"

#include "fight/CommandsManager.h"
#include "fight/ItemStatusDispatchCmd.h"
#include "fight/model/FightModel.h"

namespace {

core::Amf targetRequest(int32_t persId, int32_t team)
{
    core::Amf request = FightServCmd::requestObject("fightSetTarget");
    request["persId"] = persId;
    request["team"] = team;
    return request;
}

} // namespace

FightSetTargetCmd::FightSetTargetCmd(int32_t persId, int32_t team) : FightServCmd(targetRequest(persId, team)) {}

FightSetTargetCmd::~FightSetTargetCmd() = default;

void FightSetTargetCmd::complete()
{
    FightModel& model = FightModel::instance();
    if (!isCompleted() && !model.isFinishPending() && request["persId"].toInt() == 0) {
        model.applyTarget(request, false);
        CommandsManager::instance()->addCommand(makeItemStatusDispatchCmd());
    }
    FightServCmd::complete();
}

void FightSetTargetCmd::fault()
{
    const bool first = !isCompleted();
    FightServCmd::fault();
    if (first) {
        EventParams params;
        params["team"] = request["team"].toInt();
        FightModel::instance().dispatchEvent(Evt::TargetRequestFailed, params);
    }
}

std::shared_ptr<FightSetTargetCmd> makeFightSetTargetCmd(int32_t persId, int32_t team)
{
    auto cmd = std::make_shared<FightSetTargetCmd>(persId, team);
    if (FightModel::instance().isInFight())
        cmd->setUrgent(true);
    return cmd;
}
