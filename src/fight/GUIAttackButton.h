#pragma once

#include "gui/core/GUIFrame.h"

#include <cstdint>
#include <memory>

// The "Напасть" button of one assault kind: a frame holding the item template
// of its kind. Its click reaches the window through the action target that
// the window sets on it.
class GUIAttackButton : public GUIFrame {
public:
    static std::shared_ptr<GUIAttackButton> create(int32_t width, int32_t height, int32_t itemTplId);

    explicit GUIAttackButton(int32_t itemTplId);
    ~GUIAttackButton() override;

    int32_t getItemTplId() const { return itemTplId_; }

    // The green button of a kind as the attack windows show it: the
    // translated "Напасть", this target and action id.
    static std::shared_ptr<GUIAttackButton> createGreen(int32_t itemTplId, GUIWidget* target, int32_t actionId);

private:
    int32_t itemTplId_ = 0;
};
