#include "screens/main/MainGUI.h"

#include "app/GuiScale.h"
#include "data/Settings.h"
#include "data/World.h"
#include "player/UserVO.h"
#include "features/arena/GUIArenaReminder.h"
#include "features/arena/GUIArenaWindow.h"
#include "features/auction/GUIAuction.h"
#include "features/bank/GUIBank.h"
#include "features/book/BookWindow.h"
#include "features/character/GUIDragonRenameWindow.h"
#include "features/character/GUISelectClass.h"
#include "features/character/LevelupWindow.h"
#include "features/character/Rank2Window.h"
#include "features/character/RankWindow.h"
#include "features/character/ReputationRankWindow.h"
#include "features/chat/GUIChatMessageWindow.h"
#include "features/chat/GUIChatPanel.h"
#include "features/chatusers/GUIActionDialog.h"
#include "features/chatusers/GUIChangeRoleDialog.h"
#include "features/chatusers/GUIUserCompare.h"
#include "features/chatusers/GUIUserInfoExt.h"
#include "features/clan/GUIClanExchanger.h"
#include "features/clan/GUIClanGenericListWindow.h"
#include "features/clan/GUIClanInfoWindow.h"
#include "features/collections/CollectionsWindow.h"
#include "features/collections/GUIAchievementsWindow.h"
#include "features/collections/GUICollectionBuyWnd.h"
#include "features/collections/GUICollectionReadyWindow.h"
#include "features/hud/GUIBonusInfoWindow.h"
#include "features/hud/GUIBottomPanel.h"
#include "features/hud/GUIBuffsList.h"
#include "features/hud/GUIButtonPanel.h"
#include "features/hud/GUICaptureTheFlagStatus.h"
#include "features/hud/GUIChestBonusIcon.h"
#include "features/hud/GUIEventsPad.h"
#include "features/hud/GUINearUserPanel.h"
#include "features/hud/GUIOppPanel.h"
#include "features/hud/GUIPersPanel.h"
#include "features/hud/GUISloughStatus.h"
#include "features/hud/GUITopPanel.h"
#include "features/hud/GUITutorialPad.h"
#include "features/items/ExpirableItemsManager.h"
#include "features/items/GUIBagBoostWindow.h"
#include "features/items/GUIChest.h"
#include "features/items/GUIDressRoom.h"
#include "features/items/GUIEnchants.h"
#include "features/items/GUIGiftsWindow.h"
#include "features/items/GUIItemInfo.h"
#include "features/items/GUILootDistribution.h"
#include "features/items/GUILootPopup.h"
#include "features/items/GUIMedalInfo.h"
#include "features/items/GUIPartyLootDialog.h"
#include "features/items/GUIPersWindow.h"
#include "features/items/GUIPresetRenameWindow.h"
#include "features/items/GUIQuickBuyingEffects.h"
#include "features/items/GUIRecommendedEnchantsWindow.h"
#include "features/items/GUIRecommendedItemsWindow.h"
#include "features/items/GUIRepairWindow.h"
#include "features/items/GUITradeDialog.h"
#include "features/items/GUIUniqueItemBuyWindow.h"
#include "features/minigames/GUIDiceWnd.h"
#include "features/minigames/GUIMiniGameWindow.h"
#include "features/misc/DailyBonusWindow.h"
#include "features/misc/GUIGlobalSettings.h"
#include "features/misc/GUIHelpWindow.h"
#include "features/misc/GUIMentors.h"
#include "features/misc/GUIMentorsSupport.h"
#include "features/misc/OfferWindow.h"
#include "features/misc/StatueWindow.h"
#include "features/moderation/GUIAdmin.h"
#include "features/moderation/GUIBugReport.h"
#include "features/professions/GUIProcessResults.h"
#include "features/professions/ProfessionsWindow.h"
#include "features/quests/GUINpcActionWindow.h"
#include "features/quests/GUINpcDialog.h"
#include "features/quests/GUIQuestsWindow.h"
#include "features/quests/GUITaskList.h"
#include "features/quests/GUITaskWindow.h"
#include "features/reputation/ReputationsWindow.h"
#include "features/seafight/GUIAmmoPanel.h"
#include "features/seafight/GUIDetectedShipsWindow.h"
#include "features/seafight/GUISeaFightStatus.h"
#include "features/seafight/GUISeaFightWidgets.h"
#include "features/seafight/GUIShipBuffs.h"
#include "features/ships/GUISeaDock.h"
#include "features/ships/GUISeaJourneyStatus.h"
#include "features/ships/GUIShipInfo.h"
#include "features/ships/GUIShipRenameWindow.h"
#include "features/store/GUIStore.h"
#include "features/tooltips/GUIAltManager.h"
#include "features/tooltips/GUIProfAlt.h"
#include "features/worldmap/GUIMap.h"
#include "fight/GUIAttackPanel.h"
#include "fight/GUIAttackUserDialog.h"
#include "fight/GUIBotPanel.h"
#include "fight/GUICurseUserDialog.h"
#include "fight/GUIFightResults.h"
#include "fight/GUIFightWidgets.h"
#include "fight/GUIHealRequested.h"
#include "fight/GUIHealerDialog.h"
#include "gui/buttons/GUINumpad.h"
#include "gui/widgets/GUISprite.h"
#include "gui/windows/GUIEditTextWnd.h"
#include "gui/windows/GUIPopup.h"
#include "gui/windows/MessageWindow.h"
#include "gui/windows/NotificationItems.h"
#include "location/GUIAreaFightsDialog.h"
#include "location/GUIAreaItemsWindow.h"
#include "location/GUIAreaLinkConfirmWindow.h"
#include "location/GUIAreaLinkDialog.h"
#include "location/GUIAreaLinks.h"
#include "location/GUIFarmSeedWindow.h"
#include "location/GUIMainArea.h"
#include "location/GUIMainAreaFrame.h"
#include "location/GUIMinerWindow.h"
#include "location/GUINetWindow.h"
#include "location/GUIPrisonWindow.h"
#include "location/GUISubAreaWindow.h"
#include "location/GUITeleportDialog.h"
#include "location/GUITeleportItemBuyDialog.h"
#include "location/TAreaPreloaderWnd.h"
#include "screens/login/GuestRegistrationWindow.h"
#include "screens/main/GUILoader.h"
#include "screens/main/GUIRenameWindow.h"
#include "screens/main/WidgetsHolder.h"

