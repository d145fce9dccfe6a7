#pragma once

#include <functional>
#include <memory>

namespace cocos2d {
class CCNode;
}

// The frame-sequence video a battle sprite carries on its anchor bone, seen
// from the sprite: the sprite moves the node between its bones, asks whether
// it plays and stops it. The video player installs the factory that makes
// one per sprite (configured for 26 frames a second, centred, alpha blended);
// without a factory sprites carry no video.
class BattleSpriteVideo {
public:
    virtual ~BattleSpriteVideo() = default;
    // The scene node of the video; never null.
    virtual std::shared_ptr<cocos2d::CCNode> node() = 0;
    // The clock runs (play state 1).
    virtual bool isPlaying() const = 0;
    // Play state 0, the first picture shown, hidden, elapsed time 0.
    virtual void rewind() = 0;
    // Stops and forgets the package.
    virtual void stop() = 0;
};

using BattleSpriteVideoFactory = std::function<std::shared_ptr<BattleSpriteVideo>()>;
void setBattleSpriteVideoFactory(BattleSpriteVideoFactory factory);
std::shared_ptr<BattleSpriteVideo> makeBattleSpriteVideo();
