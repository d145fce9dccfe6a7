// A reply with events from the local game server, through the TCP road and
// the reply hand-off, reaches Model as event 19 objects.

#include <gtest/gtest.h>

#include <curl/curl.h>

#include "core/EventListener.h"
#include "core/Model.h"
#include "network/TcpGameClient.h"
#include "network/VeskuServer.h"
#include "protocol/BaseEvent.h"
#include "protocol/DragonEvents.h"
#include "protocol/PlainReplies.h"
#include "protocol/SmallReplies.h"
#include "support/LocalServerProcess.h"
#include "support/LoopbackTcp.h"
#include "support/TestSupport.h"

namespace serverEventsEndToEndTest {

size_t collect(char* p, size_t s, size_t n, void* out)
{
    static_cast<std::string*>(out)->append(p, s * n);
    return s * n;
}

// A guest's enter key from the account script of the local server.
std::string guestKey(int httpPort)
{
    std::string reply;
    const std::string url = "http://127.0.0.1:" + std::to_string(httpPort) + "/auth.php?action=createGuest&output=amf";
    CURL* c = curl_easy_init();
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_POSTFIELDS, "");
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &reply);
    curl_easy_setopt(c, CURLOPT_TIMEOUT, 30L);
    curl_easy_perform(c);
    curl_easy_cleanup(c);
    core::Amf v;
    v.decode(reinterpret_cast<const uint8_t*>(reply.data()), int32_t(reply.size()));
    return v["key"].toString();
}

struct Received : EventListener {
    Received() { Model::instance()->addListener(Evt::ServerEvent, this); }
    ~Received() override { Model::instance()->removeListener(Evt::ServerEvent, this); }
    void onEvent(Evt, EventDispatcher*, const EventParams& p) override
    {
        if (auto evt = findAnyValue<std::shared_ptr<BaseEvent>>(p, "evt"))
            events.push_back(*evt);
        if (auto pack = findAnyValue<std::shared_ptr<BaseEvent::List>>(p, "pack"))
            packs.push_back(*pack);
    }
    std::vector<std::shared_ptr<BaseEvent>> events;
    std::vector<std::shared_ptr<BaseEvent::List>> packs;
};

core::Amf command(const char* name)
{
    core::Amf c = core::Amf::makeArray();
    c["cmd"] = name;
    return c;
}

} // namespace serverEventsEndToEndTest

TEST(ServerEventsEndToEnd, ReplyAndItsEventsArriveInOrderAsTypedObjects)
{
    using namespace serverEventsEndToEndTest;
    testsupport::TempDir dir;
    testsupport::writeFile(dir.file("scenario.json"), R"({
        "replies": {
            "useRecipe": {
                "id": 4, "cooldown": 12.5,
                "events": [
                    {"evt": "recipeUpdated", "id": 4, "process": 3.5},
                    {"evt": "someFutureEvent", "id": 1},
                    {"evt": "achievementDrop", "id": 8, "events": [{"evt": "mana", "uid": 2}]}
                ]
            }
        }
    })");
    testsupport::LocalServerProcess server({"--scenario", dir.file("scenario.json")}, false);
    ASSERT_TRUE(server.running());
    const std::string key = guestKey(server.httpPort());
    ASSERT_FALSE(key.empty());

    Received received;
    VeskuServer& vesku = VeskuServer::instance();
    bool started = false;
    auto client = std::make_shared<Vesku::Network::TcpGameClient>("127.0.0.1", server.tcpPort(), [&] { started = true; });
    vesku.entryRecord = core::Amf::makeArray();
    vesku.gameClient = client;
    client->connect();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return started; }));

    core::Amf enter = command("enter");
    enter["key"] = key;
    ASSERT_GT(vesku.sendServerCommand(enter, false), 0);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return !received.events.empty(); }));
    EXPECT_EQ(received.events[0]->code, 190);
    EXPECT_TRUE(received.events[0]->status);
    received.events.clear();
    received.packs.clear();

    const int32_t seq = vesku.sendServerCommand(command("useRecipe"), false);
    ASSERT_GT(seq, 0);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return received.events.size() >= 3; }));
    testsupport::pumpFor(0.1);
    ASSERT_EQ(received.events.size(), 3u);

    auto reply = std::dynamic_pointer_cast<UseRecipeReply>(received.events[0]);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->code, 162);
    EXPECT_EQ(reply->name, "useRecipe");
    EXPECT_EQ(reply->seq, seq);
    EXPECT_EQ(*reply->cooldown(), 12.5);
    const double time = reply->data["time"].toDouble();
    EXPECT_GT(time, 0.0);
    EXPECT_EQ(reply->time, time);
    ASSERT_TRUE(reply->events);
    EXPECT_EQ(reply->events->size(), 2u);

    const auto& recipe = received.events[1];
    EXPECT_EQ(recipe->code, 161);
    EXPECT_EQ(recipe->commandName, "useRecipe");
    EXPECT_EQ(recipe->position, 0);
    EXPECT_EQ(recipe->time, time);
    EXPECT_EQ(*std::dynamic_pointer_cast<RecipeUpdated>(recipe)->process(), 3.5);

    const auto& drop = received.events[2];
    EXPECT_EQ(drop->code, 222);
    EXPECT_EQ(drop->position, 2);
    ASSERT_TRUE(drop->subEvents);
    ASSERT_EQ(drop->subEvents->size(), 1u);
    EXPECT_EQ((*drop->subEvents)[0]->code, 28);

    // One pack for the whole message, the reply first.
    ASSERT_EQ(received.packs.size(), 3u);
    EXPECT_EQ(received.packs[0], received.packs[2]);
    EXPECT_EQ(received.packs[0]->size(), 3u);
    EXPECT_EQ((*received.packs[0])[0], received.events[0]);

    client->stop();
    VeskuServer::destroyInstance();
}
