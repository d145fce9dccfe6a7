#include "core/ExpressionTree.h"

#include "core/Amf.h"
#include "data/Area.h"
#include "data/DragonformSettings.h"
#include "data/DropValue.h"
#include "data/ItemTpl.h"
#include "data/Settings.h"
#include "data/TemplateInjuryTpl.h"
#include "data/UserCondition.h"
#include "data/UserValue.h"
#include "data/World.h"
#include "fight/FightModel.h"
#include "fight/FightUserVO.h"
#include "player/UserVO.h"

#include "core/ExpressionTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using core::Amf;
using exprtest::call;
using exprtest::dbl;
using exprtest::eval;
using exprtest::nan;
using exprtest::num;

namespace {

// A current object whose answers the test sets.
class FakeObject : public ExpressionObject {
public:
    int32_t getLevel() const override { return level; }
    int32_t getId() const override { return id; }
    int32_t getKind() const override { return kind; }
    int32_t isClanInWar() const override { return 0; }
    double getAttr(const std::string& n) const override { return n == "str" ? 12.5 : 0.0; }
    const std::string& getName() const override { return name; }
    int32_t getTeam() const override { return team; }
    int32_t getOpponentId() const override { return opp; }
    int32_t getClanId() const override { return clanId; }
    int32_t getHp() const override { return hp; }
    int32_t getMaxHp() const override { return maxHp; }
    int32_t isActive() const override { return active; }
    int32_t isBusy() const override { return busy; }
    int32_t getAreaId() const override { return areaId; }
    int32_t hasSpellGroup(int32_t group, int32_t count) const override { return group * 100 + count; }
    int32_t getSpellCountFrom(int32_t spell, int32_t source) const override { return spell * 10 + source; }
    ExpressionObject* getClan() const override { return clan; }

    int32_t level = 0, id = 0, kind = 0, team = 0, opp = 0, clanId = 0, hp = 0, maxHp = 0;
    int32_t active = 0, busy = 0, areaId = 0;
    std::string name;
    ExpressionObject* clan = nullptr;
};

class ExpressionFunctions : public ::testing::Test {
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

    static ItemTpl itemTpl(int32_t buffGroupId)
    {
        Amf source = Amf::makeArray();
        source["buffGroupId"] = buffGroupId;
        return ItemTpl::fromAmf(source);
    }

