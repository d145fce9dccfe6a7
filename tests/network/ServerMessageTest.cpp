#include "gui/windows/AlertRequest.h"
#include "network/ServerMessage.h"
#include "network/TcpGameClient.h"
#include "network/VeskuServer.h"

#include "NetworkTestSupport.h"
#include "app/LogRecord.h"
#include "core/EventListener.h"
#include "core/Model.h"
#include "gui/text/MarkupEscape.h"

#include "protocol/BaseEvent.h"
#include "support/LoopbackTcp.h"

#include <gtest/gtest.h>

#include <chrono>

using namespace Vesku::Network;

namespace {

struct Collected : EventListener {
    Collected() { Model::instance()->addListener(Evt::ServerEvent, this); }
    ~Collected() override { Model::instance()->removeListener(Evt::ServerEvent, this); }
    void onEvent(Evt, EventDispatcher*, const EventParams& p) override
    {
        auto evt = findAnyValue<ServerObject>(p, "evt");
        auto pack = findAnyValue<ServerPack>(p, "pack");
        objects.push_back(evt && *evt ? (*evt)->data : core::Amf());
        packs.push_back(pack ? *pack : nullptr);
    }
    std::vector<core::Amf> objects;
    std::vector<ServerPack> packs;
};

void handOff(const core::Amf& message)
{
    processServerMessage(std::make_shared<core::Amf>(message));
    Model::instance()->dispatchQueuedEvents();
}

struct Fresh {
    Fresh()
    {
        VeskuServer::destroyInstance();
        VeskuServer::instance().waitingCommands[12] = {amfObject({{"cmd", "teleport"}, {"seq", 12}}), false};
        VeskuServer::instance().waitingCommands[13] = {amfObject({{"cmd", "ping"}, {"seq", 13}}), false};
    }
    ~Fresh() { VeskuServer::destroyInstance(); }
};

} // namespace

TEST(ServerMessage, TimeOnlyMovesTheClockAndQueuesNothing)
{
    Fresh fresh;
    Collected c;
    handOff(amfObject({{"time", 99.25}}));
    EXPECT_EQ(getServerTime(), 99.25);
    handOff(amfObject({{"time", "100.5"}}));
    EXPECT_EQ(getServerTime(), 100.5);
    handOff(amfObject({{"other", 1}}));
    EXPECT_EQ(getServerTime(), 100.5);
    EXPECT_TRUE(c.objects.empty());
}

TEST(ServerMessage, ReplyMatchesItsWaitingCommandOnce)
{
    Fresh fresh;
    Collected c;
    core::Amf reply = amfObject({{"seq", 12}, {"status", true}});
    handOff(reply);
    ASSERT_EQ(c.objects.size(), 1u);
    EXPECT_EQ(c.objects[0], reply);
    EXPECT_EQ(c.packs[0]->size(), 1u);
    EXPECT_EQ(VeskuServer::instance().waitingCommands.count(12), 0u);
    EXPECT_EQ(VeskuServer::instance().waitingCommands.count(13), 1u);
    // The same seq again finds nothing.
    handOff(reply);
    EXPECT_EQ(c.objects.size(), 1u);
    // A ping's reply still removes its entry.
    handOff(amfObject({{"seq", "13"}}));
    EXPECT_EQ(c.objects.size(), 2u);
    EXPECT_TRUE(VeskuServer::instance().waitingCommands.empty());
}

TEST(ServerMessage, EventsFollowTheReplyInOnePack)
{
    Fresh fresh;
    Collected c;
    core::Amf msg = amfObject({{"seq", 12}});
    msg["events"] = core::Amf{amfObject({{"evt", "chatMessage"}}), 5, amfObject({{"evt", "reset"}})};
    handOff(msg);
    ASSERT_EQ(c.objects.size(), 3u);
    EXPECT_EQ(c.objects[1]["evt"].toString(), "chatMessage");
    EXPECT_EQ(c.objects[2]["evt"].toString(), "reset");
    EXPECT_EQ(c.packs[0], c.packs[1]);
    EXPECT_EQ(c.packs[1], c.packs[2]);

    // Pushed events without a seq: only the events.
    core::Amf push = core::Amf::makeArray();
    push["events"] = core::Amf{amfObject({{"evt", "guestExceeded"}})};
    handOff(push);
    ASSERT_EQ(c.objects.size(), 4u);
    EXPECT_EQ(c.packs[3]->size(), 1u);

    // An empty list and a message that is not an object queue nothing.
    core::Amf empty = amfObject({{"seq", 99}});
    empty["events"] = core::Amf::makeArray();
    handOff(empty);
    handOff(core::Amf("text"));
    handOff(core::Amf());
    EXPECT_EQ(c.objects.size(), 4u);
}

