#pragma once

#include "gui/core/GUIFrame.h"

#include "engine/CCPoint.h"

#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <optional>
#include <string>
#include <unordered_map>

class BaseUser;
namespace core {
class Amf;
}
class GoalVO;
class TargetObjectVO;
class ChatMessage;
class ItemData;
class GUIAltManager;
class GUIAlert;
class GUIAlertButtonWithTag;
class GUIPopupManager;
class GUILoader;
class GUIRenameWindow;
class ExpirableItemsManager;
class GUIAchievementsWindow;
class GUIActionDialog;
class GUIAdmin;
class GUIAmmoPanel;
enum class GUIAmmoPanelMode : int32_t;
class GUIAreaFightsDialog;
class GUIAreaItemsWindow;
class GUIAreaLinkConfirmWindow;
class GUIAreaLinkDialog;
class GUIAreaLinks;
class GUIArenaReminder;
class GUIArenaWindow;
class GUIAttackPanel;
class GUIAttackUserDialog;
class GUIAuction;
class GUIBagBoostWindow;
class GUIBank;
class GUIBonusInfoWindow;
class GUIBotPanel;
class GUIBottomPanel;
class GUIBuffsList;
class GUIBugReport;
class GUIButtonPanel;
class GUICaptureTheFlagStatus;
class GUIChangeRoleDialog;
class GUIChatMessageWindow;
class GUIChatPanel;
class GUIChest;
class GUIChestBonusIcon;
class GUIClanExchanger;
class GUIClanGenericListWindow;
class GUIClanInfoWindow;
class GUICollectionBuyWnd;
class GUICollectionReadyWindow;
class GUICurseUserDialog;
class GUIDetectedShipsWindow;
class GUIDiceWnd;
class GUIDragonRenameWindow;
class GUIDressRoom;
class GUIEnchants;
class GUIEventsPad;
class GUIFarmSeedWindow;
class GUIFightResults;
class GUIFightWidgets;
class GUIGiftsWindow;
class GUIGlobalSettings;
class GUIHealRequested;
class GUIHealerDialog;
class GUIHelpWindow;
class GUIItemInfo;
class GUILootDistribution;
class GUILootPopup;
class GUIMainAreaFrame;
class GUIMap;
class GUIMedalInfo;
class GUIMentors;
class GUIMentorsSupport;
class GUIMinerWindow;
class GUIMiniGameWindow;
class GUINearUserPanel;
class GUINetWindow;
class GUINpcActionWindow;
class GUINpcDialog;
class GUINumpad;
class GUIOppPanel;
class GUIPartyLootDialog;
class GUIPersPanel;
class GUIPersWindow;
class GUIPopupManager;
class GUIPresetRenameWindow;
class GUIPrisonWindow;
class GUIProcessResults;
class GUIProfAlt;
class GUIQuestsWindow;
class GUIQuickBuyingEffects;
class GUIRecommendedEnchantsWindow;
class GUIRecommendedItemsWindow;
class GUIRepairWindow;
class GUISeaDock;
class GameScreenView;
class GUISeaFightStatus;
class GUISeaFightWidgets;
class GUISeaJourneyStatus;
class GUISelectClass;
class GUIShipBuffs;
class GUIShipInfo;
class GUIShipRenameWindow;
class GUISloughStatus;
class GUIStore;
class GUISubAreaWindow;
class GUITaskList;
class GUITaskWindow;
class GUITeleportDialog;
class GUITeleportItemBuyDialog;
class GUITopPanel;
class GUITradeDialog;
class GUITutorialPad;
class GUIUniqueItemBuyWindow;
class GUIUserCompare;
class GUIUserInfoExt;
class TAreaPreloaderWnd;
namespace Gui {
namespace Book {
class Window;
} // namespace Book
} // namespace Gui
namespace Gui {
namespace Levelup {
class Window;
} // namespace Levelup
} // namespace Gui
namespace Gui {
namespace Message {
class Window;
class InfoWindow;
class GUIEditTextWnd;
struct MessageDef;
} // namespace Message
} // namespace Gui
namespace Gui {
namespace Professions {
class Window;
} // namespace Professions
} // namespace Gui
namespace Gui {
namespace Reputations {
class Window;
} // namespace Reputations
} // namespace Gui
namespace Modules {
namespace Bonus {
class OfferWindow;
class DailyBonusWindow;
} // namespace Bonus
} // namespace Modules
namespace Modules {
namespace Collections {
class Window;
} // namespace Collections
} // namespace Modules
namespace Modules {
namespace Login {
namespace Alert {
class GuestRegistrationWindow;
} // namespace Alert
} // namespace Login
} // namespace Modules
namespace Modules {
namespace Statue {
class Window;
} // namespace Statue
} // namespace Modules
namespace Modules {
namespace Upgrade {
namespace Rank {
class Window;
} // namespace Rank
} // namespace Upgrade
} // namespace Modules
namespace Modules {
namespace Upgrade {
namespace Rank2 {
class Window;
} // namespace Rank2
} // namespace Upgrade
} // namespace Modules
namespace Modules {
namespace Upgrade {
namespace ReputationRank {
class Window;
} // namespace ReputationRank
} // namespace Upgrade
} // namespace Modules
namespace Gui {
namespace Notification {
class ItemsFrame;
namespace Item {
class Frame;
}
} // namespace Notification
struct PopupDef;
} // namespace Gui

namespace Modules {
namespace MainWindow {
class WidgetsHolder;
}
namespace Login {
class Frame;
class LoadFrame;
} // namespace Login
} // namespace Modules

