#include "network/BackgroundDownloader.h"

#include "core/Model.h"

#include <gtest/gtest.h>

#include <set>

using namespace Vesku::Network;

namespace {

// A resource manager and file cache of the test's own: it records the reads
// and answers them when the test says so. Each test gets a fresh
// downloader, which never outlives the services it was given.
struct FakeResources {
    FakeResources() { BackgroundDownloader::destroyInstance(); }
    ~FakeResources() { BackgroundDownloader::destroyInstance(); }

    std::vector<std::string> reads;
    std::set<std::string> onDisk;
    bool listCached = false;
    std::vector<LoadFileInfo> list;

    BackgroundDownloader::Services services()
    {
        BackgroundDownloader::Services s;
        s.dataFilesLocation = [] { return URI("shared/data/dataFiles.amf", "ux=7", "https://h"); };
        s.isCached = [this](const URI&) { return listCached; };
        s.readFile = [this](const std::string& name, const ResourcesNeedData::Need&) { reads.push_back(name); };
        s.hasFile = [this](const LoadFileInfo& f) { return onDisk.count(f.name) != 0; };
        s.readFileList = [this](const boost::any& data, std::vector<LoadFileInfo>& out) {
            if (!boost::any_cast<int>(&data))
                return false;
            out = list;
            return true;
        };
        return s;
    }
    static void answer(const std::string& url, bool success = true)
    {
        EventParams p;
        p["url"] = url;
        p["success"] = success;
        p["amfData"] = 1;
        Model::instance()->queueEvent(Evt::AmfResourceLoaded, p);
        Model::instance()->dispatchQueuedEvents();
    }
};

struct Progress : EventListener {
    Progress() { Model::instance()->addListener(Evt::BackgroundDownloadProgress, this); }
    ~Progress() override { Model::instance()->removeListener(Evt::BackgroundDownloadProgress, this); }
    void onEvent(Evt, EventDispatcher*, const EventParams& p) override
    {
        events.push_back({getAnyValue<uint64_t>(p, "total", 0), getAnyValue<uint64_t>(p, "complete", 0),
                          getAnyValue<uint64_t>(p, "speed", 0)});
    }
    struct Event {
        uint64_t total, complete, speed;
    };
    std::vector<Event> events;
};

LoadFileInfo file(const std::string& name, uint64_t size) { return LoadFileInfo{name, ResourcesNeedData::No(), size}; }

const char* listUrl = "shared/data/dataFiles.amf?ux=7";

void frame(double dt)
{
    BackgroundDownloader::instance().update(dt);
    Model::instance()->dispatchQueuedEvents();
}

} // namespace

TEST(BackgroundDownloader, PriorityOrderTwoAtATimeAndFastFramesOnly)
{
    FakeResources res;
    res.list = {file("img/plain.png", 10), file("data/areas_arena_1.amf", 20), file("anim/skeletons_a.swf", 30),
                file("img/on-disk.png", 40), file("data/itemTpls_pack_2.amf", 50)};
    res.onDisk = {"img/on-disk.png"};
    Progress progress;
    BackgroundDownloader& bd = BackgroundDownloader::instance();
    bd.setServices(res.services());
    bd.start();
    ASSERT_EQ(res.reads, std::vector<std::string>{listUrl});
    EXPECT_TRUE(bd.isWaitingForList());

    FakeResources::answer(listUrl);
    // Skeletons first, then the arena; two at a time.
    EXPECT_EQ(res.reads, (std::vector<std::string>{listUrl, "anim/skeletons_a.swf", "data/areas_arena_1.amf"}));
    EXPECT_EQ(bd.total(), 110u);
    EXPECT_FALSE(bd.isIdle());

    // The first progress event goes out on the next frame.
    frame(0.016);
    ASSERT_EQ(progress.events.size(), 1u);
    EXPECT_EQ(progress.events[0].total, 110u);

    FakeResources::answer("anim/skeletons_a.swf");
    EXPECT_EQ(bd.complete(), 30u);
    // A slow frame asks for nothing; the next fast one does.
    frame(0.05);
    EXPECT_EQ(res.reads.size(), 3u);
    frame(0.02);
    EXPECT_EQ(res.reads.back(), "data/itemTpls_pack_2.amf");

    // A failed read counts as answered too.
    FakeResources::answer("data/areas_arena_1.amf", false);
    frame(0.02);
    EXPECT_EQ(res.reads.back(), "img/plain.png");
    // Five seconds after the last event: speed = bytes answered / seconds.
    for (int i = 0; i < 5; ++i)
        frame(1.0);
    ASSERT_EQ(progress.events.size(), 2u);
    EXPECT_EQ(progress.events[1].complete, 50u);
    EXPECT_EQ(progress.events[1].speed, uint64_t(50 / 5.09));
    // The last answers finish the run: no more events, nothing restarts.
    FakeResources::answer("data/itemTpls_pack_2.amf");
    FakeResources::answer("img/plain.png");
    frame(0.02);
    EXPECT_TRUE(bd.isFinished());
    EXPECT_TRUE(bd.isIdle());
    for (int i = 0; i < 10; ++i)
        frame(1.0);
    EXPECT_EQ(progress.events.size(), 2u);
    size_t reads = res.reads.size();
    bd.start();
    EXPECT_EQ(res.reads.size(), reads);
}

