// Battle sprites on a real (software) GL context, with figures built in
// memory by the figure package tool: a 60-part figure with 40 actions.
// - BM_DressedFigureBindTick: a skeleton dressed with 20 decorations binds
//   tick by tick; counter worst_tick_ms is the slowest Updater tick of the
//   median figure, max_tick_ms the slowest of all.
// - BM_SetFrameSamePictures / BM_SetFrameNewPictures: setFrame with visuals
//   for the 60 bones; counter allocs_per_call counts operator new calls.
// - BM_FourFiguresRenderTextures / BM_FourFiguresPlainSprites: one frame
//   (stepping at 26 fps and drawing) of four figures each drawing into its
//   render texture, against the same number of images as plain sprites;
//   counter cpu_ms is the main thread's CPU time per frame.
#include "FigurePackages.h"

#include "core/Model.h"
#include "core/Updater.h"
#include "engine/CCData.h"
#include "engine/CCFileUtils.h"
#include "engine/CCRenderTexture.h"
#include "engine/CCSprite.h"
#include "engine/CCSpriteFrameCache.h"
#include "engine/CCTexture2D.h"
#include "engine/GLState.h"
#include "engine/Mat4.h"
#include "media/BattleSprite.h"
#include "media/Skeleton.h"
#include "media/SkeletonAnimation.h"
#include "media/SkeletonAnimationManager.h"
#include "media/SkeletonDecoration.h"
#include "media/SkeletonDecorationManager.h"
#include "resources/PlistReader.h"
#include "resources/TextureUtils.h"

#include <GL/gl.h>
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <new>
#include <vector>

namespace {

std::atomic<uint64_t> gAllocations{0};

} // namespace

