// The fight arena on a real (software) GL context, with packages built in
// memory by the figure package tool.
// - BM_CameraSetYaw: Camera::setYaw over 200 standing objects.
// - BM_FlyingSymbolsUpdate: one frame step of 50 live flying numbers.
// - BM_ArenaBuild / BM_ArenaAtlasDecode: reading and building an arena from
//   a 2 MB package, against the plain decode of its atlas.
// - BM_ArenaFrame: one frame (update and draw) of an arena with both pairs
//   (four places drawing through their render textures), 50 flying numbers
//   and 200 camera objects; counter cpu_ms is the main thread's CPU time.
#include "ArenaPackages.h"
#include "FigurePackages.h"

#include "core/Amf.h"
#include "engine/CCData.h"
#include "engine/CCFileUtils.h"
#include "engine/CCRenderTexture.h"
#include "engine/CCSprite.h"
#include "engine/CCSpriteFrameCache.h"
#include "engine/GLState.h"
#include "engine/Mat4.h"
#include "fight/scene/Arena.h"
#include "fight/scene/ArenaPackage.h"
#include "fight/scene/Char.h"
#include "fight/scene/CharPair.h"
#include "fight/scene/FlightSymbols.h"
#include "fight/scene/ModelMc.h"
#include "resources/TextureUtils.h"
#include "support/BenchGuiWindow.h"

#include <GL/gl.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

