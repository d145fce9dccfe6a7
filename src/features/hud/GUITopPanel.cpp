#include "features/hud/GUITopPanel.h"
#include "features/hud/GUIOppPanel.h"
#include "features/hud/GUIPersPanel.h"

std::shared_ptr<GUITopPanel> GUITopPanel::create()
{
    auto widget = std::make_shared<GUITopPanel>();
    widget->init_construct();
    return widget;
}

GUITopPanel::GUITopPanel()
{
}

void GUITopPanel::init_construct()
{
    GUIFrame::init_construct();
    persPanel_ = GUIPersPanel::create();
    oppPanel_ = GUIOppPanel::create();
    addWidget(persPanel_, 0, 0.0f);
    addWidget(oppPanel_, 0, 0.0f);
}
