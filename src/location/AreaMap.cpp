#include "location/AreaMap.h"

#include "core/Model.h"
#include "data/AreaZone.h"
#include "data/StaticTableRecords.h"
#include "data/World.h"
#include "location/GUIAreaButton.h"
#include "location/GUIMainArea.h"
#include "location/GUIMainAreaFrame.h"
#include "location/GUISubArea.h"
#include "location/GUISubAreaWindow.h"
#include "location/objects/BotObject2.h"
#include "location/objects/RazmapObject2.h"
#include "location/objects/SwfObject2.h"
#include "network/VeskuServer.h"
#include "player/UserVO.h"
#include "screens/main/MainGUI.h"
#include "swf/TSWFDefinition.h"

#include <algorithm>
#include <vector>

std::shared_ptr<AreaMap> AreaMap::create()
{
    return std::make_shared<AreaMap>();
}

AreaMap::AreaMap()
{
    Model* model = Model::instance();
    model->addListener(Evt::ResourceLoaded, this);
    model->addListener(Evt::AreaBots, this);
    model->addListener(Evt::AreaBotsDead, this);
    model->addListener(Evt::Statues, this);
    model->addListener(Evt::ChatUsers, this);
    model->addListener(Evt::ChatUsersDiff, this);
}

AreaMap::~AreaMap()
{
    freezeCountdown.onTick = nullptr;
    freezeCountdown.onFinish = nullptr;
    pendingActivation.clear();
    selectedObject.reset();
    for (ObjectList* list : {&bots, &swfObjects, &farmObjects, &razmapObjects, &buttons}) {
        for (const auto& object : *list)
            object->clearOwner();
        list->clear();
    }
}

void AreaMap::onEvent(Evt code, EventDispatcher* sender, const EventParams& params)
{
    switch (code) {
    case Evt::ResourceLoaded:
        onZoneFileLoaded(params);
        break;
    case Evt::Statues:
        onStatues(params);
        break;
    case Evt::AreaBots:
        onAreaBots(params);
        break;
    case Evt::AreaBotsDead:
        onAreaBotsDead(params);
        break;
    case Evt::ChatUsers:
    case Evt::ChatUsersDiff:
        if (World::instance().getUser().isAncientCapitalPhase())
            battlegroundSlotsDirty = true;
        break;
    default: break;
    }
    GUIWidget::onEvent(code, sender, params);
}

void AreaMap::resetLocation(int32_t newLocationId)
{
    zoneFileUrl.clear();
    for (ObjectList* list : {&bots, &swfObjects, &farmObjects, &razmapObjects, &buttons}) {
        for (const auto& object : *list)
            object->clearOwner();
        list->clear();
    }
    pendingActivation.clear();
    objectsReady = false;
    linkStates.clear();
    removeAllWidgets();
    subAreaId = 0;
    zoneCache.clear();
    selectedObject.reset();
    locationId = newLocationId;
    const auto& areas = World::instance().getAreas();
    const auto area = areas.find(newLocationId);
    if (area == areas.end())
        return;
    zoneFileUrl = area->second.zones();
    requestZoneFile(zoneFileUrl);
}

void AreaMap::draw() { drawObjects(subAreaId); }

void AreaMap::drawObjects(int32_t sub)
{
    if (battlegroundSlotsDirty && World::instance().getUser().isAncientCapitalPhase())
        battlegroundSlotsDirty = false;
    const auto visitIf = [sub](const std::shared_ptr<MapObject>& object) {
        if (object->sub == sub)
            object->visit();
    };
    for (const auto& object : razmapObjects)
        visitIf(object);
    for (const auto& object : swfObjects) {
        const auto* swf = dynamic_cast<const SwfObject2*>(object.get());
        if (swf && swf->underBots)
            visitIf(object);
    }
    for (const auto& object : farmObjects) {
        const auto* swf = dynamic_cast<const SwfObject2*>(object.get());
        if (!swf || swf->underBots)
            visitIf(object);
    }
    // Higher y first: bots further up are drawn under those in front.
    bots.sort([](const std::shared_ptr<MapObject>& a, const std::shared_ptr<MapObject>& b) {
        return a->getPosition().y > b->getPosition().y;
    });
    for (const auto& object : bots)
        visitIf(object);
    for (const auto& object : swfObjects) {
        const auto* swf = dynamic_cast<const SwfObject2*>(object.get());
        if (swf && !swf->underBots)
            visitIf(object);
    }
    for (const auto& object : farmObjects) {
        const auto* swf = dynamic_cast<const SwfObject2*>(object.get());
        if (swf && !swf->underBots)
            visitIf(object);
    }
    for (const auto& object : buttons)
        visitIf(object);
}

