#include "gui/widgets/ItemGroups.h"

#include "data/ItemGroup.h"
#include "data/ItemKind.h"
#include "data/ItemTpl.h"
#include "data/World.h"

#include <algorithm>
#include <map>
#include <tuple>

ItemTplGroups groupItemTplsByItemGroup(const std::set<int32_t>& itemTplIds)
{
    const World& world = World::instance();
    const auto& tpls = world.getItemTpls();
    const auto& kinds = world.getItemKinds();
    const auto& groups = world.getItemGroups();
    std::map<int32_t, std::vector<int32_t>> byGroup;
    for (int32_t id : itemTplIds) {
        const auto tpl = tpls.find(id);
        if (tpl == tpls.end())
            continue;
        const auto kind = kinds.find(tpl->second.kindId());
        if (kind == kinds.end())
            continue;
        byGroup[kind->second.groupId()].push_back(id);
    }
    // (unknown, order, id): known groups first by order then id, the others
    // by id.
    auto key = [&](int32_t group) {
        const auto it = group == 0 ? groups.end() : groups.find(group);
        const bool known = it != groups.end();
        return std::make_tuple(!known, known ? it->second.order() : 0, group);
    };
    ItemTplGroups out(byGroup.begin(), byGroup.end());
    std::sort(out.begin(), out.end(), [&](const auto& a, const auto& b) { return key(a.first) < key(b.first); });
    return out;
}
