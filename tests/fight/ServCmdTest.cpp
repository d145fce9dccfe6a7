#include "fight/CommandsManager.h"
#include "fight/ServCmd.h"

#include "CommandTestSupport.h"
#include "network/VeskuServer.h"
#include "support/RecordingGameClient.h"

#include <gtest/gtest.h>

namespace servcmd_test {

using fighttest::EventTrace;
using fighttest::LogRecords;
using Records = std::vector<std::pair<int32_t, std::string>>;

struct CountingRequest : ServCmd {
    using ServCmd::ServCmd;
    void complete() override
    {
        ++completes;
        ServCmd::complete();
    }
    void fault() override
    {
        ++faults;
        ServCmd::fault();
    }
    int completes = 0;
    int faults = 0;
};

core::Amf targetRequest()
{
    core::Amf r = core::Amf::makeArray();
    r["cmd"] = "fightSetTarget";
    r["persId"] = int32_t(5);
    r["team"] = int32_t(2);
    return r;
}

core::Amf reply(int32_t seq, const core::Amf* status)
{
    core::Amf r = core::Amf::makeArray();
    r["seq"] = seq;
    if (status)
        r["status"] = *status;
    return r;
}

class ServCmdTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        VeskuServer::destroyInstance();
        client = std::make_shared<testsupport::RecordingGameClient>();
        VeskuServer::instance().entryRecord = core::Amf::makeArray();
        VeskuServer::instance().entryRecord["host"] = "h";
        VeskuServer::instance().gameClient = client;
        VeskuServer::instance().nextSeq = 41;
        CommandsManager::instance()->clear();
    }
    void TearDown() override
    {
        CommandsManager::instance()->clear();
        VeskuServer::destroyInstance();
    }
    std::shared_ptr<CountingRequest> send(bool async = true)
    {
        auto cmd = std::make_shared<CountingRequest>(targetRequest());
        if (async)
            CommandsManager::instance()->enqueueAsync(cmd);
        else
            CommandsManager::instance()->addCommand(cmd, urgentOption());
        return cmd;
    }
    static core::Amf urgentOption()
    {
        core::Amf o = core::Amf::makeArray();
        o["urgent"] = true;
        return o;
    }
    std::shared_ptr<testsupport::RecordingGameClient> client;
};

TEST_F(ServCmdTest, SendsUnderTheSeqOfTheSendPathWithoutTheModeMembers)
{
    auto cmd = send();
    ASSERT_EQ(client->sent.size(), 1u);
    const core::Amf& sent = client->sent[0];
    EXPECT_EQ(sent["cmd"].toString(), "fightSetTarget");
    EXPECT_EQ(sent["seq"].toInt(), 41);
    EXPECT_EQ(sent["persId"].toInt(), 5);
    EXPECT_FALSE(sent.hasKey("urgent"));
    EXPECT_FALSE(sent.hasKey("async"));
    EXPECT_EQ(cmd->getSeq(), 41);
    EXPECT_TRUE(cmd->getRequest()["async"].isBool() && cmd->getRequest()["async"].toBool());
    EXPECT_TRUE(cmd->getRequest()["urgent"].isBool() && !cmd->getRequest()["urgent"].toBool());
    ASSERT_EQ(CommandsManager::instance()->getWaiting().count(41), 1u);
    EXPECT_EQ(CommandsManager::instance()->getWaiting().at(41), cmd);

    auto urgent = send(false);
    EXPECT_EQ(urgent->getSeq(), 42);
    EXPECT_TRUE(urgent->getRequest()["urgent"].toBool());
    EXPECT_FALSE(urgent->getRequest()["async"].toBool());
    EXPECT_EQ(client->sent.size(), 2u);
}

