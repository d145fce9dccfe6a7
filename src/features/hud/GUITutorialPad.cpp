#include "features/hud/GUITutorialPad.h"

std::shared_ptr<GUITutorialPad> GUITutorialPad::create()
{
    auto widget = std::make_shared<GUITutorialPad>();
    widget->init_construct();
    return widget;
}

GUITutorialPad::GUITutorialPad()
{
    setName("tutorialPad");
}
