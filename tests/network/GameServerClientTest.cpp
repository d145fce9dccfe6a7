// The game server client end to end against the project's local game server:
// account script, shard list, entering over TCP and HTTPS, the send path,
// resets and the connection keeper.
#include "network/CommandRefusals.h"
#include "network/ConnectionKeeper.h"
#include "network/CrossShard.h"
#include "network/CurlClient.h"
#include "network/CurlGameClient.h"
#include "network/GameClient.h"
#include "network/LoginEvents.h"
#include "network/NetworkAlert.h"
#include "network/NetworkError.h"
#include "network/ScriptClient.h"
#include "network/ScriptSession.h"
#include "network/ServerMessage.h"
#include "network/ShardList.h"
#include "network/VeskuServer.h"

#include "app/LocalSettings.h"
#include "app/LogRecord.h"
#include "core/EventListener.h"
#include "core/Model.h"
#include "data/Settings.h"
#include "data/World.h"
#include "features/quests/TutorialManager.h"
#include "fight/SeaFightModel.h"
#include "fight/CommandsManager.h"
#include "fight/model/FightModel.h"
#include "core/MarkupEscape.h"
#include "platform/WritableFolder.h"
#include "player/UserVO.h"
#include "protocol/PunishmentData.h"
#include "protocol/BaseEvent.h"
#include "protocol/SmallReplies.h"
#include "support/GameSession.h"
#include "support/LocalServerProcess.h"
#include "support/LoopbackTcp.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

using Vesku::Network::NetworkAlert;
using Vesku::Network::Logic::ScriptClient;

namespace gameserverclient_test {

// World's own keeper (the one that hears the world's events), new for the
// test.
ConnectionKeeper& freshWorldKeeper()
{
    World::instance().setConnectionKeeper(std::make_unique<ConnectionKeeper>());
    return *World::instance().connectionKeeper();
}

// Records the events, alerts and log lines of one test.
struct Recorder : EventListener {
    Recorder()
    {
        for (Evt code : {Evt::LoginActionLogin, Evt::LoginActionEnter, Evt::LoginActionNoAdditionalData, Evt::Reset,
                         Evt::ServerEvent, Evt::LogRecord, Evt::NetworkError, Evt::ScriptCookiesChanged,
                         Evt::ConnectionRestored, Evt::EnterReply})
            Model::instance()->addListener(code, this);
        Vesku::Network::setNetworkAlertHandler([this](const NetworkAlert& a) { alerts.push_back(a); });
        Vesku::Network::setBusyOverlayHandler([this](bool show, const std::string& title) {
            loader.push_back(show ? title : std::string("<hidden>"));
        });
    }
    ~Recorder() override
    {
        unsubscribeAll();
        Vesku::Network::setNetworkAlertHandler(nullptr);
        Vesku::Network::setBusyOverlayHandler(nullptr);
    }

    void onEvent(Evt code, EventDispatcher*, const EventParams& p) override
    {
        codes.push_back(code);
        if (code == Evt::LoginActionLogin)
            logins.push_back(getAnyValue<std::shared_ptr<Vesku::Login::Event::ActionLogin>>(p, "event", nullptr));
        if (code == Evt::LoginActionEnter)
            enters.push_back(getAnyValue<std::shared_ptr<Vesku::Login::Event::ActionEnter>>(p, "event", nullptr));
        if (code == Evt::Reset)
            resets.push_back(getAnyValue<std::string>(p, "reason", "<none>"));
        if (code == Evt::NetworkError)
            errors.push_back(getAnyValue<std::error_condition>(p, "error_condition", std::error_condition()));
        if (code == Evt::LogRecord) {
            if (auto r = findAnyValue<std::shared_ptr<Vesku::Log::Record>>(p, "record"))
                logs.push_back(*(*r)->title + "\n" + (*r)->bodyText());
        }
        if (code == Evt::ServerEvent) {
            auto object = getAnyValue<Vesku::Network::ServerObject>(p, "evt", nullptr);
            if (object)
                objects.push_back(object->data);
        }
        // World turns the reply to "enter" into Evt::EnterReply.
        if (code == Evt::EnterReply && getAnyValue<std::shared_ptr<EnterReply>>(p, "event", nullptr))
            ++enterReplies;
    }

    // The last object that answered a command (the enter reply comes with
    // the events of the player's state after it).
    core::Amf enterReply() const
    {
        for (auto it = objects.rbegin(); it != objects.rend(); ++it)
            if (it->hasKey("status"))
                return *it;
        return core::Amf();
    }

