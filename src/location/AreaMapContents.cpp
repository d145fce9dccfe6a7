#include "location/AreaMap.h"

#include "core/Model.h"
#include "data/AreaBotInfo.h"
#include "data/StaticTableRecords.h"
#include "data/World.h"
#include "location/GUIAreaButton.h"
#include "location/GUISubAreaWindow.h"
#include "location/objects/BotObject2.h"
#include "location/objects/RazmapObject2.h"
#include "location/objects/StatueObject.h"
#include "location/objects/SwfObject2.h"
#include "player/UserVO.h"
#include "screens/main/MainGUI.h"

#include <set>
#include <string>
#include <vector>

namespace {

std::string areaMapBlockType(const std::string& block) { return clientDataValue(block, "type:", true); }

} // namespace

void AreaMap::applyBotQuestStatus(BotObject2& bot, int32_t status)
{
    if (status == 0 && !bot.fightId.empty()) {
        bot.setFightId("");
        return;
    }
    if (World::instance().getEnumName("questStatus", status) == "inFight")
        bot.setFightId(std::to_string(status));
}

void AreaMap::applySwfQuestStatus(SwfObject2& object, int32_t status)
{
    const std::string name = World::instance().getEnumName("questStatus", status);
    if (name == "inFight")
        object.setFightText(std::to_string(status));
    else if (!object.fightText.empty())
        object.setFightText("");
    if (name == "availableTalk")
        object.setQuestIcon("talk");
    else if (!object.questIcon.empty())
        object.setQuestIcon("");
}

void AreaMap::updateLinkObjects(const std::map<int32_t, int32_t>& newStates)
{
    World& world = World::instance();
    const auto& links = world.getAreaLinks();
    std::set<int32_t> removed;
    for (const auto& entry : linkStates) {
        if (newStates.find(entry.first) == newStates.end())
            removed.insert(entry.first);
    }
    std::vector<std::pair<int32_t, int32_t>> added;
    for (const auto& entry : newStates) {
        if (linkStates.find(entry.first) == linkStates.end()) {
            added.push_back(entry);
            continue;
        }
        const auto link = links.find(entry.first);
        if (link == links.end())
            continue;
        forEachClientDataBlock(link->second.getClientData(), [&](const std::string& block) {
            const std::string type = areaMapBlockType(block);
            if (type == "bot") {
                for (const auto& object : bots) {
                    auto* bot = dynamic_cast<BotObject2*>(object.get());
                    if (bot && bot->linkId == entry.first)
                        applyBotQuestStatus(*bot, entry.second);
                }
            } else if (type == "swf") {
                for (const auto& object : swfObjects) {
                    auto* swf = dynamic_cast<SwfObject2*>(object.get());
                    if (swf && swf->linkId == entry.first)
                        applySwfQuestStatus(*swf, entry.second);
                }
            }
        });
    }
    linkStates = newStates;
    for (ObjectList* list : {&bots, &swfObjects, &razmapObjects, &buttons}) {
        for (const auto& object : *list) {
            if (removed.count(object->linkId) != 0)
                object->requestRemoval();
        }
    }
    for (const auto& entry : added) {
        const auto link = links.find(entry.first);
        if (link == links.end() || link->second.getClientData().empty())
            continue;
        const int32_t linkId = entry.first;
        const int32_t status = entry.second;
        forEachClientDataBlock(link->second.getClientData(), [&](const std::string& block) {
            const std::string type = areaMapBlockType(block);
            if (type == "swf") {
                auto object = std::make_shared<SwfObject2>(this);
                if (!object->initWithLink(linkId, block))
                    return;
                if (freezeCountdown.endTime > 0.0)
                    object->frozen = true;
                if (status != 0)
                    applySwfQuestStatus(*object, status);
                addSwfObject(object);
            } else if (type == "bot") {
                auto bot = std::make_shared<BotObject2>(this);
                if (!bot->initWithLink(linkId, block))
                    return;
                if (status != 0)
                    applyBotQuestStatus(*bot, status);
                zonesForNewBot(*bot);
                bots.push_back(bot);
                if (bot->sub == 0)
                    appendPending(bot);
            } else if (type == "map") {
                auto razmap = std::make_shared<RazmapObject2>(this);
                if (razmap->initWithLink(linkId, block))
                    razmapObjects.push_back(razmap);
            } else if (type == "button") {
                auto button = std::make_shared<GUIAreaButton>(this);
                if (button->initWithLink(linkId, block))
                    buttons.push_back(button);
            }
        });
    }
    if (!activationSuspended) {
        activationPending = true;
        sortPendingActivation();
    }
    const auto& gui = world.getMainGui();
    if (gui && gui->getSubAreaWindow() && gui->getSubAreaWindow()->isOpen())
        showSubArea(gui->getSubAreaWindow()->getSubAreaId());
    // Higher order first; equal orders keep their order.
    swfObjects.sort([](const std::shared_ptr<MapObject>& a, const std::shared_ptr<MapObject>& b) {
        return a->order > b->order;
    });
    setQuestGoal(GoalVO(questGoal));
    objectsReady = true;
}

