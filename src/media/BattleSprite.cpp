#include "media/BattleSprite.h"

#include "core/Amf.h"
#include "core/Model.h"
#include "data/SkinTint.h"
#include "engine/CCRenderTexture.h"
#include "engine/CCSprite.h"
#include "engine/CCSpriteFrame.h"
#include "engine/GLState.h"
#include "fight/FightModel.h"
#include "media/BattleSpriteDelegate.h"
#include "media/BinaryBattleManager.h"
#include "media/Skeleton.h"
#include "media/VideoSprite.h"

#include <GL/gl.h>

#include <algorithm>
#include <utility>

namespace battle_sprite_detail {

constexpr float kBattleFrameTime = 1.0f / 26.0f;
constexpr uint32_t kHairColorDefault = 0x5D5D5D;

// The record a bad index shows: hidden (opacity 0), no images, no marks.
const PartRecord& emptyPartRecord()
{
    static const PartRecord record = [] {
        PartRecord r;
        r.x = 0.0f;
        r.y = 0.0f;
        r.skewX = 1.0f;
        r.skewY = 1.0f;
        r.scaleX = 1.0f;
        r.scaleY = 1.0f;
        r.flags = 0;
        r.partFrame = 0;
        r.imageId = 0;
        r.opacity = 0;
        r.frameNumber = 0;
        r.anchorMode = 0;
        return r;
    }();
    return record;
}

const PartRecord& recordAt(const std::vector<PartRecord>& records, int32_t index)
{
    if (index < 0 || size_t(index) >= records.size())
        return emptyPartRecord();
    return records[size_t(index)];
}

cocos2d::ccColor3B colorFromNumber(uint32_t value)
{
    return cocos2d::ccColor3B{uint8_t(value >> 16), uint8_t(value >> 8), uint8_t(value)};
}

uint32_t colorNumber(const cocos2d::ccColor3B& c) { return (uint32_t(c.r) << 16) | (uint32_t(c.g) << 8) | c.b; }

bool sameLookIds(const UserLooks& a, const UserLooks& b) { return a.getLooks() == b.getLooks(); }

} // namespace battle_sprite_detail

using namespace battle_sprite_detail;

std::shared_ptr<BattleSprite> BattleSprite::create() { return std::make_shared<BattleSprite>(); }

BattleSprite::BattleSprite()
{
    setContentSize(cocos2d::CCSize(1024.0f, 512.0f));
    CCNode::setVisible(false);
    frameTime = kBattleFrameTime;
    hairColor = cocos2d::engineColors::white;
    skinColor = cocos2d::engineColors::white;
    blendFunc = cocos2d::ccBlendFunc{cocos2d::kGLOne, cocos2d::kGLOneMinusSrcAlpha};
    skeleton = Skeleton::create();
    setTag(skeleton->skid());
    videoSprite = VideoSprite::create();
    videoSprite->setFrameRate(26.0f);
    videoSprite->setBlendFunc(cocos2d::ccBlendFunc{cocos2d::kGLSrcAlpha, cocos2d::kGLOneMinusSrcAlpha});
    videoSprite->setAnchorPoint(cocos2d::CCPoint(0.5f, 0.5f));
    videoSprite->setScale(1.0f);
}

BattleSprite::~BattleSprite()
{
    videoAltAnchor = false;
    renderTexture.reset();
    reset(0);
    timedCallbacks.clear();
}

std::shared_ptr<BattleSprite> BattleSprite::sharedSelf()
{
    return std::static_pointer_cast<BattleSprite>(weak_from_this().lock());
}

// ---- Loading

void BattleSprite::subscribeToSkeletonLoaded() { Model::instance()->addListener(Evt::SkeletonLoaded, this); }

void BattleSprite::onEvent(Evt code, EventDispatcher* sender, const EventParams& params)
{
    if (code != Evt::SkeletonLoaded) {
        CCNode::onEvent(code, sender, params);
        return;
    }
    if (getAnyValue<int32_t>(params, "skid", 0) != skeleton->skid())
        return;
    const bool success = getAnyValue<bool>(params, "success", false);
    // The delegate may drop the sprite; it lives until this handling ends.
    const std::shared_ptr<BattleSprite> self = sharedSelf();
    if (success) {
        loadState = 2;
        if (pendingAnimation) {
            pendingAnimation = false;
            setAnimation(animationName, currentFrame, 0);
        }
    } else {
        reset(1);
        pendingAnimation = false;
    }
    if (delegate)
        delegate->onSkeletonLoaded(self, success);
}

