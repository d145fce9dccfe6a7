#pragma once

#include <cstdint>
#include <set>
#include <utility>
#include <vector>

// Item templates sorted into their item groups: one entry per group (the
// group id and its template ids, ascending), ordered by the groups' "order",
// then id; groups that are 0 or not in "itemGroups" follow, by id.
// Templates without a template or kind record are left out.
using ItemTplGroups = std::vector<std::pair<int32_t, std::vector<int32_t>>>;
ItemTplGroups groupItemTplsByItemGroup(const std::set<int32_t>& itemTplIds);
