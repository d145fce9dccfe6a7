// The player's progress updates: "addAttr" over reputations, queue events,
// tasks and goals with the target goal and "finishTask", the tutorial
// requests of goal texts, recipes and farm point updates.

#include "core/Amf.h"
#include "core/Base64.h"
#include "core/Model.h"
#include "data/Farm.h"
#include "data/FarmPoint.h"
#include "data/NpcAction.h"
#include "data/RecordEvents.h"
#include "player/DiceRequests.h"
#include "protocol/DiceEvents.h"
#include "data/Reputation.h"
#include "data/ReputationRanks.h"
#include "data/Task.h"
#include "data/TaskGoal.h"
#include "data/World.h"
#include "network/VeskuServer.h"
#include "player/UserFarmPointVO.h"
#include "player/UserVO.h"
#include "protocol/CommandReplyFactory.h"
#include "protocol/ServerEventFactory.h"
#include "support/RecordingGameClient.h"

#include "player/ModelRecorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace progressupdatestest {

using core::Amf;
using playertest::object;
using playertest::table;

Amf list(std::initializer_list<Amf> values)
{
    Amf a = Amf::makeArray();
    for (const Amf& v : values)
        a.push_back(v);
    return a;
}

class ProgressUpdates : public ::testing::Test {
protected:
    void SetUp() override
    {
        VeskuServer::destroyInstance();
        client = std::make_shared<testsupport::RecordingGameClient>();
        VeskuServer::instance().entryRecord = object({{"host", Amf("h")}});
        VeskuServer::instance().gameClient = client;
        VeskuServer::instance().serverTime = 1000.0;
        World& w = World::instance();
        w.deleteUser();
        // Reputations 1 ordinary, 2 "notRep", 3 of the clan; ranks at 100
        // and 110 of each (ids 11 to 16), and a rank 19 at 90 that the walk
        // takes first for reputation 1 (ranks go by their points).
        w.setReputations(table<Reputation>({
            object({{"id", Amf(1)}, {"attr", Amf("fame")}}),
            object({{"id", Amf(2)}, {"attr", Amf("luck")}, {"notRep", Amf(true)}}),
            object({{"id", Amf(3)}, {"attr", Amf("clanFame")}, {"isClanReputation", Amf(true)}}),
        }));
        AmfLongMap<ReputationRank> ranks;
        int32_t id = 11;
        for (int32_t rep : {1, 2, 3}) {
            for (int32_t value : {100, 110}) {
                ranks[id] = ReputationRank::fromAmf(
                    object({{"id", Amf(id)}, {"attrValue", Amf(value)}, {"reputationId", Amf(rep)}}));
                ++id;
            }
        }
        ranks[19] = ReputationRank::fromAmf(
            object({{"id", Amf(19)}, {"attrValue", Amf(90)}, {"reputationId", Amf(1)}}));
        w.setReputationRanks(ReputationRanks::fromRanks(ranks));
        w.setNpcActions(table<NpcAction>({object({{"id", Amf(5)}, {"attrActionFinish", Amf("digUntil")}}),
                                          object({{"id", Amf(6)}, {"attrActionFinish", Amf("digUntil")}})}));
        // Task 1 follows itself and finishes in a queue; task 2 plain.
        w.setTasks(table<Task>({object({{"id", Amf(1)}, {"autoStartFollow", Amf(true)}, {"queueId", Amf(4)}}),
                                object({{"id", Amf(2)}})}));
        w.setTaskGoals(table<TaskGoal>({
            object({{"id", Amf(101)}, {"taskId", Amf(1)}, {"order", Amf(2)}, {"hilights", Amf("{type:bot}")},
                    {"mobileClientData",
                     Amf("{type: showTutorial, module: bag }{type:other, module: no}")}}),
            object({{"id", Amf(102)}, {"taskId", Amf(1)}, {"order", Amf(1)}, {"hilights", Amf("{type:bot}")}}),
            object({{"id", Amf(201)}, {"taskId", Amf(2)}, {"order", Amf(1)}, {"hilights", Amf("{type:bot}")}}),
        }));
    }
    void TearDown() override
    {
        World& w = World::instance();
        w.setReputations({});
        w.setReputationRanks({});
        w.setNpcActions({});
        w.setTasks({});
        w.setTaskGoals({});
        w.setFarms({});
        w.setFarmPoints({});
        w.setEnum({});
        w.deleteUser();
        VeskuServer::destroyInstance();
        Model::instance()->dispatchQueuedEvents();
    }