void BattleSprite::reset(int32_t newLoadState)
{
    Model::instance()->removeListener(Evt::SkeletonLoaded, this);
    CCNode::setVisible(false);
    animation = nullptr;
    releaseBones();
    currentFrame = 0;
    tailFrames = 0;
    frameCount = 0;
    timeAccumulator = 0.0f;
    centerPoint = cocos2d::CCPoint();
    frameTime = kBattleFrameTime;
    loadState = newLoadState;
    looks = UserLooks();
    dressItems.clear();
    skeletonName.clear();
    characterSkeletonName.clear();
    characterId = 0;
    dragonformId = 0;
    blendFunc = cocos2d::ccBlendFunc{cocos2d::kGLOne, cocos2d::kGLOneMinusSrcAlpha};
    // The skeleton leaves the loader's queue with its load.
    skeleton->reset(false);
    if (videoSprite)
        videoSprite->stop();
}

// ---- Animations

void BattleSprite::releaseBones()
{
    bones.clear();
    boneImages.clear();
}

bool BattleSprite::selectAnimation(const std::string& name)
{
    animation = nullptr;
    releaseBones();
    if (!skeleton->animation())
        return false;
    const auto id = skeleton->animation()->actionId(name);
    if (!id)
        return false;
    const auto table = skeleton->actions().find(*id);
    if (table == skeleton->actions().end())
        return false;
    animation = &table->second;
    size_t boneCount = 0;
    for (const auto& frame : table->second)
        boneCount = std::max(boneCount, frame.second.size());
    bones.reserve(boneCount);
    for (size_t i = 0; i < boneCount; ++i) {
        cocos2d::CCNodePtr bone = cocos2d::CCNode::create();
        bone->setAnchorPoint(cocos2d::CCPoint(0.0f, 1.0f));
        bones.push_back(std::move(bone));
    }
    boneImages.resize(boneCount);
    return true;
}

void BattleSprite::setAnimation(const std::string& name, int32_t startFrame, int32_t tail)
{
    animationName = name;
    currentFrame = startFrame;
    tailFrames = tail;
    if (loadState != 2) {
        pendingAnimation = true;
        return;
    }
    pendingAnimation = false;
    CCNode::setVisible(false);
    frameCount = 0;
    timeAccumulator = 0.0f;
    centerPoint = cocos2d::CCPoint();
    if (!selectAnimation(name)) {
        // Figures with a single attack play it for the second and third.
        if (name != "attack_2" && name != "attack_3")
            return;
        if (!selectAnimation("attack_1"))
            return;
    }
    frameCount = int32_t(animation->size());
    tailFrames = std::min(tailFrames, frameCount);
    CCNode::setVisible(true);
    stepFrame(std::min(frameCount - tailFrames - 1, currentFrame), true);
}

void BattleSprite::showPose(const std::string& name)
{
    animationName = name;
    if (!name.empty() && selectAnimation(name)) {
        CCNode::setVisible(true);
        setFrame(0, false, true);
    }
    pendingAnimation = false;
    currentFrame = 0;
    tailFrames = 0;
    frameCount = 0;
    timeAccumulator = 0.0f;
    centerPoint = cocos2d::CCPoint();
    animation = nullptr;
    if (videoSprite && videoSprite->state == 1) {
        videoSprite->state = 0;
        videoSprite->showFrame(0);
        videoSprite->setVisible(false);
        videoSprite->setElapsed(0.0f);
    }
}

void BattleSprite::stepFrame(int32_t frame, bool applyVisuals)
{
    const bool ended = setFrameMarks(frame, true, applyVisuals);
    // An action whose last frame has no entry, or that has no bones, still
    // ends: whoever waits for the end would otherwise wait for ever.
    if (!ended && frame >= 0 && frame == frameCount - tailFrames - 1)
        queueNotification([](BattleSpriteDelegate& d, const std::shared_ptr<BattleSprite>& s) { d.onAnimationEnd(s); });
}

void BattleSprite::setFrame(int32_t frame, bool fireEvents, bool applyVisuals)
{
    setFrameMarks(frame, fireEvents, applyVisuals);
}

