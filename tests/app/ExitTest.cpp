// The end of the process: exitProgram and the static teardown after it, with
// the shell's window, GL context, engine objects and pending events alive.
#include "app/InputTranslation.h"
#include "app/RunApplication.h"
#include "app/ShellState.h"
#include "core/Amf.h"
#include "data/World.h"
#include "engine/CCDirector.h"
#include "engine/CCFileUtils.h"
#include "engine/CCScene.h"
#include "engine/CCSprite.h"
#include "engine/CCTextureCache.h"
#include "engine/GLState.h"
#include "engine/GLView.h"
#include "network/ConnectionKeeper.h"
#include "network/ScriptClient.h"
#include "network/VeskuServer.h"
#include "support/TestSupport.h"

#include <SDL.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

void pushTwoPendingEvents()
{
    SDL_Event event{};
    event.type = SDL_USEREVENT;
    ShellState::pushPendingEvent(event);
    ShellState::pushPendingEvent(event);
}

// What start-up and launch leave behind: the window with its GL renderer,
// the director with a running scene, the root layer in World holding a
// textured sprite (the splash), programs in the GL state's cache.
std::string splashFixture() { return testsupport::binaryDir() + "/fixtures/images/login/screen0.jpg"; }

bool startShellWithAScene()
{
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        return false;
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    ShellState::window = SDL_CreateWindow("exit-test", 0, 0, 64, 48, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!ShellState::window)
        return false;
    ShellState::renderer = SDL_CreateRenderer(ShellState::window, -1, SDL_RENDERER_ACCELERATED);
    if (!ShellState::renderer)
        return false;
    cocos2d::setResourceRoot(testsupport::binaryDir());
    cocos2d::GLView& view = cocos2d::GLView::sharedView();
    view.setFrameSize(64, 48);
    auto director = cocos2d::CCDirector::sharedDirector();
    director->attachView(&view);
    auto texture = cocos2d::CCTextureCache::sharedTextureCache()->addImage(splashFixture());
    if (!texture)
        return false;
    auto scene = cocos2d::CCScene::create();
    scene->addChild(cocos2d::CCSprite::createWithTexture(texture));
    director->runScene(scene);
    World::instance().setRootLayer(scene);
    director->mainLoop(0.02f);
    return !cocos2d::GLState::instance().shaders.empty();
}

} // namespace

TEST(ProgramExit, ExitWithEventsPendingEndsWithCodeZero)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            setShellRelease(releaseShell);
            pushTwoPendingEvents();
            exitProgram();
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(ProgramExit, ExitWithWindowSceneAndEventsEndsWithCodeZero)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            if (!startShellWithAScene()) {
                std::fprintf(stderr, "no shell: %s\n", SDL_GetError());
                std::_Exit(3);
            }
            setShellRelease(releaseShell);
            pushTwoPendingEvents();
            exitProgram();
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(ProgramExit, ReleaseShellLeavesNothingForStaticTeardown)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The checks run in the child; any failed one ends it with its own code.
    EXPECT_EXIT(
        {
            if (!startShellWithAScene())
                std::_Exit(3);
            pushTwoPendingEvents();
            auto texture = cocos2d::CCTextureCache::sharedTextureCache()->addImage(splashFixture());
            releaseShell();
            if (ShellState::window || ShellState::renderer || ShellState::pendingEventCount() != 0)
                std::_Exit(4);
            if (cocos2d::CCDirector::sharedDirector()->runningScene() || World::instance().rootLayer())
                std::_Exit(5);
            if (cocos2d::hasGLContext() || !cocos2d::GLState::instance().shaders.empty())
                std::_Exit(6);
            // A texture still held when the context is gone only forgets its name.
            texture.reset();
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(ProgramExit, GameShutdownReleasesTheConnectionObjects)
{
    World::instance().setConnectionKeeper(std::make_unique<ConnectionKeeper>());
    VeskuServer::instance().waitingCommands[3] = {core::Amf(), false};
    Vesku::Network::Logic::ScriptClient::instance();
    ASSERT_NE(World::instance().connectionKeeper(), nullptr);
    ASSERT_TRUE(VeskuServer::exists());

    shutdownGame();
    EXPECT_EQ(World::instance().connectionKeeper(), nullptr);
    EXPECT_FALSE(VeskuServer::exists());
    // A later use starts afresh.
    EXPECT_TRUE(VeskuServer::instance().waitingCommands.empty());
    VeskuServer::destroyInstance();
}
