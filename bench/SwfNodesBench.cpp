// SWF player nodes on a real (software) GL context, with movies made by the
// project's SWF writer.
// - BM_FiftyPlayerBots / BM_FiftyPlainSprites: one frame of 50 bots of a
//   10-frame bitmap animation ("Bot", a 48 x 72 picture per frame) advanced
//   and drawn as TSWFPlayer nodes, against 50 plain engine sprites showing
//   the same pictures (one texture per picture, the shown one changed each
//   frame); counter cpu_ms is the main thread's CPU time per frame.
// - BM_PrepareFourMegabytesOfBitmaps: TSWFDefinition::prepare of a movie of
//   16 bitmaps of 256 x 256 (4 MB of RGBA) on the main thread: the GL upload
//   and the symbol table, the stall a location sees when its movie arrives.
#include "SwfWriter/SwfMovie.h"
#include "SwfWriter/SwfTimeline.h"
#include "engine/CCData.h"
#include "engine/CCSprite.h"
#include "engine/CCTexture2D.h"
#include "engine/GLState.h"
#include "engine/Mat4.h"
#include "support/BenchGuiWindow.h"
#include "swf/TAnimationsManager.h"
#include "swf/TSWFDefinition.h"
#include "swf/TSWFPlayer.h"
#include "swf/movie_def_impl.h"

#include <GL/gl.h>
#include <benchmark/benchmark.h>

#include <ctime>
#include <memory>
#include <string>
#include <vector>

