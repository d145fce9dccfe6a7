// The engine's sprite drawing against SDL's own 2D renderer, in the same
// window size under the same GL driver: N moving sprites of one atlas drawn
// through batch nodes, as separate sprites, and with SDL_RenderCopy. Each
// reports the median frame time (counter median_ms); the *Submission cases
// split the batched and the SDL frame into the main thread's submission and
// the driver's remaining work. Also: decoding and uploading a 2048 x 2048
// PNG, and loading a 2,048-frame atlas description.
#include "engine/CCImage.h"
#include "engine/CCSprite.h"
#include "engine/CCSpriteBatchNode.h"
#include "engine/CCSpriteFrameCache.h"
#include "engine/CCTexture2D.h"
#include "engine/CCFileUtils.h"
#include "engine/GLState.h"
#include "engine/Mat4.h"
#include "resources/PlistDictionary.h"

#include <SDL.h>
#include <GL/gl.h>
#include <benchmark/benchmark.h>
#include <png.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

const int kWindowW = 1024, kWindowH = 768;
const int kAtlasSide = 256, kCell = 64; // 16 pictures of 64 x 64

struct Gl {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    SDL_Window* sdlWindow = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* sdlAtlas = nullptr;
    cocos2d::CCTexture2DPtr atlas;
    bool ok = false;
};

std::vector<uint8_t> atlasPixels()
{
    std::vector<uint8_t> px(size_t(kAtlasSide * kAtlasSide * 4));
    for (int y = 0; y < kAtlasSide; ++y)
        for (int x = 0; x < kAtlasSide; ++x) {
            uint8_t* p = &px[size_t((y * kAtlasSide + x) * 4)];
            const int cell = (y / kCell) * 4 + x / kCell;
            const bool inside = (x % kCell) > 4 && (x % kCell) < 60 && (y % kCell) > 4 && (y % kCell) < 60;
            p[0] = uint8_t(cell * 16);
            p[1] = uint8_t(255 - cell * 12);
            p[2] = uint8_t((x * 3) & 255);
            p[3] = inside ? 255 : 0;
        }
    return px;
}

Gl& gl()
{
    static Gl g = [] {
        Gl c;
        if (SDL_Init(SDL_INIT_VIDEO) != 0)
            return c;
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        c.window = SDL_CreateWindow("engine", 0, 0, kWindowW, kWindowH, SDL_WINDOW_OPENGL);
        if (!c.window)
            return c;
        c.context = SDL_GL_CreateContext(c.window);
        if (!c.context)
            return c;
        SDL_GL_SetSwapInterval(0);
        cocos2d::setResourceRoot(TARVENOR_BUNDLE_ROOT);
        const auto px = atlasPixels();
        c.atlas = std::make_shared<cocos2d::CCTexture2D>();
        c.atlas->initWithData(px.data(), cocos2d::TexturePixelFormat::RGBA8888, kAtlasSide, kAtlasSide,
                              cocos2d::CCSize(kAtlasSide, kAtlasSide));

        // The engine samples its textures linearly; SDL's default is nearest.
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        c.sdlWindow = SDL_CreateWindow("sdl", 0, 0, kWindowW, kWindowH, SDL_WINDOW_OPENGL);
        c.renderer = SDL_CreateRenderer(c.sdlWindow, -1, SDL_RENDERER_ACCELERATED);
        if (!c.renderer)
            return c;
        c.sdlAtlas = SDL_CreateTexture(c.renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, kAtlasSide,
                                       kAtlasSide);
        SDL_UpdateTexture(c.sdlAtlas, nullptr, px.data(), kAtlasSide * 4);
        SDL_SetTextureBlendMode(c.sdlAtlas, SDL_BLENDMODE_BLEND);
        SDL_GL_MakeCurrent(c.window, c.context);
        c.ok = true;
        return c;
    }();
    return g;
}

