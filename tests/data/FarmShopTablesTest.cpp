#include <gtest/gtest.h>

#include "data/Badge.h"
#include "data/Curse.h"
#include "data/Farm.h"
#include "data/FarmBot.h"
#include "data/FarmNet.h"
#include "data/FarmSeed.h"
#include "data/FarmTool.h"
#include "data/ItemGroup.h"
#include "data/LevelInfo.h"
#include "data/MoneyType.h"
#include "data/Prof.h"
#include "data/Recipe.h"
#include "data/RecipeGroup.h"
#include "data/RecipeIngredient.h"
#include "data/Socnet.h"
#include "data/SubArea.h"
#include "data/Url.h"
#include "data/StaticRecordTestSupport.h"

using datatest::array;
using datatest::i;
using datatest::null;
using datatest::object;
using statictest::expectOnlyField;

TEST(FarmTables, FieldsLandAtTheirIndexes)
{
    expectOnlyField<Farm, int32_t>("maxActivePointsCnt", i(4), 14, 4);
    expectOnlyField<Farm, bool>("farmBots", i(2), 16, true);
    expectOnlyField<Farm, int32_t>("needItemTplId", "31", 26, 31);
    expectOnlyField<Farm, std::string>("currentImproveTitle", i(7), 52, "7");
    expectOnlyField<Farm, double>("improvementDuration", i(90), 53, 90.0);
    expectOnlyField<Farm, int32_t>("attackBotTplId", 12.9, 54, 12);
    // Nets and tools share one layout; a seed continues it with three more.
    expectOnlyField<FarmNet, int32_t>("farmPointTypeId", i(3), 4, 3);
    expectOnlyField<FarmTool, int32_t>("farmPointTypeId", i(3), 4, 3);
    expectOnlyField<FarmSeed, std::string>("clientData", "x", 5, "x");
    expectOnlyField<FarmSeed, int32_t>("resourceTplId", i(8), 6, 8);
    expectOnlyField<FarmSeed, double>("duration", i(600), 7, 600.0);
    expectOnlyField<FarmSeed, double>("duration", "2.5", 7, 2.5);
    expectOnlyField<FarmBot, bool>("noHunter", "1", 5, true);
    expectOnlyField<FarmBot, int32_t>("corpseItemTplId", i(5), 7, 5);
}

TEST(FarmTables, StartConditionIsTheLastField)
{
    Farm open = readFarm(object({{"id", i(1)}, {"condStart", null()}}));
    EXPECT_FALSE(open.has<Farm::Field::condStart>());
    EXPECT_EQ(open.condStart().kind, ExpressionTree::None);
    EXPECT_FALSE(open.farmBots());

    Farm guarded = readFarm(object({{"condStart", object({{"func", "cond.gender"}})}}));
    EXPECT_TRUE(guarded.has<Farm::Field::condStart>());
    EXPECT_EQ(Farm::Field::condStart, 55);
    EXPECT_EQ(Farm::FieldCount, 56u);
    EXPECT_EQ(guarded.condStart().kind, ExpressionTree::Call);
}

TEST(ProfessionTables, OptionalTextsAndOrderTypes)
{
    Recipe empty = readRecipe(object({{"learnDescription", ""}, {"order", 2.5}}));
    ASSERT_TRUE(empty.learnDescription().has_value());
    EXPECT_EQ(*empty.learnDescription(), "");
    EXPECT_EQ(empty.order(), 2);
    EXPECT_FALSE(readRecipe(object({{"learnDescription", null()}})).learnDescription().has_value());
    EXPECT_FALSE(readRecipe(object({})).learnDescription().has_value());

    expectOnlyField<RecipeGroup, double>("order", 2.5, 2, 2.5);
    expectOnlyField<RecipeGroup, int32_t>("parentGroupId", i(4), 3, 4);
    expectOnlyField<Recipe, double>("process", i(30), 11, 30.0);
    expectOnlyField<Recipe, bool>("admin", true, 17, true);
    expectOnlyField<Prof, int32_t>("maxActivePointsFarmId", i(6), 6, 6);
    expectOnlyField<Prof, bool>("admin", i(1), 14, true);
    expectOnlyField<Prof, std::string>("tabBigPicture", "p", 15, "p");
}

