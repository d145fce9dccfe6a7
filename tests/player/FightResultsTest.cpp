#include "core/Model.h"
#include "core/Updater.h"
#include "data/World.h"
#include "fight/model/FightModel.h"
#include "player/MainWindowRequests.h"
#include "player/UserVO.h"

#include "player/ModelRecorder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fightresultstest {

using core::Amf;

// What reached the window ("show <id> <argument>") and the fight model
// ("tile <id>"), in order.
class Deliveries : public EventListener {
public:
    Deliveries()
    {
        FightModel::instance().addListener(Evt::FightNotification, this);
        MainWindowRequests::setFightResultsHandler([this](const FightResultVO& r, float showNow) {
            seen.push_back("show " + r.getFightId() + " " + std::to_string(showNow).substr(0, 4));
        });
    }
    ~Deliveries() override { MainWindowRequests::clearHandlers(); }
    void onEvent(Evt, EventDispatcher*, const EventParams& params) override
    {
        const FightResultVO* vo = findAnyValue<FightResultVO>(params, "vo");
        seen.push_back("tile " + (vo ? vo->getFightId() : std::string("?")) + " " +
                       getAnyValue<std::string>(params, "type", ""));
    }
    std::vector<std::string> seen;
};

FightResultVO result(const std::string& id, const std::string& next = "")
{
    FightResultVO r;
    r.setFightId(id);
    r.setNextFightId(next);
    return r;
}

void tick(float dt)
{
    EventParams params;
    params["time"] = dt;
    Updater::instance()->dispatchEvent(Evt::Update, params);
}

class FightResults : public ::testing::Test {
protected:
    void TearDown() override
    {
        FightModel::instance().reset();
        World::instance().deleteUser();
        Model::instance()->dispatchQueuedEvents();
    }
    static FightResultsCL& results() { return World::instance().getUser().fightResults; }
};

TEST_F(FightResults, HalfASecondThenOnePerTickInIdOrder)
{
    Deliveries d;
    results().addResult(result("b"));
    results().addResult(result("a"));
    EXPECT_TRUE(Updater::instance()->hasListener(Evt::Update, &results()));
    tick(0.2f);
    tick(0.2f);
    EXPECT_TRUE(d.seen.empty());
    tick(0.1f); // 0.5 reached by the sum
    EXPECT_EQ(d.seen, std::vector<std::string>{"tile a fightresults"});
    tick(0.0f); // b was not counted down in a's tick: 0.1 left
    EXPECT_EQ(d.seen.size(), 1u);
    tick(0.1f);
    EXPECT_EQ(d.seen.back(), "tile b fightresults");
    EXPECT_FALSE(Updater::instance()->hasListener(Evt::Update, &results()));
    // A delivery without a stored result uses the empty one: shown with 0.75.
    results().deliverResult(results().emptyResult, false);
    EXPECT_EQ(d.seen.back(), "show  0.75");
}

TEST_F(FightResults, InAFightTheRoundDecides)
{
    Deliveries d;
    MainWindowRequests::setStateSource([] { return MainWindowRequests::FightState; });
    FightModel& fight = FightModel::instance();
    struct Case {
        bool tournament;
        Amf round;
        std::string fightId;
        std::string next;
        bool force;
        std::string expected;
    };
    const Case cases[] = {
        {true, Amf(3), "f", "", false, "tile f fightresults"},    // tournament rounds 1-6
        {true, Amf(7), "f", "", false, "show f 0.00"},            // final round, own fight
        {true, Amf(7), "f", "n", false, "tile f fightresults"},   // a next fight follows
        {false, Amf(0), "f", "", false, "show f 0.00"},           // plain fight, own result
        {false, Amf(0), "g", "", false, "tile g fightresults"},   // another fight's result
        {true, Amf("4"), "f", "", true, "show f 0.00"},           // forced
    };
    for (const Case& c : cases) {
        fight.id = "f";
        fight.vars = Amf::makeArray();
        fight.vars["tournament"] = int32_t(c.tournament ? 1 : 0);
        fight.vars["round"] = c.round;
        results().deliverResult(result(c.fightId, c.next), c.force);
        EXPECT_EQ(d.seen.back(), c.expected) << c.round.dump() << c.fightId;
    }
}

TEST_F(FightResults, OnlyTheResetReasonDropsThem)
{
    for (const char* reason : {"userState", "init", "reset"}) {
        results().addResult(result("a"));
        results().lastSkinnerFightId = "a";
        World::instance().getUser().reset(reason);
        const bool dropped = std::string(reason) == "reset";
        EXPECT_EQ(results().results.empty(), dropped) << reason;
        EXPECT_EQ(Updater::instance()->hasListener(Evt::Update, &results()), !dropped) << reason;
    }
}

} // namespace fightresultstest
