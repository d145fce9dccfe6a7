#include "core/ExpressionTree.h"

#include "core/Amf.h"
#include "data/Area.h"
#include "data/BgRole.h"
#include "data/BotTpl.h"
#include "data/DragonformSettings.h"
#include "data/DropValue.h"
#include "data/ItemTpl.h"
#include "data/Settings.h"
#include "data/TemplateInjuryTpl.h"
#include "data/UserCondition.h"
#include "data/UserValue.h"
#include "data/World.h"
#include "fight/model/DragonformVO.h"
#include "fight/model/FightModel.h"
#include "fight/model/FightUserVO.h"
#include "player/UserVO.h"

#include "core/ExpressionTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using core::Amf;
using exprtest::FakeObject;
using exprtest::call;
using exprtest::eval;
using exprtest::num;

// The expression functions reading World's player, the fight model and
// World's tables through the hooks World installs.
namespace {

class WorldExpressions : public ::testing::Test {
protected:
    void SetUp() override { clearWorld(); }
    void TearDown() override { clearWorld(); }

    static void clearWorld()
    {
        World& world = World::instance();
        world.deleteUser();
        world.setUserValues({});
        world.setDropValues({});
        world.setUserConditions({});
        world.setAreas({});
        world.setItemTpls({});
        world.setInjuries({});
        world.setSettings({});
        world.setFightConst({});
        world.setDragonformSettings({});
        FightModel::instance().reset();
    }

    static UserVO& user() { return World::instance().getUser(); }

    // A context as the static-data checks build it: both objects the player.
    static ExpressionContext playerContext()
    {
        ExpressionContext c;
        c.activator = c.instance = &user();
        return c;
    }

    // A record read from the given members.
    template <class Record>
    static Record record(std::initializer_list<std::pair<const char*, Amf>> members)
    {
        Amf source = Amf::makeArray();
        for (const auto& m : members)
            source[m.first] = m.second;
        return Record::fromAmf(source);
    }

    // Stores an item of the template with the place counts in the player's
    // bag, and the template with its id in the static data.
    static void bagItem(const std::string& id, int32_t tplId, std::initializer_list<std::pair<const char*, int32_t>> places)
    {
        ItemData item;
        item.setId(id);
        item.setItemTplId(tplId);
        ItemPlaceType counts;
        counts.hasCounts = true;
        for (const auto& p : places)
            counts[p.first] = p.second;
        item.setPlace(counts);
        user().bag.addItem(item);
        auto tpls = World::instance().getItemTpls();
        Amf source = Amf::makeArray();
        source["id"] = tplId;
        tpls[tplId] = ItemTpl::fromAmf(source);
        World::instance().setItemTpls(tpls);
    }

    // A dragon-form item template of the trend.
    static ItemTpl formTpl(int32_t trend)
    {
        Amf source = Amf::makeArray();
        source["id"] = 302;
        source["trend"] = trend;
        return ItemTpl::fromAmf(source);
    }