TEST(VeskuServer, SequenceWaitingTableAndPing)
{
    VeskuServer::destroyInstance();
    EXPECT_EQ(getNextSeq(), 1);
    VeskuServer& server = VeskuServer::instance();
    // No server chosen yet: nothing is sent.
    EXPECT_EQ(server.sendServerCommand(amfObject({{"cmd", "x"}}), false), -1);
    server.entryRecord = amfObject({{"host", "127.0.0.1"}});
    // No game client: -1 and the counter stays.
    EXPECT_EQ(server.sendServerCommand(amfObject({{"cmd", "x"}}), false), -1);
    EXPECT_EQ(getNextSeq(), 1);

    constexpr int Interval = 300;
    testsupport::TcpTestServer tcp;
    bool started = false;
    auto client = std::make_shared<TcpGameClient>("127.0.0.1", tcp.port(), [&] { started = true; }, Interval);
    client->connect();
    auto peer = tcp.accept();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return started; }));
    server.gameClient = client;

    // Sequencing: each command takes the next seq, goes out with it in call
    // order and waits under it.
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(server.sendServerCommand(amfObject({{"cmd", "c" + std::to_string(i)}}), false), i);
    for (int i = 1; i <= 3; ++i) {
        std::vector<uint8_t> frame = peer->readFrame();
        core::Amf sent;
        ASSERT_GT(sent.decode(frame.data(), int32_t(frame.size())), 0);
        EXPECT_EQ(sent["cmd"].toString(), "c" + std::to_string(i));
        EXPECT_EQ(sent["seq"].toInt(), i);
    }
    EXPECT_EQ(server.waitingCommands.size(), 3u);
    EXPECT_EQ(getNextSeq(), 4);
    // Replies out of order each find their own command.
    Collected c;
    peer->write(testsupport::frameBytes(amfBytes(amfObject({{"seq", 3}, {"status", true}}))));
    peer->write(testsupport::frameBytes(amfBytes(amfObject({{"seq", 1}, {"status", true}}))));
    ASSERT_TRUE(testsupport::pumpUntil([&] { return c.objects.size() == 2; }));
    EXPECT_EQ(c.objects[0]["seq"].toInt(), 3);
    EXPECT_EQ(c.objects[1]["seq"].toInt(), 1);
    ASSERT_EQ(server.waitingCommands.size(), 1u);
    EXPECT_EQ(server.waitingCommands.count(2), 1u);

    // Ping timing: after one interval of silence the keep-alive sends
    // "ping" (never sooner), without a seq and leaving no waiting entry.
    using Clock = std::chrono::steady_clock;
    auto quietSince = Clock::now();
    client->startKeepAlive();
    std::vector<uint8_t> frame = peer->readFrame();
    auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - quietSince);
    EXPECT_GE(waited.count(), Interval);
    core::Amf ping;
    ASSERT_GT(ping.decode(frame.data(), int32_t(frame.size())), 0);
    EXPECT_EQ(ping, amfObject({{"xxx", "osx"}, {"cmd", "ping"}}));
    // An answer restarts the clock: the next ping comes one whole interval
    // after it.
    auto answered = Clock::now();
    peer->write(testsupport::frameBytes(amfBytes(amfObject({{"time", 5.0}}))));
    frame = peer->readFrame();
    waited = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - answered);
    EXPECT_GE(waited.count(), Interval);
    EXPECT_EQ(frame, amfBytes(ping));
    testsupport::pumpFor(0.02);
    EXPECT_EQ(server.waitingCommands.size(), 1u);
    EXPECT_EQ(getNextSeq(), 4);
    client->stop();
    VeskuServer::destroyInstance();
}

namespace {

struct LogRecords : EventListener {
    LogRecords() { Model::instance()->addListener(Evt::LogRecord, this); }
    ~LogRecords() override { Model::instance()->removeListener(Evt::LogRecord, this); }
    void onEvent(Evt, EventDispatcher*, const EventParams& p) override
    {
        if (auto r = findAnyValue<std::shared_ptr<Vesku::Log::Record>>(p, "record"))
            records.push_back(*r);
    }
    std::vector<std::shared_ptr<Vesku::Log::Record>> records;
};

} // namespace

