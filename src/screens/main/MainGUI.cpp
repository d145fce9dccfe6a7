#include "screens/main/MainGUI.h"
#include "screens/main/GameScreenView.h"
#include "data/World.h"

#include "features/quests/TutorialManager.h"

#include "core/Model.h"
#include "engine/CCDirector.h"
#include "engine/GLView.h"
#include "features/tooltips/GUIAltManager.h"
#include "gui/buttons/GUINumpad.h"
#include "fight/model/FightModel.h"
#include "gui/windows/GUIAlert.h"
#include "gui/windows/NotificationItems.h"
#include "gui/windows/GUIPopup.h"
#include "gui/windows/MessageWindow.h"
#include "core/AlertRequest.h"
#include "app/Dispatcher.h"
#include "screens/main/GUILoader.h"
#include "screens/main/GUIRenameWindow.h"
#include "screens/main/WidgetsHolder.h"
#include "screens/login/LoginFrame.h"
#include "screens/login/LoadFrame.h"
#include "features/hud/GUIBottomPanel.h"
#include "features/hud/GUIItemCells.h"
#include "player/HudBeltRequests.h"
#include "screens/main/MainWindowHooks.h"
#include "screens/main/NetworkAlertBridge.h"

#include <algorithm>

namespace {
// The frame whose handlers the network layer holds.
MainGUI* g_mainGuiHookOwner = nullptr;
} // namespace

const std::vector<Evt>& MainGUI::subscribedEvents()
{
    static const std::vector<Evt> codes = [] {
        const int32_t list[] = {103, 133, 134, 214, 136, 137, 135, 274, 107, 110, 111, 114, 116, 119, 120, 121, 126,
                                128, 130, 131, 132, 145, 146, 149, 125, 150, 153, 156, 158, 160, 161, 162, 163, 164,
                                167, 168, 169, 144, 157, 216, 221, 80,  78,  353, 91,  181, 189, 190, 191, 192, 386,
                                4,   99,  15,  242, 388, 366, 316, 317, 319, 318, 236, 1,   250, 302, 3,   11,
                                // Listed by the routing but not by the constructor.
                                104, 101, 122, 123, 141, 142, 143, 152, 154, 303, 304};
        std::vector<Evt> out;
        for (int32_t code : list)
            out.push_back(static_cast<Evt>(code));
        return out;
    }();
    return codes;
}

#include <algorithm>

std::shared_ptr<MainGUI> MainGUI::create()
{
    auto gui = std::make_shared<MainGUI>();
    gui->init_construct();
    gui->installNetworkHooks();
    return gui;
}

MainGUI::MainGUI()
{
    setAnimateOpenClose(false);
    float width = 0.0f;
    float height = 0.0f;
    if (auto director = cocos2d::CCDirector::sharedDirector()) {
        const cocos2d::CCSize size = director->getWindowSize();
        width = size.width;
        height = size.height;
    }
    rootContent_ = GUIFrame::create();
    rootContent_->init_construct();
    rootContent_->setClipping(true, true);
    addWidget(rootContent_, 0, -9.0f);
    setSize(static_cast<int32_t>(width), static_cast<int32_t>(height));
    layoutRootContent();
    FightModel::instance().addListener(Evt::FightNotification, this);
    for (Evt code : subscribedEvents())
        Model::instance()->addListener(code, this);
}

MainGUI::~MainGUI()
{
    // Every registered widget is detached (and its member emptied) before
    // any member goes.
    holder_.reset();
    MainWindowHooks::remove(this);
    if (worldView_ && World::instance().getMainWindowView() == worldView_.get())
        World::instance().setMainWindowView(nullptr);
    if (g_mainGuiHookOwner == this) {
        g_mainGuiHookOwner = nullptr;
        Vesku::Network::setAlertHandler(nullptr);
        Vesku::Network::setLoaderHandler(nullptr);
        NetworkAlertBridge::remove();
        HudBeltRequests::setSource(nullptr);
    }
    FightModel::instance().removeListener(Evt::FightNotification, this);
    for (Evt code : subscribedEvents())
        Model::instance()->removeListener(code, this);
}

void MainGUI::installNetworkHooks()
{
    g_mainGuiHookOwner = this;
    worldView_ = std::make_unique<GameScreenView>(*this);
    World::instance().setMainWindowView(worldView_.get());
    std::weak_ptr<MainGUI> weak = std::static_pointer_cast<MainGUI>(shared_from_this());
    Vesku::Network::setAlertHandler([weak](const Vesku::Network::AlertRequest& request) {
        auto gui = weak.lock();
        if (!gui)
            return;
        gui->initAlertWindow();
        if (gui->alert_)
            showAlertRequest(*gui->alert_, request);
    });
    Vesku::Network::setLoaderHandler([weak](bool show, const Vesku::Network::LoaderRequest& request) {
        auto gui = weak.lock();
        if (!gui)
            return;
        if (show)
            gui->showLoader(request.title, request.finishTime, request.userInterrupt, request.onDone,
                            request.stayOnTop);
        else
            gui->hideLoader();
    });
    NetworkAlertBridge::install();
    HudBeltRequests::setSource([weak](bool moroks, std::vector<HudBeltRequests::Cell>& cells) {
        auto gui = weak.lock();
        if (!gui || !gui->bottomPanel_)
            return false;
        const auto& strip = moroks ? gui->bottomPanel_->getMoroksBeltCells() : gui->bottomPanel_->getBeltCells();
        if (!strip)
            return false;
        for (int32_t i = 0; i < strip->cellCount(); ++i) {
            HudBeltRequests::Cell cell;
            cell.itemTplId = strip->tplAt(i);
            cell.count = strip->countAt(i);
            cell.empty = cell.itemTplId == 0;
            cells.push_back(cell);
        }
        return true;
    });
}

