#include "features/items/GUIPersWindow.h"

#include "app/GuiScale.h"
#include "app/Locale.h"
#include "core/Amf.h"
#include "core/Model.h"
#include "data/World.h"
#include "features/character/GUIUserInfo.h"
#include "features/hud/GUIBag.h"
#include "gui/buttons/GUISpriteButton.h"
#include "player/UserVO.h"

#include <algorithm>

namespace gui_pers_window {

// The summed width of the visible title-bar controls.
int32_t titleButtonsWidth(const GUIWindow2& window)
{
    int32_t width = 0;
    for (const GUIWidgetPtr& control : {GUIWidgetPtr(window.getCloseButton()), GUIWidgetPtr(window.getHelpButton()),
                                        GUIWidgetPtr(window.getExtraTitleFrame())})
        if (control && control->isVisible())
            width += control->getWidth();
    return width;
}

template <class W>
void openOrClose(const std::shared_ptr<W>& panel, bool open)
{
    if (!panel)
        return;
    if (open)
        panel->open();
    else
        panel->close();
}

} // namespace gui_pers_window

std::shared_ptr<GUIPersWindow> GUIPersWindow::create()
{
    auto widget = std::make_shared<GUIPersWindow>();
    widget->init_construct();
    return widget;
}

GUIPersWindow::GUIPersWindow() : GUIWindow2("bag", 2, 0)
{
    setLayout(2, 0);
    setChildAlignment(0x14);
    setSuperTitle(localizeText("Персонаж"));
    soundByEvt()[Evt::WindowOpened] = "bag";
    setFlag(WidgetFlag::GroupMember, true);
    buildPanels();
}

GUIPersWindow::~GUIPersWindow()
{
    if (userInfo_)
        userInfo_->setCharacterWindow(nullptr);
}

void GUIPersWindow::buildPanels()
{
    for (GUIWidgetPtr panel : {GUIWidgetPtr(userInfo_), GUIWidgetPtr(bag_), presetsPanel_})
        if (panel)
            removeWidget(panel, false);
    if (userInfo_)
        userInfo_->setCharacterWindow(nullptr);
    userInfo_.reset();
    bag_.reset();
    presetsPanel_.reset();
    fitToScreen(2.0f);

    const float s = getGuiScale();
    const int32_t half = getInnerWidth() / 2;
    const int32_t height = std::max(getInnerHeight(), 0);
    const float bagWidth = std::max(float(half) + 100.0f * s, 0.0f);
    bag_ = std::make_shared<GUIBag>(cocos2d::CCSize(bagWidth, float(height)),
                                    gui_pers_window::titleButtonsWidth(*this));
    bag_->init_construct();
    userInfo_ = GUIUserInfo::create(int32_t(float(half) - 100.0f * s), height, false);
    userInfo_->setCharacterWindow(this);
    addWidget(userInfo_, 0, 2.0f);
    addWidget(bag_, 0, 1.0f);
    setAutoWidth(true);
}

void GUIPersWindow::updatePanelsVisibility()
{
    namespace d = gui_pers_window;
    if (presetsMode_) {
        d::openOrClose(bag_, false);
        d::openOrClose(presetsPanel_, true);
        d::openOrClose(userInfo_, true);
        return;
    }
    d::openOrClose(presetsPanel_, false);
    d::openOrClose(bag_, bagOpen_);
    d::openOrClose(userInfo_, persOpen_);
}

void GUIPersWindow::setPresetsMode(bool presetsMode, const std::string& place)
{
    presetsMode_ = presetsMode;
    presetPlace_ = place;
    if (isOpen())
        updatePanelsVisibility();
}

void GUIPersWindow::onOpen()
{
    updatePanelsVisibility();
    GUIWindow2::onOpen();
    EventParams params;
    params["open"] = true;
    Model::instance()->queueEvent(Evt::PersWindowOpen, params);
    Model::instance()->addListener(Evt::PersWindowSwitch, this);
}

void GUIPersWindow::onClose()
{
    GUIWindow2::onClose();
    gui_pers_window::openOrClose(bag_, false);
    gui_pers_window::openOrClose(userInfo_, false);
    gui_pers_window::openOrClose(presetsPanel_, false);
    presetsMode_ = false;
    EventParams params;
    params["open"] = false;
    Model::instance()->queueEvent(Evt::PersWindowOpen, params);
    Model::instance()->removeListener(Evt::PersWindowSwitch, this);
}

void GUIPersWindow::onEvent(Evt code, EventDispatcher* sender, const EventParams& params)
{
    if (code != Evt::PersWindowSwitch) {
        GUIWindow2::onEvent(code, sender, params);
        return;
    }
    switchPanel(getAnyValue<std::string>(params, "switch", std::string()));
}

void GUIPersWindow::switchPanel(const std::string& which)
{
    const bool pers = which == "pers";
    if (!pers && which != "bag")
        return;
    const int32_t top = getBottom() + getHeight() - 1;
    // The window keeps the edge away from the panel that changes.
    const int32_t x = pers ? getLeft() + getWidth() - 1 : getLeft();
    bool& toggled = pers ? persOpen_ : bagOpen_;
    bool& other = pers ? bagOpen_ : persOpen_;
    const bool was = toggled;
    toggled = !toggled;
    if (was)
        other = true;
    updatePanelsVisibility();
    setPosition(x, top, pers ? (WidgetAlign::Right | WidgetAlign::Top) : (WidgetAlign::Left | WidgetAlign::Top));

    UserVO& user = World::instance().getUser();
    if (user.globalSettings.type() != core::Amf::Array && user.globalSettings.type() != core::Amf::Object)
        user.globalSettings = core::Amf::makeArray();
    user.globalSettings[pers ? "persOpen" : "bagOpen"] = toggled;
    user.storeCustomData(user.globalSettings, "globalSettings");
}

void GUIPersWindow::refreshBagMarks()
{
    if (bagOpen_)
        ++bagMarkRefreshes_;
    else
        setBagBuilt(false);
}

// The bag panel keeps its own built flag; without one the window keeps it.
bool GUIPersWindow::isBagBuilt() const
{
    return bag_ ? bag_->contentBuilt : bagBuilt_;
}

void GUIPersWindow::setBagBuilt(bool built)
{
    bagBuilt_ = built;
    if (bag_)
        bag_->contentBuilt = built;
}
