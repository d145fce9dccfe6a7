#include "features/quests/GUIQuestsWindow.h"

std::shared_ptr<GUIQuestsWindow> GUIQuestsWindow::create()
{
    auto widget = std::make_shared<GUIQuestsWindow>();
    widget->init_construct();
    return widget;
}

GUIQuestsWindow::GUIQuestsWindow() : GUIWindow2("taskslog", 2, 0)
{
}

void GUIQuestsWindow::showTaskType(int32_t type)
{
    selected_ = type;
    ++taskTypeShows_;
}
