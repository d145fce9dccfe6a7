#pragma once

namespace cocos2d {

// A node that shows a text given as a zero-terminated UTF-8 string.
class CCLabelProtocol {
public:
    virtual ~CCLabelProtocol() = default;
    virtual void setCString(const char* text) = 0;
    virtual const char* getCString() const = 0;
};

} // namespace cocos2d