    bool logged(const std::string& text) const
    {
        for (const auto& l : logs)
            if (l.find(text) != std::string::npos)
                return true;
        return false;
    }

    std::vector<Evt> codes;
    std::vector<std::shared_ptr<Vesku::Login::Event::ActionLogin>> logins;
    std::vector<std::shared_ptr<Vesku::Login::Event::ActionEnter>> enters;
    std::vector<std::string> resets;
    std::vector<std::error_condition> errors;
    std::vector<std::string> logs;
    std::vector<core::Amf> objects;
    std::vector<NetworkAlert> alerts;
    std::vector<std::string> loader;
    int enterReplies = 0;
};

// A fresh settings folder and client state around each test, and a local
// server whose test authority the client trusts.
class GameServerClient : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::setWritableFolderOverride(dir.path());
        VeskuServer::destroyInstance();
        ScriptClient::destroyInstance();
        Vesku::Shard::Default::reset();
        World::instance().deleteUser();
        FightModel::instance().reset();
    }
    void TearDown() override { testsupport::resetGameSession(); }

    std::unique_ptr<testsupport::LocalServerProcess> startServer(const std::string& scenarioJson = "",
                                                                  const std::string& fault = "",
                                                                  const std::vector<std::string>& extra = {})
    {
        std::vector<std::string> args;
        if (!scenarioJson.empty()) {
            std::ofstream(dir.file("scenario.json")) << scenarioJson;
            args = {"--scenario", dir.file("scenario.json")};
        }
        if (!fault.empty()) {
            args.push_back("--fault");
            args.push_back(fault);
        }
        args.insert(args.end(), extra.begin(), extra.end());
        auto server = std::make_unique<testsupport::LocalServerProcess>(args);
        Vesku::Network::CurlClient::setCaBundle(server->caFile());
        LocalSettings::setCrossShardHost("127.0.0.1:" + std::to_string(server->httpsPort()));
        return server;
    }

    // Shard list, log-in and the script's "enter" of the first character.
    void logInAndChoose(Recorder& r)
    {
        bool arrived = false;
        CrossShard::instance().requestShardList(CrossShard::Main, [&] { arrived = true; });
        ASSERT_TRUE(testsupport::pumpUntil([&] { return arrived; }));
        const auto& list = Vesku::Shard::Default::instance();
        ASSERT_EQ(list.defaultCode, "local");
        ASSERT_EQ(list.shards.count("local"), 1u);

        ScriptClient& client = ScriptClient::instance();
        client.login("player@tarvenor.local", "secret");
        ASSERT_TRUE(testsupport::pumpUntil([&] { return !r.logins.empty(); }));
        const auto& login = *r.logins.back();
        ASSERT_TRUE(login.status);
        EXPECT_EQ(login.email, "player@tarvenor.local");
        ASSERT_TRUE(login.users.has_value());
        ASSERT_GE(login.users->size(), 1u);
        EXPECT_EQ(login.users->at(0).nick(), "Странник");
        EXPECT_EQ(login.cookies.count(Vesku::Network::Http::Cookie{"ACCOUNT", ""}), 1u);

        client.enter(login.cookies, int64_t(login.users->at(0).uid()), "local");
        ASSERT_TRUE(testsupport::pumpUntil([&] { return !r.enters.empty(); }));
        ASSERT_TRUE(r.enters.back()->status());
        ASSERT_FALSE(VeskuServer::instance().entryRecord.isUndefined());
        EXPECT_EQ(client.cookies().count(Vesku::Network::Http::Cookie{"vesku-platform", ""}), 1u);
    }

    testsupport::TempDir dir;
};

// No secret of the session may appear in any log line.
void expectNoSecrets(const Recorder& r, const std::vector<std::string>& secrets)
{
    for (const auto& line : r.logs)
        for (const auto& secret : secrets)
            EXPECT_EQ(line.find(secret), std::string::npos) << "secret in log: " << line;
}

} // namespace gameserverclient_test

using namespace gameserverclient_test;

