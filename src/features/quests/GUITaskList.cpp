#include "features/quests/GUITaskList.h"

std::shared_ptr<GUITaskList> GUITaskList::create()
{
    auto widget = std::make_shared<GUITaskList>();
    widget->init_construct();
    return widget;
}

GUITaskList::GUITaskList()
{
}
