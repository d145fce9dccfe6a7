#pragma once

#include "data/UserLooks.h"
#include "engine/CCNode.h"
#include "engine/CCProtocols.h"
#include "engine/ccColor3B.h"

#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace cocos2d {
class CCRenderTexture;
class CCSpriteFrame;
} // namespace cocos2d

class BattleSpriteDelegate;
class VideoSprite;
class Skeleton;
struct PartRecord;

// One animated figure (a character, a bot, a dragon, a dragon form or a
// mount): the owner dresses it with setCharacter, setDragonform or
// setSkeleton, plays animations on it and learns through its delegate where
// the frame marks, the end of an animation and the end of loading fall.
// The skeleton's frames are stepped at 26 a second; each frame places one
// plain node per bone, which the sprite updates and draws itself, on screen
// or into a render texture.
class BattleSprite : public cocos2d::CCNode {
public:
    // Where the skeleton is drawn inside the sprite, and inside its render
    // texture.
    static constexpr float DrawOriginX = 512.0f;
    static constexpr float TextureOriginX = 576.0f;
    static constexpr float TextureOriginY = 64.0f;

    static std::shared_ptr<BattleSprite> create();

    BattleSprite();
    ~BattleSprite() override;

    void onEvent(Evt code, EventDispatcher* sender, const EventParams& params) override;
    void draw() override;
    void update(float dt) override;

    // Plays an animation from the start frame; the last `tail` frames are not
    // played. Before the skeleton is loaded the request is kept and replayed
    // (with no tail) once it is.
    void setAnimation(const std::string& name, int32_t startFrame, int32_t tail);
    // The first frame of the animation as a still picture; stops the
    // animation and the video either way (an empty name only stops them).
    void showPose(const std::string& name);
    void setFrame(int32_t frame, bool fireEvents, bool applyVisuals);
    // The first frame of the named animation (the current one for an empty
    // name) with a record sharing a bit with the mask; -1 when none.
    int32_t findFlaggedFrame(int32_t mask, const std::string& name) const;
    void reset(int32_t newLoadState);

    // The dressing operations: 0 the sprite already shows this figure (the
    // animation stops), 1 everything came from the caches, 2 packages are
    // being fetched; Evt::SkeletonLoaded follows for 1 and 2.
    int32_t setCharacter(int32_t characterKind, const UserLooks& looks, const std::map<int32_t, int32_t>& items,
                         const std::string& skeletonName,
                         const std::shared_ptr<cocos2d::CCRenderTexture>& texture);
    int32_t setDragonform(int32_t botTplId, const std::map<int32_t, int32_t>& items,
                          const std::shared_ptr<cocos2d::CCRenderTexture>& texture);
    int32_t setSkeleton(const std::string& url, const std::shared_ptr<cocos2d::CCRenderTexture>& texture);

    const std::shared_ptr<Skeleton>& getSkeleton() const { return skeleton; }
    const std::shared_ptr<VideoSprite>& getVideo() const { return videoSprite; }
    const std::vector<cocos2d::CCNodePtr>& getBones() const { return bones; }
    int32_t getLoadState() const { return loadState; }
    int32_t getCurrentFrame() const { return currentFrame; }
    int32_t getFrameCount() const { return frameCount; }
    int32_t getTailFrames() const { return tailFrames; }
    float getTimeAccumulator() const { return timeAccumulator; }
    const std::string& getAnimationName() const { return animationName; }
    bool isAnimationSelected() const { return animation != nullptr; }
    bool isAnimationPending() const { return pendingAnimation; }
    const cocos2d::CCPoint& getCenterPoint() const { return centerPoint; }
    const std::shared_ptr<cocos2d::CCRenderTexture>& getRenderTexture() const { return renderTexture; }
    const cocos2d::ccColor3B& getHairColor() const { return hairColor; }
    const cocos2d::ccColor3B& getSkinColor() const { return skinColor; }
    bool isUiVariant() const { return uiVariant; }
    size_t timedCallbackCount() const { return timedCallbacks.size(); }

    // Owners write these directly.
    int32_t drawOffsetX = 0;
    int32_t drawOffsetY = 0;
    // The video goes to bones with flag 0x40 instead of 0x10.
    bool videoAltAnchor = false;
    BattleSpriteDelegate* delegate = nullptr;

private:
    using FrameTableRef = const std::map<int16_t, std::vector<int32_t>>*;
    struct TimedCallback {
        float delay = 0.0f;
        std::function<void()> callback;
    };
    // What a bone shows, so that a frame with the same pictures (and
    // colours) reuses the bone's image sprites instead of making new ones.
    struct BoneImages {
        std::vector<const cocos2d::CCSpriteFrame*> frames;
        std::vector<uint8_t> tints;
        uint32_t hair = 0;
        uint32_t skin = 0;
        bool uiOnly = false;
        bool uiVariant = false;
    };

    bool selectAnimation(const std::string& name);
    // setFrame with events for a frame the animation steps to; the last
    // playable frame reports the end even when it has no entry or no bones.
    void stepFrame(int32_t frame, bool applyVisuals);
    // setFrame; true when the end was noted.
    bool setFrameMarks(int32_t frame, bool fireEvents, bool applyVisuals);
    void releaseBones();
    void applyRecord(const cocos2d::CCNodePtr& bone, const PartRecord& record);
    void showImages(size_t boneIndex, const PartRecord& record);
    void attachVideo(const cocos2d::CCNodePtr& bone, bool atCorner);
    void renderIntoTexture();
    void queueNotification(std::function<void(BattleSpriteDelegate&, const std::shared_ptr<BattleSprite>&)> call);
    std::shared_ptr<BattleSprite> sharedSelf();
    void subscribeToSkeletonLoaded();
    void takeColors(const UserLooks& looks);

    int32_t loadState = 0;
    int32_t currentFrame = 0;
    int32_t tailFrames = 0;
    int32_t frameCount = 0;
    float timeAccumulator = 0.0f;
    float frameTime = 1.0f / 26.0f;
    cocos2d::CCPoint centerPoint;
    bool pendingAnimation = false;
    std::string animationName;
    std::shared_ptr<cocos2d::CCRenderTexture> renderTexture;
    std::shared_ptr<Skeleton> skeleton;
    FrameTableRef animation = nullptr;
    std::vector<cocos2d::CCNodePtr> bones;
    std::vector<BoneImages> boneImages;
    cocos2d::ccBlendFunc blendFunc;
    std::shared_ptr<VideoSprite> videoSprite;
    std::string skeletonName;
    std::string characterSkeletonName;
    int32_t dragonformId = 0;
    std::map<int32_t, int32_t> dressItems;
    UserLooks looks;
    int32_t characterId = 0;
    bool uiVariant = false;
    cocos2d::ccColor3B hairColor;
    cocos2d::ccColor3B skinColor;
    std::list<TimedCallback> timedCallbacks;
};
