#pragma once

#include "data/BaseUser.h"
#include "data/DragonData.h"
#include "protocol/EventClassMacros.h"
#include "protocol/StatueData.h"

// The player's dragon, read from the event object itself.
PROTOCOL_VALUE_EVENT_CLASS(DragonInfo, DragonInfo, DragonData, dragon, setDragon, readDragonData)

// A heal request: the healer, the injuries concerned, the cost and when the
// request expires.
#define HEAL_REQUESTED_FIELDS(F)                          \
    F(0, "healer", BaseUser, healer)                      \
    F(1, "injuries", AmfLongMap<int32_t>, injuries)       \
    F(2, "cost", int32_t, cost)                           \
    F(3, "expireTime", double, expireTime)
PROTOCOL_RECORD_EVENT_CLASS(HealRequested, HealRequested, HEAL_REQUESTED_FIELDS)

// A crafting recipe changed.
#define RECIPE_UPDATED_FIELDS(F)                          \
    F(0, "id", int32_t, id)                               \
    F(1, "process", boost::optional<double>, process)     \
    F(2, "cooldown", boost::optional<double>, cooldown)
PROTOCOL_RECORD_EVENT_CLASS(RecipeUpdated, RecipeUpdated, RECIPE_UPDATED_FIELDS)

// The statues of locations, by location and then by statue.
using StatueMap = AmfLongMap<StatueData>;
#define STATUES_INFO_FIELDS(F) F(0, "statues", AmfLongMap<StatueMap>, statues)
PROTOCOL_RECORD_EVENT_CLASS(StatuesInfo, StatuesInfo, STATUES_INFO_FIELDS)

// One location's statues changed. The member is "data"; the getter is named
// statues so that it does not hide BaseEvent::data.
#define STATUE_UPDATED_FIELDS(F) F(0, "data", StatueMap, statues)
PROTOCOL_RECORD_EVENT_CLASS(StatueUpdated, StatueUpdated, STATUE_UPDATED_FIELDS)