TEST_F(GameServerClient, LogInChooseAndEnterOverTcp)
{
    auto server = startServer();
    ASSERT_TRUE(server->running());
    Recorder r;
    logInAndChoose(r);
    VeskuServer& vs = VeskuServer::instance();
    const std::string key = vs.entryRecord["key"].toString();
    ASSERT_FALSE(key.empty());
    vs.enter();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return r.enterReplies == 1; }));
    EXPECT_TRUE(r.enterReply()["status"].toBool());

    core::Amf teleport = core::Amf::makeArray();
    teleport["cmd"] = "teleport";
    teleport["urgent"] = true;
    teleport["async"] = true;
    teleport["seq"] = 99;
    const size_t received = r.objects.size();
    EXPECT_EQ(vs.sendServerCommand(teleport, false), 2);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return r.objects.size() > received; }));
    EXPECT_TRUE(r.logged("<< CMD: teleport -urgent -seq=2"));
    EXPECT_EQ(r.objects.back()["seq"].toInt(), 2);
    EXPECT_TRUE(vs.waitingCommands.empty());

    // The script's log carries the form and the reply without their secrets.
    EXPECT_TRUE(r.logged("NETWORK_SCRIPT_CLIENT action=login"));
    EXPECT_TRUE(r.logged("password=********"));
    EXPECT_TRUE(r.logged("sendEnterAmf"));
    std::vector<std::string> secrets{"=secret", "\"secret\"", key};
    for (const auto& c : ScriptClient::instance().cookies())
        if (c.name == "account")
            secrets.push_back(c.value);
    expectNoSecrets(r, secrets);
}

TEST_F(GameServerClient, EnterOverHttpsWithTheLongPoll)
{
    auto server = startServer(R"({"pushes": [{"afterMs": 300, "events": [{"evt": "newLogin"}]}]})");
    Recorder r;
    LocalSettings::setUseHttp(true);
    logInAndChoose(r);
    VeskuServer& vs = VeskuServer::instance();
    EXPECT_EQ(vs.entryRecord["http"].toString().rfind("https://", 0), 0u);
    vs.enter();
    // Over HTTP(S) "enter" is queued at once, before any connection exists.
    EXPECT_EQ(vs.waitingCommands.size(), 1u);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return r.enterReplies == 1; }));
    EXPECT_TRUE(r.enterReply()["status"].toBool());
    EXPECT_TRUE(vs.waitingCommands.empty());
    // A push waits on the long poll until it comes.
    ASSERT_TRUE(testsupport::pumpUntil([&] {
        for (const auto& o : r.objects)
            if (o["evt"].toString() == "newLogin")
                return true;
        return false;
    }));
    EXPECT_EQ(std::count(r.codes.begin(), r.codes.end(), Evt::NetworkError), 0);
    LocalSettings::setUseHttp(false);
}

TEST_F(GameServerClient, ScriptErrorsAndRefusedActions)
{
    auto server = startServer();
    Recorder r;
    bool arrived = false;
    CrossShard::instance().requestShardList(CrossShard::Main, [&] { arrived = true; });
    ASSERT_TRUE(testsupport::pumpUntil([&] { return arrived; }));
    ScriptClient::instance().login("player@tarvenor.local", "wrong");
    ASSERT_TRUE(testsupport::pumpUntil([&] { return !r.logins.empty(); }));
    EXPECT_FALSE(r.logins[0]->status);
    EXPECT_TRUE(r.logins[0]->error.has_value());
    // "enter" without the account cookie is refused and changes nothing.
    ScriptClient::instance().enter({}, std::nullopt, "local");
    ASSERT_TRUE(testsupport::pumpUntil([&] { return !r.enters.empty(); }));
    EXPECT_FALSE(r.enters[0]->status());
    EXPECT_TRUE(VeskuServer::instance().entryRecord.isUndefined());
    EXPECT_TRUE(ScriptClient::instance().cookies().empty());
}

