#include "features/quests/GUITaskListItem.h"

#include "features/notifications/TaskListActionPointer.h"

std::shared_ptr<GUITaskListItem> GUITaskListItem::create(int32_t taskId)
{
    auto line = std::make_shared<GUITaskListItem>();
    line->init_construct();
    line->taskId_ = taskId;
    line->setTag(taskId);
    line->pointer_ = TaskListActionPointer::create();
    line->addWidget(line->pointer_, 0, 0.0f);
    line->pointer_->close();
    return line;
}

GUITaskListItem::GUITaskListItem() = default;

GUITaskListItem::~GUITaskListItem() = default;
