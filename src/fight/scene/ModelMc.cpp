#include "fight/scene/ModelMc.h"

#include "core/Model.h"
#include "data/DragonformEffectOffset.h"
#include "data/MountEffectOffset.h"
#include "data/StaticTableRecords.h"
#include "data/World.h"
#include "engine/CCRenderTexture.h"
#include "engine/CCSprite.h"
#include "fight/model/DragonformVO.h"
#include "fight/model/FightModel.h"
#include "fight/model/FightMountVO.h"
#include "fight/model/FightUserVO.h"
#include "media/Audio.h"
#include "media/BattleSprite.h"
#include "media/Skeleton.h"
#include "media/SkeletonAnimation.h"
#include "media/SkeletonAnimationManager.h"
#include "media/SkeletonDecorationManager.h"
#include "media/VideoSprite.h"

#include <algorithm>

namespace model_mc_detail {

// The frames of the sprite's animation of that label; 0 when it has none.
size_t animationFrames(const std::shared_ptr<BattleSprite>& sprite, const std::string& label)
{
    if (!sprite || !sprite->getSkeleton() || !sprite->getSkeleton()->animation())
        return 0;
    const auto id = sprite->getSkeleton()->animation()->actionId(label);
    if (!id)
        return 0;
    const auto& actions = sprite->getSkeleton()->actions();
    const auto table = actions.find(*id);
    return table == actions.end() ? 0 : std::max<size_t>(table->second.size(), 1);
}

} // namespace model_mc_detail

std::shared_ptr<ModelMc> ModelMc::create()
{
    auto clip = std::make_shared<ModelMc>();
    clip->mainSprite = BattleSprite::create();
    clip->placeholderSprite = BattleSprite::create();
    for (const auto& sprite : {clip->mainSprite, clip->placeholderSprite}) {
        sprite->setAnchorPoint(cocos2d::CCPoint(0.5f, 0.0f));
        sprite->setPosition(cocos2d::CCPoint(0.0f, 0.0f));
        sprite->delegate = clip.get();
        clip->addChild(sprite, 1.0f);
    }
    clip->setMode(0);
    return clip;
}

ModelMc::ModelMc()
{
    setContentSize(cocos2d::CCSize(0.0f, 0.0f));
    setAnchorPoint(cocos2d::CCPoint(0.0f, 0.0f));
    Model::instance()->addListener(Evt::VideoFinished, this);
}

ModelMc::~ModelMc()
{
    for (const auto& sprite : {mainSprite, placeholderSprite})
        if (sprite && sprite->delegate == this)
            sprite->delegate = nullptr;
}

const std::shared_ptr<BattleSprite>& ModelMc::activeSprite() const
{
    return mode == 3 || mode == 4 ? mainSprite : placeholderSprite;
}

void ModelMc::applyOpacity()
{
    if (renderTexture && renderTexture->getSprite())
        renderTexture->getSprite()->setOpacity(uint8_t(std::clamp(opacity, 0, 255)));
}

void ModelMc::applyBlendFunc()
{
    if (renderTexture && renderTexture->getSprite())
        renderTexture->getSprite()->setBlendFunc(cocos2d::ccBlendFunc{uint32_t(blendSrc), uint32_t(blendDst)});
}

void ModelMc::clearTexture()
{
    if (renderTexture)
        renderTexture->clear();
}

void ModelMc::computeEffectOffset(const std::string& label)
{
    effectOffsetX = effectOffsetY = 0;
    const auto fighter = FightModel::instance().findFighter(persId);
    if (!fighter)
        return;
    const World& world = World::instance();
    if (fighter->getMountVO() && fighter->getMountVO()->getDead() == 0) {
        const int32_t gender = fighter->getGender() == 0 ? 1 : fighter->getGender();
        effectOffsetX = -103;
        for (const auto& entry : world.getMountEffectsOffset()) {
            const MountEffectOffset& record = entry.second;
            if (record.getGender() == gender && record.getAnimLabel() == label) {
                effectOffsetX = record.getDx();
                effectOffsetY = record.getDy();
                break;
            }
        }
        return;
    }
    if (fighter->getDragonformVO() && fighter->getDragonformVO()->getBotTplId() != 0) {
        for (const auto& entry : world.getDragonformEffectsOffset()) {
            const DragonformEffectOffset& record = entry.second;
            if (record.getAnimLabel() == label) {
                effectOffsetX = record.getDx();
                effectOffsetY = record.getDy();
                break;
            }
        }
    }
}

float ModelMc::playAnimation(const std::string& label, int32_t delayFrames, const std::string& loop)
{
    computeEffectOffset(label);
    requestedLabel = label;
    if (!loop.empty())
        loopLabel = loop;
    if (delayFrames != 0) {
        delayTimer = float(delayFrames) * frameDuration;
    } else {
        delayTimer = 0.0f;
        startPending();
    }
    return float(delayFrames) * frameDuration;
}

