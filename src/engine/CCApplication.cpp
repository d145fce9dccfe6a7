#include "engine/CCApplication.h"

namespace cocos2d {

CCApplication* CCApplication::shared_ = nullptr;

CCApplication::CCApplication()
{
    shared_ = this;
}

CCApplication::~CCApplication()
{
    if (shared_ == this)
        shared_ = nullptr;
}

CCApplication* CCApplication::sharedApplication()
{
    return shared_;
}

} // namespace cocos2d
