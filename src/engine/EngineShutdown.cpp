#include "engine/EngineShutdown.h"

#include "engine/CCBMFontConfiguration.h"
#include "engine/CCDirector.h"
#include "engine/CCKeypadDispatcher.h"
#include "engine/CCSpriteFrameCache.h"
#include "engine/CCTextureCache.h"
#include "engine/CCTouchDispatcher.h"
#include "engine/GLState.h"
#include "engine/GLView.h"

namespace cocos2d {

void purgeEngine()
{
    CCDirector::sharedDirector()->runScene(nullptr);
    CCTouchDispatcher::sharedDispatcher()->removeAllDelegates();
    CCKeypadDispatcher::sharedDispatcher()->removeAllDelegates();
    GLView& view = GLView::sharedView();
    view.backgroundNode.reset();
    view.backgroundVideo.reset();
    CCSpriteFrameCache::sharedSpriteFrameCache()->removeSpriteFrames();
    CCTextureCache::sharedTextureCache()->removeAllTextures();
    purgeFontConfigurationCache();
    resetGLState();
}

} // namespace cocos2d
