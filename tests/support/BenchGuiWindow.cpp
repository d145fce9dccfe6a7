#include "support/BenchGuiWindow.h"

#include "app/GuiScale.h"
#include "app/Locale.h"
#include "engine/CCDirector.h"
#include "engine/CCFileUtils.h"
#include "support/GuiBundleAtlas.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdlib>

namespace testsupport {

bool openBenchGuiWindow(const std::string& bundleRoot, const std::string& cacheFolder)
{
    static const bool ok = [&] {
        if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0)
            return false;
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
        SDL_Window* w = SDL_CreateWindow("bench", 0, 0, 1280, 800, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (!w || !SDL_GL_CreateContext(w))
            return false;
        setenv("XDG_CACHE_HOME", cacheFolder.c_str(), 1);
        cocos2d::setResourceRoot(bundleRoot);
        cocos2d::CCDirector::sharedDirector()->setWindowSize(cocos2d::CCSize(1280.0f, 800.0f));
        setLanguageArgument("ru");
        guiScale = 0.512f;
        guiScaleComputed = true;
        loadGuiBundleAtlas();
        return true;
    }();
    return ok;
}

} // namespace testsupport
