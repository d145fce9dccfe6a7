#include "network/AmfCurlSession.h"
#include "network/CurlGameClient.h"
#include "network/InboundGauge.h"
#include "network/NetworkError.h"
#include "network/NetworkManager.h"
#include "network/ServerMessage.h"
#include "network/VeskuServer.h"

#include "NetworkTestSupport.h"
#include "core/EventListener.h"
#include "core/Model.h"
#include "support/LoopbackHttp.h"
#include "support/LoopbackTcp.h"

#include "protocol/BaseEvent.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

using namespace Vesku::Network;
using testsupport::HttpExchange;
using testsupport::HttpRequest;
using testsupport::HttpTestServer;

namespace {

std::string bytesOf(const core::Amf& v)
{
    auto b = amfBytes(v);
    return std::string(b.begin(), b.end());
}

bool isLongPoll(const HttpRequest& r) { return r.body == std::string(1, '\0'); }

struct Replies : EventListener {
    Replies() { Model::instance()->addListener(Evt::ServerEvent, this); }
    ~Replies() override { Model::instance()->removeListener(Evt::ServerEvent, this); }
    void onEvent(Evt, EventDispatcher*, const EventParams& p) override
    {
        if (auto evt = findAnyValue<ServerObject>(p, "evt"))
            objects.push_back((*evt)->data);
    }
    std::vector<core::Amf> objects;
};

struct Errors {
    Errors()
    {
        GameClient::setNetworkErrorHandler([this](const std::error_condition& c) { list.push_back(c); });
    }
    ~Errors() { GameClient::setNetworkErrorHandler(nullptr); }
    std::vector<std::error_condition> list;
};

} // namespace

TEST(CurlGameClient, CommandsGoOutRepliesComeBackOnTheLongPoll)
{
    Replies replies;
    Errors errors;
    std::atomic<int> polls{0};
    HttpTestServer server([&](const HttpRequest& r, HttpExchange& x) {
        if (!isLongPoll(r)) {
            // The command channel's own answer is ignored by the client.
            x.respond(200, bytesOf(amfObject({{"seq", 1}, {"ignored", true}})));
            return;
        }
        int n = polls.fetch_add(1);
        if (n == 0) {
            x.respond(200, testsupport::frameBytes(amfBytes(amfObject({{"seq", 1}, {"time", 3.5}}))) +
                               testsupport::frameBytes(amfBytes(amfObject({{"time", 4.0}}))));
        } else if (n == 1) {
            x.respond(200, "");
        } else {
            // A server with nothing to say holds the poll open.
            x.pause(0.2);
            x.respond(200, "");
        }
    });
    VeskuServer::destroyInstance();
    auto client = std::make_shared<CurlGameClient>(server.url("/game"));
    client->open();
    VeskuServer& vs = VeskuServer::instance();
    vs.entryRecord = amfObject({{"http", server.url("/game")}});
    vs.gameClient = client;
    // Any command but "enter": the reply to that one is the game's entry,
    // which the connection keeper answers with its own dialog.
    EXPECT_EQ(vs.sendServerCommand(amfObject({{"cmd", "getQueuesInfo"}}), false), 1);
    // Frames of no length: the server clock is the one the replies set.
    ASSERT_TRUE(testsupport::pumpUntil([&] { return replies.objects.size() == 1 && getServerTime() == 4.0 && polls.load() >= 3; }, 60.0,
                                       0.0f));
    EXPECT_EQ(replies.objects[0]["seq"].toInt(), 1);
    EXPECT_EQ(getServerTime(), 4.0);
    EXPECT_TRUE(vs.waitingCommands.empty());
    auto requests = server.requests();
    ASSERT_GE(requests.size(), 2u);
    // The long poll starts only once the first command has finished.
    EXPECT_FALSE(isLongPoll(requests[0]));
    EXPECT_TRUE(isLongPoll(requests[1]));
    EXPECT_EQ(requests[0].header("content-type"), "application/octet-stream");
    core::Amf sent;
    ASSERT_GT(sent.decode(reinterpret_cast<const uint8_t*>(requests[0].body.data()), int32_t(requests[0].body.size())), 0);
    EXPECT_EQ(sent["cmd"].toString(), "getQueuesInfo");
    EXPECT_EQ(sent["seq"].toInt(), 1);
    client->stop();
    client->stop();
    EXPECT_FALSE(client->isStarted());
    EXPECT_FALSE(client->longPoll()->isRunning());
    EXPECT_FALSE(client->commands()->isRunning());
    EXPECT_TRUE(errors.list.empty());
    VeskuServer::destroyInstance();
}

