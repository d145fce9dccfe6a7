#include "resources/BackgroundTasks.h"
#include "resources/TextCompression.h"
#include "resources/UnzipTask.h"
#include "resources/XMLParsingTask.h"

#include "core/EventListener.h"
#include "core/Model.h"
#include "engine/CCData.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace background_tasks_tests {

struct Delivered {
    Evt code;
    std::string url;
    int frame;
    PlistDictionaryPtr dict;
    std::shared_ptr<cocos2d::CCData> data;
    bool hasData;
};

struct ResultListener : EventListener {
    std::vector<Delivered> seen;
    int frame = 0;
    ResultListener()
    {
        Model::instance()->addListener(Evt::XmlParsed, this);
        Model::instance()->addListener(Evt::Unzipped, this);
    }
    void onEvent(Evt code, EventDispatcher*, const EventParams& params) override
    {
        Delivered d{code, getAnyValue<std::string>(params, "url", ""), frame, nullptr, nullptr, false};
        if (const auto* dict = findAnyValue<PlistDictionaryPtr>(params, "dict"))
            d.dict = *dict;
        if (const auto* data = findAnyValue<std::shared_ptr<cocos2d::CCData>>(params, "data")) {
            d.data = *data;
            d.hasData = true;
        }
        seen.push_back(d);
    }
};

// One World frame as far as these results go: one background result, then
// the queued events.
void frame(BackgroundTasks& tasks, ResultListener& listener)
{
    tasks.update(0.0f);
    Model::instance()->dispatchQueuedEvents();
    ++listener.frame;
}

// Frames until `count` results have arrived.
void pumpUntil(BackgroundTasks& tasks, ResultListener& listener, size_t count)
{
    while (listener.seen.size() < count) {
        frame(tasks, listener);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// A job that runs only when the test opens its gate.
struct GatedTask : BackgroundTasks::RunnableTask {
    std::mutex m;
    std::condition_variable cv;
    bool open = false;
    bool started = false;
    std::atomic<int>* completed;
    explicit GatedTask(std::atomic<int>* c) : completed(c) {}
    void run() override
    {
        std::unique_lock<std::mutex> lock(m);
        started = true;
        cv.notify_all();
        cv.wait(lock, [this] { return open; });
    }
    void complete() override { ++*completed; }
    void waitStarted()
    {
        std::unique_lock<std::mutex> lock(m);
        cv.wait(lock, [this] { return started; });
    }
    void release()
    {
        std::lock_guard<std::mutex> lock(m);
        open = true;
        cv.notify_all();
    }
};

std::shared_ptr<cocos2d::CCData> bytes(const std::string& s)
{
    return cocos2d::CCData::copyOf(s.data(), s.size());
}

std::string ccz(const std::string& payload)
{
    const std::string stream = compressString(payload);
    const uint32_t n = uint32_t(payload.size());
    std::string header = {'C', 'C', 'Z', '!', 0, 0, 0, 2, 0, 0, 0, 0, char(n >> 24), char(n >> 16), char(n >> 8),
                          char(n)};
    return header + stream;
}

const char* const kPlist = "<?xml version=\"1.0\"?><plist><dict><key>frames</key><dict><key>a</key>"
                           "<integer>42</integer></dict><key>ok</key><true/></dict></plist>";

} // namespace background_tasks_tests

using namespace background_tasks_tests;

// The process-wide object and the two job kinds end to end: results come in
// submission order, one per frame, and failures still announce themselves.
TEST(BackgroundTasks, ThreeJobsThreeFramesInOrder)
{
    ResultListener listener;
    auto tasks = BackgroundTasks::instance();
    const std::string payload(5000, 'p');

    Utils::startXmlParsing("atlas.pvr.plist", bytes(kPlist));
    Utils::startUnzip("atlas.pvr.ccz", bytes(ccz(payload)));
    Utils::startUnzip("broken.ccz", bytes("CCY!" + ccz(payload).substr(4)));
    // Null data makes no job and no event.
    Utils::startXmlParsing("none.plist", nullptr);
    Utils::startUnzip("none.ccz", nullptr);

    pumpUntil(*tasks, listener, 3);
    for (int i = 0; i < 5; ++i)
        frame(*tasks, listener);
    ASSERT_EQ(listener.seen.size(), 3u);

    EXPECT_EQ(listener.seen[0].code, Evt::XmlParsed);
    EXPECT_EQ(listener.seen[0].url, "atlas.pvr.plist");
    ASSERT_TRUE(listener.seen[0].dict);
    EXPECT_EQ(getAnyValue<std::string>(*listener.seen[0].dict, "ok", ""), "1");
    const auto* frames = findAnyValue<PlistDictionaryPtr>(*listener.seen[0].dict, "frames");
    ASSERT_TRUE(frames && *frames);
    EXPECT_EQ(getAnyValue<std::string>(**frames, "a", ""), "42");

    EXPECT_EQ(listener.seen[1].code, Evt::Unzipped);
    EXPECT_EQ(listener.seen[1].url, "atlas.pvr.ccz");
    ASSERT_TRUE(listener.seen[1].data);
    EXPECT_EQ(listener.seen[1].data->ownership, cocos2d::CCData::Malloc);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(listener.seen[1].data->bytes), listener.seen[1].data->size),
              payload);

    EXPECT_EQ(listener.seen[2].code, Evt::Unzipped);
    EXPECT_EQ(listener.seen[2].url, "broken.ccz");
    EXPECT_TRUE(listener.seen[2].hasData);   // the member is there, and empty
    EXPECT_FALSE(listener.seen[2].data);

    EXPECT_LT(listener.seen[0].frame, listener.seen[1].frame);
    EXPECT_LT(listener.seen[1].frame, listener.seen[2].frame);
}

