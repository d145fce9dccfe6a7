#pragma once

namespace cocos2d {

// The device's back and menu keys.
class CCKeypadDelegate {
public:
    virtual void backKeyPressed() = 0;
    virtual void menuKeyPressed() = 0;

protected:
    ~CCKeypadDelegate() = default;
};

} // namespace cocos2d
