#include "screens/main/MainGUI.h"

#include "core/Model.h"
#include "features/tooltips/GUIAltManager.h"

std::shared_ptr<MainGUI> MainGUI::create()
{
    auto gui = std::make_shared<MainGUI>();
    gui->init_construct();
    return gui;
}

void MainGUI::setState(State state)
{
    state_ = state;
    if (state == StateTearDown)
        return;
    EventParams p;
    p["state"] = state;
    Model::instance()->queueEvent(Evt::ScreenState, p);
}

void MainGUI::setTooltipManager(std::shared_ptr<GUIAltManager> manager)
{
    if (tooltipManager_)
        removeWidget(tooltipManager_);
    tooltipManager_ = std::move(manager);
    if (tooltipManager_)
        addWidget(tooltipManager_, -1, 0.0f);
}