bool BattleSprite::setFrameMarks(int32_t frame, bool fireEvents, bool applyVisuals)
{
    bool videoPending = videoSprite && videoSprite->state == 1;
    if (!animation)
        return false;
    const auto entry = animation->find(int16_t(frame));
    if (entry == animation->end() || entry->second.empty())
        return false;
    const std::vector<int32_t>& list = entry->second;
    const std::vector<PartRecord>& records = skeleton->records();
    bool center = false, pair = false, contact = false, effect = false, ended = false;
    const bool lastPlayable = frame >= frameCount - tailFrames - 1;
    // Every bone of the frame gets its visuals and its marks, the last
    // playable frame included; its end is noted once.
    for (size_t i = 0; i < bones.size(); ++i) {
        const cocos2d::CCNodePtr& bone = bones[i];
        if (applyVisuals)
            bone->setVisible(true);
        if (i >= list.size()) {
            if (applyVisuals)
                bone->setVisible(false);
            continue;
        }
        const PartRecord& record = recordAt(records, list[i]);
        if (applyVisuals) {
            const bool anchorFlag = videoAltAnchor ? (record.flags & PartRecord::AlternativeAnchor) != 0 : (record.flags & PartRecord::VideoAnchor) != 0;
            if (!record.attachedFrames.empty()) {
                showImages(i, record);
                applyRecord(bone, record);
                if (videoPending && bone->isVisible() && anchorFlag) {
                    attachVideo(bone, false);
                    videoPending = false;
                }
            } else if (videoPending && videoAltAnchor && (record.flags & PartRecord::AlternativeAnchor)) {
                bone->removeAllChildren();
                boneImages[i] = BoneImages();
                bone->setContentSize(cocos2d::CCSize(0.0f, 0.0f));
                applyRecord(bone, record);
                attachVideo(bone, true);
                videoPending = false;
            } else {
                bone->setVisible(false);
            }
        }
        if (fireEvents) {
            if (record.flags & PartRecord::CentreMark) {
                centerPoint.x = -record.x;
                center = true;
            }
            pair = pair || (record.flags & PartRecord::PairMark);
            contact = contact || (record.flags & PartRecord::ContactMark);
            effect = effect || (record.flags & PartRecord::EffectMark);
            ended = ended || lastPlayable;
        }
    }
    if (renderTexture && applyVisuals)
        renderIntoTexture();
    if (fireEvents) {
        if (center)
            queueNotification([](BattleSpriteDelegate& d, const std::shared_ptr<BattleSprite>& s) {
                d.onCenterPoint(s, &s->centerPoint);
            });
        if (effect)
            queueNotification([](BattleSpriteDelegate& d, const std::shared_ptr<BattleSprite>& s) { d.onEffectFrame(s); });
        if (pair)
            timedCallbacks.push_back(TimedCallback{0.0f, [] {}});
        if (contact)
            queueNotification([](BattleSpriteDelegate& d, const std::shared_ptr<BattleSprite>& s) { d.onContactFrame(s); });
        if (ended)
            queueNotification([](BattleSpriteDelegate& d, const std::shared_ptr<BattleSprite>& s) { d.onAnimationEnd(s); });
    }
    return ended;
}

void BattleSprite::showImages(size_t boneIndex, const PartRecord& record)
{
    const cocos2d::CCNodePtr& bone = bones[boneIndex];
    BoneImages& shown = boneImages[boneIndex];
    const bool uiOnly = (record.flags & PartRecord::AlternativeAnchor) != 0;
    const uint32_t hair = colorNumber(hairColor);
    const uint32_t skin = colorNumber(skinColor);
    bool same = shown.uiOnly == uiOnly && shown.uiVariant == uiVariant && shown.hair == hair && shown.skin == skin;
    size_t n = 0;
    for (const AttachedFrame& attached : record.attachedFrames) {
        if (!same)
            break;
        if (!attached.frame)
            continue;
        same = n < shown.frames.size() && shown.frames[n] == attached.frame.get() &&
               shown.tints[n] == uint8_t(attached.tint);
        ++n;
    }
    if (same && n == shown.frames.size() && n > 0)
        return;

    bone->removeAllChildren();
    shown.frames.clear();
    shown.tints.clear();
    shown.uiOnly = uiOnly;
    shown.uiVariant = uiVariant;
    shown.hair = hair;
    shown.skin = skin;
    bool first = true;
    for (const AttachedFrame& attached : record.attachedFrames) {
        if (!attached.frame)
            continue;
        cocos2d::CCSpritePtr image = cocos2d::CCSprite::createWithSpriteFrame(attached.frame);
        if (!image)
            continue;
        if (first) {
            bone->setContentSize(image->getContentSize());
            first = false;
        }
        image->setAnchorPoint(cocos2d::CCPoint(0.0f, 1.0f));
        image->setPosition(cocos2d::CCPoint(0.0f, bone->getContentSize().height));
        image->setBlendFunc(blendFunc);
        if (attached.tint == TintKind::Skin)
            image->setColor(skinColor);
        else if (attached.tint == TintKind::Hair)
            image->setColor(hairColor);
        if (uiOnly)
            image->setVisible(uiVariant);
        bone->addChild(image, 0.0f);
        shown.frames.push_back(attached.frame.get());
        shown.tints.push_back(uint8_t(attached.tint));
    }
}

