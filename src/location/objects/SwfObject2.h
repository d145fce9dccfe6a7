#pragma once

#include "data/AmfRecord.h"
#include "location/objects/MapObject.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

class AlphaTestNode;
class GUISprite;
class TSWFDefinition;
class TSWFPlayer;

// A decorative or clickable object of the location drawn by a movie of
// "areaObjects": a house, a portal, a battleground flag. Its placement and
// behaviour come from the client data of its area link; large pictures are
// hit on their opaque pixels, small ones near their centre.
class SwfObject2 : public MapObject {
public:
    explicit SwfObject2(GUIFrame* owner);
    ~SwfObject2() override;

    void onEvent(Evt code, EventDispatcher* sender, const EventParams& params) override;
    void visit() override;
    void update(float dt) override;

    void buildView() override;
    void layoutActionIcon() override;
    void parseClientData(const std::string& text) override;
    void setSelected(bool on) override;
    bool hitTest(const cocos2d::CCPoint& point) override;
    void setTargeted(bool on) override;
    void activate() override;
    void deactivate() override;
    bool initWithLink(int32_t linkId, const std::string& clientData) override;
    void updateTint() override;

    void setFightText(const std::string& text);
    void loadSwf();
    void buildSelector(const std::string& frameLabel);

    std::shared_ptr<TSWFPlayer> mainPlayer;
    std::shared_ptr<TSWFPlayer> selectorPlayer;
    int32_t areaObjectId = 0;
    int32_t effectItemTplId = 0;
    bool underBots = false;
    std::string label;
    std::string swfUrl;
    float scale = 1.0f;
    std::shared_ptr<AlphaTestNode> alphaMask;
    int32_t animDelay = 0;
    int32_t animDelayLeft = 0;
    bool enabled = true;
    bool noFog = false;
    std::string fightText;
    std::shared_ptr<GUISprite> picture;
    std::optional<std::pair<int32_t, int32_t>> focusPoint;
    std::shared_ptr<cocos2d::CCNode> hitNode;
    std::shared_ptr<TSWFDefinition> swfDefinition;
    bool oppTeamUser = false;
    bool oppTeamFlagman = false;
    bool fight = false;
    bool flagFight = false;
    int32_t battleKind = 0;
    bool hidden = false;
    float animSize[2] = {0.0f, 0.0f};
    AmfRecord assignedData;
    std::string assignedText;
};
