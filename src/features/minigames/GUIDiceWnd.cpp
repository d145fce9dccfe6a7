#include "features/minigames/GUIDiceWnd.h"

std::shared_ptr<GUIDiceWnd> GUIDiceWnd::create()
{
    auto widget = std::make_shared<GUIDiceWnd>();
    widget->init_construct();
    return widget;
}

GUIDiceWnd::GUIDiceWnd() : GUIWindow2("diceWindow", 0, 0)
{
}
