#include "SceneTestSupport.h"

#include "app/Locale.h"
#include "core/NamedColors.h"
#include "fight/scene/FlightSymbolSmall.h"
#include "fight/scene/FlightSymbols.h"
#include "gui/text/GUILabel.h"
#include "gui/widgets/GUISprite.h"

namespace {

using namespace scenetest;

const std::string kNums = "static/data/gui/fight/nums/";

std::vector<std::string> nums(std::initializer_list<const char*> names)
{
    std::vector<std::string> out;
    for (const char* n : names)
        out.push_back(kNums + n + ".png");
    return out;
}

std::vector<std::string> cat(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

using FlightSymbolsTest = SceneFixture;

} // namespace

// Image choice by kind, colour and size, one row per data record.
TEST_F(FlightSymbolsTest, ImagesByKind)
{
    struct Row {
        const char* what;
        Amf data;
        std::vector<std::string> images;
    };
    const std::vector<Row> rows = {
        {"critical hit outside casts", obj({{"hp", -57}, {"crit", true}, {"evt", "damage"}}),
         nums({"s_rminus", "s_r5", "s_r7"})},
        {"heal", obj({{"hp", 120}, {"evt", "heal"}}), nums({"gplus", "g1", "g2", "g0"})},
        {"true counts as a heal of 1", obj({{"hp", true}}), nums({"gplus", "g1"})},
        {"armoured critical in a cast", obj({{"hp", -5}, {"crit", 1}, {"armor", 1}, {"inCast", 1}, {"evt", "damage"}}),
         nums({"cminus", "c5"})},
        {"armour in a damage", obj({{"hp", -8}, {"armor", 1}, {"inDmg", 1}}), nums({"yminus", "y8"})},
        {"mount hit", obj({{"hp", -9}, {"mountHp", 1}, {"dodge", 1}}),
         cat({"static/data/gui/fight/mount_damage.png"}, nums({"s_gminus", "s_g9"}))},
        {"resisted", obj({{"hp", -3}, {"resist", 1}, {"evt", "damage"}, {"inDmg", 1}}),
         cat({"static/data/gui/fight/shield.png"}, nums({"wminus", "w3"}))},
        {"dodge", obj({{"dodge", 1}}), {getLocalePath("gui/dodge.png")}},
        {"reflect over dodge", obj({{"dodge", 1}, {"reflect", 1}}), {getLocalePath("gui/reflection.png")}},
        {"block", obj({{"block", 1}, {"dmgType", 1}}), {getLocalePath("gui/block.png")}},
        {"absorbed", obj({{"block", 1}, {"dmgType", 2}}), {getLocalePath("gui/absorption.png")}},
        {"stun over block", obj({{"block", 1}, {"stun", 1}}), {getLocalePath("gui/disorientation.png")}},
        {"mastery with dragon experience",
         obj({{"mastery", 1}, {"dmgType", 3}, {"dragonExp", 1}}),
         cat({"static/data/gui/fight/dragon.png", getLocalePath("gui/mastery.png")}, nums({"s_wplus", "s_w1"}))},
        {"nothing", obj({{"hp", 0}}), {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const auto symbols = FlightSymbols::create(row.data, 1, 200.0f);
        EXPECT_EQ(symbols->images, row.images);
        EXPECT_EQ(symbols->rowImages(), row.images);
        EXPECT_EQ(symbols->row->getChildCount(), int32_t(row.images.size()));
    }
}

TEST_F(FlightSymbolsTest, TargetsAndScaleFromTheRandomSource)
{
    // r = 0.5 for all three draws.
    FlightSymbols::setRandomSource([] { return 0x40000000u; });
    const auto hit = FlightSymbols::create(obj({{"hp", -1}, {"targetId", 1}}), 1, 200.0f);
    EXPECT_FLOAT_EQ(hit->scale, 1.1f);
    EXPECT_FLOAT_EQ(hit->targetX, -50.0f);
    EXPECT_FLOAT_EQ(hit->healTargetX, 45.0f);
    const auto heal = FlightSymbols::create(obj({{"hp", 3}, {"targetId", 2}}), 1, 200.0f);
    EXPECT_FLOAT_EQ(heal->targetX, 45.0f);
    const auto mount = FlightSymbols::create(obj({{"hp", -3}, {"mountHp", 1}, {"targetId", 3}}), 1, 200.0f);
    EXPECT_FLOAT_EQ(mount->targetX, 45.0f);
    EXPECT_FLOAT_EQ(mount->scale, 2.2f);
    const auto dodge = FlightSymbols::create(obj({{"dodge", 1}, {"targetId", 4}}), 1, 200.0f);
    EXPECT_FLOAT_EQ(dodge->targetX, 0.0f);
    EXPECT_FLOAT_EQ(dodge->scale, 1.0f);
}

TEST_F(FlightSymbolsTest, MirroredRowsAreFlippedAndReversed)
{
    const auto symbols = FlightSymbols::create(obj({{"hp", -57}, {"crit", true}, {"evt", "damage"}}), -1, 200.0f);
    const auto expected = nums({"s_r7", "s_r5", "s_rminus"});
    EXPECT_EQ(symbols->rowImages(), expected);
    ASSERT_EQ(symbols->row->getChildCount(), 3);
    for (int i = 0; i < 3; ++i) {
        const auto sprite = std::dynamic_pointer_cast<GUISprite>(symbols->row->getChildAt(i));
        ASSERT_TRUE(sprite);
        EXPECT_TRUE(sprite->isFlipX());
    }
    // The row's first child is the last image added.
    EXPECT_EQ(symbols->row->getChildAt(0), symbols->row->getChildren().front());
}

TEST_F(FlightSymbolsTest, CrowdedTargetsSpreadAndGrow)
{
    std::vector<std::shared_ptr<FlightSymbols>> live;
    for (int i = 1; i <= 9; ++i) {
        live.push_back(FlightSymbols::create(obj({{"hp", -1}, {"targetId", 9}}), -1, 200.0f));
        const auto& s = live.back();
        SCOPED_TRACE(i);
        EXPECT_EQ(FlightSymbols::perTarget()[9], i);
        if (i == 6) {
            EXPECT_FLOAT_EQ(s->targetX, -20.0f);
            EXPECT_NEAR(s->scale, 0.7f * 2.4f, 1e-5);
        } else if (i == 8) {
            EXPECT_FLOAT_EQ(s->targetX, -28.0f);
            EXPECT_NEAR(s->scale, 0.7f * 2.5f, 1e-5);
        } else if (i == 9) {
            EXPECT_FLOAT_EQ(s->targetX, -30.0f);
        } else if (i <= 5) {
            EXPECT_FLOAT_EQ(s->targetX, 10.0f);
        }
    }
    // A symbol that goes before it finishes no longer counts.
    live.pop_back();
    EXPECT_EQ(FlightSymbols::perTarget()[9], 8);
    live.clear();
    EXPECT_EQ(FlightSymbols::perTarget().count(9), 0u);
}

TEST_F(FlightSymbolsTest, RisesAndFadesOverFortyTwoSteps)
{
    const auto symbols = FlightSymbols::create(obj({{"hp", -4}, {"targetId", 3}}), 1, 200.0f);
    const auto digit = std::dynamic_pointer_cast<GUISprite>(symbols->row->getChildAt(0));
    ASSERT_TRUE(digit);
    // Step 0 at creation: transparent, at the base.
    EXPECT_EQ(symbols->getY(), 200);
    EXPECT_EQ(symbols->getX(), 2);
    EXPECT_EQ(digit->getOpacity(), 0);
    symbols->update(0.0f);
    EXPECT_EQ(symbols->step, 1);
    EXPECT_EQ(symbols->getY(), int32_t(8.7f * 0.7f + 200.0f));
    EXPECT_EQ(digit->getOpacity(), uint8_t(int32_t(0.35f * 0.7f * 255.0f)));
    // Drifts a quarter of the way to its target each step (step 0 too).
    EXPECT_EQ(symbols->getX(), 4);
    // A long frame still advances one step.
    symbols->update(1.0f);
    EXPECT_EQ(symbols->step, 2);
    for (int i = 0; i < 39; ++i)
        symbols->update(0.04f);
    EXPECT_EQ(symbols->step, 41);
    EXPECT_FALSE(symbols->isFinished());
    EXPECT_EQ(digit->getOpacity(), 0);
    EXPECT_EQ(FlightSymbols::perTarget()[3], 1);
    symbols->update(0.04f);
    EXPECT_TRUE(symbols->isFinished());
    EXPECT_EQ(FlightSymbols::perTarget().count(3), 0u);
    const int32_t y = symbols->getY();
    symbols->update(0.04f);
    EXPECT_EQ(symbols->getY(), y);
}

TEST_F(FlightSymbolsTest, OpacitySaturates)
{
    FlightSymbols::setRandomSource([] { return 0x7fffffffu; });
    const auto symbols = FlightSymbols::create(obj({{"hp", -4}}), 1, 200.0f);
    for (int i = 0; i < 6; ++i)
        symbols->update(0.04f);
    const auto digit = std::dynamic_pointer_cast<GUISprite>(symbols->row->getChildAt(0));
    EXPECT_EQ(digit->getOpacity(), 255);
}

TEST_F(FlightSymbolsTest, SmallSymbols)
{
    struct Row {
        int32_t value;
        bool red;
        const char* text;
    };
    for (const Row row : {Row{12, false, "+12"}, Row{0, false, "+0"}, Row{7, true, "+7"}, Row{-3, true, "+-3"}}) {
        SCOPED_TRACE(row.text);
        const auto symbol = FlightSymbolSmall::create(row.value, row.red);
        ASSERT_TRUE(symbol->label);
        EXPECT_EQ(symbol->label->getText(), row.text);
        EXPECT_EQ(symbol->label->getColor(), getNamedColor(row.red ? "red" : "blue"));
        EXPECT_FALSE(symbol->isStarted());
        symbol->setStarted(true);
        EXPECT_TRUE(symbol->isStarted());
        // The first update shows step 1; long frames never skip a step.
        symbol->clientUpdate(0.0f);
        EXPECT_EQ(symbol->step, 1);
        EXPECT_EQ(symbol->getY(), 8);
        EXPECT_EQ(symbol->label->getOpacity(), uint8_t(int32_t(0.35f * 255.0f)));
        for (int i = 0; i < 40; ++i)
            symbol->clientUpdate(1.0f);
        EXPECT_EQ(symbol->step, 41);
        EXPECT_EQ(symbol->getY(), 70);
        EXPECT_EQ(symbol->label->getOpacity(), 0);
        EXPECT_FALSE(symbol->finished);
        symbol->clientUpdate(1.0f);
        EXPECT_TRUE(symbol->finished);
        symbol->clientUpdate(1.0f);
        EXPECT_EQ(symbol->step, 42);
        EXPECT_EQ(symbol->getY(), 70);
    }
}
