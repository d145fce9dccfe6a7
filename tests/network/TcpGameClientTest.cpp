#include "app/Dispatcher.h"
#include "network/GameClient.h"
#include "network/InboundGauge.h"
#include "network/NetworkError.h"
#include "network/NetworkManager.h"
#include "network/ServerMessage.h"
#include "network/TcpGameClient.h"
#include "network/TcpSession.h"
#include "network/VeskuServer.h"

#include "NetworkTestSupport.h"
#include "core/EventListener.h"
#include "core/Model.h"
#include "support/LoopbackTcp.h"

#include "protocol/BaseEvent.h"

#include <gtest/gtest.h>

#include <thread>

using namespace Vesku::Network;
using testsupport::frameBytes;

namespace {

struct ServerEvents : EventListener {
    ServerEvents() { Model::instance()->addListener(Evt::ServerEvent, this); }
    void onEvent(Evt, EventDispatcher*, const EventParams& p) override
    {
        if (auto evt = findAnyValue<ServerObject>(p, "evt"))
            objects.push_back((*evt)->data);
        if (auto pack = findAnyValue<ServerPack>(p, "pack"))
            packs.push_back(*pack);
    }
    std::vector<core::Amf> objects;
    std::vector<ServerPack> packs;
};

struct ErrorSink {
    ErrorSink()
    {
        GameClient::setNetworkErrorHandler([this](const std::error_condition& c) {
            EXPECT_TRUE(Vesku::Thread::Dispatcher::instance().isMainThread());
            errors.push_back(c);
        });
    }
    ~ErrorSink() { GameClient::setNetworkErrorHandler(nullptr); }
    std::vector<std::error_condition> errors;
};

// A client connected to a loopback server, its start seen on the main thread.
struct Game {
    testsupport::TcpTestServer server;
    std::shared_ptr<TcpGameClient> client;
    std::unique_ptr<testsupport::TcpTestConnection> peer;
    int startedRuns = 0;

    // Frames of no length, so the server clock stays where the test and the
    // server's replies set it.
    explicit Game(int pingInterval)
    {
        client = std::make_shared<TcpGameClient>("127.0.0.1", server.port(), [this] { ++startedRuns; },
                                                 pingInterval);
        client->connect();
        peer = server.accept();
        EXPECT_TRUE(testsupport::pumpUntil([&] { return startedRuns == 1; }, 60.0, 0.0f));
    }
    // What the client handed to the main thread before it stopped is
    // delivered here, at no frame length, rather than in the next test.
    ~Game()
    {
        client->stop();
        testsupport::pumpFor(0.02, 0.0f);
    }

    bool pingWithin(double seconds)
    {
        auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end) {
            if (peer->available() > 0)
                return true;
            testsupport::pumpFor(0.005);
        }
        return false;
    }
};

core::Amf pingMessage()
{
    core::Amf ping;
    ping["xxx"] = "osx";
    ping["cmd"] = "ping";
    return ping;
}

} // namespace

TEST(GameClient, PingIntervalFromSettingOrDefault)
{
    EXPECT_EQ(TcpGameClient("h", 1, nullptr).pingInterval(), 30001);
    EXPECT_EQ(TcpGameClient("h", 1, nullptr, 10000).pingInterval(), 10000);
    // A zero setting would ping without pause.
    EXPECT_EQ(TcpGameClient("h", 1, nullptr, 0).pingInterval(), 30001);
}

TEST(GameClient, SilenceBringsOnePingThenTimedOut)
{
    ErrorSink sink;
    Game game(150);
    game.client->startKeepAlive();
    std::vector<uint8_t> ping = game.peer->readFrame();
    EXPECT_EQ(ping, amfBytes(pingMessage()));
    ASSERT_TRUE(testsupport::pumpUntil([&] { return sink.errors.size() == 1; }));
    EXPECT_EQ(sink.errors[0], std::make_error_condition(std::errc::timed_out));
    // No second ping and no second report after the time-out.
    testsupport::pumpFor(0.4);
    EXPECT_EQ(game.peer->available(), 0u);
    EXPECT_EQ(sink.errors.size(), 1u);
}

TEST(GameClient, SteadyMessagesNeverBringAPing)
{
    ErrorSink sink;
    Game game(200);
    game.client->startKeepAlive();
    core::Amf push = amfObject({{"time", 1.0}});
    for (int i = 0; i < 20; ++i) {
        game.peer->write(frameBytes(amfBytes(push)));
        testsupport::pumpFor(0.04);
    }
    EXPECT_EQ(game.peer->available(), 0u);
    EXPECT_TRUE(sink.errors.empty());
}

TEST(GameClient, AnswerAfterPingClearsItAndTheNextPingFollowsOneIntervalLater)
{
    ErrorSink sink;
    Game game(150);
    game.client->startKeepAlive();
    EXPECT_EQ(game.peer->readFrame(), amfBytes(pingMessage()));
    // Even a message that does not decode counts as an answer.
    game.peer->write(frameBytes({0x06, 0x07, 'a'}));
    EXPECT_EQ(game.peer->readFrame(), amfBytes(pingMessage()));
    game.peer->write(frameBytes(amfBytes(amfObject({{"time", 2.0}}))));
    EXPECT_EQ(game.peer->readFrame(), amfBytes(pingMessage()));
    EXPECT_TRUE(sink.errors.empty());
    // The message reaches the main thread here, not in whichever test runs
    // next (it would set that test's server clock).
    EXPECT_TRUE(testsupport::pumpUntil([] { return getServerTime() == 2.0; }, 60.0, 0.0f));
}

