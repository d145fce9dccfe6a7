#include "features/notifications/OutForItemFrame.h"

namespace Modules {
namespace Notifications {
namespace OutForItem {

ItemFrame::ItemFrame(const std::string& iconPath, int32_t tag)
    : Gui::Notification::Item::Frame(iconPath, {}, std::nullopt, false)
{
    setTag(tag);
}

ItemFrame::~ItemFrame() = default;

} // namespace OutForItem
} // namespace Notifications
} // namespace Modules
