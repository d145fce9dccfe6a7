#include "features/items/GUIPresetRenameWindow.h"

#include "app/Locale.h"
#include "screens/main/WindowShell.h"

std::shared_ptr<GUIPresetRenameWindow> GUIPresetRenameWindow::create()
{
    auto widget = std::make_shared<GUIPresetRenameWindow>();
    widget->init_construct();
    return widget;
}

GUIPresetRenameWindow::GUIPresetRenameWindow() : GUIWindow2("presetWindow", 1, 0)
{
    setWidth(WindowShell::screenWidth() / 3);
    setAutoHeight(true);
    setLayout(FrameLayout::Vertical, WindowShell::scaled(12));
    setTitle(localizeText("Переименовать комплект"), 0);
    setHelpButtonVisible(true);
}