    static UserVO& user() { return World::instance().getUser(); }

    static void deliver(Amf message) { playertest::deliverAndDispatch(createServerEvent(message)); }

    static Amf event(const char* evt, std::initializer_list<std::pair<const char*, Amf>> members)
    {
        Amf m = object(members);
        m["evt"] = Amf(evt);
        return m;
    }

    // The commands sent, as "cmd" or "cmd key=value" for custom data (the
    // value decoded).
    std::vector<std::string> commands() const
    {
        std::vector<std::string> out;
        for (const Amf& c : client->sent) {
            std::string text = c["cmd"].toString();
            if (text == "storeCustomData") {
                Base64Decoder decoder;
                uint32_t length = 0;
                const uint8_t* bytes = decodeBase64(decoder, c["val"].toString(), &length);
                Amf value;
                if (bytes)
                    value.decode(bytes, int32_t(length));
                text += " " + c["key"].toString() + "=" + value.toString();
            } else if (text == "finishTask") {
                text += " " + c["taskId"].toString();
            }
            out.push_back(text);
        }
        return out;
    }

    long finishCount() const
    {
        const std::vector<std::string> sent = commands();
        return std::count(sent.begin(), sent.end(), "finishTask 1");
    }

    std::shared_ptr<testsupport::RecordingGameClient> client;
};

TEST_F(ProgressUpdates, AddAttrAnnouncesRanksByReputationKind)
{
    struct Case {
        const char* attr;
        int32_t before;
        int32_t amount;
        std::vector<Evt> events;
        int32_t announced;
        int32_t repRankId;
    };
    const std::vector<Case> cases = {
        // 90 → 120 over 100 and 110: the 110 rank once, stored.
        {"fame", 90, 30, {Evt::AttrsChanged, Evt::ReputationRankReached}, 12, 12},
        // Within one rank: nothing announced.
        {"fame", 100, 5, {Evt::AttrsChanged}, 0, 0},
        // From the 90 rank (id 19) to the 100 rank (id 11).
        {"fame", 95, 10, {Evt::AttrsChanged, Evt::ReputationRankReached}, 11, 11},
        {"luck", 90, 30, {Evt::AttrsChanged, Evt::NonReputationRankReached}, 14, 0},
        {"clanFame", 90, 30, {Evt::AttrsChanged}, 0, 0},
        // Falling below a rank announces nothing.
        {"fame", 120, -40, {Evt::AttrsChanged}, 0, 0},
        // An attribute of no reputation.
        {"gold", 0, 7, {Evt::AttrsChanged}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.attr) + " " + std::to_string(c.before) + "+" + std::to_string(c.amount));
        World::instance().deleteUser();
        user().attrs[c.attr] = c.before;
        playertest::ModelRecorder r{Evt::AttrsChanged, Evt::ReputationRankReached, Evt::NonReputationRankReached,
                                    Evt::NpcActionStarted};
        deliver(event("addAttr", {{c.attr, Amf(c.amount)}}));
        EXPECT_EQ(r.codes(), c.events);
        EXPECT_EQ(user().getAttr(c.attr), double(c.before + c.amount));
        EXPECT_EQ(user().repRankId, c.repRankId);
        if (c.announced != 0) {
            EXPECT_EQ(getAnyValue<int32_t>(r.seen.back().second, "repRankId", 0), c.announced);
        }
    }
}

TEST_F(ProgressUpdates, AddAttrWithoutAttributesOrWithATimedAction)
{
    playertest::ModelRecorder r{Evt::AttrsChanged, Evt::NpcActionStarted};
    deliver(event("addAttr", {{"seq", Amf(3)}, {"time", Amf(5.0)}}));
    EXPECT_TRUE(r.seen.empty());

    // The action's end lies after the server time: the first action of
    // that attribute started.
    deliver(event("addAttr", {{"digUntil", Amf(1500)}}));
    EXPECT_EQ(r.codes(), (std::vector<Evt>{Evt::NpcActionStarted, Evt::AttrsChanged}));
    EXPECT_EQ(getAnyValue<int32_t>(r.seen[0].second, "npcActionId", 0), 5);
}

