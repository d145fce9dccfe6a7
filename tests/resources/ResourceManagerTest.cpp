#include "app/LocalSettings.h"
#include "core/Amf.h"
#include "core/EventListener.h"
#include "core/Model.h"
#include "engine/CCData.h"
#include "engine/CCFileUtils.h"
#include "network/NetworkAlert.h"
#include "network/CrossShard.h"
#include "network/CurlClient.h"
#include "app/Dispatcher.h"
#include "network/Downloader.h"
#include "network/LoginEvents.h"
#include "network/ScriptClient.h"
#include "network/ShardList.h"
#include "network/NetworkError.h"
#include "network/VeskuServer.h"
#include "platform/WritableFolder.h"
#include "resources/FileCache.h"
#include "resources/ResourceManager.h"
#include "resources/ResourceWorker.h"

#include "support/LocalServerProcess.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <boost/filesystem.hpp>

#include <chrono>
#include <dirent.h>
#include <sys/resource.h>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

namespace resourcemanagertest {

struct Result {
    Evt code;
    EventParams params;
    std::string url() const { return getAnyValue<std::string>(params, "url", ""); }
    bool success() const { return getAnyValue<bool>(params, "success", false); }
    std::string bytes() const
    {
        auto data = getAnyValue<cocos2d::CCDataPtr>(params, "data", nullptr);
        return data ? std::string(reinterpret_cast<const char*>(data->bytes), size_t(data->size)) : "<none>";
    }
    std::error_condition error() const
    {
        return getAnyValue<std::error_condition>(params, "error_condition", std::error_condition());
    }
};

struct Listener : EventListener {
    Listener()
    {
        for (Evt c : {Evt::ResourceLoaded, Evt::AmfResourceLoaded, Evt::ResourceSaved})
            Model::instance()->addListener(c, this);
    }
    void onEvent(Evt code, EventDispatcher*, const EventParams& params) override { results.push_back({code, params}); }
    std::vector<Result> results;
};

std::string content(size_t n, char seed)
{
    std::string s(n, '\0');
    for (size_t i = 0; i < n; ++i)
        s[i] = char(seed + int(i % 23));
    return s;
}

std::string amfFile(int32_t value)
{
    core::Amf doc = core::Amf::makeArray();
    doc["value"] = value;
    const auto bytes = doc.encodeToBytes();
    return std::string(bytes.begin(), bytes.end());
}

ResourcesNeedData::Need amfNeed()
{
    ResourcesNeedData::Amf need;
    need.converter = [](core::Amf&& v) -> boost::any {
        if (!v.isArray() || !v.hasKey("value"))
            return boost::any();
        return v["value"].toInt();
    };
    return need;
}

// A writable folder and a bundle of their own for one test; the previous
// ones come back after it.
struct LocalFolders {
    LocalFolders() : root(cocos2d::getResourceRoot())
    {
        platform::setWritableFolderOverride(writable.path());
        cocos2d::setResourceRoot(bundle.path());
        boost::filesystem::create_directories(bundle.file("static/data"));
    }
    ~LocalFolders()
    {
        cocos2d::setResourceRoot(root);
        platform::setWritableFolderOverride("");
    }
    testsupport::TempDir writable;
    testsupport::TempDir bundle;
    std::string root;
};

} // namespace resourcemanagertest

// A local server serving files/ under "/data/" and "/shared/images/", with
// per-path faults, and a resource manager on a writable folder of its own.
class ReadPath : public ::testing::TestWithParam<bool> {
protected:
    using Listener = resourcemanagertest::Listener;
    using Result = resourcemanagertest::Result;
    static std::string content(size_t n, char seed) { return resourcemanagertest::content(n, seed); }
    static std::string amfFile(int32_t v) { return resourcemanagertest::amfFile(v); }
    static ResourcesNeedData::Need amfNeed() { return resourcemanagertest::amfNeed(); }
    void SetUp() override
    {
        platform::setWritableFolderOverride(writable.path());
        root_ = cocos2d::getResourceRoot();
        cocos2d::setResourceRoot(bundle.path());
        boost::filesystem::create_directories(bundle.file("static/data"));
        boost::filesystem::create_directories(files.file("data"));
        boost::filesystem::create_directories(files.file("images"));
        VeskuServer::destroyInstance();
    }
    void TearDown() override
    {
        manager.reset();
        server.reset();
        // Late completions of this test's downloads go nowhere.
        pumpFor(std::chrono::milliseconds(20));
        VeskuServer::destroyInstance();
        Vesku::Network::CurlClient::setCaBundle("");
        cocos2d::setResourceRoot(root_);
        platform::setWritableFolderOverride("");
    }

    bool https() const { return GetParam(); }

    void start(const std::string& faults = "{}")
    {
        std::ostringstream scenario;
        scenario << "{\"files\": {\"/data/\": \"" << files.file("data") << "\", \"/shared/images/\": \""
                 << files.file("images") << "\"}, \"fileFaults\": " << faults << ", \"requestLog\": \""
                 << files.file("requests.log") << "\"}";
        std::ofstream(files.file("scenario.json")) << scenario.str();
        server = std::make_unique<testsupport::LocalServerProcess>(
            std::vector<std::string>{"--scenario", files.file("scenario.json")});
        ASSERT_TRUE(server->running());
        Vesku::Network::CurlClient::setCaBundle(server->caFile());
        enterAs(https());
        manager = std::make_unique<ResourceManager>();
    }

    std::string host(bool secure) const
    {
        return secure ? "https://127.0.0.1:" + std::to_string(server->httpsPort())
                      : "http://127.0.0.1:" + std::to_string(server->httpPort());
    }

    void enterAs(bool secure)
    {
        core::Amf record = core::Amf::makeArray();
        record["info_domain"] = host(secure);
        record["game_domain"] = host(secure);
        VeskuServer::instance().entryRecord = record;
    }

