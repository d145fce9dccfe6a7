// The player's progress: attributes and reputation ranks, queues, tasks and
// their target goal, recipes, NPC dialogs, farm points and the replies that
// are only passed on to windows.

#include "player/UserVO.h"

#include "core/Model.h"
#include "data/FarmPoint.h"
#include "data/FarmPointQueries.h"
#include "data/GoalData.h"
#include "data/HeroFarmPoint.h"
#include "data/IdEvents.h"
#include "data/NpcAction.h"
#include "data/QueuesInfo.h"
#include "data/QueueUpdated.h"
#include "data/RecordEvents.h"
#include "data/AddAttr.h"
#include "data/Reputation.h"
#include "data/ReputationRanks.h"
#include "data/Task.h"
#include "data/TaskData.h"
#include "data/TaskGoal.h"
#include "data/World.h"
#include "player/DiceRequests.h"
#include "network/CommandBuilders.h"
#include "network/VeskuServer.h"
#include "player/UserFarmPointVO.h"
#include "protocol/BaseEvent.h"
#include "protocol/ClanReplies.h"
#include "protocol/DiceEvents.h"
#include "protocol/DragonEvents.h"
#include "protocol/ShipJournalReply.h"
#include "protocol/SmallReplies.h"
#include "protocol/TrackingEvents.h"
#include "resources/StringUtils.h"

namespace userprogress_detail {

template <uint8_t I>
void copyIfPresent(QueueData& to, const QueueData& from)
{
    if (from.has<I>())
        to.set<I>(from.get<I>());
}

double storedStartTime(const std::map<int32_t, PlayerQueue>& queues, int32_t id)
{
    const auto it = queues.find(id);
    return it == queues.end() ? 0.0 : it->second.data.startTime().value_or(0.0);
}

EventParams idParam(const char* key, int32_t value)
{
    EventParams params;
    params[key] = value;
    return params;
}

// The value of "key" in one piece of a goal's client data, up to the next
// separator, trimmed.
std::string clientDataValue(const std::string& piece, const char* key)
{
    std::string value = extractTagValue(piece, key, ",{}\n");
    return trim(value);
}

bool allGoalsReached(const TaskVO& task)
{
    for (const auto& goal : task.goals) {
        if (!goal.second.reached)
            return false;
    }
    return true;
}

// The recipe record of an update or a "useRecipe" reply; what it leaves out
// reads 0.
template <class Event>
UserInfoRecipe recipeOf(const Event& event)
{
    UserInfoRecipe recipe;
    recipe.set<UserInfoRecipe::Field::id>(event.id());
    if (event.process())
        recipe.set<UserInfoRecipe::Field::process>(*event.process());
    if (event.cooldown())
        recipe.set<UserInfoRecipe::Field::cooldown>(*event.cooldown());
    return recipe;
}

} // namespace userprogress_detail

void UserVO::applyAddAttr(const AmfMap<int32_t>& amounts)
{
    if (amounts.empty())
        return;
    const World& world = World::instance();
    const ReputationRanks& ranks = world.getReputationRanks();
    const double now = getServerTime();
    int32_t rankQ = 0;
    int32_t rankR = 0;
    int32_t npcActionId = 0;
    for (const auto& entry : amounts) {
        const std::string& name = entry.first;
        const double amount = entry.second;
        double& stored = attrs[name];
        const double old = stored;
        for (const auto& row : world.getReputations()) {
            const Reputation& reputation = row.second;
            if (reputation.attr() != name)
                continue;
            int32_t before = 0;
            int32_t after = 0;
            // The ranks ascend by attrValue: past the first one neither value
            // reaches, no later one is reached either.
            for (const ReputationRank& rank : ranks.ranksOf(reputation.id())) {
                const bool reachedBefore = old >= rank.attrValue();
                const bool reachedAfter = old + amount >= rank.attrValue();
                if (!reachedBefore && !reachedAfter)
                    break;
                if (reachedBefore)
                    before = rank.id();
                if (reachedAfter)
                    after = rank.id();
            }
            if (after != 0 && after != before && !reputation.isClanReputation())
                (reputation.notRep() ? rankQ : rankR) = after;
        }
        const double value = stored += amount;
        for (const auto& action : world.getNpcActions()) {
            if (action.second.attrActionFinish() == name && value > now) {
                npcActionId = action.second.id();
                break;
            }
        }
    }
    Model* model = Model::instance();
    if (npcActionId != 0)
        model->queueEvent(Evt::NpcActionStarted, userprogress_detail::idParam("npcActionId", npcActionId));
    EventParams changed;
    changed["attrs"] = amounts;
    model->queueEvent(Evt::AttrsChanged, changed);
    if (rankQ != 0)
        model->queueEvent(Evt::NonReputationRankReached, userprogress_detail::idParam("repRankId", rankQ));
    if (rankR != 0) {
        repRankId = rankR;
        model->queueEvent(Evt::ReputationRankReached, userprogress_detail::idParam("repRankId", rankR));
    }
}

