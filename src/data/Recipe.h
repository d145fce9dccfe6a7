#pragma once

#include "data/AmfRecord.h"

// A crafting recipe (static table "recipes"): the item it makes, its price,
// making time and cool-down. Its ingredients are the "recipeIngredients" rows
// naming it.
#define RECIPE_FIELDS(F)                                                       \
    F(0, "id", int32_t, id)                                                    \
    F(1, "title", std::string, title)                                          \
    F(2, "order", int32_t, order)                                              \
    F(3, "itemTplId", int32_t, itemTplId)                                      \
    F(4, "itemCnt", int32_t, itemCnt)                                          \
    F(5, "recipeGroupId", int32_t, recipeGroupId)                              \
    F(6, "profId", int32_t, profId)                                            \
    F(7, "level", int32_t, level)                                              \
    F(8, "mastery", int32_t, mastery)                                          \
    F(9, "price", int32_t, price)                                              \
    F(10, "moneyType", int32_t, moneyType)                                     \
    F(11, "process", double, process)                                          \
    F(12, "cooldown", double, cooldown)                                        \
    F(13, "description", std::string, description)                             \
    F(14, "learnDescription", boost::optional<std::string>, learnDescription)  \
    F(15, "activatorTplId", int32_t, activatorTplId)                           \
    F(16, "hideMissing", bool, hideMissing)                                    \
    F(17, "admin", bool, admin)

class Recipe {
    AMF_RECORD(Recipe, RECIPE_FIELDS)
};
AMF_RECORD_READER(Recipe, readRecipe)
