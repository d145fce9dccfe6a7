// World's named constants and small finders over the static tables.

#include "data/World.h"

#include "data/WorldData.h"
#include "engine/CCTextConversion.h"
#include "player/UserVO.h"

#include <algorithm>

namespace world_constants_detail {

// The first name in byte order whose value is `value`; "" when none.
std::string nameOf(const AmfMap<int32_t>& group, int32_t value)
{
    for (const auto& entry : group) {
        if (entry.second == value)
            return entry.first;
    }
    return std::string();
}

std::string nameIn(const AmfMap<AmfMap<int32_t>>& table, const std::string& group, int32_t value)
{
    auto g = table.find(group);
    return g == table.end() ? std::string() : nameOf(g->second, value);
}

// The farm seeds or improvements of the point's farm and point type (0 fits
// every type), ascending id.
template <class T>
void appendOfFarmPoint(const AmfLongMap<T>& table, const FarmPoint* point, std::vector<const T*>& out)
{
    if (!point)
        return;
    for (const auto& entry : table) {
        const T& r = entry.second;
        if (r.farmId() == point->farmId() && (r.farmPointTypeId() == 0 || r.farmPointTypeId() == point->farmPointTypeId()))
            out.push_back(&r);
    }
}

} // namespace world_constants_detail

std::string World::getEnumName(const std::string& group, int32_t value) const
{
    return world_constants_detail::nameIn(tables_->enum_, group, value);
}

int32_t World::getFightConstValue(const std::string& group, const std::string& name) const
{
    auto g = tables_->fightConst_.find(group);
    if (g == tables_->fightConst_.end())
        return 0;
    auto v = g->second.find(name);
    return v == g->second.end() ? 0 : v->second;
}

std::string World::getFightConstName(const std::string& group, int32_t value) const
{
    return world_constants_detail::nameIn(tables_->fightConst_, group, value);
}

std::string World::getClanConstName(const std::string& group, int32_t value) const
{
    return world_constants_detail::nameIn(tables_->clanConst_, group, value);
}

std::string World::getLogActCodeName(int32_t value) const
{
    return world_constants_detail::nameOf(tables_->logConst_.actCode(), value);
}

const ChatChannel* World::getChatChannelByName(const std::string& name) const
{
    const int32_t channel = getEnumValue("chatChannel", name);
    for (const auto& entry : tables_->chatChannels_) {
        if (entry.second.channel() == channel)
            return &entry.second;
    }
    return nullptr;
}

const Socnet* World::getSocnetByCode(const std::string& code) const
{
    return findSocnetByCode(tables_->socnets_, code);
}

const Smile* World::getSmileById(int32_t id) const
{
    for (const auto& entry : tables_->smiles_) {
        if (entry.second.id() == id)
            return &entry.second;
    }
    return nullptr;
}

namespace world_constants_detail {

// Fills the slot-by-mask index when it is empty (a table without masked
// slots leaves it empty and is scanned again next time).
const std::map<int32_t, const Slot*>& slotIndex(WorldData& d)
{
    auto& index = d.queryIndexes.slotByMaskIndex;
    if (index.empty()) {
        for (const auto& entry : d.slots_) {
            if (entry.second.getMask() != 0)
                index[entry.second.getMask()] = &entry.second;
        }
    }
    return index;
}

} // namespace world_constants_detail

const Slot* World::getSlotByMask(int32_t mask) const
{
    const auto& index = world_constants_detail::slotIndex(*tables_);
    auto it = index.find(mask);
    return it == index.end() ? nullptr : it->second;
}

std::vector<const Slot*> World::getSlotsByMask(int32_t itemSlotMask) const
{
    std::vector<const Slot*> out;
    for (const auto& entry : world_constants_detail::slotIndex(*tables_)) {
        if ((itemSlotMask & ~entry.first) == 0)
            out.push_back(entry.second);
    }
    return out;
}

const Slot* World::getSlotByDragonMask(int32_t mask) const { return slotByDragonMask(tables_->slots_, mask); }
const Slot* World::getSlotByMountMask(int32_t mask) const { return slotByMountMask(tables_->slots_, mask); }
const Slot* World::getSlotByShipMask(int32_t mask) const { return slotByShipMask(tables_->slots_, mask); }
const Slot* World::getSlotByDragonFormMask(int32_t mask) const
{
    return slotByDragonFormMask(tables_->slots_, mask);
}