// Sprites bouncing around the window, the same motion for every renderer.
struct Mover {
    float x, y, vx, vy;
    int cell;
};

std::vector<Mover> movers(int n)
{
    std::vector<Mover> out;
    uint32_t seed = 7;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return float(seed >> 8) / float(1 << 24);
    };
    for (int i = 0; i < n; ++i)
        out.push_back({next() * kWindowW, next() * kWindowH, (next() - 0.5f) * 400, (next() - 0.5f) * 400, i % 16});
    return out;
}

void step(std::vector<Mover>& all, float dt)
{
    for (auto& m : all) {
        m.x += m.vx * dt;
        m.y += m.vy * dt;
        if (m.x < 0 || m.x > kWindowW)
            m.vx = -m.vx;
        if (m.y < 0 || m.y > kWindowH)
            m.vy = -m.vy;
    }
}

void prepareEngineFrame()
{
    Gl& g = gl();
    SDL_GL_MakeCurrent(g.window, g.context);
    auto& st = cocos2d::GLState::instance();
    st.projectionStack.assign(1, cocos2d::Mat4::orthographic(0, kWindowW, 0, kWindowH, -1, 1));
    st.modelViewStack.assign(1, cocos2d::Mat4::identity());
    glViewport(0, 0, kWindowW, kWindowH);
    glEnable(GL_BLEND);
    cocos2d::forceBlendFunction(cocos2d::kGLSrcAlpha, cocos2d::kGLOneMinusSrcAlpha);
}

void report(benchmark::State& state, std::vector<double>& frames)
{
    std::sort(frames.begin(), frames.end());
    state.counters["median_ms"] = frames.empty() ? 0.0 : frames[frames.size() / 2] * 1000.0;
    state.counters["sprites"] = double(state.range(0));
    state.counters["side"] = double(state.range(1));
}

using Clock = std::chrono::steady_clock;

// The picture is drawn at side x side pixels: 64 is its own size (fill-bound
// on a software rasteriser), 8 leaves mostly the per-sprite cost.
cocos2d::CCSpritePtr makeSprite(const Mover& m, int side)
{
    auto s = cocos2d::CCSprite::createWithTexture(gl().atlas);
    s->setTextureRect(cocos2d::CCRectangle(float(m.cell % 4 * kCell), float(m.cell / 4 * kCell), kCell, kCell), false,
                      cocos2d::CCSize(kCell, kCell));
    s->setScale(float(side) / kCell);
    s->setPosition(cocos2d::CCPoint(m.x, m.y));
    return s;
}

// N sprites in batch nodes of the one atlas. A batch holds at most 16,384
// quads (16-bit indices): more sprites take more batches.
struct BatchedSprites {
    std::vector<cocos2d::CCSpriteBatchNodePtr> batches;
    std::vector<std::pair<cocos2d::CCSpritePtr, cocos2d::CCSpriteBatchNode*>> sprites;

    BatchedSprites(const std::vector<Mover>& all, int side)
    {
        for (size_t i = 0; i < all.size(); ++i) {
            if (i % cocos2d::CCTextureAtlas::kMaxQuads == 0)
                batches.push_back(cocos2d::CCSpriteBatchNode::createWithTexture(
                    gl().atlas, uint32_t(std::min<size_t>(all.size() - i, cocos2d::CCTextureAtlas::kMaxQuads))));
            auto s = makeSprite(all[i], side);
            batches.back()->insertQuadFromSprite(s, -1);
            sprites.emplace_back(s, batches.back().get());
        }
    }

    // Moves the sprites and draws the batches into a cleared frame.
    void moveAndDraw(std::vector<Mover>& all)
    {
        step(all, 1.0f / 60);
        for (size_t i = 0; i < all.size(); ++i) {
            sprites[i].first->setPosition(cocos2d::CCPoint(all[i].x, all[i].y));
            sprites[i].second->updateQuadFromSprite(*sprites[i].first);
        }
        glClear(GL_COLOR_BUFFER_BIT);
        for (auto& b : batches)
            b->visit();
    }
};

