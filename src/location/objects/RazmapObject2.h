#pragma once

#include "location/objects/MapObject.h"

#include <memory>

class AlphaTestNode;
class TSWFButtonPlayer;
class TSWFDefinition;

// A part of the location picture itself ("Loc" > "objects" > "object<n>" of
// the location's front movie), placed where it stands in that movie and hit
// on its opaque pixels only.
class RazmapObject2 : public MapObject {
public:
    explicit RazmapObject2(GUIFrame* owner);
    ~RazmapObject2() override;

    void draw() override;
    void update(float dt) override;

    void parseClientData(const std::string& text) override;
    void setSelected(bool on) override;
    bool hitTest(const cocos2d::CCPoint& point) override;
    void setTargeted(bool on) override;
    void updateTint() override;

    virtual bool initWithLocationMovie(const std::shared_ptr<TSWFDefinition>& movie);

    std::shared_ptr<TSWFButtonPlayer> player;
    std::shared_ptr<TSWFDefinition> locationMovie;
    int32_t objectNumber = 0;
    std::shared_ptr<AlphaTestNode> alphaMask;
};
