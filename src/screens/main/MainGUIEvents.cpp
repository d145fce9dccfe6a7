// MainGUI's switchboard: the Model events, widget actions and alert tags
// that concern the game screen as a whole, handed to their windows.

#include "screens/main/MainGUI.h"

#include "app/Locale.h"
#include "app/ShellState.h"
#include "core/Amf.h"
#include "core/Model.h"
#include "data/ItemTpl.h"
#include "data/Settings.h"
#include "data/ShipInviteData.h"
#include "data/World.h"
#include "features/chatusers/GUIUserCompare.h"
#include "features/chatusers/GUIUserInfoExt.h"
#include "features/collections/GUICollectionReadyWindow.h"
#include "features/hud/GUIItemCell.h"
#include "features/items/GUIChest.h"
#include "features/items/GUIEnchants.h"
#include "features/misc/DailyBonusWindow.h"
#include "features/chat/GUIChatPanel.h"
#include "features/hud/GUIBottomPanel.h"
#include "screens/main/GUILoader.h"
#include "features/hud/HudCustomData.h"
#include "features/items/GUIMedalInfo.h"
#include "fight/model/FightModel.h"
#include "features/notifications/FightResultsFrame.h"
#include "features/notifications/FinishRecipeFrame.h"
#include "features/notifications/ShipArrivalFrame.h"
#include "features/notifications/ShipInviteFrame.h"
#include "features/notifications/ShipInviteGoneFrame.h"
#include "app/PlatformServices.h"
#include "data/BaseUser.h"
#include "features/quests/GUITaskWindow.h"
#include "features/tooltips/GUIAltManager.h"
#include "fight/GUIFightResults.h"
#include "fight/GUIFightWidgets.h"
#include "fight/model/FightUserVO.h"
#include "data/PartyItem.h"
#include "protocol/ActionDialogData.h"
#include "features/items/GUIPartyLootDialog.h"
#include "features/items/GUIItemInfo.h"
#include "features/hud/GUIEventsPad.h"
#include "features/quests/GUINpcDialog.h"
#include "features/quests/GUITaskList.h"
#include "features/chatusers/GUIActionDialog.h"
#include "features/store/GUIStore.h"
#include "features/misc/GUIGlobalSettings.h"
#include "features/worldmap/GUIMap.h"
#include "features/tooltips/GUIProfAlt.h"
#include "features/reputation/ReputationsWindow.h"
#include "features/character/RankWindow.h"
#include "features/character/Rank2Window.h"
#include "features/character/ReputationRankWindow.h"
#include "features/professions/GUIProcessResults.h"
#include "location/GUIMainAreaFrame.h"
#include "gui/text/GUIRichChatEdit.h"
#include "swf/TAnimationsManager.h"
#include "gui/text/GUIRichTextView.h"
#include "core/MarkupEscape.h"
#include "gui/windows/GUIAlert.h"
#include "network/CommandBuilders.h"
#include "network/CommandLineValues.h"
#include "network/ConnectionKeeper.h"
#include "network/VeskuServer.h"
#include "player/UserVO.h"
#include "screens/main/OpenUrl.h"

#include <SDL.h>

#include <cmath>
#include <cstdint>
#include <string>

namespace maingui_events_detail {

// The frame loop ends at its next turn and the normal shutdown runs.
void requestQuit() { ShellState::running = false; }

} // namespace maingui_events_detail

namespace maingui_events_detail {

// The first widget of the name below the root, depth first, shown or not.
GUIWidget* findWidgetNamed(GUIWidget& root, const std::string& name)
{
    auto* frame = dynamic_cast<GUIFrame*>(&root);
    if (!frame)
        return nullptr;
    for (const auto& child : frame->getChildren()) {
        if (!child)
            continue;
        if (child->getName() == name)
            return child.get();
        if (GUIWidget* found = findWidgetNamed(*child, name))
            return found;
    }
    return nullptr;
}

} // namespace maingui_events_detail

std::string MainGUI::formatUserPageUrl(const std::string& infoDomain, const std::string& nick)
{
    std::string domain = infoDomain;
    if (domain.find("http://") == std::string::npos && domain.find("https://") == std::string::npos)
        domain = "https://" + domain;
    return domain + "game/user.php?nick=" + percentEncodeUrlValue(nick);
}

