#include "data/loaders/LoaderTestSupport.h"

#include "support/DataLoadPipeline.h"
#include "support/LocalServerProcess.h"
#include "support/WorldServerClient.h"

#include "app/LocalSettings.h"
#include "core/Amf.h"
#include "data/LoadController.h"
#include "data/LoadItemInterface.h"
#include "data/Settings.h"
#include "data/StaticTableLoader.h"
#include "data/StaticTableRecords.h"
#include "data/World.h"
#include "engine/CCFileUtils.h"
#include "core/AlertRequest.h"
#include "network/CurlClient.h"
#include "network/Downloader.h"
#include "network/VeskuServer.h"
#include "resources/FileCache.h"
#include "resources/ResourceManager.h"

#include <boost/lexical_cast.hpp>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <sys/stat.h>
#include <utime.h>

using loader_test::EventLog;
using loader_test::runIsolated;
using testsupport::binaryDir;
using testsupport::LocalServerProcess;
using testsupport::readFile;
using testsupport::TempDir;

namespace load_pipeline_server_test {

namespace fs = std::filesystem;

core::Amf readAmfFile(const std::string& path)
{
    const std::string bytes = readFile(path);
    return testsupport::decodeAmf(std::vector<uint8_t>(bytes.begin(), bytes.end()));
}

// The local server on a world folder with file faults and a request log; the
// enter record is the client's once entered.
struct ServedWorld {
    TempDir dir;
    std::string world;
    std::string log = dir.file("requests.log");
    std::unique_ptr<LocalServerProcess> server;

    explicit ServedWorld(std::string worldDir, const std::string& faults = "{}") : world(std::move(worldDir))
    {
        testsupport::writeFile(dir.file("scenario.json"),
                               "{\"requestLog\": \"" + log + "\", \"fileFaults\": " + faults + "}");
        server = std::make_unique<LocalServerProcess>(
            std::vector<std::string>{"--world", world, "--scenario", dir.file("scenario.json")});
        Vesku::Network::CurlClient::setCaBundle(server->caFile());
        enter();
    }
    ~ServedWorld() { Vesku::Network::CurlClient::setCaBundle(""); }

    void enter() { VeskuServer::instance().entryRecord = testsupport::enterOverHttps(*server); }