TEST_F(GameServerClient, ScriptReplyWithoutADocumentFailsAndAStalledOneTimesOut)
{
    // Only the account script misbehaves; the shard list comes as usual.
    for (const char* fault : {"empty-body", "empty-redirect"}) {
        auto server = startServer("", fault, {"--fault-path", "/auth.php"});
        Recorder r;
        bool arrived = false;
        CrossShard::instance().requestShardList(CrossShard::Main, [&] { arrived = true; });
        ASSERT_TRUE(testsupport::pumpUntil([&] { return arrived; })) << fault;
        bool called = false;
        std::error_condition condition;
        ScriptClient::instance().requestAmf(
            "login", {{"email", "player@tarvenor.local"}, {"password", "secret"}}, Vesku::Network::Http::CookieSet(),
            std::string("local"),
            [&](const core::Amf& reply, const Vesku::Network::Http::CookieSet&, const std::error_condition& c) {
                called = true;
                condition = c;
                EXPECT_TRUE(reply.isUndefined());
            });
        ASSERT_TRUE(testsupport::pumpUntil([&] { return called; })) << fault;
        EXPECT_EQ(condition, Vesku::Network::makeNetworkError(Vesku::Network::UndecodableMessage)) << fault;
        // Through an action: the log-in screen hears of a failed log-in.
        ScriptClient::instance().login("player@tarvenor.local", "secret");
        ASSERT_TRUE(testsupport::pumpUntil([&] { return !r.logins.empty(); })) << fault;
        EXPECT_FALSE(r.logins[0]->status) << fault;
        ScriptClient::destroyInstance();
        Vesku::Shard::Default::reset();
        testsupport::pumpFor(0.05);
    }

    // Headers and then silence: the request times out as a network error
    // and its callback is never called.
    auto server = startServer("", "stall-headers", {"--fault-path", "/auth.php"});
    Recorder r;
    bool arrived = false;
    CrossShard::instance().requestShardList(CrossShard::Main, [&] { arrived = true; });
    ASSERT_TRUE(testsupport::pumpUntil([&] { return arrived; }));
    Vesku::Network::Logic::Detail::ScriptSession::setStallTimeout(500);
    bool called = false;
    ScriptClient::instance().requestAmf(
        "login", {{"email", "player@tarvenor.local"}, {"password", "secret"}}, Vesku::Network::Http::CookieSet(),
        std::string("local"),
        [&](const core::Amf&, const Vesku::Network::Http::CookieSet&, const std::error_condition&) { called = true; });
    const bool failed = testsupport::pumpUntil([&] { return !r.errors.empty(); });
    Vesku::Network::Logic::Detail::ScriptSession::setStallTimeout(
        Vesku::Network::Logic::Detail::ScriptSession::DefaultStallMilliseconds);
    ASSERT_TRUE(failed);
    EXPECT_EQ(r.errors[0], std::make_error_condition(std::errc::timed_out));
    testsupport::pumpFor(0.1);
    EXPECT_FALSE(called);
    EXPECT_EQ(r.errors.size(), 1u);
}

TEST_F(GameServerClient, ScriptHttpErrorIsANetworkErrorAndNoCallback)
{
    auto server = startServer("", "http-error");
    Recorder r;
    // The shard list cannot come either: its failure offers a retry.
    CrossShard::instance().requestShardList(CrossShard::Main, [] {});
    ASSERT_TRUE(testsupport::pumpUntil([&] { return !r.alerts.empty(); }));
    EXPECT_EQ(r.alerts[0].buttons.size(), 1u);
    EXPECT_FALSE(CrossShard::instance().isRequested(CrossShard::Main));
    r.alerts[0].buttons[0].action();
    EXPECT_TRUE(CrossShard::instance().isRequested(CrossShard::Main));
    ASSERT_TRUE(testsupport::pumpUntil([&] { return r.alerts.size() == 2; }));

    ScriptClient::instance().requestAmf("login", {{"email", "a"}, {"password", "b"}}, {},
                                        std::string("127.0.0.1:" + std::to_string(server->httpsPort())), nullptr);
    ASSERT_TRUE(testsupport::pumpUntil([&] {
        for (Evt c : r.codes)
            if (c == Evt::NetworkError)
                return true;
        return false;
    }));
    testsupport::pumpFor(0.1);
    EXPECT_TRUE(r.logins.empty());
}

