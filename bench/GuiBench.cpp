// The GUI toolkit's hot paths: an idle widget tree's frame against a bare
// node tree of the same shape, hover routing, building a nested auto-sized
// list, tileset layout, and a frame that opens and closes with the pop
// animation. Run under Xvfb (Mesa) for the GL parts.
#include "app/GuiScale.h"
#include "data/World.h"
#include "engine/CCData.h"
#include "engine/CCDirector.h"
#include "engine/CCFileUtils.h"
#include "engine/CCImage.h"
#include "engine/CCSpriteFrameCache.h"
#include "engine/CCTextureCache.h"
#include "engine/CCTouch.h"
#include "engine/GLState.h"
#include "engine/Mat4.h"
#include "gui/core/GUIFrame.h"
#include "gui/core/Tileset.h"
#include "resources/PlistReader.h"
#include "screens/main/MainGUI.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <GL/gl.h>

#include <chrono>
#include <fstream>
#include <sstream>

namespace {

constexpr int kW = 1280, kH = 800;

bool glReady()
{
    static bool ok = [] {
        if (SDL_Init(SDL_INIT_VIDEO) != 0)
            return false;
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
        SDL_Window* w = SDL_CreateWindow("gui", 0, 0, kW, kH, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (!w || !SDL_GL_CreateContext(w))
            return false;
        cocos2d::setResourceRoot(TARVENOR_BENCH_BUNDLE);
        cocos2d::resetGLState();
        auto director = cocos2d::CCDirector::sharedDirector();
        director->setWindowSize(cocos2d::CCSize(kW, kH));
        cocos2d::matrixMode(cocos2d::kGLProjection);
        cocos2d::loadIdentity();
        cocos2d::multMatrix(cocos2d::Mat4::orthographic(0, kW, 0, kH, -1, 1));
        cocos2d::matrixMode(cocos2d::kGLModelView);
        glViewport(0, 0, kW, kH);
        guiScale = 0.5f;
        guiScaleComputed = true;
        auto gui = MainGUI::create();
        gui->setSize(kW, kH);
        World::instance().setMainGui(gui);
        // The tileset fixture atlas of the tests.
        const std::string dir = std::string(TARVENOR_BENCH_BUNDLE) + "/fixtures/images/";
        auto read = [](const std::string& p) {
            std::ifstream f(p, std::ios::binary);
            std::stringstream s;
            s << f.rdbuf();
            return s.str();
        };
        const std::string png = read(dir + "tileset_atlas.png");
        auto img = std::make_shared<cocos2d::CCImage>();
        if (!img->initWithPngData(reinterpret_cast<const uint8_t*>(png.data()), int32_t(png.size())))
            return false;
        auto tex = cocos2d::CCTextureCache::sharedTextureCache()->addImageForKey(img, Tileset::guiAtlasKey());
        const std::string plist = read(dir + "tileset_atlas.plist");
        auto dict = readPlistDictionary(cocos2d::CCData::copyOf(plist.data(), plist.size()));
        if (!dict)
            return false;
        cocos2d::CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithDictionary(dict, tex);
        return true;
    }();
    return ok;
}

// A tree of about `count` nodes, `depth` levels, fan-out chosen to fit.
template <class Make, class Add>
void buildTree(int depth, int fanout, int& budget, Make make, Add add, const std::shared_ptr<cocos2d::CCNode>& parent)
{
    if (depth == 0)
        return;
    for (int i = 0; i < fanout && budget > 0; ++i) {
        auto child = make();
        --budget;
        add(parent, child);
        buildTree(depth - 1, fanout, budget, make, add, child);
    }
}

void BM_IdleWidgetTree(benchmark::State& state)
{
    if (!glReady()) {
        state.SkipWithError("no GL context");
        return;
    }
    auto root = GUIFrame::createWithSize(kW, kH);
    int budget = 5000;
    buildTree(8, 3, budget, [] { return std::static_pointer_cast<cocos2d::CCNode>(GUIFrame::createWithSize(10, 10)); },
              [](const std::shared_ptr<cocos2d::CCNode>& p, const std::shared_ptr<cocos2d::CCNode>& c) {
                  std::static_pointer_cast<GUIFrame>(p)->addWidget(std::static_pointer_cast<GUIWidget>(c), 1);
              },
              root);
    root->updateTree(0.016f);
    for (auto _ : state) {
        root->updateTree(0.016f);
        root->visit();
    }
    state.counters["widgets"] = root->getWidgetCount();
}
BENCHMARK(BM_IdleWidgetTree)->Unit(benchmark::kMicrosecond);

void BM_IdleNodeTree(benchmark::State& state)
{
    if (!glReady()) {
        state.SkipWithError("no GL context");
        return;
    }
    auto root = cocos2d::CCNode::create();
    int budget = 5000;
    buildTree(8, 3, budget, [] { return cocos2d::CCNode::create(); },
              [](const std::shared_ptr<cocos2d::CCNode>& p, const std::shared_ptr<cocos2d::CCNode>& c) {
                  p->addChild(c, 0.0f);
              },
              root);
    for (auto _ : state) {
        root->updateTree(0.016f);
        root->visit();
    }
}
BENCHMARK(BM_IdleNodeTree)->Unit(benchmark::kMicrosecond);

void BM_HoverRouting(benchmark::State& state)
{
    if (!glReady()) {
        state.SkipWithError("no GL context");
        return;
    }
    auto root = GUIFrame::createWithSize(kW, kH);
    auto holder = cocos2d::CCNode::create();
    holder->addChild(root, 0.0f);
    int budget = 3000;
    buildTree(6, 4, budget, [] {
            auto f = GUIFrame::createWithSize(200, 200);
            f->setActionTarget(f.get(), 0);
            return std::static_pointer_cast<cocos2d::CCNode>(f); },
              [](const std::shared_ptr<cocos2d::CCNode>& p, const std::shared_ptr<cocos2d::CCNode>& c) {
                  std::static_pointer_cast<GUIFrame>(p)->addWidget(std::static_pointer_cast<GUIWidget>(c), 1);
              },
              root);
    auto touch = cocos2d::CCTouch::create(cocos2d::CCPoint(100, kH - 100));
    for (auto _ : state) {
        root->onMouseMoved(touch);
        root->updateTree(0.016f); // the queued mouse-move actions run
    }
}
BENCHMARK(BM_HoverRouting)->Unit(benchmark::kMicrosecond);

void BM_NestedAutoListBuild(benchmark::State& state)
{
    int64_t passes = 0;
    for (auto _ : state) {
        auto outer = GUIFrame::create();
        GUIFramePtr f = outer;
        for (int i = 0; i < 3; ++i) {
            f->setLayout(1, 2);
            f->setChildAlignment(0x4);
            f->setAutoWidth(true);
            f->setAutoHeight(true);
            auto inner = GUIFrame::create();
            f->addWidget(inner, -1);
            f = inner;
        }
        f->setLayout(1, 2);
        f->setChildAlignment(0x4);
        f->setAutoHeight(true);
        f->setSize(300, 0);
        for (int r = 0; r < 500; ++r) {
            auto row = GUIWidget::create();
            row->setSize(300, 20);
            f->addWidget(row, -1);
            ++passes;
        }
        benchmark::DoNotOptimize(outer->getHeight());
    }
    state.counters["rows"] = 500;
}
BENCHMARK(BM_NestedAutoListBuild)->Unit(benchmark::kMillisecond);

void BM_TilesetLayout(benchmark::State& state)
{
    if (!glReady()) {
        state.SkipWithError("no GL context");
        return;
    }
    auto t = createNineSliceTileset(0, "static/data/gui/tilesets/test/e20_", 8);
    if (!t) {
        state.SkipWithError("no tileset");
        return;
    }
    t->setContentSize(cocos2d::CCSize(1000, 700));
    const uint32_t quads = t->getTextureAtlas()->getTotalQuads();
    for (auto _ : state)
        t->layout();
    state.counters["quads"] = quads;
    state.counters["ns_per_quad"] =
        benchmark::Counter(double(quads), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TilesetLayout)->Unit(benchmark::kMicrosecond);

void BM_PopAnimationWorstFrame(benchmark::State& state)
{
    if (!glReady()) {
        state.SkipWithError("no GL context");
        return;
    }
    auto gui = World::instance().getMainGui();
    auto window = GUIFrame::createWithSize(600, 500);
    window->setAnimateOpenClose(true);
    window->setLayout(3, 4);
    for (int i = 0; i < 200; ++i) {
        auto w = GUIFrame::createWithSize(40, 30);
        w->attachNode(createNineSliceTileset(0, "static/data/gui/tilesets/test/e4_", 8));
        window->addWidget(w, 1);
    }
    gui->addWidget(window);
    double worst = 0;
    for (auto _ : state) {
        for (int k = 0; k < 2; ++k) {
            if (k == 0)
                window->open();
            else
                window->close();
            for (int f = 0; f < 20; ++f) {
                const auto t0 = std::chrono::steady_clock::now();
                gui->updateTree(1.0f / 60.0f);
                gui->visit();
                glFinish();
                worst = std::max(worst, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
            }
        }
    }
    gui->removeWidget(window);
    state.counters["worst_frame_ms"] = worst;
}
BENCHMARK(BM_PopAnimationWorstFrame)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