void BattleSprite::applyRecord(const cocos2d::CCNodePtr& bone, const PartRecord& record)
{
    bone->setPosition(cocos2d::CCPoint(record.x, record.y));
    bone->setSkewX(record.skewX);
    bone->setSkewY(record.skewY);
    bone->setScaleX(record.scaleX);
    bone->setScaleY(record.scaleY);
    if (record.opacity == 0)
        bone->setVisible(false);
    for (const cocos2d::CCNodePtr& child : bone->getChildren())
        if (auto* image = dynamic_cast<cocos2d::CCSprite*>(child.get()))
            image->setOpacity(record.opacity);
    bone->setAnchorPoint(record.anchorMode == 1 ? cocos2d::CCPoint(0.5f, 0.5f) : cocos2d::CCPoint(0.0f, 1.0f));
}

void BattleSprite::attachVideo(const cocos2d::CCNodePtr& bone, bool atCorner)
{
    const cocos2d::CCNodePtr node = videoSprite;
    if (cocos2d::CCNode* parent = node->getParent())
        parent->removeChild(node);
    if (atCorner) {
        node->setAnchorPoint(cocos2d::CCPoint(0.0f, 1.0f));
        node->setPosition(cocos2d::CCPoint(0.0f, 0.0f));
    } else {
        const cocos2d::CCSize& size = bone->getContentSize();
        node->setPosition(cocos2d::CCPoint(size.width / 2.0f, size.height / 2.0f));
    }
    bone->addChild(node, 0.0f);
}

