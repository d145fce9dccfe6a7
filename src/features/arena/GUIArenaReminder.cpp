#include "features/arena/GUIArenaReminder.h"

std::shared_ptr<GUIArenaReminder> GUIArenaReminder::create()
{
    auto widget = std::make_shared<GUIArenaReminder>();
    widget->init_construct();
    return widget;
}

GUIArenaReminder::GUIArenaReminder() : GUIWindow2("arenaReminder", 0, 0)
{
}