void MainGUI::routeModelEvent(Evt code, const EventParams& params)
{
    switch (static_cast<int32_t>(code)) {
    case 1:
        if (getAnyValue<std::string>(params, "evt", std::string()) == "lost_mouse_focus")
            cancelTouch(false);
        return;
    case 4:
        onEscapeKey();
        return;
    case 15:
        // Releasing is idempotent; the new session starts without old movies.
        TAnimationsManager::release();
        ConnectionKeeper::returnToLogin();
        TAnimationsManager::instance()->update();
        return;
    case 91:
    case 366:
        leaveFinishedFight();
        return;
    case 99:
    case 190:
    case 221:
        refreshEventViews();
        return;
    case 110:
        if (getAnyValue<bool>(params, "rankUp", false) && rankWindow_)
            rankWindow_->showRank(getAnyValue<int32_t>(params, "rank", 0));
        return;
    case 111:
        if (getAnyValue<bool>(params, "rank2Up", false) && rank2Window_)
            rank2Window_->showRank(getAnyValue<int32_t>(params, "rank2", 0));
        return;
    case 125:
        if (npcDialog_)
            npcDialog_->refreshQuestHistory();
        return;
    case 126:
        if (taskList_)
            taskList_->rebuild(0);
        return;
    case 130:
        if (partyLootDialog_)
            partyLootDialog_->updateCountdown();
        return;
    case 131:
        if (partyLootDialog_)
            if (const PartyItem* item = findAnyValue<PartyItem>(params, "item"))
                partyLootDialog_->addItem(*item);
        return;
    case 132:
        if (partyLootDialog_)
            partyLootDialog_->removeItem(getAnyValue<std::string>(params, "itemId", std::string()));
        return;
    case 133:
    case 134:
    case 135:
    case 136:
    case 137:
    case 214:
        if (chatPanel_)
            chatPanel_->onUserInfo();
        return;
    case 150:
        if (reputationRankWindow_)
            reputationRankWindow_->showRank(getAnyValue<int32_t>(params, "repRankId", 0));
        return;
    case 156:
        if (getAnyValue<bool>(params, "items", false))
            openStore(getAnyValue<int32_t>(params, "npcId", 0), 0);
        else
            openWindowByName("npcDialog", EventParams());
        return;
    case 157:
        if (actionDialog_)
            if (const ActionDialogData* data = findAnyValue<ActionDialogData>(params, "data"))
                actionDialog_->openWithData(*data);
        return;
    case 161:
        if (store_)
            store_->refreshList();
        return;
    case 167: {
        const bool veryFirst = getAnyValue<bool>(params, "veryFirstLogin", false);
        if (chatPanel_)
            chatPanel_->onFirstLogin(veryFirst);
        if (globalSettings_)
            globalSettings_->onLogin(veryFirst);
        return;
    }
    case 168:
        if (map_ && map_->isOpen())
            map_->onCalendarDiff(params);
        return;
    case 181:
    case 189:
    case 191:
    case 192:
        if (profAlt_ && profAlt_->isOpen())
            profAlt_->close();
        if (mainAreaFrame_)
            mainAreaFrame_->refreshScreen();
        refreshEventViews();
        if (reputationsWindow_)
            reputationsWindow_->requestRefresh(true);
        if (chatPanel_)
            chatPanel_->updateBattlegroundHidingAndChannels();
        return;
    case 386:
        if (reputationsWindow_)
            reputationsWindow_->requestRefresh(true);
        return;
    case 164:
        addDeferredAction(0.5f, [this] {
            if (dailyBonusWindow_)
                dailyBonusWindow_->open();
        });
        return;
    case 169:
        if (collectionReadyWindow_) {
            collectionReadyWindow_->setCollectionId(getAnyValue<int32_t>(params, "collectionId", 0));
            collectionReadyWindow_->open();
        }
        return;
    case 216: {
        const bool status = getAnyValue<bool>(params, "status", false);
        const bool compare = getAnyValue<bool>(params, "compare", false);
        const std::string nick = getAnyValue<std::string>(params, "nick", std::string());
        auto reopen = [](const auto& window) {
            if (!window)
                return;
            window->close();
            window->open();
        };
        auto shut = [](const auto& window) {
            if (window)
                window->close();
        };
        if (status && compare) {
            shut(userInfoExt_);
            reopen(userCompare_);
        } else if (status) {
            shut(userCompare_);
            reopen(userInfoExt_);
        } else {
            shut(userInfoExt_);
            shut(userCompare_);
            if (!nick.empty())
                openUrl(formatUserPageUrl(currentInfoDomain(), nick));
        }
        return;
    }
    case 242: {
        if (const ShipInviteData* invite = findAnyValue<ShipInviteData>(params, "inviteData")) {
            if (notifications_)
                addNotificationTile(notifications_, makeShipInviteNotification(*invite));
            return;
        }
        const std::string* expired = findAnyValue<std::string>(params, "inviteExpiredShipId");
        const std::string* declined = findAnyValue<std::string>(params, "inviteDeclinedNick");
        if (expired)
            removeShipInviteNotification(*expired);
        if (!notifications_)
            return;
        if (expired)
            addNotificationTile(notifications_, makeShipInviteGoneNotification(
                                                     getAnyValue<std::string>(params, "title", std::string()), 0));
        else if (declined)
            addNotificationTile(notifications_, makeShipInviteGoneNotification(*declined, 1));
        return;
    }
    case 250: {
        const std::string module = getAnyValue<std::string>(params, "module", std::string());
        const std::string line = getAnyValue<std::string>(params, "line", std::string());
        if (module.empty()) {
            setTutorialId(line);
            return;
        }
        if (GUIWidget* widget = maingui_events_detail::findWidgetNamed(*this, module))
            widget->setTutorialId(line);
        return;
    }
    case 274: {
        const std::string error = getAnyValue<std::string>(params, "error", std::string());
        if (error == "Request error" || error == "Undefined error message")
            return;
        // The server's text shows as written, as the failed commands' do.
        showAlert(localizeText("Информация"), escapeMarkup(error), {}, false, false, {});
        return;
    }
    case 353:
        onTextLink(params);
        return;
    case 3:
        if (const SDL_Event* key = findAnyValue<SDL_Event>(params, "event"))
            if (key->type == SDL_KEYDOWN)
                onShortcutKey(static_cast<int32_t>(key->key.keysym.scancode), key->key.keysym.mod);
        return;
    case 11:
        if (hotkeysAllowed()) {
            openWindowByName("chat", EventParams());
            focusChatInput();
        }
        return;
    case 68:
        if (getAnyValue<std::string>(params, "type", std::string()) == "fightresults")
            if (const FightResultVO* result = findAnyValue<FightResultVO>(params, "vo"))
                addNotificationTile(notifications_, makeFightResultsNotification(*result));
        return;
    case 78:
        refreshStatusPanels(0);
        return;
    case 80:
        notifyDockBadge("!");
        refreshStatusPanels(0);
        return;
    case 103:
        onUserChanged();
        return;
    case 107:
        onLevelChanged(getAnyValue<int32_t>(params, "level", 0), getAnyValue<bool>(params, "levelUp", false));
        return;
    case 114:
        if (bottomPanel_)
            bottomPanel_->rebuildLinked();
        return;
    case 116:
        applyStoredSetting(getAnyValue<std::string>(params, "key", std::string()));
        return;
    case 119:
        onTaskInfo(getAnyValue<int32_t>(params, "taskId", 0));
        return;
    case 120:
        onGoalInfo(getAnyValue<int32_t>(params, "goalId", 0));
        return;
    case 121:
        onTasksChanged();
        return;
    case 128:
    case 129:
        if (partyLootDialog_)
            partyLootDialog_->reset();
        refreshStatusPanels(0);
        return;
    case 144:
        if (const BaseUser* attacker = findAnyValue<BaseUser>(params, "user"))
            onFarmPointAttacked(getAnyValue<int32_t>(params, "id", 0), *attacker);
        else
            onFarmPointAttacked(getAnyValue<int32_t>(params, "id", 0), BaseUser());
        return;
    case 145:
        onItemInfo(getAnyValue<std::string>(params, "itemId", std::string()),
                   getAnyValue<int32_t>(params, "oldCountInBag", 0),
                   getAnyValue<bool>(params, "showBrokenNotification", false),
                   getAnyValue<bool>(params, "isRemovedFromAuctionHint", false));
        return;
    case 146:
    case 149:
        refreshItemViews();
        return;
    case 153:
        showFinishRecipeNotification(notifications_, getAnyValue<int32_t>(params, "recipeId", 0));
        return;
    case 158:
        onAttrsChanged();
        return;
    case 160:
        onAutoUseChanged();
        return;
    case 162:
        if (bottomPanel_)
            bottomPanel_->setBeltPlace(getAnyValue<std::string>(params, "belt", std::string()));
        return;
    case 163:
        if (bottomPanel_)
            bottomPanel_->setLinkedPlace(getAnyValue<std::string>(params, "place", std::string()));
        return;
    case 236: {
        const std::string shipId = getAnyValue<std::string>(params, "shipId", std::string());
        if (getAnyValue<bool>(params, "arrival", false) && !shipId.empty() && crewShipKey() == shipId) {
            if (notifications_) {
                addNotificationTile(notifications_, makeShipArrivalNotification());
                refreshStatusPanels(1);
            }
            notifyDockBadge("!");
            return;
        }
        refreshStatusPanels(0);
        return;
    }
    case 302:
        placeBottomWidgets(getAnyValue<int32_t>(params, "height", 0));
        return;
    case 318:
        closeWindowByName(getAnyValue<std::string>(params, "module", std::string()));
        return;
    case 319:
        openWindowByName(getAnyValue<std::string>(params, "module", std::string()), params);
        return;
    case 388:
        if (chest_) {
            chest_->close();
            chest_->setHouseId(getAnyValue<int32_t>(params, "houseId", 0));
            chest_->setNeedsReload(true);
            chest_->open();
        }
        return;
    default:
        return;
    }
}


