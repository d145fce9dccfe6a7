#pragma once

#include "data/AmfRecord.h"

// The state of one crafting recipe of the player.
#define USER_INFO_RECIPE_FIELDS(F) \
    F(0, "id", int32_t, id) \
    F(1, "process", double, process) \
    F(2, "cooldown", double, cooldown)

class UserInfoRecipe {
    AMF_RECORD(UserInfoRecipe, USER_INFO_RECIPE_FIELDS)
};
AMF_RECORD_READER(UserInfoRecipe, readUserInfoRecipe)
