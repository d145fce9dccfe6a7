#pragma once

#include <memory>

class GUIMiniGameWindow;

namespace cocos2d {
class CCNode;
}

// Runs one mini game inside its window: loads the game's movie under the
// window's host node and ticks it.
class MiniGameController : public std::enable_shared_from_this<MiniGameController> {
public:
    virtual ~MiniGameController() = default;
    // Whether the host node and the window are both still alive.
    virtual bool isAttached() const = 0;
};

// The first controller generation. It holds its host node and window weakly:
// a movie load or a tick that completes after the window is gone finds them
// expired and does nothing.
class MiniGameControllerV1 : public MiniGameController {
public:
    MiniGameControllerV1(const std::shared_ptr<cocos2d::CCNode>& host, const std::shared_ptr<GUIMiniGameWindow>& window);

    bool isAttached() const override;
    // The host node and window while both live, else empty.
    std::shared_ptr<cocos2d::CCNode> lockHost() const;
    std::shared_ptr<GUIMiniGameWindow> lockWindow() const;
    // One step of the running game; false when the window is gone.
    bool tick(float dt);

private:
    std::weak_ptr<cocos2d::CCNode> host_;
    std::weak_ptr<GUIMiniGameWindow> window_;
    float elapsed_ = 0.0f;
};
