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