bool UserVO::updateQueue(const QueueData& record, bool joined)
{
    using F = QueueData::Field;
    const auto found = queues.find(record.id());
    PlayerQueue queue;
    if (found != queues.end()) {
        queue = found->second;
    } else {
        queue.id = record.id();
        queue.data.set<F::id>(record.id());
    }
    userprogress_detail::copyIfPresent<F::bid>(queue.data, record);
    userprogress_detail::copyIfPresent<F::minBid>(queue.data, record);
    userprogress_detail::copyIfPresent<F::totalBid>(queue.data, record);
    userprogress_detail::copyIfPresent<F::minLevel>(queue.data, record);
    userprogress_detail::copyIfPresent<F::place>(queue.data, record);
    userprogress_detail::copyIfPresent<F::queueTplId>(queue.data, record);
    userprogress_detail::copyIfPresent<F::stableBid>(queue.data, record);
    userprogress_detail::copyIfPresent<F::teamId>(queue.data, record);
    userprogress_detail::copyIfPresent<F::startPriority>(queue.data, record);
    userprogress_detail::copyIfPresent<F::teamInfo>(queue.data, record);
    userprogress_detail::copyIfPresent<F::kindInfo>(queue.data, record);
    queue.data.set<F::startTime>(record.startTime().value_or(0.0));
    if (const auto& info = record.getNumericInfo())
        queue.data.setNumericInfo(*info);
    if (const auto& info = record.getNamedInfo())
        queue.data.setNamedInfo(*info);
    if (joined)
        queue.joined = true;
    queues[record.id()] = std::move(queue);
    return found != queues.end();
}

int32_t UserVO::getTargetTaskGoalId() const
{
    for (const auto& task : tasks) {
        if (task.second.followedGoalId != 0)
            return task.second.followedGoalId;
    }
    return 0;
}

void UserVO::setTargetTaskGoal(int32_t goalId, bool store)
{
    const auto& goals = World::instance().getTaskGoals();
    const auto goal = goals.find(goalId);
    const int32_t wanted = goal == goals.end() ? 0 : goal->second.taskId();
    Model* model = Model::instance();
    auto current = std::find_if(tasks.begin(), tasks.end(),
                                [](const auto& task) { return task.second.followedGoalId != 0; });
    if (current != tasks.end() && current->first == wanted) {
        if (current->second.followedGoalId == goalId)
            return;
        current->second.followedGoalId = goalId;
        model->queueEvent(Evt::TaskInfo, userprogress_detail::idParam("taskId", wanted));
        if (store)
            storeTargetTaskGoal();
        return;
    }
    if (current != tasks.end()) {
        current->second.followedGoalId = 0;
        model->queueEvent(Evt::TaskInfo, userprogress_detail::idParam("taskId", current->first));
    }
    const auto target = tasks.find(wanted);
    if (target != tasks.end()) {
        target->second.followedGoalId = goalId;
        model->queueEvent(Evt::TaskInfo, userprogress_detail::idParam("taskId", wanted));
    }
    if (store)
        storeTargetTaskGoal();
}

