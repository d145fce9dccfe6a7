#include "resources/ScissorStack.h"

#include "engine/CCDirector.h"
#include "engine/FrameDigest.h"

#include <GL/gl.h>

#include <algorithm>

namespace scissorstack_detail {

std::vector<cocos2d::CCRectangle>& stack()
{
    static std::vector<cocos2d::CCRectangle> rects;
    return rects;
}

void applyScissor(const cocos2d::CCRectangle& r)
{
    cocos2d::framedigest::add(r);
    glEnable(GL_SCISSOR_TEST);
    glScissor(GLint(r.origin.x), GLint(r.origin.y), GLsizei(r.size.width), GLsizei(r.size.height));
}

} // namespace scissorstack_detail

void pushScissor(float x, float y, float w, float h)
{
    auto director = cocos2d::CCDirector::sharedDirector();
    const int orientation = director->getOrientation();
    // The director already swaps width and height for orientations 2 and 3.
    const cocos2d::CCSize size = director->getWindowSize();
    const float W = size.width;
    const float H = size.height;

    cocos2d::CCRectangle r(x, y, w, h);
    switch (orientation) {
    case 1:
        r = cocos2d::CCRectangle(W - x - w, H - y - h, w, h);
        break;
    case 2:
        r = cocos2d::CCRectangle(y, W - x - w, h, w);
        break;
    case 3:
        r = cocos2d::CCRectangle(H - y - h, x, h, w);
        break;
    default:
        break;
    }

    auto& rects = scissorstack_detail::stack();
    if (!rects.empty()) {
        const cocos2d::CCRectangle& t = rects.back();
        const float left = std::max(r.getMinX(), t.getMinX());
        const float bottom = std::max(r.getMinY(), t.getMinY());
        const float right = std::min(r.getMaxX(), t.getMaxX());
        const float top = std::min(r.getMaxY(), t.getMaxY());
        r = cocos2d::CCRectangle(left, bottom, std::max(right, left) - left, std::max(top, bottom) - bottom);
    }
    scissorstack_detail::applyScissor(r);
    rects.push_back(r);
}

void popScissor()
{
    auto& rects = scissorstack_detail::stack();
    if (rects.empty())
        return;
    rects.pop_back();
    if (rects.empty()) {
        cocos2d::framedigest::add(int32_t(-1));
        glDisable(GL_SCISSOR_TEST);
    } else
        scissorstack_detail::applyScissor(rects.back());
}

cocos2d::CCRectangle currentScissorRect()
{
    const auto& rects = scissorstack_detail::stack();
    if (!rects.empty())
        return rects.back();
    const cocos2d::CCSize size = cocos2d::CCDirector::sharedDirector()->getWindowSize();
    return cocos2d::CCRectangle(0.0f, 0.0f, size.width, size.height);
}

const std::vector<cocos2d::CCRectangle>& scissorStack()
{
    return scissorstack_detail::stack();
}
