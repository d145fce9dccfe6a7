// MainGUI: the notification tiles of items, ships, attacks and fights, and
// the refreshes of the views that show items, tasks and the player.

#include "screens/main/MainGUI.h"

#include "app/Locale.h"
#include "core/Model.h"
#include "data/BaseUser.h"
#include "data/FarmPointQueries.h"
#include "data/StaticTableRecords.h"
#include "data/TaskGoal.h"
#include "data/World.h"
#include "engine/CCIMEDispatcher.h"
#include "features/collections/CollectionsWindow.h"
#include "data/SeaportSettings.h"
#include "features/hud/GUIBottomPanel.h"
#include "features/hud/GUIButtonPanel.h"
#include "features/chat/GUIChatPanel.h"
#include "features/quests/GUITaskList.h"
#include "features/quests/GUITaskListItem.h"
#include "features/notifications/TaskListActionPointer.h"
#include "player/TaskVO.h"
#include "player/GoalVO.h"
#include "features/quests/GUITaskWindow.h"
#include "features/reputation/ReputationsWindow.h"
#include "features/worldmap/GUIMap.h"
#include "location/GUIMainAreaFrame.h"
#include "features/notifications/BrokenItemFrame.h"
#include "features/notifications/CollectionsFrame.h"
#include "features/items/GUIItemInfo.h"
#include "features/items/GUIPersWindow.h"
#include "features/hud/GUIItemCells.h"
#include "features/quests/GUIQuestsWindow.h"
#include "data/TaskType.h"
#include "fight/GUIAttackUserDialog.h"
#include "fight/GUICurseUserDialog.h"
#include "location/GUIAreaLinks.h"
#include "features/notifications/MinerAttackFrame.h"
#include "features/hud/GUIBag.h"
#include "features/notifications/ShipInviteFrame.h"
#include "features/notifications/UniqueItemFrame.h"
#include "gui/windows/NotificationItems.h"
#include "player/UserVO.h"

#include <cmath>

void MainGUI::refreshItemViews()
{
    // A burst of item events rebuilds the belts once, at the next frame.
    if (bottomPanel_) {
        bottomPanel_->rebuildLinked();
        bottomPanel_->requestBeltRebuild();
    }
    // Like the belts, the bag rebuilds once at its next frame (a closed one
    // when it next opens).
    if (persWindow_ && persWindow_->getBag())
        persWindow_->getBag()->requestRebuild();
    if (itemInfo_ && itemInfo_->isOpen())
        itemInfo_->rereadItem();
    if (reputationsWindow_)
        reputationsWindow_->requestRefresh(false);
    refreshUserDialogs();
}

void MainGUI::onItemInfo(const std::string& itemId, int32_t oldCountInBag, bool showBroken,
                         bool removedFromAuctionHint)
{
    refreshItemViews();
    UserVO& user = World::instance().getUser();
    if (notifications_ && collectionsWindow_) {
        if (const ItemData* item = user.bag.findItem(itemId)) {
            const int32_t count = CpyItemsCL::countAt(*item, "bag");
            const ItemTpl* tpl = item->getTpl();
            if (count > oldCountInBag && !removedFromAuctionHint && !collectionsWindow_->isOpen())
                showCollectionsNotification(collectionNotifications_, notifications_, itemId);
            if (count > oldCountInBag && !removedFromAuctionHint && tpl && tpl->uniqueItem()) {
                auto tile = std::make_shared<Modules::Notifications::UniqueItem::ItemFrame>(itemId);
                tile->init_construct();
                tile->setupWidgets(*item);
                notifications_->addItem(tile);
            }
        }
    }
    if (showBroken && notifications_) {
        auto tile = std::make_shared<Modules::Notifications::BrokenItem::ItemFrame>(itemId);
        tile->init_construct();
        tile->setupWidgets(user.bag.findItem(itemId));
        notifications_->addItem(tile);
        brokenItemNotifications_[itemId] = tile;
        return;
    }
    const auto stored = brokenItemNotifications_.find(itemId);
    if (stored == brokenItemNotifications_.end())
        return;
    if (notifications_)
        if (auto tile = std::dynamic_pointer_cast<Gui::Notification::Item::Frame>(stored->second))
            notifications_->removeItem(tile);
    brokenItemNotifications_.erase(stored);
}

