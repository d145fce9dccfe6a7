#include "features/quests/GUITaskList.h"

#include "app/GuiScale.h"
#include "core/Model.h"
#include "data/World.h"
#include "features/quests/GUITaskListItem.h"
#include "player/UserVO.h"

#include <vector>

std::shared_ptr<GUITaskList> GUITaskList::create()
{
    auto widget = std::make_shared<GUITaskList>();
    widget->init_construct();
    Model::instance()->addListener(Evt::ChatPanelHeight, widget.get());
    return widget;
}

GUITaskList::GUITaskList() { speed = 400.0f * getGuiScale(); }

GUITaskList::~GUITaskList() = default;

void GUITaskList::rebuild(int32_t kind)
{
    (void)kind;
    ++rebuildCount_;
    const GUIFramePtr& content = getContent();
    if (!content)
        return;
    // A line stays while its task does (with what its pointer has said);
    // a new task gets a new line.
    const auto& tasks = World::instance().getUser().tasks;
    const std::vector<GUIWidgetPtr> lines = content->getChildren();
    for (const GUIWidgetPtr& line : lines)
        if (auto item = std::dynamic_pointer_cast<GUITaskListItem>(line); item && !tasks.count(item->getTaskId()))
            content->removeWidget(line);
    for (const auto& task : tasks)
        if (!std::dynamic_pointer_cast<GUITaskListItem>(content->getChildByTag(task.first)))
            content->addWidget(GUITaskListItem::create(task.first), -1, 0.0f);
}