TEST_F(ProgressUpdates, QueueEventsKeepTheJoinedFlag)
{
    playertest::ModelRecorder r{Evt::QueueInfo, Evt::QueueUpdated, Evt::QueueDeclined, Evt::QueuesChanged};
    struct Step {
        Amf message;
        Evt raised;
        bool known;
        bool joined;
        double startTime;
    };
    const std::vector<Step> steps = {
        {event("queueInfo", {{"id", Amf(7)}, {"startTime", Amf(50.0)}, {"bid", Amf(3)}}), Evt::QueuesChanged, true,
         false, 50.0},
        {event("queueUpdated", {{"id", Amf(7)}, {"startTime", Amf(50.0)}}), Evt::QueueUpdated, true, true, 50.0},
        {event("queueInfo", {{"id", Amf(7)}, {"startTime", Amf(50.0)}}), Evt::QueueInfo, true, true, 50.0},
        {event("queueInfo", {{"id", Amf(7)}}), Evt::QueueInfo, true, true, 0.0},
        {event("queueDeclined", {{"id", Amf(7)}}), Evt::QueueDeclined, true, false, 0.0},
        {event("queueDeclined", {{"id", Amf(8)}}), Evt::QueueDeclined, true, false, 0.0},
        {event("queueHidden", {{"id", Amf(7)}}), Evt::QueuesChanged, false, false, 0.0},
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(i);
        r.seen.clear();
        deliver(steps[i].message);
        ASSERT_EQ(r.codes(), std::vector<Evt>{steps[i].raised});
        const auto queue = user().queues.find(7);
        ASSERT_EQ(queue != user().queues.end(), steps[i].known);
        if (!steps[i].known)
            continue;
        EXPECT_EQ(queue->second.joined, steps[i].joined);
        EXPECT_EQ(queue->second.data.startTime().value_or(-1.0), steps[i].startTime);
        // Fields left out keep their stored value.
        EXPECT_EQ(queue->second.data.bid().value_or(0), 3);
    }
    EXPECT_FALSE(user().queues.count(8));
}

TEST_F(ProgressUpdates, QueueInfoTellsAStartTimeChange)
{
    playertest::ModelRecorder r{Evt::QueueInfo};
    deliver(event("queueInfo", {{"id", Amf(7)}, {"startTime", Amf(50.0)}}));
    deliver(event("queueInfo", {{"id", Amf(7)}, {"startTime", Amf(50.0)}}));
    deliver(event("queueInfo", {{"id", Amf(7)}, {"startTime", Amf(60.0)}}));
    ASSERT_EQ(r.seen.size(), 2u);
    EXPECT_FALSE(getAnyValue<bool>(r.seen[0].second, "startTimeChange", true));
    EXPECT_TRUE(getAnyValue<bool>(r.seen[1].second, "startTimeChange", false));
}

