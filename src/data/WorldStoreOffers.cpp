// World's shop questions: offers of an item, their visibility and purchase
// conditions, the global store, how an item can be obtained and the items
// worth recommending for a set of slots.

#include "data/World.h"

#include "core/ExpressionContext.h"
#include "data/ItemSourceInfo.h"
#include "data/MainWindowView.h"
#include "data/WorldData.h"
#include "player/UserVO.h"

#include <algorithm>
#include <map>
#include <iterator>
#include <set>
#include <unordered_set>

namespace world_store_detail {

// Offers, recipes, recommendations and double-hand upgrades by item
// template, made on first use over the tables current then.
const WorldQueryIndexes::ByTemplate& byTemplate(WorldData& d)
{
    WorldQueryIndexes::ByTemplate& b = d.queryIndexes.byTemplate;
    if (b.built)
        return b;
    for (const auto& e : d.npcItems_)
        b.offers[e.second.itemTplId()].push_back(&e.second);
    for (const auto& e : d.recipes_)
        b.recipes[e.second.itemTplId()].push_back(&e.second);
    for (const auto& e : d.recomendedItems_)
        b.recommendation.emplace(e.second.itemTplId(), &e.second);
    for (const auto& e : d.doubleHandUpgrades_)
        b.upgradeTo.emplace(e.second.to(), &e.second);
    const int32_t globalStore = d.settings_.globalStoreNpc();
    b.facts.reserve(d.itemTpls_.size());
    for (const auto& e : d.itemTpls_) {
        const ItemTpl& t = e.second;
        WorldQueryIndexes::ByTemplate::Facts& f = b.facts[e.first];
        f.level = t.level();
        f.quality = t.quality();
        f.trend = t.trend();
        f.mountGroupId = t.mountGroupId();
        f.tradable = t.tradable();
        auto offers = b.offers.find(e.first);
        if (offers != b.offers.end()) {
            for (const NpcItem* o : offers->second) {
                if (o->npcId() == globalStore)
                    f.globalStoreOffers.push_back(o);
            }
        }
        if (!d.settings_.questItemId().count(t.kindId())) {
            for (const int32_t id : {e.first, t.packItemTplId()}) {
                auto list = id != 0 ? b.offers.find(id) : b.offers.end();
                for (size_t i = 0; list != b.offers.end() && i < list->second.size() && !f.soldByNpc; ++i) {
                    auto npc = d.npcs_.find(list->second[i]->npcId());
                    f.soldByNpc = npc != d.npcs_.end() && npc->second.id() != globalStore;
                }
            }
        }
        auto recipes = b.recipes.find(e.first);
        if (recipes != b.recipes.end()) {
            f.hasRecipes = true;
            for (const Recipe* r : recipes->second)
                f.openRecipe = f.openRecipe || !r->hideMissing();
        }
        auto recommendation = b.recommendation.find(e.first);
        f.recommendation = recommendation == b.recommendation.end() ? nullptr : recommendation->second;
        auto upgrade = b.upgradeTo.find(e.first);
        f.upgradeTo = upgrade == b.upgradeTo.end() ? nullptr : upgrade->second;
    }
    b.built = true;
    return b;
}

const WorldQueryIndexes::ByTemplate::Facts* factsOf(WorldData& d, int32_t itemTplId)
{
    const auto& facts = byTemplate(d).facts;
    auto it = facts.find(itemTplId);
    return it == facts.end() ? nullptr : &it->second;
}

const ItemTpl* findTemplate(const WorldData& d, int32_t id)
{
    auto it = d.itemTpls_.find(id);
    return it == d.itemTpls_.end() ? nullptr : &it->second;
}

// With several candidates the first priced in real money, else the first.
const NpcItem* chooseOffer(const std::vector<const NpcItem*>& candidates, int32_t realMoney)
{
    if (candidates.empty())
        return nullptr;
    for (const NpcItem* o : candidates) {
        if (o->moneyType() == realMoney)
            return o;
    }
    return candidates.front();
}

} // namespace world_store_detail

std::vector<const NpcItem*> World::getNpcItemsForItem(int32_t itemTplId, int32_t npcId) const
{
    std::vector<const NpcItem*> out;
    const auto& offers = world_store_detail::byTemplate(*tables_).offers;
    auto it = offers.find(itemTplId);
    if (it == offers.end())
        return out;
    for (const NpcItem* o : it->second) {
        if (npcId < 0 || o->npcId() == npcId)
            out.push_back(o);
    }
    return out;
}

