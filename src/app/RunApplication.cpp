#include "app/RunApplication.h"

#include "app/FrameTiming.h"
#include "app/InputTranslation.h"
#include "app/LocalSettings.h"
#include "app/Locale.h"
#include "app/LogMask.h"
#include "app/Logger.h"
#include "app/RendererKind.h"
#include "app/ShellState.h"
#include "app/StartupOptions.h"
#include "engine/CCApplication.h"
#include "engine/CCDirector.h"
#include "engine/CCFileUtils.h"
#include "engine/CCImage.h"
#include "engine/CCTouchDispatcher.h"
#include "engine/EngineShutdown.h"
#include "engine/FrameDigest.h"
#include "features/quests/TutorialManager.h"
#include "fight/SeaFightModel.h"
#include "fight/CommandsManager.h"
#include "media/BinaryBattleManager.h"
#include "media/SkeletonAnimationManager.h"
#include "media/SkeletonDecorationManager.h"
#include "swf/TAnimationsManager.h"
#include "swf/TSWFPlayer.h"
#include "engine/GLState.h"
#include "data/World.h"
#include "network/NetworkManager.h"
#include "fight/model/FightModel.h"
#include "media/Audio.h"
#include "media/MagicEmitter.h"
#include "network/CommandLineValues.h"
#include "network/CurlClient.h"
#include "resources/FileCache.h"
#include "resources/ResourceManager.h"
#include "network/ScriptClient.h"
#include "network/VeskuServer.h"
#include "screens/login/PendingCalls.h"
#include "platform/DisplayLoss.h"

#include <SDL.h>
#include <SDL_opengl.h>
#include <SDL_ttf.h>

#include <boost/filesystem.hpp>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace runapplication_detail {

void sleepTenMilliseconds()
{
    timespec wanted{0, 10000000};
    timespec left{};
    while (nanosleep(&wanted, &left) != 0 && errno == EINTR)
        wanted = left;
}

// The folder part of a relative program path is made absolute, so that the
// root stays valid and cannot be mistaken for part of a resource name.
std::string absoluteRoot(const std::string& root)
{
    if (root.empty())
        return root;
    boost::system::error_code ec;
    const auto abs = boost::filesystem::absolute(root);
    const auto canonical = boost::filesystem::weakly_canonical(abs, ec);
    return ec ? abs.string() : canonical.string();
}

void showCursor(int32_t kind)
{
    SDL_Cursor* c = ShellState::cursors[(kind >= 0 && kind <= 2) ? kind : 0];
    if (c)
        SDL_SetCursor(c);
}

// The GL renderer's name, asked of a context on a hidden 1 x 1 window that
// goes again at once; empty when no context can be made.
std::string probeRenderer()
{
    SDL_Window* probe = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!probe)
        return std::string();
    std::string name;
    if (SDL_GLContext context = SDL_GL_CreateContext(probe)) {
        if (const GLubyte* text = glGetString(GL_RENDERER))
            name = reinterpret_cast<const char*>(text);
        SDL_GL_MakeCurrent(probe, nullptr);
        SDL_GL_DeleteContext(context);
    }
    SDL_DestroyWindow(probe);
    return name;
}

SDL_Window* createWindow(const std::string& title, int w, int h, uint32_t flags)
{
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (window)
        return window;
    // A display without multisampled visuals (a virtual one) still gets a window.
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 0);
    return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
}

} // namespace runapplication_detail

void runFrame(FrameTiming& timing)
{
    namespace d = runapplication_detail;
    ShellState::currentCursor = ShellState::wantedCursor;
    ShellState::wantedCursor = -1;

    SDL_Event event;
    const size_t count = ShellState::pendingEventCount();
    for (size_t i = 0; i < count && ShellState::popPendingEvent(event); ++i)
        handleSdlEvent(event);
    // Input and window events (an exposed or resized window) draw the frame
    // whatever it shows.
    if (count > 0)
        cocos2d::frameSkipping().forceNext = true;

    const auto& mouse = ShellState::lastMousePosition;
    if (mouse.x >= 0 && mouse.y >= 0) {
        cocos2d::CCTouchSet hover{cocos2d::CCTouch::create(cocos2d::CCPoint(float(mouse.x), float(mouse.y)))};
        cocos2d::CCTouchDispatcher::sharedDispatcher()->hoverMoved(hover);
    }

    cocos2d::CCDirector::sharedDirector()->mainLoop(timing.takeStep());

    if (ShellState::wantedCursor < 0) {
        ShellState::wantedCursor = ShellState::currentCursor;
    } else if (ShellState::wantedCursor != ShellState::currentCursor) {
        d::showCursor(ShellState::wantedCursor);
        ShellState::currentCursor = ShellState::wantedCursor;
    }
    // A frame that would look like the one on screen was not drawn: the
    // window keeps showing that one.
    if (!cocos2d::frameSkipping().lastSkipped)
        SDL_RenderPresent(ShellState::renderer);
}

