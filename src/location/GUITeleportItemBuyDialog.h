#pragma once

#include "gui/windows/GUIWindow2.h"

#include <list>
#include <memory>

// The teleport-item purchase dialog "teleportItemBuyDialog": centred and sized
// to its content. In teleport mode its confirmation teleports along the path,
// otherwise it follows the area link.
class GUITeleportItemBuyDialog : public GUIWindow2 {
public:
    static std::shared_ptr<GUITeleportItemBuyDialog> create();

    GUITeleportItemBuyDialog();

    bool isTeleportMode() const { return teleportMode_; }

private:
    int32_t areaId_ = 0;
    int32_t linkId_ = 0;
    std::list<int32_t> path_;
    GUIWidgetPtr content_;
    int32_t price_ = 0;
    bool teleportMode_ = true;
};