bool World::isNpcItemVisible(const NpcItem* offer) const
{
    if (!offer)
        return false;
    ExpressionContext context;
    context.instance = &const_cast<World*>(this)->getUser();
    return offer->condVisible().holds(context);
}

bool World::canBuyNpcItem(const NpcItem* offer, std::string& reason) const
{
    if (!offer)
        return false;
    ExpressionContext context;
    context.instance = &const_cast<World*>(this)->getUser();
    if (offer->condBuy().holds(context))
        return true;
    reason = context.message;
    return false;
}

const NpcItem* World::findNpcItem(int32_t npcId, int32_t itemTplId) const
{
    const auto& index = tables_->queryIndexes.offersIndex;
    auto npc = index.find(npcId);
    if (npc == index.end())
        return nullptr;
    auto list = npc->second.find(itemTplId);
    if (list == npc->second.end())
        return nullptr;
    std::vector<const NpcItem*> visible;
    for (const NpcItem* o : list->second) {
        if (isNpcItemVisible(o))
            visible.push_back(o);
    }
    return world_store_detail::chooseOffer(visible, getEnumValue("moneyType", "real"));
}

bool World::isItemInGlobalStore(int32_t itemTplId) const
{
    for (const NpcItem* o : getNpcItemsForItem(itemTplId, tables_->settings_.globalStoreNpc())) {
        if (isNpcItemVisible(o))
            return true;
    }
    return false;
}

const NpcItem* World::getGlobalStoreNpcItem(int32_t itemTplId, bool onlyVisible) const
{
    const std::vector<const NpcItem*> offers = getNpcItemsForItem(itemTplId, tables_->settings_.globalStoreNpc());
    if (offers.empty())
        return nullptr;
    if (!onlyVisible || offers.size() == 1)
        return offers.front();
    std::vector<const NpcItem*> visible;
    for (const NpcItem* o : offers) {
        if (isNpcItemVisible(o))
            visible.push_back(o);
    }
    return world_store_detail::chooseOffer(visible, getEnumValue("moneyType", "real"));
}

bool World::isGlobalStoreItemBuyable(int32_t itemTplId) const
{
    const std::vector<const NpcItem*> offers = getNpcItemsForItem(itemTplId, tables_->settings_.globalStoreNpc());
    if (offers.empty())
        return false;
    std::string reason;
    const NpcItem* o = offers.front();
    return isNpcItemVisible(o) && canBuyNpcItem(o, reason) && !o->hidden();
}

std::vector<const Recipe*> World::getRecipesForItem(int32_t itemTplId) const
{
    const auto& recipes = world_store_detail::byTemplate(*tables_).recipes;
    auto it = recipes.find(itemTplId);
    return it == recipes.end() ? std::vector<const Recipe*>() : it->second;
}

bool World::isItemCraftable(const ItemTpl& itemTpl) const
{
    const std::vector<const Recipe*> recipes = getRecipesForItem(itemTpl.id());
    if (recipes.empty())
        return false;
    const int32_t clan = const_cast<World*>(this)->getUser().getClanId();
    if (clan != 0 && clan == tables_->settings_.interKindClan())
        return true;
    for (const Recipe* r : recipes) {
        if (!r->hideMissing())
            return true;
    }
    return false;
}

ItemSourceInfo World::getItemSourceInfo(int32_t itemTplId) const
{
    // The same answers as isItemInGlobalStore, findNpcOffersForItemTpl (all
    // offers, the global store left out) and isItemCraftable, from the
    // template's facts: the recommended items ask this per candidate.
    ItemSourceInfo info;
    const auto* f = world_store_detail::factsOf(*tables_, itemTplId);
    if (!f)
        return info;
    for (const NpcItem* o : f->globalStoreOffers) {
        if (isNpcItemVisible(o)) {
            info.inGlobalStore = true;
            break;
        }
    }
    info.soldByNpc = f->soldByNpc;
    info.tradable = f->tradable;
    if (f->hasRecipes) {
        const int32_t clan = const_cast<World*>(this)->getUser().getClanId();
        info.craftable = f->openRecipe || (clan != 0 && clan == tables_->settings_.interKindClan());
    }
    info.recommended = f->recommendation != nullptr;
    return info;
}

