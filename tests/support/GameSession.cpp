#include "support/GameSession.h"

#include "data/World.h"
#include "network/CrossShard.h"
#include "network/CurlClient.h"
#include "network/ScriptClient.h"
#include "network/ShardList.h"
#include "network/VeskuServer.h"
#include "platform/WritableFolder.h"
#include "support/LoopbackTcp.h"

namespace testsupport {

void resetGameSession()
{
    VeskuServer::destroyInstance();
    Vesku::Network::Logic::ScriptClient::destroyInstance();
    Vesku::Shard::Default::reset();
    CrossShard::instance().reset();
    World::instance().deleteUser();
    pumpFor(0.05);
    Vesku::Network::CurlClient::setCaBundle("");
    platform::setWritableFolderOverride("");
}

} // namespace testsupport
