#pragma once

#include "data/ShipInviteData.h"
#include "gui/windows/NotificationItems.h"

#include <memory>
#include <string>

namespace Modules {
namespace Notifications {
namespace Ship {
namespace Invite {

// An invitation aboard a clan's ship; found again by the ship's key when the
// invitation expires.
class ItemFrame : public Gui::Notification::Item::Frame {
public:
    explicit ItemFrame(const ShipInviteData& invite);
    ~ItemFrame() override;

    void init_construct() override;
    const std::string& getShipKey() const { return shipKey_; }

private:
    ShipInviteData invite_;
    std::string shipKey_;
};

} // namespace Invite
} // namespace Ship
} // namespace Notifications
} // namespace Modules

std::shared_ptr<Modules::Notifications::Ship::Invite::ItemFrame> makeShipInviteNotification(
    const ShipInviteData& invite);
