#include "media/VideoSprite.h"

#include "core/Model.h"
#include "engine/CCData.h"
#include "engine/CCSpriteFrameCache.h"
#include "engine/CCTexture2D.h"
#include "media/VideoPackage.h"
#include "resources/ResourceManager.h"
#include "resources/TextureUtils.h"

#include <cmath>

namespace video_sprite_detail {

std::map<std::string, cocos2d::CCPoint>& offsetTable()
{
    static std::map<std::string, cocos2d::CCPoint> table;
    return table;
}

} // namespace video_sprite_detail

VideoSpritePtr VideoSprite::create()
{
    auto sprite = std::make_shared<VideoSprite>();
    sprite->init();
    sprite->setVisible(false);
    return sprite;
}

VideoSprite::VideoSprite() = default;

VideoSprite::~VideoSprite()
{
    listen(false);
    onComplete = nullptr;
}

const std::map<std::string, cocos2d::CCPoint>& VideoSprite::offsets() { return video_sprite_detail::offsetTable(); }

void VideoSprite::listen(bool on)
{
    if (on == listening_)
        return;
    listening_ = on;
    if (on)
        Model::instance()->addListener(Evt::ResourceLoaded, this);
    else
        Model::instance()->removeListener(Evt::ResourceLoaded, this);
}

void VideoSprite::play(const std::string& url, bool usePng)
{
    usePng_ = usePng;
    if (url.empty()) {
        // Nothing to read: the sprite only stops.
        stop();
        return;
    }
    const std::string key = VideoPackage::textureKey(url, usePng);
    if (key == textureKey_)
        return;
    stop();
    if (findCachedTexture(key)) {
        textureKey_ = key;
        url_ = url;
        completeLoad(true);
        return;
    }
    url_ = url;
    listen(true);
    ResourceManager::instance().readFile(url, ResourceManager::needBytes());
}

void VideoSprite::setFrameRate(float framesPerSecond)
{
    frameDuration_ = framesPerSecond > 0.0f ? 1.0f / framesPerSecond : 0.0f;
    if (!std::isfinite(frameDuration_))
        frameDuration_ = 0.0f;
}

void VideoSprite::stop()
{
    setVisible(false);
    setTexture(nullptr);
    loaded_ = false;
    delay = 0.0f;
    if (state != 0) {
        state = 0;
        elapsed_ = 0.0f;
        frameIndex_ = 0;
    }
    stillShown_ = false;
    textureKey_.clear();
    url_.clear();
    framePrefix_.clear();
    listen(false);
}

bool VideoSprite::showFrame(int32_t index)
{
    if (!loaded_)
        return false;
    const auto cache = cocos2d::CCSpriteFrameCache::sharedSpriteFrameCache();
    const auto frame = cache->spriteFrameByName(VideoPackage::frameName(framePrefix_, index));
    if (frame)
        setDisplayFrame(frame);
    setVisible(frame != nullptr);
    return frame != nullptr;
}

void VideoSprite::onEvent(Evt code, EventDispatcher* sender, const EventParams& params)
{
    if (code != Evt::ResourceLoaded || url_.empty() || !listening_) {
        CCSprite::onEvent(code, sender, params);
        return;
    }
    const std::string* url = findAnyValue<std::string>(params, "url");
    if (!url || *url != url_)
        return;
    const bool success = getAnyValue<bool>(params, "success", false);
    const auto* data = findAnyValue<std::shared_ptr<cocos2d::CCData>>(params, "data");
    if (success && data && *data) {
        const VideoPackage package = VideoPackage::read(*data, usePng_);
        textureKey_ = VideoPackage::textureKey(url_, usePng_);
        const auto texture = package.image ? Image::createTexture(textureKey_, package.image, false) : nullptr;
        if (texture && package.atlas) {
            const auto frames = cocos2d::CCSpriteFrameCache::sharedSpriteFrameCache();
            frames->addSpriteFramesWithDictionary(package.atlas, texture);
            frames->removeSpriteFramesOutsideTexture(texture);
        }
        if (package.offset)
            video_sprite_detail::offsetTable()[url_] = *package.offset;
    }
    completeLoad(success);
}

void VideoSprite::completeLoad(bool success)
{
    listen(false);
    if (!success) {
        stop();
        return;
    }
    if (auto prefix = VideoPackage::baseName(url_))
        framePrefix_ = *prefix;
    const auto& table = video_sprite_detail::offsetTable();
    auto it = table.find(url_);
    if (it != table.end())
        offset_ = it->second;
    url_.clear();
    loaded_ = true;
    setPosition(cocos2d::CCPoint(basePosition.x + offset_.x, basePosition.y - offset_.y));
}

void VideoSprite::finishPlay()
{
    if (state != 0) {
        state = 0;
        showFrame(0);
        setVisible(false);
        elapsed_ = 0.0f;
        frameIndex_ = 0;
    }
    stillShown_ = false;
    // The callback may release the owner's hold on this sprite.
    const VideoSpritePtr self = std::static_pointer_cast<VideoSprite>(weak_from_this().lock());
    if (onComplete)
        onComplete();
    Model::instance()->queueEvent(Evt::VideoFinished, EventParams{{"sender", self}});
}

void VideoSprite::update(float dt)
{
    if (!std::isfinite(dt) || dt < 0.0f)
        dt = 0.0f;
    if (delay > 0.0f) {
        delay -= dt;
        if (delay <= 0.0f)
            delay = 0.0f;
        return;
    }
    if (delay < 0.0f && !loaded_)
        return;
    if (state != 1)
        return;

    if (frameDuration_ <= 0.0f) {
        // No frame time: the first picture stands; a non-looping play ends
        // on the update after the one that showed it.
        if (!loaded_)
            return;
        if (stillShown_ && !loop) {
            finishPlay();
            return;
        }
        frameIndex_ = 0;
        showFrame(0);
        stillShown_ = true;
        return;
    }

    elapsed_ += dt;
    int32_t steps = 0;
    while (elapsed_ >= frameDuration_ && state == 1) {
        if (++steps > MaxStepsPerUpdate) {
            elapsed_ = std::fmod(elapsed_, frameDuration_);
            break;
        }
        elapsed_ -= frameDuration_;
        frameIndex_ += 1;
        if (!loaded_)
            continue;
        if (showFrame(frameIndex_))
            continue;
        if (loop) {
            showFrame(0);
            frameIndex_ = 0;
            continue;
        }
        finishPlay();
        return;
    }
}