// Jobs run one at a time in submission order; the destructor finishes the
// running job, joins the thread and drops what still waits.
TEST(BackgroundTasks, OrderAndShutdown)
{
    std::atomic<int> completed{0};
    std::vector<int> runOrder;
    std::mutex orderMutex;
    struct Numbered : BackgroundTasks::RunnableTask {
        int n;
        std::vector<int>* order;
        std::mutex* m;
        std::atomic<int>* done;
        Numbered(int n, std::vector<int>* o, std::mutex* m, std::atomic<int>* d) : n(n), order(o), m(m), done(d) {}
        void run() override
        {
            std::lock_guard<std::mutex> lock(*m);
            order->push_back(n);
        }
        void complete() override { ++*done; }
    };

    auto gate = std::make_shared<GatedTask>(&completed);
    {
        BackgroundTasks tasks;
        tasks.addTask(nullptr);
        tasks.addTask(gate);
        for (int i = 0; i < 50; ++i)
            tasks.addTask(std::make_shared<Numbered>(i, &runOrder, &orderMutex, &completed));
        gate->waitStarted();
        // Nothing finished yet: a frame delivers nothing.
        tasks.update(0.0f);
        EXPECT_EQ(completed.load(), 0);
        gate->release();
        int delivered = 0;
        while (delivered < 51) {
            const int before = completed.load();
            tasks.update(0.0f);
            const int after = completed.load();
            EXPECT_LE(after - before, 1);   // at most one per frame
            delivered = after;
            if (after == before)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    std::vector<int> expected;
    for (int i = 0; i < 50; ++i)
        expected.push_back(i);
    EXPECT_EQ(runOrder, expected);

    // Shut down with a job running and others waiting: the running one ends,
    // the waiting ones never run, nothing is completed.
    runOrder.clear();
    completed = 0;
    auto blocker = std::make_shared<GatedTask>(&completed);
    std::thread opener;
    {
        BackgroundTasks tasks;
        tasks.addTask(blocker);
        for (int i = 0; i < 5; ++i)
            tasks.addTask(std::make_shared<Numbered>(i, &runOrder, &orderMutex, &completed));
        blocker->waitStarted();
        opener = std::thread([blocker] {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            blocker->release();
        });
    }
    opener.join();
    EXPECT_TRUE(runOrder.empty());
    EXPECT_EQ(completed.load(), 0);
}
