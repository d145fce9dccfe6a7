#pragma once

#include "gui/windows/NotificationItems.h"

#include <memory>

namespace Modules {
namespace Notifications {
namespace Ship {
namespace Arrival {

// "Ваш корабль причалил к берегу" with the picture of notification 65368;
// it closes itself after 60 s shown.
class ItemFrame : public Gui::Notification::Item::Frame {
public:
    ItemFrame();
    ~ItemFrame() override;

    void fill();
};

} // namespace Arrival
} // namespace Ship
} // namespace Notifications
} // namespace Modules

std::shared_ptr<Modules::Notifications::Ship::Arrival::ItemFrame> makeShipArrivalNotification();