// The game-screen object: the frame at the top of the interface that World
// holds. It switches between the screens of the run (its state, announced
// with Model event 344), owns every widget of the current screen through its
// widget holder, and is where the network's alerts and busy overlay appear.
class MainGUI : public GUIFrame {
public:
    // Carried as this type (not as an integer) under "state" in event 344.
    enum State : int32_t {
        StateTearDown = 0,
        StateLoadLogin = 1,
        StateLogin = 2,
        StateLoading = 3,
        StateLocation = 4,
        StateFight = 5,
    };

    // The Model events the frame listens to, in subscription order (after
    // Evt::FightNotification of the fight model's own dispatcher).
    static const std::vector<Evt>& subscribedEvents();

    // Makes the frame; the network's alert and loader requests reach the
    // frame made last until it is destroyed.
    static std::shared_ptr<MainGUI> create();

    MainGUI();
    ~MainGUI() override;

    State getState() const { return state_; }
    // Switches the screen; every state but 0 saves the file cache index and
    // is announced with Model event 344 at the next world frame.
    void setState(State state);
    // Empties the screen and starts a new widget holder.
    void resetScreen();
    // Shows the login controller (state 2, once the main cross-shard list is there).
    void doSetStateToLoginRoutine();
    // Builds the game-screen widgets still missing from the screen and closes those
    // that must not stay open (states 4 and 5).
    void setupWidgets();
    // Places the root content frame and the screen background to the size.
    void layoutRootContent();
    // Shows the login picture (or an empty node) behind every widget.
    void showLoginScreenImage(bool show);
    // "static/data/login/screen%i.jpg" of the run's picture number (chosen
    // once when not given); empty, with a log line, for a number above 3.
    static std::string loginScreenImagePath();

    Modules::MainWindow::WidgetsHolder* getWidgetsHolder() const { return holder_.get(); }
    const GUIFramePtr& getRootContent() const { return rootContent_; }

    // One request for the number pad: who asks (its name), the title and
    // picture, the initial value, the largest value (0: no bound) and the
    // point in this frame's coordinates where the pad opens.
    struct NumpadRequest {
        std::string name;
        std::string title;
        std::string picture;
        int32_t initial = 0;
        int32_t maximum = 0;
        cocos2d::CCPoint point;
    };
    // Records the entry; with the pad on screen it announces
    // Evt::NumpadClosed (368) at once for the pad's current owner, then opens
    // the pad for the new one, which answers later with Evt::NumpadValue
    // (367) and Evt::NumpadClosed through Model.
    void showNumpad(const std::string& name, const std::string& title, const std::string& picture, int32_t initial,
                    int32_t maximum, const cocos2d::CCPoint& point);
    // The entry last asked for; none before the first request.
    const NumpadRequest* getNumpadRequest() const { return hasNumpadRequest_ ? &numpadRequest_ : nullptr; }

    const std::shared_ptr<GUIAltManager>& getTooltipManager() const { return tooltipManager_; }
    void setTooltipManager(std::shared_ptr<GUIAltManager> manager);

    // Creates the alert on first use (only while a widget holder exists),
    // this frame its action target.
    void initAlertWindow();
    void showAlert(const std::string& title, const std::string& text, const std::list<GUIAlertButtonWithTag>& buttons,
                   bool keep, bool unused, const std::function<void()>& callback);
    const std::shared_ptr<GUIAlert>& getAlert() const { return alert_; }
    // Receives the tags of the alert's plain buttons before the alert closes.
    void setAlertTagHandler(std::function<void(int32_t tag)> handler) { alertTagHandler_ = std::move(handler); }

    // The busy overlay: a gear, with a text a countdown to the server time
    // deadline, with interruptible a "Прервать" button. The callback runs at
    // most once, on the interrupt or the time-out.
    void showLoader(const std::string& text, double deadline, bool interruptible, const std::function<void()>& callback,
                    bool stayOnTop);
    void hideLoader();

    const std::shared_ptr<GUILoader>& getLoader() const { return loader_; }
    const std::shared_ptr<GUIRenameWindow>& getRenameWindow() const { return renameWindow_; }
    const std::shared_ptr<Modules::Login::LoadFrame>& getLoadFrame() const { return loadFrame_; }
    const std::shared_ptr<Modules::Login::Frame>& getLoginFrame() const { return loginFrame_; }
    const GUIFramePtr& getPopupFrame() const { return popupFrame_; }

    // The notification column: collapsed on the location screen, expanded on
    // the fight screen.
    void setNotifications(std::shared_ptr<Gui::Notification::ItemsFrame> column);
    const std::shared_ptr<Gui::Notification::ItemsFrame>& getNotifications() const { return notifications_; }

    // Hint popups: the manager is made on first use; false when the request
    // only closed the same open popup.
    bool showPopup(const Gui::PopupDef& def);

    // Fills and opens the question window, hanging from the top of the
    // screen; nothing without the window (no game screen).
    const std::shared_ptr<Gui::Message::Window>& openMessageWindow(const Gui::Message::MessageDef& def);

    // A touch that hits no open popup, no popup target or touch-safe widget
    // and not the open alert closes every popup.
    bool onTouchBegan(const cocos2d::CCTouchSet& touches) override;
    // Closes the loot popup, panels and small windows the touch ended outside.
    bool onTouchEnded(const cocos2d::CCTouchSet& touches) override;

    // Every widget of the build order in row order (empty ones included).
    std::vector<GUIWidgetPtr> gameScreenWidgets() const;
    // The clan window is built unless the settings' "inGameClanSupport" is
    // present and empty.
    static bool clanWindowWanted(const std::optional<std::string>& inGameClanSupport);

