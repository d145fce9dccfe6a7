#include "FightModelFixture.h"

#include "core/ExpressionTestSupport.h"
#include "fight/model/FightEffectVO.h"
#include "network/VeskuServer.h"

namespace fightmodeltest {

using exprtest::num;

// A fight state with the player (1, team 1), an enemy bot (2), a teammate
// (3) and a dead enemy (4).
Amf fullState()
{
    Amf spells = obj({
        {"1", obj({{"k1", obj({{"srcType", 1}, {"cnt", 3}, {"itemTplId", 500}})}})},
        {"3", obj({{"1", obj({{"itemTplId", 600}})}, {"2", obj({{"itemTplId", 700}})}})},
        {"5", obj({{"k2", obj({{"cnt", 4}})}})},
    });
    Amf persSelf = obj({
        {"id", 1},
        {"team", 1},
        {"ready", true},
        {"spells", spells},
        {"spellCd", obj({{"10", 3}, {"99", 1}})},
        {"spellCosts", obj({{"11", 0.5}})},
        {"dmg", 40},
        {"statKilledUsers", "2"},
        {"nextStands", obj({{"0", 5}})},
        {"pairState", obj({{"active", true},
                           {"opp", obj({{"id", 2}, {"team", 2}})},
                           {"remained", 10},
                           {"trg", obj({{"0", obj({{"team", 2}, {"persId", 2}, {"id", 2}})}})}})},
    });
    return obj({
        {"id", "f1"},
        {"title", "Duel"},
        {"closed", true},
        {"areaId", 7},
        {"level", 12},
        {"pvp", 1},
        {"vars", obj({{"tournament", 1}, {"round", 2}})},
        {"evtId", 99},
        {"evtTime", 5.0},
        {"persList", list({obj({{"id", 1}, {"team", 1}, {"hp", 80}, {"maxHp", 100}}),
                           obj({{"id", 2}, {"team", 2}, {"bot", 1}, {"nick", "Wolf"}}),
                           obj({{"id", 3}, {"team", 1}, {"nick", "Mate"}}),
                           obj({{"id", 4}, {"team", 2}, {"dead", 1}})})},
        {"persSelf", persSelf},
    });
}

TEST_F(FightModelTest, ParseAppliesAWholeFightState)
{
    UserVO& user = World::instance().getUser();
    user.nick = "Me";
    user.level = 30;
    user.honor2 = 8;
    World::instance().setItemTpls({{500, tpl({{"id", 500}})}, {501, tpl({{"id", 501}, {"stacked", true}})}});
    bagItem("k1", 500, {{"bag", 1}});
    bagItem("k2", 501, {{"belt", 2}});
    FightModel& model = FightModel::instance();
    Heard heard;
    heard.listen(model, {Evt::FightHasTeammates, Evt::FightStatsChanged, Evt::TargetChanged, Evt::FighterAdded});

    model.parse(fullState());

    // Info and counters.
    EXPECT_TRUE(model.inFight);
    EXPECT_EQ(model.id, "f1");
    EXPECT_EQ(model.title, "Duel");
    EXPECT_EQ(model.closed, -1);
    EXPECT_EQ(model.areaId, 7);
    EXPECT_EQ(model.level, 12);
    EXPECT_TRUE(model.pvp);
    EXPECT_TRUE(model.isTournament(false));
    EXPECT_EQ(model.damage, 40);
    EXPECT_EQ(model.killedUsers, 2);
    EXPECT_EQ(model.nextStands, (AmfLongMap<int32_t>{{0, 5}}));
    // Self and active.
    EXPECT_EQ(model.selfId, 1);
    EXPECT_EQ(model.selfTeam, 1);
    ASSERT_TRUE(model.self);
    EXPECT_EQ(model.self, model.active);
    EXPECT_EQ(model.self, model.users.find(1));
    EXPECT_EQ(model.self->nick, "Me");
    EXPECT_EQ(model.self->level, 30);
    EXPECT_EQ(model.self->honor2, 8);
    EXPECT_EQ(model.self->resurrectItemTplId, 600);
    EXPECT_EQ(model.self->dragonformItemTplId, 700);
    // Fighters and teams.
    EXPECT_EQ(model.users.fighters.size(), 4u);
    EXPECT_EQ(model.users.teamCount(1), 2);
    EXPECT_EQ(model.users.teamCount(2), 2);
    EXPECT_EQ(model.users.deadCount(1), 0);
    EXPECT_EQ(model.users.deadCount(2), 1);
    EXPECT_EQ(heard.count(Evt::FighterAdded), 4);
    EXPECT_TRUE(model.hasTeammates);
    EXPECT_EQ(heard.count(Evt::FightHasTeammates), 1);
    // Spell keys and the bag counts the sources carry.
    EXPECT_EQ(model.spellKeys, (std::set<std::string>{"1", "2", "k1", "k2"}));
    EXPECT_EQ(model.itemSpellKeys, (std::map<int32_t, std::string>{{500, "k1"}}));
    const Bag& bag = user.getBag();
    EXPECT_EQ(CpyItemsCL::countAt(*bag.findItem("k1"), "bag"), 3);
    EXPECT_EQ(CpyItemsCL::countAt(*bag.findItem("k2"), "belt"), 4);
    // Cooldowns and cost factors of the known groups only.
    EXPECT_EQ(model.spellCd, (AmfLongMap<int32_t>{{10, 3}, {99, 1}}));
    ASSERT_EQ(model.spellGroupStates.size(), 2u);
    EXPECT_EQ(model.spellGroupStates[10].cooldown, 3);
    EXPECT_EQ(model.spellGroupStates[10].costFactor, 1.0);
    EXPECT_EQ(model.spellGroupStates[11].cooldown, 0);
    EXPECT_EQ(model.spellGroupStates[11].costFactor, 0.5);
    // The pair: the opponent, the player's turn, the round clock, the target.
    ASSERT_TRUE(model.getActiveOpponent());
    EXPECT_EQ(model.getActiveOpponent(), model.users.find(2));
    EXPECT_EQ(model.users.find(2)->nick, "Wolf");
    EXPECT_EQ(model.fightMode, 27);
    EXPECT_EQ(model.active->active, 1);
    EXPECT_DOUBLE_EQ(model.roundEndTime, getServerTime() + 10.0);
    EXPECT_EQ(model.enemyTarget, model.users.find(2));
    EXPECT_FALSE(model.allyTarget);
    EXPECT_EQ(heard.count(Evt::TargetChanged), 1);
    EXPECT_GE(heard.count(Evt::FightStatsChanged), 1);
}

TEST_F(FightModelTest, ParseInfoReadsOnlyThePresentKeys)
{
    FightModel& model = FightModel::instance();
    struct Case {
        Amf closed;
        int32_t expected;
    };
    const Case cases[] = {{Amf(true), -1}, {Amf(1), -1}, {Amf(2.5), -1}, {Amf("7"), -1},
                          {Amf(false), 0},  {Amf(0), 0},  {Amf("0"), 0},   {Amf(), 0}};
    for (const Case& c : cases) {
        model.closed = 5;
        model.parseInfo(obj({{"closed", c.closed}}));
        EXPECT_EQ(model.closed, c.expected) << c.closed.dump();
    }
    model.closed = 5;
    model.parseInfo(obj({{"level", "9"}, {"id", 123}, {"noUnbind", 1}, {"epic", "0"}, {"arenaAreaId", 2.9}}));
    EXPECT_EQ(model.closed, 5);
    EXPECT_EQ(model.level, 9);
    EXPECT_EQ(model.id, "123");
    EXPECT_TRUE(model.noUnbind);
    EXPECT_FALSE(model.epic);
    EXPECT_EQ(model.arenaAreaId, 2);
    // Not an object: nothing.
    model.parseInfo(Amf("level"));
    EXPECT_EQ(model.level, 9);
}

TEST_F(FightModelTest, IsSpellAvailableRefusesAndCasts)
{
    FightModel& model = FightModel::instance();
    UserVO& user = World::instance().getUser();
    user.level = 10;
    auto self = FightUserVO::create(event(obj({{"id", 1}, {"team", 1}, {"ready", true}}), 145));
    auto enemy = FightUserVO::create(event(obj({{"id", 2}, {"team", 2}}), 49));
    auto immune = FightUserVO::create(event(obj({{"id", 3}, {"team", 2}}), 49));
    auto shield = std::make_shared<FightEffectVO>();
    shield->parse(obj({{"id", 1}, {"immuns", 4}}));
    immune->effects.add(shield);
    model.self = self;
    model.active = self;
    self->opp = enemy;
    model.spellKeys = {"k"};

    const ItemTpl plain = tpl({{"id", 70}, {"spellTargetType", 2}, {"level", 10}});
    const ItemTpl tooHigh = tpl({{"id", 71}, {"spellTargetType", 2}, {"level", 11}});
    const ItemTpl dragonOnly = tpl({{"id", 72}, {"spellTargetType", 2}, {"spellDragon", true}});
    const ItemTpl noTargetType = tpl({{"id", 73}, {"spellTargetType", 9}});
    const ItemTpl fire = tpl({{"id", 74}, {"spellTargetType", 4}, {"spellDmgType", 4}});
    const ItemTpl restricted = tpl({{"id", 75}, {"spellTargetType", 1},
                                    {"spellRestrict", num(0)}});
    const ItemTpl allowed = tpl({{"id", 76}, {"spellTargetType", 1},
                                 {"spellRestrict", num(1)}});

    struct Case {
        const char* what;
        const ItemTpl* tpl;
        std::string key;
        std::string srcType;
        std::function<void()> prepare;
        bool expected;
    };
    const auto none = [] {};
    const Case cases[] = {
        {"no template", nullptr, "k", "bag", none, false},
        {"not ready", &plain, "k", "bag", [&] { self->ready = false; }, false},
        {"level above the player's", &tooHigh, "k", "bag", none, false},
        {"dragon spell without dragon", &dragonOnly, "k", "bag", none, false},
        {"unknown target type", &noTargetType, "k", "bag", none, false},
        {"key not usable", &plain, "x", "bag", none, false},
        {"\"Book\" is not \"book\"", &plain, "x", "Book", none, false},
        {"no opponent", &plain, "k", "bag", [&] { self->opp = nullptr; }, false},
        {"immune target", &fire, "k", "bag", [&] { model.enemyTarget = immune; }, false},
        {"restriction 0", &restricted, "k", "bag", none, false},
        {"no active fighter", &plain, "k", "bag", [&] { model.active = nullptr; }, false},
        {"passes", &plain, "k", "bag", none, true},
        {"book needs no key", &plain, "x", "book", none, true},
        {"restriction 1", &allowed, "k", "bag", none, true},
        {"bot caster: the immunity holds against players only",
         &fire, "k", "bag",
         [&] {
             model.enemyTarget = immune;
             shield->botCast = 2;
             immune->effects.recomputeSums();
             self->bot = 1;
         },
         true},
    };
    for (const Case& c : cases) {
        self->ready = true;
        self->opp = enemy;
        self->bot = 0;
        shield->botCast = 3;
        immune->effects.recomputeSums();
        model.active = self;
        model.enemyTarget = nullptr;
        c.prepare();
        EXPECT_EQ(model.isSpellAvailable(c.key, c.tpl, c.srcType, true), c.expected) << c.what;
    }
    EXPECT_TRUE(casts.empty());

    // Unchecked: the cast goes out with the source and the target.
    model.active = self;
    self->opp = enemy;
    self->ready = true;
    EXPECT_TRUE(model.isSpellAvailable("k", &plain, "bag", false));
    EXPECT_TRUE(model.isSpellAvailable("x", &plain, "book", false));
    ASSERT_EQ(casts.size(), 2u);
    EXPECT_EQ(casts[0].srcType, 1);
    EXPECT_EQ(casts[0].srcId, Amf("k"));
    EXPECT_EQ(casts[0].targetId, 2);
    EXPECT_EQ(casts[1].srcType, 6);
    EXPECT_EQ(casts[1].srcId, Amf(70));
    // The fight's end pending: still available, nothing sent.
    model.finishPending = true;
    EXPECT_TRUE(model.isSpellAvailable("k", &plain, "bag", false));
    EXPECT_EQ(casts.size(), 2u);
}

TEST_F(FightModelTest, SetTargetTogglesAndStopsWhenTheFightEnds)
{
    FightModel& model = FightModel::instance();
    auto enemy = FightUserVO::create(event(obj({{"id", 2}, {"team", 2}}), 49));
    auto ally = FightUserVO::create(event(obj({{"id", 3}, {"team", 1}}), 49));
    model.setTarget(enemy);
    model.enemyTarget = enemy;
    model.setTarget(enemy);
    model.allyTarget = ally;
    model.setTarget(ally);
    model.setTarget(nullptr);
    model.finishPending = true;
    model.setTarget(enemy);
    const std::vector<std::pair<int32_t, int32_t>> expected = {{2, 2}, {0, 2}, {0, 1}};
    EXPECT_EQ(targets, expected);
    // The request changes nothing: the server's answer does.
    EXPECT_EQ(model.enemyTarget, enemy);
}

TEST_F(FightModelTest, ApplyTargetSetsClearsAndAnnounces)
{
    FightModel& model = FightModel::instance();
    model.active = model.users.update(event(obj({{"id", 1}, {"team", 1}}), 145));
    Heard heard;
    heard.listen(model, {Evt::TargetChanged, Evt::TargetDropped});
    model.applyTarget(obj({{"team", 2}, {"persId", 5}, {"id", 5}}), true);
    ASSERT_TRUE(model.enemyTarget);
    EXPECT_EQ(model.enemyTarget->id, 5);
    model.applyTarget(obj({{"team", 2}, {"persId", 0}}), false);
    EXPECT_FALSE(model.enemyTarget);
    model.applyTarget(obj({{"team", 1}, {"id", 6}}), true);
    ASSERT_TRUE(model.allyTarget);
    EXPECT_EQ(model.allyTarget->id, 6);
    EXPECT_EQ(heard.codes(), (std::vector<Evt>{Evt::TargetChanged, Evt::TargetDropped, Evt::TargetChanged}));
    EXPECT_EQ(getAnyValue<int32_t>(heard.entries[1].params, "persId", 0), 5);
}

TEST_F(FightModelTest, QueuesForFighterFollowTheArenaPairs)
{
    FightModel& model = FightModel::instance();
    model.selfId = 1;
    auto self = model.users.update(event(obj({{"id", 1}, {"team", 1}}), 145));
    auto opp = model.users.update(event(obj({{"id", 2}, {"team", 2}}), 49));
    auto watched = model.users.update(event(obj({{"id", 3}, {"team", 1}}), 49));
    auto watchedOpp = model.users.update(event(obj({{"id", 4}, {"team", 2}}), 49));
    auto waiting = model.users.update(event(obj({{"id", 5}, {"team", 2}}), 49));
    auto elsewhere = model.users.update(event(obj({{"id", 6}, {"team", 2}}), 49));
    model.active = self;
    self->opp = opp;
    model.observed = watched;
    watched->opp = watchedOpp;
    watched->waitingOpponents[5] = event(obj({{"id", 5}}), 31);
    const std::vector<std::string> defaults = {"main", "fight"};
    struct Case {
        int32_t id;
        std::vector<std::string> expected;
    };
    const Case cases[] = {{1, {"fpair1"}},    {2, {"fpair1"}}, {3, {"fpair2"}},
                          {4, {"fpair2"}},    {5, {"fpair2"}}, {6, defaults},
                          {99, defaults}};
    for (const Case& c : cases)
        EXPECT_EQ(model.queuesForFighter(c.id, defaults), c.expected) << c.id;
}

TEST_F(FightModelTest, ResetEmptiesTheModelBetweenTwoFights)
{
    FightModel& model = FightModel::instance();
    Heard heard;
    heard.listen(model, {Evt::FighterAdded, Evt::FightNotification});
    model.parse(fullState());
    model.finishPending = true;
    model.pendingCastSpellId = 9;
    model.stateReloaded = true;
    model.spellGroupStates[10].cooldown = 7;
    const std::shared_ptr<FightUserVO> formerSelf = model.self;

    model.reset();
    EXPECT_FALSE(model.inFight);
    EXPECT_FALSE(model.finishPending);
    EXPECT_FALSE(model.stateReloaded);
    EXPECT_EQ(model.pendingCastSpellId, 0);
    EXPECT_TRUE(model.id.empty());
    EXPECT_TRUE(model.vars.isUndefined());
    EXPECT_FALSE(model.self || model.active || model.enemyTarget || model.observed);
    EXPECT_TRUE(model.users.fighters.empty());
    EXPECT_TRUE(model.itemSpellKeys.empty());
    ASSERT_EQ(model.spellGroupStates.size(), 2u);
    EXPECT_EQ(model.spellGroupStates[10].cooldown, 0);
    // Kept: the listeners, the request hooks, the counters.
    EXPECT_TRUE(model.hasListener(Evt::FighterAdded, &heard));
    EXPECT_TRUE(model.requests.castSpell);
    EXPECT_EQ(model.selfId, 1);

    // The second fight starts afresh.
    Amf second = fullState();
    second["persList"] = list({obj({{"id", 1}, {"team", 2}}), obj({{"id", 9}, {"team", 1}, {"bot", 1}})});
    second["persSelf"]["team"] = 2;
    second["persSelf"].members().erase("pairState");
    model.parse(second);
    EXPECT_NE(model.self, formerSelf);
    EXPECT_EQ(model.selfTeam, 2);
    EXPECT_EQ(model.users.teamCount(1), 1);
    EXPECT_EQ(model.users.teamCount(2), 1);
    EXPECT_EQ(model.users.deadCount(2), 0);
    EXPECT_FALSE(model.hasTeammates);
    EXPECT_FALSE(model.enemyTarget);
}

TEST_F(FightModelTest, AHostileFighterListIsRefusedAndTheModelKept)
{
    FightModel& model = FightModel::instance();
    model.parse(fullState());
    Amf hostile = fullState();
    Amf many = Amf::makeArray();
    for (size_t i = 0; i < FightUsers::MaxFighters + 1; ++i)
        many.push_back(obj({{"id", int32_t(i)}}));
    hostile["persList"] = many;
    hostile["id"] = "other";
    model.parse(hostile);
    EXPECT_EQ(model.id, "f1");
    EXPECT_EQ(model.users.fighters.size(), 4u);
    EXPECT_EQ(model.users.teamCount(1), 2);
}

TEST_F(FightModelTest, DropSpellSourceByKeyOrTemplate)
{
    FightModel& model = FightModel::instance();
    model.spellKeys = {"a", "b"};
    model.itemSpellKeys = {{50, "b"}};
    model.dropSpellSource("a", 0);
    model.dropSpellSource("gone", 50);
    model.dropSpellSource("gone", 50);
    model.dropSpellSource("", 0);
    EXPECT_TRUE(model.spellKeys.empty());
    EXPECT_EQ(itemStatusRequests, 2);
    EXPECT_EQ(model.itemSpellKeys.size(), 1u);
}

} // namespace fightmodeltest
