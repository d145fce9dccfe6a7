#include "fight/BaseCmd.h"
#include "fight/GameCmd.h"

#include "CommandTestSupport.h"
#include "app/Logger.h"

#include <gtest/gtest.h>

namespace basecmd_test {

using fighttest::EventTrace;
using fighttest::LogRecords;
using fighttest::Probe;
using Records = std::vector<std::pair<int32_t, std::string>>;

TEST(BaseCmd, StartsAtTheLastHandOverAndLogsThen)
{
    LogRecords log;
    auto cmd = std::make_shared<Probe>("damage", nullptr);
    cmd->queueNames = {"fight", "fpair1", "fpair2"};
    cmd->waitCount = 3;
    cmd->execute();
    cmd->execute();
    EXPECT_FALSE(cmd->isStarted());
    EXPECT_EQ(cmd->starts, 0);
    EXPECT_TRUE(log.fight().empty());
    cmd->execute();
    EXPECT_TRUE(cmd->isStarted());
    EXPECT_EQ(cmd->starts, 1);
    EXPECT_EQ(log.fight(), (Records{{5, ">> EVENT: damage -sync#[fight,fpair1,fpair2]"}}));
    // With nothing left to wait for, a further hand-over runs it again.
    cmd->execute();
    EXPECT_EQ(cmd->starts, 2);
}

TEST(BaseCmd, EndsByTimeOutRequestOrItsOwnCallOnlyOnce)
{
    struct Case {
        const char* what;
        float timeout;
        bool request;          // requestComplete before the start
        int framesToComplete;  // 0: never by itself
    };
    const Case cases[] = {
        {"time-out 2 s at frames of 0.5 s", 2.0f, false, 4},
        {"no time-out", 0.0f, false, 0},
        {"completion requested before the start", 0.0f, true, 1},
        {"requested with a time-out far away", 100.0f, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto cmd = std::make_shared<Probe>("step", nullptr);
        cmd->timeout = c.timeout;
        if (c.request)
            cmd->requestComplete();
        // Not started: updates change nothing.
        cmd->update(5.0f);
        EXPECT_FALSE(cmd->isCompleted());
        EXPECT_EQ(cmd->elapsed, 0.0f);
        EventTrace trace;
        trace.watch(*cmd, {Evt::CommandParams, Evt::CommandDone});
        cmd->execute();
        int frames = 0;
        while (!cmd->isCompleted() && frames < 10) {
            cmd->update(0.5f);
            ++frames;
        }
        EXPECT_EQ(cmd->isCompleted() ? frames : 0, c.framesToComplete);
        cmd->complete();
        cmd->complete();
        cmd->update(0.5f);
        EXPECT_EQ(trace.codes, (std::vector<int32_t>{56, 57}));
        // Listeners see the command completed already.
        EXPECT_EQ(trace.completedSeen, (std::vector<bool>{true, true}));
    }
}

TEST(BaseCmd, CompletionDeliversTheParamsThenDoneAfterFinish)
{
    LogRecords log;
    std::vector<std::string> journal;
    auto cmd = std::make_shared<Probe>("cast", &journal);
    cmd->getParams()["persId"] = int32_t(7);
    EventTrace trace;
    trace.watch(*cmd, {Evt::CommandParams});
    cmd->onFinish = [&](Probe&) { journal.push_back(trace.codes.empty() ? "no events yet" : "events first"); };
    cmd->execute();
    cmd->complete();
    EXPECT_EQ(journal, (std::vector<std::string>{"start cast", "finish cast", "no events yet"}));
    EXPECT_EQ(getAnyValue<int32_t>(trace.last, "persId", 0), 7);
    EXPECT_EQ(log.fight(), (Records{{5, ">> EVENT: cast -sync"}, {9, ">> RESULT: cast -sync"}}));
}

TEST(BaseCmd, DescribesModeAndQueues)
{
    struct Case {
        bool urgent, sync;
        std::vector<std::string> queues;
        const char* text;
    };
    const Case cases[] = {
        {false, true, {"fight", "fpair1"}, "damage -sync#[fight,fpair1]"},
        {true, true, {"main"}, "damage -urgent#[main]"},
        {true, false, {}, "damage -urgent"},
        {false, false, {}, "damage -async"},
    };
    for (const Case& c : cases) {
        BaseCmd cmd("damage");
        cmd.setUrgent(c.urgent);
        cmd.setSync(c.sync);
        cmd.queueNames = c.queues;
        EXPECT_EQ(cmd.describe(), c.text);
    }
    EXPECT_EQ(BaseCmd().describe(), " -sync");
}

TEST(BaseCmd, RecordsCarryTheSeqOfTheSourceEvent)
{
    struct Case {
        core::Amf seq;
        const char* suffix;
    };
    const Case cases[] = {{core::Amf(int32_t(12)), " -seq=12"}, {core::Amf(int32_t(0)), ""}, {core::Amf(), ""}};
    for (const Case& c : cases) {
        LogRecords log;
        core::Amf message = core::Amf::makeArray();
        message["evt"] = "damage";
        if (!c.seq.isUndefined())
            message["seq"] = c.seq;
        auto cmd = std::make_shared<BaseCmd>("damage", fighttest::serverEvent(message, 24));
        cmd->execute();
        cmd->complete();
        EXPECT_EQ(log.fight(), (Records{{5, std::string(">> EVENT: damage -sync") + c.suffix},
                                        {9, std::string(">> RESULT: damage -sync") + c.suffix}}));
    }
    // Without an event: no suffix, no body.
    LogRecords log;
    auto bare = std::make_shared<BaseCmd>("bare");
    bare->execute();
    EXPECT_EQ(log.fight(), (Records{{5, ">> EVENT: bare -sync"}}));
}

TEST(BaseCmd, NothingIsLoggedWhileTheLoggerIsOff)
{
    LogRecords log;
    Vesku::Log::Logger::instance().setEnabled(false);
    auto cmd = std::make_shared<BaseCmd>("quiet");
    cmd->execute();
    cmd->complete();
    Vesku::Log::Logger::instance().setEnabled(true);
    EXPECT_TRUE(cmd->isCompleted());
    EXPECT_TRUE(log.fight().empty());
}

TEST(GameCmd, LogsEveryHandOverOnlyWhenLogged)
{
    for (bool logged : {false, true}) {
        LogRecords log;
        auto cmd = std::make_shared<GameCmd>("escape");
        cmd->logged = logged;
        cmd->queueNames = {"fight", "fpair1", "main"};
        cmd->waitCount = 3;
        for (int i = 0; i < 3; ++i)
            cmd->execute();
        Records expected;
        if (logged)
            expected.assign(3, {11, ">> GAME: escape -sync#[fight,fpair1,main]"});
        expected.push_back({5, ">> EVENT: escape -sync#[fight,fpair1,main]"});
        EXPECT_EQ(log.fight(), expected) << logged;
    }
}

} // namespace basecmd_test