    // Rows of a formula table: key -> the stored expression.
    using FormulaRows = std::vector<std::pair<int32_t, Amf>>;
    static Amf formula(const Amf& form) { return form; }
    template <class Record>
    static AmfLongMap<Record> formulaTable(const FormulaRows& rows, const char* member)
    {
        AmfLongMap<Record> table;
        for (const auto& row : rows) {
            Amf source = Amf::makeArray();
            source[member] = row.second;
            table[row.first] = Record::fromAmf(source);
        }
        return table;
    }
    static AmfLongMap<UserValue> userValues(const FormulaRows& rows) { return formulaTable<UserValue>(rows, "value"); }
    static AmfLongMap<DropValue> dropValues(const FormulaRows& rows) { return formulaTable<DropValue>(rows, "value"); }
    static AmfLongMap<UserCondition> userConditions(const FormulaRows& rows)
    {
        return formulaTable<UserCondition>(rows, "cond");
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
};

TEST_F(ExpressionFunctions, TableHoldsAllNames)
{
    const auto& table = expressionFunctionTable();
    EXPECT_EQ(table.size(), 126u);
    EXPECT_EQ(table.at("value.const"), table.at("value.vconst"));
    for (const char* name : {"context.event", "value.rank2", "cond.persDragonformSummonedAtLeastOnce",
                             "cond.userMobile", "value.persGetFightLevel"})
        EXPECT_EQ(table.count(name), 1u) << name;
    EXPECT_EQ(table.count("cond.and"), 0u);
    EXPECT_EQ(table.count("value.or"), 0u);
}

TEST_F(ExpressionFunctions, NumbersLogicAndComparisons)
{
    struct Case {
        const char* what;
        Amf form;
        double expected; // NAN: result must be NaN
    };
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {"const int", call("value.const", {Amf(int32_t(5))}), 5},
        {"const double", call("value.const", {Amf(2.5)}), 2.5},
        {"const of a text", call("value.const", {Amf("7")}), 0},
        {"const of a bool", call("value.const", {Amf(true)}), 0},
        {"sub", call("value.sub", {num(2), num(5)}), -3},
        {"mul", call("value.mul", {num(4), dbl(0.5)}), 2},
        {"div by zero", call("value.div", {num(1), num(0)}), inf},
        {"zero by zero", nan(), NAN},
        {"neg", call("value.neg", {num(3)}), -3},
        {"floor", call("value.floor", {dbl(-1.5)}), -2},
        {"addArr empty", call("value.addArr"), 0},
        {"addArr", call("value.addArr", {num(1), num(2), num(3), Amf(int32_t(100))}), 6},
        {"mulArr empty", call("value.mulArr"), 1},
        {"mulArr", call("value.mulArr", {num(2), num(3)}), 6},
        {"mulArr with a literal", call("value.mulArr", {num(2), Amf(int32_t(3))}), 0},
        {"vnot 0", call("value.vnot", {Amf(int32_t(0))}), -1},
        {"vand reads its first", call("value.vand", {Amf(int32_t(5)), Amf(int32_t(3))}), 5},
        {"vor reads its first", call("value.vor", {Amf(int32_t(5)), Amf(int32_t(3))}), 5},
        {"vxor", call("value.vxor", {Amf(int32_t(5)), Amf(int32_t(3))}), 0},
        {"value.random", call("value.random"), 0},
        {"persGetVar", call("value.persGetVar", {Amf("x")}), 0},
        {"cand empty", call("cond.cand"), 1},
        {"cor empty", call("cond.cor"), 0},
        {"cand literal", call("cond.cand", {call("cond.ctrue"), Amf(true)}), 0},
        {"cor skips literal", call("cond.cor", {Amf(true), call("cond.ctrue")}), 1},
        {"cor only literal", call("cond.cor", {Amf(true)}), 0},
        {"cand NaN true", call("cond.cand", {nan()}), 1},
        {"cor NaN true", call("cond.cor", {nan()}), 1},
        {"cand stops", call("cond.cand", {call("cond.cfalse"), call("value.setVar", {Amf("x"), num(1)})}), 0},
        {"cnot 0", call("cond.cnot", {num(0)}), 1},
        {"cnot NaN", call("cond.cnot", {nan()}), 0},
        {"cnot literal", call("cond.cnot", {Amf(int32_t(4))}), 1},
        {"eq", call("cond.eq", {num(2), dbl(2.0)}), 1},
        {"ne", call("cond.ne", {num(2), num(2)}), 0},
        {"lt", call("cond.lt", {num(1), num(2)}), 1},
        {"le", call("cond.le", {num(2), num(2)}), 1},
        {"gt", call("cond.gt", {num(2), num(2)}), 0},
        {"ge", call("cond.ge", {num(2), num(2)}), 1},
        {"eq NaN", call("cond.eq", {nan(), nan()}), 0},
        {"ne NaN", call("cond.ne", {nan(), num(1)}), 1},
        {"lt NaN", call("cond.lt", {nan(), num(1)}), 0},
        {"le NaN", call("cond.le", {num(1), nan()}), 0},
        {"gt NaN", call("cond.gt", {nan(), num(1)}), 0},
        {"ge NaN", call("cond.ge", {num(1), nan()}), 0},
        {"range low end", call("cond.range", {num(1), num(1), num(5)}), 1},
        {"range high end", call("cond.range", {num(5), num(1), num(5)}), 1},
        {"range below", call("cond.range", {dbl(0.5), num(1), num(5)}), 0},
        {"range above", call("cond.range", {dbl(5.5), num(1), num(5)}), 0},
        {"range NaN", call("cond.range", {nan(), num(1), num(5)}), 0},
        {"set hit", call("cond.set", {num(3), Amf{num(1), num(3)}}), 1},
        {"set miss", call("cond.set", {num(2), Amf{num(1), num(3)}}), 0},
        {"set empty", call("cond.set", {num(2), Amf::makeArray()}), 0},
        {"set literal elements read 0", call("cond.set", {num(0), Amf{Amf(int32_t(7))}}), 1},
        {"cfalse", call("cond.cfalse"), 0},
        {"ctrue", call("cond.ctrue"), 1},
        {"cond.random", call("cond.random"), 0},
        {"userMobile", call("cond.userMobile"), 1},
        {"persSwitchedToDragon", call("cond.persSwitchedToDragon"), 0},
        {"missing arguments", call("value.add"), 0},
        {"missing list", call("cond.set", {num(1)}), 0},
    };
    for (const Case& c : cases) {
        const double got = eval(c.form);
        if (std::isnan(c.expected))
            EXPECT_TRUE(std::isnan(got)) << c.what << ": " << got;
        else
            EXPECT_EQ(got, c.expected) << c.what;
    }
}

TEST_F(ExpressionFunctions, VariablesAndMessages)
{
    ExpressionContext c;
    EXPECT_EQ(eval(call("value.setVar", {Amf("a"), num(2)}), c), 2.0);
    EXPECT_EQ(eval(call("value.getVar", {Amf("a")}), c), 2.0);
    EXPECT_EQ(eval(call("value.setVar", {Amf("a"), Amf(int32_t(9))}), c), 0.0); // literal value
    EXPECT_EQ(c.variables.at("a"), 0.0);
    EXPECT_EQ(eval(call("value.getVar", {Amf("never")}), c), 0.0);
    EXPECT_EQ(c.variables.count("never"), 1u);

    EXPECT_EQ(eval(call("cond.err", {call("cond.ctrue"), Amf("nope")}), c), 1.0);
    EXPECT_EQ(c.message, "");
    EXPECT_EQ(eval(call("cond.err", {dbl(2.5), Amf("nope")}), c), 2.5);
    EXPECT_TRUE(std::isnan(eval(call("cond.err", {nan(), Amf("nope")}), c)));
    EXPECT_EQ(c.message, "");
    EXPECT_EQ(eval(call("cond.err", {call("cond.cfalse"), Amf("Not now")}), c), 0.0);
    EXPECT_EQ(c.message, "Not now");
    EXPECT_EQ(eval(call("cond.err", {Amf(true), Amf("Literal")}), c), 0.0);
    EXPECT_EQ(c.message, "Literal");

    // A condition that names its reason, as the shop shows it.
    ExpressionContext shop;
    const ExpressionTree cond(call("cond.cand", {call("cond.err", {call("cond.ge", {num(1), num(5)}), Amf("Level 5")}),
                                                 call("cond.ctrue")}));
    EXPECT_FALSE(cond.holds(shop));
    EXPECT_EQ(shop.message, "Level 5");
}

TEST_F(ExpressionFunctions, QuestionsToTheCurrentObject)
{
    FakeObject self;
    self.level = 7;
    self.id = 11;
    self.kind = 2;
    self.team = 1;
    self.clanId = 40;
    self.hp = 30;
    self.maxHp = 120;
    self.active = 1;
    self.areaId = 3;
    self.name = "hero";
    FakeObject other;
    other.team = 1;
    other.opp = 11;
    other.clanId = 40;
    World::instance().setAreas({{3, record<Area>({{"kind", Amf(int32_t(1))}, {"groupId", Amf(int32_t(77))}})}});
    World::instance().setFightConst({{"spellSrcType", {{"bag", 4}, {"collection", 5}}}});

    struct Case {
        const char* what;
        Amf form;
        double expected;
    };
    const Case cases[] = {
        {"level", call("value.level"), 7},
        {"persHP", call("value.persHP"), 0.25},
        {"attr", call("value.attr", {Amf("str")}), 12.5},
        {"attr missing", call("value.attr", {Amf("dex")}), 0},
        {"attr name from a call reads empty", call("value.attr", {num(1)}), 0},
        {"persActive", call("cond.persActive"), 1},
        {"persAlive", call("cond.persAlive"), 1},
        {"activator team", call("cond.persActivatorTeam"), 1},
        {"activator is another object", call("cond.persActivator"), 0},
        {"activator's opponent", call("cond.persActivatorOpp"), 1},
        {"activator coclan", call("cond.persActivatorCoclan"), 1},
        {"no opponent", call("cond.persNoOpp"), 1},
        {"spell group with count", call("cond.persSpellGroup", {Amf(int32_t(3)), Amf(int32_t(2))}), 302},
        {"spell group count missing", call("cond.persSpellGroup", {Amf(int32_t(3))}), 301},
        {"spell group count negative", call("cond.persSpellGroup", {Amf(int32_t(3)), Amf(int32_t(-4))}), 301},
        {"area id", call("cond.persAreaId", {Amf(int32_t(3))}), 1},
        {"area", call("cond.area", {Amf(int32_t(4))}), 0},
        {"kind", call("cond.kind", {Amf(int32_t(2))}), 1},
        {"area group", call("cond.inAreaGroup", {Amf(int32_t(77))}), 1},
        {"area group other", call("cond.inAreaGroup", {Amf(int32_t(78))}), 0},
        {"bag spell source", call("value.persBagSpellCnt", {Amf(int32_t(6))}), 64},
        {"collection spell source", call("value.persCollectionsSpellCnt", {Amf(int32_t(6))}), 65},
        {"clanInWar", call("cond.clanInWar"), 0},
        {"event outside context.event", call("cond.eventIsActive"), 0},
    };
    for (const Case& c : cases) {
        ExpressionContext context;
        context.instance = &self;
        context.activator = &other;
        EXPECT_EQ(eval(c.form, context), c.expected) << c.what;

        // With no current object these all give 0.
        ExpressionContext empty;
        EXPECT_EQ(eval(c.form, empty), 0.0) << c.what;
    }

    ExpressionContext context;
    context.instance = &self;
    context.activator = &self;
    EXPECT_EQ(eval(call("cond.persActivator"), context), 1.0);
    self.busy = 1;
    EXPECT_EQ(eval(call("cond.persActive"), context), 0.0);
    self.maxHp = 0;
    EXPECT_EQ(eval(call("value.persHP"), context), std::numeric_limits<double>::infinity());
    World::instance().setAreas({});
    EXPECT_EQ(eval(call("cond.inAreaGroup", {Amf(int32_t(0))}), context), 0.0);
}

TEST_F(ExpressionFunctions, ContextFunctions)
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
    me.dragon.tpl = DragonVO::Template{1, 8};
    EXPECT_EQ(eval(call("context.dragon", {call("value.level"), call("value.level")}), f), 8.0);
    EXPECT_EQ(eval(call("cond.userHasDragon"), f), 1.0);

