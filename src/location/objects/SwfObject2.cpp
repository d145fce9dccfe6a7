#include "location/objects/SwfObject2.h"

#include "core/Model.h"
#include "data/StaticTableRecords.h"
#include "data/World.h"
#include "engine/CCData.h"
#include "features/notifications/ActionPointer.h"
#include "gui/widgets/GUISprite.h"
#include "location/GUISubArea.h"
#include "media/VideoSprite.h"
#include "resources/AlphaTestNode.h"
#include "resources/ResourceManager.h"
#include "swf/TAnimationsManager.h"
#include "swf/TSWFAnimation.h"
#include "swf/TSWFDefinition.h"
#include "swf/TSWFPlayer.h"
#include "swf/display/character.h"

#include <cmath>
#include <cstdlib>


SwfObject2::SwfObject2(GUIFrame* ownerFrame) : MapObject(KindSwf, ownerFrame)
{
    viewContainer = cocos2d::CCNode::create();
    viewContainer->setPosition(cocos2d::CCPoint(0.0f, 0.0f));
    addChild(viewContainer, 1.0f);
    picture = GUISprite::create("");
    picture->setScale(1.0f);
    addChild(picture, 2.0f);
}

SwfObject2::~SwfObject2() = default;

bool SwfObject2::initWithLink(int32_t id, const std::string& clientData)
{
    if (World::instance().getAreaLinks().find(id) == World::instance().getAreaLinks().end())
        return false;
    MapObject::initWithLink(id, clientData);
    if (ring) {
        ring->setPosition(0, -6, 0x1 | 0x2);
        ring->setScale(scale);
    }
    return true;
}

void SwfObject2::parseClientData(const std::string& text)
{
    MapObject::parseClientData(text);
    setPosition(cocos2d::CCPoint(float(std::atol(clientDataValue(text, "x:", false).c_str())),
                                 -float(std::atol(clientDataValue(text, "y:", false).c_str()))));
    setActionIcon(clientDataValue(text, "status:", true));
    label = clientDataValue(text, "label:", true);
    const std::string under = clientDataValue(text, "underBots:", true);
    if (!under.empty())
        underBots = std::atoi(under.c_str()) == 1;
    areaObjectId = std::atoi(clientDataValue(text, "src:", false).c_str());
    const std::string delay = clientDataValue(text, "animDelay:", true);
    if (!delay.empty()) {
        animDelay = std::atoi(delay.c_str());
        animDelayLeft = animDelay;
    }
    const std::string enabledValue = clientDataValue(text, "enabled:", true);
    if (!enabledValue.empty())
        enabled = std::atoi(enabledValue.c_str()) == 1;
    const std::string fog = clientDataValue(text, "noFog:", true);
    if (!fog.empty())
        noFog = std::atoi(fog.c_str()) == 1;
    const float s = std::atoi(clientDataValue(text, "mirror:", false).c_str()) < 0 ? -1.0f : 1.0f;
    const double scaleValue = std::atof(clientDataValue(text, "scale:", false).c_str());
    if (scaleValue != 0.0) {
        scale = float(scaleValue);
        viewContainer->setScaleX(s * scale);
        viewContainer->setScaleY(scale);
    } else {
        viewContainer->setScaleX(s);
        viewContainer->setScaleY(1.0f);
    }
    const double rotate = std::atof(clientDataValue(text, "rotate:", false).c_str());
    if (rotate != 0.0)
        viewContainer->setRotation(float(rotate));
    const std::string magic = clientDataValue(text, "magic:", true);
    if (!magic.empty())
        effectItemTplId = std::atoi(magic.c_str());
    const std::string fx = clientDataValue(text, "focusPointX:", true);
    const std::string fy = clientDataValue(text, "focusPointY:", true);
    if (!fx.empty() && !fy.empty())
        focusPoint = std::make_pair(std::atoi(fx.c_str()), std::atoi(fy.c_str()));
    const auto readFlag = [&text](const char* key, bool& flag) {
        const std::string value = clientDataValue(text, key, true);
        if (!value.empty())
            flag = std::atoi(value.c_str()) != 0;
    };
    readFlag("oppTeamUser:", oppTeamUser);
    readFlag("oppTeamFlagman:", oppTeamFlagman);
    readFlag("fight:", fight);
    readFlag("flagFight:", flagFight);
    const std::string kindValue = clientDataValue(text, "kind:", true);
    if (!kindValue.empty())
        battleKind = std::atoi(kindValue.c_str());
}

