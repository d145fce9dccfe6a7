// The shapes' mesh cache: drawing cached shapes (the renderer's calls cost
// nothing here, so this is the player's own share), the allocations of a
// cache hit, and how many mesh sets a continuous zoom builds.
//
// On a real GL context (run under Xvfb: xvfb-run -a bench_SwfMeshCacheBench):
//   DrawCachedBitmapShapesGL  200 cached 64 x 64 pixel shapes of one bitmap
//                             fill each, drawn through render_handler_ogles
//   EngineSpritesGL           200 plain engine sprites of the same size and
//                             texture at the same places
// Counters: the main thread's CPU per frame while it submits the draws
// (cpu_us/frame, the GL finish of the frame before excluded) and the
// allocations per frame (for the shapes: every shape's set cached).
#include "../tests/swf/shape/CountingAllocator.h"
#include "../tests/swf/SwfMovieLoad.h"
#include "SwfWriter/SwfMovie.h"
#include "engine/CCSprite.h"
#include "engine/CCTexture2D.h"
#include "engine/GLState.h"
#include "engine/Mat4.h"
#include "support/BenchGuiWindow.h"
#include "swf/render_handler.h"
#include "swf/render_handler_ogles.h"
#include "swf/shape/mesh_set.h"
#include "swf/shape/shape_character_def.h"
#include "swf/text/cxform.h"
#include "swf/text/matrix.h"

#include <GL/gl.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

namespace {

// A 100 x 100 pixel rounded square with one fill and one outline.
std::unique_ptr<gameswf::shape_character_def> benchShape()
{
    auto shape = std::make_unique<gameswf::shape_character_def>();
    shape->fill_styles.resize(1);
    shape->fill_styles[0].color = gameswf::rgba(10, 200, 30, 255);
    shape->line_styles.resize(1);
    shape->line_styles[0].width = 20;
    gameswf::shape_path p;
    p.fill0 = 1;
    p.line = 1;
    p.ax = 200;
    p.edges = {{1800, 0, 1800, 0},       {2000, 0, 2000, 200}, {2000, 1800, 2000, 1800}, {2000, 2000, 1800, 2000},
               {200, 2000, 200, 2000},   {0, 2000, 0, 1800},   {0, 200, 0, 200},         {0, 0, 200, 0}};
    shape->paths = {p};
    shape->bounds = gameswf::rect(0, 2000, 0, 2000);
    return shape;
}

void BM_DrawCachedShapes(benchmark::State& state)
{
    gameswf::render_handler quiet;
    gameswf::render_handler* saved = gameswf::s_render_handler;
    gameswf::s_render_handler = &quiet;
    std::vector<std::unique_ptr<gameswf::shape_character_def>> shapes;
    for (int i = 0; i < state.range(0); ++i) {
        shapes.push_back(benchShape());
    }
    const gameswf::cxform cx;
    auto drawAll = [&] {
        for (size_t i = 0; i < shapes.size(); ++i) {
            const gameswf::matrix m(1, 0, float(i % 20) * 2000, 0, 1, float(i / 20) * 2000);
            shapes[i]->draw_with_cache(m, cx, shapes[i]->fill_styles, shapes[i]->line_styles, 0, 1.0f);
        }
    };
    drawAll();
    const long before = shape_test::allocationCount();
    for (auto _ : state) {
        drawAll();
    }
    state.counters["allocations_per_frame"] =
        double(shape_test::allocationCount() - before) / double(std::max<int64_t>(1, state.iterations()));
    gameswf::s_render_handler = saved;
}
BENCHMARK(BM_DrawCachedShapes)->Arg(200)->Unit(benchmark::kMicrosecond);

// Scale 1 to 4 over 120 frames, then back; counts the sets each shape keeps.
void BM_ZoomBuildsMeshSets(benchmark::State& state)
{
    gameswf::render_handler quiet;
    gameswf::render_handler* saved = gameswf::s_render_handler;
    gameswf::s_render_handler = &quiet;
    const gameswf::cxform cx;
    size_t sets = 0;
    for (auto _ : state) {
        auto shape = benchShape();
        for (int frame = 0; frame <= 240; ++frame) {
            const int f = frame <= 120 ? frame : 240 - frame;
            const float s = std::pow(4.0f, float(f) / 120.0f);
            shape->draw_with_cache(gameswf::matrix(s, 0, 0, 0, s, 0), cx, shape->fill_styles, shape->line_styles, 0,
                                   1.0f);
        }
        sets = shape->mesh_cache.size();
    }
    state.counters["mesh_sets"] = double(sets);
    gameswf::s_render_handler = saved;
}
BENCHMARK(BM_ZoomBuildsMeshSets)->Unit(benchmark::kMillisecond);

// The GL benchmarks' scene: a movie of the SWF writer holding one 64 x 64
// bitmap (DefineBitsLossless2) and a shape filled with it, read by the
// player's loader; its texture made as a movie's textures are. 200 places
// on a 20 x 10 grid of the 1280 x 800 window.
struct GlScene {
    bool ok = false;
    gameswf::render_handler_ogles handler;
    gameswf::smart_ptr<gameswf::movie_def_impl> movie;
    gameswf::shape_character_def* shape = nullptr;
    std::vector<std::shared_ptr<cocos2d::CCTexture2D>> textures;
};

constexpr int kGlSide = 64;
constexpr int kGlCount = 200;

GlScene& glScene()
{
    static GlScene scene;
    static const bool made = [] {
        const char* root = std::getenv("TARVENOR_BUNDLE");
        if (!testsupport::openBenchGuiWindow(root ? root : TARVENOR_BENCH_BUNDLE, "/tmp/tarvenor-bench-swfmesh"))
            return false;
        swfwriter::Movie writer(10);
        writer.setFrameSize(swfwriter::Rect::pixels(0, 0, 1280, 800));
        swfwriter::Image picture = swfwriter::Image::filled(kGlSide, kGlSide, swfwriter::Rgba{});
        for (int y = 0; y < kGlSide; ++y)
            for (int x = 0; x < kGlSide; ++x)
                picture.pixels[size_t(y * kGlSide + x)] = swfwriter::Rgba{uint8_t(x * 4), uint8_t(y * 4), 128, 255};
        const uint16_t bitmap = writer.defineBitsLossless2(picture, swfwriter::LosslessFormat::Rgb32);
        const uint16_t shapeId =
            writer.defineBitmapRectangle(swfwriter::Rect::pixels(0, 0, kGlSide, kGlSide), bitmap, kGlSide, kGlSide);
        writer.showFrame();
        gameswf::render_handler* saved = gameswf::s_render_handler;
        gameswf::s_render_handler = &scene.handler;
        scene.movie = swf_movie_bytes::readMovie(writer.bytes());
        gameswf::s_render_handler = saved;
        scene.shape = dynamic_cast<gameswf::shape_character_def*>(scene.movie->lookup_character(shapeId));
        scene.handler.create_textures(scene.movie.get(), scene.textures);
        return scene.shape != nullptr && scene.textures.size() == 1;
    }();
    scene.ok = made;
    return scene;
}

// Place i's top-left corner in pixels, y down.
void glPlace(int i, float* x, float* y)
{
    *x = float(i % 20 * kGlSide);
    *y = float(i / 20 * kGlSide);
}

double benchThreadCpuUs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e6 + double(t.tv_nsec) / 1e3;
}

