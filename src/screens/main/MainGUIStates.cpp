#include "screens/main/MainGUI.h"

#include "app/PlatformServices.h"
#include "core/Model.h"
#include "features/hud/GUIBottomPanel.h"
#include "features/hud/GUICaptureTheFlagStatus.h"
#include "features/hud/GUIChestBonusIcon.h"
#include "features/hud/GUIEventsPad.h"
#include "features/hud/GUINearUserPanel.h"
#include "features/hud/GUIOppPanel.h"
#include "features/hud/GUISloughStatus.h"
#include "features/hud/GUITopPanel.h"
#include "features/seafight/GUIAmmoPanel.h"
#include "features/seafight/GUISeaFightStatus.h"
#include "features/seafight/GUISeaFightWidgets.h"
#include "features/ships/GUISeaJourneyStatus.h"
#include "fight/GUIAttackPanel.h"
#include "fight/GUIAttackUserDialog.h"
#include "fight/GUIBotPanel.h"
#include "fight/GUIFightResults.h"
#include "fight/GUIFightWidgets.h"
#include "location/GUIAreaLinks.h"
#include "location/GUIMainArea.h"
#include "location/GUIMainAreaFrame.h"
#include "features/chat/GUIChatPanel.h"
#include "gui/windows/NotificationItems.h"
#include "network/CrossShard.h"
#include "resources/FileCache.h"
#include "resources/ResourceManager.h"
#include "screens/login/LoginFrame.h"
#include "screens/login/LoadFrame.h"
#include "screens/main/WidgetsHolder.h"
#include "screens/main/MainWindowHooks.h"
#include "data/World.h"
#include "player/UserVO.h"

#include <initializer_list>
#include <memory>

void MainGUI::setState(State state)
{
    if (state == state_)
        return;
    const State old = state_;
    state_ = state;
    const bool gameScreenBefore = old == StateLocation || old == StateFight;
    switch (state) {
    case StateTearDown:
        dropScreen();
        return;
    case StateLoadLogin:
        resetScreen();
        CrossShard::instance().requestShardList(CrossShard::Main, {});
        showLoadFrame(true);
        break;
    case StateLogin:
        resetScreen();
        enterLogin();
        break;
    case StateLoading:
        resetScreen();
        showLoadFrame(false);
        break;
    case StateLocation:
    case StateFight:
        if (!gameScreenBefore)
            resetScreen();
        setupWidgets();
        MainWindowHooks::install(std::static_pointer_cast<MainGUI>(shared_from_this()));
        if (state == StateLocation)
            enterLocationScreen();
        else
            enterFightScreen();
        break;
    }
    ResourceManager::instance().fileCache().save();
    EventParams p;
    p["state"] = state;
    Model::instance()->queueEvent(Evt::ScreenState, p);
}

namespace {

template <class... W>
void mainGuiClose(const W&... widgets)
{
    (void)std::initializer_list<int>{(widgets ? (widgets->close(), 0) : 0)...};
}

} // namespace

void MainGUI::hideTopPanelShipButtons()
{
    if (!topPanel_)
        return;
    if (topPanel_->getAmmoButton())
        topPanel_->getAmmoButton()->setVisible(false);
    if (topPanel_->getShipBuffsButton())
        topPanel_->getShipBuffsButton()->setVisible(false);
}

