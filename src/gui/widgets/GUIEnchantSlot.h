#pragma once

#include "gui/core/GUIFrame.h"

#include <string>

class GUISprite;
class GUIEnchantSlot;
using GUIEnchantSlotPtr = std::shared_ptr<GUIEnchantSlot>;

// One enchantment slot of an item: the slot picture and, when filled, the
// mark over it.
class GUIEnchantSlot : public GUIFrame {
public:
    static GUIEnchantSlotPtr create(const std::string& key, float scale);
    GUIEnchantSlot(const std::string& key, float scale);
    ~GUIEnchantSlot() override;

    // Stores the enchantment (0: empty) and shows the mark exactly when set.
    void setEnchantId(int32_t id);
    int32_t getEnchantId() const { return enchantId_; }
    const std::string& getKey() const { return key_; }
    const std::shared_ptr<GUISprite>& getMark() const { return mark_; }

private:
    std::shared_ptr<GUISprite> slot_;
    std::shared_ptr<GUISprite> mark_;
    std::string key_;
    int32_t enchantId_ = 0;
};
