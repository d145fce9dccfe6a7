#include "network/ServerMessage.h"
#include "network/VeskuServer.h"

#include "NetworkTestSupport.h"
#include "app/LogRecord.h"
#include "core/EventListener.h"
#include "core/Model.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The records of server messages (">> RESPONSE to ...", ">> ASYNC SERVER
// DATA"): work that earlier tests of the program left running may post
// records of its own.
struct ServerLogCollector : EventListener {
    ServerLogCollector() { Model::instance()->addListener(Evt::LogRecord, this); }
    ~ServerLogCollector() override { Model::instance()->removeListener(Evt::LogRecord, this); }
    void onEvent(Evt, EventDispatcher*, const EventParams& p) override
    {
        if (auto r = findAnyValue<std::shared_ptr<Vesku::Log::Record>>(p, "record"))
            if (*r && (*r)->title && (*r)->title->rfind(">> ", 0) == 0)
                records.push_back(*r);
    }
    std::vector<std::shared_ptr<Vesku::Log::Record>> records;
};

// Nesting whose every level holds the level below twice, as repeated object
// references decode.
core::Amf hostileEvent(int levels, int depth)
{
    core::Amf v = amfObject({{"evt", "chatMessage"}});
    for (int i = 0; i < levels; ++i) {
        core::Amf outer;
        outer["a"] = v;
        outer["b"] = v;
        v = std::move(outer);
    }
    for (int i = 0; i < depth; ++i) {
        core::Amf outer;
        outer["n"] = std::move(v);
        v = std::move(outer);
    }
    v["evt"] = "chatMessage";
    return v;
}

} // namespace

TEST(ServerMessageLog, HostileRepliesAndPushesLogCappedTexts)
{
    VeskuServer::destroyInstance();
    VeskuServer::instance().waitingCommands[12] = {amfObject({{"cmd", "teleport"}, {"seq", 12}}), false};
    ServerLogCollector logs;

    core::Amf wide = core::Amf::makeArray();
    for (int i = 0; i < 5000; ++i)
        wide.push_back(amfObject({{"evt", "chatMessage"}, {"text", std::string(40, 'w')}}));
    core::Amf reply = amfObject({{"seq", 12}});
    reply["events"] = core::Amf{hostileEvent(16, 0), hostileEvent(4, 250)};
    core::Amf push = core::Amf::makeArray();
    push["events"] = wide;

    Vesku::Network::processServerMessage(std::make_shared<core::Amf>(reply));
    Vesku::Network::processServerMessage(std::make_shared<core::Amf>(push));
    Model::instance()->dispatchQueuedEvents();
    VeskuServer::destroyInstance();

    ASSERT_EQ(logs.records.size(), 3u);  // the reply, its events, the push
    const std::string marker(core::Amf::LogTextCutMarker);
    for (const auto& record : logs.records) {
        const std::string body = record->bodyText();
        EXPECT_LE(body.size(), core::Amf::LogTextCap) << *record->title;
        EXPECT_EQ(body.substr(body.size() - marker.size()), marker) << *record->title;
    }
}