void* operator new(std::size_t size)
{
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

const int kWindow = 512;
const int kParts = 60;
const int kActions = 40;
const int kFrames = 12;
const int kDecorations = 20;
const char* const kUrl = "static/bench/figure.tar";

bool glReady()
{
    static const bool ok = [] {
        if (SDL_Init(SDL_INIT_VIDEO) != 0)
            return false;
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
        SDL_Window* window = SDL_CreateWindow("figures", 0, 0, kWindow, kWindow, SDL_WINDOW_OPENGL);
        if (!window)
            return false;
        SDL_GLContext context = SDL_GL_CreateContext(window);
        if (!context)
            return false;
        SDL_GL_MakeCurrent(window, context);
        cocos2d::setResourceRoot(TARVENOR_BUNDLE_ROOT);
        auto& st = cocos2d::GLState::instance();
        st.projectionStack.assign(1, cocos2d::Mat4::orthographic(0, kWindow, 0, kWindow, -1, 1));
        st.modelViewStack.assign(1, cocos2d::Mat4::identity());
        glViewport(0, 0, kWindow, kWindow);
        glEnable(GL_BLEND);
        return true;
    }();
    return ok;
}

std::shared_ptr<cocos2d::CCData> dataOf(const figures::Bytes& bytes)
{
    return cocos2d::CCData::copyOf(bytes.data(), bytes.size());
}

void tick()
{
    EventParams params;
    params["time"] = 1.0f / 60.0f;
    Updater::instance()->dispatchEvent(Evt::Update, params);
    Model::instance()->dispatchQueuedEvents();
}

std::string partName(int i) { return "p" + std::to_string(i); }

// The figure: 60 parts in a grid, each with a skin picture; every action
// has 12 frames for every part, the second half showing decoration frame 1.
figures::BafFile benchAnimation()
{
    figures::BafFile file;
    for (int a = 0; a < kActions; ++a)
        file.actions.push_back({int16_t(a), a == 0 ? std::string("idle") : "action" + std::to_string(a), {}});
    for (int p = 0; p < kParts; ++p) {
        file.parts.push_back({int16_t(p), partName(p), {}});
        file.images.push_back({int16_t(p), "bench_" + partName(p) + ".png", {}});
    }
    for (int a = 0; a < kActions; ++a) {
        figures::BafBlock block;
        block.actionId = int16_t(a);
        for (int p = 0; p < kParts; ++p) {
            figures::BafGroup group;
            group.partId = int16_t(p);
            for (int f = 0; f < kFrames; ++f) {
                figures::BafRecord r;
                r.x = float((p % 10) * 20 + f % 3);
                r.y = float((p / 10) * 20 + 20);
                r.imageId = int16_t(p);
                r.partFrame = uint8_t(f * 2 >= kFrames ? 1 : 0);
                r.frameNumber = int16_t(f);
                if (p == 0 && f == 6)
                    r.flags = figures::kContactFlag;
                group.records.push_back(r);
            }
            block.groups.push_back(std::move(group));
        }
        file.blocks.push_back(std::move(block));
    }
    return file;
}

std::shared_ptr<SkeletonDecoration> decorationOf(DecorationKind kind, std::vector<DecorationPart> parts,
                                                 const std::string& url,
                                                 const std::vector<figures::AtlasPicture>& pictures)
{
    const figures::Atlas atlas = figures::buildAtlas(pictures, "atlas.pvr.ccz");
    auto texture = Image::createTexture(SkeletonDecoration::textureKey(url), dataOf(atlas.pvrCcz), false);
    return SkeletonDecoration::create(kind, std::move(parts), 0, url, texture, readPlistDictionary(dataOf(atlas.plist)));
}

struct BenchFigure {
    std::shared_ptr<SkeletonAnimation> animation;
    std::shared_ptr<SkeletonDecoration> skin;
    std::vector<std::shared_ptr<SkeletonDecoration>> items; // 19 worn items, 3 parts each
};

const BenchFigure& figure()
{
    static const BenchFigure f = [] {
        BenchFigure b;
        b.animation = SkeletonAnimation::create(dataOf(figures::writeBaf(benchAnimation())));
        while (!b.animation->isLoaded())
            tick();
        std::vector<figures::AtlasPicture> skin;
        for (int p = 0; p < kParts; ++p)
            skin.push_back({"bench_" + partName(p) + ".png", 8, 8, figures::paletteColour(3, p % 96)});
        b.skin = decorationOf(DecorationKind::Base, {}, kUrl, skin);
        for (int d = 1; d < kDecorations; ++d) {
            std::vector<DecorationPart> parts;
            std::vector<figures::AtlasPicture> pictures;
            for (int k = 0; k < 3; ++k) {
                const std::string part = partName((d * 3 + k) % kParts);
                const std::string prefix = "item" + std::to_string(d) + "_" + part;
                parts.push_back(DecorationPart{part, prefix, false, false, false});
                for (uint8_t f = 0; f < 2; ++f)
                    pictures.push_back({figures::slotItemFrameName(prefix, f), 6, 6, figures::paletteColour(5, d)});
            }
            b.items.push_back(decorationOf(DecorationKind::SlotItem, parts,
                                           "static/bench/item" + std::to_string(d) + ".tar", pictures));
        }
        SkeletonAnimationManager::instance()->add(kUrl, b.animation);
        SkeletonDecorationManager::instance()->add(kUrl, b.skin);
        return b;
    }();
    return f;
}

// A battle sprite showing the dressed figure, loaded from the caches.
std::shared_ptr<BattleSprite> loadedSprite(const std::shared_ptr<cocos2d::CCRenderTexture>& texture)
{
    const BenchFigure& f = figure();
    auto sprite = BattleSprite::create();
    sprite->setSkeleton(kUrl, texture);
    // Dressed with the worn items too, before the skeleton binds.
    const std::shared_ptr<Skeleton>& skeleton = sprite->getSkeleton();
    for (const auto& item : f.items)
        skeleton->addDecoration(item);
    skeleton->start();
    for (int i = 0; i < 200 && sprite->getLoadState() != 2; ++i)
        tick();
    sprite->setAnimation("idle", 0, 0);
    return sprite;
}

double cpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

void BM_DressedFigureBindTick(benchmark::State& state)
{
    if (!glReady()) {
        state.SkipWithError("no GL context");
        return;
    }
    const BenchFigure& f = figure();
    std::vector<double> worstPerFigure;
    int ticks = 0;
    for (auto _ : state) {
        auto skeleton = Skeleton::create();
        skeleton->setAnimation(f.animation);
        skeleton->addDecoration(f.skin);
        for (const auto& item : f.items)
            skeleton->addDecoration(item);
        skeleton->start();
        double worst = 0.0;
        while (skeleton->state() != Skeleton::Loaded) {
            const auto start = std::chrono::steady_clock::now();
            tick();
            worst = std::max(worst, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            ++ticks;
        }
        worstPerFigure.push_back(worst);
    }
    // The slowest tick of a typical figure, and of the unluckiest one (the
    // machine's other load lands there).
    std::sort(worstPerFigure.begin(), worstPerFigure.end());
    state.counters["worst_tick_ms"] = worstPerFigure[worstPerFigure.size() / 2] * 1000.0;
    state.counters["max_tick_ms"] = worstPerFigure.back() * 1000.0;
    state.counters["ticks_per_figure"] = double(ticks) / double(state.iterations());
}
BENCHMARK(BM_DressedFigureBindTick)->Unit(benchmark::kMillisecond);

void setFrameBench(benchmark::State& state, bool samePictures)
{
    if (!glReady()) {
        state.SkipWithError("no GL context");
        return;
    }
    auto sprite = loadedSprite(nullptr);
    // Frames 1 and 2 show decoration frame 0, frames 6 and 7 frame 1.
    const int32_t a = samePictures ? 1 : 2;
    const int32_t b = samePictures ? 2 : 7;
    sprite->setFrame(a, true, true);
    sprite->setFrame(b, true, true);
    uint64_t allocations = 0;
    int32_t i = 0;
    for (auto _ : state) {
        const uint64_t before = gAllocations.load(std::memory_order_relaxed);
        sprite->setFrame((i++ & 1) ? a : b, false, true);
        allocations += gAllocations.load(std::memory_order_relaxed) - before;
    }
    state.counters["bones"] = double(sprite->getBones().size());
    state.counters["allocs_per_call"] = double(allocations) / double(state.iterations());
}
void BM_SetFrameSamePictures(benchmark::State& state) { setFrameBench(state, true); }
void BM_SetFrameNewPictures(benchmark::State& state) { setFrameBench(state, false); }
BENCHMARK(BM_SetFrameSamePictures)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SetFrameNewPictures)->Unit(benchmark::kMicrosecond);

void BM_FourFiguresRenderTextures(benchmark::State& state)
{
    if (!glReady()) {
        state.SkipWithError("no GL context");
        return;
    }
    std::vector<std::shared_ptr<BattleSprite>> sprites;
    std::vector<cocos2d::CCRenderTexturePtr> textures;
    for (int i = 0; i < 4; ++i) {
        auto texture = cocos2d::CCRenderTexture::create();
        texture->initWithSize("", 256, 256, false);
        textures.push_back(texture);
        sprites.push_back(loadedSprite(texture));
    }
    double cpu = 0.0;
    for (auto _ : state) {
        const double start = cpuSeconds();
        for (auto& s : sprites) {
            if (s->getCurrentFrame() >= s->getFrameCount() - 1)
                s->setAnimation("idle", 0, 0);
            s->update(1.0f / 26.0f);
            s->visit();
        }
        glFinish();
        cpu += cpuSeconds() - start;
    }
    state.counters["cpu_ms"] = cpu * 1000.0 / double(state.iterations());
}
BENCHMARK(BM_FourFiguresRenderTextures)->Unit(benchmark::kMillisecond);

void BM_FourFiguresPlainSprites(benchmark::State& state)
{
    if (!glReady()) {
        state.SkipWithError("no GL context");
        return;
    }
    figure();
    // As many images as the four figures show, as plain sprites of the same
    // frames, moved every frame.
    auto root = cocos2d::CCNode::create();
    auto frames = cocos2d::CCSpriteFrameCache::sharedSpriteFrameCache();
    std::vector<cocos2d::CCSpritePtr> images;
    for (int i = 0; i < 4 * kParts; ++i) {
        auto image = cocos2d::CCSprite::createWithSpriteFrame(
            frames->spriteFrameByName("bench_" + partName(i % kParts) + ".png"));
        image->setPosition(cocos2d::CCPoint(float(i % 20) * 20.0f, float(i / 20) * 20.0f));
        root->addChild(image);
        images.push_back(image);
    }
    double cpu = 0.0;
    int frame = 0;
    for (auto _ : state) {
        const double start = cpuSeconds();
        ++frame;
        for (size_t i = 0; i < images.size(); ++i)
            images[i]->setPosition(cocos2d::CCPoint(float(i % 20) * 20.0f + float(frame % 3), float(i / 20) * 20.0f));
        root->visit();
        glFinish();
        cpu += cpuSeconds() - start;
    }
    state.counters["cpu_ms"] = cpu * 1000.0 / double(state.iterations());
}
BENCHMARK(BM_FourFiguresPlainSprites)->Unit(benchmark::kMillisecond);

} // namespace
