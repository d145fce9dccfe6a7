#include "core/Model.h"
#include "data/LoadController.h"
#include "data/LoadItemInterface.h"
#include "data/LoadViewInterface.h"

#include <boost/optional/optional_io.hpp>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <system_error>
#include <vector>

namespace load_controller_test {

// A step over named files (sizes optional), recording its calls.
class FakeStep : public LoadItemInterface {
public:
    FakeStep(std::string title, std::vector<LoadFileInfo> files, bool skippable = false, bool ignoreFailures = false,
             std::vector<std::string>* log = nullptr)
        : LoadItemInterface(title, skippable, boost::none, boost::none, ignoreFailures), files_(std::move(files)),
          log_(log)
    {
    }
    void initLoad() override
    {
        ++initCalls;
        for (const auto& f : files_)
            addPendingFile(f);
        countPendingFiles();
        if (log_)
            log_->push_back("init " + getTitle());
    }
    void finishLoad() override
    {
        ++finishCalls;
        if (log_)
            log_->push_back("finish " + getTitle());
    }
    int initCalls = 0;
    int finishCalls = 0;

private:
    std::vector<LoadFileInfo> files_;
    std::vector<std::string>* log_;
};

LoadFileInfo file(const std::string& name, boost::optional<uint64_t> size = boost::none)
{
    return LoadFileInfo{name, ResourcesNeedData::No(), size};
}

std::vector<LoadFileInfo> files(int n, const std::string& prefix, boost::optional<uint64_t> size = boost::none)
{
    std::vector<LoadFileInfo> v;
    for (int i = 0; i < n; ++i)
        v.push_back(file(prefix + std::to_string(i), size));
    return v;
}

struct View : LoadViewInterface {
    std::vector<std::string> started;
    std::vector<std::pair<uint64_t, boost::optional<uint64_t>>> progress;
    void addItemFrame(const std::string& title, uint64_t expected, const boost::optional<uint64_t>&, bool,
                      const boost::optional<std::string>&, const boost::optional<std::string>&) override
    {
        started.push_back(title + "/" + std::to_string(expected));
    }
    void updateItemProgress(uint64_t done, const boost::optional<uint64_t>& bytes) override
    {
        progress.emplace_back(done, bytes);
    }
};

// Counts Evt::LoadFailed on Model.
struct FailureListener : EventListener {
    std::vector<std::string> urls;
    FailureListener() { Model::instance()->addListener(Evt::LoadFailed, this); }
    void onEvent(Evt, EventDispatcher*, const EventParams& p) override
    {
        urls.push_back(getAnyValue<std::string>(p, "url", ""));
    }
};

struct Fixture {
    std::vector<std::string> reads;
    int cancels = 0;
    std::unique_ptr<LoadController> controller;
    Fixture()
    {
        Model::instance()->dispatchQueuedEvents();
        LoadController::FileSource s;
        s.read = [this](const std::string& path, const ResourcesNeedData::Need&) { reads.push_back(path); };
        s.cancelAll = [this]() { ++cancels; };
        controller = std::make_unique<LoadController>(s);
    }
    ~Fixture()
    {
        controller.reset();
        Model::instance()->dispatchQueuedEvents();
    }
    static void answer(const std::string& url, bool success = true)
    {
        EventParams p;
        p["url"] = url;
        p["success"] = success;
        if (!success)
            p["error_condition"] = std::error_condition(1, std::generic_category());
        Model::instance()->queueEvent(Evt::ResourceSaved, p);
        Model::instance()->dispatchQueuedEvents();
    }
};

} // namespace load_controller_test

using namespace load_controller_test;

TEST(LoadController, StepsWithoutFilesArePassedOver)
{
    {
        Fixture f;
        f.controller->load({});
        EXPECT_TRUE(f.controller->isFinished());
    }
    Fixture f;
    std::vector<std::string> log;
    auto empty = std::make_shared<FakeStep>("empty", std::vector<LoadFileInfo>{}, false, false, &log);
    auto one = std::make_shared<FakeStep>("one", files(1, "a"), false, false, &log);
    auto view = std::make_shared<View>();
    f.controller->load({empty, one}, view);
    EXPECT_EQ(log, (std::vector<std::string>{"init empty", "init one"}));
    EXPECT_EQ(empty->finishCalls, 0);
    EXPECT_EQ(f.reads, std::vector<std::string>{"a0"});
    EXPECT_EQ(view->started, std::vector<std::string>{"one/1"});
    Fixture::answer("a0");
    EXPECT_EQ(one->finishCalls, 1);
    EXPECT_TRUE(f.controller->isFinished());
}