    // The frame step's order: main-thread posts, finished file operations,
    // then the model's queue.
    void frame()
    {
        Vesku::Thread::Dispatcher::instance().runPending();
        if (manager)
            manager->notifyFinishedOperations();
        Model::instance()->dispatchQueuedEvents();
    }
    bool pumpUntil(const std::function<bool()>& done)
    {
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end)
                return false;
            frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    void pumpFor(std::chrono::milliseconds d)
    {
        auto end = std::chrono::steady_clock::now() + d;
        while (std::chrono::steady_clock::now() < end) {
            frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    // Lets the cache write of a finished download run and be recorded.
    void settle()
    {
        pumpUntil([&] { return manager->worker().queuedCount() == 0; });
        pumpFor(std::chrono::milliseconds(30));
    }

    std::vector<std::string> requests() const
    {
        std::vector<std::string> lines;
        std::ifstream in(files.file("requests.log"));
        std::string line;
        while (std::getline(in, line))
            lines.push_back(line);
        return lines;
    }
    std::vector<std::string> cacheFiles() const
    {
        std::vector<std::string> out;
        if (!boost::filesystem::exists(writable.file("cache")))
            return out;
        for (auto it = boost::filesystem::recursive_directory_iterator(writable.file("cache")); it != boost::filesystem::recursive_directory_iterator();
             ++it)
            if (boost::filesystem::is_regular_file(it->path()) && it->path().filename() != "file_cache.amf")
                out.push_back(it->path().lexically_relative(writable.path()).generic_string());
        std::sort(out.begin(), out.end());
        return out;
    }
    std::string cacheName(const std::string& path, const std::string& query) const
    {
        return "cache/127.0.0.1:" + std::to_string(https() ? server->httpsPort() : server->httpPort()) + path + "&" +
               query;
    }

    testsupport::TempDir writable;
    testsupport::TempDir bundle;
    testsupport::TempDir files;
    std::unique_ptr<testsupport::LocalServerProcess> server;
    std::unique_ptr<ResourceManager> manager;
    std::string root_;
};

TEST_P(ReadPath, DownloadsOnceServesFromDiskAndReplacesOldVersions)
{
    const std::string image = content(5000, 'a');
    testsupport::writeFile(files.file("images/a.png"), image);
    testsupport::writeFile(files.file("data/t.amf"), amfFile(42));
    testsupport::writeFile(files.file("data/v.mp4"), "video");
    start();
    Listener l;

    // Two requests before the answer: one GET, one event.
    manager->readFile("/shared/images/a.png?ux=1", ResourceManager::needBytes());
    manager->readFile("/shared/images/a.png?ux=1", ResourceManager::needBytes());
    ASSERT_TRUE(pumpUntil([&] { return !l.results.empty(); }));
    settle();
    ASSERT_EQ(l.results.size(), 1u);
    EXPECT_EQ(l.results[0].code, Evt::ResourceLoaded);
    EXPECT_EQ(l.results[0].url(), "/shared/images/a.png?ux=1");
    EXPECT_EQ(l.results[0].bytes(), image);
    EXPECT_EQ(requests().size(), 1u);
    EXPECT_EQ(cacheFiles(), std::vector<std::string>{cacheName("/shared/images/a.png", "ux=1")});

    // A hit reads the copy: no GET.
    manager->readFile("/shared/images/a.png?ux=1", ResourceManager::needBytes());
    ASSERT_TRUE(pumpUntil([&] { return l.results.size() == 2; }));
    EXPECT_EQ(l.results[1].bytes(), image);
    EXPECT_EQ(requests().size(), 1u);

    // A new version is fetched and replaces the old copy once written.
    const std::string image2 = content(4000, 'A');
    testsupport::writeFile(files.file("images/a.png"), image2);
    manager->readFile("/shared/images/a.png?ux=2", ResourceManager::needBytes());
    ASSERT_TRUE(pumpUntil([&] { return l.results.size() == 3; }));
    settle();
    EXPECT_EQ(l.results[2].bytes(), image2);
    EXPECT_EQ(cacheFiles(), std::vector<std::string>{cacheName("/shared/images/a.png", "ux=2")});
    EXPECT_EQ(manager->fileCache().size(), 1u);

    // A table as AMF, and a file on disk whose event follows the write.
    manager->readFile("/data/t.amf?ux=5", amfNeed());
    manager->readFile("/data/v.mp4?ux=7", ResourcesNeedData::No());
    ASSERT_TRUE(pumpUntil([&] { return l.results.size() == 5; }));
    const Result* amf = nullptr;
    const Result* saved = nullptr;
    for (auto& r : l.results) {
        if (r.code == Evt::AmfResourceLoaded)
            amf = &r;
        if (r.code == Evt::ResourceSaved)
            saved = &r;
    }
    ASSERT_TRUE(amf && saved);
    EXPECT_TRUE(amf->success());
    EXPECT_EQ(getAnyValue<int32_t>(amf->params, "amfData", 0), 42);
    EXPECT_EQ(saved->url(), "/data/v.mp4?ux=7");
    const std::string fullPath = getAnyValue<std::string>(saved->params, "fullPath", "");
    EXPECT_EQ(fullPath, writable.path() + "/" + cacheName("/data/v.mp4", "ux=7") + ".mp4");
    EXPECT_EQ(testsupport::readFile(fullPath), "video");
    EXPECT_EQ(requests().size(), 4u);

    // The other road's host finds the same version cached and shares it
    // (once its copy is written: the AMF event comes before the write).
    settle();
    enterAs(!https());
    manager->readFile("/data/t.amf?ux=5", amfNeed());
    ASSERT_TRUE(pumpUntil([&] { return l.results.size() == 6; }));
    EXPECT_EQ(getAnyValue<int32_t>(l.results[5].params, "amfData", 0), 42);
    EXPECT_EQ(requests().size(), 4u);
    EXPECT_TRUE(manager->fileCache().findByHostAndPath(host(!https()), "/data/t.amf"));

    // Refresh fetches even a current copy.
    manager->networkOrCacheReadOperation(URI("/data/t.amf", "ux=5", host(https())), amfNeed(), true);
    ASSERT_TRUE(pumpUntil([&] { return l.results.size() == 7; }));
    EXPECT_EQ(requests().size(), 5u);

    // The index survives a save and a new manager.
    settle();
    manager->fileCache().save();
    manager = std::make_unique<ResourceManager>();
    manager->readFile("/data/t.amf?ux=5", amfNeed());
    ASSERT_TRUE(pumpUntil([&] { return l.results.size() == 8; }));
    EXPECT_TRUE(l.results[7].success());
    EXPECT_EQ(requests().size(), 5u);
}

TEST_P(ReadPath, BrokenTransfersResumeWithRangesOrStartAgain)
{
    const std::string file = content(300, 'k');
    testsupport::writeFile(files.file("data/cut.bin"), file);
    testsupport::writeFile(files.file("data/norange.bin"), file);
    testsupport::writeFile(files.file("data/never.bin"), file);
    start(R"({"/data/cut.bin": {"cutAfter": 100, "times": 2},
              "/data/norange.bin": {"cutAfter": 120, "times": 1, "ignoreRange": true},
              "/data/never.bin": {"cutAfter": 10, "times": 6}})");
    Listener l;
    manager->readFile("/data/cut.bin?ux=1", ResourceManager::needBytes());
    manager->readFile("/data/norange.bin?ux=1", ResourceManager::needBytes());
    manager->readFile("/data/never.bin?ux=1", ResourceManager::needBytes());
    ASSERT_TRUE(pumpUntil([&] { return l.results.size() == 3; }));
    settle();
    std::map<std::string, const Result*> byUrl;
    for (auto& r : l.results)
        byUrl[r.url()] = &r;
    EXPECT_EQ(byUrl["/data/cut.bin?ux=1"]->bytes(), file);
    EXPECT_EQ(byUrl["/data/norange.bin?ux=1"]->bytes(), file);
    EXPECT_FALSE(byUrl["/data/never.bin?ux=1"]->success());

    std::vector<std::string> cut, norange, never;
    for (const auto& line : requests()) {
        // "METHOD PATH QUERY RANGE STATUS": the range and the status.
        const size_t path = line.find(' ');
        const size_t query = line.find(' ', path + 1);
        const std::string range = line.substr(line.find(' ', query + 1) + 1);
        if (line.find("/data/cut.bin") != std::string::npos)
            cut.push_back(range);
        if (line.find("/data/norange.bin") != std::string::npos)
            norange.push_back(range);
        if (line.find("/data/never.bin") != std::string::npos)
            never.push_back(range);
    }
    EXPECT_EQ(cut, (std::vector<std::string>{"- 200", "bytes=100- 206", "bytes=200- 206"}));
    EXPECT_EQ(norange, (std::vector<std::string>{"- 200", "bytes=120- 200"}));
    // The first answer and five resumes, then failure.
    EXPECT_EQ(never.size(), 6u);
    EXPECT_EQ(cacheFiles(), (std::vector<std::string>{cacheName("/data/cut.bin", "ux=1"),
                                                      cacheName("/data/norange.bin", "ux=1")}));
    EXPECT_FALSE(manager->fileCache().findByHostAndPath(host(https()), "/data/never.bin"));
    EXPECT_TRUE(manager->isInRetrySet("/data/never.bin?ux=1"));
    EXPECT_EQ(manager->partialCount(), 0u);
    EXPECT_EQ(manager->downloadCount(), 0u);
}

TEST_P(ReadPath, FailuresGoToTheRetrySetAndComeBackWithTheirNeed)
{
    start(R"({"/data/err.amf": {"status": 500, "times": 1}})");
    testsupport::writeFile(files.file("data/err.amf"), amfFile(9));
    Listener l;
    manager->readFile("/data/missing.amf?ux=1", amfNeed());
    manager->readFile("/data/err.amf?ux=1", amfNeed());
    manager->readFile("/data/missing.png?ux=1", ResourcesNeedData::No());
    ASSERT_TRUE(pumpUntil([&] { return l.results.size() == 3; }));
    for (const auto& r : l.results) {
        EXPECT_FALSE(r.success()) << r.url();
        EXPECT_EQ(r.error().category(), Vesku::Network::httpCategory()) << r.url();
    }
    EXPECT_TRUE(manager->isInRetrySet("/data/missing.amf?ux=1"));
    EXPECT_TRUE(manager->isInRetrySet("/data/err.amf?ux=1"));
    // Files on disk are not retried.
    EXPECT_FALSE(manager->isInRetrySet("/data/missing.png?ux=1"));
    EXPECT_TRUE(cacheFiles().empty());

    testsupport::writeFile(files.file("data/missing.amf"), amfFile(7));
    Model::instance()->queueEvent(Evt::ConnectionRestored);
    ASSERT_TRUE(pumpUntil([&] { return l.results.size() == 5; }));
    for (size_t i = 3; i < 5; ++i) {
        EXPECT_EQ(l.results[i].code, Evt::AmfResourceLoaded);
        EXPECT_TRUE(l.results[i].success()) << l.results[i].url();
    }
    EXPECT_EQ(manager->retryCount(), 0u);

    // A table that does not decode is no success.
    testsupport::writeFile(files.file("data/bad.amf"), "\x20\x01"); // no such marker
    manager->readFile("/data/bad.amf?ux=1", amfNeed());
    ASSERT_TRUE(pumpUntil([&] { return l.results.size() == 6; }));
    EXPECT_FALSE(l.results[5].success());
    EXPECT_EQ(l.results[5].error(), std::error_condition(1, Vesku::Network::resourceCategory()));
    l.results.pop_back();

    // A joined request of another kind gets its own event.
    testsupport::writeFile(files.file("data/j.bin"), "joined");
    manager->readFile("/data/j.bin?ux=1", ResourceManager::needBytes());
    manager->readFile("/data/j.bin?ux=1", ResourcesNeedData::No());
    ASSERT_TRUE(pumpUntil([&] { return l.results.size() == 7; }));
    EXPECT_EQ(l.results[5].code, Evt::ResourceLoaded);
    EXPECT_EQ(l.results[6].code, Evt::ResourceSaved);
    EXPECT_TRUE(l.results[6].success());

    // restartWorker forgets the retry and download sets.
    manager->readFile("/data/gone.bin?ux=1", ResourceManager::needBytes());
    ASSERT_TRUE(pumpUntil([&] { return l.results.size() == 8; }));
    EXPECT_EQ(manager->retryCount(), 1u);
    manager->cancelDownloads();
    EXPECT_EQ(manager->retryCount(), 1u);
    manager->restartWorker();
    manager->restartWorker();
    EXPECT_EQ(manager->retryCount(), 0u);
}

TEST_P(ReadPath, CrossShardListThroughTheResourceManager)
{
    start(R"({"/shared/data/crossshard.amf": {"status": 302, "times": 1}})");
    Listener l;
    const std::string address = host(https()) + "/shared/data/crossshard.amf";
    // An empty redirect is no document.
    manager->readCrossShard(address);
    ASSERT_TRUE(pumpUntil([&] { return l.results.size() == 1; }));
    EXPECT_FALSE(l.results[0].success());
    EXPECT_EQ(l.results[0].url(), address);
    EXPECT_FALSE(manager->isInRetrySet(address));
    manager->readCrossShard(address);
    ASSERT_TRUE(pumpUntil([&] { return l.results.size() == 2; }));
    ASSERT_TRUE(l.results[1].success());
    auto doc = getAnyValue<std::shared_ptr<core::Amf>>(l.results[1].params, "amfData", nullptr);
    ASSERT_TRUE(doc);
    EXPECT_TRUE((*doc)["shards"].isArray());
}

TEST_P(ReadPath, ASilentServerEndsInANetworkError)
{
    start(R"({"/data/stall.bin": {"stall": true}})");
    testsupport::writeFile(files.file("data/stall.bin"), content(1000, 's'));
    Vesku::Network::Downloader::instance()->setInactivityTimeout(300);
    Listener l;
    manager->readFile("/data/stall.bin?ux=1", ResourceManager::needBytes());
    const bool answered = pumpUntil([&] { return !l.results.empty(); });
    Vesku::Network::Downloader::instance()->setInactivityTimeout(Vesku::Network::Downloader::InactivitySeconds * 1000);
    ASSERT_TRUE(answered);
    EXPECT_FALSE(l.results[0].success());
    EXPECT_EQ(l.results[0].error(), std::make_error_condition(std::errc::timed_out));
    EXPECT_EQ(manager->downloadCount(), 0u);
    EXPECT_TRUE(cacheFiles().empty());
}

TEST_P(ReadPath, EmptyCrossShardReplyShowsTheRetryAlert)
{
    start(R"({"/shared/data/crossshard.amf": {"status": 302, "times": 1}})");
    LocalSettings::setCrossShardHost("127.0.0.1:" + std::to_string(server->httpsPort()));
    std::vector<Vesku::Network::NetworkAlert> alerts;
    Vesku::Network::setNetworkAlertHandler([&](const Vesku::Network::NetworkAlert& a) { alerts.push_back(a); });
    bool arrived = false;
    CrossShard::instance().requestShardList(CrossShard::Main, [&] { arrived = true; });
    ASSERT_TRUE(pumpUntil([&] { return !alerts.empty(); }));
    EXPECT_FALSE(CrossShard::instance().isRequested(CrossShard::Main));
    ASSERT_EQ(alerts[0].buttons.size(), 1u);
    EXPECT_EQ(alerts[0].buttons[0].text, "Повторить");
    alerts[0].buttons[0].action();
    ASSERT_TRUE(pumpUntil([&] { return arrived; }));
    EXPECT_TRUE(CrossShard::instance().document(CrossShard::Main));
    Vesku::Network::setNetworkAlertHandler(nullptr);
}

// Log-in and the script's enter give the entry record whose domains (with
// their scheme) the file addresses then travel to.
TEST_P(ReadPath, FilesOfTheEnteredServerReachTheCacheAndServeTheNextRun)
{
    testsupport::writeFile(files.file("data/items.amf"), amfFile(77));
    testsupport::writeFile(files.file("images/1.png"), content(2000, 'p'));
    start();
    LocalSettings::setCrossShardHost("127.0.0.1:" + std::to_string(server->httpsPort()));
    LocalSettings::setUseHttp(false);
    VeskuServer::destroyInstance();
    Vesku::Network::Logic::ScriptClient::destroyInstance();
    Vesku::Shard::Default::reset();
    bool listed = false;
    CrossShard::instance().requestShardList(CrossShard::Main, [&] { listed = true; });
    ASSERT_TRUE(pumpUntil([&] { return listed; }));
    struct Logins : EventListener {
        Logins()
        {
            Model::instance()->addListener(Evt::LoginActionLogin, this);
            Model::instance()->addListener(Evt::LoginActionEnter, this);
        }
        void onEvent(Evt code, EventDispatcher*, const EventParams& p) override
        {
            if (code == Evt::LoginActionLogin)
                login = getAnyValue<std::shared_ptr<Vesku::Login::Event::ActionLogin>>(p, "event", nullptr);
            else
                enter = getAnyValue<std::shared_ptr<Vesku::Login::Event::ActionEnter>>(p, "event", nullptr);
        }
        std::shared_ptr<Vesku::Login::Event::ActionLogin> login;
        std::shared_ptr<Vesku::Login::Event::ActionEnter> enter;
    } logins;
    Vesku::Network::Logic::ScriptClient::instance().login("player@tarvenor.local", "secret");
    ASSERT_TRUE(pumpUntil([&] { return logins.login != nullptr; }));
    ASSERT_TRUE(logins.login->status && logins.login->users && !logins.login->users->empty());
    Vesku::Network::Logic::ScriptClient::instance().enter(logins.login->cookies, int64_t(logins.login->users->begin()->second.uid()),
                                                   "local");
    ASSERT_TRUE(pumpUntil([&] { return logins.enter != nullptr; }));
    ASSERT_TRUE(logins.enter->status()) << logins.enter->record.dump();
    const std::string domain = VeskuServer::instance().entryRecord["game_domain"].toString();
    ASSERT_EQ(domain.compare(0, 8, "https://"), 0) << domain;

    Listener l;
    manager->readFile("/data/items.amf?ux=3", amfNeed());
    manager->readFile("/shared/images/1.png?ux=3", ResourceManager::needBytes());
    ASSERT_TRUE(pumpUntil([&] { return l.results.size() == 2; }));
    for (const auto& r : l.results)
        EXPECT_TRUE(r.success()) << r.url();
    settle();
    // The cross-shard list, the table and the image.
    const size_t gets = requests().size();
    EXPECT_EQ(gets, 3u);
    EXPECT_EQ(cacheFiles().size(), 3u);

    // The program ends (index saved) and runs again: served from disk.
    manager->fileCache().save();
    manager = std::make_unique<ResourceManager>();
    manager->readFile("/data/items.amf?ux=3", amfNeed());
    manager->readFile("/shared/images/1.png?ux=3", ResourceManager::needBytes());
    ASSERT_TRUE(pumpUntil([&] { return l.results.size() == 4; }));
    EXPECT_EQ(getAnyValue<int32_t>(l.results[2].params, "amfData", 0), 77);
    EXPECT_EQ(l.results[3].bytes(), content(2000, 'p'));
    EXPECT_EQ(requests().size(), gets);
    Vesku::Network::Logic::ScriptClient::destroyInstance();
    Vesku::Shard::Default::reset();
}

namespace resourcemanagertest {

// The bound of one file, lowered for a test and put back after it.
struct FileBound {
    explicit FileBound(int64_t bytes) { Vesku::Network::Downloader::instance()->setMaxFileSize(bytes); }
    ~FileBound() { Vesku::Network::Downloader::instance()->setMaxFileSize(Vesku::Network::Downloader::MaxFileSize); }
};

long peakResidentKilobytes()
{
    struct rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// "METHOD PATH QUERY RANGE STATUS" lines of one path: "RANGE STATUS".
std::vector<std::string> rangesOf(const std::vector<std::string>& lines, const std::string& path)
{
    std::vector<std::string> out;
    for (const auto& line : lines) {
        const size_t p = line.find(' ');
        const size_t q = line.find(' ', p + 1);
        if (line.substr(p + 1, q - p - 1) != path)
            continue;
        out.push_back(line.substr(line.find(' ', q + 1) + 1));
    }
    return out;
}

} // namespace resourcemanagertest

// Servers that announce or send more than any file may hold: the answer is
// refused before a byte is kept, or the transfer ends at the bound for good;
// neither is resumed, and the cache folder keeps nothing of them.
TEST_P(ReadPath, HostileFileServersStayWithinTheBound)
{
    const std::string endless = "/data/endless.bin";
    start(R"({"/data/huge.bin": {"hugeLength": 4e9},
              "/data/hugecut.bin": {"hugeLength": 4e9, "cutAfter": 65536},
              "/data/endless.bin": {"hugeLength": 4e9, "noLength": true},
              "/data/fits.bin": {"hugeLength": 300000, "cutAfter": 100000, "times": 1}})");
    Listener l;
    const long peakBefore = resourcemanagertest::peakResidentKilobytes();
    // The full bound: a 4 GB announcement fails at once.
    manager->readFile("/data/huge.bin?ux=1", ResourceManager::needBytes());
    manager->readFile("/data/hugecut.bin?ux=1", ResourcesNeedData::No());
    ASSERT_TRUE(pumpUntil([&] { return l.results.size() == 2; }));
    {
        // A server that names no length is stopped where the bound is.
        resourcemanagertest::FileBound bound(1 << 20);
        manager->readFile(endless + "?ux=1", ResourceManager::needBytes());
        ASSERT_TRUE(pumpUntil([&] { return l.results.size() == 3; }));
    }
    manager->readFile("/data/fits.bin?ux=1", ResourceManager::needBytes());
    ASSERT_TRUE(pumpUntil([&] { return l.results.size() == 4; }));
    settle();
    EXPECT_LT(resourcemanagertest::peakResidentKilobytes() - peakBefore, 64 * 1024);