    // "METHOD PATH QUERY RANGE STATUS" per line.
    std::vector<std::string> requests() const
    {
        return testsupport::readLines(log);
    }
    core::Amf config() const { return readAmfFile(world + "/data/config.amf"); }
};

// Table key -> the query of its GET, for the table files of the log lines
// from `from` on.
std::multimap<std::string, std::string> tableGets(const std::vector<std::string>& lines, size_t from = 0)
{
    std::multimap<std::string, std::string> gets;
    const std::string prefix = "GET /data/amf/";
    for (size_t i = from; i < lines.size(); ++i) {
        if (lines[i].compare(0, prefix.size(), prefix) != 0)
            continue;
        std::istringstream in(lines[i]);
        std::string method, path, query, range, status;
        in >> method >> path >> query >> range >> status;
        const std::string key = path.substr(10, path.size() - 14);
        gets.emplace(key, query + " " + status);
    }
    return gets;
}

struct Outcome {
    bool finished = false;
    size_t failures = 0;
};

// Runs a whole data load. With `onFailure`, each load failure is answered
// as the login controller does: the controller stops listening, onFailure
// runs, the step is reset and downloads stopped; after a while (the alert on
// screen) the player asks for a retry.
Outcome runDataLoad(const std::function<void()>& onFailure = {})
{
    EventLog failures({Evt::LoadFailed});
    auto controller = std::make_shared<LoadController>();
    controller->load(testsupport::dataLoadSteps());
    Outcome out;
    size_t answered = 0;
    for (int round = 0; round < 4 && !controller->isFinished(); ++round) {
        testsupport::pumpUntilFinished(*controller, [&] { return failures.count(Evt::LoadFailed) > answered; });
        if (failures.count(Evt::LoadFailed) == answered)
            break;
        answered = failures.count(Evt::LoadFailed);
        if (!onFailure)
            break;
        controller->unsubscribeAll();
        onFailure();
        const bool retried = controller->current()->retry();
        EXPECT_TRUE(retried);
        if (!retried)
            break;
        ResourceManager::instance().cancelDownloads();
        for (int i = 0; i < 300 || ResourceManager::instance().downloadCount() != 0; ++i) {
            testsupport::pumpFrame();
            usleep(1000);
            if (i > 20000)
                break;
        }
        controller->subscribe();
        controller->startCurrentStep();
    }
    out.finished = controller->isFinished();
    out.failures = failures.count(Evt::LoadFailed);
    return out;
}

// Each table World holds has the keys the generated file gives it.
template <class C>
void expectSameKeys(const std::string& world, const char* key, const C& stored)
{
    auto parsed = boost::any_cast<std::shared_ptr<C>>(
        StaticTables::parseTable<C>(readAmfFile(world + "/data/amf/" + key + ".amf")));
    std::vector<std::string> want, have;
    for (const auto& e : *parsed)
        want.push_back(boost::lexical_cast<std::string>(e.first));
    for (const auto& e : stored)
        have.push_back(boost::lexical_cast<std::string>(e.first));
    EXPECT_FALSE(want.empty()) << key;
    EXPECT_EQ(have, want) << key;
}

void expectStoredTablesEqualGenerated(const std::string& world)
{
    World& w = World::instance();
#define LOAD_TEST_CHECK_LongMap(key, Name, Type) expectSameKeys(world, #key, w.get##Name());
#define LOAD_TEST_CHECK_Map(key, Name, Type) expectSameKeys(world, #key, w.get##Name());
#define LOAD_TEST_CHECK_MapWithSource(key, Name, Type) expectSameKeys(world, #key, w.getPending##Name());
#define LOAD_TEST_CHECK_One(key, Name, Type)
#define LOAD_TEST_CHECK(key, Name, Kind, Type) LOAD_TEST_CHECK_##Kind(key, Name, Type)
    TARVENOR_STATIC_TABLES(LOAD_TEST_CHECK)
#undef LOAD_TEST_CHECK
#undef LOAD_TEST_CHECK_LongMap
#undef LOAD_TEST_CHECK_Map
#undef LOAD_TEST_CHECK_MapWithSource
#undef LOAD_TEST_CHECK_One
    const core::Amf settings = readAmfFile(world + "/data/amf/settings.amf");
    EXPECT_EQ(w.getSettings().promoVideoDesktop(), settings["promoVideoDesktop"].toString());
}

// A copy of the small world the test may change.
std::string copySmallWorld(const TempDir& dir)
{
    const std::string to = dir.file("world");
    fs::copy(binaryDir() + "/worlds/small", to, fs::copy_options::recursive);
    return to;
}

int generate(const std::string& out, const std::string& args)
{
    const std::string cmd =
        binaryDir() + "/tools/WorldGenerator/WorldGenerator --quiet --seed 17 --preset small --out '" + out + "' " + args;
    return std::system(cmd.c_str());
}

// A game-load count that lets the comparison download while the player
// waits, whatever "downloadAllCounter" the world gives.
void letTheComparisonDownload(const std::string& world)
{
    const core::Amf n = readAmfFile(world + "/data/amf/settings.amf")["downloadAllCounter"];
    setGameLoadCount(n.isUndefined() ? 1 : std::max(1, n.toInt()));
}

// Every file the client wrote lies in its own folder's "cache/" or
// "settings/".
void expectFilesConfined()
{
    const fs::path root = cocos2d::getWritablePath();
    const fs::path top = fs::path(getenv("XDG_CACHE_HOME"));
    for (const auto& e : fs::recursive_directory_iterator(top)) {
        if (!e.is_regular_file())
            continue;
        const std::string p = e.path().lexically_normal().string();
        const bool inside = p.rfind((root / "cache/").lexically_normal().string(), 0) == 0 ||
                            p.rfind((root / "settings/").lexically_normal().string(), 0) == 0;
        EXPECT_TRUE(inside) << p;
    }
}

} // namespace load_pipeline_server_test

using namespace load_pipeline_server_test;