// Runs frames of `submit`, each after the previous one finished on the GL
// side, and reports the submission's thread CPU and allocations per frame.
template <class Submit>
void runGlFrames(benchmark::State& state, Submit&& submit)
{
    double cpu = 0;
    long allocations = 0;
    for (auto _ : state) {
        glFinish();
        const long before = shape_test::allocationCount();
        const double start = benchThreadCpuUs();
        submit();
        cpu += benchThreadCpuUs() - start;
        allocations += shape_test::allocationCount() - before;
    }
    glFinish();
    const double frames = double(std::max<int64_t>(1, state.iterations()));
    state.counters["cpu_us/frame"] = cpu / frames;
    state.counters["allocations/frame"] = double(allocations) / frames;
}

void BM_DrawCachedBitmapShapesGL(benchmark::State& state)
{
    GlScene& scene = glScene();
    if (!scene.ok) {
        state.SkipWithError("no GL context or movie");
        return;
    }
    gameswf::render_handler* saved = gameswf::s_render_handler;
    gameswf::s_render_handler = &scene.handler;
    auto& gl = cocos2d::GLState::instance();
    gl.projectionStack.assign(1, cocos2d::Mat4::identity());
    gl.modelViewStack.assign(1, cocos2d::Mat4::identity());
    glViewport(0, 0, 1280, 800);
    const gameswf::cxform cx;
    auto frame = [&] {
        glClear(GL_COLOR_BUFFER_BIT);
        scene.handler.begin_frame(0, 0, 0, 1280, 800, 0, 1280 * 20.0f, 800 * 20.0f, 0);
        for (int i = 0; i < kGlCount; ++i) {
            float x = 0, y = 0;
            glPlace(i, &x, &y);
            const gameswf::matrix m(1, 0, x * 20, 0, 1, y * 20);
            scene.shape->draw_with_cache(m, cx, scene.shape->fill_styles, scene.shape->line_styles, 0, 1.0f);
        }
        scene.handler.end_frame();
    };
    frame(); // builds the one mesh set all places share
    runGlFrames(state, frame);
    state.counters["mesh_sets"] = double(scene.shape->mesh_cache.size());
    gameswf::s_render_handler = saved;
}
BENCHMARK(BM_DrawCachedBitmapShapesGL)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

void BM_EngineSpritesGL(benchmark::State& state)
{
    GlScene& scene = glScene();
    if (!scene.ok) {
        state.SkipWithError("no GL context or movie");
        return;
    }
    auto& gl = cocos2d::GLState::instance();
    gl.projectionStack.assign(1, cocos2d::Mat4::orthographic(0, 1280, 0, 800, -1, 1));
    gl.modelViewStack.assign(1, cocos2d::Mat4::identity());
    glViewport(0, 0, 1280, 800);
    std::vector<cocos2d::CCSpritePtr> sprites;
    for (int i = 0; i < kGlCount; ++i) {
        float x = 0, y = 0;
        glPlace(i, &x, &y);
        auto s = cocos2d::CCSprite::createWithTexture(scene.textures[0]);
        // The engine's y axis points up; the sprite is placed by its centre.
        s->setPosition(cocos2d::CCPoint(x + kGlSide / 2.0f, 800.0f - y - kGlSide / 2.0f));
        sprites.push_back(s);
    }
    auto frame = [&] {
        glClear(GL_COLOR_BUFFER_BIT);
        for (auto& s : sprites)
            s->visit();
    };
    frame();
    runGlFrames(state, frame);
}
BENCHMARK(BM_EngineSpritesGL)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

}  // namespace
