// MainGUI: the popup of a location's farm points that the world map opens.

#include "screens/main/MainGUI.h"

#include "features/tooltips/GUIProfAlt.h"
#include "features/worldmap/WorldMapFarmPoints.h"

void MainGUI::showFarmPointsPopup(const GUIFramePtr& popup, int32_t locationId, int32_t kind, int32_t x, int32_t y)
{
    if (!popup)
        return;
    popup->removeAllWidgets(false);
    popup->setTag(locationId);
    popup->setPosition(x, y, WidgetAlign::CenterX | WidgetAlign::CenterY);
    fillFarmPointsFrame(popup, collectFarmPointIds(locationId, kind));
    popup->open();
}

void MainGUI::showProfessionFarmPoints(int32_t locationId)
{
    showFarmPointsPopup(popupFrame_, locationId, 0, getWidth() / 2, getHeight() / 2);
}

void MainGUI::showClanWarFarmPoints(int32_t locationId)
{
    showFarmPointsPopup(popupFrame_, locationId, 1, getWidth() / 2, getHeight() / 2);
}

void MainGUI::showSidianFarmPoints(int32_t locationId)
{
    showFarmPointsPopup(popupFrame_, locationId, 2, getWidth() / 2, getHeight() / 2);
}