TEST(LoadPipelineServer, WholeDataLoadThenWarmCache)
{
    runIsolated([] {
        ServedWorld w(binaryDir() + "/worlds/small");
        letTheComparisonDownload(w.world);
        World::instance().setEnterOnHold(true);
        const Outcome first = runDataLoad();
        ASSERT_TRUE(first.finished);
        EXPECT_EQ(first.failures, 0u);
        EXPECT_FALSE(World::instance().enterOnHold());

        const core::Amf config = w.config();
        const auto lines = w.requests();
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines[0].rfind("GET /data/config.amf ux=", 0), 0u) << lines[0];
        // Every listed table once, under its listed version, the data-file
        // list among them; nothing else from the table folder.
        const auto gets = tableGets(lines);
        std::set<std::string> listed;
        for (const auto& m : config["templates"].members())
            listed.insert(m.first);
        std::set<std::string> fetched;
        for (const auto& g : gets) {
            EXPECT_EQ(gets.count(g.first), 1u) << g.first;
            EXPECT_EQ(g.second, "ux=" + std::to_string(config["templates"][g.first]["mtime"].toInt()) + " 200")
                << g.first;
            fetched.insert(g.first);
        }
        EXPECT_EQ(fetched, listed);
        EXPECT_EQ(listed.size(), 185u);
        // Every data file in the cache.
        const core::Amf list = readAmfFile(w.world + "/data/amf/dataFiles.amf");
        for (const auto& f : list["files"].members())
            EXPECT_TRUE(ResourceManager::instance().fileCache().hasFile(f.first)) << f.first;
        expectStoredTablesEqualGenerated(w.world);

        // A second load from the warm cache asks the server for nothing.
        const size_t before = w.requests().size();
        const Outcome second = runDataLoad();
        EXPECT_TRUE(second.finished);
        EXPECT_EQ(second.failures, 0u);
        const auto after = w.requests();
        EXPECT_EQ(after.size(), before) << after.back();
        expectStoredTablesEqualGenerated(w.world);
    });
}

TEST(LoadPipelineServer, SecondVersionFetchesOnlyWhatChanged)
{
    runIsolated([] {
        TempDir dir;
        const std::string world = copySmallWorld(dir);
        ServedWorld w(world);
        letTheComparisonDownload(world);
        ASSERT_TRUE(runDataLoad().finished);
        const core::Amf v1 = w.config();
        const core::Amf list1 = readAmfFile(world + "/data/amf/dataFiles.amf");

        ASSERT_EQ(generate(world, "--version 2"), 0);
        // A new version query for the configuration document.
        struct stat st {};
        ASSERT_EQ(::stat((world + "/data/config.amf").c_str(), &st), 0);
        struct utimbuf times {st.st_atime, st.st_mtime + 1000};
        ::utime((world + "/data/config.amf").c_str(), &times);
        w.enter();
        const core::Amf v2 = w.config();
        const core::Amf list2 = readAmfFile(world + "/data/amf/dataFiles.amf");
        const size_t before = w.requests().size();
        const Outcome second = runDataLoad();
        ASSERT_TRUE(second.finished);
        EXPECT_EQ(second.failures, 0u);

        std::set<std::string> changed;
        for (const auto& m : v2["templates"].members())
            if (v1["templates"][m.first]["mtime"].toInt() != m.second["mtime"].toInt())
                changed.insert(m.first);
        EXPECT_FALSE(changed.empty());
        std::set<std::string> fetched;
        for (const auto& g : tableGets(w.requests(), before))
            fetched.insert(g.first);
        EXPECT_EQ(fetched, changed);
        expectStoredTablesEqualGenerated(world);

        auto& cache = ResourceManager::instance().fileCache();
        size_t dropped = 0, added = 0;
        for (const auto& f : list1["files"].members()) {
            if (!list2["files"].hasKey(f.first)) {
                ++dropped;
                EXPECT_FALSE(cache.hasFile(f.first)) << f.first;
                EXPECT_FALSE(cache.findByHostAndPath(URI(f.first).host, f.first)) << f.first;
            }
        }
        for (const auto& f : list2["files"].members()) {
            added += !list1["files"].hasKey(f.first);
            EXPECT_TRUE(cache.hasFile(f.first)) << f.first;
        }
        EXPECT_GT(dropped, 0u);
        EXPECT_GT(added, 0u);
        // Only files the cache index names remain in the cache folder.
        size_t onDisk = 0;
        for (const auto& e : fs::directory_iterator(cocos2d::getWritablePath() + "cache"))
            onDisk += e.is_regular_file() && e.path().filename() != "file_cache.amf";
        EXPECT_LE(onDisk, cache.size());
    });
}