TEST(SendPath, RefusalSetsAlertAndKeepTheCounter)
{
    VeskuServer::destroyInstance();
    World::instance().deleteUser();
    FightModel::instance().reset();
    gameserverclient_test::Recorder r;
    VeskuServer& vs = VeskuServer::instance();
    vs.entryRecord = core::Amf::makeArray();
    vs.entryRecord["cid"] = "1";
    struct Case {
        const CommandSet& set;
        std::function<void(bool)> state;
        const char* text;
    };
    UserVO& user = World::instance().getUser();
    FightModel& fight = FightModel::instance();
    const Case cases[] = {
        {blockedCommandsDuringAction(), [&](bool on) { user.timedActionRunning = on; }, "Невозможно выполнить данное действие"},
        {blockedCommandsInPrison(), [&](bool on) {
             if (on) {
                 core::Amf prison = core::Amf::makeArray();
                 prison["type"] = World::instance().getEnumValue("punishmentType", "prison");
                 user.punishments[7] = readPunishmentData(prison).amfRecord();
             } else {
                 user.punishments.clear();
             } },
         "Невозможно выполнить данное действие, на Вас наложено наказание"},
        {blockedCommandsPunished(), [&](bool on) { if (on)
                 user.punishments[1] = AmfRecord();
             else
                 user.punishments.clear();  },
         "Невозможно выполнить данное действие, на Вас наложено наказание"},
        {blockedCommandsInFight(), [&](bool on) { fight.inFight = on; }, "Невозможно выполнить данное действие, находясь в бою"},
    };
    for (const auto& c : cases) {
        ASSERT_FALSE(c.set.empty());
        core::Amf cmd = core::Amf::makeArray();
        cmd["cmd"] = *c.set.begin();
        r.alerts.clear();
        c.state(true);
        EXPECT_EQ(vs.sendServerCommand(cmd, false), -1);
        ASSERT_EQ(r.alerts.size(), 1u) << *c.set.begin();
        EXPECT_EQ(r.alerts[0].title, "Внимание");
        EXPECT_EQ(r.alerts[0].text, c.text);
        EXPECT_TRUE(r.alerts[0].buttons.empty());
        EXPECT_EQ(vs.nextSeq, 1);
        r.alerts.clear();
        c.state(false);
        // Without the state the command passes (no client here: -1 after
        // the log line, still no alert).
        EXPECT_EQ(vs.sendServerCommand(cmd, false), -1);
        EXPECT_TRUE(r.alerts.empty()) << (r.alerts.empty() ? "" : r.alerts[0].text);
    }
    // A finished fight refuses nothing.
    fight.inFight = true;
    fight.finished = true;
    core::Amf cmd = core::Amf::makeArray();
    cmd["cmd"] = *blockedCommandsInFight().begin();
    vs.sendServerCommand(cmd, false);
    EXPECT_TRUE(r.alerts.empty());
    FightModel::instance().reset();
    testsupport::pumpFor(0.01);
    EXPECT_TRUE(r.logged("<< CMD: " + *blockedCommandsInFight().begin() + " -sync -seq=1"));
    // Without an entry record nothing is shown or logged.
    vs.entryRecord = core::Amf();
    user.timedActionRunning = true;
    cmd["cmd"] = *blockedCommandsDuringAction().begin();
    EXPECT_EQ(vs.sendServerCommand(cmd, false), -1);
    EXPECT_TRUE(r.alerts.empty());
    World::instance().deleteUser();
    VeskuServer::destroyInstance();
}

TEST(SessionReset, ReasonsClockAndCounter)
{
    VeskuServer::destroyInstance();
    // Resets that earlier tests of the program queued arrive first.
    testsupport::pumpFor(0.01, 0.0f);
    gameserverclient_test::Recorder r;
    struct Case {
        int32_t reason;
        const char* text;
        bool clockKept;
    };
    const Case cases[] = {{0, "resetWithLogout", false},
                          {1, "newLoginAndOldData", true},
                          {2, "newLoginAndNewData", false},
                          {5, "<none>", true}};
    for (const auto& c : cases) {
        VeskuServer& vs = VeskuServer::instance();
        vs.entryRecord = core::Amf::makeArray();
        vs.nextSeq = 7;
        vs.serverTime = 12.5;
        vs.waitingCommands[3] = {};
        r.resets.clear();
        vs.reset(c.reason);
        EXPECT_TRUE(r.resets.empty()) << "Evt::Reset reaches listeners only at the next flush";
        vs.reset(c.reason);
        // Frames of no length: the clock is the one the reset left.
        testsupport::pumpFor(0.01, 0.0f);
        EXPECT_EQ(r.resets, std::vector<std::string>(2, c.text));
        EXPECT_EQ(vs.nextSeq, 1);
        EXPECT_EQ(getServerTime(), c.clockKept ? 12.5 : 0.0);
        EXPECT_TRUE(vs.entryRecord.isUndefined());
        EXPECT_TRUE(vs.waitingCommands.empty());
        core::Amf cmd = core::Amf::makeArray();
        cmd["cmd"] = "teleport";
        EXPECT_EQ(vs.sendServerCommand(cmd, false), -1);
    }
    VeskuServer::destroyInstance();
}