    const std::error_condition tooLarge(Vesku::Network::FileTooLarge, Vesku::Network::resourceCategory());
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_FALSE(l.results[i].success()) << l.results[i].url();
        EXPECT_EQ(l.results[i].error(), tooLarge) << l.results[i].url();
        // Final: not resumed, not read again when the connection returns.
        EXPECT_FALSE(manager->isInRetrySet(l.results[i].url())) << l.results[i].url();
    }
    const auto log = requests();
    EXPECT_EQ(resourcemanagertest::rangesOf(log, "/data/huge.bin"), std::vector<std::string>{"- 200"});
    EXPECT_EQ(resourcemanagertest::rangesOf(log, "/data/hugecut.bin"), std::vector<std::string>{"- 200"});
    EXPECT_EQ(resourcemanagertest::rangesOf(log, endless), std::vector<std::string>{"- 200"});

    // A file within the bound, cut once, is resumed and kept whole.
    ASSERT_TRUE(l.results[3].success());
    const std::string fits = l.results[3].bytes();
    ASSERT_EQ(fits.size(), 300000u);
    for (size_t i = 0; i < fits.size(); i += 997)
        ASSERT_EQ(uint8_t(fits[i]), uint8_t(i % 251)) << i;
    EXPECT_EQ(resourcemanagertest::rangesOf(log, "/data/fits.bin"),
              (std::vector<std::string>{"- 200", "bytes=100000- 206"}));
    EXPECT_EQ(cacheFiles(), std::vector<std::string>{cacheName("/data/fits.bin", "ux=1")});
    EXPECT_EQ(testsupport::readFile(writable.file(cacheName("/data/fits.bin", "ux=1"))), fits);
    EXPECT_EQ(manager->partialCount(), 0u);
    EXPECT_EQ(manager->downloadCount(), 0u);
}

