#pragma once

#include "core/EventDispatcher.h"
#include "core/XMLNode.h"
#include "engine/CCNode.h"
#include "engine/CCTouch.h"
#include "fight/scene/Camera.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace cocos2d {
class CCSprite;
class CCData;
} // namespace cocos2d
class MagicEmitter;

// The scene node a fight is shown on: the layered picture of an arena
// package (sky, background layers, floor and standing objects), the two
// fighter pairs standing in it and the camera that swings the picture. It
// draws nothing itself. Each fight the arena-loading step fills it; the
// finished build is announced with Evt::ArenaLoaded {"changeInFight"} on the
// arena and queued on Model.
class Arena : public cocos2d::CCNode, public EventDispatcher {
public:
    // One placed layer of the layout.
    struct LibObject {
        std::string file;
        std::string type;
        cocos2d::CCPoint position;
        std::shared_ptr<cocos2d::CCSprite> node;
    };

    static std::shared_ptr<Arena> create(const cocos2d::CCNodePtr& frontPair, const cocos2d::CCNodePtr& backPair);

    Arena(const cocos2d::CCNodePtr& frontPair, const cocos2d::CCNodePtr& backPair);
    ~Arena() override;

    void onEvent(Evt code, EventDispatcher* sender, const EventParams& params) override;
    void draw() override {}
    void update(float dt) override;
    virtual void touchBegan(const cocos2d::CCTouchSet& touches);
    virtual void touchMoved(const cocos2d::CCTouchSet& touches);
    virtual void touchEnded(const cocos2d::CCTouchSet& touches);

    // Builds the scene from the layout held; announces Evt::ArenaLoaded.
    void build();
    // Empties the scene; outside a change in fight also the atlas, layout
    // and arena id.
    void clear();
    // Reads a downloaded package (atlas, frames, layout); a missing member
    // is left out, a broken layout leaves the empty one.
    void loadPackage(const std::shared_ptr<cocos2d::CCData>& data);
    // Starts listening for the package's arrival.
    void waitForPackage(const std::string& path);

    int32_t getFrontPairLine() const { return frontPairLine; }
    int32_t getBackPairLine() const { return backPairLine; }
    const std::shared_ptr<cocos2d::CCNode>& getFrontLayer() const { return frontLayer; }
    const std::shared_ptr<cocos2d::CCNode>& getBackLayer() const { return backLayer; }
    const std::array<std::shared_ptr<MagicEmitter>, 3>& getEmitters() const { return effectEmitters; }

    // The texture key of an arena package: the path without its extension
    // (cut at the last "." of its last segment) and the atlas member.
    static std::string textureKeyFor(const std::string& packagePath);

    cocos2d::CCNodePtr frontPair;
    cocos2d::CCNodePtr backPair;
    Camera camera;
    std::shared_ptr<cocos2d::CCNode> backLayer;
    std::shared_ptr<cocos2d::CCNode> frontLayer;
    cocos2d::CCSize arenaSize;
    std::vector<std::shared_ptr<LibObject>> libObjects;
    float targetX = 0.0f;
    float currentX = 0.0f;
    bool dragging = false;
    float dragStartX = 0.0f;
    XMLNode arenaLayout;
    std::string arenaPackagePath;
    std::string arenaTextureKey;
    bool changeInFight = false;
    std::array<std::shared_ptr<MagicEmitter>, 3> effectEmitters;
    int32_t arenaId = 0;

private:
    void addObjects(bool nearZone);
    void placePair(const cocos2d::CCNodePtr& pair, int32_t y);
    void releaseAtlas();
    void stopWaiting();

    int32_t frontPairLine = 0;
    int32_t backPairLine = 0;
    bool waiting = false;
};
