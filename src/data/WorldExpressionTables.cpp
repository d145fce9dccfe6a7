#include "data/WorldExpressionTables.h"

#include "data/Area.h"
#include "data/DragonformSettings.h"
#include "data/DropValue.h"
#include "data/ItemTpl.h"
#include "data/Settings.h"
#include "data/TemplateInjuryTpl.h"
#include "data/UserCondition.h"
#include "data/UserValue.h"
#include "data/World.h"

namespace worldexprtables {

// The tree of a formula table's row, read by `tree`; null for a missing row.
template <class Record>
const ExpressionTree* formula(const AmfLongMap<Record>& table, int32_t id,
                              const ExpressionTree& (Record::*tree)() const)
{
    const auto it = table.find(id);
    return it == table.end() ? nullptr : &(it->second.*tree)();
}

} // namespace worldexprtables

const ExpressionTree* WorldExpressionTables::userValue(int32_t id) const
{
    return worldexprtables::formula(World::instance().getUserValues(), id, &UserValue::value);
}

const ExpressionTree* WorldExpressionTables::dropValue(int32_t id) const
{
    return worldexprtables::formula(World::instance().getDropValues(), id, &DropValue::value);
}

const ExpressionTree* WorldExpressionTables::userCondition(int32_t id) const
{
    return worldexprtables::formula(World::instance().getUserConditions(), id, &UserCondition::cond);
}

bool WorldExpressionTables::areaGroupId(int32_t areaId, int32_t& groupId) const
{
    const auto& areas = World::instance().getAreas();
    const auto area = areas.find(areaId);
    if (area == areas.end())
        return false;
    groupId = area->second.groupId();
    return true;
}

bool WorldExpressionTables::isInjury(int32_t injuryId) const
{
    return World::instance().getInjuries().count(injuryId) != 0;
}

int32_t WorldExpressionTables::itemBuffGroupId(int32_t itemTplId) const
{
    const auto& itemTpls = World::instance().getItemTpls();
    const auto tpl = itemTpls.find(itemTplId);
    return tpl == itemTpls.end() ? 0 : tpl->second.buffGroupId();
}

int32_t WorldExpressionTables::interKindClan() const { return World::instance().getSettings().interKindClan(); }

const std::string& WorldExpressionTables::dragonformAttr() const
{
    return World::instance().getDragonformSettings().attr();
}

int32_t WorldExpressionTables::fightConst(const std::string& group, const std::string& name) const
{
    const auto& fightConst = World::instance().getFightConst();
    const auto g = fightConst.find(group);
    if (g == fightConst.end())
        return 0;
    const auto entry = g->second.find(name);
    return entry == g->second.end() ? 0 : entry->second;
}
