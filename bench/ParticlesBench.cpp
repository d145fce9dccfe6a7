// The particle preload step on the bundle's effects file: reading it, loading
// every emitter, the prepared atlas's texture, the materials' programs and
// stopping the emitters (target: at most 50 ms); the kit's reader alone; a
// frame of 100 effect nodes advancing; and 20 effects drawn.
#include "core/Model.h"
#include "data/loaders/GuiParticlesPreloader.h"
#include "engine/CCData.h"
#include "engine/CCFileUtils.h"
#include "engine/GLState.h"
#include "media/MP_Device_WRAP.h"
#include "media/MP_Manager.h"
#include "media/MagicEmitter.h"
#include "media/ParticlesEffects.h"
#include "platform/MagicParticles.h"
#include "resources/TextureUtils.h"

#include <GL/gl.h>
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace particles_bench {

std::string bundleFile(const std::string& name)
{
    std::ifstream f(std::string(TARVENOR_BENCH_BUNDLE) + "/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

std::shared_ptr<cocos2d::CCData> data(const std::string& s) { return cocos2d::CCData::copyOf(s.data(), s.size()); }

bool glReady()
{
    static bool ok = [] {
        if (SDL_Init(SDL_INIT_VIDEO) != 0)
            return false;
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
        SDL_Window* w = SDL_CreateWindow("particles", 0, 0, 64, 64, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (!w || !SDL_GL_CreateContext(w))
            return false;
        cocos2d::setResourceRoot(TARVENOR_BENCH_BUNDLE);
        cocos2d::resetGLState();
        return true;
    }();
    return ok;
}

const char* const kPtc = "static/data/particles/tvn_fx.ptc";
const char* const kPng = "static/data/particles/tvn_fx.png";

// A fresh kit, manager and device, as at launch.
std::unique_ptr<MP_Device_WRAP> freshParticles()
{
    MP_Manager::instance().destroyAll();
    platform::magicReset();
    auto device = std::make_unique<MP_Device_WRAP>(1280, 800);
    device->create();
    MP_Manager::instance().initialize();
    MP_Manager::instance().atlasScaleStep = 0.1f;
    return device;
}

void BM_ParticlePreloadStep(benchmark::State& state)
{
    if (!glReady()) {
        state.SkipWithError("no GL context");
        return;
    }
    const auto ptc = data(bundleFile(kPtc));
    const auto png = data(bundleFile(kPng));
    size_t emitters = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto device = freshParticles();
        removeUnusedTextures();
        state.ResumeTiming();
        GuiParticlesPreloader step;
        step.initLoad();
        step.onFileLoaded(kPtc, LoadItemInterface::Content(ptc), boost::none);
        step.onFileLoaded(kPng, LoadItemInterface::Content(png), boost::none);
        step.finishLoad();
        emitters = MP_Manager::instance().emitters.size();
        state.PauseTiming();
        MP_Manager::instance().destroyAll();
        device.reset();
        state.ResumeTiming();
    }
    state.counters["emitters"] = double(emitters);
    Model::instance()->dispatchQueuedEvents();
}
BENCHMARK(BM_ParticlePreloadStep)->Unit(benchmark::kMillisecond);

void BM_KitReadsEffectsFile(benchmark::State& state)
{
    const std::string file = bundleFile(kPtc);
    for (auto _ : state) {
        platform::magicReset();
        const HM_STREAM stream =
            Magic_StreamOpenMemory(reinterpret_cast<const uint8_t*>(file.data()), uint32_t(file.size()), 0);
        const HM_FILE f = Magic_OpenStream(stream);
        benchmark::DoNotOptimize(f);
        Magic_CloseFile(f);
        Magic_StreamClose(stream);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(file.size()));
    platform::magicReset();
}
BENCHMARK(BM_KitReadsEffectsFile)->Unit(benchmark::kMicrosecond);

void BM_EffectsLayerFrame(benchmark::State& state)
{
    MP_Manager::instance().destroyAll();
    platform::magicReset();
    MP_Manager::instance().initialize();
    {
        GuiParticlesPreloader step;
        step.onFileLoaded(kPtc, LoadItemInterface::Content(data(bundleFile(kPtc))), boost::none);
        step.finishLoad();
    }
    auto layer = ParticlesEffects::create();
    for (int i = 0; i < 100; ++i)
        layer->playEffect(i % 2 ? "userinfo_bg" : "bg_snow", true, i, i, 1.0f);
    Model::instance()->dispatchQueuedEvents();
    for (auto _ : state)
        layer->updateTree(1.0f / 30.0f);
    state.SetItemsProcessed(int64_t(state.iterations()) * 100);
    layer.reset();
    Model::instance()->dispatchQueuedEvents();
    MP_Manager::instance().destroyAll();
}
BENCHMARK(BM_EffectsLayerFrame)->Unit(benchmark::kMicrosecond);

void BM_EffectsDraw(benchmark::State& state)
{
    if (!glReady()) {
        state.SkipWithError("no GL context");
        return;
    }
    auto device = freshParticles();
    {
        GuiParticlesPreloader step;
        step.onFileLoaded(kPng, LoadItemInterface::Content(data(bundleFile(kPng))), boost::none);
        step.onFileLoaded(kPtc, LoadItemInterface::Content(data(bundleFile(kPtc))), boost::none);
        step.finishLoad();
    }
    auto layer = ParticlesEffects::create();
    for (int i = 0; i < 20; ++i)
        layer->playEffect(i % 2 ? "userinfo_bg" : "bg_embers", true, i, i, 0.5f);
    layer->updateTree(2.0f);
    cocos2d::matrixMode(cocos2d::kGLProjection);
    cocos2d::loadIdentity();
    cocos2d::multMatrix(cocos2d::Mat4::orthographic(0, 64, 0, 64, -1, 1));
    cocos2d::matrixMode(cocos2d::kGLModelView);
    for (auto _ : state) {
        layer->visit();
        glFinish();
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * 20);
    layer.reset();
    Model::instance()->dispatchQueuedEvents();
    MP_Manager::instance().destroyAll();
    device.reset();
}
BENCHMARK(BM_EffectsDraw)->Unit(benchmark::kMicrosecond);

} // namespace particles_bench