namespace {

// A window starts closed, and closes on every entry into the fight screen;
// on a return to the location screen only those not kept for it close.
template <class T, class Creator, class... Extra>
void mainGuiWindowRow(Modules::MainWindow::WidgetsHolder* holder, MainGUI::State state, std::shared_ptr<T>& member,
                      Creator creator, Extra... extra)
{
    if (!member) {
        if (holder)
            holder->addWidget(member, creator, extra...);
        if (member)
            member->close();
        return;
    }
    if (state == MainGUI::StateFight || !member->hasFlag(WidgetFlag::ClosedInFight))
        member->close();
}

// The settings table's "inGameClanSupport", absent or a text.
std::optional<std::string> mainGuiInGameClanSupport()
{
    const auto& value = World::instance().getSettings().inGameClanSupport();
    return value ? std::optional<std::string>(*value) : std::nullopt;
}

template <class T, class Creator, class... Extra>
void mainGuiPanelRow(Modules::MainWindow::WidgetsHolder* holder, std::shared_ptr<T>& member, Creator creator,
                     Extra... extra)
{
    if (!member && holder)
        holder->addWidget(member, creator, extra...);
}

} // namespace

bool MainGUI::clanWindowWanted(const std::optional<std::string>& inGameClanSupport)
{
    return !inGameClanSupport || !inGameClanSupport->empty();
}

