#pragma once

#include "gui/windows/NotificationItems.h"

#include <string>

class ItemData;

namespace Modules {
namespace Notifications {
namespace BrokenItem {

// "Предмет полностью сломался": the item's cell and title and "Починить и
// надеть", which opens the repair window for it. Without the item (null)
// the tile keeps an empty content frame. It closes itself after 15 s shown.
class ItemFrame : public Gui::Notification::Item::Frame {
public:
    explicit ItemFrame(const std::string& itemId);
    ~ItemFrame() override;

    void setupWidgets(const ItemData* item);
    const std::string& getItemId() const { return itemId_; }

private:
    std::string itemId_;
};

} // namespace BrokenItem
} // namespace Notifications
} // namespace Modules