    const std::shared_ptr<GUIAttackUserDialog>& getAttackUserDialog() const { return attackUserDialog_; }
    const std::shared_ptr<GUIHealerDialog>& getHealerDialog() const { return healerDialog_; }
    const std::shared_ptr<GUIPartyLootDialog>& getPartyLootDialog() const { return partyLootDialog_; }
    const std::shared_ptr<GUILootDistribution>& getLootDistribution() const { return lootDistribution_; }
    const std::shared_ptr<GUIAreaFightsDialog>& getAreaFightsDialog() const { return areaFightsDialog_; }
    const std::shared_ptr<GUICurseUserDialog>& getCurseUserDialog() const { return curseUserDialog_; }
    const std::shared_ptr<GUIPopupManager>& getPopupManager() const { return popupManager_; }
    const std::shared_ptr<GUINumpad>& getNumpad() const { return numpad_; }
    const std::shared_ptr<GUILootPopup>& getLootPopup() const { return lootPopup_; }
    const std::shared_ptr<GUITradeDialog>& getTradeDialog() const { return tradeDialog_; }
    const std::shared_ptr<GUIAreaLinkDialog>& getAreaLinkDialog() const { return areaLinkDialog_; }
    const std::shared_ptr<GUIItemInfo>& getItemInfo() const { return itemInfo_; }
    const std::shared_ptr<GUIMedalInfo>& getMedalInfo() const { return medalInfo_; }
    const std::shared_ptr<GUIAmmoPanel>& getAmmoPanel() const { return ammoPanel_; }
    const std::shared_ptr<GUIArenaWindow>& getArenaWindow() const { return arenaWindow_; }
    const std::shared_ptr<GUIArenaReminder>& getArenaReminder() const { return arenaReminder_; }
    const std::shared_ptr<GUIQuestsWindow>& getQuestsWindow() const { return questsWindow_; }
    const std::shared_ptr<GUITaskWindow>& getTaskWindow() const { return taskWindow_; }
    const std::shared_ptr<GUINpcDialog>& getNpcDialog() const { return npcDialog_; }
    const std::shared_ptr<GUIProfAlt>& getProfAlt() const { return profAlt_; }
    const std::shared_ptr<ExpirableItemsManager>& getExpirableItemsManager() const { return expirableItemsManager_; }
    const std::shared_ptr<GUIGlobalSettings>& getGlobalSettings() const { return globalSettings_; }
    const std::shared_ptr<Modules::Login::Alert::GuestRegistrationWindow>& getGuestRegistrationWindow() const { return guestRegistrationWindow_; }
    const std::shared_ptr<GUIBugReport>& getBugReport() const { return bugReport_; }
    const std::shared_ptr<GUITopPanel>& getTopPanel() const { return topPanel_; }
    const std::shared_ptr<GUIPersPanel>& getPersPanel() const { return persPanel_; }
    const std::shared_ptr<GUIOppPanel>& getOppPanel() const { return oppPanel_; }
    const std::shared_ptr<GUIChatPanel>& getChatPanel() const { return chatPanel_; }
    const std::shared_ptr<GUIBottomPanel>& getBottomPanel() const { return bottomPanel_; }
    const std::shared_ptr<GUIAreaLinks>& getAreaLinks() const { return areaLinks_; }
    const std::shared_ptr<GUIChestBonusIcon>& getChestBonusIcon() const { return chestBonusIcon_; }
    const std::shared_ptr<GUIBonusInfoWindow>& getBonusInfoWindow1() const { return bonusInfoWindow1_; }
    const std::shared_ptr<GUIBonusInfoWindow>& getBonusInfoWindow2() const { return bonusInfoWindow2_; }
    const std::shared_ptr<GUIUniqueItemBuyWindow>& getUniqueItemBuyWindow() const { return uniqueItemBuyWindow_; }
    const std::shared_ptr<GUIEventsPad>& getEventsPad() const { return eventsPad_; }
    const std::shared_ptr<GUITaskList>& getTaskList() const { return taskList_; }
    const std::shared_ptr<GUIButtonPanel>& getButtonPanel() const { return buttonPanel_; }
    const std::shared_ptr<GUIMainAreaFrame>& getMainAreaFrame() const { return mainAreaFrame_; }
    const std::shared_ptr<GUIFightWidgets>& getFightWidgets() const { return fightWidgets_; }
    const std::shared_ptr<GUIPersWindow>& getPersWindow() const { return persWindow_; }
    const std::shared_ptr<GUIStore>& getStore() const { return store_; }
    const std::shared_ptr<GUIAuction>& getAuction() const { return auction_; }
    const std::shared_ptr<Gui::Book::Window>& getBookWindow() const { return bookWindow_; }
    const std::shared_ptr<Gui::Reputations::Window>& getReputationsWindow() const { return reputationsWindow_; }
    const std::shared_ptr<GUIRepairWindow>& getRepairWindow() const { return repairWindow_; }
    const std::shared_ptr<Modules::Collections::Window>& getCollectionsWindow() const { return collectionsWindow_; }
    const std::shared_ptr<Gui::Professions::Window>& getProfessionsWindow() const { return professionsWindow_; }
    const std::shared_ptr<GUIAchievementsWindow>& getAchievementsWindow() const { return achievementsWindow_; }
    const std::shared_ptr<GUISelectClass>& getSelectClass() const { return selectClass_; }
    const std::shared_ptr<GUIMentors>& getMentors() const { return mentors_; }
    const std::shared_ptr<GUIMentorsSupport>& getMentorsSupport() const { return mentorsSupport_; }
    const std::shared_ptr<GUIAdmin>& getAdmin() const { return admin_; }
    const std::shared_ptr<GUIClanInfoWindow>& getClanInfoWindow() const { return clanInfoWindow_; }
    const std::shared_ptr<GUIMiniGameWindow>& getMiniGameWindow() const { return miniGameWindow_; }
    const std::shared_ptr<GUIDiceWnd>& getDiceWnd() const { return diceWnd_; }
    const std::shared_ptr<GUISubAreaWindow>& getSubAreaWindow() const { return subAreaWindow_; }
    const std::shared_ptr<GUITeleportDialog>& getTeleportDialog() const { return teleportDialog_; }
    const std::shared_ptr<GUITeleportItemBuyDialog>& getTeleportItemBuyDialog() const { return teleportItemBuyDialog_; }
    const std::shared_ptr<GUIRecommendedItemsWindow>& getRecommendedItemsWindow() const { return recommendedItemsWindow_; }
    const std::shared_ptr<GUIRecommendedEnchantsWindow>& getRecommendedEnchantsWindow() const { return recommendedEnchantsWindow_; }
    const std::shared_ptr<GUIAreaLinkConfirmWindow>& getAreaLinkConfirmWindow() const { return areaLinkConfirmWindow_; }
    const std::shared_ptr<GUIEnchants>& getEnchants() const { return enchants_; }
    const std::shared_ptr<GUIFarmSeedWindow>& getFarmSeedWindow() const { return farmSeedWindow_; }
    const std::shared_ptr<GUINetWindow>& getNetWindow() const { return netWindow_; }
    const std::shared_ptr<GUIAreaItemsWindow>& getAreaItemsWindow() const { return areaItemsWindow_; }
    const std::shared_ptr<GUIMinerWindow>& getMinerWindow() const { return minerWindow_; }
    const std::shared_ptr<GUIBagBoostWindow>& getBagBoostWindow() const { return bagBoostWindow_; }
    const std::shared_ptr<GUIFightResults>& getFightResults() const { return fightResults_; }
    const std::shared_ptr<GUIMap>& getMap() const { return map_; }
    const std::shared_ptr<GUIBank>& getBank() const { return bank_; }
    const std::shared_ptr<GUIHelpWindow>& getHelpWindow() const { return helpWindow_; }
    const std::shared_ptr<Modules::Bonus::OfferWindow>& getOfferWindow() const { return offerWindow_; }
    const std::shared_ptr<Modules::Bonus::DailyBonusWindow>& getDailyBonusWindow() const { return dailyBonusWindow_; }
    const std::shared_ptr<Gui::Levelup::Window>& getLevelupWindow() const { return levelupWindow_; }
    const std::shared_ptr<Modules::Upgrade::ReputationRank::Window>& getReputationRankWindow() const { return reputationRankWindow_; }
    const std::shared_ptr<Modules::Upgrade::Rank::Window>& getRankWindow() const { return rankWindow_; }
    const std::shared_ptr<Modules::Upgrade::Rank2::Window>& getRank2Window() const { return rank2Window_; }
    const std::shared_ptr<GUIProcessResults>& getProcessResults() const { return processResults_; }
    const std::shared_ptr<GUICollectionReadyWindow>& getCollectionReadyWindow() const { return collectionReadyWindow_; }
    const std::shared_ptr<GUICollectionBuyWnd>& getCollectionBuyWnd() const { return collectionBuyWnd_; }
    const std::shared_ptr<GUIDragonRenameWindow>& getDragonRenameWindow() const { return dragonRenameWindow_; }
    const std::shared_ptr<GUIPresetRenameWindow>& getPresetRenameWindow() const { return presetRenameWindow_; }
    const std::shared_ptr<GUIShipRenameWindow>& getShipRenameWindow() const { return shipRenameWindow_; }
    const std::shared_ptr<GUIShipBuffs>& getShipBuffs() const { return shipBuffs_; }
    const std::shared_ptr<GUIDetectedShipsWindow>& getDetectedShipsWindow() const { return detectedShipsWindow_; }
    const std::shared_ptr<GUIShipInfo>& getShipInfo() const { return shipInfo_; }
    const std::shared_ptr<GUIChest>& getChest() const { return chest_; }
    const std::shared_ptr<GUIDressRoom>& getDressRoom() const { return dressRoom_; }
    const std::shared_ptr<GUISeaDock>& getSeaDock() const { return seaDock_; }
    const std::shared_ptr<GUIGiftsWindow>& getGiftsWindow() const { return giftsWindow_; }
    const std::shared_ptr<Gui::Message::Window>& getMessageWindow() const { return messageWindow_; }
    const std::shared_ptr<GUIChatMessageWindow>& getChatMessageWindow() const { return chatMessageWindow_; }
    const std::shared_ptr<GUIChangeRoleDialog>& getChangeRoleDialog() const { return changeRoleDialog_; }
    const std::shared_ptr<GUIClanGenericListWindow>& getClanGenericListWindow() const { return clanGenericListWindow_; }
    const std::shared_ptr<Gui::Message::InfoWindow>& getInfoWindow() const { return infoWindow_; }
    const std::shared_ptr<GUIHealRequested>& getHealRequested() const { return healRequested_; }
    const std::shared_ptr<Gui::Message::GUIEditTextWnd>& getEditTextWnd() const { return editTextWnd_; }
    const std::shared_ptr<GUIActionDialog>& getActionDialog() const { return actionDialog_; }
    const std::shared_ptr<GUIUserInfoExt>& getUserInfoExt() const { return userInfoExt_; }
    const std::shared_ptr<GUIUserCompare>& getUserCompare() const { return userCompare_; }
    const std::shared_ptr<TAreaPreloaderWnd>& getTAreaPreloaderWnd() const { return tAreaPreloaderWnd_; }
    const std::shared_ptr<GUIPrisonWindow>& getPrisonWindow() const { return prisonWindow_; }
    const std::shared_ptr<GUIBotPanel>& getBotPanel() const { return botPanel_; }
    const std::shared_ptr<GUIAttackPanel>& getAttackPanel() const { return attackPanel_; }
    const std::shared_ptr<GUIQuickBuyingEffects>& getQuickBuyingEffects() const { return quickBuyingEffects_; }
    const std::shared_ptr<GUINpcActionWindow>& getNpcActionWindow() const { return npcActionWindow_; }
    const std::shared_ptr<GUIClanExchanger>& getClanExchanger() const { return clanExchanger_; }
    const std::shared_ptr<GUISeaFightStatus>& getSeaFightStatus() const { return seaFightStatus_; }
    const std::shared_ptr<GUISeaJourneyStatus>& getSeaJourneyStatus() const { return seaJourneyStatus_; }
    const std::shared_ptr<GUICaptureTheFlagStatus>& getCaptureTheFlagStatus() const { return captureTheFlagStatus_; }
    const std::shared_ptr<GUISloughStatus>& getSloughStatus() const { return sloughStatus_; }
    const std::shared_ptr<GUINearUserPanel>& getNearUserPanel() const { return nearUserPanel_; }
    const std::shared_ptr<GUISeaFightWidgets>& getSeaFightWidgets() const { return seaFightWidgets_; }
    const std::shared_ptr<GUITutorialPad>& getTutorialPad() const { return tutorialPad_; }
    const std::shared_ptr<Modules::Statue::Window>& getStatueWindow() const { return statueWindow_; }
    const std::shared_ptr<GUIBuffsList>& getBuffsList() const { return buffsList_; }

