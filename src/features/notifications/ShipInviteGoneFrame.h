#pragma once

#include "gui/windows/NotificationItems.h"

#include <memory>
#include <string>

namespace Modules {
namespace Notifications {
namespace Ship {
namespace Dead {

// The tile of a ship invitation that is no longer open: kind 0 it expired
// (the value is the ship's title), kind 1 a player declined it (the value is
// the player's nick). It closes itself after 180 s shown.
class ItemFrame : public Gui::Notification::Item::Frame {
public:
    ItemFrame();
    ~ItemFrame() override;

    void fill(const std::string& value, int32_t kind);
};

} // namespace Dead
} // namespace Ship
} // namespace Notifications
} // namespace Modules

std::shared_ptr<Modules::Notifications::Ship::Dead::ItemFrame> makeShipInviteGoneNotification(const std::string& value,
                                                                                            int32_t kind);