TEST_F(ProgressUpdates, TasksTargetTheirGoalStoreItAndFinishOnce)
{
    playertest::ModelRecorder r{Evt::TaskInfo, Evt::TaskGoalInfo, Evt::ShowTutorialRequest};
    // A new task that follows itself targets its first open goal (lowest
    // order) and stores the choice.
    deliver(event("taskInfo", {{"taskId", Amf(1)},
                               {"goals", list({object({{"taskGoalId", Amf(101)}}),
                                               object({{"taskGoalId", Amf(102)}})})}}));
    EXPECT_EQ(user().getTargetTaskGoalId(), 102);
    EXPECT_EQ(commands(), (std::vector<std::string>{"storeCustomData targetTaskGoalId=102"}));
    // One request per open goal text of type showTutorial.
    std::vector<std::string> modules;
    for (const auto& s : r.seen) {
        if (s.first == Evt::ShowTutorialRequest) {
            modules.push_back(getAnyValue<std::string>(s.second, "module", "") + "|" +
                              getAnyValue<std::string>(s.second, "line", ""));
        }
    }
    EXPECT_EQ(modules, (std::vector<std::string>{"bag|{type: showTutorial, module: bag "}));

    // The target reached: the task drops it, the next open goal is
    // targeted and stored.
    deliver(event("taskGoalInfo", {{"taskGoalId", Amf(102)}, {"reached", Amf(true)}}));
    EXPECT_EQ(user().getTargetTaskGoalId(), 101);
    // Every goal reached: "finishTask" once, also when the server repeats
    // the goal.
    deliver(event("taskGoalInfo", {{"taskGoalId", Amf(101)}, {"reached", Amf(true)}}));
    deliver(event("taskGoalInfo", {{"taskGoalId", Amf(101)}, {"reached", Amf(true)}}));
    // Without an open goal left the cleared target is stored (again for
    // each goal record).
    EXPECT_EQ(commands(), (std::vector<std::string>{
                              "storeCustomData targetTaskGoalId=102", "storeCustomData targetTaskGoalId=101",
                              "storeCustomData targetTaskGoalId=0", "finishTask 1",
                              "storeCustomData targetTaskGoalId=0"}));
    const auto last = r.seen.back();
    EXPECT_EQ(last.first, Evt::TaskGoalInfo);
    EXPECT_EQ(getAnyValue<int32_t>(last.second, "goalId", 0), 101);
    EXPECT_TRUE(getAnyValue<bool>(last.second, "reached", false));

    // Once the task has left the tasks, a new task of the same id finishes
    // again.
    user().tasks.clear();
    deliver(event("taskInfo", {{"taskId", Amf(1)}, {"goals", list({object({{"taskGoalId", Amf(101)}})})}}));
    deliver(event("taskGoalInfo", {{"taskGoalId", Amf(101)}, {"reached", Amf(true)}}));
    EXPECT_EQ(finishCount(), 2);
}

TEST_F(ProgressUpdates, UnknownGoalChangesNothingButIsAnnounced)
{
    playertest::ModelRecorder r{Evt::TaskGoalInfo};
    deliver(event("taskGoalInfo", {{"taskGoalId", Amf(999)}}));
    deliver(event("taskGoalInfo", {{"taskGoalId", Amf(201)}}));
    EXPECT_EQ(r.seen.size(), 2u);
    EXPECT_FALSE(getAnyValue<bool>(r.seen[0].second, "reached", true));
    EXPECT_TRUE(user().tasks.empty());
    EXPECT_TRUE(client->sent.empty());
}

