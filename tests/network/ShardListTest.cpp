#include "app/LocalSettings.h"
#include "network/NetworkAlert.h"
#include "network/CrossShard.h"
#include "network/LoginEvents.h"
#include "network/ScriptClient.h"
#include "network/ShardList.h"

#include "core/EventListener.h"
#include "core/Model.h"
#include "support/LoopbackTcp.h"

#include <gtest/gtest.h>

namespace shardlist_test {

core::Amf shard(const char* code, const char* game)
{
    core::Amf s = core::Amf::makeArray();
    s["code"] = code;
    s["game_domain"] = game;
    s["info_domain"] = std::string("info.") + game;
    return s;
}

struct Logins : EventListener {
    Logins() { Model::instance()->addListener(Evt::LoginActionLogin, this); }
    ~Logins() override { unsubscribeAll(); }
    void onEvent(Evt, EventDispatcher*, const EventParams& p) override
    {
        list.push_back(getAnyValue<std::shared_ptr<Vesku::Login::Event::ActionLogin>>(p, "event", nullptr));
    }
    std::vector<std::shared_ptr<Vesku::Login::Event::ActionLogin>> list;
};

} // namespace shardlist_test

TEST(ShardList, LanguageDefaultsAndDeployUrl)
{
    using Vesku::Shard::Default::build;
    core::Amf doc = core::Amf::makeArray();
    doc["shards"]["en"]["a"] = shardlist_test::shard("a", "en.example");
    doc["shards"]["ru"]["b"] = shardlist_test::shard("b", "ru.example");
    doc["shardForLang"]["ru"] = "b";
    doc["shardForLang"]["*"] = "a";
    doc["deploy_url"] = "game.ignored.example";

    auto ko = build(&doc, "ko");
    EXPECT_EQ(ko.shards.count("a"), 1u) << "an unknown language gets the English list";
    EXPECT_EQ(ko.defaultCode, "a");
    EXPECT_EQ(ko.shards.count("this"), 0u) << "\"shards\" wins over \"deploy_url\"";
    auto ru = build(&doc, "ru");
    EXPECT_EQ(ru.defaultCode, "b");
    EXPECT_EQ(ru.shards.at("b").gameDomain(), "ru.example");
    doc["shardForLang"].erase("*");
    EXPECT_EQ(build(&doc, "de").defaultCode, "");

    core::Amf deploy = core::Amf::makeArray();
    deploy["deploy_url"] = "game.tarvenor.example";
    auto d = build(&deploy, "ru");
    ASSERT_EQ(d.shards.count("this"), 1u);
    EXPECT_EQ(d.defaultCode, "this");
    EXPECT_EQ(d.shards.at("this").gameDomain(), "game.tarvenor.example");
    EXPECT_EQ(d.shards.at("this").infoDomain(), "tarvenor.example");

    EXPECT_TRUE(build(nullptr, "ru").shards.empty());
    core::Amf notObject(5);
    EXPECT_TRUE(build(&notObject, "ru").shards.empty());
}

TEST(ScriptReplies, UsersAsArrayOrNumberedMembers)
{
    using Vesku::Network::Logic::ScriptClient;
    ScriptClient::destroyInstance();
    shardlist_test::Logins logins;
    ScriptClient& client = ScriptClient::instance();

    core::Amf array = core::Amf::makeArray();
    for (int i = 0; i < 3; ++i)
        array["users"].push_back(core::Amf::makeArray());
    client.loginReguestCallback(array, {});

    core::Amf named = core::Amf::makeArray();
    named["users"]["17"]["nick"] = "a";
    named["users"]["x"]["nick"] = "b";
    named["users"]["99999999999"]["nick"] = "c";
    named["status"] = true;
    named["email"] = 5;
    client.loginReguestCallback(named, {});

    core::Amf nullUsers = core::Amf::makeArray();
    const uint8_t nullByte = 0x01;
    ASSERT_EQ(nullUsers["users"].decode(&nullByte, 1), 1);
    ASSERT_TRUE(nullUsers["users"].isNull());
    client.loginReguestCallback(nullUsers, {});
    client.loginReguestCallback(core::Amf(), {});
    testsupport::pumpFor(0.01);

    ASSERT_EQ(logins.list.size(), 4u);
    ASSERT_TRUE(logins.list[0]->users.has_value());
    EXPECT_EQ(logins.list[0]->users->size(), 3u);
    EXPECT_EQ(logins.list[0]->users->count(2), 1u);
    ASSERT_TRUE(logins.list[1]->users.has_value());
    ASSERT_EQ(logins.list[1]->users->size(), 1u);
    EXPECT_EQ(logins.list[1]->users->at(17).nick(), "a");
    EXPECT_TRUE(logins.list[1]->status);
    EXPECT_EQ(logins.list[1]->email, "5");
    EXPECT_FALSE(logins.list[2]->users.has_value());
    EXPECT_FALSE(logins.list[3]->status) << "an undecodable reply counts as refused";
    ScriptClient::destroyInstance();
}

// A failed shard list that arrives after a reset (a log-out, another screen)
// answers a request nobody waits for any more: no alert. The same failure
// while the request is pending brings the alert with "Повторить".
TEST(CrossShardList, AFailureAfterAResetShowsNoAlert)
{
    struct Restore {
        std::string host = LocalSettings::getCrossShardHost();
        ~Restore()
        {
            LocalSettings::setCrossShardHost(host);
            Vesku::Network::setNetworkAlertHandler(nullptr);
            CrossShard::instance().reset();
        }
    } restore;
    std::vector<std::string> alerts;
    Vesku::Network::setNetworkAlertHandler([&](const Vesku::Network::NetworkAlert& a) { alerts.push_back(a.text); });
    // Nothing listens on the discard port: the download fails at once.
    LocalSettings::setCrossShardHost("127.0.0.1:9");
    CrossShard::instance().reset();
    const std::string url = CrossShard::instance().url(CrossShard::Main);
    bool answered = false;
    struct Answers : EventListener {
        std::string url;
        bool* answered = nullptr;
        void onEvent(Evt, EventDispatcher*, const EventParams& p) override
        {
            if (getAnyValue<std::string>(p, "url", std::string()) == url)
                *answered = true;
        }
    } answers;
    answers.url = url;
    answers.answered = &answered;
    Model::instance()->addListener(Evt::AmfResourceLoaded, &answers);

    CrossShard::instance().requestShardList(CrossShard::Main, [] {});
    CrossShard::instance().reset();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return answered; }));
    testsupport::pumpFor(0.05);
    EXPECT_TRUE(alerts.empty());

    answered = false;
    CrossShard::instance().requestShardList(CrossShard::Main, [] {});
    ASSERT_TRUE(testsupport::pumpUntil([&] { return answered; }));
    ASSERT_TRUE(testsupport::pumpUntil([&] { return !alerts.empty(); }));
    EXPECT_NE(alerts[0].find("Не получен файл настроек авторизации"), std::string::npos);
    answers.unsubscribeAll();
}
