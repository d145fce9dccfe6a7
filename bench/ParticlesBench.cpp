// The particle preload step on the bundle's effects file: reading it, loading
// every emitter, the prepared atlas's texture, the materials' programs and
// stopping the emitters (target: at most 50 ms); the kit's reader alone; a
// frame of 100 effect nodes advancing; and 20 effects drawn.
//
// The render device on software GL: a frame of 10 emitters of 2,000
// particles each (the kit's fill and the device's drawing; target at most
// 4 ms of main-thread CPU), the same 20,000 quads rewritten and drawn through
// the engine's quad batch (the device's frame should stay within twice
// that), the device's own work alone (states, materials, binds, the saved
// and restored GL state), and building every material of the bundle's
// effects file (shaders and programs; target at most 20 ms).
#include "core/Amf.h"
#include "core/Model.h"
#include "data/loaders/GuiParticlesPreloader.h"
#include "engine/CCData.h"
#include "engine/CCFileUtils.h"
#include "engine/CCTextureAtlas.h"
#include "engine/GLState.h"
#include "media/MP_Atlas_WRAP.h"
#include "media/MP_Device_WRAP.h"
#include "media/MP_Emitter_Wrap.h"
#include "media/MP_Manager.h"
#include "media/MagicEmitter.h"
#include "media/ParticlesEffects.h"
#include "platform/MagicParticles.h"
#include "resources/TextureUtils.h"

#include <GL/gl.h>
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstring>
#include <ctime>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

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

constexpr int kEmitters = 10;
constexpr int kParticles = 2000;
// The window of glReady.
constexpr int kView = 64;

// The bundle's effects file with the adding and the normal device effect
// making 2,000 particles a second that live one second.
std::string denseEffects()
{
    const std::string file = bundleFile(kPtc);
    core::Amf doc;
    if (file.size() < 8 || doc.decode(reinterpret_cast<const uint8_t*>(file.data()) + 8, int32_t(file.size() - 8)) <= 0)
        return std::string();
    if (core::Amf* folders = doc["root"].find("folders"))
        for (core::Amf& folder : folders->dense())
            if (core::Amf* emitters = folder.find("emitters"))
                for (core::Amf& e : emitters->dense()) {
                    const std::string& name = e["name"].str();
                    if (name == "device_additive" || name == "device_normal") {
                        e["rate"] = double(kParticles);
                        e["life"] = 1000.0;
                        e["duration"] = 3600000.0;
                        e["size"] = 6.0;
                        e["speed"] = 60.0;
                    }
                }
    const std::vector<uint8_t> body = doc.encodeToBytes();
    return file.substr(0, 8) + std::string(body.begin(), body.end());
}

