#include "player/Bag.h"

#include "data/ItemInfo.h"
#include "data/ItemTpl.h"
#include "data/World.h"
#include "fight/model/FightModel.h"
#include "fight/model/FightUserVO.h"
#include "fight/SeaFightModel.h"
#include "player/UserVO.h"

#include <algorithm>

namespace bag_detail {

// Lowers the count at place by used, never below 0; false when the map has
// no such place.
bool lower(ItemPlaceType& place, const std::string& name, int32_t used)
{
    const auto it = place.find(name);
    if (it == place.end())
        return false;
    it->second = int32_t(std::max<int64_t>(0, int64_t(it->second) - used));
    return true;
}

} // namespace bag_detail

void Bag::clear()
{
    CpyItemsCL::clear();
    flag = false;
    counter = 0;
    names.clear();
}

void storeItemPlaceField(ItemInfo& info, const ItemPlaceType& place) { info.set<3>(place); }

void Bag::applyItemInfo(const std::shared_ptr<ItemInfo>& info, EventParams& params)
{
    const std::string id = info->id();
    ItemData* existing = findStoredItem(id);
    const int32_t tplId = info->itemTplId();
    const ItemTpl* tpl = existing ? existing->getTpl() : nullptr;
    if (!tpl) {
        const auto& tpls = World::instance().getItemTpls();
        const auto it = tpls.find(tplId);
        tpl = it == tpls.end() ? nullptr : &it->second;
    }
    bool adjusted = false;
    const FightModel& fight = FightModel::instance();
    if (fight.isInFight() && !fight.isFinished() && !fight.finishPending && info->commandName != "useItem") {
        ItemPlaceType place = info->place();
        if (place.hasCounts) {
            const FightUserVO* self = fight.getSelf().get();
            const int32_t used = self ? self->getSpellUsedCount(tplId) : 0;
            adjusted = bag_detail::lower(place, "bag", used) || adjusted;
            // An item whose template is unknown keeps to the player's belt.
            const std::string belt = tpl && tpl->morok() ? "moroksBelt" : World::instance().getUser().activeBelt;
            adjusted = bag_detail::lower(place, belt, used) || adjusted;
        }
        storeItemPlaceField(*info, place);
    }
    const SeaFightModel& sea = SeaFightModel::instance();
    if (sea.usesRealAmmo()) {
        ItemPlaceType place = info->place();
        if (place.hasCounts && bag_detail::lower(place, "bag", sea.getAmmoCount(tplId)))
            storeItemPlaceField(*info, place);
    }
    bool hint = false;
    if (!existing) {
        ItemData item(info);
        item.setFightAdjusted(adjusted);
        addItem(item);
    } else {
        const int64_t b0 = countAt(*existing, "bag");
        const int64_t a0 = countAt(*existing, "auction");
        existing->applyItemInfo(info);
        existing->setFightAdjusted(adjusted);
        refileWorn(*existing);
        const int64_t b1 = countAt(*existing, "bag");
        const int64_t a1 = countAt(*existing, "auction");
        hint = b0 + a0 == b1 + a1 && a1 <= a0;
    }
    params["isRemovedFromAuctionHint"] = hint;
}