void UserVO::storeTargetTaskGoal() { storeCustomData(core::Amf(getTargetTaskGoalId()), "targetTaskGoalId"); }

void UserVO::sendFinishTaskOnce(int32_t taskId)
{
    if (finishTaskSent.count(taskId))
        return;
    if (sendFinishTask(taskId, 0, 0, false) != -1)
        finishTaskSent.insert(taskId);
}

void UserVO::applyTaskInfo(const TaskData& record)
{
    const int32_t taskId = record.taskId();
    auto found = tasks.find(taskId);
    if (found == tasks.end()) {
        // A task that left the tasks and came back finishes anew.
        finishTaskSent.erase(taskId);
        TaskVO task(record);
        task.isNew = true;
        TaskVO& stored = tasks[taskId] = std::move(task);
        const Task* tpl = stored.getTemplate();
        if (tpl && tpl->autoStartFollow())
            setTargetTaskGoal(stored.getFirstOpenGoalId(), true);
        return;
    }
    found->second.update(record, true);
    if (found->second.isNew && getTargetTaskGoalId() == 0)
        setTargetTaskGoal(found->second.getFirstOpenGoalId(), true);
}

void UserVO::applyTaskGoalInfo(const GoalData& record)
{
    const auto& goals = World::instance().getTaskGoals();
    const auto goal = goals.find(record.taskGoalId());
    if (goal == goals.end())
        return;
    const int32_t taskId = goal->second.taskId();
    const auto task = tasks.find(taskId);
    if (task == tasks.end())
        return;
    task->second.updateGoal(record);
    if (getTargetTaskGoalId() == 0)
        setTargetTaskGoal(task->second.getFirstOpenGoalId(), true);
    const Task* tpl = task->second.getTemplate();
    if (tpl && tpl->queueId() > 0 && userprogress_detail::allGoalsReached(task->second))
        sendFinishTaskOnce(taskId);
}

void UserVO::refreshTaskPointers()
{
    for (auto it = finishTaskSent.begin(); it != finishTaskSent.end();)
        it = tasks.count(*it) ? std::next(it) : finishTaskSent.erase(it);
    if (getTargetTaskGoalId() == 0) {
        for (const auto& entry : tasks) {
            const TaskVO& task = entry.second;
            const Task* tpl = task.getTemplate();
            if (task.finished || !task.isNew || !tpl || !tpl->autoStartFollow())
                continue;
            const int32_t next = task.getFirstOpenGoalId();
            if (next == 0)
                continue;
            setTargetTaskGoal(next, false);
            break;
        }
    }
    Model* model = Model::instance();
    for (const auto& entry : tasks) {
        if (entry.second.finished)
            continue;
        for (const auto& goalEntry : entry.second.goals) {
            const GoalVO& goal = goalEntry.second;
            const TaskGoal* tpl = goal.reached ? nullptr : goal.getTemplate();
            if (!tpl)
                continue;
            // Only a piece naming "showTutorial" can ask for a tutorial.
            const std::string& clientData = tpl->mobileClientData();
            if (clientData.find("showTutorial") == std::string::npos)
                continue;
            std::string rest = clientData;
            while (!rest.empty()) {
                const std::string piece = popToken(rest, '}');
                if (userprogress_detail::clientDataValue(piece, "type:") != "showTutorial")
                    continue;
                EventParams params;
                params["module"] = userprogress_detail::clientDataValue(piece, "module:");
                params["line"] = piece;
                model->queueEvent(Evt::ShowTutorialRequest, params);
            }
        }
    }
}

void UserVO::applyFarmPointUpdate(int32_t pointId, const HeroFarmPoint& record, bool areaPoint)
{
    const auto& table = World::instance().getFarmPoints();
    const auto row = table.find(pointId);
    const bool clanPoint = row != table.end() && (isClanWarFarmPoint(row->second) ||
                                                  isSidiansFarmPoint(row->second) ||
                                                  isLighthouseFarmPoint(row->second));
    auto& target = clanPoint ? (areaPoint ? clan.areaFarmPoints : clan.farmPoints)
                             : (areaPoint ? areaFarmPoints : farmPoints);
    auto& point = target[pointId];
    if (point)
        point->update(record);
    else
        point = std::make_shared<UserFarmPointVO>(record, pointId);
}

