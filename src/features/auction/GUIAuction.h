#pragma once

#include "gui/windows/GUIWindow2.h"
#include "player/TargetObjectVO.h"

#include <memory>

// The auction window "auction": its pages are built on its first opening;
// the reload flag, set at construction, has that opening reload the current
// page.
class GUIAuction : public GUIWindow2 {
public:
    static std::shared_ptr<GUIAuction> create();

    GUIAuction();

    bool reloadsOnOpen() const { return reloadOnOpen_; }

    // What a followed task goal asks of the auction, with the buyout price
    // its client data names (0 when none).
    TargetObjectVO followTarget;
    int32_t followPrice = 0;

private:
    GUIWidgetPtr sheet_;
    GUIWidgetPtr buyPage_;
    GUIWidgetPtr sellPage_;
    int32_t targetId_ = 0;
    int32_t targetKind_ = 0;
    bool reloadOnOpen_ = true;
};
