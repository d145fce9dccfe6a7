#pragma once

#include "gui/core/GUIFrame.h"

#include <cstdint>
#include <memory>

// One punishment of the prison window: its reason, type and buyout and, when
// it can be bought out, "Внести выкуп". It keeps the punishment's id and looks
// the punishment up again when the button is clicked.
class GUIPunishmentItem : public GUIFrame {
public:
    GUIPunishmentItem(int32_t punishmentId, int32_t width);
    ~GUIPunishmentItem() override;

    void onWidgetAction(GUIWidget* sender, int32_t id, Evt evt, WidgetParam& param) override;

    int32_t getPunishmentId() const { return punishmentId_; }
    const GUIWidgetPtr& getBuyoutButton() const { return buyoutButton_; }
    void setBuyoutButton(const GUIWidgetPtr& button) { buyoutButton_ = button; }

private:
    int32_t punishmentId_ = 0;
    GUIWidgetPtr buyoutButton_;
};
