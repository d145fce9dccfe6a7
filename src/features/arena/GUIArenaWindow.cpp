#include "features/arena/GUIArenaWindow.h"

#include "app/Locale.h"
#include "screens/main/WindowShell.h"

std::shared_ptr<GUIArenaWindow> GUIArenaWindow::create()
{
    auto widget = std::make_shared<GUIArenaWindow>();
    widget->init_construct();
    return widget;
}

GUIArenaWindow::GUIArenaWindow() : GUIWindow2("battles", 2, 0)
{
    fitToScreen(2.0f);
    setHelpButtonVisible(true);
    setFlag(WidgetFlag::GroupMember, true);
    WindowShell::setOpenSound(*this, "battles");
    setLayout(FrameLayout::Vertical, 0);
    setChildAlignment(0x24);
    setSuperTitle(localizeText("Сражения"));
}
