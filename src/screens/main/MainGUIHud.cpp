#include "screens/main/MainGUI.h"

#include "data/ItemData.h"

#include "app/GuiScale.h"
#include "app/Locale.h"
#include "core/Amf.h"
#include "core/Model.h"
#include "core/SafeFormat.h"
#include "data/ChatChannel.h"
#include "data/HelpChapter.h"
#include "data/ItemData.h"
#include "data/ItemKind.h"
#include "data/ItemTpl.h"
#include "data/MenuButton.h"
#include "data/Npc.h"
#include "data/Settings.h"
#include "core/NamedColors.h"
#include "data/TaskGoal.h"
#include "data/Url.h"
#include "data/World.h"
#include "features/arena/GUIArenaWindow.h"
#include "features/auction/GUIAuction.h"
#include "features/chat/ChatTabSettings.h"
#include "features/chat/GUIChannelTabPanel.h"
#include "features/chat/GUIChatChannelTab.h"
#include "features/chat/GUIChatPanel.h"
#include "features/book/BookWindow.h"
#include "features/clan/GUIClanInfoWindow.h"
#include "features/collections/CollectionsWindow.h"
#include "features/items/GUIChest.h"
#include "features/items/GUIQuickBuyingEffects.h"
#include "features/hud/GUIPersPanel.h"
#include "features/professions/ProfessionsWindow.h"
#include "gui/buttons/GUISpriteButton.h"
#include "features/hud/GUIBottomPanel.h"
#include "features/hud/GUIButtonPanel.h"
#include "features/hud/GUIButtonPanelItem.h"
#include "features/hud/GUIShopButton.h"
#include "features/hud/GUICaptureTheFlagStatus.h"
#include "features/hud/GUIChestBonusIcon.h"
#include "features/hud/GUIEventsPad.h"
#include "features/hud/GUINearUserPanel.h"
#include "features/hud/GUISloughStatus.h"
#include "features/hud/GUITopPanel.h"
#include "features/hud/HudCustomData.h"
#include "features/items/GUIItemInfo.h"
#include "features/character/GUIUserInfo.h"
#include "player/ChatUsersRequests.h"
#include "features/hud/GUIBag.h"
#include "features/items/GUIEnchants.h"
#include "features/items/GUIPersWindow.h"
#include "features/moderation/GUIAdmin.h"
#include "features/worldmap/GUIMap.h"
#include "features/items/GUITradeDialog.h"
#include "features/misc/GUIHelpWindow.h"
#include "features/quests/GUITaskList.h"
#include "features/quests/GUITaskWindow.h"
#include "features/seafight/GUIAmmoPanel.h"
#include "features/seafight/GUISeaFightStatus.h"
#include "fight/SeaFightModel.h"
#include "features/ships/GUISeaJourneyStatus.h"
#include "features/store/GUIStore.h"
#include "fight/model/FightModel.h"
#include "gui/windows/GUIAlert.h"
#include "gui/windows/GUIPopup.h"
#include "gui/windows/NotificationItems.h"
#include "location/GUIAreaLinks.h"
#include "network/VeskuServer.h"
#include "player/UserVO.h"
#include "screens/main/GUIRenameWindow.h"
#include "screens/main/OpenUrl.h"
#include "resources/StringUtils.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace main_gui_hud {

bool playerValueSet(const UserVO& user, const std::string& name)
{
    if (name.empty())
        return false;
    const double v = user.getAttr(name);
    return std::isnan(v) || v != 0.0;
}

// "noEventsPad" of "globalSettings": true, a non-zero number (NaN counts) or
// a text whose leading decimal integer is not 0.
bool noEventsPad(const core::Amf& settings)
{
    if (settings.type() != core::Amf::Array && settings.type() != core::Amf::Object)
        return false;
    const core::Amf* v = settings.find("noEventsPad");
    if (!v)
        return false;
    if (v->isBool())
        return v->type() == core::Amf::True;
    if (v->isInt())
        return v->toInt() != 0;
    if (v->isDouble())
        return std::isnan(v->toDouble()) || v->toDouble() != 0.0;
    if (v->isString())
        return std::strtol(v->str().c_str(), nullptr, 10) != 0;
    return false;
}

template <class W>
void closeIf(const std::shared_ptr<W>& w)
{
    if (w)
        w->close();
}

template <class W>
void openIf(const std::shared_ptr<W>& w)
{
    if (w)
        w->open();
}

} // namespace main_gui_hud

std::string getParamString(const EventParams& params, const std::string& key, std::string def)
{
    if (const std::string* v = findAnyValue<std::string>(params, key))
        return *v;
    return def;
}