TEST_F(ProgressUpdates, SetTargetTaskGoal)
{
    struct Case {
        const char* what;
        int32_t goal;
        bool store;
        std::vector<int32_t> taskEvents;
        std::vector<std::string> commands;
        int32_t target;
    };
    // Before each case task 1 targets goal 101; task 2 has no target.
    const std::vector<Case> cases = {
        {"the same goal", 101, true, {}, {}, 101},
        {"another goal of the task", 102, true, {1}, {"storeCustomData targetTaskGoalId=102"}, 102},
        {"a goal of another task", 201, false, {1, 2}, {}, 201},
        {"goal 0", 0, true, {1}, {"storeCustomData targetTaskGoalId=0"}, 0},
        {"an unknown goal", 999, false, {1}, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        World::instance().deleteUser();
        client->sent.clear();
        for (int32_t id : {1, 2}) {
            TaskVO task;
            task.taskId = id;
            user().tasks[id] = task;
        }
        user().tasks[1].followedGoalId = 101;
        playertest::ModelRecorder r{Evt::TaskInfo};
        user().setTargetTaskGoal(c.goal, c.store);
        Model::instance()->dispatchQueuedEvents();
        std::vector<int32_t> seen;
        for (const auto& s : r.seen)
            seen.push_back(getAnyValue<int32_t>(s.second, "taskId", 0));
        EXPECT_EQ(seen, c.taskEvents);
        EXPECT_EQ(commands(), c.commands);
        EXPECT_EQ(user().getTargetTaskGoalId(), c.target);
    }
}

TEST_F(ProgressUpdates, FinishTaskRefusedIsSentAgain)
{
    deliver(event("taskInfo", {{"taskId", Amf(1)}, {"goals", list({object({{"taskGoalId", Amf(101)}})})}}));
    user().timedActionRunning = true;
    deliver(event("taskGoalInfo", {{"taskGoalId", Amf(101)}, {"reached", Amf(true)}}));
    EXPECT_EQ(finishCount(), 0);
    user().timedActionRunning = false;
    deliver(event("taskGoalInfo", {{"taskGoalId", Amf(101)}, {"reached", Amf(true)}}));
    EXPECT_EQ(finishCount(), 1);
}

TEST_F(ProgressUpdates, Recipes)
{
    playertest::ModelRecorder r{Evt::RecipesChanged, Evt::RecipeFinished};
    deliver(event("recipeUpdated", {{"id", Amf(3)}, {"process", Amf(20.0)}, {"cooldown", Amf(5.0)}}));
    EXPECT_EQ(user().recipes[3].process(), 20.0);
    playertest::deliverAndDispatch(createCommandReply("useRecipe", object({{"id", Amf(0)}})));
    playertest::deliverAndDispatch(createCommandReply("finishRecipe", object({{"id", Amf(0)}})));
    EXPECT_EQ(r.codes(), std::vector<Evt>{Evt::RecipesChanged});
    playertest::deliverAndDispatch(createCommandReply("finishRecipe", object({{"id", Amf(3)}, {"cooldown", Amf(9.0)}})));
    EXPECT_EQ(user().recipes[3].process(), 0.0);
    EXPECT_EQ(user().recipes[3].cooldown(), 9.0);
    playertest::deliverAndDispatch(createCommandReply("useRecipe", object({{"id", Amf(4)}, {"process", Amf(8.0)}})));
    EXPECT_EQ(user().recipes[4].process(), 8.0);
    EXPECT_EQ(r.codes(), (std::vector<Evt>{Evt::RecipesChanged, Evt::RecipesChanged, Evt::RecipeFinished,
                                           Evt::RecipesChanged}));
    EXPECT_EQ(getAnyValue<int32_t>(r.seen[2].second, "recipeId", 0), 3);
}

TEST_F(ProgressUpdates, FarmPointUpdatesGoToTheRightMap)
{
    World& w = World::instance();
    AmfMap<AmfMap<int32_t>> enums;
    enums["farm"]["clanWar"] = 1;
    enums["farm"]["sidians"] = 2;
    enums["farm"]["lighthouse"] = 3;
    w.setEnum(std::move(enums));
    w.setFarms(table<Farm>({object({{"id", Amf(10)}}), object({{"id", Amf(11)}, {"code", Amf(1)}}),
                            object({{"id", Amf(12)}, {"code", Amf(2)}}), object({{"id", Amf(13)}, {"code", Amf(3)}})}));
    w.setFarmPoints(table<FarmPoint>({object({{"id", Amf(50)}, {"farmId", Amf(10)}}),
                                      object({{"id", Amf(51)}, {"farmId", Amf(11)}}),
                                      object({{"id", Amf(52)}, {"farmId", Amf(12)}}),
                                      object({{"id", Amf(53)}, {"farmId", Amf(13)}})}));
    struct Case {
        const char* evt;
        int32_t id;
        bool clan;
        bool area;
    };
    const std::vector<Case> cases = {
        {"farmPointUpdated", 50, false, false},     {"farmPointUpdated", 51, true, false},
        {"farmPointUpdated", 52, true, false},      {"farmPointUpdated", 53, true, false},
        {"areaFarmPointUpdated", 50, false, true},  {"areaFarmPointUpdated", 53, true, true},
        {"farmPointUpdated", 77, false, false},
    };
    playertest::ModelRecorder r{Evt::FarmPointUpdated, Evt::AreaFarmPointUpdated};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.evt) + " " + std::to_string(c.id));
        World::instance().deleteUser();
        deliver(event(c.evt, {{"id", Amf(c.id)}, {"state", Amf(2)}}));
        UserVO& u = user();
        const auto& expected = c.clan ? (c.area ? u.clan.areaFarmPoints : u.clan.farmPoints)
                                      : (c.area ? u.areaFarmPoints : u.farmPoints);
        ASSERT_EQ(expected.count(c.id), 1u);
        EXPECT_EQ(expected.at(c.id)->state, 2);
        const size_t total = u.farmPoints.size() + u.areaFarmPoints.size() + u.clan.farmPoints.size() +
                             u.clan.areaFarmPoints.size();
        EXPECT_EQ(total, 1u);
        // A second update changes the stored object in place.
        const UserFarmPointVO* stored = expected.at(c.id).get();
        deliver(event(c.evt, {{"id", Amf(c.id)}, {"state", Amf(3)}}));
        EXPECT_EQ(expected.at(c.id).get(), stored);
        EXPECT_EQ(stored->state, 3);
    }
    EXPECT_EQ(r.seen.size(), 2 * cases.size());
}

