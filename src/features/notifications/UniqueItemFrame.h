#pragma once

#include "gui/windows/NotificationItems.h"

#include <memory>
#include <string>

class GUILabel;
class ItemData;

namespace Modules {
namespace Notifications {
namespace UniqueItem {

// "Вам выпал уникальный предмет": the item's cell, its title in its quality's
// colour, for an expiring item its remaining lifetime (refreshed every
// second) and "В рюкзак". It closes itself after 15 s shown.
class ItemFrame : public Gui::Notification::Item::Frame {
public:
    explicit ItemFrame(const std::string& itemId);
    ~ItemFrame() override;

    void setupWidgets(const ItemData& item);
    void clientUpdate(float dt) override;

    const std::string& getItemId() const { return itemId_; }
    const std::shared_ptr<GUILabel>& getLifetimeLabel() const { return lifetimeLabel_; }

private:
    std::string itemId_;
    std::shared_ptr<GUILabel> lifetimeLabel_;
    float countdown_ = 1.0f;
};

} // namespace UniqueItem
} // namespace Notifications
} // namespace Modules
