#include "fight/FightRequests.h"

#include "fight/CastSpellCmd.h"
#include "fight/CommandsManager.h"
#include "fight/FightSetTargetCmd.h"
#include "fight/ItemStatusDispatchCmd.h"
#include "fight/MountDieCmd.h"
#include "fight/model/FightModel.h"

void FightRequests::install()
{
    FightModel::Requests& requests = FightModel::instance().requests;
    requests.itemStatusDispatch = [] { CommandsManager::instance()->addCommand(makeItemStatusDispatchCmd()); };
    // A cast the model starts passes the requests still waiting in
    // "foremost".
    requests.castSpell = [](int32_t srcType, const core::Amf& srcId, int32_t targetId) {
        std::shared_ptr<CastSpellCmd> cmd = srcId.isString() ? makeCastSpellCmd(srcType, srcId.str(), targetId)
                                                             : makeCastSpellCmd(srcType, srcId.toInt(), targetId);
        cmd->setForemost(true);
        CommandsManager::instance()->enqueueAsync(cmd, {"foremost"});
    };
    requests.setTarget = [](int32_t persId, int32_t team) {
        CommandsManager::instance()->enqueueAsync(makeFightSetTargetCmd(persId, team));
    };
    // The rider's queues come from the step itself.
    requests.mountDie = [](const std::shared_ptr<FightUserVO>& rider) {
        CommandsManager::instance()->addCommand(makeMountDieCmd(rider));
    };
}
