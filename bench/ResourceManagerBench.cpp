// The resource manager's hot paths: the cache decision, the index file, reads
// of cached copies through the worker, the per-frame texture sweep, and a
// download that breaks off and resumes against the local game server.
#include "core/Amf.h"
#include "core/EventListener.h"
#include "core/Model.h"
#include "engine/CCTexture2D.h"
#include "engine/CCTextureCache.h"
#include "network/CurlClient.h"
#include "app/Dispatcher.h"
#include "network/VeskuServer.h"
#include "platform/WritableFolder.h"
#include "resources/FileCache.h"
#include "resources/ResourceManager.h"
#include "resources/ResourceWorker.h"
#include "resources/TextureUtils.h"

#include <benchmark/benchmark.h>
#include <boost/filesystem.hpp>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <thread>

extern char** environ;

namespace {

namespace fs = boost::filesystem;

constexpr int IndexEntries = 20000;
constexpr int CachedFiles = 1000;
constexpr size_t CachedFileSize = 16 * 1024;
const char* const BenchHost = "http://bench.local";

// A writable folder of its own for the whole program.
struct Folder {
    Folder()
    {
        path = (fs::temp_directory_path() / fs::unique_path("tarvenor-bench-%%%%-%%%%")).string();
        fs::create_directories(path);
        platform::setWritableFolderOverride(path);
    }
    ~Folder()
    {
        platform::setWritableFolderOverride("");
        boost::system::error_code ec;
        fs::remove_all(path, ec);
    }
    std::string path;
};

Folder& folder()
{
    static Folder f;
    return f;
}

std::string entryPath(int i) { return "/shared/images/items/" + std::to_string(i) + ".png"; }

void fillIndex(Engine::Resources::FileCache& cache)
{
    for (int i = 0; i < IndexEntries; ++i)
        cache.insert({BenchHost, entryPath(i), "ux=1", "cache/bench.local" + entryPath(i) + "&ux=1"});
}

void enter()
{
    core::Amf record = core::Amf::makeArray();
    record["info_domain"] = std::string(BenchHost);
    record["game_domain"] = std::string(BenchHost);
    VeskuServer::instance().entryRecord = record;
}

struct Counter : EventListener {
    Counter() { Model::instance()->addListener(Evt::ResourceLoaded, this); }
    void onEvent(Evt, EventDispatcher*, const EventParams&) override { ++count; }
    int count = 0;
};

} // namespace

