#include "player/CpyItemsCL.h"

#include "data/ItemTpl.h"
#include "data/Settings.h"
#include "data/Slot.h"
#include "data/World.h"

#include <algorithm>
#include <cmath>

namespace cpyitems_detail {

bool isWorn(const ItemData& item) { return CpyItemsCL::countAt(item, "slots") != 0; }

bool idBefore(const ItemData* a, const ItemData* b) { return a->getId() < b->getId(); }

} // namespace cpyitems_detail

CpyItemsCL::CpyItemsCL(const CpyItemsCL& other) : items_(other.items_) { rebuildWorn(); }

CpyItemsCL& CpyItemsCL::operator=(const CpyItemsCL& other)
{
    if (this != &other) {
        items_ = other.items_;
        rebuildWorn();
    }
    return *this;
}

void CpyItemsCL::rebuildWorn()
{
    worn_.clear();
    for (const auto& entry : items_) {
        if (cpyitems_detail::isWorn(entry.second))
            worn_.push_back(&entry.second);
    }
}

void CpyItemsCL::refileWorn(const ItemData& item)
{
    const auto at = std::lower_bound(worn_.begin(), worn_.end(), &item, cpyitems_detail::idBefore);
    const bool filed = at != worn_.end() && *at == &item;
    const bool worn = cpyitems_detail::isWorn(item);
    if (worn && !filed)
        worn_.insert(at, &item);
    else if (!worn && filed)
        worn_.erase(at);
}

void CpyItemsCL::clear()
{
    items_.clear();
    worn_.clear();
}

void CpyItemsCL::setItems(const Map& source)
{
    if (&source == &items_)
        return;
    items_ = source;
    rebuildWorn();
}

void CpyItemsCL::addItem(const ItemData& item)
{
    ItemData& stored = items_[item.getId()];
    stored = item;
    refileWorn(stored);
}

void CpyItemsCL::putItem(const ItemData& item) { addItem(item); }

void CpyItemsCL::removeItem(const std::string& id)
{
    const auto it = items_.find(id);
    if (it == items_.end())
        return;
    const auto at = std::lower_bound(worn_.begin(), worn_.end(), &it->second, cpyitems_detail::idBefore);
    if (at != worn_.end() && *at == &it->second)
        worn_.erase(at);
    items_.erase(it);
}

const ItemData* CpyItemsCL::findItem(const std::string& id) const
{
    const auto it = items_.find(id);
    return it == items_.end() ? nullptr : &it->second;
}

ItemData* CpyItemsCL::findStoredItem(const std::string& id)
{
    return const_cast<ItemData*>(static_cast<const CpyItemsCL*>(this)->findItem(id));
}

bool CpyItemsCL::hasTemplate(const ItemData& item, int32_t tplId)
{
    const ItemTpl* tpl = item.getTpl();
    return tpl && tpl->id() == tplId;
}

int32_t CpyItemsCL::countAt(const ItemData& item, const std::string& place)
{
    const ItemPlaceType& places = item.getPlace();
    const auto it = places.find(place);
    return it == places.end() ? 0 : it->second;
}

const ItemData* CpyItemsCL::findItemByTpl(int32_t tplId, const std::string& place) const
{
    for (const auto& entry : items_) {
        const ItemData& item = entry.second;
        if (!hasTemplate(item, tplId))
            continue;
        if (place.empty())
            return &item;
        const auto it = item.getPlace().find(place);
        if (it != item.getPlace().end() && it->second != 0)
            return &item;
    }
    return nullptr;
}

int32_t CpyItemsCL::countByTpl(int32_t tplId, const std::string& place) const
{
    int64_t sum = 0;
    for (const auto& entry : items_) {
        if (hasTemplate(entry.second, tplId))
            sum += countAt(entry.second, place);
    }
    return int32_t(std::max<int64_t>(INT32_MIN, std::min<int64_t>(INT32_MAX, sum)));
}

CpyItemsCL::Map CpyItemsCL::itemsAt(const std::string& place) const
{
    Map result;
    for (const auto& entry : items_) {
        if (countAt(entry.second, place) > 0)
            result.insert(entry);
    }
    return result;
}

int32_t CpyItemsCL::countItemsAt(const CpyItemsCL& container, const std::string& place)
{
    const std::string partner = place == "bag" ? "auction" : place == "auction" ? "bag" : std::string();
    int32_t cells = 0;
    for (const auto& entry : container.getItems()) {
        const ItemTpl* tpl = entry.second.getTpl();
        if (tpl && tpl->noWeight())
            continue;
        if (countAt(entry.second, place) > 0 || (!partner.empty() && countAt(entry.second, partner) > 0))
            ++cells;
    }
    return cells;
}

const ItemData* CpyItemsCL::findEquippedTool(const CpyItemsCL& container)
{
    const World& world = World::instance();
    const int32_t toolMask = world.getEnumValue("slotMask", "tool");
    for (const auto& entry : container.getItems()) {
        const Slot* slot = world.getSlotByMask(entry.second.getSlot());
        if (slot && slot->getMask() == toolMask)
            return &entry.second;
    }
    return nullptr;
}

float applyPriceFactors(int32_t amount, bool broken)
{
    const Settings& settings = World::instance().getSettings();
    float v = float(double(float(amount)) * settings.refundRate());
    if (broken)
        v = float(double(v) * std::pow(settings.brokenItemMult(), 4.0));
    return v;
}