void MainGUI::setupWidgets()
{
    auto* holder = holder_.get();
    if (!holder)
        return;
    guestRegistration_ = false;
    // 5 GUIAttackUserDialog
    mainGuiWindowRow(holder, state_, attackUserDialog_, [] { return GUIAttackUserDialog::create(); });
    // 6 GUIHealerDialog
    mainGuiWindowRow(holder, state_, healerDialog_, [] { return GUIHealerDialog::create(); });
    // 7 GUIPartyLootDialog
    mainGuiWindowRow(holder, state_, partyLootDialog_, [] { return GUIPartyLootDialog::create(); }, 0, 0);
    // 8 GUILootDistribution
    mainGuiWindowRow(holder, state_, lootDistribution_, [] { return GUILootDistribution::create(); }, 0, 0);
    // 9 GUIAreaFightsDialog
    mainGuiWindowRow(holder, state_, areaFightsDialog_, [] { return GUIAreaFightsDialog::create(); });
    // 10 GUICurseUserDialog
    mainGuiWindowRow(holder, state_, curseUserDialog_, [] { return GUICurseUserDialog::create(); });
    // 11 GUIPopupManager
    mainGuiPanelRow(holder, popupManager_, [] { return GUIPopupManager::create(); }, 0, 0);
    // 12 GUINumpad
    mainGuiWindowRow(holder, state_, numpad_, [] { return GUINumpad::create(); });
    if (numpad_)
        numpad_->setStayOnTop(true);
    // 13 GUILootPopup
    mainGuiWindowRow(holder, state_, lootPopup_, [] { return GUILootPopup::create(); }, 0, 0);
    // 14 GUITradeDialog
    mainGuiWindowRow(holder, state_, tradeDialog_, [] { return GUITradeDialog::create(); });
    // 15 GUIAreaLinkDialog
    mainGuiWindowRow(holder, state_, areaLinkDialog_, [] { return GUIAreaLinkDialog::create(); });
    // 16 GUIItemInfo
    mainGuiWindowRow(holder, state_, itemInfo_, [] { return GUIItemInfo::create(); });
    // 17 GUIMedalInfo
    mainGuiWindowRow(holder, state_, medalInfo_, [] { return GUIMedalInfo::create(); });
    // 18 GUIAmmoPanel
    mainGuiWindowRow(holder, state_, ammoPanel_, [] { return GUIAmmoPanel::create(); });
    // 19 GUIArenaWindow
    mainGuiWindowRow(holder, state_, arenaWindow_, [] { return GUIArenaWindow::create(); });
    // 20 GUIArenaReminder
    mainGuiWindowRow(holder, state_, arenaReminder_, [] { return GUIArenaReminder::create(); });
    // 21 GUIQuestsWindow
    mainGuiWindowRow(holder, state_, questsWindow_, [] { return GUIQuestsWindow::create(); });
    // 22 GUITaskWindow
    mainGuiWindowRow(holder, state_, taskWindow_, [] { return GUITaskWindow::create(); });
    // 23 GUINpcDialog
    mainGuiWindowRow(holder, state_, npcDialog_, [] { return GUINpcDialog::create(); });
    // 24 GUIProfAlt
    mainGuiWindowRow(holder, state_, profAlt_, [] { return GUIProfAlt::create(); });
    // 25 GUIFrame
    mainGuiWindowRow(holder, state_, popupFrame_, [] {
        auto frame = GUIFrame::create();
        frame->init_construct();
        frame->setAutoWidth(true);
        frame->setAutoHeight(true);
        return frame;
    });
    if (popupFrame_) {
        popupFrame_->setAnimateOpenClose(true);
        popupFrame_->setDraggable(true);
        popupFrame_->setRaiseOnSelect(true);
        popupFrame_->setTouchTransparent(false);
    }
    // 26 ExpirableItemsManager
    mainGuiWindowRow(holder, state_, expirableItemsManager_, [] { return ExpirableItemsManager::create(); });
    // 27 GUIGlobalSettings
    mainGuiWindowRow(holder, state_, globalSettings_, [] { return GUIGlobalSettings::create(); });
    // 28 Modules::Login::Alert::GuestRegistrationWindow
    mainGuiWindowRow(holder, state_, guestRegistrationWindow_, [] { return Modules::Login::Alert::GuestRegistrationWindow::create(); });
    // 29 GUIBugReport
    mainGuiWindowRow(holder, state_, bugReport_, [] { return GUIBugReport::create(); });
    // 30 GUITopPanel; 31 and 32 follow only a new top panel
    const bool newTopPanel = !topPanel_ && holder;
    mainGuiPanelRow(holder, topPanel_, [] { return GUITopPanel::create(); }, 2);
    if (newTopPanel && topPanel_) {
        holder->addWidgetWithoutRemove(persPanel_, [this] { return topPanel_->getPersPanel(); });
        holder->addWidgetWithoutRemove(oppPanel_, [this] { return topPanel_->getOppPanel(); });
    }
    // 33 GUIChatPanel
    const bool newChatPanel = !chatPanel_ && holder;
    mainGuiPanelRow(holder, chatPanel_, [this] { return GUIChatPanel::create(getWidth(), 0); }, 10);
    // Tabs stored before the game screen had its chat come back now.
    if (newChatPanel && chatPanel_)
        restoreChatTabs(World::instance().getUser().chatSettings);
    // 34 GUIBottomPanel
    mainGuiPanelRow(holder, bottomPanel_, [] { return GUIBottomPanel::create(); }, 9);
    // 35 GUIAreaLinks
    mainGuiPanelRow(holder, areaLinks_, [] { return GUIAreaLinks::create(); }, 8);
    if (areaLinks_)
        areaLinks_->hideList(true);
    // 36 GUIChestBonusIcon
    mainGuiPanelRow(holder, chestBonusIcon_, [] { return GUIChestBonusIcon::create(); }, 7);
    if (chestBonusIcon_) {
        const float x = static_cast<float>(getWidth()) - 200.0f * getGuiScale();
        chestBonusIcon_->setPosition(static_cast<int32_t>(x), bottomPanel_ ? bottomPanel_->getHeight() : 0, 0x28);
        chestBonusIcon_->close();
    }
    // 37 GUIBonusInfoWindow
    mainGuiWindowRow(holder, state_, bonusInfoWindow1_,
                     [] { return GUIBonusInfoWindow::create(GUIBonusInfoWindow::KilledBots); });
    // 38 GUIBonusInfoWindow
    mainGuiWindowRow(holder, state_, bonusInfoWindow2_,
                     [] { return GUIBonusInfoWindow::create(GUIBonusInfoWindow::KilledUsers); });
    // 39 GUIUniqueItemBuyWindow
    mainGuiWindowRow(holder, state_, uniqueItemBuyWindow_, [] { return GUIUniqueItemBuyWindow::create(); });
    // 40 Gui::Notification::ItemsFrame
    mainGuiWindowRow(holder, state_, notifications_, [] { return Gui::Notification::ItemsFrame::create(); }, 0);
    if (notifications_)
        notifications_->open();
    // 41 GUIEventsPad
    const bool newEventsPad = !eventsPad_ && holder;
    mainGuiPanelRow(holder, eventsPad_, [] { return GUIEventsPad::create(); });
    if (newEventsPad && eventsPad_) {
        const float s = getGuiScale();
        eventsPad_->setSize(getWidth() * 4 / 5, int32_t(80.0f * s));
        if (const GUIFramePtr& content = eventsPad_->getContent())
            content->setLayout(2, int32_t(4.0f * s));
        eventsPad_->setPosition(getWidth() / 2, getHeight() - (topPanel_ ? topPanel_->getHeight() : 0), 0x11);
    }
    // 42 GUITaskList
    const bool newTaskList = !taskList_ && holder;
    mainGuiPanelRow(holder, taskList_, [] { return GUITaskList::create(); });
    if (newTaskList && taskList_) {
        const float s = getGuiScale();
        const int32_t bottom = bottomPanel_ ? bottomPanel_->getHeight() : 0;
        const int32_t top = topPanel_ ? topPanel_->getHeight() : 0;
        auto measure = GUISprite::create("static/data/gui/quests/circleFrameHighlightGold.png");
        const int32_t width = measure->getWidth() + taskList_->getPaddingLeft() + taskList_->getPaddingRight();
        const int32_t height = int32_t(float(getHeight()) - (float(bottom) + 40.0f * s + float(top)));
        taskList_->setSize(width, height);
        taskList_->setPosition(0, int32_t(float(bottom) + 40.0f * s), 0x24);
    }
    // 43 GUIButtonPanel
    const bool newButtonPanel = !buttonPanel_ && holder;
    mainGuiPanelRow(holder, buttonPanel_, [] { return GUIButtonPanel::create(); }, 1);
    if (newButtonPanel && buttonPanel_)
        buttonPanel_->updatePosition();
    {
        const float s = getGuiScale();
        const float side = static_cast<float>(buttonPanel_ ? buttonPanel_->getWidth() : 0) + 4.0f * s;
        const float top = static_cast<float>(topPanel_ ? topPanel_->getHeight() : 0) + 40.0f * s;
        setPadding(static_cast<int32_t>(side), areaLinks_ ? areaLinks_->getHeight() : 0, static_cast<int32_t>(side),
                   static_cast<int32_t>(top));
    }
    // 44 GUIMainAreaFrame
    const bool newMainArea = !mainAreaFrame_ && holder;
    mainGuiPanelRow(holder, mainAreaFrame_, [] { return GUIMainAreaFrame::create(); }, -1);
    if (newMainArea && mainAreaFrame_) {
        const int32_t b = (bottomPanel_ ? bottomPanel_->getHeight() : 0) + (areaLinks_ ? areaLinks_->getHeight() : 0);
        const int32_t c = chatPanel_ && chatPanel_->isOpen() ? chatPanel_->getHeight() : 0;
        mainAreaFrame_->setSize(getInnerWidth(), getInnerHeight() - b);
        mainAreaFrame_->setPosition(getPaddingLeft(), getPaddingBottom() + b, 0x24);
        mainAreaFrame_->setPadding(0, c, 0, 0);
        mainAreaFrame_->placeArea();
    }
    // 45 GUIFightWidgets
    mainGuiPanelRow(holder, fightWidgets_, [] { return GUIFightWidgets::create(); }, -1);
    // 46 GUIPersWindow
    mainGuiWindowRow(holder, state_, persWindow_, [] { return GUIPersWindow::create(); });
    // 47 GUIStore
    mainGuiWindowRow(holder, state_, store_, [] { return GUIStore::create(); });
    // 48 GUIAuction
    mainGuiWindowRow(holder, state_, auction_, [] { return GUIAuction::create(); });
    // 49 Gui::Book::Window
    mainGuiWindowRow(holder, state_, bookWindow_, [] { return Gui::Book::Window::create(); });
    // 50 Gui::Reputations::Window
    mainGuiWindowRow(holder, state_, reputationsWindow_, [] { return Gui::Reputations::Window::create(); });
    // 51 GUIRepairWindow
    mainGuiWindowRow(holder, state_, repairWindow_, [] { return GUIRepairWindow::create(); });
    // 52 Modules::Collections::Window
    mainGuiWindowRow(holder, state_, collectionsWindow_, [] { return Modules::Collections::Window::create(); });
    // 53 Gui::Professions::Window
    mainGuiWindowRow(holder, state_, professionsWindow_, [] { return Gui::Professions::Window::create(); });
    // 54 GUIAchievementsWindow
    mainGuiWindowRow(holder, state_, achievementsWindow_, [] { return GUIAchievementsWindow::create(); });
    // 55 GUISelectClass
    mainGuiWindowRow(holder, state_, selectClass_, [] { return GUISelectClass::create(); });
    // 56 GUIMentors
    mainGuiWindowRow(holder, state_, mentors_, [] { return GUIMentors::create(); });
    // 57 GUIMentorsSupport
    mainGuiWindowRow(holder, state_, mentorsSupport_, [] { return GUIMentorsSupport::create(); });
    // 58 GUIAdmin
    mainGuiWindowRow(holder, state_, admin_, [] { return GUIAdmin::create(); });
    // 59 GUIClanInfoWindow
    if (clanWindowWanted(mainGuiInGameClanSupport()))
        mainGuiWindowRow(holder, state_, clanInfoWindow_, [] { return GUIClanInfoWindow::create(); });
    // 60 GUIMiniGameWindow
    mainGuiWindowRow(holder, state_, miniGameWindow_, [] { return GUIMiniGameWindow::create(); });
    // 61 GUIDiceWnd
    mainGuiWindowRow(holder, state_, diceWnd_, [] { return GUIDiceWnd::create(); });
    // 62 GUISubAreaWindow
    mainGuiWindowRow(holder, state_, subAreaWindow_, [this] {
        const auto& area = mainAreaFrame_ ? mainAreaFrame_->getArea() : nullptr;
        return GUISubAreaWindow::create(area ? area->getAreaMap() : nullptr);
    });
    // 63 GUITeleportDialog
    mainGuiWindowRow(holder, state_, teleportDialog_, [] { return GUITeleportDialog::create(); });
    // 64 GUITeleportItemBuyDialog
    mainGuiWindowRow(holder, state_, teleportItemBuyDialog_, [] { return GUITeleportItemBuyDialog::create(); });
    // 65 GUIRecommendedItemsWindow
    mainGuiWindowRow(holder, state_, recommendedItemsWindow_, [] { return GUIRecommendedItemsWindow::create(); });
    // 66 GUIRecommendedEnchantsWindow
    mainGuiWindowRow(holder, state_, recommendedEnchantsWindow_, [] { return GUIRecommendedEnchantsWindow::create(); });
    // 67 GUIAreaLinkConfirmWindow
    mainGuiWindowRow(holder, state_, areaLinkConfirmWindow_, [] { return GUIAreaLinkConfirmWindow::create(); });
    // 68 GUIEnchants
    mainGuiWindowRow(holder, state_, enchants_, [] { return GUIEnchants::create(); });
    // 69 GUIFarmSeedWindow
    mainGuiWindowRow(holder, state_, farmSeedWindow_, [] { return GUIFarmSeedWindow::create(); });
    // 70 GUINetWindow
    mainGuiWindowRow(holder, state_, netWindow_, [] { return GUINetWindow::create(); });
    // 71 GUIAreaItemsWindow
    mainGuiWindowRow(holder, state_, areaItemsWindow_, [] { return GUIAreaItemsWindow::create(); });
    // 72 GUIMinerWindow
    mainGuiWindowRow(holder, state_, minerWindow_, [] { return GUIMinerWindow::create(); });
    // 73 GUIBagBoostWindow
    mainGuiWindowRow(holder, state_, bagBoostWindow_, [] { return GUIBagBoostWindow::create(); });
    // 74 GUILoader
    mainGuiPanelRow(holder, loader_, [this] {
        auto loader = GUILoader::create();
        loader->setPosition(getWidth() / 2, getHeight() / 2, 3);
        loader->setSeparateLayer(true);
        loader->close();
        loader->setActionTarget(this, 0);
        return loader;
    });
    // 75 GUIFightResults
    mainGuiWindowRow(holder, state_, fightResults_, [] { return GUIFightResults::create(); }, 2);
    // 76 GUIMap
    mainGuiWindowRow(holder, state_, map_, [] { return GUIMap::create(); });
    // 77 GUIBank
    mainGuiWindowRow(holder, state_, bank_, [] { return GUIBank::create(); });
    // 78 GUIHelpWindow
    mainGuiWindowRow(holder, state_, helpWindow_, [] { return GUIHelpWindow::create(); });
    // 79 Modules::Bonus::OfferWindow
    mainGuiWindowRow(holder, state_, offerWindow_, [] { return Modules::Bonus::OfferWindow::create(); });
    // 80 Modules::Bonus::DailyBonusWindow
    mainGuiWindowRow(holder, state_, dailyBonusWindow_, [] { return Modules::Bonus::DailyBonusWindow::create(); });
    // 81 Gui::Levelup::Window
    mainGuiWindowRow(holder, state_, levelupWindow_, [] { return Gui::Levelup::Window::create(); });
    // 82 Modules::Upgrade::ReputationRank::Window
    mainGuiWindowRow(holder, state_, reputationRankWindow_, [] { return Modules::Upgrade::ReputationRank::Window::create(); });
    // 83 Modules::Upgrade::Rank::Window
    mainGuiWindowRow(holder, state_, rankWindow_, [] { return Modules::Upgrade::Rank::Window::create(); });
    // 84 Modules::Upgrade::Rank2::Window
    mainGuiWindowRow(holder, state_, rank2Window_, [] { return Modules::Upgrade::Rank2::Window::create(); });
    // 85 GUIProcessResults
    mainGuiWindowRow(holder, state_, processResults_, [] { return GUIProcessResults::create(); });
    // 86 GUICollectionReadyWindow
    mainGuiWindowRow(holder, state_, collectionReadyWindow_, [] { return GUICollectionReadyWindow::create(); });
    // 87 GUICollectionBuyWnd
    mainGuiWindowRow(holder, state_, collectionBuyWnd_, [] { return GUICollectionBuyWnd::create(); });
    // 88 GUIDragonRenameWindow
    mainGuiWindowRow(holder, state_, dragonRenameWindow_, [] { return GUIDragonRenameWindow::create(); });
    // 89 GUIPresetRenameWindow
    mainGuiWindowRow(holder, state_, presetRenameWindow_, [] { return GUIPresetRenameWindow::create(); });
    // 90 GUIRenameWindow
    mainGuiWindowRow(holder, state_, renameWindow_, [] { return GUIRenameWindow::create(); });
    // 91 GUIShipRenameWindow
    mainGuiWindowRow(holder, state_, shipRenameWindow_, [] { return GUIShipRenameWindow::create(); });
    // 92 GUIShipBuffs
    mainGuiWindowRow(holder, state_, shipBuffs_, [] { return GUIShipBuffs::create(); });
    // 93 GUIDetectedShipsWindow
    mainGuiWindowRow(holder, state_, detectedShipsWindow_, [] { return GUIDetectedShipsWindow::create(); });
    // 94 GUIShipInfo
    mainGuiWindowRow(holder, state_, shipInfo_, [] { return GUIShipInfo::create(); });
    // 95 GUIChest
    mainGuiWindowRow(holder, state_, chest_, [] { return GUIChest::create(); });
    // 96 GUIDressRoom
    mainGuiWindowRow(holder, state_, dressRoom_, [] { return GUIDressRoom::create(); });
    // 97 GUISeaDock
    mainGuiWindowRow(holder, state_, seaDock_, [] { return GUISeaDock::create(); });
    // 98 GUIGiftsWindow
    mainGuiWindowRow(holder, state_, giftsWindow_, [] { return GUIGiftsWindow::create(); });
    // 99 Gui::Message::Window
    mainGuiWindowRow(holder, state_, messageWindow_, [] { return Gui::Message::Window::create(); });
    // 100 GUIChatMessageWindow
    mainGuiWindowRow(holder, state_, chatMessageWindow_, [] { return GUIChatMessageWindow::create(); });
    // 101 GUIChangeRoleDialog
    mainGuiWindowRow(holder, state_, changeRoleDialog_, [] { return GUIChangeRoleDialog::create(); });
    // 102 GUIClanGenericListWindow
    mainGuiWindowRow(holder, state_, clanGenericListWindow_, [] { return GUIClanGenericListWindow::create(); });
    // 103 Gui::Message::InfoWindow
    mainGuiWindowRow(holder, state_, infoWindow_, [] { return Gui::Message::InfoWindow::create(); }, 0, 0);
    // 104 GUIHealRequested
    mainGuiWindowRow(holder, state_, healRequested_, [] { return GUIHealRequested::create(); });
    // 105 Gui::Message::GUIEditTextWnd
    mainGuiWindowRow(holder, state_, editTextWnd_, [] { return Gui::Message::GUIEditTextWnd::create(); });
    // 106 GUIActionDialog
    mainGuiWindowRow(holder, state_, actionDialog_, [] { return GUIActionDialog::create(); });
    // 107 GUIUserInfoExt
    mainGuiWindowRow(holder, state_, userInfoExt_, [] { return GUIUserInfoExt::create(); });
    // 108 GUIUserCompare
    mainGuiWindowRow(holder, state_, userCompare_, [] { return GUIUserCompare::create(); });
    // 109 TAreaPreloaderWnd
    mainGuiWindowRow(holder, state_, tAreaPreloaderWnd_, [] { return TAreaPreloaderWnd::create(); });
    // 110 GUIPrisonWindow
    mainGuiWindowRow(holder, state_, prisonWindow_, [] { return GUIPrisonWindow::create(); });
    // 111 GUIBotPanel
    mainGuiWindowRow(holder, state_, botPanel_, [] { return GUIBotPanel::create(); });
    // 112 GUIAttackPanel
    mainGuiWindowRow(holder, state_, attackPanel_, [] { return GUIAttackPanel::create(); });
    // 113 GUIQuickBuyingEffects
    mainGuiWindowRow(holder, state_, quickBuyingEffects_, [] { return GUIQuickBuyingEffects::create(); });
    // 114 GUINpcActionWindow
    mainGuiWindowRow(holder, state_, npcActionWindow_, [] { return GUINpcActionWindow::create(); });
    // 115 GUIClanExchanger
    mainGuiWindowRow(holder, state_, clanExchanger_, [] { return GUIClanExchanger::create(); });
    // 116 GUISeaFightStatus
    mainGuiPanelRow(holder, seaFightStatus_, [] { return GUISeaFightStatus::create(); });
    // 117 GUISeaJourneyStatus
    mainGuiPanelRow(holder, seaJourneyStatus_, [] { return GUISeaJourneyStatus::create(); });
    // 118 GUICaptureTheFlagStatus
    mainGuiPanelRow(holder, captureTheFlagStatus_, [] { return GUICaptureTheFlagStatus::create(); });
    // 119 GUISloughStatus
    mainGuiPanelRow(holder, sloughStatus_, [] { return GUISloughStatus::create(); });
    // 120 GUINearUserPanel
    mainGuiPanelRow(holder, nearUserPanel_, [] { return GUINearUserPanel::create(); });
    // 121 GUISeaFightWidgets
    mainGuiPanelRow(holder, seaFightWidgets_, [] { return GUISeaFightWidgets::create(); }, 4000);
    // 122 GUITutorialPad
    mainGuiPanelRow(holder, tutorialPad_, [] { return GUITutorialPad::create(); }, 99999);
    // 123 Modules::Statue::Window
    mainGuiWindowRow(holder, state_, statueWindow_, [] { return Modules::Statue::Window::create(); });
    // 124 GUIBuffsList
    mainGuiWindowRow(holder, state_, buffsList_, [] { return GUIBuffsList::create(); });
    // 125 GUIAltManager
    mainGuiPanelRow(holder, tooltipManager_, [] { return GUIAltManager::create(); });

    if (seaFightWidgets_)
        seaFightWidgets_->close();
    if (ammoPanel_)
        ammoPanel_->close();
    hideTopPanelShipButtons();
    placeBottomWidgets(chatPanel_ && chatPanel_->isOpen() ? chatPanel_->getHeight() : 0);
}

