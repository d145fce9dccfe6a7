#include "gui/windows/GUIPopupManager.h"

std::shared_ptr<GUIPopupManager> GUIPopupManager::create()
{
    auto widget = std::make_shared<GUIPopupManager>();
    widget->init_construct();
    return widget;
}

GUIPopupManager::GUIPopupManager()
{
}