// A file that changes on the server between a cut and its resume is fetched
// whole in its new version: the resume names the first answer's version
// (If-Range), and an answer of another version is not joined to it.
TEST_P(ReadPath, AResumeNeverJoinsTwoVersions)
{
    const std::string v1 = content(300, 'k');
    std::string v2 = v1;
    for (char& c : v2)
        c = char(uint8_t(c) ^ 0x5A);
    testsupport::writeFile(files.file("data/honest.bin"), v1);
    testsupport::writeFile(files.file("data/careless.bin"), v1);
    start(R"({"/data/honest.bin": {"cutAfter": 100, "times": 1, "changesAfter": 1},
              "/data/careless.bin": {"cutAfter": 100, "times": 1, "changesAfter": 1, "ignoreIfRange": true}})");
    Listener l;
    manager->readFile("/data/honest.bin?ux=1", ResourceManager::needBytes());
    manager->readFile("/data/careless.bin?ux=1", ResourceManager::needBytes());
    ASSERT_TRUE(pumpUntil([&] { return l.results.size() == 2; }));
    settle();
    for (const auto& r : l.results) {
        ASSERT_TRUE(r.success()) << r.url();
        EXPECT_EQ(r.bytes(), v2) << r.url();
    }
    const auto log = requests();
    // The server answers the If-Range of an old version with the whole file.
    EXPECT_EQ(resourcemanagertest::rangesOf(log, "/data/honest.bin"),
              (std::vector<std::string>{"- 200", "bytes=100- 200"}));
    // One that continues anyway is refused and the file fetched again.
    EXPECT_EQ(resourcemanagertest::rangesOf(log, "/data/careless.bin"),
              (std::vector<std::string>{"- 200", "bytes=100- 206", "- 200"}));
    EXPECT_EQ(cacheFiles(), (std::vector<std::string>{cacheName("/data/careless.bin", "ux=1"),
                                                      cacheName("/data/honest.bin", "ux=1")}));
    EXPECT_EQ(testsupport::readFile(writable.file(cacheName("/data/honest.bin", "ux=1"))), v2);
    EXPECT_EQ(testsupport::readFile(writable.file(cacheName("/data/careless.bin", "ux=1"))), v2);
}