// One cache decision per address (hashed lookups, a read operation queued
// for the hit) against a 20,000-entry index.
static void BM_ReadDecision(benchmark::State& state)
{
    folder();
    ResourceManager manager;
    fillIndex(manager.fileCache());
    int i = 0;
    for (auto _ : state) {
        const int n = i++ % IndexEntries;
        benchmark::DoNotOptimize(
            manager.networkOrCacheReadOperation(URI(entryPath(n), "ux=1", BenchHost), ResourceManager::needBytes(),
                                                false));
        if (i % 1000 == 0) {
            state.PauseTiming();
            // The hits read missing files; their results are not wanted.
            manager.restartWorker();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_ReadDecision)->Iterations(10000)->Unit(benchmark::kMicrosecond);

static void BM_FileCacheSave(benchmark::State& state)
{
    folder();
    Engine::Resources::FileCache cache;
    fillIndex(cache);
    for (auto _ : state) {
        cache.setDirty();
        cache.save();
    }
}
BENCHMARK(BM_FileCacheSave)->Unit(benchmark::kMillisecond);

static void BM_FileCacheLoad(benchmark::State& state)
{
    folder();
    {
        Engine::Resources::FileCache cache;
        fillIndex(cache);
        cache.setDirty();
        cache.save();
    }
    Engine::Resources::FileCache cache;
    for (auto _ : state) {
        cache.load();
        benchmark::DoNotOptimize(cache.size());
    }
    state.counters["entries"] = double(cache.size());
}
BENCHMARK(BM_FileCacheLoad)->Unit(benchmark::kMillisecond);

namespace {

void writeCachedFiles(Engine::Resources::FileCache& cache)
{
    const std::string bytes(CachedFileSize, 'z');
    for (int i = 0; i < CachedFiles; ++i) {
        const std::string local = "cache/bench.local" + entryPath(i) + "&ux=1";
        const std::string full = folder().path + "/" + local;
        fs::create_directories(fs::path(full).parent_path());
        std::ofstream(full, std::ios::binary) << bytes;
        cache.insert({BenchHost, entryPath(i), "ux=1", local});
    }
}

} // namespace

// 1,000 cached 16 KB copies through readFile and the worker, drained as the
// frame step drains them (100 completions per step).
static void BM_CachedReadsThroughTheWorker(benchmark::State& state)
{
    folder();
    enter();
    ResourceManager manager;
    writeCachedFiles(manager.fileCache());
    Counter counter;
    for (auto _ : state) {
        counter.count = 0;
        for (int i = 0; i < CachedFiles; ++i)
            manager.readFile(entryPath(i) + "?ux=1", ResourceManager::needBytes());
        while (counter.count < CachedFiles) {
            if (manager.notifyFinishedOperations() == 0)
                std::this_thread::yield();
            Model::instance()->dispatchQueuedEvents();
        }
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * CachedFiles * int64_t(CachedFileSize));
}
BENCHMARK(BM_CachedReadsThroughTheWorker)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same files read by a plain open/read loop.
static void BM_CachedReadsPlainLoop(benchmark::State& state)
{
    folder();
    {
        Engine::Resources::FileCache cache;
        writeCachedFiles(cache);
    }
    std::vector<std::string> paths;
    for (int i = 0; i < CachedFiles; ++i)
        paths.push_back(folder().path + "/cache/bench.local" + entryPath(i) + "&ux=1");
    std::vector<char> buffer(CachedFileSize);
    for (auto _ : state) {
        for (const auto& p : paths) {
            std::FILE* f = std::fopen(p.c_str(), "rb");
            if (!f)
                continue;
            benchmark::DoNotOptimize(std::fread(buffer.data(), 1, buffer.size(), f));
            std::fclose(f);
        }
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * CachedFiles * int64_t(CachedFileSize));
}
BENCHMARK(BM_CachedReadsPlainLoop)->Unit(benchmark::kMillisecond)->UseRealTime();

// The frame step's last action over 10,000 textures that are all still held.
static void BM_RemoveUnusedTextures(benchmark::State& state)
{
    auto cache = cocos2d::CCTextureCache::sharedTextureCache();
    std::vector<std::shared_ptr<cocos2d::CCTexture2D>> held;
    for (int i = 0; i < 10000; ++i) {
        held.push_back(std::make_shared<cocos2d::CCTexture2D>());
        cache->setTextureForKey("bench/texture" + std::to_string(i), held.back());
    }
    for (auto _ : state)
        removeUnusedTextures();
    held.clear();
    removeUnusedTextures();
}
BENCHMARK(BM_RemoveUnusedTextures)->Unit(benchmark::kMicrosecond);

namespace {

// The project's local game server on free loopback ports, serving a 5 MB
// file under "/data/" with the scenario's faults.
struct Server {
    explicit Server(const std::string& faults)
    {
        dir = (fs::temp_directory_path() / fs::unique_path("tarvenor-bench-server-%%%%-%%%%")).string();
        fs::create_directories(dir + "/data");
        std::string big(5 * 1024 * 1024, '\0');
        for (size_t i = 0; i < big.size(); ++i)
            big[i] = char(i * 131 % 251);
        std::ofstream(dir + "/data/big.bin", std::ios::binary) << big;
        std::ofstream(dir + "/scenario.json")
            << "{\"files\": {\"/data/\": \"" << dir << "/data\"}, \"fileFaults\": " << faults << "}";
        const std::string binary = std::string(TARVENOR_BENCH_BUNDLE) + "/tools/LocalServer/LocalGameServer";
        std::vector<std::string> args{binary, "--quiet", "--port-file", dir + "/ports", "--scenario",
                                      dir + "/scenario.json"};
        std::vector<char*> argv;
        for (auto& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
            pid = -1;
        for (int i = 0; i < 400 && pid > 0 && port == 0; ++i) {
            std::ifstream in(dir + "/ports");
            std::string line;
            while (std::getline(in, line))
                if (line.compare(0, 5, "http=") == 0)
                    port = std::atoi(line.c_str() + 5);
            if (port == 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(25));
        }
    }
    ~Server()
    {
        if (pid > 0) {
            ::kill(pid, SIGTERM);
            int status;
            ::waitpid(pid, &status, 0);
        }
        boost::system::error_code ec;
        fs::remove_all(dir, ec);
    }
    std::string dir;
    pid_t pid = -1;
    int port = 0;
};

void downloadBig(benchmark::State& state, const std::string& faults)
{
    folder();
    Server server(faults);
    if (server.port == 0) {
        state.SkipWithError("local game server did not start");
        return;
    }
    core::Amf record = core::Amf::makeArray();
    record["game_domain"] = "http://127.0.0.1:" + std::to_string(server.port);
    VeskuServer::instance().entryRecord = record;
    ResourceManager manager;
    Counter counter;
    int version = 0;
    for (auto _ : state) {
        counter.count = 0;
        // A new version each time: always a download.
        manager.readFile("/data/big.bin?ux=" + std::to_string(++version), ResourceManager::needBytes());
        while (counter.count == 0) {
            Vesku::Thread::Dispatcher::instance().runPending();
            manager.notifyFinishedOperations();
            Model::instance()->dispatchQueuedEvents();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }
    manager.restartWorker();
}

} // namespace

static void BM_Download5MB(benchmark::State& state) { downloadBig(state, "{}"); }
BENCHMARK(BM_Download5MB)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

// Every answer cut after 2 MB: two breaks, two resumes with Range.
static void BM_Download5MBCutTwice(benchmark::State& state)
{
    downloadBig(state, R"({"/data/big.bin": {"cutAfter": 2097152}})");
}
BENCHMARK(BM_Download5MBCutTwice)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
