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
    // The links keep no deferred rebuild, so the argument has nothing more
    // to clear.
    (void)deselect;
    collapse();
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
