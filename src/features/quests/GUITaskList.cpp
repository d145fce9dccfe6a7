#include "features/quests/GUITaskList.h"

#include "app/GuiScale.h"
#include "core/Model.h"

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
}