std::vector<const Npc*> World::findNpcOffersForItemTpl(const ItemTpl& itemTpl, bool shopsOnly,
                                                       bool excludeGlobalStore) const
{
    std::vector<const Npc*> out;
    const WorldData& d = *tables_;
    if (d.settings_.questItemId().count(itemTpl.kindId()))
        return out;
    std::vector<const NpcItem*> offers = getNpcItemsForItem(itemTpl.id(), -1);
    if (itemTpl.packItemTplId() != 0) {
        const std::vector<const NpcItem*> pack = getNpcItemsForItem(itemTpl.packItemTplId(), -1);
        offers.insert(offers.end(), pack.begin(), pack.end());
    }
    const int32_t globalStore = d.settings_.globalStoreNpc();
    for (const NpcItem* o : offers) {
        auto npc = d.npcs_.find(o->npcId());
        if (npc == d.npcs_.end())
            continue;
        if (excludeGlobalStore && npc->second.id() == globalStore)
            continue;
        if (shopsOnly && npc->second.shopDescr().empty() && npc->second.id() != globalStore)
            continue;
        out.push_back(&npc->second);
    }
    return out;
}

void World::buildOffersIndex()
{
    auto& index = tables_->queryIndexes.offersIndex;
    index.clear();
    for (const auto& e : tables_->npcItems_)
        index[e.second.npcId()][e.second.itemTplId()].push_back(&e.second);
}

void World::setMainWindowView(const MainWindowView* view) { mainWindowView_ = view; }

namespace world_store_detail {

// Phase 2's eligibility of a candidate by the first slot's kind of mask.
struct Eligibility {
    enum Kind { None, Item, Dragon, Mount, Ship, DragonForm } kind = None;
    int32_t level = 0;
    int32_t trend = 0;
    double mix = 0.0;
    bool checkTrend = false;
    bool dropAll = false;
    int32_t maxQuality = -1; // -1: no quality bound
    int32_t mountGroup = 0;

    bool trendMatches(int32_t candidateTrend) const
    {
        return candidateTrend == 0 || trend == 0 || mix != 0.0 || candidateTrend == trend;
    }

    bool keeps(const WorldQueryIndexes::ByTemplate::Facts& c) const
    {
        if (dropAll)
            return false;
        if (maxQuality >= 0 && c.quality > maxQuality)
            return false;
        if (kind != Ship && c.level > level)
            return false;
        if (kind == Mount && c.mountGroupId != 0 && c.mountGroupId != mountGroup)
            return false;
        return !checkTrend || trendMatches(c.trend);
    }
};

Eligibility eligibilityFor(const Slot& first, const UserVO& user, const WorldData& d, const MainWindowView* view)
{
    Eligibility e;
    e.mix = user.getAttr(d.settings_.mixTrendAttr());
    e.level = user.getLevel();
    e.trend = user.getTrend();
    if (first.getMask() != 0) {
        e.kind = Eligibility::Item;
        e.checkTrend = true;
    } else if (first.getDragonMask() != 0) {
        e.kind = Eligibility::Dragon;
        e.checkTrend = true;
        e.dropAll = !user.hasDragon();
        e.level = user.getDragon().getLevel();
        e.trend = user.getDragon().getTrend();
    } else if (first.getMountMask() != 0) {
        e.kind = Eligibility::Mount;
        const boost::optional<int32_t> shown = view ? view->profileMountTplId() : boost::none;
        auto mount = shown ? d.mountTpls_.find(*shown) : d.mountTpls_.end();
        if (mount == d.mountTpls_.end()) {
            e.dropAll = true;
        } else {
            e.maxQuality = mount->second.getQuality();
            e.mountGroup = mount->second.getGroupId();
        }
    } else if (first.getShipMask() != 0) {
        e.kind = Eligibility::Ship;
        const auto& ships = user.getDock().getShips();
        auto ship = ships.find(view ? view->openShipKey() : std::string());
        if (ship == ships.end()) {
            e.dropAll = true;
        } else {
            auto tpl = d.shipTpls_.find(ship->second.getShipTplId());
            if (tpl != d.shipTpls_.end())
                e.maxQuality = tpl->second.quality();
        }
    } else if (first.getDragonFormMask() != 0) {
        e.kind = Eligibility::DragonForm;
        e.checkTrend = true;
        if (user.getDragonformItemValue() != 0)
            e.trend = user.getDragonformItemValue();
    } else {
        e.dropAll = true;
    }
    return e;
}

// Group key -> entries; a template enters a group once. The pairs already
// entered sit in an open-addressing table (a call makes thousands of
// entries: one allocation for all of them instead of one per entry).
class Groups {
public:
    // Group key -> indexes into items, in the order entered.
    std::map<int32_t, std::vector<uint32_t>> byKey;
    std::vector<RecommendedStoreItem> items;

