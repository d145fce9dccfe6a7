#pragma once

namespace cocos2d {

// The base of the program's application object. The frame loop belongs to
// the program entry; these are the hooks it calls.
class CCApplication {
public:
    CCApplication();
    virtual ~CCApplication();
    CCApplication(const CCApplication&) = delete;
    CCApplication& operator=(const CCApplication&) = delete;

    virtual bool prepare() { return true; }
    virtual bool launch() { return true; }
    virtual void enterBackground() {}
    virtual void enterForeground() {}

    // The one application object, null when none exists.
    static CCApplication* sharedApplication();

private:
    static CCApplication* shared_;
};

} // namespace cocos2d
