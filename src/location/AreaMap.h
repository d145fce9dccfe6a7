#pragma once

#include "gui/core/GUIFrame.h"
#include "player/GoalVO.h"
#include "resources/CountdownTimer.h"

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace core {
class Amf;
}
class AreaZone;
class BotObject2;
class GUIMainAreaFrame;
class MapObject;
class SwfObject2;
class TSWFDefinition;

// The scene of one location: it owns every map object of the location in
// five lists (bots, SWF objects and statues, farm objects, razmap objects,
// area buttons), fills them from the location's area links and the
// server's events, places bots in the zones of the location's zone file,
// draws the objects itself in fixed layers (they are not child nodes),
// updates them every frame, drops those that asked to be removed and picks
// the object under the pointer. Main thread only.
class AreaMap : public GUIFrame {
public:
    using ObjectList = std::list<std::shared_ptr<MapObject>>;
    using ZoneMap = std::map<std::string, AreaZone>;

    // Zone files above this size are not decoded, and at most this many zones
    // are read from one file.
    static constexpr size_t MaxZoneFileBytes = 8u * 1024u * 1024u;
    static constexpr size_t MaxZonesPerFile = 1024;

    static std::shared_ptr<AreaMap> create();

    AreaMap();
    ~AreaMap() override;

    void onEvent(Evt code, EventDispatcher* sender, const EventParams& params) override;
    void draw() override;
    void clientUpdate(float dt) override;

    // Empties the map for the location and asks for its zone file.
    void resetLocation(int32_t newLocationId);

    std::shared_ptr<MapObject> pickObject(const cocos2d::CCPoint& mapPoint, int32_t sub, bool hover);
    std::shared_ptr<MapObject> findObjectByLinkId(int32_t id);
    std::shared_ptr<BotObject2> findBot(int32_t botId, int32_t botLocationId);
    void setFrontMovie(const std::shared_ptr<TSWFDefinition>& movie);
    void drawObjects(int32_t sub);
    void updateObjects(ObjectList& list, int32_t sub, float dt);
    void showSubArea(int32_t sub);
    void hideSubArea(int32_t sub);
    void sortPendingActivation();
    void freezeArea();

    void updateLinkObjects(const std::map<int32_t, int32_t>& newStates);
    void addSwfObject(const std::shared_ptr<SwfObject2>& object);
    void setQuestGoal(const GoalVO& goal);

    // Zones (the location's zone file and those of its bots).
    void requestZoneFile(const std::string& url);
    void placeBotInZone(BotObject2& bot, const ZoneMap& zones);
    // The zones of a zone file's bytes; none for bytes that do not decode
    // to an object with "masks" or that exceed MaxZoneFileBytes.
    static ZoneMap readZoneFile(const uint8_t* data, size_t size);
    // A zone member as the zone file's integer.
    static int32_t zoneInteger(const core::Amf& value);

    int32_t locationId = 0;
    int32_t subAreaId = 0;
    bool battlegroundSlotsDirty = false;
    std::string zoneFileUrl;
    std::map<std::string, ZoneMap> zoneCache;
    bool objectsReady = false;
    std::map<int32_t, int32_t> linkStates;
    GoalVO questGoal;
    ObjectList bots;
    ObjectList swfObjects;
    ObjectList farmObjects;
    ObjectList razmapObjects;
    ObjectList buttons;
    std::shared_ptr<MapObject> selectedObject;
    bool activationPending = false;
    bool activationSuspended = false;
    ObjectList pendingActivation;
    CountdownTimer freezeCountdown;

private:
    void unfreezeArea();
    void zonesForNewBot(BotObject2& bot);
    void appendPending(const std::shared_ptr<MapObject>& object);
    void removePending(const MapObject* object);
    void onZoneFileLoaded(const EventParams& params);
    void onAreaBots(const EventParams& params);
    void onAreaBotsDead(const EventParams& params);
    void onStatues(const EventParams& params);
    void applyBotQuestStatus(BotObject2& bot, int32_t status);
    void applySwfQuestStatus(SwfObject2& object, int32_t status);
};

// Clears the selection of every object of the location screen's map.
void unselectAreaMapObjects(GUIMainAreaFrame* frame);
