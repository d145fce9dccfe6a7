#include "location/GUISubArea.h"

#include "app/GuiScale.h"

std::shared_ptr<GUISubArea> GUISubArea::create()
{
    auto view = std::make_shared<GUISubArea>();
    view->setActionTarget(view.get(), 0);
    view->setClipping(true, true);
    view->init_construct();
    return view;
}

GUISubArea::GUISubArea() : GUIFrame(0, 0)
{
    drawScale_ = 2.0f * getGuiScale();
}

GUISubArea::~GUISubArea() = default;
