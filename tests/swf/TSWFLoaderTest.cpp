#include "swf/TSWFLoader.h"

#include <gtest/gtest.h>

#include "SwfHostSupport.h"
#include "SwfWriter/SwfStandIns.h"
#include "support/GLContextFixture.h"
#include "swf/TSWFAnimation.h"
#include "swf/TSWFPlayer.h"

namespace tswf_loader_test {

using namespace swf_host_support;

struct TSWFLoaderTest : testsupport::GLContextFixture {
    void SetUp() override
    {
        testsupport::GLContextFixture::SetUp();
        useEnvironment();
    }
    void TearDown() override
    {
        TAnimationsManager::instance()->clear();
        testsupport::GLContextFixture::TearDown();
    }
    // A unique address per test: the resource manager's file cache lives
    // as long as the program.
    std::string path(const std::string& name) const
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        return std::string("/swf/") + info->name() + "/" + name;
    }
};

struct Counter {
    int calls = 0;
    std::function<void()> callback()
    {
        return [this] { ++calls; };
    }
};

TEST_F(TSWFLoaderTest, FreshMovieIsFetchedOnceParsedPreparedOnceAndCalledBackOnce)
{
    MovieServer server;
    server.serve(path("bot.swf"), swfwriter::standInMovie("bot"));
    const std::string url = path("bot.swf") + "?ux=1";

    TSWFLoader loader;
    Counter done;
    loader.onLoaded = done.callback();
    EXPECT_FALSE(loader.load(""));
    EXPECT_TRUE(loader.load(url));
    EXPECT_TRUE(loader.isLoading());
    EXPECT_TRUE(Model::instance()->hasListener(Evt::ResourceLoaded, &loader));
    ASSERT_TRUE(pumpUntil([&] {
        loader.update();
        return done.calls > 0;
    }));
    for (int i = 0; i < 5; ++i) {
        frame();
        loader.update();
    }
    EXPECT_EQ(done.calls, 1);
    EXPECT_EQ(server.requests(url), 1);
    EXPECT_FALSE(loader.isLoading());
    EXPECT_FALSE(Model::instance()->hasListener(Evt::ResourceLoaded, &loader));
    const auto definition = loader.getDefinition();
    ASSERT_TRUE(definition && definition->movie);
    EXPECT_TRUE(definition->isPrepared());
    EXPECT_EQ(definition->url, url);
    EXPECT_EQ(TAnimationsManager::instance()->definitions.at(url), definition);
    EXPECT_TRUE(definition->symbols.count("Bot.idledown"));
    // The same address again only answers whether it is still loading.
    EXPECT_FALSE(loader.load(url));
    EXPECT_EQ(done.calls, 1);
    // The definition shows its symbols.
    EXPECT_TRUE(TSWFPlayer::create(definition, "Bot", "idledown", ""));
}

TEST_F(TSWFLoaderTest, PreparedDefinitionIsReadyInsideLoadOnlyWithACallback)
{
    const auto definition = definitionOf("movies/ready.swf?ux=3", swfwriter::panelMovie("Panel"));
    ASSERT_TRUE(definition->isPrepared());

    TSWFLoader withCallback;
    Counter done;
    withCallback.onLoaded = done.callback();
    EXPECT_FALSE(withCallback.load("movies/ready.swf?ux=3"));
    EXPECT_EQ(done.calls, 1);
    EXPECT_EQ(withCallback.getDefinition(), definition);
    EXPECT_FALSE(Model::instance()->hasListener(Evt::ResourceLoaded, &withCallback));

    TSWFLoader without;
    EXPECT_TRUE(without.load("movies/ready.swf?ux=3"));
    EXPECT_EQ(without.getDefinition(), definition);
    without.update();
    EXPECT_EQ(done.calls, 1);
}

