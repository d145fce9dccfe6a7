#include "features/minigames/MiniGameController.h"

#include "engine/CCNode.h"
#include "features/minigames/GUIMiniGameWindow.h"

MiniGameControllerV1::MiniGameControllerV1(const std::shared_ptr<cocos2d::CCNode>& host,
                                           const std::shared_ptr<GUIMiniGameWindow>& window)
    : host_(host), window_(window)
{
}

bool MiniGameControllerV1::isAttached() const
{
    return !host_.expired() && !window_.expired();
}

std::shared_ptr<cocos2d::CCNode> MiniGameControllerV1::lockHost() const
{
    return window_.expired() ? nullptr : host_.lock();
}

std::shared_ptr<GUIMiniGameWindow> MiniGameControllerV1::lockWindow() const
{
    return host_.expired() ? nullptr : window_.lock();
}

bool MiniGameControllerV1::tick(float dt)
{
    auto window = lockWindow();
    auto host = lockHost();
    if (!window || !host)
        return false;
    elapsed_ += dt;
    return true;
}