void MainGUI::onFarmPointAttacked(int32_t farmPointId, const BaseUser& attacker)
{
    World& world = World::instance();
    const auto& points = world.getFarmPoints();
    const auto found = points.find(farmPointId);
    const FarmPoint* point = found != points.end() ? &found->second : nullptr;
    if ((point && isClanWarFarmPoint(*point)) || !notifications_)
        return;
    UserVO& user = world.getUser();
    int32_t areaId = 0;
    std::string areaTitle;
    int32_t cost = 0;
    if (point) {
        areaId = point->areaId();
        const auto& areas = world.getAreas();
        const auto area = areas.find(areaId);
        if (area != areas.end())
            areaTitle = area->second.title();
        if (areaId != user.getAreaId()) {
            std::vector<int32_t> path;
            cost = world.findAreaPathByCost(user.getAreaId(), areaId, user.getKind(), path);
            const auto mult = user.attrs.find("teleportCostMult");
            if (mult != user.attrs.end() && std::isfinite(mult->second)) {
                const double v = std::trunc(mult->second);
                if (v >= 1.0 && v < 2.0e9) {
                    const double scaled = std::trunc(static_cast<float>(cost) * (static_cast<float>(v) / 100.0f));
                    cost = scaled >= 2147483647.0 ? 2147483647 : static_cast<int32_t>(scaled);
                }
            }
        }
    }
    auto tile = std::make_shared<Modules::Notifications::MinerAttack::ItemFrame>();
    tile->init_construct();
    tile->fill(farmPointId, areaId, point != nullptr, point && isLighthouseFarmPoint(*point), areaTitle, attacker,
               cost);
    notifications_->addItem(tile);
}

void MainGUI::removeShipInviteNotification(const std::string& shipKey)
{
    if (!notifications_)
        return;
    for (const GUIWidgetPtr& child : notifications_->getChildren()) {
        auto tile = std::dynamic_pointer_cast<Modules::Notifications::Ship::Invite::ItemFrame>(child);
        if (tile && tile->getShipKey() == shipKey) {
            notifications_->removeItem(tile);
            return;
        }
    }
}

void MainGUI::onUserChanged()
{
    if (mainAreaFrame_)
        mainAreaFrame_->notifyMapObjectsUserChanged();
    if (map_ && map_->isOpen())
        map_->refresh();
    if (reputationsWindow_)
        reputationsWindow_->requestRefresh(false);
    refreshUserDialogs();
    if (chatPanel_)
        chatPanel_->onUserInfo();
    updateHudVisibility();
}

void MainGUI::refreshUserDialogs()
{
    if (attackUserDialog_)
        attackUserDialog_->refill();
    if (curseUserDialog_ && curseUserDialog_->isOpen())
        curseUserDialog_->buildContent();
}

void MainGUI::refreshQuestJournal()
{
    if (!questsWindow_ || !questsWindow_->isOpen() || !questsWindow_->getTaskView())
        return;
    // The journal keeps its own choice of type, whatever task changed.
    const int32_t type = questsWindow_->getShownTaskType();
    questsWindow_->showTaskType(type);
    const auto& types = World::instance().getTaskTypes();
    const auto found = types.find(type);
    if (found != types.end())
        questsWindow_->setHeaderTitle(found->second.getTitle());
}

void MainGUI::refreshAreaLinksForTask(int32_t taskId, bool taskKnown)
{
    if (!areaLinks_)
        return;
    areaLinks_->collapse();
    if (!areaLinks_->getSubPanel())
        return;
    const auto& tasks = World::instance().getUser().tasks;
    const int32_t held = areaLinks_->getSubPanelTaskId();
    if (taskKnown && tasks.find(taskId) != tasks.end() && (held == 0 || held == taskId))
        areaLinks_->rebuildTaskLinks(taskId);
    areaLinks_->updateFollowMarker();
}

void MainGUI::refreshTaskViews(int32_t listKind, int32_t taskId, bool linksStep, bool taskKnown)
{
    if (taskList_ && listKind >= 0)
        taskList_->rebuild(listKind);
    if (taskWindow_)
        taskWindow_->updateForTask(taskId);
    if (linksStep)
        refreshAreaLinksForTask(taskId, taskKnown);
    if (map_ && map_->isOpen())
        map_->refresh();
    if (mainAreaFrame_)
        mainAreaFrame_->refreshScreen();
    runFollowAction();
}

namespace maingui_notifications_detail {

// The line of the task in the task list, when the list has one.
std::shared_ptr<GUITaskListItem> taskLine(const std::shared_ptr<GUITaskList>& list, int32_t taskId)
{
    if (!list || !list->getContent())
        return nullptr;
    return std::dynamic_pointer_cast<GUITaskListItem>(list->getContent()->getChildByTag(taskId));
}

// Shows a message on the line's pointer; only "Задание выполнено" has a sound.
void showTaskMessage(GUITaskListItem& line, const char* icon, const std::string& text, bool done)
{
    const auto& pointer = line.getPointer();
    if (!pointer)
        return;
    pointer->soundByEvt()[Evt::WindowOpened] = done ? "vesku_task_complete" : "";
    pointer->show(line.getTaskId(), icon, text);
}

} // namespace maingui_notifications_detail