void BM_EngineBatch(benchmark::State& state)
{
    if (!gl().ok) {
        state.SkipWithError("no GL context");
        return;
    }
    prepareEngineFrame();
    auto all = movers(int(state.range(0)));
    BatchedSprites scene(all, int(state.range(1)));
    std::vector<double> frames;
    for (auto _ : state) {
        const auto start = Clock::now();
        scene.moveAndDraw(all);
        SDL_GL_SwapWindow(gl().window);
        glFinish();
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(seconds);
        frames.push_back(seconds);
    }
    report(state, frames);
}

void BM_EngineSeparateSprites(benchmark::State& state)
{
    if (!gl().ok) {
        state.SkipWithError("no GL context");
        return;
    }
    prepareEngineFrame();
    auto all = movers(int(state.range(0)));
    std::vector<cocos2d::CCSpritePtr> sprites;
    for (const auto& m : all)
        sprites.push_back(makeSprite(m, int(state.range(1))));
    std::vector<double> frames;
    for (auto _ : state) {
        const auto start = Clock::now();
        step(all, 1.0f / 60);
        glClear(GL_COLOR_BUFFER_BIT);
        for (size_t i = 0; i < all.size(); ++i) {
            sprites[i]->setPosition(cocos2d::CCPoint(all[i].x, all[i].y));
            sprites[i]->visit();
        }
        SDL_GL_SwapWindow(gl().window);
        glFinish();
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(seconds);
        frames.push_back(seconds);
    }
    report(state, frames);
}

void BM_SdlRenderer(benchmark::State& state)
{
    Gl& g = gl();
    if (!g.ok) {
        state.SkipWithError("no SDL renderer");
        return;
    }
    auto all = movers(int(state.range(0)));
    std::vector<double> frames;
    for (auto _ : state) {
        const auto start = Clock::now();
        step(all, 1.0f / 60);
        SDL_SetRenderDrawColor(g.renderer, 0, 0, 0, 255);
        SDL_RenderClear(g.renderer);
        for (const auto& m : all) {
            const SDL_Rect src{m.cell % 4 * kCell, m.cell / 4 * kCell, kCell, kCell};
            // SDL's y axis points down; the picture is centred like the sprite.
            const int side = int(state.range(1));
            const SDL_Rect dst{int(m.x) - side / 2, kWindowH - int(m.y) - side / 2, side, side};
            SDL_RenderCopy(g.renderer, g.sdlAtlas, &src, &dst);
        }
        SDL_RenderPresent(g.renderer);
        glFinish(); // the renderer's context is current now
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(seconds);
        frames.push_back(seconds);
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(g.renderer, &info) == 0)
        state.SetLabel(info.name);
    report(state, frames);
}

// The main thread's share of a frame apart from the driver's: the previous
// frame is finished (glFinish) before the clock starts, the sprites are moved
// and submitted (engine: quads updated and the batches drawn; SDL: the copies
// queued and the renderer flushed), then the driver's remaining work up to
// glFinish is timed on its own. Counters: the submission's CPU time of the
// main thread per sprite (submit_ns/sprite), the submission's and the
// driver's wall times (submit_ms, driver_ms), the whole frame (median_ms)
// and the CPU time of the frame in all threads of the process, the software
// rasteriser's included (frame_cpu_ms): on a machine busy with other work
// that figure moves far less than the wall times.
struct SplitFrame {
    std::vector<double> frames;
    double submitCpu = 0, submitWall = 0, driverWall = 0, processCpu = 0;
    int64_t count = 0;
};

