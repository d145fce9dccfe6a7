#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>

// The loot distribution window "lootDistrWindow": a padded content frame that
// its own code fills.
class GUILootDistribution : public GUIWindow2 {
public:
    static std::shared_ptr<GUILootDistribution> create();

    GUILootDistribution();

    const GUIFramePtr& getContentFrame() const { return content_; }

private:
    GUIFramePtr content_;
    GUIWidgetPtr list_;
    GUIWidgetPtr item_;
    GUIWidgetPtr members_;
    GUIWidgetPtr timer_;
    GUIWidgetPtr acceptButton_;
    GUIWidgetPtr declineButton_;
    GUIWidgetPtr selected_;
};
