#include "resources/CountdownTimer.h"

#include "network/VeskuServer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace countdown_tests {

// Runs a timer along a list of server-clock readings and records what it
// reported: "t<n>" for a tick, "end" for the finish.
struct TimerRun {
    std::vector<std::string> calls;
    CountdownTimer timer;

    explicit TimerRun(bool withTick)
    {
        if (withTick)
            timer.onTick = [this](int s) { calls.push_back("t" + std::to_string(s)); };
        timer.setOnFinish([this] { calls.push_back("end"); });
    }
    void at(double clock)
    {
        VeskuServer::instance().serverTime = clock;
        countdownTimerUpdate(timer);
    }
};

class CountdownTimerTest : public ::testing::Test {
protected:
    void SetUp() override { saved_ = VeskuServer::instance().serverTime; }
    void TearDown() override { VeskuServer::instance().serverTime = saved_; }

private:
    double saved_ = 0.0;
};

} // namespace countdown_tests

using countdown_tests::CountdownTimerTest;
using countdown_tests::TimerRun;
using TimerCalls = std::vector<std::string>;

TEST_F(CountdownTimerTest, TicksOnEachDropAndFinishesOnce)
{
    TimerRun run(true);
    VeskuServer::instance().serverTime = 1000.0;
    run.timer.start(1010.5);
    EXPECT_EQ(run.timer.secondsShown, 10);
    EXPECT_TRUE(run.calls.empty());   // start calls nothing

    for (double t : {1000.2, 1001.4, 1001.6, 1001.7, 1002.6, 1000.0, 1009.0, 1009.6, 1010.5, 1011.0, 1020.0})
        run.at(t);
    // 1001.6 reports 9; the clock going back to 1000.0 reports nothing larger.
    EXPECT_EQ(run.calls, (TimerCalls{"t9", "t8", "t2", "t1", "end"}));
    EXPECT_EQ(run.timer.endTime, 0.0);
    EXPECT_EQ(run.timer.secondsShown, 0);
}

TEST_F(CountdownTimerTest, EdgeCases)
{
    {   // inactive: never calls back
        TimerRun run(true);
        for (double t : {0.0, 5.0, 1e9})
            run.at(t);
        EXPECT_TRUE(run.calls.empty());
    }
    {   // already past: finishes once, then stays silent
        TimerRun run(true);
        VeskuServer::instance().serverTime = 50.0;
        run.timer.start(40.0);
        run.at(50.0);
        run.at(51.0);
        EXPECT_EQ(run.calls, TimerCalls{"end"});
        EXPECT_EQ(run.timer.endTime, 0.0);
    }
    {   // without onTick the count still follows and the finish fires once
        TimerRun run(false);
        VeskuServer::instance().serverTime = 0.0;
        run.timer.start(3.0);
        run.at(1.5);
        EXPECT_EQ(run.timer.secondsShown, 2);
        run.at(3.0);
        run.at(4.0);
        EXPECT_EQ(run.calls, TimerCalls{"end"});
    }
    {   // under a second to go: the finish fires early, the timer stays active
        TimerRun run(true);
        VeskuServer::instance().serverTime = 10.0;
        run.timer.start(10.5);
        EXPECT_EQ(run.timer.secondsShown, 0);
        run.at(10.1);
        EXPECT_EQ(run.calls, TimerCalls{"end"});
        EXPECT_EQ(run.timer.endTime, 10.5);
        run.at(10.2);
        run.at(11.0);
        EXPECT_EQ(run.calls, TimerCalls{"end"});
        EXPECT_EQ(run.timer.endTime, 0.0);
    }
    {   // a garbage end time neither overflows nor ticks
        TimerRun run(true);
        VeskuServer::instance().serverTime = 0.0;
        run.timer.start(1e300);
        run.at(1.0);
        EXPECT_TRUE(run.calls.empty());
    }
}

TEST_F(CountdownTimerTest, FinishCallbackMayRestartTheTimer)
{
    CountdownTimer timer;
    int finishes = 0;
    VeskuServer::instance().serverTime = 0.0;
    timer.start(1.0);
    timer.setOnFinish([&] {
        ++finishes;
        timer.start(VeskuServer::instance().serverTime + 5.0);
        timer.setOnFinish([&] { finishes += 10; });
    });
    VeskuServer::instance().serverTime = 2.0;
    countdownTimerUpdate(timer);
    EXPECT_EQ(finishes, 1);
    ASSERT_TRUE(timer.onFinish);   // the callback set during the finish survives
    VeskuServer::instance().serverTime = 8.0;
    countdownTimerUpdate(timer);
    EXPECT_EQ(finishes, 11);
}
