#include "features/items/GUIPresetRenameWindow.h"

std::shared_ptr<GUIPresetRenameWindow> GUIPresetRenameWindow::create()
{
    auto widget = std::make_shared<GUIPresetRenameWindow>();
    widget->init_construct();
    return widget;
}

GUIPresetRenameWindow::GUIPresetRenameWindow() : GUIWindow2("presetWindow", 0, 0)
{
}
