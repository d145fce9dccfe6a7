// The data load's table step against the local server on the realistic
// world, warm (every file in the cache) and cold (downloads over loopback
// HTTPS), beside the plain decode of the same bytes; and the launch's atlas
// preloads with a 3,000-frame GUI atlas on a 2048 x 2048 page.
#include "support/DataLoadPipeline.h"
#include "support/LocalServerProcess.h"
#include "support/PngWriter.h"
#include "support/TestSupport.h"
#include "support/WorldServerClient.h"

#include "core/Amf.h"
#include "core/Model.h"
#include "data/LoadController.h"
#include "data/StaticTableRecords.h"
#include "data/World.h"
#include "data/loaders/AmfLoader.h"
#include "data/loaders/ConfigLoader.h"
#include "data/loaders/GuiAtlasPreloader.h"
#include "data/loaders/LocaleAtlasPreloader.h"
#include "engine/CCFileUtils.h"
#include "engine/CCSpriteFrameCache.h"
#include "network/CurlClient.h"
#include "app/Dispatcher.h"
#include "network/VeskuServer.h"
#include "resources/FileCache.h"
#include "resources/ResourceManager.h"
#include "resources/ResourceWorker.h"
#include "resources/TextureUtils.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace load_pipeline_bench {

using Clock = std::chrono::steady_clock;

std::string realisticWorld() { return std::string(TARVENOR_BENCH_BUNDLE) + "/worlds/realistic"; }

// The writable folder, the server and the entered client for the whole run.
struct Session {
    testsupport::TempDir writable;
    std::unique_ptr<testsupport::LocalServerProcess> server;
    std::vector<std::string> tableFiles;
    Session()
    {
        ::setenv("XDG_CACHE_HOME", writable.path().c_str(), 1);
        server = std::make_unique<testsupport::LocalServerProcess>(
            std::vector<std::string>{"--world", realisticWorld()});
        Vesku::Network::CurlClient::setCaBundle(server->caFile());
        VeskuServer::instance().entryRecord = testsupport::enterOverHttps(*server);
        for (const auto& e : std::filesystem::directory_iterator(realisticWorld() + "/data/amf"))
            if (e.path().filename() != "dataFiles.amf")
                tableFiles.push_back(e.path().string());
        std::sort(tableFiles.begin(), tableFiles.end());
    }
};

Session& session()
{
    static Session s;
    return s;
}

struct Run {
    double seconds = 0;
    double maxFrameMs = 0;
    bool finished = false;
};

// Runs the steps to their end, pumping frames as the frame step does; the
// longest frame is the main thread's worst stall.
Run runSteps(const std::vector<std::shared_ptr<LoadItemInterface>>& steps)
{
    Run run;
    LoadController controller;
    const auto start = Clock::now();
    controller.load(steps);
    const auto deadline = start + std::chrono::seconds(300);
    while (!controller.isFinished() && Clock::now() < deadline) {
        const auto frameStart = Clock::now();
        testsupport::pumpFrame();
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - frameStart).count();
        run.maxFrameMs = std::max(run.maxFrameMs, ms);
        if (!controller.isFinished())
            std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    run.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    run.finished = controller.isFinished();
    return run;
}

// The configuration in World, as the step before the tables leaves it.
void loadConfiguration()
{
    if (!World::instance().getConfig().isUndefined())
        return;
    runSteps({std::make_shared<ConfigLoader>("config")});
}

