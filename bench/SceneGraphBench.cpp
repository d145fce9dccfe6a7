// Frame cost of the scene graph: updateTree plus visit over 5,000 nodes, on a
// real GL context (run under Xvfb: xvfb-run -a bench_SceneGraphBench).
#include "engine/CCDirector.h"
#include "engine/CCFileUtils.h"
#include "engine/CCScene.h"
#include "engine/GLState.h"
#include "engine/GLView.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr int kGroups = 50;
constexpr int kLeavesPerGroup = 99; // 50 groups + 4,950 leaves = 5,000 nodes

enum class Kind { Still, Moving, Drawing };

class Leaf : public cocos2d::CCNode {
public:
    explicit Leaf(Kind k) : kind_(k) {}
    void update(float dt) override
    {
        if (kind_ == Kind::Moving) {
            phase_ += dt;
            setPosition(cocos2d::CCPoint(float(int(phase_ * 100) % 600), getPosition().y));
            setRotation(phase_ * 10);
        }
    }
    void draw() override
    {
        if (kind_ == Kind::Drawing)
            cocos2d::drawSolidRect(0, 0, 4, 4);
    }

private:
    Kind kind_;
    float phase_ = 0;
};

bool ensureContext()
{
    static bool ok = [] {
        if (SDL_Init(SDL_INIT_VIDEO) != 0)
            return false;
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
        SDL_Window* w = SDL_CreateWindow("bench", 0, 0, 1024, 768, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (!w || !SDL_GL_CreateContext(w))
            return false;
        // The bundle lies beside the benchmark's build folder.
        const char* root = std::getenv("TARVENOR_BUNDLE");
        cocos2d::setResourceRoot(root ? root : TARVENOR_BENCH_BUNDLE);
        auto& view = cocos2d::GLView::sharedView();
        view.setFrameSize(1024, 768);
        cocos2d::CCDirector::sharedDirector()->attachView(&view);
        return true;
    }();
    return ok;
}

cocos2d::CCScenePtr makeScene(Kind kind)
{
    auto scene = cocos2d::CCScene::create();
    for (int g = 0; g < kGroups; ++g) {
        auto group = cocos2d::CCNode::create();
        group->setPosition(cocos2d::CCPoint(float(g * 20), float(g * 15)));
        for (int i = 0; i < kLeavesPerGroup; ++i) {
            auto leaf = std::make_shared<Leaf>(kind);
            leaf->setPosition(cocos2d::CCPoint(float(i * 5), float(i % 7)));
            leaf->setContentSize(cocos2d::CCSize(4, 4));
            leaf->setAnchorPoint(cocos2d::CCPoint(0.5f, 0.5f));
            group->addChild(leaf, float(i % 3));
        }
        scene->addChild(group);
    }
    return scene;
}

void runFrames(benchmark::State& state, Kind kind)
{
    if (!ensureContext()) {
        state.SkipWithError("no GL context (run under Xvfb)");
        return;
    }
    auto scene = makeScene(kind);
    cocos2d::setDrawColor(1, 1, 1, 1);
    auto& gl = cocos2d::GLState::instance();
    uint64_t frames = 0;
    const uint64_t before = gl.drawCalls;
    for (auto _ : state) {
        scene->updateTree(1.0f / 60.0f);
        cocos2d::pushMatrix();
        scene->visit();
        cocos2d::popMatrix();
        ++frames;
    }
    state.counters["nodes"] = double(1 + kGroups + kGroups * kLeavesPerGroup);
    state.counters["draw_calls_per_frame"] = frames ? double(gl.drawCalls - before) / double(frames) : 0.0;
}

void BM_Frame_StillNodes(benchmark::State& state) { runFrames(state, Kind::Still); }
void BM_Frame_MovingNodes(benchmark::State& state) { runFrames(state, Kind::Moving); }
void BM_Frame_DrawingNodes(benchmark::State& state) { runFrames(state, Kind::Drawing); }

BENCHMARK(BM_Frame_StillNodes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Frame_MovingNodes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Frame_DrawingNodes)->Unit(benchmark::kMillisecond);

} // namespace
