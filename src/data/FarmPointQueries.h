#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <utility>

class FarmPoint;
class ItemData;

// Queries over one farm point of the static table "farmPoints", read against
// the static tables of World. A farm, resource, template or tool that the
// tables lack gives the neutral answer (false, or nothing added) rather than
// failing.

// What the resource-point tooltip lists: (quality, title) pairs ordered by
// quality, then title byte by byte; an equal pair is listed once.
using FarmPointLabels = std::set<std::pair<int32_t, std::string>>;

// The point's farm has the "code" of the named constant ("farm", name).
bool isClanWarFarmPoint(const FarmPoint& point);
bool isSidiansFarmPoint(const FarmPoint& point);
bool isLighthouseFarmPoint(const FarmPoint& point);

// Whether the tool can work the point: the player's item in the tool slot
// (Bag::findToolItem), or null when the slot is empty. Among the farm tools of
// the item's template, the one with the highest id decides.
bool hasToolForFarmPoint(const FarmPoint& point, const ItemData* toolItem);

// Adds (quality, title) of the item template of each resource the point
// yields.
void collectFarmPointResources(const FarmPoint& point, FarmPointLabels& labels);
// Adds (bot quality, "title [level]") for each bot that can appear there.
void collectFarmPointBots(const FarmPoint& point, FarmPointLabels& labels);