    const std::list<std::string>& getOpenModules() const { return openModules_; }
    bool getGuestRegistration() const { return guestRegistration_; }
    void setGuestRegistration(bool flag) { guestRegistration_ = flag; }
    std::map<std::string, GUIWidgetPtr>& getBrokenItemNotifications() { return brokenItemNotifications_; }
    std::unordered_map<uint64_t, GUIWidgetPtr>& getCollectionNotifications() { return collectionNotifications_; }

    // The feature gate: whether the named feature may be used now; a refusal
    // with a title shows its reason in the alert. npcId matters for "store"
    // only (0: the general store).
    bool checkFeatureAvailable(const std::string& name, const std::string& title, int32_t npcId);
    void showFeatureRefusal(const std::string& title, const std::string& message);
    // Opens the window of that name (after the gate, silently refused).
    void openWindowByName(const std::string& name, const EventParams& params);
    void closeWindowByName(const std::string& name);
    // The character window on a page of its user information (1, 2, 4).
    void openCharacterWindow(int32_t page);
    void openStore(int32_t npcId, int32_t itemTplId);
    // Fills and opens the item information popup from the parameter map.
    void openItemInfo(const EventParams& params);
    // Task list and button column open on the location screen, closed on the
    // fight screen; the column's availability follows the gate.
    void updateHudVisibility();
    // Stacks the bottom bar, the location links, the notification column and
    // the offer icon above the lower edge.
    void placeBottomWidgets(int32_t baseY);
    // Closes every status panel under the top panel and opens the one the
    // player's place calls for; unless keepHud, ends with updateHudVisibility.
    void refreshStatusPanels(int32_t keepHud);
    void hideBattlegroundStatusPanels();
    // Applies the follow targets of the followed goal of the first
    // unfinished followed task; clearFollowTargets removes every target.
    void runFollowAction();
    void clearFollowTargets();
    // The buyout price of a "customAuction" goal's client data, else 0.
    static int32_t followAuctionPrice(const std::string& clientData);
    // A custom-data entry the player model stored (event 116).
    void applyStoredSetting(const std::string& key);
    // The player's level changed (event 107); a level-up opens its window.
    void onLevelChanged(int32_t level, bool levelUp);
    // The chat panel's normal height from "normalChatHeight" (percent of the
    // screen height), kept between twice the header and the rest.
    static int32_t normalChatHeight(int32_t percent, int32_t screenHeight, int32_t headerHeight);

