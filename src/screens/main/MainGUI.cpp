#include "screens/main/MainGUI.h"

#include "core/Model.h"
#include "features/tooltips/GUIAltManager.h"

#include <algorithm>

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

void MainGUI::showNumpad(const std::string& name, const std::string& title, const std::string& picture,
                         int32_t initial, int32_t maximum, const cocos2d::CCPoint& point)
{
    if (hasNumpadRequest_) {
        EventParams closed;
        closed["name"] = numpadRequest_.name;
        Model::instance()->dispatchEvent(Evt::NumpadClosed, closed);
    }
    numpadRequest_ = NumpadRequest{name, title, picture, initial, std::min(maximum, 1000000), point};
    hasNumpadRequest_ = true;
}