// A trickling server: the file arrives whole, also across a cut; a download
// stopped halfway leaves nothing in the cache folder.
TEST_P(ReadPath, TrickledFilesArriveWholeAndStoppedOnesLeaveNothing)
{
    const std::string slow = content(6000, 't');
    testsupport::writeFile(files.file("data/slow.bin"), slow);
    testsupport::writeFile(files.file("data/slowcut.bin"), slow);
    testsupport::writeFile(files.file("data/stopped.bin"), content(200000, 'u'));
    start(R"({"/data/slow.bin": {"trickle": 500, "trickleMs": 5},
              "/data/slowcut.bin": {"trickle": 500, "trickleMs": 5, "cutAfter": 2600, "times": 1},
              "/data/stopped.bin": {"trickle": 100, "trickleMs": 20}})");
    Listener l;
    manager->readFile("/data/slow.bin?ux=1", ResourceManager::needBytes());
    manager->readFile("/data/slowcut.bin?ux=1", ResourcesNeedData::No());
    ASSERT_TRUE(pumpUntil([&] { return l.results.size() == 2; }));
    settle();
    std::map<std::string, const Result*> byUrl;
    for (auto& r : l.results)
        byUrl[r.url()] = &r;
    EXPECT_EQ(byUrl["/data/slow.bin?ux=1"]->bytes(), slow);
    ASSERT_TRUE(byUrl["/data/slowcut.bin?ux=1"]->success());
    const std::string saved = getAnyValue<std::string>(byUrl["/data/slowcut.bin?ux=1"]->params, "fullPath", "");
    EXPECT_EQ(testsupport::readFile(saved), slow);
    EXPECT_EQ(resourcemanagertest::rangesOf(requests(), "/data/slowcut.bin"),
              (std::vector<std::string>{"- 200", "bytes=2600- 206"}));

    manager->readFile("/data/stopped.bin?ux=1", ResourceManager::needBytes());
    const std::string parts = Engine::Resources::FileCache::downloadsFolderPath();
    auto partBytes = [&] {
        uintmax_t n = 0;
        boost::system::error_code ec;
        if (boost::filesystem::is_directory(parts, ec))
            for (auto& e : boost::filesystem::directory_iterator(parts))
                n += boost::filesystem::file_size(e.path(), ec);
        return n;
    };
    // Its bytes go to the file of the download as they arrive.
    ASSERT_TRUE(pumpUntil([&] { return partBytes() >= 300; }));
    manager->cancelDownloads();
    ASSERT_TRUE(pumpUntil([&] { return l.results.size() == 3; }));
    settle();
    EXPECT_FALSE(l.results[2].success());
    EXPECT_EQ(cacheFiles(), (std::vector<std::string>{cacheName("/data/slow.bin", "ux=1"),
                                                      cacheName("/data/slowcut.bin", "ux=1")}));
}