double cpuSeconds(clockid_t clock)
{
    timespec t{};
    clock_gettime(clock, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}
double threadCpuSeconds() { return cpuSeconds(CLOCK_THREAD_CPUTIME_ID); }

template <class Submit, class Finish>
void splitFrame(benchmark::State& state, SplitFrame& out, Submit&& submit, Finish&& finish)
{
    glFinish();
    const double process0 = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
    const auto start = Clock::now();
    const double cpu0 = threadCpuSeconds();
    submit();
    const double cpu1 = threadCpuSeconds();
    const auto submitted = Clock::now();
    finish();
    const auto end = Clock::now();
    out.processCpu += cpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - process0;
    const double seconds = std::chrono::duration<double>(end - start).count();
    state.SetIterationTime(seconds);
    out.frames.push_back(seconds);
    out.submitCpu += cpu1 - cpu0;
    out.submitWall += std::chrono::duration<double>(submitted - start).count();
    out.driverWall += std::chrono::duration<double>(end - submitted).count();
    ++out.count;
}

void reportSplit(benchmark::State& state, SplitFrame& split)
{
    const double frames = double(std::max<int64_t>(1, split.count));
    state.counters["submit_ns/sprite"] = split.submitCpu * 1e9 / frames / double(std::max<int64_t>(1, state.range(0)));
    state.counters["submit_ms"] = split.submitWall * 1000.0 / frames;
    state.counters["driver_ms"] = split.driverWall * 1000.0 / frames;
    state.counters["frame_cpu_ms"] = split.processCpu * 1000.0 / frames;
    report(state, split.frames);
}

void BM_EngineBatchSubmission(benchmark::State& state)
{
    if (!gl().ok) {
        state.SkipWithError("no GL context");
        return;
    }
    prepareEngineFrame();
    auto all = movers(int(state.range(0)));
    BatchedSprites scene(all, int(state.range(1)));
    SplitFrame split;
    for (auto _ : state) {
        splitFrame(
            state, split, [&] { scene.moveAndDraw(all); },
            [] {
                SDL_GL_SwapWindow(gl().window);
                glFinish();
            });
    }
    reportSplit(state, split);
}

void BM_SdlRendererSubmission(benchmark::State& state)
{
    Gl& g = gl();
    if (!g.ok) {
        state.SkipWithError("no SDL renderer");
        return;
    }
    // The renderer's own context is current from its first call on.
    SDL_RenderFlush(g.renderer);
    auto all = movers(int(state.range(0)));
    const int side = int(state.range(1));
    SplitFrame split;
    for (auto _ : state) {
        splitFrame(
            state, split,
            [&] {
                step(all, 1.0f / 60);
                SDL_SetRenderDrawColor(g.renderer, 0, 0, 0, 255);
                SDL_RenderClear(g.renderer);
                for (const auto& m : all) {
                    const SDL_Rect src{m.cell % 4 * kCell, m.cell / 4 * kCell, kCell, kCell};
                    const SDL_Rect dst{int(m.x) - side / 2, kWindowH - int(m.y) - side / 2, side, side};
                    SDL_RenderCopy(g.renderer, g.sdlAtlas, &src, &dst);
                }
                SDL_RenderFlush(g.renderer);
            },
            [&g] {
                SDL_RenderPresent(g.renderer);
                glFinish();
            });
    }
    reportSplit(state, split);
}

BENCHMARK(BM_EngineBatch)->ArgsProduct({{1000, 5000, 20000}, {64, 8}})->UseManualTime()->Iterations(60)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EngineSeparateSprites)->ArgsProduct({{1000, 5000, 20000}, {64, 8}})->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SdlRenderer)->ArgsProduct({{1000, 5000, 20000}, {64, 8}})->UseManualTime()->Iterations(60)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EngineBatchSubmission)->ArgsProduct({{5000, 20000}, {64, 8}})->UseManualTime()->Iterations(60)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SdlRendererSubmission)->ArgsProduct({{5000, 20000}, {64, 8}})->UseManualTime()->Iterations(60)->Unit(benchmark::kMillisecond);

