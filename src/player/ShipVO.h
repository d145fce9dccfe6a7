#pragma once

#include "data/AmfLongMap.h"
#include "data/AmfMap.h"
#include "data/AmfRecord.h"
#include "data/BuffData.h"
#include "data/ItemData.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class ItemInfo;
class ShipInfoData;
class ShipIngredient;

// One ship of the clan dock: its template, where it lies or sails, what it
// does until when, durability, cargo, captain, the items mounted on it and its
// buffs (keyed by the buff's own id). The rules that windows ask before they
// offer a ship action read the static tables as they are now.
#define SHIP_VO_PROPERTIES(P)                                    \
    P(0, "id", std::string, id, Id)                              \
    P(1, "shipTplId", int32_t, shipTplId, ShipTplId)             \
    P(2, "title", std::string, title, Title)                     \
    P(3, "dockId", int32_t, dockId, DockId)                      \
    P(6, "prevAreaTplId", int32_t, prevAreaTplId, PrevAreaTplId) \
    P(7, "areaTplId", int32_t, areaTplId, AreaTplId)             \
    P(8, "state", int32_t, state, State)                         \
    P(9, "stateStart", double, stateStart, StateStart)           \
    P(10, "pauseTime", double, pauseTime, PauseTime)             \
    P(11, "stateFinish", double, stateFinish, StateFinish)       \
    P(12, "durability", int32_t, durability, Durability)         \
    P(13, "holderFullness", int32_t, holderFullness, HolderFullness) \
    P(14, "captain", std::string, captain, Captain)              \
    P(4, "items", AmfMap<ItemData>, items, Items)                \
    P(5, "buffs", AmfLongMap<BuffData>, buffs, Buffs)

class ShipVO {
public:
    SHIP_VO_PROPERTIES(AMF_PROPERTY_ACCESSORS_)

    // The template that upgrades this one: -1 before the first fill, 0 when
    // none does.
    int32_t getNextTplId() const { return nextTplId; }

    // Every field from the server's ship record; buffs re-keyed by their own
    // id; the successor template looked up again.
    void fillFromShipInfo(const ShipInfoData& info);
    void upsertItem(const std::shared_ptr<ItemInfo>& info);
    void removeItem(const std::string& itemId);
    void upsertBuff(const BuffData& buff);
    void removeBuff(int32_t buffId);

    // State tests against the seaport settings' "shipStates"; a state name
    // the settings lack makes its test false (and the ship not busy).
    bool isSailing() const;
    bool isBusy() const;
    bool isRepairing() const;
    bool isConstructing() const;
    bool isAtPier() const;
    // The first name in "shipStates" (key order) with the ship's state value;
    // empty when none.
    std::string getStateName() const;
    // "У причала", "Плывет", "Ремонтируется", "Строится" or "Не известно",
    // translated.
    std::string getStateText() const;

    // Days left (from the pause time while paused) times "speedupPrice",
    // rounded up; 0 when due.
    int32_t getSpeedupPrice() const;
    // The template's skills plus those of the items mounted in slots and of
    // the buffs' item templates; empty without a template.
    AmfMap<double> getAttributes() const;
    // The "maxDurability" attribute truncated toward zero; 0 without one.
    int32_t getMaxDurability() const;
    // The item template's slot takes ship parts and the ship's kind has a
    // slot for them.
    bool acceptsItem(int32_t itemTplId) const;

    // The player may act on the ship: the player model's checkShipAction has
    // no refusal.
    bool isEquippable() const;
    bool canManageIdle() const;
    // In the dock area with the shipwright permission, the ship without
    // captain, idle and away from the pier.
    bool canSummon() const;

private:
    int32_t nextTplId = -1;
    SHIP_VO_PROPERTIES(AMF_PROPERTY_MEMBER_)
};

// The value of a state name in a seaport state map; none when the map lacks
// the name.
std::optional<int32_t> findSeaportState(const AmfMap<int32_t>& states, const char* name);

// What building or upgrading to the template costs, in ingredient id order.
std::vector<ShipIngredient> listShipTplIngredients(int32_t shipTplId);

// "boardShip" {"shipId"} and "summonShip" {"shipId"}.
void sendBoardShip(const std::string& shipId);
void sendSummonShip(const std::string& shipId);
