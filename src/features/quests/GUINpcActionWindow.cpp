#include "features/quests/GUINpcActionWindow.h"

std::shared_ptr<GUINpcActionWindow> GUINpcActionWindow::create()
{
    auto widget = std::make_shared<GUINpcActionWindow>();
    widget->init_construct();
    return widget;
}

GUINpcActionWindow::GUINpcActionWindow() : GUIWindow2("npcActionWindow", 0, 0)
{
}