void pngWrite(png_structp png, png_bytep data, png_size_t length)
{
    auto* out = static_cast<std::string*>(png_get_io_ptr(png));
    out->append(reinterpret_cast<const char*>(data), length);
}
void pngFlush(png_structp) {}

const std::string& bigPng()
{
    static const std::string bytes = [] {
        std::string out;
        png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
        png_infop info = png_create_info_struct(png);
        if (setjmp(png_jmpbuf(png)))
            return std::string();
        png_set_write_fn(png, &out, pngWrite, pngFlush);
        png_set_IHDR(png, info, 2048, 2048, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                     PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        std::vector<uint8_t> row(2048 * 4);
        for (int y = 0; y < 2048; ++y) {
            for (int x = 0; x < 2048; ++x) {
                row[size_t(x * 4)] = uint8_t(x);
                row[size_t(x * 4 + 1)] = uint8_t(y);
                row[size_t(x * 4 + 2)] = uint8_t((x ^ y) * 7);
                row[size_t(x * 4 + 3)] = uint8_t(255 - (x + y) / 16);
            }
            png_write_row(png, row.data());
        }
        png_write_end(png, nullptr);
        png_destroy_write_struct(&png, &info);
        return out;
    }();
    return bytes;
}

void BM_Png2048DecodeAndUpload(benchmark::State& state)
{
    if (!gl().ok) {
        state.SkipWithError("no GL context");
        return;
    }
    prepareEngineFrame();
    const std::string& png = bigPng();
    double decodeTotal = 0, uploadTotal = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        auto image = std::make_shared<cocos2d::CCImage>();
        image->initWithPngData(reinterpret_cast<const uint8_t*>(png.data()), int32_t(png.size()));
        const auto decoded = Clock::now();
        cocos2d::CCTexture2D texture;
        texture.initWithImage(image);
        glFinish();
        const auto end = Clock::now();
        decodeTotal += std::chrono::duration<double>(decoded - start).count();
        uploadTotal += std::chrono::duration<double>(end - decoded).count();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    state.counters["decode_ms"] = decodeTotal * 1000 / double(state.iterations());
    state.counters["upload_ms"] = uploadTotal * 1000 / double(state.iterations());
}
BENCHMARK(BM_Png2048DecodeAndUpload)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

const std::string& bigPlist()
{
    static const std::string text = [] {
        std::string s = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
                        "<key>frames</key>\n<dict>\n";
        for (int i = 0; i < 2048; ++i) {
            const int x = (i % 64) * 32, y = (i / 64) * 32;
            s += "<key>frame_" + std::to_string(i) + ".png</key>\n<dict>\n<key>frame</key><string>{{" +
                 std::to_string(x) + "," + std::to_string(y) +
                 "},{30,30}}</string>\n<key>offset</key><string>{1,-1}</string>\n<key>rotated</key>" +
                 (i % 3 ? "<false/>" : "<true/>") + "\n<key>sourceRect</key><string>{{1,1},{30,30}}</string>\n"
                 "<key>sourceSize</key><string>{32,32}</string>\n</dict>\n";
        }
        s += "</dict>\n<key>metadata</key>\n<dict>\n<key>format</key><integer>2</integer>\n"
             "<key>textureFileName</key><string>atlas.png</string>\n</dict>\n</dict>\n</plist>\n";
        return s;
    }();
    return text;
}

void BM_PlistAtlas2048Frames(benchmark::State& state)
{
    const std::string& text = bigPlist();
    auto texture = std::make_shared<cocos2d::CCTexture2D>();
    for (auto _ : state) {
        cocos2d::CCSpriteFrameCache cache;
        auto dict = readPlistDictionary(cocos2d::CCData::copyOf(text.data(), text.size()));
        cache.addSpriteFramesWithDictionary(dict, texture);
        benchmark::DoNotOptimize(cache.frameCount());
    }
    state.counters["frames"] = 2048;
}
BENCHMARK(BM_PlistAtlas2048Frames)->Unit(benchmark::kMillisecond);

} // namespace