void shutdownGame()
{
    cocos2d::resetGLState();
    if (ResourceManager::exists()) {
        ResourceManager::instance().fileCache().save();
        ResourceManager::instance().restartWorker();
    }
    CommandsManager::instance()->clear();
    FightModel::instance().reset();
    TutorialManager::instance().reset();
    Modules::Login::discardPendingCalls();
    Vesku::Network::Logic::ScriptClient::destroyInstance();
    World::instance().deleteConnectionKeeper();
    VeskuServer::destroyInstance();
    BinaryBattleManager::instance()->clear();
    SkeletonDecorationManager::instance()->clear();
    SkeletonAnimationManager::instance()->clear();
    SeaFightModel::instance().reset();
    TAnimationsManager::instance()->clear();
    World::instance().deleteUser();
    if (Vesku::Network::NetworkManager::exists())
        Vesku::Network::NetworkManager::instance().stop();
}

void releaseShell()
{
    World::instance().setRootLayer(nullptr);
    // Without a renderer there is no GL context, and nothing the engine holds
    // has GL names.
    if (ShellState::renderer)
        cocos2d::purgeEngine();
    ShellState::release();
}

void applyCaBundle(const char* environmentValue)
{
    if (environmentValue && *environmentValue)
        Vesku::Network::CurlClient::setCaBundle(environmentValue);
    else if (const std::string saved = LocalSettings::getCaBundlePath(); !saved.empty())
        Vesku::Network::CurlClient::setCaBundle(saved);
}

SDL_Cursor* loadCursor(const std::string& resourcePath)
{
    const cocos2d::CCFileData file = cocos2d::readFileData(cocos2d::fullPathForFilename(resourcePath));
    if (!file.getBytes() || file.getSize() == 0 || file.getSize() > 0x7fffffff)
        return nullptr;
    cocos2d::CCImage image;
    if (!image.initWithPngData(file.getBytes(), int32_t(file.getSize())) || !image.hasAlpha())
        return nullptr;
    const int w = image.getWidth();
    const int h = image.getHeight();
    SDL_Surface* surface = SDL_CreateRGBSurfaceFrom(image.getData(), w, h, 32, 4 * w, 0x000000FF, 0x0000FF00,
                                                    0x00FF0000, 0xFF000000);
    if (!surface)
        return nullptr;
    SDL_Cursor* cursor = SDL_CreateColorCursor(surface, 2, 2);
    SDL_FreeSurface(surface);
    return cursor;
}

