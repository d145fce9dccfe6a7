#pragma once

#include "data/ShipInviteData.h"
#include "gui/windows/NotificationItems.h"

#include <memory>
#include <string>

class GUIWidget;

namespace Modules {
namespace Notifications {
namespace Ship {
namespace Invite {

// An invitation aboard a clan's ship; found again by the ship's key when the
// invitation expires. Accepting only closes the tile; declining tells the
// server through the player's dock, which follows the reply.
class ItemFrame : public Gui::Notification::Item::Frame {
public:
    explicit ItemFrame(const ShipInviteData& invite);
    ~ItemFrame() override;

    void init_construct() override;
    void onWidgetAction(GUIWidget* sender, int32_t id, Evt evt, WidgetParam& param) override;
    const std::string& getShipKey() const { return shipKey_; }
    const GUIWidgetPtr& getAcceptButton() const { return acceptButton_; }
    const GUIWidgetPtr& getDeclineButton() const { return declineButton_; }

private:
    ShipInviteData invite_;
    std::string shipKey_;
    GUIWidgetPtr acceptButton_;
    GUIWidgetPtr declineButton_;
};

} // namespace Invite
} // namespace Ship
} // namespace Notifications
} // namespace Modules

std::shared_ptr<Modules::Notifications::Ship::Invite::ItemFrame> makeShipInviteNotification(
    const ShipInviteData& invite);