TEST(ProfessionTables, IngredientsOfARecipeInKeyOrder)
{
    auto ingredients = readAmfLongMap<RecipeIngredient>(object({
        {"9", object({{"recipeId", i(2)}, {"itemTplId", i(90)}})},
        {"3", object({{"recipeId", i(2)}, {"itemTplId", i(30)}})},
        {"5", object({{"recipeId", i(7)}, {"itemTplId", i(50)}})},
    }));
    auto rows = ingredientsOfRecipe(ingredients, 2);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->itemTplId(), 30);
    EXPECT_EQ(rows[1]->itemTplId(), 90);
    EXPECT_TRUE(ingredientsOfRecipe(ingredients, 4).empty());
}

TEST(ShopTables, ConversionsAndLookAlikeOrders)
{
    expectOnlyField<MoneyType, int32_t>("code", "12", 2, 12);
    expectOnlyField<MoneyType, int32_t>("code", "abc", 2, 0);
    // "order" is a double for curses and an int for item groups.
    expectOnlyField<Curse, double>("order", 1.5, 2, 1.5);
    expectOnlyField<ItemGroup, int32_t>("order", 1.5, 2, 1);
    expectOnlyField<Badge, std::string>("pictureBigMobile", "b.png", 4, "b.png");
    expectOnlyField<Badge, int32_t>("itemTplId", i(11), 2, 11);
}

TEST(LinkTables, SocialNetworksByCode)
{
    expectOnlyField<Socnet, int32_t>("ord", i(3), 10, 3);
    statictest::expectNoField<Socnet>("order", i(3));
    expectOnlyField<Url, std::string>("url", "https://example.org/", 3, "https://example.org/");
    expectOnlyField<LevelInfo, int32_t>("level", "12", 1, 12);

    auto socnets = readAmfMap<Socnet>(object({
        {"b", object({{"code", "vk"}, {"id", i(2)}})},
        {"a", object({{"code", "vk"}, {"id", i(1)}})},
        {"", object({{"code", "ok"}, {"id", i(3)}})},
    }));
    ASSERT_EQ(socnets.count(""), 1u);
    const Socnet* vk = findSocnetByCode(socnets, "vk");
    ASSERT_NE(vk, nullptr);
    EXPECT_EQ(vk->id(), 1);
    EXPECT_EQ(findSocnetByCode(socnets, "fb"), nullptr);
}

TEST(SubAreaTable, WindowSize)
{
    struct Case {
        core::Amf size;
        bool valid;
        int32_t width, height;
    };
    const Case cases[] = {
        {"640,480", true, 640, 480},
        {" 640, 480px", true, 640, 480},
        {"wide,480", true, 0, 480},
        {",", true, 0, 0},
        {"640", false, 0, 0},
        {"1,2,3", false, 0, 0},
        {"99999999999,1", true, INT32_MAX, 1},
        {i(3), false, 0, 0},
        {null(), false, 0, 0},
    };
    for (const Case& c : cases) {
        SubArea area = readSubArea(object({{"size", c.size}}));
        SCOPED_TRACE(area.size());
        auto size = area.windowSize();
        ASSERT_EQ(bool(size), c.valid);
        if (size) {
            EXPECT_EQ(size->first, c.width);
            EXPECT_EQ(size->second, c.height);
        }
    }
    // A number for the text field becomes its decimal text.
    EXPECT_EQ(readSubArea(object({{"size", i(3)}})).size(), "3");
    expectOnlyField<SubArea, bool>("morok", "1", 5, true);
    expectOnlyField<SubArea, bool>("morok", "abc", 5, false);
    expectOnlyField<SubArea, std::string>("areaFrontSwf", "f.swf", 10, "f.swf");
}