    explicit Groups(size_t expected)
    {
        items.reserve(expected);
        resize(expected);
    }

    std::vector<uint32_t>& group(int32_t key)
    {
        if (!last_ || lastKey_ != key) {
            last_ = &byKey[key];
            lastKey_ = key;
        }
        return *last_;
    }

    void put(int32_t key, int32_t itemTplId, ItemSourceInfo&& source)
    {
        std::vector<uint32_t>& g = group(key);
        if (enter((uint64_t(uint32_t(key)) << 32) | uint32_t(itemTplId))) {
            g.push_back(uint32_t(items.size()));
            items.push_back({itemTplId, std::move(source)});
        }
    }

    void moveGroupTo(const std::vector<uint32_t>& group, std::vector<RecommendedStoreItem>& out)
    {
        out.reserve(out.size() + group.size());
        for (uint32_t i : group)
            out.push_back(std::move(items[i]));
    }

private:
    static constexpr uint64_t kEmpty = ~uint64_t(0);
    std::vector<uint64_t> table_;
    size_t used_ = 0;
    bool emptyValueEntered_ = false;
    std::vector<uint32_t>* last_ = nullptr;
    int32_t lastKey_ = 0;

    void resize(size_t expected)
    {
        size_t n = 64;
        while (n < expected * 2 && n < (size_t(1) << 40))
            n <<= 1;
        std::vector<uint64_t> old;
        old.swap(table_);
        table_.assign(n, kEmpty);
        used_ = 0;
        for (uint64_t v : old) {
            if (v != kEmpty)
                insert(v);
        }
    }

    bool insert(uint64_t v)
    {
        const size_t mask = table_.size() - 1;
        size_t i = size_t((v * 0x9E3779B97F4A7C15ull) >> 20) & mask;
        while (table_[i] != kEmpty) {
            if (table_[i] == v)
                return false;
            i = (i + 1) & mask;
        }
        table_[i] = v;
        ++used_;
        return true;
    }

    bool enter(uint64_t v)
    {
        if (v == kEmpty) {
            const bool first = !emptyValueEntered_;
            emptyValueEntered_ = true;
            return first;
        }
        if ((used_ + 1) * 2 > table_.size())
            resize(used_ * 2 + 1);
        return insert(v);
    }
};

} // namespace world_store_detail