void AreaMap::clientUpdate(float dt)
{
    countdownTimerUpdate(freezeCountdown);
    if (activationPending) {
        // Activation may add or drop objects: the list is taken first.
        ObjectList pending;
        pending.swap(pendingActivation);
        for (const auto& object : pending) {
            object->activate();
            if (object == selectedObject)
                object->afterInteraction();
        }
        activationPending = false;
    }
    updateObjects(razmapObjects, subAreaId, dt);
    updateObjects(bots, subAreaId, dt);
    updateObjects(swfObjects, subAreaId, dt);
    updateObjects(farmObjects, subAreaId, dt);
    updateObjects(buttons, subAreaId, dt);
    GUIFrame::clientUpdate(dt);
}

void AreaMap::updateObjects(ObjectList& list, int32_t sub, float dt)
{
    for (auto it = list.begin(); it != list.end();) {
        const std::shared_ptr<MapObject> object = *it;
        if (object->removalRequested) {
            if (object == selectedObject)
                selectedObject.reset();
            removePending(object.get());
            object->clearOwner();
            it = list.erase(it);
            continue;
        }
        if (object->sub == sub)
            object->updateTree(dt);
        if (!object->viewReleased)
            removePending(object.get());
        ++it;
    }
}

void AreaMap::appendPending(const std::shared_ptr<MapObject>& object)
{
    if (std::find(pendingActivation.begin(), pendingActivation.end(), object) == pendingActivation.end())
        pendingActivation.push_back(object);
}

void AreaMap::removePending(const MapObject* object)
{
    pendingActivation.remove_if([object](const std::shared_ptr<MapObject>& p) { return p.get() == object; });
}

namespace {

// Whether a goes before b in the activation order. Not a strict weak
// ordering (an object without a link is equivalent to every other one), so
// it is applied pairwise by a merge sort of its own.
bool areaMapActivatesFirst(const std::shared_ptr<MapObject>& a, const std::shared_ptr<MapObject>& b)
{
    const bool farmA = a->kind == MapObject::KindFarm;
    const bool farmB = b->kind == MapObject::KindFarm;
    if (farmA != farmB)
        return farmA;
    return a->linkId != 0 && b->linkId != 0 && a->linkId < b->linkId;
}

void areaMapMergeSort(std::vector<std::shared_ptr<MapObject>>& items, size_t begin, size_t end,
                      std::vector<std::shared_ptr<MapObject>>& scratch)
{
    if (end - begin < 2)
        return;
    const size_t middle = begin + (end - begin) / 2;
    areaMapMergeSort(items, begin, middle, scratch);
    areaMapMergeSort(items, middle, end, scratch);
    scratch.clear();
    size_t left = begin;
    size_t right = middle;
    while (left < middle && right < end) {
        // The right one goes first only when it must: equal ones keep their order.
        if (areaMapActivatesFirst(items[right], items[left]))
            scratch.push_back(items[right++]);
        else
            scratch.push_back(items[left++]);
    }
    while (left < middle)
        scratch.push_back(items[left++]);
    while (right < end)
        scratch.push_back(items[right++]);
    std::move(scratch.begin(), scratch.end(), items.begin() + long(begin));
}

} // namespace

void AreaMap::sortPendingActivation()
{
    std::vector<std::shared_ptr<MapObject>> items(pendingActivation.begin(), pendingActivation.end());
    std::vector<std::shared_ptr<MapObject>> scratch;
    scratch.reserve(items.size());
    areaMapMergeSort(items, 0, items.size(), scratch);
    pendingActivation.assign(items.begin(), items.end());
}