std::unordered_set<int32_t> World::getCollectionsWithItem(int32_t itemTplId) const
{
    std::unordered_set<int32_t> out;
    for (const auto& entry : tables_->collections_) {
        for (const auto& item : entry.second.items()) {
            if (item.second == itemTplId) {
                out.insert(entry.second.id());
                break;
            }
        }
    }
    return out;
}

std::unordered_set<int32_t> World::getCollectionsWithTargetItem(int32_t itemTplId) const
{
    std::unordered_set<int32_t> out;
    for (const auto& entry : tables_->collections_) {
        if (entry.second.targetItem() == itemTplId)
            out.insert(entry.second.id());
    }
    return out;
}

void World::getFarmPointsOfGroup(int32_t groupId, std::vector<const FarmPoint*>& points) const
{
    const WorldData& d = *tables_;
    for (const auto& entry : d.farmPoints_) {
        if (entry.second.farmPointGroupId() == groupId)
            points.push_back(&entry.second);
    }
    // The order compares missing resources and templates as equal to
    // anything, so it is no strict weak ordering: a stable insertion sort
    // applies the pairwise rule as it stands. Titles become 32-bit characters
    // once per point.
    struct Key {
        const FarmPoint* point;
        const FarmResource* resource;
        bool hasTitle;
        std::wstring title;
    };
    std::vector<Key> keys;
    keys.reserve(points.size());
    for (const FarmPoint* p : points) {
        Key k{p, nullptr, false, {}};
        auto r = d.farmResources_.find(p->resourceId());
        if (r != d.farmResources_.end()) {
            k.resource = &r->second;
            auto t = d.itemTpls_.find(r->second.itemTplId());
            if (t != d.itemTpls_.end()) {
                k.hasTitle = true;
                k.title = cocos2d::utf8ToWide(t->second.title());
            }
        }
        keys.push_back(std::move(k));
    }
    auto before = [](const Key& a, const Key& b) {
        if (!a.resource || !b.resource)
            return false;
        if (a.resource->quality() != b.resource->quality())
            return a.resource->quality() < b.resource->quality();
        if (!a.hasTitle || !b.hasTitle)
            return false;
        if (a.title != b.title)
            return a.title < b.title;
        return a.point->id() < b.point->id();
    };
    for (size_t i = 1; i < keys.size(); ++i) {
        size_t j = i;
        while (j > 0 && before(keys[i], keys[j - 1]))
            --j;
        if (j != i)
            std::rotate(keys.begin() + std::ptrdiff_t(j), keys.begin() + std::ptrdiff_t(i),
                        keys.begin() + std::ptrdiff_t(i + 1));
    }
    for (size_t i = 0; i < keys.size(); ++i)
        points[i] = keys[i].point;
}

void World::getFarmSeedsOfFarmPoint(const FarmPoint* point, std::vector<const FarmSeed*>& seeds) const
{
    world_constants_detail::appendOfFarmPoint(tables_->farmSeeds_, point, seeds);
}

void World::getFarmImprovesOfFarmPoint(const FarmPoint* point, std::vector<const FarmImprove*>& improves) const
{
    world_constants_detail::appendOfFarmPoint(tables_->farmImproves_, point, improves);
}

std::vector<const EventCounter*> World::getEventCountersOfEvent(int32_t eventId) const
{
    return eventCountersOfEvent(tables_->eventCounters_, eventId);
}

bool World::hasItemUpgrade(int32_t itemTplId) const
{
    const bool admin = const_cast<World*>(this)->getUser().admin;
    for (const auto& entry : tables_->itemUpgrades_) {
        if (entry.second.itemTplId() == itemTplId && (admin || !entry.second.admin()))
            return true;
    }
    return false;
}

void World::unlockMenuButton(const std::string& key)
{
    auto it = tables_->menuButtons_.find(key);
    if (it != tables_->menuButtons_.end())
        it->second.set<MenuButton::Field::level>(0);
}

// "areaBots" feeds the area bot index without emptying it first.
void World::tableStored(const AmfLongMap<AreaBot>& table)
{
    for (const auto& entry : table)
        tables_->areaBotsIndex[entry.second.areaId()].insert(entry.second.botTplId());
}

void World::tableStored(const AmfLongMap<Slot>&) { tables_->queryIndexes.slotByMaskIndex.clear(); }