    // The open window names (316, 317) and closing a window by name (318).
    void onEvent(Evt code, EventDispatcher* sender, const EventParams& params) override;
    // Close buttons of windows (-255) and the alert's buttons (323).
    void onWidgetAction(GUIWidget* sender, int32_t id, Evt evt, WidgetParam& param) override;

    // A clicked markup link (Model event 353): opens a window or web page,
    // addresses the chat, shows a player's menu or an achievement.
    void onTextLink(const EventParams& params);
    // The Escape key: closes the number pad or the window opened last, else
    // asks whether to leave the game.
    void onEscapeKey();
    // The game screen's leave question ("Выход", tag -151).
    void showExitConfirmation();
    // The Model events that reach their windows, tiles and alerts here.
    void routeModelEvent(Evt code, const EventParams& params);
    // Actions whose target is this frame: clicks, holds and alert tags.
    void onMainWidgetAction(GUIWidget* sender, int32_t id, Evt evt);
    void onAlertTag(int32_t tag);
    // The fight screen's end: its widgets finish, the location returns and a
    // waiting process result shows (events 91, 366, tag -66).
    void leaveFinishedFight();
    // The events pad and the task window after the player or an event changed.
    void refreshEventViews();
    // The chat's input line takes the keyboard unless it has it already.
    void focusChatInput();

