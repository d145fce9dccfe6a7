#include "features/quests/GUIQuestsWindow.h"

#include "app/Locale.h"

std::shared_ptr<GUIQuestsWindow> GUIQuestsWindow::create()
{
    auto widget = std::make_shared<GUIQuestsWindow>();
    widget->init_construct();
    return widget;
}

GUIQuestsWindow::GUIQuestsWindow() : GUIWindow2("taskslog", 2, 0)
{
    setSuperTitle(localizeText("Журнал заданий"));
    setHelpButtonVisible(true);
    fitToScreen(2.0f);
    setLayout(FrameLayout::Vertical, 0);
}

void GUIQuestsWindow::showTaskType(int32_t type)
{
    selected_ = type;
    ++taskTypeShows_;
}
