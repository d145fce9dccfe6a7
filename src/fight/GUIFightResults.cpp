#include "fight/GUIFightResults.h"

std::shared_ptr<GUIFightResults> GUIFightResults::create()
{
    auto widget = std::make_shared<GUIFightResults>();
    widget->init_construct();
    return widget;
}

GUIFightResults::GUIFightResults() : GUIWindow2("fightresults", 0, 0)
{
}