std::function<void(const std::string&)> getParamStringCallback(const EventParams& params, const std::string& key,
                                                               std::function<void(const std::string&)> def)
{
    using Callback = std::function<void(const std::string&)>;
    if (const Callback* v = findAnyValue<Callback>(params, key))
        return *v;
    return def;
}

GUIAmmoPanelMode getParamAmmoPanelMode(const EventParams& params, const std::string& key)
{
    return getAnyValue<GUIAmmoPanelMode>(params, key, GUIAmmoPanelMode::Buy);
}

void MainGUI::showFeatureRefusal(const std::string& title, const std::string& message)
{
    if (title.empty())
        return;
    showAlert(title, message, {}, false, false, {});
}

bool MainGUI::checkFeatureAvailable(const std::string& name, const std::string& title, int32_t npcId)
{
    namespace d = main_gui_hud;
    World& world = World::instance();
    const UserVO& user = world.getUser();
    auto refuse = [&](const char* message) {
        showFeatureRefusal(title, localizeText(message));
        return false;
    };
    const auto& buttons = world.getMenuButtons();
    const auto button = buttons.find(name);
    if (button != buttons.end() && button->second.level() > user.level) {
        showFeatureRefusal(title, safeFormat(localizeText("Будет доступно с %s уровня"), button->second.level()));
        return false;
    }
    const bool prison = user.isInPrison();
    if (name == "auction") {
        if (prison)
            return refuse("Участвовать в аукционе запрещено, на Вас наложено наказание");
        if (d::playerValueSet(user, world.getSettings().denyAuctionAttr()))
            return refuse("В текущий момент аукцион недоступен");
    }
    if (name == "store") {
        if (prison)
            return refuse("Магазин недоступен, на Вас наложено наказание");
        const int32_t id = npcId != 0 ? npcId : world.getSettings().globalStoreNpc();
        const auto npc = world.getNpcs().find(id);
        if (npc != world.getNpcs().end() && d::playerValueSet(user, npc->second.denyAttr()))
            return refuse("В текущий момент магазин недоступен");
    }
    if (name == "battles" && prison)
        return refuse("Сражения недоступны, на Вас наложено наказание");
    if (name == "clans" && (prison || d::playerValueSet(user, "hideInterfaceAndMorokForBG")))
        return refuse("Клан недоступен, на Вас наложено наказание");
    if (name == "book" && prison)
        return refuse("Книга магии недоступна при наличии наказания");
    if (name == "professions" && prison)
        return refuse("Профессии недоступны, на Вас наложено наказание");
    if (name == "taskslog" && prison)
        return refuse("Журнал заданий недоступен, на Вас наложено наказание");
    if (name == "bag" && prison)
        return refuse("Вы не можете использовать рюкзак, на Вас наложено наказание");
    if ((name == "battles" || name == "taskslog") && isWellFightArea(user))
        return false;
    const FightModel& fight = FightModel::instance();
    if ((name == "battles" || name == "professions") && fight.isInFight() && !fight.isFinished())
        return refuse("Не доступно в бою");
    return true;
}

