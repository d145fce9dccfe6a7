#pragma once

#include "core/EventParams.h"
#include "data/NpcItem.h"
#include "engine/ccColor3B.h"
#include "gui/windows/GUIWindow2.h"
#include "player/TargetObjectVO.h"

#include <cstdint>
#include <memory>
#include <string>

// The game-screen window "itemInfoWindow".
class GUIItemInfo : public GUIWindow2 {
public:
    static std::shared_ptr<GUIItemInfo> create();

    GUIItemInfo();

    // A followed task goal's target and the follow mode (0, or 1 for an item
    // to find in the bag); clearing sets the mode back to 0.
    void setFollowTarget(const TargetObjectVO& target, int32_t mode)
    {
        followTarget_ = target;
        followMode_ = mode;
    }
    void clearFollowTarget() { setFollowTarget(TargetObjectVO(), 0); }
    const TargetObjectVO& getFollowTarget() const { return followTarget_; }
    int32_t getFollowMode() const { return followMode_; }

    // The shown item (empty for a template alone), the count chosen for a
    // move and the house of the chest the item would go to.
    void setItemId(const std::string& id) { itemId_ = id; }
    const std::string& getItemId() const { return itemId_; }
    void setCount(int32_t count) { count_ = count; }
    int32_t getCount() const { return count_; }
    void setChestHouseId(int32_t id) { chestHouseId_ = id; }
    int32_t getChestHouseId() const { return chestHouseId_; }
    // What the opener hands over: a copy of its parameters, the values
    // whose defaults are not the neutral ones, and the two prices (the NPC
    // offer of the shown template and, for an item the player holds, the
    // pack's affordable offer).
    struct Shown {
        EventParams params;
        int32_t state = 0;
        int32_t npcId = 0;
        int32_t maxLevel = -1;
        cocos2d::ccColor3B msgColor{255, 255, 255};
        int32_t npcPriceTplId = 0;
        NpcItem npcPrice;
        int32_t packTplId = 0;
        NpcItem packPrice;
    };
    void setShown(Shown shown) { shown_ = std::move(shown); }
    const Shown& getShown() const { return shown_; }
    // Builds the window's content in the mode of the state.
    void build(int32_t state) { builtState_ = state; }
    int32_t getBuiltState() const { return builtState_; }

    // Reads the shown item again from the player's items; closes when the
    // item is gone.
    void rereadItem();
    int32_t getRereads() const { return rereads_; }

private:
    TargetObjectVO followTarget_;
    int32_t followMode_ = 0;
    std::string itemId_;
    int32_t count_ = 0;
    int32_t chestHouseId_ = 0;
    int32_t rereads_ = 0;
    Shown shown_;
    int32_t builtState_ = -1;
};
