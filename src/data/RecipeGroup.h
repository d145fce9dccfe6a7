#pragma once

#include "data/AmfRecord.h"

// A group of the recipe tree (static table "recipeGroups"). Its "order" is a
// double, unlike a recipe's.
#define RECIPE_GROUP_FIELDS(F)                     \
    F(0, "id", int32_t, id)                        \
    F(1, "title", std::string, title)              \
    F(2, "order", double, order)                   \
    F(3, "parentGroupId", int32_t, parentGroupId)

class RecipeGroup {
    AMF_RECORD(RecipeGroup, RECIPE_GROUP_FIELDS)
};
AMF_RECORD_READER(RecipeGroup, readRecipeGroup)