void ModelMc::update(float dt)
{
    if (delayTimer > 0.0f) {
        delayTimer -= dt;
        if (delayTimer <= 0.0f) {
            delayTimer = 0.0f;
            startPending();
        }
    }
}

void ModelMc::startPending()
{
    std::string label = requestedLabel;
    if (label.empty()) {
        label = loopLabel;
        startFrame = tailFrames = 0;
    }
    if (const auto& sprite = activeSprite())
        sprite->setAnimation(label, startFrame, tailFrames);
    startFrame = tailFrames = 0;
    delayTimer = 0.0f;
    if (soundVolume() > 0.0f) {
        EventParams params;
        params["animation"] = requestedLabel;
        dispatchEvent(Evt::ClipAnimationStarted, params);
    }
    startOverlayVideo();
}

void ModelMc::addOverlayVideo(const std::string& name)
{
    if (name.find("charge") != std::string::npos) {
        chargeEffect = name;
        return;
    }
    if (!pendingOverlayLabel.empty())
        return;
    pendingOverlayLabel = name;
    auto video = VideoSprite::create();
    addChild(video, 2.0f);
    overlayVideos.push_back(video);
    if (name.find("magicShield") != std::string::npos)
        video->play("static/data/arena/magic_shield_flv.tar", false);
    else if (name.find("reflect") != std::string::npos)
        video->play("static/data/arena/reflect_spell_green_flv.tar", false);
    else
        video->play(name, false);
}

void ModelMc::startOverlayVideo()
{
    if (pendingOverlayLabel.empty() || overlayVideos.empty())
        return;
    const auto& video = overlayVideos.back();
    video->setFrameRate(26.0f);
    video->setBlendFunc(cocos2d::ccBlendFunc{1, 0x303});
    video->setAnchorPoint(cocos2d::CCPoint(0.0f, 1.0f));
    video->setScaleX(1.0f);
    video->setScaleY(1.0f);
    video->basePosition = cocos2d::CCPoint(float(effectOffsetX), float(-effectOffsetY));
    const cocos2d::CCPoint offset = video->getOffset();
    video->setPosition(cocos2d::CCPoint(float(effectOffsetX) + offset.x, float(-effectOffsetY) - offset.y));
    const auto& sprite = activeSprite();
    const int32_t frame = sprite ? sprite->findFlaggedFrame(0x20, pendingOverlayLabel) : -1;
    video->delay = float(frame) * frameDuration;
    video->loop = false;
    video->state = 1;
    pendingOverlayLabel.clear();
}

void ModelMc::removeOverlayVideos()
{
    for (const auto& video : overlayVideos)
        removeChild(video);
    overlayVideos.clear();
    pendingOverlayLabel.clear();
}

void ModelMc::restBody()
{
    requestedLabel = loopLabel = "body_rest";
    if (const auto& sprite = activeSprite())
        sprite->showPose("body_rest");
    removeOverlayVideos();
    chargeEffect.clear();
}

bool ModelMc::hasAnimation(const std::string& label) const
{
    return model_mc_detail::animationFrames(activeSprite(), label) > 0;
}

void ModelMc::setMode(int32_t value)
{
    mode = value;
    std::shared_ptr<cocos2d::CCSprite> textureSprite = renderTexture ? renderTexture->getSprite() : nullptr;
    if (textureSprite) {
        textureSprite->setColor(cocos2d::ccColor3B{255, 255, 255});
        textureSprite->setShaderName(std::string());
        textureSprite->uniforms().clear();
    }
    if (mode > 4)
        return;
    auto showSprites = [this](bool placeholder, bool main) {
        if (placeholderSprite)
            placeholderSprite->setVisible(placeholder);
        if (mainSprite)
            mainSprite->setVisible(main);
    };
    if (mode == 2) {
        if (renderTexture)
            renderTexture->setVisible(true);
        opacity = 128;
        applyOpacity();
        blendSrc = 0x302;
        blendDst = 0x303;
        applyBlendFunc();
        showSprites(true, false);
        return;
    }
    if (mode == 4) {
        if (renderTexture)
            renderTexture->setVisible(true);
        blendSrc = 0x302;
        blendDst = 0x303;
        applyBlendFunc();
        if (ghostOutline) {
            if (textureSprite) {
                textureSprite->setShaderName("ghostoutline");
                const cocos2d::CCSize size = textureSprite->getContentSize();
                cocos2d::ShaderUniform color;
                color.name = "outlineColor";
                color.kind = 3;
                color.values[0] = ghostOutlineColor.r / 255.0f;
                color.values[1] = ghostOutlineColor.g / 255.0f;
                color.values[2] = ghostOutlineColor.b / 255.0f;
                color.values[3] = 1.0f;
                cocos2d::ShaderUniform width;
                width.name = "outlineWidth";
                width.kind = 1;
                width.values[0] = size.width > 0.0f ? 1.5f / size.width : 0.0f;
                width.values[1] = size.height > 0.0f ? 1.5f / size.height : 0.0f;
                textureSprite->uniforms()[color.name] = color;
                textureSprite->uniforms()[width.name] = width;
            }
            opacity = 128;
            applyOpacity();
        } else {
            opacity = 255;
            applyOpacity();
            if (tinted && textureSprite)
                textureSprite->setColor(tintColor);
        }
        showSprites(false, true);
        return;
    }
    if (renderTexture)
        renderTexture->setVisible(false);
    showSprites(false, false);
}

