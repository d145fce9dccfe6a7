#include "features/hud/GUICaptureTheFlagStatus.h"

#include "data/World.h"
#include "features/hud/GUITopPanel.h"
#include "screens/main/MainGUI.h"

std::shared_ptr<GUICaptureTheFlagStatus> GUICaptureTheFlagStatus::create()
{
    auto widget = std::make_shared<GUICaptureTheFlagStatus>();
    widget->setSize(620, 130);
    if (const auto& gui = World::instance().getMainGui()) {
        const int32_t top = gui->getTopPanel() ? gui->getTopPanel()->getHeight() : 0;
        widget->setPosition(gui->getWidth() / 2, gui->getHeight() - top, 0x11);
    }
    widget->init_construct();
    return widget;
}

GUICaptureTheFlagStatus::GUICaptureTheFlagStatus()
{
}
