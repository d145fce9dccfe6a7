#include "swf/TAnimationsManager.h"

#include <gtest/gtest.h>

#include <fstream>

#include <boost/filesystem.hpp>

#include "SwfHostSupport.h"
#include "SwfWriter/SwfStandIns.h"
#include "engine/CCFileUtils.h"
#include "support/GLContextFixture.h"
#include "support/TestSupport.h"
#include "swf/DefinitionReiniter.h"
#include "swf/glyph_provider.h"
#include "swf/render_handler.h"
#include "swf/render_handler_ogles.h"
#include "swf/script/player.h"
#include "swf/swf_file.h"

namespace tanimations_manager_test {

using namespace swf_host_support;

struct TAnimationsManagerTest : testsupport::GLContextFixture {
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
};

TEST_F(TAnimationsManagerTest, EnvironmentInstallsTheProcessWideServicesAndTakesThemAlong)
{
    TAnimationsManager::release();
    auto manager = TAnimationsManager::instance();
    EXPECT_EQ(TAnimationsManager::instance(), manager);
    ASSERT_TRUE(manager->renderHandler && manager->player);
    EXPECT_EQ(gameswf::s_render_handler, manager->renderHandler);
    EXPECT_EQ(gameswf::get_file_opener(), &openFileForReading);
    EXPECT_TRUE(gameswf::get_glyph_provider());
    EXPECT_TRUE(manager->player->get_catch_up_frames());
    EXPECT_TRUE(manager->renderHandler->smoothing);

    // The holder lets go; the environment goes with its last holder.
    TAnimationsManager::release();
    EXPECT_EQ(gameswf::s_render_handler, manager->renderHandler);
    std::weak_ptr<TAnimationsManager> weak = manager;
    manager.reset();
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(gameswf::s_render_handler, nullptr);
    EXPECT_EQ(gameswf::get_file_opener(), nullptr);
    EXPECT_FALSE(gameswf::get_glyph_provider());
    EXPECT_TRUE(TAnimationsManager::instance()->renderHandler);
}

TEST_F(TAnimationsManagerTest, DefinitionsAreSharedByAddressAndKeptOnlyWhileSomethingHoldsThem)
{
    auto& manager = *TAnimationsManager::instance();
    const Bytes panel = swfwriter::panelMovie("Panel");
    auto held = manager.createDefinition("a.swf?ux=1", cocos2d::CCData::copyOf(panel.data(), panel.size()));
    ASSERT_TRUE(held && held->movie && held->player);
    EXPECT_EQ(held->url, "a.swf?ux=1");
    // A cached address ignores the bytes.
    EXPECT_EQ(manager.createDefinition("a.swf?ux=1", nullptr), held);
    manager.createDefinition("b.swf?ux=1", cocos2d::CCData::copyOf(panel.data(), panel.size()));
    manager.definitions["empty"] = nullptr;
    ASSERT_TRUE(held->movie->wait_until_loaded(60000));
    EXPECT_FALSE(held->isFailed());

    manager.update();
    EXPECT_EQ(manager.definitions.count("a.swf?ux=1"), 1u);
    EXPECT_EQ(manager.definitions.count("b.swf?ux=1"), 0u);
    EXPECT_EQ(manager.definitions.count("empty"), 1u);
    // The next request of a dropped address parses again.
    auto again = manager.createDefinition("b.swf?ux=1", cocos2d::CCData::copyOf(panel.data(), panel.size()));
    EXPECT_TRUE(again->movie);
    held.reset();
    again.reset();
    manager.update();
    EXPECT_EQ(manager.definitions.size(), 1u);
    manager.clear();
    EXPECT_TRUE(manager.definitions.empty());

    // Bytes that are no movie, or none, give a definition that failed.
    auto broken = manager.createDefinition("c.swf", cocos2d::CCData::copyOf("CWS\x0a", 4));
    auto none = manager.createDefinition("d.swf", nullptr);
    for (const auto& d : {broken, none}) {
        ASSERT_TRUE(d->movie);
        ASSERT_TRUE(d->movie->wait_until_loaded(60000));
        EXPECT_TRUE(d->isFailed());
        d->prepare();
        EXPECT_TRUE(d->symbols.empty());
    }
}

TEST_F(TAnimationsManagerTest, FileOpenerOpensOnlyRelativePathsInsideTheBundleOrTheCache)
{
    testsupport::TempDir bundle;
    const std::string oldRoot = cocos2d::getResourceRoot();
    cocos2d::setResourceRoot(bundle.path() + "/");
    boost::filesystem::create_directories(bundle.file("swf/lib"));
    std::ofstream(bundle.file("swf/lib/shared.swf")) << "FWS";
    boost::filesystem::create_directories(cocos2d::getWritablePath() + "cache/swf");
    std::ofstream(cocos2d::getWritablePath() + "cache/swf/cached.swf") << "CWS";
    struct Case {
        const char* path;
        bool opens;
    };
    const Case cases[] = {
        {"swf/lib/shared.swf", true},
        {"swf/cached.swf", true},
        {"swf/lib/missing.swf", false},
        {"swf/lib/../lib/shared.swf", false},
        {"../swf/lib/shared.swf", false},
        {"..", false},
        {"/etc/passwd", false},
        {"C:/swf/lib/shared.swf", false},
        {"http://127.0.0.1/swf/lib/shared.swf", false},
        {"swf\\lib\\shared.swf", false},
        {"", false},
        {nullptr, false},
    };
    for (const Case& c : cases) {
        std::unique_ptr<gameswf::swf_file> file(openFileForReading(c.path));
        ASSERT_TRUE(file);
        EXPECT_EQ(file->get_error() == gameswf::swf_file::k_no_error, c.opens) << (c.path ? c.path : "null");
        if (c.opens) {
            EXPECT_EQ(file->read_u8(), uint8_t(c.path[4] == 'l' ? 'F' : 'C'));
        }
    }
    cocos2d::setResourceRoot(oldRoot);
}

TEST_F(TAnimationsManagerTest, ReinitFetchesDefinitionsInUseAgainAndReloadsTheirBitmapsInPlace)
{
    MovieServer server;
    const Bytes movie = jpegBackMovie(swfwriter::Rgba{0, 0, 255, 255});
    server.serve("/swf/reinit/back.swf", movie);
    auto& manager = *TAnimationsManager::instance();
    const auto held = definitionOf("/swf/reinit/back.swf?ux=1", movie);
    definitionOf("/swf/reinit/unused.swf?ux=1", movie, false);
    ASSERT_FALSE(held->textures.empty());
    const auto texture = held->textures.front();

    manager.reinitDefinitions();
    EXPECT_EQ(manager.definitions.count("/swf/reinit/unused.swf?ux=1"), 0u);
    ASSERT_EQ(manager.reiniters.size(), 1u);
    const auto reiniter = manager.reiniters.front();
    EXPECT_EQ(reiniter->definition, held);
    EXPECT_TRUE(reiniter->active);
    EXPECT_TRUE(Model::instance()->hasListener(Evt::ResourceLoaded, reiniter.get()));
    // Events of other addresses, without keys or of failed reads are ignored.
    Model::instance()->dispatchEvent(Evt::ResourceLoaded, {});
    Model::instance()->dispatchEvent(Evt::ResourceLoaded, {{"url", held->url}, {"success", false}});
    EXPECT_FALSE(reiniter->dataArrived);

    ASSERT_TRUE(pumpUntil([&] {
        manager.update();
        return manager.reiniters.empty();
    }));
    EXPECT_EQ(server.requests("/swf/reinit/back.swf?ux=1"), 1);
    EXPECT_FALSE(reiniter->active);
    EXPECT_FALSE(Model::instance()->hasListener(Evt::ResourceLoaded, reiniter.get()));
    EXPECT_TRUE(held->movie->is_load_complete());
    EXPECT_TRUE(held->isPrepared());
    ASSERT_FALSE(held->textures.empty());
    EXPECT_EQ(held->textures.front(), texture);
    EXPECT_TRUE(held->symbols.count("Loc.back"));
}

} // namespace tanimations_manager_test
