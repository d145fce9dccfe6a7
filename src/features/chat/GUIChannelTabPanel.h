#pragma once

#include "gui/lists/GUITabPanel.h"

#include <cstdint>
#include <memory>
#include <string>

class GUIChannelTabPanel;
using GUIChannelTabPanelPtr = std::shared_ptr<GUIChannelTabPanel>;

// The chat panel's row of channel tabs: every chat tab and, last, the "+"
// entry (tag -1). Tags of chat tabs come from nextTag and are never reused.
class GUIChannelTabPanel : public GUITabPanel {
public:
    static GUIChannelTabPanelPtr create(const std::string& unselectedTileset, const std::string& selectedTileset,
                                        int32_t width, const GUIWidgetPtr& leftArrow, const GUIWidgetPtr& rightArrow,
                                        const GUIWidgetPtr& leftArrowActive, const GUIWidgetPtr& rightArrowActive);

    using GUITabPanel::GUITabPanel;
    ~GUIChannelTabPanel() override;

    // Width of every chat tab, set by the chat panel.
    int32_t tabWidth = 0;
    // Tag of the next tab built (the "+" entry counts too).
    int32_t nextTag = 0;
};