namespace gameserverclient_test {

// What the session models hold when the tutorial is reset: the fight
// commands and the fight go before it, the sea fight after it.
struct OrderTutorial : TutorialManager {
    void reset() override
    {
        commandsLeft.push_back(CommandsManager::instance()->getCommands().size());
        inFight.push_back(FightModel::instance().inFight);
        seaFightId.push_back(SeaFightModel::instance().fightId);
        TutorialManager::reset();
    }
    std::vector<size_t> commandsLeft;
    std::vector<bool> inFight;
    std::vector<int32_t> seaFightId;
};

struct BlockRecorder : EventListener {
    BlockRecorder() { Model::instance()->addListener(Evt::BlockUI, this); }
    ~BlockRecorder() override { unsubscribeAll(); }
    void onEvent(Evt, EventDispatcher*, const EventParams& p) override
    {
        blocks.push_back(getAnyValue<bool>(p, "blockUI", true));
    }
    std::vector<bool> blocks;
};

} // namespace gameserverclient_test

TEST(SessionReset, FightCommandsFightTutorialAndSeaFightGoInOrder)
{
    // World adds the session models' reset listeners when it is made.
    World::instance();
    VeskuServer::destroyInstance();
    Model::instance()->dispatchQueuedEvents();
    gameserverclient_test::Recorder r;
    gameserverclient_test::BlockRecorder blocks;
    auto owned = std::make_unique<gameserverclient_test::OrderTutorial>();
    gameserverclient_test::OrderTutorial& tutorial = *owned;
    TutorialManager::setInstance(std::move(owned));
    for (int32_t reason : {0, 1, 2}) {
        SCOPED_TRACE(reason);
        tutorial.commandsLeft.clear();
        tutorial.inFight.clear();
        tutorial.seaFightId.clear();
        blocks.blocks.clear();
        r.resets.clear();
        // A fight command running in its queue, a fight, a tutorial step that
        // blocks the interface and a sea fight with the captain's advice.
        auto command = std::make_shared<BaseCmd>();
        // A time-out far away: every frame step counts the command's time.
        command->timeout = 1.0e9f;
        CommandsManager::instance()->enqueueAsync(command);
        ASSERT_TRUE(command->isStarted());
        FightModel::instance().inFight = true;
        tutorial.running = true;
        tutorial.currentStep = "step";
        tutorial.pendingStep = "next";
        EventParams block;
        block["blockUI"] = true;
        Model::instance()->dispatchEvent(Evt::BlockUI, block);
        SeaFightModel& sea = SeaFightModel::instance();
        sea.fightId = 9;
        sea.inSeaFight = true;
        sea.recommendedAmmo = 3;
        sea.recommendedPart = 2;
        sea.trueAmmo = true;
        sea.ammo[5] = 4;

        VeskuServer::instance().reset(reason);
        EXPECT_TRUE(CommandsManager::instance()->getCommands().empty());
        EXPECT_TRUE(CommandsManager::instance()->getQueues().empty());
        EXPECT_FALSE(FightModel::instance().inFight);
        ASSERT_FALSE(tutorial.commandsLeft.empty());
        EXPECT_EQ(tutorial.commandsLeft[0], 0u);
        EXPECT_FALSE(tutorial.inFight[0]);
        EXPECT_EQ(tutorial.seaFightId[0], 9);
        EXPECT_TRUE(tutorial.currentStep.empty());
        EXPECT_TRUE(tutorial.pendingStep.empty());
        EXPECT_FALSE(tutorial.running);
        EXPECT_EQ(sea.fightId, 0);
        EXPECT_FALSE(sea.inSeaFight);
        EXPECT_EQ(sea.recommendedAmmo, -1);
        EXPECT_EQ(sea.recommendedPart, -1);
        EXPECT_FALSE(sea.usesRealAmmo());
        EXPECT_EQ(sea.getAmmoCount(5), 0);
        // The unblock is queued: it reaches the interface at the next flush,
        // with the reset's event, and the interface is left unblocked.
        EXPECT_EQ(blocks.blocks, std::vector<bool>{true});
        testsupport::pumpFor(0.01);
        ASSERT_GE(blocks.blocks.size(), 2u);
        EXPECT_FALSE(blocks.blocks.back());
        EXPECT_EQ(r.resets.size(), 1u);
        EXPECT_EQ(command->elapsed, 0.0f) << "a cleared command is advanced no more";
    }
    TutorialManager::setInstance(nullptr);
    VeskuServer::destroyInstance();
}

