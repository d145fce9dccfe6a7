#include "fight/GUIFightWidgets.h"

std::shared_ptr<GUIFightWidgets> GUIFightWidgets::create()
{
    auto widget = std::make_shared<GUIFightWidgets>();
    widget->init_construct();
    return widget;
}

GUIFightWidgets::GUIFightWidgets()
{
    setName("fight");
}

void GUIFightWidgets::finishFight()
{
    fightFinished_ = true;
    close();
}
