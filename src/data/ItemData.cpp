#include "data/ItemData.h"

#include <cmath>

#include "data/ItemInfo.h"
#include "data/ItemTpl.h"
#include "data/Settings.h"
#include "data/World.h"

ItemData::ItemData(const std::shared_ptr<ItemInfo>& info)
{
    if (!info)
        return;
    setId(info->id());
    applyItemInfo(info);
}

ItemData ItemData::fromAmf(const core::Amf& source)
{
    ItemData item;
    item.setId(source["id"].toString());
    item.setItemTplId(source["itemTplId"].toInt());
    const ItemTpl* tpl = item.getTpl();
    item.setSlot(source["slot"].toInt());
    item.setPlace(ItemPlaceType::fromAmf(source["place"]));
    item.setCreateTime(source["createTime"].toDouble());
    item.setExpireTime(source["expireTime"].toDouble());
    item.setDurability(source["durability"].toInt());
    item.setCharge(source["charge"].toInt());
    item.setBroken(source["broken"].toBool());
    item.setBindOnEquip(source["bindOnEquip"].toBool());
    // A present "tradable" decides even when null (false); otherwise the
    // template's flag.
    if (const core::Amf* tradable = source.find("tradable"))
        item.setTradable(tradable->toBool());
    else if (tpl)
        item.setTradable(tpl->tradable());
    item.setTrade(source["trade"].toInt());
    item.setClanItem(source["clanItem"].toInt());
    item.setEnchantsInfo(EnchantsInfo::fromAmf(source["enchantsInfo"]));
    item.setTarget(ItemTarget::fromAmf(source["target"]));
    item.setFightAdjusted(false);
    return item;
}

void ItemData::applyItemInfo(const std::shared_ptr<ItemInfo>& info)
{
    if (!info)
        return;
    const ItemInfo& r = *info;
    setItemTplId(r.itemTplId());
    const ItemTpl* tpl = getTpl();
    setSlot(r.slot());
    setPlace(r.place());
    setCreateTime(r.createTime());
    setExpireTime(r.expireTime());
    setDurability(r.durability());
    setCharge(r.charge());
    setBroken(r.broken());
    setBindOnEquip(r.bindOnEquip());
    if (r.tradable())
        setTradable(*r.tradable());
    else if (tpl)
        setTradable(tpl->tradable());
    setTrade(r.trade());
    setClanItem(r.clanItem());
    setEnchantsInfo(r.enchantsInfo());
    if (r.target())
        setTarget(*r.target());
}

const ItemTpl* ItemData::getTpl() const
{
    const auto& tpls = World::instance().getItemTpls();
    auto it = tpls.find(itemTplId_);
    return it == tpls.end() ? nullptr : &it->second;
}

int32_t ItemData::getMaxDurability(double brokenItemMult) const
{
    const ItemTpl* tpl = getTpl();
    if (!tpl)
        return 0;
    float m = float(tpl->maxDurability());
    if (broken_)
        m = float(double(m) * brokenItemMult);
    double rounded = std::floor(double(m) + 0.5);
    // A hostile multiplier must not push the conversion out of range.
    if (!(rounded > -2147483648.0))
        return std::isnan(rounded) ? 0 : INT32_MIN;
    if (rounded >= 2147483647.0)
        return INT32_MAX;
    return int32_t(rounded);
}

int32_t ItemData::getMaxDurability() const
{
    return getMaxDurability(World::instance().getSettings().brokenItemMult());
}

std::vector<const UserHouse*> findHousesWithItem(
    const ItemData& item, const AmfLongMap<UserHouse>& userHouses,
    const std::function<const std::string*(int32_t houseId)>& chestOf)
{
    std::vector<const UserHouse*> found;
    if (!chestOf)
        return found;
    const ItemPlaceType& place = item.getPlace();
    for (const auto& house : userHouses) {
        const std::string* chest = chestOf(house.first);
        if (!chest)
            continue;
        auto it = place.find(*chest);
        if (it != place.end() && it->second > 0)
            found.push_back(&house.second);
    }
    return found;
}