void MainGUI::openWindowByName(const std::string& name, const EventParams& params)
{
    if (!checkFeatureAvailable(name, std::string(), 0))
        return;
    World& world = World::instance();
    auto openUrlRecord = [&](const char* code) {
        if (const Url* url = world.getUrl(code))
            openUrl(url->url());
    };
    if (name == "chat") {
        main_gui_hud::openIf(chatPanel_);
    } else if (name == "store") {
        openStore(getAnyValue<int32_t>(params, "npcId", world.getSettings().globalStoreNpc()),
                  getAnyValue<int32_t>(params, "itemTplId", 0));
    } else if (name == "auction") {
        if (!auction_)
            return;
        for (const GUIWidgetPtr& child : getChildren())
            if (child != auction_ && child->isOpen() && child->hasFlag(WidgetFlag::GroupMember))
                child->close();
        if (!auction_->isBuilt())
            auction_->setupWidgets();
        openAuctionForTarget();
    } else if (name == "helpInfo") {
        if (helpWindow_)
            openHelp(getAnyValue<int32_t>(params, "partId", 0), getAnyValue<int32_t>(params, "chapterId", 0));
    } else if (name == "battles") {
        if (!arenaWindow_)
            return;
        arenaWindow_->open();
        if (const int32_t id = getAnyValue<int32_t>(params, "id", 0); id != 0) {
            arenaWindow_->battleToSelect = id;
            arenaWindow_->deferredBattleId = 0;
            arenaWindow_->selectBattle();
        }
    } else if (name == "exit") {
        showExitConfirmation();
    } else if (name == "reputations" || name == "collections" || name == "taskslog" || name == "book" ||
               name == "professions") {
        closeWindowByName("auction");
        if (GUIWidgetPtr w = findWidgetByName(name, false, false))
            w->open();
    } else if (name == "taskWindow") {
        if (const int32_t id = getAnyValue<int32_t>(params, "id", 0); id != 0 && taskWindow_)
            taskWindow_->showTask(id);
    } else if (name == "bag") {
        main_gui_hud::openIf(persWindow_);
    } else if (name == "clans") {
        if (clanInfoWindow_)
            main_gui_hud::openIf(clanInfoWindow_);
        else
            openUrlRecord("clans");
    } else if (name == "gi") {
    } else if (name == "exit") {
        showExitConfirmation();
    } else if (name == "forum" || name == "profile" || name == "ratings") {
        openUrlRecord(name.c_str());
    } else if (name == "renameWindow") {
        if (renameWindow_)
            renameWindow_->openWithData(getParamString(params, "name", std::string()),
                                        getParamString(params, "title", std::string()),
                                        getParamStringCallback(params, "callback", {}));
    } else if (name == "ammoPanel") {
        closeWindowByName("shipBuffsWindow");
        if (ammoPanel_) {
            ammoPanel_->close();
            ammoPanel_->showPart(getAnyValue<int32_t>(params, "part", 0), getParamAmmoPanelMode(params, "mode"));
        }
    } else if (name == "enchants") {
        if (enchants_) {
            enchants_->close();
            const ItemData* item = findAnyValue<ItemData>(params, "item");
            enchants_->openWithItem(item ? *item : ItemData());
        }
    } else if (name == "admin") {
        if (admin_)
            admin_->openWithUser(getParamString(params, "nick", std::string()),
                                 getParamString(params, "page", std::string()));
    } else if (name == "clanexchanger") {
        if (world.getUser().getClanId() != 0)
            if (GUIWidgetPtr w = findWidgetByName(name, false, false))
                w->open();
    } else if (GUIWidgetPtr w = findWidgetByName(name, false, false)) {
        w->open();
    }
}

void MainGUI::openAuctionForTarget()
{
    const TargetObjectVO& target = auction_->followTarget;
    if (target.getSubType() == "createLot") {
        const ItemData* item = World::instance().getUser().getBag().findItemByTpl(target.getId(), "bag");
        auction_->openCreateLot(item ? item->getId() : std::string(), auction_->followPrice, true);
    } else if (target.getSubType() == "buyInAuction") {
        auction_->openBuyPage(target.getId());
    } else {
        auction_->open();
    }
}

void MainGUI::openHelp(int32_t partId, int32_t chapterId)
{
    const auto& chapters = World::instance().getHelpChapters();
    if (partId > 0) {
        helpWindow_->selectedPart = partId;
        const HelpChapter* first = nullptr;
        for (const auto& entry : chapters) {
            const HelpChapter& c = entry.second;
            if (c.helpPartId() != partId)
                continue;
            if (!first || c.order() < first->order() || (c.order() == first->order() && c.id() < first->id()))
                first = &c;
        }
        if (first)
            helpWindow_->selectedChapter = first->id();
    }
    if (chapterId > 0) {
        helpWindow_->selectedChapter = chapterId;
        const auto chapter = chapters.find(chapterId);
        if (chapter != chapters.end())
            helpWindow_->selectedPart = chapter->second.helpPartId();
    }
    helpWindow_->open();
}

void MainGUI::closeWindowByName(const std::string& name)
{
    GUIWidgetPtr w = findWidgetByName(name, true, false);
    if (!w)
        return;
    w->close();
    if (name == "chat" && tradeDialog_ && tradeDialog_->isOpen())
        bringChildToFront(tradeDialog_);
}

void MainGUI::openCharacterWindow(int32_t page)
{
    if (!checkFeatureAvailable("bag", localizeText("Персонаж"), 0))
        return;
    if (!persWindow_)
        return;
    const std::shared_ptr<GUIUserInfo>& userInfo = persWindow_->getUserInfo();
    if (userInfo)
        userInfo->showTab(page, false, false);
    if (persWindow_->isOpen())
        return;
    // The mounts page picks its default mount again when it loads.
    if (page == 4 && userInfo)
        userInfo->selectMount(0, false);
    openModuleWithData("bag", EventParams());
}

void MainGUI::openStore(int32_t npcId, int32_t itemTplId)
{
    closeWindowByName("auction");
    if (!store_)
        return;
    if (!checkFeatureAvailable("store", localizeText("Магазин"), npcId))
        return;
    if (itemTplId == 0) {
        store_->openForNpc(npcId);
        return;
    }
    // Filtered to the item's subtype, kind and slot.
    const World& world = World::instance();
    const auto tpl = world.getItemTpls().find(itemTplId);
    if (tpl == world.getItemTpls().end())
        return;
    const auto kind = world.getItemKinds().find(tpl->second.kindId());
    if (kind == world.getItemKinds().end())
        return;
    store_->openForNpcFiltered(npcId, kind->second.subtypeId(), tpl->second.kindId(), tpl->second.slotId());
}