TEST(CurlGameClient, FirstCommandFailingNeverStartsThePoll)
{
    Errors errors;
    // An error an earlier test's client handed over late is not this one's.
    testsupport::pumpFor(0.05);
    errors.list.clear();
    HttpTestServer server([&](const HttpRequest&, HttpExchange& x) { x.respond(502, "bad gateway"); });
    auto client = std::make_shared<CurlGameClient>(server.url("/game"));
    client->open();
    client->sendAmf(amfObject({{"cmd", "getQueuesInfo"}}));
    ASSERT_TRUE(testsupport::pumpUntil([&] { return errors.list.size() == 1; }));
    EXPECT_EQ(errors.list[0], makeHttpError(502));
    testsupport::pumpFor(0.1);
    EXPECT_EQ(server.requests().size(), 1u);
    client->stop();
    // Errors after the stop are ignored, and sends are dropped.
    client->sendAmf(amfObject({{"cmd", "x"}}));
    testsupport::pumpFor(0.1);
    EXPECT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(errors.list.size(), 1u);
}

TEST(CurlGameClient, SilenceOnTheLongPollTimesOutThroughTheKeepAlive)
{
    Errors errors;
    HttpTestServer server([&](const HttpRequest& r, HttpExchange& x) {
        if (isLongPoll(r)) {
            x.pause(30);
            return;
        }
        x.respond(200, "");
    });
    auto client = std::make_shared<CurlGameClient>(server.url("/game"), 150);
    client->open();
    client->startKeepAlive();
    client->sendAmf(amfObject({{"cmd", "getQueuesInfo"}}));
    ASSERT_TRUE(testsupport::pumpUntil([&] { return errors.list.size() == 1; }));
    EXPECT_EQ(errors.list[0], std::make_error_condition(std::errc::timed_out));
    // The ping went out as a command.
    bool pinged = false;
    for (const auto& r : server.requests()) {
        core::Amf v;
        if (!isLongPoll(r) && v.decode(reinterpret_cast<const uint8_t*>(r.body.data()), int32_t(r.body.size())) > 0 &&
            v["cmd"].toString() == "ping")
            pinged = true;
    }
    EXPECT_TRUE(pinged);
    client->stop();
}

TEST(CurlGameClient, TheNextLongPollWaitsWhileTheMainThreadLags)
{
    // Each poll brings 100 numbered frames of about 1 KB. With a 50 KB
    // limit and a main thread that does not drain, no second poll goes out;
    // once it drains, every frame of ten polls arrives in order.
    Replies replies;
    Errors errors;
    std::atomic<int> polls{0};
    constexpr int PerPoll = 100;
    constexpr int Polls = 10;
    HttpTestServer server([&](const HttpRequest& r, HttpExchange& x) {
        if (!isLongPoll(r)) {
            x.respond(200, bytesOf(core::Amf::makeArray()));
            return;
        }
        const int n = polls.fetch_add(1);
        if (n >= Polls) {
            x.pause(0.2);
            x.respond(200, "");
            return;
        }
        std::string body;
        core::Amf event = amfObject({{"evt", "guestExceeded"}, {"pad", std::string(1000, 'p')}});
        for (int i = 0; i < PerPoll; ++i) {
            event["n"] = n * PerPoll + i;
            core::Amf message = core::Amf::makeArray();
            message["events"] = core::Amf{event};
            body += testsupport::frameBytes(amfBytes(message));
        }
        x.respond(200, body);
    });
    auto client = std::make_shared<CurlGameClient>(server.url("/game"));
    client->inboundGauge()->setLimit(50 * 1024);
    client->open();
    client->sendAmf(amfObject({{"cmd", "getQueuesInfo"}}));
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!client->inboundGauge()->isHolding() && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(client->inboundGauge()->isHolding());
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(polls.load(), 1);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return replies.objects.size() == size_t(PerPoll * Polls); }));
    for (size_t i = 0; i < replies.objects.size(); ++i)
        ASSERT_EQ(replies.objects[i]["n"].toInt(), int32_t(i));
    EXPECT_GE(polls.load(), Polls);
    EXPECT_TRUE(errors.list.empty());
    client->stop();
    testsupport::pumpFor(0.05);
}
