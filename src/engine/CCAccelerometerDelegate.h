#pragma once

namespace cocos2d {

// Nothing raises it on the desktop.
class CCAccelerometerDelegate {
public:
    virtual void accelerated(float x, float y, float z) = 0;

protected:
    ~CCAccelerometerDelegate() = default;
};

} // namespace cocos2d