double threadSeconds()
{
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// Ten playing emitters of 2,000 particles, alternately adding and normal,
// spread over the view, with the engine's projection set.
struct Scene {
    std::unique_ptr<MP_Device_WRAP> device;
    std::vector<MagicEmitterPtr> nodes;

    bool make()
    {
        removeUnusedTextures();
        device = freshParticles();
        bool filter[17] = {};
        filter[0] = filter[2] = filter[3] = filter[4] = true;
        Magic_SetRenderStateFilter(filter, true);
        const std::string effects = denseEffects();
        if (effects.empty())
            return false;
        GuiParticlesPreloader step;
        step.onFileLoaded(kPng, LoadItemInterface::Content(data(bundleFile(kPng))), boost::none);
        step.onFileLoaded(kPtc, LoadItemInterface::Content(data(effects)), boost::none);
        step.finishLoad();
        for (int i = 0; i < kEmitters; ++i) {
            auto node = MagicEmitter::create(i % 2 ? "device_normal" : "device_additive");
            if (!node->emitter())
                return false;
            node->setPosition(cocos2d::CCPoint(float(8 + (i % 5) * 12), float(20 + (i / 5) * 24)));
            node->play(true);
            node->update(1.5f);
            nodes.push_back(node);
        }
        cocos2d::matrixMode(cocos2d::kGLProjection);
        cocos2d::loadIdentity();
        cocos2d::multMatrix(cocos2d::Mat4::orthographic(0, kView, 0, kView, -1, 1));
        cocos2d::matrixMode(cocos2d::kGLModelView);
        cocos2d::loadIdentity();
        return true;
    }

    ~Scene()
    {
        nodes.clear();
        Model::instance()->dispatchQueuedEvents();
        MP_Manager::instance().destroyAll();
        device.reset();
        platform::magicReset();
    }

    // One frame: every emitter prepared, filled and drawn.
    int32_t draw()
    {
        int32_t particles = 0;
        for (const auto& node : nodes)
            particles += node->emitter()->render();
        return particles;
    }

    // The quads the kit fills for the emitters now, in the engine's corner
    // order, with the atlas texture.
    std::vector<std::vector<cocos2d::ccQuad>> quads()
    {
        std::vector<std::vector<cocos2d::ccQuad>> out;
        for (const auto& node : nodes) {
            MAGIC_RENDERING_START start;
            void* arrays = Magic_PrepareRenderArrays(node->emitter()->handle, &start, 0, 1, false);
            MAGIC_ARRAY_INFO v, ix;
            if (!arrays || Magic_GetRenderArrayData(arrays, 0, &v) != MAGIC_SUCCESS ||
                Magic_GetRenderArrayData(arrays, 1, &ix) != MAGIC_SUCCESS || v.bytesPerOneElement != 20)
                return {};
            std::vector<uint8_t> vertices(size_t(v.length) * 20);
            std::vector<uint16_t> indices(size_t(ix.length));
            Magic_SetRenderArrayData(arrays, 0, vertices.data(), 0, 20);
            Magic_SetRenderArrayData(arrays, 1, indices.data(), 0, 2);
            Magic_FillRenderArrays(arrays);
            std::vector<cocos2d::ccQuad> q(size_t(v.length) / 4);
            for (size_t i = 0; i < q.size(); ++i) {
                const uint8_t* p = &vertices[i * 80];
                std::memcpy(&q[i].bl, p, 20);
                std::memcpy(&q[i].br, p + 20, 20);
                std::memcpy(&q[i].tr, p + 40, 20);
                std::memcpy(&q[i].tl, p + 60, 20);
            }
            out.push_back(std::move(q));
        }
        return out;
    }
};

// A GL context and the scene, or the benchmark skipped with the reason.
bool sceneReady(benchmark::State& state, Scene& scene)
{
    if (!glReady()) {
        state.SkipWithError("no GL context");
        return false;
    }
    if (!scene.make()) {
        state.SkipWithError("no effects");
        return false;
    }
    return true;
}

// The device's frame and the engine's quad batch of the same quads, each
// timed in main-thread CPU; their ratio is the "ratio" counter.
void BM_TenEmittersOf2000(benchmark::State& state)
{
    Scene scene;
    if (!sceneReady(state, scene))
        return;
    const auto quads = scene.quads();
    std::vector<cocos2d::CCTextureAtlasPtr> batches;
    auto texture = MP_Manager::instance().atlases.begin()->second->texture;
    for (const auto& q : quads) {
        auto batch = cocos2d::CCTextureAtlas::createWithTexture(texture, uint32_t(q.size()));
        for (uint32_t i = 0; i < q.size(); ++i)
            batch->insertQuad(q[i], i);
        batches.push_back(batch);
    }
    double deviceSeconds = 0.0, batchSeconds = 0.0;
    int32_t particles = 0;
    for (auto _ : state) {
        double t0 = threadSeconds();
        particles = scene.draw();
        glFinish();
        double t1 = threadSeconds();
        deviceSeconds += t1 - t0;
        state.PauseTiming();
        t0 = threadSeconds();
        for (size_t b = 0; b < batches.size(); ++b) {
            for (uint32_t i = 0; i < quads[b].size(); ++i)
                batches[b]->updateQuad(quads[b][i], i);
            batches[b]->drawQuads();
        }
        glFinish();
        t1 = threadSeconds();
        batchSeconds += t1 - t0;
        state.ResumeTiming();
    }
    const double n = double(state.iterations());
    state.counters["particles"] = double(particles);
    state.counters["device_ms"] = deviceSeconds / n * 1e3;
    state.counters["batch_ms"] = batchSeconds / n * 1e3;
    state.counters["ratio"] = batchSeconds > 0 ? deviceSeconds / batchSeconds : 0.0;
}
BENCHMARK(BM_TenEmittersOf2000)->Unit(benchmark::kMillisecond);

// The device's own work for the ten emitters: saving and restoring the GL
// state, the kit's render states, the material's program and matrix; no
// fill and no draw.
void BM_DeviceOwnWork(benchmark::State& state)
{
    Scene scene;
    if (!sceneReady(state, scene))
        return;
    struct Recorded {
        MAGIC_RENDERING_START start;
        std::vector<MAGIC_RENDER_STATE> states;
        int32_t material = 0;
    };
    std::vector<Recorded> recorded;
    for (const auto& node : scene.nodes) {
        Recorded r;
        void* arrays = Magic_PrepareRenderArrays(node->emitter()->handle, &r.start, 0, 1, false);
        MAGIC_VERTICES range;
        if (arrays && Magic_GetVertices(arrays, &range) == MAGIC_SUCCESS) {
            r.material = range.material;
            MAGIC_RENDER_STATE s;
            while (Magic_GetNextRenderState(arrays, &s) == MAGIC_SUCCESS)
                r.states.push_back(s);
        }
        recorded.push_back(r);
    }
    MP_Device_WRAP& device = *scene.device;
    for (auto _ : state) {
        for (const Recorded& r : recorded) {
            device.saveState(r.start);
            device.beginEmitter();
            device.prepareTextures(r.start);
            for (const auto& s : r.states)
                device.setRenderState(s);
            device.setMaterial(r.material);
            device.endEmitter();
            device.restoreState();
        }
        glFinish();
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kEmitters);
}
BENCHMARK(BM_DeviceOwnWork)->Unit(benchmark::kMicrosecond);

// Every material of the bundle's effects file on a fresh device: its
// shaders compiled and its programs linked.
void BM_BuildEveryMaterial(benchmark::State& state)
{
    if (!glReady()) {
        state.SkipWithError("no GL context");
        return;
    }
    MP_Manager::instance().destroyAll();
    platform::magicReset();
    const std::string file = bundleFile(kPtc);
    const HM_STREAM stream =
        Magic_StreamOpenMemory(reinterpret_cast<const uint8_t*>(file.data()), uint32_t(file.size()), 0);
    const HM_FILE f = Magic_OpenStream(stream);
    std::vector<MAGIC_MATERIAL> materials(size_t(std::max(0, Magic_GetMaterialCount())));
    for (size_t i = 0; i < materials.size(); ++i)
        Magic_GetMaterial(int32_t(i), &materials[i]);
    size_t programs = 0;
    for (auto _ : state) {
        MP_Device_WRAP device(kView, kView);
        device.create();
        for (const auto& m : materials)
            device.newMaterial(m);
        glFinish();
        programs = device.techniques.size();
        state.PauseTiming();
        device.destroy();
        state.ResumeTiming();
    }
    state.counters["materials"] = double(materials.size());
    state.counters["programs"] = double(programs);
    Magic_CloseFile(f);
    Magic_StreamClose(stream);
    platform::magicReset();
}
BENCHMARK(BM_BuildEveryMaterial)->Unit(benchmark::kMillisecond);

} // namespace particles_bench
