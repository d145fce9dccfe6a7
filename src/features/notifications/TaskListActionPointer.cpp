#include "features/notifications/TaskListActionPointer.h"

#include "app/GuiScale.h"
#include "features/notifications/ActionPointer.h"

std::shared_ptr<TaskListActionPointer> TaskListActionPointer::create()
{
    auto pointer = std::make_shared<TaskListActionPointer>();
    pointer->init_construct();
    pointer->arrow_ = ActionPointer::create(3, getGuiScale());
    pointer->addWidget(pointer->arrow_, 0, 0.0f);
    pointer->setSize(pointer->arrow_->getWidth(), pointer->arrow_->getHeight());
    return pointer;
}

TaskListActionPointer::TaskListActionPointer() = default;

TaskListActionPointer::~TaskListActionPointer() = default;

void TaskListActionPointer::show(int32_t taskId, const std::string& icon, const std::string& text)
{
    taskId_ = taskId;
    icon_ = icon;
    text_ = text;
    ++showCount_;
    if (arrow_)
        arrow_->animated = true;
    open();
    dispatchAction(Evt::WindowOpened, WidgetParam());
}