namespace {

const int kWidth = 1280;
const int kHeight = 800;

// The benchmarks' hidden window with the generated GUI atlas (the flying
// numbers find their pictures) and a projection of its size.
bool glReady()
{
    static const bool ok = [] {
        char folder[] = "/tmp/fight_arena_bench_XXXXXX";
        if (!mkdtemp(folder) || !testsupport::openBenchGuiWindow(TARVENOR_BUNDLE_ROOT, folder))
            return false;
        auto& st = cocos2d::GLState::instance();
        st.projectionStack.assign(1, cocos2d::Mat4::orthographic(0, kWidth, 0, kHeight, -1, 1));
        st.modelViewStack.assign(1, cocos2d::Mat4::identity());
        glViewport(0, 0, kWidth, kHeight);
        glEnable(GL_BLEND);
        return true;
    }();
    return ok;
}

double cpuSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

// An arena whose atlas holds noisy pictures, so the package is about 2 MB.
figures::ArenaSpec bigSpec()
{
    figures::ArenaSpec spec = figures::arenaBundleSpecs().front();
    spec.path = "static/bench/arena_big.tar";
    for (int i = 0; i < 200; ++i) {
        figures::ArenaLayerSpec layer;
        layer.file = "bench_object_" + std::to_string(i) + ".png";
        layer.type = "objects";
        layer.x = (i * 37) % 1000;
        layer.y = i % 2 == 0 ? 100 + i % 150 : 400 + i % 100;
        layer.anchorY = -16;
        layer.width = 32;
        layer.height = 32;
        spec.layers.push_back(layer);
    }
    return spec;
}

figures::Bytes bigPackage()
{
    static const figures::Bytes bytes = [] {
        const figures::ArenaSpec spec = bigSpec();
        // Noise in the atlas: a texture that does not compress away.
        std::vector<figures::AtlasPicture> pictures;
        for (const auto& layer : spec.layers)
            pictures.push_back({layer.file, layer.width, layer.height, figures::arenaLayerColour(1, layer.file)});
        pictures.push_back({"bench_noise.png", 500, 300, 0x808080});
        figures::Atlas atlas = figures::buildAtlas(pictures, "arena.c4bpp.pvr.ccz");
        uint32_t state = 12345;
        for (auto& byte : atlas.rgba) {
            state = state * 1664525u + 1013904223u;
            byte = uint8_t(byte ^ ((state >> 24) & 0x3f));
        }
        const figures::Bytes ccz = figures::writePvrCcz(atlas.width, atlas.height, atlas.rgba);
        const std::string layout = figures::arenaLayout(spec);
        return figures::writeTar({{"arena.c4bpp.pvr.ccz", ccz},
                                  {"arena.c4bpp.pvr.plist", atlas.plist},
                                  {"arena.xml", figures::Bytes(layout.begin(), layout.end())}});
    }();
    return bytes;
}

void BM_CameraSetYaw(benchmark::State& state)
{
    Camera camera;
    auto front = cocos2d::CCNode::create();
    auto floor = cocos2d::CCNode::create();
    floor->setContentSize(cocos2d::CCSize(1060.0f, 244.0f));
    camera.frontLayer = front;
    camera.floor = floor;
    camera.setInitPos(floor, cocos2d::CCPoint(0, 0));
    std::vector<cocos2d::CCNodePtr> objects;
    for (int i = 0; i < 200; ++i) {
        objects.push_back(cocos2d::CCNode::create());
        camera.addObject(objects.back(), float(i * 5), float(i % 120));
    }
    float yaw = 0.0f;
    for (auto _ : state) {
        yaw = yaw > 170.0f ? -170.0f : yaw + 1.0f;
        camera.setYaw(yaw);
    }
    benchmark::DoNotOptimize(objects.front()->getPosition().x);
}
BENCHMARK(BM_CameraSetYaw);

std::vector<std::shared_ptr<FlightSymbols>> makeSymbols(int count)
{
    std::vector<std::shared_ptr<FlightSymbols>> symbols;
    for (int i = 0; i < count; ++i) {
        core::Amf data = core::Amf::makeArray();
        data["hp"] = -(100 + i);
        data["crit"] = i % 3 == 0;
        data["evt"] = "damage";
        data["targetId"] = i % 4;
        symbols.push_back(FlightSymbols::create(data, i % 2 == 0 ? 1 : -1, 200.0f));
    }
    return symbols;
}

void BM_FlyingSymbolsUpdate(benchmark::State& state)
{
    if (!glReady()) {
        state.SkipWithError("no GL context");
        return;
    }
    auto symbols = makeSymbols(50);
    int frames = 0;
    for (auto _ : state) {
        for (auto& s : symbols)
            s->update(1.0f / 26.0f);
        if (++frames == 40) {
            state.PauseTiming();
            symbols = makeSymbols(50);
            frames = 0;
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_FlyingSymbolsUpdate)->Unit(benchmark::kMicrosecond);

void BM_ArenaBuild(benchmark::State& state)
{
    if (!glReady()) {
        state.SkipWithError("no GL context");
        return;
    }
    const figures::Bytes bytes = bigPackage();
    auto arena = Arena::create(CharPair::create(), CharPair::create());
    int n = 0;
    for (auto _ : state) {
        // A new fight each time, under a path of its own: a real decode.
        arena->clear();
        arena->arenaPackagePath = "static/bench/arena_" + std::to_string(n++) + ".tar";
        arena->loadPackage(cocos2d::CCData::copyOf(bytes.data(), bytes.size()));
        arena->build();
        glFinish();
    }
    state.counters["package_mb"] = double(bytes.size()) / (1024.0 * 1024.0);
    state.counters["layers"] = double(arena->libObjects.size());
}
BENCHMARK(BM_ArenaBuild)->Unit(benchmark::kMillisecond);

void BM_ArenaAtlasDecode(benchmark::State& state)
{
    if (!glReady()) {
        state.SkipWithError("no GL context");
        return;
    }
    const figures::Bytes bytes = bigPackage();
    const ArenaPackage package = ArenaPackage::read(cocos2d::CCData::copyOf(bytes.data(), bytes.size()));
    int n = 0;
    for (auto _ : state) {
        // A new key each time: a real decode, never the cache.
        auto texture = Image::createTexture("static/bench/decode_" + std::to_string(n++) + "/arena.c4bpp.pvr.ccz",
                                            package.atlas, false);
        benchmark::DoNotOptimize(texture);
        texture.reset();
        removeUnusedTextures();
        glFinish();
    }
}
BENCHMARK(BM_ArenaAtlasDecode)->Unit(benchmark::kMillisecond);

void BM_ArenaFrame(benchmark::State& state)
{
    if (!glReady()) {
        state.SkipWithError("no GL context");
        return;
    }
    const figures::Bytes bytes = bigPackage();
    auto front = CharPair::create();
    auto back = CharPair::create();
    back->setScale(0.7f);
    auto arena = Arena::create(front, back);
    arena->arenaPackagePath = "static/bench/arena_big.tar";
    arena->loadPackage(cocos2d::CCData::copyOf(bytes.data(), bytes.size()));
    arena->build();
    arena->setScale(float(kWidth) / 1060.0f);
    // Four places drawing through their render textures, as the loader
    // makes them, each showing its overlay or its numbers.
    int i = 0;
    for (const auto& pair : {front, back}) {
        for (const auto& place : {pair->left, pair->right}) {
            auto texture = cocos2d::CCRenderTexture::create();
            texture->initWithSize("BattleSprite", 1024, 512, false);
            place->model->addChild(texture, 0.0f);
            place->model->renderTexture = texture;
            place->model->setMode(4);
            place->persId = ++i;
            place->free = false;
        }
    }
    front->left->model->addOverlayVideo("static/data/arena/magic_shield_flv.tar");
    front->right->model->addOverlayVideo("static/data/arena/reflect_spell_green_flv.tar");
    double cpu = 0.0;
    int frames = 0;
    for (auto _ : state) {
        if (frames++ % 40 == 0) {
            state.PauseTiming();
            for (int n = 0; n < 50; ++n) {
                core::Amf data = core::Amf::makeArray();
                data["hp"] = -(10 + n);
                data["targetId"] = 1 + n % 4;
                (n % 2 == 0 ? front : back)->left->showDamage(data);
            }
            state.ResumeTiming();
        }
        const double start = cpuSeconds();
        arena->updateTree(1.0f / 26.0f);
        arena->camera.setYaw(float(frames % 90));
        glClear(GL_COLOR_BUFFER_BIT);
        arena->visit();
        glFinish();
        cpu += cpuSeconds() - start;
    }
    state.counters["cpu_ms"] = cpu * 1000.0 / double(state.iterations());
    state.counters["camera_objects"] = double(arena->camera.cameraObjects.size());
}
BENCHMARK(BM_ArenaFrame)->Unit(benchmark::kMillisecond);

} // namespace