    static ItemTpl itemTpl(int32_t buffGroupId)
    {
        Amf source = Amf::makeArray();
        source["buffGroupId"] = buffGroupId;
        return ItemTpl::fromAmf(source);
    }
};

TEST_F(WorldExpressions, ContextFunctions)
{
    UserVO& me = user();
    me.level = 20;
    me.nick = "me";
    ExpressionContext c = playerContext();

    // No clan: context.clan reaches the clan object, whose level is 0; the
    // player's clan exists as an object even without a clan.
    EXPECT_EQ(eval(call("context.clan", {call("value.level")}), c), 0.0);
    me.clan.id = 5;
    me.clan.level = 3;
    EXPECT_EQ(eval(call("context.clan", {call("value.level")}), c), 3.0);
    EXPECT_EQ(eval(call("context.instance", {call("value.level")}), c), 3.0);

    // context.clan only from the player itself.
    FakeObject stranger;
    ExpressionContext strangers;
    strangers.instance = &stranger;
    EXPECT_EQ(eval(call("context.clan", {call("cond.ctrue")}), strangers), 0.0);
    // context.instance needs an object with a clan.
    EXPECT_EQ(eval(call("context.instance", {call("cond.ctrue")}), strangers), 0.0);
    ExpressionContext nothing;
    EXPECT_EQ(eval(call("context.instance", {call("cond.ctrue")}), nothing), 0.0);

    // context.instance lifts a refusal only when the caller has none.
    const Amf refuse = call("context.instance", {call("cond.err", {call("cond.cfalse"), Amf("clan too small")})});
    EXPECT_EQ(eval(refuse, c), 0.0);
    EXPECT_EQ(c.message, "clan too small");
    c.message = "earlier";
    eval(refuse, c);
    EXPECT_EQ(c.message, "earlier");
    // context.clan does not lift it, and copies keep their own variables.
    ExpressionContext d = playerContext();
    eval(call("context.clan", {call("cond.cand", {call("value.setVar", {Amf("v"), num(1)}),
                                                  call("cond.err", {call("cond.cfalse"), Amf("x")})})}),
         d);
    EXPECT_EQ(d.message, "");
    EXPECT_EQ(d.variables.count("v"), 0u);

    // context.activator
    FakeObject actor;
    actor.level = 99;
    ExpressionContext e = playerContext();
    e.activator = &actor;
    EXPECT_EQ(eval(call("context.activator", {call("value.level")}), e), 99.0);

    // context.dragon: without a dragon the second argument in the caller's
    // context, and 0 with one argument or a literal second.
    ExpressionContext f = playerContext();
    EXPECT_EQ(eval(call("context.dragon", {call("value.level"), call("value.level")}), f), 20.0);
    EXPECT_EQ(eval(call("context.dragon", {call("value.level")}), f), 0.0);
    EXPECT_EQ(eval(call("context.dragon", {call("value.level"), Amf(int32_t(4))}), f), 0.0);
    World::instance().setBotTpls({{1, record<BotTpl>({{"id", Amf(int32_t(1))}, {"level", Amf(int32_t(8))}})}});
    me.dragon.botTplId = 1;
    EXPECT_EQ(eval(call("context.dragon", {call("value.level"), call("value.level")}), f), 8.0);
    EXPECT_EQ(eval(call("cond.userHasDragon"), f), 1.0);

    // context.event: a fresh context on the event object.
    me.activeEvents.events[7] = EventInfo();
    ExpressionContext g = playerContext();
    g.message = "kept";
    EXPECT_EQ(eval(call("context.event", {Amf(int32_t(7)), call("cond.eventIsActive")}), g), 1.0);
    EXPECT_EQ(eval(call("context.event", {Amf(int32_t(8)), call("cond.eventIsActive")}), g), 0.0);
    EXPECT_EQ(eval(call("context.event", {Amf(int32_t(7)), call("value.getVar", {Amf("q")})}), g), 0.0);
    EXPECT_EQ(g.variables.count("q"), 0u);
    EXPECT_EQ(eval(call("context.event", {Amf(int32_t(7)), call("cond.err", {call("cond.cfalse"), Amf("m")})}), g),
              0.0);
    EXPECT_EQ(g.message, "kept");
    EXPECT_EQ(eval(call("cond.eventIsActive"), g), 0.0);
}

TEST_F(WorldExpressions, PlayerModelQuestions)
{
    UserVO& me = user();
    me.admin = true;
    me.access.set<AccessType::Field::gameSuperModerator>(true);
    me.activeFarmProf = 4;
    me.recipes[10] = UserInfoRecipe();
    me.mounts[3] = 1;
    bagItem("a", 100, {{"bag", 2}});
    bagItem("b", 100, {{"bag", 5}, {"slots", 1}});
    bagItem("c", 200, {{"collections", 9}});
    me.moneyBonus.setBonus(15);
    me.tasks[1].finished = true;
    me.tasks[2].goals[21].reached = false;
    me.tasks[2].goals[22].reached = true;
    me.clan.id = 9;
    me.buffs[1] = record<BuffData>({{"id", Amf(int32_t(1))}, {"injuryId", Amf(int32_t(44))}});
    me.dock.setId(1);
    me.dock.setDockTplId(6);
    me.dock.setState(2);
    {
        // The player's clan role grants "invite".
        Amf permissions = Amf::makeArray();
        permissions["invite"] = true;
        me.clan.setRole(record<ClanRole>({{"id", Amf("officer")}, {"permissions", permissions}}));
        me.clan.setMembers({record<BaseUser>({{"nick", Amf(me.nick)}, {"clanRoleId", Amf("officer")}})});
    }
    World::instance().setSettings(record<Settings>({{"interKindClan", Amf(int32_t(9))}}));
    World::instance().setInjuries({{44, Template::InjuryTpl()}});
    // These ignore the context entirely.
    ExpressionContext c;

    struct Case {
        const char* what;
        Amf form;
        double expected;
    };
    const Case cases[] = {
        {"bag count of the first entry", call("value.bagItemCnt", {Amf(int32_t(100))}), 2},
        {"slots of the first entry", call("value.slotItemCnt", {Amf(int32_t(100))}), 0},
        {"collections", call("value.collectionsItemCnt", {Amf(int32_t(200))}), 9},
        {"no such item", call("value.bagItemCnt", {Amf(int32_t(300))}), 0},
        {"money bonus", call("value.moneyBonus"), 15},
        {"task finished", call("cond.taskFinished", {Amf(int32_t(1))}), 1},
        {"task 2 not finished", call("cond.taskFinished", {Amf(int32_t(2))}), 0},
        {"task assigned", call("cond.taskAssigned", {Amf(int32_t(2))}), 1},
        {"finished task not assigned", call("cond.taskAssigned", {Amf(int32_t(1))}), 0},
        {"missing task", call("cond.taskAssigned", {Amf(int32_t(3))}), 0},
        {"goal in progress", call("cond.taskGoalInProgress", {Amf(int32_t(21))}), 1},
        {"goal complete", call("cond.taskGoalInProgress", {Amf(int32_t(22))}), 0},
        {"goal missing", call("cond.taskGoalInProgress", {Amf(int32_t(23))}), 0},
        {"admin", call("cond.userAdmin"), 1},
        {"moderator", call("cond.userModerator"), 1},
        {"guard", call("cond.userGuard"), 0},
        {"guardians clan", call("cond.userInGuardiansClan"), 1},
        {"prisoner", call("cond.userPrisoner"), 0},
        {"punished", call("cond.userPunished"), 0},
        {"no dragon", call("cond.userHasDragon"), 0},
        {"injury", call("cond.userHaveInjury"), 1},
        {"clan access", call("cond.userHasClanAccess", {Amf("invite")}), 1},
        {"clan access other", call("cond.userHasClanAccess", {Amf("kick")}), 0},
        {"mount", call("cond.userHasMount", {Amf(int32_t(3))}), 1},
        {"mount without arguments", call("cond.userHasMount"), 0},
        {"recipe", call("cond.recipeLearned", {Amf(int32_t(10))}), 1},
        {"farm profession", call("cond.activeFarmProf", {Amf(int32_t(4))}), 1},
        {"dock any", call("cond.hasDock"), 1},
        {"dock template and state", call("cond.hasDock", {Amf(int32_t(6)), Amf(int32_t(2))}), 1},
        {"dock other state", call("cond.hasDock", {Amf(int32_t(6)), Amf(int32_t(3))}), 0},
        {"dock other template", call("cond.hasDock", {Amf(int32_t(7))}), 0},
        {"not in a fight", call("value.persGetFightLevel"), 0},
        {"no summoned dragon", call("cond.persSummonedDragon"), 0},
    };
    for (const Case& c2 : cases)
        EXPECT_EQ(eval(c2.form, c), c2.expected) << c2.what;

    me.dock.setDockTplId(0);
    EXPECT_EQ(eval(call("cond.hasDock"), c), 0.0);
    World::instance().setSettings(record<Settings>({{"interKindClan", Amf(int32_t(0))}}));
    me.clan.id = 0;
    EXPECT_EQ(eval(call("cond.userInGuardiansClan"), c), 0.0);
}

TEST_F(WorldExpressions, ClassDependentTests)
{
    UserVO& me = user();
    me.nick = "boss";
    me.achievements[5] = 1.0;
    me.book = {8, 9};
    me.married = record<BaseUser>({{"nick", Amf("partner")}});
    me.timedActionRunning = true;
    me.buffs[1] = record<BuffData>({{"id", Amf(int32_t(1))}, {"itemTplId", Amf(int32_t(300))}});
    me.clan.id = 2;
    me.clan.leader = record<BaseUser>({{"nick", Amf("boss")}});
    for (const auto& stored : std::vector<std::pair<const char*, std::vector<std::pair<const char*, int32_t>>>>{
             {"c1", {{"chest", 2}}}, {"c2", {{"chest", 3}, {"bag", 50}}}}) {
        ItemData item;
        item.setId(stored.first);
        ItemPlaceType counts;
        counts.hasCounts = true;
        for (const auto& p : stored.second)
            counts[p.first] = p.second;
        item.setPlace(counts);
        me.clan.items[stored.first] = item;
    }
    me.bg.tplId = 4;
    me.bg.roleByNick["boss"] = 6;
    World::instance().setBgRoles({{6, record<BgRole>({{"id", Amf(int32_t(6))}})}});
    me.attrs["dragonMark"] = 1;
    me.dragon.buffs[5] = record<BuffData>({{"id", Amf(int32_t(5))}, {"itemTplId", Amf(int32_t(301))}});
    bagItem("form", 302, {{"dragonform", 1}});
    World::instance().setItemTpls({{300, itemTpl(12)}, {301, itemTpl(13)}, {302, formTpl(2)}});
    World::instance().setDragonformSettings(record<DragonformSettings>({{"attr", Amf("dragonMark")}}));

    auto fighter = std::make_shared<FightUserVO>();
    fighter->bowTplId = 70;
    fighter->dragonformVO = std::make_shared<DragonformVO>();
    fighter->dragonformVO->botTplId = 33;
    fighter->dragonformVO->summoned = true;

    enum Object { Player, Clan, Dragon, Fighter, Other };
    struct Case {
        const char* what;
        Amf form;
        double player, clan, dragon, fighter, other;
    };
    const Case cases[] = {
        {"clan chest", call("value.clanChestItemCnt"), 0, 5, 0, 0, 0},
        {"bg fight", call("cond.persBgFight"), 1, 0, 0, 0, 0},
        {"achievement", call("cond.haveAchievement", {Amf(int32_t(5))}), 1, 0, 0, 0, 0},
        {"spell learned", call("cond.spellLearned", {Amf(int32_t(9))}), 1, 0, 0, 0, 0},
        {"married", call("cond.married"), 1, 0, 0, 0, 0},
        {"in action", call("cond.inAction"), 1, 0, 0, 0, 0},
        {"buff group of player", call("cond.haveBuffGroup", {Amf(int32_t(12))}), 1, 0, 0, 0, 0},
        {"buff group of dragon", call("cond.haveBuffGroup", {Amf(int32_t(13))}), 0, 0, 1, 0, 0},
        {"dragon form trend", call("cond.dragonformTrend", {Amf(int32_t(2))}), 1, 0, 0, 0, 0},
        {"dragon form", call("cond.persDragonform", {Amf(int32_t(0))}), 0, 0, 0, 1, 0},
        {"dragon form id", call("cond.persDragonform", {Amf(int32_t(33))}), 0, 0, 0, 1, 0},
        {"dragon form other id", call("cond.persDragonform", {Amf(int32_t(34))}), 0, 0, 0, 0, 0},
        {"summoned once", call("cond.persDragonformSummonedAtLeastOnce"), 0, 0, 0, 1, 0},
        {"bow", call("cond.persHasBow"), 0, 0, 0, 1, 0},
        {"bow template", call("cond.persHasBow", {Amf(int32_t(71))}), 0, 0, 0, 0, 0},
        {"clan leader", call("cond.userClanLeader"), 1, 1, 0, 0, 0},
        // Any current object whose name has a role.
        {"bg role", call("cond.isBgRole", {Amf(int32_t(6))}), 1, 0, 0, 0, 1},
    };
    FakeObject other;
    other.name = "boss";
    for (const Case& c : cases) {
        ExpressionObject* objects[] = {&me, &me.clan, &me.dragon, fighter.get(), &other};
        const double expected[] = {c.player, c.clan, c.dragon, c.fighter, c.other};
        for (int o = Player; o <= Other; ++o) {
            ExpressionContext context;
            context.instance = context.activator = objects[o];
            EXPECT_EQ(eval(c.form, context), expected[o]) << c.what << " on object " << o;
        }
    }

    // Buff groups of 0 never match.
    World::instance().setItemTpls({{300, itemTpl(0)}, {302, formTpl(2)}});
    ExpressionContext p = playerContext();
    EXPECT_EQ(eval(call("cond.haveBuffGroup", {Amf(int32_t(0))}), p), 0.0);
    // The marker attribute NaN counts as set.
    me.attrs["dragonMark"] = NAN;
    EXPECT_EQ(eval(call("cond.dragonformTrend", {Amf(int32_t(2))}), p), 1.0);
    me.attrs["dragonMark"] = 0;
    EXPECT_EQ(eval(call("cond.dragonformTrend", {Amf(int32_t(2))}), p), 0.0);
}

TEST_F(WorldExpressions, FightQuestions)
{
    UserVO& me = user();
    World::instance().setBotTpls({{1, record<BotTpl>({{"id", Amf(int32_t(1))}, {"level", Amf(int32_t(8))}})}});
    me.dragon.botTplId = 1;
    FightModel& fight = FightModel::instance();
    ExpressionContext asPlayer = playerContext();
    ExpressionContext asDragon;
    asDragon.instance = asDragon.activator = &me.dragon;

    EXPECT_EQ(eval(call("cond.inFight"), asPlayer), 0.0);
    fight.inFight = true;
    fight.level = 12;
    fight.freeAssault = true;
    EXPECT_EQ(eval(call("cond.inFight"), asPlayer), 1.0);
    EXPECT_EQ(eval(call("value.persGetFightLevel"), asPlayer), 12.0);
    EXPECT_EQ(eval(call("cond.persFreeAssaultFight"), asPlayer), 1.0);
    // Without an own fighter the dragon is not in the fight.
    EXPECT_EQ(eval(call("cond.inFight"), asDragon), 0.0);
    fight.self = std::make_shared<FightUserVO>();
    // The player's dragon answers 0 to getId: it is "in the fight" exactly
    // when the own fighter has no summoned dragon.
    EXPECT_EQ(eval(call("cond.inFight"), asDragon), 1.0);
    EXPECT_EQ(eval(call("cond.persSummonedDragon"), asPlayer), 0.0);
    fight.self->summonedDragonId = 5;
    EXPECT_EQ(eval(call("cond.inFight"), asDragon), 0.0);
    EXPECT_EQ(eval(call("cond.persSummonedDragon"), asPlayer), 1.0);
    fight.finished = true;
    EXPECT_EQ(eval(call("cond.inFight"), asPlayer), 0.0);
    EXPECT_EQ(eval(call("value.persGetFightLevel"), asPlayer), 0.0);
    EXPECT_EQ(eval(call("cond.persFreeAssaultFight"), asPlayer), 0.0);

    // A fighter's answers about the fight.
    fight.vars["tournament"] = "1";
    fight.vars["n"] = 2.9;
    fight.vars["flag"] = true;
    FightUserVO fighter;
    ExpressionContext f;
    f.instance = f.activator = &fighter;
    EXPECT_EQ(eval(call("cond.persTournamentFight"), f), 1.0);
    EXPECT_EQ(eval(call("value.persGetFightVar", {Amf("n")}), f), 2.0);
    EXPECT_EQ(eval(call("value.persGetFightVar", {Amf("flag")}), f), 1.0);
    EXPECT_EQ(eval(call("value.persGetFightVar", {Amf("none")}), f), 0.0);
    // The fighter's attributes are the player's.
    me.attrs["str"] = 3;
    EXPECT_EQ(eval(call("value.attr", {Amf("str")}), f), 3.0);
    // Spells are counted in item entries of the player's bag.
    bagItem("a", 50, {{"bag", 7}});
    bagItem("b", 50, {{"collections", 1}});
    bagItem("c", 51, {{"bag", 1}});
    EXPECT_EQ(eval(call("value.persSpellCnt", {Amf(int32_t(50))}), f), 2.0);

    // Bot templates by team: own team, the other side (3 - own), living only.
    fighter.team = 1;
    auto ally = std::make_shared<FightUserVO>();
    ally->team = 1;
    ally->botTplId = 900;
    ally->id = 11;
    ally->dead = 1;
    auto enemy = std::make_shared<FightUserVO>();
    enemy->team = 2;
    enemy->id = 12;
    enemy->botTplId = 901;
    fight.users.fighters = {{11, ally}, {12, enemy}};
    struct Case {
        int32_t tpl, otherSide, living;
        double expected;
    };
    const Case teams[] = {
        {900, 0, 0, 1}, {900, 0, 1, 0}, {900, 1, 0, 0}, {901, 1, 1, 1}, {901, 0, 0, 0},
    };
    for (const Case& t : teams)
        EXPECT_EQ(eval(call("cond.persBotTplIdInTeam", {Amf(t.tpl), Amf(t.otherSide), Amf(t.living)}), f), t.expected)
            << t.tpl << " " << t.otherSide << " " << t.living;
}

} // namespace
