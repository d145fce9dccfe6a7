#include "data/RecipeIngredient.h"

std::vector<const RecipeIngredient*> ingredientsOfRecipe(const AmfLongMap<RecipeIngredient>& ingredients,
                                                        int32_t recipeId)
{
    std::vector<const RecipeIngredient*> out;
    for (const auto& entry : ingredients) {
        if (entry.second.recipeId() == recipeId)
            out.push_back(&entry.second);
    }
    return out;
}