// The tutorial hears the reset's event on its own: a step shown when the
// session ends leaves nothing blocked.
TEST(SessionReset, TheResetEventStopsTheTutorial)
{
    Model::instance()->dispatchQueuedEvents();
    gameserverclient_test::BlockRecorder blocks;
    TutorialManager& tutorial = TutorialManager::instance();
    tutorial.currentStep = "step";
    EventParams reason;
    reason["reason"] = std::string("newLoginAndOldData");
    Model::instance()->queueEvent(Evt::Reset, reason);
    EXPECT_EQ(tutorial.currentStep, "step");
    Model::instance()->dispatchQueuedEvents();
    Model::instance()->dispatchQueuedEvents();
    EXPECT_TRUE(tutorial.currentStep.empty());
    EXPECT_EQ(blocks.blocks, std::vector<bool>{false});
    TutorialManager::setInstance(nullptr);
}

// The sea-fight model listens, for its whole life, to the scene's clicks and
// the turn wheel; a reset keeps the subscriptions.
TEST(SessionReset, TheSeaFightModelKeepsItsSubscriptions)
{
    SeaFightModel& sea = SeaFightModel::instance();
    sea.reset();
    std::vector<Evt> codes;
    for (const auto& [code, dispatcher] : sea.subscriptions())
        if (dispatcher == Model::instance())
            codes.push_back(code);
    const std::vector<Evt> expected{Evt::SeaFightHoleClicked, Evt::SeaFightShieldClicked, Evt::SeaFightTargetClicked,
                                    Evt::SeaFightTurnChosen, Evt::SeaFightWheelLoaded};
    EXPECT_EQ(codes, expected);
    // A click through the real queue outside a fight changes nothing.
    Model::instance()->queueEvent(Evt::SeaFightHoleClicked, EventParams());
    Model::instance()->dispatchQueuedEvents();
    EXPECT_EQ(sea.fightId, 0);
    EXPECT_EQ(sea.recommendedAmmo, -1);
}

TEST_F(GameServerClient, SilenceShowsTheReconnectDialogAndRestoreEntersAgain)
{
    auto server = startServer("", "stall-after-enter");
    Recorder r;
    ConnectionKeeper& keeper = freshWorldKeeper();
    logInAndChoose(r);
    VeskuServer& vs = VeskuServer::instance();
    // The settings' "pingTimeout" sets the keep-alive interval.
    core::Amf settings = core::Amf::makeArray();
    settings["pingTimeout"] = int32_t(200);
    World::instance().setSettings(readSettings(settings));
    EXPECT_EQ(VeskuServer::pingInterval(), 200);
    vs.enter();
    World::instance().setSettings(Settings());
    EXPECT_EQ(VeskuServer::pingInterval(), 30001);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return r.enterReplies == 1; }));
    testsupport::pumpFor(0.01);
    EXPECT_EQ(keeper.state, ConnectionKeeper::InGame);
    // The server answers nothing after "enter": the keep-alive times out.
    ASSERT_TRUE(testsupport::pumpUntil([&] { return !r.alerts.empty(); }));
    const NetworkAlert& dialog = r.alerts[0];
    EXPECT_EQ(dialog.title, "Информация");
    const std::string tail =
        "Код ошибки: " + escapeMarkup("(generic, " + std::to_string(int(std::errc::timed_out)) + ")");
    EXPECT_EQ(dialog.text.substr(dialog.text.size() - tail.size()), tail) << dialog.text;
    ASSERT_EQ(dialog.buttons.size(), 1u);
    EXPECT_EQ(dialog.buttons[0].text, "Восстановить");
    EXPECT_EQ(dialog.buttons[0].tag, -66);
    EXPECT_TRUE(dialog.keep);
    EXPECT_TRUE(vs.entryRecord.isUndefined()) << "the dialog resets the session";
    // "Восстановить" carries only its tag: the main window's action -66 asks
    // the keeper to log in again with the stored data and enter anew.
    EXPECT_FALSE(dialog.buttons[0].action);
    keeper.relogin();
    EXPECT_EQ(keeper.state, ConnectionKeeper::LoggingInAgain);
    EXPECT_EQ(r.loader.back(), "Авторизация");
    ASSERT_TRUE(testsupport::pumpUntil([&] { return r.enterReplies == 2; }));
    testsupport::pumpFor(0.01);
    EXPECT_EQ(keeper.state, ConnectionKeeper::InGame);
    EXPECT_EQ(r.loader.back(), "<hidden>");
    EXPECT_NE(std::find(r.codes.begin(), r.codes.end(), Evt::ConnectionRestored), r.codes.end());
    EXPECT_FALSE(LocalSettings::isTcpTemporarilyDisabled());
}