void AreaMap::addSwfObject(const std::shared_ptr<SwfObject2>& object)
{
    if (!object)
        return;
    swfObjects.push_back(object);
    if (object->sub == 0)
        appendPending(object);
    if (World::instance().getUser().isAncientCapitalPhase())
        battlegroundSlotsDirty = true;
}

void AreaMap::setQuestGoal(const GoalVO& goal)
{
    questGoal = goal;
    for (ObjectList* list : {&swfObjects, &razmapObjects, &bots, &buttons}) {
        for (const auto& object : *list)
            object->setTargetIcon("", 0.0f, 0.0f);
    }
    const TaskGoal* record = questGoal.getTemplate();
    if (!record)
        return;
    const int32_t goalArea = record->areaId();
    if (goalArea == 0 || goalArea == World::instance().getUser().getAreaId()) {
        for (const auto& target : questGoal.bots) {
            for (const auto& object : bots) {
                auto* bot = dynamic_cast<BotObject2*>(object.get());
                if (bot && bot->kind == MapObject::KindBot && bot->botTplId == target.getId())
                    bot->setTargetIcon(target.getStatus(), target.getIconX(), target.getIconY());
            }
        }
    }
    for (const auto& target : questGoal.areaLinks) {
        if (target.getId() == 0)
            continue;
        for (ObjectList* list : {&razmapObjects, &swfObjects, &bots, &buttons}) {
            for (const auto& object : *list) {
                if (object->linkId == target.getId())
                    object->setTargetIcon(target.getStatus(), target.getIconX(), target.getIconY());
            }
        }
    }
}

void AreaMap::onAreaBots(const EventParams& params)
{
    const auto* infos = findAnyValue<AmfLongMap<AreaBotInfo>>(params, "bots");
    if (!infos)
        return;
    World& world = World::instance();
    const auto& areaBots = world.getAreaBots();
    const auto& areas = world.getAreas();
    // The bots on the map by (bot id, location), so that a large event finds
    // each one without walking the list.
    std::map<std::pair<int32_t, int32_t>, BotObject2*> known;
    for (const auto& object : bots) {
        if (object->kind != MapObject::KindBot)
            continue;
        if (auto* bot = dynamic_cast<BotObject2*>(object.get()))
            known.emplace(std::make_pair(bot->botId, bot->areaId), bot);
    }
    bool anyAdded = false;
    for (const auto& entry : *infos) {
        const AreaBotInfo& info = entry.second;
        const auto record = areaBots.find(info.getAreaBotId());
        if (record == areaBots.end())
            continue;
        const int32_t botArea = record->second.areaId();
        const auto found = known.find(std::make_pair(info.getId(), botArea));
        if (found != known.end()) {
            found->second->setFightId(info.getFightId());
            found->second->updateActionIcon();
        } else {
            auto bot = std::make_shared<BotObject2>(this);
            if (bot->initWithBotInfo(info)) {
                const auto area = areas.find(bot->areaId);
                const std::string botZones = area != areas.end() ? area->second.zones() : std::string();
                if (bot->areaId == locationId || botZones == zoneFileUrl) {
                    zonesForNewBot(*bot);
                    bots.push_back(bot);
                    // A bot just made cannot be waiting already.
                    if (bot->sub == 0)
                        pendingActivation.push_back(bot);
                    known.emplace(std::make_pair(bot->botId, bot->areaId), bot.get());
                    anyAdded = true;
                }
            }
        }
        if (objectsReady && !activationSuspended)
            activationPending = true;
    }
    // The goal's icons and the activation order once for the whole event:
    // the result is that of doing both after every entry.
    if (anyAdded)
        setQuestGoal(GoalVO(questGoal));
    if (activationPending && objectsReady && !activationSuspended)
        sortPendingActivation();
}

void AreaMap::onAreaBotsDead(const EventParams& params)
{
    const int32_t area = getAnyValue<int32_t>(params, "areaId", 0);
    const auto* ids = findAnyValue<std::vector<int32_t>>(params, "ids");
    if (!ids)
        return;
    for (int32_t id : *ids) {
        if (auto bot = findBot(id, area))
            bot->requestRemoval();
    }
}

void AreaMap::onStatues(const EventParams& params)
{
    const auto* statues = findAnyValue<AmfLongMap<AmfLongMap<StatueData>>>(params, "statues");
    if (!statues)
        return;
    const auto& views = World::instance().getStatueViews();
    for (const auto& entry : *statues) {
        // A statue without holders has no view to show.
        if (entry.second.empty())
            continue;
        auto statue = std::make_shared<StatueObject>(this);
        Model::instance()->addListener(Evt::StatueUpdated, statue.get());
        statue->statueDatas = entry.second;
        const auto view = views.find(entry.second.begin()->second.viewId());
        if (view != views.end()) {
            statue->statueView = &view->second;
            statue->updateView();
        } else {
            statue->statueView = nullptr;
        }
        addSwfObject(statue);
    }
}