TEST(ServerMessage, RepliesAndPushedDataAreLoggedWithSecretsMasked)
{
    Fresh fresh;
    LogRecords logs;
    handOff(amfObject({{"seq", 12}, {"key", "secret-key"}, {"setCookie[user]", "cookie-value"}}));
    handOff(amfObject({{"seq", 13}}));
    core::Amf push = core::Amf::makeArray();
    push["events"] = core::Amf{amfObject({{"evt", "x"}})};
    handOff(push);
    Model::instance()->dispatchQueuedEvents();
    ASSERT_EQ(logs.records.size(), 2u);
    EXPECT_EQ(logs.records[0]->category, 7);
    EXPECT_EQ(*logs.records[0]->title, ">> RESPONSE to teleport: -seq=12");
    std::string body = logs.records[0]->bodyText();
    EXPECT_EQ(body.find("secret-key"), std::string::npos);
    EXPECT_EQ(body.find("cookie-value"), std::string::npos);
    EXPECT_EQ(logs.records[1]->category, 8);
    EXPECT_EQ(*logs.records[1]->title, ">> ASYNC SERVER DATA");
}

TEST(ServerMessage, ObjectsAreTypedAndCarryCommandNameTimeAndPositions)
{
    Fresh fresh;
    std::vector<std::shared_ptr<BaseEvent>> seen;
    struct Typed : EventListener {
        std::vector<std::shared_ptr<BaseEvent>>* out;
        void onEvent(Evt, EventDispatcher*, const EventParams& p) override
        {
            if (auto evt = findAnyValue<ServerObject>(p, "evt"))
                out->push_back(*evt);
        }
    } typed;
    typed.out = &seen;
    Model::instance()->addListener(Evt::ServerEvent, &typed);
    core::Amf msg = amfObject({{"seq", 12}, {"time", 500.5}});
    core::Amf events = core::Amf::makeArray();
    events["1"] = amfObject({{"evt", "reset"}});
    events["0"] = amfObject({{"evt", "chatMessage"}});
    events["2"] = amfObject({{"evt", "noSuchEvent"}});
    msg["events"] = events;
    handOff(msg);
    Model::instance()->removeListener(Evt::ServerEvent, &typed);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0]->name, "teleport");
    EXPECT_EQ(seen[0]->time, 500.5);
    ASSERT_TRUE(seen[0]->events);
    EXPECT_EQ(seen[0]->events->size(), 2u);
    EXPECT_EQ(seen[1]->name, "chatMessage");
    EXPECT_EQ(seen[1]->position, 0);
    EXPECT_EQ(seen[2]->name, "reset");
    EXPECT_EQ(seen[2]->position, 1);
    for (size_t i = 1; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i]->commandName, "teleport");
        EXPECT_EQ(seen[i]->time, 500.5);
    }
}

TEST(ServerMessage, RefusedNonQuietReplyWithAnErrorOpensTheInformationAlert)
{
    Fresh fresh;
    std::vector<AlertRequest> alerts;
    setAlertHandler([&](const AlertRequest& a) { alerts.push_back(a); });
    VeskuServer::instance().waitingCommands[20] = {amfObject({{"cmd", "buy"}, {"seq", 20}}), true};
    struct Case {
        core::Amf message;
        bool opens;
    };
    const Case cases[] = {
        {amfObject({{"seq", 12}, {"status", false}, {"error", "Недостаточно денег"}}), true},
        {amfObject({{"seq", 20}, {"status", false}, {"error", "тихо"}}), false}, // quiet command
        {amfObject({{"status", "0"}, {"error", 7}}), true},                      // no waiting entry
        {amfObject({{"status", 0.0}, {"error", "x"}}), true},
        {amfObject({{"status", "1"}, {"error", "x"}}), false},
        {amfObject({{"error", "x"}}), false},
        {amfObject({{"status", false}}), false},
        {amfObject({{"status", false}, {"error", "<b>{money 5}(smile)"}}), true},
    };
    size_t expected = 0;
    for (const Case& c : cases) {
        handOff(c.message);
        expected += c.opens ? 1 : 0;
        ASSERT_EQ(alerts.size(), expected) << c.message.dump();
    }
    EXPECT_EQ(alerts[0].text, "\"Недостаточно денег\"");
    EXPECT_EQ(alerts[1].text, "7");
    // The server's text enters the alert's markup escaped: it shows as written.
    EXPECT_EQ(alerts.back().text, escapeMarkup("\"<b>{money 5}(smile)\""));
    EXPECT_FALSE(alerts[0].keep);
    EXPECT_TRUE(alerts[0].buttons.empty());
    setAlertHandler(nullptr);
}
