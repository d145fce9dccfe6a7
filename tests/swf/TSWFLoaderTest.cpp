#include "swf/TSWFLoader.h"

#include <gtest/gtest.h>

#include "core/Model.h"

namespace tswf_loader_test {

struct TSWFLoaderTest : ::testing::Test {
    void TearDown() override { TAnimationsManager::instance()->clear(); }
};

TEST_F(TSWFLoaderTest, PreparedMovieIsReadyAtOnceAndAHeldAddressDoesNotRunAgain)
{
    auto definition = std::make_shared<TAnimationsManager::Definition>();
    definition->prepared = true;
    TAnimationsManager::instance()->definitions["movies/ready.swf"] = definition;

    TSWFLoader loader;
    int calls = 0;
    loader.setOnLoaded([&] { ++calls; });
    EXPECT_FALSE(loader.load(""));
    EXPECT_FALSE(loader.load("movies/ready.swf"));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(loader.getDefinition(), definition);
    // The same address again only says whether it is still loading.
    EXPECT_FALSE(loader.load("movies/ready.swf"));
    EXPECT_EQ(calls, 1);
}

TEST_F(TSWFLoaderTest, FreshMovieWaitsUntilParsedThenIsPreparedOnce)
{
    TSWFLoader loader;
    int calls = 0;
    int prepared = 0;
    loader.setOnLoaded([&] { ++calls; });
    EXPECT_TRUE(loader.load("movies/fresh.swf"));
    EXPECT_TRUE(loader.isLoading());
    EXPECT_TRUE(Model::instance()->hasListener(Evt::ResourceLoaded, &loader));
    EXPECT_TRUE(loader.load("movies/fresh.swf"));

    loader.update();
    EXPECT_EQ(calls, 0);

    Model::instance()->dispatchEvent(Evt::ResourceLoaded, {{"url", std::string("movies/other.swf")}});
    EXPECT_FALSE(loader.isFileReceived());
    Model::instance()->dispatchEvent(Evt::ResourceLoaded, {{"url", std::string("movies/fresh.swf")}});
    EXPECT_TRUE(loader.isFileReceived());
    EXPECT_FALSE(Model::instance()->hasListener(Evt::ResourceLoaded, &loader));

    loader.getDefinition()->prepare = [&] { ++prepared; };
    loader.getDefinition()->parsed = true;
    loader.update();
    loader.update();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(prepared, 1);
    EXPECT_FALSE(loader.isLoading());
    EXPECT_FALSE(loader.load("movies/fresh.swf"));
}

} // namespace tswf_loader_test
