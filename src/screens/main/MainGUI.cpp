#include "screens/main/MainGUI.h"

#include "core/Model.h"
#include "features/tooltips/GUIAltManager.h"
#include "gui/windows/GUIAlert.h"
#include "gui/windows/NotificationItems.h"
#include "gui/windows/GUIPopup.h"
#include "network/Dispatcher.h"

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
    if (notifications_ && state == StateLocation)
        notifications_->collapse();
    else if (notifications_ && state == StateFight)
        notifications_->expand();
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

void MainGUI::initAlertWindow()
{
    if (alert_)
        return;
    alert_ = GUIAlert::create();
    addWidget(alert_, -1, 0.0f);
    alert_->setActionTarget(this, 0);
}

void MainGUI::showAlert(const std::string& title, const std::string& text,
                        const std::list<GUIAlertButtonWithTag>& buttons, bool keep, bool unused,
                        const std::function<void()>& callback)
{
    initAlertWindow();
    alert_->openAlertWindow(title, text, buttons, keep, unused, callback);
}

void MainGUI::onWidgetAction(GUIWidget* sender, int32_t id, Evt evt, WidgetParam& param)
{
    if (evt == Evt::WidgetClick && id == GUIWindow2::kCloseActionId && sender) {
        GUIFrame* window = sender->getParentFrame();
        if (!window)
            return;
        if (alert_ && window == alert_.get() && alert_->getCallback())
            Vesku::Thread::Dispatcher::instance().enqueue(alert_->getCallback());
        window->close();
        return;
    }
    if (evt == Evt::AlertButton) {
        if (alertTagHandler_)
            alertTagHandler_(id);
        if (alert_ && alert_->closesOnButton())
            alert_->close();
        return;
    }
    GUIFrame::onWidgetAction(sender, id, evt, param);
}

void MainGUI::setNotifications(std::shared_ptr<Gui::Notification::ItemsFrame> column)
{
    if (notifications_)
        removeWidget(notifications_);
    notifications_ = std::move(column);
    if (notifications_)
        addWidget(notifications_, -1, 0.0f);
}

bool MainGUI::showPopup(const Gui::PopupDef& def)
{
    if (!popupManager_) {
        popupManager_ = GUIPopupManager::create();
        addWidget(popupManager_, -1, 0.0f);
    }
    return popupManager_->showPopup(def, selfPtr());
}

bool MainGUI::onTouchBegan(const cocos2d::CCTouchSet& touches)
{
    if (!touches.empty() && popupManager_ && popupManager_->getChildCount() > 0) {
        const cocos2d::CCPoint p = touchToGL(**touches.begin());
        const bool onAlert = alert_ && alert_->isOpen() && alert_->hitTestPoint(p);
        if (!onAlert && !popupManager_->touchesPopup(p)) {
            EventParams params;
            params["type"] = Gui::PopupType(0);
            Model::instance()->queueEvent(Evt::OpenWindow, params);
        }
    }
    return GUIFrame::onTouchBegan(touches);
}
