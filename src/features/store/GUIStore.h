#pragma once

#include "data/ItemSubType.h"
#include "data/NpcItem.h"
#include "gui/windows/GUIWindow2.h"

#include <array>
#include <list>
#include <map>
#include <memory>
#include <vector>

namespace core {
class Amf;
}

// The NPC shop window "store". Its filters, item list and basket are built
// the first time it opens for an NPC; the window itself carries the four
// special sub-type tabs that precede the real sub-types (favourites, task
// goals, refills, gifts) and the basket title button.
class GUIStore : public GUIWindow2 {
public:
    static std::shared_ptr<GUIStore> create();

    GUIStore();

    // The shop settings object that the basket button stores on the server:
    // {"hide", "trend" (the first trend, else 0), "basket"}.
    static core::Amf makeStoreSettings(bool hide, const std::list<int32_t>& trends, bool basket);

    // The basket title button's action.
    void toggleBasket();

    const std::array<ItemSubType, 4>& getSpecialSubTypes() const { return specialSubTypes_; }
    int32_t getLevelFrom() const { return levelFrom_; }
    int32_t getLevelTo() const { return levelTo_; }
    bool isBasketShown() const { return basketShown_; }
    bool getHideFlag() const { return hide_; }
    std::list<int32_t>& trends() { return trends_; }
    int32_t getNpcId() const { return npcId_; }
    // Opens the NPC's store on all of its goods.
    void openForNpc(int32_t npcId) { openForNpcFiltered(npcId, 0, 0, 0); }
    int32_t getSlotFilter() const { return slotFilter_; }
    // Opens the NPC's store on a subtype and kind of items and a slot.
    void openForNpcFiltered(int32_t npcId, int32_t subtypeId, int32_t kindId, int32_t slot);
    int32_t getSubtypeFilter() const { return subtypeFilter_; }
    int32_t getKindFilter() const { return kindFilter_; }
    // The offers changed: an open store shows its list again.
    void refreshList();
    int32_t getListRefreshes() const { return listRefreshes_; }
    // Takes the shop settings the player stored on the server
    // ("storeSettingsMobile": "hide", "trend", "basket"); members that are
    // missing keep their value.
    void applyStoredSettings();
    // The level filter is built with the filters on the first opening.
    bool hasLevelFilter() const { return filterPanel_ != nullptr; }
    // The upper bound of the level filter.
    void setMaxLevel(int32_t level) { levelTo_ = level; }
    int32_t getBasketButtonIndex() const { return basketButtonIndex_; }

    // The general store's offers a followed task goal asks the player to
    // buy, by offer id.
    std::map<int32_t, NpcItem> followOffers;
    // The selected category of the filter column; negative ones are the
    // special tabs (-2: the task goals' offers).
    int32_t selectedCategory = 0;

private:
    GUIFramePtr filterPanel_;
    GUIFramePtr itemList_;
    GUIFramePtr basketPanel_;
    GUIWidgetPtr favouritesHint_;
    int32_t npcId_ = 0;
    bool hide_ = true;
    std::list<int32_t> trends_;
    std::list<int32_t> secondList_;
    std::map<int32_t, int32_t> firstMap_;
    int32_t firstValue_ = 0;
    int32_t levelFrom_ = 1;
    int32_t levelTo_ = 0;
    int32_t secondValue_ = 0;
    bool basketShown_ = false;
    std::array<std::map<int32_t, GUIWidgetPtr>, 4> pageMaps_;
    std::array<ItemSubType, 4> specialSubTypes_;
    std::array<std::map<int32_t, GUIWidgetPtr>, 3> tabMaps_;
    int32_t basketButtonIndex_ = -1;
    int32_t listRefreshes_ = 0;
    int32_t subtypeFilter_ = 0;
    int32_t kindFilter_ = 0;
    int32_t slotFilter_ = 0;
};
