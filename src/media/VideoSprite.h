#pragma once

#include "engine/CCSprite.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

class VideoSprite;
using VideoSpritePtr = std::shared_ptr<VideoSprite>;

// A frame-sequence video: a sprite that loads a "_flv.tar" package (one
// atlas whose frames are the pictures <base>0001.png, ...), registers its
// frames in the shared sprite frame cache and steps through them at a fixed
// frame rate, once or in a loop. A non-looping play that reaches its end
// runs onComplete and queues Evt::VideoFinished on Model with "sender" the
// sprite. Owners set delay, loop and state = 1 after play(). Main thread
// only; always held by shared pointer.
class VideoSprite : public cocos2d::CCSprite {
public:
    // Steps taken in one update at most; the rest of the collected time is
    // dropped, so a tiny frame duration cannot stall a frame.
    static constexpr int32_t MaxStepsPerUpdate = 256;

    static VideoSpritePtr create();

    VideoSprite();
    ~VideoSprite() override;

    void onEvent(Evt code, EventDispatcher* sender, const EventParams& params) override;
    void update(float dt) override;

    // Selects a package: nothing when its atlas is the one loaded; else the
    // sprite stops and the package is taken from the texture cache at once
    // or read through the resource manager (an empty URL only stops it).
    // Does not start the clock.
    virtual void play(const std::string& url, bool usePng);
    // 1 / rate for a rate above 0, else 0: then the first picture shows
    // without stepping, and a non-looping play ends on the update after it.
    virtual void setFrameRate(float framesPerSecond);

    // Hides the sprite, drops its texture and package; a playing clock is
    // reset.
    void stop();
    // Shows frame index (picture index + 1) when the loaded package has it;
    // the sprite is visible exactly when it does.
    bool showFrame(int32_t index);

    float getFrameDuration() const { return frameDuration_; }
    float getElapsed() const { return elapsed_; }
    void setElapsed(float seconds) { elapsed_ = seconds; }
    int32_t getFrameIndex() const { return frameIndex_; }
    const cocos2d::CCPoint& getOffset() const { return offset_; }
    bool isLoaded() const { return loaded_; }
    bool isUsePng() const { return usePng_; }
    const std::string& getFramePrefix() const { return framePrefix_; }
    const std::string& getTextureKey() const { return textureKey_; }
    const std::string& getUrl() const { return url_; }

    // The offsets of the packages loaded in this run, by URL.
    static const std::map<std::string, cocos2d::CCPoint>& offsets();

    std::function<void()> onComplete;
    // 0 stopped, 1 playing.
    int32_t state = 0;
    bool loop = false;
    cocos2d::CCPoint basePosition;
    // Above 0: seconds to wait before the clock runs; below 0: wait for the
    // package; 0: the clock runs at once.
    float delay = 0.0f;

private:
    void completeLoad(bool success);
    // The end of a non-looping play: the clock stops on the first picture,
    // hidden, then onComplete and the event.
    void finishPlay();
    void listen(bool on);

    float frameDuration_ = 1.0f / 24.0f;
    float elapsed_ = 0.0f;
    int32_t frameIndex_ = 0;
    cocos2d::CCPoint offset_;
    bool loaded_ = false;
    bool usePng_ = false;
    // With no frame time: the first picture of this play has been shown.
    bool stillShown_ = false;
    bool listening_ = false;
    std::string framePrefix_;
    std::string textureKey_;
    std::string url_;
};
