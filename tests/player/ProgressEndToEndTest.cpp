// The player's progress and account events fed by the local game server over
// TCP: task and goal information with the target goal, "addAttr" crossing a
// reputation rank, queue events, gags, a titled user action that blocks the
// send path until its end, and the "reset" alert; the command log shows what
// the client sent.

#include "core/Model.h"
#include "data/ChatMessage.h"
#include "data/Reputation.h"
#include "data/ReputationRanks.h"
#include "data/Task.h"
#include "data/TaskGoal.h"
#include "data/World.h"
#include "core/AlertRequest.h"
#include "network/VeskuServer.h"
#include "platform/WritableFolder.h"
#include "player/ChatPanelRequests.h"
#include "player/UserVO.h"
#include "screens/main/NetworkAlertBridge.h"
#include "support/GameSession.h"
#include "support/LocalServerProcess.h"
#include "support/LoopbackTcp.h"
#include "support/TestSupport.h"

#include "player/ModelRecorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

namespace progressendtoendtest {

using core::Amf;
using playertest::object;

class ProgressEndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        World& w = World::instance();
        w.deleteUser();
        AmfLongMap<Reputation> reputations;
        reputations[1] = Reputation::fromAmf(object({{"id", Amf(1)}, {"attr", Amf("fame")}}));
        w.setReputations(reputations);
        AmfLongMap<ReputationRank> ranks;
        for (const auto& r : {std::make_pair(11, 100), std::make_pair(12, 110)})
            ranks[r.first] = ReputationRank::fromAmf(
                object({{"id", Amf(r.first)}, {"attrValue", Amf(r.second)}, {"reputationId", Amf(1)}}));
        w.setReputationRanks(ReputationRanks::fromRanks(ranks));
        AmfLongMap<Task> tasks;
        tasks[1] = Task::fromAmf(object({{"id", Amf(1)}, {"autoStartFollow", Amf(true)}, {"queueId", Amf(4)}}));
        w.setTasks(tasks);
        AmfLongMap<TaskGoal> goals;
        for (const auto& g : {std::make_pair(101, 2), std::make_pair(102, 1)})
            goals[g.first] = TaskGoal::fromAmf(object({{"id", Amf(g.first)}, {"taskId", Amf(1)},
                                                       {"order", Amf(g.second)}, {"hilights", Amf("{type:bot}")}}));
        w.setTaskGoals(goals);
    }
    void TearDown() override
    {
        Vesku::Network::setAlertHandler(nullptr);
        Vesku::Network::setLoaderHandler(nullptr);
        NetworkAlertBridge::remove();
        ChatPanelRequests::setCurrentChannelSource(nullptr);
        ChatPanelRequests::setMessageSink(nullptr);
        testsupport::resetGameSession();
        World& w = World::instance();
        w.setReputations({});
        w.setReputationRanks({});
        w.setTasks({});
        w.setTaskGoals({});
        w.deleteUser();
        Model::instance()->dispatchQueuedEvents();
    }
    testsupport::TempDir dir;
};

