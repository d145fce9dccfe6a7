#pragma once

#include "gui/windows/NotificationItems.h"

namespace Modules {
namespace Notifications {
namespace ExpiredItem {

// The notification tile of an expiring item.
class ItemFrame : public Gui::Notification::Item::Frame {
public:
    ItemFrame(int32_t itemId, const std::string& iconPath, const std::function<void()>& onClose);
    ~ItemFrame() override;

    int32_t getItemId() const { return itemId_; }

private:
    int32_t itemId_ = 0;
};

} // namespace ExpiredItem
} // namespace Notifications
} // namespace Modules

// The first expiring-item tile of the column for the item; empty when none.
std::shared_ptr<Modules::Notifications::ExpiredItem::ItemFrame> findExpiredItemTile(
    Gui::Notification::ItemsFrame& column, int32_t itemId);