void MainGUI::openItemInfo(const EventParams& params)
{
    if (popupManager_ && (!alert_ || !alert_->isOpen())) {
        bool popupOpen = false;
        for (const GUIWidgetPtr& child : popupManager_->getChildren())
            if (child->isOpen() && std::dynamic_pointer_cast<Gui::Popup>(child))
                popupOpen = true;
        if (popupOpen) {
            EventParams p;
            p["type"] = Gui::PopupType(0);
            Model::instance()->queueEvent(Evt::OpenWindow, p);
        }
    }
    if (!itemInfo_)
        return;
    World& world = World::instance();
    const std::string place = getParamString(params, "place", std::string());
    const int32_t tplId = getAnyValue<int32_t>(params, "itemTplId", 0);
    GUIItemInfo::Shown shown;
    shown.params = params;
    shown.state = getAnyValue<int32_t>(params, "state", 0);
    shown.npcId = getAnyValue<int32_t>(params, "npcId", world.getSettings().globalStoreNpc());
    shown.maxLevel = getAnyValue<int32_t>(params, "maxLevel", -1);
    shown.msgColor = getAnyValue<cocos2d::ccColor3B>(params, "msgColor", getNamedColor("title"));
    shown.npcPriceTplId = tplId;
    if (const NpcItem* offer = findAnyValue<NpcItem>(params, "npcItem"))
        shown.npcPrice = *offer;
    // The pack price of an item the player holds in the bag or a quick-access
    // panel, when the player can afford the pack.
    if (place == "bag" || place == "linked" || place == "linked2") {
        const auto tpl = world.getItemTpls().find(tplId);
        if (tpl != world.getItemTpls().end())
            if (const NpcItem* price = world.getUser().findAffordableItemPrice(tplId)) {
                shown.packTplId = tpl->second.packItemTplId();
                shown.packPrice = *price;
            }
    }
    const ItemData* item = findAnyValue<ItemData>(params, "itemData");
    itemInfo_->setItemId(item ? item->getId() : std::string());
    itemInfo_->setShown(std::move(shown));
    itemInfo_->build(itemInfo_->getShown().state);
    itemInfo_->setPosition(getWidth() / 2, getHeight() / 2, 3);
    itemInfo_->setTag(tplId);
    itemInfo_->open();
    if (place == "linked" || place == "linked2")
        Model::instance()->dispatchEvent(Evt::ItemInfoOpened, EventParams());
    bringChildToFront(itemInfo_);
}

void MainGUI::updateHudVisibility()
{
    for (const GUIWidgetPtr& w : {GUIWidgetPtr(taskList_), GUIWidgetPtr(buttonPanel_)}) {
        if (!w)
            continue;
        if (state_ == StateFight)
            w->close();
        else if (state_ == StateLocation)
            w->open();
    }
    if (buttonPanel_)
        buttonPanel_->updateAvailability();
    // The top panel's battle button: full colour while "battles" may be used
    // (the crew's journey keeps it in full colour too).
    if (topPanel_)
        topPanel_->setBattlesAvailable(checkFeatureAvailable("battles", std::string(), 0));
}

void MainGUI::placeBottomWidgets(int32_t baseY)
{
    const float s = getGuiScale();
    const int32_t W = getWidth();
    const float margin = std::max(2.0f * s, 1.0f);
    int32_t y = std::max(baseY - int32_t(margin), 0);
    if (bottomPanel_) {
        bottomPanel_->setPosition(W / 2, y, 0x21);
        y += bottomPanel_->getHeight();
    }
    if (areaLinks_)
        areaLinks_->setPosition(W / 2, y, 0x21);
    const int32_t B = (chatPanel_ && chatPanel_->isOpen() ? chatPanel_->getHeight() : 0) +
                      (bottomPanel_ ? bottomPanel_->getHeight() : 0);
    if (notifications_)
        notifications_->setPosition(W / 2, B + (areaLinks_ ? areaLinks_->getHeight() : 0), 0x21);
    if (chestBonusIcon_)
        chestBonusIcon_->setPosition(W - int32_t(200.0f * s), B, 0x28);
}