// Downloads whose files cannot be written as they arrive (here: a file
// stands where their folder would be) are fetched again into memory and
// still delivered and cached.
TEST_P(ReadPath, DownloadsThatCannotBeSpooledArriveThroughMemory)
{
    const std::string file = content(3000, 'm');
    testsupport::writeFile(files.file("data/m.bin"), file);
    testsupport::writeFile(files.file("data/mcut.bin"), file);
    start(R"({"/data/mcut.bin": {"cutAfter": 1000, "times": 2}})");
    boost::filesystem::create_directories(writable.file("cache"));
    testsupport::writeFile(writable.file("cache/file_cache.parts"), "in the way");
    Listener l;
    manager->readFile("/data/m.bin?ux=1", ResourceManager::needBytes());
    manager->readFile("/data/mcut.bin?ux=1", ResourcesNeedData::No());
    ASSERT_TRUE(pumpUntil([&] { return l.results.size() == 2; }));
    settle();
    for (const auto& r : l.results)
        EXPECT_TRUE(r.success()) << r.url();
    const auto log = requests();
    EXPECT_EQ(resourcemanagertest::rangesOf(log, "/data/m.bin"), (std::vector<std::string>{"- 200", "- 200"}));
    // A break in memory starts the file again.
    EXPECT_EQ(resourcemanagertest::rangesOf(log, "/data/mcut.bin"),
              (std::vector<std::string>{"- 200", "- 200", "- 200"}));
    EXPECT_EQ(testsupport::readFile(writable.file(cacheName("/data/m.bin", "ux=1"))), file);
    EXPECT_EQ(testsupport::readFile(writable.file(cacheName("/data/mcut.bin", "ux=1"))), file);
    EXPECT_EQ(manager->partialCount(), 0u);
}