TEST_F(ProgressUpdates, DialogsAndPassedOnReplies)
{
    std::vector<int32_t> dice;
    DiceRequests::setDiceWindowHandler([&](const DiceInfo& info) { dice.push_back(info.id()); });
    playertest::ModelRecorder r{Evt::NpcDialog,   Evt::QuestProcessed, Evt::ClanWarHistory, Evt::ShipJournal,
                                Evt::CommandResult, Evt::DiceRollInfo,  Evt::FarmPointAttacked};
    Amf quests = Amf::makeArray();
    quests.push_back(object({{"questId", Amf(4)}}));
    deliver(event("npcDialog", {{"npcId", Amf(9)}, {"items", Amf(true)}, {"quests", quests}}));
    // A reply without history keeps the dialog's quests; one with history
    // replaces them by its own.
    playertest::deliverAndDispatch(createCommandReply("processQuest", object({{"pointId", Amf(1)}})));
    EXPECT_EQ(user().npcDialogNpc.get<QuestDescriptionMap>(NpcDialogData::Field::quests).size(), 1u);
    Amf history = Amf::makeArray();
    history.push_back(object({{"text", Amf("a")}}));
    playertest::deliverAndDispatch(
        createCommandReply("processQuest", object({{"pointId", Amf(2)}, {"history", history}})));
    EXPECT_TRUE(user().npcDialogNpc.get<QuestDescriptionMap>(NpcDialogData::Field::quests).empty());
    EXPECT_EQ(user().npcDialogPoints.get<int32_t>(ProcessQuestData::Field::pointId), 2);
    playertest::deliverAndDispatch(createCommandReply("getClanWarHistory", object({})));
    // The ship journal also reaches the windows waiting for the command.
    playertest::deliverAndDispatch(createCommandReply("getShipJournal", object({})));
    deliver(event("diceInfo", {{"id", Amf(6)}}));
    deliver(event("diceRollInfo", {{"nick", Amf("Ann")}, {"score", Amf(12)}}));
    deliver(event("farmPointAttacked", {{"id", Amf(50)}, {"pretender", object({{"nick", Amf("Bob")}})}}));
    EXPECT_EQ(r.codes(), (std::vector<Evt>{Evt::NpcDialog, Evt::QuestProcessed, Evt::QuestProcessed,
                                           Evt::ClanWarHistory, Evt::ShipJournal, Evt::CommandResult,
                                           Evt::DiceRollInfo, Evt::FarmPointAttacked}));
    EXPECT_EQ(getAnyValue<int32_t>(r.seen[0].second, "npcId", 0), 9);
    EXPECT_TRUE(getAnyValue<bool>(r.seen[0].second, "items", false));
    EXPECT_EQ(r.seen[6].second.count("roll"), 0u);
    EXPECT_EQ(getAnyValue<int32_t>(r.seen[6].second, "score", 0), 12);
    EXPECT_EQ(getAnyValue<BaseUser>(r.seen[7].second, "user", BaseUser()).nick(), "Bob");
    EXPECT_EQ(dice, std::vector<int32_t>{6});
    DiceRequests::setDiceWindowHandler(nullptr);
}

} // namespace progressupdatestest
