// Where an idle frame's time goes: the client at its splash, in its start-up
// window (896 x 819) with the renderer's GL context, with and without 4x
// multisampling (argument: samples asked for). Stages, each finished with
// glFinish so that a software renderer's work is charged to it:
//   Clear        glClear of the colour buffer
//   SplashDraw   the director's frame: clear plus the full-window splash sprite
//   Present      SDL's present (the buffer swap) after a drawn frame
//   Frame        the whole idle frame as the frame loop runs it
//   FrameSkipped the idle frame with frame skipping on, as the program runs
//                it: a frame that would repeat the one on screen is only
//                walked, neither drawn nor presented
//   ResolveBlit  resolving a 4x multisampled 896 x 819 buffer into a plain
//                one (what the swap of a multisampled window does first)
// Run under Xvfb with LIBGL_ALWAYS_SOFTWARE=1; LP_NUM_THREADS sets the
// software renderer's threads. Times are wall-clock; CPU is the whole
// process's, the renderer's threads included.
#include "engine/CCDirector.h"
#include "engine/CCFileUtils.h"
#include "engine/CCScene.h"
#include "engine/CCSprite.h"
#include "engine/CCTextureCache.h"
#include "engine/FrameDigest.h"
#include "engine/GLView.h"

#include <SDL.h>
#include <GL/gl.h>
#include <GL/glext.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

const int kIdleW = 896, kIdleH = 819;

// One window as start-up makes it, with the director drawing the splash.
class IdleWindow {
public:
    explicit IdleWindow(int samples)
    {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            return;
        SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
        window_ = SDL_CreateWindow("idle", 0, 0, kIdleW, kIdleH, SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN);
        if (!window_)
            return;
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
        if (!renderer_)
            return;
        SDL_GL_GetAttribute(SDL_GL_MULTISAMPLESAMPLES, &samples_);
        cocos2d::setResourceRoot(TARVENOR_BENCH_BUNDLE);
        cocos2d::GLView& view = cocos2d::GLView::sharedView();
        view.setFrameSize(float(kIdleW), float(kIdleH));
        director_ = cocos2d::CCDirector::sharedDirector();
        director_->attachView(nullptr);
        director_->attachView(&view);
        auto texture = cocos2d::CCTextureCache::sharedTextureCache()->addImage("static/data/login/screen0.jpg");
        if (!texture)
            return;
        scene_ = cocos2d::CCScene::create();
        auto splash = cocos2d::CCSprite::createWithTexture(texture);
        const cocos2d::CCSize size = splash->getContentSize();
        splash->setPosition(cocos2d::CCPoint(kIdleW * 0.5f, kIdleH * 0.5f));
        if (size.width > 0 && size.height > 0)
            splash->setScale(std::max(kIdleW / size.width, kIdleH / size.height));
        scene_->addChild(splash);
        director_->runScene(scene_);
        ok_ = true;
    }
    ~IdleWindow()
    {
        if (director_)
            director_->runScene(nullptr);
        scene_.reset();
        cocos2d::CCTextureCache::sharedTextureCache()->removeAllTextures();
        if (renderer_)
            SDL_DestroyRenderer(renderer_);
        if (window_)
            SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    bool ok() const { return ok_; }
    int samples() const { return samples_; }
    void draw() { director_->mainLoop(1.0f / 60.0f); }
    void present() { SDL_RenderPresent(renderer_); }

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::shared_ptr<cocos2d::CCDirector> director_;
    cocos2d::CCScenePtr scene_;
    int samples_ = 0;
    bool ok_ = false;
};

enum class Stage { Clear, SplashDraw, Present, Frame, FrameSkipped };

void idleStage(benchmark::State& state, Stage stage)
{
    IdleWindow window(int(state.range(0)));
    if (!window.ok()) {
        state.SkipWithError(("no window: " + std::string(SDL_GetError())).c_str());
        return;
    }
    cocos2d::frameSkipping() = cocos2d::FrameSkipping();
    cocos2d::frameSkipping().enabled = stage == Stage::FrameSkipped;
    for (int i = 0; i < 5; ++i) {
        window.draw();
        window.present();
    }
    glFinish();
    for (auto _ : state) {
        switch (stage) {
        case Stage::Clear: glClear(GL_COLOR_BUFFER_BIT); break;
        case Stage::SplashDraw: window.draw(); break;
        case Stage::Present:
            state.PauseTiming();
            window.draw();
            glFinish();
            state.ResumeTiming();
            window.present();
            break;
        case Stage::Frame:
            window.draw();
            window.present();
            break;
        case Stage::FrameSkipped:
            window.draw();
            if (!cocos2d::frameSkipping().lastSkipped)
                window.present();
            break;
        }
        glFinish();
    }
    state.counters["samples"] = double(window.samples());
    state.counters["drawn"] = double(cocos2d::frameSkipping().drawnFrames);
    cocos2d::frameSkipping() = cocos2d::FrameSkipping();
}

void BM_IdleClear(benchmark::State& state) { idleStage(state, Stage::Clear); }
void BM_IdleSplashDraw(benchmark::State& state) { idleStage(state, Stage::SplashDraw); }
void BM_IdlePresent(benchmark::State& state) { idleStage(state, Stage::Present); }
void BM_IdleFrame(benchmark::State& state) { idleStage(state, Stage::Frame); }
void BM_IdleFrameSkipped(benchmark::State& state) { idleStage(state, Stage::FrameSkipped); }

// The resolve on its own: a 4x multisampled colour buffer blitted into a
// single-sampled one of the window's size.
void BM_IdleResolveBlit(benchmark::State& state)
{
    IdleWindow window(0);
    if (!window.ok()) {
        state.SkipWithError("no window");
        return;
    }
    GLuint buffers[2] = {0, 0};
    GLuint framebuffers[2] = {0, 0};
    glGenRenderbuffers(2, buffers);
    glGenFramebuffers(2, framebuffers);
    glBindRenderbuffer(GL_RENDERBUFFER, buffers[0]);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, 4, GL_RGBA8, kIdleW, kIdleH);
    glBindRenderbuffer(GL_RENDERBUFFER, buffers[1]);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, kIdleW, kIdleH);
    for (int i = 0; i < 2; ++i) {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffers[i]);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, buffers[i]);
    }
    GLint samples = 0;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffers[0]);
    glGetIntegerv(GL_SAMPLES, &samples);
    glClearColor(0.2f, 0.3f, 0.4f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glFinish();
    for (auto _ : state) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffers[0]);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffers[1]);
        glBlitFramebuffer(0, 0, kIdleW, kIdleH, 0, 0, kIdleW, kIdleH, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glFinish();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(2, framebuffers);
    glDeleteRenderbuffers(2, buffers);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    state.counters["samples"] = double(samples);
}

} // namespace

BENCHMARK(BM_IdleClear)->Arg(0)->Arg(4)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IdleSplashDraw)->Arg(0)->Arg(4)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IdlePresent)->Arg(0)->Arg(4)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IdleFrame)->Arg(0)->Arg(4)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IdleFrameSkipped)->Arg(0)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IdleResolveBlit)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);
