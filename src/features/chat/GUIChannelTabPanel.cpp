#include "features/chat/GUIChannelTabPanel.h"

GUIChannelTabPanelPtr GUIChannelTabPanel::create(const std::string& unselectedTileset,
                                                 const std::string& selectedTileset, int32_t width,
                                                 const GUIWidgetPtr& leftArrow, const GUIWidgetPtr& rightArrow,
                                                 const GUIWidgetPtr& leftArrowActive,
                                                 const GUIWidgetPtr& rightArrowActive)
{
    auto panel = std::make_shared<GUIChannelTabPanel>(unselectedTileset, selectedTileset, width, leftArrow, rightArrow,
                                                      leftArrowActive, rightArrowActive);
    panel->init_construct();
    return panel;
}

GUIChannelTabPanel::~GUIChannelTabPanel() = default;