void BattleSprite::renderIntoTexture()
{
    renderTexture->begin();
    GLfloat saved[4] = {0, 0, 0, 0};
    glGetFloatv(GL_COLOR_CLEAR_VALUE, saved);
    glClearColor(0.5f, 0.5f, 0.5f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glClearColor(saved[0], saved[1], saved[2], saved[3]);
    cocos2d::pushMatrix();
    cocos2d::multMatrix(cocos2d::Mat4::translation(float(drawOffsetX) + TextureOriginX, float(drawOffsetY) + TextureOriginY, 0.0f));
    for (const cocos2d::CCNodePtr& bone : bones)
        bone->visit();
    cocos2d::popMatrix();
    renderTexture->end();
}

void BattleSprite::draw()
{
    if (renderTexture)
        return;
    cocos2d::pushMatrix();
    cocos2d::multMatrix(cocos2d::Mat4::translation(float(drawOffsetX) + DrawOriginX, float(drawOffsetY), 0.0f));
    for (const cocos2d::CCNodePtr& bone : bones)
        bone->visit();
    cocos2d::popMatrix();
}

void BattleSprite::update(float dt)
{
    // Callbacks may let the last owner go; the sprite lives until the end.
    const std::shared_ptr<BattleSprite> self = sharedSelf();
    auto playing = [this] { return animation && currentFrame < frameCount - tailFrames; };
    if (playing()) {
        timeAccumulator += dt;
        // A long pause is caught up frame by frame with every notification;
        // only the last frame reached is drawn.
        while (timeAccumulator >= 2.0f * frameTime && playing()) {
            timeAccumulator -= frameTime;
            ++currentFrame;
            FightModel::instance().setFrameTimeRemainder(timeAccumulator);
            if (currentFrame < frameCount - tailFrames)
                stepFrame(currentFrame, false);
        }
        if (timeAccumulator >= frameTime && playing()) {
            timeAccumulator -= frameTime;
            ++currentFrame;
            FightModel::instance().setFrameTimeRemainder(timeAccumulator);
            if (currentFrame < frameCount - tailFrames)
                stepFrame(currentFrame, true);
        }
    }
    for (size_t i = 0; i < bones.size(); ++i) {
        const cocos2d::CCNodePtr bone = bones[i];
        bone->updateTree(dt);
    }
    // Run before removal, so that entries the callback appends come after it
    // and are reached by this walk.
    for (auto it = timedCallbacks.begin(); it != timedCallbacks.end();) {
        it->delay -= dt;
        if (it->delay <= 0.0f) {
            std::function<void()> callback = std::move(it->callback);
            if (callback)
                callback();
            it = timedCallbacks.erase(it);
        } else {
            ++it;
        }
    }
}

void BattleSprite::queueNotification(
    std::function<void(BattleSpriteDelegate&, const std::shared_ptr<BattleSprite>&)> call)
{
    timedCallbacks.push_back(TimedCallback{0.0f, [this, call = std::move(call)] {
                                               if (!delegate)
                                                   return;
                                               const std::shared_ptr<BattleSprite> self = sharedSelf();
                                               call(*delegate, self);
                                           }});
}

int32_t BattleSprite::findFlaggedFrame(int32_t mask, const std::string& name) const
{
    FrameTableRef table = animation;
    if (!name.empty()) {
        table = nullptr;
        if (skeleton->animation()) {
            if (const auto id = skeleton->animation()->actionId(name)) {
                const auto found = skeleton->actions().find(*id);
                if (found != skeleton->actions().end())
                    table = &found->second;
            }
        }
    }
    if (!table)
        return -1;
    const int32_t frames = int32_t(table->size());
    for (int32_t f = 0; f < frames; ++f) {
        const auto entry = table->find(int16_t(f));
        if (entry == table->end())
            continue;
        for (int32_t index : entry->second)
            if (recordAt(skeleton->records(), index).flags & mask)
                return f;
    }
    return -1;
}

// ---- Dressing

void BattleSprite::takeColors(const UserLooks& appearance)
{
    uint32_t hair = kHairColorDefault;
    const core::Amf& source = appearance.getSource();
    if (const core::Amf* member = source.find("hairColor"))
        hair = uint32_t(member->toInt());
    hairColor = colorFromNumber(hair);
    const SkinTint* tint = appearance.getSkinTintRow();
    skinColor = colorFromNumber(tint ? tint->color().value : 0xFFFFFFu);
}

int32_t BattleSprite::setCharacter(int32_t characterKind, const UserLooks& appearance,
                                   const std::map<int32_t, int32_t>& items, const std::string& skeletonUrl,
                                   const std::shared_ptr<cocos2d::CCRenderTexture>& texture)
{
    takeColors(appearance);
    if (characterKind == characterId && sameLookIds(appearance, looks) && items == dressItems &&
        skeletonUrl == characterSkeletonName) {
        renderTexture = texture;
        showPose(std::string());
        return 0;
    }
    videoAltAnchor = false;
    renderTexture.reset();
    reset(0);
    characterId = characterKind;
    looks = appearance;
    dressItems = items;
    characterSkeletonName = skeletonUrl;
    uiVariant = skeletonUrl.find("_ui") != std::string::npos;
    renderTexture = texture;
    subscribeToSkeletonLoaded();
    return BinaryBattleManager::instance()->loadCharacter(skeleton, characterId, looks, dressItems,
                                                         characterSkeletonName)
               ? 1
               : 2;
}

int32_t BattleSprite::setDragonform(int32_t botTplId, const std::map<int32_t, int32_t>& items,
                                    const std::shared_ptr<cocos2d::CCRenderTexture>& texture)
{
    if (botTplId == dragonformId && items == dressItems) {
        looks = UserLooks();
        characterId = 0;
        characterSkeletonName.clear();
        renderTexture = texture;
        showPose(std::string());
        return 0;
    }
    uiVariant = false;
    videoAltAnchor = false;
    renderTexture.reset();
    reset(0);
    dragonformId = botTplId;
    dressItems = items;
    renderTexture = texture;
    subscribeToSkeletonLoaded();
    return BinaryBattleManager::instance()->loadDragonform(skeleton, dragonformId, dressItems);
}

int32_t BattleSprite::setSkeleton(const std::string& url, const std::shared_ptr<cocos2d::CCRenderTexture>& texture)
{
    if (url == skeletonName) {
        looks = UserLooks();
        characterId = 0;
        dressItems.clear();
        characterSkeletonName.clear();
        renderTexture = texture;
        showPose(std::string());
        return 0;
    }
    uiVariant = false;
    videoAltAnchor = false;
    renderTexture.reset();
    reset(0);
    skeletonName = url;
    renderTexture = texture;
    subscribeToSkeletonLoaded();
    return BinaryBattleManager::instance()->loadSkeleton(skeleton, skeletonName) ? 1 : 2;
}
