#include "engine/GLView.h"

#include <utility>

namespace cocos2d {

namespace glview_detail {

GLView::RootLayerSource& rootLayerSource()
{
    static GLView::RootLayerSource source;
    return source;
}

} // namespace glview_detail

void GLView::setRootLayerSource(RootLayerSource source) { glview_detail::rootLayerSource() = std::move(source); }

GLView& GLView::sharedView()
{
    static GLView view;
    return view;
}

void GLView::removeBackgroundVideo()
{
    if (!backgroundVideo)
        return;
    const RootLayerSource& source = glview_detail::rootLayerSource();
    if (const CCNodePtr root = source ? source() : nullptr)
        root->removeChild(backgroundVideo, false);
    backgroundVideo.reset();
}

void GLView::removeBackgroundNode()
{
    if (!backgroundNode)
        return;
    CCNode* parent = backgroundNode->getParent();
    if (!parent)
        return;
    parent->removeChild(backgroundNode, false);
    backgroundNode.reset();
}

} // namespace cocos2d