void ModelMc::reset(bool unloadSkeletons)
{
    requestedLabel.clear();
    loopLabel.clear();
    if (const auto& sprite = activeSprite())
        sprite->showPose(std::string());
    setMode(0);
    opacity = 255;
    applyOpacity();
    blendSrc = 0x302;
    blendDst = 0x303;
    switched = mainLoaded = false;
    pendingOverlayLabel.clear();
    chargeEffect.clear();
    startFrame = tailFrames = 0;
    persId = 0;
    for (const auto& sprite : {mainSprite, placeholderSprite})
        if (sprite && sprite->getVideo())
            sprite->getVideo()->stop();
    effectOffsetX = effectOffsetY = 0;
    delayTimer = 0.0f;
    if (!unloadSkeletons)
        return;
    removeOverlayVideos();
    for (const auto& sprite : {mainSprite, placeholderSprite})
        if (sprite)
            sprite->reset(0);
    SkeletonAnimationManager::instance()->removeUnused();
    SkeletonDecorationManager::instance()->removeUnused();
    if (renderTexture) {
        removeChild(renderTexture);
        renderTexture.reset();
    }
}

void ModelMc::reportContact()
{
    EventParams params;
    params["animation"] = requestedLabel;
    dispatchEvent(Evt::ClipContact, params);
}

void ModelMc::onEvent(Evt code, EventDispatcher* /*sender*/, const EventParams& params)
{
    if (code != Evt::VideoFinished)
        return;
    const auto video = getAnyValue<std::shared_ptr<VideoSprite>>(params, "sender", nullptr);
    if (!video)
        return;
    const auto it = std::find(overlayVideos.begin(), overlayVideos.end(), video);
    if (it == overlayVideos.end())
        return;
    removeChild(video);
    overlayVideos.erase(std::remove(overlayVideos.begin(), overlayVideos.end(), video), overlayVideos.end());
}

void ModelMc::onContactFrame(const std::shared_ptr<BattleSprite>& sprite)
{
    if (sprite == activeSprite())
        reportContact();
}

void ModelMc::onEffectFrame(const std::shared_ptr<BattleSprite>& /*sprite*/) {}

void ModelMc::onCenterPoint(const std::shared_ptr<BattleSprite>& sprite, cocos2d::CCPoint* point)
{
    if (sprite != activeSprite() || !point)
        return;
    EventParams params;
    params["centerPoint"] = *point;
    dispatchEvent(Evt::ClipCenterPoint, params);
}

void ModelMc::playLoopOn(const std::shared_ptr<BattleSprite>& sprite, const std::string& label)
{
    const size_t frames = model_mc_detail::animationFrames(sprite, label);
    if (frames == 0) {
        clearTexture();
        return;
    }
    if (frames > 1)
        sprite->setAnimation(label, 0, 0);
    else
        sprite->showPose(label);
}

void ModelMc::onSkeletonLoaded(const std::shared_ptr<BattleSprite>& sprite, bool success)
{
    if (mainLoaded || !success)
        return;
    if (sprite == placeholderSprite) {
        setMode(2);
        return;
    }
    if (sprite != mainSprite)
        return;
    mainLoaded = true;
    if (placeholderSprite && placeholderSprite->isVisible() && placeholderSprite->isAnimationSelected() &&
        placeholderSprite->getCurrentFrame() < placeholderSprite->getFrameCount() - placeholderSprite->getTailFrames())
        return;
    switched = true;
    setMode(4);
    const std::string label = placeholderSprite ? placeholderSprite->getAnimationName() : std::string();
    if (placeholderSprite)
        placeholderSprite->showPose(std::string());
    if (mainSprite->getAnimationName().empty()) {
        if (model_mc_detail::animationFrames(mainSprite, label) > 0)
            playLoopOn(mainSprite, label);
        else
            clearTexture();
    }
}

void ModelMc::onAnimationEnd(const std::shared_ptr<BattleSprite>& sprite)
{
    if (sprite != activeSprite())
        return;
    const std::string label = sprite->getAnimationName();
    if (mainLoaded && !switched) {
        switched = true;
        setMode(4);
    }
    playLoopOn(activeSprite(), loopLabel);
    if (label == requestedLabel) {
        EventParams params;
        params["animation"] = requestedLabel;
        dispatchEvent(Evt::ClipAnimationDone, params);
        requestedLabel.clear();
        delayTimer = 0.0f;
    }
    dispatchEvent(Evt::ClipAnimationEnded, EventParams());
}