TEST_F(GameServerClient, LogInElsewhereShowsTheDialogAndIgnoresLaterErrors)
{
    auto server = startServer(R"({"pushes": [{"afterMs": 100, "events": [{"evt": "newLogin"}]}]})");
    Recorder r;
    ConnectionKeeper& keeper = freshWorldKeeper();
    logInAndChoose(r);
    VeskuServer::instance().enter();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return !r.alerts.empty(); }));
    EXPECT_EQ(keeper.state, ConnectionKeeper::LoggedInElsewhere);
    EXPECT_NE(r.alerts[0].text.find("Описание ошибки: Вход персонажем с другого компьютера"), std::string::npos);
    EXPECT_EQ(r.alerts[0].text.find("Потеряно соединение с сервером. Нажмите восстановить."), 0u);
    keeper.onNetworkError(std::make_error_condition(std::errc::timed_out));
    EXPECT_EQ(r.alerts.size(), 1u);
    // Closing the dialog asks first; "Отменить" brings the dialog back.
    ASSERT_TRUE(bool(r.alerts[0].onClose));
    r.alerts[0].onClose();
    ASSERT_EQ(r.alerts.size(), 2u);
    EXPECT_EQ(r.alerts[1].buttons.size(), 2u);
    r.alerts[1].buttons[1].action();
    testsupport::pumpFor(0.01);
    EXPECT_EQ(r.alerts.size(), 3u);
}

TEST_F(GameServerClient, FailedTcpReconnectFallsBackToHttpsForADay)
{
    // TCP is refused; the script and HTTP(S) work.
    auto server = startServer("", "refuse");
    Recorder r;
    ConnectionKeeper& keeper = freshWorldKeeper();
    logInAndChoose(r);
    keeper.onConnected();
    // The connection breaks in game: the dialog.
    keeper.onNetworkError(std::make_error_condition(std::errc::connection_reset));
    ASSERT_EQ(r.alerts.size(), 1u);
    EXPECT_FALSE(LocalSettings::isTcpTemporarilyDisabled());
    // "Восстановить" logs in again; a failure while that runs (state 3, over
    // TCP) shows no dialog: the mark is set, the session reset and the log-in
    // repeated, and the next enter goes over HTTP(S).
    // (The failure is put in the middle of the log-in again by hand: the
    // script's own answer would move the keeper on first.)
    keeper.state = ConnectionKeeper::LoggingInAgain;
    keeper.onNetworkError(std::make_error_condition(std::errc::timed_out));
    EXPECT_EQ(keeper.state, ConnectionKeeper::LoggingInAgain);
    EXPECT_EQ(r.alerts.size(), 1u);
    EXPECT_TRUE(keeper.httpFallbackActive);
    EXPECT_TRUE(LocalSettings::isTcpTemporarilyDisabled());
    const size_t enters = r.enters.size();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return r.enters.size() > enters; }));
    EXPECT_EQ(r.alerts.size(), 1u);
    EXPECT_EQ(keeper.state, ConnectionKeeper::InGame);
    EXPECT_FALSE(keeper.httpFallbackActive);
    EXPECT_NE(dynamic_cast<Vesku::Network::CurlGameClient*>(VeskuServer::instance().gameClient.get()), nullptr);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return r.enterReplies == 1; }));
    EXPECT_EQ(r.alerts.size(), 1u);
    VeskuServer::instance().reset(1);
    testsupport::pumpFor(0.05);

    // With the HTTP choice on, errors never set the mark.
    LocalSettings::markTcpTemporarilyDisabled(false);
    LocalSettings::setUseHttp(true);
    keeper.state = ConnectionKeeper::LoggingInAgain;
    keeper.onNetworkError(std::make_error_condition(std::errc::timed_out));
    EXPECT_FALSE(LocalSettings::isTcpTemporarilyDisabled());
    EXPECT_EQ(r.alerts.size(), 2u);
    LocalSettings::setUseHttp(false);

    // A failure during the fall-back removes the mark and shows the dialog.
    keeper.state = ConnectionKeeper::LoggingInAgain;
    keeper.httpFallbackActive = true;
    LocalSettings::markTcpTemporarilyDisabled(true);
    keeper.onNetworkError(std::make_error_condition(std::errc::timed_out));
    EXPECT_FALSE(LocalSettings::isTcpTemporarilyDisabled());
    EXPECT_EQ(r.alerts.size(), 3u);
}