namespace {

const int kBots = 50;
const int kFrames = 10;
const int kPictureWidth = 48;
const int kPictureHeight = 72;

bool swfNodesGlReady()
{
    static const std::string cache = [] {
        char pattern[] = "/tmp/swfnodes-bench-XXXXXX";
        const char* made = mkdtemp(pattern);
        return std::string(made ? made : "/tmp");
    }();
    return testsupport::openBenchGuiWindow(TARVENOR_BENCH_BUNDLE, cache);
}

swfwriter::Rgba pictureColour(int i)
{
    return swfwriter::Rgba{uint8_t(40 + i * 20), uint8_t(200 - i * 15), uint8_t(60 + i * 9), 255};
}

// "Bot": one bitmap-filled rectangle per frame, each of its own colour.
std::vector<uint8_t> animatedBotMovie()
{
    swfwriter::Movie m;
    m.setFrameSize(swfwriter::Rect::pixels(0, 0, kPictureWidth, kPictureHeight));
    std::vector<uint16_t> shapes;
    for (int i = 0; i < kFrames; ++i) {
        const uint16_t bitmap = m.defineBitsLossless2(
            swfwriter::Image::filled(kPictureWidth, kPictureHeight, pictureColour(i)), swfwriter::LosslessFormat::Rgb32);
        shapes.push_back(m.defineBitmapRectangle(swfwriter::Rect::pixels(0, 0, kPictureWidth, kPictureHeight), bitmap,
                                                 kPictureWidth, kPictureHeight));
    }
    swfwriter::Timeline bot;
    for (int i = 0; i < kFrames; ++i) {
        swfwriter::Placement p;
        p.characterId = shapes[size_t(i)];
        p.depth = 1;
        p.move = i > 0;
        bot.placeObject2(p);
        bot.showFrame();
    }
    const uint16_t botId = m.defineSprite(bot);
    m.symbolClass({{botId, "Bot"}});
    m.showFrame();
    return m.bytes();
}

// 16 bitmaps of 256 x 256 under "Big", one per child.
std::vector<uint8_t> bigBitmapsMovie()
{
    swfwriter::Movie m;
    m.setFrameSize(swfwriter::Rect::pixels(0, 0, 1024, 1024));
    swfwriter::Timeline big;
    for (int i = 0; i < 16; ++i) {
        const uint16_t bitmap = m.defineBitsLossless2(swfwriter::Image::filled(256, 256, pictureColour(i % kFrames)),
                                                      swfwriter::LosslessFormat::Rgb32);
        const uint16_t shape =
            m.defineBitmapRectangle(swfwriter::Rect::pixels(0, 0, 256, 256), bitmap, 256, 256);
        swfwriter::Placement p;
        p.characterId = m.defineSpriteOf(shape);
        p.depth = uint16_t(i + 1);
        p.name = "b" + std::to_string(i);
        p.matrix = swfwriter::Matrix::translate((i % 4) * 256 * 20, (i / 4) * 256 * 20);
        big.placeObject2(p);
    }
    big.showFrame();
    const uint16_t bigId = m.defineSprite(big);
    m.symbolClass({{bigId, "Big"}});
    m.showFrame();
    return m.bytes();
}

std::shared_ptr<TSWFDefinition> parsedDefinition(const std::string& url, const std::vector<uint8_t>& bytes)
{
    auto definition =
        TAnimationsManager::instance()->createDefinition(url, cocos2d::CCData::copyOf(bytes.data(), bytes.size()));
    if (definition->movie)
        definition->movie->wait_until_loaded(60000);
    return definition;
}

void sceneMatrices()
{
    auto& gl = cocos2d::GLState::instance();
    gl.projectionStack.assign(1, cocos2d::Mat4::orthographic(0, 1280, 0, 800, -1, 1));
    gl.modelViewStack.assign(1, cocos2d::Mat4::identity());
    glViewport(0, 0, 1280, 800);
    glEnable(GL_BLEND);
}

double cpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

void BM_FiftyPlayerBots(benchmark::State& state)
{
    if (!swfNodesGlReady()) {
        state.SkipWithError("no GL context");
        return;
    }
    const auto definition = parsedDefinition("bench/animated_bot.swf?ux=1", animatedBotMovie());
    definition->prepare();
    std::vector<std::shared_ptr<TSWFPlayer>> bots;
    for (int i = 0; i < kBots; ++i) {
        auto bot = TSWFPlayer::create(definition, "Bot", "", "");
        if (!bot) {
            state.SkipWithError("no player");
            return;
        }
        bot->setPosition(cocos2d::CCPoint(float(40 + (i % 10) * 120), float(80 + (i / 10) * 140)));
        bot->play("", true, false);
        bots.push_back(std::move(bot));
    }
    sceneMatrices();
    double cpu = 0.0;
    for (auto _ : state) {
        const double start = cpuSeconds();
        glClear(GL_COLOR_BUFFER_BIT);
        for (const auto& bot : bots) {
            bot->update(1.0f / 31.0f);
            bot->visit();
        }
        cpu += cpuSeconds() - start;
        glFinish();
    }
    state.counters["cpu_ms"] = cpu * 1000.0 / double(state.iterations());
    bots.clear();
    TAnimationsManager::instance()->clear();
}
BENCHMARK(BM_FiftyPlayerBots)->Unit(benchmark::kMillisecond);

void BM_FiftyPlainSprites(benchmark::State& state)
{
    if (!swfNodesGlReady()) {
        state.SkipWithError("no GL context");
        return;
    }
    std::vector<std::shared_ptr<cocos2d::CCTexture2D>> pictures;
    for (int i = 0; i < kFrames; ++i) {
        const swfwriter::Rgba c = pictureColour(i);
        std::vector<uint8_t> rgba(size_t(kPictureWidth) * kPictureHeight * 4);
        for (size_t p = 0; p < rgba.size(); p += 4) {
            rgba[p] = c.r;
            rgba[p + 1] = c.g;
            rgba[p + 2] = c.b;
            rgba[p + 3] = c.a;
        }
        auto texture = std::make_shared<cocos2d::CCTexture2D>();
        texture->initWithData(rgba.data(), cocos2d::TexturePixelFormat::RGBA8888, kPictureWidth, kPictureHeight,
                              cocos2d::CCSize(float(kPictureWidth), float(kPictureHeight)));
        pictures.push_back(texture);
    }
    std::vector<std::shared_ptr<cocos2d::CCSprite>> sprites;
    for (int i = 0; i < kBots; ++i) {
        auto sprite = cocos2d::CCSprite::createWithTexture(pictures[0]);
        sprite->setPosition(cocos2d::CCPoint(float(40 + (i % 10) * 120), float(80 + (i / 10) * 140)));
        sprites.push_back(sprite);
    }
    sceneMatrices();
    double cpu = 0.0;
    int frame = 0;
    for (auto _ : state) {
        const double start = cpuSeconds();
        glClear(GL_COLOR_BUFFER_BIT);
        frame = (frame + 1) % kFrames;
        for (const auto& sprite : sprites) {
            sprite->setTexture(pictures[size_t(frame)]);
            sprite->visit();
        }
        cpu += cpuSeconds() - start;
        glFinish();
    }
    state.counters["cpu_ms"] = cpu * 1000.0 / double(state.iterations());
}
BENCHMARK(BM_FiftyPlainSprites)->Unit(benchmark::kMillisecond);

void BM_PrepareFourMegabytesOfBitmaps(benchmark::State& state)
{
    if (!swfNodesGlReady()) {
        state.SkipWithError("no GL context");
        return;
    }
    const std::vector<uint8_t> bytes = bigBitmapsMovie();
    int round = 0;
    double cpu = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        // A new address each round: a definition of its own, parsed anew.
        auto definition = parsedDefinition("bench/big.swf?ux=" + std::to_string(++round), bytes);
        state.ResumeTiming();
        const double start = cpuSeconds();
        definition->prepare();
        glFinish();
        cpu += cpuSeconds() - start;
        state.PauseTiming();
        definition.reset();
        TAnimationsManager::instance()->clear();
        state.ResumeTiming();
    }
    state.counters["cpu_ms"] = cpu * 1000.0 / double(state.iterations());
}
BENCHMARK(BM_PrepareFourMegabytesOfBitmaps)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
