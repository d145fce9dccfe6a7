#include "features/misc/GUIHelpWindow.h"

#include "app/Locale.h"

std::shared_ptr<GUIHelpWindow> GUIHelpWindow::create()
{
    auto widget = std::make_shared<GUIHelpWindow>();
    widget->init_construct();
    return widget;
}

GUIHelpWindow::GUIHelpWindow() : GUIWindow2("helpInfo", 2, 0)
{
    setSuperTitle(localizeText("Справочник"));
    fitToScreen(2.0f);
    setLayout(FrameLayout::Horizontal, 0);
    setFlag(WidgetFlag::GroupMember, true);
}
