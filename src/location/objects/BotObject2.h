#pragma once

#include "location/objects/MapObject.h"
#include "resources/CountdownTimer.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class AreaBotInfo;
class BotTpl;
class GUILabel;
class GUISprite;
class TSWFDefinition;
class TSWFPlayer;

// The geometry of the zone a bot walks in, set by the map when the zone file
// is read: a rotated square grid laid over the location picture.
struct BotZoneGrid {
    std::string name;
    float size[2] = {0.0f, 0.0f};
    float scale[2] = {1.0f, 1.0f};
    float angle = 0.0f;
    float origin[2] = {0.0f, 0.0f};
    int32_t columns = 0;
    int32_t rows = 0;
    int32_t startCell[2] = {0, 0};
    float zoneScale = 1.0f;
    bool ready = false;
    std::vector<uint8_t> mask;
};

// A bot on the location map: a SWF animation that walks at random over the
// walkable cells of its zone or stands facing a fixed direction, with a
// level label, an elite or boss ring, a selector picture, a fight icon and
// a fictive respawn after the player dealt with it.
class BotObject2 : public MapObject {
public:
    explicit BotObject2(GUIFrame* owner);
    ~BotObject2() override;

    void onEvent(Evt code, EventDispatcher* sender, const EventParams& params) override;
    void update(float dt) override;

    bool isOnCurrentArea() override;
    void buildView() override;
    void layoutActionIcon() override;
    void setSelected(bool on) override;
    void setHovered(bool on) override;
    bool hitTest(const cocos2d::CCPoint& point) override;
    void setTargeted(bool on) override;
    void updateLevelColor() override;
    void activate() override;
    void deactivate() override;
    void afterInteraction() override;
    bool initWithLink(int32_t linkId, const std::string& clientData) override;
    void updateTint() override;

    virtual bool initWithBotInfo(const AreaBotInfo& info);

    void setLevel(int32_t value);
    void setFightId(const std::string& text);
    void initiateFictiveRespawn(double minTime, double maxTime);
    void setDirection(int32_t code);
    // The node position of a point between cell and targetCell (t 0 to 1).
    cocos2d::CCPoint gridPoint(float t) const;
    // Puts the bot on the point of the current step.
    void placeOnStep(float t);
    // The end of a step: the bot pauses or picks a walkable neighbour.
    void walkStep();

    std::shared_ptr<GUISprite> fightIcon;
    std::shared_ptr<GUISprite> selector;
    std::shared_ptr<GUILabel> levelLabel;
    float animSize[2] = {0.0f, 0.0f};
    int32_t botId = 0;
    int32_t botTplId = 0;
    std::string fightId;
    int32_t level = 0;
    int32_t areaId = 0;
    bool stationary = false;
    int32_t sector = 6;
    bool ghost = false;
    int32_t npc = 0;
    int32_t hideHP = 0;
    double minRespawnTime = 0.0;
    double maxRespawnTime = 0.0;
    CountdownTimer respawnCountdown;
    float scale = 1.0f;
    float mirror = 1.0f;
    float perspective = 1.0f;
    int32_t cell[2] = {0, 0};
    int32_t targetCell[2] = {0, 0};
    float stepTime = 2.0f;
    float stepElapsed = 0.0f;
    std::string zone;
    std::string zones;
    BotZoneGrid zoneGrid;
    int32_t direction = -1;
    std::shared_ptr<TSWFPlayer> mainPlayer;
    std::shared_ptr<cocos2d::CCNode> hitNode;
    std::shared_ptr<TSWFPlayer> selectorPlayer;
    std::shared_ptr<TSWFDefinition> swfDefinition;
    std::string swfUrl;

private:
    const BotTpl* botTemplate() const;
    void applyBotTemplate();
    bool showDirectionSymbol(const std::string& name);
    void applyGhostBlending();
    void updateSelectorLook();
};