void SwfObject2::setFightText(const std::string& text)
{
    fightText = text;
    picture->setImage(fightText.empty() ? "" : "static/data/gui/icons/area_fights/pveIcon.png", true);
    picture->setPosition(0, 0, 0x1 | 0x20);
}

void SwfObject2::onEvent(Evt code, EventDispatcher* sender, const EventParams& params)
{
    if (code == Evt::ResourceLoaded) {
        takeFetchedMovie(params, swfUrl, swfDefinition);
        return;
    }
    MapObject::onEvent(code, sender, params);
}

void SwfObject2::visit()
{
    if (hidden)
        return;
    MapObject::visit();
}

void SwfObject2::activate()
{
    if (!viewReleased)
        return;
    loadSwf();
    lowerHideCount();
}

void SwfObject2::loadSwf()
{
    const auto& objects = World::instance().getAreaObjects();
    const auto record = objects.find(areaObjectId);
    if (record == objects.end())
        return;
    if (!mainPlayer && !selectorPlayer) {
        swfUrl = record->second.swfMobile() ? *record->second.swfMobile() : record->second.swf();
        fetchMovie(swfUrl, swfDefinition);
        if (isMovieLoaded(swfDefinition))
            buildView();
    }
    if (effectItemTplId != 0)
        playEffect(effectItemTplId);
}

void SwfObject2::buildSelector(const std::string& frameLabel)
{
    if (selectorPlayer) {
        if (hitNode) {
            hitNode->removeChild(selectorPlayer);
            viewContainer->removeChild(hitNode);
        } else if (alphaMask) {
            alphaMask->removeChild(selectorPlayer);
            viewContainer->removeChild(alphaMask);
        }
    }
    selectorPlayer.reset();
    hitNode.reset();
    alphaMask.reset();
    smallPicture = false;
    selectorPlayer = TSWFPlayer::create(swfDefinition, "object", "selector", frameLabel);
    if (!selectorPlayer)
        return;
    selectorPlayer->play(frameLabel, false, false);
    playerToFirstFrame(selectorPlayer);
    const auto& animation = selectorPlayer->getAnimation();
    const float w = animation->size[0];
    const float h = animation->size[1];
    const float bx = animation->offset[0];
    const float by = animation->offset[1];
    if (w < 80.0f && h < 80.0f) {
        smallPicture = true;
        hitNode = cocos2d::CCNode::create();
        hitNode->setAnchorPoint(cocos2d::CCPoint(0.0f, 1.0f));
        hitNode->setPosition(cocos2d::CCPoint(bx, -by));
        hitNode->setContentSize(cocos2d::CCSize(w, h));
        viewContainer->addChild(hitNode, 0.0f);
        hitNode->addChild(selectorPlayer, 0.0f);
    } else {
        selectorPlayer->setPosition(cocos2d::CCPoint(0.0f, 0.0f));
        selectorPlayer->setContentSize(cocos2d::CCSize(w, h));
        alphaMask = AlphaTestNode::create(int32_t(w), int32_t(h));
        viewContainer->addChild(alphaMask, 0.0f);
        alphaMask->setPosition(cocos2d::CCPoint(bx, -by));
        alphaMask->addChild(selectorPlayer, 0.5f);
    }
    selectorPlayer->setVisible(false);
}

