#include "core/ExpressionTree.h"

#include "core/Amf.h"
#include "core/ExpressionModels.h"
#include "core/ExpressionTables.h"

#include "core/ExpressionTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

using core::Amf;
using exprtest::FakeObject;
using exprtest::call;
using exprtest::dbl;
using exprtest::eval;
using exprtest::nan;
using exprtest::num;

namespace {

// Static tables as the test sets them.
class FakeTables : public ExpressionTables {
public:
    using Formulas = std::map<int32_t, ExpressionTree>;
    const ExpressionTree* userValue(int32_t id) const override { return find(userValues, id); }
    const ExpressionTree* dropValue(int32_t id) const override { return find(dropValues, id); }
    const ExpressionTree* userCondition(int32_t id) const override { return find(userConditions, id); }
    bool areaGroupId(int32_t areaId, int32_t& groupId) const override
    {
        const auto it = areaGroups.find(areaId);
        if (it == areaGroups.end())
            return false;
        groupId = it->second;
        return true;
    }
    bool isInjury(int32_t injuryId) const override { return injuries.count(injuryId) != 0; }
    int32_t itemBuffGroupId(int32_t itemTplId) const override
    {
        const auto it = buffGroups.find(itemTplId);
        return it == buffGroups.end() ? 0 : it->second;
    }
    int32_t interKindClan() const override { return guardiansClan; }
    const std::string& dragonformAttr() const override { return dragonformMarker; }
    int32_t fightConst(const std::string& group, const std::string& name) const override
    {
        const auto g = fightConsts.find(group);
        if (g == fightConsts.end())
            return 0;
        const auto e = g->second.find(name);
        return e == g->second.end() ? 0 : e->second;
    }

    Formulas userValues, dropValues, userConditions;
    std::map<int32_t, int32_t> areaGroups, buffGroups;
    std::set<int32_t> injuries;
    int32_t guardiansClan = 0;
    std::string dragonformMarker;
    std::map<std::string, std::map<std::string, int32_t>> fightConsts;

private:
    static const ExpressionTree* find(const Formulas& table, int32_t id)
    {
        const auto it = table.find(id);
        return it == table.end() ? nullptr : &it->second;
    }
};

// The session's models as the test sets them: the player is a fake object,
// the object classes of the game are told apart by pointer.
class FakeModels : public ExpressionModels {
public:
    ExpressionObject* player() const override { return me; }
    ExpressionObject* playerDragon() const override { return dragon; }
    bool isEventActive(int32_t eventId) const override { return activeEvents.count(eventId) != 0; }
    int32_t bagItemCount(int32_t itemTplId, const char* place) const override
    {
        return itemTplId == 100 && std::string(place) == "bag" ? 4 : 0;
    }
    double moneyBonus() const override { return 15; }
    bool findTask(int32_t taskId, bool& finished) const override
    {
        finished = taskId == 1;
        return taskId == 1 || taskId == 2;
    }
    bool findTaskGoal(int32_t goalId, bool& complete) const override
    {
        complete = goalId == 22;
        return goalId == 21 || goalId == 22;
    }
    bool isAdmin() const override { return true; }
    bool isModerator() const override { return false; }
    bool isGuard() const override { return true; }
    bool isInPrison() const override { return false; }
    int32_t punishmentCount() const override { return 2; }
    bool hasClanPermission(const std::string& permission) const override { return permission == "invite"; }
    bool hasMount(int32_t mountId) const override { return mountId == 3; }
    bool hasRecipe(int32_t recipeId) const override { return recipeId == 10; }
    int32_t activeFarmProf() const override { return 4; }
    void dock(int32_t& id, int32_t& tplId, int32_t& state) const override
    {
        id = 1;
        tplId = 6;
        state = 2;
    }
    bool bgRoleId(const std::string& nick, int32_t& roleId) const override
    {
        roleId = 6;
        return nick == "boss";
    }
    bool anyBuff(const ExpressionObject* object,
                 const std::function<bool(int32_t, int32_t)>& test) const override
    {
        return (object == me && test(300, 44)) || (object == dragon && test(301, 0));
    }
    int64_t clanChestItemCount(const ExpressionObject* object) const override { return object == clan ? 5 : 0; }
    const std::string* clanLeaderNick(const ExpressionObject* object) const override
    {
        return object == clan ? &leader : nullptr;
    }
    bool isInBgFight(const ExpressionObject* object) const override { return object == me; }
    bool hasAchievement(const ExpressionObject* object, int32_t id) const override { return object == me && id == 5; }
    bool hasLearnedSpell(const ExpressionObject* object, int32_t id) const override { return object == me && id == 9; }
    bool isMarried(const ExpressionObject* object) const override { return object == me; }
    bool isInAction(const ExpressionObject* object) const override { return object == me; }
    bool dragonformItemValue(const ExpressionObject* object, int32_t& value) const override
    {
        value = 2;
        return object == me;
    }
    bool isInFight(const ExpressionObject* object) const override { return object == me && running; }
    bool fighterDragonform(const ExpressionObject* object, int32_t& id, bool& summoned) const override
    {
        id = 33;
        summoned = true;
        return object == fighter;
    }
    bool fighterBowTplId(const ExpressionObject* object, int32_t& tplId) const override
    {
        tplId = 70;
        return object == fighter;
    }
    bool inRunningFight() const override { return running; }
    int32_t fightLevel() const override { return 12; }
    bool isFreeAssault() const override { return true; }
    bool selfFighterSummonedDragonId(int32_t& id) const override
    {
        id = 5;
        return running;
    }