TEST_F(ServCmdTest, TheReplyOfItsSeqCompletesOrFaultsIt)
{
    struct Case {
        const char* what;
        core::Amf status;
        bool present;
        bool success;
    };
    const Case cases[] = {
        {"true", core::Amf(true), true, true},
        {"1", core::Amf(int32_t(1)), true, true},
        {"text 1", core::Amf("1"), true, true},
        {"false", core::Amf(false), true, false},
        {"0", core::Amf(int32_t(0)), true, false},
        {"text", core::Amf("yes"), true, false},
        {"missing", core::Amf(), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        LogRecords log;
        auto cmd = send();
        auto next = send();
        EventTrace trace;
        trace.watch(*cmd, {Evt::CommandParams, Evt::CommandDone});
        fighttest::deliver(fighttest::serverEvent(reply(41, c.present ? &c.status : nullptr)));
        EXPECT_EQ(cmd->completes, c.success ? 1 : 0);
        EXPECT_EQ(cmd->faults, c.success ? 0 : 1);
        EXPECT_TRUE(cmd->isCompleted());
        EXPECT_EQ(trace.codes, (std::vector<int32_t>{56, 57}));
        ASSERT_TRUE(cmd->getEvent());
        EXPECT_EQ(cmd->getEvent()->seq, 41);
        // The queue sent the next request.
        EXPECT_EQ(next->getSeq(), 42);
        EXPECT_EQ(CommandsManager::instance()->getWaiting().count(41), 0u);
        const Records expected{
            {5, ">> EVENT: fightSetTarget -async#[main]"},
            c.success ? Records::value_type{9, ">> RESULT: fightSetTarget -seq=41"}
                      : Records::value_type{10, "FAULT: fightSetTarget -seq=41"},
            {9, ">> RESULT: fightSetTarget -async#[main] -seq=41"},
            {5, ">> EVENT: fightSetTarget -async#[main]"},
        };
        EXPECT_EQ(log.fight(), expected);
    }
}

TEST_F(ServCmdTest, RepliesOfUnknownSeqsAndSecondRepliesAreIgnored)
{
    auto cmd = send();
    const core::Amf yes(true);
    fighttest::deliver(fighttest::serverEvent(reply(40, &yes)));
    fighttest::deliver(fighttest::serverEvent(reply(99, &yes)));
    EXPECT_FALSE(cmd->isCompleted());
    fighttest::deliver(fighttest::serverEvent(reply(41, &yes)));
    const core::Amf no(false);
    fighttest::deliver(fighttest::serverEvent(reply(41, &no)));
    EXPECT_EQ(cmd->completes, 1);
    EXPECT_EQ(cmd->faults, 0);
    // A pushed event without a command, and parameters of the wrong kind.
    core::Amf pushed = core::Amf::makeArray();
    pushed["evt"] = "damage";
    fighttest::deliver(fighttest::serverEvent(pushed, 24));
    EventParams bad;
    bad["evt"] = std::string("not an event");
    Model::instance()->dispatchEvent(Evt::ServerEvent, bad);
    EXPECT_EQ(CommandsManager::instance()->getCommands().size(), 1u);
}

TEST_F(ServCmdTest, ARefusedRequestFaultsAtOnceAndWaitsForNothing)
{
    // Without a server chosen the send path refuses every command.
    VeskuServer::instance().entryRecord = core::Amf();
    LogRecords log;
    auto refused = send();
    EventTrace trace;
    auto next = std::make_shared<CountingRequest>(targetRequest());
    trace.watch(*next, {Evt::CommandParams, Evt::CommandDone});
    EXPECT_EQ(refused->faults, 1);
    EXPECT_TRUE(refused->isCompleted());
    EXPECT_EQ(refused->getSeq(), -1);
    EXPECT_TRUE(CommandsManager::instance()->getWaiting().empty());
    EXPECT_TRUE(client->sent.empty());
    EXPECT_EQ(log.fight(), (Records{{5, ">> EVENT: fightSetTarget -async#[main]"},
                                    {10, "FAULT: fightSetTarget -seq=-1"},
                                    {9, ">> RESULT: fightSetTarget -async#[main]"}}));
    // The queue is free and the seq was not used up.
    VeskuServer::instance().entryRecord = core::Amf::makeArray();
    VeskuServer::instance().entryRecord["host"] = "h";
    CommandsManager::instance()->enqueueAsync(next);
    EXPECT_EQ(next->getSeq(), 41);
    EXPECT_TRUE(trace.codes.empty());
    CommandsManager::instance()->step(0.1f);
    EXPECT_EQ(CommandsManager::instance()->getCommands().size(), 1u);
}

TEST_F(ServCmdTest, ARequestEndedByItsTimeOutStillTakesItsReply)
{
    LogRecords log;
    auto cmd = send();
    cmd->timeout = 1.0f;
    CommandsManager::instance()->step(1.0f);
    EXPECT_TRUE(cmd->isCompleted());
    EXPECT_EQ(cmd->completes, 1);
    ASSERT_EQ(CommandsManager::instance()->getWaiting().count(41), 1u);
    const core::Amf yes(true);
    fighttest::deliver(fighttest::serverEvent(reply(41, &yes)));
    EXPECT_EQ(cmd->completes, 2);
    EXPECT_TRUE(CommandsManager::instance()->getWaiting().empty());
    // Only the request's own record is written again.
    EXPECT_EQ(log.fight(), (Records{{5, ">> EVENT: fightSetTarget -async#[main]"},
                                    {9, ">> RESULT: fightSetTarget -seq=41"},
                                    {9, ">> RESULT: fightSetTarget -async#[main]"},
                                    {9, ">> RESULT: fightSetTarget -seq=41"}}));
}

} // namespace servcmd_test