void SwfObject2::buildView()
{
    viewReleased = false;
    if (!isMovieLoaded(swfDefinition))
        return;
    swfDefinition->prepare();
    if (!selectorPlayer) {
        buildSelector("");
        layoutActionIcon();
    }
    if (!mainPlayer) {
        mainPlayer = TSWFPlayer::create(swfDefinition, "object", "obj", label);
        if (mainPlayer) {
            viewContainer->addChild(mainPlayer, -1.0f);
            mainPlayer->setPosition(cocos2d::CCPoint(0.0f, 0.0f));
            mainPlayer->play(label, true, animDelay == 0);
            animSize[0] = mainPlayer->getAnimation()->size[0];
            animSize[1] = mainPlayer->getAnimation()->size[1];
            swfUrl.clear();
        }
    }
    updateTint();
}

void SwfObject2::update(float dt)
{
    if (swfDefinition && !mainPlayer && !swfUrl.empty() && isMovieLoaded(swfDefinition)) {
        swfDefinition->prepare();
        buildView();
    }
    if (animDelayLeft > 0)
        animDelayLeft -= int32_t(dt * 1000.0f);
    if (mainPlayer)
        mainPlayer->setTimeScale(float(animSpeed));
    MapObject::update(dt);
}

bool SwfObject2::hitTest(const cocos2d::CCPoint& point)
{
    if (frozen || !enabled || hidden || animDelayLeft >= 1)
        return false;
    if (smallPicture && hitNode) {
        const cocos2d::CCSize& size = hitNode->getContentSize();
        const cocos2d::CCPoint a = hitNode->convertToWorldSpace(cocos2d::CCPoint(0.0f, 0.0f));
        const cocos2d::CCPoint b = hitNode->convertToWorldSpace(cocos2d::CCPoint(size.width, size.height));
        const float dx = point.x - (std::min(a.x, b.x) + size.width / 2.0f);
        const float dy = point.y - (std::min(a.y, b.y) + size.height / 2.0f);
        return std::sqrt(dx * dx + dy * dy) < 40.0f;
    }
    if (alphaMask)
        return alphaMask->hitTest(point.x, point.y);
    return false;
}

void SwfObject2::layoutActionIcon()
{
    float dx = iconOffset[0];
    float dy = iconOffset[1];
    if (!targetIcon.empty() && (targetIconOffset[0] != 0.0f || targetIconOffset[1] != 0.0f)) {
        dx = targetIconOffset[0];
        dy = targetIconOffset[1];
    }
    const cocos2d::CCPoint& p = getPosition();
    float y = p.y + dy;
    if (sub != 0) {
        if (GUIFrame* layer = actionLayer())
            y += float(layer->getHeight());
    }
    placeActionPointer(p.x + dx, y);
}

void SwfObject2::setSelected(bool on)
{
    if (!on) {
        selected = false;
        return;
    }
    playerToFirstFrame(mainPlayer);
    selected = true;
    if (effectVideo) {
        effectVideo->setElapsed(0.0f);
        effectVideo->showFrame(1);
        effectVideo->state = 1;
    }
}

void SwfObject2::setTargeted(bool on) { targeted = on; }

void SwfObject2::updateTint()
{
    if (!mainPlayer)
        return;
    float m[4] = {tint[0], tint[1], tint[2], tint[3]};
    if (!noFog && !isOnCurrentArea()) {
        m[0] = m[1] = m[2] = 0.4f;
        m[3] = 1.0f;
    }
    applyColourMultiplier(*mainPlayer, m);
}

void SwfObject2::deactivate()
{
    if (!viewReleased)
        raiseHideCount();
    MapObject::deactivate();
    if (mainPlayer) {
        viewContainer->removeChild(mainPlayer);
        mainPlayer.reset();
    }
    if (selectorPlayer) {
        if (hitNode)
            viewContainer->removeChild(hitNode);
        if (alphaMask)
            viewContainer->removeChild(alphaMask);
        selectorPlayer.reset();
        hitNode.reset();
        alphaMask.reset();
    }
    swfDefinition.reset();
    swfUrl.clear();
}