    ExpressionObject* me = nullptr;
    ExpressionObject* dragon = nullptr;
    ExpressionObject* clan = nullptr;
    ExpressionObject* fighter = nullptr;
    std::set<int32_t> activeEvents;
    std::string leader = "boss";
    bool running = false;
};

class ExpressionFunctions : public ::testing::Test {
protected:
    void SetUp() override
    {
        models.me = &me;
        me.name = "boss";
        setExpressionTables(&tables);
        setExpressionModels(&models);
    }
    void TearDown() override
    {
        setExpressionTables(nullptr);
        setExpressionModels(nullptr);
    }

    // A context as the static-data checks build it: both objects the player.
    ExpressionContext playerContext()
    {
        ExpressionContext c;
        c.activator = c.instance = &me;
        return c;
    }

    static ExpressionTree formula(const Amf& form) { return ExpressionTree(form); }

    FakeObject me;
    FakeTables tables;
    FakeModels models;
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
    tables.areaGroups = {{3, 77}};
    tables.fightConsts = {{"spellSrcType", {{"bag", 4}, {"collection", 5}}}};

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
    tables.areaGroups.clear();
    EXPECT_EQ(eval(call("cond.inAreaGroup", {Amf(int32_t(0))}), context), 0.0);
}

TEST_F(ExpressionFunctions, StoredFormulas)
{
    ExpressionContext c = playerContext();
    tables.userValues = {{1, formula(call("value.add", {num(2), call("value.getVar", {Amf("x")})}))},
                         {2, formula(Amf(int32_t(5)))}};
    tables.dropValues = {{1, formula(num(7))}};
    tables.userConditions = {{1, formula(call("cond.err", {call("cond.cfalse"), Amf("stored")}))}};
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
    struct Case {
        const char* what;
        FakeTables::Formulas userValues, dropValues, userConditions;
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
        tables.userValues = c.userValues;
        tables.dropValues = c.dropValues;
        tables.userConditions = c.userConditions;
        ExpressionContext context = playerContext();
        EXPECT_EQ(eval(c.form, context), c.expected) << c.what;
        EXPECT_EQ(context.depth, 0) << c.what;
        EXPECT_EQ(context.stepsLeft, nullptr) << c.what;
    }
}


namespace {

// Stored formulas that call themselves twice: the number of calls doubles
// with every level until the step budget stops it.
Amf twiceSelf(const char* func, std::vector<Amf> extra)
{
    const Amf self = call("value.userValue", {Amf(int32_t(1))});
    std::vector<Amf> args{self, self};
    for (Amf& a : extra)
        args.push_back(std::move(a));
    return call(func, args);
}

} // namespace

// Every list element costs a step, so a list of literals walked by each of a
// cycle's many calls ends on the budget, and the formula gives 0.
TEST_F(ExpressionFunctions, WideListsSpendTheBudget)
{
    std::vector<Amf> literals(2000, Amf(int32_t(0)));
    Amf list = Amf::makeArray();
    for (const Amf& l : literals)
        list.push_back(l);
    struct Case {
        const char* what;
        Amf stored;
    };
    const Case cases[] = {
        {"addArr", twiceSelf("value.addArr", literals)},
        {"mulArr", twiceSelf("value.mulArr", literals)},
        {"cor", twiceSelf("cond.cor", literals)},
        {"set", call("cond.set", {call("value.addArr", {call("value.userValue", {Amf(int32_t(1))}),
                                                        call("value.userValue", {Amf(int32_t(1))})}),
                                  list})},
    };
    for (const Case& c : cases) {
        tables.userValues = {{1, formula(c.stored)}};
        ExpressionContext context = playerContext();
        EXPECT_EQ(eval(call("value.userValue", {Amf(int32_t(1))}), context), 0.0) << c.what;
        EXPECT_EQ(context.stepsLeft, nullptr) << c.what;
    }
}

// Context functions neither copy the caller's variables nor keep what their
// argument wrote: a cycle through context.activator over a thousand
// variables ends on the budget with the variables as they were.
TEST_F(ExpressionFunctions, ManyVariablesAreNotCopied)
{
    std::vector<Amf> setVars;
    for (int i = 0; i < 1000; ++i)
        setVars.push_back(call("value.setVar", {Amf("v" + std::to_string(i)), num(i + 1)}));
    const Amf again = call("context.activator", {call("value.userValue", {Amf(int32_t(1))})});
    tables.userValues = {{1, formula(call("value.addArr", {call("value.setVar", {Amf("v0"), num(-1)}),
                                                           call("value.getVar", {Amf("fresh")}), again, again}))}};
    setVars.push_back(call("value.userValue", {Amf(int32_t(1))}));
    ExpressionContext context = playerContext();
    EXPECT_EQ(eval(call("value.addArr", setVars), context), 0.0);
    // The outermost call's own writes stay; the copies' writes are undone
    // only below context.activator, which is where all the others ran.
    EXPECT_EQ(context.variables.size(), 1001u);
    EXPECT_EQ(context.variables.at("v0"), -1.0);
    EXPECT_EQ(context.variables.at("v999"), 1000.0);
    EXPECT_TRUE(context.variableWrites.empty());
    EXPECT_EQ(context.scopes, 0);
}

// What a context function's argument writes is undone in order, however
// the scopes nest (context.event inside context.activator inside
// context.instance).
TEST_F(ExpressionFunctions, ContextScopesUndoTheirWrites)
{
    FakeObject clan;
    FakeObject self;
    self.clan = &clan;
    ExpressionContext c;
    c.instance = c.activator = &self;
    c.variables["a"] = 1;
    const Amf form = call(
        "context.instance",
        {call("cond.cand",
              {call("value.setVar", {Amf("a"), num(2)}), call("value.setVar", {Amf("b"), num(3)}),
               call("cond.cnot", {call("value.getVar", {Amf("c")})}),
               call("context.activator",
                    {call("cond.cand", {call("value.setVar", {Amf("a"), num(4)}),
                                        call("context.event", {Amf(int32_t(1)), call("value.setVar", {Amf("a"), num(5)})}),
                                        call("cond.eq", {call("value.getVar", {Amf("a")}), num(4)})})}),
               call("cond.eq", {call("value.getVar", {Amf("a")}), num(2)}),
               call("cond.err", {call("cond.cfalse"), Amf("inner")})})});
    EXPECT_EQ(eval(form, c), 0.0);
    EXPECT_EQ(c.variables, (std::map<std::string, double>{{"a", 1}}));
    EXPECT_EQ(c.message, "inner"); // context.instance lifts it
    EXPECT_TRUE(c.variableWrites.empty());
}

// The three context functions switch the current object for a call argument
// only; anything else, or a context they do not apply to, gives 0.
TEST_F(ExpressionFunctions, ContextFunctionsSwitchTheCurrentObject)
{
    FakeObject clan, fighter, loner;
    clan.level = 3;
    clan.clan = &clan; // a clan is its own clan
    fighter.level = 9;
    fighter.clan = &clan;
    me.level = 7;
    me.clan = &clan;
    const Amf err = call("cond.err", {call("cond.cfalse"), Amf("inner")});
    struct Case {
        const char* name;
        Amf form;
        ExpressionObject* instance;
        ExpressionObject* activator;
        const char* outerMessage;
        double result;
        const char* message;
    };
    const Case cases[] = {
        {"activator", call("context.activator", {call("value.level")}), &me, &fighter, "", 9, ""},
        {"activator with a literal", call("context.activator", {Amf(int32_t(5))}), &me, &fighter, "", 0, ""},
        {"activator without argument", call("context.activator"), &me, &fighter, "", 0, ""},
        {"clan of the player", call("context.clan", {call("value.level")}), &me, &me, "", 3, ""},
        {"clan of a fighter", call("context.clan", {call("value.level")}), &fighter, &me, "", 0, ""},
        {"clan without current object", call("context.clan", {call("value.level")}), nullptr, &me, "", 0, ""},
        {"instance of a clan", call("context.instance", {call("value.level")}), &clan, &me, "", 3, ""},
        {"instance without clan", call("context.instance", {call("value.level")}), &loner, &me, "", 0, ""},
        {"instance without current object", call("context.instance", {call("value.level")}), nullptr, &me, "", 0,
         ""},
        {"instance with a literal", call("context.instance", {Amf(int32_t(5))}), &me, &me, "", 0, ""},
        {"instance lifts the message", call("context.instance", {err}), &me, &me, "", 0, "inner"},
        {"instance keeps the caller's message", call("context.instance", {err}), &me, &me, "outer", 0, "outer"},
        {"clan keeps its message", call("context.clan", {err}), &me, &me, "", 0, ""},
        {"activator keeps its message", call("context.activator", {err}), &me, &me, "", 0, ""},
    };
    for (const Case& k : cases) {
        ExpressionContext c;
        c.instance = k.instance;
        c.activator = k.activator;
        c.message = k.outerMessage;
        EXPECT_EQ(eval(k.form, c), k.result) << k.name;
        EXPECT_EQ(c.message, k.message) << k.name;
        EXPECT_EQ(c.instance, k.instance) << k.name;
    }
    // Without a player model "context.clan" answers nothing, also for a
    // context without a current object.
    models.me = nullptr;
    ExpressionContext none;
    EXPECT_EQ(eval(call("context.clan", {call("value.level")}), none), 0.0);
}

// The functions that read the game ask the installed hooks and nothing else;
// without hooks they answer 0.
TEST_F(ExpressionFunctions, GameQuestionsGoThroughTheHooks)
{
    FakeObject dragon, clan, fighter, other;
    dragon.level = 8;
    clan.level = 3;
    me.clan = &clan;
    me.clanId = 9;
    me.attrMarker = 1;
    models.dragon = &dragon;
    models.clan = &clan;
    models.fighter = &fighter;
    models.activeEvents = {7};
    models.running = true;
    tables.guardiansClan = 9;
    tables.injuries = {44};
    tables.buffGroups = {{300, 12}, {301, 13}};
    tables.dragonformMarker = "dragonMark";

    enum Object { Player, Dragon, Clan, Fighter };
    struct Case {
        const char* what;
        Amf form;
        Object on;
        double expected;
    };
    const Case cases[] = {
        {"context.clan", call("context.clan", {call("value.level")}), Player, 3},
        {"context.clan from another object", call("context.clan", {call("cond.ctrue")}), Clan, 0},
        {"context.dragon", call("context.dragon", {call("value.level"), num(1)}), Player, 8},
        {"context.event", call("context.event", {Amf(int32_t(7)), call("cond.eventIsActive")}), Player, 1},
        {"context.event other", call("context.event", {Amf(int32_t(8)), call("cond.eventIsActive")}), Player, 0},
        {"bag count", call("value.bagItemCnt", {Amf(int32_t(100))}), Clan, 4},
        {"slots count", call("value.slotItemCnt", {Amf(int32_t(100))}), Clan, 0},
        {"money bonus", call("value.moneyBonus"), Clan, 15},
        {"task finished", call("cond.taskFinished", {Amf(int32_t(1))}), Clan, 1},
        {"task assigned", call("cond.taskAssigned", {Amf(int32_t(2))}), Clan, 1},
        {"finished task not assigned", call("cond.taskAssigned", {Amf(int32_t(1))}), Clan, 0},
        {"goal in progress", call("cond.taskGoalInProgress", {Amf(int32_t(21))}), Clan, 1},
        {"goal complete", call("cond.taskGoalInProgress", {Amf(int32_t(22))}), Clan, 0},
        {"admin", call("cond.userAdmin"), Clan, 1},
        {"moderator", call("cond.userModerator"), Clan, 0},
        {"guard", call("cond.userGuard"), Clan, 1},
        {"guardians clan", call("cond.userInGuardiansClan"), Clan, 1},
        {"punished", call("cond.userPunished"), Clan, 1},
        {"injury", call("cond.userHaveInjury"), Clan, 1},
        {"clan access", call("cond.userHasClanAccess", {Amf("invite")}), Clan, 1},
        {"mount", call("cond.userHasMount", {Amf(int32_t(3))}), Clan, 1},
        {"recipe", call("cond.recipeLearned", {Amf(int32_t(10))}), Clan, 1},
        {"farm profession", call("cond.activeFarmProf", {Amf(int32_t(4))}), Clan, 1},
        {"dock", call("cond.hasDock", {Amf(int32_t(6)), Amf(int32_t(2))}), Clan, 1},
        {"dock other state", call("cond.hasDock", {Amf(int32_t(6)), Amf(int32_t(3))}), Clan, 0},
        {"bg role", call("cond.isBgRole", {Amf(int32_t(6))}), Player, 1},
        {"clan chest", call("value.clanChestItemCnt"), Clan, 5},
        {"clan leader", call("cond.userClanLeader"), Player, 1},
        {"bg fight", call("cond.persBgFight"), Player, 1},
        {"achievement", call("cond.haveAchievement", {Amf(int32_t(5))}), Player, 1},
        {"spell learned", call("cond.spellLearned", {Amf(int32_t(9))}), Player, 1},
        {"married", call("cond.married"), Player, 1},
        {"in action", call("cond.inAction"), Player, 1},
        {"buff group of the player", call("cond.haveBuffGroup", {Amf(int32_t(12))}), Player, 1},
        {"buff group of the dragon", call("cond.haveBuffGroup", {Amf(int32_t(13))}), Dragon, 1},
        {"buff group elsewhere", call("cond.haveBuffGroup", {Amf(int32_t(12))}), Dragon, 0},
        {"dragon form trend", call("cond.dragonformTrend", {Amf(int32_t(2))}), Player, 1},
        {"in fight", call("cond.inFight"), Player, 1},
        {"dragon form", call("cond.persDragonform", {Amf(int32_t(33))}), Fighter, 1},
        {"dragon form other id", call("cond.persDragonform", {Amf(int32_t(34))}), Fighter, 0},
        {"summoned once", call("cond.persDragonformSummonedAtLeastOnce"), Fighter, 1},
        {"bow", call("cond.persHasBow", {Amf(int32_t(70))}), Fighter, 1},
        {"bow of a player", call("cond.persHasBow"), Player, 0},
        {"fight level", call("value.persGetFightLevel"), Clan, 12},
        {"free assault", call("cond.persFreeAssaultFight"), Clan, 1},
        {"summoned dragon", call("cond.persSummonedDragon"), Clan, 1},
    };
    ExpressionObject* objects[] = {&me, &dragon, &clan, &fighter};
    for (const Case& c : cases) {
        ExpressionContext context;
        context.instance = context.activator = objects[c.on];
        EXPECT_EQ(eval(c.form, context), c.expected) << c.what;
    }

    setExpressionTables(nullptr);
    setExpressionModels(nullptr);
    for (const Case& c : cases) {
        ExpressionContext context;
        context.instance = context.activator = objects[c.on];
        EXPECT_EQ(eval(c.form, context), 0.0) << c.what << " without hooks";
    }
}

} // namespace