// The codes of the progress, queues and farm points; false for the others
// (and for the ship journal, which the default branch also sees).
bool UserVO::applyProgressUpdate(const std::shared_ptr<BaseEvent>& event)
{
    using userprogress_detail::idParam;
    Model* model = Model::instance();
    const BaseEvent* raw = event.get();
    switch (static_cast<ServerEventCode>(event->code)) {
    case ServerEventCode::AddAttr:
        if (const auto* e = dynamic_cast<const AddAttr*>(raw))
            applyAddAttr(e->getAttributes());
        return true;
    case ServerEventCode::QueuesInfo:
        if (const auto* e = dynamic_cast<const QueuesInfo*>(raw)) {
            for (const auto& queue : e->getQueues())
                updateQueue(queue.second, false);
            model->queueEvent(Evt::QueuesChanged, idParam("seq", e->seq));
        }
        return true;
    case ServerEventCode::QueueInfo:
        if (const auto* e = dynamic_cast<const QueueInfo*>(raw)) {
            const QueueData& record = e->getRecord();
            const double before = userprogress_detail::storedStartTime(queues, record.id());
            if (updateQueue(record, false)) {
                EventParams params = idParam("queueId", record.id());
                params["startTimeChange"] = before != userprogress_detail::storedStartTime(queues, record.id());
                model->queueEvent(Evt::QueueInfo, params);
            } else {
                model->queueEvent(Evt::QueuesChanged);
            }
        }
        return true;
    case ServerEventCode::QueueUpdated:
        if (const auto* e = dynamic_cast<const QueueInfo*>(raw)) {
            const int32_t id = e->getRecord().id();
            if (updateQueue(e->getRecord(), true))
                model->queueEvent(Evt::QueueUpdated, idParam("queueId", id));
            else
                model->queueEvent(Evt::QueuesChanged);
        }
        return true;
    case ServerEventCode::QueueDeclined:
        if (const auto* e = dynamic_cast<const QueueDeclined*>(raw)) {
            const auto queue = queues.find(e->getId());
            if (queue != queues.end())
                queue->second.joined = false;
            model->queueEvent(Evt::QueueDeclined, idParam("queueId", e->getId()));
        }
        return true;
    case ServerEventCode::QueueHidden:
        if (const auto* e = dynamic_cast<const QueueHidden*>(raw)) {
            queues.erase(e->getId());
            model->queueEvent(Evt::QueuesChanged);
        }
        return true;
    case ServerEventCode::ClanWarHistoryReply:
        if (const auto* e = dynamic_cast<const ClanWarHistoryReply*>(raw)) {
            EventParams params;
            params["history"] = e->history();
            model->queueEvent(Evt::ClanWarHistory, params);
        }
        return true;
    case ServerEventCode::NpcDialog:
        if (const auto* e = dynamic_cast<const NpcDialog*>(raw)) {
            npcDialogNpc = e->getRecord().amfRecord();
            EventParams params = idParam("npcId", npcDialogNpc.get<int32_t>(NpcDialogData::Field::npcId));
            params["items"] = npcDialogNpc.get<bool>(NpcDialogData::Field::items);
            model->queueEvent(Evt::NpcDialog, params);
        }
        return true;
    case ServerEventCode::TaskInfo:
        if (const auto* e = dynamic_cast<const TaskInfo*>(raw)) {
            applyTaskInfo(e->getRecord());
            refreshTaskPointers();
            model->queueEvent(Evt::TaskInfo, idParam("taskId", e->getRecord().taskId()));
        }
        return true;
    case ServerEventCode::TaskGoalInfo:
        if (const auto* e = dynamic_cast<const TaskGoalInfo*>(raw)) {
            const GoalData& record = e->getRecord();
            applyTaskGoalInfo(record);
            refreshTaskPointers();
            EventParams params = idParam("goalId", record.taskGoalId());
            params["reached"] = record.reached().value_or(false);
            model->queueEvent(Evt::TaskGoalInfo, params);
        }
        return true;
    case ServerEventCode::ProcessQuestReply:
        if (const auto* e = dynamic_cast<const ProcessQuestReply*>(raw)) {
            const ProcessQuestData& reply = e->getRecord();
            npcDialogPoints = reply.amfRecord();
            // The history names the quests the dialog now offers.
            if (!reply.history().empty())
                npcDialogNpc.set<QuestDescriptionMap>(NpcDialogData::Field::quests, reply.quests());
            model->queueEvent(Evt::QuestProcessed);
        }
        return true;
    case ServerEventCode::RecipeUpdated:
        if (const auto* e = dynamic_cast<const RecipeUpdated*>(raw)) {
            recipes[e->id()] = userprogress_detail::recipeOf(*e);
            model->queueEvent(Evt::RecipesChanged);
        }
        return true;
    case ServerEventCode::UseRecipeReply:
        if (const auto* e = dynamic_cast<const UseRecipeReply*>(raw)) {
            if (e->id() != 0) {
                recipes[e->id()] = userprogress_detail::recipeOf(*e);
                model->queueEvent(Evt::RecipesChanged);
            }
        }
        return true;
    case ServerEventCode::FinishRecipeReply:
        if (const auto* e = dynamic_cast<const FinishRecipeReply*>(raw)) {
            if (e->id() != 0) {
                UserInfoRecipe& recipe = recipes[e->id()];
                recipe.set<UserInfoRecipe::Field::id>(e->id());
                if (e->cooldown())
                    recipe.set<UserInfoRecipe::Field::cooldown>(*e->cooldown());
                recipe.set<UserInfoRecipe::Field::process>(0.0);
                model->queueEvent(Evt::RecipesChanged);
                model->queueEvent(Evt::RecipeFinished, idParam("recipeId", e->id()));
            }
        }
        return true;
    case ServerEventCode::FarmPointUpdated:
        if (const auto* e = dynamic_cast<const FarmPointUpdatedEvent*>(raw)) {
            applyFarmPointUpdate(e->id(), e->farmPoint(), false);
            model->queueEvent(Evt::FarmPointUpdated, idParam("id", e->id()));
        }
        return true;
    case ServerEventCode::AreaFarmPointUpdated:
        if (const auto* e = dynamic_cast<const AreaFarmPointUpdatedEvent*>(raw)) {
            applyFarmPointUpdate(e->id(), e->farmPoint(), true);
            EventParams params = idParam("id", e->id());
            params["farmPoint"] = e->farmPoint();
            model->queueEvent(Evt::AreaFarmPointUpdated, params);
        }
        return true;
    case ServerEventCode::FarmPointAttacked:
        if (const auto* e = dynamic_cast<const FarmPointAttackedEvent*>(raw)) {
            EventParams params = idParam("id", e->id());
            params["user"] = e->pretender();
            model->queueEvent(Evt::FarmPointAttacked, params);
        }
        return true;
    case ServerEventCode::ShipJournalReply:
        if (const auto* e = dynamic_cast<const ShipJournalReply*>(raw)) {
            EventParams params;
            params["journal"] = e->journal();
            params["actors"] = e->actors();
            model->queueEvent(Evt::ShipJournal, params);
        }
        return false;
    case ServerEventCode::DiceInfo:
        if (const auto* e = dynamic_cast<const DiceInfo*>(raw))
            DiceRequests::openDiceWindow(*e);
        return true;
    case ServerEventCode::DiceRollInfo:
        if (const auto* e = dynamic_cast<const DiceRollInfo*>(raw)) {
            EventParams params;
            if (e->roll())
                params["roll"] = *e->roll();
            params["nick"] = e->nick();
            params["score"] = e->score();
            params["looser"] = e->looser();
            model->queueEvent(Evt::DiceRollInfo, params);
        }
        return true;
    default:
        return false;
    }
}
