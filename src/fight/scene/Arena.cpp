#include "fight/scene/Arena.h"

#include "core/AlertRequest.h"
#include "core/Model.h"
#include "engine/CCData.h"
#include "engine/CCDirector.h"
#include "engine/CCSprite.h"
#include "engine/CCSpriteFrame.h"
#include "engine/CCSpriteFrameCache.h"
#include "engine/CCTexture2D.h"
#include "fight/scene/ArenaPackage.h"
#include "media/Audio.h"
#include "media/BinaryBattleManager.h"
#include "media/MagicEmitter.h"
#include "resources/TextureUtils.h"

#include <algorithm>
#include <cmath>

std::shared_ptr<Arena> Arena::create(const cocos2d::CCNodePtr& frontPair, const cocos2d::CCNodePtr& backPair)
{
    return std::make_shared<Arena>(frontPair, backPair);
}

Arena::Arena(const cocos2d::CCNodePtr& front, const cocos2d::CCNodePtr& back) : frontPair(front), backPair(back)
{
    frontLayer = cocos2d::CCNode::create();
    addChild(frontLayer, 2.0f);
    frontLayer->setAnchorPoint(cocos2d::CCPoint(0.0f, 0.0f));
    backLayer = cocos2d::CCNode::create();
    addChild(backLayer, 1.0f);
    backLayer->setAnchorPoint(cocos2d::CCPoint(0.0f, 0.0f));
    camera.frontLayer = frontLayer;
    camera.reset();
    const float zs[3] = {10.0f, 9.0f, 2.0f};
    for (size_t i = 0; i < effectEmitters.size(); ++i) {
        effectEmitters[i] = MagicEmitter::create("");
        effectEmitters[i]->setAnchorPoint(cocos2d::CCPoint(0.5f, 0.5f));
        effectEmitters[i]->setScale(0.5f);
        addChild(effectEmitters[i], zs[i]);
    }
}

Arena::~Arena()
{
    clear();
}

std::string Arena::textureKeyFor(const std::string& packagePath)
{
    return BinaryBattleManager::packageStem(packagePath) + "/" + ArenaPackage::atlasMember();
}

void Arena::waitForPackage(const std::string& path)
{
    arenaPackagePath = path;
    if (!waiting) {
        Model::instance()->addListener(Evt::ResourceLoaded, this);
        waiting = true;
    }
}

void Arena::stopWaiting()
{
    if (waiting) {
        Model::instance()->removeListener(Evt::ResourceLoaded, this);
        waiting = false;
    }
}

void Arena::onEvent(Evt code, EventDispatcher* /*sender*/, const EventParams& params)
{
    if (code != Evt::ResourceLoaded || arenaPackagePath.empty())
        return;
    if (getAnyValue<std::string>(params, "url", std::string()) != arenaPackagePath)
        return;
    const auto data = getAnyValue<std::shared_ptr<cocos2d::CCData>>(params, "data", nullptr);
    if (getAnyValue<bool>(params, "success", false) && data)
        loadPackage(data);
    build();
}

void Arena::releaseAtlas()
{
    if (arenaTextureKey.empty())
        return;
    if (const auto texture = findCachedTexture(arenaTextureKey)) {
        cocos2d::CCSpriteFrameCache::sharedSpriteFrameCache()->removeSpriteFramesFromTexture(texture);
        removeUnusedTextures();
    }
}

void Arena::loadPackage(const std::shared_ptr<cocos2d::CCData>& data)
{
    ArenaPackage package = ArenaPackage::read(data);
    releaseAtlas();
    arenaTextureKey = textureKeyFor(arenaPackagePath);
    std::shared_ptr<cocos2d::CCTexture2D> texture;
    if (package.atlas)
        texture = Image::createTexture(arenaTextureKey, package.atlas, false);
    if (texture && package.frames)
        cocos2d::CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithDictionary(package.frames, texture);
    arenaLayout = package.layout;
}

