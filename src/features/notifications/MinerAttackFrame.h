#pragma once

#include "gui/windows/NotificationItems.h"

#include <memory>
#include <string>

class BaseUser;

namespace Modules {
namespace Notifications {
namespace MinerAttack {

// Someone attacked the workers or the beacon of the player's farm point:
// the attacker, the place and, when the point lies elsewhere, the cost of
// going there and a "Защитить" button. It closes itself after 60 s shown.
class ItemFrame : public Gui::Notification::Item::Frame {
public:
    ItemFrame();
    ~ItemFrame() override;

    // known: the farm point is in the static data (its area, beacon flag);
    // areaTitle empty: the area is unknown; cost 0: no cost line, no button.
    void fill(int32_t farmPointId, int32_t areaId, bool known, bool beacon, const std::string& areaTitle,
              const BaseUser& attacker, int32_t cost);

    int32_t getFarmPointId() const { return farmPointId_; }
    int32_t getAreaId() const { return areaId_; }
    const GUIWidgetPtr& getDefendButton() const { return defendButton_; }
    // "Защитить": defends at once in the point's area, else opens the
    // teleport dialog; the tile closes.
    void defend();

private:
    int32_t farmPointId_ = 0;
    int32_t areaId_ = 0;
    GUIWidgetPtr defendButton_;
};

} // namespace MinerAttack
} // namespace Notifications
} // namespace Modules
