#include "engine/GLView.h"

#include "data/World.h"

namespace cocos2d {

GLView& GLView::sharedView()
{
    static GLView view;
    return view;
}

void GLView::removeBackgroundVideo()
{
    if (!backgroundVideo)
        return;
    if (const CCNodePtr& root = World::instance().rootLayer())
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
