#include "features/professions/GUIProcessResults.h"

std::shared_ptr<GUIProcessResults> GUIProcessResults::create()
{
    auto widget = std::make_shared<GUIProcessResults>();
    widget->init_construct();
    return widget;
}

GUIProcessResults::GUIProcessResults() : GUIWindow2("processResultWindow", 0, 0)
{
}