// Addresses that once shared a cached file, or could not be cached at all.
TEST_P(ReadPath, AwkwardAddressesGetCopiesOfTheirOwn)
{
    const std::string longName = "/data/" + std::string(300, 'n');
    testsupport::writeFile(files.file("data/a&b"), "first");
    testsupport::writeFile(files.file("data/a"), "second");
    start("{\"" + longName + "\": {\"hugeLength\": 5000}}");
    Listener l;
    manager->readFile("/data/a&b?c", ResourceManager::needBytes());
    manager->readFile("/data/a?b&c", ResourceManager::needBytes());
    manager->readFile(longName + "?ux=1", ResourceManager::needBytes());
    ASSERT_TRUE(pumpUntil([&] { return l.results.size() == 3; }));
    settle();
    // Read again: each from its own copy, none from the server.
    manager->readFile("/data/a&b?c", ResourceManager::needBytes());
    manager->readFile("/data/a?b&c", ResourceManager::needBytes());
    manager->readFile(longName + "?ux=1", ResourceManager::needBytes());
    ASSERT_TRUE(pumpUntil([&] { return l.results.size() == 6; }));
    // Both rounds: each address its own bytes.
    std::map<std::string, std::vector<std::string>> byUrl;
    for (const auto& r : l.results) {
        EXPECT_TRUE(r.success()) << r.url();
        byUrl[r.url()].push_back(r.bytes());
    }
    EXPECT_EQ(byUrl["/data/a&b?c"], (std::vector<std::string>{"first", "first"}));
    EXPECT_EQ(byUrl["/data/a?b&c"], (std::vector<std::string>{"second", "second"}));
    ASSERT_EQ(byUrl[longName + "?ux=1"].size(), 2u);
    for (const auto& bytes : byUrl[longName + "?ux=1"])
        EXPECT_EQ(bytes.size(), 5000u);
    EXPECT_EQ(requests().size(), 3u);
    EXPECT_EQ(cacheFiles().size(), 3u);
}

INSTANTIATE_TEST_SUITE_P(Roads, ReadPath, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "Https" : "Http"; });