TEST_F(ProgressEndToEnd, ProgressAccountEventsAndTheTimedAction)
{
    // The enter reply names the task; pushed: the goals reached (the last
    // one twice), the attribute raised to 90 and then over the ranks at 100
    // and 110, queue events, a gag set
    // and lifted and a titled action. The queue list's reply ends the action
    // and brings the server's "reset".
    std::ofstream(dir.file("scenario.json")) << R"({
        "commandLog": ")" << dir.file("commands.log") << R"(",
        "enterEvents": [
            {"evt": "taskInfo", "taskId": 1, "goals": [{"taskGoalId": 101}, {"taskGoalId": 102}]}
        ],
        "pushes": [{"afterMs": 100, "events": [
            {"evt": "taskGoalInfo", "taskGoalId": 102, "reached": true},
            {"evt": "taskGoalInfo", "taskGoalId": 101, "reached": true},
            {"evt": "taskGoalInfo", "taskGoalId": 101, "reached": true},
            {"evt": "addAttr", "fame": 90},
            {"evt": "addAttr", "fame": 30},
            {"evt": "queueInfo", "id": 7, "startTime": 50.0},
            {"evt": "queueUpdated", "id": 7},
            {"evt": "queueDeclined", "id": 7},
            {"evt": "gagSet", "period": 60, "reason": "spam"},
            {"evt": "gagUnset"},
            {"evt": "userAction", "action": {"title": "Рыбалка", "finishTime": 1.0e10, "userInterrupt": true}}
        ]}],
        "replies": {"getQueuesInfo": {"queueList": [{"id": 8}], "events": [
            {"evt": "userAction", "action": {}},
            {"evt": "reset"}
        ]}}
    })";
    testsupport::LocalServerProcess server({"--scenario", dir.file("scenario.json")});
    ASSERT_TRUE(server.running());
    platform::setWritableFolderOverride(dir.path());

    std::vector<std::string> windows;
    // The send path's refusals come from the network layer, which the main
    // window's bridge hands to the alert request.
    NetworkAlertBridge::install();
    Vesku::Network::setAlertHandler([&](const Vesku::Network::AlertRequest& a) { windows.push_back(a.title); });
    Vesku::Network::setLoaderHandler([&](bool show, const Vesku::Network::LoaderRequest& r) {
        if (!show)
            windows.push_back("busy end");
        else if (r.stayOnTop)
            windows.push_back("busy " + r.title + (r.userInterrupt ? " interrupt" : ""));
    });
    std::vector<std::string> chatLines;
    ChatPanelRequests::setCurrentChannelSource([] { return 2; });
    ChatPanelRequests::setMessageSink(
        [&](const std::shared_ptr<ChatMessage>& m) { chatLines.push_back(m->getMsg()); });
    playertest::ModelRecorder r{Evt::TaskInfo,    Evt::TaskGoalInfo,  Evt::ReputationRankReached,
                                Evt::QueueUpdated, Evt::QueueDeclined, Evt::QueuesChanged};
    UserVO& user = World::instance().getUser();

    ASSERT_TRUE(testsupport::logInToLocalServer(server));
    VeskuServer& vs = VeskuServer::instance();
    vs.enter();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return user.timedActionRunning; }));

    EXPECT_EQ(user.tasks.at(1).goals.size(), 2u);
    EXPECT_EQ(user.getTargetTaskGoalId(), 0);
    EXPECT_EQ(user.getAttr("fame"), 120.0);
    EXPECT_EQ(user.repRankId, 12);
    const std::vector<Evt> codes = r.codes();
    EXPECT_EQ(std::count(codes.begin(), codes.end(), Evt::ReputationRankReached), 1);
    ASSERT_EQ(user.queues.count(7), 1u);
    EXPECT_FALSE(user.queues.at(7).joined);
    EXPECT_EQ(user.gag.period(), 0);
    ASSERT_EQ(chatLines.size(), 2u);
    EXPECT_NE(chatLines[0].find("spam"), std::string::npos);
    EXPECT_EQ(windows, std::vector<std::string>{"busy Рыбалка interrupt"});

    // While the action runs the send path refuses its commands, with its
    // alert.
    EXPECT_EQ(vs.sendServerCommand(object({{"cmd", Amf("useItem")}, {"id", Amf("b1")}}), false), -1);
    const int32_t seq = vs.sendServerCommand(object({{"cmd", Amf("getQueuesInfo")}}), false);
    ASSERT_GT(seq, 0);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return windows.size() >= 4; }));
    EXPECT_FALSE(user.timedActionRunning);
    EXPECT_EQ(windows,
              (std::vector<std::string>{"busy Рыбалка interrupt", "Внимание", "busy end", "Информация"}));
    EXPECT_EQ(user.queues.count(8), 1u);
    EXPECT_GT(vs.sendServerCommand(object({{"cmd", Amf("useItem")}, {"id", Amf("b1")}}), false), 0);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return vs.waitingCommands.empty(); }));

    std::ifstream log(dir.file("commands.log"));
    std::vector<std::string> sent;
    for (std::string line; std::getline(log, line);) {
        const std::string name = line.substr(0, line.find(' '));
        if (name != "ping" && name != "enter")
            sent.push_back(name);
    }
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "finishTask"), 1);
    // The followed goal stored at the task's arrival, at each goal reached
    // and once more for the repeated record.
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "storeCustomData"), 4);
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "useItem"), 1);
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "getQueuesInfo"), 1);
}

} // namespace progressendtoendtest
