#pragma once

#include "gui/windows/NotificationItems.h"

#include <string>

namespace Modules {
namespace Notifications {
namespace OutForItem {

// The tile of an item used up from a belt or the automatic use. The player
// model finds it again by its node tag (the item's template id) to remove
// it when the item is back.
class ItemFrame : public Gui::Notification::Item::Frame {
public:
    ItemFrame(const std::string& iconPath, int32_t tag);
    ~ItemFrame() override;
};

} // namespace OutForItem
} // namespace Notifications
} // namespace Modules
