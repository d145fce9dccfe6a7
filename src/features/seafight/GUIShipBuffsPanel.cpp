#include "features/seafight/GUIShipBuffsPanel.h"

std::shared_ptr<GUIShipBuffsPanel> GUIShipBuffsPanel::create(int32_t width, int32_t height)
{
    return std::make_shared<GUIShipBuffsPanel>(width, height);
}

GUIShipBuffsPanel::GUIShipBuffsPanel(int32_t width, int32_t height) : GUIFrame(width, height)
{
}

GUIShipBuffsPanel::~GUIShipBuffsPanel() = default;

GUIAvailableBuffsPanel::GUIAvailableBuffsPanel(int32_t width, int32_t height) : GUIFrame(width, height)
{
    setAutoHeight(true);
}

GUIAvailableBuffsPanel::~GUIAvailableBuffsPanel() = default;