void MainGUI::leaveFinishedFight()
{
    if (fightWidgets_) {
        fightWidgets_->finishFight();
        setState(StateLocation);
    }
    if (processResults_ && processResults_->hasPendingResults())
        processResults_->showPendingResults();
}

void MainGUI::refreshEventViews()
{
    if (eventsPad_)
        eventsPad_->refresh();
    if (taskWindow_)
        taskWindow_->refresh();
}

void MainGUI::focusChatInput()
{
    if (!chatPanel_)
        return;
    if (const auto& input = chatPanel_->getInput(); input && !input->isFocused())
        input->attachWithIME();
}

void MainGUI::onMainWidgetAction(GUIWidget* sender, int32_t id, Evt evt)
{
    if (evt == Evt::WidgetHold && id == -17) {
        if (auto* cell = dynamic_cast<GUIItemCell*>(sender)) {
            EventParams info;
            info["place"] = cell->getPlace();
            info["itemTplId"] = cell->getItemTplId();
            if (cell->getItemData())
                info["itemData"] = *cell->getItemData();
            if (cell->getNpcItem())
                info["npcItem"] = *cell->getNpcItem();
            info["maxLevel"] = cell->getMaxLevel();
            openItemInfo(info);
        }
        return;
    }
    if (evt == Evt::WidgetToFront) {
        // The chat stays usable above the busy overlay.
        if (loader_ && sender == loader_.get() && loader_->isOpen() && chatPanel_ && chatPanel_->isOpen()) {
            chatPanel_->setStayOnTop(true);
            chatPanel_->setSeparateLayer(true);
            bringChildToFront(chatPanel_);
        }
        return;
    }
    if (evt != Evt::WidgetClick)
        return;
    switch (id) {
    case -119:
        if (tooltipManager_ && sender) {
            bringChildToFront(tooltipManager_);
            tooltipManager_->showAlt(sender, sender->getTooltipData());
        }
        return;
    case -201:
        openWindowByName("quickBuyEffect", EventParams());
        return;
    case -140:
        openCharacterWindow(4);
        return;
    case -47: {
        UserVO& user = World::instance().getUser();
        const core::Amf* shown = user.bottomPanelSettingsMobile.find("belt");
        setActiveBelt(shown && shown->toString() == "belt" ? "belt2" : "belt", true);
        return;
    }
    case -39: {
        const FightModel& fight = FightModel::instance();
        const int32_t currentId = fight.getActive() ? fight.getActive()->getId() : 0;
        if (!fight.isInFight() || fight.isFinished() || currentId == 0) {
            openCharacterWindow(2);
            return;
        }
        if (auto fighter = fight.findFighter(currentId))
            if (!fighter->isSelfOrOwnDragon())
                FightModel::instance().setTarget(fighter);
        return;
    }
    case -17:
        if (auto* cell = dynamic_cast<GUIItemCell*>(sender))
            cell->runUseAction();
        return;
    case -32: {
        UserVO& user = World::instance().getUser();
        const core::Amf* shown = user.bottomPanelSettingsMobile.find("linked");
        const std::string next = shown && shown->toString() == "linked" ? "linked2" : "linked";
        EventParams changed;
        changed["place"] = next;
        Model::instance()->queueEvent(Evt::LinkedPlaceChanged, changed);
        if (user.bottomPanelSettingsMobile.type() != core::Amf::Array &&
            user.bottomPanelSettingsMobile.type() != core::Amf::Object)
            user.bottomPanelSettingsMobile = core::Amf::makeArray();
        user.bottomPanelSettingsMobile["linked"] = next;
        storeCustomData("bottomPanelSettingsMobile", user.bottomPanelSettingsMobile);
        return;
    }
    case -5:
        openCharacterWindow(1);
        return;
    case -63:
        openWindowByName("bank", EventParams());
        return;
    default:
        return;
    }
}