TEST(LoadPipelineServer, HostileDataFileNamesStayInsideTheCache)
{
    runIsolated([] {
        TempDir dir;
        const std::string world = dir.file("hostile");
        ASSERT_EQ(generate(world, "--hostile-names"), 0);
        ServedWorld w(world);
        letTheComparisonDownload(world);
        const Outcome out = runDataLoad();
        EXPECT_TRUE(out.finished);
        EXPECT_EQ(out.failures, 0u);
        expectFilesConfined();
        EXPECT_FALSE(fs::exists(dir.path() + "/outside.png"));
        EXPECT_FALSE(fs::exists(fs::path(getenv("XDG_CACHE_HOME")) / "outside.png"));
        EXPECT_FALSE(fs::exists(fs::path(getenv("XDG_CACHE_HOME")) / "escape.png"));
    });
}

TEST(LoadPipelineServer, FailuresEndInOneReportAndRetryCompletes)
{
    struct Case {
        const char* name;
        const char* path;
        const char* fault;
    };
    const Case cases[] = {
        {"500 once", "/data/amf/areas.amf", "{\"status\": 500, \"times\": 1}"},
        {"truncated", "/data/amf/areas.amf", "{\"cutAfter\": 10, \"ignoreRange\": true, \"times\": 6}"},
        {"stalled", "/data/amf/spells.amf", "{\"stall\": true, \"times\": 1}"},
        {"configuration 500", "/data/config.amf", "{\"status\": 500, \"times\": 1}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        runIsolated([&] {
            ServedWorld w(binaryDir() + "/worlds/small", std::string("{\"") + c.path + "\": " + c.fault + "}");
            // Three seconds: the stalled file times out soon, while the
            // others keep flowing on a busy machine.
            Vesku::Network::Downloader::instance()->setInactivityTimeout(3000);
            int retries = 0;
            const Outcome out = runDataLoad([&] { ++retries; });
            EXPECT_TRUE(out.finished);
            EXPECT_EQ(retries, 1);
            EXPECT_EQ(out.failures, 1u);
            expectStoredTablesEqualGenerated(w.world);
        });
    }
}

TEST(LoadPipelineServer, EmptyConfigurationAddressFailsAtOnce)
{
    runIsolated([] {
        ServedWorld w(binaryDir() + "/worlds/small");
        const core::Amf entered = VeskuServer::instance().entryRecord;
        VeskuServer::instance().entryRecord["config"] = "";
        int retries = 0;
        const Outcome out = runDataLoad([&] {
            ++retries;
            VeskuServer::instance().entryRecord = entered;
        });
        EXPECT_TRUE(out.finished);
        EXPECT_EQ(out.failures, 1u);
        EXPECT_EQ(retries, 1);
        EXPECT_FALSE(World::instance().getAreas().empty());
    });
}

TEST(LoadPipelineServer, WorldAskingForANewerClientKeepsTheHoldWithTheUpdateDialog)
{
    runIsolated([] {
        TempDir dir;
        const std::string world = dir.file("newer");
        ASSERT_EQ(generate(world, "--client-version 3.9.0"), 0);
        ServedWorld w(world);
        std::vector<Vesku::Network::AlertRequest> alerts;
        Vesku::Network::setAlertHandler([&](const Vesku::Network::AlertRequest& r) { alerts.push_back(r); });
        const Outcome out = runDataLoad();
        Vesku::Network::setAlertHandler(nullptr);
        EXPECT_TRUE(out.finished);
        EXPECT_TRUE(World::instance().enterOnHold());
        ASSERT_EQ(alerts.size(), 1u);
        ASSERT_EQ(alerts[0].buttons.size(), 1u);
        EXPECT_EQ(alerts[0].buttons[0].text, "Обновить");
    });
}