void MainGUI::hideBattlegroundStatusPanels()
{
    namespace d = main_gui_hud;
    Model* model = Model::instance();
    if (seaFightStatus_) {
        seaFightStatus_->close();
        for (Evt e : {Evt::BgPhaseStarted, Evt::BgAttrAdded})
            model->removeListener(e, seaFightStatus_.get());
    }
    if (seaJourneyStatus_) {
        seaJourneyStatus_->close();
        seaJourneyStatus_->reset();
    }
    if (captureTheFlagStatus_) {
        captureTheFlagStatus_->close();
        for (Evt e : {Evt::BgAttrAdded, Evt::BgLeft, Evt::BgFinished})
            model->removeListener(e, captureTheFlagStatus_.get());
    }
    if (topPanel_)
        topPanel_->setSeaJourneyMode(false);
    if (sloughStatus_) {
        sloughStatus_->close();
        sloughStatus_->getBody()->removeAllWidgets(false);
        sloughStatus_->getDetails()->removeAllWidgets(false);
        sloughStatus_->entries.clear();
    }
    d::closeIf(nearUserPanel_);
    d::closeIf(eventsPad_);
    d::closeIf(ammoPanel_);
    hideTopPanelShipButtons();
}

void MainGUI::refreshStatusPanels(int32_t keepHud)
{
    namespace d = main_gui_hud;
    hideBattlegroundStatusPanels();
    if (state_ == StateFight)
        return;
    const UserVO& user = World::instance().getUser();
    const BgVO& bg = user.getBg();
    if (bg.getTplId() == 0 || bg.isFinished()) {
        refreshOffBattlegroundStatus();
    } else if (user.isSeaFightPhase()) {
        const SeaFightModel& seaFight = SeaFightModel::instance();
        if (seaFightStatus_ && !seaFight.inSeaFight)
            seaFightStatus_->open();
    } else if (isWellFightArea(user)) {
        if (sloughStatus_) {
            sloughStatus_->showScores(bg, user.nick, getServerTime());
            const float s = getGuiScale();
            sloughStatus_->setPosition(int32_t(float(getWidth() / 2) - 16.0f * s),
                                       getHeight() - (topPanel_ ? topPanel_->getHeight() : 0), 0x18);
            sloughStatus_->open();
        }
        d::openIf(nearUserPanel_);
    } else if (user.isAncientCapitalPhase()) {
        d::openIf(captureTheFlagStatus_);
    }
    if (keepHud == 0)
        updateHudVisibility();
}

void MainGUI::refreshOffBattlegroundStatus()
{
    namespace d = main_gui_hud;
    d::closeIf(ammoPanel_);
    hideTopPanelShipButtons();
    d::closeIf(seaJourneyStatus_);
    const UserVO& user = World::instance().getUser();
    if (!user.getCrewShipKey().empty()) {
        const FightModel& fight = FightModel::instance();
        const bool fightRunning = fight.isInFight() && !fight.isFinished();
        if (!fightRunning && state_ != StateFight) {
            if (seaJourneyStatus_) {
                seaJourneyStatus_->reset();
                seaJourneyStatus_->setShipText(user.party.getId());
                Model* model = Model::instance();
                for (Evt e : {Evt::ShipInfo, Evt::ShipStateChanged, Evt::ShipsDetected, Evt::ShipsDisappeared,
                              Evt::AreaLinksChanged})
                    model->addListener(e, seaJourneyStatus_.get());
                if (seaJourneyStatus_->refresh() && topPanel_)
                    topPanel_->setSeaJourneyMode(true);
            }
            if (topPanel_) {
                if (topPanel_->getAmmoButton())
                    topPanel_->getAmmoButton()->setVisible(true);
                if (topPanel_->getShipBuffsButton())
                    topPanel_->getShipBuffsButton()->setVisible(true);
            }
        }
        // The crew's journey status is in charge outside a running fight.
        if (!fightRunning)
            return;
    }
    if (!d::noEventsPad(user.globalSettings))
        d::openIf(eventsPad_);
}

void MainGUI::clearFollowTargets()
{
    if (buttonPanel_)
        buttonPanel_->clearFollowActions();
    if (bottomPanel_ && bottomPanel_->getShopButton())
        bottomPanel_->getShopButton()->setFollowAction(std::string());
    if (topPanel_)
        topPanel_->clearFollowTarget();
    if (store_) {
        store_->followOffers.clear();
        store_->refreshList();
    }
    if (auction_) {
        auction_->followTarget = TargetObjectVO();
        auction_->followPrice = 0;
        if (auction_->isOpen())
            auction_->refreshLotTable();
    }
    if (const std::shared_ptr<GUIBag> bag = persWindow_ ? persWindow_->getBag() : nullptr) {
        bag->target = TargetObjectVO();
        bag->refresh();
    }
    if (arenaWindow_) {
        arenaWindow_->followTarget = TargetObjectVO();
        if (arenaWindow_->isOpen()) {
            arenaWindow_->refreshTargets();
            arenaWindow_->selectBattle();
        }
    }
    if (bookWindow_)
        bookWindow_->clearFollowTarget();
    if (itemInfo_)
        itemInfo_->clearFollowTarget();
    if (professionsWindow_)
        professionsWindow_->clearFollowTarget();
    if (collectionsWindow_)
        collectionsWindow_->clearFollowTarget();
    if (chest_)
        chest_->clearFollowTarget();
    if (persPanel_)
        persPanel_->clearFollowTarget();
    if (persWindow_ && persWindow_->getUserInfo())
        persWindow_->getUserInfo()->clearFollowTarget();
    if (quickBuyingEffects_)
        quickBuyingEffects_->clearFollowTarget();
}

