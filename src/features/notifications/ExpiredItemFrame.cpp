#include "features/notifications/ExpiredItemFrame.h"

namespace Modules {
namespace Notifications {
namespace ExpiredItem {

ItemFrame::ItemFrame(int32_t itemId, const std::string& iconPath, const std::function<void()>& onClose)
    : Gui::Notification::Item::Frame(iconPath, onClose, std::nullopt, false), itemId_(itemId)
{
}

ItemFrame::~ItemFrame() = default;

} // namespace ExpiredItem
} // namespace Notifications
} // namespace Modules

std::shared_ptr<Modules::Notifications::ExpiredItem::ItemFrame> findExpiredItemTile(
    Gui::Notification::ItemsFrame& column, int32_t itemId)
{
    for (const auto& child : column.getChildren()) {
        auto tile = std::dynamic_pointer_cast<Modules::Notifications::ExpiredItem::ItemFrame>(child);
        if (tile && tile->getItemId() == itemId)
            return tile;
    }
    return nullptr;
}
