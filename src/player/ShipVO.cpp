#include "player/ShipVO.h"

#include "app/Locale.h"
#include "core/Amf.h"
#include "data/ItemInfo.h"
#include "data/ItemTpl.h"
#include "data/SeaportSettings.h"
#include "data/ShipInfoData.h"
#include "data/ShipIngredient.h"
#include "data/ShipKind.h"
#include "data/ShipTpl.h"
#include "data/Slot.h"
#include "data/World.h"
#include "network/VeskuServer.h"
#include "player/UserVO.h"

#include <cmath>
#include <limits>

namespace shipvo_detail {

bool stateIs(int32_t state, const char* name)
{
    const auto value = findSeaportState(World::instance().getSeaportSettings().shipStates(), name);
    return value && *value == state;
}

void addSkills(AmfMap<double>& into, const AmfMap<double>& skills)
{
    for (const auto& skill : skills)
        into[skill.first] += skill.second;
}

// A finite double as a 32-bit int, truncated toward zero and held to the
// int's range (NaN reads 0).
int32_t clampToInt(double value)
{
    if (!(value == value))
        return 0;
    if (value >= double(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    if (value <= double(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    return int32_t(value);
}

void sendShipCommand(const char* name, const std::string& shipId)
{
    core::Amf command = core::Amf::makeArray();
    command["cmd"] = name;
    command["shipId"] = shipId;
    VeskuServer::instance().sendServerCommand(command, false);
}

} // namespace shipvo_detail

std::optional<int32_t> findSeaportState(const AmfMap<int32_t>& states, const char* name)
{
    const auto it = states.find(name);
    if (it == states.end())
        return std::nullopt;
    return it->second;
}

void ShipVO::fillFromShipInfo(const ShipInfoData& info)
{
    setId(info.id());
    setShipTplId(info.shipTplId());
    setTitle(info.title());
    setDockId(info.dockId());
    setItems(info.items());
    setPrevAreaTplId(info.prevAreaTplId());
    setAreaTplId(info.areaTplId());
    setState(info.state());
    setStateStart(info.stateStart());
    setPauseTime(info.pauseTime());
    setStateFinish(info.stateFinish());
    setDurability(info.durability());
    setHolderFullness(info.holderFullness());
    setCaptain(info.captain());
    buffs_.clear();
    for (const auto& buff : info.buffs())
        buffs_[buff.second.id()] = buff.second;
    nextTplId = 0;
    for (const auto& tpl : World::instance().getShipTpls()) {
        if (tpl.second.prevTplId() == shipTplId_) {
            nextTplId = tpl.first;
            break;
        }
    }
}

void ShipVO::upsertItem(const std::shared_ptr<ItemInfo>& info)
{
    if (!info)
        return;
    const auto it = items_.find(info->id());
    if (it != items_.end())
        it->second.applyItemInfo(info);
    else
        items_[info->id()] = ItemData(info);
}

void ShipVO::removeItem(const std::string& itemId) { items_.erase(itemId); }

void ShipVO::upsertBuff(const BuffData& buff) { buffs_[buff.id()] = buff; }

void ShipVO::removeBuff(int32_t buffId) { buffs_.erase(buffId); }

bool ShipVO::isSailing() const { return shipvo_detail::stateIs(state_, "Sailing"); }

bool ShipVO::isBusy() const
{
    const auto idle = findSeaportState(World::instance().getSeaportSettings().shipStates(), "Idle");
    return idle && state_ != *idle;
}

bool ShipVO::isRepairing() const { return shipvo_detail::stateIs(state_, "Repairing"); }

bool ShipVO::isConstructing() const { return shipvo_detail::stateIs(state_, "Constructing"); }

bool ShipVO::isAtPier() const { return areaTplId_ == World::instance().getSeaportSettings().defaultAreaTplId(); }

std::string ShipVO::getStateName() const
{
    for (const auto& entry : World::instance().getSeaportSettings().shipStates()) {
        if (entry.second == state_)
            return entry.first;
    }
    return std::string();
}

std::string ShipVO::getStateText() const
{
    if (!isBusy() && isAtPier())
        return localizeText("У причала");
    const std::string name = getStateName();
    if (name == "Idle")
        return localizeText("У причала");
    if (name == "Sailing")
        return localizeText("Плывет");
    if (name == "Repairing")
        return localizeText("Ремонтируется");
    if (name == "Constructing")
        return localizeText("Строится");
    return localizeText("Не известно");
}

int32_t ShipVO::getSpeedupPrice() const
{
    const double from = pauseTime_ > 0.0 ? pauseTime_ : getServerTime();
    const double remaining = std::max(0.0, stateFinish_ - from);
    const double perDay = double(World::instance().getSeaportSettings().speedupPrice());
    return shipvo_detail::clampToInt(std::ceil(remaining / 86400.0 * perDay));
}

AmfMap<double> ShipVO::getAttributes() const
{
    const World& world = World::instance();
    const auto& shipTpls = world.getShipTpls();
    const auto tpl = shipTpls.find(shipTplId_);
    if (tpl == shipTpls.end())
        return AmfMap<double>();
    AmfMap<double> attributes = tpl->second.skills();
    const auto& itemTpls = world.getItemTpls();
    for (const auto& item : items_) {
        const auto itemTpl = itemTpls.find(item.second.getItemTplId());
        if (itemTpl == itemTpls.end())
            continue;
        const auto& place = item.second.getPlace();
        const auto slots = place.find("slots");
        if (slots == place.end() || slots->second == 0)
            continue;
        shipvo_detail::addSkills(attributes, itemTpl->second.skills());
    }
    for (const auto& buff : buffs_) {
        const auto itemTpl = itemTpls.find(buff.second.itemTplId());
        if (itemTpl != itemTpls.end())
            shipvo_detail::addSkills(attributes, itemTpl->second.skills());
    }
    return attributes;
}

int32_t ShipVO::getMaxDurability() const
{
    const AmfMap<double> attributes = getAttributes();
    const auto it = attributes.find("maxDurability");
    return it == attributes.end() ? 0 : shipvo_detail::clampToInt(it->second);
}

bool ShipVO::acceptsItem(int32_t itemTplId) const
{
    const World& world = World::instance();
    const auto& itemTpls = world.getItemTpls();
    const auto itemTpl = itemTpls.find(itemTplId);
    if (itemTpl == itemTpls.end())
        return false;
    const auto& slots = world.getSlots();
    const auto slot = slots.find(itemTpl->second.slotId());
    if (slot == slots.end() || slot->second.getShipMask() == 0)
        return false;
    const auto& shipTpls = world.getShipTpls();
    const auto shipTpl = shipTpls.find(shipTplId_);
    if (shipTpl == shipTpls.end())
        return false;
    const auto& kinds = world.getShipKinds();
    const auto kind = kinds.find(shipTpl->second.kind());
    return kind != kinds.end() && (kind->second.slotsMask() & slot->second.getShipMask()) != 0;
}

bool ShipVO::isEquippable() const { return World::instance().getUser().checkShipAction(*this).empty(); }

bool ShipVO::canManageIdle() const { return isEquippable() && !isBusy(); }

bool ShipVO::canSummon() const
{
    const UserVO& user = World::instance().getUser();
    return user.isInDockArea() && user.hasClanPermission("shipwright") && captain_.empty() && !isBusy() &&
           !isAtPier();
}

std::vector<ShipIngredient> listShipTplIngredients(int32_t shipTplId)
{
    std::vector<ShipIngredient> list;
    for (const auto& ingredient : World::instance().getShipIngredients()) {
        if (ingredient.second.shipTplId() == shipTplId)
            list.push_back(ingredient.second);
    }
    return list;
}

void sendBoardShip(const std::string& shipId) { shipvo_detail::sendShipCommand("boardShip", shipId); }

void sendSummonShip(const std::string& shipId) { shipvo_detail::sendShipCommand("summonShip", shipId); }