    // Whether the window name is among the open windows (events 316, 317).
    bool isWindowOpen(const std::string& name) const;
    // The player's page on the information site for the nick.
    static std::string formatUserPageUrl(const std::string& infoDomain, const std::string& nick);
    // Opens the assault dialog for the parameters (none: an empty map) and
    // asks the server for the player's assaults; the dialog keeps the seq.
    void openAssaultWindow(const EventParams* params, std::function<void()> onResult);

    // ---- Notification handlers and the item, task and player refreshes
    // Belts, bag, item information, reputations, assault and curse lists
    // after an item changed or went (events 145, 146, 149 and fight steps).
    void refreshItemViews();
    // Event 145: the collection, unique-item and broken-item tiles.
    void onItemInfo(const std::string& itemId, int32_t oldCountInBag, bool showBroken, bool removedFromAuctionHint);
    // Event 144: the attack tile of the farm point (none for a clan-war farm).
    void onFarmPointAttacked(int32_t farmPointId, const BaseUser& attacker);
    // Removes the first invitation tile of the ship from the column.
    void removeShipInviteNotification(const std::string& shipKey);
    void onUserChanged();
    void onTaskInfo(int32_t taskId);
    void onGoalInfo(int32_t goalId);
    void onTasksChanged();
    // The task list (unless listKind is negative: already rebuilt), the task
    // window, the map and the location screen after a task (0: all of them)
    // changed; ends with the follow action.
    void refreshTaskViews(int32_t listKind, int32_t taskId, bool linksStep = false, bool taskKnown = false);
    // The attack dialog refills; an open curse dialog builds its content.
    void refreshUserDialogs();
    // The open quest journal shows its task type again with its title.
    void refreshQuestJournal();
    // The area links collapse; their task sub-panel follows the task.
    void refreshAreaLinksForTask(int32_t taskId, bool taskKnown);
    void onAttrsChanged();
    void onAutoUseChanged();
    // The button column's availability and the top panel after 316 and 317.
    void refreshOpenWindowMarks();
    // No text field holds the keyboard.
    static bool hotkeysAllowed();
    // Event 3: the letter shortcuts (through the feature gate) and F1.
    void onShortcutKey(int32_t scancode, uint32_t modifiers);
    // The key of the ship the player serves on as crew; empty when none.
    static std::string crewShipKey();
    // The feature windows' openers, behind the feature gate where it applies.
    void openAuction(int32_t itemTplId);
    void openAuctionLot(const std::string& itemKey);
    void openCollections(int32_t collectionId);
    void openProfessions(int32_t itemTplId);
    void openRepairWindow(const ItemData& item, int32_t mode);
    // The medal information window for a medal or gift ("title", "quality",
    // "icon", "dropGift", "replyGift", "chatButton"), centred and in front.
    void openMedalInfo(const EventParams& params);
    // The chat message window for one message (none: it stays closed),
    // hanging from the top of the screen; the message shows as written.
    void openChatMessage(const std::shared_ptr<ChatMessage>& message);
    // The sub-location window for a sub-area of the static data, centred,
    // titled by it; an unknown id leaves the window closed and its title.
    void openSubArea(int32_t subAreaId, int32_t value);
    // The party role dialog for the member: assign a role (true) or swap
    // roles with another member (false).
    void openChangeRoleDialog(const BaseUser& member, bool assign);
    // Removes the first out-for-item tile of the column with that node tag.
    void removeOutForItemNotification(int32_t id);
    // The attack panel for another player's figure, sliding from the touch
    // to its place above the bottom panels; nothing during a fight.
    void openAttackPanel(const BaseUser& player, const cocos2d::CCPoint& point);
    // Refills the popup frame with the location's farm points of the kind
    // (0 profession, 1 clan war, 2 Sidians), centred at (x, y), and opens it.
    void showFarmPointsPopup(const GUIFramePtr& popup, int32_t locationId, int32_t kind, int32_t x, int32_t y);
    // The farm points popup of the location in the middle of the screen.
    void showProfessionFarmPoints(int32_t locationId);
    void showClanWarFarmPoints(int32_t locationId);
    void showSidianFarmPoints(int32_t locationId);

private:
    void installNetworkHooks();
    void dropScreen();
    void showLoadFrame(bool beforeLogin);
    void enterLogin();
    // The chat panel leaves the loader's layer.
    void releaseChatPanelLayer();
    void enterLocationScreen();
    void enterFightScreen();
    void hideTopPanelShipButtons();
    // The status area off a battleground: the crew's journey or the events pad.
    void refreshOffBattlegroundStatus();
    // The auction opens on what its follow target asks for.
    void openAuctionForTarget();
    // The help window on the part and chapter asked for.
    void openHelp(int32_t partId, int32_t chapterId);
    // One follow target of the followed goal handed to its windows.
    void applyFollowTarget(const GoalVO& goal, const TargetObjectVO& target);
    // The chat panel's tabs from the stored "chat" value; a level tab (after
    // the new-tab button is taken off) with its channel and the private one,
    // then the whole tab set stored.
    void restoreChatTabs(const core::Amf& stored);
    void addLevelChatTab(const char* id, const char* title, const char* channel);

