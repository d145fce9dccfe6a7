#pragma once

#include "data/AmfRecord.h"

// An item consumed by a recipe (static table "recipeIngredients").
#define RECIPE_INGREDIENT_FIELDS(F)        \
    F(0, "id", int32_t, id)                \
    F(1, "recipeId", int32_t, recipeId)    \
    F(2, "order", int32_t, order)          \
    F(3, "itemTplId", int32_t, itemTplId)  \
    F(4, "amount", int32_t, amount)

class RecipeIngredient {
    AMF_RECORD(RecipeIngredient, RECIPE_INGREDIENT_FIELDS)
};
AMF_RECORD_READER(RecipeIngredient, readRecipeIngredient)

// The ingredient rows of one recipe, in key order.
std::vector<const RecipeIngredient*> ingredientsOfRecipe(const AmfLongMap<RecipeIngredient>& ingredients,
                                                        int32_t recipeId);
