#include "data/SessionHooks.h"

#include "data/World.h"
#include "features/quests/TutorialManager.h"
#include "fight/CommandsManager.h"
#include "fight/model/FightModel.h"
#include "fight/SeaFightModel.h"
#include "network/CommandRefusals.h"
#include "network/VeskuServer.h"
#include "player/UserVO.h"

void installSessionHooks()
{
    // The fight commands and the fight go before the tutorial step, the sea
    // fight after it.
    VeskuServer::addResetListener([] { CommandsManager::instance()->clear(); });
    VeskuServer::addResetListener([] { FightModel::instance().reset(); });
    VeskuServer::addResetListener([] { TutorialManager::instance().reset(); });
    VeskuServer::addResetListener([] { SeaFightModel::instance().reset(); });
    setCommandBlockStateSource([] {
        const UserVO& user = World::instance().getUser();
        const FightModel& fight = FightModel::instance();
        CommandBlockState state;
        state.timedActionRunning = user.timedActionRunning;
        state.inPrison = user.isInPrison();
        state.punished = !user.punishments.empty();
        state.inUnfinishedFight = fight.isInFight() && !fight.isFinished();
        return state;
    });
}