void MainGUI::enterLocationScreen()
{
    mainGuiClose(fightResults_, fightWidgets_, oppPanel_);
    if (areaLinks_)
        areaLinks_->open();
    if (topPanel_)
        topPanel_->setFightLayout(false);
    if (bottomPanel_) {
        bottomPanel_->setShowBeltProgress(true);
        bottomPanel_->rebuildLinked();
    }
    if (notifications_)
        notifications_->collapse();
    const auto& area = mainAreaFrame_ ? mainAreaFrame_->getArea() : nullptr;
    if (area)
        area->open();
    // The offer icon shows while a chest bonus or a timed NPC action runs.
    const UserVO& user = World::instance().getUser();
    if (chestBonusIcon_ && (user.chestBonusExpireTime > 0.0 || user.findActiveTimedNpcAction() != 0))
        chestBonusIcon_->open();
    if (chatPanel_)
        chatPanel_->setFightLayout(false);
    if (area && area->getMode() != 1)
        area->setMode(1);
    mainGuiClose(seaFightWidgets_, ammoPanel_);
    hideTopPanelShipButtons();
    refreshStatusPanels(0);
    runFollowAction();
    // Items used up while the fight ran are told about now.
    World::instance().getUser().dropAutoUseItemsOfFight();
}

void MainGUI::enterFightScreen()
{
    clearFollowTargets();
    if (fightWidgets_)
        fightWidgets_->open();
    updateHudVisibility();
    mainGuiClose(botPanel_, attackPanel_);
    EventParams popups;
    popups["type"] = int32_t(0);
    Model::instance()->queueEvent(Evt::OpenWindow, popups);
    if (chatPanel_)
        chatPanel_->setFightLayout(true);
    if (topPanel_)
        topPanel_->setFightLayout(true);
    if (bottomPanel_) {
        bottomPanel_->setShowBeltProgress(false);
        bottomPanel_->rebuildLinked();
    }
    if (notifications_)
        notifications_->expand();
    if (const auto& area = mainAreaFrame_ ? mainAreaFrame_->getArea() : nullptr) {
        if (area->getMode() != 2)
            area->setMode(2);
        area->close();
    }
    mainGuiClose(areaLinks_, chestBonusIcon_, eventsPad_, seaFightWidgets_, ammoPanel_);
    hideTopPanelShipButtons();
    mainGuiClose(seaFightStatus_, seaJourneyStatus_, captureTheFlagStatus_);
    // The battle button stops showing the crew's ship during the fight.
    if (topPanel_)
        topPanel_->setSeaJourneyMode(false);
    mainGuiClose(sloughStatus_, nearUserPanel_, attackUserDialog_);
    notifyDockBadge("!");
}

void MainGUI::dropScreen()
{
    MainWindowHooks::remove(this);
    holder_.reset();
    brokenItemNotifications_.clear();
    collectionNotifications_.clear();
}

void MainGUI::resetScreen()
{
    dropScreen();
    holder_ = std::make_unique<Modules::MainWindow::WidgetsHolder>(this);
}

void MainGUI::showLoadFrame(bool beforeLogin)
{
    if (loadFrame_ || !holder_)
        return;
    holder_->addWidget(loadFrame_, [beforeLogin] { return Modules::Login::LoadFrame::create(beforeLogin); });
}

void MainGUI::enterLogin()
{
    CrossShard& shards = CrossShard::instance();
    std::weak_ptr<MainGUI> weak = std::static_pointer_cast<MainGUI>(shared_from_this());
    auto routine = [weak] {
        if (auto gui = weak.lock())
            gui->doSetStateToLoginRoutine();
    };
    if (!shards.isLoginEnteredBefore()) {
        shards.setLoginEnteredBefore(true);
        if (shards.document(CrossShard::Main))
            doSetStateToLoginRoutine();
        else
            shards.requestShardList(CrossShard::Main, routine);
    } else {
        shards.requestShardList(CrossShard::Main, routine);
    }
    if (Modules::Login::Frame::testShardList())
        shards.requestShardList(CrossShard::Test, {});
}

void MainGUI::doSetStateToLoginRoutine()
{
    bool created = false;
    if (!loginFrame_) {
        loginFrame_ = Modules::Login::Frame::create(guestRegistration_);
        created = true;
    }
    if (holder_) {
        std::shared_ptr<Modules::Login::Frame> frame = loginFrame_;
        holder_->addWidget(loginFrame_, [frame] { return frame; });
    }
    if (created && loginFrame_)
        loginFrame_->setupWidgets();
}
