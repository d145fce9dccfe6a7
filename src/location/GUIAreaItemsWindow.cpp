#include "location/GUIAreaItemsWindow.h"

#include "location/GUIAreaItemsBag.h"
#include "screens/main/WindowShell.h"

std::shared_ptr<GUIAreaItemsWindow> GUIAreaItemsWindow::create()
{
    auto widget = std::make_shared<GUIAreaItemsWindow>();
    widget->init_construct();
    return widget;
}

GUIAreaItemsWindow::GUIAreaItemsWindow() : GUIWindow2("areaItemsWindow", 2, 0)
{
    setLayout(FrameLayout::Vertical, 0);
    setChildAlignment(0x11);
    setAutoWidth(true);
    setAutoHeight(true);
    bag_ = GUIAreaItemsBag::create();
    addWidget(bag_, 0, 0.0f);
    WindowShell::centre(*this);
}