TEST(BackgroundDownloader, ResetPausesAndTheNextEnterResumes)
{
    FakeResources res;
    res.list = {file("a", 1), file("b", 2), file("c", 3), file("d", 4)};
    BackgroundDownloader& bd = BackgroundDownloader::instance();
    bd.setServices(res.services());
    bd.start();
    FakeResources::answer(listUrl);
    EXPECT_EQ(res.reads, (std::vector<std::string>{listUrl, "a", "b"}));
    bd.stop();
    EXPECT_TRUE(bd.isIdle());
    // Answers while paused are not heard.
    FakeResources::answer("a");
    EXPECT_EQ(bd.pendingCount(), 2u);
    bd.start();
    frame(0.02);
    FakeResources::answer("a");
    frame(0.02);
    EXPECT_EQ(res.reads.back(), "c");
    EXPECT_EQ(bd.complete(), 1u);
    // Log-out clears everything and a later start does nothing.
    bd.finishSession();
    EXPECT_EQ(bd.queuedCount(), 0u);
    EXPECT_EQ(bd.pendingCount(), 0u);
    bd.start();
    EXPECT_EQ(res.reads.back(), "c");
}

TEST(BackgroundDownloader, CachedListRequestsNothingAndAFailedListWaits)
{
    FakeResources res;
    res.listCached = true;
    Progress progress;
    BackgroundDownloader& bd = BackgroundDownloader::instance();
    bd.setServices(res.services());
    bd.start();
    for (int i = 0; i < 10; ++i)
        frame(1.0);
    EXPECT_TRUE(res.reads.empty());
    EXPECT_TRUE(progress.events.empty());
    bd.stop();

    res.listCached = false;
    bd.start();
    ASSERT_EQ(res.reads.size(), 1u);
    FakeResources::answer(listUrl, false);
    EXPECT_EQ(bd.total(), 0u);
    EXPECT_TRUE(bd.isIdle());
    for (int i = 0; i < 10; ++i)
        frame(1.0);
    EXPECT_TRUE(progress.events.empty());
    // A stop while waiting ends the subscriptions: a late answer is not
    // heard.
    bd.stop();
    EXPECT_FALSE(bd.isWaitingForList());
}

TEST(BackgroundDownloader, AllFilesOnDiskAskForTheListOnceMoreThenFinish)
{
    FakeResources res;
    res.list = {file("a", 1), file("b", 2)};
    res.onDisk = {"a", "b"};
    BackgroundDownloader& bd = BackgroundDownloader::instance();
    bd.setServices(res.services());
    bd.start();
    FakeResources::answer(listUrl);
    EXPECT_EQ(res.reads, (std::vector<std::string>{listUrl, listUrl}));
    FakeResources::answer(listUrl);
    frame(0.02);
    EXPECT_TRUE(bd.isFinished());
}

TEST(BackgroundDownloader, BadParametersChangeNothing)
{
    FakeResources res;
    res.list = {file("a", 1)};
    BackgroundDownloader& bd = BackgroundDownloader::instance();
    bd.setServices(res.services());
    bd.start();
    EventParams p;
    p["url"] = 5;
    Model::instance()->queueEvent(Evt::ResourceLoaded, p);
    EventParams q;
    q["url"] = std::string(listUrl);
    q["success"] = std::string("yes");
    Model::instance()->queueEvent(Evt::ResourceLoaded, q);
    Model::instance()->dispatchQueuedEvents();
    EXPECT_TRUE(bd.isWaitingForList());
    EXPECT_EQ(res.reads.size(), 1u);
}
