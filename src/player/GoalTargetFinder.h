#pragma once

#include <cstdint>

class FarmPoint;
class GoalVO;

// The farm point of "farmPoints" where the player should go for the goal's
// farm-seed and farm-product targets: a point in the given location ends the
// search, else the point with the shortest route from the player's location
// (an empty route never counts). Null when the goal has no farm targets or
// nothing was found.
const FarmPoint* findGoalTargetInArea(const GoalVO& goal, int32_t areaId);