namespace main_gui_hud {

// The menu buttons whose level lock a follow target's subType lifts, in
// their order.
std::vector<const char*> followUnlocks(const std::string& subType)
{
    static const std::pair<const char*, std::vector<const char*>> kRows[] = {
        {"findInBag", {"bag"}},
        {"enterToBattle", {"battles", "instance"}},
        {"buyInStore", {"store"}},
        {"buyInNonGlobalStore", {"store"}},
        {"buyInAuction", {"auction"}},
        {"createLot", {"auction"}},
        {"buyInPresentStore", {"store"}},
        {"craftItem", {"professions"}},
        {"selectFarmProfession", {"professions"}},
        {"collectItem", {"collections"}},
        {"buyOrRentChest", {"bag"}},
        {"learnSpell", {"book"}},
    };
    for (const auto& [name, unlocks] : kRows)
        if (subType == name)
            return unlocks;
    return {};
}

// The followed goal of the first unfinished task that follows one; null
// when there is none or it is already reached.
const GoalVO* followedGoal(const UserVO& user)
{
    for (const auto& entry : user.tasks) {
        const TaskVO& task = entry.second;
        if (task.isFinished() || task.followedGoalId == 0)
            continue;
        const GoalVO* goal = task.findGoal(task.followedGoalId);
        return goal && !goal->reached ? goal : nullptr;
    }
    return nullptr;
}

} // namespace main_gui_hud

int32_t MainGUI::followAuctionPrice(const std::string& clientData)
{
    static const std::string kEnds = ",{}\n";
    std::string type = extractTagValue(clientData, "type:", kEnds);
    if (trim(type) != "customAuction")
        return 0;
    std::string price = extractTagValue(clientData, "buyoutPrice:", kEnds);
    trim(price);
    const long long v = std::strtoll(price.c_str(), nullptr, 10);
    return int32_t(std::clamp<long long>(v, INT32_MIN, INT32_MAX));
}

void MainGUI::runFollowAction()
{
    clearFollowTargets();
    const GoalVO* goal = main_gui_hud::followedGoal(World::instance().getUser());
    if (!goal)
        return;
    std::vector<GUIButtonPanel::FollowAction> actions;
    for (const TargetObjectVO& target : goal->interfaces) {
        actions.emplace_back(target.getSubType(), target.getStatus());
        if (target.getAction() == "openModule")
            continue;
        for (const char* name : main_gui_hud::followUnlocks(target.getSubType()))
            World::instance().unlockMenuButton(name);
        applyFollowTarget(*goal, target);
    }
    if (buttonPanel_)
        buttonPanel_->showFollowActions(actions);
}