int runApplication(int argc, char** argv)
{
    namespace d = runapplication_detail;
    for (int i = 0; i < argc; ++i)
        ShellState::arguments.push_back(argv[i] ? argv[i] : "");
    // Setting up the writable folders reads "cacheOnSd" for the write-back
    // of its default; the settings stay the application's.
    cocos2d::setWritablePathsHook([] { (void)LocalSettings::getCacheOnSd(); });
    setShellRelease(releaseShell);

    if (SDL_Init(SDL_INIT_TIMER | SDL_INIT_AUDIO | SDL_INIT_VIDEO) < 0) {
        std::fprintf(stderr, "Tarvenor: SDL cannot start: %s\n", SDL_GetError());
        return 1;
    }
    platform::endProcessOnDisplayLoss();
    SDL_DisplayMode mode{};
    int dispW = 1024, dispH = 768;
    if (SDL_GetDesktopDisplayMode(0, &mode) == 0 && mode.w > 0 && mode.h > 0) {
        dispW = mode.w;
        dispH = mode.h;
    }
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 0);
    const std::string renderer = d::probeRenderer();
    const bool multisampling = RendererKind::wantsMultisampling(renderer);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, multisampling ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, multisampling ? 4 : 0);
    // The engine draws with OpenGL 2.1 into the renderer's context.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");

    const StartupOptions options = parseStartupOptions(ShellState::arguments);
    const bool fullscreen = options.fullscreen || LocalSettings::getFullscreen();
    int32_t width = options.width, height = options.height;
    chooseWindowSize(dispW, dispH, fullscreen, ShellState::minWindowSize.x, width, height);
    commandLineAccount = options.account;
    commandLineUser = options.user;
    commandLineGameDomain = options.gameDomain;
    applyCaBundle(std::getenv("TARVENOR_CA_BUNDLE"));
    splashNumber = options.splash;

    uint32_t flags = SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (fullscreen)
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    const std::string title = windowTitle();
    ShellState::window = d::createWindow(title, width, height, flags);
    if (!ShellState::window) {
        std::fprintf(stderr, "Tarvenor: the window cannot be created: %s\n", SDL_GetError());
        return 1;
    }
    ShellState::renderer = SDL_CreateRenderer(ShellState::window, -1, SDL_RENDERER_ACCELERATED);
    if (!ShellState::renderer) {
        std::fprintf(stderr, "Tarvenor: the window's renderer cannot be created: %s\n", SDL_GetError());
        return 1;
    }
    ShellState::renderSize = {width, height};
    ShellState::windowSize = {width, height};

    if (!ShellState::arguments.empty())
        cocos2d::setResourceRoot(d::absoluteRoot(resourceRootFromProgramPath(ShellState::arguments[0])));
    ShellState::loginToken = options.token;
    ShellState::languageArgument = options.language;
    setLanguageArgument(options.language);

    onWindowSizeChanged(false);
    if (cocos2d::CCApplication* app = cocos2d::CCApplication::sharedApplication()) {
        if (app->prepare()) {
            app->launch();
            app->enterForeground();
        }
    }
    onWindowSizeChanged(false);

    ShellState::running = true;
    if (TTF_Init() != 0)
        ShellState::running = false;
    openAudio();

    ShellState::cursors[0] = loadCursor("static/data/cursor/cursorArrow_medium.png");
    ShellState::cursors[1] = loadCursor("static/data/cursor/cursorHand_medium.png");
    ShellState::cursors[2] = loadCursor("static/data/cursor/cursorHand_medium.png");
    d::showCursor(ShellState::wantedCursor < 0 ? ShellState::currentCursor : ShellState::wantedCursor);
    ShellState::currentCursor = ShellState::wantedCursor < 0 ? ShellState::currentCursor : ShellState::wantedCursor;

    // The login token is a secret: the command line is logged masked.
    const std::string joined = joinedArguments(ShellState::arguments);
    if (!joined.empty())
        Vesku::Log::write(3, title + " run with params:", Vesku::Log::maskCommandLine(joined));
    else
        Vesku::Log::write(3, title + " run with NO params", "");
    Vesku::Log::write(3, "Window size: " + std::to_string(ShellState::windowSize.x) + " x " +
                             std::to_string(ShellState::windowSize.y), "");
    Vesku::Log::write(3, "GL renderer: " + (renderer.empty() ? std::string("unknown") : renderer) +
                             (multisampling ? " (4x multisampling)" : " (no multisampling)"), "");
    Vesku::Log::write(3, "Render size: " + std::to_string(ShellState::renderSize.x) + " x " +
                             std::to_string(ShellState::renderSize.y), "");
    SDL_EventState(SDL_TEXTINPUT, SDL_ENABLE);

    // Frames that would repeat the picture on screen are left out; movies
    // and particles draw with GL of their own, so a frame showing one is
    // always drawn.
    cocos2d::framedigest::setOwnDrawingTest([](cocos2d::CCNode& node) {
        return dynamic_cast<TSWFPlayer*>(&node) != nullptr || dynamic_cast<MagicEmitter*>(&node) != nullptr;
    });
    cocos2d::frameSkipping() = cocos2d::FrameSkipping();
    cocos2d::frameSkipping().enabled = true;

    FrameTiming timing;
    while (ShellState::running) {
        SDL_Event event;
        while (SDL_PollEvent(&event))
            ShellState::pushPendingEvent(event);
        if (!timing.collect(SDL_GetTicks())) {
            d::sleepTenMilliseconds();
            continue;
        }
        runFrame(timing);
    }

    shutdownGame();
    releaseShell();
    return 0;
}
