#include "screens/main/MainGUI.h"

#include "core/Model.h"
#include "features/tooltips/GUIAltManager.h"
#include "gui/windows/GUIAlert.h"
#include "network/Dispatcher.h"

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