void MainGUI::applyFollowTarget(const GoalVO& goal, const TargetObjectVO& target)
{
    const std::string& subType = target.getSubType();
    World& world = World::instance();
    if (subType == "findInBag") {
        if (persPanel_)
            persPanel_->setFollowTarget(target);
        if (const std::shared_ptr<GUIBag> bag = persWindow_ ? persWindow_->getBag() : nullptr) {
            bag->target = target;
            if (bag->isOpen() && !target.getIds().empty()) {
                bag->currentTab = GUIBag::AllItemsTab;
                bag->showItemTab(target.getIds().front());
            }
        }
        if (itemInfo_)
            itemInfo_->setFollowTarget(target, 1);
    } else if (subType == "enterToBattle") {
        if (topPanel_)
            topPanel_->setFollowTarget(target);
        if (arenaWindow_) {
            arenaWindow_->followTarget = target;
            if (arenaWindow_->isOpen()) {
                arenaWindow_->refreshTargets();
                arenaWindow_->selectBattle();
            }
        }
    } else if (subType == "buyInStore" || subType == "buyInNonGlobalStore") {
        if (store_) {
            // The general store's offers for both kinds of store target.
            store_->followOffers.clear();
            if (store_->selectedCategory == -2)
                store_->selectedCategory = 0;
            for (int32_t id : target.getIds())
                if (const NpcItem* offer = world.findNpcItem(world.getSettings().globalStoreNpc(), id))
                    store_->followOffers[offer->id()] = *offer;
            store_->refreshList();
        }
        if (itemInfo_)
            itemInfo_->setFollowTarget(target, 0);
        if (subType == "buyInStore" && bottomPanel_ && bottomPanel_->getShopButton())
            bottomPanel_->getShopButton()->setFollowAction(target.getStatus().empty() ? std::string("mouse")
                                                                                       : target.getStatus());
    } else if (subType == "buyInAuction" || subType == "createLot") {
        if (!auction_)
            return;
        const TaskGoal* tpl = goal.getTemplate();
        auction_->followPrice = tpl ? followAuctionPrice(tpl->mobileClientData()) : 0;
        auction_->followTarget = target;
        if (auction_->isOpen())
            openAuctionForTarget();
    } else if (subType == "craftItem" || subType == "selectFarmProfession") {
        if (professionsWindow_)
            professionsWindow_->setFollowTarget(target);
    } else if (subType == "collectItem") {
        if (collectionsWindow_)
            collectionsWindow_->setFollowTarget(target);
    } else if (subType == "buyOrRentChest") {
        if (chest_)
            chest_->setFollowTarget();
    } else if (subType == "learnSpell") {
        if (bookWindow_)
            bookWindow_->setFollowTarget(target);
    } else if (subType == "selectDragon" || subType == "dragonTraining" || subType == "dragonTalents") {
        if (persPanel_)
            persPanel_->setFollowTarget(target);
        if (persWindow_ && persWindow_->getUserInfo())
            persWindow_->getUserInfo()->showFollowTarget(target);
    } else if (subType == "findInVipBuffs") {
        if (topPanel_)
            topPanel_->setFollowTarget(target);
        if (quickBuyingEffects_)
            quickBuyingEffects_->setFollowTarget(target);
    }
}

int32_t MainGUI::normalChatHeight(int32_t percent, int32_t screenHeight, int32_t headerHeight)
{
    const int64_t low = 2 * int64_t(headerHeight);
    const int64_t high = int64_t(screenHeight) - low;
    int64_t h = int64_t(percent) * int64_t(screenHeight) / 100;
    h = std::max(h, low);
    h = std::min(h, high);
    return int32_t(std::clamp<int64_t>(h, INT32_MIN, INT32_MAX));
}

namespace main_gui_hud {

bool isAmfObject(const core::Amf& v) { return v.type() == core::Amf::Array || v.type() == core::Amf::Object; }

// A member read as a bool: true, a non-zero number, a text whose leading
// decimal integer is not 0; the default when the member is missing.
bool memberAsBool(const core::Amf& object, const char* name, bool def)
{
    const core::Amf* v = isAmfObject(object) ? object.find(name) : nullptr;
    if (!v)
        return def;
    if (v->isBool())
        return v->type() == core::Amf::True;
    if (v->isInt())
        return v->toInt() != 0;
    if (v->isDouble())
        return v->toDouble() != 0.0;
    if (v->isString())
        return std::strtol(v->str().c_str(), nullptr, 10) != 0;
    return false;
}

std::string memberAsText(const core::Amf& object, const char* name)
{
    const core::Amf* v = isAmfObject(object) ? object.find(name) : nullptr;
    return v ? v->toString() : std::string();
}

} // namespace main_gui_hud