std::shared_ptr<MapObject> AreaMap::pickObject(const cocos2d::CCPoint& mapPoint, int32_t sub, bool hover)
{
    for (ObjectList* list : {&bots, &swfObjects, &farmObjects, &razmapObjects, &buttons}) {
        for (const auto& object : *list) {
            if (hover) {
                if (object->hovered)
                    object->setHovered(false);
            } else {
                object->setSelected(false);
            }
        }
    }
    std::shared_ptr<MapObject> match;
    if (!hover) {
        float dy = 0.0f;
        if (sub != 0) {
            const auto& gui = World::instance().getMainGui();
            if (gui && gui->getSubAreaWindow() && gui->getSubAreaWindow()->getView())
                dy = float(gui->getSubAreaWindow()->getView()->getHeight());
        }
        for (ObjectList* list : {&swfObjects, &farmObjects, &bots, &razmapObjects, &buttons}) {
            const bool farm = list == &farmObjects;
            for (auto it = list->rbegin(); it != list->rend() && !match; ++it) {
                const auto& object = *it;
                if (farm ? object->pointerContains(mapPoint, 0.0f)
                         : object->sub == sub && object->pointerContains(mapPoint, dy))
                    match = object;
            }
            if (match)
                break;
        }
        if (match)
            match->setSelected(true);
    }
    if (!match) {
        for (ObjectList* list : {&swfObjects, &farmObjects, &bots, &razmapObjects, &buttons}) {
            for (auto it = list->rbegin(); it != list->rend() && !match; ++it) {
                const auto& object = *it;
                if (object->isVisible() && object->sub == sub && object->hitTest(mapPoint))
                    match = object;
            }
            if (match)
                break;
        }
        if (match) {
            if (hover) {
                if (!match->hovered)
                    match->setHovered(true);
            } else {
                match->setSelected(true);
            }
        }
    }
    if (!hover)
        selectedObject = match;
    return match;
}

std::shared_ptr<MapObject> AreaMap::findObjectByLinkId(int32_t id)
{
    if (id == 0)
        return nullptr;
    for (ObjectList* list : {&bots, &swfObjects}) {
        for (const auto& object : *list) {
            if (object->linkId == id)
                return object;
        }
    }
    return nullptr;
}

std::shared_ptr<BotObject2> AreaMap::findBot(int32_t botId, int32_t botLocationId)
{
    for (const auto& object : bots) {
        if (object->kind != MapObject::KindBot)
            continue;
        auto bot = std::dynamic_pointer_cast<BotObject2>(object);
        if (bot && bot->botId == botId && bot->areaId == botLocationId)
            return bot;
    }
    return nullptr;
}

void AreaMap::setFrontMovie(const std::shared_ptr<TSWFDefinition>& movie)
{
    if (!movie || !movie->movie || !movie->isLoadComplete())
        return;
    for (const auto& object : razmapObjects) {
        if (auto* razmap = dynamic_cast<RazmapObject2*>(object.get()))
            razmap->initWithLocationMovie(movie);
    }
}

void AreaMap::showSubArea(int32_t sub)
{
    activationPending = true;
    sortPendingActivation();
    if (sub != 0) {
        for (ObjectList* list : {&razmapObjects, &swfObjects, &farmObjects, &bots, &buttons}) {
            for (const auto& object : *list) {
                if (object->sub != sub)
                    continue;
                object->activate();
                if (object == selectedObject)
                    object->afterInteraction();
                object->updateActionIcon();
            }
        }
    }
    activationSuspended = false;
}

void AreaMap::hideSubArea(int32_t sub)
{
    if (sub == 0) {
        pendingActivation.clear();
        activationPending = false;
        activationSuspended = true;
    }
    for (ObjectList* list : {&razmapObjects, &swfObjects, &farmObjects, &bots, &buttons}) {
        for (const auto& object : *list) {
            if (object->removalRequested || (sub != 0 && object->sub != sub))
                continue;
            object->deactivate();
            if (object->sub == 0)
                appendPending(object);
        }
    }
}

void AreaMap::freezeArea()
{
    World& world = World::instance();
    const int32_t delay = world.getSettings().changeAreaDelay();
    freezeCountdown.start(getServerTime() + double(delay));
    freezeCountdown.secondsShown = delay;
    freezeCountdown.setOnFinish([this] { unfreezeArea(); });
    const auto& links = world.getAreaLinks();
    for (const auto& object : swfObjects) {
        const auto link = links.find(object->linkId);
        if (link != links.end() && link->second.getToId() != 0)
            object->frozen = true;
    }
}

void AreaMap::unfreezeArea()
{
    freezeCountdown.endTime = 0.0;
    for (const auto& object : swfObjects) {
        if (object->linkId != 0)
            object->frozen = false;
    }
}

void unselectAreaMapObjects(GUIMainAreaFrame* frame)
{
    if (!frame || !frame->getArea() || !frame->getArea()->getAreaMap())
        return;
    AreaMap& map = *frame->getArea()->getAreaMap();
    for (AreaMap::ObjectList* list : {&map.bots, &map.swfObjects, &map.farmObjects, &map.razmapObjects, &map.buttons})
        for (const auto& object : *list)
            object->setSelected(false);
}