    State state_ = StateTearDown;
    std::list<std::string> openModules_;
    bool guestRegistration_ = false;
    std::map<std::string, GUIWidgetPtr> brokenItemNotifications_;
    std::unordered_map<uint64_t, GUIWidgetPtr> collectionNotifications_;
    std::unique_ptr<Modules::MainWindow::WidgetsHolder> holder_;
    // What World's store advice reads of this screen; installed with the
    // network hooks, taken back when the screen goes.
    std::unique_ptr<GameScreenView> worldView_;
    std::shared_ptr<Modules::Login::LoadFrame> loadFrame_;
    std::shared_ptr<Modules::Login::Frame> loginFrame_;
    std::shared_ptr<GUILoader> loader_;
    std::shared_ptr<GUIAlert> alert_;
    GUIFramePtr popupFrame_;
    std::shared_ptr<Gui::Notification::ItemsFrame> notifications_;
    std::shared_ptr<GUIRenameWindow> renameWindow_;
    std::shared_ptr<GUIAltManager> tooltipManager_;
    NumpadRequest numpadRequest_;
    bool hasNumpadRequest_ = false;
    std::shared_ptr<GUIAttackUserDialog> attackUserDialog_;
    std::shared_ptr<GUIHealerDialog> healerDialog_;
    std::shared_ptr<GUIPartyLootDialog> partyLootDialog_;
    std::shared_ptr<GUILootDistribution> lootDistribution_;
    std::shared_ptr<GUIAreaFightsDialog> areaFightsDialog_;
    std::shared_ptr<GUICurseUserDialog> curseUserDialog_;
    std::shared_ptr<GUIPopupManager> popupManager_;
    std::shared_ptr<GUINumpad> numpad_;
    std::shared_ptr<GUILootPopup> lootPopup_;
    std::shared_ptr<GUITradeDialog> tradeDialog_;
    std::shared_ptr<GUIAreaLinkDialog> areaLinkDialog_;
    std::shared_ptr<GUIItemInfo> itemInfo_;
    std::shared_ptr<GUIMedalInfo> medalInfo_;
    std::shared_ptr<GUIAmmoPanel> ammoPanel_;
    std::shared_ptr<GUIArenaWindow> arenaWindow_;
    std::shared_ptr<GUIArenaReminder> arenaReminder_;
    std::shared_ptr<GUIQuestsWindow> questsWindow_;
    std::shared_ptr<GUITaskWindow> taskWindow_;
    std::shared_ptr<GUINpcDialog> npcDialog_;
    std::shared_ptr<GUIProfAlt> profAlt_;
    std::shared_ptr<ExpirableItemsManager> expirableItemsManager_;
    std::shared_ptr<GUIGlobalSettings> globalSettings_;
    std::shared_ptr<Modules::Login::Alert::GuestRegistrationWindow> guestRegistrationWindow_;
    std::shared_ptr<GUIBugReport> bugReport_;
    std::shared_ptr<GUITopPanel> topPanel_;
    std::shared_ptr<GUIPersPanel> persPanel_;
    std::shared_ptr<GUIOppPanel> oppPanel_;
    std::shared_ptr<GUIChatPanel> chatPanel_;
    std::shared_ptr<GUIBottomPanel> bottomPanel_;
    std::shared_ptr<GUIAreaLinks> areaLinks_;
    std::shared_ptr<GUIChestBonusIcon> chestBonusIcon_;
    std::shared_ptr<GUIBonusInfoWindow> bonusInfoWindow1_;
    std::shared_ptr<GUIBonusInfoWindow> bonusInfoWindow2_;
    std::shared_ptr<GUIUniqueItemBuyWindow> uniqueItemBuyWindow_;
    std::shared_ptr<GUIEventsPad> eventsPad_;
    std::shared_ptr<GUITaskList> taskList_;
    std::shared_ptr<GUIButtonPanel> buttonPanel_;
    std::shared_ptr<GUIMainAreaFrame> mainAreaFrame_;
    std::shared_ptr<GUIFightWidgets> fightWidgets_;
    std::shared_ptr<GUIPersWindow> persWindow_;
    std::shared_ptr<GUIStore> store_;
    std::shared_ptr<GUIAuction> auction_;
    std::shared_ptr<Gui::Book::Window> bookWindow_;
    std::shared_ptr<Gui::Reputations::Window> reputationsWindow_;
    std::shared_ptr<GUIRepairWindow> repairWindow_;
    std::shared_ptr<Modules::Collections::Window> collectionsWindow_;
    std::shared_ptr<Gui::Professions::Window> professionsWindow_;
    std::shared_ptr<GUIAchievementsWindow> achievementsWindow_;
    std::shared_ptr<GUISelectClass> selectClass_;
    std::shared_ptr<GUIMentors> mentors_;
    std::shared_ptr<GUIMentorsSupport> mentorsSupport_;
    std::shared_ptr<GUIAdmin> admin_;
    std::shared_ptr<GUIClanInfoWindow> clanInfoWindow_;
    std::shared_ptr<GUIMiniGameWindow> miniGameWindow_;
    std::shared_ptr<GUIDiceWnd> diceWnd_;
    std::shared_ptr<GUISubAreaWindow> subAreaWindow_;
    std::shared_ptr<GUITeleportDialog> teleportDialog_;
    std::shared_ptr<GUITeleportItemBuyDialog> teleportItemBuyDialog_;
    std::shared_ptr<GUIRecommendedItemsWindow> recommendedItemsWindow_;
    std::shared_ptr<GUIRecommendedEnchantsWindow> recommendedEnchantsWindow_;
    std::shared_ptr<GUIAreaLinkConfirmWindow> areaLinkConfirmWindow_;
    std::shared_ptr<GUIEnchants> enchants_;
    std::shared_ptr<GUIFarmSeedWindow> farmSeedWindow_;
    std::shared_ptr<GUINetWindow> netWindow_;
    std::shared_ptr<GUIAreaItemsWindow> areaItemsWindow_;
    std::shared_ptr<GUIMinerWindow> minerWindow_;
    std::shared_ptr<GUIBagBoostWindow> bagBoostWindow_;
    std::shared_ptr<GUIFightResults> fightResults_;
    std::shared_ptr<GUIMap> map_;
    std::shared_ptr<GUIBank> bank_;
    std::shared_ptr<GUIHelpWindow> helpWindow_;
    std::shared_ptr<Modules::Bonus::OfferWindow> offerWindow_;
    std::shared_ptr<Modules::Bonus::DailyBonusWindow> dailyBonusWindow_;
    std::shared_ptr<Gui::Levelup::Window> levelupWindow_;
    std::shared_ptr<Modules::Upgrade::ReputationRank::Window> reputationRankWindow_;
    std::shared_ptr<Modules::Upgrade::Rank::Window> rankWindow_;
    std::shared_ptr<Modules::Upgrade::Rank2::Window> rank2Window_;
    std::shared_ptr<GUIProcessResults> processResults_;
    std::shared_ptr<GUICollectionReadyWindow> collectionReadyWindow_;
    std::shared_ptr<GUICollectionBuyWnd> collectionBuyWnd_;
    std::shared_ptr<GUIDragonRenameWindow> dragonRenameWindow_;
    std::shared_ptr<GUIPresetRenameWindow> presetRenameWindow_;
    std::shared_ptr<GUIShipRenameWindow> shipRenameWindow_;
    std::shared_ptr<GUIShipBuffs> shipBuffs_;
    std::shared_ptr<GUIDetectedShipsWindow> detectedShipsWindow_;
    std::shared_ptr<GUIShipInfo> shipInfo_;
    std::shared_ptr<GUIChest> chest_;
    std::shared_ptr<GUIDressRoom> dressRoom_;
    std::shared_ptr<GUISeaDock> seaDock_;
    std::shared_ptr<GUIGiftsWindow> giftsWindow_;
    std::shared_ptr<Gui::Message::Window> messageWindow_;
    std::shared_ptr<GUIChatMessageWindow> chatMessageWindow_;
    std::shared_ptr<GUIChangeRoleDialog> changeRoleDialog_;
    std::shared_ptr<GUIClanGenericListWindow> clanGenericListWindow_;
    std::shared_ptr<Gui::Message::InfoWindow> infoWindow_;
    std::shared_ptr<GUIHealRequested> healRequested_;
    std::shared_ptr<Gui::Message::GUIEditTextWnd> editTextWnd_;
    std::shared_ptr<GUIActionDialog> actionDialog_;
    std::shared_ptr<GUIUserInfoExt> userInfoExt_;
    std::shared_ptr<GUIUserCompare> userCompare_;
    std::shared_ptr<TAreaPreloaderWnd> tAreaPreloaderWnd_;
    std::shared_ptr<GUIPrisonWindow> prisonWindow_;
    std::shared_ptr<GUIBotPanel> botPanel_;
    std::shared_ptr<GUIAttackPanel> attackPanel_;
    std::shared_ptr<GUIQuickBuyingEffects> quickBuyingEffects_;
    std::shared_ptr<GUINpcActionWindow> npcActionWindow_;
    std::shared_ptr<GUIClanExchanger> clanExchanger_;
    std::shared_ptr<GUISeaFightStatus> seaFightStatus_;
    std::shared_ptr<GUISeaJourneyStatus> seaJourneyStatus_;
    std::shared_ptr<GUICaptureTheFlagStatus> captureTheFlagStatus_;
    std::shared_ptr<GUISloughStatus> sloughStatus_;
    std::shared_ptr<GUINearUserPanel> nearUserPanel_;
    std::shared_ptr<GUISeaFightWidgets> seaFightWidgets_;
    std::shared_ptr<GUITutorialPad> tutorialPad_;
    std::shared_ptr<Modules::Statue::Window> statueWindow_;
    std::shared_ptr<GUIBuffsList> buffsList_;
    GUIFramePtr rootContent_;
    std::function<void(int32_t)> alertTagHandler_;
    bool ownsHooks_ = false;

    // Opens the pad for the request and places it beside the point.
    void openNumpadAt(const NumpadRequest& request);
    bool acceptsScreenTouch(const cocos2d::CCTouchSet& touches) const;
    // The miner window and the buffs list close when a touch begins outside.
    void closeOnTouchBegan(const cocos2d::CCPoint& point);
    // Alert tag -122: the enchant window's selected meta comes off when the
    // player has the money for it.
    void removeSelectedMeta();
};

// The typed parameter reads of the window openers: a missing key or a value
// of another type gives the default.
std::string getParamString(const EventParams& params, const std::string& key, std::string def);
std::function<void(const std::string&)> getParamStringCallback(const EventParams& params, const std::string& key,
                                                               std::function<void(const std::string&)> def);
GUIAmmoPanelMode getParamAmmoPanelMode(const EventParams& params, const std::string& key);
// Adds the tile to the notification column, when there is one.
void addNotificationTile(const std::shared_ptr<Gui::Notification::ItemsFrame>& column,
                         const std::shared_ptr<Gui::Notification::Item::Frame>& tile);