std::vector<GUIWidgetPtr> MainGUI::gameScreenWidgets() const
{
    return {
        attackUserDialog_,
        healerDialog_,
        partyLootDialog_,
        lootDistribution_,
        areaFightsDialog_,
        curseUserDialog_,
        popupManager_,
        numpad_,
        lootPopup_,
        tradeDialog_,
        areaLinkDialog_,
        itemInfo_,
        medalInfo_,
        ammoPanel_,
        arenaWindow_,
        arenaReminder_,
        questsWindow_,
        taskWindow_,
        npcDialog_,
        profAlt_,
        popupFrame_,
        expirableItemsManager_,
        globalSettings_,
        guestRegistrationWindow_,
        bugReport_,
        topPanel_,
        persPanel_,
        oppPanel_,
        chatPanel_,
        bottomPanel_,
        areaLinks_,
        chestBonusIcon_,
        bonusInfoWindow1_,
        bonusInfoWindow2_,
        uniqueItemBuyWindow_,
        notifications_,
        eventsPad_,
        taskList_,
        buttonPanel_,
        mainAreaFrame_,
        fightWidgets_,
        persWindow_,
        store_,
        auction_,
        bookWindow_,
        reputationsWindow_,
        repairWindow_,
        collectionsWindow_,
        professionsWindow_,
        achievementsWindow_,
        selectClass_,
        mentors_,
        mentorsSupport_,
        admin_,
        clanInfoWindow_,
        miniGameWindow_,
        diceWnd_,
        subAreaWindow_,
        teleportDialog_,
        teleportItemBuyDialog_,
        recommendedItemsWindow_,
        recommendedEnchantsWindow_,
        areaLinkConfirmWindow_,
        enchants_,
        farmSeedWindow_,
        netWindow_,
        areaItemsWindow_,
        minerWindow_,
        bagBoostWindow_,
        loader_,
        fightResults_,
        map_,
        bank_,
        helpWindow_,
        offerWindow_,
        dailyBonusWindow_,
        levelupWindow_,
        reputationRankWindow_,
        rankWindow_,
        rank2Window_,
        processResults_,
        collectionReadyWindow_,
        collectionBuyWnd_,
        dragonRenameWindow_,
        presetRenameWindow_,
        renameWindow_,
        shipRenameWindow_,
        shipBuffs_,
        detectedShipsWindow_,
        shipInfo_,
        chest_,
        dressRoom_,
        seaDock_,
        giftsWindow_,
        messageWindow_,
        chatMessageWindow_,
        changeRoleDialog_,
        clanGenericListWindow_,
        infoWindow_,
        healRequested_,
        editTextWnd_,
        actionDialog_,
        userInfoExt_,
        userCompare_,
        tAreaPreloaderWnd_,
        prisonWindow_,
        botPanel_,
        attackPanel_,
        quickBuyingEffects_,
        npcActionWindow_,
        clanExchanger_,
        seaFightStatus_,
        seaJourneyStatus_,
        captureTheFlagStatus_,
        sloughStatus_,
        nearUserPanel_,
        seaFightWidgets_,
        tutorialPad_,
        statueWindow_,
        buffsList_,
        tooltipManager_,
    };
}
