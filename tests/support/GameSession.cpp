#include "support/GameSession.h"

#include "app/LocalSettings.h"
#include "core/EventListener.h"
#include "core/Model.h"
#include "data/World.h"
#include "network/ConnectionKeeper.h"
#include "network/CrossShard.h"
#include "network/LoginEvents.h"
#include "network/CurlClient.h"
#include "network/ScriptClient.h"
#include "network/ShardList.h"
#include "network/VeskuServer.h"
#include "platform/WritableFolder.h"
#include "support/LocalServerProcess.h"
#include "support/LoopbackTcp.h"

namespace testsupport {

void resetGameSession()
{
    // A data load the test started ends with it, before its server goes.
    World::instance().setDataLoader(nullptr);
    // The session's keeper forgets the game it was in: a later test's
    // reconnect button must not log in to a server that is gone.
    if (ConnectionKeeper* keeper = World::instance().connectionKeeper())
        keeper->state = ConnectionKeeper::Idle;
    VeskuServer::destroyInstance();
    Vesku::Network::Logic::ScriptClient::destroyInstance();
    Vesku::Shard::Default::reset();
    CrossShard::instance().reset();
    World::instance().deleteUser();
    pumpFor(0.05);
    Vesku::Network::CurlClient::setCaBundle("");
    platform::setWritableFolderOverride("");
}

bool logInToLocalServer(const LocalServerProcess& server, size_t character)
{
    struct Steps : EventListener {
        Steps()
        {
            Model::instance()->addListener(Evt::LoginActionLogin, this);
            Model::instance()->addListener(Evt::LoginActionEnter, this);
        }
        ~Steps() override { unsubscribeAll(); }
        void onEvent(Evt code, EventDispatcher*, const EventParams& p) override
        {
            if (code == Evt::LoginActionLogin)
                login = getAnyValue<std::shared_ptr<Vesku::Login::Event::ActionLogin>>(p, "event", nullptr);
            else
                entered = true;
        }
        std::shared_ptr<Vesku::Login::Event::ActionLogin> login;
        bool entered = false;
    } steps;
    Vesku::Network::CurlClient::setCaBundle(server.caFile());
    LocalSettings::setCrossShardHost("127.0.0.1:" + std::to_string(server.httpsPort()));
    bool arrived = false;
    CrossShard::instance().requestShardList(CrossShard::Main, [&] { arrived = true; });
    if (!pumpUntil([&] { return arrived; }))
        return false;
    auto& client = Vesku::Network::Logic::ScriptClient::instance();
    client.login("player@tarvenor.local", "secret");
    if (!pumpUntil([&] { return steps.login != nullptr; }) || !steps.login->status || !steps.login->users ||
        steps.login->users->size() <= character)
        return false;
    const auto& user = steps.login->users->at(character);
    const std::string shard = user.shard().empty() ? std::string("local") : user.shard();
    client.enter(steps.login->cookies, int64_t(user.uid()), shard);
    return pumpUntil([&] { return steps.entered; });
}

Vesku::Network::BackgroundDownloader::Services recordingDownloads(std::vector<std::string>& reads)
{
    Vesku::Network::BackgroundDownloader::Services services;
    services.dataFilesLocation = [] { return URI("shared/data/dataFiles.amf", "ux=1", "https://h"); };
    services.isCached = [](const URI&) { return false; };
    services.readFile = [&reads](const std::string& name, const ResourcesNeedData::Need&) { reads.push_back(name); };
    services.hasFile = [](const LoadFileInfo&) { return false; };
    services.readFileList = [](const boost::any&, std::vector<LoadFileInfo>&) { return false; };
    return services;
}

} // namespace testsupport