// Forgets every cached table file so the next load downloads them; waits
// for cache writes still running first.
void forgetCachedTables()
{
    for (int i = 0; i < 2000 && ResourceManager::instance().worker().queuedCount() != 0; ++i) {
        testsupport::pumpFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    testsupport::pumpFrame();
    auto& cache = ResourceManager::instance().fileCache();
    for (const auto& key : session().tableFiles) {
        const std::string name = std::filesystem::path(key).stem().string();
        if (auto url = buildAmfTableUrl(name, false))
            cache.removeEntry(URI(*url));
    }
}

// Empties every table World holds, as before the first load of a run.
void emptyWorldTables()
{
    World& w = World::instance();
#define LOAD_BENCH_EMPTY_LongMap(Name, Type) w.set##Name(StaticTableKind::LongMap<Type>());
#define LOAD_BENCH_EMPTY_Map(Name, Type) w.set##Name(StaticTableKind::Map<Type>());
#define LOAD_BENCH_EMPTY_MapWithSource(Name, Type) w.set##Name(StaticTableKind::MapWithSource<Type>(), "x");
#define LOAD_BENCH_EMPTY_One(Name, Type) w.set##Name(StaticTableKind::One<Type>());
#define LOAD_BENCH_EMPTY(key, Name, Kind, Type) LOAD_BENCH_EMPTY_##Kind(Name, Type)
    TARVENOR_STATIC_TABLES(LOAD_BENCH_EMPTY)
#undef LOAD_BENCH_EMPTY
#undef LOAD_BENCH_EMPTY_LongMap
#undef LOAD_BENCH_EMPTY_Map
#undef LOAD_BENCH_EMPTY_MapWithSource
#undef LOAD_BENCH_EMPTY_One
}

uint64_t tableBytes()
{
    uint64_t total = 0;
    for (const auto& f : session().tableFiles)
        total += std::filesystem::file_size(f);
    return total;
}

void BM_DecodeAllTables(benchmark::State& state)
{
    std::vector<std::string> bytes;
    for (const auto& f : session().tableFiles)
        bytes.push_back(testsupport::readFile(f));
    for (auto _ : state) {
        std::vector<core::Amf> values(bytes.size());
        for (size_t i = 0; i < bytes.size(); ++i)
            values[i].decode(reinterpret_cast<const uint8_t*>(bytes[i].data()), int32_t(bytes[i].size()));
        state.PauseTiming();
        values.clear();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(tableBytes()));
}
BENCHMARK(BM_DecodeAllTables)->Unit(benchmark::kMillisecond)->Iterations(5);

// warm: every file in the cache; replacing: World already holds the tables
// (a later log-in), so each store also frees the table it replaces.
void tableStep(benchmark::State& state, bool warm, bool replacing)
{
    session();
    loadConfiguration();
    if (warm)
        runSteps({std::make_shared<AmfLoader>("tables")});
    double maxFrame = 0;
    bool finished = true;
    for (auto _ : state) {
        state.PauseTiming();
        if (!warm)
            forgetCachedTables();
        if (!replacing)
            emptyWorldTables();
        state.ResumeTiming();
        const Run run = runSteps({std::make_shared<AmfLoader>("tables")});
        state.SetIterationTime(run.seconds);
        maxFrame = std::max(maxFrame, run.maxFrameMs);
        finished = finished && run.finished;
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(tableBytes()));
    state.counters["max_frame_ms"] = maxFrame;
    state.counters["finished"] = finished ? 1 : 0;
    state.counters["tables"] = double(session().tableFiles.size());
}

void BM_TableStepWarm(benchmark::State& state) { tableStep(state, true, false); }
BENCHMARK(BM_TableStepWarm)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

void BM_TableStepCold(benchmark::State& state) { tableStep(state, false, false); }
BENCHMARK(BM_TableStepCold)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

void BM_TableStepWarmReplacing(benchmark::State& state) { tableStep(state, true, true); }
BENCHMARK(BM_TableStepWarmReplacing)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

// ---- Atlas preloads ---------------------------------------------------------

std::string solidPng(int side)
{
    return testsupport::encodeRgbaPng(side, side, [](int x, int y) {
        return uint32_t(x & 255) << 24 | uint32_t(y & 255) << 16 | uint32_t((x ^ y) & 255) << 8 | 0xFF;
    });
}

std::string atlasPlist(const std::string& prefix, int frames, int side, const std::string& texture)
{
    std::string s = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n<key>frames</key>\n"
                    "<dict>\n";
    const int perRow = side / 36;
    for (int i = 0; i < frames; ++i) {
        const int x = (i % perRow) * 36, y = (i / perRow) * 36;
        s += "<key>" + prefix + std::to_string(i) + ".png</key>\n<dict>\n<key>frame</key><string>{{" +
             std::to_string(x) + "," + std::to_string(y) +
             "},{34,34}}</string>\n<key>offset</key><string>{0,0}</string>\n<key>sourceSize</key>"
             "<string>{34,34}</string>\n<key>rotated</key><false/>\n</dict>\n";
    }
    return s + "</dict>\n<key>metadata</key>\n<dict>\n<key>format</key><integer>2</integer>\n"
               "<key>textureFileName</key><string>" +
           texture + "</string>\n</dict>\n</dict>\n</plist>\n";
}

void BM_LaunchAtlasPreloads(benchmark::State& state)
{
    session();
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError("no video");
        return;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    SDL_Window* window =
        SDL_CreateWindow("bench", 0, 0, 64, 64, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    SDL_GLContext gl = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!gl) {
        state.SkipWithError("no GL context");
        return;
    }
    testsupport::TempDir bundle;
    std::filesystem::create_directories(bundle.file("static/data"));
    testsupport::writeFile(bundle.file("static/data/atlas_gui.plist"), atlasPlist("gui_", 3000, 2048, "atlas_gui.png"));
    testsupport::writeFile(bundle.file("static/data/atlas_gui.png"), solidPng(2048));
    testsupport::writeFile(bundle.file("static/data/atlas_locale_en.plist"),
                           atlasPlist("en_", 200, 512, "atlas_locale_en.png"));
    testsupport::writeFile(bundle.file("static/data/atlas_locale_en.png"), solidPng(512));
    cocos2d::setResourceRoot(bundle.path());
    double maxFrame = 0;
    size_t frames = 0;
    for (auto _ : state) {
        auto gui = std::make_shared<GuiAtlasPreloader>("GUI Atlases");
        auto locale = std::make_shared<LocaleAtlasPreloader>("en");
        const Run run = runSteps({gui, locale});
        state.SetIterationTime(run.seconds);
        maxFrame = std::max(maxFrame, run.maxFrameMs);
        frames = gui->framesAdded() + locale->framesAdded();
        state.PauseTiming();
        auto cache = cocos2d::CCSpriteFrameCache::sharedSpriteFrameCache();
        for (const char* key : {"static/data/atlas_gui.png", "static/data/atlas_locale_en.png"})
            if (auto t = findCachedTexture(key))
                cache->removeSpriteFramesFromTexture(t);
        clearKeptTextures();
        removeUnusedTextures();
        state.ResumeTiming();
    }
    state.counters["frames"] = double(frames);
    state.counters["max_frame_ms"] = maxFrame;
    SDL_GL_DeleteContext(gl);
    SDL_DestroyWindow(window);
}
BENCHMARK(BM_LaunchAtlasPreloads)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

} // namespace load_pipeline_bench