TEST_F(TSWFLoaderTest, TwoLoadersShareOneParseAndTheCacheLetsGoAfterBoth)
{
    MovieServer server;
    server.serve(path("shared.swf"), swfwriter::panelMovie("Shared"));
    const std::string url = path("shared.swf") + "?ux=7";
    auto first = std::make_unique<TSWFLoader>();
    auto second = std::make_unique<TSWFLoader>();
    Counter a;
    Counter b;
    first->onLoaded = a.callback();
    second->onLoaded = b.callback();
    EXPECT_TRUE(first->load(url));
    EXPECT_TRUE(second->load(url));
    ASSERT_TRUE(pumpUntil([&] {
        first->update();
        second->update();
        return a.calls > 0 && b.calls > 0;
    }));
    EXPECT_EQ(a.calls, 1);
    EXPECT_EQ(b.calls, 1);
    ASSERT_TRUE(first->getDefinition());
    EXPECT_EQ(first->getDefinition(), second->getDefinition());
    EXPECT_FALSE(Model::instance()->hasListener(Evt::ResourceLoaded, first.get()));
    EXPECT_FALSE(Model::instance()->hasListener(Evt::ResourceLoaded, second.get()));

    auto& manager = *TAnimationsManager::instance();
    std::weak_ptr<TSWFDefinition> weak = first->getDefinition();
    first.reset();
    manager.update();
    EXPECT_EQ(manager.definitions.count(url), 1u);
    second.reset();
    manager.update();
    EXPECT_EQ(manager.definitions.count(url), 0u);
    EXPECT_TRUE(weak.expired());
}

TEST_F(TSWFLoaderTest, MovieThatCannotBeReadEndsTheWaitAndShowsNothing)
{
    MovieServer server;
    server.serve(path("broken.swf"), Bytes{'N', 'O', 'T', 'A', 'S', 'W', 'F', '!', 1, 2, 3});
    const std::string url = path("broken.swf") + "?ux=1";
    TSWFLoader loader;
    Counter done;
    loader.onLoaded = done.callback();
    EXPECT_TRUE(loader.load(url));
    ASSERT_TRUE(pumpUntil([&] {
        loader.update();
        return done.calls > 0;
    }));
    loader.update();
    EXPECT_EQ(done.calls, 1);
    const auto definition = loader.getDefinition();
    ASSERT_TRUE(definition);
    EXPECT_TRUE(definition->isFailed());
    EXPECT_FALSE(TSWFPlayer::create(definition, "Bot", "", ""));
    EXPECT_FALSE(TSWFPlayer::createWithSymbol(definition, "Bot"));
    EXPECT_FALSE(TSWFAnimation::textureOfSymbol(definition, "Loc", "back", ""));
}

TEST_F(TSWFLoaderTest, ReadEventsWithoutKeysOtherAddressesOrFailureAreIgnored)
{
    MovieServer server;
    TSWFLoader loader;
    Counter done;
    loader.onLoaded = done.callback();
    // An address nobody serves: the real read fails and is ignored too.
    EXPECT_TRUE(loader.load("/swf/nowhere/none.swf?ux=1"));
    const std::string url = "/swf/nowhere/none.swf?ux=1";
    const auto data = cocos2d::CCData::copyOf("FWS", 3);
    const std::vector<EventParams> ignored = {
        {},
        {{"url", url}},
        {{"success", true}, {"data", data}},
        {{"url", std::string("/swf/other.swf?ux=1")}, {"success", true}, {"data", data}},
        {{"url", url}, {"success", false}},
        {{"url", url}, {"success", 1}, {"data", data}},
        {{"url", 5}, {"success", true}, {"data", data}},
    };
    for (const auto& params : ignored) {
        Model::instance()->dispatchEvent(Evt::ResourceLoaded, params);
        EXPECT_FALSE(loader.getDefinition());
        EXPECT_TRUE(Model::instance()->hasListener(Evt::ResourceLoaded, &loader));
    }
    loader.update();
    EXPECT_EQ(done.calls, 0);
    EXPECT_TRUE(loader.isLoading());
}

TEST_F(TSWFLoaderTest, ChangedModificationTimeGivesANewDefinition)
{
    MovieServer server;
    server.serve(path("panel.swf"), swfwriter::panelMovie("Panel"));
    auto loadOf = [&](const std::string& url, TSWFLoader& loader) {
        Counter done;
        loader.onLoaded = done.callback();
        loader.load(url);
        EXPECT_TRUE(pumpUntil([&] {
            loader.update();
            return done.calls > 0;
        }));
        loader.onLoaded = nullptr;
        return loader.getDefinition();
    };
    TSWFLoader a;
    TSWFLoader b;
    const auto first = loadOf(path("panel.swf") + "?ux=100", a);
    const auto second = loadOf(path("panel.swf") + "?ux=200", b);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_NE(first->movie, second->movie);
    EXPECT_EQ(server.requests(path("panel.swf") + "?ux=100"), 1);
    EXPECT_EQ(server.requests(path("panel.swf") + "?ux=200"), 1);
    EXPECT_EQ(TAnimationsManager::instance()->definitions.size(), 2u);
}

} // namespace tswf_loader_test