TEST(LoadController, SkippableStepKeepsThreeInFlightAndReportsBytes)
{
    Fixture f;
    auto step = std::make_shared<FakeStep>("s", files(5, "f", uint64_t(10)), true);
    auto view = std::make_shared<View>();
    f.controller->load({step}, view);
    EXPECT_EQ(f.reads, (std::vector<std::string>{"f0", "f1", "f2"}));
    Fixture::answer("f1");
    EXPECT_EQ(f.reads.back(), "f3");
    EXPECT_EQ(f.controller->inFlightCount(), 3u);
    Fixture::answer("f0");
    Fixture::answer("f2");
    EXPECT_EQ(f.reads, (std::vector<std::string>{"f0", "f1", "f2", "f3", "f4"}));
    Fixture::answer("f3");
    Fixture::answer("f4");
    EXPECT_TRUE(f.controller->isFinished());
    ASSERT_EQ(view->progress.size(), 6u);
    EXPECT_EQ(view->progress.back().first, 5u);
    EXPECT_EQ(view->progress.back().second, boost::optional<uint64_t>(50));
}

TEST(LoadController, ResultsForOtherPathsAndFailures)
{
    struct Case {
        const char* name;
        bool ignoreFailures;
        bool skippable;
    };
    const Case cases[] = {{"reported", false, false}, {"ignored", true, false}, {"throttled", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        FailureListener failures;
        auto step = std::make_shared<FakeStep>("s", files(3, "f"), c.skippable, c.ignoreFailures);
        f.controller->load({step});
        Fixture::answer("not-pending");
        EXPECT_EQ(step->done(), 0u);
        Fixture::answer("f0", false);
        Fixture::answer("f1", false);
        Fixture::answer("f2");
        if (c.ignoreFailures) {
            EXPECT_TRUE(failures.urls.empty());
            EXPECT_TRUE(f.controller->isFinished());
        } else {
            EXPECT_EQ(failures.urls, std::vector<std::string>{"f0"});
            EXPECT_FALSE(f.controller->isFinished());
            EXPECT_EQ(step->pending().size(), 2u);
            // A failed file is not fetched again until the step is started
            // again.
            EXPECT_EQ(f.reads.size(), 3u);
            f.controller->startCurrentStep();
            EXPECT_EQ(f.reads.size(), 5u);
        }
    }
}

TEST(LoadController, SkipDropsQueuedSkippableStepsAndDisabledStepsPassOver)
{
    Fixture f;
    std::vector<std::string> log;
    auto s1 = std::make_shared<FakeStep>("1", files(1, "a"), false, false, &log);
    auto s2 = std::make_shared<FakeStep>("2", files(1, "b"), false, false, &log);
    auto s3 = std::make_shared<FakeStep>("3", files(2, "c"), false, false, &log);
    auto s4 = std::make_shared<FakeStep>("4", files(1, "d"), true, false, &log);
    auto disabled = std::make_shared<FakeStep>("disabled", files(1, "x"), true, false, &log);
    disabled->setDisabled(true);
    auto s5 = std::make_shared<FakeStep>("5", files(1, "e"), false, false, &log);
    f.controller->load({s1, s2, s3, s4, disabled, s5});
    Fixture::answer("a0");
    Fixture::answer("b0");
    EXPECT_EQ(f.controller->current(), s3);
    Model::instance()->queueEvent(Evt::SkipLoadStep);
    Model::instance()->dispatchQueuedEvents();
    EXPECT_EQ(f.cancels, 1);
    EXPECT_TRUE(s3->isCancelled());
    EXPECT_EQ(s3->finishCalls, 1);
    // Step 4 (skippable) is dropped; the disabled step stays queued, starts,
    // asks for nothing and is passed over through its own 384 (queued during
    // the drain, delivered in the same drain) without stopping downloads.
    EXPECT_EQ(f.cancels, 1);
    EXPECT_TRUE(disabled->isCancelled());
    EXPECT_EQ(disabled->finishCalls, 1);
    EXPECT_EQ(f.controller->current(), s5);
    EXPECT_EQ(s4->initCalls, 0);
    EXPECT_EQ(f.reads, (std::vector<std::string>{"a0", "b0", "c0", "c1", "e0"}));
    Fixture::answer("e0");
    EXPECT_TRUE(f.controller->isFinished());
}

TEST(LoadController, ViewThatHasGoneAwayIsNotTold)
{
    Fixture f;
    auto view = std::make_shared<View>();
    auto step = std::make_shared<FakeStep>("s", files(2, "f"));
    f.controller->load({step}, view);
    EXPECT_EQ(view->started.size(), 1u);
    view.reset();
    Fixture::answer("f0");
    Fixture::answer("f1");
    EXPECT_TRUE(f.controller->isFinished());
}

TEST(LoadController, CountPendingFilesTotals)
{
    struct Case {
        std::vector<boost::optional<uint64_t>> sizes;
        boost::optional<uint64_t> total;
    };
    const Case cases[] = {
        {{boost::none, uint64_t(0)}, boost::none},
        {{uint64_t(5), boost::none, uint64_t(7)}, uint64_t(12)},
        {{}, boost::none},
    };
    for (const Case& c : cases) {
        std::vector<LoadFileInfo> v;
        for (size_t i = 0; i < c.sizes.size(); ++i)
            v.push_back(file("f" + std::to_string(i), c.sizes[i]));
        FakeStep s("s", v);
        s.initLoad();
        EXPECT_EQ(s.expected(), c.sizes.size());
        EXPECT_EQ(s.total(), c.total);
    }
}
