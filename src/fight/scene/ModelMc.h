#pragma once

#include "core/EventDispatcher.h"
#include "engine/CCNode.h"
#include "engine/ccColor3B.h"
#include "media/BattleSpriteDelegate.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace cocos2d {
class CCRenderTexture;
}
class BattleSprite;
class VideoSprite;

// One fighter's animated body inside its Char: the real figure and a
// placeholder body (a ghost) shown while the real one loads, switched
// without breaking the running animation. Plays animations by label with a
// delay counted in frames of 1/26 s, loops a rest label afterwards, draws the
// body through a render texture (fade, tint, outline) and shows short overlay
// videos. Dispatches on itself: 20 the requested animation ended, 21
// contact, 22 any animation ended, 23 centre point, 33 the requested
// animation started (only while sound effects are on).
class ModelMc : public cocos2d::CCNode, public BattleSpriteDelegate, public EventDispatcher {
public:
    static std::shared_ptr<ModelMc> create();

    ModelMc();
    ~ModelMc() override;

    void onEvent(Evt code, EventDispatcher* sender, const EventParams& params) override;
    void update(float dt) override;

    void onContactFrame(const std::shared_ptr<BattleSprite>& sprite) override;
    void onEffectFrame(const std::shared_ptr<BattleSprite>& sprite) override;
    void onSkeletonLoaded(const std::shared_ptr<BattleSprite>& sprite, bool success) override;
    void onAnimationEnd(const std::shared_ptr<BattleSprite>& sprite) override;
    void onCenterPoint(const std::shared_ptr<BattleSprite>& sprite, cocos2d::CCPoint* point) override;

    // Returns the start delay in seconds. An empty loop label keeps the old one.
    float playAnimation(const std::string& label, int32_t delayFrames, const std::string& loop);
    void startPending();
    void startOverlayVideo();
    void addOverlayVideo(const std::string& name);
    void removeOverlayVideos();
    void restBody();
    bool hasAnimation(const std::string& label) const;
    void setMode(int32_t value);
    void reset(bool unloadSkeletons);
    void reportContact();

    // The sprite animations play on: the main one in modes 3 and 4.
    const std::shared_ptr<BattleSprite>& activeSprite() const;
    // Opacity, blend function and colour go to the render texture's sprite.
    void applyOpacity();
    void applyBlendFunc();
    // Clears the render texture to transparent black.
    void clearTexture();

    std::shared_ptr<cocos2d::CCRenderTexture> renderTexture;
    std::shared_ptr<BattleSprite> mainSprite;
    std::shared_ptr<BattleSprite> placeholderSprite;
    std::vector<std::shared_ptr<VideoSprite>> overlayVideos;
    int32_t persId = 0;
    bool switched = false;
    bool mainLoaded = false;
    std::string requestedLabel;
    std::string loopLabel;
    std::string pendingOverlayLabel;
    std::string chargeEffect;
    int32_t effectOffsetX = 0;
    int32_t effectOffsetY = 0;
    float frameDuration = 1.0f / 26.0f;
    float delayTimer = 0.0f;
    bool ghostOutline = false;
    cocos2d::ccColor3B ghostOutlineColor{255, 255, 255};
    bool tinted = false;
    cocos2d::ccColor3B tintColor{255, 255, 255};
    int32_t startFrame = 0;
    int32_t tailFrames = 0;
    int32_t opacity = 255;
    int32_t blendSrc = 0x302;
    int32_t blendDst = 0x303;
    int32_t mode = 0;

private:
    void computeEffectOffset(const std::string& label);
    // Plays the loop label on the sprite, or clears the texture without it.
    void playLoopOn(const std::shared_ptr<BattleSprite>& sprite, const std::string& label);
};