TEST(ResourceManager, BundleReadsAndRestarts)
{
    resourcemanagertest::LocalFolders folders;
    testsupport::TempDir& bundle = folders.bundle;
    testsupport::writeFile(bundle.file("static/data/x.png?ux=2"), "literal name");
    testsupport::writeFile(bundle.file("static/data/t.amf"), resourcemanagertest::amfFile(3));
    testsupport::writeFile(bundle.file("static/data/bad.amf"), resourcemanagertest::amfFile(3) + "x");
    {
        ResourceManager manager;
        resourcemanagertest::Listener l;
        manager.readFile("", ResourceManager::needBytes());
        manager.readFile("static/data/x.png?ux=2", ResourceManager::needBytes());
        manager.readFile("static/data/t.amf", resourcemanagertest::amfNeed());
        manager.readFile("static/data/bad.amf", resourcemanagertest::amfNeed());
        manager.readFile("static/data/none.png", ResourcesNeedData::No());
        manager.readFile("static/../outside.png", ResourceManager::needBytes());
        manager.readFile("static/data/t.amf", ResourcesNeedData::No());
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (l.results.size() < 6 && std::chrono::steady_clock::now() < end) {
            manager.notifyFinishedOperations();
            Model::instance()->dispatchQueuedEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_EQ(l.results.size(), 6u);
        EXPECT_EQ(l.results[0].url(), "static/data/x.png?ux=2");
        EXPECT_EQ(l.results[0].bytes(), "literal name");
        EXPECT_EQ(getAnyValue<int32_t>(l.results[1].params, "amfData", 0), 3);
        const auto readError = std::error_condition(1, Vesku::Network::resourceCategory());
        for (size_t i : {2u, 3u, 4u}) {
            EXPECT_FALSE(l.results[i].success()) << l.results[i].url();
            EXPECT_EQ(l.results[i].error(), readError) << l.results[i].url();
        }
        EXPECT_EQ(getAnyValue<std::string>(l.results[5].params, "fullPath", ""), bundle.file("static/data/t.amf"));

        // Two restarts in a row leave one worker thread.
        auto threads = [] {
            int n = 0;
            if (DIR* d = opendir("/proc/self/task")) {
                while (dirent* e = readdir(d))
                    n += e->d_name[0] != '.';
                closedir(d);
            }
            return n;
        };
        manager.readFile("static/data/t.amf", resourcemanagertest::amfNeed());
        const int before = threads();
        manager.restartWorker();
        manager.restartWorker();
        // A replaced worker may still be leaving when the restart returns.
        int after = threads();
        for (int i = 0; i < 2000 && after != before; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            after = threads();
        }
        EXPECT_EQ(after, before);
        // Work queued before the restarts never reports.
        for (int i = 0; i < 20; ++i) {
            manager.notifyFinishedOperations();
            Model::instance()->dispatchQueuedEvents();
        }
        EXPECT_EQ(l.results.size(), 6u);
    }
}

// Finished file operations are notified within the frame budget: with a
// clock that advances one millisecond per operation and a budget of three,
// thirty finished reads take ten frames of three, in the order asked.
TEST(ResourceManager, FinishedOperationsKeepToTheFrameBudget)
{
    resourcemanagertest::LocalFolders folders;
    testsupport::TempDir& bundle = folders.bundle;
    {
        ResourceManager manager;
        auto fake = std::make_shared<std::chrono::steady_clock::time_point>();
        manager.setFrameBudget(std::chrono::milliseconds(3), [fake] {
            *fake += std::chrono::milliseconds(1);
            return *fake;
        });
        resourcemanagertest::Listener l;
        std::vector<std::string> asked;
        for (int i = 0; i < 30; ++i) {
            const std::string name = "static/data/f" + std::to_string(i) + ".bin";
            testsupport::writeFile(bundle.file(name), std::to_string(i));
            manager.readFile(name, ResourceManager::needBytes());
            asked.push_back(name);
        }
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (manager.worker().finishedCount() < 30 && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ASSERT_EQ(manager.worker().finishedCount(), 30u);
        std::vector<size_t> perFrame;
        while (l.results.size() < 30 && perFrame.size() < 100) {
            const size_t before = l.results.size();
            EXPECT_EQ(manager.notifyFinishedOperations(), std::min<size_t>(3, 30 - before));
            Model::instance()->dispatchQueuedEvents();
            perFrame.push_back(l.results.size() - before);
        }
        EXPECT_EQ(perFrame, std::vector<size_t>(10, 3));
        ASSERT_EQ(l.results.size(), 30u);
        for (size_t i = 0; i < 30; ++i)
            EXPECT_EQ(l.results[i].url(), asked[i]);

        // A restart drops what was taken but not notified.
        for (int i = 0; i < 10; ++i)
            manager.readFile(asked[size_t(i)], ResourceManager::needBytes());
        end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (manager.worker().finishedCount() < 10 && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        EXPECT_EQ(manager.notifyFinishedOperations(), 3u);
        manager.restartWorker();
        EXPECT_EQ(manager.notifyFinishedOperations(), 0u);
        Model::instance()->dispatchQueuedEvents();
        EXPECT_EQ(l.results.size(), 33u);
    }
}

// Reading cached files leaves the index as it is: only an added or removed
// entry makes it worth writing again.
TEST(ResourceManager, ReadsLeaveTheIndexUnwritten)
{
    resourcemanagertest::LocalFolders folders;
    testsupport::TempDir& writable = folders.writable;
    {
        ResourceManager manager;
        auto& cache = manager.fileCache();
        boost::filesystem::create_directories(writable.file("cache/h"));
        testsupport::writeFile(writable.file("cache/h/x&1"), "copy");
        cache.insert({"http://h", "/x", "1", "cache/h/x&1"});
        EXPECT_TRUE(cache.isDirty());
        cache.save();
        EXPECT_FALSE(cache.isDirty());
        const auto written = boost::filesystem::last_write_time(Engine::Resources::FileCache::indexFilePath());
        resourcemanagertest::Listener l;
        for (int i = 0; i < 3; ++i)
            manager.networkOrCacheReadOperation(URI("/x", "1", "http://h"), ResourceManager::needBytes(), false);
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (l.results.size() < 3 && std::chrono::steady_clock::now() < end) {
            manager.notifyFinishedOperations();
            Model::instance()->dispatchQueuedEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_EQ(l.results.size(), 3u);
        for (const auto& r : l.results)
            EXPECT_EQ(r.bytes(), "copy");
        EXPECT_FALSE(cache.isDirty());
        cache.save();
        EXPECT_EQ(boost::filesystem::last_write_time(Engine::Resources::FileCache::indexFilePath()), written);
        // Inserting what is there changes nothing; another host sharing the
        // copy is a new entry.
        cache.insert({"http://h", "/x", "1", "cache/h/x&1"});
        EXPECT_FALSE(cache.isDirty());
        manager.networkOrCacheReadOperation(URI("/x", "1", "http://g"), ResourceManager::needBytes(), false);
        EXPECT_TRUE(cache.isDirty());
        manager.restartWorker();
        Model::instance()->dispatchQueuedEvents();
    }
}