std::vector<RecommendedStoreItem> World::getRecommendedStoreItems(const std::vector<const Slot*>& slots) const
{
    std::vector<RecommendedStoreItem> result;
    if (slots.empty() || !slots.front())
        return result;
    WorldData& d = *tables_;
    const UserVO& user = const_cast<World*>(this)->getUser();

    // Phase 1: the candidates of every slot, made once per slot.
    const int32_t rightHandMask = getEnumValue("slotMask", "rightHand");
    bool rightHand = false;
    std::vector<const std::vector<int32_t>*> lists;
    for (const Slot* slot : slots) {
        if (!slot)
            continue;
        if (slot->getMask() == rightHandMask)
            rightHand = true;
        auto entry = d.queryIndexes.slotTemplatesIndex.find(slot->getId());
        if (entry == d.queryIndexes.slotTemplatesIndex.end()) {
            std::vector<int32_t> ids;
            for (const auto& t : d.itemTpls_) {
                if (t.second.slotId() == slot->getId())
                    ids.push_back(t.first);
            }
            std::sort(ids.begin(), ids.end());
            ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
            entry = d.queryIndexes.slotTemplatesIndex.emplace(slot->getId(), std::move(ids)).first;
        }
        if (std::find(lists.begin(), lists.end(), &entry->second) == lists.end())
            lists.push_back(&entry->second);
    }
    // The slots' lists are ascending: merged, not sorted again.
    std::vector<int32_t> candidates;
    std::vector<int32_t> merged;
    for (const std::vector<int32_t>* list : lists) {
        merged.clear();
        merged.reserve(candidates.size() + list->size());
        std::set_union(candidates.begin(), candidates.end(), list->begin(), list->end(), std::back_inserter(merged));
        candidates.swap(merged);
    }

    // Phase 2: groups.
    const Slot& first = *slots.front();
    const world_store_detail::Eligibility eligibility =
        world_store_detail::eligibilityFor(first, user, d, mainWindowView_);
    const bool byQuality = first.getMountMask() != 0 || first.getShipMask() != 0;
    world_store_detail::Groups groups(candidates.size());
    for (int32_t id : candidates) {
        const auto* c = world_store_detail::factsOf(d, id);
        if (!c || !eligibility.keeps(*c))
            continue;
        const DoubleHandUpgrade* u = c->upgradeTo;
        ItemSourceInfo s = getItemSourceInfo(id);
        int32_t key = byQuality ? c->quality : c->level;
        bool plain = false;
        if (rightHand && s.recommended && c->recommendation->rightHandLevel() > 0) {
            key = c->recommendation->rightHandLevel();
            plain = true;
        }
        if (!plain && u) {
            const auto* f = world_store_detail::factsOf(d, u->from());
            if (!f || f->level >= c->level)
                continue;
            if (rightHand)
                key = f->level;
            groups.group(key);
            ItemSourceInfo fs = getItemSourceInfo(u->from());
            if (fs.hasSource())
                groups.put(key, u->from(), std::move(fs));
            if (world_store_detail::factsOf(d, u->upgrade())) {
                ItemSourceInfo ps = getItemSourceInfo(u->upgrade());
                if (ps.hasSource())
                    groups.put(key, u->upgrade(), std::move(ps));
            }
            if (s.hasSource())
                groups.put(key, id, std::move(s));
            continue;
        }
        if (!s.hasSource())
            continue;
        groups.put(key, id, std::move(s));
    }

    // Phase 3: the highest group holding an obtainable entry, with the group
    // above it.
    auto obtainable = [&](const RecommendedStoreItem& e) {
        std::string reason;
        if (e.source.soldByNpc) {
            const ItemTpl* tpl = world_store_detail::findTemplate(d, e.itemTplId);
            const std::vector<const Npc*> npcs =
                tpl ? findNpcOffersForItemTpl(*tpl, true, false) : std::vector<const Npc*>();
            if (!npcs.empty()) {
                const std::vector<const NpcItem*> offers = getNpcItemsForItem(e.itemTplId, npcs.front()->id());
                const NpcItem* chosen = offers.empty() ? nullptr : offers.back();
                for (const NpcItem* o : offers) {
                    if (isNpcItemVisible(o) && canBuyNpcItem(o, reason)) {
                        chosen = o;
                        break;
                    }
                }
                if (chosen && canBuyNpcItem(chosen, reason))
                    return true;
            }
        }
        const NpcItem* g = getGlobalStoreNpcItem(e.itemTplId, false);
        if (g && isNpcItemVisible(g) && canBuyNpcItem(g, reason))
            return true;
        return !e.source.inGlobalStore && !e.source.soldByNpc && !e.source.recommended;
    };
    for (auto group = groups.byKey.rbegin(); group != groups.byKey.rend(); ++group) {
        for (uint32_t index : group->second) {
            if (!obtainable(groups.items[index]))
                continue;
            if (group != groups.byKey.rbegin())
                groups.moveGroupTo(std::prev(group)->second, result);
            groups.moveGroupTo(group->second, result);
            return result;
        }
    }
    if (!groups.byKey.empty())
        groups.moveGroupTo(groups.byKey.begin()->second, result);
    return result;
}

namespace world_store_detail {

void dropByTemplate(WorldData& d)
{
    d.queryIndexes.byTemplate = WorldQueryIndexes::ByTemplate();
}

} // namespace world_store_detail

// The offer index points into "npcItems": storing the table empties it (the
// enter sequence builds it again), and the by-template lists and facts
// follow the tables they read.
void World::tableStored(const AmfLongMap<NpcItem>&)
{
    tables_->queryIndexes.offersIndex.clear();
    world_store_detail::dropByTemplate(*tables_);
}
void World::tableStored(const AmfLongMap<Recipe>&) { world_store_detail::dropByTemplate(*tables_); }
void World::tableStored(const AmfLongMap<RecomendedItem>&) { world_store_detail::dropByTemplate(*tables_); }
void World::tableStored(const AmfLongMap<DoubleHandUpgrade>&) { world_store_detail::dropByTemplate(*tables_); }
void World::tableStored(const AmfLongMap<ItemTpl>&) { world_store_detail::dropByTemplate(*tables_); }
void World::tableStored(const AmfLongMap<Npc>&) { world_store_detail::dropByTemplate(*tables_); }
void World::tableStored(const Settings&) { world_store_detail::dropByTemplate(*tables_); }

void World::resetStaticDataIndexes()
{
    WorldQueryIndexes& q = tables_->queryIndexes;
    q.offersIndex.clear();
    q.slotTemplatesIndex.clear();
    q.slotByMaskIndex.clear();
    q.areaLinkGraph.clear();
    tables_->areaBotsIndex.clear();
}