TEST(GameClient, HeldReadingIsNotSilence)
{
    // The client stops reading while its main thread lags; that quiet is
    // its own, so no ping goes out and nothing times out however long it
    // lasts.
    ErrorSink sink;
    Game game(100);
    game.client->inboundGauge()->setLimit(4096);
    game.client->startKeepAlive();
    std::string burst;
    for (int i = 0; i < 50; ++i)
        burst += frameBytes(amfBytes(amfObject({{"time", double(i)}, {"pad", std::string(500, 'p')}})));
    game.peer->write(burst);
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!game.client->inboundGauge()->isHolding() && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(game.client->inboundGauge()->isHolding());
    std::this_thread::sleep_for(std::chrono::milliseconds(450));
    EXPECT_EQ(game.peer->available(), 0u);
    testsupport::pumpUntil([&] { return !game.client->inboundGauge()->isHolding() &&
                                        game.client->inboundGauge()->queued() == 0; });
    EXPECT_TRUE(sink.errors.empty());
}

TEST(GameClient, StopDuringAPendingWaitSendsNothing)
{
    ErrorSink sink;
    Game game(100);
    game.client->startKeepAlive();
    game.client->stop();
    EXPECT_FALSE(game.client->isStarted());
    testsupport::pumpFor(0.35);
    EXPECT_TRUE(sink.errors.empty());
    // The session was closed: the peer sees the end without any ping.
    EXPECT_TRUE(game.peer->readFrame().empty());
    // Sending after stop is dropped silently.
    game.client->sendAmf(pingMessage());
}

TEST(GameClient, ServerCloseReachesTheErrorHandlerOnTheMainThread)
{
    ErrorSink sink;
    Game game(30001);
    game.peer->close();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return sink.errors.size() == 1; }));
    EXPECT_EQ(sink.errors[0].message(), "End of file");
}

TEST(GameClient, WithoutAnErrorHandlerFailuresArePostedAsNetworkError)
{
    struct L : EventListener {
        std::vector<std::error_condition> errors;
        void onEvent(Evt, EventDispatcher*, const EventParams& p) override
        {
            if (auto c = findAnyValue<std::error_condition>(p, "error_condition"))
                errors.push_back(*c);
        }
    } l;
    Model::instance()->addListener(Evt::NetworkError, &l);
    Game game(30001);
    game.peer->close();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return l.errors.size() == 1; }));
    Model::instance()->removeListener(Evt::NetworkError, &l);
}

TEST(GameClient, MessagesOfAnotherSessionAreIgnored)
{
    ServerEvents events;
    auto client = std::make_shared<TcpGameClient>("127.0.0.1", 1, nullptr);
    RecordingAmfHandler other;
    auto stranger = std::make_shared<TcpSession>(NetworkManager::instance().tcpClient(), &other);
    auto msg = std::make_shared<core::Amf>(amfObject({{"events", core::Amf{amfObject({{"evt", "x"}})}}}));
    NetworkManager::instance().post([&] { client->onAmfReceived(msg, stranger, std::error_condition()); });
    testsupport::pumpFor(0.05);
    EXPECT_TRUE(events.objects.empty());
}

TEST(GameClient, CommandAndReplyThroughTheFullPath)
{
    VeskuServer::destroyInstance();
    ServerEvents events;
    Game game(30001);
    VeskuServer& server = VeskuServer::instance();
    server.entryRecord = amfObject({{"host", "127.0.0.1"}});
    server.gameClient = game.client;
    EXPECT_EQ(getNextSeq(), 1);
    EXPECT_EQ(getServerTime(), 0.0);

    core::Amf command = amfObject({{"cmd", "teleport"}, {"areaId", 7}, {"urgent", true}});
    EXPECT_EQ(server.sendServerCommand(command, false), 1);
    std::vector<uint8_t> sent = game.peer->readFrame();
    core::Amf onWire;
    ASSERT_GT(onWire.decode(sent.data(), int32_t(sent.size())), 0);
    EXPECT_EQ(onWire["cmd"].toString(), "teleport");
    EXPECT_EQ(onWire["xxx"].toString(), "osx");
    EXPECT_EQ(onWire["seq"].toInt(), 1);
    EXPECT_FALSE(onWire.hasKey("urgent"));
    ASSERT_EQ(server.waitingCommands.count(1), 1u);

    core::Amf reply = amfObject({{"seq", 1}, {"time", 1234.5}, {"status", true}});
    reply["events"] = core::Amf{amfObject({{"evt", "chatMessage"}}), amfObject({{"evt", "reset"}})};
    game.peer->write(frameBytes(amfBytes(reply)));
    ASSERT_TRUE(testsupport::pumpUntil([&] { return events.objects.size() == 3; }, 60.0, 0.0f));
    EXPECT_EQ(events.objects[0], reply);
    EXPECT_EQ(events.objects[1]["evt"].toString(), "chatMessage");
    EXPECT_EQ(events.objects[2]["evt"].toString(), "reset");
    EXPECT_EQ(events.packs[0], events.packs[2]);
    EXPECT_EQ(events.packs[0]->size(), 3u);
    EXPECT_EQ(getServerTime(), 1234.5);
    EXPECT_TRUE(server.waitingCommands.empty());
    VeskuServer::destroyInstance();
}
