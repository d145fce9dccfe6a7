#include "fight/CompleteTurnCmd.h"
#include "fight/FightChangePointCmd.h"
#include "fight/FightReadyCmd.h"
#include "fight/FightSetObserveCmd.h"
#include "fight/FightSetTargetCmd.h"
#include "fight/FightSwitchToDragonCmd.h"
#include "fight/FightUnbindCmd.h"
#include "fight/ItemStatusDispatchCmd.h"
#include "fight/ServEvt.h"
#include "fight/SummonDragonCmd.h"

#include "FightRequestFixture.h"
#include "protocol/ServerEventCode.h"

namespace fightrequests_test {

using namespace fighttest;
using Codes = std::vector<int32_t>;

class FightRequestsTest : public FightRequestFixture {
protected:
    // Sends the request and answers it with the reply's members.
    void answer(const std::shared_ptr<ServCmd>& cmd, Members members)
    {
        CommandsManager::instance()->enqueueAsync(cmd);
        ASSERT_TRUE(cmd->isStarted());
        deliver(reply(cmd->getSeq(), members));
        ASSERT_TRUE(cmd->isCompleted());
    }
};

TEST_F(FightRequestsTest, SendTheirCommandAndMembers)
{
    struct Case {
        std::shared_ptr<ServCmd> cmd;
        const char* name;
        const char* member;
        int32_t value;
    };
    const Case cases[] = {
        {std::make_shared<CompleteTurnCmd>(), "completeTurn", nullptr, 0},
        {std::make_shared<FightChangePointCmd>(5), "fightChangePoint", "fightGraphLinkId", 5},
        {std::make_shared<FightReadyCmd>(), "fightReady", nullptr, 0},
        {makeFightSetObserveCmd(7), "fightSetObserve", "persId", 7},
        {makeFightSetTargetCmd(2, 2), "fightSetTarget", "team", 2},
        {std::make_shared<FightSwitchToDragonCmd>(), "fightSwitchToDragon", nullptr, 0},
        {std::make_shared<FightUnbindCmd>(), "fightUnbind", nullptr, 0},
        {std::make_shared<SummonDragonCmd>(), "summonDragon", nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        client->sent.clear();
        CommandsManager::instance()->addCommand(c.cmd, object({{"urgent", true}}));
        ASSERT_EQ(client->sent.size(), 1u);
        EXPECT_EQ(client->sent[0]["cmd"].toString(), c.name);
        if (c.member)
            EXPECT_EQ(client->sent[0][c.member].toInt(), c.value);
    }
    // The makers make observation and targeting urgent in a fight only.
    EXPECT_TRUE(makeFightSetObserveCmd(0)->isUrgent());
    FightModel::instance().setInFight(false);
    EXPECT_FALSE(makeFightSetTargetCmd(0, 1)->isUrgent());
    // Out of a fight only the readiness is sent.
    client->sent.clear();
    auto unbind = std::make_shared<FightUnbindCmd>();
    auto ready = std::make_shared<FightReadyCmd>();
    CommandsManager::instance()->enqueueAsync(unbind, {"fpair1"});
    CommandsManager::instance()->enqueueAsync(ready, {"fpair2"});
    ASSERT_EQ(client->sent.size(), 1u);
    EXPECT_EQ(client->sent[0]["cmd"].toString(), "fightReady");
    EXPECT_FALSE(unbind->isStarted());
}

TEST_F(FightRequestsTest, ReadinessIsAnnouncedUnlessTheReplyBringsANewOpponent)
{
    for (bool withOpponent : {false, true}) {
        SCOPED_TRACE(withOpponent);
        self->setReady(false);
        modelEvents.codes.clear();
        auto cmd = std::make_shared<FightReadyCmd>();
        CommandsManager::instance()->enqueueAsync(cmd, {"fpair1"});
        auto r = reply(cmd->getSeq(), {{"status", true}});
        r->events = std::make_shared<BaseEvent::List>();
        r->events->push_back(serverEvent(object({{"evt", "damage"}}), 24));
        if (withOpponent)
            r->events->push_back(
                serverEvent(object({{"evt", "pairChange"}, {"oppId", 2}}), int32_t(ServerEventCode::PairChange)));
        deliver(r);
        EXPECT_TRUE(self->isReady());
        EXPECT_EQ(modelEvents.codes, withOpponent ? Codes{} : Codes{47});
    }
}

TEST_F(FightRequestsTest, ObservationEndedByTheServerClearsTheObservedFighter)
{
    FightModel& model = FightModel::instance();
    for (int32_t persId : {7, 0}) {
        SCOPED_TRACE(persId);
        model.setObserved(enemy);
        modelEvents.codes.clear();
        answer(makeFightSetObserveCmd(persId), {{"status", true}, {"persId", persId}});
        EXPECT_EQ(model.getObserved() == nullptr, persId == 0);
        EXPECT_EQ(modelEvents.codes, persId == 0 ? (Codes{43, 48}) : Codes{});
    }
}

TEST_F(FightRequestsTest, ADroppedTargetIsAppliedWithOneItemStatusStep)
{
    FightModel& model = FightModel::instance();
    for (int32_t persId : {2, 0}) {
        SCOPED_TRACE(persId);
        model.setEnemyTarget(enemy);
        modelEvents.codes.clear();
        answer(makeFightSetTargetCmd(persId, 2), {{"status", true}});
        EXPECT_EQ(model.getEnemyTarget() == nullptr, persId == 0);
        EXPECT_EQ(modelEvents.codes, persId == 0 ? (Codes{52}) : Codes{});
    }
    // A failure names the team.
    modelEvents.codes.clear();
    answer(makeFightSetTargetCmd(2, 2), {{"status", false}});
    EXPECT_EQ(modelEvents.codes, (Codes{72}));
    EXPECT_EQ(getAnyValue<int32_t>(modelEvents.last, "team", 0), 2);
    // While the fight's end is pending a dropped target is left alone.
    model.setFinishPending(true);
    model.setEnemyTarget(enemy);
    answer(makeFightSetTargetCmd(0, 2), {{"status", true}});
    EXPECT_EQ(model.getEnemyTarget(), enemy);
}

TEST_F(FightRequestsTest, TurnPointAndDragonRepliesReachTheModel)
{
    FightModel& model = FightModel::instance();
    answer(std::make_shared<CompleteTurnCmd>(), {{"status", false}});
    EXPECT_EQ(modelEvents.codes, (Codes{37}));

    // A known link moves the player's fighter and clears observation and
    // targets; an unknown one changes nothing.
    model.setObserved(enemy);
    model.setEnemyTarget(enemy);
    answer(std::make_shared<FightChangePointCmd>(6), {{"status", true}});
    EXPECT_EQ(model.getObserved(), enemy);
    answer(std::make_shared<FightChangePointCmd>(5), {{"status", true}});
    EXPECT_EQ(self->getFightGraphPointId(), 12);
    EXPECT_FALSE(model.getObserved());
    EXPECT_FALSE(model.getEnemyTarget());
    EXPECT_FALSE(model.getAllyTarget());

    modelEvents.codes.clear();
    answer(std::make_shared<SummonDragonCmd>(),
           {{"status", true}, {"dragonPersId", 30}, {"dragon", object({{"id", 30}, {"team", 1}, {"dragon", 1}})}});
    EXPECT_EQ(self->getSummonedDragonId(), 30);
    EXPECT_TRUE(model.findFighter(30));
    answer(std::make_shared<SummonDragonCmd>(), {{"status", false}});
    EXPECT_EQ(modelEvents.codes, (Codes{49, 50}));
}

TEST_F(FightRequestsTest, TheItemStatusStepRunsAtOnceInAndOutOfAFight)
{
    for (bool inFight : {true, false}) {
        FightModel::instance().setInFight(inFight);
        modelEvents.codes.clear();
        auto step = makeItemStatusDispatchCmd();
        CommandsManager::instance()->addCommand(step);
        EXPECT_TRUE(step->isCompleted());
        EXPECT_EQ(modelEvents.codes, (Codes{52}));
        EXPECT_TRUE(CommandsManager::instance()->getQueues().empty());
    }
}

TEST_F(FightRequestsTest, ServerEventStepsRunInTheFightQueueOnlyDuringAFight)
{
    auto damage = std::make_shared<ServEvt>("damage", serverEvent(object({{"evt", "damage"}}), 24));
    EXPECT_EQ(damage->queueNames, (std::vector<std::string>{"fight"}));
    EXPECT_EQ(damage->waitCount, 1);
    EXPECT_FALSE(damage->isInCast() || damage->isInDmg());
    EXPECT_TRUE(damage->canRun());
    FightModel::instance().setInFight(false);
    EXPECT_FALSE(damage->canRun());
    CommandsManager::instance()->enqueue(damage);
    EXPECT_FALSE(damage->isStarted());
    CommandsManager::instance()->step(0.1f);
    EXPECT_TRUE(CommandsManager::instance()->getCommands().empty());
}

} // namespace fightrequests_test