    // context.event: a fresh context on the event object.
    me.activeEvents[7] = true;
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

TEST_F(ExpressionFunctions, PlayerModelQuestions)
{
    UserVO& me = user();
    me.admin = true;
    me.access.gameSuperModerator = true;
    me.activeFarmProf = 4;
    me.recipes = {10};
    me.mounts = {3};
    me.bag.items = {{100, {{"bag", 2}}}, {100, {{"bag", 5}, {"slots", 1}}}, {200, {{"collections", 9}}}};
    me.moneyBonus.setBonus(15);
    me.tasks[1].finished = true;
    me.tasks[2].goals[21].complete = false;
    me.tasks[2].goals[22].complete = true;
    me.clan.id = 9;
    me.buffs = {{0, 44}};
    me.dock = {1, 6, 2};
    me.clanPermissions = {"invite"};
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

    me.dock.tplId = 0;
    EXPECT_EQ(eval(call("cond.hasDock"), c), 0.0);
    World::instance().setSettings(record<Settings>({{"interKindClan", Amf(int32_t(0))}}));
    me.clan.id = 0;
    EXPECT_EQ(eval(call("cond.userInGuardiansClan"), c), 0.0);
}

TEST_F(ExpressionFunctions, ClassDependentTests)
{
    UserVO& me = user();
    me.nick = "boss";
    me.achievements = {5};
    me.book = {8, 9};
    me.marriedTo = "partner";
    me.action = true;
    me.buffs = {{300, 0}};
    me.clan.id = 2;
    me.clan.leader.nick = "boss";
    me.clan.items = {{1, {{"chest", 2}}}, {2, {{"chest", 3}, {"bag", 50}}}};
    me.bg.tplId = 4;
    me.bg.roles["boss"].roleId = 6;
    me.attrs["dragonMark"] = 1;
    me.dragonformItemValue = 2;
    me.dragon.buffs = {{301, 0}};
    World::instance().setItemTpls({{300, itemTpl(12)}, {301, itemTpl(13)}});
    World::instance().setDragonformSettings(record<DragonformSettings>({{"attr", Amf("dragonMark")}}));

    auto fighter = std::make_shared<FightUserVO>();
    fighter->bowTplId = 70;
    fighter->dragonform = FightUserVO::Dragonform{33, true};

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
    World::instance().setItemTpls({{300, itemTpl(0)}});
    ExpressionContext p = playerContext();
    EXPECT_EQ(eval(call("cond.haveBuffGroup", {Amf(int32_t(0))}), p), 0.0);
    // The marker attribute NaN counts as set.
    me.attrs["dragonMark"] = NAN;
    EXPECT_EQ(eval(call("cond.dragonformTrend", {Amf(int32_t(2))}), p), 1.0);
    me.attrs["dragonMark"] = 0;
    EXPECT_EQ(eval(call("cond.dragonformTrend", {Amf(int32_t(2))}), p), 0.0);
}

TEST_F(ExpressionFunctions, FightQuestions)
{
    UserVO& me = user();
    me.dragon.tpl = DragonVO::Template{1, 8};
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
    fight.selfFighter = std::make_shared<FightUserVO>();
    // The player's dragon answers 0 to getId: it is "in the fight" exactly
    // when the own fighter has no summoned dragon.
    EXPECT_EQ(eval(call("cond.inFight"), asDragon), 1.0);
    EXPECT_EQ(eval(call("cond.persSummonedDragon"), asPlayer), 0.0);
    fight.selfFighter->summonedDragonId = 5;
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
    me.bag.items = {{50, {{"bag", 7}}}, {50, {{"collections", 1}}}, {51, {{"bag", 1}}}};
    EXPECT_EQ(eval(call("value.persSpellCnt", {Amf(int32_t(50))}), f), 2.0);

    // Bot templates by team: own team, the other side (3 - own), living only.
    fighter.team = 1;
    auto ally = std::make_shared<FightUserVO>();
    ally->team = 1;
    ally->botTplId = 900;
    ally->dead = true;
    auto enemy = std::make_shared<FightUserVO>();
    enemy->team = 2;
    enemy->botTplId = 901;
    fight.fighters = {ally, enemy};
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

TEST_F(ExpressionFunctions, StoredFormulas)
{
    World& world = World::instance();
    ExpressionContext c = playerContext();
    world.setUserValues(userValues({{1, formula(call("value.add", {num(2), call("value.getVar", {Amf("x")})}))},
                                    {2, formula(Amf(int32_t(5)))}}));
    world.setDropValues(dropValues({{1, formula(num(7))}}));
    world.setUserConditions(userConditions({{1, formula(call("cond.err", {call("cond.cfalse"), Amf("stored")}))}}));
    c.variables["x"] = 3;
    EXPECT_EQ(eval(call("value.userValue", {Amf(int32_t(1))}), c), 5.0);
    EXPECT_EQ(eval(call("value.userValue", {Amf(int32_t(2))}), c), 0.0); // not a call
    EXPECT_EQ(eval(call("value.userValue", {Amf(int32_t(3))}), c), 0.0); // missing
    EXPECT_EQ(eval(call("value.dropValue", {Amf(int32_t(1))}), c), 7.0);
    EXPECT_EQ(eval(call("cond.userCond", {Amf(int32_t(1))}), c), 0.0);
    EXPECT_EQ(c.message, "stored"); // shares the caller's message
}

TEST_F(ExpressionFunctions, SelfReferringFormulasEndAtTheBound)
{
    World& world = World::instance();
    struct Case {
        const char* what;
        FormulaRows userValues, dropValues, userConditions;
        Amf form;
        double expected;
    };
    const Amf selfValue = call("value.userValue", {Amf(int32_t(1))});
    const Case cases[] = {
        {"direct", {{1, formula(selfValue)}}, {}, {}, selfValue, 0},
        // Each level adds one until the nesting bound reads 0 (two levels
        // of nesting per turn, the innermost add's operands beyond it).
        {"direct plus one",
         {{1, formula(call("value.add", {num(1), selfValue}))}}, {}, {}, selfValue,
         double(ExpressionTree::MaxEvaluationDepth / 2 - 1)},
        {"cycle through the three tables",
         {{1, formula(call("value.dropValue", {Amf(int32_t(2))}))}},
         {{2, formula(call("cond.userCond", {Amf(int32_t(3))}))}},
         {{3, formula(selfValue)}},
         selfValue, 0},
        {"branching cycle stops on the step budget",
         {{1, formula(call("value.addArr", {selfValue, selfValue, selfValue}))}}, {}, {}, selfValue, 0},
        {"condition counting down through a variable",
         {{1, formula(call(
                  "cond.cor",
                  {call("cond.le", {call("value.getVar", {Amf("n")}), num(0)}),
                   call("cond.cand",
                        {call("cond.ge", {call("value.setVar", {Amf("n"), call("value.sub", {call("value.getVar", {Amf("n")}), num(1)})}),
                                          num(0)}),
                         selfValue})}))}},
         {}, {}, call("cond.cand", {call("value.setVar", {Amf("n"), num(10)}), selfValue}), 1},
    };
    for (const Case& c : cases) {
        world.setUserValues(userValues(c.userValues));
        world.setDropValues(dropValues(c.dropValues));
        world.setUserConditions(userConditions(c.userConditions));
        ExpressionContext context = playerContext();
        EXPECT_EQ(eval(c.form, context), c.expected) << c.what;
        EXPECT_EQ(context.depth, 0) << c.what;
        EXPECT_EQ(context.stepsLeft, nullptr) << c.what;
    }
}

} // namespace