void MainGUI::applyStoredSetting(const std::string& key)
{
    namespace d = main_gui_hud;
    UserVO& user = World::instance().getUser();
    if (key == "chat") {
        if (chatPanel_)
            restoreChatTabs(user.chatSettings);
        return;
    }
    if (key == "globalSettings") {
        if (chatPanel_) {
            chatPanel_->setLocked(d::memberAsBool(user.globalSettings, "lockChat", false));
            const core::Amf* stored =
                d::isAmfObject(user.globalSettings) ? user.globalSettings.find("normalChatHeight") : nullptr;
            if (stored && (stored->isBool() || stored->isNumber() || stored->isString()) && stored->toInt() != 0) {
                const int32_t h = normalChatHeight(stored->toInt(), getHeight(), chatPanel_->getHeaderHeight());
                chatPanel_->setNormalHeight(h);
                if (chatPanel_->isOpen()) {
                    chatPanel_->setChatHeight(h);
                    chatPanel_->layoutChat(0, true);
                }
            }
        }
        if (persWindow_) {
            const bool bag = d::memberAsBool(user.globalSettings, "bagOpen", true);
            const bool pers = d::memberAsBool(user.globalSettings, "persOpen", true);
            if (bag != persWindow_->isBagOpen() || pers != persWindow_->isPersOpen()) {
                persWindow_->setPanelsOpen(pers, bag);
                if (persWindow_->isOpen())
                    persWindow_->updatePanelsVisibility();
            }
        }
        return;
    }
    if (key == "mapSettingsMobile") {
        if (map_)
            map_->applyStoredSettings();
        return;
    }
    if (key == "storeSettingsMobile") {
        if (store_)
            store_->applyStoredSettings();
        return;
    }
    if (key == "chatState") {
        if (chatPanel_)
            chatPanel_->applyChatState(state_ == StateFight);
        return;
    }
    if (key == "playersTabsFilters") {
        if (chatPanel_)
            for (int kind : {ChatUsersRequests::FriendsList, ChatUsersRequests::RaidList, ChatUsersRequests::PartyList})
                if (ChatUsersRequests::List* list = ChatUsersRequests::getChatUsersList(kind))
                    list->applyFilter();
        return;
    }
    if (key != "bottomPanelSettingsMobile")
        return;
    const core::Amf& stored = user.bottomPanelSettingsMobile;
    if (d::isAmfObject(stored) && stored.find("sliderLeftX") && stored.find("sliderRightX") && bottomPanel_) {
        const float s = getGuiScale();
        const int32_t left = int32_t(float(stored.find("sliderLeftX")->toInt()) * s);
        const int32_t right = int32_t(float(stored.find("sliderRightX")->toInt()) * s);
        if (left > 0 && right > 0) {
            const auto& l = bottomPanel_->getLeftSlider();
            const auto& r = bottomPanel_->getRightSlider();
            l->setPosition(left, l->getBottom(), 0x24);
            r->setPosition(right, r->getBottom(), 0x24);
            bottomPanel_->placeSlider(l, false, false);
            bottomPanel_->placeSlider(r, false, false);
        }
    }
    setActiveBelt(d::memberAsText(stored, "belt"), false);
    const std::string linked = d::memberAsText(stored, "linked");
    if (!linked.empty() && linked != user.activeLinkedList) {
        user.activeLinkedList = linked;
        EventParams p;
        p["place"] = linked;
        Model::instance()->queueEvent(Evt::LinkedPlaceChanged, p);
    }
}

void MainGUI::restoreChatTabs(const core::Amf& stored)
{
    const core::Amf* tabs = main_gui_hud::isAmfObject(stored) ? stored.find("tabs") : nullptr;
    if (!tabs)
        return;
    const core::Amf copy = *tabs;
    const auto restored = ChatTabSettings::restoreTabs(copy, World::instance().getUser());
    if (!restored)
        return;
    GUIChannelTabPanel& row = *chatPanel_->getChannelTabs();
    row.removeAllTabs();
    chatPanel_->currentTabTag = -1;
    std::shared_ptr<GUIChatChannelTab> first;
    for (ChatTabData data : *restored) {
        auto tab = GUIChatChannelTab::create(row, data, false);
        if (!first)
            first = tab;
    }
    const FightModel& fight = FightModel::instance();
    if (fight.isInFight() && !fight.isFinished() && fight.isBoardingFight())
        if (auto team = chatPanel_->addTeamTab(false))
            first = team;
    if (row.getTabs().empty())
        chatPanel_->createDefaultTabs();
    chatPanel_->appendNewTabEntry();
    if (first) {
        row.selectTab(first->getTag(), false);
        chatPanel_->selectTab(first);
    }
}

void MainGUI::addLevelChatTab(const char* id, const char* title, const char* channel)
{
    // A tab the player has already (restored from the store) stays single.
    if (findChannelTab(*chatPanel_->getChannelTabs(), id))
        return;
    const World& world = World::instance();
    int32_t mask = 0;
    for (const char* name : {"user", channel})
        if (const ChatChannel* c = world.getChatChannelByName(name))
            mask |= c->bit();
    const auto tab = chatPanel_->appendTab(ChatTabData(id, localizeText(title), mask, {"log"}, {}, false, true));
    chatPanel_->getChannelTabs()->selectTab(tab->getTag(), false);
    chatPanel_->selectTab(tab);
    chatPanel_->saveTabs();
}

void MainGUI::onLevelChanged(int32_t level, bool levelUp)
{
    if (levelUp) {
        if (chatPanel_) {
            const UserVO& user = World::instance().getUser();
            if (user.isLevelReached(true))
                addLevelChatTab("chatTab#trade", "Торговый", "trade");
            if (user.isPartyLevelReached(true))
                addLevelChatTab("chatTab#partysearch", "Поиск группы", "partySearch");
        }
        openWindowByName("levelUp", EventParams());
    }
    // The store's level filter follows the level in every case.
    if (store_ && store_->hasLevelFilter()) {
        store_->setMaxLevel(level);
        store_->refreshList();
    }
}