void MainGUI::onTaskInfo(int32_t taskId)
{
    namespace d = maingui_notifications_detail;
    refreshQuestJournal();
    UserVO& user = World::instance().getUser();
    const auto task = user.tasks.find(taskId);
    if (taskList_) {
        taskList_->rebuild(0);
        auto line = d::taskLine(taskList_, taskId);
        if (line && task != user.tasks.end()) {
            TaskVO& vo = task->second;
            if (vo.followedGoalId != line->shownFollowedGoal && vo.followedGoalId != 0)
                d::showTaskMessage(*line, "static/data/gui/follow/taskFollowIcon.png", localizeText("Cлежение"), false);
            line->shownFollowedGoal = vo.followedGoalId;
            if (!line->newMessageShown && vo.isNew) {
                d::showTaskMessage(*line, "static/data/gui/follow/taskNewIcon.png", localizeText("Новое задание"), false);
                line->newMessageShown = vo.isNew;
            }
            if (!line->doneMessageShown && vo.finish) {
                d::showTaskMessage(*line, "static/data/gui/follow/taskCompleteIcon.png",
                                   localizeText("Задание выполнено"), true);
                line->doneMessageShown = vo.finish;
            }
            line->refreshContent();
        }
        if (task != user.tasks.end())
            task->second.goalsChanged = 0;
    }
    refreshTaskViews(-1, taskId, true, true);
}

void MainGUI::onGoalInfo(int32_t goalId)
{
    refreshQuestJournal();
    const auto& goals = World::instance().getTaskGoals();
    const auto goal = goals.find(goalId);
    if (goal == goals.end()) {
        refreshAreaLinksForTask(0, false);
        if (map_ && map_->isOpen())
            map_->refresh();
        if (mainAreaFrame_)
            mainAreaFrame_->refreshScreen();
        runFollowAction();
        return;
    }
    namespace d = maingui_notifications_detail;
    const int32_t taskId = goal->second.taskId();
    UserVO& user = World::instance().getUser();
    const auto task = user.tasks.find(taskId);
    if (taskList_) {
        taskList_->rebuild(1);
        auto line = d::taskLine(taskList_, taskId);
        const GoalVO* vo = task != user.tasks.end() ? task->second.findGoal(goalId) : nullptr;
        if (line && vo) {
            if (vo->reached && !vo->wasReached)
                d::showTaskMessage(*line, "static/data/gui/follow/taskProgressIcon.png",
                                   localizeText("Цель выполнена"), false);
            else if (vo->changed)
                d::showTaskMessage(*line, "static/data/gui/follow/taskProgressIcon.png",
                                   goal->second.goalHint() + ": " + std::to_string(vo->count) + "/" +
                                       std::to_string(goal->second.goalCounterHint()),
                                   false);
        }
        if (task != user.tasks.end())
            task->second.goalsChanged = 0;
    }
    refreshTaskViews(-1, taskId, true, true);
}

void MainGUI::onTasksChanged()
{
    refreshQuestJournal();
    refreshTaskViews(0, 0);
}

void MainGUI::onAttrsChanged()
{
    if (reputationsWindow_)
        reputationsWindow_->requestRefresh(false);
    if (chatPanel_) {
        chatPanel_->updateUsersListTabs(false);
        chatPanel_->updateClanList();
        chatPanel_->updateWarList();
    }
}

void MainGUI::onAutoUseChanged()
{
    if (bottomPanel_ && bottomPanel_->getLinkedCells())
        bottomPanel_->getLinkedCells()->refreshMarks();
    if (persWindow_)
        persWindow_->refreshBagMarks();
    if (itemInfo_ && itemInfo_->isOpen())
        itemInfo_->rereadItem();
    if (attackUserDialog_)
        attackUserDialog_->refill();
}

void MainGUI::refreshOpenWindowMarks()
{
    if (buttonPanel_)
        buttonPanel_->updateAvailability();
}

bool MainGUI::hotkeysAllowed()
{
    const auto dispatcher = cocos2d::CCIMEDispatcher::sharedDispatcher();
    return !dispatcher || !dispatcher->hasCurrentDelegate();
}

void MainGUI::onShortcutKey(int32_t scancode, uint32_t modifiers)
{
    // Shifts, controls, alts and GUI keys; caps and num lock do not count.
    if (!hotkeysAllowed() || (modifiers & 0x0FC3u) != 0)
        return;
    struct Shortcut {
        int32_t scancode;
        const char* window;
        const char* title;
    };
    static const Shortcut shortcuts[] = {
        {4, "auction", "Аукцион"},   {5, "bag", "Сумка"},           {6, "collections", "Коллекции"},
        {9, "battles", "Сражения"},  {10, "bank", "Банк"},          {14, "clans", "Кланы"},
        {16, "map", "Карта"},        {17, "book", "Заклинания"},    {19, "professions", "Профессии"},
        {20, "taskslog", "Задания"}, {21, "reputations", "Репутации"}, {22, "store", "Магазин"},
    };
    if (scancode == 58) {
        openWindowByName("bugReportWindow", EventParams());
        return;
    }
    for (const Shortcut& shortcut : shortcuts) {
        if (shortcut.scancode != scancode)
            continue;
        if (checkFeatureAvailable(shortcut.window, localizeText(shortcut.title), 0))
            openWindowByName(shortcut.window, EventParams());
        return;
    }
}

std::string MainGUI::crewShipKey() { return World::instance().getUser().getCrewShipKey(); }