void MainGUI::layoutRootContent()
{
    const int32_t w = getWidth();
    const int32_t h = getHeight();
    if (!rootContent_)
        return;
    rootContent_->setPosition(w / 2, h / 2, 3);
    rootContent_->setSize(w, h);
    cocos2d::GLView& view = cocos2d::GLView::sharedView();
    const cocos2d::CCNodePtr& background = view.backgroundNode;
    if (!background)
        return;
    background->setPosition(cocos2d::CCPoint(static_cast<float>(w / 2), static_cast<float>(h / 2)));
    const cocos2d::CCSize size = background->getContentSize();
    if (size.width <= 0.0f || size.height <= 0.0f)
        return;
    const float sx = static_cast<float>(w) / size.width;
    const float sy = static_cast<float>(h) / size.height;
    background->setScale(view.fitBackground ? std::min(sx, sy) : std::max(sx, sy));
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
    numpadRequest_ = NumpadRequest{name, title, picture, initial, std::min(maximum, 1000000), point};
    hasNumpadRequest_ = true;
    if (!numpad_)
        return;
    // The previous owner hears at once that it lost the pad, before the new
    // owner subscribes: a queued notice would reach the new owner too and
    // make it drop the answer it waits for.
    EventParams closed;
    closed["name"] = numpad_->getRequestName();
    Model::instance()->dispatchEvent(Evt::NumpadClosed, closed);
    openNumpadAt(numpadRequest_);
}

void MainGUI::initAlertWindow()
{
    if (alert_ || !holder_)
        return;
    holder_->addWidget(alert_, [] { return GUIAlert::create(); });
    if (alert_)
        alert_->setActionTarget(this, 0);
}

void MainGUI::showAlert(const std::string& title, const std::string& text,
                        const std::list<GUIAlertButtonWithTag>& buttons, bool keep, bool unused,
                        const std::function<void()>& callback)
{
    initAlertWindow();
    if (alert_)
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
        // The answered alert closes before the tag acts: an action may open
        // the alert again with its own message.
        if (alert_ && alert_->closesOnButton())
            alert_->close();
        onAlertTag(id);
        return;
    }
    onMainWidgetAction(sender, id, evt);
    GUIFrame::onWidgetAction(sender, id, evt, param);
}

void MainGUI::onEvent(Evt code, EventDispatcher* sender, const EventParams& params)
{
    routeModelEvent(code, params);
    if (code == Evt::WindowOpened || code == Evt::WindowClosed || code == Evt::CloseModule) {
        const std::string module = getAnyValue<std::string>(params, "module", std::string());
        if (code == Evt::WindowOpened) {
            if (!module.empty())
                openModules_.push_back(module);
            refreshOpenWindowMarks();
        } else if (code == Evt::WindowClosed) {
            if (!module.empty())
                openModules_.remove(module);
            refreshOpenWindowMarks();
        } else if (!module.empty()) {
            const std::vector<GUIWidgetPtr> children = getChildren();
            for (const auto& child : children)
                if (child && child->getName() == module && child->isOpen())
                    child->close();
        }
        return;
    }
    GUIFrame::onEvent(code, sender, params);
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

const std::shared_ptr<Gui::Message::Window>& MainGUI::openMessageWindow(const Gui::Message::MessageDef& def)
{
    if (messageWindow_) {
        messageWindow_->openWithData(def);
        messageWindow_->setPosition(getWidth() / 2, getHeight(), WidgetAlign::CenterX | WidgetAlign::Top);
    }
    return messageWindow_;
}


bool MainGUI::onTouchBegan(const cocos2d::CCTouchSet& touches)
{
    if (!acceptsScreenTouch(touches))
        return false;
    const cocos2d::CCPoint p = touchToGL(**touches.begin());
    const bool handled = GUIFrame::onTouchBegan(touches);
    if (!TutorialManager::instance().currentStep.empty())
        return handled;
    // Bubbles close only when one is open and the touch missed every bubble,
    // its target and companions, and the open alert.
    bool anyOpen = false;
    if (popupManager_)
        for (const auto& child : popupManager_->getChildren())
            anyOpen = anyOpen || (std::dynamic_pointer_cast<Gui::Popup>(child) && child->isOpen());
    if (anyOpen) {
        const bool onAlert = alert_ && alert_->isOpen() && alert_->hitTestPoint(p);
        if (!onAlert && !popupManager_->touchesPopup(p)) {
            EventParams params;
            params["type"] = Gui::PopupType(0);
            Model::instance()->queueEvent(Evt::OpenWindow, params);
        }
    }
    closeOnTouchBegan(p);
    return handled;
}
