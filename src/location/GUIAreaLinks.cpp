#include "location/GUIAreaLinks.h"

std::shared_ptr<GUIAreaLinks> GUIAreaLinks::create()
{
    auto widget = std::make_shared<GUIAreaLinks>();
    widget->init_construct();
    return widget;
}

GUIAreaLinks::GUIAreaLinks()
{
}

void GUIAreaLinks::hideList(bool deselect)
{
    if (!deselect)
        return;
    for (const auto& child : getChildren())
        if (child)
            child->setSelected(false);
}

void GUIAreaLinks::collapse()
{
    if (subPanel_)
        subPanel_->close();
    selectChild(nullptr);
}

void GUIAreaLinks::rebuildTaskLinks(int32_t taskId)
{
    subPanelTaskId_ = taskId;
    ++taskLinkRebuilds_;
}
