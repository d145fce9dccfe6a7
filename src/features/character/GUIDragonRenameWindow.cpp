#include "features/character/GUIDragonRenameWindow.h"

#include "app/Locale.h"
#include "screens/main/WindowShell.h"

std::shared_ptr<GUIDragonRenameWindow> GUIDragonRenameWindow::create()
{
    auto widget = std::make_shared<GUIDragonRenameWindow>();
    widget->init_construct();
    return widget;
}

GUIDragonRenameWindow::GUIDragonRenameWindow() : GUIWindow2("dragonRenameWindow", 1, 0)
{
    setWidth(WindowShell::screenWidth() / 3);
    setAutoHeight(true);
    setLayout(FrameLayout::Vertical, WindowShell::scaled(12));
    setTitle(localizeText("Переименовать дракона"), 0);
    setHelpButtonVisible(true);
}
