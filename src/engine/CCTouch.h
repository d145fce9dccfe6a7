#pragma once

#include "engine/CCPoint.h"

#include <cstdint>
#include <memory>
#include <set>

namespace cocos2d {

// One pointer contact; the mouse is the only pointer, so the id is 0.
struct CCTouch {
    int32_t id = 0;
    float wheelAmount = 0.0f;
    bool doubleClick = false;
    CCPoint position;

    static std::shared_ptr<CCTouch> create(const CCPoint& position, float wheelAmount = 0.0f, bool doubleClick = false)
    {
        auto t = std::make_shared<CCTouch>();
        t->position = position;
        t->wheelAmount = wheelAmount;
        t->doubleClick = doubleClick;
        return t;
    }
};

using CCTouchPtr = std::shared_ptr<CCTouch>;
// Ordered by object identity.
using CCTouchSet = std::set<CCTouchPtr>;

} // namespace cocos2d