void MainGUI::onAlertTag(int32_t tag)
{
    switch (tag) {
    case -220:
        sendUndress("dragon");
        return;
    case -219:
        sendUndress("dragonform");
        return;
    case -203:
        sendUndress("slots");
        return;
    case -202:
        maingui_events_detail::requestQuit();
        return;
    case -195:
        if (medalInfo_ && medalInfo_->isOpen()) {
            const int32_t gift = getAnyValue<int32_t>(medalInfo_->getParams(), "dropGift", 0);
            if (gift != 0) {
                sendDropGift(gift);
                medalInfo_->close();
            }
        }
        return;
    case -159:
        if (fightResults_)
            fightResults_->close();
        return;
    case -151:
        if (!commandLineGameDomain.empty() && !commandLineUser.empty())
            maingui_events_detail::requestQuit();
        else
            ConnectionKeeper::returnToLogin();
        return;
    case -122:
        removeSelectedMeta();
        return;
    case -132:
        if (itemInfo_ && itemInfo_->isOpen() && itemInfo_->getCount() != 0)
            sendItemToChest(itemInfo_->getItemId(), itemInfo_->getCount(), itemInfo_->getChestHouseId());
        return;
    case -57:
        if (taskWindow_)
            taskWindow_->runConfirmAction();
        return;
    case -66:
        leaveFinishedFight();
        if (ConnectionKeeper* keeper = World::instance().connectionKeeper())
            keeper->relogin();
        return;
    case -63:
        openWindowByName("bank", EventParams());
        return;
    case -56:
        if (taskWindow_) {
            core::Amf command = core::Amf::makeArray();
            command["cmd"] = "cancelTask";
            command["taskId"] = core::Amf(taskWindow_->getTaskId());
            VeskuServer::instance().sendServerCommand(command, false);
            closeModule("taskWindow");
        }
        return;
    default:
        return;
    }
}

void MainGUI::removeSelectedMeta()
{
    if (!enchants_ || !enchants_->isOpen() || enchants_->getSelectedItemId().empty())
        return;
    World& world = World::instance();
    const auto& templates = world.getItemTpls();
    const auto found = templates.find(enchants_->getSelectedMetaTplId());
    if (found == templates.end())
        return;
    const int64_t cost =
        GUIEnchants::metaRemovalCost(world.getSettings().removeEnchantRefundRate(), found->second.price());
    if (static_cast<int64_t>(world.getUser().getMoney()) < cost) {
        showAlert(localizeText("Удаление меты"),
                  localizeText("Недостаточно денег для удаления меты. Воспользуйтесь банком для пополнения своего "
                               "счета."),
                  {}, false, false, {});
        return;
    }
    core::Amf command = core::Amf::makeArray();
    command["cmd"] = "removeEnchant";
    command["itemId"] = enchants_->getSelectedItemId();
    command["row"] = core::Amf(enchants_->getSelectedRow());
    command["enchantSlot"] = found->second.enchantSlot();
    VeskuServer::instance().sendServerCommand(command, false);
}
