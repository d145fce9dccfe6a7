#include "gui/widgets/GUIBuffData.h"

#include "data/BuffData.h"
#include "data/StaticTableRecords.h"
#include "data/World.h"
#include "network/VeskuServer.h"
#include "player/UserVO.h"

#include <cmath>

GUIBuffData::GUIBuffData(const BuffData& buff)
    : id(buff.id())
    , injuryId(buff.injuryId())
    , itemTplId(buff.itemTplId())
    , expireTime(buff.expireTime())
    , denyDrop(buff.denyDrop())
{
}

int32_t GUIBuffData::healCost() const
{
    World& world = World::instance();
    const auto& tpls = world.getItemTpls();
    const auto tpl = tpls.find(itemTplId);
    if (tpl == tpls.end() || denyDrop)
        return 0;
    if (injuryId == 0)
        return tpl->second.dropPrice();
    const int32_t base = world.getSettings().injuryHealBaseCost();
    const auto& injuries = world.getInjuries();
    const auto injury = injuries.find(injuryId);
    const float k = injury == injuries.end() ? 0.0f : float(injury->second.injuryHealK());
    const int32_t q = tpl->second.quality();
    const double hours = std::ceil((expireTime - getServerTime()) / 3600.0);
    const double raw = double(std::pow(k, float(q))) * double(base) * hours;
    int32_t price = std::isfinite(raw) ? int32_t(std::fmax(std::fmin(raw, double(INT32_MAX)), double(INT32_MIN))) : 0;

    const auto& ranks = world.getHealRanks();
    for (const auto& rank : ranks) {
        if (rank.second.quality() != q)
            continue;
        if (tpls.count(rank.second.itemTplId()) && !world.getUser().getBag().findItemByTpl(rank.second.itemTplId(), "collections"))
            return price;
        break;
    }
    // A player without the attribute sees 0; the server charges the real price.
    const int32_t m = int32_t(world.getUser().getAttr("injuryHealMult"));
    return int32_t(float(price) * (float(m) / 100.0f));
}