void Arena::build()
{
    if (changeInFight)
        clear();
    stopWaiting();
    Vesku::Network::hideLoader();
    arenaPackagePath.clear();
    libObjects.clear();

    const ArenaPackage::Layout layout = ArenaPackage::readLayout(arenaLayout);
    arenaSize = cocos2d::CCSize(layout.width, layout.height);
    frontPairLine = int32_t(layout.height - 374.0f);
    backPairLine = int32_t(layout.height - 294.0f);
    setContentSize(arenaSize);
    backLayer->setContentSize(arenaSize);
    frontLayer->setContentSize(arenaSize);
    for (const auto& emitter : effectEmitters)
        emitter->setPosition(cocos2d::CCPoint(layout.width / 2.0f, layout.height / 2.0f));

    const auto frames = cocos2d::CCSpriteFrameCache::sharedSpriteFrameCache();
    for (const ArenaPackage::Layer& layer : layout.layers) {
        if (layer.file.empty())
            continue;
        const cocos2d::CCSpriteFramePtr frame = frames->spriteFrameByName(layer.file);
        if (!frame)
            continue;
        auto sprite = cocos2d::CCSprite::createWithSpriteFrame(frame);
        if (!sprite)
            continue;
        const cocos2d::CCSize size = sprite->getContentSize();
        const float w = size.width != 0.0f ? size.width : 1.0f;
        const float h = size.height != 0.0f ? size.height : 1.0f;
        sprite->setAnchorPoint(cocos2d::CCPoint(-layer.anchorX / w, (layer.anchorY + h) / h));
        sprite->setPosition(cocos2d::CCPoint(layer.x, layout.height - layer.y));
        auto object = std::make_shared<LibObject>();
        object->file = layer.file;
        object->type = layer.type;
        object->position = sprite->getPosition();
        object->node = sprite;
        libObjects.push_back(std::move(object));
    }

    for (const auto& object : libObjects) {
        std::weak_ptr<cocos2d::CCNode>* slot = nullptr;
        bool back = true;
        if (object->type == "sky")
            slot = &camera.sky;
        else if (object->type == "bg1")
            slot = &camera.bg1;
        else if (object->type == "bg2")
            slot = &camera.bg2;
        else if (object->type == "floor") {
            slot = &camera.floor;
            back = false;
        }
        if (!slot)
            continue;
        if (const auto old = slot->lock())
            camera.removeInitPos(old);
        *slot = object->node;
        camera.setInitPos(object->node, cocos2d::CCPoint(0.0f, 0.0f));
        (back ? backLayer : frontLayer)->addChild(object->node, 0.0f);
    }

    addObjects(false);
    placePair(backPair, backPairLine);
    placePair(frontPair, frontPairLine);
    addObjects(true);

    if (!changeInFight) {
        const auto& emitter = effectEmitters[0];
        emitter->clear();
        emitter->effectName = "fight_2150ms";
        emitter->spareName.clear();
        emitter->load();
        if (emitter->emitter())
            emitter->play(false);
        playSound("darko_level_up");
    }

    EventParams params;
    params["changeInFight"] = changeInFight;
    dispatchEvent(Evt::ArenaLoaded, params);
    Model::instance()->queueEvent(Evt::ArenaLoaded, params);
    changeInFight = false;
}

void Arena::placePair(const cocos2d::CCNodePtr& pair, int32_t y)
{
    if (!pair)
        return;
    pair->setAnchorPoint(cocos2d::CCPoint(0.5f, 0.0f));
    pair->setPosition(cocos2d::CCPoint(530.0f, float(y)));
    if (pair->getParent())
        pair->getParent()->removeChild(pair);
    frontLayer->addChild(pair, 0.0f);
    camera.addObject(pair, 530.0f, float(y));
}

void Arena::addObjects(bool nearZone)
{
    for (const auto& object : libObjects) {
        if (object->type != "objects" || !object->node)
            continue;
        const float y = object->position.y;
        const bool taken = nearZone ? y < float(frontPairLine) : y > float(backPairLine);
        if (!taken)
            continue;
        frontLayer->addChild(object->node, 0.0f);
        camera.addObject(object->node, object->position.x, object->position.y);
    }
}

void Arena::clear()
{
    if (!changeInFight) {
        releaseAtlas();
        arenaLayout = XMLNode();
        arenaTextureKey.clear();
        arenaId = 0;
    }
    arenaPackagePath.clear();
    if (backLayer)
        backLayer->removeAllChildren();
    if (frontLayer)
        frontLayer->removeAllChildren();
    libObjects.clear();
    targetX = currentX = 0.0f;
    camera.reset();
    for (const auto& emitter : effectEmitters)
        if (emitter)
            emitter->clear();
    stopWaiting();
}

void Arena::update(float dt)
{
    if (targetX == currentX)
        return;
    const float d = targetX - currentX;
    float next = targetX;
    if (std::fabs(d) >= 0.05f) {
        const float v = d > 0.0f ? 0.1f : -0.1f;
        next = 0.1f * targetX + 0.9f * (currentX + v * dt);
    }
    currentX = next;
    setPosition(cocos2d::CCPoint(next, getPosition().y));
}

namespace arena_touch_detail {

float touchX(const cocos2d::CCTouchSet& touches)
{
    const cocos2d::CCPoint point = (*touches.begin())->position;
    const auto director = cocos2d::CCDirector::sharedDirector();
    return director ? director->convertToGL(point).x : point.x;
}

} // namespace arena_touch_detail

void Arena::touchBegan(const cocos2d::CCTouchSet& touches)
{
    dragging = true;
    if (!touches.empty() && *touches.begin())
        dragStartX = arena_touch_detail::touchX(touches);
}

void Arena::touchMoved(const cocos2d::CCTouchSet& touches)
{
    if (!dragging || touches.empty() || !*touches.begin())
        return;
    const float yaw = std::clamp(arena_touch_detail::touchX(touches) - dragStartX, -180.0f, 180.0f);
    camera.setYaw(yaw);
}

void Arena::touchEnded(const cocos2d::CCTouchSet& /*touches*/)
{
    dragging = false;
    camera.setYaw(0.0f);
}
